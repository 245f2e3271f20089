#pragma once

#include "UpdateSettings.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;
class TAboutForm;
class TFetch;
class TNotificationForm;
class TSelfUpdate;
class TUpdateClient;
class TUpdateSuggestionForm;

// The update service as the main window meets it: Help > "Check for updates"
// calls UpdatesCheckClick, the update dialog's "Yes" reaches AgreeButtonClick
// through its agreed signal, and FormShow calls RemoveOldProgram.
class TUpdateService : public QObject {
  Q_OBJECT

 public:
  // programPath empty: the running program's own file.
  TUpdateService(QWidget* mainWindow, TAboutForm* about, TUpdateSuggestionForm* suggestion,
                 TNotificationForm* notification,
                 TUpdateSettings settings = TUpdateSettings::FromBuild(),
                 QString programPath = {}, QObject* parent = nullptr);

  // Starts an asynchronous check; does nothing while one is running.
  void UpdatesCheckClick();
  void AgreeButtonClick();
  // Deletes the copy an earlier update moved aside, if there is one.
  void RemoveOldProgram();

  bool IsChecking() const { return FCheck != nullptr; }
  bool IsUpdating() const { return FUpdate != nullptr; }
  const QString& ProgramPath() const { return FProgramPath; }
  TSelfUpdate* CurrentUpdate() const { return FUpdate; }

 signals:
  void checkFinished();
  void updateFinished(bool started);

 private:
  void CheckFinished();
  void UpdateDone(bool started, const QString& cause);

  QPointer<QWidget> FMainWindow;
  TAboutForm* FAbout;
  TUpdateSuggestionForm* FSuggestion;
  TNotificationForm* FNotification;
  TUpdateClient* FClient;
  QString FProgramPath;
  TFetch* FCheck = nullptr;
  TSelfUpdate* FUpdate = nullptr;
  // The first line that the update dialog offers, which the download's
  // signature must name.
  std::optional<QByteArray> FOfferedLine;
};
