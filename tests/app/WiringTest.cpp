#include <QScreen>

#include "support/WindowFixture.h"

// Which board each handler repaints, and when, checked on the design layout
// (cells of 40 pixels) against pixels worked out by hand: a cell's middle is
// (40x + 20, 40y + 20), and a shot cell's dot covers it.

namespace {

using WiringTest = WindowTest;

QRgb Middle(const TBoardImage* board, int cx, int cy) {
  return board->Bitmap().pixel(40 * cx + 20, 40 * cy + 20);
}

// A cell of the computer's grid that holds water, so that a shot there misses
// and the computer answers.
struct TTarget {
  int x, y;
};
TTarget WaterCell(const TGrid& grid) {
  for (int x = 0; x < kBoardCells; ++x) {
    for (int y = 0; y < kBoardCells; ++y) {
      if (grid.At(x, y) == ccWater) return {x, y};
    }
  }
  return {-1, -1};
}

TEST_F(WiringTest, ReadyAndEveryShotRepaintTheBoardsAtOnce) {
  ClickGameButton();
  PlaceWholeFleet();
  ClickGameButton();
  // Straight after READY the dock is gone from the computer's board.
  EXPECT_FALSE(form->GameButton->isVisible());
  EXPECT_EQ(form->OpponentBoard->Bitmap().pixel(180, 340), kWhiteRgb);
  EXPECT_EQ(form->OpponentBoard->Bitmap().pixel(300, 100), kWhiteRgb);

  const TTarget target = WaterCell(form->State().FOpponentGrid);
  ASSERT_GE(target.x, 0);
  Click(OnOpponentCell(target.x, target.y));
  ASSERT_EQ(form->State().FOpponentGrid.At(target.x, target.y), ccMiss);
  EXPECT_EQ(Middle(form->OpponentBoard, target.x, target.y), qRgb(0, 0, 0)) << "the miss's dot";

  // The computer answered on the human's board within the same click, and
  // that board shows every one of its shots.
  const TGrid& user = form->State().FUserGrid;
  int shots = 0;
  for (int x = 0; x < kBoardCells; ++x) {
    for (int y = 0; y < kBoardCells; ++y) {
      const TCellCode code = user.At(x, y);
      if (code == ccMiss || code == ccHalo) {
        EXPECT_EQ(Middle(form->UserBoard, x, y), qRgb(0, 0, 0)) << x << "," << y;
      } else if (code == ccHit) {
        EXPECT_EQ(Middle(form->UserBoard, x, y), qRgb(255, 0, 0)) << x << "," << y;
      } else if (code == ccShip) {
        EXPECT_EQ(Middle(form->UserBoard, x, y), kGrey) << x << "," << y;
      }
      shots += code == ccMiss || code == ccHit || code == ccSunk ? 1 : 0;
    }
  }
  EXPECT_GT(shots, 0);
}

TEST_F(WiringTest, TheScreenShowsTheAimMarkerWhereTheMouseIs) {
  ClickGameButton();
  PlaceWholeFleet();
  ClickGameButton();
  // What the window shows, not the board's bitmap: a board drawn on but not
  // shown again would keep its old picture here.
  const auto onScreen = [&](int cx, int cy) {
    QCoreApplication::processEvents();
    const QImage screen = form->screen()->grabWindow(form->winId()).toImage();
    // The marker's vertical line runs down the middle column of the cell.
    return screen.pixel(At(form->OpponentBoard, 40 * cx + 20, 40 * cy + 10));
  };
  Move(OnOpponentCell(3, 2));
  EXPECT_EQ(onScreen(3, 2), qRgb(0, 0, 0));
  Move(OnOpponentCell(6, 7));
  EXPECT_EQ(onScreen(6, 7), qRgb(0, 0, 0));
  EXPECT_EQ(onScreen(3, 2), kWhiteRgb) << "the earlier marker is gone";
}

TEST_F(WiringTest, ReleaseOffTheComputersBoardIsNoShot) {
  ClickGameButton();
  PlaceWholeFleet();
  ClickGameButton();
  const TTarget target = WaterCell(form->State().FOpponentGrid);
  const TGameState before = form->State();

  struct {
    const char* where;
    QPoint release;
  } const releases[] = {
      {"on the human's board", OnUserCell(5, 5)},
      {"above the computer's board", At(form->OpponentBoard, 40 * target.x + 20, -5)},
      {"right of the computer's board", At(form->OpponentBoard, 405, 40 * target.y + 20)},
  };
  for (const auto& r : releases) {
    SCOPED_TRACE(r.where);
    Move(OnOpponentCell(target.x, target.y));
    Press(OnOpponentCell(target.x, target.y));
    Move(r.release);
    Release(r.release);
    EXPECT_EQ(form->State().FOpponentGrid, before.FOpponentGrid);
    EXPECT_EQ(form->State().FUserGrid, before.FUserGrid);
  }
  // The same press released where it began is a shot.
  Move(OnOpponentCell(target.x, target.y));
  Press(OnOpponentCell(target.x, target.y));
  Release(OnOpponentCell(target.x, target.y));
  EXPECT_EQ(form->State().FOpponentGrid.At(target.x, target.y), ccMiss);
}

TEST_F(WiringTest, MenuNewGameResetsBothBoardsButNotTheButtonsCaption) {
  ClickGameButton();
  PlaceWholeFleet();
  ASSERT_TRUE(form->GameButton->isVisible());
  // A ship in the hand when New game comes is simply gone.
  Press(OnUserCell(0, 0));
  ASSERT_TRUE(form->State().FDragging);

  form->NewGameMenuButton->trigger();
  EXPECT_FALSE(form->State().FDragging);
  EXPECT_EQ(form->State().FShipsLeft, kFullFleet);
  // The human's board is empty again where the ships lay...
  for (auto [x, y] : {std::pair{0, 2}, {5, 0}, {9, 4}}) {
    EXPECT_EQ(Middle(form->UserBoard, x, y), kLightBlueRgb) << x << "," << y;
  }
  // ...and the dock shows every ship: the middle of each picture's first cell.
  for (int length = 1; length <= 4; ++length) {
    const QPoint p(180, 80 * (5 - length) + 20);
    EXPECT_EQ(form->OpponentBoard->Bitmap().pixel(p), kGrey) << length;
  }
  EXPECT_EQ(form->GameButton->text(), "READY");
  Release(OnUserCell(0, 0));
  EXPECT_EQ(form->State().FUserGrid.Count(ccShip), 0);
}

}  // namespace
