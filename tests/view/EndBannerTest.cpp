/*
 * Checks DrawEndBanner against a banner rebuilt the slow way. The word is drawn once on a white
 * image of its own, and for each board pixel the test looks for a face pixel within reach to
 * decide between black, white and the grey background. BannerFontSize sets the font on both sides
 * there and is checked by itself at the end.
 */
#include <gtest/gtest.h>

#include "support/PixelHelpers.h"
#include "view/EndBanner.h"

namespace {

struct TBannerCase {
  int side;
  int reach;  // k
  const char* word;
};

// The black face is the word drawn once, centred; the white outline is that
// face moved by every offset up to k in both directions, minus the face.
TEST(EndBanner, WhiteOutlineOfReachKAroundTheBlackWord) {
  const TBannerCase cases[] = {{400, 4, "YOU"}, {400, 4, "LOSE"}, {99, 0, "WIN"}, {250, 2, "WIN"}};
  for (const TBannerCase& c : cases) {
    const QString word = QString::fromLatin1(c.word);
    QImage board = MakeBoardImage(c.side);
    board.fill(QColor(128, 128, 128));
    TCanvas canvas(&board);
    canvas.brushStyle = TBrushStyle::Clear;
    canvas.SetFontSize(BannerFontSize(c.side));
    DrawEndBanner(canvas, word, c.side);
    EXPECT_EQ(canvas.fontColor, clBlack);

    QImage face = MakeBoardImage(c.side);
    TCanvas f(&face);
    f.brushStyle = TBrushStyle::Clear;
    f.SetFontSize(BannerFontSize(c.side));
    // The cast cuts towards zero: 101 spare pixels put the word at 50, and a word 3 pixels too
    // wide starts at -1, not -2.
    f.TextOut(static_cast<int>((c.side - f.TextWidth(word)) * 0.5),
              static_cast<int>((c.side - f.TextHeight(word)) * 0.5), word);

    auto inFace = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < c.side && y < c.side && PixelColor(face, x, y) == clBlack;
    };
    int wrong = 0, white = 0;
    for (int y = 0; y < c.side; ++y) {
      for (int x = 0; x < c.side; ++x) {
        bool nearFace = false;
        // A square of offsets, 81 of them for reach 4. With reach 0 only the pixel itself is
        // tried, so no white is expected.
        for (int i = -c.reach; i <= c.reach && !nearFace; ++i) {
          for (int j = -c.reach; j <= c.reach && !nearFace; ++j) nearFace = inFace(x - i, y - j);
        }
        const TColor expected = inFace(x, y) ? clBlack : nearFace ? clWhite : clGray;
        wrong += PixelColor(board, x, y) != expected ? 1 : 0;
        white += expected == clWhite ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << c.side << " " << c.word;
    EXPECT_EQ(white > 0, c.reach > 0) << c.side << " " << c.word;
    EXPECT_GT(CountPixels(board, clBlack), 0);
  }
}

TEST(EndBanner, FontSizeIsAFifthOfTheBoard) {
  EXPECT_EQ(BannerFontSize(400), 80);
  EXPECT_EQ(BannerFontSize(399), 79);
  EXPECT_EQ(BannerFontSize(99), 19);
  EXPECT_EQ(BannerFontSize(0), 0);
}

}  // namespace
