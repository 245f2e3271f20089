#include "Arranging.h"

#include <cassert>

#include "BoardRules.h"

namespace {

// Far beyond any board, yet safely inside the range of int.
constexpr double kQuotientLimit = 1.0e6;

int TruncQuotient(int p, float cellSize) {
  double q = static_cast<double>(p) / static_cast<double>(cellSize);
  if (q > kQuotientLimit) q = kQuotientLimit;
  if (q < -kQuotientLimit) q = -kQuotientLimit;
  return static_cast<int>(q);
}

bool InArea(const TPickArea& area, int x, int y) {
  return x >= area.xFrom && x <= area.xTo && y >= area.yFrom && y <= area.yTo;
}

}  // namespace

bool PixelToCell(float cellSize, int px, int py, int& cx, int& cy) {
  if (!(cellSize > 0.0f)) return false;
  cx = TruncQuotient(px, cellSize);
  cy = TruncQuotient(py, cellSize);
  return true;
}

TPickArea PickArea(int side, int length) {
  // The dock's ship of length L lies in row 2, 4, 6 or 8, from column 4.
  const int row = 2 * (5 - length);
  return TPickArea{4 * side / 10, (4 + length) * side / 10, row * side / 10,
                   (row + 1) * side / 10};
}

bool PickFromDock(TGameState& state, const TBoardGeometry& geometry, int x, int y) {
  if (state.FBattle || !state.FArranging || state.FDragging) return false;
  if (!(state.FCellSize > 0.0f)) return false;
  for (int length = 4; length >= 1; --length) {
    std::int32_t& left = state.FShipsLeft[static_cast<std::size_t>(length - 1)];
    // On a board of a few pixels the areas overlap; one press takes one ship.
    if (left > 0 && InArea(PickArea(geometry.side, length), x, y)) {
      state.FDragging = true;
      state.FShipSize = length;
      --left;
      return true;
    }
  }
  return false;
}

bool LiftShip(TGameState& state, int x, int y) {
  if (!state.FArranging || state.FDragging) return false;
  int cx = 0;
  int cy = 0;
  if (!PixelToCell(state.FCellSize, x, y, cx, cy) || !OnBoard(cx, cy)) return false;
  TGrid& grid = state.FUserGrid;
  if (grid.At(cx, cy) != ccShip) return false;

  grid.At(cx, cy) = ccUserWater;
  state.FShipSize = 1;
  for (int d = 0; d < 4; ++d) {
    for (int px = cx + kWalkStepX[d], py = cy + kWalkStepY[d];
         OnBoard(px, py) && grid.At(px, py) == ccShip; px += kWalkStepX[d], py += kWalkStepY[d]) {
      grid.At(px, py) = ccUserWater;
      ++state.FShipSize;
      state.FDragOrientation = d < 2 ? 0 : 1;
    }
  }
  state.FDragging = true;
  return true;
}

bool DragMove(TGameState& state, bool leftButtonDown, int x, int y) {
  if (state.FBattle || !state.FArranging || !leftButtonDown) return false;
  state.FDragX = x;
  state.FDragY = y;
  return true;
}

bool Hover(TGameState& state, int x, int y) {
  if (!state.FBattle || !(state.FCellSize > 0.0f)) return false;
  state.FHoverX = x;
  state.FHoverY = y;
  return true;
}

TDropResult DropShip(TGameState& state, const TBoardGeometry& geometry, int x, int y) {
  if (state.FBattle || !state.FArranging || !state.FDragging) return TDropResult::None;
  state.FDragging = false;
  const int length = state.FShipSize;
  const int o = state.FDragOrientation;
  assert(length >= 1 && length <= 4);

  const int u = OpponentToUserX(geometry, x);
  const int v = y;
  int cx = 0;
  int cy = 0;
  // A board of no area has no cell to drop on: the ship goes back.
  bool placed = PixelToCell(state.FCellSize, u, v, cx, cy);
  if (placed) {
    int touching = 0;
    for (int i = 0; i < length; ++i) {
      if (HasCodeAround(state.FUserGrid, cx + (1 - o) * i, cy + o * i, ccShip)) ++touching;
    }
    // Truncation toward zero puts a point up to a cell left of or above the
    // board into column or row 0, so the pixel's sign is tested too.
    placed = u >= 0 && v >= 0 && cx >= 0 && cx <= 9 - (1 - o) * (length - 1) && cy >= 0 &&
             cy <= 9 - o * (length - 1) && touching == 0;
  }
  if (placed) {
    StampShip(state.FUserGrid, cx, cy, length, o, ccShip);
  } else {
    ++state.FShipsLeft[static_cast<std::size_t>(length - 1)];
  }
  state.FDragOrientation = 0;
  state.GameButton.visible = AllZero(state.FShipsLeft);
  return placed ? TDropResult::Placed : TDropResult::Refused;
}

bool TurnShip(TGameState& state, char key) {
  if (key != ' ' || !state.FDragging) return false;
  state.FDragOrientation = state.FDragOrientation == 0 ? 1 : 0;
  return true;
}
