#pragma once

#include <memory>

#include "app/About.h"
#include "app/Notification.h"
#if QUORVANTIS_SELF_UPDATE
#include "update/UpdateService.h"
#include "update/Updatesuggestion.h"
#endif

class QWidget;
class TMainProjectForm;

// The About, update and notification dialogs: created hidden after the main
// window, in that order, and kept until the program ends; and the update
// service that works through them. The main window learns of the About
// dialog and the service for its menu and its FormShow. Declared after the
// main window, so that they go before it. A build without the self-update
// has neither the update dialog nor the service.
struct TSecondaryWindows {
  std::unique_ptr<TAboutForm> AboutForm;
#if QUORVANTIS_SELF_UPDATE
  std::unique_ptr<TUpdateSuggestionForm> UpdateSuggestionForm;
#endif
  std::unique_ptr<TNotificationForm> NotificationForm;
#if QUORVANTIS_SELF_UPDATE
  std::unique_ptr<TUpdateService> UpdateService;
#endif
};

TSecondaryWindows CreateSecondaryWindows(TMainProjectForm& mainWindow);

#if QUORVANTIS_SELF_UPDATE
// What the program does with the update service's report: its message goes
// into the notification dialog, and a started new version closes the main
// window, which ends this one.
void ShowUpdateReport(const TUpdateReport& report, TNotificationForm& notification,
                      QWidget& mainWindow);
void ConnectUpdateReports(TUpdateService& service, TNotificationForm& notification,
                          QWidget& mainWindow);
#endif
