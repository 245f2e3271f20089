#pragma once

#include "DialogFrame.h"

class QLabel;
class QPushButton;

// A one-message box: its user sets the title and the text, then shows it.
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
};
