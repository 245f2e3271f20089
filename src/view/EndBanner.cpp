#include "view/EndBanner.h"

#include "view/Trunc.h"

int BannerFontSize(int boardHeight) { return TruncToInt(boardHeight * 0.2); }

// The white copies at every offset within the reach form the outline; the
// bounds stay in floating point so that the offsets run exactly from
// -floor(H * 0.01) to floor(H * 0.01).
void DrawEndBanner(TCanvas& image, const QString& text, int boardHeight) {
  const double b = image.Height();
  const double reach = boardHeight * 0.01;
  const double x = (b - image.TextWidth(text)) * 0.5;
  const double y = (b - image.TextHeight(text)) * 0.5;
  image.fontColor = clWhite;
  for (int i = TruncToInt(-reach); i <= reach; ++i) {
    for (int j = TruncToInt(-reach); j <= reach; ++j) {
      image.TextOut(TruncToInt(x + i), TruncToInt(y + j), text);
    }
  }
  image.fontColor = clBlack;
  image.TextOut(TruncToInt(x), TruncToInt(y), text);
}
