/*
 * Drives the board controller with mouse events in board pixels and checks three results: the game
 * state, the pixels on the canvases, and the order of the repaint announcements. Presses, moves
 * and releases change the shared state through the controller, which then redraws the board images
 * or the window's canvas; the fixture logs each signal as a word, so a test clears the log before
 * the step it measures. A shot takes no coordinates and uses the position left by the last move,
 * so a move has to come first. The closing test checks the pixel-to-cell arithmetic without a
 * controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/BoardRules.h"
#include "input/BoardController.h"
#include "input/BoardPixels.h"
#include "support/ScriptedRandom.h"
#include "view/BoardPainter.h"
#include "view/Canvas.h"
#include "view/WindowCanvas.h"

namespace {

// The window's design layout: boards of 400 at lefts 75 and 625, both at top 50.
const TImagePlacement kDesign{625, 50, 75, 50};
constexpr QRgb kGreyRgb = 0xFF808080;
constexpr QRgb kBlackRgb = 0xFF000000;
constexpr QRgb kWhiteRgb = 0xFFFFFFFF;

// The controller on its own: two board bitmaps and the window's canvas, with
// every announcement of the repaint path written down in order.
class BoardControllerTest : public ::testing::Test {
 protected:
  // The canvases were built on the addresses of the two images, so assigning new images here keeps
  // those pointers valid. The signals are connected before the first layout, whose own
  // announcements are then dropped so that every test starts with an empty log.
  void SetUp() override {
    FormCreate(state);
    user = MakeBoardImage(400);
    opponent = MakeBoardImage(400);
    window.SetSize(1100, 501);
    QObject::connect(&controller, &TBoardController::UserBoardPainted, [this] { Log("user"); });
    QObject::connect(&controller, &TBoardController::OpponentBoardPainted,
                     [this] { Log("opponent"); });
    QObject::connect(&controller, &TBoardController::WindowCanvasPainted,
                     [this] { Log("window"); });
    QObject::connect(&controller, &TBoardController::WindowCanvasWiped, [this] { Log("wiped"); });
    QObject::connect(&controller, &TBoardController::GameButtonChanged, [this] { Log("button"); });
    controller.LayOut(kDesign, 40.0f);
    painted.clear();
  }
  void Log(const char* what) { painted.push_back(what); }
  // The pixel of the window's canvas at a window point.
  QRgb WindowAt(int x, int y) const { return window.Layer().pixel(x, y); }

  // Declaration order matters from here to the controller: members are built top to bottom and
  // destroyed in reverse, and the controller is handed the state, the random source and the
  // canvases, which must exist before it and outlive it.
  TGameState state;
  // The script is empty, so these tests must stay on paths that need no draw, such as hits, which
  // keep the turn from the computer.
  TScriptedRandom random{{}};
  QImage user;
  QImage opponent;
  TCanvas userCanvas{&user};
  TCanvas opponentCanvas{&opponent};
  TWindowCanvas window;
  TBoardController controller{state, random, [] { return 7u; }, userCanvas, opponentCanvas, window};
  std::vector<std::string> painted;
};

TEST_F(BoardControllerTest, ResizeSetsTheCellSizeAndPaintsBothBoards) {
  controller.LayOut(kDesign, 40.0f);
  EXPECT_EQ(state.FCellSize, 40.0f);
  EXPECT_EQ(painted, (std::vector<std::string>{"user", "opponent"}));
  // Before the first game both grids are water: white cells, black lines.
  EXPECT_EQ(user.pixel(40, 20), kBlackRgb);
  // With cells of 40, x = 40 is the line between columns 0 and 1, and (20, 20) is the middle of
  // cell (0, 0).
  EXPECT_EQ(user.pixel(20, 20), kWhiteRgb);
}

TEST_F(BoardControllerTest, PressesOnTheDockTakeTheShipWhosePictureHoldsThePoint) {
  controller.StartNewGame();
  EXPECT_EQ(painted, (std::vector<std::string>{"button", "user", "opponent", "window"}));
  struct Case {
    int x, y;
    int taken;  // length, or 0
  };
  // Both ends of a pick area count. Length 4 covers x 160 to 320 and y 80 to 120, so (320, 120)
  // takes it and (321, 100) does not. (170, 130) lies in the gap above the length-3 picture, which
  // starts at y = 160.
  const Case cases[] = {
      {160, 80, 4},  {320, 120, 4}, {321, 100, 0}, {159, 100, 0}, {170, 170, 3}, {280, 200, 3},
      {281, 180, 0}, {240, 280, 2}, {200, 360, 1}, {201, 340, 0}, {170, 130, 0},
  };
  const TGameState fresh = state;
  for (const Case& c : cases) {
    // A successful press removes a ship from the dock, so each case starts again from the same
    // state. Assigning into the object works because the controller refers to it.
    state = fresh;
    painted.clear();
    controller.OpponentBoardMouseDown(c.x, c.y);
    EXPECT_EQ(state.FDragging, c.taken != 0) << c.x << "," << c.y;
    EXPECT_TRUE(painted.empty()) << "a press draws nothing";
    if (c.taken != 0) {
      EXPECT_EQ(state.FShipSize, c.taken);
      EXPECT_EQ(state.FShipsLeft[static_cast<std::size_t>(c.taken - 1)],
                kFullFleet[static_cast<std::size_t>(c.taken - 1)] - 1);
    }
  }
  state = fresh;
  state.FShipsLeft[2] = 0;
  controller.OpponentBoardMouseDown(170, 170);
  EXPECT_FALSE(state.FDragging) << "no ship of length 3 left";
}

TEST_F(BoardControllerTest, DragDrawsOnTheWindowAndTheDropMirrorsIntoTheHumansBoard) {
  controller.StartNewGame();
  controller.OpponentBoardMouseDown(170, 170);
  painted.clear();

  // (-425, 80) of the dock is (125, 80) of the human's board: cell (3, 2).
  controller.OpponentBoardMouseMove(true, -425, 80);
  // The wipe comes first, so the ship drawn at the previous position is gone before the new one
  // appears.
  EXPECT_EQ(painted,
            (std::vector<std::string>{"wiped", "opponent", "window", "opponent", "window"}));
  EXPECT_EQ(state.FDragX, -425);
  EXPECT_EQ(state.FDragY, 80);
  // Snapped to cells (3, 2) to (5, 2), in window pixels, outline and inside.
  EXPECT_EQ(WindowAt(75 + 120, 50 + 80), kBlackRgb);
  EXPECT_EQ(WindowAt(75 + 121, 50 + 81), kGreyRgb);
  EXPECT_EQ(WindowAt(75 + 239, 50 + 119), kGreyRgb);
  // The three cells end at x = 240 of the board. Two pixels further the canvas is still
  // transparent, so the drag covers no more than the ship.
  EXPECT_EQ(qAlpha(WindowAt(75 + 242, 50 + 100)), 0);

  painted.clear();
  controller.OpponentBoardMouseUp(-425, 80);
  EXPECT_EQ(painted, (std::vector<std::string>{"wiped", "button", "user"}));
  for (int x = 3; x <= 5; ++x) EXPECT_EQ(state.FUserGrid.At(x, 2), ccShip) << x;
  EXPECT_EQ(qAlpha(WindowAt(75 + 121, 50 + 81)), 0) << "the drop wipes the dragged ship";
  EXPECT_EQ(user.pixel(121, 81), kGreyRgb);

  // 10 pixels left of the human's board: column 0 by truncation, yet refused.
  controller.OpponentBoardMouseDown(170, 250);
  painted.clear();
  controller.OpponentBoardMouseUp(-10 + 75 - 625, 85);
  // Unlike the accepted drop, a refused one also repaints the dock, because the ship returns
  // there: the length-2 count is back at 3, and only the length-3 ship placed earlier is missing.
  EXPECT_EQ(painted, (std::vector<std::string>{"wiped", "opponent", "window", "button", "user"}));
  EXPECT_EQ(state.FShipsLeft, (std::array<std::int32_t, 4>{4, 3, 1, 1}));
  EXPECT_EQ(state.FUserGrid.Count(ccShip), 3);

  // Pressed and released on the dock without moving: taken and refused at once.
  const TGameState before = state;
  controller.OpponentBoardMouseDown(170, 250);
  controller.OpponentBoardMouseUp(170, 250);
  // Release x 170 on the dock is 720 on the human's board, beyond its 400 pixels. Comparing the
  // whole state shows that the count and the drag fields are restored too.
  EXPECT_EQ(state, before);
}

TEST_F(BoardControllerTest, HumansBoardLiftsAndForwardsInItsOwnPixels) {
  controller.StartNewGame();
  StampShip(state.FUserGrid, 2, 3, 3, 1, ccShip);
  painted.clear();
  controller.UserBoardMouseDown(2 * 40 + 5, 4 * 40 + 5);
  EXPECT_TRUE(state.FDragging);
  EXPECT_EQ(state.FShipSize, 3);
  EXPECT_EQ(state.FDragOrientation, 1);
  // Lifting repaints at once, whereas a press on the dock draws nothing.
  EXPECT_EQ(painted, (std::vector<std::string>{"opponent", "window"}));

  painted.clear();
  controller.UserBoardMouseMove(true, 2 * 40 + 5, 4 * 40 + 5);
  EXPECT_EQ(painted.front(), "user");
  // Drag positions are kept in dock pixels whichever board sent the event: 85 + 75 - 625 = -465.
  EXPECT_EQ(state.FDragX, 2 * 40 + 5 + 75 - 625);

  // Lifted by its middle cell and released in place: placed one cell lower.
  controller.UserBoardMouseUp(2 * 40 + 5, 4 * 40 + 5);
  // The cell under the pointer becomes the ship's first cell, whichever cell it was lifted by. The
  // press at (85, 165) is cell (2, 4), so a ship that covered rows 3 to 5 now covers 4 to 6.
  for (int y = 4; y <= 6; ++y) EXPECT_EQ(state.FUserGrid.At(2, y), ccShip) << y;
  EXPECT_EQ(state.FUserGrid.At(2, 3), ccUserWater);
}

TEST_F(BoardControllerTest, AimAndShotUseTheCellUnderTheLastMove) {
  state.FBattle = true;
  state.FUserGrid.Fill(ccUserWater);
  // The human needs a ship afloat as well, so that the game's end depends on the computer's fleet
  // alone.
  StampShip(state.FUserGrid, 0, 0, 4, 0, ccShip);
  StampShip(state.FOpponentGrid, 3, 2, 2, 0, ccHiddenShip);

  controller.OpponentBoardMouseMove(false, 130, 95);
  EXPECT_EQ(state.FHoverX, 130);
  EXPECT_EQ(state.FHoverY, 95);
  EXPECT_EQ(painted, (std::vector<std::string>{"opponent", "opponent"}));
  // Cell (3, 2): the circle in (120, 80, 160, 120) and the cross through 140, 100.
  EXPECT_EQ(opponent.pixel(140, 85), kBlackRgb);
  EXPECT_EQ(opponent.pixel(125, 100), kBlackRgb);
  // This point is inside the circle but off both lines of the cross, so the marker is an outline
  // and leaves the cell's colour visible.
  EXPECT_EQ(opponent.pixel(130, 88), kWhiteRgb);

  painted.clear();
  controller.ShootAtAim();
  EXPECT_EQ(state.FOpponentGrid.At(3, 2), ccHit);
  EXPECT_EQ(random.Used(), 0u) << "a hit keeps the turn";
  EXPECT_EQ(painted, (std::vector<std::string>{"user", "opponent"}));
  EXPECT_EQ(opponent.pixel(140, 85), ToQRgb(clRed)) << "the repaint wipes the marker";

  // Sinking the last ship ends the game with "YOU" and "WIN".
  controller.OpponentBoardMouseMove(false, 170, 95);
  painted.clear();
  controller.ShootAtAim();
  EXPECT_FALSE(state.FBattle);
  // The boards are painted once for the shot and once more for the words laid over them.
  EXPECT_EQ(painted, (std::vector<std::string>{"user", "opponent", "user", "opponent"}));
  QImage plain = MakeBoardImage(400);
  TCanvas plainCanvas(&plain);
  DrawBoard(plainCanvas, state.FOpponentGrid, 40.0f);
  EXPECT_NE(opponent, plain) << "the banner lies over the board";
}

TEST_F(BoardControllerTest, NothingHappensOffTheBoardOrWithoutCellSize) {
  state.FBattle = true;
  StampShip(state.FOpponentGrid, 0, 0, 1, 0, ccHiddenShip);
  StampShip(state.FUserGrid, 5, 5, 1, 0, ccShip);
  // 400 / 40 gives column 10, one past the last, so the aim is off the board.
  controller.OpponentBoardMouseMove(false, 400, 20);
  painted.clear();
  const TGameState before = state;
  controller.ShootAtAim();
  EXPECT_EQ(state, before);
  EXPECT_TRUE(painted.empty());

  // A cell size of zero must be caught before any division. Point (0, 0) would otherwise be the
  // likeliest to pass for cell (0, 0), where the computer's ship lies.
  controller.LayOut(TImagePlacement{}, 0.0f);
  painted.clear();
  controller.OpponentBoardMouseMove(false, 0, 0);
  controller.ShootAtAim();
  state.FBattle = false;
  state.FArranging = true;
  controller.OpponentBoardMouseDown(0, 0);
  controller.UserBoardMouseDown(0, 0);
  EXPECT_FALSE(state.FDragging);
  EXPECT_TRUE(painted.empty());
}

TEST(BoardPixels, CellsAndPickAreas) {
  EXPECT_FALSE(PixelToCell(0.0f, 5, 5));
  // 39.9f is stored slightly above 39.9, so 399 divided by it is just under 10 and truncates to
  // column 9. A quotient rounded to float would become 10, off the board.
  EXPECT_EQ(PixelToCell(39.9f, 399, 39), (TCell{9, 0}));
  EXPECT_EQ(PixelToCell(40.0f, -39, 0), (TCell{0, 0})) << "truncation toward zero";
  // A drop rejects negative pixels before truncation, which would turn -1 / 40 into column 0.
  EXPECT_FALSE(DropCell(40.0f, -1, 0));
  EXPECT_FALSE(DropCell(40.0f, 0, -1));
  EXPECT_EQ(DropCell(40.0f, 125, 80), (TCell{3, 2}));
  EXPECT_EQ(PixelToCell(1e-30f, 1, -1), (TCell{1000000, -1000000})) << "clamped, not undefined";
  const TPickArea four = PickArea(400, 4);
  EXPECT_EQ((std::array{four.xFrom, four.xTo, four.yFrom, four.yTo}),
            (std::array{160, 320, 80, 120}));
  // A board size that is no multiple of 10 shows that bounds are truncated: four tenths of 399 is
  // 159.6 and gives 159, and half is 199.5 and gives 199.
  const TPickArea one = PickArea(399, 1);
  EXPECT_EQ((std::array{one.xFrom, one.xTo, one.yFrom, one.yTo}), (std::array{159, 199, 319, 359}));
}

}  // namespace
