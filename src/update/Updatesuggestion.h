#pragma once

#include "dialogs/DialogFrame.h"

class QLabel;
class QPushButton;

// Offers a different published version. "Yes" is handed on to whoever runs
// the update (the agreed signal); "No" only hides the dialog.
class TUpdateSuggestionForm : public TDialogFrame {
  Q_OBJECT

 public:
  explicit TUpdateSuggestionForm(QWidget* mainWindow);

  // Both texts are shown as they are, never read as markup: they come from
  // the update server. The labels widen to the right for texts longer than
  // their minimum width.
  void SetVersionTexts(const QString& newVersionText, const QString& oldVersionText);

  QLabel* MainTitleLabel;
  QLabel* NewVersionLabel;
  QLabel* OldVersionLabel;
  QLabel* DownloadSuggestionLabel;
  QPushButton* AgreeButton;
  QPushButton* DisagreeButton;

 signals:
  void agreed();

 public slots:
  void AgreeButtonClick();
  void DisagreeButtonClick();
};
