#include "app/About.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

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
  return QStringLiteral("\u00A9 2026 Quorvantis Developers. GPL 3 or later.");
}

QString TAboutForm::DefaultWebsiteHost() { return QStringLiteral(QUORVANTIS_WEBSITE_HOST); }

TAboutForm::TAboutForm(QWidget* mainWindow, const QString& websiteHost)
    : TDialogFrame(mainWindow, 500, 195, QStringLiteral("About Quorvantis")),
      websiteHost_(websiteHost) {
  OKButton = AddButton(QStringLiteral("OK"), QRect(392, 149, 100, 38), true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutForm::OKButtonClick);

  LogoImage = new TLogoLabel(this);
  LogoImage->setTextFormat(Qt::PlainText);
  LogoImage->setGeometry(1, 8, 105, 105);

  NameLabel = PlaceLabel(new QLabel(QStringLiteral("Quorvantis"), this), 112, 8, 27);
  VersionLabel = PlaceLabel(new QLabel(QStringLiteral("Version "), this), 112, 40, 16);
  DevelopmentLabel =
      PlaceLabel(new QLabel(QStringLiteral("Development: Teodor Valmsky"), this), 112, 65, 13);
  GraphicsLabel =
      PlaceLabel(new QLabel(QStringLiteral("Design: Ilse Kordamaar"), this), 112, 80, 13);
  QALabel = PlaceLabel(new QLabel(QStringLiteral("Quality Assurance: Pavo Renquist-Halme"), this),
                       112, 95, 13);
  NoticeLabel = PlaceLabel(new QLabel(NoticeText(), this), 8, 156, 15);
  WebsiteLabel = new TLinkLabel(websiteHost_, this);
  PlaceLabel(WebsiteLabel, 8, 173, 12, true);
  WebsiteLabel->setCursor(Qt::PointingHandCursor);
  connect(WebsiteLabel, &TLinkLabel::clicked, this, &TAboutForm::WebsiteLabelClick);

  OKButton->setFocus();
}

void TAboutForm::CompleteVersionLabel(const char* appVersion) {
  VersionLabel->setText(VersionLabel->text() + QString::fromLatin1(appVersion));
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
  }
  TDialogFrame::showEvent(event);
}

void TAboutForm::OKButtonClick() { close(); }

void TAboutForm::WebsiteLabelClick() {
  // openUrl hands the address to the desktop's browser and returns at once;
  // whether a browser opened is not something the game can act on.
  QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + websiteHost_));
}
