#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <vector>

#include "app/About.h"
#include "dialogs/Logo.h"
#include "support/PixelHelpers.h"
#include "support/WindowFixture.h"
#include "view/DeviceFrame.h"
#include "view/Trunc.h"

// The real window at the device pixel ratio of the process: ctest runs this
// program under QT_SCALE_FACTOR 1.5 and 2, and on two offscreen screens of
// ratios 1 and 2 for the move between them.

namespace {

// The ships PlaceWholeFleet leaves on the human's board, as cells.
TGrid ExpectedFleet() {
  TGrid grid;
  grid.Fill(ccUserWater);
  const int ships[][3] = {{0, 0, 4}, {5, 0, 3}, {0, 2, 3}, {4, 2, 2}, {7, 2, 2},
                          {0, 4, 2}, {3, 4, 1}, {5, 4, 1}, {7, 4, 1}, {9, 4, 1}};
  for (const auto& s : ships) {
    for (int i = 0; i < s[2]; ++i) grid.At(s[0] + i, s[1]) = ccShip;
  }
  return grid;
}

}  // namespace

class HiDpiTest : public WindowTest {
 protected:
  double Ratio() const { return form->devicePixelRatioF(); }

  // The client area as Qt paints it, in device pixels.
  QImage Client() const {
    QImage image = form->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
  }

  // Every one of the 11 vertical and 11 horizontal lines of the board, taken
  // through the middle of each cell row and column, is `pen` device pixels
  // wide; the outermost lie on the board's first and last device pixels.
  void ExpectEvenGrid(const QImage& client, const TBoardImage* board) {
    const TDeviceFrame frame = BoardFrame(board->x(), board->y(), board->height(), Ratio());
    const double c = form->State().FCellSize;
    const int x0 = frame.x.deviceOrigin, y0 = frame.y.deviceOrigin;
    for (int k = 0; k < 10; ++k) {
      const int middle = TruncToInt((k + 0.5) * c);
      for (bool column : {false, true}) {
        const int at =
            column ? frame.ColumnX(board->x() + middle) : frame.RowY(board->y() + middle);
        const int from = column ? y0 : x0;
        const int to = from + (column ? frame.y.deviceSpan : frame.x.deviceSpan);
        const std::vector<TRun> runs = BlackRuns(client, at, column, from, to);
        ASSERT_EQ(runs.size(), 11u) << (column ? "column " : "row ") << at;
        for (const TRun& run : runs) EXPECT_EQ(run.length, frame.pen) << run.start;
        EXPECT_EQ(runs.front().start, from);
        EXPECT_EQ(runs.back().start + runs.back().length, to);
      }
    }
  }
};

TEST_F(HiDpiTest, BothBoardsShowElevenEqualLinesEachWay) {
  EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), Ratio());
  EXPECT_DOUBLE_EQ(form->UserBoard->Bitmap().devicePixelRatio(), Ratio());
  // The game's numbers stay logical at every ratio.
  EXPECT_EQ(form->UserBoard->geometry(), QRect(75, 50, 400, 400));
  EXPECT_EQ(form->State().FCellSize, 40.0f);
  const QImage client = Client();
  ExpectEvenGrid(client, form->UserBoard);
  ExpectEvenGrid(client, form->OpponentBoard);
  SetClientSize(1000, 499);  // 399-pixel boards
  const QImage smaller = Client();
  ExpectEvenGrid(smaller, form->UserBoard);
  ExpectEvenGrid(smaller, form->OpponentBoard);
}

// A drag and drop with real events gives the same fleet as at 100 %, and the
// ship in the hand lies exactly on the grid lines under it.
TEST_F(HiDpiTest, DragAndDropPlacesTheSameFleetAndTheShipMeetsTheGrid) {
  ClickGameButton();
  Press(OnDockShip(3));
  Move(OnUserCell(3, 2));
  const QImage during = Client();
  const TDeviceFrame frame = BoardFrame(form->UserBoard->x(), form->UserBoard->y(), 400, Ratio());
  const int row = frame.RowY(form->UserBoard->y() + 100);  // middle of cell row 2
  const std::vector<TRun> runs = BlackRuns(during, row, false, frame.x.deviceOrigin,
                                           frame.x.deviceOrigin + frame.x.deviceSpan);
  ASSERT_EQ(runs.size(), 11u);
  for (const TRun& run : runs) EXPECT_EQ(run.length, frame.pen) << run.start;
  EXPECT_EQ(during.pixel(frame.ColumnX(form->UserBoard->x() + 140), row), kGrey);
  Release(OnUserCell(3, 2));
  DragFromDock(3, 3, 2);  // refused: it would touch the first

  // Lift the first ship and drop the rest of the fleet as PlaceWholeFleet does.
  Press(OnUserCell(3, 2));
  Release(At(form->UserBoard, -40, 200));
  PlaceWholeFleet();
  EXPECT_EQ(form->State().FUserGrid, ExpectedFleet());
  EXPECT_EQ(form->State().FShipsLeft, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(form->GameButton->isVisible());
  ExpectEvenGrid(Client(), form->UserBoard);
}

// Qt reports positions in fractions of a logical pixel when the ratio is not
// whole; the board truncates them toward zero like every conversion.
TEST_F(HiDpiTest, FractionalPointerPositionsAreTruncatedTowardZero) {
  QSignalSpy moves(form->OpponentBoard, &TBoardImage::MouseMove);
  const QPointF local(130.7, -0.6);
  QMouseEvent move(QEvent::MouseMove, local, form->OpponentBoard->mapToGlobal(local), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form->OpponentBoard, &move);
  ASSERT_EQ(moves.size(), 1);
  EXPECT_EQ(moves[0], (QList<QVariant>{false, 130, 0}));
}

TEST_F(HiDpiTest, IconAndLogoAreDrawnAtDevicePixels) {
  const QPixmap icon = AnchorIcon().pixmap(QSize(32, 32), 2.0);
  EXPECT_EQ(icon.size(), QSize(64, 64));
  EXPECT_DOUBLE_EQ(icon.devicePixelRatio(), 2.0);
  EXPECT_EQ(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), AnchorLogo(64));

  QImage painted(64, 64, QImage::Format_ARGB32_Premultiplied);
  painted.fill(Qt::transparent);
  painted.setDevicePixelRatio(2.0);
  {
    QPainter painter(&painted);
    AnchorIcon().paint(&painter, QRect(0, 0, 32, 32));
  }
  painted.setDevicePixelRatio(1.0);
  EXPECT_EQ(painted, AnchorLogo(64));

  // The About dialog's logo at the process's ratio: every pixel that the
  // logo drawn at device size covers fully is black on screen.
  TAboutForm about(form.get());
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  QImage shown = about.LogoImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage logo = AnchorLogo(qRound(105 * Ratio()));
  ASSERT_EQ(shown.size(), logo.size());
  int black = 0, wrong = 0;
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      if (qAlpha(logo.pixel(x, y)) != 255) continue;
      ++black;
      wrong += shown.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
    }
  }
  EXPECT_GT(black, 100);
  EXPECT_EQ(wrong, 0);
}

// The window moves from a screen at 100 % to one at 200 % with a ship in the
// hand: the next frame shows the boards at the new ratio, and the drag goes
// on to a drop.
TEST_F(HiDpiTest, ScreenChangeRepaintsAtTheNewRatioAndTheDragGoesOn) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio()) {
    GTEST_SKIP() << "needs two screens of different ratios (the ScreenChange ctest entry)";
  }
  ClickGameButton();
  Press(OnDockShip(4));
  Move(OnUserCell(1, 6));
  const double before = Ratio();

  form->windowHandle()->setScreen(screens[1]);
  form->move(screens[1]->geometry().topLeft() + QPoint(10, 60));
  QCoreApplication::processEvents();
  ASSERT_NE(Ratio(), before);
  QTest::qWait(20);
  EXPECT_DOUBLE_EQ(form->UserBoard->Bitmap().devicePixelRatio(), Ratio());
  EXPECT_DOUBLE_EQ(form->OpponentBoard->Bitmap().devicePixelRatio(), Ratio());
  EXPECT_TRUE(form->State().FDragging);

  Move(OnUserCell(2, 6));
  Release(OnUserCell(2, 6));
  for (int cx = 2; cx < 6; ++cx) EXPECT_EQ(form->State().FUserGrid.At(cx, 6), ccShip) << cx;
  ExpectEvenGrid(Client(), form->UserBoard);
}
