#include "update/VersionFileSignature.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>

#include "update/VersionCheck.h"

namespace {

// Shown in UTC whatever the computer's time zone; the quotes in the format keep the letters UTC
// literal.
QString UtcText(qint64 secondsSinceEpoch) {
  return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
}

QString DaysText(std::chrono::seconds duration) {
  const qint64 days = std::chrono::duration_cast<std::chrono::hours>(duration).count() / 24;
  // The one is its own text so that English reads right with no catalog
  // loaded; a language whose plural forms group 1 with other numbers gives
  // both texts the same words.
  const int count = static_cast<int>(days);
  return count == 1
             ? QCoreApplication::translate("VersionFileSignature", "1 day")
             : QCoreApplication::translate("VersionFileSignature", "%n days", nullptr, count);
}

}  // namespace

TVersionFileCheck CheckVersionFile(const QByteArray& content, const QByteArray& signatureText,
                                   const TMinisignPublicKey& key, qint64 now,
                                   std::chrono::seconds maxAge, std::optional<qint64> serverNow) {
  TVersionFileCheck result;
  result.now = now;
  const auto signature = ParseSignature(signatureText);
  const auto comment =
      signature ? ParseVersionFileComment(signature->trustedComment) : std::nullopt;
  // The comment is rebuilt from its time and the file's own first line, so
  // only a comment naming exactly that line compares equal. A comment of
  // another form is compared with itself, which tells a genuine signature
  // with the wrong form from a forged one.
  const QByteArray expected = comment
                                  ? VersionFileTrustedComment(comment->signedAt, FirstLine(content))
                                  : (signature ? signature->trustedComment : QByteArray());
  QByteArray copy = content;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  result.signature = VerifyDetached(buffer, signatureText, key, expected);
  if (result.signature == TSignatureCheck::Valid && !comment) {
    // A genuine signature whose comment is not of the dated form: a
    // program's signature, say, served in the version file's place, or one
    // made by hand without the date.
    result.signature = TSignatureCheck::WrongTrustedComment;
    result.undatedComment = true;
  }
  if (result.signature != TSignatureCheck::Valid) {
    return result;
  }
  result.signedAt = comment->signedAt;
  if (result.signedAt - now > kVersionFileClockSlack.count()) {
    result.age = TVersionFileCheck::TAge::Future;
  } else if (now - result.signedAt > maxAge.count()) {
    result.age = TVersionFileCheck::TAge::Stale;
  }
  if (result.age != TVersionFileCheck::TAge::Current && serverNow) {
    const bool currentByServer = result.signedAt - *serverNow <= kVersionFileClockSlack.count() &&
                                 *serverNow - result.signedAt <= maxAge.count();
    const qint64 skew = now - *serverNow;
    if (currentByServer &&
        (skew > kVersionFileClockSlack.count() || -skew > kVersionFileClockSlack.count())) {
      result.age =
          skew > 0 ? TVersionFileCheck::TAge::ClockAhead : TVersionFileCheck::TAge::ClockBehind;
      result.serverNow = *serverNow;
    }
  }
  return result;
}

QString DescribeVersionFileCheck(const TVersionFileCheck& check, std::chrono::seconds maxAge) {
  //: %1 is why the published version information was not trusted, such as "The published
  //: version information is signed by an unknown key".
  const auto unconfirmed = [](const QString& cause) {
    return QCoreApplication::translate("VersionFileSignature", "%1, so it could not be confirmed.")
        .arg(cause);
  };
  switch (check.signature) {
    case TSignatureCheck::Valid:
      break;
    case TSignatureCheck::MalformedSignature:
    case TSignatureCheck::UnsupportedAlgorithm:
      return unconfirmed(QCoreApplication::translate(
          "VersionFileSignature", "The signature of the published version information is damaged"));
    case TSignatureCheck::OtherKey:
      return unconfirmed(QCoreApplication::translate(
          "VersionFileSignature", "The published version information is signed by an unknown key"));
    case TSignatureCheck::BadSignature:
    case TSignatureCheck::BadCommentSignature:
      return unconfirmed(QCoreApplication::translate(
          "VersionFileSignature",
          "The published version information does not match its signature (bad signature)"));
    case TSignatureCheck::WrongTrustedComment:
      if (check.undatedComment) {
        //: %1 is the program's name.
        return QCoreApplication::translate(
                   "VersionFileSignature",
                   "The published version information carries a genuine signature, but without "
                   "the date of signing in the form %1 reads, so it could not be confirmed. The "
                   "publisher has to sign it again.")
            .arg(QStringLiteral("Quorvantis"));
      }
      return unconfirmed(QCoreApplication::translate(
          "VersionFileSignature",
          "The signature of the published version information names another version"));
    case TSignatureCheck::UnreadableFile:
      return unconfirmed(QCoreApplication::translate(
          "VersionFileSignature", "The published version information could not be read"));
  }
  switch (check.age) {
    case TVersionFileCheck::TAge::Current:
      break;
    case TVersionFileCheck::TAge::Stale:
      //: %1 is a time such as "2026-01-15 08:00 UTC"; %2 a number of days, such as "30 days".
      return QCoreApplication::translate(
                 "VersionFileSignature",
                 "The published version information is out of date: it was signed on %1, more "
                 "than %2 ago, so it could not be confirmed. Try again later.")
          .arg(UtcText(check.signedAt), DaysText(maxAge));
    case TVersionFileCheck::TAge::Future:
      //: %1 is a time such as "2026-01-15 08:00 UTC".
      return QCoreApplication::translate(
                 "VersionFileSignature",
                 "The published version information is signed with a date ahead of this "
                 "computer's clock (%1), so it could not be confirmed. The clock of this "
                 "computer or of the update server is wrong.")
          .arg(UtcText(check.signedAt));
    case TVersionFileCheck::TAge::ClockAhead:
      //: %1, %2 and %3 are times such as "2026-01-15 08:00 UTC": this computer's, the
      //: update server's and the time of signing.
      return QCoreApplication::translate(
                 "VersionFileSignature",
                 "This computer's clock is ahead: it says %1, but the update server's clock says "
                 "%2. By the server's clock the published version information (signed on %3) is "
                 "current, but by this computer's it is not, so it could not be confirmed. Set "
                 "this computer's date and time right and check again.")
          .arg(UtcText(check.now), UtcText(check.serverNow), UtcText(check.signedAt));
    case TVersionFileCheck::TAge::ClockBehind:
      //: %1, %2 and %3 are times such as "2026-01-15 08:00 UTC": this computer's, the
      //: update server's and the time of signing.
      return QCoreApplication::translate(
                 "VersionFileSignature",
                 "This computer's clock is behind: it says %1, but the update server's clock "
                 "says %2. By the server's clock the published version information (signed on "
                 "%3) is current, but by this computer's it is not, so it could not be confirmed. "
                 "Set this computer's date and time right and check again.")
          .arg(UtcText(check.now), UtcText(check.serverNow), UtcText(check.signedAt));
  }
  return {};
}
