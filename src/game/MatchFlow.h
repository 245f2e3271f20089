#pragma once

#include <cstdint>

#include "GameState.h"
#include "Random.h"

// New game: the arranging phase with an empty board and the full dock.
void NewGame(TGameState& state);

// The menu's New game: New game, and the button as the NEW GAME action leaves
// it, so that it never reads "NEW GAME" while ships are being arranged.
void NewGameMenuButtonClick(TGameState& state);

enum class TGameButtonAction {
  None,         // battle, or READY with ships still in the dock or the hand
  NewGame,      // idle: New game started, caption "READY", button hidden
  BattleStarted // READY: the computer's fleet is placed
};

// The game button. `clockSeconds` seeds the generator at READY.
TGameButtonAction GameButtonClick(TGameState& state, TRandomSource& random,
                                  std::uint32_t clockSeconds);

// The human's shot on the target cell under (FHoverX, FHoverY).
void ResolveHumanShot(TGameState& state);

struct TShotResult {
  bool handled = false;  // false: nothing happened and nothing is repainted
  bool gameOver = false; // the banners show "YOU" and one of the two words
  bool humanLost = false;  // "LOSE"
  bool humanWon = false;   // "WIN"
};

// The click on the computer's board: the human's shot, the computer's turn
// after a miss, and the end of the game.
TShotResult OpponentBoardClick(TGameState& state, TRandomSource& random);
