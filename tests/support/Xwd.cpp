/*
 * Decodes a window dump held in memory into an RGB32 image. ReadXwd checks the header fields and
 * that the pixel rows fit in the data before it allocates the image, then builds each pixel as an
 * integer in the dump's byte order and lets Channel cut the three colours out by mask. Data it
 * refuses gives a null QImage, so callers test isNull().
 */
#include "support/Xwd.h"

#include <bit>
#include <cstdint>

namespace {

// The header is a run of 32-bit big-endian fields, in this order.
enum Field {
  kHeaderSize,
  kFileVersion,
  kPixmapFormat,
  kPixmapDepth,
  kWidth,
  kHeight,
  kXOffset,
  kByteOrder,
  kBitmapUnit,
  kBitmapBitOrder,
  kBitmapPad,
  kBitsPerPixel,
  kBytesPerLine,
  kVisualClass,
  kRedMask,
  kGreenMask,
  kBlueMask,
  kBitsPerRgb,
  kColormapEntries,
  kColorCount,
  kFieldCount
};

constexpr int kZPixmap = 2;
constexpr int kColorEntrySize = 12;

std::uint32_t BigEndian32(const uchar* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// Scales one colour to 0..255 whatever the mask's width. With mask 0xF800 the shift is 11 and max
// is 31, so a stored 16 becomes 16 * 255 / 31 = 131. The zero test keeps the division from having
// a zero divisor.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
  const std::uint32_t max = mask >> std::countr_zero(mask);
  return static_cast<int>(value * 255 / max);
}

}  // namespace

QImage ReadXwd(const QByteArray& data) {
  const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
  const auto size = static_cast<std::size_t>(data.size());
  // The fields read here take 20 * 4 = 80 bytes; shorter data must be refused before field() reads
  // from it.
  if (size < kFieldCount * 4) return {};
  auto field = [bytes](Field f) { return BigEndian32(bytes + 4 * f); };

  const std::uint32_t bitsPerPixel = field(kBitsPerPixel);
  if (field(kFileVersion) != 7 || field(kPixmapFormat) != kZPixmap ||
      (bitsPerPixel != 24 && bitsPerPixel != 32)) {
    return {};
  }
  const int width = static_cast<int>(field(kWidth));
  const int height = static_cast<int>(field(kHeight));
  const std::size_t bytesPerLine = field(kBytesPerLine);
  // Pixels follow the header and the colour table. A header size of 104 with 256 colours puts them
  // at 104 + 256 * 12 = 3176.
  const std::size_t start =
      std::size_t{field(kHeaderSize)} + std::size_t{field(kColorCount)} * kColorEntrySize;
  if (start + bytesPerLine * static_cast<std::size_t>(height) > size) return {};

  const bool lsbFirst = field(kByteOrder) == 0;
  const std::size_t pixelBytes = bitsPerPixel / 8;
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const uchar* line = bytes + start + bytesPerLine * static_cast<std::size_t>(y);
    for (int x = 0; x < width; ++x) {
      const uchar* p = line + pixelBytes * static_cast<std::size_t>(x);
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < pixelBytes; ++i) {
        // For three bytes the shifts run 0, 8, 16 with the least significant byte first, and 16,
        // 8, 0 otherwise.
        const std::size_t shift = 8 * (lsbFirst ? i : pixelBytes - 1 - i);
        pixel |= std::uint32_t{p[i]} << shift;
      }
      image.setPixel(x, y,
                     qRgb(Channel(pixel, field(kRedMask)), Channel(pixel, field(kGreenMask)),
                          Channel(pixel, field(kBlueMask))));
    }
  }
  return image;
}
