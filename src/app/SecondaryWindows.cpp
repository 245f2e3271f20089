/*
 * Builds the dialogs around the main window and turns update reports into something the user sees.
 * The returned struct owns the objects, while the main window gets plain pointers that stay null
 * until this has run. With self-update, each report the service emits goes through
 * ShowUpdateReport.
 */
#include "app/SecondaryWindows.h"

#include "app/Quorvantis.h"

TSecondaryWindows CreateSecondaryWindows(TMainProjectForm& mainWindow) {
  TSecondaryWindows windows;
  windows.AboutForm = std::make_unique<TAboutForm>(&mainWindow);
#if QUORVANTIS_SELF_UPDATE
  windows.UpdateSuggestionForm = std::make_unique<TUpdateSuggestionForm>(&mainWindow);
#endif
  windows.NotificationForm = std::make_unique<TNotificationForm>(&mainWindow);
#if QUORVANTIS_SELF_UPDATE
  // The service is handed the suggestion dialog's pointer, so that dialog must be created first.
  windows.UpdateService =
      std::make_unique<TUpdateService>(&mainWindow, windows.UpdateSuggestionForm.get());
  ConnectUpdateReports(*windows.UpdateService, *windows.NotificationForm, mainWindow);
  mainWindow.UpdateService = windows.UpdateService.get();
#endif
  mainWindow.AboutForm = windows.AboutForm.get();
  mainWindow.NotificationForm = windows.NotificationForm.get();
  // Returning moves only the owning pointers; the objects stay where they are, so the addresses
  // stored above remain valid.
  return windows;
}

#if QUORVANTIS_SELF_UPDATE
void ShowUpdateReport(const TUpdateReport& report, TNotificationForm& notification,
                      QWidget& mainWindow) {
  switch (report.outcome) {
    case TUpdateOutcome::Offered:
      return;
    case TUpdateOutcome::Started:
      mainWindow.close();
      return;
    case TUpdateOutcome::UpToDate:
    case TUpdateOutcome::CheckFailed:
    case TUpdateOutcome::NotInstalled:
    case TUpdateOutcome::UpdateFailed:
      notification.ShowMessage(report.title, report.text);
      return;
  }
}

void ConnectUpdateReports(TUpdateService& service, TNotificationForm& notification,
                          QWidget& mainWindow) {
  // With the dialog as context, the connection ends when it is destroyed, before the captured
  // reference could dangle.
  QObject::connect(&service, &TUpdateService::reported, &notification,
                   [&notification, &mainWindow](const TUpdateReport& report) {
                     ShowUpdateReport(report, notification, mainWindow);
                   });
}
#endif
