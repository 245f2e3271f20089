#pragma once

#include <QImage>
#include <QWidget>

#include "input/BoardController.h"
#include "view/Canvas.h"

class QFocusEvent;
class QKeyEvent;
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

  // What the board's accessibility objects read: the game and its words
  // through the controller, and which side this board is. Until it is set
  // the board is a plain widget to assistive technology.
  void SetAccessSource(const TBoardController* controller, TBoardSide side) {
    controller_ = controller;
    side_ = side;
  }
  const TBoardController* Controller() const { return controller_; }
  TBoardSide BoardSide() const { return side_; }

 signals:
  void MouseDown(int x, int y);
  void MouseMove(bool leftButtonDown, int x, int y);
  void MouseUp(int x, int y);
  // A left press and its release both over this image.
  void Click();
  // Painted on a surface of another device pixel ratio than the bitmap's.
  void DevicePixelRatioChanged();
  // A key this board answers (arrows, Enter, Escape and the game's letters).
  void KeyPress(TBoardKey key, bool autoRepeat);
  // `fromKey`: by Tab or Backtab.
  void FocusIn(bool fromKey);
  void FocusOut();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QImage bitmap_;
  TCanvas canvas_;
  TDeviceFrame frame_;
  bool leftPressedHere_ = false;
  const TBoardController* controller_ = nullptr;
  TBoardSide side_ = TBoardSide::User;
};
