#include "update/Updatesuggestion.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int kLabelLeft = 20;
constexpr int kLabelMinWidth = 410;
constexpr int kDialogWidth = 450;

QLabel* CentredLabel(QWidget* parent, const QString& text, int top, int height, int fontHeight) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setFont(DialogFont(fontHeight));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setGeometry(kLabelLeft, top, kLabelMinWidth, height);
  return label;
}

void SetWideningText(QLabel* label, const QString& text) {
  label->setText(text);
  const int width = std::max(kLabelMinWidth, label->sizeHint().width());
  label->setGeometry(kLabelLeft, label->y(), width, label->height());
}

}  // namespace

TUpdateSuggestionForm::TUpdateSuggestionForm(QWidget* mainWindow)
    : TDialogFrame(mainWindow, kDialogWidth, 200, QStringLiteral("Update available")) {
  // Created in tab order: "Yes" takes the focus at the first activation.
  AgreeButton = AddButton(QStringLiteral("Yes"), QRect(20, 150, 150, 40));
  DisagreeButton = AddButton(QStringLiteral("No"), QRect(280, 150, 150, 40));
  setTabOrder(AgreeButton, DisagreeButton);
  connect(AgreeButton, &QPushButton::clicked, this, &TUpdateSuggestionForm::AgreeButtonClick);
  connect(DisagreeButton, &QPushButton::clicked, this, &TUpdateSuggestionForm::DisagreeButtonClick);

  MainTitleLabel = CentredLabel(this, QStringLiteral("Update available"), 10, 25, 21);
  NewVersionLabel = CentredLabel(this, QStringLiteral("New Version: 0.0.0.0"), 56, 19, 16);
  OldVersionLabel = CentredLabel(this, QStringLiteral("Installed Version: 0.0.0.0"), 81, 19, 16);
  DownloadSuggestionLabel = CentredLabel(this, QStringLiteral("Download it now?"), 120, 23, 19);

  AgreeButton->setFocus();
}

void TUpdateSuggestionForm::SetVersionTexts(const QString& newVersionText,
                                            const QString& oldVersionText) {
  SetWideningText(NewVersionLabel, newVersionText);
  SetWideningText(OldVersionLabel, oldVersionText);
  // The dialog grows with its widest label, keeping the margin on the right
  // that it has on the left, and returns to its given width for short texts;
  // never wider than the screen, whatever line the server sends.
  const int labelsRight =
      std::max(NewVersionLabel->geometry().right(), OldVersionLabel->geometry().right()) + 1;
  const int widest =
      std::max(kDialogWidth, screen() ? screen()->availableGeometry().width() : kDialogWidth);
  setFixedSize(std::clamp(labelsRight + kLabelLeft, kDialogWidth, widest), height());
}

void TUpdateSuggestionForm::AgreeButtonClick() { emit agreed(); }

void TUpdateSuggestionForm::DisagreeButtonClick() { close(); }
