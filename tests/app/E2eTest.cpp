/*
 * Starts the built game as a separate process on the X display, drives it through xdotool, reads
 * the screen back as an image and compares single pixels with the colours expected after a new
 * game. RunTool runs the external commands and hands back their output; Screenshot uses it to dump
 * the root window, and ClientArea turns client coordinates into screen ones. The order matters:
 * the window id is needed to ask for the geometry, and the geometry to aim the click and the
 * probes. A close request and a check of the exit code end the run.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "support/WindowClose.h"
#include "support/Xwd.h"

// The built program under a real X server: started, clicked with xdotool,
// photographed with xwd and closed like a user closes it.

namespace {

constexpr int kClientHeight = 501;

QString RunTool(const QStringList& command, int timeoutMs = 20000) {
  QProcess process;
  process.start(command.first(), command.mid(1));
  // The wait also fails when the command could not be started, so a missing tool and a timeout
  // both give an empty string. The exit code is not looked at; callers judge the text alone.
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Gives a null image when there is no dump to open, which callers test with isNull. The temporary
// directory goes away on return, so the dump is read whole before that.
QImage Screenshot() {
  QTemporaryDir dir;
  const QString file = dir.filePath("screen.xwd");
  RunTool({"xwd", "-silent", "-root", "-out", file});
  QFile dump(file);
  if (!dump.open(QIODevice::ReadOnly)) return {};
  return ReadXwd(dump.readAll());
}

struct ClientArea {
  int left = 0;
  int top = 0;
  QRgb At(const QImage& screen, int x, int y) const { return screen.pixel(left + x, top + y); }
};

}  // namespace

TEST(EndToEnd, NewGameUnderARealXServerPaintsTheDockAndClosesWithZero) {
  for (const char* tool : {"xdotool", "xwd"}) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is missing";
  }
  if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X server (run under xvfb-run)";

  QTemporaryDir workDir;
  QProcess game;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  game.setProcessEnvironment(environment);
  game.setWorkingDirectory(workDir.path());
  game.start(QUORVANTIS_BINARY, {});
  ASSERT_TRUE(game.waitForStarted());

  const QString found =
      RunTool({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quorvantis$"});
  // Empty output still splits into one empty string, so first() is valid and the conversion gives
  // 0, which the assertion below catches.
  const unsigned long window = found.split('\n').first().toULong();
  ASSERT_NE(window, 0u) << "the window did not appear";

  QMap<QString, int> geometry;
  for (const QString& line :
       RunTool({"xdotool", "getwindowgeometry", "--shell", QString::number(window)})
           .split('\n', Qt::SkipEmptyParts)) {
    // A line such as WIDTH=1100 is cut at the equals sign and stored as 1100 under WIDTH.
    geometry.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
  }
  ASSERT_EQ(geometry.value("WIDTH"), 1100);
  // Without a window manager there is no frame: the menu bar sits above the
  // client area, which is as high as designed.
  const ClientArea client{geometry.value("X"),
                          geometry.value("Y") + geometry.value("HEIGHT") - kClientHeight};

  // Design layout: UserBoard at (75, 50), OpponentBoard at (625, 50), boards
  // of 400 pixels, the button at (475, 370), 150 x 40.
  auto dockPainted = [&client](const QImage& screen) {
    return !screen.isNull() && client.At(screen, 75 + 20, 50 + 20) == qRgb(200, 240, 255) &&
           client.At(screen, 625 + 180, 50 + 100) == qRgb(128, 128, 128);
  };
  QImage screen;
  QDeadlineTimer painted(10000);
  // The click lands on the button's middle, 475 + 75 and 370 + 20. It is repeated until both
  // sample pixels show the new colours or ten seconds have passed, so a click that comes too early
  // does not fail the test.
  do {
    RunTool({"xdotool", "mousemove", "--sync", QString::number(client.left + 550),
             QString::number(client.top + 390), "click", "1"});
    QThread::msleep(200);
    screen = Screenshot();
  } while (!dockPainted(screen) && !painted.hasExpired());
  ASSERT_FALSE(screen.isNull()) << "xwd gave no readable screenshot";
  screen.save(QDir(QCoreApplication::applicationDirPath()).filePath("e2e_new_game.png"));

  struct Probe {
    int x, y;
    QRgb colour;
  };
  const Probe dock[] = {
      {350, 100, qRgb(255, 255, 255)}, {300, 180, qRgb(255, 255, 255)},
      {20, 380, qRgb(255, 255, 255)},  {380, 380, qRgb(255, 255, 255)},
      {180, 100, qRgb(128, 128, 128)}, {300, 100, qRgb(128, 128, 128)},
      {180, 180, qRgb(128, 128, 128)}, {260, 180, qRgb(128, 128, 128)},
      {180, 260, qRgb(128, 128, 128)}, {220, 260, qRgb(128, 128, 128)},
      {180, 340, qRgb(128, 128, 128)}, {160, 100, qRgb(0, 0, 0)},
  };
  for (const Probe& p : dock) {
    EXPECT_EQ(client.At(screen, 625 + p.x, 50 + p.y), p.colour)
        << "dock pixel " << p.x << ", " << p.y;
  }

  ASSERT_TRUE(RequestWindowClose(window));
  ASSERT_TRUE(game.waitForFinished(10000)) << "the program did not end after the close request";
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
