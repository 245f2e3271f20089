#include "app/BoardAccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <cassert>

#include "app/BoardImage.h"
#include "input/BoardController.h"
#include "input/BoardPixels.h"
#include "input/BoardSpeech.h"
#include "view/Trunc.h"

namespace {

// Orca, by default, reads every cell of a table's row aloud whenever an
// object with the table-cell role takes the focus in a row other than the
// last one: ten cells on every Up or Down. Over AT-SPI a cell is therefore a
// list item, which Orca speaks by its name alone; it stays a cell of the
// table (the table's interface still finds it by row and column, and the
// cell still tells its row and column), so the board is still heard as a
// table of 10 rows and 10 columns. Windows screen readers read one cell at a
// time, and there the cell keeps its role.
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
constexpr QAccessible::Role kBoardCellRole = QAccessible::ListItem;
#else
constexpr QAccessible::Role kBoardCellRole = QAccessible::Cell;
#endif

// A part of a board with no children of its own and no widget: a cell or a
// dock row. It lives as long as its board's object.
class TBoardPartAccessible : public QAccessibleInterface {
 public:
  // The pointer is not owned. The board object deletes its parts in its destructor, so a part
  // never has to outlive the object it reads from.
  explicit TBoardPartAccessible(TBoardAccessible* board) : board_(board) {}

  bool isValid() const override { return board_->isValid(); }
  // With no QObject behind it, a part can be reached only through the id it gets when the board
  // registers it.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_->window(); }
  QAccessibleInterface* parent() const override { return board_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  TBoardAccessible* board_;
};

// One cell of a board's table. It holds no state of its own: its name and
// states are read from the game each time they are asked for.
class TCellAccessible final : public TBoardPartAccessible, public QAccessibleTableCellInterface {
 public:
  TCellAccessible(TBoardAccessible* table, TCell cell) : TBoardPartAccessible(table), cell_(cell) {}

  QAccessible::Role role() const override { return kBoardCellRole; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      return CellName(board_->Grid(), board_->Board()->BoardSide(), cell_);
    }
    return {};
  }

  QRect rect() const override {
    // The box is in the board's own pixels, while accessibility rectangles are in screen
    // coordinates; only the corner needs moving, as the size stays the same.
    const QRect box = board_->CellRect(cell_);
    return QRect(board_->Board()->mapToGlobal(box.topLeft()), box.size());
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = IsCursor();
    return s;
  }

  // The table cell interface is the second base class, so its address differs from that of the
  // object. The cast must happen before the pointer becomes void*, or the caller would read the
  // wrong base.
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return cell_.x; }
  int rowIndex() const override { return cell_.y; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return board_; }

 private:
  // Each board side has its own cursor cell, and it counts only while the game's keyboard focus is
  // on this side.
  bool IsCursor() const {
    const TBoardCursor& cursor = board_->Controller().Cursor();
    const TCell at =
        board_->Board()->BoardSide() == TBoardSide::User ? cursor.user : cursor.opponent;
    return board_->HasKeyboardFocus() && at == cell_;
  }

  TCell cell_;
};

// One row of the dock: the ships of one length still to place.
class TDockRowAccessible final : public TBoardPartAccessible {
 public:
  TDockRowAccessible(TBoardAccessible* dock, int length)
      : TBoardPartAccessible(dock), length_(length) {}

  QAccessible::Role role() const override { return QAccessible::ListItem; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      return DockItemName(
          length_, board_->Controller().State().FShipsLeft[static_cast<std::size_t>(length_ - 1)]);
    }
    return {};
  }

  QRect rect() const override {
    const TPickArea area = PickArea(board_->Board()->height(), length_);
    // The bounds of the area are inclusive, hence the added 1: from 10 to 19 is 10 pixels wide.
    return QRect(board_->Board()->mapToGlobal(QPoint(area.xFrom, area.yFrom)),
                 QSize(area.xTo - area.xFrom + 1, area.yTo - area.yFrom + 1));
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = IsCursor();
    return s;
  }

 private:
  bool IsCursor() const {
    return board_->HasKeyboardFocus() && board_->Controller().Cursor().dockLength == length_;
  }

  int length_;
};

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  auto* board = qobject_cast<TBoardImage*>(object);
  // A board without a controller is declined, because TBoardAccessible dereferences the controller
  // from its constructor on.
  if (board && board->Controller()) return new TBoardAccessible(board);
  return nullptr;
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
  // The event can live on the stack because updateAccessibility has finished with it on return.
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

TBoardAccessible::TBoardAccessible(TBoardImage* board)
    : QAccessibleWidget(board, QAccessible::Table) {
  // Starting from the present state makes the first AnnounceChanges report only what changed after
  // this object was made.
  seenGrid_ = Grid();
  seenDock_ = Controller().State().FShipsLeft;
  seenDockMode_ = ShowsDock();
}

TBoardAccessible::~TBoardAccessible() {
  for (QAccessibleInterface* iface : cells_) {
    if (iface) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
  for (QAccessibleInterface* iface : dockRows_) {
    if (iface) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

TBoardImage* TBoardAccessible::Board() const { return static_cast<TBoardImage*>(widget()); }
const TBoardController& TBoardAccessible::Controller() const { return *Board()->Controller(); }

bool TBoardAccessible::ShowsDock() const {
  return Board()->BoardSide() == TBoardSide::Opponent && Controller().ShowsDock();
}

// Focus here is the game's own notion, read from the controller's cursor and not from the widget.
bool TBoardAccessible::HasKeyboardFocus() const {
  return Controller().Cursor().focus == Board()->BoardSide();
}

const TGrid& TBoardAccessible::Grid() const {
  const TGameState& state = Controller().State();
  return Board()->BoardSide() == TBoardSide::User ? state.FUserGrid : state.FOpponentGrid;
}

// Both edges are truncated and the size is their difference, so neighbours meet without gap or
// overlap. With a cell size of 24.5, column 0 starts at 0 and is 24 wide; column 1 starts at 24
// and is 25 wide, ending where column 2 starts at 49.
QRect TBoardAccessible::CellRect(TCell cell) const {
  const double c = Controller().State().FCellSize;
  const int x1 = TruncToInt(cell.x * c);
  const int y1 = TruncToInt(cell.y * c);
  return QRect(x1, y1, TruncToInt((cell.x + 1) * c) - x1, TruncToInt((cell.y + 1) * c) - y1);
}

QAccessible::Role TBoardAccessible::role() const {
  return ShowsDock() ? QAccessible::List : QAccessible::Table;
}

// The board stands for its cells, which take the focus in its place.
QAccessible::State TBoardAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.focusable = true;
  return s;
}

QString TBoardAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  if (Board()->BoardSide() == TBoardSide::User) {
    //: The left board's name for a screen reader: the player's own ships.
    return QCoreApplication::translate("BoardAccessible", "Your board");
  }
  //: The right board's name while the fleet is arranged: the list of the ships
  //: still to place.
  if (ShowsDock()) return QCoreApplication::translate("BoardAccessible", "Dock");
  //: The right board's name in the battle: the computer's ships, shot at.
  return QCoreApplication::translate("BoardAccessible", "Computer's board");
}

int TBoardAccessible::childCount() const { return ShowsDock() ? 4 : kBoardCells * kBoardCells; }

// The table's children run row by row, as a table's cells are read.
QAccessibleInterface* TBoardAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  if (ShowsDock()) return DockRow(4 - index);
  return Cell({index % kBoardCells, index / kBoardCells});
}

// Comparing pointers works because child() returns the same kept object each time. The search
// creates children it passes that did not exist yet. A cell asked about while the dock shows gives
// -1.
int TBoardAccessible::indexOfChild(const QAccessibleInterface* iface) const {
  for (int i = 0; i < childCount(); ++i) {
    if (child(i) == iface) return i;
  }
  return -1;
}

QAccessibleInterface* TBoardAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* c = child(i);
    if (c->rect().contains(x, y)) return c;
  }
  return nullptr;
}

QAccessibleInterface* TBoardAccessible::focusChild() const {
  return HasKeyboardFocus() ? CursorChild() : nullptr;
}

void* TBoardAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TableInterface) {
    // While the board is a list it must not offer the table interface, in step with role() and the
    // zero row and column counts.
    return ShowsDock() ? nullptr : static_cast<QAccessibleTableInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* TBoardAccessible::cellAt(int row, int column) const {
  // Qt passes row before column, but a cell is x before y, so the two swap places here.
  if (ShowsDock() || !OnBoard(column, row)) return nullptr;
  return Cell({column, row});
}

QString TBoardAccessible::columnDescription(int column) const { return ColumnLetter(column); }

QString TBoardAccessible::rowDescription(int row) const {
  return row >= 0 && row < kBoardCells ? QString::number(row + 1) : QString();
}

int TBoardAccessible::columnCount() const { return ShowsDock() ? 0 : kBoardCells; }
int TBoardAccessible::rowCount() const { return ShowsDock() ? 0 : kBoardCells; }

QAccessibleInterface* TBoardAccessible::Cell(TCell cell) const {
  // Slots follow the same row by row order as child(): column 3 of row 2 is slot 23. The cell must
  // be on the board, as it indexes the array directly.
  QAccessibleInterface*& iface = cells_[static_cast<std::size_t>(cell.y * kBoardCells + cell.x)];
  if (!iface) {
    iface = new TCellAccessible(const_cast<TBoardAccessible*>(this), cell);
    QAccessible::registerAccessibleInterface(iface);
  }
  return iface;
}

QAccessibleInterface* TBoardAccessible::DockRow(int length) const {
  // The length must be 1 to 4, since it picks the slot directly.
  QAccessibleInterface*& iface = dockRows_[static_cast<std::size_t>(length - 1)];
  if (!iface) {
    iface = new TDockRowAccessible(const_cast<TBoardAccessible*>(this), length);
    QAccessible::registerAccessibleInterface(iface);
  }
  return iface;
}

QAccessibleInterface* TBoardAccessible::CursorChild() const {
  const TBoardCursor& cursor = Controller().Cursor();
  if (ShowsDock()) return DockRow(cursor.dockLength);
  return Cell(Board()->BoardSide() == TBoardSide::User ? cursor.user : cursor.opponent);
}

bool TBoardAccessible::KindChanged() const { return ShowsDock() != seenDockMode_; }

void TBoardAccessible::AnnounceChanges() {
  const bool dock = ShowsDock();
  assert(dock == seenDockMode_);
  if (dock) {
    const std::array<std::int32_t, 4>& left = Controller().State().FShipsLeft;
    for (int length = 1; length <= 4; ++length) {
      const auto i = static_cast<std::size_t>(length - 1);
      if (left[i] != seenDock_[i]) Send(DockRow(length), QAccessible::NameChanged);
    }
    seenDock_ = left;
    return;
  }
  // Compared by what a player can tell, never by code: a ship hidden on the
  // computer's board must not show as a change when it is laid. Nothing is
  // translated here, since this runs on every repaint of a board.
  const TGrid& grid = Grid();
  const TBoardSide side = Board()->BoardSide();
  for (int x = 0; x < kBoardCells; ++x) {
    for (int y = 0; y < kBoardCells; ++y) {
      if (CellSeen(grid.At(x, y), side) != CellSeen(seenGrid_.At(x, y), side)) {
        Send(Cell({x, y}), QAccessible::NameChanged);
      }
    }
  }
  seenGrid_ = grid;
}

void TBoardAccessible::AnnounceFocus() {
  if (HasKeyboardFocus()) Send(CursorChild(), QAccessible::Focus);
}

void InstallBoardAccessibility() {
  // The static initialiser runs once, so later calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(BoardFactory);
    return true;
  }();
  (void)installed;
}

TBoardAccessible* BoardAccessibleOf(TBoardImage* board) {
  // Qt may answer with a plain widget's interface when BoardFactory declines; the dynamic cast
  // turns that into null.
  return dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(board));
}

// A screen reader keeps the role it learnt for an object, and Qt 6.4 cannot
// tell it that a role changed: the dock and the computer's table are
// therefore distinct objects. The board's object is replaced whenever it
// changes between the two, and the old one is announced gone.
TBoardAccessible* RenewBoardAccessible(TBoardImage* board) {
  TBoardAccessible* old = BoardAccessibleOf(board);
  if (!old || !old->KindChanged()) return old;
  QAccessibleInterface* parent = old->parent();
  Send(old, QAccessible::ObjectDestroyed);
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
  TBoardAccessible* renewed = BoardAccessibleOf(board);
  Send(renewed, QAccessible::ObjectCreated);
  if (parent) Send(parent, QAccessible::ObjectReorder);
  return nullptr;
}
