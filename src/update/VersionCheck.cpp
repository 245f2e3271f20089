#include "update/VersionCheck.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Longer lines are not version texts; the limit also keeps a hostile line
// out of the words shown to the user.
constexpr qsizetype kMaxVersionText = 64;
constexpr qsizetype kMaxFieldDigits = 9;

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
  if (end > 0 && content[end - 1] == '\r') {
    --end;
  }
  return content.left(end);
}

QString VersionLineText(const QByteArray& line) { return QString::fromLatin1(line); }

TCheckDecision DecideUpdate(const QString& currentVersionText, const QByteArray& firstLine) {
  return currentVersionText == VersionLineText(firstLine) ? TCheckDecision::UpToDate
                                                          : TCheckDecision::OfferUpdate;
}

TCheckTexts OfferTexts(const QString& currentVersionText, const QByteArray& firstLine) {
  return {QStringLiteral("New ") + VersionLineText(firstLine),
          QStringLiteral("Current ") + currentVersionText};
}

QByteArray ExpectedTrustedComment(const QByteArray& firstLine) {
  return QByteArrayLiteral("version:") + firstLine;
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
      return QStringLiteral("The published version %1 is older than this one, %2, so it was not "
                            "installed. Nothing was changed.")
          .arg(WithoutPrefix(offered), WithoutPrefix(currentVersionText));
    case TVersionOrder::Same:
      return QStringLiteral("The published version is the same as this one, so it was not "
                            "installed. Nothing was changed.");
    case TVersionOrder::Unreadable:
      break;
  }
  return QStringLiteral("The published version is not a version number that can be compared "
                        "with this one, so it was not installed. Nothing was changed.");
}
