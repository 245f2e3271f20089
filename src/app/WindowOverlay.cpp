#include "WindowOverlay.h"

#include <QPainter>

TWindowOverlay::TWindowOverlay(QWidget* parent) : QWidget(parent), canvas_(&layer_) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void TWindowOverlay::SetLayerSize(int width, int height) {
  layer_ = MakeOverlayImage(width, height);
  canvas_.SetImage(&layer_);
  pendingWipe_ = QRegion();
  update();
}

TCanvas& TWindowOverlay::Canvas() {
  update();
  return canvas_;
}

void TWindowOverlay::Wipe() {
  canvas_.ClearTransparent();
  pendingWipe_ = QRegion();
  update();
}

void TWindowOverlay::WipeAtNextPaint(const QRect& area) {
  pendingWipe_ += area;
  update(area);
}

void TWindowOverlay::ApplyPendingWipe() {
  for (const QRect& r : pendingWipe_) {
    canvas_.ClearTransparentBox(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  }
  pendingWipe_ = QRegion();
}

void TWindowOverlay::paintEvent(QPaintEvent*) {
  ApplyPendingWipe();
  QPainter painter(this);
  painter.drawImage(0, 0, layer_);
}
