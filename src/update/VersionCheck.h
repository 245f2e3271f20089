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

// Empty when the line can be shown as a version text; otherwise why it is
// not offered, in words for the user: a line that begins with a UTF-8
// byte-order mark (the programs compare the line as 8-bit text, so the mark
// would be shown, and no signature could name the line without it), or one
// longer than any version text.
QString UnofferableLineReason(const QByteArray& line);

enum class TCheckDecision { UpToDate, OfferUpdate, PublishedIsOlder, PublishedIsSame };

// Equal texts are up to date. Otherwise the numbers decide: a published
// version that is older than or numerically the same as this one is not
// offered (offering it could only end in a refusal at "Yes"). A line whose
// numbers cannot be read is offered, and refused at "Yes" with its words.
TCheckDecision DecideUpdate(const QString& currentVersionText, const QByteArray& firstLine);

// The words for a published version that is not offered; empty for the
// other decisions.
QString NotOfferedText(TCheckDecision decision, const QString& currentVersionText,
                       const QByteArray& firstLine);

struct TCheckTexts {
  QString newVersion;
  QString oldVersion;
};

// The update dialog's two captions for an offered line.
TCheckTexts OfferTexts(const QString& currentVersionText, const QByteArray& firstLine);

// The platform whose program the Windows build downloads. Its program's
// trusted comment keeps the form copies installed before platforms were
// named compare byte for byte with: "version:" + the line. Every other
// platform's comment starts with "platform:", so a comment of one form can
// never equal one of the other, and no build accepts another platform's
// program.
inline constexpr char kWindowsPlatform[] = "windows-x86_64";

// What the publisher's signature of the program must carry as its trusted
// comment, so that a file signed for another version or another platform is
// refused.
QByteArray ExpectedTrustedComment(const QByteArray& firstLine,
                                  const QByteArray& platform = kWindowsPlatform);

// The version file's signature carries the time of signing and the whole
// first line: "timestamp:1765843200 version:Version 0.13.2.0 (beta)", the
// time in seconds since 1970-01-01 UTC, decimal, without leading zeros.
QByteArray VersionFileTrustedComment(qint64 signedAt, const QByteArray& firstLine);

struct TVersionFileComment {
  qint64 signedAt = 0;
  QByteArray line;
};

// Reads a comment of the form above; nothing else parses.
std::optional<TVersionFileComment> ParseVersionFileComment(const QByteArray& comment);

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
