#pragma once

#include <QString>

#include "view/Canvas.h"
#include "game/Grid.h"

// Fill colour of each cell code, and whether the cell carries a black dot.
TColor CellColor(TCellCode code);
bool CellHasDot(TCellCode code);

// Paints all 100 cells of `grid` into the image (side = the image's height)
// with cell size `cellSize`; leaves the brush white.
void DrawBoard(TCanvas& image, const TGrid& grid, float cellSize);

// The aim marker of the battle over the cell under (x, y): a circle with a
// cross, outline only. Drawn on a freshly painted board.
void DrawAimMarker(TCanvas& image, int x, int y, float cellSize);

// One word centred on a board image with a white outline of
// floor(boardHeight * 0.01) pixels, in the canvas's current font.
void DrawEndBanner(TCanvas& image, const QString& text, int boardHeight);

// Banner font size in points for boards of `boardHeight` pixels.
int BannerFontSize(int boardHeight);
