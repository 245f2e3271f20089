#include "app/WindowOverlay.h"

#include <QPainter>

TWindowOverlay::TWindowOverlay(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void TWindowOverlay::SetLayerSize(int width, int height, double ratio) {
  canvas_.SetSize(width, height, ratio);
  ratio_ = ratio;
  pendingWipe_ = QRegion();
  update();
}

void TWindowOverlay::Wiped() {
  pendingWipe_ = QRegion();
  update();
}

// Above 100 % the area becomes the device pixels Qt paints it into.
void TWindowOverlay::WipeAtNextPaint(const QRect& area) {
  const int left = RoundLikeQt(area.left() * ratio_), top = RoundLikeQt(area.top() * ratio_);
  pendingWipe_ += QRect(QPoint(left, top), QPoint(RoundLikeQt((area.right() + 1) * ratio_) - 1,
                                                  RoundLikeQt((area.bottom() + 1) * ratio_) - 1));
  update(area);
}

void TWindowOverlay::paintEvent(QPaintEvent*) {
  // A blank layer has nothing to wipe and changes no pixel. Most repaints of
  // the window meet one, and its memory stays untouched until it is drawn on.
  if (canvas_.Blank()) {
    pendingWipe_ = QRegion();
    return;
  }
  for (const QRect& r : pendingWipe_) {
    canvas_.WipeBox(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  }
  pendingWipe_ = QRegion();
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.Layer());
}
