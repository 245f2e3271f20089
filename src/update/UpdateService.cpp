#include "UpdateService.h"

#include "About.h"
#include "Notification.h"
#include "SelfReplace.h"
#include "SelfUpdate.h"
#include "UpdateClient.h"
#include "Updatesuggestion.h"
#include "VersionCheck.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

// Only the first line counts; a larger file is not a version file.
constexpr qint64 kMaxVersionFileBytes = 64 * 1024;

}  // namespace

TUpdateService::TUpdateService(QWidget* mainWindow, TAboutForm* about,
                               TUpdateSuggestionForm* suggestion, TNotificationForm* notification,
                               TUpdateSettings settings, QString programPath, QObject* parent)
    : QObject(parent),
      FMainWindow(mainWindow),
      FAbout(about),
      FSuggestion(suggestion),
      FNotification(notification),
      FClient(new TUpdateClient(std::move(settings), this)),
      FProgramPath(programPath.isEmpty() ? QCoreApplication::applicationFilePath()
                                         : std::move(programPath)) {
  connect(FSuggestion, &TUpdateSuggestionForm::agreed, this, &TUpdateService::AgreeButtonClick);
}

void TUpdateService::UpdatesCheckClick() {
  if (FCheck || FUpdate) {
    return;
  }
  FCheck = FClient->Get(kVersionFilePath, nullptr, kMaxVersionFileBytes,
                        FClient->Settings().checkTimeLimit, TimeLimit::Total, this);
  connect(FCheck, &TFetch::finished, this, &TUpdateService::CheckFinished);
}

void TUpdateService::CheckFinished() {
  TFetch* check = FCheck;
  FCheck = nullptr;
  check->deleteLater();

  if (!check->Succeeded()) {
    FNotification->ShowMessage(QStringLiteral("Update check failed"), check->Error());
  } else {
    const QByteArray line = FirstLine(check->Body());
    const QString current = FAbout->VersionLabel->text();
    if (DecideUpdate(current, line) == CheckDecision::UpToDate) {
      FNotification->ShowMessage(QStringLiteral("No update available"),
                                 QStringLiteral("Quorvantis is up to date."));
    } else {
      FOfferedLine = line;
      const CheckTexts texts = OfferTexts(current, line);
      FSuggestion->ShowFront();
      FSuggestion->SetVersionTexts(texts.newVersion, texts.oldVersion);
    }
  }
  emit checkFinished();
}

void TUpdateService::AgreeButtonClick() {
  if (FUpdate || !FOfferedLine) {
    return;
  }
  // The user agreed to what the dialog shows; a check still running could
  // only repeat or change that offer under them.
  if (FCheck) {
    FCheck->disconnect(this);
    FCheck->deleteLater();
    FCheck = nullptr;
  }
  FUpdate = new TSelfUpdate(FClient, FProgramPath, *FOfferedLine, FMainWindow, this);
  connect(FUpdate, &TSelfUpdate::done, this, &TUpdateService::UpdateDone);
  FUpdate->Start();
}

void TUpdateService::UpdateDone(bool started, const QString& cause) {
  FUpdate->deleteLater();
  FUpdate = nullptr;
  if (started) {
    if (FMainWindow) {
      FMainWindow->close();
    }
  } else {
    FNotification->ShowMessage(QStringLiteral("Update failed"), cause);
  }
  emit updateFinished(started);
}

void TUpdateService::RemoveOldProgram() { ::RemoveOldProgram(FProgramPath); }
