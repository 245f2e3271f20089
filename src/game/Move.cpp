/*
 * Passes one move to the game function that fits its kind and turns that function's result into
 * done; a movement of the hand is written straight into the state instead. Each branch fills only
 * its own fields of the outcome, so the others keep their defaults.
 */
#include "game/Move.h"

TMoveOutcome ExecuteMove(TGameState& state, TRandomSource& random, const TMove& move) {
  TMoveOutcome outcome;
  outcome.kind = move.kind;
  switch (move.kind) {
    case TMoveKind::TakeFromDock:
      outcome.done = PickFromDock(state, move.length) == TPickResult::Taken;
      break;
    case TMoveKind::LiftShip:
      outcome.done = LiftShip(state, move.cell) == TLiftResult::Lifted;
      break;
    case TMoveKind::MoveHand:
      // The hand's place is kept while arranging, with a ship in the hand or
      // not, so that a turn redraws the ship where the drag left it.
      if (!state.FArranging) break;
      state.FDragX = move.hand.x;
      state.FDragY = move.hand.y;
      outcome.done = true;
      break;
    case TMoveKind::TurnShip:
      outcome.done = TurnShip(state) == TTurnResult::Turned;
      break;
    case TMoveKind::DropShip:
    case TMoveKind::ReturnToDock:
      // A return to the dock is a drop without a cell, so both kinds share one call and one
      // result.
      outcome.drop = DropShip(
          state, move.kind == TMoveKind::DropShip ? std::optional<TCell>(move.cell) : std::nullopt);
      outcome.done = outcome.drop != TDropResult::Ignored;
      // done is tested as well, or a drop ignored while the dock is empty would report a complete
      // fleet.
      outcome.fleetComplete = outcome.done && AllZero(state.FShipsLeft);
      break;
    case TMoveKind::Shoot:
      outcome.shot = FireAt(state, random, move.cell);
      outcome.done = outcome.shot.kind != TShotKind::Ignored;
      break;
    case TMoveKind::GameButton:
      outcome.button = PressGameButton(state, random, move.clockSeconds);
      outcome.done = outcome.button != TGameButtonAction::Ignored;
      break;
    case TMoveKind::NewGame:
      NewGameFromMenu(state);
      outcome.done = true;
      break;
  }
  return outcome;
}
