#include <QAccessible>
#include <QKeyEvent>
#include <QSignalSpy>

#include "app/Announcer.h"
#include "input/BoardSpeech.h"
#include "support/ScriptedRandom.h"
#include "support/WindowFixture.h"

using TFleet = std::array<std::int32_t, 4>;

namespace {

constexpr QRgb kBlackRgb = 0xFF000000;

// The window driven by keys alone. The fixture tracks where each board's
// cursor is, since it starts on the first cell and moves only by arrows.
class KeyboardTest : public WindowTest {
 protected:
  void Key(Qt::Key key) { QTest::keyClick(Window(), key); }

  const TBoardController& Controller() const { return *form->UserBoard->Controller(); }

  // What reaches a screen reader: the window's one announcer.
  std::string Announced() const { return form->Announcer().Words().toStdString(); }

  // The key answers once, with exactly `words`, and changes nothing.
  void ExpectAnswer(Qt::Key key, const std::string& words) {
    const TGameState before = form->State();
    QSignalSpy said(&Controller(), &TBoardController::Said);
    Key(key);
    EXPECT_EQ(said.count(), 1) << QKeySequence(key).toString().toStdString();
    EXPECT_EQ(Controller().LastSaid().toStdString(), words)
        << QKeySequence(key).toString().toStdString();
    EXPECT_EQ(Announced(), words) << QKeySequence(key).toString().toStdString();
    EXPECT_EQ(form->State(), before) << QKeySequence(key).toString().toStdString();
  }

  // Tab, at least once, until `board` holds the focus: Qt may already have
  // given a board the focus when the window became active, but the cursor
  // shows only from a key.
  void FocusByTab(TBoardImage* board) {
    for (int i = 0; i < 3 && (i == 0 || form->focusWidget() != board); ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(form->focusWidget(), board);
  }

  void GoTo(TCell& cursor, TCell target) {
    for (; cursor.x < target.x; ++cursor.x) Key(Qt::Key_Right);
    for (; cursor.x > target.x; --cursor.x) Key(Qt::Key_Left);
    for (; cursor.y < target.y; ++cursor.y) Key(Qt::Key_Down);
    for (; cursor.y > target.y; --cursor.y) Key(Qt::Key_Up);
  }

  // Enter held down: the repeats the keyboard sends after the first press.
  void AutoRepeatedEnter() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(form->focusWidget(), &press);
  }

  // The cursor's frame inside cell (cx, cy) of a 400-pixel board: black on the
  // second and third pixel inside each grid line, the cell's own colour
  // between them and the line.
  static void ExpectCursorAt(const QImage& board, int cx, int cy, QRgb fill) {
    const int x = 40 * cx;
    const int mid = 40 * cy + 20;
    EXPECT_EQ(board.pixel(x + 1, mid), fill) << cx << "," << cy;
    EXPECT_EQ(board.pixel(x + 2, mid), kBlackRgb) << cx << "," << cy;
    EXPECT_EQ(board.pixel(x + 3, mid), kBlackRgb) << cx << "," << cy;
    EXPECT_EQ(board.pixel(x + 4, mid), fill) << cx << "," << cy;
    EXPECT_EQ(board.pixel(x + 37, mid), kBlackRgb) << cx << "," << cy;
    EXPECT_EQ(board.pixel(x + 38, mid), kBlackRgb) << cx << "," << cy;
    EXPECT_EQ(board.pixel(x + 39, mid), fill) << cx << "," << cy;
    EXPECT_EQ(board.pixel(40 * cx + 20, 40 * cy + 2), kBlackRgb) << "top edge";
  }

  TCell user;
  TCell opponent;
};

TEST_F(KeyboardTest, AWholeGameByKeysAlone) {
  QSignalSpy userMouse(form->UserBoard, &TBoardImage::MouseMove);
  QSignalSpy opponentMouse(form->OpponentBoard, &TBoardImage::MouseMove);

  // Before a game the boards' keys point to F2.
  ExpectAnswer(Qt::Key_Escape, "No game yet: F2 starts a new one.");
  Key(Qt::Key_F3);  // the game button: NEW GAME
  ASSERT_TRUE(form->State().FArranging);
  EXPECT_FALSE(form->GameButton->isVisible());
  EXPECT_EQ(form->GameButton->text(), "READY");
  // No board holds the focus until Tab.
  ASSERT_FALSE(Controller().Cursor().focus);
  EXPECT_EQ(Announced(),
            "New game. Arrange your fleet: Tab to your board, N takes the longest ship.");
  // With no board focused the board's keys say where to go.
  ExpectAnswer(Qt::Key_N, "Tab to your board first, then N takes the longest ship left.");
  ExpectAnswer(Qt::Key_Return, "Tab to your board first, then N takes the longest ship left.");
  ExpectAnswer(Qt::Key_F3,
               "READY comes once all ten ships are placed: 10 ships are still to place.");

  FocusByTab(form->UserBoard);
  ExpectAnswer(Qt::Key_Escape, "No ship in the hand: N takes the longest ship left.");
  ExpectAnswer(Qt::Key_Space, "No ship in the hand: N takes the longest ship left.");
  ExpectCursorAt(form->UserBoard->Bitmap(), 0, 0, kLightBlueRgb);

  // Enter on empty water takes the longest ship left; Enter again drops it.
  struct Step {
    TCell at;
    bool turned;
  };
  const Step fleet[] = {{{0, 0}, false}, {{5, 0}, true}, {{0, 2}, false}, {{7, 0}, false}};
  for (const Step& step : fleet) {
    GoTo(user, step.at);
    Key(Qt::Key_Return);
    ASSERT_TRUE(form->State().FDragging);
    if (step.turned) Key(Qt::Key_Space);
    Key(Qt::Key_Return);
    ASSERT_FALSE(form->State().FDragging);
  }
  EXPECT_EQ(form->State().FUserGrid.At(5, 2), ccShip) << "the turned ship lies down";
  EXPECT_EQ(form->State().FShipsLeft, (TFleet{4, 2, 0, 0}));

  // A two-cell ship on H2, next to the one on H1: refused, back in the dock;
  // retried one row lower.
  GoTo(user, {7, 1});
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  EXPECT_EQ(form->State().FShipsLeft, (TFleet{4, 2, 0, 0}));
  EXPECT_EQ(form->State().FUserGrid.At(7, 1), ccUserWater);
  GoTo(user, {7, 2});
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  EXPECT_EQ(form->State().FUserGrid.At(8, 2), ccShip);

  // Escape returns the ship in the hand as a refused drop does.
  GoTo(user, {0, 4});
  Key(Qt::Key_Return);
  EXPECT_EQ(form->State().FShipsLeft, (TFleet{4, 0, 0, 0}));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form->State().FDragging);
  EXPECT_EQ(form->State().FShipsLeft, (TFleet{4, 1, 0, 0}));

  GoTo(user, {0, 4});
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  for (const TCell at : {TCell{3, 4}, TCell{5, 4}, TCell{7, 4}}) {
    GoTo(user, at);
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
  }
  EXPECT_EQ(form->State().FShipsLeft, (TFleet{1, 0, 0, 0}));
  EXPECT_FALSE(form->GameButton->isVisible());

  // Lifted by its second cell and moved: that cell becomes its first.
  GoTo(user, {1, 4});
  Key(Qt::Key_Return);
  ASSERT_TRUE(form->State().FDragging);
  EXPECT_EQ(form->State().FShipSize, 2);
  GoTo(user, {0, 6});
  Key(Qt::Key_Return);
  EXPECT_EQ(form->State().FUserGrid.At(0, 6), ccShip);
  EXPECT_EQ(form->State().FUserGrid.At(1, 6), ccShip);
  EXPECT_EQ(form->State().FUserGrid.At(1, 4), ccUserWater);

  GoTo(user, {9, 4});
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  EXPECT_EQ(form->State().FShipsLeft, (TFleet{0, 0, 0, 0}));
  EXPECT_TRUE(form->GameButton->isVisible());
  EXPECT_EQ(form->State().FUserGrid.Count(ccShip), 20);
  GoTo(user, {8, 4});
  ExpectCursorAt(form->UserBoard->Bitmap(), 8, 4, kLightBlueRgb);

  Key(Qt::Key_F3);  // READY
  ASSERT_TRUE(form->State().FBattle);
  EXPECT_EQ(Announced(), "Battle begins. Your turn: Tab to the computer's board and fire.");
  // The arranging keys on the human's board have nothing to do in the battle.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_N, Qt::Key_Escape, Qt::Key_F3}) {
    ExpectAnswer(key, "The battle is on: Tab to the computer's board and fire.");
  }

  FocusByTab(form->OpponentBoard);
  const QImage& board = form->OpponentBoard->Bitmap();
  ExpectCursorAt(board, 0, 0, kWhiteRgb);
  EXPECT_EQ(form->UserBoard->Bitmap(), PlainBoard(form->State().FUserGrid))
      << "the cursor left the board that lost the focus";

  // One shot per press: the repeats of a held Enter do nothing.
  GoTo(opponent, {1, 0});
  EXPECT_EQ(board.pixel(60, 10), kBlackRgb) << "the aim marker moves with the cursor";
  Key(Qt::Key_Return);
  const TGameState afterOneShot = form->State();
  EXPECT_NE(afterOneShot.FOpponentGrid.At(1, 0), ccWater);
  EXPECT_NE(afterOneShot.FOpponentGrid.At(1, 0), ccHiddenShip);
  AutoRepeatedEnter();
  EXPECT_EQ(form->State(), afterOneShot);

  for (int cy = 0; cy < 10 && form->State().FBattle; ++cy) {
    for (int cx = 0; cx < 10 && form->State().FBattle; ++cx) {
      GoTo(opponent, {cx, cy});
      Key(Qt::Key_Return);
    }
  }
  ASSERT_FALSE(form->State().FBattle) << "the game ends within the 100 cells";
  EXPECT_FALSE(form->GameButton->isVisible());
  const std::string end = Announced();
  EXPECT_TRUE(end.find(". You win with ") != std::string::npos ||
              end.find(". You lose: the computer has ") != std::string::npos)
      << end;
  // Every key of the game after the end changes nothing and says so.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_N, Qt::Key_Escape, Qt::Key_F3}) {
    ExpectAnswer(key, "The game is over: F2 starts a new one.");
  }
  Key(Qt::Key_R);
  EXPECT_EQ(Announced(), "The game is over: F2 starts a new one.");

  Key(Qt::Key_F2);  // Game > New game
  EXPECT_EQ(Announced(),
            "New game. Arrange your fleet: Tab to your board, N takes the longest ship.")
      << "the focus is on the computer's board";
  EXPECT_TRUE(form->State().FArranging);
  EXPECT_EQ(form->State().FShipsLeft, kFullFleet);
  EXPECT_EQ(form->State().FUserGrid.Count(ccShip), 0);

  EXPECT_TRUE(userMouse.isEmpty());
  EXPECT_TRUE(opponentMouse.isEmpty());
}

TEST_F(KeyboardTest, TheDockListsItsShipsAndTheMouseHidesTheCursor) {
  Key(Qt::Key_F2);
  FocusByTab(form->OpponentBoard);
  // The dock's cursor frames the four-cell ship's picture (x 160-320, y 80-120)
  // three pixels outside it.
  const QImage& dock = form->OpponentBoard->Bitmap();
  EXPECT_EQ(dock.pixel(157, 100), kBlackRgb);
  EXPECT_EQ(dock.pixel(158, 100), kBlackRgb);
  EXPECT_EQ(dock.pixel(240, 77), kBlackRgb);
  EXPECT_EQ(dock.pixel(323, 100), kBlackRgb);
  Key(Qt::Key_Down);
  EXPECT_EQ(dock.pixel(157, 100), kWhiteRgb) << "moved to the three-cell ships";
  EXPECT_EQ(dock.pixel(157, 180), kBlackRgb);

  // Enter takes a three-cell ship and hands it to the human's board.
  Key(Qt::Key_Return);
  EXPECT_TRUE(form->State().FDragging);
  EXPECT_EQ(form->State().FShipSize, 3);
  EXPECT_EQ(form->focusWidget(), form->UserBoard);
  EXPECT_EQ(OverlayAt(OnUserCell(2, 0)), kGrey) << "the ship in the hand over A1 to C1";
  Key(Qt::Key_Return);
  EXPECT_EQ(form->State().FUserGrid.At(2, 0), ccShip);
  ExpectCursorAt(form->UserBoard->Bitmap(), 0, 0, kGrey);

  // The mouse moves: no cursor any more, and the board is as the mouse
  // player sees it.
  Move(OnUserCell(5, 5));
  EXPECT_EQ(form->UserBoard->Bitmap(), PlainBoard(form->State().FUserGrid));
  EXPECT_EQ(form->focusWidget(), form->UserBoard) << "the focus stays";
}

TEST_F(KeyboardTest, AMouseGameNeverShowsTheCursorNorMovesTheFocus) {
  ClickGameButton();
  PlaceWholeFleet();
  Space();
  ClickGameButton();
  Click(OnOpponentCell(4, 4));
  Click(OnUserCell(4, 4));
  EXPECT_NE(form->focusWidget(), form->OpponentBoard) << "a click never takes the focus";
  EXPECT_EQ(form->UserBoard->Bitmap(), PlainBoard(form->State().FUserGrid));
  Move(At(form->UserBoard, 5, 5));
  EXPECT_EQ(form->OpponentBoard->Bitmap(), PlainBoard(form->State().FOpponentGrid));
}

// An arrow that points off a board, or past the dock's first or last row,
// leaves the cursor where it is; the opposite arrow then moves it again.
TEST_F(KeyboardTest, TheCursorStaysOnAnEdgeCellAtEachOfTheFourEdges) {
  struct Edge {
    TCell corner;
    Qt::Key off;
    Qt::Key back;
    TCell afterBack;
  };
  const Edge edges[] = {{{0, 0}, Qt::Key_Left, Qt::Key_Right, {1, 0}},
                        {{0, 0}, Qt::Key_Up, Qt::Key_Down, {0, 1}},
                        {{9, 9}, Qt::Key_Right, Qt::Key_Left, {8, 9}},
                        {{9, 9}, Qt::Key_Down, Qt::Key_Up, {9, 8}}};
  const auto cursorOf = [this](TBoardImage* board) {
    const TBoardCursor& cursor = board->Controller()->Cursor();
    return board == form->UserBoard ? cursor.user : cursor.opponent;
  };
  const auto check = [&](TBoardImage* board, TCell& tracked) {
    for (const Edge& edge : edges) {
      SCOPED_TRACE(testing::Message()
                   << (board == form->UserBoard ? "user" : "opponent") << " corner "
                   << edge.corner.x << "," << edge.corner.y << " key " << edge.off);
      GoTo(tracked, edge.corner);
      ASSERT_EQ(cursorOf(board), edge.corner);
      Key(edge.off);
      Key(edge.off);
      EXPECT_EQ(cursorOf(board), edge.corner);
      EXPECT_EQ(form->focusWidget(), board);
      Key(edge.back);
      EXPECT_EQ(cursorOf(board), edge.afterBack);
      tracked = edge.afterBack;
    }
  };

  Key(Qt::Key_F2);
  FocusByTab(form->UserBoard);
  check(form->UserBoard, user);

  // The dock: Up and Left go to longer ships, Down and Right to shorter ones.
  FocusByTab(form->OpponentBoard);
  const TBoardCursor& cursor = form->OpponentBoard->Controller()->Cursor();
  ASSERT_EQ(cursor.dockLength, 4);
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left}) {
    Key(key);
    EXPECT_EQ(cursor.dockLength, 4) << key;
  }
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Down);
  ASSERT_EQ(cursor.dockLength, 1);
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right}) {
    Key(key);
    EXPECT_EQ(cursor.dockLength, 1) << key;
  }
  Key(Qt::Key_Up);
  EXPECT_EQ(cursor.dockLength, 2);
  EXPECT_EQ(form->State().FShipsLeft, kFullFleet) << "moving takes no ship";

  PlaceWholeFleet();
  ClickGameButton();
  ASSERT_TRUE(form->State().FBattle);
  FocusByTab(form->OpponentBoard);
  const TGameState before = form->State();
  check(form->OpponentBoard, opponent);
  EXPECT_EQ(form->State().FOpponentGrid, before.FOpponentGrid) << "arrows never shoot";
}

// Enter held down after a drop: the repeats must not lift the ship just
// placed, nor take another one.
TEST_F(KeyboardTest, AHeldEnterAfterADropLeavesTheShipPlaced) {
  Key(Qt::Key_F2);
  FocusByTab(form->UserBoard);
  GoTo(user, {2, 3});
  Key(Qt::Key_Return);
  ASSERT_TRUE(form->State().FDragging);
  Key(Qt::Key_Return);
  ASSERT_FALSE(form->State().FDragging);
  const TGameState placed = form->State();
  ASSERT_EQ(placed.FUserGrid.At(2, 3), ccShip);
  for (int i = 0; i < 5; ++i) AutoRepeatedEnter();
  EXPECT_EQ(form->State(), placed);

  // The same held on empty water: one ship taken by the press, none by the
  // repeats.
  GoTo(user, {2, 6});
  Key(Qt::Key_Return);
  ASSERT_TRUE(form->State().FDragging);
  const TGameState holding = form->State();
  for (int i = 0; i < 5; ++i) AutoRepeatedEnter();
  EXPECT_EQ(form->State(), holding);
}

// Every ship shape lifted by each of its cells, once by the mouse and once by
// keys: the hand keeps the ship's length and direction, the cell it was taken
// by is its first cell, and put back with that cell on the old first cell it
// gives the same grid.
TEST_F(KeyboardTest, AShipLiftedByAnyCellKeepsItsShapeByMouseAndByKeys) {
  for (int length = 1; length <= 4; ++length) {
    for (int o = 0; o <= 1; ++o) {
      // Along an edge: the first row or column, or the last.
      for (const TCell first :
           {TCell{0, 0}, o == 0 ? TCell{10 - length, 9} : TCell{9, 10 - length}}) {
        for (int i = 0; i < length; ++i) {
          for (const bool byKeys : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "length " << length << " o " << o << " first (" << first.x << ", "
                         << first.y << ") cell " << i << (byKeys ? " keys" : " mouse"));
            Key(Qt::Key_F2);
            DragFromDock(length, first.x, first.y, o == 1 && length > 1 ? 1 : 0);
            const TGrid placed = form->State().FUserGrid;
            ASSERT_EQ(placed.Count(ccShip), length);
            const TCell by{first.x + (1 - o) * i, first.y + o * i};
            if (byKeys) {
              FocusByTab(form->UserBoard);
              GoTo(user, by);
              Key(Qt::Key_Return);
            } else {
              Press(OnUserCell(by.x, by.y));
            }
            ASSERT_TRUE(form->State().FDragging);
            EXPECT_EQ(form->State().FShipSize, length);
            if (length > 1) {
              EXPECT_EQ(form->State().FDragOrientation, o);
            }
            if (byKeys) {
              GoTo(user, first);
              Key(Qt::Key_Return);
            } else {
              Move(OnUserCell(first.x, first.y));
              Release(OnUserCell(first.x, first.y));
            }
            EXPECT_EQ(form->State().FUserGrid, placed);
          }
        }
      }
    }
  }
}

// The computer's answer to a key shot is told in the order it fired: a hit on
// F3, the sinking shot on E3 left of it, a hit on B3 and the miss below it.
// Told from the board, the shots would come in the cells' order, E3 first.
TEST_F(KeyboardTest, TheComputersShotsAreToldInTheOrderFired) {
  ClickGameButton();
  PlaceWholeFleet();
  ClickGameButton();
  ASSERT_TRUE(form->State().FBattle);
  // Phase 1 of the stripes; search (5, 2); finishing along x to the left,
  // (4, 2), sinks the two-cell ship; search (1, 2); finishing down, (1, 3).
  auto scripted =
      std::make_unique<TScriptedRandom>(std::vector<std::int32_t>{1, 5, 2, 0, 0, 1, 3, 1, 1});
  const TScriptedRandom* draws = scripted.get();
  form->SetRandomSource(std::move(scripted));

  TCell water{0, 0};
  while (form->State().FOpponentGrid.At(water.x, water.y) != ccWater) ++water.y;
  FocusByTab(form->OpponentBoard);
  GoTo(opponent, water);
  Key(Qt::Key_Return);

  const TGameState& state = form->State();
  EXPECT_EQ(draws->Used(), 9u);
  EXPECT_EQ(state.FUserGrid.At(5, 2), ccSunk);
  EXPECT_EQ(state.FUserGrid.At(4, 2), ccSunk);
  EXPECT_EQ(state.FUserGrid.At(1, 2), ccHit);
  EXPECT_EQ(state.FUserGrid.At(1, 3), ccMiss);
  EXPECT_EQ(form->UserBoard->Bitmap(), PlainBoard(state.FUserGrid))
      << "the turn shows on the human's board";
  EXPECT_EQ(form->UserBoard->Controller()->LastSaid().toStdString(),
            "You fire at " + CellLabel(water).toStdString() +
                ": miss. Computer fires at F3: hit. Computer fires at E3: hit, 2-cell ship sunk. "
                "Computer fires at B3: hit. Computer fires at B4: miss. You have 9 ships afloat, "
                "the computer 10. Your turn.");
}

}  // namespace
