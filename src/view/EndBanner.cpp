#include "view/EndBanner.h"

#include <QCoreApplication>

#include "view/TextFit.h"
#include "view/Trunc.h"

QString BannerText(TBannerWord word) {
  switch (word) {
    case TBannerWord::You:
      //: The end of a battle, in huge capitals: this word on the player's board
      //: (left), then "WIN" or "LOSE" on the computer's (right). One short word
      //: per board: each must fit across a board at a fifth of its height.
      return QCoreApplication::translate("EndBanner", "YOU");
    case TBannerWord::Win:
      //: Read after "YOU" on the left board: the player sank the whole fleet.
      return QCoreApplication::translate("EndBanner", "WIN");
    case TBannerWord::Lose:
      //: Read after "YOU" on the left board: the computer sank the player's fleet.
      return QCoreApplication::translate("EndBanner", "LOSE");
  }
  return {};
}

int BannerFontSize(int boardHeight) { return TruncToInt(boardHeight * 0.2); }

// The white copies at every offset within the reach form the outline; the
// bounds stay in floating point so that the offsets run exactly from
// -floor(H * 0.01) to floor(H * 0.01).
void DrawEndBanner(TCanvas& image, const QString& text, int boardHeight) {
  const double b = image.Height();
  const double reach = boardHeight * 0.01;
  const int fontSize = image.FontSize();
  FitFontSize(image, text, fontSize, image.Width() - 2 * TruncToInt(reach) - 2);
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
  image.SetFontSize(fontSize);
}
