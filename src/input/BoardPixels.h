#pragma once

#include <optional>

#include "game/Grid.h"

// Where pixels of the two board images become cells. Both images are
// side x side bitmaps shown unscaled, at the same Top, so a point moves from
// one image's pixels to the other's by the difference of their Left values.

// The cell under a pixel, truncating toward zero; none when the cell size is
// 0, so that no division by zero reaches an integer conversion. The cell may
// lie off the board.
std::optional<TCell> PixelToCell(float cellSize, int px, int py);

// The dock's pick-up area of the ship of `length` in OpponentBoard's pixels,
// bounds included: the dock's picture of that ship.
struct TPickArea {
  int xFrom, xTo, yFrom, yTo;
  bool Contains(int x, int y) const { return x >= xFrom && x <= xTo && y >= yFrom && y <= yTo; }
};
TPickArea PickArea(int side, int length);

// The first cell of a ship dropped at (u, v) of the human's board; none when
// the point lies left of or above the board. Truncation toward zero puts a
// point up to a cell left of or above the board into column or row 0, so the
// pixel's sign is tested first.
std::optional<TCell> DropCell(float cellSize, int u, int v);

// The pixel a key stands for on column or row `index`: the centre of the cell,
// trunc((index + 0.5) x cell size), so that it lies in that cell.
int CellCentre(int index, float cellSize);
