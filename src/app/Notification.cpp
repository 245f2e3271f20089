#include "Notification.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kLabelMinWidth = 340;

}  // namespace

TNotificationForm::TNotificationForm(QWidget* mainWindow)
    : TDialogFrame(mainWindow, 355, 115, QStringLiteral("Quorvantis")) {
  AgreeButton = AddButton(QStringLiteral("OK"), QRect(250, 80, 100, 30), true);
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
  const QSize wanted = NotificationTextLabel->sizeHint();
  NotificationTextLabel->setGeometry(10, 20, std::max(kLabelMinWidth, wanted.width()),
                                     wanted.height());
  ShowFront();
}

void TNotificationForm::AgreeButtonClick() { close(); }
