#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <optional>

#include "support/WindowFixture.h"

// The real window as a client of a Wayland compositor (a headless Weston,
// started by tests/app/under-weston): events go through Qt's Wayland plugin
// and the compositor's own screenshot is compared with the pictures the
// painter gives offscreen.

namespace {

// The whole output as the compositor shows it, or a null image.
QImage CompositorScreenshot() {
  QTemporaryDir dir;
  QProcess shooter;
  shooter.setWorkingDirectory(dir.path());
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return {};
  const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
  if (shots.isEmpty()) return {};
  return QImage(dir.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

bool SameAt(const QImage& whole, const QImage& part, int left, int top) {
  const qsizetype rowBytes = static_cast<qsizetype>(part.width()) * 4;
  for (int y = 0; y < part.height(); ++y) {
    if (std::memcmp(whole.constScanLine(top + y) + static_cast<qsizetype>(left) * 4,
                    part.constScanLine(y), static_cast<std::size_t>(rowBytes)) != 0) {
      return false;
    }
  }
  return true;
}

// The top-left corner of the first place, row by row, where `whole` holds
// exactly `part`.
std::optional<QPoint> Find(const QImage& whole, const QImage& part) {
  if (whole.isNull() || part.isNull()) return std::nullopt;
  const QImage p = part.convertToFormat(QImage::Format_RGB32);
  for (int top = 0; top + p.height() <= whole.height(); ++top) {
    for (int left = 0; left + p.width() <= whole.width(); ++left) {
      if (SameAt(whole, p, left, top)) return QPoint(left, top);
    }
  }
  return std::nullopt;
}

}  // namespace

class WaylandWindowTest : public WindowTest {
 protected:
  // Waits until the compositor shows both boards as the painter draws them
  // from their grids; gives the user board's place on the output.
  std::optional<QPoint> BoardsOnScreen() {
    const QImage user = PlainBoard(form->State().FUserGrid);
    const QImage opponent = PlainBoard(form->State().FOpponentGrid);
    const QPoint apart = form->OpponentBoard->pos() - form->UserBoard->pos();
    QDeadlineTimer deadline(10000);
    do {
      QCoreApplication::processEvents();
      screen_ = CompositorScreenshot();
      if (const std::optional<QPoint> at = Find(screen_, user)) {
        const QPoint other = *at + apart;
        if (other.x() + opponent.width() <= screen_.width() &&
            other.y() + opponent.height() <= screen_.height() &&
            SameAt(screen_, opponent.convertToFormat(QImage::Format_RGB32), other.x(), other.y())) {
          return at;
        }
      }
      QThread::msleep(50);
    } while (!deadline.hasExpired());
    screen_.save(QDir::temp().filePath(QStringLiteral("quorvantis-wayland-failed.png")));
    return std::nullopt;
  }

  QImage screen_;
};

// A Wayland client cannot place its own top-level window, so the position
// the window asks for is the compositor's to choose; the size is not.
TEST_F(WaylandWindowTest, ComesUpWithTheDesignClientSizeAndBothBoardsDrawn) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  EXPECT_EQ(form->ClientArea()->size(), QSize(1100, 501));
  EXPECT_EQ(form->UserBoard->geometry(), QRect(75, 50, 400, 400));
  EXPECT_EQ(form->OpponentBoard->geometry(), QRect(625, 50, 400, 400));
  EXPECT_TRUE(BoardsOnScreen().has_value()) << "the compositor does not show the two boards";
}

TEST_F(WaylandWindowTest, LayoutFollowsTheClientSize) {
  struct Case {
    int cw, ch;
    QRect user;
    int opponentLeft;
  };
  const Case cases[] = {
      {1000, 499, QRect(50, 49, 399, 399), 550},
      {900, 501, QRect(45, 70, 360, 360), 495},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cw << " x " << c.ch);
    SetClientSize(c.cw, c.ch);
    QDeadlineTimer deadline(5000);
    while (form->ClientArea()->size() != QSize(c.cw, c.ch) && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_EQ(form->ClientArea()->size(), QSize(c.cw, c.ch));
    EXPECT_EQ(form->UserBoard->geometry(), c.user);
    EXPECT_EQ(form->OpponentBoard->geometry(),
              QRect(c.opponentLeft, c.user.y(), c.user.width(), c.user.height()));
    EXPECT_TRUE(BoardsOnScreen().has_value());
  }
}

TEST_F(WaylandWindowTest, DragAndDropAndAShotWorkAndShowOnTheCompositor) {
  ClickGameButton();
  ASSERT_TRUE(form->State().FArranging);
  PlaceWholeFleet();
  const TGameState& state = form->State();
  EXPECT_EQ(state.FShipsLeft, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  for (int cx = 0; cx < 4; ++cx) EXPECT_EQ(state.FUserGrid.At(cx, 0), ccShip) << cx;
  EXPECT_EQ(state.FUserGrid.At(4, 0), ccUserWater);
  EXPECT_EQ(state.FUserGrid.At(9, 4), ccShip);
  ASSERT_TRUE(form->GameButton->isVisible());

  ClickGameButton();
  ASSERT_TRUE(state.FBattle);
  Click(OnOpponentCell(6, 3));
  const TCellCode shot = state.FOpponentGrid.At(6, 3);
  EXPECT_TRUE(shot == ccMiss || shot == ccHit || shot == ccSunk) << shot;

  const std::optional<QPoint> at = BoardsOnScreen();
  ASSERT_TRUE(at.has_value()) << "the compositor does not show the boards of the game";
  // A few pixels from the grids by hand, so that a wrong picture on both
  // sides cannot pass: the middle of the four-cell ship at (0, 0) and a
  // corner of the water beside it, away from any miss dot.
  EXPECT_EQ(screen_.pixel(*at + QPoint(20, 20)), ToQRgb(CellColor(state.FUserGrid.At(0, 0))));
  EXPECT_EQ(screen_.pixel(*at + QPoint(165, 5)), ToQRgb(CellColor(state.FUserGrid.At(4, 0))));
  const QPoint opponent = *at + form->OpponentBoard->pos() - form->UserBoard->pos();
  EXPECT_EQ(screen_.pixel(opponent + QPoint(6 * 40 + 5, 3 * 40 + 5)), ToQRgb(CellColor(shot)));
}
