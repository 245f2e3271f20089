/*
 * Checks TCanvas pixel by pixel: shapes, clipping, fonts and text. The tests draw through a canvas
 * bound to an image and read that image back as a picture of characters, a count of one colour or
 * a whole-image comparison. Brush, font and pen position stay on the canvas between calls, so
 * settings must come before the drawing they affect. Expected text sizes and pixels come from Qt
 * itself, so they hold for whichever font is installed.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <climits>
#include <functional>

#include "support/PixelHelpers.h"
#include "view/Canvas.h"

namespace {

// One drawing and the picture it must leave, one string for each row: # is the black outline, r
// the red brush and . the untouched background.
struct TShapeCase {
  const char* name;
  std::function<void(TCanvas&)> draw;
  std::vector<std::string> expected;
};

TEST(Canvas, ShapesTouchExactlyTheirPixels) {
  const TShapeCase cases[] = {
      {"solid rectangle leaves out x2 and y2",
       [](TCanvas& c) {
         c.brushColor = clRed;
         c.Rectangle(1, 1, 6, 5);
       },
       {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}},
      {"clear rectangle is an outline",
       [](TCanvas& c) {
         c.brushStyle = TBrushStyle::Clear;
         c.Rectangle(1, 1, 6, 5);
       },
       {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}},
      {"swapped corners",
       [](TCanvas& c) {
         c.brushColor = clRed;
         c.Rectangle(6, 5, 1, 1);
       },
       {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}},
      {"clipped at the top left",
       [](TCanvas& c) {
         c.brushColor = clRed;
         // The far edges land on column and row 2. The near ones are off the image and must not be
         // moved to its border, so the corner shows red, not black.
         c.Rectangle(-3, -3, 3, 3);
       },
       {"rr#.....", "rr#.....", "###.....", "........", "........", "........"}},
      {"empty and one-pixel boxes",
       [](TCanvas& c) {
         c.Rectangle(2, 2, 2, 5);
         c.Ellipse(3, 3, 3, 3);
         // One pixel wide and high, so the outline is all of it and only (6, 4) turns black. The
         // two boxes above have no width and leave nothing.
         c.Rectangle(6, 4, 7, 5);
       },
       {"........", "........", "........", "........", "......#.", "........"}},
      {"lines leave out their end point",
       [](TCanvas& c) {
         c.MoveTo(1, 0);
         c.LineTo(6, 0);
         c.MoveTo(6, 5);
         c.LineTo(1, 5);
         c.MoveTo(0, 4);
         // Drawn upwards from row 4, it stops at row 1 and leaves (0, 0) bare: the end left out is
         // the one drawn to, not the one with the greater coordinate.
         c.LineTo(0, 0);
       },
       {".#####..", "#.......", "#.......", "#.......", "#.......", "..#####."}},
      {"diagonal line, pen moves along",
       [](TCanvas& c) {
         c.MoveTo(1, 1);
         c.LineTo(4, 4);
         // Starts at (4, 4), which the line before left out, so joined lines have no gap and only
         // the last end point, (7, 1), stays bare.
         c.LineTo(7, 1);
       },
       {"........", ".#......", "..#...#.", "...#.#..", "....#...", "........"}},
      {"ellipse inscribed in its box",
       [](TCanvas& c) {
         c.brushColor = clRed;
         c.Ellipse(1, 0, 7, 6);
       },
       {"..####..", ".#rrrr#.", ".#rrrr#.", ".#rrrr#.", ".#rrrr#.", "..####.."}},
      {"clear ellipse",
       [](TCanvas& c) {
         c.brushStyle = TBrushStyle::Clear;
         c.Ellipse(1, 0, 8, 5);
       },
       {"..#####.", ".#.....#", ".#.....#", ".#.....#", "..#####.", "........"}},
  };
  for (const TShapeCase& shape : cases) {
    QImage image = MakeBoardImage(8);
    image = image.copy(0, 0, 8, 6);
    TCanvas canvas(&image);
    shape.draw(canvas);
    std::vector<std::string> expected = shape.expected;
    for (std::string& row : expected) row.resize(8, '.');
    EXPECT_EQ(Picture(image), expected) << shape.name;
  }
}

TEST(Canvas, FarOffCoordinatesAreClippedAndNullImagesIgnored) {
  QImage image = MakeBoardImage(16);
  TCanvas canvas(&image);
  canvas.brushColor = clRed;
  // The width, 2^32 - 1, does not fit an int, so a size worked out in int would overflow. The
  // outline lies outside the image, which leaves all 256 pixels to the brush.
  canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(CountPixels(image, clRed), 16 * 16);
  canvas.Ellipse(-1000000000, -1000000000, 1000000000, 1000000000);
  EXPECT_EQ(CountPixels(image, clRed), 16 * 16);
  canvas.MoveTo(-2000000000, 3);
  canvas.LineTo(2000000000, 3);
  canvas.MoveTo(INT_MIN, INT_MIN);
  canvas.LineTo(INT_MAX, INT_MAX);
  // 16 pixels on row 3 and 16 on the diagonal share (3, 3), which counts once: 31.
  EXPECT_EQ(CountPixels(image, clBlack), 16 + 15);

  QImage empty = MakeBoardImage(0);
  TCanvas none;
  TCanvas onEmpty(&empty);
  for (TCanvas* c : {&none, &onEmpty}) {
    c->Rectangle(0, 0, 5, 5);
    c->Ellipse(0, 0, 5, 5);
    c->LineTo(5, 5);
    c->TextOut(0, 0, QStringLiteral("x"));
    c->FillWhite(0, 0, 5, 5);
    EXPECT_EQ(c->Width(), 0);
  }
}

TEST(Canvas, OtherImageFormatsGiveTheSamePixels) {
  QImage direct = MakeBoardImage(12);
  QImage other = direct.convertToFormat(QImage::Format_RGB888);
  for (QImage* image : {&direct, &other}) {
    TCanvas canvas(image);
    canvas.brushColor = clGray;
    canvas.Rectangle(1, 1, 9, 7);
    canvas.Ellipse(2, 3, 11, 12);
    canvas.MoveTo(0, 11);
    canvas.LineTo(11, 0);
  }
  // Compared as pictures because QImage's == is false for images of different formats, even with
  // equal colours.
  EXPECT_EQ(Picture(direct), Picture(other));
}

TEST(Canvas, FontSizeIsPointsAt96DotsPerInchWhateverTheImageResolution) {
  // Points times 96 / 72, rounded to the nearest: 8 gives 10.67 and so 11, 80 gives 106.67 and so
  // 107.
  EXPECT_EQ(PointsToPixels(8), 11);
  EXPECT_EQ(PointsToPixels(20), 27);
  EXPECT_EQ(PointsToPixels(80), 107);
  TCanvas canvas;
  canvas.SetFontSize(80);
  EXPECT_EQ(canvas.Font().pixelSize(), 107);
  const QString expectedFamily = QFontDatabase::hasFamily(QStringLiteral("Tahoma"))
                                     ? QStringLiteral("Tahoma")
                                     : QGuiApplication::font().family();
  EXPECT_EQ(canvas.Font().family(), expectedFamily);
  QFont reference(expectedFamily);
  reference.setPixelSize(107);
  EXPECT_EQ(canvas.TextHeight(QStringLiteral("YOU")), QFontMetrics(reference).height());
  EXPECT_GT(canvas.TextHeight(QStringLiteral("YOU")), 100);

  QImage at96 = MakeBoardImage(200);
  QImage at72 = at96.copy();
  // 2835 dots per metre is 72 per inch. Qt would scale a font set in points by this, but not one
  // set in pixels.
  at72.setDotsPerMeterX(2835);
  at72.setDotsPerMeterY(2835);
  for (QImage* image : {&at96, &at72}) {
    TCanvas c(image);
    c.SetFontSize(40);
    c.TextOut(5, 5, QStringLiteral("WIN"));
  }
  EXPECT_EQ(at96, at72);
  EXPECT_GT(CountPixels(at96, clBlack), 100);
}

TEST(Canvas, TextOutBackgroundFollowsTheBrushStyle) {
  QImage image = MakeBoardImage(120);
  // Blue differs from both the brush and the font, so a pixel the text's box missed shows up.
  // TColor keeps red in the low byte, so this blue reads back as 0xFF0000.
  image.fill(QColor(0, 0, 255));
  TCanvas canvas(&image);
  canvas.SetFontSize(20);
  canvas.brushColor = clGray;
  canvas.fontColor = clRed;
  const QString text = QStringLiteral("4x");
  const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
  canvas.TextOut(10, 20, text);
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool inBox = x >= 10 && x < 10 + w && y >= 20 && y < 20 + h;
      const TColor p = PixelColor(image, x, y);
      if (inBox) {
        ASSERT_TRUE(p == clGray || p == clRed) << x << "," << y;
        red += p == clRed ? 1 : 0;
      } else {
        ASSERT_TRUE(p == 0xFF0000 || p == clRed) << x << "," << y;
      }
    }
  }
  EXPECT_GT(red, 20);

  image.fill(QColor(0, 0, 255));
  canvas.brushStyle = TBrushStyle::Clear;
  canvas.TextOut(10, 20, text);
  EXPECT_EQ(CountPixels(image, clGray), 0);
  EXPECT_EQ(CountPixels(image, clRed), red);
}

// Widths and heights come from the texts' stamps; they must be Qt's own
// measures of the canvas's font, for each size and text, drawn before or
// only measured.
TEST(Canvas, TextMeasuresAreTheFontMetricsOfEachSizeAndText) {
  QImage image = MakeBoardImage(64);
  TCanvas canvas(&image);
  for (int points : {8, 20, 80}) {
    canvas.SetFontSize(points);
    const QFontMetrics metrics(canvas.Font());
    // The null string has no width but still the height of a line. Sizes and texts share one
    // canvas, so a measure kept for one must not answer for another.
    for (const QString& text : {QStringLiteral("4x"), QStringLiteral("x"), QStringLiteral("WIN"),
                                QStringLiteral("Drag ships to your board."), QString()}) {
      SCOPED_TRACE(QStringLiteral("%1 pt, \"%2\"").arg(points).arg(text).toStdString());
      EXPECT_EQ(canvas.TextWidth(text), metrics.horizontalAdvance(text));
      EXPECT_EQ(canvas.TextHeight(text), metrics.height());
      canvas.TextOut(0, 0, text);
      EXPECT_EQ(canvas.TextWidth(text), metrics.horizontalAdvance(text));
    }
  }
}

// Texts are rendered once and stamped; the result must be what drawing them
// straight with QPainter at that place gives, for cached and outline glyphs.
TEST(Canvas, StampedTextMatchesDirectDrawing) {
  for (int points : {8, 20, 80, 400}) {
    for (const char* word : {"YOU", "Use space bar to rotate ship.", "0"}) {
      const QString text = QString::fromLatin1(word);
      TCanvas canvas;
      canvas.SetFontSize(points);
      const QFontMetrics metrics(canvas.Font());
      const int w = metrics.horizontalAdvance(text) + 40, h = metrics.height() + 40;
      QImage stamped(w, h, QImage::Format_RGB32);
      stamped.fill(Qt::white);
      QImage direct = stamped.copy();
      canvas.SetImage(&stamped);
      canvas.brushStyle = TBrushStyle::Clear;
      canvas.fontColor = clRed;
      canvas.TextOut(17, 13, text);
      // Hangs over the left and bottom edges: it starts 5 columns outside and only its top 9 rows
      // fit, so the stamp must be clipped just as Qt clips the glyphs.
      canvas.TextOut(-5, h - 9, text);
      QPainter painter(&direct);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      painter.setFont(canvas.Font());
      painter.setPen(QColor(255, 0, 0));
      // drawText takes the baseline and TextOut the top of the text, hence the ascent.
      painter.drawText(17, 13 + metrics.ascent(), text);
      painter.drawText(-5, h - 9 + metrics.ascent(), text);
      painter.end();
      EXPECT_EQ(stamped, direct) << points << " " << word;
      EXPECT_GT(CountPixels(stamped, clRed), 0);
    }
  }
}

}  // namespace
