#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "game/Random.h"

// New game: the arranging phase with an empty board and the full dock.
void NewGame(TGameState& state);

// The menu's New game: New game, and the button as the NEW GAME action leaves
// it, so that it never reads "NEW GAME" while ships are being arranged.
void NewGameMenuButtonClick(TGameState& state);

enum class TGameButtonAction {
  None,          // battle, or READY with ships still in the dock or the hand
  NewGame,       // idle: New game started, caption "READY", button hidden
  BattleStarted  // READY: the computer's fleet is placed
};

// The game button. `clockSeconds` seeds the generator at READY.
TGameButtonAction GameButtonClick(TGameState& state, TRandomSource& random,
                                  std::uint32_t clockSeconds);

// The human's shot on `target`, a cell of the board.
void ResolveHumanShot(TGameState& state, TCell target);

enum class TShotOutcome {
  Ignored,       // not in the battle, or a target off the board: nothing happened
  BattleGoesOn,  // both fleets are still afloat
  HumanWon,      // the banners read "YOU" and "WIN"
  HumanLost,     // the banners read "YOU" and "LOSE"
};

// The click on the computer's board aimed at `target`: the human's shot, the
// computer's turn after a miss, and the end of the game. The computer shoots
// only while both fleets are afloat and the human's shot is resolved only
// then, so the two fleets never sink in the same click.
TShotOutcome OpponentBoardClick(TGameState& state, TRandomSource& random, TCell target);
