#pragma once

#include <QImage>
#include <QWidget>

#include "view/Canvas.h"

class QMouseEvent;
class QPaintEvent;

// A board: shows its bitmap unscaled from the top-left corner and reports the
// mouse in its own pixels. Qt grabs the mouse for the widget that got a press,
// so the moves and the release of that press come here wherever the pointer
// goes, which is what the drag and the drop rely on.
class TBoardImage final : public QWidget {
  Q_OBJECT

 public:
  explicit TBoardImage(QWidget* parent = nullptr);

  // A fresh side x side bitmap; the old picture is gone.
  void SetBitmapSide(int side);
  // The same at a device pixel ratio: the bitmap covers the device pixels of
  // `frame` (the board's frame in the window) and the canvas draws the
  // side x side logical picture onto them.
  void SetBitmap(int side, const TDeviceFrame& frame);
  // The window's frame of this board, as the last SetBitmap gave it.
  const TDeviceFrame& Frame() const { return frame_; }
  const QImage& Bitmap() const { return bitmap_; }
  // The canvas over the bitmap; what is drawn shows after update().
  TCanvas& Canvas() { return canvas_; }

 signals:
  void MouseDown(int x, int y);
  void MouseMove(bool leftButtonDown, int x, int y);
  void MouseUp(int x, int y);
  // A left press and its release both over this image.
  void Click();
  // Painted on a surface of another device pixel ratio than the bitmap's.
  void RatioChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage bitmap_;
  TCanvas canvas_;
  TDeviceFrame frame_;
  bool leftPressedHere_ = false;
};
