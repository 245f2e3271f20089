#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "game/GameState.h"
#include "game/Move.h"
#include "game/ShotOutcome.h"
#include "input/BoardSide.h"

// The words a screen reader speaks for the boards. They name only what a
// sighted player can read off the pictures: on the computer's board an intact
// ship is exactly as unknown as water.

// The name of a board's column (0 to 9): "A" to "J", or the letters the
// player's language names the columns by. Empty off the board.
QString ColumnLetter(int column);
// "C5": the column letter and the row 1 to 10.
QString CellLabel(TCell cell);
// What a player can tell of a cell with `code` on that side's board: two
// codes that look alike (a hidden ship and water on the computer's board, a
// miss and the water beside a sunk ship) are one state.
enum class TCellSeen { Water, Unknown, YourShip, Hit, Sunk, Miss };
TCellSeen CellSeen(TCellCode code, TBoardSide side);
// The word for what is known of a cell with `code` on that side's board.
QString CellWord(TCellCode code, TBoardSide side);
// "C5, hit".
QString CellName(const TGrid& grid, TBoardSide side, TCell cell);

// A row of the dock: "3-cell ship: 2 to place".
QString DockItemName(int length, std::int32_t left);
// The ship in the hand with its first cell on `target`, where it would lie
// and whether a drop there places it: "3-cell ship across at B2 to D2: fits."
QString HandText(const TGameState& state, TCell target);

// What a shot did, from its outcome and the state after it: the human's shot,
// each shot of the computer's turn in the order fired, and the end of the
// game. Empty when nothing happened; on a cell already known, says so and
// names no shot.
QString ShotReport(const TShotOutcome& shot, const TGameState& after);

// What the drop of the ship in the hand did: placed or back to the dock, and
// whether the whole fleet is now on the board.
QString DropText(const TMoveOutcome& drop);

// Both fleets, yours first: while arranging, the ships placed, in the dock
// and in the hand; otherwise each side's ships still afloat.
QString FleetsReport(const TGameState& state);

// What New game began and where the player goes next from `focus`, the
// board that holds the keyboard focus (none: the window).
QString NewGameText(std::optional<TBoardSide> focus);
// What READY began and where the player goes next from `focus`.
QString BattleBeginsText(std::optional<TBoardSide> focus);

// The keys that can find nothing to do in a phase. Each still answers, with
// what the phase allows instead.
enum class TIdleKey { Enter, Space, Escape, NextShip, GameButton };
QString NothingToDoText(const TGameState& state, TIdleKey key, std::optional<TBoardSide> focus);

// The ships of a grid not yet sunk: straight runs of `intact` and hit cells.
int ShipsAfloat(const TGrid& grid, TCellCode intact);

// The length of the sunk ship that covers `cell` (0 when the cell is not sunk).
int SunkShipLength(const TGrid& grid, TCell cell);
