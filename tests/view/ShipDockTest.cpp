/*
 * Checks the drawing of ships and of the dock that offers them, on two canvases: the dock's own
 * picture and a transparent overlay the size of the window. Ship positions are given in dock
 * pixels, and the placement turns them into positions in the window and on the human's board. Over
 * that board a ship snaps to its cells; elsewhere the first cell is centred on the given point.
 * Counts of painted pixels catch drawing in the wrong place.
 */
#include <gtest/gtest.h>

#include "support/PixelHelpers.h"
#include "view/ShipDock.h"

namespace {

// The window's design layout: boards of 400 at lefts 75 and 625, top 50.
const TImagePlacement kDesign{625, 50, 75, 50};

// The canvases point at the images, so the images are declared first. Each test gets its own
// fixture and so starts with fresh pictures.
struct TDockFixture : ::testing::Test {
  QImage dock = MakeBoardImage(400);
  QImage overlay = MakeOverlayImage(1100, 501);
  TCanvas image{&dock};
  TCanvas window{&overlay};
};

// A cell drawn as `Rectangle` (x1, y1, x2, y2): black outline, grey inside.
void ExpectShipCell(const QImage& image, int x1, int y1, int x2, int y2) {
  for (int x = x1; x < x2; ++x) {
    EXPECT_EQ(PixelColor(image, x, y1), clBlack) << x << "," << y1;
    EXPECT_EQ(PixelColor(image, x, y2 - 1), clBlack) << x << "," << y2 - 1;
  }
  for (int y = y1; y < y2; ++y) {
    EXPECT_EQ(PixelColor(image, x1, y), clBlack) << x1 << "," << y;
    EXPECT_EQ(PixelColor(image, x2 - 1, y), clBlack) << x2 - 1 << "," << y;
  }
  EXPECT_EQ(PixelColor(image, x1 + 1, y1 + 1), clGray);
  EXPECT_EQ(PixelColor(image, x2 - 2, y2 - 2), clGray);
}

TEST(IntToText, FormatsLikePercentI) {
  EXPECT_EQ(IntToText(4), QStringLiteral("4"));
  EXPECT_EQ(IntToText(0), QStringLiteral("0"));
  EXPECT_EQ(IntToText(-12), QStringLiteral("-12"));
  // The smallest int has no positive counterpart, so its digits cannot come from negating it as an
  // int.
  EXPECT_EQ(IntToText(INT32_MIN), QStringLiteral("-2147483648"));
}

TEST_F(TDockFixture, DockAt400ShowsHintsCountsAndShips) {
  // The dock uses no red, so a red pixel left at the end is one it did not repaint.
  dock.fill(Qt::red);
  DrawShipDock(image, window, kDesign, {4, 3, 2, 1}, 40.0f, DockTexts());
  EXPECT_EQ(image.brushColor, clWhite);
  EXPECT_EQ(image.FontSize(), 20);

  // The same dock from the table's numbers: hints, counts and "x" at
  // (80|120, 80|160|240|320), ships from column 4 of rows 2, 4, 6, 8.
  QImage expected = MakeBoardImage(400);
  TCanvas e(&expected);
  e.SetFontSize(20);
  const QString drag = QStringLiteral("Drag ships to your board.");
  const QString turn = QStringLiteral("Use space bar to rotate ship.");
  e.TextOut((400 - e.TextWidth(drag)) / 2, 0, drag);
  e.TextOut((400 - e.TextWidth(turn)) / 2, 34, turn);
  // The top row holds the ship of four cells and shows the last count passed in, so {4, 3, 2, 1}
  // reads 1, 2, 3, 4 downwards.
  const char* counts[] = {"1", "2", "3", "4"};
  for (int r = 0; r < 4; ++r) {
    e.TextOut(80, 80 + 80 * r, QString::fromLatin1(counts[r]));
    e.TextOut(120, 80 + 80 * r, QStringLiteral("x"));
  }
  // Only now, since TextOut fills its background with the brush and the texts stand on white.
  e.brushColor = clGray;
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; i < 4 - r; ++i)
      e.Rectangle(160 + 40 * i, 80 + 80 * r, 201 + 40 * i, 121 + 80 * r);
  }
  EXPECT_EQ(dock, expected);

  for (int i = 0; i < 4; ++i) ExpectShipCell(dock, 160 + 40 * i, 80, 201 + 40 * i, 121);
  ExpectShipCell(dock, 240, 160, 281, 201);
  ExpectShipCell(dock, 200, 240, 241, 281);
  ExpectShipCell(dock, 160, 320, 201, 361);
  EXPECT_EQ(PixelColor(dock, 321, 100), clWhite);
  EXPECT_EQ(PixelColor(dock, 281, 180), clWhite);
  EXPECT_EQ(PixelColor(dock, 241, 260), clWhite);
  EXPECT_EQ(PixelColor(dock, 201, 340), clWhite);
  // Off the human's board, so the pictures are also on the window, in place.
  ExpectShipCell(overlay, 625 + 160, 50 + 80, 625 + 201, 50 + 121);
  EXPECT_EQ(CountPixels(dock, clRed), 0);
}

TEST_F(TDockFixture, EmptyDockStillShowsEveryShipBesideZero) {
  DrawShipDock(image, window, kDesign, {4, 3, 2, 1}, 40.0f, DockTexts());
  const QImage full = dock.copy();
  DrawShipDock(image, window, kDesign, {0, 0, 0, 0}, 40.0f, DockTexts());
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; i < 4 - r; ++i)
      ExpectShipCell(dock, 160 + 40 * i, 80 + 80 * r, 201 + 40 * i, 121 + 80 * r);
  }
  // Only the counts changed: everything right of the counts' column is equal.
  EXPECT_NE(full, dock);
  EXPECT_EQ(full.copy(120, 0, 280, 400), dock.copy(120, 0, 280, 400));
  EXPECT_EQ(full.copy(0, 0, 80, 400), dock.copy(0, 0, 80, 400));
  QImage zero = MakeBoardImage(400);
  TCanvas z(&zero);
  z.SetFontSize(20);
  z.TextOut(80, 80, QStringLiteral("0"));
  const int w = z.TextWidth(QStringLiteral("0")), h = z.TextHeight(QStringLiteral("0"));
  EXPECT_EQ(dock.copy(80, 80, w, h), zero.copy(80, 80, w, h));
}

TEST_F(TDockFixture, ShipOverTheHumansBoardSnapsOnTheWindowOnly) {
  // -425 in the dock is 200 in the window and 125 on the human's board; 125 / 40 gives column 3,
  // and 80 / 40 gives row 2.
  DrawShip(image, window, kDesign, 3, -425, 80, 0, 40.0f);
  EXPECT_EQ(image.brushColor, clWhite);
  EXPECT_EQ(window.brushColor, clWhite);
  EXPECT_EQ(CountPixels(dock, clWhite), 400 * 400);
  for (int cx = 3; cx <= 5; ++cx)
    ExpectShipCell(overlay, 75 + 40 * cx, 50 + 80, 75 + 40 * cx + 41, 50 + 121);
  // Neighbouring cells share an outline, so three of them are 3 x 40 + 1 = 121 wide.
  EXPECT_EQ(OpaqueCount(overlay), 121 * 41);

  // First cell in column 8: the third cell lies over the gap, not clamped.
  overlay.fill(Qt::transparent);
  // The point is 335 on the board, so column 8; the third cell starts at 475 in the window, where
  // the board ends.
  DrawShip(image, window, kDesign, 3, 325 + 75 - 625 + 10, 80, 0, 40.0f);
  for (int cx = 8; cx <= 10; ++cx)
    ExpectShipCell(overlay, 75 + 40 * cx, 130, 75 + 40 * cx + 41, 171);
}

TEST_F(TDockFixture, ShipBesideTheBoardIsDrawnFreeOnBothCanvases) {
  // u = H: one pixel right of the human's board.
  DrawShip(image, window, kDesign, 2, 400 + 75 - 625, 80, 0, 40.0f);
  // The point is (475, 130) in the window and the first cell is centred on it, so its corner lies
  // 20 less each way.
  ExpectShipCell(overlay, 455, 110, 496, 151);
  ExpectShipCell(overlay, 495, 110, 536, 151);
  EXPECT_EQ(CountPixels(dock, clWhite), 400 * 400);

  // Over the dock both copies coincide; orientation 1 extends downward.
  overlay.fill(Qt::transparent);
  DrawShip(image, window, kDesign, 2, 200, 200, 1, 40.0f);
  ExpectShipCell(dock, 180, 180, 221, 221);
  ExpectShipCell(dock, 180, 220, 221, 261);
  EXPECT_EQ(CountPixels(dock, clWhite), 400 * 400 - 41 * 81);
  // The overlay has an alpha channel, and QImage's == needs equal formats.
  EXPECT_EQ(overlay.copy(625 + 180, 50 + 180, 41, 81).convertToFormat(QImage::Format_RGB32),
            dock.copy(180, 180, 41, 81));
  EXPECT_EQ(OpaqueCount(overlay), 41 * 81);
}

TEST_F(TDockFixture, ZeroSizeDockDrawsNothing) {
  QImage none = MakeBoardImage(0);
  TCanvas empty(&none);
  DrawShipDock(empty, window, TImagePlacement{}, {1, 2, 3, 4}, 0.0f, DockTexts());
  DrawShip(empty, window, TImagePlacement{}, 4, 0, 0, 1, 0.0f);
  EXPECT_TRUE(none.isNull());
}

}  // namespace
