#include "PixelWriter.h"

#include <algorithm>
#include <cstring>

bool IsDirect32(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

TPixelWriter::TPixelWriter(TCanvas& canvas) : canvas_(canvas), image_(canvas.Image()) {
  if (image_ == nullptr || image_->isNull()) return;
  width_ = image_->width();
  height_ = image_->height();
  if (Empty()) return;
  if (image_->cacheKey() != canvas_.trackedKey_) canvas_.NoteDrawn(0, 0, width_, height_);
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
  if (Empty()) return;
  if (touched_) canvas_.NoteDrawn(left_, top_, right_, bottom_);
  canvas_.NoteKey();
}

void TPixelWriter::Span(int y, long long x1, long long x2, QRgb color) {
  if (y < 0 || y >= height_) return;
  const int from = static_cast<int>(std::max<long long>(x1, 0));
  const int to = static_cast<int>(std::min<long long>(x2, width_));
  if (from >= to) return;
  if (bits_ != nullptr) {
    auto* row = reinterpret_cast<QRgb*>(bits_ + stride_ * y);
    if (color == 0xFFFFFFFFu || color == 0u) {
      std::memset(row + from, color == 0u ? 0 : 0xFF, sizeof(QRgb) * static_cast<size_t>(to - from));
    } else {
      std::fill(row + from, row + to, color);
    }
  } else {
    painter_->fillRect(from, y, to - from, 1, QColor::fromRgba(color));
  }
  NoteBox(from, y, to, y + 1);
}

void TPixelWriter::NoteBox(int x1, int y1, int x2, int y2) {
  if (!touched_) {
    left_ = x1, top_ = y1, right_ = x2, bottom_ = y2;
    touched_ = true;
    return;
  }
  left_ = std::min(left_, x1);
  right_ = std::max(right_, x2);
  top_ = std::min(top_, y1);
  bottom_ = std::max(bottom_, y2);
}

void TPixelWriter::Pixel(long long x, long long y, QRgb color) {
  if (y < 0 || y >= height_) return;
  Span(static_cast<int>(y), x, x + 1, color);
}
