#include "input/BoardController.h"

#include <QAccessible>
#include <utility>

#include "game/Arranging.h"
#include "input/BoardPixels.h"
#include "view/BoardPainter.h"
#include "view/Canvas.h"
#include "view/EndBanner.h"
#include "view/ShipDock.h"
#include "view/WindowCanvas.h"

TBoardController::TBoardController(TGameState& state, TRandomSource& random, TClock clock,
                                   TCanvas& userBoard, TCanvas& opponentBoard,
                                   TWindowCanvas& window, QObject* parent)
    : QObject(parent),
      state_(state),
      random_(&random),
      clock_(std::move(clock)),
      userBoard_(userBoard),
      opponentBoard_(opponentBoard),
      window_(window) {}

int TBoardController::Side() const { return userBoard_.Height(); }

void TBoardController::FormResize(const TImagePlacement& placement, float cellSize,
                                  const TWindowFrames& frames) {
  placement_ = placement;
  frames_ = frames;
  state_.FCellSize = cellSize;
  PaintBoards();
}

void TBoardController::OpponentBoardMouseMove(bool leftButtonDown, int x, int y) {
  if (state_.FBattle) {
    if (!(state_.FCellSize > 0.0f)) return;
    state_.FHoverX = x;
    state_.FHoverY = y;
    PaintOpponentBoard();
    PaintAimMarker(x, y);
    return;
  }
  if (!state_.FArranging || !leftButtonDown) return;
  state_.FDragX = x;
  state_.FDragY = y;
  WipeWindowCanvas();
  PaintOpponentBoard();
  if (state_.FDragging) PaintDraggedShip(x, y);
}

void TBoardController::OpponentBoardMouseDown(int x, int y) {
  if (!(state_.FCellSize > 0.0f)) return;
  // On a board of a few pixels the areas overlap; one press takes one ship,
  // the longest whose area holds the point and of which any are left.
  for (int length = 4; length >= 1; --length) {
    if (PickArea(Side(), length).Contains(x, y) &&
        PickFromDock(state_, length) == TPickResult::Taken) {
      return;
    }
  }
}

void TBoardController::OpponentBoardMouseUp(int x, int y) {
  FinishDrop(DropCell(state_.FCellSize, OpponentToUserX(x), y));
}

void TBoardController::FinishDrop(std::optional<TCell> target) {
  const TDropResult drop = DropShip(state_, target);
  if (drop == TDropResult::None) return;
  // The drag has ended, so nothing of it may stay on the window's canvas: a
  // ship placed in the last column or row had drawn its far outline over the
  // gap or below the board, where no board repaint would reach it.
  WipeWindowCanvas();
  if (drop == TDropResult::Refused) PaintOpponentBoard();
  emit GameButtonChanged();
  PaintUserBoard();
}

void TBoardController::UserBoardMouseMove(bool leftButtonDown, int x, int y) {
  if (!(state_.FArranging && state_.FDragging && leftButtonDown)) return;
  PaintUserBoard();
  OpponentBoardMouseMove(leftButtonDown, UserToOpponentX(x), y);
}

void TBoardController::UserBoardMouseDown(int x, int y) {
  const std::optional<TCell> cell = PixelToCell(state_.FCellSize, x, y);
  if (cell && LiftShip(state_, *cell) == TLiftResult::Lifted) PaintOpponentBoard();
}

void TBoardController::UserBoardMouseUp(int x, int y) {
  if (state_.FArranging) OpponentBoardMouseUp(UserToOpponentX(x), y);
}

void TBoardController::OpponentBoardClick() { Shoot(QAccessible::isActive()); }

void TBoardController::Shoot(bool report) {
  if (!state_.FBattle) return;
  // The click carries no position of its own: the target is the cell under
  // the last aim position, and a target off the board is no shot at all.
  const std::optional<TCell> target = PixelToCell(state_.FCellSize, state_.FHoverX, state_.FHoverY);
  if (!target || !OnBoard(target->x, target->y)) return;
  // The words name the computer's shots by what changed on the human's grid,
  // so the grids are kept only when someone will hear them.
  std::optional<std::pair<TGrid, TGrid>> before;
  if (report) before.emplace(state_.FUserGrid, state_.FOpponentGrid);
  const TShotOutcome outcome = ::OpponentBoardClick(state_, *random_, *target);
  if (outcome == TShotOutcome::Ignored) return;
  PaintUserBoard();
  PaintOpponentBoard();
  if (outcome != TShotOutcome::BattleGoesOn) PaintEndBanners(outcome);
  if (before) Say(ShotReport(before->first, before->second, state_, *target, outcome));
}

void TBoardController::FormKeyPress(char key) {
  if (TurnShip(state_, key) != TTurnResult::Turned) return;
  WipeWindowCanvas();
  PaintOpponentBoard();
  PaintDraggedShip(state_.FDragX, state_.FDragY);
  if (cursor_.focus == TBoardSide::User && cursor_.shown) Say(HandText(state_, cursor_.user));
}

void TBoardController::GameButtonClick() {
  const TGameButtonAction action = ::GameButtonClick(state_, *random_, clock_());
  emit GameButtonChanged();
  if (action == TGameButtonAction::NewGame) PaintBoards();
  if (action == TGameButtonAction::BattleStarted && Side() > 0) PaintOpponentBoard();
}

void TBoardController::NewGameMenuButtonClick() {
  ::NewGameMenuButtonClick(state_);
  emit GameButtonChanged();
  PaintBoards();
}

void TBoardController::PaintUserBoard() {
  DrawBoard(userBoard_, state_.FUserGrid, state_.FCellSize);
  if (CursorDrawnOn(TBoardSide::User)) PaintCursor(TBoardSide::User);
  emit UserBoardPainted();
}

void TBoardController::PaintOpponentBoard() {
  if (state_.FArranging) {
    DrawShipDock(opponentBoard_, window_.Canvas(), placement_, state_.FShipsLeft, state_.FCellSize,
                 frames_);
    if (CursorDrawnOn(TBoardSide::Opponent)) PaintCursor(TBoardSide::Opponent);
    emit OpponentBoardPainted();
    emit WindowCanvasPainted();
    return;
  }
  DrawBoard(opponentBoard_, state_.FOpponentGrid, state_.FCellSize);
  if (CursorDrawnOn(TBoardSide::Opponent)) PaintCursor(TBoardSide::Opponent);
  emit OpponentBoardPainted();
}

void TBoardController::PaintBoards() {
  if (Side() == 0) return;
  PaintUserBoard();
  PaintOpponentBoard();
}

void TBoardController::PaintAimMarker(int x, int y) {
  DrawAimMarker(opponentBoard_, x, y, state_.FCellSize);
  emit OpponentBoardPainted();
}

void TBoardController::PaintDraggedShip(int x, int y) {
  DrawShip(opponentBoard_, window_.Canvas(), placement_, state_.FShipSize, x, y,
           state_.FDragOrientation, state_.FCellSize, frames_);
  emit OpponentBoardPainted();
  emit WindowCanvasPainted();
}

void TBoardController::PaintEndBanners(TShotOutcome outcome) {
  const int boardHeight = Side();
  for (TCanvas* canvas : {&userBoard_, &opponentBoard_}) {
    canvas->brushStyle = TBrushStyle::Clear;
    canvas->SetFontSize(BannerFontSize(boardHeight));
  }
  DrawEndBanner(userBoard_, QStringLiteral("YOU"), boardHeight);
  DrawEndBanner(opponentBoard_,
                outcome == TShotOutcome::HumanLost ? QStringLiteral("LOSE") : QStringLiteral("WIN"),
                boardHeight);
  for (TCanvas* canvas : {&userBoard_, &opponentBoard_}) canvas->brushStyle = TBrushStyle::Solid;
  emit UserBoardPainted();
  emit OpponentBoardPainted();
}

void TBoardController::WipeWindowCanvas() {
  window_.Wipe();
  emit WindowCanvasWiped();
}
