/*
 * Passes each click to the free function of the same name, which works on the shared state_, and
 * then repaints what that call may have changed. The return value decides what is redrawn: a game
 * action, or a shot result that says whether the click counted and how the game ended.
 */
#include <QPushButton>

#include "app/BoardImage.h"
#include "app/Quorvantis.h"
#include "game/MatchFlow.h"
#include "view/BoardPainter.h"

// The game button, the menu's New game and the shot on the computer's board.

void TMainProjectForm::NewGameMenuButtonClick() {
  ::NewGameMenuButtonClick(state_);
  ShowGameButton();
  RedrawBoards();
}

void TMainProjectForm::GameButtonClick() {
  // The leading :: picks the free function; without it the method would look up its own name.
  const TGameButtonAction action = ::GameButtonClick(state_, *random_, clockSeconds_());
  ShowGameButton();
  if (action == TGameButtonAction::NewGame) RedrawBoards();
  if (action == TGameButtonAction::BattleStarted && OpponentBoard->height() > 0) {
    DrawBoard(OpponentBoard->Canvas(), state_.FOpponentGrid, state_.FCellSize);
  }
}

void TMainProjectForm::OpponentBoardClick() {
  const TShotResult shot = ::OpponentBoardClick(state_, *random_);
  if (!shot.handled) return;
  DrawBoard(UserBoard->Canvas(), state_.FUserGrid, state_.FCellSize);
  DrawBoard(OpponentBoard->Canvas(), state_.FOpponentGrid, state_.FCellSize);
  // Banners go on after both boards are redrawn, since a later redraw would paint over them.
  if (shot.gameOver) DrawEndBanners(shot.humanLost, shot.humanWon);
}

void TMainProjectForm::DrawEndBanners(bool humanLost, bool humanWon) {
  const int boardHeight = UserBoard->height();
  TCanvas& user = UserBoard->Canvas();
  TCanvas& opponent = OpponentBoard->Canvas();
  for (TCanvas* canvas : {&user, &opponent}) {
    canvas->brushStyle = TBrushStyle::Clear;
    canvas->SetFontSize(BannerFontSize(boardHeight));
  }
  DrawEndBanner(user, QStringLiteral("YOU"), boardHeight);
  if (humanLost) DrawEndBanner(opponent, QStringLiteral("LOSE"), boardHeight);
  if (humanWon) DrawEndBanner(opponent, QStringLiteral("WIN"), boardHeight);
  // Both canvases are kept between clicks, so the brush goes back to Solid for later drawing.
  for (TCanvas* canvas : {&user, &opponent}) canvas->brushStyle = TBrushStyle::Solid;
}
