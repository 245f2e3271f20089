/*
 * Runs update checks against a local test server and reads the outcome from the windows a user
 * would see. A typical test publishes files on the server, builds a TWindowSet from the server's
 * settings, runs Check() and then looks at the notification, the suggestion and sometimes the list
 * of requests. What is published and what is set in the settings must be in place before the check
 * starts. The fixture adds a working directory whose contents have to be the same after the test
 * as before it. One group of tests stands apart and calls the HTTP date parser directly.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <ctime>

#include "UpdateTestKit.h"
#include "app/About.h"
#include "app/Notification.h"
#include "update/UpdateClient.h"
#include "update/UpdateService.h"
#include "update/Updatesuggestion.h"
#include "update/VersionCheck.h"

namespace {

using namespace std::chrono_literals;

const QString kVersionFile = QStringLiteral("LastVersion.txt");
const QByteArray kUsersOwnFile = "a file of the user's that happens to have this name\n";

// Every check runs in a working directory that already holds a file of the
// version file's name, which the check must neither read nor delete.
class CheckTest : public TUpdateServerTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp() only leaves that function, so it is passed on here;
    // otherwise the setup would go on without a working server.
    ASSERT_NO_FATAL_FAILURE(TUpdateServerTest::SetUp());
    previousDirectory = QDir::currentPath();
    // The directory must change before the write below, because kVersionFile is a relative name
    // and would otherwise land in the directory the tests were started from.
    ASSERT_TRUE(QDir::setCurrent(workDirectory.path()));
    WriteAll(kVersionFile, kUsersOwnFile);
    // Taken after the user's file is written, so that file belongs to the expected state.
    before = Listing();
  }
  void TearDown() override {
    // The listing finds files added or removed, but not changed contents, so the user's file is
    // also compared byte by byte.
    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(ReadAll(workDirectory.path() + "/" + kVersionFile), kUsersOwnFile);
    // Leaves the temporary directory before workDirectory is destroyed, since some systems refuse
    // to remove a directory that is a process's current one.
    QDir::setCurrent(previousDirectory);
  }

  // Hidden and system entries are included so that a leftover dot file is noticed too.
  QStringList Listing() const {
    return QDir(workDirectory.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
  }

  static void ExpectUpToDate(const TWindowSet& windows) {
    EXPECT_TRUE(windows.notification->isVisible());
    EXPECT_EQ(windows.notification->windowTitle(), "No update available");
    EXPECT_EQ(windows.notification->NotificationTextLabel->text(), "Quorvantis is up to date.");
    EXPECT_FALSE(windows.suggestion->isVisible());
  }

  // The notification reports a failed check with the cause, whole; nothing
  // is offered.
  static void ExpectCheckFailed(const TWindowSet& windows, const QString& cause) {
    EXPECT_TRUE(windows.notification->isVisible());
    EXPECT_EQ(windows.notification->windowTitle(), "Update check failed");
    // The cause may be just a fragment of the message, which lets callers leave out parts that
    // vary, such as the date of signing. The full text is printed on a mismatch.
    EXPECT_TRUE(windows.notification->NotificationTextLabel->text().contains(cause))
        << windows.notification->NotificationTextLabel->text().toStdString();
    ExpectMessageWhole(*windows.notification);
    EXPECT_FALSE(windows.suggestion->isVisible());
  }

  QTemporaryDir workDirectory;
  QString previousDirectory;
  QStringList before;
};

TEST_F(CheckTest, AnsweredChecksCompareTheFirstLineExactly) {
  struct Case {
    const char* name;
    QByteArray content;
    const char* offered;  // nullptr: the notification says `notice`
    const char* notice;
  } cases[] = {
      {"equal", "Version 0.13.1.0 (beta)\n", nullptr, "Quorvantis is up to date."},
      {"equal with CRLF and more lines", "Version 0.13.1.0 (beta)\r\nVersion 9\r\n", nullptr,
       "Quorvantis is up to date."},
      {"newer", "Version 0.14.0.0 (beta)\n", "New Version 0.14.0.0 (beta)", nullptr},
      {"older", "Version 0.12.0.0 (beta)\n", nullptr,
       "This copy of Quorvantis, 0.13.1.0 (beta), is newer than the published version, "
       "0.12.0.0 (beta). There is nothing to update."},
      {"no prefix", "0.13.1.0 (beta)\n", nullptr,
       "This copy of Quorvantis, 0.13.1.0 (beta), is the same version as the published one, "
       "0.13.1.0 (beta). There is nothing to update."},
      {"trailing blank", "Version 0.13.1.0 (beta) \n", "New Version 0.13.1.0 (beta) ", nullptr},
      {"empty first line", "\nVersion 0.13.1.0 (beta)\n", "New ", nullptr},
      {"empty file", "", "New ", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->PublishVersionFile(c.content);
    // New windows for each case, so a window left visible by the case before cannot satisfy or
    // spoil the expectations.
    TWindowSet windows(server->Settings());
    // Check() is expected to return true in the tests of failed checks as well, so its result does
    // not tell how the check ended; the windows do.
    ASSERT_TRUE(windows.Check());
    if (!c.offered) {
      EXPECT_TRUE(windows.notification->isVisible());
      EXPECT_EQ(windows.notification->windowTitle(), "No update available");
      EXPECT_EQ(windows.notification->NotificationTextLabel->text(), c.notice);
      ExpectMessageWhole(*windows.notification);
      EXPECT_FALSE(windows.suggestion->isVisible());
      continue;
    }
    EXPECT_TRUE(windows.suggestion->isVisible());
    EXPECT_FALSE(windows.notification->isVisible());
    EXPECT_EQ(windows.suggestion->NewVersionLabel->text(), c.offered);
    EXPECT_EQ(windows.suggestion->OldVersionLabel->text(), "Current Version 0.13.1.0 (beta)");
  }
}

// The version file counts only with its dated signature; a file that cannot
// be confirmed is a failed check, never "up to date" and never an offer.
TEST_F(CheckTest, VersionFileMustBeSignedCurrentAndForItsLine) {
  // Read once, so that the signing times in the table are all offsets from the same moment.
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  const qint64 day = 24 * 3600;
  const QByteArray newer = "Version 0.14.0.0 (beta)\n";
  struct Case {
    const char* name;
    QByteArray content;
    std::function<void()> publish;
    QString cause;
  } cases[] = {
      {"old version file replayed", newer,
       [&] { server->PublishVersionFile(newer, now - 31 * day); },
       "The published version information is out of date: it was signed on "},
      {"equal line, stale: not up to date", "Version 0.13.1.0 (beta)\n",
       [&] { server->PublishVersionFile("Version 0.13.1.0 (beta)\n", now - 31 * day); },
       "more than 30 days ago, so it could not be confirmed. Try again later."},
      {"dated ahead", newer, [&] { server->PublishVersionFile(newer, now + 2 * day); },
       "The clock of this computer or of the update server is wrong."},
      {"unsigned", newer,
       [&] {
         server->PublishVersionFile(newer);
         server->Unpublish("LastVersion.txt.minisig");
       },
       "The published version information has no signature, so it could not be confirmed."},
      {"line edited after signing", newer,
       [&] {
         // Signing the current version first and then replacing only the text leaves a signature
         // that was made for other bytes.
         server->PublishVersionFile("Version 0.13.1.0 (beta)\n");
         server->Publish("LastVersion.txt", "Version 0.14.0.0 (beta)\n");
       },
       "does not match its signature (bad signature)"},
      {"signed by another key", newer,
       [&] {
         server->Publish("LastVersion.txt", newer);
         // The comment is right and current here; the last argument selects a different key, so
         // the key is the single thing wrong.
         server->Sign("LastVersion.txt", VersionFileTrustedComment(now, FirstLine(newer)), true);
       },
       "signed by an unknown key"},
      {"a program's signature in its place", newer,
       [&] {
         server->Publish("LastVersion.txt", newer);
         // The signature is genuine but carries the comment form used for programs, which has no
         // date of signing.
         server->Sign("LastVersion.txt", ExpectedTrustedComment(FirstLine(newer)));
       },
       "The published version information carries a genuine signature, but without the date "
       "of signing in the form Quorvantis reads, so it could not be confirmed."},
      {"the old undated form", newer,
       [&] {
         server->Publish("LastVersion.txt", newer);
         server->Sign("LastVersion.txt", "version:" + FirstLine(newer));
       },
       "but without the date of signing in the form Quorvantis reads"},
      {"dated, for another line", newer,
       [&] {
         server->Publish("LastVersion.txt", newer);
         server->Sign("LastVersion.txt", VersionFileTrustedComment(now, "Version 0.15.0.0 (beta)"));
       },
       "The signature of the published version information names another version"},
      // The server's Date, over the verified connection, is a second clock.
      // Offsetting it and the signing time alike is this computer's clock
      // 40 days ahead, or two years behind, of a server whose file is current.
      {"this computer's clock 40 days ahead", newer,
       [&] {
         // By this computer the file is 41 days old, past the 30 day limit. By the server's Date,
         // 40 days back, it is one day old, so the report has to blame the clock and not the file.
         server->PublishVersionFile(newer, now - 41 * day);
         server->Publish("LastVersion.txt.clock", QByteArray::number(-40 * day));
       },
       "This computer's clock is ahead: it says "},
      {"this computer's clock two years behind", newer,
       [&] {
         // Signing time and server Date are both 730 days ahead, so the file is new by the
         // server's clock. Seen from this computer alone it would look dated in the future.
         server->PublishVersionFile(newer, now + 730 * day);
         server->Publish("LastVersion.txt.clock", QByteArray::number(730 * day));
       },
       "This computer's clock is behind: it says "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the case before published, such as a clock offset or a mismatched signature,
    // which would otherwise decide this case too.
    server->ClearAll();
    c.publish();
    TWindowSet windows(server->Settings());
    ASSERT_TRUE(windows.Check());
    ExpectCheckFailed(windows, c.cause);
  }

  // A build without a key cannot confirm anything and downloads nothing: its
  // check reads the unsigned file as it always did.
  server->ClearAll();
  server->Publish("LastVersion.txt", newer);
  TUpdateSettings keyless = server->Settings();
  keyless.publicKey.clear();
  TWindowSet windows(keyless);
  ASSERT_TRUE(windows.Check());
  EXPECT_TRUE(windows.suggestion->isVisible());
  // The single request shows that neither the version file's signature nor the program's was asked
  // for.
  EXPECT_EQ(server->Requests(), QStringList{"/site/riveredoredivude/quorvantis/LastVersion.txt"});
}

TEST_F(CheckTest, FailedChecksAreReportedAsFailures) {
  // This marker makes the server hold back its answer for the version file. The first two cases
  // fail before an answer could matter, so it decides the third one only.
  server->Publish(kVersionFile + ".hang", {});
  struct Case {
    const char* name;
    std::function<void(TUpdateSettings&)> adjust;
    QString cause;
  } cases[] = {
      {"server down", [](TUpdateSettings& s) { s.port = UnusedPort(); }, "refused"},
      {"untrusted certificate", [](TUpdateSettings& s) { s.testCertificateAuthorities.clear(); },
       "The certificate of the update server 127.0.0.1 is not trusted"},
      {"never answers", [](TUpdateSettings&) {},
       "too slow: the transfer did not finish within 1 second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit of 1000 ms is what the last case's message quotes as "within 1 second".
    TUpdateSettings settings = server->Settings(1000ms);
    c.adjust(settings);
    TWindowSet windows(settings);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(windows.Check());
    // Leaves generous room above the one second limit for a slow machine, yet still catches a
    // check that ignores the limit.
    EXPECT_LT(clock.elapsed(), 5000);
    ExpectCheckFailed(windows, c.cause);
  }

  // Clearing also removes the hang marker, so the server now answers at once that there is no such
  // file.
  server->ClearAll();
  TWindowSet windows(server->Settings());
  ASSERT_TRUE(windows.Check());
  EXPECT_EQ(windows.notification->windowTitle(), "Update check failed");
  EXPECT_EQ(windows.notification->NotificationTextLabel->text(),
            "The file is not on the update server (error 404).");
}

// The check offers a version only once it has seen this system's program
// published for it: the program's genuine signature, naming the version and
// this system. Otherwise it says that none is published for this system.
TEST_F(CheckTest, OnlyAVersionWhoseProgramIsPublishedHereIsOffered) {
  const QByteArray newer = "Version 0.14.0.0 (beta)\n";
  const QString served = ServedProgramName();
  // Shared by the cases where no fitting program exists. They end as "No update available",
  // whereas a forged or unreachable signature is a failed check, because then it is not known what
  // is published.
  const QString notPublished = QStringLiteral(
      "No version of Quorvantis is published for this system, so it cannot update itself. "
      "Nothing was changed.");
  struct Case {
    const char* name;
    std::function<void(TUpdateSettings&)> arrange;
    QString title;
    QString words;
  } cases[] = {
      {"only another system's program",
       [&](TUpdateSettings&) {
         // The program and its signature both go, so nothing under this system's name remains to
         // be found.
         server->Unpublish(served);
         server->Unpublish(served + ".minisig");
       },
       "No update available", notPublished},
      {"this system's program of the version before",
       [&](TUpdateSettings&) { server->Sign(served, ProgramComment("Version 0.13.1.0 (beta)")); },
       "No update available", notPublished},
      {"another system's program under this system's name",
       [&](TUpdateSettings& s) {
         // Picks whichever platform the settings do not name, so the case holds on both Linux and
         // Windows.
         const QByteArray other =
             s.platform == kWindowsPlatform ? QByteArray(kLinuxPlatform) : kWindowsPlatform;
         // The key and the version are right; the platform named in the signed comment is what
         // rules the program out.
         server->Sign(served, ExpectedTrustedComment(FirstLine(newer), other));
       },
       "No update available", notPublished},
      {"a system without a published program", [](TUpdateSettings& s) { s.platform.clear(); },
       "No update available", notPublished},
      {"the program's signature forged",
       [&](TUpdateSettings&) { server->Sign(served, ProgramComment(FirstLine(newer)), true); },
       "Update check failed", "The new version is signed by an unknown key, so it is not offered."},
      {"the program's signature unreachable",
       [&](TUpdateSettings&) { server->Publish(served + ".minisig.status", "500"); },
       "Update check failed",
       "The signature of the new version could not be fetched. The update server has a problem "
       "and could not send the file. Try again later (error 500)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->ClearAll();
    // Must come before arrange(), which removes or signs anew what has been published and edits
    // the settings made below.
    server->PublishVersionFile(newer);
    TUpdateSettings settings = server->Settings();
    c.arrange(settings);
    TWindowSet windows(settings);
    ASSERT_TRUE(windows.Check());
    EXPECT_FALSE(windows.suggestion->isVisible());
    EXPECT_TRUE(windows.notification->isVisible());
    EXPECT_EQ(windows.notification->windowTitle(), c.title);
    EXPECT_EQ(windows.notification->NotificationTextLabel->text(), c.words);
    ExpectMessageWhole(*windows.notification);
  }

  // Published: offered, after one look at the program's signature.
  server->ClearAll();
  server->PublishVersionFile(newer);
  TWindowSet windows(server->Settings());
  ASSERT_TRUE(windows.Check());
  EXPECT_TRUE(windows.suggestion->isVisible());
  const QString folder = "/site/riveredoredivude/quorvantis/";
  // The lists are compared in order: version file, its signature, then the program's signature.
  // The program itself is not fetched by a check.
  EXPECT_EQ(server->Requests(),
            (QStringList{folder + "LastVersion.txt", folder + "LastVersion.txt.minisig",
                         folder + served + ".minisig"}));
}

// A first line that no dialog should show: one that begins with a byte-order
// mark, and one far longer than a version text.
TEST_F(CheckTest, LinesThatAreNoVersionTextAreRefusedBeforeADialog) {
  struct Case {
    const char* name;
    QByteArray content;
    QString cause;
  } cases[] = {
      {"byte-order mark", "\xEF\xBB\xBFVersion 0.14.0.0 (beta)\n",
       "The published version information begins with an invisible mark (a UTF-8 byte-order "
       "mark) that Quorvantis does not read, so no version is offered."},
      {"2,000 bytes, signed", QByteArray(2000, 'V') + "\n",
       "The published version information is not a version text: its first line is 2000 "
       "characters long, and a version text has at most 64, so no version is offered."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->ClearAll();
    // The line is properly signed, so the refusal comes from its content and not from a missing or
    // bad signature.
    server->PublishVersionFile(c.content);
    TWindowSet windows(server->Settings());
    ASSERT_TRUE(windows.Check());
    ExpectCheckFailed(windows, c.cause);
    // A refused line must not stretch the dialog either.
    EXPECT_LE(windows.notification->width(), 575);
  }
  // A build without a key reads the file unsigned, so any line reaches it.
  server->ClearAll();
  // With the key cleared there is no signature step to stop this line, so the length limit has to
  // hold by itself.
  server->Publish("LastVersion.txt", QByteArray(8000, 'V') + "\n");
  TUpdateSettings keyless = server->Settings();
  keyless.publicKey.clear();
  {
    TWindowSet windows(keyless);
    ASSERT_TRUE(windows.Check());
    ExpectCheckFailed(windows, "its first line is 8000 characters long");
  }
  // The longest version text is still offered.
  server->ClearAll();
  // The fixed text is 18 characters before the filler and 1 after it, so 64 - 19 = 45 letters
  // bring the line to exactly 64, the largest length accepted.
  const QByteArray longest = "Version 0.14.0.0 (" + QByteArray(64 - 19, 'b') + ")";
  server->PublishVersionFile(longest + "\n");
  TWindowSet windows(server->Settings());
  ASSERT_TRUE(windows.Check());
  EXPECT_EQ(windows.suggestion->NewVersionLabel->text(), "New " + longest);
}

// A handshake that fails on the certificate's dates leaves those dates as
// the one hint at this computer's clock: nothing the server sent can be
// trusted, its Date included.
TEST_F(CheckTest, ACertificateOutsideItsDatesPointsAtThisComputersClock) {
  struct Case {
    const char* name;
    // Start and end of validity as year, month, day, hour, minute and second in UTC; the messages
    // show only the day, so 20200201000000Z appears as 2020-02-01.
    QString start, end;
    QString words;
  } cases[] = {
      {"not yet valid", "20991201000000Z", "21000101000000Z",
       "The certificate of the update server 127.0.0.1 is valid only from 2099-12-01, but this "
       "computer's clock says it is %1, so no secure connection was made. This computer's "
       "clock is probably behind: set its date and time right and check again."},
      {"expired", "20200101000000Z", "20200201000000Z",
       "The certificate of the update server 127.0.0.1 expired on 2020-02-01, and this "
       "computer's clock says it is %1, so no secure connection was made. If this computer's "
       "clock is ahead, set its date and time right and check again; otherwise the server's "
       "certificate has run out."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString chain = server->CertificateChainValidBetween(c.name, c.start, c.end);
    QProcess process;
    std::unique_ptr<QTcpSocket> bridged;
    // Starts a second server on its own port. It serves the same folder with the same key, and
    // differs from the fixture's server in the certificate chain.
    const int port = StartPortReporter(process, bridged,
                                       {QStringLiteral(QUORVANTIS_TEST_SERVER_SCRIPT),
                                        server->Root(), chain, server->ServerKeyPath()},
                                       "the server with a dated certificate");
    ASSERT_GT(port, 0);
    TUpdateSettings settings = server->Settings();
    // Only the port changes; the trusted authorities stay those of the fixture's settings.
    settings.port = port;
    TWindowSet windows(settings);
    ASSERT_TRUE(windows.Check());
    ExpectCheckFailed(
        windows,
        c.words.arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd"))));
    // Each case starts its own server process, which is stopped and waited for before the QProcess
    // object goes out of scope.
    process.kill();
    process.waitForFinished(5000);
  }
}

// The server's Date is a moment in UTC whatever this computer's zone, a
// moment inside that zone's change to summer time too; anything but the one
// HTTP form is no date.
TEST(HttpDateTest, IsReadAsUtcInEveryZone) {
  const QByteArray zone = qgetenv("TZ");
  // Asked separately because qgetenv gives an empty value both for an unset variable and for one
  // set to nothing, and the two are restored differently.
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  for (const char* tz : {"UTC", "Europe/Berlin", "America/New_York"}) {
    SCOPED_TRACE(tz);
    qputenv("TZ", tz);
    // Makes the C library take up the new TZ value; changing the environment alone need not affect
    // a zone it has already loaded.
    tzset();
    EXPECT_EQ(HttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
    // 02:30 is no local time in Berlin on 29 March 2026 nor in New York on
    // 8 March 2026: the clocks jump from 02:00 to 03:00.
    EXPECT_EQ(HttpDate("Sun, 29 Mar 2026 02:30:00 GMT"), 1774751400);
    EXPECT_EQ(HttpDate("Sun, 08 Mar 2026 02:30:00 GMT"), 1772937000);
  }
  // TZ belongs to the whole process, so it is put back, or removed if it was not set, before later
  // tests run.
  if (hadZone) {
    qputenv("TZ", zone);
  } else {
    qunsetenv("TZ");
  }
  tzset();
  // Near misses of the accepted form: another zone name, a trailing blank, the older form with a
  // long weekday, an unknown month, hour 24 and a "T" between date and time.
  for (const char* header : {"", "Sun, 06 Nov 1994 08:49:37 UTC", "Sun, 06 Nov 1994 08:49:37 GMT ",
                             "Sunday, 06-Nov-94 08:49:37 GMT", "Sun, 06 Xyz 1994 08:49:37 GMT",
                             "Sun, 06 Nov 1994 24:49:37 GMT", "Sun, 06 Nov 1994T08:49:37 GMT"}) {
    // Compared with nullopt and not with zero, since zero is itself a valid moment, the start of
    // 1970.
    EXPECT_EQ(HttpDate(header), std::nullopt) << '"' << header << '"';
  }
}

TEST_F(CheckTest, TheWindowStaysResponsiveAndASecondClickWaits) {
  server->Publish(kVersionFile + ".hang", {});
  TWindowSet windows(server->Settings(1000ms));
  // Calls the service directly instead of using Check(), so the test gets control back while the
  // check is still running.
  windows.service->UpdatesCheckClick(windows.about->VersionLabel->text());
  EXPECT_TRUE(windows.service->IsChecking());
  // The click returned at once; a second one while the first runs adds nothing.
  windows.service->UpdatesCheckClick(windows.about->VersionLabel->text());
  ASSERT_TRUE(windows.WaitForReport(5000));
  // Keeps the event loop running past the first report, so a second check that had merely been
  // queued would show up in the counts below.
  QTest::qWait(300);
  EXPECT_EQ(windows.reports, 1);
  // The version file is never answered, so a single check makes exactly one request here; a second
  // request would mean that the second click had started its own check.
  EXPECT_EQ(server->Requests().count(), 1);
}

// The service exists from the program's start, but nothing of Qt's network
// stack does until the first check; later checks reuse what it made.
TEST_F(CheckTest, TheNetworkIsSetUpAtTheFirstCheckOnly) {
  server->PublishVersionFile("Version 0.13.1.0 (beta)\n");
  TWindowSet windows(server->Settings());
  // The search covers children at any depth, so a manager owned by a helper object of the service
  // would be found too.
  EXPECT_TRUE(windows.service->findChildren<QNetworkAccessManager*>().isEmpty());
  ASSERT_TRUE(windows.Check());
  ExpectUpToDate(windows);
  const QList<QNetworkAccessManager*> made =
      windows.service->findChildren<QNetworkAccessManager*>();
  ASSERT_EQ(made.size(), 1);
  ASSERT_TRUE(windows.Check());
  // The lists hold pointers, so equality means the same manager object was kept, not merely that
  // there is still one.
  EXPECT_EQ(windows.service->findChildren<QNetworkAccessManager*>(), made);
}

TEST_F(CheckTest, RepeatedChecksRefreshTheDialogsIndependently) {
  // One set of windows serves all three checks, because the test is about what a later check does
  // to windows that are already open.
  TWindowSet windows(server->Settings());
  server->PublishVersionFile("Version 0.14.0.0 (beta)\n");
  ASSERT_TRUE(windows.Check());
  server->PublishVersionFile("Version 0.15.0.0 (beta)\n");
  ASSERT_TRUE(windows.Check());
  EXPECT_EQ(windows.suggestion->NewVersionLabel->text(), "New Version 0.15.0.0 (beta)");

  server->PublishVersionFile("Version 0.13.1.0 (beta)\n");
  ASSERT_TRUE(windows.Check());
  EXPECT_TRUE(windows.notification->isVisible());
  // The offer from the second check stays open although the third found nothing newer: the
  // notification is shown beside it and does not close it.
  EXPECT_TRUE(windows.suggestion->isVisible());
}

}  // namespace
