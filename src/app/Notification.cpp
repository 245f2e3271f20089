#include "Notification.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kLabelMinWidth = 340;

}  // namespace

TNotificationForm::TNotificationForm(QWidget* mainWindow)
    : TDialogFrame(mainWindow, 355, 115, QStringLiteral("Quorvantis")) {
  AgreeButton = new QPushButton(QStringLiteral("OK"), this);
  AgreeButton->setGeometry(250, 80, 100, 30);
  AgreeButton->setAutoDefault(true);
  AgreeButton->setDefault(true);
  connect(AgreeButton, &QPushButton::clicked, this, &TNotificationForm::AgreeButtonClick);

  NotificationTextLabel = new QLabel(this);
  NotificationTextLabel->setFont(DialogFont(21));
  NotificationTextLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  NotificationTextLabel->setGeometry(10, 20, kLabelMinWidth, 25);
  NotificationTextLabel->setText(QStringLiteral("Notification text"));

  AgreeButton->setFocus();
}

void TNotificationForm::ShowMessage(const QString& title, const QString& text) {
  setWindowTitle(title);
  NotificationTextLabel->setText(text);
  // A longer message widens the label to the right; its left edge stays put.
  const int width = std::max(kLabelMinWidth, NotificationTextLabel->sizeHint().width());
  NotificationTextLabel->setGeometry(10, 20, width, NotificationTextLabel->sizeHint().height());
  ShowFront();
}

void TNotificationForm::AgreeButtonClick() { close(); }
