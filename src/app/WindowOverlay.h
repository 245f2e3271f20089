#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "view/Canvas.h"

class QPaintEvent;

// The main window's own canvas: a transparent layer above both board images
// that keeps what is drawn on it only until that part of the window is
// repainted. It lets every mouse event through to the images below.
class TWindowOverlay final : public QWidget {
  Q_OBJECT

 public:
  explicit TWindowOverlay(QWidget* parent = nullptr);

  // A fresh, fully transparent layer of the given size.
  void SetLayerSize(int width, int height);
  const QImage& Layer() const { return layer_; }

  // Drawing on the layer shows at the next paint.
  TCanvas& Canvas();

  // The repaint of the whole window: everything drawn on the layer is gone.
  void Wipe();
  // A window area that repaints itself from below (a board image that
  // changed). As on a real window surface the wipe takes effect when the
  // area is painted, so drawing made later in the same handler goes too.
  void WipeAtNextPaint(const QRect& area);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyPendingWipe();

  QImage layer_;
  TCanvas canvas_;
  QRegion pendingWipe_;
};
