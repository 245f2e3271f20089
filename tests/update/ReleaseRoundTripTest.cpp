#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>

#include "UpdateTestKit.h"
#include "app/About.h"
#include "app/Notification.h"
#include "app/Quorvantis.h"
#include "update/Updatesuggestion.h"
#include "update/VersionCheck.h"

namespace {

// Differs from the bytes of the stamped program, so reading the installed file tells whether the
// swap happened.
const QByteArray kInstalled = "#!/bin/sh\necho the installed, older version\n";
const QString kOlderVersion = QStringLiteral("0.1.0.0 (beta)");

// A release made by scripts/publish-release from a program of this platform,
// served by the local HTTPS server, taken by an installed older copy.
class ReleaseRoundTripTest : public TInstalledProgramTest {
 protected:
  ReleaseRoundTripTest() : TInstalledProgramTest(kInstalled) {}

  // A runnable program of this platform that carries a release stamp as a
  // built game does; the loader ignores what follows the program's image.
  QString StampedProgram(const QByteArray& platform, const QString& name) {
    const QString path = inputs.path() + "/" + name;
    // The stamp names platform, public key and version, and its version value itself starts with
    // the word Version. The key is the test server's, whose secret half PublishRelease hands to
    // the script.
    const QByteArray stamp = "QUORVANTIS-RELEASE platform=" + platform +
                             " key=" + server->PublicKey() + " version=Version " + AppVersion;
    // The zero bytes keep the stamp apart from the end of the image before it and mark where it
    // stops.
    WriteAll(path, ReadAll(QStringLiteral(QUORVANTIS_RAN_MARKER_PROGRAM)) + '\0' + stamp + '\0');
    return path;
  }

  // The release folder is the server's own document root.
  bool PublishRelease(const QStringList& programs, const QStringList& options = {}) {
    return RunTool(QStringLiteral("python3"),
                   QStringList{QStringLiteral(QUORVANTIS_PUBLISH_SCRIPT), "--key",
                               server->SecretKeyPath(), "--out", server->Root()} +
                       options + programs);
  }

  std::unique_ptr<TWindowSet> InstalledOlderCopy() {
    auto windows = std::make_unique<TWindowSet>(server->Settings(), programPath);
    // As an older release completes its About dialog at start-up.
    windows->about->CompleteVersionLabel(kOlderVersion.toLatin1().constData());
    return windows;
  }

  QByteArray Hash() const {
    return QCryptographicHash::hash(ReadAll(programPath), QCryptographicHash::Sha256);
  }

  QTemporaryDir inputs;
};

TEST_F(ReleaseRoundTripTest, APublishedReleaseIsCheckedDownloadedVerifiedSwappedAndStarted) {
  const QString program = StampedProgram(ThisPlatform(), "game");
  ASSERT_TRUE(PublishRelease({program}));
  auto windows = InstalledOlderCopy();
  ASSERT_TRUE(windows->Check());
  ASSERT_TRUE(windows->suggestion->isVisible())
      << windows->notification->NotificationTextLabel->text().toStdString();
  EXPECT_EQ(windows->suggestion->NewVersionLabel->text(),
            QStringLiteral("New Version %1").arg(AppVersion));
  EXPECT_EQ(windows->suggestion->OldVersionLabel->text(), "Current Version " + kOlderVersion);
  ASSERT_TRUE(windows->ClickYes())
      << windows->notification->NotificationTextLabel->text().toStdString();
  EXPECT_EQ(ReadAll(programPath), ReadAll(program));
  EXPECT_TRUE(WaitUntil([&] { return QFile::exists(ranMarker); }));
  // The check looks for the program's signature before it offers the
  // version; "Yes" fetches it again with the program.
  EXPECT_EQ(server->Requests(),
            (QStringList{"/site/riveredoredivude/quorvantis/LastVersion.txt",
                         "/site/riveredoredivude/quorvantis/LastVersion.txt.minisig",
                         QString::fromLatin1(ProgramFilePath(ThisPlatform())) + ".minisig",
                         QString::fromLatin1(ProgramFilePath(ThisPlatform())) + ".minisig",
                         QString::fromLatin1(ProgramFilePath(ThisPlatform()))}));
}

// Each release below is made by the same command with the wrong input, or
// edited after it; the check or the update refuses it with its words and the
// install stays byte for byte as it was.
TEST_F(ReleaseRoundTripTest, WrongReleasesAreRefusedAndTheInstallStaysAsItWas) {
  const QByteArray other = ThisPlatform() == kWindowsPlatform ? QByteArray(kLinuxPlatform)
                                                              : QByteArray(kWindowsPlatform);
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  const qint64 day = 24 * 3600;
  const QString folder = server->PublishedPath({});
  struct Case {
    const char* name;
    std::function<bool()> publish;
    bool offered;  // the check passes and "Yes" fails
    QString words;
  } cases[] = {
      {"stale version file",
       [&] {
         return PublishRelease({StampedProgram(ThisPlatform(), "game")},
                               {"--time", QString::number(now - 31 * day)});
       },
       false, "The published version information is out of date"},
      {"version file dated ahead",
       [&] {
         return PublishRelease({StampedProgram(ThisPlatform(), "game")},
                               {"--time", QString::number(now + 2 * day)});
       },
       false, "The clock of this computer or of the update server is wrong."},
      {"version file unsigned",
       [&] {
         return PublishRelease({StampedProgram(ThisPlatform(), "game")}) &&
                QFile::remove(folder + "LastVersion.txt.minisig");
       },
       false, "The published version information has no signature"},
      {"version file edited",
       [&] {
         return PublishRelease({StampedProgram(ThisPlatform(), "game")}) &&
                WriteAll(folder + "LastVersion.txt", "Version 99.0.0.0 (beta)\n");
       },
       false, "does not match its signature (bad signature)"},
      {"only another platform's program",
       [&] { return PublishRelease({StampedProgram(other, "other")}); }, false,
       "No version of Quorvantis is published for this system, so it cannot update itself."},
      // As the publisher ends this platform on purpose: its earlier program
      // is removed, and the check says that none is published here.
      {"this platform ended",
       [&] {
         const QString served =
             server->Root() + QString::fromLatin1(ProgramFilePath(ThisPlatform()));
         return QDir().mkpath(folder) &&
                WriteAll(folder + "LastVersion.txt", "Version 0.1.0.0 (beta)\n") &&
                WriteAll(served, "the earlier release's program") &&
                WriteAll(served + ".minisig", "its signature") &&
                PublishRelease({StampedProgram(other, "other")},
                               {"--end-platform", QString::fromLatin1(ThisPlatform())}) &&
                !QFile::exists(served);
       },
       false, "No version of Quorvantis is published for this system, so it cannot update itself."},
      {"another platform's program under this platform's name",
       [&] {
         const QString served = QString::fromLatin1(ProgramFilePath(ThisPlatform()));
         const QString otherServed = QString::fromLatin1(ProgramFilePath(other));
         const QString root = server->Root();
         return PublishRelease({StampedProgram(other, "other")}) &&
                QFile::rename(root + otherServed, root + served) &&
                QFile::rename(root + otherServed + ".minisig", root + served + ".minisig");
       },
       false, "No version of Quorvantis is published for this system, so it cannot update itself."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->ClearAll();
    ASSERT_TRUE(c.publish());
    const QByteArray before = Hash();
    auto windows = InstalledOlderCopy();
    ASSERT_TRUE(windows->Check());
    if (c.offered) {
      ASSERT_TRUE(windows->suggestion->isVisible())
          << windows->notification->NotificationTextLabel->text().toStdString();
      EXPECT_FALSE(windows->ClickYes());
      EXPECT_EQ(windows->notification->windowTitle(), "Update failed");
    } else {
      EXPECT_FALSE(windows->suggestion->isVisible());
      EXPECT_EQ(windows->notification->windowTitle(),
                c.words.startsWith("No version") ? "No update available" : "Update check failed");
    }
    EXPECT_TRUE(windows->notification->NotificationTextLabel->text().contains(c.words))
        << windows->notification->NotificationTextLabel->text().toStdString();
    EXPECT_EQ(Hash(), before);
    EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{kProgramName});
    EXPECT_FALSE(QFile::exists(ranMarker));
  }
}

}  // namespace
