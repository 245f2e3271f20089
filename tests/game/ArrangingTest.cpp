#include <gtest/gtest.h>

#include <algorithm>

#include "game/Arranging.h"
#include "game/BoardRules.h"
#include "game/MatchFlow.h"
#include "support/GridHelpers.h"

namespace {

// On an otherwise empty board a ship fits wherever it stays on the board.
bool DropShipFitsAfterShift(int length, int o, TCell first) {
  return first.x + (1 - o) * (length - 1) <= 9 && first.y + o * (length - 1) <= 9;
}

class ArrangingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FormCreate(state);
    NewGameFromMenu(state);
  }
  // Takes a ship of `length` from the dock and drops it with its first cell
  // on (cx, cy).
  TDropResult Place(int length, int cx, int cy, bool turned = false) {
    EXPECT_EQ(PickFromDock(state, length), TPickResult::Taken);
    if (turned) TurnShip(state);
    return DropShip(state, TCell{cx, cy});
  }
  TGameState state;
};

TEST_F(ArrangingTest, PickTakesOneShipOfALengthThatIsLeft) {
  EXPECT_EQ(PickFromDock(state, 3), TPickResult::Taken);
  EXPECT_EQ(state.FShipSize, 3);
  EXPECT_EQ(state.FShipsLeft, (std::array<std::int32_t, 4>{4, 3, 1, 1}));
  EXPECT_EQ(PickFromDock(state, 4), TPickResult::Ignored) << "one ship in the hand at a time";

  TGameState empty;
  FormCreate(empty);
  NewGameFromMenu(empty);
  empty.FShipsLeft[2] = 0;
  EXPECT_EQ(PickFromDock(empty, 3), TPickResult::Ignored);
  EXPECT_FALSE(empty.FDragging);
  empty.FBattle = true;
  empty.FArranging = false;
  EXPECT_EQ(PickFromDock(empty, 1), TPickResult::Ignored) << "only while arranging";
}

TEST_F(ArrangingTest, DropRules) {
  // A drop point left of or above the board gives no cell: refused.
  ASSERT_EQ(PickFromDock(state, 3), TPickResult::Taken);
  EXPECT_EQ(DropShip(state, std::nullopt), TDropResult::Refused);
  EXPECT_EQ(state.FShipsLeft, kFullFleet);

  EXPECT_EQ(Place(4, 7, 0), TDropResult::Refused);
  EXPECT_EQ(Place(4, 6, 0), TDropResult::Placed);
  for (int x = 6; x <= 9; ++x) EXPECT_EQ(state.FUserGrid.At(x, 0), ccShip);
  EXPECT_EQ(Place(3, 9, 8, true), TDropResult::Refused) << "sticks out below";
  EXPECT_EQ(Place(3, 9, 7, true), TDropResult::Placed);
  EXPECT_EQ(Place(1, 5, 1), TDropResult::Refused) << "corner to corner";
  EXPECT_EQ(Place(1, 4, 1), TDropResult::Placed);
  EXPECT_EQ(Place(2, -1, 5), TDropResult::Refused) << "off the board";
  EXPECT_EQ(state.FShipsLeft, (std::array<std::int32_t, 4>{3, 3, 1, 0}));
  EXPECT_EQ(state.FDragOrientation, 0) << "every drop resets the orientation";
  EXPECT_EQ(DropShip(state, TCell{0, 0}), TDropResult::Ignored) << "nothing in the hand";
}

TEST_F(ArrangingTest, LiftedByTheMiddleCellAndDroppedThere) {
  ASSERT_EQ(Place(3, 2, 2, true), TDropResult::Placed);
  // Lifting by (2, 3): the ship is in the hand, the counters unchanged.
  ASSERT_EQ(LiftShip(state, TCell{2, 3}), TLiftResult::Lifted);
  EXPECT_TRUE(state.FDragging);
  EXPECT_EQ(state.FShipSize, 3);
  EXPECT_EQ(state.FDragOrientation, 1);
  EXPECT_EQ(state.FUserGrid.Count(ccShip), 0);
  EXPECT_EQ(state.FShipsLeft[2], 1);
  EXPECT_EQ(LiftShip(state, TCell{0, 0}), TLiftResult::Ignored) << "one ship in the hand";
  // Dropped on the cell it was lifted by: its first cell is now (2, 3).
  EXPECT_EQ(DropShip(state, TCell{2, 3}), TDropResult::Placed);
  for (int y = 3; y <= 5; ++y) EXPECT_EQ(state.FUserGrid.At(2, y), ccShip);
  EXPECT_EQ(state.FUserGrid.At(2, 2), ccUserWater);
  EXPECT_EQ(LiftShip(state, TCell{2, 2}), TLiftResult::Ignored) << "water";
  EXPECT_EQ(LiftShip(state, TCell{2, 10}), TLiftResult::Ignored) << "off the board";
}

// Every ship shape by every one of its cells: along x and along y, each
// length, at the board's edges. The hand keeps the length and direction, its
// first cell is the cell it was taken by, and a drop with that cell on the
// ship's old first cell gives back the very same grid.
TEST_F(ArrangingTest, LiftedByAnyCellTheShipKeepsItsShapeAndComesBackWhole) {
  struct Spot {
    int x, y;
  };
  const Spot spots[] = {{0, 0}, {6, 9}, {9, 6}, {3, 4}};
  for (int length = 1; length <= 4; ++length) {
    for (int o = 0; o <= 1; ++o) {
      for (const Spot& at : spots) {
        const int x = o == 0 ? std::min(at.x, 10 - length) : at.x;
        const int y = o == 1 ? std::min(at.y, 10 - length) : at.y;
        for (int i = 0; i < length; ++i) {
          SCOPED_TRACE(testing::Message() << "length " << length << " o " << o << " at (" << x
                                          << ", " << y << ") by cell " << i);
          SetUp();
          // A lone ship of length 1 keeps the orientation the hand had.
          ASSERT_EQ(Place(length, x, y, o == 1 && length > 1), TDropResult::Placed);
          const TGrid placed = state.FUserGrid;
          const TCell by{x + (1 - o) * i, y + o * i};
          ASSERT_EQ(LiftShip(state, by), TLiftResult::Lifted);
          EXPECT_EQ(state.FShipSize, length);
          if (length > 1) {
            EXPECT_EQ(state.FDragOrientation, o);
          }
          EXPECT_EQ(state.FUserGrid.Count(ccShip), 0);
          EXPECT_EQ(ShipFits(state, by), i == 0 || DropShipFitsAfterShift(length, o, by));
          EXPECT_EQ(DropShip(state, TCell{x, y}), TDropResult::Placed);
          EXPECT_EQ(state.FUserGrid, placed);
        }
      }
    }
  }
}

TEST_F(ArrangingTest, TurningAndTheButtonAfterTheTenthShip) {
  EXPECT_EQ(TurnShip(state), TTurnResult::Ignored) << "nothing in the hand";
  ASSERT_EQ(PickFromDock(state, 4), TPickResult::Taken);
  EXPECT_EQ(TurnShip(state), TTurnResult::Turned);
  EXPECT_EQ(TurnShip(state), TTurnResult::Turned);
  EXPECT_EQ(state.FDragOrientation, 0);
  ASSERT_EQ(DropShip(state, TCell{0, 0}), TDropResult::Placed);

  const int spots[][2] = {{0, 2}, {4, 2}, {0, 4}, {3, 4}, {6, 4}, {0, 6}, {2, 6}, {4, 6}, {6, 6}};
  const int lengths[] = {3, 3, 2, 2, 2, 1, 1, 1, 1};
  for (int i = 0; i < 9; ++i) {
    EXPECT_FALSE(state.GameButton.visible);
    ASSERT_EQ(Place(lengths[i], spots[i][0], spots[i][1]), TDropResult::Placed) << i;
  }
  EXPECT_TRUE(state.GameButton.visible);
  EXPECT_TRUE(IsLegalFleet(state.FUserGrid, ccShip));
  // Lifting a ship and refusing it sends it back and hides the button.
  ASSERT_EQ(LiftShip(state, TCell{6, 6}), TLiftResult::Lifted);
  EXPECT_EQ(DropShip(state, TCell{0, 0}), TDropResult::Refused);
  EXPECT_FALSE(state.GameButton.visible);
  EXPECT_EQ(state.FShipsLeft[0], 1);
}

// Random picks, lifts, turns and drops anywhere: every ship is always in the
// dock, in the hand or on the board, and placed ships never touch.
TEST_F(ArrangingTest, FleetIsAlwaysInTheDockTheHandOrOnTheBoard) {
  TEngineRandom random(5);
  for (int step = 0; step < 20000; ++step) {
    const TCell cell{Draw(random, 14) - 2, Draw(random, 14) - 2};
    switch (Draw(random, 4)) {
      case 0:
        PickFromDock(state, 1 + Draw(random, 4));
        break;
      case 1:
        LiftShip(state, cell);
        break;
      case 2:
        DropShip(state, Draw(random, 8) == 0 ? std::nullopt : std::optional<TCell>(cell));
        break;
      default:
        TurnShip(state);
        break;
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
