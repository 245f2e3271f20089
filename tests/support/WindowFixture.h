#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/BoardImage.h"
#include "app/Quorvantis.h"
#include "app/WindowOverlay.h"
#include "view/BoardPainter.h"

// The real main window, shown on the offscreen platform, driven by mouse and
// key events that go through Qt's window system interface like real input.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TMainProjectForm>();
    form->SetRandomSource(std::make_unique<TEngineRandom>());
    form->SetClock([] { return 20240601u; });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  void SetClientSize(int width, int height) {
    const QSize client = form->ClientArea()->size();
    form->resize(form->size() + QSize(width, height) - client);
    QCoreApplication::processEvents();
  }

  QWindow* Window() const { return form->windowHandle(); }
  // A point of a control in the window's own coordinates.
  QPoint At(const QWidget* widget, int x, int y) const {
    return widget->mapTo(form.get(), QPoint(x, y));
  }
  QPoint OnUserCell(int cx, int cy) const {
    const int c = static_cast<int>(form->State().FCellSize);
    return At(form->UserBoard, cx * c + c / 2, cy * c + c / 2);
  }
  QPoint OnOpponentCell(int cx, int cy) const {
    const int c = static_cast<int>(form->State().FCellSize);
    return At(form->OpponentBoard, cx * c + c / 2, cy * c + c / 2);
  }
  // The middle of the dock's picture of the ship of `length`.
  QPoint OnDockShip(int length) const {
    const int side = form->OpponentBoard->height();
    const int row = 2 * (5 - length);
    return At(form->OpponentBoard, 4 * side / 10 + length * side / 20, row * side / 10 + side / 20);
  }

  void Press(QPoint p) { QTest::mousePress(Window(), Qt::LeftButton, {}, p); }
  void Move(QPoint p) { QTest::mouseMove(Window(), p); }
  void Release(QPoint p) { QTest::mouseRelease(Window(), Qt::LeftButton, {}, p); }
  void Click(QPoint p) {
    Move(p);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, p);
  }
  void Space() { QTest::keyClick(Window(), Qt::Key_Space); }

  void ClickGameButton() { Click(At(form->GameButton, 10, 10)); }

  // Takes the ship of `length` from the dock and releases it with its first
  // cell on (cx, cy) of the human's board, turned `turns` times on the way.
  void DragFromDock(int length, int cx, int cy, int turns = 0) {
    Press(OnDockShip(length));
    Move(OnUserCell(cx, cy));
    for (int i = 0; i < turns; ++i) Space();
    Release(OnUserCell(cx, cy));
  }

  // Ten ships along x that touch nothing.
  void PlaceWholeFleet() {
    DragFromDock(4, 0, 0);
    DragFromDock(3, 5, 0);
    DragFromDock(3, 0, 2);
    DragFromDock(2, 4, 2);
    DragFromDock(2, 7, 2);
    DragFromDock(2, 0, 4);
    DragFromDock(1, 3, 4);
    DragFromDock(1, 5, 4);
    DragFromDock(1, 7, 4);
    DragFromDock(1, 9, 4);
  }

  // A board painted straight from a grid at the window's current cell size.
  QImage PlainBoard(const TGrid& grid) const {
    QImage image = MakeBoardImage(form->UserBoard->height());
    TCanvas canvas(&image);
    DrawBoard(canvas, grid, form->State().FCellSize);
    return image;
  }

  QRgb OverlayAt(QPoint windowPoint) const {
    const QPoint p = form->ClientArea()->mapFrom(form.get(), windowPoint);
    return form->Overlay().Layer().pixel(p);
  }

  std::unique_ptr<TMainProjectForm> form;
};

inline constexpr QRgb kGrey = 0xFF808080;
inline constexpr QRgb kLightBlueRgb = 0xFFC8F0FF;
inline constexpr QRgb kWhiteRgb = 0xFFFFFFFF;
