#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <optional>

#include "update/Signature.h"

// The version file is signed beside the program, with a trusted comment that
// binds its first line and the time of signing (VersionFileTrustedComment).
// Without it, whoever answers for the update host could serve an old file
// for ever and keep "up to date" on screen: the date makes such a file
// expire.
struct TVersionFileCheck {
  // ClockAhead and ClockBehind: old or ahead by this computer's clock, but
  // current by the update server's, which disagrees with this one.
  enum class TAge { Current, Stale, Future, ClockAhead, ClockBehind };

  TSignatureCheck signature = TSignatureCheck::MalformedSignature;
  TAge age = TAge::Current;
  qint64 signedAt = 0;
  qint64 now = 0;
  qint64 serverNow = 0;
  // A genuine signature whose comment is not of the dated form (signature
  // is WrongTrustedComment then).
  bool undatedComment = false;

  bool Confirmed() const { return signature == TSignatureCheck::Valid && age == TAge::Current; }
};

// A signature may be dated at most this far after the computer's clock; more
// means that one of the two clocks is wrong.
inline constexpr std::chrono::seconds kVersionFileClockSlack = std::chrono::hours(24);

// Both signatures must verify with the key, the trusted comment must have
// the dated form and name exactly the file's first line, and the time of
// signing must lie within maxAge before now (seconds since 1970 UTC).
// serverNow: the update server's clock, if it told it; when the file's age
// is wrong by this computer's clock but right by the server's, and the two
// clocks disagree by more than the slack, this computer's clock is named.
TVersionFileCheck CheckVersionFile(const QByteArray& content, const QByteArray& signatureText,
                                   const TMinisignPublicKey& key, qint64 now,
                                   std::chrono::seconds maxAge,
                                   std::optional<qint64> serverNow = std::nullopt);

// Empty when the file is confirmed; otherwise why it is not, in words for the
// user.
QString DescribeVersionFileCheck(const TVersionFileCheck& check, std::chrono::seconds maxAge);
