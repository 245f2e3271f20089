/*
 * Cuts runs, boxes and single pixels down to the image and writes them row by row. FillBox and
 * Pixel both end in Span, which clips, writes and grows the touched box. The destructor hands that
 * box on, so the region learns of the writes only when the writer is gone.
 */
#include "view/PixelWriter.h"

#include <algorithm>
#include <cstring>
#include <utility>

bool IsDirect32(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

TPixelWriter::TPixelWriter(QImage* image, TDirtyRegion* drawn) : image_(image), drawn_(drawn) {
  // A null image leaves both sizes at 0, so Span returns before it needs a pointer or a painter.
  if (image_ == nullptr || image_->isNull()) return;
  width_ = image_->width();
  height_ = image_->height();
  if (Empty()) return;
  if (IsDirect32(image_->format())) {
    bits_ = image_->bits();
    stride_ = image_->bytesPerLine();
  } else {
    painter_.emplace(image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
  }
}

TPixelWriter::~TPixelWriter() {
  if (painter_) painter_->end();
  if (drawn_ != nullptr) drawn_->Add(touched_);
}

void TPixelWriter::Span(int y, long long x1, long long x2, QRgb color) {
  if (y < 0 || y >= height_) return;
  const int from = static_cast<int>(std::max<long long>(x1, 0));
  const int to = static_cast<int>(std::min<long long>(x2, width_));
  if (from >= to) return;
  if (bits_ != nullptr) {
    auto* row = reinterpret_cast<QRgb*>(bits_ + stride_ * y);
    // These two colours consist of four equal bytes, so a byte fill can set them.
    if (color == 0xFFFFFFFFu || color == 0u) {
      std::memset(row + from, color == 0u ? 0 : 0xFF,
                  sizeof(QRgb) * static_cast<size_t>(to - from));
    } else {
      std::fill(row + from, row + to, color);
    }
  } else {
    painter_->fillRect(from, y, to - from, 1, QColor::fromRgba(color));
  }
  NoteBox(from, y, to, y + 1);
}

void TPixelWriter::FillBox(int x1, int y1, int x2, int y2, QRgb color) {
  // The larger bound stays exclusive after a swap: 5 and 2 set pixels 2 to 4.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int to = std::min(y2, height_);
  for (int y = std::max(y1, 0); y < to; ++y) Span(y, x1, x2, color);
}

void TPixelWriter::NoteBox(int x1, int y1, int x2, int y2) {
  // A union with the initial zero box would stretch the result to the corner (0, 0).
  if (touched_.Empty()) {
    touched_ = {x1, y1, x2, y2};
    return;
  }
  touched_ = {std::min(touched_.left, x1), std::min(touched_.top, y1), std::max(touched_.right, x2),
              std::max(touched_.bottom, y2)};
}

void TPixelWriter::Pixel(long long x, long long y, QRgb color) {
  // Testing y before narrowing it keeps a huge value from wrapping onto a real row.
  if (y < 0 || y >= height_) return;
  Span(static_cast<int>(y), x, x + 1, color);
}
