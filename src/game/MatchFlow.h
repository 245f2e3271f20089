#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "game/Random.h"
#include "game/ShotOutcome.h"

// New game: the arranging phase with an empty board and the full dock.
void NewGame(TGameState& state);

// The menu's New game: New game, and the button as the NEW GAME action leaves
// it, so that it never reads "NEW GAME" while ships are being arranged.
void NewGameFromMenu(TGameState& state);

enum class TGameButtonAction {
  Ignored,       // battle, or READY with ships still in the dock or the hand
  NewGame,       // idle: New game started, caption "READY", button hidden
  BattleStarted  // READY: the computer's fleet is placed
};

// The game button. `clockSeconds` seeds the generator at READY.
TGameButtonAction PressGameButton(TGameState& state, TRandomSource& random,
                                  std::uint32_t clockSeconds);

// The human's shot on `target`, a cell of the board.
void ResolveHumanShot(TGameState& state, TCell target);

// The human's shot at `target` as the click on the computer's board makes
// it: the shot, the computer's turn after a miss, and the end of the game.
// The computer shoots only while both fleets are afloat and the human's shot
// is resolved only then, so the two fleets never sink in the same click.
TShotOutcome FireAt(TGameState& state, TRandomSource& random, TCell target);
