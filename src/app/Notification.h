#pragma once

#include "dialogs/DialogFrame.h"

class QLabel;
class QPushButton;

// A one-message box: its user sets the title and the text, then shows it.
// At 355 x 115 for a message that fits one line of the label's least width;
// a longer one widens the label to the right, and past a readable width the
// message wraps onto more lines. The dialog grows with its label, so every
// message is seen whole.
class TNotificationForm : public TDialogFrame {
  Q_OBJECT

 public:
  explicit TNotificationForm(QWidget* mainWindow);

  // Sets the window title and the message, then shows the dialog in front.
  void ShowMessage(const QString& title, const QString& text);

  QLabel* NotificationTextLabel;
  QPushButton* AgreeButton;

 public slots:
  void AgreeButtonClick();

 private:
  void FitToMessage();
};
