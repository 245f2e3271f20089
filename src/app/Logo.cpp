/*
 * Draws a black anchor on a transparent background and packs renderings of it at several sizes
 * into an icon. AnchorIcon asks AnchorLogo for each size, and AnchorLogo scales its painter so
 * that DrawAnchor can work in design units whatever the side.
 */
#include "Logo.h"

#include <QPainter>
#include <QPainterPath>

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

  // These shapes are filled without an outline; the 7-unit pen would otherwise thicken them by 3.5
  // units all round.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const QPointF leftFluke[] = {{16, 50}, {7, 66}, {25, 64}};
  const QPointF rightFluke[] = {{84, 50}, {93, 66}, {75, 64}};
  painter.drawPolygon(leftFluke, 3);
  painter.drawPolygon(rightFluke, 3);
  painter.drawEllipse(QPointF(32, 30), 4.5, 4.5);
  painter.drawEllipse(QPointF(68, 30), 4.5, 4.5);
}

}  // namespace

QImage AnchorLogo(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // The pen scales too: at side 32 the factor is 0.32 and its line is 2.24 pixels wide.
  painter.scale(side / kDesign, side / kDesign);
  DrawAnchor(painter);
  return image;
}

QIcon AnchorIcon() {
  QIcon icon;
  for (int side : {16, 32, 64, 96, 128, 256}) {
    icon.addPixmap(QPixmap::fromImage(AnchorLogo(side)));
  }
  return icon;
}
