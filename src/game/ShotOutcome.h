#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "game/Grid.h"

// What one shot did to the cell it was fired at.
enum class TShotResult { Miss, Hit, Sunk };

struct TShot {
  TCell cell;
  TShotResult result = TShotResult::Miss;
  // The length of the ship a sinking shot sank; 0 otherwise.
  int sunkLength = 0;
  friend bool operator==(const TShot&, const TShot&) = default;
};

// The computer's shots of one turn, in the order fired. A fleet has 20 ship
// cells, so a turn fires at most 20 hits and the miss that ends it: a fixed
// capacity, nothing allocated in play.
class TComputerShots {
 public:
  static constexpr int kCapacity = 21;

  void Add(const TShot& shot) {
    assert(count_ < kCapacity);
    if (count_ < kCapacity) shots_[static_cast<std::size_t>(count_++)] = shot;
  }
  int Count() const { return count_; }
  const TShot& operator[](int i) const { return shots_[static_cast<std::size_t>(i)]; }
  const TShot* begin() const { return shots_.data(); }
  const TShot* end() const { return shots_.data() + count_; }
  void Clear() { count_ = 0; }

 private:
  std::array<TShot, kCapacity> shots_{};
  int count_ = 0;
};

// How a click on the computer's board ended.
enum class TShotKind {
  Ignored,       // not in the battle, or a target off the board: nothing happened
  AlreadyKnown,  // the target was shot before (or is known water): no shot, no turn
  Fired,         // the human fired, and the computer answered a miss
};

enum class TBattleEnd {
  GoesOn,     // both fleets are still afloat
  HumanWon,   // the banners read "YOU" and "WIN"
  HumanLost,  // the banners read "YOU" and "LOSE"
};

// Everything the click did, for the painter and the words: the human's shot,
// the computer's answer in the order fired, and the end if it came.
struct TShotOutcome {
  TShotKind kind = TShotKind::Ignored;
  TShot human;
  TComputerShots computer;
  TBattleEnd end = TBattleEnd::GoesOn;
};
