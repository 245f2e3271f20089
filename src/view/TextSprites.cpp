/*
 * Turns a text into pixel runs and keeps them by font size, family and text. On a miss, Get has
 * Render draw the text into a scratch image and scan its rows for covered pixels; later calls
 * return the stored runs.
 */
#include "view/TextSprites.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

constexpr qsizetype kMaxSprites = 256;

TTextSprite Render(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const QRect ink = metrics.boundingRect(text);
  // Hinting can put a pixel just outside the reported ink, hence the margin.
  const int margin = 4 + font.pixelSize() / 4;
  // Ink may overhang the text box on any side, so the image covers both. The ink rectangle is
  // relative to the baseline; adding the ascent measures it from the top of the box.
  const int left = std::min(0, ink.left()) - margin;
  const int top = std::min(0, metrics.ascent() + ink.top()) - margin;
  const int right = std::max(metrics.horizontalAdvance(text), ink.right() + 1) + margin;
  const int bottom = std::max(metrics.height(), metrics.ascent() + ink.bottom() + 1) + margin;
  QImage canvas(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(-left, metrics.ascent() - top, text);
  }
  TTextSprite sprite;
  sprite.advance = metrics.horizontalAdvance(text);
  sprite.height = metrics.height();
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    int x = 0;
    while (x < canvas.width()) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < canvas.width() && qAlpha(row[x]) != 0) ++x;
      // Adding left and top undoes the shift used for drawing: with left = -9, a run starting in
      // column 12 gets x1 = 3. Overhanging ink gives negative values.
      sprite.runs.push_back({y + top, start + left, x + left});
    }
  }
  return sprite;
}

}  // namespace

const TTextSprite& TTextSprites::Get(const QFont& font, const QString& text) {
  const QString key =
      QString::number(font.pixelSize()) + QChar(0x1F) + font.family() + QChar(0x1F) + text;
  auto it = sprites_.constFind(key);
  if (it != sprites_.constEnd()) return *it;
  // A full cache is emptied whole, so a reference from an earlier Get must not be used after a
  // later one that misses.
  if (sprites_.size() >= kMaxSprites) sprites_.clear();
  return *sprites_.insert(key, Render(font, text));
}
