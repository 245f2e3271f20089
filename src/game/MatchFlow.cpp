/*
 * Carries a match through its phases, held in FArranging and FBattle. NewGame opens arranging,
 * GameButtonClick turns a fully placed fleet into a battle, and OpponentBoardClick plays one human
 * shot and, after a miss, the computer's turn, until one fleet is gone.
 */
#include "game/MatchFlow.h"

#include "game/BoardRules.h"
#include "game/ComputerOpponent.h"

void NewGame(TGameState& state) {
  ResetSharedFields(state);
  // Unlike at start-up: arranging begins, the human's board is water that
  // takes ships, and the computer's search starts over.
  state.FArranging = true;
  state.FUserGrid.Fill(ccUserWater);
  state.FAiSearching = true;
  // Makes SearchShot draw a phase at its first shot.
  state.FAiPhase = -1;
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
    // The counters reached 0 as the dock emptied; from here they count ships afloat, which
    // CheckSunk lowers.
    state.FShipsLeft = kFullFleet;
    return TGameButtonAction::BattleStarted;
  }
  NewGameMenuButtonClick(state);
  return TGameButtonAction::NewGame;
}

void ResolveHumanShot(TGameState& state, TCell target) {
  if (!OnBoard(target.x, target.y)) return;
  TCellCode& cell = state.FOpponentGrid.At(target.x, target.y);
  if (cell == ccWater) {
    cell = ccMiss;
  } else if (cell == ccHiddenShip) {
    // Floor -2 lets hidden ships (-1) continue a walk, while halo (-2) and misses (-4) end it.
    CheckSunk(state, state.FOpponentGrid, target.x, target.y, ccWater, ccHiddenShip, -2);
  }
}

TShotOutcome OpponentBoardClick(TGameState& state, TRandomSource& random, TCell target) {
  if (!state.FBattle || !OnBoard(target.x, target.y)) return TShotOutcome::Ignored;
  const int tx = target.x;
  const int ty = target.y;

  const TCellCode code = state.FOpponentGrid.At(tx, ty);
  // A click on a cell already shot or ringed with halo costs no turn, and the computer does not
  // fire either.
  if (code == ccWater || code == ccHiddenShip) {
    if (IsAfloat(state.FUserGrid) && IsAfloat(state.FOpponentGrid)) ResolveHumanShot(state, target);
    // A hit leaves 2 or 3 in the cell, so the human shoots again; a miss leaves -4 and hands the
    // turn over.
    if (IsAfloat(state.FUserGrid) && IsAfloat(state.FOpponentGrid) &&
        state.FOpponentGrid.At(tx, ty) < ccHit) {
      ComputerTurn(state, random);
    }
  }

  const bool humanAfloat = IsAfloat(state.FUserGrid);
  const bool computerAfloat = IsAfloat(state.FOpponentGrid);
  if (humanAfloat && computerAfloat) return TShotOutcome::BattleGoesOn;
  state.FBattle = false;
  return humanAfloat ? TShotOutcome::HumanWon : TShotOutcome::HumanLost;
}
