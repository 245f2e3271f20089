/*
 * Resizes the real window and checks the geometry, fonts and cell size it settles on, row by row
 * from a table. A second case shrinks the boards to nothing while a ship is in the hand, then
 * enlarges them to show that the fleet and the drawing come back.
 */
#include <QLabel>

#include "support/WindowFixture.h"

namespace {

// In each row the button fills the gap between the boards: with userLeft 75 and side 400 it starts
// at 475, and its width of 150 reaches opponentLeft 625.
struct LayoutCase {
  int cw, ch;
  int side, userLeft, userTop, opponentLeft;
  int buttonLeft, buttonTop, buttonWidth, buttonHeight, buttonFont;
  int scoreNameFont, scoreNameTop, scoreTop;
  float cellSize;
};

// The client sizes around the switch between the wide and the tall layout.
constexpr LayoutCase kLayouts[] = {
    {1100, 501, 400, 75, 50, 625, 475, 370, 150, 40, 10, 20, 50, 90, 40.0f},
    {1000, 499, 399, 50, 49, 550, 449, 369, 101, 39, 9, 19, 50, 89, 39.900001525878906f},
    {1001, 501, 400, 50, 50, 550, 450, 370, 100, 40, 10, 20, 50, 90, 40.0f},
    {900, 501, 360, 45, 70, 495, 405, 358, 90, 36, 9, 18, 70, 106, 36.0f},
};

}  // namespace

TEST_F(WindowTest, ClientSizesGiveTheLayoutOfTheTable) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(testing::Message() << c.cw << " x " << c.ch);
    SetClientSize(c.cw, c.ch);
    ASSERT_EQ(form->ClientArea()->size(), QSize(c.cw, c.ch));

    EXPECT_EQ(form->UserBoard->geometry(), QRect(c.userLeft, c.userTop, c.side, c.side));
    EXPECT_EQ(form->OpponentBoard->geometry(), QRect(c.opponentLeft, c.userTop, c.side, c.side));
    EXPECT_EQ(form->UserBoard->Bitmap().size(), QSize(c.side, c.side));
    EXPECT_EQ(form->OpponentBoard->Bitmap().size(), QSize(c.side, c.side));
    EXPECT_EQ(form->GameButton->geometry(),
              QRect(c.buttonLeft, c.buttonTop, c.buttonWidth, c.buttonHeight));
    EXPECT_EQ(form->GameButton->font().pointSize(), c.buttonFont);
    EXPECT_EQ(form->ScoreNameLabel->font().pointSize(), c.scoreNameFont);
    EXPECT_EQ(form->ScoreLabel->font().pointSize(), c.scoreNameFont);
    EXPECT_EQ(form->ScoreNameLabel->y(), c.scoreNameTop);
    EXPECT_EQ(form->ScoreLabel->y(), c.scoreTop);
    EXPECT_FALSE(form->ScoreNameLabel->isVisible());
    EXPECT_FALSE(form->ScoreLabel->isVisible());
    // The comparison is exact, so the table holds the float nearest to a tenth of the side: 399
    // gives 39.900001525878906.
    EXPECT_EQ(form->State().FCellSize, c.cellSize);
    EXPECT_EQ(form->Overlay().Layer().size(), QSize(c.cw, c.ch));
  }
}

TEST_F(WindowTest, ABoardOfNoPixelsSurvivesAndTheNextSizeRestoresTheDock) {
  ClickGameButton();
  DragFromDock(4, 0, 0);
  // Pressed without a release, so the ship is still in the hand when the window shrinks.
  Press(OnDockShip(3));

  SetClientSize(1000, 1);
  EXPECT_EQ(form->UserBoard->size(), QSize(0, 0));
  EXPECT_EQ(form->State().FCellSize, 0.0f);
  // The ship in the hand still reports moves and its release on the board
  // of no area: it goes back to the dock.
  Move(QPoint(10, form->ClientArea()->y()));
  Release(QPoint(10, form->ClientArea()->y()));
  EXPECT_FALSE(form->State().FDragging);
  // Counts run from one-cell to four-cell ships: the four-cell ship stays placed, and the returned
  // three-cell ship makes its count 2 again.
  EXPECT_EQ(form->State().FShipsLeft, (std::array<std::int32_t, 4>{4, 3, 2, 0}));

  SetClientSize(1100, 501);
  EXPECT_EQ(form->State().FCellSize, 40.0f);
  // The centre of the first cell at 40 pixels per cell, covered by the four-cell ship placed
  // before the shrinking.
  EXPECT_EQ(form->UserBoard->Bitmap().pixel(20, 20), kGrey);
  EXPECT_EQ(form->OpponentBoard->Bitmap().pixel(180, 180), kGrey) << "the dock is back";
}
