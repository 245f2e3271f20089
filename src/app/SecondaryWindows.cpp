#include "SecondaryWindows.h"

namespace {

std::unique_ptr<QDialog> HiddenDialog(const QString& title) {
  auto dialog = std::make_unique<QDialog>();
  dialog->setWindowTitle(title);
  return dialog;
}

}  // namespace

TSecondaryWindows CreateSecondaryWindows() {
  TSecondaryWindows windows;
  windows.AboutForm = HiddenDialog(QStringLiteral("About Quorvantis"));
  windows.UpdateSuggestionForm = HiddenDialog(QStringLiteral("Update available"));
  windows.NotificationForm = HiddenDialog(QStringLiteral("Quorvantis"));
  return windows;
}
