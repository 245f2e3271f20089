#include "support/WindowFixture.h"

// Arranging on boards whose side is not 400 pixels: the dock's pick-up areas,
// the drop point and the mirroring between the two images all follow the
// side and the fractional cell size. Every number below is worked out by
// hand from the layout and the pick-up table, not taken from the program.

namespace {

using TFleet = std::array<std::int32_t, 4>;

struct TArea {
  int length, xFrom, xTo, yFrom, yTo;
};

struct TDrop {
  int u, v;  // the release point in the human's board's pixels
  bool placed;
  int cx, cy;            // the cell it lands on
  int centreX, centreY;  // that cell's middle pixel, trunc((c + 0.5) * cell size)
};

struct TSizeCase {
  const char* name;
  int cw, ch;  // client area
  int side, userLeft, opponentLeft, top;
  TArea areas[4];  // pick-up areas: 4H div 10 ... in OpponentBoard's pixels
  std::vector<TDrop> drops;
};

const TSizeCase kSizes[] = {
    {"side 399 (cell 39.9)",
     1000,
     499,
     399,
     50,
     550,
     49,
     {{4, 159, 319, 79, 119},
      {3, 159, 279, 159, 199},
      {2, 159, 239, 239, 279},
      {1, 159, 199, 319, 359}},
     {{79, 79, true, 1, 1, 59, 59},
      {80, 80, true, 2, 2, 99, 99},
      {398, 0, true, 9, 0, 379, 19},
      {400, 100, false, 0, 0, 0, 0},
      {-1, 100, false, 0, 0, 0, 0},
      {100, -1, false, 0, 0, 0, 0}}},
    {"side 401 (cell 40.1)",
     1100,
     502,
     401,
     74,
     624,
     50,
     {{4, 160, 320, 80, 120},
      {3, 160, 280, 160, 200},
      {2, 160, 240, 240, 280},
      {1, 160, 200, 320, 360}},
     {{80, 80, true, 1, 1, 60, 60},
      {81, 81, true, 2, 2, 100, 100},
      {400, 400, true, 9, 9, 380, 380},
      {402, 100, false, 0, 0, 0, 0},
      {-1, 100, false, 0, 0, 0, 0}}},
    {"side 48 (cell 4.8)",
     250,
     60,
     48,
     38,
     163,
     6,
     {{4, 19, 38, 9, 14}, {3, 19, 33, 19, 24}, {2, 19, 28, 28, 33}, {1, 19, 24, 38, 43}},
     {{9, 9, true, 1, 1, 7, 7},
      {10, 10, true, 2, 2, 12, 12},
      {47, 47, true, 9, 9, 45, 45},
      {49, 10, false, 0, 0, 0, 0},
      {10, -1, false, 0, 0, 0, 0}}},
};

class ArrangeSizesTest : public WindowTest {
 protected:
  // Lays the window out for the case and checks the geometry the hand-worked
  // numbers rest on.
  void Layout(const TSizeCase& s) {
    SetClientSize(s.cw, s.ch);
    ASSERT_EQ(form->UserBoard->geometry(), QRect(s.userLeft, s.top, s.side, s.side));
    ASSERT_EQ(form->OpponentBoard->geometry(), QRect(s.opponentLeft, s.top, s.side, s.side));
  }
  void NewGame() {
    form->NewGameMenuButton->trigger();
    ASSERT_TRUE(form->State().FArranging);
  }
  QPoint OnUser(int u, int v) const { return At(form->UserBoard, u, v); }
  QPoint OnOpponent(int x, int y) const { return At(form->OpponentBoard, x, y); }
};

TEST_F(ArrangeSizesTest, PickUpAreasFollowTheSideWithBothBoundsIncluded) {
  for (const TSizeCase& s : kSizes) {
    SCOPED_TRACE(s.name);
    Layout(s);
    NewGame();
    for (const TArea& a : s.areas) {
      SCOPED_TRACE(a.length);
      const std::size_t counter = static_cast<std::size_t>(a.length - 1);
      const struct {
        int x, y;
        bool taken;
      } presses[] = {
          {a.xFrom, a.yFrom, true},  {a.xTo, a.yTo, true},          {a.xFrom - 1, a.yFrom, false},
          {a.xTo + 1, a.yTo, false}, {a.xFrom, a.yFrom - 1, false}, {a.xTo, a.yTo + 1, false},
      };
      for (const auto& p : presses) {
        const TFleet before = form->State().FShipsLeft;
        Press(OnOpponent(p.x, p.y));
        EXPECT_EQ(form->State().FDragging, p.taken) << p.x << "," << p.y;
        EXPECT_EQ(form->State().FShipsLeft[counter], before[counter] - (p.taken ? 1 : 0))
            << p.x << "," << p.y;
        if (p.taken) {
          EXPECT_EQ(form->State().FShipSize, a.length);
        }
        // Released on the dock, far right of the human's board: refused, so
        // the ship goes back.
        Release(OnOpponent(p.x, p.y));
        EXPECT_EQ(form->State().FShipsLeft, before);
        EXPECT_FALSE(form->State().FDragging);
      }
    }
  }
}

TEST_F(ArrangeSizesTest, DropPointFollowsTheFractionalCellSize) {
  for (const TSizeCase& s : kSizes) {
    SCOPED_TRACE(s.name);
    Layout(s);
    for (const TDrop& d : s.drops) {
      SCOPED_TRACE(std::to_string(d.u) + "," + std::to_string(d.v));
      NewGame();
      const TArea& single = s.areas[3];
      Press(OnOpponent(single.xFrom, single.yFrom));
      ASSERT_TRUE(form->State().FDragging);
      // The press began on the computer's board, so the move and the release
      // reach it in its own pixels, left of it by the gap between the boards.
      Move(OnUser(d.u, d.v));
      Release(OnUser(d.u, d.v));
      EXPECT_FALSE(form->State().FDragging);
      EXPECT_EQ(form->State().FUserGrid.Count(ccShip), d.placed ? 1 : 0);
      EXPECT_EQ(form->State().FShipsLeft, (d.placed ? TFleet{3, 3, 2, 1} : kFullFleet));
      if (d.placed) {
        EXPECT_EQ(form->State().FUserGrid.At(d.cx, d.cy), ccShip);
        EXPECT_EQ(form->UserBoard->Bitmap().pixel(d.centreX, d.centreY), kGrey);
      }
    }
  }
}

TEST_F(ArrangeSizesTest, LiftedShipKeepsItsOrientationAndFollowsTheMouseOverTheBoard) {
  struct TLift {
    const char* name;
    int turns;         // 0: placed along x, 1: along y
    int grabX, grabY;  // the cell pressed: the ship's second cell
    int toX, toY;      // where it is carried and released
  };
  const TLift lifts[] = {
      {"along y, lifted by its middle", 1, 2, 4, 6, 5},
      {"along x, lifted by its middle", 0, 3, 3, 5, 6},
  };
  for (const TSizeCase& s : {kSizes[0], kSizes[1]}) {
    SCOPED_TRACE(s.name);
    Layout(s);
    const double c = s.side * 0.1;
    // The middle pixel of a cell of the human's board, worked out as the
    // painter places cells: trunc((cell + 0.5) * c).
    const auto middle = [&](int cell) { return static_cast<int>((cell + 0.5) * c); };
    for (const TLift& l : lifts) {
      SCOPED_TRACE(l.name);
      NewGame();
      const TArea& three = s.areas[1];
      Press(OnOpponent(three.xFrom, three.yFrom));
      Move(OnUser(middle(2), middle(3)));
      for (int i = 0; i < l.turns; ++i) Space();
      Release(OnUser(middle(2), middle(3)));
      ASSERT_EQ(form->State().FUserGrid.Count(ccShip), 3);

      Press(OnUser(middle(l.grabX), middle(l.grabY)));
      EXPECT_TRUE(form->State().FDragging);
      EXPECT_EQ(form->State().FShipSize, 3);
      EXPECT_EQ(form->State().FDragOrientation, l.turns);
      EXPECT_EQ(form->State().FUserGrid.Count(ccShip), 0);

      Move(OnUser(middle(l.toX), middle(l.toY)));
      // The board is repainted without the lifted ship, which is drawn at the
      // pointer, snapped to the cells from the one under it.
      EXPECT_EQ(form->UserBoard->Bitmap().pixel(middle(2), middle(3)), kLightBlueRgb);
      for (int i = 0; i < 3; ++i) {
        const int x = l.toX + (l.turns == 0 ? i : 0);
        const int y = l.toY + (l.turns == 1 ? i : 0);
        EXPECT_EQ(OverlayAt(OnUser(middle(x), middle(y))), kGrey) << x << "," << y;
      }
      const int besideX = l.toX + (l.turns == 0 ? 0 : 1);
      const int besideY = l.toY + (l.turns == 0 ? 1 : 0);
      EXPECT_EQ(qAlpha(OverlayAt(OnUser(middle(besideX), middle(besideY)))), 0);

      Release(OnUser(middle(l.toX), middle(l.toY)));
      for (int i = 0; i < 3; ++i) {
        const int x = l.toX + (l.turns == 0 ? i : 0);
        const int y = l.toY + (l.turns == 1 ? i : 0);
        EXPECT_EQ(form->State().FUserGrid.At(x, y), ccShip) << x << "," << y;
        EXPECT_EQ(form->UserBoard->Bitmap().pixel(middle(x), middle(y)), kGrey) << x << "," << y;
      }
      EXPECT_EQ(form->State().FUserGrid.Count(ccShip), 3);
      EXPECT_EQ(form->State().FShipsLeft, (TFleet{4, 3, 1, 1}));
    }
  }
}

}  // namespace
