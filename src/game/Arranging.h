#pragma once

#include <optional>

#include "game/GameState.h"

// The moves of the arranging phase. The board input interprets the mouse and
// keys into these; each says what it did.

enum class TPickResult { Ignored, Taken };

// A press on the dock's picture of the ships of `length`: one of them goes
// into the hand, if any are left and the hand is empty.
TPickResult PickFromDock(TGameState& state, int length);

enum class TLiftResult { Ignored, Lifted };

// A press on a cell of the human's board: the placed ship on it, if any, goes
// into the hand with its length and orientation.
TLiftResult LiftShip(TGameState& state, TCell cell);

enum class TDropResult { Ignored, Placed, Refused };

// The release of the ship in the hand with its first cell on `target`; none
// when the drop point lies left of or above the human's board. The ship is
// placed when it fits and touches nothing, otherwise it goes back to the dock.
// Sets the game button's visibility after every drop.
TDropResult DropShip(TGameState& state, std::optional<TCell> target);

// Whether the ship in the hand, dropped with its first cell on `target`, would
// be placed: the same test DropShip makes, without the drop.
bool ShipFits(const TGameState& state, std::optional<TCell> target);

enum class TTurnResult { Ignored, Turned };

// Turns the ship in the hand about its first cell.
TTurnResult TurnShip(TGameState& state);
