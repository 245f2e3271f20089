#pragma once

#include <QByteArray>
#include <QString>

// The version file's first line: every byte before the first LF (the whole
// content if there is none), without a CR directly before that LF.
QByteArray FirstLine(const QByteArray& content);

// The line is 8-bit text; each byte becomes one UTF-16 code unit.
QString VersionLineText(const QByteArray& line);

enum class CheckDecision { UpToDate, OfferUpdate };

// The comparison is exact: an older published version, a different case or
// a trailing blank all count as a different version.
CheckDecision DecideUpdate(const QString& currentVersionText, const QByteArray& firstLine);

struct CheckTexts {
  QString newVersion;
  QString oldVersion;
};

// The update dialog's two captions for an offered line.
CheckTexts OfferTexts(const QString& currentVersionText, const QByteArray& firstLine);

// What the publisher's signature must carry as its trusted comment, so that a
// file signed for another version is refused.
QByteArray ExpectedTrustedComment(const QByteArray& firstLine);
