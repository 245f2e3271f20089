#pragma once

#include <initializer_list>

#include "game/BoardRules.h"
#include "game/GameState.h"
#include "game/ShotOutcome.h"

// A shot's outcome as the game returns it: the human's shot, the computer's
// shots in the order it fired them, and how the battle stands after them.
inline TShotOutcome Fired(TShot human, std::initializer_list<TShot> computer,
                          TBattleEnd end = TBattleEnd::GoesOn) {
  TShotOutcome outcome;
  outcome.kind = TShotKind::Fired;
  outcome.human = human;
  for (const TShot& shot : computer) outcome.computer.Add(shot);
  outcome.end = end;
  return outcome;
}

// A battle between two whole fleets with the first `userSunk` of the human's
// ten ships and the first `computerSunk` of the computer's sunk, longest
// first; the last ship of each, when afloat, is hit.
inline TGameState Fleets(int userSunk, int computerSunk) {
  TGameState state;
  state.FBattle = true;
  state.FUserGrid.Fill(ccUserWater);
  state.FOpponentGrid.Fill(ccWater);
  // Ten ships that never touch, longest first, on rows 0, 2 and 4.
  const struct {
    int x, y, length;
  } ships[] = {{0, 0, 4}, {5, 0, 3}, {0, 2, 3}, {4, 2, 2}, {7, 2, 2},
               {0, 4, 2}, {3, 4, 1}, {5, 4, 1}, {7, 4, 1}, {9, 4, 1}};
  int i = 0;
  for (const auto& ship : ships) {
    StampShip(state.FUserGrid, ship.x, ship.y, ship.length, 0, i < userSunk ? ccSunk : ccShip);
    StampShip(state.FOpponentGrid, ship.x, ship.y, ship.length, 0,
              i < computerSunk ? ccSunk : ccHiddenShip);
    ++i;
  }
  // A hit ship is still afloat.
  if (userSunk < 10) state.FUserGrid.At(9, 4) = ccHit;
  if (computerSunk < 10) state.FOpponentGrid.At(9, 4) = ccHit;
  return state;
}
