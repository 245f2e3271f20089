#include "update/UpdateService.h"

#include "update/SelfReplace.h"
#include "update/SelfUpdate.h"
#include "update/UpdateClient.h"
#include "update/Updatesuggestion.h"
#include "update/VersionCheck.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// How long the copy an update moved aside may stay in use after this one
// started: 40 attempts a quarter of a second apart.
constexpr int kOldProgramAttempts = 40;
constexpr int kOldProgramRetryMs = 250;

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
  check_ = client_->Get(kVersionFilePath, nullptr,
                        {settings.maxVersionFileBytes, settings.checkTimeLimit, {}}, this);
  connect(check_, &TFetch::finished, this,
          [this, currentVersionText] { CheckFinished(currentVersionText); });
}

void TUpdateService::CheckFinished(const QString& currentVersionText) {
  TFetch* check = check_;
  check_ = nullptr;
  check->deleteLater();

  if (!check->Succeeded()) {
    emit reported({TUpdateOutcome::CheckFailed, QStringLiteral("Update check failed"),
                   check->Error()});
    return;
  }
  const QByteArray line = FirstLine(check->Body());
  if (DecideUpdate(currentVersionText, line) == TCheckDecision::UpToDate) {
    emit reported({TUpdateOutcome::UpToDate, QStringLiteral("No update available"),
                   QStringLiteral("Quorvantis is up to date.")});
    return;
  }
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
    emit reported({TUpdateOutcome::NotInstalled, QStringLiteral("Update not installed"), refusal});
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
