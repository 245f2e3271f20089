#include "SecondaryWindows.h"

#include "Quorvantis.h"

TSecondaryWindows CreateSecondaryWindows(TMainProjectForm& mainWindow) {
  TSecondaryWindows windows;
  windows.AboutForm = std::make_unique<TAboutForm>(&mainWindow);
  windows.UpdateSuggestionForm = std::make_unique<TUpdateSuggestionForm>(&mainWindow);
  windows.NotificationForm = std::make_unique<TNotificationForm>(&mainWindow);
  windows.UpdateService = std::make_unique<TUpdateService>(
      &mainWindow, windows.AboutForm.get(), windows.UpdateSuggestionForm.get(),
      windows.NotificationForm.get());
  mainWindow.AboutForm = windows.AboutForm.get();
  mainWindow.UpdateService = windows.UpdateService.get();
  return windows;
}
