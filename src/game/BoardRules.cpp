/*
 * Holds the grid tests and writes shared by placing and shooting. CheckSunk walks from the shot
 * cell in four directions twice: first to look for intact cells, then, if none is left, to mark
 * the ship sunk.
 */
#include "game/BoardRules.h"

namespace {

// With water -3 and floor 0, only codes 1 to 3 continue a walk, so misses and halo end it.
bool IsShipCell(TCellCode code, TCellCode water, int floor) {
  return code != water && code > floor;
}

}  // namespace

bool HasCodeAround(const TGrid& grid, int x, int y, TCellCode code) {
  for (int i = x - 1; i <= x + 1; ++i) {
    for (int j = y - 1; j <= y + 1; ++j) {
      if (OnBoard(i, j) && grid.At(i, j) == code) return true;
    }
  }
  return false;
}

void StampShip(TGrid& grid, int x, int y, int length, int orientation, TCellCode code) {
  if (orientation != 0 && orientation != 1) return;
  for (int k = 0; k < length; ++k) {
    if (orientation == 0) {
      grid.At(x + k, y) = code;
    } else {
      grid.At(x, y + k) = code;
    }
  }
}

bool CheckSunk(TGameState& state, TGrid& grid, int x, int y, TCellCode water, TCellCode intact,
               int floor) {
  state.FShipSize = 0;
  bool sunk = true;
  // The shot cell still holds the intact code, so these walks start one step beyond it.
  for (int d = 0; d < 4; ++d) {
    for (int cx = x + kWalkStepX[d], cy = y + kWalkStepY[d];
         OnBoard(cx, cy) && IsShipCell(grid.At(cx, cy), water, floor);
         cx += kWalkStepX[d], cy += kWalkStepY[d]) {
      if (grid.At(cx, cy) == intact) sunk = false;
    }
  }
  grid.At(x, y) = ccHit;
  if (!sunk) return false;

  // Marking a cell's block turns the water beside the ship into halo before
  // the walk reaches it, so each walk stops at the ship's end; the four walks
  // pass the shot cell four times and so count the length + 3.
  for (int d = 0; d < 4; ++d) {
    for (int cx = x, cy = y; OnBoard(cx, cy) && IsShipCell(grid.At(cx, cy), water, floor);
         cx += kWalkStepX[d], cy += kWalkStepY[d]) {
      for (int i = cx - 1; i <= cx + 1; ++i) {
        for (int j = cy - 1; j <= cy + 1; ++j) {
          if (!OnBoard(i, j)) continue;
          TCellCode& cell = grid.At(i, j);
          if (cell == ccHit) cell = ccSunk;
          if (cell == water) cell = ccHalo;
        }
      }
      ++state.FShipSize;
    }
  }

  if (&grid == &state.FUserGrid) {
    // A ship of 3 shot in its middle is counted 2 + 2 + 1 + 1 = 6 times, and 6 - 3 gives its
    // length.
    const int length = state.FShipSize - 3;
    if (length >= 1 && length <= 4) {
      --state.FShipsLeft[static_cast<std::size_t>(length - 1)];
      bool noneLeft = true;
      for (int k = length - 1; k < 4; ++k) {
        if (state.FShipsLeft[static_cast<std::size_t>(k)] != 0) noneLeft = false;
      }
      // The longest length afloat has shrunk, so the stripe phase must be drawn anew: a phase of 2
      // from spacing 3 matches no stripe at spacing 2.
      if (noneLeft) state.FAiPhase = -1;
    }
  }
  return true;
}
