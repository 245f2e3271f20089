#include "input/BoardPixels.h"

#include "view/Trunc.h"

namespace {

// Far beyond any board, yet safely inside the range of int.
constexpr double kQuotientLimit = 1.0e6;

int TruncQuotient(int p, float cellSize) {
  double q = static_cast<double>(p) / static_cast<double>(cellSize);
  if (q > kQuotientLimit) q = kQuotientLimit;
  if (q < -kQuotientLimit) q = -kQuotientLimit;
  return static_cast<int>(q);
}

}  // namespace

std::optional<TCell> PixelToCell(float cellSize, int px, int py) {
  if (!(cellSize > 0.0f)) return std::nullopt;
  return TCell{TruncQuotient(px, cellSize), TruncQuotient(py, cellSize)};
}

TPickArea PickArea(int side, int length) {
  // The dock's ship of length L lies in row 2, 4, 6 or 8, from column 4.
  const int row = 2 * (5 - length);
  return TPickArea{4 * side / 10, (4 + length) * side / 10, row * side / 10, (row + 1) * side / 10};
}

std::optional<TCell> DropCell(float cellSize, int u, int v) {
  if (u < 0 || v < 0) return std::nullopt;
  return PixelToCell(cellSize, u, v);
}

int CellCentre(int index, float cellSize) {
  return TruncToInt((index + 0.5) * static_cast<double>(cellSize));
}
