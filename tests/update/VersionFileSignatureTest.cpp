/*
 * Signs a small version file with the real minisign tool, then checks what CheckVersionFile
 * decides about it and how DescribeVersionFileCheck words that decision. The fixture makes two key
 * pairs for the suite, and the public half of the first is the key the checks accept. Each case
 * signs some bytes with a chosen comment and hands the served bytes, the signature and a fixed
 * time to the check, so the results don't depend on the day the tests run. The first test varies
 * content, comment, key and age; the second adds the server's clock.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "UpdateTestKit.h"
#include "update/VersionCheck.h"
#include "update/VersionFileSignature.h"

namespace {

using namespace std::chrono_literals;

// The signature covers these bytes whole, while the trusted comment repeats just the first line.
// kLine must stay equal to that line without its newline, or the cases meant to be valid would
// fail as naming another version.
const QByteArray kFile = "Version 0.14.0.0 (beta)\nnotes the check ignores\n";
const QByteArray kLine = "Version 0.14.0.0 (beta)";
// 2025-12-16 00:00 UTC, the clock of every case below.
constexpr qint64 kNow = 1765843200;
// 30 days, which the expected text "more than 30 days ago" repeats. The boundary cases count the
// same 30 days in kDay, so the three have to change together.
constexpr std::chrono::seconds kMaxAge = std::chrono::hours(24 * 30);
constexpr qint64 kDay = 24 * 3600;

// Signs the version file with the minisign tool, as the publisher does.
class VersionFileSignatureTest : public ::testing::Test {
 protected:
  // Runs once, since one set of keys serves the whole suite. -W makes secret keys without a
  // password, so minisign does not stop to ask for one here or in Sign.
  static void SetUpTestSuite() {
    sDir = new QTemporaryDir;
    RunTool("minisign", {"-G", "-p", "a.pub", "-s", "a.key", "-W"}, sDir->path());
    RunTool("minisign", {"-G", "-p", "b.pub", "-s", "b.key", "-W"}, sDir->path());
    // The checks are given the key of pair a; a signature made with b.key is well formed but comes
    // from a key they don't know.
    sKey = *ParsePublicKey(ReadAll(sDir->path() + "/a.pub"));
  }
  static void TearDownTestSuite() { delete sDir; }

  // Each call overwrites the same two files on disk but returns the signature's bytes, so an
  // earlier result stays usable after a later call. The bare file names work because minisign runs
  // in sDir, where it writes the signature beside the signed file.
  static QByteArray Sign(const QByteArray& content, const QByteArray& comment,
                         const char* key = "a.key") {
    WriteAll(sDir->path() + "/LastVersion.txt", content);
    RunTool("minisign", {"-S", "-s", key, "-m", "LastVersion.txt", "-t", comment}, sDir->path());
    return ReadAll(sDir->path() + "/LastVersion.txt.minisig");
  }

  static inline QTemporaryDir* sDir = nullptr;
  static inline TMinisignPublicKey sKey;
};

// Expected when the signature verifies but its comment has no readable date. A well-dated comment
// for another line gives the same WrongTrustedComment value, so the wording is what tells the two
// apart.
const char* const kUndated =
    "The published version information carries a genuine signature, but without the date of "
    "signing in the form Quorvantis reads, so it could not be confirmed. The publisher has to "
    "sign it again.";

// Both age limits are inclusive: a file signed at kNow - 30 * kDay is still Current and one second
// earlier is Stale. That second falls at 2025-11-15 23:59:59, which the message shows as 23:59
// because it drops the seconds.
TEST_F(VersionFileSignatureTest, OnlyAGenuineCurrentSignatureOfThisLineConfirms) {
  using TAge = TVersionFileCheck::TAge;
  // Where content and signedFile differ, the extra text follows the first line, so the version
  // line still matches and the signature over the whole file has to catch the change. The age
  // stays Current in the cases whose signature is not Valid, so it says nothing by itself about
  // whether a file is confirmed.
  struct Case {
    const char* name;
    QByteArray content;     // what is served
    QByteArray signedFile;  // what was signed
    QByteArray comment;
    const char* key;
    TSignatureCheck signature;
    TAge age;
    const char* words;  // nullptr: confirmed
  } cases[] = {
      {"signed now", kFile, kFile, VersionFileTrustedComment(kNow, kLine), "a.key",
       TSignatureCheck::Valid, TAge::Current, nullptr},
      {"exactly the greatest age", kFile, kFile, VersionFileTrustedComment(kNow - 30 * kDay, kLine),
       "a.key", TSignatureCheck::Valid, TAge::Current, nullptr},
      {"a second older", kFile, kFile, VersionFileTrustedComment(kNow - 30 * kDay - 1, kLine),
       "a.key", TSignatureCheck::Valid, TAge::Stale,
       "The published version information is out of date: it was signed on 2025-11-15 23:59 "
       "UTC, more than 30 days ago, so it could not be confirmed. Try again later."},
      {"a day ahead is a clock's slack", kFile, kFile,
       VersionFileTrustedComment(kNow + kDay, kLine), "a.key", TSignatureCheck::Valid,
       TAge::Current, nullptr},
      {"more than a day ahead", kFile, kFile, VersionFileTrustedComment(kNow + kDay + 1, kLine),
       "a.key", TSignatureCheck::Valid, TAge::Future,
       "The published version information is signed with a date ahead of this computer's clock "
       "(2025-12-17 00:00 UTC), so it could not be confirmed. The clock of this computer or of "
       "the update server is wrong."},
      {"other key", kFile, kFile, VersionFileTrustedComment(kNow, kLine), "b.key",
       TSignatureCheck::OtherKey, TAge::Current,
       "The published version information is signed by an unknown key, so it could not be "
       "confirmed."},
      {"file altered after signing", kFile + "more\n", kFile,
       VersionFileTrustedComment(kNow, kLine), "a.key", TSignatureCheck::BadSignature,
       TAge::Current,
       "The published version information does not match its signature (bad signature), so it "
       "could not be confirmed."},
      {"comment names another line", kFile, kFile,
       VersionFileTrustedComment(kNow, "Version 0.15.0.0 (beta)"), "a.key",
       TSignatureCheck::WrongTrustedComment, TAge::Current,
       "The signature of the published version information names another version, so it could "
       "not be confirmed."},
      {"undated comment of a program", kFile, kFile, ExpectedTrustedComment(kLine), "a.key",
       TSignatureCheck::WrongTrustedComment, TAge::Current, kUndated},
      {"the Linux program's comment", kFile, kFile, ExpectedTrustedComment(kLine, kLinuxPlatform),
       "a.key", TSignatureCheck::WrongTrustedComment, TAge::Current, kUndated},
      {"fields swapped", kFile, kFile, "version:" + kLine + " timestamp:1765843200", "a.key",
       TSignatureCheck::WrongTrustedComment, TAge::Current, kUndated},
      {"time with a leading zero", kFile, kFile, "timestamp:01765843200 version:" + kLine, "a.key",
       TSignatureCheck::WrongTrustedComment, TAge::Current, kUndated},
      {"time of 13 digits", kFile, kFile, "timestamp:1765843200000 version:" + kLine, "a.key",
       TSignatureCheck::WrongTrustedComment, TAge::Current, kUndated},
      // Undated and forged: the forgery is what is named.
      {"undated, other key", kFile, kFile, ExpectedTrustedComment(kLine), "b.key",
       TSignatureCheck::OtherKey, TAge::Current,
       "The published version information is signed by an unknown key, so it could not be "
       "confirmed."},
      {"undated, file altered", kFile + "more\n", kFile, ExpectedTrustedComment(kLine), "a.key",
       TSignatureCheck::BadSignature, TAge::Current,
       "The published version information does not match its signature (bad signature), so it "
       "could not be confirmed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray signature = Sign(c.signedFile, c.comment, c.key);
    const TVersionFileCheck check = CheckVersionFile(c.content, signature, sKey, kNow, kMaxAge);
    EXPECT_EQ(check.signature, c.signature);
    EXPECT_EQ(check.age, c.age);
    EXPECT_EQ(check.Confirmed(), c.words == nullptr);
    // A confirmed file has nothing to explain, so its description must be empty.
    EXPECT_EQ(DescribeVersionFileCheck(check, kMaxAge), c.words ? QString(c.words) : QString());
  }
  const QByteArray good = Sign(kFile, VersionFileTrustedComment(kNow, kLine));
  // A signature cut in half and an empty one are both reported as malformed, not as a bad
  // signature or an unknown key.
  EXPECT_EQ(CheckVersionFile(kFile, good.left(good.size() / 2), sKey, kNow, kMaxAge).signature,
            TSignatureCheck::MalformedSignature);
  EXPECT_EQ(CheckVersionFile(kFile, {}, sKey, kNow, kMaxAge).signature,
            TSignatureCheck::MalformedSignature);
}

// The update server's Date is a second clock: a file that is old or ahead
// by this computer's clock but current by the server's names this
// computer's clock, either way round; a server whose clock agrees with this
// one, or whose file is wrong by its own clock too, changes nothing.
TEST_F(VersionFileSignatureTest, TheServersClockTellsWhichClockIsWrong) {
  using TAge = TVersionFileCheck::TAge;
  // Signed one day before kNow: a clock 40 days ahead sees it as 41 days old, and one 730 days
  // behind sees it as 729 days in the future.
  const QByteArray signature = Sign(kFile, VersionFileTrustedComment(kNow - kDay, kLine));
  // The server's clock counts once this computer's clock has found the file stale or ahead. In the
  // last case the file is 401 days old by the server's clock, yet it stays Current because the
  // local clock accepts it.
  struct Case {
    const char* name;
    qint64 now;
    std::optional<qint64> serverNow;
    TAge age;
  } cases[] = {
      {"this clock 40 days ahead", kNow + 40 * kDay, kNow, TAge::ClockAhead},
      {"this clock two years behind", kNow - 730 * kDay, kNow, TAge::ClockBehind},
      {"stale, no server clock", kNow + 40 * kDay, std::nullopt, TAge::Stale},
      {"stale by both clocks", kNow + 40 * kDay, kNow + 40 * kDay, TAge::Stale},
      {"ahead by both clocks", kNow - 730 * kDay, kNow - 730 * kDay, TAge::Future},
      {"current, server clock far off", kNow, kNow + 400 * kDay, TAge::Current},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TVersionFileCheck check =
        CheckVersionFile(kFile, signature, sKey, c.now, kMaxAge, c.serverNow);
    EXPECT_EQ(check.signature, TSignatureCheck::Valid);
    EXPECT_EQ(check.age, c.age);
  }
  EXPECT_EQ(DescribeVersionFileCheck(
                CheckVersionFile(kFile, signature, sKey, kNow + 40 * kDay, kMaxAge, kNow), kMaxAge),
            "This computer's clock is ahead: it says 2026-01-25 00:00 UTC, but the update "
            "server's clock says 2025-12-16 00:00 UTC. By the server's clock the published "
            "version information (signed on 2025-12-15 00:00 UTC) is current, but by this "
            "computer's it is not, so it could not be confirmed. Set this computer's date and "
            "time right and check again.");
}

}  // namespace
