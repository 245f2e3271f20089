#include "view/DeviceRaster.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kPen = 0xFF000000u;

bool IsRows32(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

TDeviceBox Clip(const TDeviceRows& rows, int x1, int y1, int x2, int y2) {
  return {std::max(x1, 0), std::max(y1, 0), std::min(x2, rows.width), std::min(y2, rows.height)};
}

void Span(const TDeviceRows& rows, int y, int x1, int x2, QRgb color) {
  x1 = std::max(x1, 0);
  x2 = std::min(x2, rows.width);
  if (x1 < x2 && y >= 0 && y < rows.height) std::fill(rows.Row(y) + x1, rows.Row(y) + x2, color);
}

// Columns l..r (inclusive) of the pixels of `row` whose centres lie inside
// the ellipse inscribed in x1..x2 by y1..y2; l > r when none.
struct TEllipseRow {
  int l = 1, r = 0;
  bool Empty() const { return l > r; }
};
TEllipseRow EllipseRow(int x1, int y1, int x2, int y2, int row) {
  if (x1 >= x2 || y1 >= y2 || row < y1 || row >= y2) return {};
  const double cx = (static_cast<double>(x1) + x2) / 2.0;
  const double cy = (static_cast<double>(y1) + y2) / 2.0;
  const double a = (static_cast<double>(x2) - x1) / 2.0;
  const double b = (static_cast<double>(y2) - y1) / 2.0;
  const double dy = (row + 0.5 - cy) / b;
  const double t = 1.0 - dy * dy;
  if (t < 0.0) return {};
  const double half = a * std::sqrt(t);
  return {static_cast<int>(std::ceil(cx - 0.5 - half)),
          static_cast<int>(std::floor(cx - 0.5 + half))};
}

}  // namespace

TDeviceRows::TDeviceRows(QImage& image) {
  if (image.isNull() || !IsRows32(image.format())) return;
  first = reinterpret_cast<QRgb*>(image.bits());
  stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  width = image.width();
  height = image.height();
}

TDeviceBox FillDeviceBox(const TDeviceRows& rows, int x1, int y1, int x2, int y2, QRgb color) {
  if (rows.Empty()) return {};
  const TDeviceBox box = Clip(rows, x1, y1, x2, y2);
  if (box.Empty()) return {};
  for (int y = box.top; y < box.bottom; ++y) {
    std::fill(rows.Row(y) + box.left, rows.Row(y) + box.right, color);
  }
  return box;
}

namespace {

// The rows of one clipped framed box: pen rows, then pen columns either side
// of the fill.
struct TFramedRows {
  QRgb* first;
  qsizetype stride;
  int from, to;           // clipped rows
  int penTop, penBottom;  // rows from..penTop-1 and penBottom..to-1 are all pen
  int cl, cr;             // clipped columns of the whole box
  int il, ir;             // clipped inside, between the side pens
  bool fill;
  QRgb brush;
};

// A board at 200 % is mostly these rows; as with the logical rectangles the
// compiler builds the loop again for wider stores where it can.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void PaintFramedRows(const TFramedRows& r) {
  QRgb* row = r.first;
  for (int y = r.from; y < r.to; ++y, row += r.stride) {
    if (y < r.penTop || y >= r.penBottom || r.il >= r.ir) {
      std::fill(row + r.cl, row + r.cr, kPen);
      continue;
    }
    std::fill(row + r.cl, row + r.il, kPen);
    if (r.fill) std::fill(row + r.il, row + r.ir, r.brush);
    std::fill(row + r.ir, row + r.cr, kPen);
  }
}

}  // namespace

TDeviceBox FramedDeviceBox(const TDeviceRows& rows, int x1, int y1, int x2, int y2, int pen,
                           bool fill, QRgb brush) {
  if (rows.Empty()) return {};
  const TDeviceBox box = Clip(rows, x1, y1, x2, y2);
  if (box.Empty()) return {};
  // The inside, between the outlines, clipped; the side pens are what lies
  // between it and the box.
  const int il = std::clamp(x1 + pen, box.left, box.right);
  const int ir = std::clamp(x2 - pen, il, box.right);
  PaintFramedRows({rows.Row(box.top), rows.stride, box.top, box.bottom, y1 + pen, y2 - pen,
                   box.left, box.right, il, ir, fill, brush});
  return box;
}

TDeviceBox DeviceEllipse(const TDeviceRows& rows, int x1, int y1, int x2, int y2, int pen,
                         bool fill, QRgb brush) {
  if (rows.Empty()) return {};
  const TDeviceBox box = Clip(rows, x1, y1, x2, y2);
  if (box.Empty()) return {};
  for (int y = box.top; y < box.bottom; ++y) {
    const TEllipseRow outer = EllipseRow(x1, y1, x2, y2, y);
    if (outer.Empty()) continue;
    const TEllipseRow inner = EllipseRow(x1 + pen, y1 + pen, x2 - pen, y2 - pen, y);
    if (inner.Empty()) {
      Span(rows, y, outer.l, outer.r + 1, kPen);
      continue;
    }
    Span(rows, y, outer.l, inner.l, kPen);
    if (fill) Span(rows, y, inner.l, inner.r + 1, brush);
    Span(rows, y, inner.r + 1, outer.r + 1, kPen);
  }
  return box;
}
