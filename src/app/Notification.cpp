#include "app/Notification.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int kLabelLeft = 10;
constexpr int kLabelTop = 20;
constexpr int kLabelMinWidth = 340;
constexpr int kLabelHeight = 25;
// Wider lines are hard to read; longer messages wrap at this width.
constexpr int kLabelMaxWidth = 560;
constexpr int kDialogWidth = 355;
constexpr int kDialogHeight = 115;
constexpr QSize kButtonSize(100, 30);
// The button keeps its distance to the dialog's lower right corner.
constexpr int kButtonRightMargin = kDialogWidth - 250 - 100;
constexpr int kButtonBottomMargin = kDialogHeight - 80 - 30;

}  // namespace

TNotificationForm::TNotificationForm(QWidget* mainWindow)
    : TDialogFrame(mainWindow, kDialogWidth, kDialogHeight, QStringLiteral("Quorvantis")) {
  AgreeButton = AddButton(tr("OK"), QRect(250, 80, 100, 30), true);
  connect(AgreeButton, &QPushButton::clicked, this, &TNotificationForm::AgreeButtonClick);

  NotificationTextLabel = new QLabel(this);
  // Messages carry text from outside (a server's version line, a system's
  // error text), which is never read as markup.
  NotificationTextLabel->setTextFormat(Qt::PlainText);
  NotificationTextLabel->setFont(DialogFont(21));
  NotificationTextLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  NotificationTextLabel->setGeometry(kLabelLeft, kLabelTop, kLabelMinWidth, kLabelHeight);
  NotificationTextLabel->setText(QStringLiteral("Notification text"));

  AgreeButton->setFocus();
}

void TNotificationForm::ShowMessage(const QString& title, const QString& text) {
  setWindowTitle(title);
  NotificationTextLabel->setText(text);
  FitToMessage();
  ShowFront();
}

void TNotificationForm::FitToMessage() {
  QLabel* label = NotificationTextLabel;
  label->setWordWrap(false);
  QSize wanted = label->sizeHint();
  if (wanted.width() > kLabelMaxWidth) {
    label->setWordWrap(true);
    // A word longer than a whole line (a path, an address) cannot wrap; the
    // line then grows to hold it rather than cut it.
    const QRect wrapped = label->fontMetrics().boundingRect(
        QRect(0, 0, kLabelMaxWidth, 1 << 20), int(label->alignment()) | Qt::TextWordWrap,
        label->text());
    const int width = std::max(kLabelMaxWidth, wrapped.width());
    wanted = QSize(width, std::max(wrapped.height(), label->heightForWidth(width)));
  }
  // The label keeps its designed size unless the message needs more, whatever
  // the height of a line in the system's font.
  const int labelWidth = std::max(kLabelMinWidth, wanted.width());
  wanted.setHeight(std::max(kLabelHeight, wanted.height()));
  label->setGeometry(kLabelLeft, kLabelTop, labelWidth, wanted.height());

  // The margins right of the label and below it stay as designed.
  const int rightMargin = kDialogWidth - kLabelLeft - kLabelMinWidth;
  const int bottomMargin = kDialogHeight - kLabelTop - kLabelHeight;
  const int width = std::max(kDialogWidth, kLabelLeft + labelWidth + rightMargin);
  const int height = std::max(kDialogHeight, kLabelTop + wanted.height() + bottomMargin);
  setFixedSize(width, height);
  AgreeButton->setGeometry(QRect(QPoint(width - kButtonRightMargin - kButtonSize.width(),
                                        height - kButtonBottomMargin - kButtonSize.height()),
                                 kButtonSize));
}

void TNotificationForm::AgreeButtonClick() { close(); }
