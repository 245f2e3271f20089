#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>

#include "update/Signature.h"

// The version file is signed beside the program, with a trusted comment that
// binds its first line and the time of signing (VersionFileTrustedComment).
// Without it, whoever answers for the update host could serve an old file
// for ever and keep "up to date" on screen: the date makes such a file
// expire.
struct TVersionFileCheck {
  enum class TAge { Current, Stale, Future };

  TSignatureCheck signature = TSignatureCheck::MalformedSignature;
  TAge age = TAge::Current;
  qint64 signedAt = 0;

  bool Confirmed() const { return signature == TSignatureCheck::Valid && age == TAge::Current; }
};

// A signature may be dated at most this far after the computer's clock; more
// means that one of the two clocks is wrong.
inline constexpr std::chrono::seconds kVersionFileClockSlack = std::chrono::hours(24);

// Both signatures must verify with the key, the trusted comment must have
// the dated form and name exactly the file's first line, and the time of
// signing must lie within maxAge before now (seconds since 1970 UTC).
TVersionFileCheck CheckVersionFile(const QByteArray& content, const QByteArray& signatureText,
                                   const TMinisignPublicKey& key, qint64 now,
                                   std::chrono::seconds maxAge);

// Empty when the file is confirmed; otherwise why it is not, in words for the
// user.
QString DescribeVersionFileCheck(const TVersionFileCheck& check, std::chrono::seconds maxAge);
