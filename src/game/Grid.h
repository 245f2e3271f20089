#pragma once

#include <array>
#include <cstdint>

// The numeric order of the codes is part of the rules: the sink test compares
// with a floor and a shot counts a target below ccHit as a miss.
enum TCellCode : std::int32_t {
  ccMiss = -4,
  ccUserWater = -3,
  ccHalo = -2,
  ccHiddenShip = -1,
  ccWater = 0,
  ccShip = 1,
  ccHit = 2,
  ccSunk = 3,
};

inline constexpr int kBoardCells = 10;

constexpr bool OnBoard(int x, int y) {
  return x >= 0 && x < kBoardCells && y >= 0 && y < kBoardCells;
}

// A cell: column x from the left, row y from the top. It may lie off the
// board where a function says so.
struct TCell {
  int x = 0;
  int y = 0;
  friend bool operator==(const TCell&, const TCell&) = default;
};

// The four walks along a ship, in the order the rules take them: +x, -x,
// +y, -y.
inline constexpr int kWalkStepX[4] = {1, -1, 0, 0};
inline constexpr int kWalkStepY[4] = {0, 0, 1, -1};

// One board; the ten cells of a column are consecutive: (x, y) is x * 10 + y.
struct TGrid {
  std::array<TCellCode, kBoardCells * kBoardCells> cells{};

  static constexpr int Index(int x, int y) { return x * kBoardCells + y; }
  TCellCode& At(int x, int y) { return cells[static_cast<std::size_t>(Index(x, y))]; }
  TCellCode At(int x, int y) const { return cells[static_cast<std::size_t>(Index(x, y))]; }
  void Fill(TCellCode code) { cells.fill(code); }
  int Count(TCellCode code) const {
    int n = 0;
    for (TCellCode c : cells) n += (c == code) ? 1 : 0;
    return n;
  }
  friend bool operator==(const TGrid&, const TGrid&) = default;
};

// A fleet is afloat while its grid holds an intact ship cell of either encoding.
constexpr bool IsAfloat(const TGrid& grid) {
  for (TCellCode c : grid.cells) {
    if (c == ccShip || c == ccHiddenShip) return true;
  }
  return false;
}
