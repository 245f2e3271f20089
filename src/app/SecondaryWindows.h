#pragma once

#include <QDialog>
#include <memory>

// The About, update and notification dialogs: created hidden after the main
// window, in that order, and kept until the program ends.
struct TSecondaryWindows {
  std::unique_ptr<QDialog> AboutForm;
  std::unique_ptr<QDialog> UpdateSuggestionForm;
  std::unique_ptr<QDialog> NotificationForm;
};

TSecondaryWindows CreateSecondaryWindows();
