#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <optional>

#include "update/UpdateClient.h"
#include "update/UpdateReport.h"
#include "update/UpdateSettings.h"

class QWidget;
class TFetch;
class TSelfUpdate;
class TUpdateClient;
class TUpdateSuggestionForm;

// The update service as the program meets it: Help > "Check for updates"
// calls UpdatesCheckClick with the version text the program shows, the update
// dialog's "Yes" reaches AgreeButtonClick through its agreed signal, and the
// first showing of the main window calls RemoveOldProgram. Every check and
// every update attempt ends with exactly one reported() signal; showing its
// message is the program's business.
class TUpdateService : public QObject {
  Q_OBJECT

 public:
  // dialogParent: the window the download's progress dialog belongs to.
  // programPath empty: the running program's own file.
  TUpdateService(QWidget* dialogParent, TUpdateSuggestionForm* suggestion,
                 TUpdateSettings settings = TUpdateSettings::FromBuild(), QString programPath = {},
                 QObject* parent = nullptr);

  // Starts an asynchronous check; does nothing while a check or an update
  // runs.
  void UpdatesCheckClick(const QString& currentVersionText);
  void AgreeButtonClick();
  // Deletes the copy an earlier update moved aside, if there is one. While
  // it cannot be deleted, tries again for a few seconds: on Windows the copy
  // that started this one is still running for a moment, and a running
  // program's file cannot be deleted there.
  void RemoveOldProgram();

  bool IsChecking() const { return check_ != nullptr; }
  const QString& ProgramPath() const { return programPath_; }
  TSelfUpdate* CurrentUpdate() const { return update_; }

 signals:
  void reported(const TUpdateReport& report);

 private:
  struct TOffer {
    // The first line the update dialog shows, which the download's
    // signature must name.
    QByteArray line;
    QString currentVersionText;
  };

  void VersionFileFetched(const QString& currentVersionText);
  void VersionSignatureFetched(const QString& currentVersionText);
  void Decide(const QString& currentVersionText, const QByteArray& line);
  void ProgramSignatureFetched(const QString& currentVersionText, const QByteArray& line);
  void Offer(const QString& currentVersionText, const QByteArray& line);
  // Nothing to offer: no program of the version is published for this system.
  void NotPublished();
  void CheckFailed(const QString& cause);
  // The limits of a signature fetched later in the check.
  TFetchLimits LaterCheckFetchLimits() const;
  void UpdateDone(const TUpdateReport& report);

  QPointer<QWidget> dialogParent_;
  TUpdateSuggestionForm* suggestion_;
  TUpdateClient* client_;
  QString programPath_;
  TFetch* check_ = nullptr;
  // The whole check, all of its fetches, ends by this deadline.
  QDeadlineTimer checkDeadline_;
  QByteArray versionFile_;
  // The update server's clock as the version file's reply told it.
  std::optional<qint64> serverDate_;
  TSelfUpdate* update_ = nullptr;
  std::optional<TOffer> offer_;
  QTimer oldProgramRetry_;
  int oldProgramAttemptsLeft_ = 0;
};
