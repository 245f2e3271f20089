#include <QSignalSpy>

#include "support/WindowFixture.h"

using TFleet = std::array<std::int32_t, 4>;

TEST_F(WindowTest, MovesAndReleaseOfAPressReachTheImageThatGotIt) {
  QSignalSpy moves(form->OpponentBoard, &TBoardImage::MouseMove);
  QSignalSpy ups(form->OpponentBoard, &TBoardImage::MouseUp);
  QSignalSpy userMoves(form->UserBoard, &TBoardImage::MouseMove);
  QSignalSpy userUps(form->UserBoard, &TBoardImage::MouseUp);

  Press(At(form->OpponentBoard, 170, 170));
  Move(At(form->UserBoard, 130, 95));
  Release(At(form->UserBoard, 130, 95));

  const int dx = form->UserBoard->x() - form->OpponentBoard->x();
  // Qt may first report the pointer arriving at the press position.
  ASSERT_FALSE(moves.isEmpty());
  EXPECT_EQ(moves.last(), (QList<QVariant>{true, 130 + dx, 95}));
  ASSERT_EQ(ups.size(), 1);
  EXPECT_EQ(ups[0], (QList<QVariant>{130 + dx, 95}));
  EXPECT_TRUE(userMoves.isEmpty());
  EXPECT_TRUE(userUps.isEmpty());
}

TEST_F(WindowTest, DraggedShipSnapsOnTheOverlayTurnsWithSpaceAndIsPlaced) {
  ClickGameButton();
  EXPECT_FALSE(form->GameButton->isVisible());
  EXPECT_EQ(form->GameButton->text(), "READY");

  Press(At(form->OpponentBoard, 170, 170));
  EXPECT_EQ(form->State().FShipsLeft, (TFleet{4, 3, 1, 1}));
  // The design layout's example: OpponentBoard point (-425, 80) lies over
  // cell (3, 2) of the human's board.
  const QPoint over = At(form->OpponentBoard, -425, 80);
  Move(over);
  for (int cx : {3, 4, 5}) {
    EXPECT_EQ(OverlayAt(OnUserCell(cx, 2)), kGrey) << cx;
    EXPECT_EQ(form->UserBoard->Bitmap().pixel(cx * 40 + 20, 100), kLightBlueRgb) << cx;
  }
  EXPECT_EQ(qAlpha(OverlayAt(OnUserCell(6, 2))), 0);

  Space();
  EXPECT_EQ(form->State().FDragOrientation, 1);
  for (int cy : {2, 3, 4}) EXPECT_EQ(OverlayAt(OnUserCell(3, cy)), kGrey) << cy;
  EXPECT_EQ(qAlpha(OverlayAt(OnUserCell(4, 2))), 0);

  Release(over);
  for (int cy : {2, 3, 4}) {
    EXPECT_EQ(form->State().FUserGrid.At(3, cy), ccShip);
    EXPECT_EQ(form->UserBoard->Bitmap().pixel(140, cy * 40 + 20), kGrey) << cy;
  }
  // Once the board has repainted its area, the window's drawing there is gone,
  // so a later hit on the ship is not hidden under a stale grey copy.
  QCoreApplication::processEvents();
  for (int cy : {2, 3, 4}) EXPECT_EQ(qAlpha(OverlayAt(OnUserCell(3, cy))), 0) << cy;
  EXPECT_EQ(form->State().FDragOrientation, 0);
  EXPECT_FALSE(form->State().FDragging);
  EXPECT_FALSE(form->GameButton->isVisible());
}

TEST_F(WindowTest, RefusedDropsSendTheShipBackToTheDock) {
  ClickGameButton();
  DragFromDock(1, 5, 5);

  struct Case {
    const char* what;
    int length;
    QPoint release;
  };
  const Case cases[] = {
      {"left of the board by 10 px", 4, At(form->UserBoard, -10, 100)},
      {"sticking out on the right", 4, OnUserCell(7, 0)},
      {"touching at a corner", 2, OnUserCell(3, 4)},
      {"released where it was taken", 3, OnDockShip(3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TGameState before = form->State();
    Press(OnDockShip(c.length));
    Move(c.release);
    Release(c.release);
    EXPECT_EQ(form->State().FShipsLeft, before.FShipsLeft);
    EXPECT_EQ(form->State().FUserGrid, before.FUserGrid);
    EXPECT_EQ(qAlpha(OverlayAt(c.release)), 0) << "the window was repainted";
  }
}

TEST_F(WindowTest, LiftedShipCanBeTurnedAndDroppedAgain) {
  ClickGameButton();
  DragFromDock(3, 2, 2);
  // Lifted by its first cell and turned, it is placed along y on its own cells.
  Press(OnUserCell(2, 2));
  EXPECT_EQ(form->State().FUserGrid.Count(ccShip), 0);
  Move(OnUserCell(2, 2));
  Space();
  Release(OnUserCell(2, 2));
  for (int cy : {2, 3, 4}) EXPECT_EQ(form->State().FUserGrid.At(2, cy), ccShip);
  EXPECT_EQ(form->State().FUserGrid.Count(ccShip), 3);

  // Dropped over the dock, it goes back there.
  Press(OnUserCell(2, 3));
  Move(OnDockShip(1));
  Release(OnDockShip(1));
  EXPECT_EQ(form->State().FUserGrid.Count(ccShip), 0);
  EXPECT_EQ(form->State().FShipsLeft, (TFleet{4, 3, 2, 1}));
}

TEST_F(WindowTest, ButtonAppearsAfterTheTenthShipAndSpaceNeverPressesIt) {
  ClickGameButton();
  PlaceWholeFleet();
  EXPECT_EQ(form->State().FShipsLeft, (TFleet{0, 0, 0, 0}));
  EXPECT_EQ(form->State().FUserGrid.Count(ccShip), 20);
  EXPECT_TRUE(form->GameButton->isVisible());
  EXPECT_EQ(form->GameButton->text(), "READY");

  Space();
  QTest::keyClick(Window(), Qt::Key_Return);
  EXPECT_TRUE(form->State().FArranging);
  EXPECT_FALSE(form->State().FBattle);
  EXPECT_FALSE(form->GameButton->hasFocus());

  // Lifting one ship again hides the button once it is dropped back.
  Press(OnUserCell(9, 4));
  Move(OnDockShip(2));
  Release(OnDockShip(2));
  EXPECT_FALSE(form->GameButton->isVisible());
}

TEST_F(WindowTest, PlacedShipInTheLastColumnLeavesNothingOverTheGap) {
  ClickGameButton();
  Press(OnDockShip(1));
  Move(OnUserCell(9, 3));
  // The snapped cell's far outline lies one pixel right of the board.
  const QPoint gap = At(form->UserBoard, form->UserBoard->width(), 3 * 40 + 20);
  EXPECT_EQ(OverlayAt(gap), qRgb(0, 0, 0));
  Release(OnUserCell(9, 3));
  EXPECT_EQ(form->State().FUserGrid.At(9, 3), ccShip);
  EXPECT_EQ(qAlpha(OverlayAt(gap)), 0) << "the outline over the gap is wiped with the drop";
}

// The window's layer on its own: a repaint that finds it blank skips the
// wipes waiting for it, which are void; they must not fall on what is drawn
// there later. Drawing, once there, is shown and wiped as before.
TEST(WindowOverlay, WipesMeetOnlyWhatWasDrawnBeforeThem) {
  TWindowOverlay overlay;
  overlay.resize(100, 80);
  overlay.SetLayerSize(100, 80);
  const auto alphaAt = [&overlay](int x, int y) { return qAlpha(overlay.Layer().pixel(x, y)); };

  overlay.WipeAtNextPaint(QRect(0, 0, 50, 50));
  overlay.grab();
  EXPECT_TRUE(overlay.WindowCanvas().Blank());
  overlay.WindowCanvas().Canvas().FillBox(10, 10, 20, 20, clRed);
  overlay.grab();
  EXPECT_EQ(alphaAt(15, 15), 255) << "a void wipe fell on later drawing";
  EXPECT_EQ(overlay.grab().toImage().pixel(15, 15), QColor(Qt::red).rgb());

  overlay.WipeAtNextPaint(QRect(0, 0, 50, 50));
  overlay.grab();
  EXPECT_EQ(alphaAt(15, 15), 0);
}
