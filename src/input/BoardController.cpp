/*
 * Turns mouse events, the space key and the game button into moves, runs them through Execute and
 * redraws what the outcome calls for. Execute changes the state first and paints afterwards, so
 * the Paint methods read the new state, and each paint ends by emitting a signal. Aiming in battle
 * is the exception: it writes the hover position directly, and ShootAtAim later reads it back.
 * Drags are kept in the pixels of the computer's image, so events from the human's board are
 * converted on the way in.
 */
#include "input/BoardController.h"

#include <QAccessible>
#include <utility>

#include "input/BoardPixels.h"
#include "input/BoardSpeech.h"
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

int TBoardController::BoardHeight() const { return userBoard_.Height(); }

// The placement, frames and cell size are stored before painting because the Paint methods read
// them from there.
void TBoardController::LayOut(const TImagePlacement& placement, float cellSize,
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
    // The board is redrawn before the marker, so that the marker of the previous position does not
    // stay behind.
    PaintOpponentBoard();
    PaintAimMarker(x, y);
    return;
  }
  if (!state_.FArranging || !leftButtonDown) return;
  Execute(TMove::MoveHand({x, y}));
}

void TBoardController::OpponentBoardMouseDown(int x, int y) {
  if (!(state_.FCellSize > 0.0f)) return;
  // On a board of a few pixels the areas overlap; one press takes one ship,
  // the longest whose area holds the point and of which any are left.
  for (int length = 4; length >= 1; --length) {
    // The area is tested first, so no ship is taken for a row the point misses. A row with no ship
    // to give leaves done false, and the loop tries the next shorter length.
    if (PickArea(BoardHeight(), length).Contains(x, y) &&
        Execute(TMove::TakeFromDock(length)).done) {
      return;
    }
  }
}

// With userLeft 10 and opponentLeft 400, a release at x = -300 is 90 on the human's board. If no
// cell results, the move becomes a return to the dock.
void TBoardController::OpponentBoardMouseUp(int x, int y) {
  Execute(TMove::DropShip(DropCell(state_.FCellSize, OpponentToUserX(x), y)));
}

void TBoardController::UserBoardMouseMove(bool leftButtonDown, int x, int y) {
  if (!(state_.FArranging && state_.FDragging && leftButtonDown)) return;
  // This is the repaint that lifting a ship leaves to the next movement, so the ship disappears
  // from its old cells here.
  PaintUserBoard();
  OpponentBoardMouseMove(leftButtonDown, UserToOpponentX(x), y);
}

void TBoardController::UserBoardMouseDown(int x, int y) {
  const std::optional<TCell> cell = PixelToCell(state_.FCellSize, x, y);
  if (cell) Execute(TMove::LiftShip(*cell));
}

// The x converted here is converted back in OpponentBoardMouseUp, so the drop is judged at the
// original position.
void TBoardController::UserBoardMouseUp(int x, int y) {
  if (state_.FArranging) OpponentBoardMouseUp(UserToOpponentX(x), y);
}

void TBoardController::ShootAtAim() {
  if (!state_.FBattle) return;
  // The click carries no position of its own: the target is the cell under
  // the last aim position, and a target off the board is no shot at all.
  const std::optional<TCell> target = PixelToCell(state_.FCellSize, state_.FHoverX, state_.FHoverY);
  if (!target || !OnBoard(target->x, target->y)) return;
  // A mouse shot is reported in words only while accessibility is active; the keyboard path always
  // asks for the report.
  Shoot(*target, QAccessible::isActive());
}

void TBoardController::Shoot(TCell target, bool report) {
  const TMoveOutcome outcome = Execute(TMove::Shoot(target));
  // done is also true for a cell that was already known, so that answer is reported too.
  if (report && outcome.done) Say(ShotReport(outcome.shot, state_));
}

void TBoardController::TypeKey(char key) {
  if (key != ' ') return;
  if (!Execute(TMove::TurnShip()).done) return SayNothingToDo(TIdleKey::Space);
  // The new position is spoken only to a player steering by keyboard on the human's board.
  if (cursor_.focus == TBoardSide::User && cursor_.shown) Say(HandText(state_, cursor_.user));
}

void TBoardController::UseGameButton() {
  // The clock is read at every press, before it is known which action will follow.
  switch (Execute(TMove::GameButton(clock_())).button) {
    case TGameButtonAction::NewGame:
      return Say(NewGameText(cursor_.focus));
    case TGameButtonAction::BattleStarted:
      return Say(BattleBeginsText(cursor_.focus));
    case TGameButtonAction::Ignored:
      return SayNothingToDo(TIdleKey::GameButton);
  }
}

void TBoardController::StartNewGame() {
  Execute(TMove::NewGame());
  Say(NewGameText(cursor_.focus));
}

void TBoardController::SayNothingToDo(TIdleKey key) {
  Say(NothingToDoText(state_, key, cursor_.focus));
}

// Drops, shots and button presses are passed on even when ignored, because their Show methods
// decide for themselves what to do. The returned outcome lets the caller choose its words without
// looking at the state before the move.
TMoveOutcome TBoardController::Execute(const TMove& move) {
  const TMoveOutcome outcome = ExecuteMove(state_, *random_, move);
  switch (outcome.kind) {
    case TMoveKind::TakeFromDock:
      // Nothing is drawn: the ship appears with the next movement of the hand.
      break;
    case TMoveKind::LiftShip:
      // The human's board is repainted by the next movement of the hand.
      if (outcome.done) PaintOpponentBoard();
      break;
    case TMoveKind::MoveHand:
      if (outcome.done) ShowHand(move);
      break;
    case TMoveKind::TurnShip:
      if (outcome.done) ShowTurn();
      break;
    case TMoveKind::DropShip:
    case TMoveKind::ReturnToDock:
      ShowDrop(outcome.drop);
      break;
    case TMoveKind::Shoot:
      ShowShot(outcome.shot);
      break;
    case TMoveKind::GameButton:
      ShowGameButtonAction(outcome.button);
      break;
    case TMoveKind::NewGame:
      ShowNewGame();
      break;
  }
  return outcome;
}

// The order matters: the dock draws on the window's canvas too, so a later wipe would remove part
// of it, and the ship must lie on top of both.
void TBoardController::ShowHand(const TMove& move) {
  WipeWindowCanvas();
  PaintOpponentBoard();
  if (state_.FDragging) PaintDraggedShip(move.hand.x, move.hand.y);
}

void TBoardController::ShowTurn() {
  WipeWindowCanvas();
  PaintOpponentBoard();
  // A turn carries no point of its own, so the ship is drawn where the last hand movement left it.
  PaintDraggedShip(state_.FDragX, state_.FDragY);
}

void TBoardController::ShowDrop(TDropResult drop) {
  if (drop == TDropResult::Ignored) return;
  // The drag has ended, so nothing of it may stay on the window's canvas: a
  // ship placed in the last column or row had drawn its far outline over the
  // gap or below the board, where no board repaint would reach it.
  WipeWindowCanvas();
  // A refused ship is back in the dock, so the dock has to be drawn again.
  if (drop == TDropResult::Refused) PaintOpponentBoard();
  emit GameButtonChanged();
  PaintUserBoard();
}

void TBoardController::ShowShot(const TShotOutcome& shot) {
  if (shot.kind == TShotKind::Ignored) return;
  // Both boards are redrawn because a miss lets the computer fire back in the same move. The
  // banners come last, or the boards would be painted over them.
  PaintUserBoard();
  PaintOpponentBoard();
  if (shot.end != TBattleEnd::GoesOn) PaintEndBanners(shot.end);
}

// Every press of the button may change its caption or visibility.
void TBoardController::ShowGameButtonAction(TGameButtonAction action) {
  emit GameButtonChanged();
  if (action == TGameButtonAction::NewGame) PaintBoards();
  // PaintBoards checks the height itself, but PaintOpponentBoard does not, so the check is made
  // here.
  if (action == TGameButtonAction::BattleStarted && BoardHeight() > 0) PaintOpponentBoard();
}

void TBoardController::ShowNewGame() {
  emit GameButtonChanged();
  PaintBoards();
}

// The result is in the computer's image and is often negative: with userLeft 10 and opponentLeft
// 400, a cell centre at 75 gives 75 + 10 - 400 = -315.
THandPoint TBoardController::HandOverUserCell(TCell cell) const {
  return {UserToOpponentX(CellCentre(cell.x, state_.FCellSize)),
          CellCentre(cell.y, state_.FCellSize)};
}

void TBoardController::PaintUserBoard() {
  DrawBoard(userBoard_, state_.FUserGrid, state_.FCellSize);
  if (CursorDrawnOn(TBoardSide::User)) PaintCursor(TBoardSide::User);
  emit UserBoardPainted();
}

// While arranging, the dock is drawn on the window's canvas as well as on the image, so both are
// announced. The cursor goes on after the picture and before the signals.
void TBoardController::PaintOpponentBoard() {
  if (state_.FArranging) {
    DrawShipDock(opponentBoard_, window_.Canvas(), placement_, state_.FShipsLeft, state_.FCellSize,
                 dockTexts_, frames_);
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
  if (BoardHeight() == 0) return;
  PaintUserBoard();
  PaintOpponentBoard();
}

// Adds the marker to whatever the board shows, so callers repaint the board first.
void TBoardController::PaintAimMarker(int x, int y) {
  DrawAimMarker(opponentBoard_, x, y, state_.FCellSize);
  emit OpponentBoardPainted();
}

void TBoardController::PaintAimMarkerOn(TCell cell) {
  DrawAimMarkerOnCell(opponentBoard_, cell, state_.FCellSize);
  emit OpponentBoardPainted();
}

// The point may lie outside the image, so the ship is drawn on both canvases and both are
// announced.
void TBoardController::PaintDraggedShip(int x, int y) {
  DrawShip(opponentBoard_, window_.Canvas(), placement_, state_.FShipSize, x, y,
           state_.FDragOrientation, state_.FCellSize, frames_);
  emit OpponentBoardPainted();
  emit WindowCanvasPainted();
}

void TBoardController::PaintEndBanners(TBattleEnd end) {
  const int boardHeight = BoardHeight();
  for (TCanvas* canvas : {&userBoard_, &opponentBoard_}) {
    // The clear brush is set only for the banners and put back to solid below, so later drawing on
    // these canvases does not inherit it.
    canvas->brushStyle = TBrushStyle::Clear;
    canvas->SetFontSize(BannerFontSize(boardHeight));
  }
  DrawEndBanner(userBoard_, BannerText(TBannerWord::You), boardHeight);
  // Any end but HumanLost gives the winning word, even GoesOn, so the caller must rule that out
  // first, as ShowShot does.
  DrawEndBanner(opponentBoard_,
                BannerText(end == TBattleEnd::HumanLost ? TBannerWord::Lose : TBannerWord::Win),
                boardHeight);
  for (TCanvas* canvas : {&userBoard_, &opponentBoard_}) canvas->brushStyle = TBrushStyle::Solid;
  emit UserBoardPainted();
  emit OpponentBoardPainted();
}

// Call this before drawing a drag, since it removes everything on the window's canvas.
void TBoardController::WipeWindowCanvas() {
  window_.Wipe();
  emit WindowCanvasWiped();
}
