#include "update/VersionFileSignature.h"

#include <QBuffer>
#include <QDateTime>

#include "update/VersionCheck.h"

namespace {

QString UtcText(qint64 secondsSinceEpoch) {
  return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
}

QString DaysText(std::chrono::seconds duration) {
  const qint64 days = std::chrono::duration_cast<std::chrono::hours>(duration).count() / 24;
  return days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(days);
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
  const QString unconfirmed = QStringLiteral(", so it could not be confirmed.");
  switch (check.signature) {
    case TSignatureCheck::Valid:
      break;
    case TSignatureCheck::MalformedSignature:
    case TSignatureCheck::UnsupportedAlgorithm:
      return QStringLiteral("The signature of the published version information is damaged") +
             unconfirmed;
    case TSignatureCheck::OtherKey:
      return QStringLiteral("The published version information is signed by an unknown key") +
             unconfirmed;
    case TSignatureCheck::BadSignature:
    case TSignatureCheck::BadCommentSignature:
      return QStringLiteral(
                 "The published version information does not match its signature "
                 "(bad signature)") +
             unconfirmed;
    case TSignatureCheck::WrongTrustedComment:
      if (check.undatedComment) {
        return QStringLiteral(
            "The published version information carries a genuine signature, but without the "
            "date of signing in the form Quorvantis reads, so it could not be confirmed. The "
            "publisher has to sign it again.");
      }
      return QStringLiteral(
                 "The signature of the published version information names another "
                 "version") +
             unconfirmed;
    case TSignatureCheck::UnreadableFile:
      return QStringLiteral("The published version information could not be read") + unconfirmed;
  }
  switch (check.age) {
    case TVersionFileCheck::TAge::Current:
      break;
    case TVersionFileCheck::TAge::Stale:
      return QStringLiteral(
                 "The published version information is out of date: it was signed "
                 "on %1, more than %2 ago, so it could not be confirmed. Try again "
                 "later.")
          .arg(UtcText(check.signedAt), DaysText(maxAge));
    case TVersionFileCheck::TAge::Future:
      return QStringLiteral(
                 "The published version information is signed with a date ahead of "
                 "this computer's clock (%1), so it could not be confirmed. The clock "
                 "of this computer or of the update server is wrong.")
          .arg(UtcText(check.signedAt));
    case TVersionFileCheck::TAge::ClockAhead:
    case TVersionFileCheck::TAge::ClockBehind:
      return QStringLiteral(
                 "This computer's clock is %1: it says %2, but the update server's clock says "
                 "%3. By the server's clock the published version information (signed on %4) "
                 "is current, but by this computer's it is not, so it could not be confirmed. "
                 "Set this computer's date and time right and check again.")
          .arg(check.age == TVersionFileCheck::TAge::ClockAhead ? QStringLiteral("ahead")
                                                                : QStringLiteral("behind"),
               UtcText(check.now), UtcText(check.serverNow), UtcText(check.signedAt));
  }
  return {};
}
