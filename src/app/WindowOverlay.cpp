#include "app/WindowOverlay.h"

#include <QPainter>

TWindowOverlay::TWindowOverlay(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void TWindowOverlay::SetLayerSize(int width, int height) {
  canvas_.SetSize(width, height);
  pendingWipe_ = QRegion();
  update();
}

void TWindowOverlay::Wiped() {
  pendingWipe_ = QRegion();
  update();
}

void TWindowOverlay::WipeAtNextPaint(const QRect& area) {
  pendingWipe_ += area;
  update(area);
}

void TWindowOverlay::paintEvent(QPaintEvent*) {
  for (const QRect& r : pendingWipe_) {
    canvas_.WipeBox(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  }
  pendingWipe_ = QRegion();
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.Layer());
}
