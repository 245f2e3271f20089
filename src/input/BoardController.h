#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/GameState.h"
#include "game/MatchFlow.h"
#include "game/Move.h"
#include "game/Random.h"
#include "input/BoardSide.h"
#include "input/BoardSpeech.h"
#include "view/ImagePlacement.h"
#include "view/ShipDock.h"

class TCanvas;
class TWindowCanvas;

// The keys a focused board answers; every other key goes on to the window.
enum class TBoardKey { Left, Right, Up, Down, Enter, Escape, NextShip, Fleets, Repeat };

// The keyboard's place on the boards: interface state, never part of the game.
struct TBoardCursor {
  TCell user;
  TCell opponent;
  // The dock's row while the fleet is being arranged: the ship length.
  int dockLength = 4;
  // The board that holds the keyboard focus.
  std::optional<TBoardSide> focus;
  // Drawn from a key on a board until the mouse next moves, so that a mouse
  // player never sees it.
  bool shown = false;
};

// The seam between the window and the game: one method per thing the user
// does. The mouse's methods interpret pixels into moves (the dock's pick-up
// areas, the drop point, the shot's target at the last aim position), the
// keyboard's make moves from the cursor's cell, and both hand them to
// Execute, which lets the game core carry the move out and then repaints
// from its outcome through the Paint methods below, which draw on the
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
  void LayOut(const TImagePlacement& placement, float cellSize, const TWindowFrames& frames = {});

  // Mouse positions are in the pixels of the image that received the event.
  void OpponentBoardMouseMove(bool leftButtonDown, int x, int y);
  void OpponentBoardMouseDown(int x, int y);
  void OpponentBoardMouseUp(int x, int y);
  void UserBoardMouseMove(bool leftButtonDown, int x, int y);
  void UserBoardMouseDown(int x, int y);
  void UserBoardMouseUp(int x, int y);
  // The click on the computer's board: a shot at the last aim position.
  void ShootAtAim();
  // A character typed while the window has the focus: space turns the ship.
  void TypeKey(char key);
  void UseGameButton();
  void StartNewGame();

  // The keyboard path: a key on the focused board becomes the move a mouse
  // makes over the cursor's cell. Auto-repeated Enter is ignored, so one
  // press is one shot.
  void BoardKeyPress(TBoardSide side, TBoardKey key, bool autoRepeat);
  // `fromKey`: the focus came by Tab, so the cursor shows at once.
  void BoardFocusIn(TBoardSide side, bool fromKey);
  void BoardFocusOut(TBoardSide side);
  // Any mouse movement over a board hides the cursor.
  void PointerMoved();
  void SayFleets();
  void RepeatLastSaid();
  // A key that has nothing to act on in this phase (F3 while the button is
  // hidden, a board's key with no board focused) still answers.
  void SayNothingToDo(TIdleKey key);

  const TBoardCursor& Cursor() const { return cursor_; }
  // Whether the computer's image shows the dock.
  bool ShowsDock() const { return state_.FArranging; }
  const TGameState& State() const { return state_; }
  const QString& LastSaid() const { return lastSaid_; }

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
  // The game has something to tell the player (or the same again).
  void Said(const QString& words);
  // The cursor of that board moved to another cell or dock row.
  void CursorMoved(TBoardSide side);
  // The keyboard path hands the focus to that board (a ship taken from the
  // dock goes where it can be placed).
  void FocusBoardRequested(TBoardSide side);

 private:
  // The explicit repaint path.
  void PaintUserBoard();
  // The computer's grid, or the dock while the fleet is being arranged.
  void PaintOpponentBoard();
  void PaintBoards();
  void PaintAimMarker(int x, int y);
  void PaintAimMarkerOn(TCell cell);
  void PaintDraggedShip(int x, int y);
  void PaintEndBanners(TBattleEnd end);
  void WipeWindowCanvas();
  void PaintCursor(TBoardSide side);
  bool CursorDrawnOn(TBoardSide side) const;

  // The one path of every move: the core executes it, and the boards are
  // repainted from what it did.
  TMoveOutcome Execute(const TMove& move);
  void ShowHand(const TMove& move);
  void ShowTurn();
  void ShowDrop(TDropResult drop);
  void ShowShot(const TShotOutcome& shot);
  void ShowGameButtonAction(TGameButtonAction action);
  void ShowNewGame();

  // The shot at `target`; `report` says what it did.
  void Shoot(TCell target, bool report);
  void MoveCursor(TBoardSide side, TBoardKey key);
  void DockKey(TBoardKey key, bool autoRepeat);
  void UserBoardEnter();
  void TakeNextShip();
  void HoldShipAtCursor();
  void ReturnShipToDock();
  void Say(const QString& words);

  // Where the hand is drawn for a ship whose first cell is `cell` of the
  // human's board: where a drag that reached that cell's centre draws it.
  THandPoint HandOverUserCell(TCell cell) const;
  int BoardHeight() const;
  int UserToOpponentX(int x) const { return x + placement_.userLeft - placement_.opponentLeft; }
  int OpponentToUserX(int x) const { return x + placement_.opponentLeft - placement_.userLeft; }

  TGameState& state_;
  TRandomSource* random_;
  TClock clock_;
  TCanvas& userBoard_;
  TCanvas& opponentBoard_;
  TWindowCanvas& window_;
  TImagePlacement placement_;
  TWindowFrames frames_;
  // The player's language is installed before any window is made.
  const TDockTexts dockTexts_ = DockTexts();
  TBoardCursor cursor_;
  QString lastSaid_;
};
