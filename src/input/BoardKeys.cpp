#include <algorithm>

#include "input/BoardController.h"
#include "input/BoardPixels.h"
#include "input/BoardSpeech.h"
#include "view/BoardPainter.h"
#include "view/Canvas.h"
#include "view/Trunc.h"

// The keyboard path. A key makes the move the mouse makes over the cursor's
// cell and hands it to the same Execute, so that a key and a mouse over the
// same cell do exactly the same thing; no mouse handler is called and no
// pixel stands in for a cell, except where the hand is drawn.

namespace {

// The step is taken first and clamped afterwards: Left from column 0 gives -1, which becomes 0, so
// the cursor stops at the edge and does not wrap.
TCell Stepped(TCell cell, TBoardKey key) {
  switch (key) {
    case TBoardKey::Left:
      --cell.x;
      break;
    case TBoardKey::Right:
      ++cell.x;
      break;
    case TBoardKey::Up:
      --cell.y;
      break;
    case TBoardKey::Down:
      ++cell.y;
      break;
    default:
      break;
  }
  return {std::clamp(cell.x, 0, kBoardCells - 1), std::clamp(cell.y, 0, kBoardCells - 1)};
}

bool IsArrow(TBoardKey key) {
  return key == TBoardKey::Left || key == TBoardKey::Right || key == TBoardKey::Up ||
         key == TBoardKey::Down;
}

}  // namespace

bool TBoardController::CursorDrawnOn(TBoardSide side) const {
  return cursor_.shown && cursor_.focus == side;
}

void TBoardController::PaintCursor(TBoardSide side) {
  const double c = state_.FCellSize;
  if (!(c > 0.0)) return;
  if (side == TBoardSide::Opponent && state_.FArranging) {
    // Around the dock's picture of the ship, just outside its pick-up area.
    const TPickArea area = PickArea(BoardHeight(), cursor_.dockLength);
    DrawCursorFrame(opponentBoard_, area.xFrom - 3, area.yFrom - 3, area.xTo + 4, area.yTo + 4);
    return;
  }
  // Inside the cell, one pixel clear of its grid lines.
  const TCell cell = side == TBoardSide::User ? cursor_.user : cursor_.opponent;
  DrawCursorFrame(side == TBoardSide::User ? userBoard_ : opponentBoard_,
                  TruncToInt(cell.x * c) + 2, TruncToInt(cell.y * c) + 2,
                  TruncToInt((cell.x + 1) * c + 1) - 2, TruncToInt((cell.y + 1) * c + 1) - 2);
}

void TBoardController::BoardFocusIn(TBoardSide side, bool fromKey) {
  cursor_.focus = side;
  if (fromKey) cursor_.shown = true;
  if (!cursor_.shown) return;
  if (side == TBoardSide::User) {
    PaintUserBoard();
  } else {
    PaintOpponentBoard();
  }
}

void TBoardController::BoardFocusOut(TBoardSide side) {
  if (cursor_.focus != side) return;
  const bool drawn = CursorDrawnOn(side);
  cursor_.focus.reset();
  if (!drawn || BoardHeight() == 0) return;
  if (side == TBoardSide::User) {
    PaintUserBoard();
  } else {
    PaintOpponentBoard();
  }
}

void TBoardController::PointerMoved() {
  if (!cursor_.shown) return;
  cursor_.shown = false;
  if (cursor_.focus == TBoardSide::User) PaintUserBoard();
  if (cursor_.focus == TBoardSide::Opponent) PaintOpponentBoard();
}

void TBoardController::Say(const QString& words) {
  lastSaid_ = words;
  emit Said(words);
}

void TBoardController::SayFleets() { Say(FleetsReport(state_)); }

void TBoardController::RepeatLastSaid() { emit Said(lastSaid_); }

void TBoardController::BoardKeyPress(TBoardSide side, TBoardKey key, bool autoRepeat) {
  if (key == TBoardKey::Fleets) return SayFleets();
  if (key == TBoardKey::Repeat) return RepeatLastSaid();
  if (BoardHeight() == 0 || !(state_.FCellSize > 0.0f)) return;
  cursor_.focus = side;
  if (!cursor_.shown) {
    cursor_.shown = true;
    if (!IsArrow(key)) {
      // The first key shows where the cursor is before it acts.
      if (side == TBoardSide::User) PaintUserBoard();
      if (side == TBoardSide::Opponent) PaintOpponentBoard();
    }
  }
  if (key == TBoardKey::Enter && autoRepeat) return;
  if (key == TBoardKey::Escape) return ReturnShipToDock();
  if (key == TBoardKey::NextShip) return TakeNextShip();
  if (side == TBoardSide::Opponent && state_.FArranging) return DockKey(key, autoRepeat);
  if (IsArrow(key)) return MoveCursor(side, key);
  if (key != TBoardKey::Enter) return;
  if (side == TBoardSide::User) return UserBoardEnter();
  if (!state_.FBattle) return SayNothingToDo(TIdleKey::Enter);
  Shoot(cursor_.opponent, true);
}

void TBoardController::MoveCursor(TBoardSide side, TBoardKey key) {
  TCell& cell = side == TBoardSide::User ? cursor_.user : cursor_.opponent;
  cell = Stepped(cell, key);
  if (side == TBoardSide::User) {
    // The lifted ship's cells are gone from the board before the hand moves.
    PaintUserBoard();
    if (state_.FArranging && state_.FDragging) Execute(TMove::MoveHand(HandOverUserCell(cell)));
  } else if (state_.FBattle) {
    PaintOpponentBoard();
    PaintAimMarkerOn(cell);
  } else {
    PaintOpponentBoard();
  }
  emit CursorMoved(side);
  if (side == TBoardSide::User && state_.FArranging && state_.FDragging) {
    Say(HandText(state_, cell));
  }
}

void TBoardController::DockKey(TBoardKey key, bool autoRepeat) {
  if (key == TBoardKey::Up || key == TBoardKey::Left) {
    cursor_.dockLength = std::min(4, cursor_.dockLength + 1);
  } else if (key == TBoardKey::Down || key == TBoardKey::Right) {
    cursor_.dockLength = std::max(1, cursor_.dockLength - 1);
  }
  if (IsArrow(key)) {
    PaintOpponentBoard();
    emit CursorMoved(TBoardSide::Opponent);
    return;
  }
  if (key != TBoardKey::Enter || autoRepeat) return;
  if (state_.FDragging) return SayNothingToDo(TIdleKey::Enter);
  if (!Execute(TMove::TakeFromDock(cursor_.dockLength)).done) {
    //: Enter on a dock row whose ships are all placed: %n is the ships' length in cells.
    Say(tr("No %n-cell ship left to place.", nullptr, cursor_.dockLength));
    return;
  }
  HoldShipAtCursor();
}

void TBoardController::UserBoardEnter() {
  if (!state_.FArranging) return SayNothingToDo(TIdleKey::Enter);
  if (state_.FDragging) {
    Say(DropText(Execute(TMove::DropShip(cursor_.user))));
    return;
  }
  if (Execute(TMove::LiftShip(cursor_.user)).done) {
    HoldShipAtCursor();
    return;
  }
  TakeNextShip();
}

void TBoardController::TakeNextShip() {
  if (!state_.FArranging || state_.FDragging) return SayNothingToDo(TIdleKey::NextShip);
  bool taken = false;
  for (int length = 4; length >= 1 && !taken; --length) {
    if (state_.FShipsLeft[static_cast<std::size_t>(length - 1)] <= 0) continue;
    taken = Execute(TMove::TakeFromDock(length)).done;
  }
  if (!taken) return SayNothingToDo(TIdleKey::NextShip);
  HoldShipAtCursor();
}

// The ship just taken is shown over the human's board at the cursor's cell,
// as a drag that reached it would show it.
void TBoardController::HoldShipAtCursor() {
  if (cursor_.focus != TBoardSide::User) emit FocusBoardRequested(TBoardSide::User);
  cursor_.focus = TBoardSide::User;
  PaintUserBoard();
  Execute(TMove::MoveHand(HandOverUserCell(cursor_.user)));
  Say(HandText(state_, cursor_.user));
}

// Escape: the ship in the hand goes back as a refused drop sends it back.
void TBoardController::ReturnShipToDock() {
  if (!state_.FArranging || !state_.FDragging) return SayNothingToDo(TIdleKey::Escape);
  Execute(TMove::ReturnToDock());
  //: Escape put the ship in the hand back into the dock.
  Say(tr("Back to the dock."));
}
