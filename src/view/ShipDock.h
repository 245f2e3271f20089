#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "view/Canvas.h"
#include "view/ImagePlacement.h"
#include "view/WindowFrames.h"

// "%i" formatting of a counter.
QString IntToText(std::int32_t value);

// The dock's words in the player's language, looked up once by their owner:
// a drag redraws the dock on every mouse move.
struct TDockTexts {
  QString dragHint;  // the first line, across the top
  QString turnHint;  // the second line
  QString times;     // between a count and its ship's picture
};
TDockTexts DockTexts();

// The whole dock: hints, counts, "x" and the four ship pictures. Clears the
// image first; leaves the brush white and the font size at side / 20.
void DrawShipDock(TCanvas& image, TCanvas& window, const TImagePlacement& placement,
                  const std::array<std::int32_t, 4>& shipsLeft, float cellSize,
                  const TDockTexts& texts, const TWindowFrames& frames = {});

// A ship of `length` with the centre of its first cell at (x, y) in the dock
// image's pixels: snapped to the human's board (window canvas only) when the
// point lies over it, otherwise drawn free on both canvases.
void DrawShip(TCanvas& image, TCanvas& window, const TImagePlacement& placement, int length, int x,
              int y, int orientation, float cellSize, const TWindowFrames& frames = {});
