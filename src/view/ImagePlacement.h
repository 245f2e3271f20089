#pragma once

// Where the images lie in the main window's client area.
struct TImagePlacement {
  int opponentLeft = 0;  // OpponentBoard.Left
  int opponentTop = 0;   // OpponentBoard.Top
  int userLeft = 0;      // UserBoard.Left
  int userTop = 0;       // UserBoard.Top
};
