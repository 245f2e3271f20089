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

void NewGameFromMenu(TGameState& state) {
  NewGame(state);
  state.GameButton.caption = TButtonCaption::Ready;
  state.GameButton.visible = false;
}

TGameButtonAction PressGameButton(TGameState& state, TRandomSource& random,
                                  std::uint32_t clockSeconds) {
  if (state.FBattle) return TGameButtonAction::Ignored;
  if (state.FArranging) {
    // The computer's search relies on the fleet counters matching the ships
    // on the board, so the battle needs the whole fleet placed.
    if (state.FDragging || !AllZero(state.FShipsLeft)) return TGameButtonAction::Ignored;
    random.Seed(clockSeconds);
    PlaceComputerFleet(state, random);
    state.FArranging = false;
    state.FBattle = true;
    state.GameButton.visible = false;
    state.FShipsLeft = kFullFleet;
    return TGameButtonAction::BattleStarted;
  }
  NewGameFromMenu(state);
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

namespace {

// The human's shot as it landed on the computer's grid.
TShot HumanShot(const TGameState& state, TCell target) {
  switch (state.FOpponentGrid.At(target.x, target.y)) {
    case ccHit:
      return TShot{target, TShotResult::Hit, 0};
    case ccSunk:
      // The sink test leaves the sunk ship's length + 3 in its step counter.
      return TShot{target, TShotResult::Sunk, state.FShipSize - 3};
    default:
      return TShot{target, TShotResult::Miss, 0};
  }
}

}  // namespace

TShotOutcome FireAt(TGameState& state, TRandomSource& random, TCell target) {
  TShotOutcome outcome;
  if (!state.FBattle || !OnBoard(target.x, target.y)) return outcome;
  const int tx = target.x;
  const int ty = target.y;
  outcome.human.cell = target;

  const TCellCode code = state.FOpponentGrid.At(tx, ty);
  if (code == ccWater || code == ccHiddenShip) {
    outcome.kind = TShotKind::Fired;
    if (IsAfloat(state.FUserGrid) && IsAfloat(state.FOpponentGrid)) ResolveHumanShot(state, target);
    outcome.human = HumanShot(state, target);
    if (IsAfloat(state.FUserGrid) && IsAfloat(state.FOpponentGrid) &&
        state.FOpponentGrid.At(tx, ty) < ccHit) {
      ComputerTurn(state, random, outcome.computer);
    }
  } else {
    outcome.kind = TShotKind::AlreadyKnown;
  }

  const bool humanAfloat = IsAfloat(state.FUserGrid);
  const bool computerAfloat = IsAfloat(state.FOpponentGrid);
  if (humanAfloat && computerAfloat) return outcome;
  state.FBattle = false;
  outcome.end = humanAfloat ? TBattleEnd::HumanWon : TBattleEnd::HumanLost;
  return outcome;
}
