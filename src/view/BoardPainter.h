#pragma once

#include "game/Grid.h"
#include "view/Canvas.h"

// Fill colour of each cell code, and whether the cell carries a black dot.
TColor CellColor(TCellCode code);
bool CellHasDot(TCellCode code);

// Paints all 100 cells of `grid` into the image (side = the image's height)
// with cell size `cellSize`; leaves the brush white.
void DrawBoard(TCanvas& image, const TGrid& grid, float cellSize);

// The aim marker of the battle over the cell under (x, y): a circle with a
// cross, outline only. Drawn on a freshly painted board.
void DrawAimMarker(TCanvas& image, int x, int y, float cellSize);
// The same marker over `cell`, for the keyboard, which aims by cells.
void DrawAimMarkerOnCell(TCanvas& image, TCell cell, float cellSize);

// The keyboard cursor: two black outlines, one inside the other, of the box
// x1..x2-1 by y1..y2-1, so that it reads as a frame twice the grid's width.
// Boxes too small for both are outlined once or not at all.
void DrawCursorFrame(TCanvas& image, int x1, int y1, int x2, int y2);
