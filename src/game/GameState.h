#pragma once

#include <array>
#include <cstdint>

#include "game/Grid.h"

enum class TButtonCaption { NewGame, Ready };

// The game button as the window must show it.
struct TGameButton {
  TButtonCaption caption = TButtonCaption::NewGame;
  bool visible = true;
  friend bool operator==(const TGameButton&, const TGameButton&) = default;
};

// The whole game: plain fields with a fixed size, nothing allocated in play.
struct TGameState {
  bool FDragging = false;
  bool FArranging = false;
  bool FBattle = false;
  bool FAiSearching = false;
  std::int32_t FAiHitMinX = 0;
  std::int32_t FAiHitMinY = 0;
  std::int32_t FAiHitMaxX = 0;
  std::int32_t FAiHitMaxY = 0;
  std::int32_t FHoverX = 0;
  std::int32_t FHoverY = 0;
  // While arranging: the length of the ship in the hand. In the battle: the
  // sink test's step counter (the sunk ship's length + 3, or 0).
  std::int32_t FShipSize = 0;
  // Element L - 1 counts ships of length L: in the dock while arranging,
  // afloat on the human's board during the battle.
  std::array<std::int32_t, 4> FShipsLeft{};
  TGrid FUserGrid;
  TGrid FOpponentGrid;
  float FCellSize = 0.0f;
  std::int32_t FDragOrientation = 0;
  std::int32_t FDragX = 0;
  std::int32_t FDragY = 0;
  std::int32_t FAiPhase = 0;

  TGameButton GameButton;

  friend bool operator==(const TGameState&, const TGameState&) = default;
};

inline constexpr std::array<std::int32_t, 4> kFullFleet{4, 3, 2, 1};

// Whether every counter is 0: the whole fleet has left the dock (while
// arranging) or been sunk (in the battle).
constexpr bool AllZero(const std::array<std::int32_t, 4>& shipsLeft) {
  for (std::int32_t left : shipsLeft) {
    if (left != 0) return false;
  }
  return true;
}

// What start-up and a new game both set alike: no ship in the hand, no
// battle, hover cell and ship size 0, the whole fleet to place and an empty
// computer's board. Each then sets what differs (FormCreate, NewGame).
void ResetSharedFields(TGameState& state);

// The first values, as the main window's create handler sets them.
void FormCreate(TGameState& state);
