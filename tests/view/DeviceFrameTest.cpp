#include <gtest/gtest.h>

#include "view/DeviceFrame.h"
#include "view/Trunc.h"

namespace {

struct Board {
  int left, top, side;
};
constexpr Board kBoards[] = {
    {75, 50, 400}, {625, 50, 400}, {50, 49, 399}, {550, 49, 399}, {45, 70, 360}, {37, 61, 401},
};
constexpr double kRatios[] = {1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// The logical columns of the grid lines DrawBoard draws: each cell's left
// outline, then the closing line on the last pixel.
std::vector<int> GridLines(int side) {
  const double c = static_cast<float>(side * 0.1);
  std::vector<int> lines;
  for (int x = 0; x < 10; ++x) lines.push_back(TruncToInt(x * c));
  lines.push_back(side - 1);
  return lines;
}

}  // namespace

TEST(DeviceFrame, AtRatioOneEveryMappingIsTheIdentity) {
  for (const Board& b : kBoards) {
    const TDeviceFrame frame = BoardFrame(b.left, b.top, b.side, 1.0);
    EXPECT_TRUE(frame.IsIdentity());
    EXPECT_TRUE(frame.Local().IsIdentity());
    for (int l : {-500, -1, 0, 1, 39, 40, b.side - 1, b.side, 3000}) {
      EXPECT_EQ(frame.ColumnX(l), l);
      EXPECT_EQ(frame.Local().RowY(l), l);
    }
  }
}

// The device pixels Qt paints a widget into run from round(left * r) to
// round((left + side) * r): at 150 % a 399-pixel board at x = 75 gets 598
// columns and, at y = 50, 599 rows (as Qt's backing store shows).
TEST(DeviceFrame, BoardCoversTheDevicePixelsQtGivesTheWidget) {
  const TDeviceFrame frame = BoardFrame(75, 50, 399, 1.5);
  EXPECT_EQ(frame.x.deviceOrigin, 113);
  EXPECT_EQ(frame.x.deviceSpan, 598);
  EXPECT_EQ(frame.y.deviceOrigin, 75);
  EXPECT_EQ(frame.y.deviceSpan, 599);
  EXPECT_EQ(frame.pen, 2);
  EXPECT_EQ(PenWidth(1.25), 1);
  EXPECT_EQ(PenWidth(2.5), 3);
  EXPECT_EQ(PenWidth(0.5), 1);
  const TDeviceFrame empty = BoardFrame(10, 10, 0, 2.0);
  EXPECT_EQ(empty.x.deviceSpan, 0);
}

TEST(DeviceFrame, GridLinesAreEqualRunsWithTheFirstAndLastAtTheEdges) {
  for (double r : kRatios) {
    for (const Board& b : kBoards) {
      SCOPED_TRACE(testing::Message()
                   << "r " << r << ", board " << b.left << "," << b.top << " " << b.side);
      const TDeviceFrame frame = BoardFrame(b.left, b.top, b.side, r);
      const TDeviceFrame local = frame.Local();
      const int pen = frame.pen;
      EXPECT_EQ(local.ColumnX(0), 0);
      EXPECT_EQ(local.RowY(0), 0);
      EXPECT_EQ(local.ColumnX(b.side - 1) + pen, frame.x.deviceSpan);
      EXPECT_EQ(local.RowY(b.side - 1) + pen, frame.y.deviceSpan);
      const std::vector<int> lines = GridLines(b.side);
      for (std::size_t i = 1; i < lines.size(); ++i) {
        // Neighbouring lines never merge, so every line shows `pen` wide.
        EXPECT_GT(local.ColumnX(lines[i]), local.ColumnX(lines[i - 1]) + pen) << i;
        EXPECT_GT(local.RowY(lines[i]), local.RowY(lines[i - 1]) + pen) << i;
      }
      // Seen from the window, the board's frame is its own picture moved to
      // where Qt draws it, so a ship on the window canvas meets its lines.
      for (int l : {-90, -1, 0, 1, 77, b.side - 1, b.side + 40}) {
        EXPECT_EQ(frame.ColumnX(b.left + l), frame.x.deviceOrigin + local.ColumnX(l)) << l;
        EXPECT_EQ(frame.RowY(b.top + l), frame.y.deviceOrigin + local.RowY(l)) << l;
      }
      // Monotone, also left of and beyond the board.
      for (int l = -50; l < b.side + 50; ++l) {
        ASSERT_LE(local.ColumnX(l), local.ColumnX(l + 1)) << l;
      }
    }
  }
}
