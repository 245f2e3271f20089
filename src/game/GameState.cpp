#include "game/GameState.h"

void FormCreate(TGameState& state) {
  state.FDragging = false;
  state.FArranging = false;
  state.FBattle = false;
  state.FHoverX = 0;
  state.FHoverY = 0;
  state.FShipSize = 0;
  state.FShipsLeft = kFullFleet;
  state.FUserGrid.Fill(ccWater);
  state.FOpponentGrid.Fill(ccWater);
}
