#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "game/Grid.h"

// A ship found on a grid: its cells' codes and its shape.
struct FoundShip {
  int length = 0;
  bool straight = false;
  bool afloat = false;  // at least one intact cell left
};

// Ships are the 8-connected groups of cells holding one of `shipCodes`; since
// ships never touch, each group is one ship, and a group that is not a
// straight run shows ships touching.
inline std::vector<FoundShip> FindShips(const TGrid& grid, std::vector<TCellCode> shipCodes,
                                        TCellCode intact) {
  const auto isShip = [&](int x, int y) {
    return OnBoard(x, y) &&
           std::find(shipCodes.begin(), shipCodes.end(), grid.At(x, y)) != shipCodes.end();
  };
  std::array<bool, 100> seen{};
  std::vector<FoundShip> ships;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      if (!isShip(x, y) || seen[static_cast<std::size_t>(TGrid::Index(x, y))]) continue;
      std::vector<std::pair<int, int>> stack{{x, y}};
      std::vector<std::pair<int, int>> cells;
      seen[static_cast<std::size_t>(TGrid::Index(x, y))] = true;
      while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        stack.pop_back();
        cells.push_back({cx, cy});
        for (int i = cx - 1; i <= cx + 1; ++i) {
          for (int j = cy - 1; j <= cy + 1; ++j) {
            if (isShip(i, j) && !seen[static_cast<std::size_t>(TGrid::Index(i, j))]) {
              seen[static_cast<std::size_t>(TGrid::Index(i, j))] = true;
              stack.push_back({i, j});
            }
          }
        }
      }
      FoundShip ship;
      ship.length = static_cast<int>(cells.size());
      int minX = 10, maxX = -1, minY = 10, maxY = -1;
      for (auto [cx, cy] : cells) {
        minX = std::min(minX, cx);
        maxX = std::max(maxX, cx);
        minY = std::min(minY, cy);
        maxY = std::max(maxY, cy);
        if (grid.At(cx, cy) == intact) ship.afloat = true;
      }
      ship.straight = (minX == maxX && maxY - minY + 1 == ship.length) ||
                      (minY == maxY && maxX - minX + 1 == ship.length);
      ships.push_back(ship);
    }
  }
  return ships;
}

// Ships of each length (element L - 1) among `ships`, counting afloat ones
// only when `afloatOnly`.
inline std::array<int, 4> CountByLength(const std::vector<FoundShip>& ships, bool afloatOnly) {
  std::array<int, 4> counts{};
  for (const FoundShip& s : ships) {
    if (s.length >= 1 && s.length <= 4 && (!afloatOnly || s.afloat)) {
      ++counts[static_cast<std::size_t>(s.length - 1)];
    }
  }
  return counts;
}

inline bool IsLegalFleet(const TGrid& grid, TCellCode ship) {
  const auto ships = FindShips(grid, {ship}, ship);
  if (grid.Count(ship) != 20 || ships.size() != 10) return false;
  for (const FoundShip& s : ships) {
    if (!s.straight) return false;
  }
  return CountByLength(ships, false) == std::array<int, 4>{4, 3, 2, 1};
}
