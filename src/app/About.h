#pragma once

#include <QLabel>

#include "dialogs/DialogFrame.h"

class QPushButton;

// A label that reports a click, for the web site link, which has neither a
// link colour nor an underline.
class TLinkLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class TAboutForm : public TDialogFrame {
  Q_OBJECT

 public:
  explicit TAboutForm(QWidget* mainWindow, const QString& websiteHost = DefaultWebsiteHost());

  static QString DefaultWebsiteHost();
  // The copyright and the licence, in one line left of the OK button.
  static QString NoticeText();

  // First step of the main window's FormShow: completes the caption once.
  void CompleteVersionLabel(const char* appVersion);
  // The version as the published version file writes it, "Version " and the
  // version, in English whatever the caption's language: the update check
  // compares it with the file's line byte for byte, so a translated caption
  // must not make this copy differ from the same version published. Empty
  // until the caption is completed.
  const QString& VersionText() const { return versionText_; }
  // The caption for a version; before it is completed, for none.
  static QString VersionCaption(const QString& version);

  QLabel* LogoImage;
  QLabel* NameLabel;
  QLabel* VersionLabel;
  QLabel* DevelopmentLabel;
  QLabel* GraphicsLabel;
  QLabel* QALabel;
  QLabel* NoticeLabel;
  TLinkLabel* WebsiteLabel;
  QPushButton* OKButton;

 public slots:
  void OKButtonClick();
  void WebsiteLabelClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void WidenToLabels();
  QString websiteHost_;
  QString versionText_;
  bool labelsSized_ = false;
};
