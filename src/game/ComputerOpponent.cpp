#include "game/ComputerOpponent.h"

#include <algorithm>

#include "game/BoardRules.h"

namespace {

constexpr int kFleetOrder[10] = {4, 3, 3, 2, 2, 2, 1, 1, 1, 1};

bool IsUnshot(TCellCode code) { return code == ccUserWater || code == ccShip; }

// A hit on (x, y) just went through the sink test, which leaves the sunk
// ship's length + 3 in its step counter.
TShot HitShot(const TGameState& state, bool sunk, int x, int y) {
  if (!sunk) return TShot{{x, y}, TShotResult::Hit, 0};
  return TShot{{x, y}, TShotResult::Sunk, state.FShipSize - 3};
}

// Draws one attempt for a ship of `length` and stamps it when it fits.
// Every attempt takes exactly three draws: orientation, x, y.
bool TryPlaceShip(TGrid& grid, int length, bool testTouch, TCellCode ship, TRandomSource& random) {
  const int o = Draw(random, 2);
  int x = 0;
  int y = 0;
  if (o == 0) {
    x = Draw(random, 11 - length);
    y = Draw(random, 10);
  } else {
    x = Draw(random, 10);
    y = Draw(random, 11 - length);
  }
  if (testTouch) {
    for (int i = 0; i < length; ++i) {
      const int cx = o == 0 ? x + i : x;
      const int cy = o == 0 ? y : y + i;
      if (HasCodeAround(grid, cx, cy, ship)) return false;
    }
  }
  StampShip(grid, x, y, length, o, ship);
  return true;
}

// The spacing of the search stripes: the length of the longest ship afloat,
// or 1 when only single cells are left.
int SearchSpacing(const TGameState& state) {
  for (int length = 4; length >= 2; --length) {
    if (state.FShipsLeft[static_cast<std::size_t>(length - 1)] != 0) return length;
  }
  return 1;
}

// The stripe draws by spacing: y = x + phase + spacing * draw(tRange) - offset
// reaches every stripe cell of the board from exactly one pair (x, t).
struct TStripeDraw {
  int tRange;
  int offset;
};
constexpr TStripeDraw kStripeDraw[5] = {{0, 0}, {0, 0}, {10, 10}, {8, 12}, {6, 12}};

bool StripeHasUnshotCell(const TGrid& grid, int spacing, int phase) {
  for (int x = 0; x < kBoardCells; ++x) {
    for (int y = 0; y < kBoardCells; ++y) {
      if ((((y - x) % spacing) + spacing) % spacing == phase && IsUnshot(grid.At(x, y)))
        return true;
    }
  }
  return false;
}

bool FinishingCandidateExists(const TGameState& state) {
  const TGrid& grid = state.FUserGrid;
  const bool single = state.FAiHitMinX == state.FAiHitMaxX && state.FAiHitMinY == state.FAiHitMaxY;
  const bool column = state.FAiHitMinX == state.FAiHitMaxX;
  const auto ok = [&](int x, int y) { return OnBoard(x, y) && IsUnshot(grid.At(x, y)); };
  const bool alongX =
      ok(state.FAiHitMaxX + 1, state.FAiHitMinY) || ok(state.FAiHitMinX - 1, state.FAiHitMinY);
  const bool alongY =
      ok(state.FAiHitMinX, state.FAiHitMaxY + 1) || ok(state.FAiHitMinX, state.FAiHitMinY - 1);
  if (single) return alongX || alongY;
  return column ? alongY : alongX;
}

}  // namespace

void PlaceRandomFleet(TGrid& grid, TCellCode water, TCellCode ship, TRandomSource& random) {
  // A crowded grid can leave a ship no room; then the whole fleet is laid
  // again, with the same order, ranges and touch test.
  for (;;) {
    grid.Fill(water);
    bool complete = true;
    for (int n = 0; n < 10 && complete; ++n) {
      int failures = 0;
      while (!TryPlaceShip(grid, kFleetOrder[n], n > 0, ship, random)) {
        if (++failures >= kPlacementAttemptLimit) {
          complete = false;
          break;
        }
      }
    }
    if (complete) return;
  }
}

void PlaceComputerFleet(TGameState& state, TRandomSource& random) {
  PlaceRandomFleet(state.FOpponentGrid, ccWater, ccHiddenShip, random);
}

TShot SearchShot(TGameState& state, TRandomSource& random) {
  TGrid& grid = state.FUserGrid;
  const int spacing = SearchSpacing(state);
  int x = 0;
  int y = 0;
  if (spacing > 1 && state.FAiPhase == -1) state.FAiPhase = Draw(random, spacing);
  // The stripes of a phase always hold an intact cell while the fleet
  // counters match the board; should they ever not, any unshot cell will do,
  // so that the turn still ends.
  const bool stripes = spacing > 1 && StripeHasUnshotCell(grid, spacing, state.FAiPhase);
  const TStripeDraw& stripe = kStripeDraw[spacing];
  for (;;) {
    x = Draw(random, 10);
    if (stripes) {
      y = x + state.FAiPhase + spacing * Draw(random, stripe.tRange) - stripe.offset;
    } else {
      y = Draw(random, 10);
    }
    if (y >= 0 && y <= 9 && IsUnshot(grid.At(x, y))) break;
  }

  if (grid.At(x, y) == ccShip) {
    const bool sunk = CheckSunk(state, grid, x, y, ccUserWater, ccShip, 0);
    if (HasCodeAround(grid, x, y, ccShip)) {
      state.FAiSearching = false;
      state.FAiHitMinX = x;
      state.FAiHitMaxX = x;
      state.FAiHitMinY = y;
      state.FAiHitMaxY = y;
    } else {
      state.FAiSearching = true;
    }
    return HitShot(state, sunk, x, y);
  }
  grid.At(x, y) = ccMiss;
  return TShot{{x, y}, TShotResult::Miss, 0};
}

TShot FinishingShot(TGameState& state, TGrid& grid, TRandomSource& random) {
  int x = 0;
  int y = 0;
  for (;;) {
    int axis = 0;
    if (state.FAiHitMinX == state.FAiHitMaxX && state.FAiHitMinY == state.FAiHitMaxY) {
      axis = Draw(random, 2);
    } else {
      axis = state.FAiHitMinX == state.FAiHitMaxX ? 1 : 0;
    }
    const int s = 2 * Draw(random, 2) - 1;
    if (axis == 0) {
      x = s == 1 ? state.FAiHitMaxX + 1 : state.FAiHitMinX - 1;
      y = state.FAiHitMinY;
    } else {
      x = state.FAiHitMinX;
      y = s == 1 ? state.FAiHitMaxY + 1 : state.FAiHitMinY - 1;
    }
    if (OnBoard(x, y) && IsUnshot(grid.At(x, y))) break;
  }

  if (grid.At(x, y) == ccShip) {
    state.FAiHitMinX = std::min(state.FAiHitMinX, x);
    state.FAiHitMaxX = std::max(state.FAiHitMaxX, x);
    state.FAiHitMinY = std::min(state.FAiHitMinY, y);
    state.FAiHitMaxY = std::max(state.FAiHitMaxY, y);
    state.FAiSearching = CheckSunk(state, grid, x, y, ccUserWater, ccShip, 0);
    return HitShot(state, state.FAiSearching, x, y);
  }
  grid.At(x, y) = ccMiss;
  return TShot{{x, y}, TShotResult::Miss, 0};
}

void ComputerTurn(TGameState& state, TRandomSource& random, TComputerShots& fired) {
  // Each hit hands on to the next shot; the first miss, or a fleet with no
  // intact cell left, ends the turn.
  for (;;) {
    if (!IsAfloat(state.FUserGrid)) return;
    // A box with no shootable cell beside it cannot happen in a consistent
    // game; searching again keeps the turn finite should it ever arise.
    if (!state.FAiSearching && !FinishingCandidateExists(state)) state.FAiSearching = true;
    const TShot shot = state.FAiSearching ? SearchShot(state, random)
                                          : FinishingShot(state, state.FUserGrid, random);
    fired.Add(shot);
    if (shot.result == TShotResult::Miss) return;
  }
}

void ComputerTurn(TGameState& state, TRandomSource& random) {
  TComputerShots fired;
  ComputerTurn(state, random, fired);
}
