/*
 * Checks, as whole English sentences, what the player is told about cells, shots, drops, fleets
 * and idle keys, so wording, plurals and punctuation are all pinned. States come from one of two
 * sources: real play, where FormCreate runs before NewGame and a ship is picked before it is
 * dropped, or grids filled directly or through Fleets when a test needs a battle at a chosen
 * point. Shot outcomes are built separately from the state, and the text functions join the two.
 * Cells are zero-based column and row pairs, spoken as a letter and a one-based number, so {2, 4}
 * is C5. Each test builds its own states, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "game/Arranging.h"
#include "game/BoardRules.h"
#include "game/MatchFlow.h"
#include "input/BoardSpeech.h"
#include "support/BattleStates.h"

namespace {

TEST(BoardSpeech, CellsAreNamedByWhatThePlayerCanSee) {
  struct Case {
    TCellCode code;
    TBoardSide side;
    const char* word;
  };
  // The same code can need a different word on each side: ccWater is "water" on the human's board
  // but "unknown" on the computer's, where saying "water" would give away an unshot cell. ccHalo,
  // the water beside a sunk ship, reads as "miss" on both.
  const Case cases[] = {
      {ccUserWater, TBoardSide::User, "water"},
      {ccWater, TBoardSide::User, "water"},
      {ccShip, TBoardSide::User, "your ship"},
      {ccHit, TBoardSide::User, "hit"},
      {ccSunk, TBoardSide::User, "sunk"},
      {ccMiss, TBoardSide::User, "miss"},
      {ccHalo, TBoardSide::User, "miss"},
      {ccWater, TBoardSide::Opponent, "unknown"},
      {ccHiddenShip, TBoardSide::Opponent, "unknown"},
      {ccHit, TBoardSide::Opponent, "hit"},
      {ccSunk, TBoardSide::Opponent, "sunk"},
      {ccMiss, TBoardSide::Opponent, "miss"},
      {ccHalo, TBoardSide::Opponent, "miss"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellWord(c.code, c.side).toStdString(), c.word) << c.code;
  }
  // One hidden ship cell at C5 in open water. Its name must match that of the water cell C6 once
  // the coordinate is swapped; any other difference would reveal the ship.
  TGrid grid;
  grid.Fill(ccWater);
  grid.At(2, 4) = ccHiddenShip;
  EXPECT_EQ(CellName(grid, TBoardSide::Opponent, {2, 4}).toStdString(), "C5, unknown");
  EXPECT_EQ(CellName(grid, TBoardSide::Opponent, {2, 4}),
            CellName(grid, TBoardSide::Opponent, {2, 5}).replace("C6", "C5"))
      << "a hidden ship reads exactly as water";
  // The two opposite corners fix the range of names: column 9 is J, and row 9 gives the two-digit
  // 10.
  EXPECT_EQ(CellLabel({0, 0}).toStdString(), "A1");
  EXPECT_EQ(CellLabel({9, 9}).toStdString(), "J10");
  EXPECT_EQ(DockItemName(3, 2).toStdString(), "3-cell ship: 2 to place");
}

TEST(BoardSpeech, TheShipInTheHandSaysWhereItWouldLieAndWhetherItFits) {
  TGameState state;
  FormCreate(state);
  NewGame(state);
  ASSERT_EQ(PickFromDock(state, 1), TPickResult::Taken);
  // The 1-cell ship on F2 is the obstacle for the checks below. Ships may not touch, so it also
  // blocks the cells around it.
  ASSERT_EQ(DropShip(state, TCell{5, 1}), TDropResult::Placed);
  ASSERT_EQ(PickFromDock(state, 3), TPickResult::Taken);
  // Columns 1 to 3 leave column 4 free before the ship in column 5, so this fits; one step right,
  // the last cell is in column 4 and touches it.
  EXPECT_EQ(HandText(state, {1, 1}).toStdString(), "3-cell ship across at B2 to D2: fits.");
  EXPECT_EQ(HandText(state, {2, 1}).toStdString(), "3-cell ship across at C2 to E2: does not fit.")
      << "E2 touches the ship on F2";
  // From column 8 a 3-cell ship would end in column 10, beyond the last column 9. There is no last
  // cell to name, so only the first is told.
  EXPECT_EQ(HandText(state, {8, 5}).toStdString(),
            "3-cell ship across at I6, past the edge: does not fit.");
  ASSERT_EQ(TurnShip(state), TTurnResult::Turned);
  // Turned, the ship covers rows 7 to 9 of column 9, which just reaches the bottom edge.
  EXPECT_EQ(HandText(state, {9, 7}).toStdString(), "3-cell ship down at J8 to J10: fits.");
  // The words agree with the drop they describe.
  EXPECT_EQ(DropShip(state, TCell{9, 7}), TDropResult::Placed);
}

// The words follow the outcome: the human's shot, then the computer's shots
// in the order it fired them, whatever the cells' order on the board, then
// the end.
TEST(BoardSpeech, AShotReportsTheShotEveryComputerShotInFiringOrderAndTheEnd) {
  // Only the ship counts are taken from this state: one human ship sunk leaves 9 against 10. The
  // shots below are not stamped on its grids, so the cells and results in the report can come only
  // from the outcome.
  const TGameState after = Fleets(1, 0);
  EXPECT_EQ(
      ShotReport(Fired({{2, 2}, TShotResult::Miss, 0}, {{{9, 9}, TShotResult::Sunk, 1},
                                                        {{5, 6}, TShotResult::Hit, 0},
                                                        {{5, 5}, TShotResult::Hit, 0},
                                                        {{5, 4}, TShotResult::Miss, 0}}),
                 after)
          .toStdString(),
      "You fire at C3: miss. Computer fires at J10: hit, 1-cell ship sunk. Computer fires at "
      "F7: hit. Computer fires at F6: hit. Computer fires at F5: miss. You have 9 ships afloat, "
      "the computer 10. Your turn.");
  // A lost battle ends with the winner's remaining ships, 10 - 7 = 3, and no longer names a turn.
  EXPECT_EQ(ShotReport(Fired({{1, 0}, TShotResult::Miss, 0},
                             {{{0, 1}, TShotResult::Hit, 0}, {{0, 0}, TShotResult::Sunk, 2}},
                             TBattleEnd::HumanLost),
                       Fleets(10, 7))
                .toStdString(),
            "You fire at B1: miss. Computer fires at A2: hit. Computer fires at A1: hit, 2-cell "
            "ship sunk. You lose: the computer has 3 ships afloat.");
  // A winning shot has no computer shots after it, and the count told is the human's own, 10 - 8 =
  // 2.
  EXPECT_EQ(
      ShotReport(Fired({{3, 3}, TShotResult::Sunk, 1}, {}, TBattleEnd::HumanWon), Fleets(8, 10))
          .toStdString(),
      "You fire at D4: hit, 1-cell ship sunk. You win with 2 ships afloat.");
  EXPECT_EQ(ShotReport(Fired({{3, 4}, TShotResult::Hit, 0}, {}), after).toStdString(),
            "You fire at D5: hit. You have 9 ships afloat, the computer 10.")
      << "after a hit the turn stays, so it is not told";
  EXPECT_EQ(ShotReport(TShotOutcome{}, after), "") << "nothing happened";
}

// A click on a cell already known fires nothing and starts no computer turn,
// so the words name no shot: a hit, a sunk ship, a miss and the water beside
// a sunk ship.
// The counts follow every shot; one ship takes the singular, whole sentence
// by whole sentence.
TEST(BoardSpeech, AShotReportCountsTheShipsAfloatOnEachSide) {
  const struct {
    int userSunk, computerSunk;
    TBattleEnd end;
    // Starts with a space because it is appended directly to the fixed sentences about the two
    // shots.
    const char* tail;
  } cases[] = {
      {0, 0, TBattleEnd::GoesOn, " You have 10 ships afloat, the computer 10. Your turn."},
      {9, 9, TBattleEnd::GoesOn, " You have 1 ship afloat, the computer 1. Your turn."},
      {8, 9, TBattleEnd::GoesOn, " You have 2 ships afloat, the computer 1. Your turn."},
      {9, 3, TBattleEnd::GoesOn, " You have 1 ship afloat, the computer 7. Your turn."},
      {9, 10, TBattleEnd::HumanWon, " You win with 1 ship afloat."},
      {0, 10, TBattleEnd::HumanWon, " You win with 10 ships afloat."},
      {10, 9, TBattleEnd::HumanLost, " You lose: the computer has 1 ship afloat."},
      {10, 0, TBattleEnd::HumanLost, " You lose: the computer has 10 ships afloat."},
  };
  for (const auto& c : cases) {
    // Fleets marks the last ship as hit when it is afloat. With 9 sunk, the only ship left is that
    // 1-cell ship, whose single cell is ccHit, so the count of 1 holds only if hit cells count as
    // afloat too.
    const TGameState after = Fleets(c.userSunk, c.computerSunk);
    // The code of an intact ship cell differs by board: ccShip on the human's, ccHiddenShip on the
    // computer's.
    EXPECT_EQ(ShipsAfloat(after.FUserGrid, ccShip), 10 - c.userSunk);
    EXPECT_EQ(ShipsAfloat(after.FOpponentGrid, ccHiddenShip), 10 - c.computerSunk);
    // The two misses are the same in every row, so only the end and the counts change the text.
    // While the battle goes on both sides are counted; once it ends, only the winner's ships are.
    EXPECT_EQ(
        ShotReport(Fired({{2, 9}, TShotResult::Miss, 0}, {{{3, 9}, TShotResult::Miss, 0}}, c.end),
                   after)
            .toStdString(),
        std::string("You fire at C10: miss. Computer fires at D10: miss.") + c.tail);
  }
}

TEST(BoardSpeech, ACellAlreadyKnownIsNotToldAsAShot) {
  TGameState state;
  state.FUserGrid.Fill(ccUserWater);
  state.FOpponentGrid.Fill(ccWater);
  state.FOpponentGrid.At(0, 0) = ccHit;
  // The rest of the ship hit at A1 is still hidden, so A1 is a hit and not a sunk ship.
  state.FOpponentGrid.At(0, 1) = ccHiddenShip;
  state.FOpponentGrid.At(5, 5) = ccSunk;
  state.FOpponentGrid.At(2, 2) = ccMiss;
  state.FOpponentGrid.At(6, 6) = ccHalo;
  const struct {
    TCell target;
    const char* words;
  } cases[] = {{{0, 0}, "A1 is already known: hit."},
               {{5, 5}, "F6 is already known: sunk."},
               {{2, 2}, "C3 is already known: miss."},
               {{6, 6}, "G7 is already known: miss."}};
  for (const auto& c : cases) {
    // The outcome carries just the kind and the cell, with no result set. The word after the colon
    // therefore has to be read from the computer's grid.
    TShotOutcome known;
    known.kind = TShotKind::AlreadyKnown;
    known.human.cell = c.target;
    EXPECT_EQ(ShotReport(known, state).toStdString(), c.words);
  }
}

// The drop's words come from its outcome.
TEST(BoardSpeech, ADropIsToldFromItsOutcome) {
  // One outcome is reused for all three cases, so fleetComplete has to be cleared again before the
  // refused drop.
  TMoveOutcome drop;
  drop.done = true;
  drop.drop = TDropResult::Placed;
  EXPECT_EQ(DropText(drop).toStdString(), "Placed.");
  drop.fleetComplete = true;
  EXPECT_EQ(DropText(drop).toStdString(), "Placed. All ships placed: F3 is READY.");
  drop.drop = TDropResult::Refused;
  drop.fleetComplete = false;
  EXPECT_EQ(DropText(drop).toStdString(), "Does not fit: back to the dock.");
}

TEST(BoardSpeech, FleetsAreToldAsTheBoardsShowThem) {
  TGameState state;
  FormCreate(state);
  EXPECT_EQ(FleetsReport(state).toStdString(), "No game yet. F2 starts a new game.");

  NewGame(state);
  ASSERT_EQ(PickFromDock(state, 4), TPickResult::Taken);
  ASSERT_EQ(DropShip(state, TCell{0, 0}), TDropResult::Placed);
  // The full fleet has two 3-cell ships. The one in the hand is told separately, so "to place"
  // lists only the other.
  ASSERT_EQ(PickFromDock(state, 3), TPickResult::Taken);
  EXPECT_EQ(FleetsReport(state).toStdString(),
            "Your fleet: placed 1 4-cell; to place 1 3-cell, 3 2-cell and 4 1-cell. In the hand: "
            "a 3-cell ship.");

  // Only a few ships are stamped, yet the report covers whole fleets: the ships afloat are the
  // full fleet less the sunk ones. The human's three 2-cell ships less one sunk gives 2, and the
  // computer loses one 3-cell and one 1-cell ship.
  TGameState battle;
  battle.FBattle = true;
  battle.FUserGrid.Fill(ccUserWater);
  battle.FOpponentGrid.Fill(ccWater);
  StampShip(battle.FUserGrid, 0, 0, 2, 1, ccSunk);
  StampShip(battle.FUserGrid, 4, 4, 4, 0, ccShip);
  StampShip(battle.FOpponentGrid, 6, 6, 3, 1, ccSunk);
  StampShip(battle.FOpponentGrid, 0, 9, 1, 0, ccSunk);
  StampShip(battle.FOpponentGrid, 3, 0, 4, 0, ccHiddenShip);
  EXPECT_EQ(FleetsReport(battle).toStdString(),
            "Yours afloat: 1 4-cell, 2 3-cell, 2 2-cell and 4 1-cell. The computer's afloat: 1 "
            "4-cell, 1 3-cell, 3 2-cell and 3 1-cell.");
  // Lengths with no ship afloat are left out, and a side with nothing left reads "none".
  EXPECT_EQ(FleetsReport(Fleets(10, 9)).toStdString(),
            "Yours afloat: none. The computer's afloat: 1 1-cell.");
  // {6, 7} is the middle cell of a ship running down from {6, 6}, so the length is found from any
  // part of it, not just its first cell.
  EXPECT_EQ(SunkShipLength(battle.FOpponentGrid, {6, 7}), 3);
  EXPECT_EQ(SunkShipLength(battle.FOpponentGrid, {3, 0}), 0) << "intact";
}

// New game and READY say what began and where to go from the focus; Tab
// from the window reaches the human's board first, Shift+Tab the computer's.
TEST(BoardSpeech, NewGameAndReadySayWhereToGoFromTheFocus) {
  using TFocus = std::optional<TBoardSide>;
  // Arranging happens on the human's board, so focus on the computer's board gets the same
  // new-game text as no focus. In battle the computer's board is the goal, and focus there drops
  // the Tab hint.
  const struct {
    TFocus focus;
    const char* newGame;
    const char* battle;
  } cases[] = {
      {std::nullopt, "New game. Arrange your fleet: Tab to your board, N takes the longest ship.",
       "Battle begins. Your turn: Shift+Tab to the computer's board and fire."},
      {TBoardSide::User, "New game. Arrange your fleet: N takes the longest ship.",
       "Battle begins. Your turn: Tab to the computer's board and fire."},
      {TBoardSide::Opponent,
       "New game. Arrange your fleet: Tab to your board, N takes the longest ship.",
       "Battle begins. Your turn: arrows aim, Enter fires."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NewGameText(c.focus).toStdString(), c.newGame);
    EXPECT_EQ(BattleBeginsText(c.focus).toStdString(), c.battle);
  }
}

// Every key that finds nothing to do still answers, with what the phase
// allows instead.
TEST(BoardSpeech, AKeyWithNothingToDoSaysWhatToDoInstead) {
  using TFocus = std::optional<TBoardSide>;
  constexpr TFocus kUser = TBoardSide::User;
  constexpr TFocus kOpponent = TBoardSide::Opponent;
  constexpr TFocus kNone = std::nullopt;

  TGameState start;
  FormCreate(start);
  TGameState arranging = start;
  NewGame(arranging);
  TGameState holding = arranging;
  ASSERT_EQ(PickFromDock(holding, 3), TPickResult::Taken);
  TGameState lastInHand;
  FormCreate(lastInHand);
  NewGame(lastInHand);
  // The moment before the fleet is complete, set by hand instead of through ten drops: the dock is
  // empty and the last 1-cell ship is in the hand. Clearing FDragging then gives the state with
  // everything placed, though no ship was put on its grid.
  lastInHand.FShipsLeft = {0, 0, 0, 0};
  lastInHand.FDragging = true;
  lastInHand.FShipSize = 1;
  TGameState placed = lastInHand;
  placed.FDragging = false;
  TGameState battle = Fleets(2, 3);
  TGameState over = Fleets(10, 4);
  // Fleets returns a running battle, so the flag is cleared to make it a finished one, with the
  // human's whole fleet sunk.
  over.FBattle = false;

  // Ships still to place include the one in the hand: holding a 3-cell ship still gives 10, and an
  // empty dock with one ship held gives 1, in the singular.
  const struct {
    const TGameState* state;
    TIdleKey key;
    TFocus focus;
    const char* words;
  } cases[] = {
      {&start, TIdleKey::Enter, kUser, "No game yet: F2 starts a new one."},
      {&start, TIdleKey::Space, kNone, "No game yet: F2 starts a new one."},
      {&arranging, TIdleKey::Space, kUser, "No ship in the hand: N takes the longest ship left."},
      {&arranging, TIdleKey::Escape, kOpponent,
       "No ship in the hand: N takes the longest ship left."},
      {&arranging, TIdleKey::NextShip, kNone,
       "Tab to your board first, then N takes the longest ship left."},
      {&arranging, TIdleKey::GameButton, kUser,
       "READY comes once all ten ships are placed: 10 ships are still to place."},
      {&holding, TIdleKey::GameButton, kNone,
       "READY comes once all ten ships are placed: 10 ships are still to place."},
      {&lastInHand, TIdleKey::GameButton, kUser,
       "READY comes once all ten ships are placed: 1 ship is still to place."},
      {&holding, TIdleKey::Enter, kOpponent,
       "A 3-cell ship is in the hand: Enter on your board drops it, Escape puts it back."},
      {&holding, TIdleKey::NextShip, kUser,
       "A 3-cell ship is in the hand: Enter on your board drops it, Escape puts it back."},
      {&holding, TIdleKey::Enter, kNone,
       "A 3-cell ship is in the hand: Tab to your board to "
       "drop it."},
      {&placed, TIdleKey::NextShip, kUser, "All ships placed: F3 is READY."},
      {&placed, TIdleKey::Space, kNone, "All ships placed: F3 is READY."},
      {&battle, TIdleKey::Enter, kUser, "The battle is on: Tab to the computer's board and fire."},
      {&battle, TIdleKey::NextShip, kUser,
       "The battle is on: Tab to the computer's board and fire."},
      {&battle, TIdleKey::Escape, kOpponent, "The battle is on: arrows aim, Enter fires."},
      {&battle, TIdleKey::Space, kOpponent, "The battle is on: arrows aim, Enter fires."},
      {&battle, TIdleKey::GameButton, kNone,
       "The battle is on: Shift+Tab to the computer's board and fire."},
      {&over, TIdleKey::Enter, kOpponent, "The game is over: F2 starts a new one."},
      {&over, TIdleKey::Space, kUser, "The game is over: F2 starts a new one."},
      {&over, TIdleKey::NextShip, kUser, "The game is over: F2 starts a new one."},
      {&over, TIdleKey::Escape, kNone, "The game is over: F2 starts a new one."},
      {&over, TIdleKey::GameButton, kNone, "The game is over: F2 starts a new one."},
  };
  for (const auto& c : cases) {
    // Several rows expect the same words, so a failure also prints the key's number to help find
    // the row.
    EXPECT_EQ(NothingToDoText(*c.state, c.key, c.focus).toStdString(), c.words)
        << static_cast<int>(c.key);
  }
}

}  // namespace
