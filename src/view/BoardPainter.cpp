#include "view/BoardPainter.h"

#include <algorithm>

#include "view/Trunc.h"

TColor CellColor(TCellCode code) {
  switch (code) {
    case ccSunk:
      return kDarkRed;
    case ccHit:
      return clRed;
    case ccShip:
      return clGray;
    case ccHalo:
    case ccUserWater:
    case ccMiss:
      return kLightBlue;
    case ccWater:
    case ccHiddenShip:
      break;
  }
  return clWhite;
}

bool CellHasDot(TCellCode code) { return code == ccHalo || code == ccMiss; }

// The cell size is single precision, but every product with it is formed in
// double: trunc((x + 0.35) * 40) is then 40x + 14, not the 40x + 13 that
// 80-bit extended arithmetic would give.
void DrawBoard(TCanvas& image, const TGrid& grid, float cellSize) {
  const double c = cellSize;
  const int side = image.Height();
  // The cells run from 0 to trunc(10c + 1); when that reaches the far edges
  // they cover every pixel, and the background could not show anywhere.
  if (!(c >= 0.0) || TruncToInt(kBoardCells * c + 1) < std::max(image.Width(), side)) {
    image.Rectangle(0, 0, image.Width(), side);
  }
  for (int y = 0; y < kBoardCells; ++y) {
    for (int x = 0; x < kBoardCells; ++x) {
      const TCellCode code = grid.At(x, y);
      image.brushColor = CellColor(code);
      image.Rectangle(TruncToInt(x * c), TruncToInt(y * c), TruncToInt((x + 1) * c + 1),
                      TruncToInt((y + 1) * c + 1));
      if (CellHasDot(code)) {
        image.brushColor = clBlack;
        image.Ellipse(TruncToInt((x + 0.35) * c), TruncToInt((y + 0.35) * c),
                      TruncToInt((x + 0.65) * c), TruncToInt((y + 0.65) * c));
      }
    }
  }
  // The far outline of the last column and row falls on pixel H or H - 1
  // depending on how H * 0.1 rounded, so these lines close the board either way.
  image.MoveTo(0, side - 1);
  image.LineTo(side - 1, side - 1);
  image.LineTo(side - 1, 0);
  image.brushColor = clWhite;
}

void DrawAimMarker(TCanvas& image, int x, int y, float cellSize) {
  const double c = cellSize;
  if (!(c > 0.0)) return;
  DrawAimMarkerOnCell(image, TCell{TruncToInt(x / c), TruncToInt(y / c)}, cellSize);
}

void DrawAimMarkerOnCell(TCanvas& image, TCell cell, float cellSize) {
  const double c = cellSize;
  if (!(c > 0.0)) return;
  const double cx = cell.x;
  const double cy = cell.y;
  image.brushStyle = TBrushStyle::Clear;
  image.Ellipse(TruncToInt(cx * c), TruncToInt(cy * c), TruncToInt((cx + 1) * c),
                TruncToInt((cy + 1) * c));
  image.MoveTo(TruncToInt((cx + 0.5) * c), TruncToInt(cy * c));
  image.LineTo(TruncToInt((cx + 0.5) * c), TruncToInt((cy + 1) * c));
  image.MoveTo(TruncToInt(cx * c), TruncToInt((cy + 0.5) * c));
  image.LineTo(TruncToInt((cx + 1) * c), TruncToInt((cy + 0.5) * c));
  image.brushStyle = TBrushStyle::Solid;
}

void DrawCursorFrame(TCanvas& image, int x1, int y1, int x2, int y2) {
  image.brushStyle = TBrushStyle::Clear;
  for (int inset = 0; inset < 2 && x2 - x1 - 2 * inset >= 3 && y2 - y1 - 2 * inset >= 3; ++inset) {
    image.Rectangle(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
  }
  image.brushStyle = TBrushStyle::Solid;
}
