#pragma once

#include "view/Canvas.h"

// The boards' device frames in the window's device pixels: the window canvas
// draws a ship in the frame of the board it lies on, so that its outlines
// meet that board's lines. Identity frames at a device pixel ratio of 1.
struct TWindowFrames {
  TDeviceFrame user;
  // The computer's board, which doubles as the dock while arranging.
  TDeviceFrame opponent;
};
