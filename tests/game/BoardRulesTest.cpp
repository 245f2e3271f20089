/*
 * Checks the board rules directly, without playing a match: grid indexing, starting values,
 * neighbour lookup, ship stamping and the sink check. Most tests fill a grid with water, stamp
 * ships on it with StampShip and compare cell codes or counts. The CheckSunk tests also share a
 * game state, because a sink on the human's grid changes the fleet counters and sometimes the
 * computer's search phase. Shots within a test build on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include "game/BoardRules.h"
#include "game/MatchFlow.h"

namespace {

TEST(Grid, CellIndexAndAfloat) {
  // The x coordinate is the major one: 3 * 10 + 7 = 37, so consecutive indices run down a column.
  EXPECT_EQ(TGrid::Index(3, 7), 37);
  EXPECT_EQ(TGrid::Index(7, 3), 73);
  TGrid grid;
  grid.Fill(ccUserWater);
  grid.At(2, 2) = ccHit;
  grid.At(5, 5) = ccSunk;
  // Hit and sunk cells do not keep a fleet afloat; it takes a ship cell not yet shot.
  EXPECT_FALSE(IsAfloat(grid));
  grid.At(9, 9) = ccHiddenShip;
  EXPECT_TRUE(IsAfloat(grid));
}

TEST(GameState, FirstValuesAndNewGame) {
  TGameState state;
  FormCreate(state);
  EXPECT_EQ(state.FShipsLeft, kFullFleet);
  EXPECT_EQ(state.FUserGrid.Count(ccWater), 100);
  EXPECT_EQ(state.FOpponentGrid.Count(ccWater), 100);
  EXPECT_FALSE(state.FArranging || state.FBattle || state.FDragging);
  EXPECT_EQ(state.FAiPhase, 0);

  // Set to a value other than the initial 0, so that a reset by NewGame would show.
  state.FDragOrientation = 1;
  NewGame(state);
  EXPECT_TRUE(state.FArranging);
  EXPECT_TRUE(state.FAiSearching);
  EXPECT_EQ(state.FAiPhase, -1);
  EXPECT_EQ(state.FUserGrid.Count(ccUserWater), 100);
  EXPECT_EQ(state.FDragOrientation, 1) << "the last orientation survives New game";
}

TEST(HasCodeAround, OnlyCellsOnTheBoardCount) {
  struct Case {
    int x, y;
    int markX, markY;
    bool expected;
  };
  // The centre may lie off the board. From (-1, 5) the neighbourhood still reaches column 0, but
  // from (11, 5) it ends at column 10, short of a ship in column 9. The centre cell itself counts
  // too, as (4, 4) shows.
  const Case cases[] = {
      {-1, 5, 0, 4, true},  {-1, 5, 0, 6, true}, {-1, 5, 1, 5, false},
      {11, 5, 9, 5, false}, {10, 5, 9, 6, true}, {0, 0, 1, 1, true},
      {0, 0, 2, 0, false},  {4, 4, 4, 4, true},  {9, 9, 8, 8, true},
  };
  for (const Case& c : cases) {
    TGrid grid;
    grid.Fill(ccUserWater);
    grid.At(c.markX, c.markY) = ccShip;
    EXPECT_EQ(HasCodeAround(grid, c.x, c.y, ccShip), c.expected)
        << "(" << c.x << ", " << c.y << ") with a ship at (" << c.markX << ", " << c.markY << ")";
  }
}

TEST(StampShip, WritesTheRunAndNothingElse) {
  TGrid grid;
  grid.Fill(ccUserWater);
  StampShip(grid, 7, 2, 3, 0, ccShip);
  StampShip(grid, 2, 7, 3, 1, ccShip);
  for (auto [x, y] : {std::pair{7, 2}, {8, 2}, {9, 2}, {2, 7}, {2, 8}, {2, 9}}) {
    EXPECT_EQ(grid.At(x, y), ccShip) << x << "," << y;
  }
  EXPECT_EQ(grid.Count(ccShip), 6);
  // An orientation other than 0 or 1, or a length of 0, writes nothing.
  StampShip(grid, 0, 0, 2, 2, ccShip);
  StampShip(grid, 0, 0, 0, 0, ccShip);
  EXPECT_EQ(grid.Count(ccShip), 6);
}

class CheckSunkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewGame(state);
    state.FShipsLeft = kFullFleet;
  }
  TGameState state;
};

TEST_F(CheckSunkTest, SingleCellShipSinksAtOnceWithItsHalo) {
  StampShip(state.FUserGrid, 0, 5, 1, 0, ccShip);
  // Of the five neighbours on the board, this one is already a miss and must stay so, which leaves
  // four for the halo.
  state.FUserGrid.At(1, 6) = ccMiss;
  EXPECT_TRUE(CheckSunk(state, state.FUserGrid, 0, 5, ccUserWater, ccShip, 0));
  EXPECT_EQ(state.FUserGrid.At(0, 5), ccSunk);
  EXPECT_EQ(state.FShipSize, 4);
  EXPECT_EQ(state.FUserGrid.Count(ccHalo), 4);
  EXPECT_EQ(state.FUserGrid.At(1, 6), ccMiss);
  EXPECT_EQ(state.FShipsLeft, (std::array<std::int32_t, 4>{3, 3, 2, 1}));
}

TEST_F(CheckSunkTest, HitInTheMiddleOfAnIntactShipOnlyWounds) {
  StampShip(state.FUserGrid, 4, 3, 3, 1, ccShip);
  // A leftover value, to prove that a mere wound resets the field to 0.
  state.FShipSize = 9;
  EXPECT_FALSE(CheckSunk(state, state.FUserGrid, 4, 4, ccUserWater, ccShip, 0));
  EXPECT_EQ(state.FUserGrid.At(4, 4), ccHit);
  EXPECT_EQ(state.FUserGrid.At(4, 3), ccShip);
  EXPECT_EQ(state.FUserGrid.At(4, 5), ccShip);
  EXPECT_EQ(state.FShipSize, 0);
  EXPECT_EQ(state.FUserGrid.Count(ccHalo), 0);
}

TEST_F(CheckSunkTest, LongShipOnTheTopEdgeBesideAMiss) {
  // The computer's grid: a sink there counts nothing.
  TGrid& grid = state.FOpponentGrid;
  // The shot at (5, 0) fills the gap between hits, so the ship's cells must be found on both sides
  // of it.
  StampShip(grid, 3, 0, 4, 0, ccHiddenShip);
  grid.At(3, 0) = ccHit;
  grid.At(4, 0) = ccHit;
  grid.At(6, 0) = ccHit;
  grid.At(2, 0) = ccMiss;
  state.FAiPhase = 2;
  EXPECT_TRUE(CheckSunk(state, grid, 5, 0, ccWater, ccHiddenShip, -2));
  for (int x = 3; x <= 6; ++x) EXPECT_EQ(grid.At(x, 0), ccSunk);
  EXPECT_EQ(grid.At(2, 0), ccMiss);
  EXPECT_EQ(grid.At(7, 0), ccHalo);
  for (int x = 2; x <= 7; ++x) EXPECT_EQ(grid.At(x, 1), ccHalo) << x;
  EXPECT_EQ(grid.Count(ccHalo), 7);
  // Length plus 3, as with the single cell: 1 gives 4, and 4 gives 7.
  EXPECT_EQ(state.FShipSize, 7);
  EXPECT_EQ(state.FShipsLeft, kFullFleet);
  EXPECT_EQ(state.FAiPhase, 2);
}

TEST_F(CheckSunkTest, CountersAndPhaseOnTheHumansGrid) {
  // Ships: length 2 at (0,0)-(1,0); length 3 at (0,4)-(2,4) and (0,8)-(2,8);
  // a length 1 at (9,9).
  TGrid& grid = state.FUserGrid;
  StampShip(grid, 0, 0, 2, 0, ccShip);
  StampShip(grid, 0, 4, 3, 0, ccShip);
  StampShip(grid, 0, 8, 3, 0, ccShip);
  StampShip(grid, 9, 9, 1, 0, ccShip);
  state.FShipsLeft = {1, 1, 2, 0};
  state.FAiPhase = 1;

  struct Shot {
    int x, y;
    bool sunk;
    std::array<std::int32_t, 4> left;
    int phase;
  };
  // The phase drops to -1, which makes the next search draw a new one, only when the longest
  // length still afloat runs out. Sinking the length 2 ship or the first length 3 ship keeps phase
  // 1; the second length 3 ship resets it.
  const Shot shots[] = {
      {0, 0, false, {1, 1, 2, 0}, 1}, {1, 0, true, {1, 0, 2, 0}, 1},
      {0, 4, false, {1, 0, 2, 0}, 1}, {1, 4, false, {1, 0, 2, 0}, 1},
      {2, 4, true, {1, 0, 1, 0}, 1},  {1, 8, false, {1, 0, 1, 0}, 1},
      {0, 8, false, {1, 0, 1, 0}, 1}, {2, 8, true, {1, 0, 0, 0}, -1},
  };
  for (const Shot& s : shots) {
    EXPECT_EQ(CheckSunk(state, grid, s.x, s.y, ccUserWater, ccShip, 0), s.sunk)
        << s.x << "," << s.y;
    EXPECT_EQ(state.FShipsLeft, s.left) << s.x << "," << s.y;
    EXPECT_EQ(state.FAiPhase, s.phase) << s.x << "," << s.y;
  }
  // Sinking the last ship of all resets the phase as well, here from 3.
  state.FAiPhase = 3;
  EXPECT_TRUE(CheckSunk(state, grid, 9, 9, ccUserWater, ccShip, 0));
  EXPECT_EQ(state.FShipsLeft, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(state.FAiPhase, -1);
}

}  // namespace
