/*
 * Runs the self-update end to end against the local test server: check, offer, "Yes", download,
 * signature check, swap and start. The fixture installs an old program and publishes a correctly
 * signed new one; a test then spoils one thing on the server, in the settings or in the program's
 * folder. Offered carries a test as far as the visible offer, and ClickYes does the rest. Failed
 * updates end in ExpectUntouchedAndReported, which compares the installed bytes and the folder,
 * reads the message and makes sure that the new program was not started. The published program
 * writes the ranMarker file when it runs, which is how a test can tell.
 */
#include "UpdateTestKit.h"
#include "app/Notification.h"
#include "update/SelfReplace.h"
#include "update/SelfUpdate.h"
#include "update/UpdateService.h"
#include "update/Updatesuggestion.h"
#include "update/VersionCheck.h"
#ifdef __linux__
#include "RenameFailure.h"
#endif

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <optional>

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

using namespace std::chrono_literals;

// The suffixes ".minisig" and ".status" are added to this name to reach the program's signature
// and the status the server answers with.
const QString kServedProgram = ServedProgramName();
const QByteArray kOfferedLine = "Version 0.14.0.0 (beta)";
// Differs from the published program, so that comparing bytes tells which of the two is installed.
const QByteArray kOldProgram = "#!/bin/sh\necho the installed version\n";

#ifdef __linux__
// Root passes every permission check; for the read-only folder to mean
// anything, this thread gives up that override while the update starts.
class TWithoutPermissionOverride {
 public:
  TWithoutPermissionOverride() {
    ok_ = syscall(SYS_capget, &header_, saved_) == 0;
    // Version 3 of the interface splits the capabilities over two 32-bit words. CAP_DAC_OVERRIDE
    // is number 1, so its bit is 1u << 1 = 2 in the first word.
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    // Leaves the permitted set alone: a capability still permitted can be made effective again,
    // which is what the destructor does.
    reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    // Skipped when capget failed, since the reduced sets would then be all zero and would take
    // away every capability.
    ok_ = ok_ && syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~TWithoutPermissionOverride() { syscall(SYS_capset, &header_, saved_); }
  bool Ok() const { return ok_; }

 private:
  // The 0 stands for the calling thread; capabilities belong to a thread on Linux, so the others
  // keep theirs.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool ok_ = false;
};
#else
// Offers the same interface with nothing to give up, so that the read-only folder test compiles
// unchanged on other systems.
class TWithoutPermissionOverride {
 public:
  bool Ok() const { return true; }
};
#endif

// Holds an installed kOldProgram and a server with a good release of newProgram. Tests start from
// this state, and the tables of cases rebuild the server's part of it with ClearAll and Publish.
class SelfUpdateTest : public TInstalledProgramTest {
 protected:
  SelfUpdateTest() : TInstalledProgramTest(kOldProgram) {}

  void SetUp() override {
    // A fatal failure in the base class returns only from its own SetUp; the macro stops this one
    // as well, before it uses the server.
    ASSERT_NO_FATAL_FAILURE(TInstalledProgramTest::SetUp());
    newProgram = ReadAll(QStringLiteral(QUORVANTIS_RAN_MARKER_PROGRAM));
    // An empty result means that the helper program could not be read, and the comparisons with
    // newProgram would prove nothing.
    ASSERT_FALSE(newProgram.isEmpty());
    Publish(newProgram, ProgramComment(kOfferedLine));
  }

  // The version file gets kOfferedLine whatever the signed comment says, so a case can make the
  // two disagree. The signature covers the program as it is published at that moment, so Sign has
  // to come after it; publishing other bytes later without signing them gives a bad signature.
  void Publish(const QByteArray& program, const QByteArray& trustedComment) {
    server->PublishVersionFile(kOfferedLine + "\n");
    server->Publish(kServedProgram, program);
    server->Sign(kServedProgram, trustedComment);
  }

  // The bare file name, as ProgramFolder lists it, without the folder.
  static QString OldName() { return QFileInfo(OldProgramPath(kProgramName)).fileName(); }

  // Includes hidden files, so that a leftover download shows up whatever its name. Folders are not
  // listed, and the names come sorted.
  QStringList ProgramFolder() const {
    return QDir(programFolder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }

  // Uses EXPECT because the fatal ASSERT macros work only in functions that return void; after a
  // failure here the caller still goes on.
  std::unique_ptr<TWindowSet> Offered(const TUpdateSettings& settings) {
    auto windows = std::make_unique<TWindowSet>(settings, programPath);
    EXPECT_TRUE(windows->Check());
    EXPECT_TRUE(windows->suggestion->isVisible());
    return windows;
  }

  void ExpectUntouchedAndReported(const TWindowSet& windows, const QString& cause) {
    EXPECT_EQ(ReadAll(programPath), kOldProgram);
    // The program as the one entry means that neither a download nor an "(old)" copy stayed
    // behind.
    EXPECT_EQ(ProgramFolder(), QStringList{kProgramName});
    // A successful update closes the main window, so it must still be open after a failed one.
    EXPECT_TRUE(windows.main.isVisible());
    EXPECT_TRUE(windows.notification->isVisible());
    EXPECT_EQ(windows.notification->windowTitle(), "Update failed");
    EXPECT_TRUE(windows.notification->NotificationTextLabel->text().contains(cause))
        << windows.notification->NotificationTextLabel->text().toStdString();
    // A program started by mistake needs a moment to write its marker; looked for at once, the
    // file would be missing either way.
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(ranMarker));
  }

  QByteArray newProgram;
};

TEST_F(SelfUpdateTest, GoodUpdateReplacesStartsClosesAndTheNextStartCleansUp) {
  auto windows = Offered(server->Settings());
  ASSERT_TRUE(windows->ClickYes())
      << windows->notification->NotificationTextLabel->text().toStdString();
  EXPECT_FALSE(windows->main.isVisible());
  EXPECT_EQ(ReadAll(programPath), newProgram);
  // A newly written file is not executable on Unix by itself, so the update has to set this.
  EXPECT_TRUE(QFile::permissions(programPath) & QFile::ExeOwner);
  // The replaced program is kept under its "(old)" name until the next start, and is not deleted
  // by the update.
  EXPECT_EQ(ReadAll(OldProgramPath(programPath)), kOldProgram);
  QStringList both{kProgramName, OldName()};
  both.sort();  // by name, as the folder is listed: "(" sorts before "."
  EXPECT_EQ(ProgramFolder(), both);
  // The new program is a process of its own, so its marker appears some time after ClickYes
  // returns.
  EXPECT_TRUE(WaitUntil([&] { return QFile::exists(ranMarker); }));

  // A second set of windows on the same path stands for the next start. The "(old)" copy is free
  // by now, so RemoveOldProgram deletes it at the first try and leaves the new program alone.
  TWindowSet nextStart(server->Settings(), programPath);
  nextStart.service->RemoveOldProgram();
  EXPECT_EQ(ProgramFolder(), QStringList{kProgramName});
  EXPECT_EQ(ReadAll(programPath), newProgram);
}

TEST_F(SelfUpdateTest, StaleOldCopyIsReplacedAndTheUpdateSucceeds) {
  ASSERT_TRUE(WriteAll(OldProgramPath(programPath), "left behind by an earlier update"));
  auto windows = Offered(server->Settings());
  ASSERT_TRUE(windows->ClickYes());
  EXPECT_EQ(ReadAll(programPath), newProgram);
  // The "(old)" name now holds the program just replaced; the earlier leftover is gone.
  EXPECT_EQ(ReadAll(OldProgramPath(programPath)), kOldProgram);
}

// The check confirms that the program is published before it offers it; the
// server's faults are arranged after the offer, as if the server changed
// between the check and "Yes". A case that changes only the build's
// settings arranges them before the check.
TEST_F(SelfUpdateTest, FailuresLeaveTheInstalledProgramByteIdentical) {
  struct Case {
    const char* name;
    // Changes either the server or the settings it is given. The loop below calls it before the
    // check or after the offer, depending on settingsOnly.
    std::function<void(TUpdateSettings&)> arrange;
    QString cause;
    bool settingsOnly = false;
  } cases[] = {
      {"bad signature",
       [&](TUpdateSettings&) { server->Publish(kServedProgram, newProgram + "# altered\n"); },
       "does not match its signature"},
      {"signed by another key",
       [&](TUpdateSettings&) { server->Sign(kServedProgram, ProgramComment(kOfferedLine), true); },
       "unknown key"},
      {"missing signature",
       [&](TUpdateSettings&) { server->Unpublish(kServedProgram + ".minisig"); },
       "No version of Quorvantis is published for this system, so it cannot update itself. "
       "Nothing was changed."},
      {"signed for another version",
       [&](TUpdateSettings&) { Publish(newProgram, ProgramComment("Version 0.13.9.0 (beta)")); },
       "signed for another version"},
      {"signed comment goes on past the offered version",
       [&](TUpdateSettings&) { Publish(newProgram, ProgramComment(kOfferedLine + ".1")); },
       "signed for another version"},
      {"truncated download",
       [&](TUpdateSettings&) { server->SetMarker(kServedProgram, "truncate", true); },
       "closed the connection before the file was complete"},
      {"download stalls",
       [&](TUpdateSettings&) { server->SetMarker(kServedProgram, "hang", true); },
       "too slow: nothing arrived for 1 second"},
      {"program missing on the server",
       [&](TUpdateSettings&) { server->Unpublish(kServedProgram); },
       "The file is not on the update server (error 404)."},
      {"download stops after half",
       [&](TUpdateSettings&) { server->SetMarker(kServedProgram, "stall", true); },
       "too slow: nothing arrived for 1 second"},
      // Without a length or chunks, the end of the file is wherever the
      // connection closed: a cut transfer would reach the signature check
      // and read as tampering.
      {"no length and no chunks, cut",
       [&](TUpdateSettings&) { server->SetMarker(kServedProgram, "cut", true); },
       "The update server sent the file without announcing its length, so a transfer cut short "
       "could not be told from a whole file. It is refused."},
      {"signature without length or chunks",
       [&](TUpdateSettings&) { server->SetMarker(kServedProgram + ".minisig", "unframed", true); },
       "The signature of the new version could not be fetched. The update server sent the file "
       "without announcing its length"},
      {"chunks cut before the last",
       [&](TUpdateSettings&) { server->SetMarker(kServedProgram, "chunkcut", true); },
       "closed the connection before the file was complete"},
      {"compressed although asked for as it is",
       [&](TUpdateSettings&) { server->SetMarker(kServedProgram, "gzip", true); },
       "The update server sent the file compressed although it was asked for the file as it "
       "is. A compressed file is refused."},
      {"compressed signature",
       [&](TUpdateSettings&) { server->SetMarker(kServedProgram + ".minisig", "gzip", true); },
       "The signature of the new version could not be fetched. The update server sent the file "
       "compressed"},
      {"not modified",
       [&](TUpdateSettings&) { server->Publish(kServedProgram + ".status", "304"); },
       "The update server answered that the file had not changed, although it was asked for "
       "the whole file, so the file was not sent (status 304)."},
      {"partial content",
       [&](TUpdateSettings&) { server->Publish(kServedProgram + ".status", "206"); },
       "The update server sent only a part of the file, although it was asked for the whole "
       "file (status 206)."},
      {"no content", [&](TUpdateSettings&) { server->Publish(kServedProgram + ".status", "204"); },
       "The update server answered without sending the file (status 204)."},
      // Another system's program, published under this system's name with its
      // own genuine signature.
      {"another system's program",
       [&](TUpdateSettings& s) {
         // The bytes, the key and the version line are all good here; the platform in the signed
         // comment is the one thing wrong, so that comparison has to refuse it. On a Windows build
         // the other platform is Linux, elsewhere it is Windows.
         const QByteArray other =
             s.platform == kWindowsPlatform ? QByteArray(kLinuxPlatform) : kWindowsPlatform;
         Publish(newProgram, ExpectedTrustedComment(kOfferedLine, other));
       },
       "The new version is signed for another version or another system, so it was not "
       "installed."},
      {"no key built in", [](TUpdateSettings& s) { s.publicKey.clear(); }, "built without a key",
       true},
      {"signed, but not a program the system can start",
       [&](TUpdateSettings&) {
         // Signed correctly, so it gets through the signature check and the swap and fails only at
         // the start. The literal is split because "E" is a hexadecimal digit and would otherwise
         // be read as part of the escape.
         Publish(
             "\x7f"
             "ELF but not really a program",
             ProgramComment(kOfferedLine));
       },
       "The new version could not be started, so the previous one was put back. Nothing was "
       "changed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with a good release, so that a marker, a status or altered bytes from the
    // case before cannot cause its failure.
    server->ClearAll();
    Publish(newProgram, ProgramComment(kOfferedLine));
    // The cases that hang or stall expect the words "for 1 second", which come from this limit.
    TUpdateSettings settings = server->Settings(1000ms);
    if (c.settingsOnly) {
      // Without a key the version is still offered, as Offered expects; the refusal comes at
      // "Yes".
      c.arrange(settings);
    }
    auto windows = Offered(settings);
    if (!c.settingsOnly) {
      // The server is what these cases change. They still get settings to read, because the case
      // with another system's program takes the platform from them; a change to this copy would
      // reach nothing.
      TUpdateSettings unused = settings;
      c.arrange(unused);
    }
    EXPECT_FALSE(windows->ClickYes());
    ExpectUntouchedAndReported(*windows, c.cause);
    ExpectMessageWhole(*windows->notification);
    // Every request asked for the files as they are.
    for (const QString& request : server->RequestHeaders()) {
      // "identity" is HTTP's word for no compression. Left to itself, Qt asks for compressed data
      // and unpacks it unseen, so the bytes received would not be those the server sent.
      EXPECT_TRUE(request.endsWith("\tidentity")) << request.toStdString();
    }
  }
}

#ifdef __linux__
TEST_F(SelfUpdateTest, EachStepAfterTheSignatureFailsOnceAndTheInstallIsRestored) {
  const QString old = OldProgramPath(programPath);
  struct Case {
    const char* name;
    QString failingRename;  // the one rename refused, onto this path
    QByteArray program;     // what the server offers, signed
    QString cause;
  } cases[] = {
      {"the copy left by an earlier update cannot be removed",
       {},
       newProgram,
       "left by an earlier update could not be removed"},
      {"the program cannot be moved aside", old, newProgram, "program could not be moved aside"},
      {"the new version cannot be put in place", programPath, newProgram,
       "new version could not be put in place"},
      {"the new version cannot be started",
       {},
       "#!/nonexistent/quorvantis-interpreter\n",
       "could not be started, so the previous one was put back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->ClearAll();
    Publish(c.program, ProgramComment(kOfferedLine));
    auto windows = Offered(server->Settings());
    // A folder in the way of the "(old)" name cannot be removed as a file.
    const bool blocked = c.failingRename.isEmpty() && c.program == newProgram;
    // The first and the last row both refuse no rename, and the program is what tells them apart:
    // the first offers newProgram and gets the folder, the last offers a script whose interpreter
    // does not exist.
    if (blocked) {
      // The inner folder keeps the outer one from being empty, so it cannot be removed as an empty
      // folder either.
      ASSERT_TRUE(QDir(programFolder.path()).mkpath(OldName() + "/kept"));
    }
    {
      std::optional<TRenameFailure> failure;
      // Refuses just the next rename onto the path. In the row that names programPath, moving the
      // new file in fails, and moving the old program back onto the same path then succeeds. The
      // optional lets rows without a failing rename share this scope.
      if (!c.failingRename.isEmpty()) failure.emplace(c.failingRename);
      EXPECT_FALSE(windows->ClickYes());
      if (failure) {
        // Shows that the update got as far as this rename; a failure at an earlier step would
        // otherwise look much the same.
        EXPECT_TRUE(failure->Fired());
      }
    }
    if (blocked) {
      // The next row moves the program to this very name, so the folder must be gone by then.
      EXPECT_TRUE(QDir(old).removeRecursively());
    }
    // Byte for byte the installed program, and neither the verified download
    // nor an "(old)" copy beside it.
    ExpectUntouchedAndReported(*windows, c.cause);
    ExpectMessageWhole(*windows->notification);
  }
}
#endif

TEST_F(SelfUpdateTest, ReadOnlyProgramFolderChangesNothing) {
#ifdef _WIN32
  GTEST_SKIP() << "a folder's read-only attribute does not stop changes on Windows";
#endif
  // The offer is made while the folder is still writable, so the failure belongs to "Yes" alone.
  auto windows = Offered(server->Settings());
  // Read and execute still let the folder be listed and entered, but without write permission no
  // file in it can be created, renamed or removed.
  ASSERT_TRUE(QFile::setPermissions(programFolder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                              QFile::ReadOther | QFile::ExeOther));
  bool started = true;
  {
    // Covers only the click; the override is back before the folder's permissions are restored.
    TWithoutPermissionOverride asUser;
    ASSERT_TRUE(asUser.Ok());
    started = windows->ClickYes();
  }
  // Comes before the expectations, so that the folder can be emptied at the end however they turn
  // out.
  QFile::setPermissions(programFolder.path(),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_FALSE(started);
  ExpectUntouchedAndReported(*windows, "no permission to write in the program's folder");
}

TEST_F(SelfUpdateTest, CancelDuringTheDownloadChangesNothing) {
  // Set on the program and not on its signature, so the check still passes and only the download
  // hangs.
  server->SetMarker(kServedProgram, "hang", true);
  // Long enough that the click on Cancel, and not the time limit, ends the download.
  auto windows = Offered(server->Settings(10000ms));
  // Clicked directly, because ClickYes comes back with the outcome and this test has to act while
  // the download is still going on.
  QTest::mouseClick(windows->suggestion->AgreeButton, Qt::LeftButton);
  QProgressDialog* progress = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    TSelfUpdate* update = windows->service->CurrentUpdate();
    // The update and its dialog may not exist yet at a given try, so both are tested for null.
    // When the wait succeeds, progress points to the visible dialog.
    progress = update ? update->Progress() : nullptr;
    return progress && progress->isVisible() && server->Requests().size() >= 3;
  }));
  EXPECT_EQ(progress->windowModality(), Qt::ApplicationModal);
  // The check has already made a report, so the wait below is for one more; without it lastReport
  // could still be that of the check.
  const int before = windows->reports;
  QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return windows->reports > before; }));
  EXPECT_EQ(windows->lastReport->outcome, TUpdateOutcome::UpdateFailed);
  ExpectUntouchedAndReported(*windows, "cancelled");
}

TEST_F(SelfUpdateTest, PublishedVersionNotNewerIsNeverInstalled) {
  struct Case {
    const char* name;
    QByteArray line;
    QString words;
  } cases[] = {
      {"older release, genuinely signed", "Version 0.12.0.0 (beta)",
       "This copy of Quorvantis, 0.13.1.0 (beta), is newer than the published version, "
       "0.12.0.0 (beta). There is nothing to update."},
      {"numerically older field", "Version 0.9.9.9 (beta)", "is newer than the published"},
      {"same numbers, other tag", "Version 0.13.1.0 (release)",
       "This copy of Quorvantis, 0.13.1.0 (beta), is the same version as the published one, "
       "0.13.1.0 (release). There is nothing to update."},
      // A line that cannot be compared is offered; "Yes" refuses it.
      {"not dotted numbers", "Version 0.14.0.0 beta",
       "is not a version number that can be compared with this one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->ClearAll();
    // The server replays a release with its own version line and its own
    // genuine signature: everything checks out except the order.
    server->PublishVersionFile(c.line + "\n");
    // Done step by step, since the fixture's Publish would put kOfferedLine into the version file.
    server->Publish(kServedProgram, newProgram);
    server->Sign(kServedProgram, ProgramComment(c.line));
    TWindowSet windows(server->Settings(), programPath);
    ASSERT_TRUE(windows.Check());
    // Lines that can be compared end at the check with UpToDate. The one that cannot be compared
    // is offered, and "Yes" then ends with NotInstalled.
    if (windows.suggestion->isVisible()) {
      EXPECT_EQ(windows.suggestion->NewVersionLabel->text(), "New " + c.line);
      EXPECT_FALSE(windows.ClickYes());
      EXPECT_EQ(windows.lastReport->outcome, TUpdateOutcome::NotInstalled);
      EXPECT_EQ(windows.notification->windowTitle(), "Update not installed");
    } else {
      EXPECT_EQ(windows.lastReport->outcome, TUpdateOutcome::UpToDate);
      EXPECT_EQ(windows.notification->windowTitle(), "No update available");
    }
    EXPECT_TRUE(windows.notification->NotificationTextLabel->text().contains(c.words))
        << windows.notification->NotificationTextLabel->text().toStdString();
    ExpectMessageWhole(*windows.notification);
    EXPECT_EQ(ReadAll(programPath), kOldProgram);
    EXPECT_EQ(ProgramFolder(), QStringList{kProgramName});
    // The program was never fetched (the check may have looked for its
    // signature before it offered the line).
    for (const QString& request : server->Requests()) {
      // A request for the signature ends in ".minisig", so it does not match here.
      EXPECT_FALSE(request.endsWith(kServedProgram)) << request.toStdString();
    }
  }
}

TEST_F(SelfUpdateTest, ReplacedProgramKeepsItsModeWithExecuteWhereReadable) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows files have no mode, only a read-only attribute";
#endif
  struct Case {
    // Qt keeps one hexadecimal digit each for owner, user, group and other, so 0x7055 is mode
    // 0755. Execute is added where read is set: 0x4044 becomes 0x5055, as 4 + 1 = 5 in the three
    // digits that had read.
    QFile::Permissions before;
    QFile::Permissions after;
  } cases[] = {
      {QFile::Permissions(0x7055), QFile::Permissions(0x7055)},  // 0755
      {QFile::Permissions(0x5055), QFile::Permissions(0x5055)},  // 0555
      {QFile::Permissions(0x4044), QFile::Permissions(0x5055)},  // 0444 becomes 0555
      {QFile::Permissions(0x7000), QFile::Permissions(0x7000)},  // 0700
  };
  // Owner, group and other; Qt's "User" bits say what the running user may
  // do, which for root is everything.
  const QFile::Permissions modeBits(0x7077);
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::number(int(c.before), 16).toStdString());
    server->ClearAll();
    Publish(newProgram, ProgramComment(kOfferedLine));
    QFile::remove(OldProgramPath(programPath));
    // The program the previous case started may still be running from this
    // path (a slow exit under a sanitizer); writing into a running executable
    // fails, so each case starts from a new file.
    QFile::setPermissions(programPath, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(programPath);
    ASSERT_TRUE(WriteAll(programPath, kOldProgram));
    // Set after the content is written, because some of these modes do not let the owner write.
    ASSERT_TRUE(QFile::setPermissions(programPath, c.before));
    auto windows = Offered(server->Settings());
    ASSERT_TRUE(windows->ClickYes())
        << windows->notification->NotificationTextLabel->text().toStdString();
    EXPECT_EQ(ReadAll(programPath), newProgram);
    // The mask 0x7077 drops the "User" digit from the comparison.
    EXPECT_EQ(QFile::permissions(programPath) & modeBits, c.after);
    // The program moved aside keeps the mode it had, so in the 0444 case it stays without execute.
    EXPECT_EQ(QFile::permissions(OldProgramPath(programPath)) & modeBits, c.before);
    // Waits for this case's program to write its marker before removing it; a late write would
    // pass for the start of the next case's program.
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(ranMarker); }));
    QFile::remove(ranMarker);
  }
}

TEST_F(SelfUpdateTest, OldCopyStillInUseIsRemovedOnceItIsFree) {
  // A copy that cannot be deleted yet, as the still running previous
  // program is on Windows; a folder of its name with a file in it refuses
  // deletion the same way on every system.
  const QString old = OldProgramPath(programPath);
  ASSERT_TRUE(QDir().mkpath(old + "/in use"));
  TWindowSet windows(server->Settings(), programPath);
  windows.service->RemoveOldProgram();
  // The first try fails and must leave the copy where it is.
  EXPECT_TRUE(QFileInfo::exists(old));
  ASSERT_TRUE(QDir(old).removeRecursively());
  // A plain file under the same name can be deleted, as the old program can be once it has ended.
  ASSERT_TRUE(WriteAll(old, "the previous program, now ended"));
  // The test does not call RemoveOldProgram again, so the file can only go by a later try that the
  // service makes on its own within these 5 seconds.
  EXPECT_TRUE(WaitUntil([&] { return !QFileInfo::exists(old); }, 5000));
  EXPECT_EQ(ReadAll(programPath), kOldProgram);
}

TEST_F(SelfUpdateTest, CleanUpWorksBesideTheRunningProgramNotInTheWorkingDirectory) {
  // The working directory belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(programFolder.path()));
  // A relative path, so the file lands in the working directory, where a clean-up that used the
  // bare name would find and delete it.
  ASSERT_TRUE(WriteAll(OldProgramPath(kProgramName), "a user's file"));
  // Built without a program path, so the service takes the path of the running test program, as
  // the next line confirms.
  TWindowSet windows(server->Settings());
  EXPECT_EQ(windows.service->ProgramPath(), QCoreApplication::applicationFilePath());
  const QString besideUs = OldProgramPath(QCoreApplication::applicationFilePath());
  ASSERT_TRUE(WriteAll(besideUs, "old copy"));
  windows.service->RemoveOldProgram();
  EXPECT_FALSE(QFile::exists(besideUs));
  // The file of the same name in the working directory has to survive the clean-up.
  EXPECT_TRUE(QFile::exists(OldProgramPath(kProgramName)));
  QDir::setCurrent(previous);
}

}  // namespace
