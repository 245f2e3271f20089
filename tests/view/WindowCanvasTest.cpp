/*
 * Checks that wiping a window canvas leaves no opaque pixel after shapes, text, many small boxes
 * or a full fill. One layer is drawn on and wiped in turn, so each step relies on the wipe before
 * it.
 */
#include <gtest/gtest.h>

#include "support/PixelHelpers.h"
#include "view/DirtyRegion.h"
#include "view/WindowCanvas.h"

namespace {

TEST(WindowCanvas, WipeClearsWhatWasDrawnAndOnlyThat) {
  TWindowCanvas window;
  window.SetSize(300, 200);
  const QImage& layer = window.Layer();
  TCanvas& canvas = window.Canvas();
  canvas.brushColor = clGray;
  canvas.Rectangle(10, 10, 50, 50);
  canvas.TextOut(100, 100, QStringLiteral("x"));
  // The rectangle alone covers 40 x 40 = 1600 pixels, so more means the text was drawn too.
  EXPECT_GT(OpaqueCount(layer), 1600);
  window.Wipe();
  EXPECT_EQ(OpaqueCount(layer), 0);

  // More boxes than the region keeps apart: they merge, and all are wiped.
  for (int i = 0; i < 3 * TDirtyRegion::kSlots; ++i) canvas.Rectangle(3 * i, i, 3 * i + 2, i + 2);
  EXPECT_GT(OpaqueCount(layer), 0);
  window.Wipe();
  EXPECT_EQ(OpaqueCount(layer), 0);

  canvas.Rectangle(10, 10, 50, 50);
  window.WipeBox(0, 0, 30, 200);
  // The box's right edge is left out: column 29 is wiped and column 30 stays.
  EXPECT_EQ(qAlpha(layer.pixel(29, 20)), 0);
  EXPECT_EQ(PixelColor(layer, 30, 20), clGray);
  window.Wipe();
  EXPECT_EQ(OpaqueCount(layer), 0);

  canvas.FillBox(0, 0, 300, 200, clRed);
  window.Wipe();
  EXPECT_EQ(OpaqueCount(layer), 0);
  canvas.Rectangle(0, 0, 5, 5);
  window.SetSize(40, 30);
  EXPECT_EQ(OpaqueCount(window.Layer()), 0) << "a fresh layer";
}

}  // namespace
