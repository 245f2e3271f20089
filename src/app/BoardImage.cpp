#include "app/BoardImage.h"

#include <QMouseEvent>
#include <QPainter>

#include "view/Trunc.h"

namespace {

// Positions come as fractions of a pixel at some ratios; like every
// conversion in the game they are truncated toward zero.
QPoint Truncated(const QPointF& p) { return {TruncToInt(p.x()), TruncToInt(p.y())}; }

}  // namespace

TBoardImage::TBoardImage(QWidget* parent) : QWidget(parent), canvas_(&bitmap_) {
  // Moves without a button matter too: they aim in the battle.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardImage::SetBitmapSide(int side) {
  bitmap_ = MakeBoardImage(side);
  canvas_.SetImage(&bitmap_);
  frame_ = IdentityFrame();
  update();
}

void TBoardImage::SetBitmap(int side, const TDeviceFrame& frame) {
  if (frame.IsIdentity()) {
    SetBitmapSide(side);
    return;
  }
  bitmap_ = MakeBoardImage(frame);
  canvas_.SetImage(&bitmap_);
  canvas_.SetDeviceFrame(frame.Local(), side, side);
  frame_ = frame;
  update();
}

// The bitmap is tagged with its ratio, so Qt puts its pixels one for one on
// the device pixels of this widget.
void TBoardImage::paintEvent(QPaintEvent*) {
  if (devicePixelRatioF() != bitmap_.devicePixelRatio()) emit RatioChanged();
  QPainter painter(this);
  painter.drawImage(0, 0, bitmap_);
}

void TBoardImage::mousePressEvent(QMouseEvent* event) {
  const QPoint p = Truncated(event->position());
  if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
  emit MouseDown(p.x(), p.y());
}

void TBoardImage::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = Truncated(event->position());
  emit MouseMove(event->buttons().testFlag(Qt::LeftButton), p.x(), p.y());
}

void TBoardImage::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = Truncated(event->position());
  if (event->button() == Qt::LeftButton && leftPressedHere_) {
    leftPressedHere_ = false;
    if (rect().contains(p)) emit Click();
  }
  emit MouseUp(p.x(), p.y());
}
