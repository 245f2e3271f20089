#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryFile>
#include <functional>

#include "UpdateTestKit.h"
#include "app/Notification.h"
#include "update/UpdateClient.h"
#include "update/Updatesuggestion.h"

namespace {

using namespace std::chrono_literals;

const QString kServedProgram = ServedProgramName();
const QByteArray kOfferedLine = "Version 0.14.0.0 (beta)";
constexpr qint64 kCap = 4 * 1024 * 1024;

QByteArray Hash(const QString& path) {
  return QCryptographicHash::hash(ReadAll(path), QCryptographicHash::Sha256);
}

class LimitsTest : public TUpdateServerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TUpdateServerTest::SetUp());
    server->PublishVersionFile(kOfferedLine + "\n");
    server->Publish(kServedProgram, "#!/bin/sh\necho new\n");
    server->Sign(kServedProgram, ProgramComment(kOfferedLine));
    programPath = programFolder.path() + "/Quorvantis";
    ASSERT_TRUE(WriteAll(programPath, "#!/bin/sh\necho installed\n"));
    installed = Hash(programPath);
  }

  // Runs one fetch of the program file to its end.
  std::unique_ptr<TFetch> Fetch(const TUpdateSettings& settings, QIODevice* sink,
                                TFetchLimits limits) {
    client = std::make_unique<TUpdateClient>(settings);
    std::unique_ptr<TFetch> fetch(
        client->Get(ProgramFilePath(ThisPlatform()), sink, limits, nullptr));
    EXPECT_TRUE(WaitUntil([&] { return fetch->IsFinished(); }, 20000));
    return fetch;
  }

  // Offers the update, clicks "Yes" and expects it to fail with the cause,
  // the install byte-identical and nothing left beside it.
  void ExpectUpdateFails(const TUpdateSettings& settings, const QString& cause) {
    TWindowSet windows(settings, programPath);
    ASSERT_TRUE(windows.Check());
    ASSERT_TRUE(windows.suggestion->isVisible());
    EXPECT_FALSE(windows.ClickYes());
    EXPECT_EQ(windows.notification->windowTitle(), "Update failed");
    EXPECT_TRUE(windows.notification->NotificationTextLabel->text().contains(cause))
        << windows.notification->NotificationTextLabel->text().toStdString();
    ExpectMessageWhole(*windows.notification);
    EXPECT_EQ(Hash(programPath), installed);
    EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Quorvantis"});
  }

  std::unique_ptr<TUpdateClient> client;
  QTemporaryDir programFolder;
  QString programPath;
  QByteArray installed;
};

TEST_F(LimitsTest, EndlessFastBodyStopsAtTheCapWithTheReplyBufferBounded) {
  server->SetMarker(kServedProgram, "endless", true);
  TUpdateSettings settings = server->Settings(20000ms);
  QTemporaryFile sink;
  ASSERT_TRUE(sink.open());
  const auto fetch = Fetch(settings, &sink, {kCap, 20000ms, 5000ms});
  EXPECT_FALSE(fetch->Succeeded());
  EXPECT_EQ(fetch->Error(), "The file on the update server is too large (more than 4 MB).");
  EXPECT_GT(fetch->Received(), kCap);
  EXPECT_LE(fetch->Received(), kCap + 2 * settings.readBufferBytes);
  // However fast the server sends, the reply never holds much more than its
  // bound; unbounded, it grows with everything the program has not yet read.
  std::cout << "most bytes held by the reply at once: " << fetch->PeakBuffered() << "\n";
  EXPECT_GT(fetch->PeakBuffered(), 0);
  EXPECT_LE(fetch->PeakBuffered(), 2 * settings.readBufferBytes);

  settings.maxProgramBytes = kCap;
  ExpectUpdateFails(settings, "too large (more than 4 MB)");
}

TEST_F(LimitsTest, TricklingServerIsStoppedAtTheOverallLimit) {
  server->SetMarker(kServedProgram, "trickle", true);
  TUpdateSettings settings = server->Settings(1000ms);
  QTemporaryFile sink;
  ASSERT_TRUE(sink.open());
  QElapsedTimer clock;
  clock.start();
  // Every byte comes well within the stall limit, so only the overall limit
  // can end this.
  const auto fetch = Fetch(settings, &sink, {kCap, 2000ms, 1000ms});
  EXPECT_GE(clock.elapsed(), 2000);
  EXPECT_LT(clock.elapsed(), 6000);
  EXPECT_GT(fetch->Received(), 5);
  EXPECT_EQ(fetch->Error(),
            "The update server is too slow: the transfer did not finish within 2 seconds.");

  settings.downloadTimeLimit = 2000ms;
  ExpectUpdateFails(settings, "too slow: the transfer did not finish within 2 seconds");
}

// The stall limit restarts with every piece of data, by design; a server that
// stops sending meets it.
TEST_F(LimitsTest, ServerThatStopsSendingMeetsTheStallLimit) {
  server->SetMarker(kServedProgram, "stall", true);
  QTemporaryFile sink;
  ASSERT_TRUE(sink.open());
  QElapsedTimer clock;
  clock.start();
  const auto fetch = Fetch(server->Settings(), &sink, {kCap, 20000ms, 1000ms});
  // The words tell the stall limit from the overall one; the time only shows
  // that the limit did not fire early.
  EXPECT_GE(clock.elapsed(), 1000);
  EXPECT_EQ(fetch->Received(), QByteArray("#!/bin/sh\necho new\n").size() / 2);
  EXPECT_EQ(fetch->Error(), "The update server is too slow: nothing arrived for 1 second.");
}

// The check's limit holds for the version file and its signature together:
// data trickling in within the stall time of a download neither resets nor
// stretches it, and it does not fire early. In the second case the version
// file takes three quarters of the limit, so a signature fetch given the
// whole limit again would end the check three seconds late.
TEST_F(LimitsTest, CheckLimitHoldsForTheWholeCheck) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"the version file trickles", [&] { server->SetMarker("LastVersion.txt", "trickle", true); }},
      {"the version file comes late, then its signature trickles",
       [&] {
         server->Publish("LastVersion.txt.delay", "3");
         server->SetMarker("LastVersion.txt.minisig", "trickle", true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->ClearAll();
    server->PublishVersionFile(kOfferedLine + "\n");
    c.arrange();
    TWindowSet windows(server->Settings(4000ms), programPath);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(windows.Check());
    EXPECT_GE(clock.elapsed(), 4000);
    EXPECT_LT(clock.elapsed(), 5500);
    EXPECT_EQ(windows.notification->windowTitle(), "Update check failed");
    EXPECT_TRUE(windows.notification->NotificationTextLabel->text().contains(
        "The update server is too slow: the transfer did not finish within 4 seconds."))
        << windows.notification->NotificationTextLabel->text().toStdString();
  }
}

TEST_F(LimitsTest, AnnouncedSizeOverTheCapStopsBeforeTheBody) {
  server->Publish(kServedProgram, QByteArray(300 * 1024, 'x'));
  TUpdateSettings settings = server->Settings();
  const auto fetch = Fetch(settings, nullptr, {100 * 1024, 5000ms, 0ms});
  EXPECT_EQ(fetch->Error(), "The file on the update server is too large (more than 100 KB).");
  EXPECT_LE(fetch->Received(), 100 * 1024);
}

TEST_F(LimitsTest, RedirectIsRefused) {
  server->SetMarker(kServedProgram, "redirect", true);
  ExpectUpdateFails(server->Settings(),
                    "The update server redirected the download to another address, which is "
                    "refused.");
  server->SetMarker(kServedProgram, "redirect", false);
  server->SetMarker("LastVersion.txt", "redirect", true);
  TWindowSet windows(server->Settings(), programPath);
  ASSERT_TRUE(windows.Check());
  EXPECT_EQ(windows.notification->windowTitle(), "Update check failed");
  EXPECT_TRUE(windows.notification->NotificationTextLabel->text().contains("redirected"));
  // The redirect names this same server, which saw no request for it.
  EXPECT_TRUE(server->Requests().filter("followed").isEmpty());
  EXPECT_FALSE(server->Requests().filter("LastVersion").isEmpty());
}

TEST_F(LimitsTest, UnknownServerIsNamedAsNotFound) {
  TUpdateSettings settings = server->Settings(10000ms);
  settings.host = QStringLiteral("no-such-host.quorvantis.invalid");
  TWindowSet windows(settings, programPath);
  ASSERT_TRUE(windows.Check());
  EXPECT_EQ(windows.notification->NotificationTextLabel->text(),
            "The update server no-such-host.quorvantis.invalid was not found. Check the network "
            "connection.");
  ExpectMessageWhole(*windows.notification);
}

#ifdef __linux__
TEST_F(LimitsTest, FullDiskIsNamed) {
  // The kernel's always-full device fails every write as a full disk does.
  QFile full(QStringLiteral("/dev/full"));
  ASSERT_TRUE(full.open(QIODevice::WriteOnly));
  const auto fetch = Fetch(server->Settings(), &full, {kCap, 5000ms, 0ms});
  EXPECT_EQ(fetch->Error(),
            "There is no space left on the disk for the new version. Nothing was changed.");
}
#endif

}  // namespace
