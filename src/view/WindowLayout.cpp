#include "view/WindowLayout.h"

#include "view/Trunc.h"

namespace {

int LabelWidth(const TLabelWidth& width, int fontPoints) { return width ? width(fontPoints) : 0; }

}  // namespace

// Every formula is evaluated in double and truncated once. Where an exact sum
// is whole this can differ by a pixel from 80-bit arithmetic: at 800 x 600 the
// score label's top is 172 and the button's 396.
TWindowLayout ComputeWindowLayout(int cw, int ch, const TLabelWidth& scoreNameWidth,
                                  const TLabelWidth& scoreWidth) {
  TWindowLayout l;
  const double w = cw;
  const double h = ch;
  l.wide = ch < cw / 2;
  l.side = TruncToInt(l.wide ? h * 0.8 : w * 0.4);
  const double s = l.side;

  l.userBoard.height = l.side;
  l.userBoard.width = l.userBoard.height;
  l.userBoard.top = TruncToInt(l.wide ? h * 0.1 : h * 0.5 - s * 0.5);
  l.userBoard.left = TruncToInt(l.wide ? w * 0.25 - s * 0.5 : w * 0.05);

  l.opponentBoard.height = l.side;
  l.opponentBoard.width = l.side;
  l.opponentBoard.top = l.userBoard.top;
  l.opponentBoard.left = TruncToInt(l.wide ? w * 0.75 - s * 0.5 : w * 0.55);

  l.scoreNameFont = TruncToInt(l.wide ? h * 0.04 : w * 0.02);
  l.scoreNameTop = TruncToInt(h * 0.5 - s * 0.5);
  l.scoreNameLeft = TruncToInt(w * 0.5 - LabelWidth(scoreNameWidth, l.scoreNameFont) * 0.5);
  l.scoreFont = l.scoreNameFont;
  l.scoreTop = TruncToInt(h * 0.5 - s * 0.4);
  l.scoreLeft = TruncToInt(w * 0.5 - LabelWidth(scoreWidth, l.scoreFont) * 0.5);

  l.buttonFont = TruncToInt(l.wide ? h * 0.02 : w * 0.01);
  l.gameButton.top = TruncToInt(h * 0.5 + s * 0.3);
  l.gameButton.left = TruncToInt(l.wide ? w * 0.25 + s * 0.5 : w * 0.45);
  l.gameButton.width = TruncToInt(l.wide ? w * 0.5 - s : w * 0.1);
  l.gameButton.height = TruncToInt(s * 0.1);

  l.cellSize = static_cast<float>(s * 0.1);
  return l;
}
