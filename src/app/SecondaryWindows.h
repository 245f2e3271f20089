#pragma once

#include <memory>

#include "About.h"
#include "Notification.h"
#include "UpdateService.h"
#include "Updatesuggestion.h"

class TMainProjectForm;

// The About, update and notification dialogs: created hidden after the main
// window, in that order, and kept until the program ends; and the update
// service that works through them. The main window learns of the About
// dialog and the service for its menu and its FormShow. Declared after the
// main window, so that they go before it.
struct TSecondaryWindows {
  std::unique_ptr<TAboutForm> AboutForm;
  std::unique_ptr<TUpdateSuggestionForm> UpdateSuggestionForm;
  std::unique_ptr<TNotificationForm> NotificationForm;
  std::unique_ptr<TUpdateService> UpdateService;
};

TSecondaryWindows CreateSecondaryWindows(TMainProjectForm& mainWindow);
