#pragma once

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>

class QPainter;

// The game's emblem: a black anchor on a transparent background, drawn in a
// square of the given side. The About dialog shows it at 105 px; the window
// and application icon is made from the same drawing at several sizes.
QImage AnchorLogo(int side = 105);
// The same drawing onto any paint device, such as the scalable icon's SVG.
void PaintAnchorLogo(QPainter& painter, int side);
// The logo for a surface of device pixel ratio `ratio`: drawn at side x ratio
// device pixels and tagged with the ratio, so that it shows unscaled.
QPixmap AnchorLogoPixmap(int side, qreal ratio);
QIcon AnchorIcon();

// The About dialog's picture of the logo, drawn when painted at the device
// pixel ratio of the screen it is on (again after a move to a screen of
// another ratio).
class TLogoLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap drawn_;
};
