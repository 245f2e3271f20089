#pragma once

#include <cstdint>
#include <optional>

#include "game/Arranging.h"
#include "game/GameState.h"
#include "game/MatchFlow.h"
#include "game/Random.h"
#include "game/ShotOutcome.h"

// Everything a player can do to the game, as a value. The mouse and the keys
// interpret their events into these; ExecuteMove is the one place that
// carries them out, and what it returns says what happened, so that the
// painter and the words never compare the state before and after.

enum class TMoveKind {
  TakeFromDock,  // a ship of `length` from the dock into the hand
  LiftShip,      // the placed ship on `cell` into the hand
  MoveHand,      // the hand follows to `hand`, in the dock image's pixels
  TurnShip,      // the ship in the hand turns about its first cell
  DropShip,      // the ship in the hand dropped with its first cell on `cell`
  ReturnToDock,  // the ship in the hand goes back, as a refused drop sends it
  Shoot,         // the human fires at `cell` of the computer's board
  GameButton,    // NEW GAME or READY; `clockSeconds` seeds the computer at READY
  NewGame,       // the menu's New game
};

// A point of the dock image, where the hand is drawn. While a ship is dragged
// across the window it lies outside the image and may be negative.
struct THandPoint {
  int x = 0;
  int y = 0;
};

struct TMove {
  TMoveKind kind = TMoveKind::NewGame;
  int length = 0;
  TCell cell;
  THandPoint hand;
  std::uint32_t clockSeconds = 0;

  static TMove TakeFromDock(int length) { return {TMoveKind::TakeFromDock, length, {}, {}, 0}; }
  static TMove LiftShip(TCell cell) { return {TMoveKind::LiftShip, 0, cell, {}, 0}; }
  static TMove MoveHand(THandPoint hand) { return {TMoveKind::MoveHand, 0, {}, hand, 0}; }
  static TMove TurnShip() { return {TMoveKind::TurnShip, 0, {}, {}, 0}; }
  // A drop point left of or above the human's board is no cell: the ship goes
  // back to the dock.
  static TMove DropShip(std::optional<TCell> cell) {
    return cell ? TMove{TMoveKind::DropShip, 0, *cell, {}, 0}
                : TMove{TMoveKind::ReturnToDock, 0, {}, {}, 0};
  }
  static TMove ReturnToDock() { return {TMoveKind::ReturnToDock, 0, {}, {}, 0}; }
  static TMove Shoot(TCell cell) { return {TMoveKind::Shoot, 0, cell, {}, 0}; }
  static TMove GameButton(std::uint32_t clockSeconds) {
    return {TMoveKind::GameButton, 0, {}, {}, clockSeconds};
  }
  static TMove NewGame() { return {TMoveKind::NewGame, 0, {}, {}, 0}; }
};

// What a move did. `done` is false when it did nothing at all; the other
// fields belong to the kinds named beside them.
struct TMoveOutcome {
  TMoveKind kind = TMoveKind::NewGame;
  bool done = false;
  // DropShip, ReturnToDock: placed or refused, and whether the whole fleet
  // has left the dock since.
  TDropResult drop = TDropResult::Ignored;
  bool fleetComplete = false;
  // Shoot.
  TShotOutcome shot;
  // GameButton.
  TGameButtonAction button = TGameButtonAction::Ignored;
};

TMoveOutcome ExecuteMove(TGameState& state, TRandomSource& random, const TMove& move);
