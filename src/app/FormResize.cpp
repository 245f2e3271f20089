#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/BoardImage.h"
#include "app/Quorvantis.h"
#include "app/WindowOverlay.h"
#include "input/BoardController.h"
#include "view/WindowLayout.h"

namespace {

// A window small enough to give a board of 0 pixels asks for fonts of 0
// points, which Qt refuses; the smallest real size stands in.
QFont WithPoints(QFont font, int points) {
  font.setPointSize(std::max(1, points));
  return font;
}

// Labels size themselves to their caption; the score label is never
// narrower than its minimum width.
int AutoSizeWidth(const QLabel& label, int points) {
  const int text = QFontMetrics(WithPoints(label.font(), points)).horizontalAdvance(label.text());
  return std::max(label.minimumWidth(), text);
}

void PlaceLabel(QLabel& label, int points, int left, int top) {
  label.setFont(WithPoints(label.font(), points));
  label.setGeometry(left, top, AutoSizeWidth(label, points), QFontMetrics(label.font()).height());
}

}  // namespace

void TMainProjectForm::FormResize() {
  const QSize client = ClientArea()->size();
  const TWindowLayout layout = ComputeWindowLayout(
      client.width(), client.height(),
      [this](int points) { return AutoSizeWidth(*ScoreNameLabel, points); },
      [this](int points) { return AutoSizeWidth(*ScoreLabel, points); });

  // Above 100 % the bitmaps hold device pixels; everything the game reads
  // (sizes, positions, the cell size) stays in logical pixels.
  const double ratio = devicePixelRatioF();
  const TRect& user = layout.userBoard;
  UserBoard->setGeometry(user.left, user.top, user.width, user.height);
  UserBoard->SetBitmap(layout.side, BoardFrame(user.left, user.top, layout.side, ratio));
  const TRect& opponent = layout.opponentBoard;
  OpponentBoard->setGeometry(opponent.left, opponent.top, opponent.width, opponent.height);
  OpponentBoard->SetBitmap(layout.side,
                           BoardFrame(opponent.left, opponent.top, layout.side, ratio));

  PlaceLabel(*ScoreNameLabel, layout.scoreNameFont, layout.scoreNameLeft, layout.scoreNameTop);
  PlaceLabel(*ScoreLabel, layout.scoreFont, layout.scoreLeft, layout.scoreTop);

  GameButton->setFont(WithPoints(GameButton->font(), layout.buttonFont));
  const TRect& button = layout.gameButton;
  GameButton->setGeometry(button.left, button.top, button.width, button.height);

  overlay_->setGeometry(0, 0, client.width(), client.height());
  overlay_->SetLayerSize(client.width(), client.height(), ratio);
  laidOutRatio_ = ratio;
  controller_->LayOut(Placement(), layout.cellSize, {UserBoard->Frame(), OpponentBoard->Frame()});
}
