#pragma once

#include <QAccessibleWidget>
#include <array>
#include <cstdint>

#include "game/Grid.h"

class TBoardImage;
class TBoardController;

// What assistive technology sees of a board. In the battle (and before and
// after it) a board is a table of 10 x 10 cells named in the player's words;
// while the fleet is being arranged the computer's image is the dock, a list
// of the ships still to place. The objects read the same state the painter
// reads, and nothing of them exists until an assistive technology asks.
class TBoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TBoardAccessible(TBoardImage* board);
  ~TBoardAccessible() override;

  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  TBoardImage* Board() const;
  const TBoardController& Controller() const;
  bool ShowsDock() const;
  bool HasKeyboardFocus() const;
  // The grid this board shows.
  const TGrid& Grid() const;
  // A cell's box in the board's pixels.
  QRect CellRect(TCell cell) const;

  // Whether the board turned from table to dock or back since this object
  // was made: it then stands for what the board was.
  bool KindChanged() const;
  // Tells assistive technology which names of cells or dock rows changed
  // since the last call.
  void AnnounceChanges();
  // The cursor's cell or dock row now has the focus.
  void AnnounceFocus();

 private:
  QAccessibleInterface* Cell(TCell cell) const;
  QAccessibleInterface* DockRow(int length) const;
  QAccessibleInterface* CursorChild() const;

  // Made when first asked for and kept, so that each has one id for as long
  // as the board lives.
  mutable std::array<QAccessibleInterface*, kBoardCells * kBoardCells> cells_{};
  mutable std::array<QAccessibleInterface*, 4> dockRows_{};
  // What was announced last.
  TGrid seenGrid_;
  std::array<std::int32_t, 4> seenDock_{};
  bool seenDockMode_ = false;
};

// Gives each board its accessibility object; installed once per process.
void InstallBoardAccessibility();

// The accessibility object of `board`, made on first asking; null when the
// board has none (no source set).
TBoardAccessible* BoardAccessibleOf(TBoardImage* board);

// Replaces the board's object when the board turned from table to dock or
// back, announcing the change; returns the object when it stays, null when
// it was replaced (the new one is up to date).
TBoardAccessible* RenewBoardAccessible(TBoardImage* board);
