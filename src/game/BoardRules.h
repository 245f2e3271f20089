#pragma once

#include "game/GameState.h"
#include "game/Grid.h"

// Whether `code` occurs in the 3 x 3 block around (x, y), the cell itself
// included. (x, y) may lie off the board; only cells on the board count.
bool HasCodeAround(const TGrid& grid, int x, int y, TCellCode code);

// Writes a straight ship; the caller guarantees that it lies on the board.
// Orientation 0 runs along x, 1 along y; anything else writes nothing.
void StampShip(TGrid& grid, int x, int y, int length, int orientation, TCellCode code);

// The sink test for a shot on the intact cell (x, y). Marks the cell hit and,
// when the ship has no intact cell left, sinks it and rings it with halo.
// Leaves the step count in state.FShipSize. When `grid` is state.FUserGrid
// itself, a sink also lowers the fleet counters and may reset FAiPhase.
bool CheckSunk(TGameState& state, TGrid& grid, int x, int y, TCellCode water, TCellCode intact,
               int floor);
