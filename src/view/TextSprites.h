#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <vector>

// A text rendered once, without antialiasing, as the runs of pixels its
// glyphs cover, relative to the top-left corner of its text box.
struct TTextRun {
  int y = 0, x1 = 0, x2 = 0;  // x1..x2-1 of row y
};
struct TTextSprite {
  std::vector<TTextRun> runs;
  // The text's advance and the font's line height, as QFontMetrics gives
  // them: kept with the runs, so that measuring a text already drawn costs
  // no layout.
  int advance = 0;
  int height = 0;
};

// Large fonts are not kept in QPainter's glyph cache: each drawText renders
// the outlines again, which made a drag frame at big sizes slow and an end
// banner (up to 41 x 41 copies) take a second. Rendering a text once and
// stamping its runs gives the same pixels, since the rasterisation without
// antialiasing does not change under whole-pixel moves.
class TTextSprites {
 public:
  const TTextSprite& Get(const QFont& font, const QString& text);

 private:
  QHash<QString, TTextSprite> sprites_;
};
