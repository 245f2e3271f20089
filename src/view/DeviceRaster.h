#pragma once

#include <QImage>

// The shapes of the board drawing in device pixels, with outlines `pen`
// pixels wide, written straight into the rows of a 32-bit image. Boxes are
// x1..x2-1 by y1..y2-1; everything is clipped to the image. Each call
// returns the box of pixels it may have changed (empty when none), for the
// window canvas's partial wipe.
struct TDeviceRows {
  explicit TDeviceRows(QImage& image);
  bool Empty() const { return first == nullptr || width <= 0 || height <= 0; }
  QRgb* Row(int y) const { return first + stride * y; }

  QRgb* first = nullptr;
  qsizetype stride = 0;  // in pixels
  int width = 0;
  int height = 0;
};

struct TDeviceBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
};

// Every pixel of the box in one colour.
TDeviceBox FillDeviceBox(const TDeviceRows& rows, int x1, int y1, int x2, int y2, QRgb color);

// The box outlined inward with a black pen of `pen` pixels and, when `fill`,
// filled inside the outline with `brush`.
TDeviceBox FramedDeviceBox(const TDeviceRows& rows, int x1, int y1, int x2, int y2, int pen,
                           bool fill, QRgb brush);

// The ellipse inscribed in the box (the pixels whose centres lie inside it),
// with a black ring of `pen` pixels: the part outside the ellipse inscribed in
// the box shrunk by `pen` on every side. Inside the ring, `brush` when `fill`.
TDeviceBox DeviceEllipse(const TDeviceRows& rows, int x1, int y1, int x2, int y2, int pen,
                         bool fill, QRgb brush);
