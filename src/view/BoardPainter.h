#pragma once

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
