/*
 * Feeds client sizes to ComputeWindowLayout and compares the resulting rectangles, fonts and cell
 * size with fixed numbers. Label positions depend on text widths, so they are tested separately
 * with made-up width functions in place of real fonts.
 */
#include <gtest/gtest.h>

#include "view/WindowLayout.h"

namespace {

// Both boards share one top and are square, so userTop and side serve for each of them.
struct TLayoutCase {
  int cw, ch;
  bool wide;
  int side, userLeft, userTop, opponentLeft;
  int buttonLeft, buttonTop, buttonWidth, buttonHeight, buttonFont;
  int scoreNameFont, scoreNameTop, scoreTop;
  float cellSize;
};

TEST(WindowLayout, ClientSizesGiveTheTablesNumbers) {
  // Wide layouts take the side from the height, 0.8 of it cut to an integer (499 gives 399); the
  // others take 0.4 of the width (1003 gives 401).
  const TLayoutCase cases[] = {
      {1100, 501, true, 400, 75, 50, 625, 475, 370, 150, 40, 10, 20, 50, 90, 40.0f},
      {1000, 499, true, 399, 50, 49, 550, 449, 369, 101, 39, 9, 19, 50, 89, 39.900001525878906f},
      {1001, 501, false, 400, 50, 50, 550, 450, 370, 100, 40, 10, 20, 50, 90, 40.0f},
      {900, 501, false, 360, 45, 70, 495, 405, 358, 90, 36, 9, 18, 70, 106, 36.0f},
      // Whole sums in double: 300 - 128 and 300 + 96 are not cut to 171 and 395.
      {800, 600, false, 320, 40, 140, 440, 360, 396, 80, 32, 8, 16, 140, 172, 32.0f},
      // The switch at CH < CW div 2: 501 is not below 1003 div 2 (the tall
      // side 401, not the wide 400) nor below 1002 div 2 (button 100 wide,
      // not 101); it is below 1004 div 2.
      {1003, 501, false, 401, 50, 50, 551, 451, 370, 100, 40, 10, 20, 50, 90, 40.099998474121094f},
      {1002, 501, false, 400, 50, 50, 551, 450, 370, 100, 40, 10, 20, 50, 90, 40.0f},
      {1004, 501, true, 400, 51, 50, 553, 451, 370, 102, 40, 10, 20, 50, 90, 40.0f},
  };
  for (const TLayoutCase& c : cases) {
    // Null width functions are accepted; the label lefts are then not checked.
    const TWindowLayout l = ComputeWindowLayout(c.cw, c.ch, nullptr, nullptr);
    const std::string at = std::to_string(c.cw) + "x" + std::to_string(c.ch);
    EXPECT_EQ(l.wide, c.wide) << at;
    EXPECT_EQ(l.side, c.side) << at;
    EXPECT_EQ(l.userBoard, (TRect{c.userLeft, c.userTop, c.side, c.side})) << at;
    EXPECT_EQ(l.opponentBoard, (TRect{c.opponentLeft, c.userTop, c.side, c.side})) << at;
    EXPECT_EQ(l.gameButton, (TRect{c.buttonLeft, c.buttonTop, c.buttonWidth, c.buttonHeight}))
        << at;
    EXPECT_EQ(l.buttonFont, c.buttonFont) << at;
    EXPECT_EQ(l.scoreNameFont, c.scoreNameFont) << at;
    EXPECT_EQ(l.scoreFont, c.scoreNameFont) << at;
    EXPECT_EQ(l.scoreNameTop, c.scoreNameTop) << at;
    EXPECT_EQ(l.scoreTop, c.scoreTop) << at;
    // The comparison is exact, so the expected values are written as the float nearest to a tenth
    // of the side.
    EXPECT_EQ(l.cellSize, c.cellSize) << at;
  }
}

TEST(WindowLayout, LabelsAreCentredOnTheirWidthAtTheNewFont) {
  std::vector<int> asked;
  const TLabelWidth nameWidth = [&](int points) {
    asked.push_back(points);
    return 7 * points + 1;
  };
  const TLabelWidth scoreWidth = [&](int points) {
    // The negative sign tells score requests from name requests, so one list records both the
    // sizes and the order of the calls.
    asked.push_back(-points);
    return 3 * points;
  };
  const TWindowLayout l = ComputeWindowLayout(1100, 501, nameWidth, scoreWidth);
  EXPECT_EQ(asked, (std::vector<int>{20, -20}));
  EXPECT_EQ(l.scoreNameLeft, 479);  // trunc(550 - 141 * 0.5)
  EXPECT_EQ(l.scoreLeft, 550 - 30);
}

TEST(WindowLayout, TooSmallClientGivesSideZero) {
  // 2x100 is limited by its width (0.4 * 2 = 0.8) and 100x1 by its height (0.8 * 1); both are cut
  // to 0.
  for (auto [cw, ch] : {std::pair{2, 100}, std::pair{100, 1}, std::pair{0, 0}}) {
    const TWindowLayout l = ComputeWindowLayout(cw, ch, nullptr, nullptr);
    EXPECT_EQ(l.side, 0) << cw << "x" << ch;
    EXPECT_EQ(l.userBoard.width, 0);
    EXPECT_EQ(l.opponentBoard.height, 0);
    EXPECT_EQ(l.gameButton.height, 0);
    EXPECT_EQ(l.cellSize, 0.0f);
  }
}

}  // namespace
