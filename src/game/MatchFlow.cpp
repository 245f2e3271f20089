#include "MatchFlow.h"

#include "Arranging.h"
#include "BoardRules.h"
#include "ComputerOpponent.h"

namespace {

// The target cell under the last aim position; false when it lies off the
// board or the cell size is 0.
bool TargetCell(const TGameState& state, int& tx, int& ty) {
  return PixelToCell(state.FCellSize, state.FHoverX, state.FHoverY, tx, ty) && OnBoard(tx, ty);
}

}  // namespace

void NewGame(TGameState& state) {
  state.FArranging = true;
  state.FDragging = false;
  state.FBattle = false;
  state.FHoverX = 0;
  state.FHoverY = 0;
  state.FShipSize = 0;
  state.FShipsLeft = kFullFleet;
  state.FAiSearching = true;
  state.FAiPhase = -1;
  state.FUserGrid.Fill(ccUserWater);
  state.FOpponentGrid.Fill(ccWater);
}

void NewGameMenuButtonClick(TGameState& state) {
  NewGame(state);
  state.GameButton.caption = TButtonCaption::Ready;
  state.GameButton.visible = false;
}

TGameButtonAction GameButtonClick(TGameState& state, TRandomSource& random,
                                  std::uint32_t clockSeconds) {
  if (state.FBattle) return TGameButtonAction::None;
  if (state.FArranging) {
    // The computer's search relies on the fleet counters matching the ships
    // on the board, so the battle needs the whole fleet placed.
    if (state.FDragging || !AllZero(state.FShipsLeft)) return TGameButtonAction::None;
    random.Seed(clockSeconds);
    PlaceComputerFleet(state, random);
    state.FArranging = false;
    state.FBattle = true;
    state.GameButton.visible = false;
    state.FShipsLeft = kFullFleet;
    return TGameButtonAction::BattleStarted;
  }
  NewGameMenuButtonClick(state);
  return TGameButtonAction::NewGame;
}

void ResolveHumanShot(TGameState& state) {
  int tx = 0;
  int ty = 0;
  if (!TargetCell(state, tx, ty)) return;
  TCellCode& cell = state.FOpponentGrid.At(tx, ty);
  if (cell == ccWater) {
    cell = ccMiss;
  } else if (cell == ccHiddenShip) {
    CheckSunk(state, state.FOpponentGrid, tx, ty, ccWater, ccHiddenShip, -2);
  }
}

TShotResult OpponentBoardClick(TGameState& state, TRandomSource& random) {
  TShotResult result;
  if (!state.FBattle) return result;
  int tx = 0;
  int ty = 0;
  if (!TargetCell(state, tx, ty)) return result;
  result.handled = true;

  const TCellCode target = state.FOpponentGrid.At(tx, ty);
  if (target == ccWater || target == ccHiddenShip) {
    if (IsAfloat(state.FUserGrid) && IsAfloat(state.FOpponentGrid)) ResolveHumanShot(state);
    if (IsAfloat(state.FUserGrid) && IsAfloat(state.FOpponentGrid) &&
        state.FOpponentGrid.At(tx, ty) < ccHit) {
      ComputerTurn(state, random);
    }
  }

  const bool humanAfloat = IsAfloat(state.FUserGrid);
  const bool computerAfloat = IsAfloat(state.FOpponentGrid);
  if (humanAfloat && computerAfloat) return result;
  result.gameOver = true;
  result.humanLost = !humanAfloat;
  result.humanWon = !computerAfloat;
  state.FBattle = false;
  return result;
}
