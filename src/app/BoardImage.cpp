#include "app/BoardImage.h"

#include <QMouseEvent>
#include <QPainter>

TBoardImage::TBoardImage(QWidget* parent) : QWidget(parent), canvas_(&bitmap_) {
  // Moves without a button matter too: they aim in the battle.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardImage::SetBitmapSide(int side) {
  bitmap_ = MakeBoardImage(side);
  canvas_.SetImage(&bitmap_);
  update();
}

void TBoardImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, bitmap_);
}

void TBoardImage::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
  emit MouseDown(p.x(), p.y());
}

void TBoardImage::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseMove(event->buttons().testFlag(Qt::LeftButton), p.x(), p.y());
}

void TBoardImage::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton && leftPressedHere_) {
    leftPressedHere_ = false;
    if (rect().contains(p)) emit Click();
  }
  emit MouseUp(p.x(), p.y());
}
