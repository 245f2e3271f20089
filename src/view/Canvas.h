#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

// Colours as 0x00BBGGRR: red + 256 * green + 65536 * blue.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor kDarkRed = 100;          // (100, 0, 0)
inline constexpr TColor kLightBlue = 16773320;   // (200, 240, 255)

QRgb ToQRgb(TColor color);

enum class TBrushStyle { Solid, Clear };

// A drawing surface over a bitmap with the semantics the board drawing was
// designed for. It keeps its brush, font and pen position between calls, as
// the canvas of one image does. Antialiasing is off: every pixel is exact.
class TCanvas {
 public:
  TCanvas() = default;
  explicit TCanvas(QImage* image) : image_(image) {}

  void SetImage(QImage* image) { image_ = image; }
  QImage* Image() const { return image_; }
  int Width() const;
  int Height() const;

  // Fills x1..x2-1 by y1..y2-1 with the brush (unless the brush is clear) and
  // outlines that box with the one-pixel black pen.
  void Rectangle(int x1, int y1, int x2, int y2);
  // The ellipse inscribed in the same box, filled and outlined the same way.
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  // A black line from the pen position to (x, y), leaving out the end point.
  void LineTo(int x, int y);
  // Text with its top-left corner at (x, y), on the brush colour when the
  // brush is solid, without a background when it is clear.
  void TextOut(int x, int y, const QString& text);
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;
  // Sets every pixel of the box to white, outline and all.
  void FillWhite(int x, int y, int width, int height);
  // Makes the whole surface transparent (the overlay's wipe).
  void ClearTransparent();

  TColor brushColor = clWhite;
  TBrushStyle brushStyle = TBrushStyle::Solid;
  TColor fontColor = clBlack;
  void SetFontSize(int points);
  int FontSize() const { return fontSize_; }
  QFont Font() const;

 private:
  QImage* image_ = nullptr;
  int penX_ = 0;
  int penY_ = 0;
  int fontSize_ = 8;
};
