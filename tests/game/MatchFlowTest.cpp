#include <gtest/gtest.h>

#include "game/Arranging.h"
#include "game/BoardRules.h"
#include "game/ComputerOpponent.h"
#include "game/MatchFlow.h"
#include "support/GridHelpers.h"
#include "support/ScriptedRandom.h"

namespace {

// Arranging with the whole fleet placed at random on the human's board.
TGameState ArrangedState(TRandomSource& random) {
  TGameState state;
  FormCreate(state);
  NewGameFromMenu(state);
  PlaceRandomFleet(state.FUserGrid, ccUserWater, ccShip, random);
  state.FShipsLeft = {0, 0, 0, 0};
  state.GameButton.visible = true;
  return state;
}

TEST(GameButton, NewGameReadyAndTheMenu) {
  TGameState state;
  FormCreate(state);
  TEngineRandom random(1);
  EXPECT_EQ(PressGameButton(state, random, 0), TGameButtonAction::NewGame);
  EXPECT_TRUE(state.FArranging);
  EXPECT_EQ(state.GameButton.caption, TButtonCaption::Ready);
  EXPECT_FALSE(state.GameButton.visible);

  // READY is refused while a ship is in the dock or in the hand.
  EXPECT_EQ(PressGameButton(state, random, 0), TGameButtonAction::Ignored);
  state.FShipsLeft = {0, 0, 0, 0};
  state.FDragging = true;
  EXPECT_EQ(PressGameButton(state, random, 0), TGameButtonAction::Ignored);
  EXPECT_TRUE(state.FArranging);

  TGameState ready = ArrangedState(random);
  const TGrid human = ready.FUserGrid;
  EXPECT_EQ(PressGameButton(ready, random, 1234), TGameButtonAction::BattleStarted);
  EXPECT_TRUE(ready.FBattle);
  EXPECT_FALSE(ready.FArranging);
  EXPECT_FALSE(ready.GameButton.visible);
  EXPECT_EQ(ready.FShipsLeft, kFullFleet);
  EXPECT_EQ(ready.FUserGrid, human);
  EXPECT_TRUE(IsLegalFleet(ready.FOpponentGrid, ccHiddenShip));
  EXPECT_EQ(PressGameButton(ready, random, 0), TGameButtonAction::Ignored) << "no effect in battle";

  // The same second of the clock lays the same fleet.
  TGameState again = ArrangedState(random);
  PressGameButton(again, random, 1234);
  EXPECT_EQ(again.FOpponentGrid, ready.FOpponentGrid);

  // The menu abandons the battle and leaves the button as NEW GAME would.
  NewGameFromMenu(ready);
  EXPECT_TRUE(ready.FArranging);
  EXPECT_FALSE(ready.FBattle);
  EXPECT_EQ(ready.FOpponentGrid.Count(ccWater), 100);
  EXPECT_EQ(ready.GameButton.caption, TButtonCaption::Ready);
  EXPECT_FALSE(ready.GameButton.visible);
}

class HumanShot : public ::testing::Test {
 protected:
  void SetUp() override {
    NewGame(state);
    state.FArranging = false;
    state.FBattle = true;
    state.FShipsLeft = kFullFleet;
    StampShip(state.FUserGrid, 0, 0, 4, 0, ccShip);
    StampShip(state.FOpponentGrid, 5, 5, 2, 1, ccHiddenShip);
    StampShip(state.FOpponentGrid, 0, 9, 1, 0, ccHiddenShip);
  }
  TGameState state;
};

TEST_F(HumanShot, HitsKeepTheTurnAndMissesPassIt) {
  TScriptedRandom none({});
  TShotOutcome shot = FireAt(state, none, TCell{5, 5});
  EXPECT_EQ(shot.kind, TShotKind::Fired);
  EXPECT_EQ(shot.human, (TShot{{5, 5}, TShotResult::Hit, 0}));
  EXPECT_EQ(shot.computer.Count(), 0) << "a hit keeps the turn";
  EXPECT_EQ(shot.end, TBattleEnd::GoesOn);
  EXPECT_EQ(state.FOpponentGrid.At(5, 5), ccHit);

  shot = FireAt(state, none, TCell{5, 6});
  EXPECT_EQ(shot.human, (TShot{{5, 6}, TShotResult::Sunk, 2}));
  EXPECT_EQ(state.FOpponentGrid.At(5, 6), ccSunk);
  EXPECT_EQ(state.FOpponentGrid.At(4, 4), ccHalo);
  EXPECT_EQ(state.FShipsLeft, kFullFleet) << "sinks on the computer's grid count nothing";

  // A cell shot before changes nothing and does not pass the turn.
  const TGameState before = state;
  shot = FireAt(state, none, TCell{4, 4});
  EXPECT_EQ(shot.kind, TShotKind::AlreadyKnown);
  EXPECT_EQ(shot.computer.Count(), 0);
  EXPECT_EQ(shot.end, TBattleEnd::GoesOn);
  EXPECT_EQ(state, before);

  // A miss: the computer searches (phase 0 drawn, (3, 3) water) and misses.
  TScriptedRandom random({0, 3, 3});
  shot = FireAt(state, random, TCell{9, 0});
  EXPECT_EQ(shot.human, (TShot{{9, 0}, TShotResult::Miss, 0}));
  ASSERT_EQ(shot.computer.Count(), 1);
  EXPECT_EQ(shot.computer[0], (TShot{{3, 3}, TShotResult::Miss, 0}));
  EXPECT_EQ(shot.end, TBattleEnd::GoesOn);
  EXPECT_EQ(state.FOpponentGrid.At(9, 0), ccMiss);
  EXPECT_EQ(state.FUserGrid.At(3, 3), ccMiss);
  EXPECT_EQ(random.Used(), 3u);
}

TEST_F(HumanShot, LastShipEndsTheGameWithOneWord) {
  TScriptedRandom none({});
  state.FOpponentGrid.Fill(ccWater);
  StampShip(state.FOpponentGrid, 2, 2, 1, 0, ccHiddenShip);
  const TShotOutcome won = FireAt(state, none, TCell{2, 2});
  EXPECT_EQ(won.human, (TShot{{2, 2}, TShotResult::Sunk, 1}));
  EXPECT_EQ(won.end, TBattleEnd::HumanWon);
  EXPECT_FALSE(state.FBattle);
  EXPECT_EQ(FireAt(state, none, TCell{3, 3}).kind, TShotKind::Ignored) << "idle: clicks do nothing";
}

TEST_F(HumanShot, ComputerSinkingTheLastShipLoses) {
  // The human's length-4 ship is hit three times; the computer finishes it.
  for (int x = 0; x < 3; ++x) state.FUserGrid.At(x, 0) = ccHit;
  state.FShipsLeft = {0, 0, 0, 1};
  state.FAiSearching = false;
  state.FAiHitMinX = 0;
  state.FAiHitMaxX = 2;
  TScriptedRandom random({1});
  const TShotOutcome lost = FireAt(state, random, TCell{9, 0});
  EXPECT_EQ(lost.end, TBattleEnd::HumanLost);
  ASSERT_EQ(lost.computer.Count(), 1) << "the turn ends at the end test, without a miss";
  EXPECT_EQ(lost.computer[0], (TShot{{3, 0}, TShotResult::Sunk, 4}));
  EXPECT_EQ(random.Used(), 1u);
}

TEST_F(HumanShot, TargetsOffTheBoardDoNothing) {
  TScriptedRandom none({});
  const TGameState before = state;
  for (TCell target : {TCell{10, 0}, TCell{0, 10}, TCell{-1, 0}, TCell{0, -1}}) {
    EXPECT_EQ(FireAt(state, none, target).kind, TShotKind::Ignored) << target.x << "," << target.y;
    ResolveHumanShot(state, target);
  }
  EXPECT_EQ(state, before);
}

// Whole games: the human shoots unshot cells at random, the computer
// answers. The computer's turn must always end, its counters must match the
// human's ships afloat, and the game ends with exactly one of the two words.
TEST(Battle, WholeGamesOverManySeeds) {
  TEngineRandom human(99);
  for (std::uint32_t seed = 0; seed < 400; ++seed) {
    TEngineRandom random(seed);
    TGameState state = ArrangedState(random);
    ASSERT_EQ(PressGameButton(state, random, seed), TGameButtonAction::BattleStarted);
    TShotOutcome last;
    int clicks = 0;
    while (state.FBattle) {
      ASSERT_LT(++clicks, 1000) << "seed " << seed;
      int x = 0;
      int y = 0;
      do {
        x = Draw(human, 10);
        y = Draw(human, 10);
      } while (state.FOpponentGrid.At(x, y) != ccWater &&
               state.FOpponentGrid.At(x, y) != ccHiddenShip);
      const TGrid userBefore = state.FUserGrid;
      last = FireAt(state, random, TCell{x, y});
      ASSERT_EQ(last.kind, TShotKind::Fired) << "seed " << seed;
      // The recorded shots are the cells the turn changed, each once, and
      // every one but the last is a hit.
      int changed = 0;
      for (std::size_t i = 0; i < userBefore.cells.size(); ++i) {
        const bool shotNow =
            (userBefore.cells[i] == ccShip || userBefore.cells[i] == ccUserWater) &&
            state.FUserGrid.cells[i] != userBefore.cells[i] && state.FUserGrid.cells[i] != ccHalo;
        changed += shotNow ? 1 : 0;
      }
      ASSERT_EQ(last.computer.Count(), changed) << "seed " << seed;
      for (int i = 0; i < last.computer.Count(); ++i) {
        const TShot& fired = last.computer[i];
        const TCellCode code = state.FUserGrid.At(fired.cell.x, fired.cell.y);
        ASSERT_EQ(fired.result == TShotResult::Miss, code == ccMiss) << "seed " << seed;
        if (i + 1 < last.computer.Count()) {
          ASSERT_NE(fired.result, TShotResult::Miss) << "seed " << seed;
        }
        if (fired.result == TShotResult::Sunk) {
          ASSERT_EQ(code, ccSunk) << "seed " << seed;
        }
      }
      const auto ships = FindShips(state.FUserGrid, {ccShip, ccHit, ccSunk}, ccShip);
      const auto afloat = CountByLength(ships, true);
      for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_EQ(state.FShipsLeft[k], afloat[k]) << "seed " << seed << " length " << k + 1;
      }
      ASSERT_FALSE(!IsAfloat(state.FUserGrid) && !IsAfloat(state.FOpponentGrid)) << "seed " << seed;
    }
    EXPECT_EQ(last.end, IsAfloat(state.FUserGrid) ? TBattleEnd::HumanWon : TBattleEnd::HumanLost)
        << "seed " << seed;
  }
}

TEST(Battle, ComputerAloneSinksEveryFleetAndEveryTurnEnds) {
  for (std::uint32_t seed = 0; seed < 2000; ++seed) {
    TEngineRandom random(seed);
    TGameState state = ArrangedState(random);
    PressGameButton(state, random, seed);
    int turns = 0;
    while (IsAfloat(state.FUserGrid)) {
      ASSERT_LT(++turns, 100) << "seed " << seed;
      ComputerTurn(state, random);
    }
    ASSERT_EQ(state.FShipsLeft, (std::array<std::int32_t, 4>{0, 0, 0, 0})) << "seed " << seed;
  }
}

TEST(Battle, SearchFallsBackWhenTheStripesHoldNoUnshotCell) {
  // Counters that claim a length-4 ship the board does not hold: every cell
  // of phase 0 is shot, so the search must take another unshot cell.
  TGameState state;
  NewGame(state);
  state.FShipsLeft = {1, 0, 0, 1};
  state.FAiPhase = 0;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      if (((y - x) % 4 + 4) % 4 == 0) state.FUserGrid.At(x, y) = ccMiss;
    }
  }
  state.FUserGrid.At(5, 6) = ccShip;
  TEngineRandom random(3);
  int turns = 0;
  while (IsAfloat(state.FUserGrid)) {
    ASSERT_LT(++turns, 100);
    ComputerTurn(state, random);
  }
  EXPECT_EQ(state.FUserGrid.At(5, 6), ccSunk);
}

}  // namespace
