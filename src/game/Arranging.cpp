/*
 * Moves ships between the dock counters, the hand and the human's grid. A pick or a lift fills the
 * hand by setting FDragging and FShipSize, a turn flips its orientation, and a drop empties it
 * onto the grid or back into the dock.
 */
#include "game/Arranging.h"

#include <cassert>

#include "game/BoardRules.h"

TPickResult PickFromDock(TGameState& state, int length) {
  if (state.FBattle || !state.FArranging || state.FDragging) return TPickResult::Ignored;
  assert(length >= 1 && length <= 4);
  std::int32_t& left = state.FShipsLeft[static_cast<std::size_t>(length - 1)];
  if (left <= 0) return TPickResult::Ignored;
  state.FDragging = true;
  state.FShipSize = length;
  --left;
  return TPickResult::Taken;
}

TLiftResult LiftShip(TGameState& state, TCell cell) {
  if (!state.FArranging || state.FDragging) return TLiftResult::Ignored;
  const int cx = cell.x;
  const int cy = cell.y;
  TGrid& grid = state.FUserGrid;
  if (!OnBoard(cx, cy) || grid.At(cx, cy) != ccShip) return TLiftResult::Ignored;

  // The lifted cells become water, so ShipFits does not count the ship's old place as touching.
  grid.At(cx, cy) = ccUserWater;
  state.FShipSize = 1;
  // Pressing the middle of a three-cell ship along x counts 1, then 2 after +x and 3 after -x,
  // with orientation 0. A single cell leaves the orientation as it was.
  for (int d = 0; d < 4; ++d) {
    for (int cellX = cx + kWalkStepX[d], cellY = cy + kWalkStepY[d];
         OnBoard(cellX, cellY) && grid.At(cellX, cellY) == ccShip;
         cellX += kWalkStepX[d], cellY += kWalkStepY[d]) {
      grid.At(cellX, cellY) = ccUserWater;
      ++state.FShipSize;
      state.FDragOrientation = d < 2 ? 0 : 1;
    }
  }
  state.FDragging = true;
  return TLiftResult::Lifted;
}

bool ShipFits(const TGameState& state, std::optional<TCell> target) {
  if (!target) return false;
  const int length = state.FShipSize;
  const int o = state.FDragOrientation;
  const int cx = target->x;
  const int cy = target->y;
  int touching = 0;
  for (int i = 0; i < length; ++i) {
    if (HasCodeAround(state.FUserGrid, cx + (1 - o) * i, cy + o * i, ccShip)) ++touching;
  }
  // A ship of length 4 along x may start at column 6 at most, since 9 - 3 = 6, but in any row.
  return cx >= 0 && cx <= 9 - (1 - o) * (length - 1) && cy >= 0 && cy <= 9 - o * (length - 1) &&
         touching == 0;
}

TDropResult DropShip(TGameState& state, std::optional<TCell> target) {
  if (state.FBattle || !state.FArranging || !state.FDragging) return TDropResult::Ignored;
  state.FDragging = false;
  const int length = state.FShipSize;
  assert(length >= 1 && length <= 4);

  const bool placed = ShipFits(state, target);
  if (placed) {
    StampShip(state.FUserGrid, target->x, target->y, length, state.FDragOrientation, ccShip);
  } else {
    ++state.FShipsLeft[static_cast<std::size_t>(length - 1)];
  }
  // PickFromDock sets no orientation, so this reset makes the next ship from the dock start along
  // x.
  state.FDragOrientation = 0;
  state.GameButton.visible = AllZero(state.FShipsLeft);
  return placed ? TDropResult::Placed : TDropResult::Refused;
}

TTurnResult TurnShip(TGameState& state) {
  if (!state.FDragging) return TTurnResult::Ignored;
  state.FDragOrientation = state.FDragOrientation == 0 ? 1 : 0;
  return TTurnResult::Turned;
}
