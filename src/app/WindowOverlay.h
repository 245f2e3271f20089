#pragma once

#include <QRegion>
#include <QWidget>

#include "view/WindowCanvas.h"

class QPaintEvent;

// Shows the main window's own canvas above both board images. As on a real
// window surface, what is drawn there lasts only until that part of the
// window is repainted. It lets every mouse event through to the images below.
class TWindowOverlay final : public QWidget {
  Q_OBJECT

 public:
  explicit TWindowOverlay(QWidget* parent = nullptr);

  // A fresh, fully transparent layer of the given size.
  void SetLayerSize(int width, int height, double ratio = 1.0);
  const QImage& Layer() const { return canvas_.Layer(); }
  TWindowCanvas& WindowCanvas() { return canvas_; }

  // The repaint of the whole window: pending wipes are void, since the
  // canvas was wiped whole.
  void Wiped();
  // A window area that repaints itself from below (a board image that
  // changed). The wipe takes effect when the area is painted, so drawing made
  // later in the same handler goes too.
  void WipeAtNextPaint(const QRect& area);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TWindowCanvas canvas_;
  QRegion pendingWipe_;  // device pixels of the layer
  double ratio_ = 1.0;
};
