#include <gtest/gtest.h>

#include "GridHelpers.h"
#include "game/Arranging.h"
#include "game/BoardRules.h"
#include "game/MatchFlow.h"

namespace {

// The window's design layout: boards of 400 at lefts 75 and 625.
constexpr TBoardGeometry kGeometry{400, 75, 625};

// The OpponentBoard x of a point in column `cx` of the human's board.
int OverUserColumn(int cx) { return UserToOpponentX(kGeometry, cx * 40 + 5); }
int Row(int cy) { return cy * 40 + 5; }

class ArrangingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FormCreate(state);
    state.FCellSize = 40.0f;
    NewGameMenuButtonClick(state);
  }
  // Takes the ship of `length` from the dock and releases it with its first
  // cell over (cx, cy) of the human's board.
  TDropResult Place(int length, int cx, int cy, bool turned = false) {
    const TPickArea a = PickArea(kGeometry.side, length);
    EXPECT_TRUE(PickFromDock(state, kGeometry, a.xFrom, a.yFrom));
    if (turned) TurnShip(state, ' ');
    return DropShip(state, kGeometry, OverUserColumn(cx), Row(cy));
  }
  TGameState state;
};

TEST_F(ArrangingTest, PickUpAreasIncludeTheirBounds) {
  struct Case {
    int x, y;
    int taken;  // length, or 0
  };
  const Case cases[] = {
      {160, 80, 4}, {320, 120, 4}, {321, 100, 0}, {159, 100, 0}, {170, 170, 3},
      {280, 200, 3}, {281, 180, 0}, {240, 280, 2}, {200, 360, 1}, {201, 340, 0}, {170, 130, 0},
  };
  for (const Case& c : cases) {
    TGameState s = state;
    EXPECT_EQ(PickFromDock(s, kGeometry, c.x, c.y), c.taken != 0) << c.x << "," << c.y;
    if (c.taken != 0) {
      EXPECT_EQ(s.FShipSize, c.taken);
      EXPECT_EQ(s.FShipsLeft[static_cast<std::size_t>(c.taken - 1)],
                kFullFleet[static_cast<std::size_t>(c.taken - 1)] - 1);
    }
  }
  state.FShipsLeft[2] = 0;
  EXPECT_FALSE(PickFromDock(state, kGeometry, 170, 170));
  EXPECT_FALSE(state.FDragging);
}

TEST_F(ArrangingTest, DropRules) {
  // u = -10: truncation gives column 0, but the point is off the board.
  ASSERT_TRUE(PickFromDock(state, kGeometry, 170, 170));
  EXPECT_EQ(DropShip(state, kGeometry, UserToOpponentX(kGeometry, -10), 85), TDropResult::Refused);
  EXPECT_EQ(state.FShipsLeft, kFullFleet);

  EXPECT_EQ(Place(4, 7, 0), TDropResult::Refused);
  EXPECT_EQ(Place(4, 6, 0), TDropResult::Placed);
  for (int x = 6; x <= 9; ++x) EXPECT_EQ(state.FUserGrid.At(x, 0), ccShip);
  EXPECT_EQ(Place(3, 9, 8, true), TDropResult::Refused) << "sticks out below";
  EXPECT_EQ(Place(3, 9, 7, true), TDropResult::Placed);
  EXPECT_EQ(Place(1, 5, 1), TDropResult::Refused) << "corner to corner";
  EXPECT_EQ(Place(1, 4, 1), TDropResult::Placed);
  EXPECT_EQ(state.FShipsLeft, (std::array<std::int32_t, 4>{3, 3, 1, 0}));
  EXPECT_EQ(state.FDragOrientation, 0) << "every drop resets the orientation";

  // Pressing and releasing on the dock: taken and refused at once.
  const TGameState before = state;
  ASSERT_TRUE(PickFromDock(state, kGeometry, 170, 250));
  EXPECT_EQ(DropShip(state, kGeometry, 170, 250), TDropResult::Refused);
  EXPECT_EQ(state.FShipsLeft, before.FShipsLeft);
  EXPECT_EQ(state.FUserGrid, before.FUserGrid);
}

TEST_F(ArrangingTest, LiftedByTheMiddleCellAndReleasedInPlace) {
  ASSERT_EQ(Place(3, 2, 2, true), TDropResult::Placed);
  // Lifting by (2, 3): the ship is in the hand, the counters unchanged.
  ASSERT_TRUE(LiftShip(state, 2 * 40 + 5, 3 * 40 + 5));
  EXPECT_TRUE(state.FDragging);
  EXPECT_EQ(state.FShipSize, 3);
  EXPECT_EQ(state.FDragOrientation, 1);
  EXPECT_EQ(state.FUserGrid.Count(ccShip), 0);
  EXPECT_EQ(state.FShipsLeft[2], 1);
  EXPECT_FALSE(LiftShip(state, 0, 0)) << "one ship in the hand at a time";
  // Released where it was pressed: its first cell is now (2, 3).
  EXPECT_EQ(DropShip(state, kGeometry, UserToOpponentX(kGeometry, 2 * 40 + 5), 3 * 40 + 5),
            TDropResult::Placed);
  for (int y = 3; y <= 5; ++y) EXPECT_EQ(state.FUserGrid.At(2, y), ccShip);
  EXPECT_EQ(state.FUserGrid.At(2, 2), ccUserWater);
}

TEST_F(ArrangingTest, TurningAndTheButtonAfterTheTenthShip) {
  EXPECT_FALSE(TurnShip(state, ' ')) << "nothing in the hand";
  ASSERT_TRUE(PickFromDock(state, kGeometry, 170, 90));
  EXPECT_FALSE(TurnShip(state, 'x'));
  EXPECT_TRUE(TurnShip(state, ' '));
  EXPECT_TRUE(TurnShip(state, ' '));
  EXPECT_EQ(state.FDragOrientation, 0);
  ASSERT_EQ(DropShip(state, kGeometry, OverUserColumn(0), Row(0)), TDropResult::Placed);

  const int spots[][2] = {{0, 2}, {4, 2}, {0, 4}, {3, 4}, {6, 4}, {0, 6}, {2, 6}, {4, 6}, {6, 6}};
  const int lengths[] = {3, 3, 2, 2, 2, 1, 1, 1, 1};
  for (int i = 0; i < 9; ++i) {
    EXPECT_FALSE(state.GameButton.visible);
    ASSERT_EQ(Place(lengths[i], spots[i][0], spots[i][1]), TDropResult::Placed) << i;
  }
  EXPECT_TRUE(state.GameButton.visible);
  EXPECT_TRUE(IsLegalFleet(state.FUserGrid, ccShip));
  // Lifting a ship and refusing it sends it back and hides the button.
  ASSERT_TRUE(LiftShip(state, 6 * 40 + 5, 6 * 40 + 5));
  EXPECT_EQ(DropShip(state, kGeometry, 0, 0), TDropResult::Refused);
  EXPECT_FALSE(state.GameButton.visible);
  EXPECT_EQ(state.FShipsLeft[0], 1);
}

TEST_F(ArrangingTest, ZeroCellSizeMakesBoardEventsHarmless) {
  ASSERT_TRUE(PickFromDock(state, kGeometry, 170, 90));
  state.FCellSize = 0.0f;
  EXPECT_FALSE(PickFromDock(state, kGeometry, 170, 170));
  EXPECT_FALSE(LiftShip(state, 0, 0));
  EXPECT_EQ(DropShip(state, TBoardGeometry{0, 0, 0}, 0, 0), TDropResult::Refused);
  EXPECT_EQ(state.FShipsLeft, kFullFleet);
}

// Random presses, moves, turns and releases anywhere: every ship is always in
// the dock, in the hand or on the board, and placed ships never touch.
TEST_F(ArrangingTest, FleetIsAlwaysInTheDockTheHandOrOnTheBoard) {
  TEngineRandom random(5);
  for (int step = 0; step < 20000; ++step) {
    const int x = Draw(random, 1200) - 700;
    const int y = Draw(random, 460) - 30;
    switch (Draw(random, 5)) {
      case 0: PickFromDock(state, kGeometry, Draw(random, 400), Draw(random, 400)); break;
      case 1: LiftShip(state, Draw(random, 400), Draw(random, 400)); break;
      case 2: DropShip(state, kGeometry, x, y); break;
      case 3: TurnShip(state, ' '); break;
      default: DragMove(state, true, x, y); break;
    }
    const auto ships = FindShips(state.FUserGrid, {ccShip}, ccShip);
    std::array<int, 4> total = CountByLength(ships, false);
    for (const FoundShip& s : ships) ASSERT_TRUE(s.straight) << "step " << step;
    for (std::size_t k = 0; k < 4; ++k) total[k] += state.FShipsLeft[k];
    if (state.FDragging) ++total[static_cast<std::size_t>(state.FShipSize - 1)];
    ASSERT_EQ(total, (std::array<int, 4>{4, 3, 2, 1})) << "step " << step;
  }
}

}  // namespace
