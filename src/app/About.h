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
  bool labelsSized_ = false;
};
