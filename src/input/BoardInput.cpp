#include "app/BoardImage.h"
#include "app/Quorvantis.h"
#include "app/WindowOverlay.h"
#include "game/Arranging.h"
#include "view/BoardPainter.h"
#include "view/ShipDock.h"

// Mouse and key input on the boards. A drag always works in OpponentBoard's
// pixels: the human's board forwards its events converted to them.

void TMainProjectForm::OpponentBoardMouseMove(bool leftButtonDown, int x, int y) {
  if (Hover(state_, x, y)) {
    TCanvas& canvas = OpponentBoard->Canvas();
    DrawBoard(canvas, state_.FOpponentGrid, state_.FCellSize);
    DrawAimMarker(canvas, x, y, state_.FCellSize);
    return;
  }
  if (DragMove(state_, leftButtonDown, x, y)) {
    Repaint();
    DrawDock();
    if (state_.FDragging) DrawDraggedShip(x, y);
  }
}

void TMainProjectForm::OpponentBoardMouseDown(int x, int y) { PickFromDock(state_, Geometry(), x, y); }

void TMainProjectForm::OpponentBoardMouseUp(int x, int y) {
  const TDropResult drop = DropShip(state_, Geometry(), x, y);
  if (drop == TDropResult::None) return;
  // The drag has ended, so nothing of it may stay on the window's canvas: a
  // ship placed in the last column or row had drawn its far outline over the
  // gap or below the board, where no board repaint would reach it.
  Repaint();
  if (drop == TDropResult::Refused) DrawDock();
  ShowGameButton();
  DrawBoard(UserBoard->Canvas(), state_.FUserGrid, state_.FCellSize);
}

void TMainProjectForm::UserBoardMouseMove(bool leftButtonDown, int x, int y) {
  if (!(state_.FArranging && state_.FDragging && leftButtonDown)) return;
  DrawBoard(UserBoard->Canvas(), state_.FUserGrid, state_.FCellSize);
  OpponentBoardMouseMove(leftButtonDown, UserToOpponentX(Geometry(), x), y);
}

void TMainProjectForm::UserBoardMouseDown(int x, int y) {
  if (LiftShip(state_, x, y)) DrawDock();
}

void TMainProjectForm::UserBoardMouseUp(int x, int y) {
  if (state_.FArranging) OpponentBoardMouseUp(UserToOpponentX(Geometry(), x), y);
}

void TMainProjectForm::FormKeyPress(char key) {
  if (!TurnShip(state_, key)) return;
  Repaint();
  DrawDock();
  DrawDraggedShip(state_.FDragX, state_.FDragY);
}

void TMainProjectForm::DrawDock() {
  DrawShipDock(OpponentBoard->Canvas(), overlay_->Canvas(), Placement(), state_.FShipsLeft,
               state_.FCellSize);
}

void TMainProjectForm::DrawDraggedShip(int x, int y) {
  DrawShip(OpponentBoard->Canvas(), overlay_->Canvas(), Placement(), state_.FShipSize, x, y,
           state_.FDragOrientation, state_.FCellSize);
}
