#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "view/DeviceFrame.h"

class TDirtyRegion;
class TTextSprites;
struct TTextSprite;

// Colours as 0x00BBGGRR: red + 256 * green + 65536 * blue.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor kDarkRed = 100;         // (100, 0, 0)
inline constexpr TColor kLightBlue = 16773320;  // (200, 240, 255)

QRgb ToQRgb(TColor color);

// Font sizes are points at 96 dots per inch, as on the screens the board was
// designed for: 8 points are 11 pixels, 80 points 107 (rounded like MulDiv).
int PointsToPixels(int points);

// A board bitmap (opaque, 96 DPI) and the window's overlay (transparent,
// 96 DPI). Other 32-bit formats work too; any other format falls back to a
// slower path through QPainter.
QImage MakeBoardImage(int side);
QImage MakeOverlayImage(int width, int height);
// The same at a device pixel ratio: a board's bitmap covers exactly the device
// pixels of its frame, the overlay those of a window area of width x height
// logical pixels at (0, 0); both are tagged with the ratio, so Qt shows them
// unscaled.
QImage MakeBoardImage(const TDeviceFrame& frame);
QImage MakeOverlayImage(int width, int height, double ratio);

enum class TBrushStyle { Solid, Clear };

// A drawing surface over a bitmap with the semantics the board drawing was
// designed for. It keeps its brush, font and pen position between calls, as
// the canvas of one image does. Antialiasing is off: every pixel is exact.
// Everything is clipped to the image; a null or 0 x 0 image draws nothing.
class TCanvas {
 public:
  TCanvas() = default;
  explicit TCanvas(QImage* image) : image_(image) {}

  void SetImage(QImage* image) {
    image_ = image;
    device_ = false;
  }

  // Draws the same logical picture on an image of device pixels: every
  // coordinate goes through `frame` (see DeviceFrame.h), lines are
  // frame.pen pixels wide and text is rendered at the device size. Width()
  // and Height() then report the logical size given here. SetImage returns
  // the canvas to plain logical pixels.
  void SetDeviceFrame(const TDeviceFrame& frame, int logicalWidth, int logicalHeight);
  // Only the frame; the logical size stays (the window canvas switches
  // between the frames of the two boards).
  void SetDeviceFrame(const TDeviceFrame& frame) { SetDeviceFrame(frame, Width(), Height()); }
  const TDeviceFrame& DeviceFrame() const { return frame_; }
  // Every box drawn from now on is added to `region` (none: not recorded).
  void SetDrawnRegion(TDirtyRegion* region) { drawn_ = region; }
  // Logical sizes: those of the image, or those given with a device frame.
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
  // Fills the box with a colour, no outline (the solid text background).
  void FillBox(int x1, int y1, int x2, int y2, TColor color);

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
  mutable QFont font_;
  mutable bool fontReady_ = false;
  // The text drawn once in this font; its runs, advance and line height.
  const TTextSprite& Sprite(const QFont& font, const QString& text) const;

  mutable std::shared_ptr<TTextSprites> sprites_;
  TDirtyRegion* drawn_ = nullptr;
  // A device frame other than the identity is in use.
  bool device_ = false;
  TDeviceFrame frame_;
  int logicalWidth_ = 0;
  int logicalHeight_ = 0;
  void DeviceRectangle(int x1, int y1, int x2, int y2);
  void DeviceEllipse(int x1, int y1, int x2, int y2);
  void DeviceLine(int x0, int y0, int x1, int y1);
  void DeviceTextOut(int x, int y, const QString& text);
  void DeviceFill(int x1, int y1, int x2, int y2, QRgb color);
};
