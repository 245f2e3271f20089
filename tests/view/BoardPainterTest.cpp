/*
 * Paints boards into images in memory and compares their pixels with the expected lines, fills,
 * dots and aim marker. Most tests go through PaintBoard, which draws a grid with cells a tenth of
 * the image's side; the others call DrawBoard directly to try cell sizes that don't fit the image.
 * The marker is drawn over a finished board and compared with the same shapes drawn by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/Grid.h"
#include "support/PixelHelpers.h"
#include "view/BoardPainter.h"

namespace {

// The product is taken in double and then narrowed, so sides that don't divide by ten give
// fractional cells, such as 39.9 for 399.
float CellSizeFor(int side) { return static_cast<float>(side * 0.1); }

// Green is not a board colour, so a pixel that DrawBoard leaves out shows up as wrong. The brush
// checks hold DrawBoard to leaving a solid white brush for whatever is drawn next.
QImage PaintBoard(const TGrid& grid, int side) {
  QImage image = MakeBoardImage(side);
  image.fill(Qt::green);
  TCanvas canvas(&image);
  DrawBoard(canvas, grid, CellSizeFor(side));
  EXPECT_EQ(canvas.brushColor, clWhite);
  EXPECT_EQ(canvas.brushStyle, TBrushStyle::Solid);
  return image;
}

TGrid Filled(TCellCode code) {
  TGrid grid;
  grid.Fill(code);
  return grid;
}

struct TLinesCase {
  int side;
  std::set<int> lines;  // the black pixel columns, and rows, of an empty board
};

TEST(DrawBoard, GridLinesAndClosingLines) {
  // Line positions are truncated, not rounded: with side 401 the ninth is at 9 * 40.1 = 360.9, so
  // pixel 360. The tenth would fall just outside the image, so the closing line sits on the last
  // pixel, side - 1.
  const TLinesCase cases[] = {
      {400, {0, 40, 80, 120, 160, 200, 240, 280, 320, 360, 399}},
      {399, {0, 39, 79, 119, 159, 199, 239, 279, 319, 359, 398}},
      {401, {0, 40, 80, 120, 160, 200, 240, 280, 320, 360, 400}},
  };
  for (const TLinesCase& c : cases) {
    // Neither kind of water has a dot, so each pixel is either line or plain fill and the whole
    // image can be checked.
    for (TCellCode water : {ccWater, ccUserWater}) {
      const QImage image = PaintBoard(Filled(water), c.side);
      const TColor fill = water == ccWater ? clWhite : kLightBlue;
      int wrong = 0;
      for (int y = 0; y < c.side; ++y) {
        for (int x = 0; x < c.side; ++x) {
          const bool line = c.lines.count(x) != 0 || c.lines.count(y) != 0;
          wrong += PixelColor(image, x, y) != (line ? clBlack : fill) ? 1 : 0;
        }
      }
      EXPECT_EQ(wrong, 0) << "side " << c.side << " water " << water;
    }
  }
}

TEST(DrawBoard, EveryCellCodeHasItsFillAndDot) {
  struct TCodeCase {
    TCellCode code;
    TColor fill;
    bool dot;
  };
  const TCodeCase codes[] = {
      {ccSunk, kDarkRed, false},        {ccHit, clRed, false},          {ccShip, clGray, false},
      {ccWater, clWhite, false},        {ccHiddenShip, clWhite, false}, {ccHalo, kLightBlue, true},
      {ccUserWater, kLightBlue, false}, {ccMiss, kLightBlue, true},
  };
  TGrid grid = Filled(ccWater);
  // Code i goes to column i, row 9 - i, so code 0 is at the bottom left and code 7 at column 7,
  // row 2. Swapping columns and rows would move every code to another cell.
  for (int i = 0; i < 8; ++i) grid.At(i, 9 - i) = codes[i].code;
  const QImage image = PaintBoard(grid, 400);
  for (int i = 0; i < 8; ++i) {
    const int left = 40 * i, top = 40 * (9 - i);
    const TCodeCase& c = codes[i];
    EXPECT_EQ(CellColor(c.code), c.fill);
    EXPECT_EQ(CellHasDot(c.code), c.dot);
    EXPECT_EQ(PixelColor(image, left + 3, top + 3), c.fill) << c.code;
    // Offset 38 is the last one usable in each row: in row 9, offset 39 is pixel 399, the closing
    // line.
    EXPECT_EQ(PixelColor(image, left + 38, top + 38), c.fill) << c.code;
    // The dot spans trunc((x + 0.35) * 40) = 40x + 14 to 40x + 25 in double.
    for (int d : {14, 20, 25}) {
      EXPECT_EQ(PixelColor(image, left + d, top + 20), c.dot ? clBlack : c.fill)
          << c.code << " " << d;
      EXPECT_EQ(PixelColor(image, left + 20, top + d), c.dot ? clBlack : c.fill)
          << c.code << " " << d;
    }
    EXPECT_EQ(PixelColor(image, left + 13, top + 20), c.fill) << c.code;
    EXPECT_EQ(PixelColor(image, left + 26, top + 20), c.fill) << c.code;
    // This point is inside the square from 14 to 25 but keeps the fill colour, which shows that
    // the dot is round.
    EXPECT_EQ(PixelColor(image, left + 15, top + 15), c.fill) << c.code;
  }
}

TEST(DrawBoard, HiddenShipsLookLikeWaterAndHaloLikeMiss) {
  TGrid withShips = Filled(ccWater);
  withShips.At(2, 3) = ccHiddenShip;
  withShips.At(3, 3) = ccHiddenShip;
  withShips.At(9, 9) = ccHiddenShip;
  withShips.At(5, 5) = ccHalo;
  TGrid plain = Filled(ccWater);
  plain.At(5, 5) = ccMiss;
  // The images must match pixel for pixel, so nothing on the board gives a hidden ship away. Side
  // 37 tries very small cells, 3.7 pixels wide.
  for (int side : {400, 399, 401, 37}) {
    EXPECT_EQ(PaintBoard(withShips, side), PaintBoard(plain, side)) << side;
  }
}

TEST(DrawBoard, BackgroundFrameShowsAroundCellsSmallerThanTheImage) {
  QImage image = MakeBoardImage(400);
  image.fill(Qt::green);
  TCanvas canvas(&image);
  // Ten cells of 20 pixels cover just the top left 200 by 200. Pixel 200 is the line that ends
  // them, and beyond it come the white background and a black frame along the image's edges.
  DrawBoard(canvas, Filled(ccUserWater), 20.0f);
  EXPECT_EQ(PixelColor(image, 150, 150), kLightBlue);
  EXPECT_EQ(PixelColor(image, 200, 150), clBlack);
  EXPECT_EQ(PixelColor(image, 300, 300), clWhite);
  EXPECT_EQ(PixelColor(image, 0, 300), clBlack);
  EXPECT_EQ(PixelColor(image, 300, 0), clBlack);
  EXPECT_EQ(PixelColor(image, 399, 300), clBlack);
  EXPECT_EQ(PixelColor(image, 300, 399), clBlack);
  // No green left means that the background covered the whole image, not just the points sampled
  // above.
  EXPECT_EQ(CountPixels(image, 0x00FF00), 0);
}

TEST(DrawBoard, NoCellsOrZeroSizeDrawsNothingHarmful) {
  QImage empty = MakeBoardImage(0);
  TCanvas canvas(&empty);
  // A board of side 0 gives a null image and a cell size of 0; both calls have to return normally
  // with them.
  DrawBoard(canvas, Filled(ccMiss), 0.0f);
  DrawAimMarker(canvas, 5, 5, 0.0f);
  EXPECT_TRUE(empty.isNull());
}

TEST(AimMarker, CircleAndCrossInTheCellUnderTheMouse) {
  const TGrid grid = Filled(ccWater);
  QImage image = PaintBoard(grid, 400);
  TCanvas canvas(&image);
  // With 40-pixel cells, 130 / 40 = 3.25 and 95 / 40 = 2.375, so the mouse is in column 3, row 2:
  // the cell from (120, 80) to (160, 120), with its centre at (140, 100).
  DrawAimMarker(canvas, 130, 95, 40.0f);
  EXPECT_EQ(canvas.brushStyle, TBrushStyle::Solid);

  QImage expected = PaintBoard(grid, 400);
  TCanvas reference(&expected);
  // Without the clear brush the ellipse would be filled and cover the inside of the cell.
  reference.brushStyle = TBrushStyle::Clear;
  reference.Ellipse(120, 80, 160, 120);
  reference.MoveTo(140, 80);
  reference.LineTo(140, 120);
  reference.MoveTo(120, 100);
  reference.LineTo(160, 100);
  EXPECT_EQ(image, expected);

  // Outline only: the cell stays white between the circle and the cross.
  EXPECT_EQ(PixelColor(image, 130, 90), clWhite);
  for (int y = 81; y < 120; ++y) EXPECT_EQ(PixelColor(image, 140, y), clBlack) << y;
  for (int x = 121; x < 160; ++x) EXPECT_EQ(PixelColor(image, x, 100), clBlack) << x;
  // Row 120 is a grid line, so 121 is the first row where a cross running on into the cell below
  // would show.
  EXPECT_EQ(PixelColor(image, 140, 121), clWhite);
  // The circle touches the cell's right edge at 159, with clear inside it.
  EXPECT_EQ(PixelColor(image, 159, 97), clBlack);
  EXPECT_EQ(PixelColor(image, 159, 103), clBlack);
  EXPECT_EQ(PixelColor(image, 158, 97), clWhite);
  // Near the corner the circle has curved away from the edge, so the same column is white here.
  EXPECT_EQ(PixelColor(image, 159, 85), clWhite);
}

}  // namespace
