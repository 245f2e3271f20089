#include "VersionCheck.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const QString kCurrent = QStringLiteral("Version 0.13.1.0 (beta)");

struct LineCase {
  const char* name;
  QByteArray content;
  QByteArray line;
  CheckDecision decision;
};

TEST(VersionCheck, FirstLineAndDecision) {
  const LineCase cases[] = {
      {"equal with LF", "Version 0.13.1.0 (beta)\nignored", "Version 0.13.1.0 (beta)",
       CheckDecision::UpToDate},
      {"equal without LF", "Version 0.13.1.0 (beta)", "Version 0.13.1.0 (beta)",
       CheckDecision::UpToDate},
      {"CRLF", "Version 0.13.1.0 (beta)\r\nx", "Version 0.13.1.0 (beta)", CheckDecision::UpToDate},
      {"only the CR before LF is dropped", "Version 0.13.1.0 (beta)\r\r\n",
       "Version 0.13.1.0 (beta)\r", CheckDecision::OfferUpdate},
      {"lone CR is kept", "Version 0.13.1.0 (beta)\r", "Version 0.13.1.0 (beta)\r",
       CheckDecision::OfferUpdate},
      {"newer", "Version 0.14.0.0 (beta)\n", "Version 0.14.0.0 (beta)", CheckDecision::OfferUpdate},
      {"older", "Version 0.12.0.0 (beta)\n", "Version 0.12.0.0 (beta)", CheckDecision::OfferUpdate},
      {"trailing blank", "Version 0.13.1.0 (beta) \n", "Version 0.13.1.0 (beta) ",
       CheckDecision::OfferUpdate},
      {"letter case", "version 0.13.1.0 (beta)\n", "version 0.13.1.0 (beta)",
       CheckDecision::OfferUpdate},
      {"no prefix", "0.13.1.0 (beta)\n", "0.13.1.0 (beta)", CheckDecision::OfferUpdate},
      {"empty first line", "\nVersion 0.13.1.0 (beta)\n", "", CheckDecision::OfferUpdate},
      {"CR only line", "\r\nVersion 0.13.1.0 (beta)\n", "", CheckDecision::OfferUpdate},
      {"empty file", "", "", CheckDecision::OfferUpdate},
      {"NUL byte inside", QByteArray("Version 0.13.1.0\0 (beta)\n", 25),
       QByteArray("Version 0.13.1.0\0 (beta)", 24), CheckDecision::OfferUpdate},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstLine(c.content), c.line);
    EXPECT_EQ(DecideUpdate(kCurrent, FirstLine(c.content)), c.decision);
  }
}

TEST(VersionCheck, OfferTextsAndTrustedComment) {
  const CheckTexts texts = OfferTexts(kCurrent, "Version 0.14.0.0 (beta)");
  EXPECT_EQ(texts.newVersion, "New Version 0.14.0.0 (beta)");
  EXPECT_EQ(texts.oldVersion, "Current Version 0.13.1.0 (beta)");
  EXPECT_EQ(OfferTexts(kCurrent, "").newVersion, "New ");
  EXPECT_EQ(ExpectedTrustedComment("Version 0.14.0.0 (beta)"), "version:Version 0.14.0.0 (beta)");
  // 8-bit bytes widen one to one, so no byte can alias another version text.
  EXPECT_EQ(VersionLineText("\xE9\xFF").size(), 2);
  EXPECT_EQ(VersionLineText("\xE9").at(0).unicode(), 0xE9);
}

TEST(VersionCheck, RandomContentGivesThePrefixBeforeTheFirstLineFeed) {
  std::mt19937 random(20240611);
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
      ASSERT_EQ(line, content);
    } else {
      const bool crDropped = line.size() + 1 == lineFeed && content[lineFeed - 1] == '\r';
      ASSERT_TRUE(line.size() == lineFeed || crDropped) << content.toHex().toStdString();
    }
  }
}

}  // namespace
