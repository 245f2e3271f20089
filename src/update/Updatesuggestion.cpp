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
    //: The update dialog's window title, and its heading.
    : TDialogFrame(mainWindow, kDialogWidth, 200, tr("Update available")) {
  // Created in tab order: "Yes" takes the focus at the first activation.
  //: Answers "Download it now?": downloads and installs the new version.
  AgreeButton = AddButton(tr("Yes"), QRect(20, 150, 150, 40));
  //: Answers "Download it now?": closes the dialog.
  DisagreeButton = AddButton(tr("No"), QRect(280, 150, 150, 40));
  setTabOrder(AgreeButton, DisagreeButton);
  connect(AgreeButton, &QPushButton::clicked, this, &TUpdateSuggestionForm::AgreeButtonClick);
  connect(DisagreeButton, &QPushButton::clicked, this, &TUpdateSuggestionForm::DisagreeButtonClick);

  MainTitleLabel = CentredLabel(this, windowTitle(), 10, 25, 21);
  NewVersionLabel = CentredLabel(this, QStringLiteral("New Version: 0.0.0.0"), 56, 19, 16);
  OldVersionLabel = CentredLabel(this, QStringLiteral("Installed Version: 0.0.0.0"), 81, 19, 16);
  //: Asked below the two version lines; the buttons answer "Yes" or "No".
  DownloadSuggestionLabel = CentredLabel(this, tr("Download it now?"), 120, 23, 19);

  AgreeButton->setFocus();
}

void TUpdateSuggestionForm::SetVersionTexts(const QString& newVersionText,
                                            const QString& oldVersionText) {
  SetWideningText(NewVersionLabel, newVersionText);
  SetWideningText(OldVersionLabel, oldVersionText);
  // A translated heading or question may be longer than the English; sized
  // here rather than when the dialog is made, so that a game never asked for
  // updates loads none of the dialog's fonts.
  SetWideningText(MainTitleLabel, MainTitleLabel->text());
  SetWideningText(DownloadSuggestionLabel, DownloadSuggestionLabel->text());
  // The dialog grows with its widest label, keeping the margin on the right
  // that it has on the left, and returns to its given width for short texts;
  // never wider than the screen, whatever line the server sends.
  int labelsRight = 0;
  for (const QLabel* label :
       {NewVersionLabel, OldVersionLabel, MainTitleLabel, DownloadSuggestionLabel}) {
    labelsRight = std::max(labelsRight, label->geometry().right() + 1);
  }
  const int widest =
      std::max(kDialogWidth, screen() ? screen()->availableGeometry().width() : kDialogWidth);
  setFixedSize(std::clamp(labelsRight + kLabelLeft, kDialogWidth, widest), height());
}

void TUpdateSuggestionForm::AgreeButtonClick() { emit agreed(); }

void TUpdateSuggestionForm::DisagreeButtonClick() { close(); }
