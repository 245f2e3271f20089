#include "VersionCheck.h"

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

CheckDecision DecideUpdate(const QString& currentVersionText, const QByteArray& firstLine) {
  return currentVersionText == VersionLineText(firstLine) ? CheckDecision::UpToDate
                                                          : CheckDecision::OfferUpdate;
}

CheckTexts OfferTexts(const QString& currentVersionText, const QByteArray& firstLine) {
  return {QStringLiteral("New ") + VersionLineText(firstLine),
          QStringLiteral("Current ") + currentVersionText};
}

QByteArray ExpectedTrustedComment(const QByteArray& firstLine) {
  return QByteArrayLiteral("version:") + firstLine;
}
