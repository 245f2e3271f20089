#include "dialogs/Logo.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The anchor is designed on a 100 x 100 grid and scaled to the requested side.
constexpr double kDesign = 100.0;

void DrawAnchor(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPen pen(Qt::black, 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);

  painter.drawEllipse(QPointF(50, 13), 7, 7);
  painter.drawLine(QPointF(50, 20), QPointF(50, 86));
  painter.drawLine(QPointF(32, 30), QPointF(68, 30));

  QPainterPath arms;
  arms.moveTo(16, 60);
  arms.cubicTo(18, 80, 34, 88, 50, 88);
  arms.cubicTo(66, 88, 82, 80, 84, 60);
  painter.drawPath(arms);

  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const QPointF leftFluke[] = {{16, 50}, {7, 66}, {25, 64}};
  const QPointF rightFluke[] = {{84, 50}, {93, 66}, {75, 64}};
  painter.drawPolygon(leftFluke, 3);
  painter.drawPolygon(rightFluke, 3);
  painter.drawEllipse(QPointF(32, 30), 4.5, 4.5);
  painter.drawEllipse(QPointF(68, 30), 4.5, 4.5);
}

// Draws each size the first time it is asked for. The platforms without
// window icons never ask, so the icon costs nothing at start-up there; every
// window shares the one engine, so no size is drawn twice.
class TAnchorIconEngine : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    QPixmap& drawn = drawn_[side];
    if (drawn.isNull() && side > 0) {
      drawn = QPixmap::fromImage(AnchorLogo(side));
    }
    return drawn;
  }

  // Drawn at the device pixels of the painter's surface, so that the icon
  // is as sharp at 200 % as at 100 %.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    const QSizeF size = drawn.deviceIndependentSize();
    painter->drawPixmap(QPointF(rect.x() + (rect.width() - size.width()) / 2,
                                rect.y() + (rect.height() - size.height()) / 2),
                        drawn);
  }

  // The sizes an X11 window sends to its window manager, every one of them,
  // at each start: up to 128 pixels, where taskbars and window switchers
  // stop. A 256 pixel picture would be two thirds of the data and of the
  // drawing; larger views take the installed icon of the desktop entry.
  // Windows asks for the sizes it shows and gets them drawn at any size.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {32, 32}, {64, 64}, {128, 128}};
  }

  QIconEngine* clone() const override { return new TAnchorIconEngine(*this); }

 private:
  QHash<int, QPixmap> drawn_;
};

}  // namespace

void PaintAnchorLogo(QPainter& painter, int side) {
  painter.save();
  painter.scale(side / kDesign, side / kDesign);
  DrawAnchor(painter);
  painter.restore();
}

QImage AnchorLogo(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintAnchorLogo(painter, side);
  return image;
}

QPixmap AnchorLogoPixmap(int side, qreal ratio) {
  QPixmap drawn = QPixmap::fromImage(AnchorLogo(qRound(side * ratio)));
  drawn.setDevicePixelRatio(ratio);
  return drawn;
}

QIcon AnchorIcon() { return QIcon(new TAnchorIconEngine); }

void TLogoLabel::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
    drawn_ = AnchorLogoPixmap(std::min(width(), height()), ratio);
  }
  QPainter(this).drawPixmap(0, 0, drawn_);
}
