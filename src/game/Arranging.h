#pragma once

#include "GameState.h"

// The layout figures the board input needs, read from the window's images.
struct TBoardGeometry {
  int side = 0;          // H: both boards are H x H
  int userLeft = 0;      // UserBoard.Left
  int opponentLeft = 0;  // OpponentBoard.Left
};

// The cell under a pixel, truncating toward zero. False when the cell size is
// 0, so that no division by zero reaches an integer conversion.
bool PixelToCell(float cellSize, int px, int py, int& cx, int& cy);

// The dock's pick-up area of the ship of length `length`, bounds included,
// in OpponentBoard's pixels.
struct TPickArea {
  int xFrom, xTo, yFrom, yTo;
};
TPickArea PickArea(int side, int length);

// Press on the dock (OpponentBoard's pixels): takes a ship into the hand.
bool PickFromDock(TGameState& state, const TBoardGeometry& geometry, int x, int y);

// Press on the human's board (UserBoard's pixels): lifts a placed ship.
bool LiftShip(TGameState& state, int x, int y);

// A move of a drag with the left button down (OpponentBoard's pixels).
// True when the drag frame is to be drawn.
bool DragMove(TGameState& state, bool leftButtonDown, int x, int y);

// A move over the computer's board in the battle: the aim position.
bool Hover(TGameState& state, int x, int y);

enum class TDropResult { None, Placed, Refused };

// Release of a drag (OpponentBoard's pixels). Sets the game button's
// visibility after every drop.
TDropResult DropShip(TGameState& state, const TBoardGeometry& geometry, int x, int y);

// Space turns the ship in the hand. True when it turned.
bool TurnShip(TGameState& state, char key);

// Conversions between the two images' pixels (both share their Top).
inline int UserToOpponentX(const TBoardGeometry& g, int x) { return x + g.userLeft - g.opponentLeft; }
inline int OpponentToUserX(const TBoardGeometry& g, int x) { return x + g.opponentLeft - g.userLeft; }
