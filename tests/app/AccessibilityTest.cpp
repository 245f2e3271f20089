/*
 * Drives the window with keys, clicks and drags, then checks what a screen reader would get: the
 * answers of Qt's accessibility interfaces for the two boards and the words announced last. A
 * board's interface is fetched once and asked again as the game moves on, so the answers have to
 * follow the current state. The tests cover the boards before a game, the fleet being arranged
 * with the computer's board serving as dock, and the battle.
 */
#include <QAccessible>

#include "app/Announcer.h"
#include "input/BoardSpeech.h"
#include "support/WindowFixture.h"

namespace {

// What assistive technology reads of the boards, asked in the process as a
// bridge asks: the interfaces Qt hands out for the board widgets.
class AccessibilityTest : public WindowTest {
 protected:
  // Qt owns the interface, so callers keep a plain pointer and do not delete it. A null is
  // reported but still returned, since ASSERT_NE cannot be used in a function that returns a
  // value.
  QAccessibleInterface* Of(QWidget* widget) const {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(iface, nullptr);
    return iface;
  }
  // A null interface gives "(none)", so a missing cell fails the comparison instead of crashing
  // the test.
  static std::string Name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name).toStdString() : "(none)";
  }
  void Key(Qt::Key key) { QTest::keyClick(Window(), key); }
  // The words announced last.
  std::string Said() const { return form->Announcer().Words().toStdString(); }
  // Sends at least one Tab, even when the board already is the focus widget, and at most three.
  // The ASSERT leaves only this helper; the calling test runs on after a failure.
  void FocusByTab(QWidget* board) {
    for (int i = 0; i < 3 && (i == 0 || form->focusWidget() != board); ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(form->focusWidget(), board);
  }
};

TEST_F(AccessibilityTest, BoardsAreTablesOfNamedCellsAndTheDockListsTheShipsToPlace) {
  QAccessibleInterface* user = Of(form->UserBoard);
  QAccessibleInterface* opponent = Of(form->OpponentBoard);
  EXPECT_EQ(user->role(), QAccessible::Table);
  EXPECT_EQ(Name(user), "Your board");
  EXPECT_EQ(Name(opponent), "Computer's board");
  QAccessibleTableInterface* table = user->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 10);
  EXPECT_EQ(table->columnCount(), 10);
  EXPECT_EQ(table->columnDescription(2).toStdString(), "C");
  EXPECT_EQ(table->rowDescription(9).toStdString(), "10");
  // cellAt takes the row first: row index 4 is labelled 5 and column index 2 is labelled C, hence
  // C5.
  QAccessibleInterface* c5 = table->cellAt(4, 2);
  EXPECT_EQ(Name(c5), "C5, water");
  // A list item over AT-SPI, or Orca reads the whole row on Up and Down; a
  // cell of the table all the same, found and placed by row and column.
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  EXPECT_EQ(c5->role(), QAccessible::ListItem);
#else
  EXPECT_EQ(c5->role(), QAccessible::Cell);
#endif
  ASSERT_NE(c5->tableCellInterface(), nullptr);
  EXPECT_EQ(c5->tableCellInterface()->table(), user);
  EXPECT_EQ(c5->tableCellInterface()->rowIndex(), 4);
  EXPECT_EQ(c5->tableCellInterface()->columnIndex(), 2);
  // Children are numbered row by row: 4 * 10 + 2 = 42.
  EXPECT_EQ(user->indexOfChild(c5), 42);
  // The numbers fit cells of 40 pixels: column 2 spans 80 to 119 and row 4 spans 160 to 199, and
  // QRect::center rounds the middles down to 99 and 179.
  EXPECT_EQ(c5->rect().center(), form->UserBoard->mapToGlobal(QPoint(99, 179)));

  ClickGameButton();
  EXPECT_EQ(opponent->role(), QAccessible::List);
  EXPECT_EQ(Name(opponent), "Dock");
  EXPECT_EQ(opponent->tableInterface(), nullptr) << "the dock is no table of cells";
  ASSERT_EQ(opponent->childCount(), 4) << "the four rows and nothing else";
  EXPECT_EQ(Name(opponent->child(0)), "4-cell ship: 1 to place");
  EXPECT_EQ(Name(opponent->child(3)), "1-cell ship: 4 to place");
  EXPECT_EQ(opponent->child(1)->role(), QAccessible::ListItem);
  DragFromDock(3, 2, 4);
  EXPECT_EQ(Name(opponent->child(1)), "3-cell ship: 1 to place");
  // The drag dropped a 3-cell ship with its first cell at column 2, row 4. The cell pointer from
  // before the game now reads the ship there.
  EXPECT_EQ(Name(c5), "C5, your ship");
}

TEST_F(AccessibilityTest, NothingOnTheComputersBoardBetraysAHiddenShip) {
  ClickGameButton();
  PlaceWholeFleet();
  ClickGameButton();
  ASSERT_TRUE(form->State().FBattle);
  // 4 + 2 * 3 + 3 * 2 + 4 * 1 = 20 ship cells; without them the comparisons below would prove
  // nothing.
  ASSERT_EQ(form->State().FOpponentGrid.Count(ccHiddenShip), 20);

  QAccessibleInterface* board = Of(form->OpponentBoard);
  EXPECT_EQ(board->role(), QAccessible::Table);
  EXPECT_EQ(board->childCount(), 100) << "the cells and nothing else";
  EXPECT_EQ(board->child(100), nullptr);
  EXPECT_EQ(board->tableInterface()->caption(), nullptr);
  EXPECT_EQ(board->tableInterface()->summary(), nullptr);
  EXPECT_EQ(board->text(QAccessible::Description), "");
  QAccessibleInterface* water = nullptr;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      // The grid is indexed column first, the table row first. The last water cell found serves as
      // the reference for all others.
      if (form->State().FOpponentGrid.At(x, y) == ccWater)
        water = board->tableInterface()->cellAt(y, x);
    }
  }
  ASSERT_NE(water, nullptr);
  for (int i = 0; i < 100; ++i) {
    QAccessibleInterface* cell = board->child(i);
    const TCell at{i % 10, i / 10};
    SCOPED_TRACE(testing::Message() << "cell " << at.x << "," << at.y << " holds "
                                    << form->State().FOpponentGrid.At(at.x, at.y));
    // Water must read "unknown" too, or the name would tell it from a ship.
    EXPECT_EQ(cell->text(QAccessible::Name), CellLabel(at) + QStringLiteral(", unknown"));
    for (const QAccessible::Text t : {QAccessible::Description, QAccessible::Value,
                                      QAccessible::Help, QAccessible::Accelerator}) {
      EXPECT_EQ(cell->text(t), water->text(t));
    }
    EXPECT_EQ(cell->role(), water->role());
    EXPECT_EQ(cell->state(), water->state());
    EXPECT_EQ(cell->childCount(), 0);
    // Only the sizes are compared, because positions differ from cell to cell.
    EXPECT_EQ(cell->rect().size(), water->rect().size());
  }
}

TEST_F(AccessibilityTest, TheKeysAreAnsweredByAnAnnouncementOutsideTheBoards) {
  Key(Qt::Key_F2);
  EXPECT_EQ(Said(), "New game. Arrange your fleet: Tab to your board, N takes the longest ship.");
  FocusByTab(form->UserBoard);
  QAccessibleInterface* user = Of(form->UserBoard);
  // focusChild is asked again after each key, as the focus moves to another cell's interface.
  EXPECT_EQ(Name(user->focusChild()), "A1, water");
  EXPECT_TRUE(user->focusChild()->state().focused);
  Key(Qt::Key_Right);
  EXPECT_EQ(Name(user->focusChild()), "B1, water");
  EXPECT_FALSE(user->tableInterface()->cellAt(0, 0)->state().focused);

  Key(Qt::Key_Return);
  // Four cells across from B end at E; turned down by the space bar, they run from row 1 to row 4.
  EXPECT_EQ(Said(), "4-cell ship across at B1 to E1: fits.");
  EXPECT_EQ(Name(user->focusChild()), "B1, water") << "the focus stays on the cell";
  Key(Qt::Key_Space);
  EXPECT_EQ(Said(), "4-cell ship down at B1 to B4: fits.");
  Key(Qt::Key_Right);
  EXPECT_EQ(Name(user->focusChild()), "C1, water");
  EXPECT_EQ(Said(), "4-cell ship down at C1 to C4: fits.");
  Key(Qt::Key_Return);
  EXPECT_EQ(Name(user->focusChild()), "C1, your ship");
  EXPECT_EQ(Said(), "Placed.");
  Key(Qt::Key_F);
  EXPECT_EQ(Said(), "Your fleet: placed 1 4-cell; to place 2 3-cell, 3 2-cell and 4 1-cell.");
  Key(Qt::Key_Down);
  EXPECT_EQ(user->focusChild()->text(QAccessible::Description), "")
      << "the words are announced, never left on a cell to be read again";
  Key(Qt::Key_R);
  EXPECT_EQ(Said(), "Your fleet: placed 1 4-cell; to place 2 3-cell, 3 2-cell and 4 1-cell.");

  // The rest of the fleet by mouse, then a shot by keys.
  DragFromDock(3, 4, 0);
  DragFromDock(3, 4, 2);
  DragFromDock(2, 8, 0);
  DragFromDock(2, 8, 2);
  DragFromDock(2, 0, 5);
  DragFromDock(1, 3, 5);
  DragFromDock(1, 5, 5);
  DragFromDock(1, 7, 5);
  DragFromDock(1, 9, 5);
  // The drags give length, column and row. With the ships lying across, none touches another or
  // the ship at C1 to C4, and together they use up the counts announced above.
  ASSERT_TRUE(form->GameButton->isVisible());
  Key(Qt::Key_F3);
  ASSERT_TRUE(form->State().FBattle);
  EXPECT_EQ(Said(), "Battle begins. Your turn: Tab to the computer's board and fire.");
  FocusByTab(form->OpponentBoard);
  QAccessibleInterface* opponent = Of(form->OpponentBoard);
  EXPECT_EQ(opponent->role(), QAccessible::Table);
  EXPECT_EQ(Name(opponent->focusChild()), "A1, unknown");
  Key(Qt::Key_Return);
  const QString said = QString::fromStdString(Said());
  // The cell is read after the shot, so the expected words follow from whatever lay at A1. A first
  // shot can sink only a 1-cell ship, which is what the last case names.
  const TCellCode a1 = form->State().FOpponentGrid.At(0, 0);
  const QString result = a1 == ccMiss ? "miss." : a1 == ccHit ? "hit." : "hit, 1-cell ship sunk.";
  EXPECT_TRUE(said.startsWith(QStringLiteral("You fire at A1: ") + result)) << said.toStdString();
  // Only a miss hands the turn over, and the computer's reply then comes in the same announcement.
  // That is why the check above compares just the beginning.
  EXPECT_EQ(said.contains(QStringLiteral("Computer fires at")), a1 == ccMiss) << said.toStdString();
  EXPECT_EQ(Name(opponent->focusChild()), a1 == ccMiss  ? "A1, miss"
                                          : a1 == ccHit ? "A1, hit"
                                                        : "A1, sunk");
}

}  // namespace
