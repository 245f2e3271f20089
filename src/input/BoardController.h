#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "game/GameState.h"
#include "game/MatchFlow.h"
#include "game/Random.h"
#include "view/ImagePlacement.h"
#include "view/ShipDock.h"

class TCanvas;
class TWindowCanvas;

// The seam between the window and the game: one method per thing the user
// does. Each turns pixels into cells and moves (the dock's pick-up areas, the
// drop point, the shot's target), lets the game core execute the move on the
// state, and then repaints through the Paint methods below, which draw on the
// canvases and announce what they drew, so that the window can show it.
class TBoardController final : public QObject {
  Q_OBJECT

 public:
  using TClock = std::function<std::uint32_t()>;

  // All references must outlive the controller. `clock` seeds the random
  // source at READY.
  TBoardController(TGameState& state, TRandomSource& random, TClock clock, TCanvas& userBoard,
                   TCanvas& opponentBoard, TWindowCanvas& window, QObject* parent = nullptr);

  void SetRandomSource(TRandomSource& random) { random_ = &random; }
  void SetClock(TClock clock) { clock_ = std::move(clock); }

  // The window was laid out again: where the images now lie in the window
  // and the new cell size. Both boards are repainted.
  // Above 100 %, `frames` are the boards' device frames in the window.
  void FormResize(const TImagePlacement& placement, float cellSize,
                  const TWindowFrames& frames = {});

  // Mouse positions are in the pixels of the image that received the event.
  void OpponentBoardMouseMove(bool leftButtonDown, int x, int y);
  void OpponentBoardMouseDown(int x, int y);
  void OpponentBoardMouseUp(int x, int y);
  void UserBoardMouseMove(bool leftButtonDown, int x, int y);
  void UserBoardMouseDown(int x, int y);
  void UserBoardMouseUp(int x, int y);
  void OpponentBoardClick();
  void FormKeyPress(char key);
  void GameButtonClick();
  void NewGameMenuButtonClick();

 signals:
  // A board's bitmap was drawn on.
  void UserBoardPainted();
  void OpponentBoardPainted();
  // Something was drawn on the window's canvas.
  void WindowCanvasPainted();
  // The window's canvas was wiped, as by a repaint of the whole window.
  void WindowCanvasWiped();
  // The game button's caption or visibility in the state may have changed.
  void GameButtonChanged();

 private:
  // The explicit repaint path.
  void PaintUserBoard();
  // The computer's grid, or the dock while the fleet is being arranged.
  void PaintOpponentBoard();
  void PaintBoards();
  void PaintAimMarker(int x, int y);
  void PaintDraggedShip(int x, int y);
  void PaintEndBanners(TShotOutcome outcome);
  void WipeWindowCanvas();

  int Side() const;
  int UserToOpponentX(int x) const { return x + placement_.userLeft - placement_.imageLeft; }
  int OpponentToUserX(int x) const { return x + placement_.imageLeft - placement_.userLeft; }

  TGameState& state_;
  TRandomSource* random_;
  TClock clock_;
  TCanvas& userBoard_;
  TCanvas& opponentBoard_;
  TWindowCanvas& window_;
  TImagePlacement placement_;
  TWindowFrames frames_;
};
