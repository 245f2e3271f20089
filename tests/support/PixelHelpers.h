#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "view/Canvas.h"

// The colour of a pixel as the game's 0x00BBGGRR value.
inline TColor PixelColor(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return static_cast<TColor>(qRed(p)) | static_cast<TColor>(qGreen(p)) << 8 |
         static_cast<TColor>(qBlue(p)) << 16;
}

// A picture of an image as rows of characters: '#' black, '.' white, 'r' red,
// 'g' grey, 'b' light blue, '?' anything else.
inline std::vector<std::string> Picture(const QImage& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      switch (PixelColor(image, x, y)) {
        case clBlack:
          row += '#';
          break;
        case clWhite:
          row += '.';
          break;
        case clRed:
          row += 'r';
          break;
        case clGray:
          row += 'g';
          break;
        case kLightBlue:
          row += 'b';
          break;
        default:
          row += '?';
          break;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

inline int CountPixels(const QImage& image, TColor color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += PixelColor(image, x, y) == color ? 1 : 0;
  }
  return n;
}

// The pixels that are not fully transparent.
inline int OpaqueCount(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
  }
  return n;
}

// A run of black pixels along a row or down a column.
struct TRun {
  int start, length;
  bool operator==(const TRun&) const = default;
};

// The black runs along row `at` (or, with `column`, down column `at`) between
// from and to - 1.
inline std::vector<TRun> BlackRuns(const QImage& image, int at, bool column, int from, int to) {
  std::vector<TRun> runs;
  for (int i = from; i < to;) {
    auto black = [&](int k) {
      return (column ? image.pixel(at, k) : image.pixel(k, at)) == qRgb(0, 0, 0);
    };
    if (!black(i)) {
      ++i;
      continue;
    }
    const int start = i;
    while (i < to && black(i)) ++i;
    runs.push_back({start, i - start});
  }
  return runs;
}

// The black runs along a whole row or column.
inline std::vector<TRun> BlackRuns(const QImage& image, int at, bool column) {
  return BlackRuns(image, at, column, 0, column ? image.height() : image.width());
}
