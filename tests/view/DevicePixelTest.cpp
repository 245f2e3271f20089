#include <gtest/gtest.h>

#include <QPainter>
#include <utility>
#include <vector>

#include "support/PixelHelpers.h"
#include "view/BoardPainter.h"
#include "view/DeviceFrame.h"
#include "view/EndBanner.h"
#include "view/ShipDock.h"
#include "view/Trunc.h"

// The board drawing at device pixel ratios other than 1: the same logical
// picture, drawn straight onto the device pixels.

namespace {

constexpr double kRatios[] = {1.25, 1.5, 2.0, 3.0};

struct Board {
  int left, top, side;
};
// The design layout's board, a 399-pixel one (S x r not whole at 125 % and
// 150 %) and a 401-pixel one whose last cell outline falls on its last pixel.
constexpr Board kBoards[] = {{75, 50, 400}, {50, 49, 399}, {37, 61, 401}};

float CellSize(int side) { return static_cast<float>(side * 0.1); }

struct DeviceBoard {
  TDeviceFrame frame;  // in the window
  QImage image;
  TCanvas canvas;
  explicit DeviceBoard(const Board& b, double r)
      : frame(BoardFrame(b.left, b.top, b.side, r)), image(MakeBoardImage(frame)) {
    canvas.SetImage(&image);
    canvas.SetDeviceFrame(frame.Local(), b.side, b.side);
  }
};

// The device row through the middle of logical cell row k, and the same for
// a column.
int MiddleRow(const TDeviceFrame& local, int side, int k) {
  return local.RowY(TruncToInt((k + 0.5) * CellSize(side)));
}
int MiddleColumn(const TDeviceFrame& local, int side, int k) {
  return local.ColumnX(TruncToInt((k + 0.5) * CellSize(side)));
}

}  // namespace

TEST(DevicePixels, BitmapCoversTheWidgetsDevicePixelsAndIsTaggedWithTheRatio) {
  // 399 logical pixels at (50, 49) and 125 %: columns 63 to 561 and rows 61
  // to 560 of the window, so 498 x 499 device pixels.
  const DeviceBoard board({50, 49, 399}, 1.25);
  EXPECT_EQ(board.image.size(), QSize(498, 499));
  EXPECT_DOUBLE_EQ(board.image.devicePixelRatio(), 1.25);
  EXPECT_EQ(board.canvas.Width(), 399);
  EXPECT_EQ(board.canvas.Height(), 399);
  EXPECT_EQ(MakeOverlayImage(1100, 501, 1.5).size(), QSize(1650, 752));
}

TEST(DevicePixels, EveryGridLineIsPenWideWithTheFirstAndLastAtTheBitmapEdges) {
  for (double r : kRatios) {
    for (const Board& b : kBoards) {
      SCOPED_TRACE(testing::Message() << "r " << r << ", side " << b.side);
      DeviceBoard board(b, r);
      TGrid water;
      water.Fill(ccWater);
      DrawBoard(board.canvas, water, CellSize(b.side));
      const TDeviceFrame local = board.frame.Local();
      const int pen = local.pen;
      for (int k = 0; k < 10; ++k) {
        for (bool column : {false, true}) {
          const int at = column ? MiddleColumn(local, b.side, k) : MiddleRow(local, b.side, k);
          const std::vector<TRun> runs = BlackRuns(board.image, at, column);
          const int extent = column ? board.image.height() : board.image.width();
          ASSERT_EQ(runs.size(), 11u) << (column ? "column " : "row ") << at;
          for (const TRun& run : runs) EXPECT_EQ(run.length, pen) << run.start;
          EXPECT_EQ(runs.front().start, 0);
          EXPECT_EQ(runs.back().start + runs.back().length, extent);
        }
      }
    }
  }
}

TEST(DevicePixels, HitsAndMissesInTheCornerCellsStayInsideTheirCell) {
  for (double r : kRatios) {
    for (const Board& b : kBoards) {
      SCOPED_TRACE(testing::Message() << "r " << r << ", side " << b.side);
      DeviceBoard board(b, r);
      TGrid grid;
      grid.Fill(ccUserWater);
      grid.At(0, 0) = ccHit;
      grid.At(9, 9) = ccHit;
      grid.At(9, 0) = ccMiss;
      grid.At(0, 9) = ccMiss;
      const double c = CellSize(b.side);
      DrawBoard(board.canvas, grid, CellSize(b.side));
      const TDeviceFrame local = board.frame.Local();
      const int pen = local.pen;
      int redInside = 0;
      for (auto [cx, cy] : {std::pair{0, 0}, {9, 9}, {9, 0}, {0, 9}}) {
        // The cell's outline is its Rectangle's, the far one clipped away
        // when it falls outside the bitmap (where the closing line is).
        const int left = local.ColumnX(TruncToInt(cx * c)) + pen;
        const int top = local.RowY(TruncToInt(cy * c)) + pen;
        const int right =
            std::min(local.ColumnX(TruncToInt((cx + 1) * c + 1) - 1), board.image.width() - pen);
        const int bottom =
            std::min(local.RowY(TruncToInt((cy + 1) * c + 1) - 1), board.image.height() - pen);
        const bool hit = grid.At(cx, cy) == ccHit;
        int dot = 0;
        for (int y = top - 1; y <= bottom; ++y) {
          for (int x = left - 1; x <= right; ++x) {
            const TColor color = PixelColor(board.image, x, y);
            const bool edge = x == left - 1 || y == top - 1 || x == right || y == bottom;
            if (edge) {
              EXPECT_EQ(color, clBlack) << "outline at " << x << ", " << y;
            } else if (hit) {
              EXPECT_EQ(color, clRed) << x << ", " << y;
              ++redInside;
            } else {
              EXPECT_TRUE(color == kLightBlue || color == clBlack) << x << ", " << y;
              // The dot keeps clear of the cell's lines.
              if (color == clBlack) {
                ++dot;
                EXPECT_TRUE(x > left && x < right - 1 && y > top && y < bottom - 1)
                    << x << ", " << y;
              }
            }
          }
        }
        if (!hit) {
          EXPECT_GT(dot, 0) << "miss dot in cell " << cx << ", " << cy;
        }
      }
      EXPECT_EQ(CountPixels(board.image, clRed), redInside) << "red outside the hit cells";
    }
  }
}

// The window canvas draws a ship snapped to the human's board in that
// board's frame: composed over the board as Qt shows them, the ship's
// outlines fall exactly on the board's lines.
TEST(DevicePixels, DraggedShipMeetsTheGridUnderIt) {
  for (double r : kRatios) {
    SCOPED_TRACE(testing::Message() << "r " << r);
    const Board user{75, 50, 400};
    DeviceBoard board(user, r);
    TGrid water;
    water.Fill(ccUserWater);
    DrawBoard(board.canvas, water, CellSize(400));

    const Board opponent{625, 50, 400};
    DeviceBoard dock(opponent, r);
    QImage overlay = MakeOverlayImage(1100, 501, r);
    TCanvas window(&overlay);
    window.SetDeviceFrame(IdentityFrame(), 1100, 501);
    const TImagePlacement placement{opponent.left, opponent.top, user.left, user.top};
    // OpponentBoard point (-425, 80): cells (3, 2) to (5, 2) of the human's board.
    DrawShip(dock.canvas, window, placement, 3, -425, 80, 0, CellSize(400),
             {board.frame, dock.frame});

    QImage screen(overlay.size(), QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
      QPainter painter(&screen);
      // Untagged copies, so that they are drawn pixel for pixel.
      QImage picture = board.image;
      picture.setDevicePixelRatio(1.0);
      painter.drawImage(QPoint(board.frame.x.deviceOrigin, board.frame.y.deviceOrigin), picture);
      QImage layer = overlay;
      layer.setDevicePixelRatio(1.0);
      painter.drawImage(0, 0, layer);
    }
    const TDeviceFrame local = board.frame.Local();
    const int ox = board.frame.x.deviceOrigin, oy = board.frame.y.deviceOrigin;
    const int row = oy + MiddleRow(local, 400, 2);
    const std::vector<TRun> runs = BlackRuns(screen, row, false);
    ASSERT_EQ(runs.size(), 11u);
    for (const TRun& run : runs) EXPECT_EQ(run.length, local.pen) << run.start;
    for (int k = 3; k <= 5; ++k) {
      EXPECT_EQ(PixelColor(screen, ox + MiddleColumn(local, 400, k), row), clGray) << k;
    }
    const int column = ox + MiddleColumn(local, 400, 4);
    const std::vector<TRun> down = BlackRuns(screen, column, true);
    ASSERT_EQ(down.size(), 11u);
    for (const TRun& run : down) EXPECT_EQ(run.length, local.pen) << run.start;
  }
}

TEST(DevicePixels, BannerOutlineIsContinuousAndScaled) {
  for (double r : kRatios) {
    SCOPED_TRACE(testing::Message() << "r " << r);
    DeviceBoard board({75, 50, 400}, r);
    board.image.fill(ToQRgb(kLightBlue));
    board.canvas.brushStyle = TBrushStyle::Clear;
    board.canvas.SetFontSize(BannerFontSize(400));
    DrawEndBanner(board.canvas, QStringLiteral("LOSE"), 400);
    const QImage& image = board.image;
    int black = 0, white = 0, touching = 0;
    for (int y = 1; y + 1 < image.height(); ++y) {
      for (int x = 1; x + 1 < image.width(); ++x) {
        const TColor color = PixelColor(image, x, y);
        white += color == clWhite ? 1 : 0;
        if (color != clBlack) continue;
        ++black;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            touching += PixelColor(image, x + dx, y + dy) == kLightBlue ? 1 : 0;
          }
        }
      }
    }
    EXPECT_GT(black, 1000);
    EXPECT_EQ(touching, 0) << "the white outline has a gap";
    // The outline reaches four logical pixels, so about 4r device pixels:
    // along the middle row it is at least that wide on each side of the face.
    const int middle = image.height() / 2;
    int x = 0;
    while (x < image.width() && PixelColor(image, x, middle) == kLightBlue) ++x;
    int outline = 0;
    while (x < image.width() && PixelColor(image, x, middle) == clWhite) ++x, ++outline;
    EXPECT_GE(outline, static_cast<int>(4 * r)) << "outline at the first face pixel";
    EXPECT_GT(white, black / 4);
  }
}
