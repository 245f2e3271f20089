#include <gtest/gtest.h>

#include "game/BoardRules.h"
#include "game/ComputerOpponent.h"
#include "game/MatchFlow.h"
#include "support/GridHelpers.h"
#include "support/ScriptedRandom.h"

namespace {

// A battle-ready state whose human board holds one length-4 ship far from
// the cells the scripted shots aim at, so that every scripted shot misses.
TGameState BattleState(std::array<std::int32_t, 4> shipsLeft, int phase) {
  TGameState state;
  NewGame(state);
  StampShip(state.FUserGrid, 9, 6, 4, 1, ccShip);
  state.FShipsLeft = shipsLeft;
  state.FAiPhase = phase;
  state.FArranging = false;
  state.FBattle = true;
  return state;
}

TEST(ComputerSearch, ShootsExactlyTheScriptedStripeCell) {
  struct Case {
    const char* name;
    std::array<std::int32_t, 4> left;
    int phaseBefore;
    std::vector<std::int32_t> draws;
    int x, y;
    int phaseAfter;
  };
  const Case cases[] = {
      // phase 2; (0, -10) is off the board and drawn again with the same phase
      {"spacing 4", {4, 3, 2, 1}, -1, {2, 0, 0, 7, 1}, 7, 1, 2},
      // 5 % 3 = 2; y = 4 + 2 + 9 - 12
      {"spacing 3", {4, 3, 2, 0}, -1, {5, 4, 3}, 4, 3, 2},
      // a kept phase is not drawn again; 19 % 10 = 9, y = 9 + 1 + 0 - 10
      {"spacing 2", {4, 3, 0, 0}, 1, {19, 0}, 9, 0, 1},
      {"spacing 1", {4, 0, 0, 0}, 3, {6, 8}, 6, 8, 3},
  };
  for (const Case& c : cases) {
    TGameState state = BattleState(c.left, c.phaseBefore);
    TScriptedRandom random(c.draws);
    ComputerTurn(state, random);
    EXPECT_EQ(state.FUserGrid.At(c.x, c.y), ccMiss) << c.name;
    EXPECT_EQ(state.FUserGrid.Count(ccMiss), 1) << c.name;
    EXPECT_EQ(random.Used(), c.draws.size()) << c.name;
    EXPECT_EQ(state.FAiPhase, c.phaseAfter) << c.name;
    EXPECT_TRUE(state.FAiSearching) << c.name;
  }
}

TEST(ComputerSearch, ShotCellsAreRefusedAndOnlyStripesAreShot) {
  TGameState state = BattleState({4, 3, 2, 1}, 0);
  state.FUserGrid.At(1, 1) = ccMiss;
  state.FUserGrid.At(4, 0) = ccHalo;
  // (1, 1) and (4, 0) are shot already, then (0, 4) is taken.
  TScriptedRandom random({1, 3, 4, 2, 0, 4});
  ComputerTurn(state, random);
  EXPECT_EQ(state.FUserGrid.At(0, 4), ccMiss);
  EXPECT_EQ(random.Used(), 6u);

  // Over many turns, phase 0 of spacing 4 only ever shoots y - x = 0
  // (mod 4); the one ship lies off those stripes, so every shot is a search.
  TGameState wide = BattleState({4, 3, 2, 1}, 0);
  wide.FUserGrid.Fill(ccUserWater);
  wide.FUserGrid.At(1, 0) = ccShip;
  TEngineRandom engine(7);
  for (int turn = 0; turn < 26; ++turn) ComputerTurn(wide, engine);
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      if (((y - x) % 4 + 4) % 4 == 0) {
        EXPECT_EQ(wide.FUserGrid.At(x, y), ccMiss) << "all 26 stripe cells shot";
      } else if (wide.FUserGrid.At(x, y) == ccMiss) {
        EXPECT_EQ(((y - x) % 4 + 4) % 4, 0) << x << "," << y;
      }
    }
  }
}

TEST(ComputerSearch, SinkingTheLongestShipRedrawsThePhaseForTheNextSpacing) {
  TGameState state = BattleState({0, 0, 1, 1}, 3);
  state.FUserGrid.Fill(ccUserWater);
  StampShip(state.FUserGrid, 0, 0, 4, 0, ccShip);
  StampShip(state.FUserGrid, 9, 5, 3, 1, ccShip);
  for (int x = 0; x <= 2; ++x) state.FUserGrid.At(x, 0) = ccHit;
  state.FAiSearching = false;
  state.FAiHitMinX = 0;
  state.FAiHitMaxX = 2;
  state.FAiHitMinY = 0;
  state.FAiHitMaxY = 0;
  // side +1 sinks (3, 0); the search then draws phase 1 of spacing 3 and
  // shoots y = 5 + 1 + 6 - 12 = 0, which is water.
  TScriptedRandom random({1, 1, 5, 2});
  ComputerTurn(state, random);
  for (int x = 0; x <= 3; ++x) EXPECT_EQ(state.FUserGrid.At(x, 0), ccSunk);
  EXPECT_EQ(state.FShipsLeft, (std::array<std::int32_t, 4>{0, 0, 1, 0}));
  EXPECT_EQ(state.FAiPhase, 1);
  EXPECT_TRUE(state.FAiSearching);
  EXPECT_EQ(state.FUserGrid.At(5, 0), ccMiss);
  EXPECT_EQ(random.Used(), 4u);
}

TEST(ComputerFinishing, CandidatesBesideTheBox) {
  struct Case {
    const char* name;
    int minX, minY, maxX, maxY;
    std::vector<std::int32_t> draws;
    int x, y;
  };
  const Case cases[] = {
      {"single cell, axis x, side -1", 5, 5, 5, 5, {0, 0}, 4, 5},
      {"single cell, axis x, side +1", 5, 5, 5, 5, {0, 1}, 6, 5},
      {"single cell, axis y, side -1", 5, 5, 5, 5, {1, 0}, 5, 4},
      {"single cell, axis y, side +1", 5, 5, 5, 5, {1, 1}, 5, 6},
      {"corner: off the board, drawn again", 0, 0, 0, 0, {0, 0, 1, 1}, 0, 1},
      {"row 3..4: left end", 3, 5, 4, 5, {0}, 2, 5},
      {"row 3..4: right end", 3, 5, 4, 5, {1}, 5, 5},
      {"column: below", 7, 2, 7, 3, {1}, 7, 4},
  };
  for (const Case& c : cases) {
    TGameState state = BattleState({4, 3, 2, 1}, 0);
    for (int x = c.minX; x <= c.maxX; ++x) {
      for (int y = c.minY; y <= c.maxY; ++y) state.FUserGrid.At(x, y) = ccHit;
    }
    state.FAiSearching = false;
    state.FAiHitMinX = c.minX;
    state.FAiHitMinY = c.minY;
    state.FAiHitMaxX = c.maxX;
    state.FAiHitMaxY = c.maxY;
    TScriptedRandom random(c.draws);
    ComputerTurn(state, random);
    EXPECT_EQ(state.FUserGrid.At(c.x, c.y), ccMiss) << c.name;
    EXPECT_EQ(random.Used(), c.draws.size()) << c.name;
    // A miss while finishing ends the turn and keeps the mode and the box.
    EXPECT_FALSE(state.FAiSearching) << c.name;
    EXPECT_EQ(state.FAiHitMinX, c.minX) << c.name;
    EXPECT_EQ(state.FAiHitMaxY, c.maxY) << c.name;
  }
}

TEST(ComputerFinishing, HitsGrowTheBoxTowardsBothEnds) {
  // A length-4 ship hit in its second cell: finishing extends past the far
  // end of the box, then before its near end, and misses beyond the ship.
  struct Case {
    const char* name;
    int x, y, orientation;
    std::vector<std::int32_t> draws;
    int missX, missY;
  };
  const Case cases[] = {
      {"column", 6, 2, 1, {1, 1, 0, 0}, 6, 1},
      {"row", 2, 8, 0, {0, 1, 0, 0}, 1, 8},
  };
  for (const Case& c : cases) {
    TGameState state = BattleState({4, 3, 2, 1}, 0);
    StampShip(state.FUserGrid, c.x, c.y, 4, c.orientation, ccShip);
    const int dx = c.orientation == 0 ? 1 : 0;
    const int dy = 1 - dx;
    state.FUserGrid.At(c.x + dx, c.y + dy) = ccHit;
    state.FAiSearching = false;
    state.FAiHitMinX = state.FAiHitMaxX = c.x + dx;
    state.FAiHitMinY = state.FAiHitMaxY = c.y + dy;
    TScriptedRandom random(c.draws);
    ComputerTurn(state, random);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(state.FUserGrid.At(c.x + i * dx, c.y + i * dy), ccHit) << c.name << " " << i;
    }
    EXPECT_EQ(state.FUserGrid.At(c.x + 3 * dx, c.y + 3 * dy), ccShip) << c.name;
    EXPECT_EQ(state.FUserGrid.At(c.missX, c.missY), ccMiss) << c.name;
    EXPECT_EQ(random.Used(), c.draws.size()) << c.name;
    EXPECT_EQ(state.FAiHitMinX, c.x) << c.name;
    EXPECT_EQ(state.FAiHitMinY, c.y) << c.name;
    EXPECT_EQ(state.FAiHitMaxX, c.x + 2 * dx) << c.name;
    EXPECT_EQ(state.FAiHitMaxY, c.y + 2 * dy) << c.name;
  }
}

TEST(ComputerTurn, HitsContinueAndTheEndTestDrawsNothing) {
  // A first hit on a length-2 ship goes to finishing, which sinks it; the
  // computer searches again and misses.
  TGameState state = BattleState({4, 3, 2, 1}, 0);
  StampShip(state.FUserGrid, 2, 2, 2, 0, ccShip);
  // search (2, 2); finishing axis x side +1 -> (3, 2) sinks; search (5, 5).
  TScriptedRandom random({2, 3, 0, 1, 5, 3});
  TComputerShots fired;
  ComputerTurn(state, random, fired);
  ASSERT_EQ(fired.Count(), 3) << "each shot recorded as it is fired";
  EXPECT_EQ(fired[0], (TShot{{2, 2}, TShotResult::Hit, 0}));
  EXPECT_EQ(fired[1], (TShot{{3, 2}, TShotResult::Sunk, 2}));
  EXPECT_EQ(fired[2], (TShot{{5, 5}, TShotResult::Miss, 0}));
  EXPECT_EQ(state.FUserGrid.At(2, 2), ccSunk);
  EXPECT_EQ(state.FUserGrid.At(3, 2), ccSunk);
  EXPECT_EQ(state.FUserGrid.At(5, 5), ccMiss);
  EXPECT_EQ(state.FShipsLeft[1], 2);
  EXPECT_TRUE(state.FAiSearching);
  EXPECT_EQ(random.Used(), 6u);

  // A single-cell ship sinks at once and the search goes on.
  TGameState one = BattleState({4, 3, 2, 1}, 0);
  StampShip(one.FUserGrid, 4, 4, 1, 0, ccShip);
  TScriptedRandom r1({4, 3, 5, 3, 0, 4});
  TComputerShots oneFired;
  ComputerTurn(one, r1, oneFired);
  ASSERT_EQ(oneFired.Count(), 2) << "the refused draw on halo is no shot";
  EXPECT_EQ(oneFired[0], (TShot{{4, 4}, TShotResult::Sunk, 1}));
  EXPECT_EQ(oneFired[1], (TShot{{0, 4}, TShotResult::Miss, 0}));
  EXPECT_EQ(one.FUserGrid.At(4, 4), ccSunk);
  EXPECT_EQ(one.FUserGrid.Count(ccHalo), 8);
  EXPECT_EQ(one.FUserGrid.At(5, 5), ccHalo) << "the second shot found halo and was drawn again";
  EXPECT_EQ(one.FUserGrid.At(0, 4), ccMiss);
  EXPECT_EQ(r1.Used(), 6u);

  TGameState sunk = BattleState({4, 3, 2, 1}, 0);
  for (TCellCode& c : sunk.FUserGrid.cells) {
    if (c == ccShip) c = ccSunk;
  }
  const TGameState before = sunk;
  TScriptedRandom none({});
  TComputerShots noShot;
  ComputerTurn(sunk, none, noShot);
  EXPECT_EQ(noShot.Count(), 0);
  EXPECT_EQ(none.Used(), 0u);
  EXPECT_EQ(sunk, before);
}

TEST(PlaceComputerFleet, ScriptedDrawsLayTheShipsAndRefuseTouching) {
  TGameState state;
  NewGame(state);
  state.FOpponentGrid.At(5, 5) = ccMiss;
  const std::vector<std::int32_t> draws = {
      0, 6, 9,                    // length 4 along x at (6, 9): columns 6 to 9
      1, 1, 2,                    // length 3 at (1, 2)..(1, 4)
      0, 5, 0,                    // length 3 at (5, 0)..(7, 0)
      1, 0, 0,                    // length 2 at (0, 0)..(0, 1): (0, 1) touches (1, 2), refused
      1, 9, 2, 0, 3, 6, 0, 0, 9,  // the three ships of length 2
      0, 3, 2, 1, 7, 3, 0, 6, 6, 1, 9, 6,  // the four single cells
  };
  TScriptedRandom random(draws);
  PlaceComputerFleet(state, random);
  EXPECT_EQ(random.Used(), draws.size());
  EXPECT_TRUE(IsLegalFleet(state.FOpponentGrid, ccHiddenShip));
  EXPECT_EQ(state.FOpponentGrid.Count(ccWater), 80);
  for (auto [x, y] : {std::pair{6, 9}, {9, 9}, {1, 4}, {7, 0}, {9, 3}, {4, 6}, {1, 9}, {9, 6}}) {
    EXPECT_EQ(state.FOpponentGrid.At(x, y), ccHiddenShip) << x << "," << y;
  }
  EXPECT_EQ(state.FOpponentGrid.At(0, 0), ccWater);
  EXPECT_EQ(state.FUserGrid.Count(ccUserWater), 100) << "the human's side is not touched";
}

// A source that keeps proposing the same cell for every ship after the
// first, so that no attempt for the second ship can ever succeed until the
// whole placement starts over.
class StuckThenFreeRandom final : public TRandomSource {
 public:
  void Seed(std::uint32_t) override {}
  std::int32_t Next() override {
    ++calls;
    if (calls <= 3 + 3 * kPlacementAttemptLimit) return 0;  // always o = 0, (0, 0)
    return free.Next();
  }
  long calls = 0;
  TEngineRandom free{11};
};

TEST(PlaceComputerFleet, StartsOverAfterTooManyFailedAttempts) {
  TGameState state;
  StuckThenFreeRandom random;
  PlaceComputerFleet(state, random);
  EXPECT_TRUE(IsLegalFleet(state.FOpponentGrid, ccHiddenShip));
  EXPECT_GT(random.calls, 3 + 3 * kPlacementAttemptLimit);
}

TEST(PlaceComputerFleet, EveryFleetIsLegalOverManySeeds) {
  TGameState state;
  TEngineRandom random;
  for (std::uint32_t seed = 0; seed < 3000; ++seed) {
    random.Seed(seed);
    state.FOpponentGrid.Fill(ccSunk);
    PlaceComputerFleet(state, random);
    ASSERT_TRUE(IsLegalFleet(state.FOpponentGrid, ccHiddenShip)) << "seed " << seed;
    ASSERT_EQ(state.FOpponentGrid.Count(ccWater), 80) << "seed " << seed;
  }
}

}  // namespace
