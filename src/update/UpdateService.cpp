#include "update/UpdateService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QWidget>
#include <algorithm>

#include "update/SelfReplace.h"
#include "update/SelfUpdate.h"
#include "update/UpdateClient.h"
#include "update/Updatesuggestion.h"
#include "update/VersionCheck.h"
#include "update/VersionFileSignature.h"

namespace {

// How long the copy an update moved aside may stay in use after this one
// started: 40 attempts a quarter of a second apart.
constexpr int kOldProgramAttempts = 40;
constexpr int kOldProgramRetryMs = 250;

QString NoUpdateTitle() {
  //: The title of the message that the program is up to date, or that nothing newer can be
  //: installed.
  return TUpdateService::tr("No update available");
}

}  // namespace

TUpdateService::TUpdateService(QWidget* dialogParent, TUpdateSuggestionForm* suggestion,
                               TUpdateSettings settings, QString programPath, QObject* parent)
    : QObject(parent),
      dialogParent_(dialogParent),
      suggestion_(suggestion),
      client_(new TUpdateClient(std::move(settings), this)),
      programPath_(programPath.isEmpty() ? QCoreApplication::applicationFilePath()
                                         : std::move(programPath)) {
  connect(suggestion_, &TUpdateSuggestionForm::agreed, this, &TUpdateService::AgreeButtonClick);
  oldProgramRetry_.setInterval(kOldProgramRetryMs);
  connect(&oldProgramRetry_, &QTimer::timeout, this, [this] {
    if (::RemoveOldProgram(programPath_) || --oldProgramAttemptsLeft_ <= 0) {
      oldProgramRetry_.stop();
    }
  });
}

void TUpdateService::UpdatesCheckClick(const QString& currentVersionText) {
  if (check_ || update_) {
    return;
  }
  const TUpdateSettings& settings = client_->Settings();
  checkDeadline_ = QDeadlineTimer(settings.checkTimeLimit, Qt::PreciseTimer);
  check_ = client_->Get(kVersionFilePath, nullptr,
                        {settings.maxVersionFileBytes, settings.checkTimeLimit, {}}, this);
  connect(check_, &TFetch::finished, this,
          [this, currentVersionText] { VersionFileFetched(currentVersionText); });
}

void TUpdateService::VersionFileFetched(const QString& currentVersionText) {
  TFetch* check = check_;
  check_ = nullptr;
  check->deleteLater();
  if (!check->Succeeded()) {
    CheckFailed(check->Error());
    return;
  }
  versionFile_ = check->Body();
  serverDate_ = check->ServerDate();
  // A build without a key cannot confirm the file; it refuses every
  // download anyway, so its check stays as it always was.
  if (!ParsePublicKey(client_->Settings().publicKey)) {
    Decide(currentVersionText, FirstLine(versionFile_));
    return;
  }
  check_ = client_->Get(QByteArray(kVersionFilePath) + kSignatureSuffix, nullptr,
                        LaterCheckFetchLimits(), this);
  connect(check_, &TFetch::finished, this,
          [this, currentVersionText] { VersionSignatureFetched(currentVersionText); });
}

TFetchLimits TUpdateService::LaterCheckFetchLimits() const {
  const TUpdateSettings& settings = client_->Settings();
  // A fetch after the first gets what is left of the check's time, so that
  // the limit holds for the check as a whole.
  const auto left = std::max(std::chrono::milliseconds(1),
                             std::chrono::milliseconds(checkDeadline_.remainingTime()));
  return {settings.maxSignatureBytes, left, {}, true, settings.checkTimeLimit};
}

void TUpdateService::VersionSignatureFetched(const QString& currentVersionText) {
  TFetch* check = check_;
  check_ = nullptr;
  check->deleteLater();
  if (!check->Succeeded()) {
    CheckFailed(check->Status() == 404
                    ? tr("The published version information has no signature, so it could "
                         "not be confirmed.")
                    //: %1 is why, such as "The update server is busy. Try again later
                    //: (error 503)."
                    : tr("The signature of the published version information could not be "
                         "fetched. %1")
                          .arg(check->Error()));
    return;
  }
  const TUpdateSettings& settings = client_->Settings();
  const TVersionFileCheck verdict =
      CheckVersionFile(versionFile_, check->Body(), *ParsePublicKey(settings.publicKey),
                       QDateTime::currentSecsSinceEpoch(), settings.versionFileMaxAge, serverDate_);
  if (!verdict.Confirmed()) {
    CheckFailed(DescribeVersionFileCheck(verdict, settings.versionFileMaxAge));
    return;
  }
  Decide(currentVersionText, FirstLine(versionFile_));
}

void TUpdateService::CheckFailed(const QString& cause) {
  //: The title of the message that tells why a check for updates did not end.
  emit reported({TUpdateOutcome::CheckFailed, tr("Update check failed"), cause});
}

void TUpdateService::Decide(const QString& currentVersionText, const QByteArray& line) {
  const QString unofferable = UnofferableLineReason(line);
  if (!unofferable.isEmpty()) {
    CheckFailed(unofferable);
    return;
  }
  const TCheckDecision decision = DecideUpdate(currentVersionText, line);
  switch (decision) {
    case TCheckDecision::UpToDate:
      //: %1 is the program's name.
      emit reported({TUpdateOutcome::UpToDate, NoUpdateTitle(),
                     tr("%1 is up to date.").arg(QStringLiteral("Quorvantis"))});
      return;
    case TCheckDecision::PublishedIsOlder:
    case TCheckDecision::PublishedIsSame:
      emit reported({TUpdateOutcome::UpToDate, NoUpdateTitle(),
                     NotOfferedText(decision, currentVersionText, line)});
      return;
    case TCheckDecision::OfferUpdate:
      break;
  }
  const TUpdateSettings& settings = client_->Settings();
  // A build without a key downloads nothing, so it has nothing to confirm.
  if (!ParsePublicKey(settings.publicKey)) {
    Offer(currentVersionText, line);
    return;
  }
  const QByteArray served = ProgramFilePath(settings.platform);
  if (served.isEmpty()) {
    NotPublished();
    return;
  }
  // Only a version whose program for this system is published is offered:
  // its signature, which names the version and the platform, must be there
  // and genuine. Older copies, which never look before they offer, read the
  // same files, so nothing here changes for them.
  check_ = client_->Get(served + kSignatureSuffix, nullptr, LaterCheckFetchLimits(), this);
  connect(check_, &TFetch::finished, this,
          [this, currentVersionText, line] { ProgramSignatureFetched(currentVersionText, line); });
}

void TUpdateService::ProgramSignatureFetched(const QString& currentVersionText,
                                             const QByteArray& line) {
  TFetch* check = check_;
  check_ = nullptr;
  check->deleteLater();
  const TUpdateSettings& settings = client_->Settings();
  if (!check->Succeeded()) {
    if (check->Status() == 404) {
      NotPublished();
    } else {
      //: %1 is why, such as "The update server is busy. Try again later (error 503)."
      CheckFailed(
          tr("The signature of the new version could not be fetched. %1").arg(check->Error()));
    }
    return;
  }
  const TSignatureCheck verdict = VerifyComment(check->Body(), *ParsePublicKey(settings.publicKey),
                                                ExpectedTrustedComment(line, settings.platform));
  switch (verdict) {
    case TSignatureCheck::Valid:
      Offer(currentVersionText, line);
      return;
    case TSignatureCheck::WrongTrustedComment:
      // A genuine signature for another version or system: this system's
      // program of this version is not there.
      NotPublished();
      return;
    default:
      //: %1 is why the new version's signature was refused, such as "The new version is
      //: signed by an unknown key".
      CheckFailed(tr("%1, so it is not offered.").arg(SignatureCheckCause(verdict)));
      return;
  }
}

void TUpdateService::NotPublished() {
  emit reported({TUpdateOutcome::UpToDate, NoUpdateTitle(), NotPublishedForThisSystemText()});
}

void TUpdateService::Offer(const QString& currentVersionText, const QByteArray& line) {
  offer_ = TOffer{line, currentVersionText};
  const TCheckTexts texts = OfferTexts(currentVersionText, line);
  suggestion_->ShowFront();
  suggestion_->SetVersionTexts(texts.newVersion, texts.oldVersion);
  emit reported({TUpdateOutcome::Offered, {}, {}});
}

void TUpdateService::AgreeButtonClick() {
  if (update_ || !offer_) {
    return;
  }
  // The user agreed to what the dialog shows; a check still running could
  // only repeat or change that offer under them.
  if (check_) {
    check_->disconnect(this);
    check_->deleteLater();
    check_ = nullptr;
  }
  // A signature proves that a file is ours, not that it is newer: a replayed
  // older release with its own genuine signature must not be installed.
  const QString refusal = RefusalOfOffer(offer_->currentVersionText, offer_->line);
  if (!refusal.isEmpty()) {
    //: The title of the message that tells why an offered version was not installed.
    emit reported({TUpdateOutcome::NotInstalled, tr("Update not installed"), refusal});
    return;
  }
  update_ = new TSelfUpdate(client_, programPath_, offer_->line, dialogParent_, this);
  connect(update_, &TSelfUpdate::done, this, &TUpdateService::UpdateDone);
  update_->Start();
}

void TUpdateService::UpdateDone(const TUpdateReport& report) {
  update_->deleteLater();
  update_ = nullptr;
  emit reported(report);
}

void TUpdateService::RemoveOldProgram() {
  if (::RemoveOldProgram(programPath_)) {
    oldProgramRetry_.stop();
    return;
  }
  oldProgramAttemptsLeft_ = kOldProgramAttempts;
  oldProgramRetry_.start();
}
