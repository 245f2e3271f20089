#include "update/VersionCheck.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Longer lines are not version texts; the limit also keeps a hostile line
// out of the words shown to the user.
constexpr qsizetype kMaxVersionText = 64;
// Nine digits reach at most 999999999, which fits a 32-bit unsigned; ten could overflow it.
constexpr qsizetype kMaxFieldDigits = 9;

// For display only: drops the prefix so a sentence can supply its own wording, and keeps a tag
// such as "(beta)".
QString WithoutPrefix(const QString& text) {
  static const QString kPrefix = QStringLiteral("Version ");
  return text.startsWith(kPrefix) ? text.mid(kPrefix.size()) : text;
}

}  // namespace

QByteArray FirstLine(const QByteArray& content) {
  const qsizetype lineFeed = content.indexOf('\n');
  if (lineFeed < 0) {
    return content;
  }
  qsizetype end = lineFeed;
  // "A\r\nB" gives "A". The test for end > 0 covers content that starts with the line feed, where
  // no byte precedes it and the line is empty.
  if (end > 0 && content[end - 1] == '\r') {
    --end;
  }
  return content.left(end);
}

QString VersionLineText(const QByteArray& line) { return QString::fromLatin1(line); }

QString UnofferableLineReason(const QByteArray& line) {
  if (line.startsWith("\xEF\xBB\xBF")) {
    //: %1 is the program's name.
    return QCoreApplication::translate(
               "VersionCheck",
               "The published version information begins with an invisible mark (a UTF-8 "
               "byte-order mark) that %1 does not read, so no version is offered. The "
               "publisher has to publish it again without the mark.")
        .arg(QStringLiteral("Quorvantis"));
  }
  if (line.size() > kMaxVersionText) {
    const int length = static_cast<int>(line.size());
    //: %n counts the characters of the line (always more than %1); %1 is the most a version
    //: text may have, 64.
    return QCoreApplication::translate(
               "VersionCheck",
               "The published version information is not a version text: its first line is %n "
               "characters long, and a version text has at most %1, so no version is offered.",
               nullptr, length)
        .arg(kMaxVersionText);
  }
  return {};
}

TCheckDecision DecideUpdate(const QString& currentVersionText, const QByteArray& firstLine) {
  const QString offered = VersionLineText(firstLine);
  // Equal texts are settled before any parsing, so a line that is not a version number still
  // counts as up to date when it matches exactly.
  if (currentVersionText == offered) {
    return TCheckDecision::UpToDate;
  }
  switch (CompareVersions(offered, currentVersionText)) {
    case TVersionOrder::Older:
      return TCheckDecision::PublishedIsOlder;
    // Reached when the texts differ but the numbers agree, as with "0.9" and "0.9.0", or when only
    // the tag differs.
    case TVersionOrder::Same:
      return TCheckDecision::PublishedIsSame;
    case TVersionOrder::Newer:
    case TVersionOrder::Unreadable:
      break;
  }
  return TCheckDecision::OfferUpdate;
}

QString NotOfferedText(TCheckDecision decision, const QString& currentVersionText,
                       const QByteArray& firstLine) {
  // Both texts parsed as version numbers here, so they are short and plain.
  const QString offered = WithoutPrefix(VersionLineText(firstLine));
  const QString current = WithoutPrefix(currentVersionText);
  switch (decision) {
    case TCheckDecision::PublishedIsOlder:
      //: %1 is the program's name; %2 and %3 are version numbers such as "0.13.1.0 (beta)".
      return QCoreApplication::translate("VersionCheck",
                                         "This copy of %1, %2, is newer than the published "
                                         "version, %3. There is nothing to update.")
          .arg(QStringLiteral("Quorvantis"), current, offered);
    case TCheckDecision::PublishedIsSame:
      //: %1 is the program's name; %2 and %3 are version numbers such as "0.13.1.0" and
      //: "0.13.1.0 (beta)": the same numbers written differently.
      return QCoreApplication::translate("VersionCheck",
                                         "This copy of %1, %2, is the same version as the "
                                         "published one, %3. There is nothing to update.")
          .arg(QStringLiteral("Quorvantis"), current, offered);
    case TCheckDecision::UpToDate:
    case TCheckDecision::OfferUpdate:
      break;
  }
  return {};
}

TCheckTexts OfferTexts(const QString& currentVersionText, const QByteArray& firstLine) {
  // Both versions are shown as the published line writes them ("Version
  // 0.14.0.0 (beta)"), in every language: only the words around them are
  // translated.
  //: The update dialog's first version line: %1 is the published line as it stands, in
  //: English, such as "Version 0.14.0.0 (beta)"; it may also be empty or any other text.
  return {QCoreApplication::translate("VersionCheck", "New %1").arg(VersionLineText(firstLine)),
          //: The update dialog's second version line: %1 is this copy's version in the
          //: published line's form, in English: "Version 0.13.1.0 (beta)".
          QCoreApplication::translate("VersionCheck", "Current %1").arg(currentVersionText)};
}

QByteArray ExpectedTrustedComment(const QByteArray& firstLine, const QByteArray& platform) {
  if (platform == kWindowsPlatform) {
    return QByteArrayLiteral("version:") + firstLine;
  }
  return QByteArrayLiteral("platform:") + platform + QByteArrayLiteral(" version:") + firstLine;
}

// Must stay the exact inverse of ParseVersionFileComment: CheckVersionFile rebuilds a parsed
// comment with it and expects the same bytes.
QByteArray VersionFileTrustedComment(qint64 signedAt, const QByteArray& firstLine) {
  return QByteArrayLiteral("timestamp:") + QByteArray::number(signedAt) +
         QByteArrayLiteral(" version:") + firstLine;
}

std::optional<TVersionFileComment> ParseVersionFileComment(const QByteArray& comment) {
  static const QByteArray kTime = QByteArrayLiteral("timestamp:");
  static const QByteArray kVersion = QByteArrayLiteral(" version:");
  if (!comment.startsWith(kTime)) {
    return std::nullopt;
  }
  // In "timestamp:1765843200 version:X" the blank is at index 20, the digits are the ten bytes
  // from 10, and the line starts at 29.
  const qsizetype blank = comment.indexOf(' ', kTime.size());
  if (blank < 0 || comment.mid(blank, kVersion.size()) != kVersion) {
    return std::nullopt;
  }
  const QByteArray digits = comment.mid(kTime.size(), blank - kTime.size());
  // Up to 12 digits keeps the number far inside qint64 (the year 33658).
  if (digits.isEmpty() || digits.size() > 12 || (digits.size() > 1 && digits[0] == '0')) {
    return std::nullopt;
  }
  // Checked by hand because toLongLong would also take a sign, as in "+5", and such a comment
  // would not rebuild to the same bytes.
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
  }
  return TVersionFileComment{digits.toLongLong(), comment.mid(blank + kVersion.size())};
}

std::optional<std::vector<unsigned>> VersionNumbers(const QString& text) {
  static const QRegularExpression kForm(
      QStringLiteral("^(?:Version )?([0-9]+(?:\\.[0-9]+)*)(?: \\([A-Za-z0-9 .-]*\\))?$"));
  if (text.size() > kMaxVersionText) {
    return std::nullopt;
  }
  const QRegularExpressionMatch match = kForm.match(text);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  std::vector<unsigned> numbers;
  for (const QString& field : match.captured(1).split(QLatin1Char('.'))) {
    if (field.size() > kMaxFieldDigits) {
      return std::nullopt;
    }
    numbers.push_back(field.toUInt());
  }
  return numbers;
}

TVersionOrder CompareVersions(const QString& offered, const QString& current) {
  auto a = VersionNumbers(offered);
  auto b = VersionNumbers(current);
  if (!a || !b) {
    return TVersionOrder::Unreadable;
  }
  // Vectors compare field by field, but a shorter one that matches so far ranks lower. Padding
  // with zeros makes 1.2 equal to 1.2.0 instead of older.
  const std::size_t fields = std::max(a->size(), b->size());
  a->resize(fields, 0);
  b->resize(fields, 0);
  if (*a > *b) return TVersionOrder::Newer;
  if (*a < *b) return TVersionOrder::Older;
  return TVersionOrder::Same;
}

QString RefusalOfOffer(const QString& currentVersionText, const QByteArray& offeredLine) {
  const QString offered = VersionLineText(offeredLine);
  switch (CompareVersions(offered, currentVersionText)) {
    case TVersionOrder::Newer:
      return {};
    case TVersionOrder::Older:
      //: %1 and %2 are version numbers such as "0.12.0.0 (beta)".
      return QCoreApplication::translate("VersionCheck",
                                         "The published version %1 is older than this one, "
                                         "%2, so it was not installed. Nothing was changed.")
          .arg(WithoutPrefix(offered), WithoutPrefix(currentVersionText));
    case TVersionOrder::Same:
      return QCoreApplication::translate("VersionCheck",
                                         "The published version is the same as this one, so "
                                         "it was not installed. Nothing was changed.");
    case TVersionOrder::Unreadable:
      break;
  }
  return QCoreApplication::translate("VersionCheck",
                                     "The published version is not a version number that can "
                                     "be compared with this one, so it was not installed. "
                                     "Nothing was changed.");
}
