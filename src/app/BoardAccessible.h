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

  // Tells assistive technology what changed since the last call: the names of
  // cells or dock rows, or the whole board when it turned from table to dock.
  void AnnounceChanges();
  // The cursor's cell or dock row now has the focus.
  void AnnounceFocus();
  // The game says something new: it becomes the description of the cursor's
  // cell or row, and the focus moves to a report whose name it is. Screen
  // readers speak what gets the focus, where many ignore a changed name or
  // description, so two reports take turns and each saying is a new focus.
  void AnnounceWords();
  // The words of report `index` (0 or 1), and whether it holds the focus.
  QString ReportWords(int index) const { return reportWords_[static_cast<std::size_t>(index)]; }
  bool ReportFocused(int index) const;

 private:
  QAccessibleInterface* Cell(TCell cell) const;
  QAccessibleInterface* DockRow(int length) const;
  QAccessibleInterface* CursorChild() const;
  QAccessibleInterface* Report(int index) const;
  // The cells or the dock's rows, without the two reports after them.
  int PlaceCount() const;

  // Made when first asked for and kept, so that each has one id for as long
  // as the board lives.
  mutable std::array<QAccessibleInterface*, kBoardCells * kBoardCells> cells_{};
  mutable std::array<QAccessibleInterface*, 4> dockRows_{};
  mutable std::array<QAccessibleInterface*, 2> reports_{};
  std::array<QString, 2> reportWords_;
  int activeReport_ = -1;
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
