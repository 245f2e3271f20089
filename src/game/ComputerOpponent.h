#pragma once

#include "game/GameState.h"
#include "game/Random.h"
#include "game/ShotOutcome.h"

// Failed attempts for one ship after which the whole placement starts over.
inline constexpr int kPlacementAttemptLimit = 1000;

// Lays the ten ships 4, 3, 3, 2, 2, 2, 1, 1, 1, 1 at random on a grid that is
// first filled with `water`; no two ships touch, not even at a corner.
void PlaceRandomFleet(TGrid& grid, TCellCode water, TCellCode ship, TRandomSource& random);

// The computer's fleet on FOpponentGrid as ccHiddenShip. The caller seeds
// the source (the clock at READY).
void PlaceComputerFleet(TGameState& state, TRandomSource& random);

// The computer's whole turn on FUserGrid: it shoots until its first miss, or
// until the human has no intact ship cell left. Each shot is added to `fired`
// as it is fired.
void ComputerTurn(TGameState& state, TRandomSource& random, TComputerShots& fired);
// The same turn when nobody asks which shots it fired.
void ComputerTurn(TGameState& state, TRandomSource& random);

// One shot of the finishing mode, beside the ends of the box of hits.
TShot FinishingShot(TGameState& state, TGrid& grid, TRandomSource& random);

// One shot of the search mode, along the stripes of the longest ship afloat.
TShot SearchShot(TGameState& state, TRandomSource& random);
