#include "app/About.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

#include "dialogs/Logo.h"

#ifndef QUORVANTIS_WEBSITE_HOST
#define QUORVANTIS_WEBSITE_HOST "www.quorvantis.example"
#endif

namespace {

// The label is sized to its text when the dialog is first shown.
QLabel* PlaceLabel(QLabel* label, int left, int top, int fontHeight, bool bold = false) {
  label->setTextFormat(Qt::PlainText);
  label->setFont(DialogFont(fontHeight, bold));
  label->setForegroundRole(QPalette::WindowText);
  label->move(left, top);
  return label;
}

}  // namespace

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

QString TAboutForm::NoticeText() {
  //: The copyright line; %1 is the program's name, which stays as it is.
  return tr("© 2026 %1 Developers. GPL 3 or later.").arg(QStringLiteral("Quorvantis"));
}

QString TAboutForm::DefaultWebsiteHost() { return QStringLiteral(QUORVANTIS_WEBSITE_HOST); }

TAboutForm::TAboutForm(QWidget* mainWindow, const QString& websiteHost)
    //: The About dialog's title; %1 is the program's name.
    : TDialogFrame(mainWindow, 500, 195, tr("About %1").arg(QStringLiteral("Quorvantis"))),
      websiteHost_(websiteHost) {
  OKButton = AddButton(tr("OK"), QRect(392, 149, 100, 38), true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutForm::OKButtonClick);

  LogoImage = new TLogoLabel(this);
  LogoImage->setTextFormat(Qt::PlainText);
  LogoImage->setGeometry(1, 8, 105, 105);

  NameLabel = PlaceLabel(new QLabel(QStringLiteral("Quorvantis"), this), 112, 8, 27);
  VersionLabel = PlaceLabel(new QLabel(VersionCaption({}), this), 112, 40, 16);
  // The credits' names are never translated.
  //: A credit line: %1 is the name of the person who programmed the game.
  const QString development = tr("Development: %1").arg(QStringLiteral("Teodor Valmsky"));
  DevelopmentLabel = PlaceLabel(new QLabel(development, this), 112, 65, 13);
  //: A credit line: %1 is the name of the person who designed the game's look.
  const QString design = tr("Design: %1").arg(QStringLiteral("Ilse Kordamaar"));
  GraphicsLabel = PlaceLabel(new QLabel(design, this), 112, 80, 13);
  //: A credit line: %1 is the name of the person who tested the game.
  const QString quality = tr("Quality Assurance: %1").arg(QStringLiteral("Pavo Renquist-Halme"));
  QALabel = PlaceLabel(new QLabel(quality, this), 112, 95, 13);
  NoticeLabel = PlaceLabel(new QLabel(NoticeText(), this), 8, 156, 15);
  WebsiteLabel = new TLinkLabel(websiteHost_, this);
  PlaceLabel(WebsiteLabel, 8, 173, 12, true);
  WebsiteLabel->setCursor(Qt::PointingHandCursor);
  connect(WebsiteLabel, &TLinkLabel::clicked, this, &TAboutForm::WebsiteLabelClick);

  OKButton->setFocus();
}

QString TAboutForm::VersionCaption(const QString& version) {
  //: The About dialog's version line: %1 is the version, such as "0.13.1.0 (beta)", which
  //: stays as it is.
  return tr("Version %1").arg(version);
}

void TAboutForm::CompleteVersionLabel(const char* appVersion) {
  const QString version = QString::fromLatin1(appVersion);
  versionText_ = QStringLiteral("Version ") + version;
  VersionLabel->setText(VersionCaption(version));
  if (labelsSized_) VersionLabel->adjustSize();
}

// The dialog is made at the program's start and may never be shown; sizing
// its labels means loading each of their fonts, so it waits until the
// dialog is first shown.
void TAboutForm::showEvent(QShowEvent* event) {
  if (!labelsSized_) {
    for (QLabel* label : {NameLabel, VersionLabel, DevelopmentLabel, GraphicsLabel, QALabel,
                          NoticeLabel, static_cast<QLabel*>(WebsiteLabel)}) {
      label->adjustSize();
    }
    labelsSized_ = true;
    WidenToLabels();
  }
  TDialogFrame::showEvent(event);
}

// A longer translation widens the dialog rather than running under the OK
// button or past the edge; the English labels leave the design size as it is.
void TAboutForm::WidenToLabels() {
  constexpr int kMargin = 8;
  const int buttonRight = this->width() - OKButton->geometry().right() - 1;
  int width = this->width();
  for (const QLabel* label : {NameLabel, VersionLabel, DevelopmentLabel, GraphicsLabel, QALabel}) {
    width = std::max(width, label->geometry().right() + 1 + kMargin);
  }
  const int noticeEnd = std::max(NoticeLabel->geometry().right(),
                                 static_cast<QLabel*>(WebsiteLabel)->geometry().right()) +
                        1;
  width = std::max(width, noticeEnd + kMargin + OKButton->width() + buttonRight);
  if (width == this->width()) return;
  OKButton->move(width - buttonRight - OKButton->width(), OKButton->y());
  setFixedSize(width, height());
}

void TAboutForm::OKButtonClick() { close(); }

void TAboutForm::WebsiteLabelClick() {
  // openUrl hands the address to the desktop's browser and returns at once;
  // whether a browser opened is not something the game can act on.
  QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + websiteHost_));
}
