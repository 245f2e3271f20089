/*
 * Checks the plain text steps of the update check on literal input, with no network, files or
 * signatures. The bytes of a served version file go through FirstLine, and the line goes with the
 * running version to DecideUpdate, whose decision selects the wording of OfferTexts or
 * NotOfferedText. CompareVersions and RefusalOfOffer are checked side by side, since an offer may
 * be installed only when its number is really higher. The trusted comments that bind a signature
 * to a version line are built and parsed back here too. The tests share only kCurrent and can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <random>

#include "update/VersionCheck.h"

namespace {

// The running version in the decision and text tests. It is compared as whole text first, so the
// prefix, the tag and the blanks all count for UpToDate.
const QString kCurrent = QStringLiteral("Version 0.13.1.0 (beta)");

// One served file: content holds its raw bytes, line what FirstLine must cut from them, and
// decision what DecideUpdate makes of that line against kCurrent.
struct LineCase {
  const char* name;
  QByteArray content;
  QByteArray line;
  TCheckDecision decision;
};

TEST(VersionCheck, FirstLineAndDecision) {
  const LineCase cases[] = {
      {"equal with LF", "Version 0.13.1.0 (beta)\nignored", "Version 0.13.1.0 (beta)",
       TCheckDecision::UpToDate},
      {"equal without LF", "Version 0.13.1.0 (beta)", "Version 0.13.1.0 (beta)",
       TCheckDecision::UpToDate},
      {"CRLF", "Version 0.13.1.0 (beta)\r\nx", "Version 0.13.1.0 (beta)", TCheckDecision::UpToDate},
      {"only the CR before LF is dropped", "Version 0.13.1.0 (beta)\r\r\n",
       "Version 0.13.1.0 (beta)\r", TCheckDecision::OfferUpdate},
      {"lone CR is kept", "Version 0.13.1.0 (beta)\r", "Version 0.13.1.0 (beta)\r",
       TCheckDecision::OfferUpdate},
      {"newer", "Version 0.14.0.0 (beta)\n", "Version 0.14.0.0 (beta)",
       TCheckDecision::OfferUpdate},
      {"older", "Version 0.12.0.0 (beta)\n", "Version 0.12.0.0 (beta)",
       TCheckDecision::PublishedIsOlder},
      {"same numbers, other tag", "Version 0.13.1.0 (rc)\n", "Version 0.13.1.0 (rc)",
       TCheckDecision::PublishedIsSame},
      {"trailing blank", "Version 0.13.1.0 (beta) \n", "Version 0.13.1.0 (beta) ",
       TCheckDecision::OfferUpdate},
      {"letter case", "version 0.13.1.0 (beta)\n", "version 0.13.1.0 (beta)",
       TCheckDecision::OfferUpdate},
      {"no prefix", "0.13.1.0 (beta)\n", "0.13.1.0 (beta)", TCheckDecision::PublishedIsSame},
      {"empty first line", "\nVersion 0.13.1.0 (beta)\n", "", TCheckDecision::OfferUpdate},
      {"CR only line", "\r\nVersion 0.13.1.0 (beta)\n", "", TCheckDecision::OfferUpdate},
      {"empty file", "", "", TCheckDecision::OfferUpdate},
      {"NUL byte inside", QByteArray("Version 0.13.1.0\0 (beta)\n", 25),
       QByteArray("Version 0.13.1.0\0 (beta)", 24), TCheckDecision::OfferUpdate},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstLine(c.content), c.line);
    EXPECT_EQ(DecideUpdate(kCurrent, FirstLine(c.content)), c.decision);
  }
}

TEST(VersionCheck, OfferTextsAndTrustedComment) {
  // The offer keeps both version texts whole and only puts "New " or "Current " before them, so an
  // empty line leaves "New " with its blank.
  const TCheckTexts texts = OfferTexts(kCurrent, "Version 0.14.0.0 (beta)");
  EXPECT_EQ(texts.newVersion, "New Version 0.14.0.0 (beta)");
  EXPECT_EQ(texts.oldVersion, "Current Version 0.13.1.0 (beta)");
  EXPECT_EQ(OfferTexts(kCurrent, "").newVersion, "New ");
  // Here the "Version " prefix is dropped from both texts to fit them into a sentence. The next
  // case passes a published line without the prefix and must read the same way.
  EXPECT_EQ(NotOfferedText(TCheckDecision::PublishedIsOlder, kCurrent, "Version 0.12.0.0 (beta)"),
            "This copy of Quorvantis, 0.13.1.0 (beta), is newer than the published version, "
            "0.12.0.0 (beta). There is nothing to update.");
  EXPECT_EQ(NotOfferedText(TCheckDecision::PublishedIsSame, kCurrent, "0.13.1.0"),
            "This copy of Quorvantis, 0.13.1.0 (beta), is the same version as the published "
            "one, 0.13.1.0. There is nothing to update.");
  // OfferUpdate has no explanation to give, so the text is empty.
  EXPECT_EQ(NotOfferedText(TCheckDecision::OfferUpdate, kCurrent, "Version 0.14.0.0 (beta)"), "");
}

TEST(VersionCheck, TrustedCommentFormsNeverCoincide) {
  const QByteArray line = "Version 0.14.0.0 (beta)";
  // The Windows program keeps the form installed copies compare with.
  EXPECT_EQ(ExpectedTrustedComment(line), "version:Version 0.14.0.0 (beta)");
  // Naming the Windows platform gives the same bytes as naming none; only other platforms get the
  // "platform:" part.
  EXPECT_EQ(ExpectedTrustedComment(line, "windows-x86_64"), "version:Version 0.14.0.0 (beta)");
  EXPECT_EQ(ExpectedTrustedComment(line, "linux-x86_64"),
            "platform:linux-x86_64 version:Version 0.14.0.0 (beta)");
  EXPECT_EQ(VersionFileTrustedComment(1765843200, line),
            "timestamp:1765843200 version:Version 0.14.0.0 (beta)");
  // Whatever the lines, a comment of one form never equals one of another:
  // the forms start differently, and a line holds no LF.
  for (const QByteArray& other : {QByteArray("platform:linux-x86_64 version:" + line),
                                  QByteArray("timestamp:1 version:" + line)}) {
    // The lines tried here imitate the start of another form. The result is
    // "version:platform:linux-x86_64 version:..." against "platform:linux-x86_64 version:...",
    // which differ from the first byte on.
    EXPECT_NE(ExpectedTrustedComment(other), ExpectedTrustedComment(line, "linux-x86_64"));
    EXPECT_NE(ExpectedTrustedComment(other), VersionFileTrustedComment(1, line));
  }

  // The parser must undo VersionFileTrustedComment: the digits become signedAt and everything
  // after "version:" becomes the line.
  const auto parsed = ParseVersionFileComment("timestamp:1765843200 version:" + line);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->signedAt, 1765843200);
  EXPECT_EQ(parsed->line, line);
  // Zero is a valid time and the line may be empty; the parser judges the form only, not whether
  // the values make sense.
  EXPECT_EQ(ParseVersionFileComment("timestamp:0 version:")->line, "");
  // Each time has one spelling only: no sign, no blank before it, no leading zero, at least one
  // digit, and not as many as 13. Exactly one blank and "version:" must follow.
  for (const QByteArray& bad :
       {QByteArray("version:" + line), QByteArray("timestamp: 1 version:x"),
        QByteArray("timestamp:01 version:x"), QByteArray("timestamp:1version:x"),
        QByteArray("timestamp:1  version:x"), QByteArray("timestamp:-1 version:x"),
        QByteArray("timestamp:1234567890123 version:x"), QByteArray("timestamp:1x version:x"),
        QByteArray("timestamp: version:x"), QByteArray("timestamp:1 platform:x")}) {
    SCOPED_TRACE(bad.toStdString());
    EXPECT_FALSE(ParseVersionFileComment(bad));
  }
  // 8-bit bytes widen one to one, so no byte can alias another version text.
  EXPECT_EQ(VersionLineText("\xE9\xFF").size(), 2);
  // Byte 0xE9 becomes U+00E9. Decoding as UTF-8 would turn invalid bytes into the same replacement
  // character, and different lines could then look alike.
  EXPECT_EQ(VersionLineText("\xE9").at(0).unicode(), 0xE9);
}

TEST(VersionCheck, OrderIsNumericPerFieldAndOnlyNewerIsInstalled) {
  struct Case {
    const char* offered;
    const char* current;
    // The place of offered relative to current: Newer means that offered has the higher number.
    TVersionOrder order;
  } cases[] = {
      {"Version 0.14.0.0 (beta)", "Version 0.13.1.0 (beta)", TVersionOrder::Newer},
      {"Version 0.12.0.0 (beta)", "Version 0.13.1.0 (beta)", TVersionOrder::Older},
      {"Version 0.10", "Version 0.9", TVersionOrder::Newer},
      {"Version 0.9", "Version 0.10", TVersionOrder::Older},
      {"Version 0.13.1.0 (beta)", "Version 0.13.1.0 (beta)", TVersionOrder::Same},
      {"Version 0.13.1 (release)", "Version 0.13.1.0 (beta)", TVersionOrder::Same},
      {"Version 0.13.1.0.0 (beta)", "Version 0.13.1.0 (beta)", TVersionOrder::Same},
      {"0.13.1.1", "Version 0.13.1.0 (beta)", TVersionOrder::Newer},
      {"Version 1", "Version 0.99.99.99", TVersionOrder::Newer},
      {"Version 0.13.10.0", "Version 0.13.9.9", TVersionOrder::Newer},
      {"", "Version 0.13.1.0 (beta)", TVersionOrder::Unreadable},
      {"Version ", "Version 0.13.1.0 (beta)", TVersionOrder::Unreadable},
      {"Version 0.14.0.0 (beta) ", "Version 0.13.1.0 (beta)", TVersionOrder::Unreadable},
      {"version 0.14", "Version 0.13.1.0 (beta)", TVersionOrder::Unreadable},
      {"Version 0..14", "Version 0.13.1.0 (beta)", TVersionOrder::Unreadable},
      {"Version 0.14.", "Version 0.13.1.0 (beta)", TVersionOrder::Unreadable},
      {"Version -1.0", "Version 0.13.1.0 (beta)", TVersionOrder::Unreadable},
      {"Version 0.14a", "Version 0.13.1.0 (beta)", TVersionOrder::Unreadable},
      {"Version 99999999999.0", "Version 0.13.1.0 (beta)", TVersionOrder::Unreadable},
      {"<b>0.14</b><img src=x>", "Version 0.13.1.0 (beta)", TVersionOrder::Unreadable},
      {"Version 0.14.0.0 (beta)", "garbage", TVersionOrder::Unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offered);
    EXPECT_EQ(CompareVersions(c.offered, c.current), c.order);
    // The arguments are swapped against CompareVersions: the running version comes first here, the
    // offered one second.
    const QString refusal = RefusalOfOffer(c.current, QByteArray(c.offered));
    // An empty refusal is the permission to install, so it may appear for Newer alone. Same, Older
    // and Unreadable must all give a text.
    EXPECT_EQ(refusal.isEmpty(), c.order == TVersionOrder::Newer) << refusal.toStdString();
    if (c.order != TVersionOrder::Newer) {
      EXPECT_TRUE(refusal.endsWith("Nothing was changed.")) << refusal.toStdString();
    }
  }
  EXPECT_EQ(RefusalOfOffer("Version 0.13.1.0 (beta)", "Version 0.12.0.0 (beta)"),
            "The published version 0.12.0.0 (beta) is older than this one, 0.13.1.0 (beta), so "
            "it was not installed. Nothing was changed.");
}

// Checks FirstLine against its definition instead of a table, on short contents full of line ends.
TEST(VersionCheck, RandomContentGivesThePrefixBeforeTheFirstLineFeed) {
  // The fixed seed gives the same contents in every run, so a failing round can be repeated.
  std::mt19937 random(20240611);
  // A plain array, not a string literal: sizeof is then exactly the 8 characters listed, the NUL
  // among them, with no terminator added.
  const char alphabet[] = {'\n', '\r', 'V', ' ', '0', '.', '\0', '\xFF'};
  for (int round = 0; round < 2000; ++round) {
    QByteArray content;
    const int length = int(random() % 40);
    for (int i = 0; i < length; ++i) {
      content += alphabet[random() % sizeof(alphabet)];
    }
    const QByteArray line = FirstLine(content);
    ASSERT_FALSE(line.contains('\n'));
    ASSERT_TRUE(content.startsWith(line));
    const qsizetype lineFeed = content.indexOf('\n');
    if (lineFeed < 0) {
      // Without an LF the whole content is the line, and a CR at its end stays.
      ASSERT_EQ(line, content);
    } else {
      // For "V\r\n" the LF is at 2 and the line has size 1, so 1 + 1 == 2 and the CR at 1 accounts
      // for the gap. The size test must come first: with the LF at 0 it is false, and content[-1]
      // is not read.
      const bool crDropped = line.size() + 1 == lineFeed && content[lineFeed - 1] == '\r';
      ASSERT_TRUE(line.size() == lineFeed || crDropped) << content.toHex().toStdString();
    }
  }
}

}  // namespace
