#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The version file's first line: every byte before the first LF (the whole
// content if there is none), without a CR directly before that LF.
QByteArray FirstLine(const QByteArray& content);

// The line is 8-bit text; each byte becomes one UTF-16 code unit.
QString VersionLineText(const QByteArray& line);

enum class TCheckDecision { UpToDate, OfferUpdate };

// The comparison is exact: an older published version, a different case or
// a trailing blank all count as a different version, and the update dialog
// shows both.
TCheckDecision DecideUpdate(const QString& currentVersionText, const QByteArray& firstLine);

struct TCheckTexts {
  QString newVersion;
  QString oldVersion;
};

// The update dialog's two captions for an offered line.
TCheckTexts OfferTexts(const QString& currentVersionText, const QByteArray& firstLine);

// What the publisher's signature must carry as its trusted comment, so that a
// file signed for another version is refused.
QByteArray ExpectedTrustedComment(const QByteArray& firstLine);

// The numbers of a version text: "Version " (optional), dotted decimal
// fields, and optionally a blank and a parenthesised tag such as "(beta)".
// Nothing else parses.
std::optional<std::vector<unsigned>> VersionNumbers(const QString& text);

enum class TVersionOrder { Newer, Same, Older, Unreadable };

// Field by field as numbers (0.9 < 0.10), a missing field counting as 0;
// the tag plays no part. Unreadable when either text does not parse.
TVersionOrder CompareVersions(const QString& offered, const QString& current);

// Empty when the offered line names a newer version than the current one;
// otherwise why it is not installed, in words for the user.
QString RefusalOfOffer(const QString& currentVersionText, const QByteArray& offeredLine);
