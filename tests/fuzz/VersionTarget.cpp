#include <QHashFunctions>
#include <QList>
#include <QString>

#include "FuzzSupport.h"
#include "FuzzTargets.h"
#include "update/VersionCheck.h"

namespace {

constexpr qsizetype kLimit = 64;

TVersionOrder Reversed(TVersionOrder order) {
  switch (order) {
    case TVersionOrder::Newer:
      return TVersionOrder::Older;
    case TVersionOrder::Older:
      return TVersionOrder::Newer;
    default:
      return order;
  }
}

// The order as a number for the transitivity check: Older < Same < Newer.
int Sign(TVersionOrder order) {
  return order == TVersionOrder::Newer ? 1 : order == TVersionOrder::Older ? -1 : 0;
}

std::string CheckFirstLine(const QByteArray& content) {
  const QByteArray line = FirstLine(content);
  if (line.contains('\n')) {
    return "the first line holds a line feed";
  }
  if (!content.startsWith(line)) {
    return "the first line is not the start of the file";
  }
  const QByteArray rest = content.mid(line.size());
  if (!rest.isEmpty() && !rest.startsWith('\n') && !rest.startsWith("\r\n")) {
    return "the first line does not end at the first line feed";
  }
  const QString text = VersionLineText(line);
  if (text.size() != line.size()) {
    return "widening the line changes its length";
  }
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (text[i].unicode() != static_cast<unsigned char>(line[i])) {
      return "widening the line changes a character";
    }
  }
  return {};
}

std::string CheckOne(const QString& text, const QByteArray& line) {
  const auto numbers = VersionNumbers(text);
  if (text.size() > kLimit && numbers) {
    return "a version text longer than the limit parsed";
  }
  if (!numbers) {
    if (CompareVersions(text, text) != TVersionOrder::Unreadable) {
      return "an unreadable text compares as readable";
    }
    return {};
  }
  if (numbers->empty()) {
    return "a version parsed to no numbers";
  }
  for (const unsigned field : *numbers) {
    if (field > 999999999u) {
      return "a version field has more than nine digits";
    }
  }
  if (CompareVersions(text, text) != TVersionOrder::Same) {
    return "a version is not the same as itself";
  }
  // The tag never changes the order: the text without its tag, or with
  // another, parses to the same numbers.
  QString untagged = text;
  if (text.endsWith(QLatin1Char(')'))) {
    const qsizetype open = text.lastIndexOf(QStringLiteral(" ("));
    if (open < 0) {
      return "a tagged version has no opening parenthesis after a blank";
    }
    untagged = text.left(open);
  }
  for (const QString& variant :
       {untagged, untagged + QStringLiteral(" (beta)"), untagged + QStringLiteral(" (rc 2)")}) {
    if (variant.size() > kLimit) {
      continue;
    }
    const auto again = VersionNumbers(variant);
    if (!again || *again != *numbers) {
      return "changing the tag changes the numbers";
    }
    if (CompareVersions(variant, text) != TVersionOrder::Same) {
      return "changing the tag changes the order";
    }
  }
  if (!untagged.startsWith(QStringLiteral("Version ")) && untagged.size() + 8 <= kLimit) {
    if (CompareVersions(QStringLiteral("Version ") + untagged, text) != TVersionOrder::Same) {
      return "the \"Version \" prefix changes the order";
    }
  }
  // A missing field counts as 0.
  if (text == untagged && text.size() + 2 <= kLimit &&
      CompareVersions(text + QStringLiteral(".0"), text) != TVersionOrder::Same) {
    return "a trailing .0 changes the order";
  }
  const QString refusal = RefusalOfOffer(text, line);
  if (!refusal.isEmpty() && CompareVersions(VersionLineText(line), text) == TVersionOrder::Newer) {
    return "a newer version is refused";
  }
  return {};
}

}  // namespace

// The input is up to three lines, each a version text; the first is also
// read as the offered line of a version file.
std::string FuzzVersion(const std::uint8_t* data, std::size_t size) {
  const QByteArray content = FuzzBytes(data, size);
  if (std::string failure = CheckFirstLine(content); !failure.empty()) {
    return failure;
  }
  const QList<QByteArray> lines = content.split('\n');
  QList<QString> texts;
  for (qsizetype i = 0; i < 3; ++i) {
    texts.append(VersionLineText(lines.value(i)));
  }
  const QByteArray offered = FirstLine(content);
  for (const QString& text : texts) {
    if (std::string failure = CheckOne(text, offered); !failure.empty()) {
      return failure;
    }
  }
  const QString current = texts[1];
  const bool equal = VersionLineText(offered) == current;
  if ((DecideUpdate(current, offered) == TCheckDecision::UpToDate) != equal) {
    return "the decision is not exact text equality";
  }
  const QString refusal = RefusalOfOffer(current, offered);
  const TVersionOrder order = CompareVersions(VersionLineText(offered), current);
  if (refusal.isEmpty() != (order == TVersionOrder::Newer)) {
    return "an offer is refused unless it is newer";
  }
  // Only a newer or an incomparable line is offered; an older or the same
  // version is told apart and never offered.
  const TCheckDecision decision = DecideUpdate(current, offered);
  const bool offeredToUser = decision == TCheckDecision::OfferUpdate;
  if (!equal &&
      offeredToUser != (order == TVersionOrder::Newer || order == TVersionOrder::Unreadable)) {
    return "an older or equal version is offered, or a newer one is not";
  }
  if (NotOfferedText(decision, current, offered).size() > 200 + 2 * kLimit) {
    return "the words quote too much of the line";
  }
  // The version file's dated comment: what parses is exactly the form it is
  // written in, and the form parses back to its time and line.
  if (const auto comment = ParseVersionFileComment(content)) {
    if (VersionFileTrustedComment(comment->signedAt, comment->line) != content) {
      return "a version file comment parses that is not in its written form";
    }
  }
  const qint64 signedAt = qint64(qHash(content) % 1000000000000u);
  const auto written = ParseVersionFileComment(VersionFileTrustedComment(signedAt, offered));
  if (!written || written->signedAt != signedAt || written->line != offered) {
    return "a written version file comment does not parse back";
  }
  // The words for the user quote at most the two version texts, each within
  // the limit, so a hostile line never reaches them whole.
  if (refusal.size() > 200 + 2 * kLimit) {
    return "the refusal quotes too much of the line";
  }
  for (qsizetype i = 0; i < 3; ++i) {
    for (qsizetype j = 0; j < 3; ++j) {
      const TVersionOrder ij = CompareVersions(texts[i], texts[j]);
      if (CompareVersions(texts[j], texts[i]) != Reversed(ij)) {
        return "the comparison is not antisymmetric";
      }
      if (ij == TVersionOrder::Unreadable) {
        continue;
      }
      for (qsizetype k = 0; k < 3; ++k) {
        const TVersionOrder jk = CompareVersions(texts[j], texts[k]);
        const TVersionOrder ik = CompareVersions(texts[i], texts[k]);
        if (jk == TVersionOrder::Unreadable) {
          continue;
        }
        if (ik == TVersionOrder::Unreadable) {
          return "readable versions compare as unreadable";
        }
        // Transitive: a >= b >= c gives a >= c, strictly if either step is.
        const int a = Sign(ij), b = Sign(jk), c = Sign(ik);
        if (a >= 0 && b >= 0 && (c < 0 || (c == 0 && (a > 0 || b > 0)))) {
          return "the comparison is not transitive";
        }
        if (a <= 0 && b <= 0 && (c > 0 || (c == 0 && (a < 0 || b < 0)))) {
          return "the comparison is not transitive";
        }
      }
    }
  }
  return {};
}
