/*
 * Sets the fields a game starts from; after FormCreate neither phase is on, so GameButtonClick
 * starts a new game.
 */
#include "game/GameState.h"

void ResetSharedFields(TGameState& state) {
  state.FDragging = false;
  state.FBattle = false;
  state.FHoverX = 0;
  state.FHoverY = 0;
  state.FShipSize = 0;
  state.FShipsLeft = kFullFleet;
  state.FOpponentGrid.Fill(ccWater);
}

void FormCreate(TGameState& state) {
  ResetSharedFields(state);
  state.FArranging = false;
  state.FUserGrid.Fill(ccWater);
}
