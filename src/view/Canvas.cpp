#include "view/Canvas.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "view/DeviceRaster.h"
#include "view/DirtyRegion.h"
#include "view/PixelWriter.h"
#include "view/TextSprites.h"

namespace {

constexpr QRgb kPen = 0xFF000000u;
// 96 dots per inch in dots per metre, so that anything Qt derives from an
// image's resolution matches the screens the layout was designed for.
constexpr int kDotsPerMeter96 = 3780;

QString DefaultFamily() {
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return QStringLiteral("Tahoma");
  return QGuiApplication::font().family();
}

// Pixels l..r of a row; empty when l > r.
struct TSpan {
  long long l = 1, r = 0;
  bool Empty() const { return l > r; }
};

// The pixels of row `row` inside the ellipse inscribed in the box: those whose
// centres lie in the ellipse through the box's outer edges.
TSpan EllipseSpan(double cx, double cy, double a, double b, long long top, long long bottom,
                  long long row) {
  if (row < top || row >= bottom) return {};
  const double dy = (static_cast<double>(row) + 0.5 - cy) / b;
  const double t = 1.0 - dy * dy;
  if (t < 0.0) return {};
  const double half = a * std::sqrt(t);
  // Pixel px is inside when |px + 0.5 - cx| <= half; cx - 0.5 is a whole or
  // half number, so the two ends mirror each other exactly.
  return {static_cast<long long>(std::ceil(cx - 0.5 - half)),
          static_cast<long long>(std::floor(cx - 0.5 + half))};
}

// The rows of one clipped rectangle in a 32-bit image, pen outline and brush.
struct TRectRows {
  QRgb* first;
  qsizetype stride;  // in pixels
  int from, to, y1, y2, cl, cr, fl, fr, leftEdge, rightEdge;
  bool fill;
  QRgb brush;
};

// Boards are mostly rectangles; where the compiler can, it builds this loop
// again for AVX-512 and AVX2 and picks one at load time. The wider stores
// matter on big boards: at 2000 pixels a whole board drops from about 2.3
// plain fills of its bitmap to about 1.5.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void PaintRectRows(const TRectRows& r) {
  QRgb* row = r.first;
  for (int y = r.from; y < r.to; ++y, row += r.stride) {
    if (y == r.y1 || y == r.y2 - 1) {
      std::fill(row + r.cl, row + r.cr, kPen);
      continue;
    }
    if (r.fill && r.fl < r.fr) std::fill(row + r.fl, row + r.fr, r.brush);
    if (r.leftEdge >= 0) row[r.leftEdge] = kPen;
    if (r.rightEdge >= 0) row[r.rightEdge] = kPen;
  }
}

}  // namespace

QRgb ToQRgb(TColor color) {
  return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
              static_cast<int>((color >> 16) & 0xFF));
}

int PointsToPixels(int points) {
  return static_cast<int>(std::lround(static_cast<double>(points) * 96.0 / 72.0));
}

QImage MakeBoardImage(int side) {
  QImage image(std::max(side, 0), std::max(side, 0), QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter96);
  image.setDotsPerMeterY(kDotsPerMeter96);
  if (!image.isNull()) image.fill(Qt::white);
  return image;
}

QImage MakeOverlayImage(int width, int height) {
  QImage image;
#ifdef __GLIBC__
  // Zeroed pixels are transparent ones. glibc's calloc takes a large block
  // fresh from the system and does not clear it again, so the layer costs no
  // memory until something is drawn on it; the window's layer mostly stays
  // empty. (Under Wine a calloc'd layer measured slower to draw on, so other
  // systems fill it as before.)
  if (width > 0 && height > 0) {
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    // calloc refuses a size that overflows, as QImage does.
    if (void* pixels = std::calloc(size_t(height), size_t(bytesPerLine))) {
      image = QImage(
          static_cast<uchar*>(pixels), width, height, bytesPerLine,
          QImage::Format_ARGB32_Premultiplied, [](void* p) { std::free(p); }, pixels);
    }
  }
#else
  image = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32_Premultiplied);
  if (!image.isNull()) image.fill(Qt::transparent);
#endif
  image.setDotsPerMeterX(kDotsPerMeter96);
  image.setDotsPerMeterY(kDotsPerMeter96);
  return image;
}

QImage MakeBoardImage(const TDeviceFrame& frame) {
  QImage image(std::max(frame.x.deviceSpan, 0), std::max(frame.y.deviceSpan, 0),
               QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter96);
  image.setDotsPerMeterY(kDotsPerMeter96);
  image.setDevicePixelRatio(frame.ratio);
  if (!image.isNull()) image.fill(Qt::white);
  return image;
}

QImage MakeOverlayImage(int width, int height, double ratio) {
  QImage image = MakeOverlayImage(width > 0 ? RoundLikeQt(width * ratio) : 0,
                                  height > 0 ? RoundLikeQt(height * ratio) : 0);
  image.setDevicePixelRatio(ratio);
  return image;
}

int TCanvas::Width() const {
  if (device_) return logicalWidth_;
  return image_ == nullptr ? 0 : image_->width();
}
int TCanvas::Height() const {
  if (device_) return logicalHeight_;
  return image_ == nullptr ? 0 : image_->height();
}

void TCanvas::SetDeviceFrame(const TDeviceFrame& frame, int logicalWidth, int logicalHeight) {
  frame_ = frame;
  device_ = !frame.IsIdentity();
  logicalWidth_ = logicalWidth;
  logicalHeight_ = logicalHeight;
}

namespace {

void Note(TPixelWriter& out, const TDeviceBox& box) {
  if (!box.Empty()) out.NoteBox(box.left, box.top, box.right, box.bottom);
}

}  // namespace

// A one-pixel outline at logical x lands on frame_.pen device pixels from
// ColumnX(x); a box's fill runs from just inside its near outline to its far
// outline, so fills and lines meet without gaps or overlap.
void TCanvas::DeviceRectangle(int x1, int y1, int x2, int y2) {
  TPixelWriter out(image_, drawn_);
  if (out.Empty()) return;
  const int pen = frame_.pen;
  Note(out, FramedDeviceBox(TDeviceRows(*image_), frame_.ColumnX(x1), frame_.RowY(y1),
                            frame_.ColumnX(x2 - 1) + pen, frame_.RowY(y2 - 1) + pen, pen,
                            brushStyle == TBrushStyle::Solid, ToQRgb(brushColor)));
}

void TCanvas::DeviceEllipse(int x1, int y1, int x2, int y2) {
  TPixelWriter out(image_, drawn_);
  if (out.Empty()) return;
  const int pen = frame_.pen;
  Note(out, ::DeviceEllipse(TDeviceRows(*image_), frame_.ColumnX(x1), frame_.RowY(y1),
                            frame_.ColumnX(x2 - 1) + pen, frame_.RowY(y2 - 1) + pen, pen,
                            brushStyle == TBrushStyle::Solid, ToQRgb(brushColor)));
}

void TCanvas::DeviceFill(int x1, int y1, int x2, int y2, QRgb color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  TPixelWriter out(image_, drawn_);
  if (out.Empty()) return;
  const int pen = frame_.pen;
  Note(out, FillDeviceBox(TDeviceRows(*image_), frame_.ColumnX(x1), frame_.RowY(y1),
                          frame_.ColumnX(x2 - 1) + pen, frame_.RowY(y2 - 1) + pen, color));
}

// The end point is left out as in logical pixels: a line stops where the
// end point's own run would begin, so a line that goes on from there meets it.
void TCanvas::DeviceLine(int x0, int y0, int x1, int y1) {
  TPixelWriter out(image_, drawn_);
  if (out.Empty()) return;
  const TDeviceRows rows(*image_);
  const int pen = frame_.pen;
  if (y0 == y1) {
    const int from = x1 > x0 ? frame_.ColumnX(x0) : frame_.ColumnX(x1) + pen;
    const int to = x1 > x0 ? frame_.ColumnX(x1) : frame_.ColumnX(x0) + pen;
    Note(out, FillDeviceBox(rows, from, frame_.RowY(y0), to, frame_.RowY(y0) + pen, kPen));
    return;
  }
  if (x0 == x1) {
    const int from = y1 > y0 ? frame_.RowY(y0) : frame_.RowY(y1) + pen;
    const int to = y1 > y0 ? frame_.RowY(y1) : frame_.RowY(y0) + pen;
    Note(out, FillDeviceBox(rows, frame_.ColumnX(x0), from, frame_.ColumnX(x0) + pen, to, kPen));
    return;
  }
  // The board draws only straight lines; any other is the logical line's
  // pixels, each a pen-wide square (the first 65536 of them).
  const long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  for (long long t = 0; t < std::min(n, 1LL << 16); ++t) {
    const int lx = static_cast<int>(x0 + std::llround(static_cast<double>(t * dx) / n));
    const int ly = static_cast<int>(y0 + std::llround(static_cast<double>(t * dy) / n));
    const int px = frame_.ColumnX(lx), py = frame_.RowY(ly);
    Note(out, FillDeviceBox(rows, px, py, px + pen, py + pen, kPen));
  }
}

void TCanvas::DeviceTextOut(int x, int y, const QString& text) {
  if (brushStyle == TBrushStyle::Solid) {
    DeviceFill(x, y, x + TextWidth(text), y + TextHeight(text), ToQRgb(brushColor));
  }
  QFont font = Font();
  font.setPixelSize(std::max(1, RoundLikeQt(PointsToPixels(fontSize_) * frame_.ratio)));
  const TTextSprite& sprite = Sprite(font, text);
  TPixelWriter out(image_, drawn_);
  const QRgb color = ToQRgb(fontColor);
  const long long left = frame_.ColumnX(x), top = frame_.RowY(y);
  for (const TTextRun& run : sprite.runs) {
    const long long row = top + run.y;
    if (row < 0 || row >= out.Height()) continue;
    out.Span(static_cast<int>(row), left + run.x1, left + run.x2, color);
  }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  if (device_) {
    DeviceRectangle(x1, y1, x2, y2);
    return;
  }
  TPixelWriter out(image_, drawn_);
  if (out.Empty()) return;
  const QRgb brush = ToQRgb(brushColor);
  const bool fill = brushStyle == TBrushStyle::Solid;
  const int from = std::max(y1, 0);
  const int to = std::min(y2, out.Height());
  const long long left = x1, right = static_cast<long long>(x2) - 1;
  // The board paints thousands of these: rows are written straight when the
  // format allows, with the clipping worked out once per rectangle.
  const int cl = static_cast<int>(std::max(left, 0LL));
  const int cr = static_cast<int>(std::min<long long>(right + 1, out.Width()));
  if (cl >= cr || from >= to) return;
  if (QRgb* first = out.Row(from)) {
    const TRectRows rows{first,
                         out.RowPixels(),
                         from,
                         to,
                         y1,
                         y2,
                         cl,
                         cr,
                         static_cast<int>(std::max(left + 1, 0LL)),
                         static_cast<int>(std::min<long long>(right, out.Width())),
                         left >= 0 ? static_cast<int>(left) : -1,
                         right < out.Width() ? static_cast<int>(right) : -1,
                         fill,
                         brush};
    PaintRectRows(rows);
    out.NoteBox(cl, from, cr, to);
    return;
  }
  for (int y = from; y < to; ++y) {
    if (y == y1 || y == y2 - 1) {
      out.Span(y, x1, x2, kPen);
      continue;
    }
    out.Pixel(x1, y, kPen);
    if (fill) out.Span(y, left + 1, right, brush);
    out.Pixel(right, y, kPen);
  }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  if (device_) {
    DeviceEllipse(x1, y1, x2, y2);
    return;
  }
  TPixelWriter out(image_, drawn_);
  if (out.Empty()) return;
  const double cx = (static_cast<double>(x1) + x2) / 2.0;
  const double cy = (static_cast<double>(y1) + y2) / 2.0;
  const double a = (static_cast<double>(x2) - x1) / 2.0;
  const double b = (static_cast<double>(y2) - y1) / 2.0;
  const QRgb brush = ToQRgb(brushColor);
  const bool fill = brushStyle == TBrushStyle::Solid;
  const int from = std::max(y1, 0);
  const int to = std::min(y2, out.Height());
  TSpan above = EllipseSpan(cx, cy, a, b, y1, y2, static_cast<long long>(from) - 1);
  TSpan span = EllipseSpan(cx, cy, a, b, y1, y2, from);
  for (int y = from; y < to; ++y) {
    const TSpan below = EllipseSpan(cx, cy, a, b, y1, y2, static_cast<long long>(y) + 1);
    // A pixel is on the outline when a neighbour across an edge lies outside.
    TSpan inner;
    if (!span.Empty() && !above.Empty() && !below.Empty()) {
      inner = {std::max({span.l + 1, above.l, below.l}), std::min({span.r - 1, above.r, below.r})};
    }
    if (!span.Empty() && inner.Empty()) {
      out.Span(y, span.l, span.r + 1, kPen);
    } else if (!span.Empty()) {
      out.Span(y, span.l, inner.l, kPen);
      if (fill) out.Span(y, inner.l, inner.r + 1, brush);
      out.Span(y, inner.r + 1, span.r + 1, kPen);
    }
    above = span;
    span = below;
  }
}

void TCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
  const long long x0 = penX_, y0 = penY_;
  penX_ = x;
  penY_ = y;
  const long long dx = x - x0, dy = y - y0;
  if (dx == 0 && dy == 0) return;
  if (device_) {
    DeviceLine(static_cast<int>(x0), static_cast<int>(y0), x, y);
    return;
  }
  TPixelWriter out(image_, drawn_);
  if (out.Empty()) return;
  if (dy == 0) {
    out.Span(static_cast<int>(y0), dx > 0 ? x0 : x0 + dx + 1, dx > 0 ? x0 + dx : x0 + 1, kPen);
    return;
  }
  // Bresenham along the longer axis, step t = 0 .. n - 1 (the end point is
  // left out); only the steps whose major coordinate lies on the image run.
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const long long major = alongX ? dx : dy, minor = alongX ? dy : dx;
  const long long n = std::llabs(major);
  const long long majorStart = alongX ? x0 : y0, minorStart = alongX ? y0 : x0;
  const long long majorSize = alongX ? out.Width() : out.Height();
  const long long step = major > 0 ? 1 : -1;
  long long tFrom = 0, tTo = n - 1;
  if (step > 0) {
    tFrom = std::max(tFrom, -majorStart);
    tTo = std::min(tTo, majorSize - 1 - majorStart);
  } else {
    tFrom = std::max(tFrom, majorStart - (majorSize - 1));
    tTo = std::min(tTo, majorStart);
  }
  if (tFrom > tTo) return;
  // The minor offset at step t is round(t * |minor| / n), halves up; it is
  // set up once for the first visible step, where t * |minor| can need all
  // 64 bits, and then carried along with the error term.
  const unsigned long long am = static_cast<unsigned long long>(std::llabs(minor));
  const unsigned long long un = static_cast<unsigned long long>(n);
  const unsigned long long product = static_cast<unsigned long long>(tFrom) * am;
  const unsigned long long rest = 2 * (product % un) + un;
  long long offset = static_cast<long long>(product / un + rest / (2 * un));
  unsigned long long error = rest % (2 * un);
  const long long minorStep = minor > 0 ? 1 : -1;
  for (long long t = tFrom; t <= tTo; ++t) {
    const long long m = majorStart + step * t;
    const long long k = minorStart + minorStep * offset;
    if (alongX) {
      out.Pixel(m, k, kPen);
    } else {
      out.Pixel(k, m, kPen);
    }
    error += 2 * am;
    if (error >= 2 * un) {
      error -= 2 * un;
      ++offset;
    }
  }
}

QFont TCanvas::Font() const {
  if (!fontReady_) {
    static const QString family = DefaultFamily();
    font_ = QFont(family);
    font_.setPixelSize(std::max(1, PointsToPixels(fontSize_)));
    font_.setStyleStrategy(QFont::NoAntialias);
    fontReady_ = true;
  }
  return font_;
}

void TCanvas::SetFontSize(int points) {
  if (points == fontSize_ && fontReady_) return;
  fontSize_ = points;
  fontReady_ = false;
}

const TTextSprite& TCanvas::Sprite(const QFont& font, const QString& text) const {
  if (!sprites_) sprites_ = std::make_shared<TTextSprites>();
  return sprites_->Get(font, text);
}

// Measured from the text's sprite: a drag frame measures and draws the same
// few texts each time, and laying them out anew every frame cost more than
// stamping them.
int TCanvas::TextWidth(const QString& text) const { return Sprite(Font(), text).advance; }

// The font's line height, whatever the text: kept with the font's empty text.
int TCanvas::TextHeight(const QString&) const { return Sprite(Font(), QString()).height; }

void TCanvas::TextOut(int x, int y, const QString& text) {
  if (image_ == nullptr || image_->isNull() || image_->width() == 0 || image_->height() == 0) {
    return;
  }
  if (device_) {
    DeviceTextOut(x, y, text);
    return;
  }
  const TTextSprite& sprite = Sprite(Font(), text);
  if (brushStyle == TBrushStyle::Solid) {
    FillBox(x, y, x + sprite.advance, y + sprite.height, brushColor);
  }
  TPixelWriter out(image_, drawn_);
  const QRgb color = ToQRgb(fontColor);
  for (const TTextRun& run : sprite.runs) {
    const long long row = static_cast<long long>(y) + run.y;
    if (row < 0 || row >= out.Height()) continue;
    out.Span(static_cast<int>(row), static_cast<long long>(x) + run.x1,
             static_cast<long long>(x) + run.x2, color);
  }
}

void TCanvas::FillBox(int x1, int y1, int x2, int y2, TColor color) {
  if (device_) {
    DeviceFill(x1, y1, x2, y2, ToQRgb(color));
    return;
  }
  TPixelWriter out(image_, drawn_);
  out.FillBox(x1, y1, x2, y2, ToQRgb(color));
}

void TCanvas::FillWhite(int x, int y, int width, int height) {
  FillBox(
      x, y,
      static_cast<int>(std::clamp<long long>(static_cast<long long>(x) + width, INT_MIN, INT_MAX)),
      static_cast<int>(std::clamp<long long>(static_cast<long long>(y) + height, INT_MIN, INT_MAX)),
      clWhite);
}
