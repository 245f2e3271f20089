#pragma once

#include <QImage>
#include <QPainter>
#include <optional>

#include "view/DirtyRegion.h"

// Writes horizontal runs of one colour into an image, clipped to it. The
// 32-bit formats are written straight into the scanlines; any other format
// goes through one QPainter for the writer's lifetime. At its end it adds the
// box it touched to `drawn`, when given, so that a surface can remember where
// it was drawn on.
class TPixelWriter {
 public:
  explicit TPixelWriter(QImage* image, TDirtyRegion* drawn = nullptr);
  ~TPixelWriter();
  TPixelWriter(const TPixelWriter&) = delete;
  TPixelWriter& operator=(const TPixelWriter&) = delete;

  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels x1..x2-1 of row y; a colour with alpha replaces, never blends.
  void Span(int y, long long x1, long long x2, QRgb color);
  void Pixel(long long x, long long y, QRgb color);
  // Sets x1..x2-1 by y1..y2-1 to one colour, in any corner order.
  void FillBox(int x1, int y1, int x2, int y2, QRgb color);
  // Row y (0 <= y < Height()) for writing straight into it, or nullptr for a
  // format that needs the painter. Whoever writes there reports the box.
  QRgb* Row(int y) {
    return bits_ == nullptr ? nullptr : reinterpret_cast<QRgb*>(bits_ + stride_ * y);
  }
  qsizetype RowPixels() const { return stride_ / static_cast<qsizetype>(sizeof(QRgb)); }
  void NoteBox(int x1, int y1, int x2, int y2);

 private:
  QImage* image_ = nullptr;
  TDirtyRegion* drawn_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  uchar* bits_ = nullptr;
  qsizetype stride_ = 0;
  std::optional<QPainter> painter_;
  TPixelBox touched_;
};

bool IsDirect32(QImage::Format format);
