/*
 * Plays the game through the window's mouse events and menu, then checks the game state and the
 * painted boards against each other. Each test reaches the battle the same way: the button starts
 * the arranging, the whole fleet is placed, and the same button, back as READY, starts the fight.
 */
#include "support/WindowFixture.h"
#include "view/EndBanner.h"

namespace {

// A board painted from its grid with one banner word on it, as the end of a
// game leaves it.
QImage WithBanner(QImage board, const QString& word) {
  // The canvas draws into the by-value parameter, so the caller's plain board stays unmarked and
  // can be used for a second word.
  TCanvas canvas(&board);
  canvas.brushStyle = TBrushStyle::Clear;
  canvas.SetFontSize(BannerFontSize(board.height()));
  DrawEndBanner(canvas, word, board.height());
  return board;
}

}  // namespace

TEST_F(WindowTest, AimMarkerFollowsTheMouseInTheBattle) {
  ClickGameButton();
  PlaceWholeFleet();
  ClickGameButton();
  ASSERT_TRUE(form->State().FBattle);
  EXPECT_FALSE(form->GameButton->isVisible());

  // With cells of 40 pixels, (130, 95) lies in cell (3, 2), whose middle is (140, 100); the cross
  // runs through that point, not through the pointer.
  Move(At(form->OpponentBoard, 130, 95));
  EXPECT_EQ(form->State().FHoverX, 130);
  EXPECT_EQ(form->State().FHoverY, 95);
  const QImage& board = form->OpponentBoard->Bitmap();
  EXPECT_EQ(board.pixel(140, 90), qRgb(0, 0, 0)) << "vertical line of the cross";
  EXPECT_EQ(board.pixel(125, 100), qRgb(0, 0, 0)) << "horizontal line of the cross";
  EXPECT_EQ(board.pixel(140, 50), kWhiteRgb) << "no marker on the cell above";
}

TEST_F(WindowTest, WholeGameByClicksEndsWithBannersThatAResizeRemoves) {
  ClickGameButton();
  PlaceWholeFleet();
  ClickGameButton();
  ASSERT_TRUE(form->State().FBattle);

  int shots = 0;
  // Both loops test FBattle, so no click follows the shot that ends the game.
  for (int cy = 0; cy < 10 && form->State().FBattle; ++cy) {
    for (int cx = 0; cx < 10 && form->State().FBattle; ++cx) {
      Click(OnOpponentCell(cx, cy));
      ++shots;
      EXPECT_NE(form->State().FOpponentGrid.At(cx, cy), ccWater);
      EXPECT_NE(form->State().FOpponentGrid.At(cx, cy), ccHiddenShip);
    }
  }
  const TGameState& state = form->State();
  ASSERT_FALSE(state.FBattle) << "the game ends within the 100 cells";
  EXPECT_FALSE(state.FArranging);
  const bool humanWon = !IsAfloat(state.FOpponentGrid);
  // Comparing the two results for inequality fails both when neither fleet is gone and when both
  // are.
  EXPECT_NE(humanWon, !IsAfloat(state.FUserGrid)) << "exactly one fleet is gone";

  EXPECT_EQ(form->UserBoard->Bitmap(), WithBanner(PlainBoard(state.FUserGrid), "YOU"));
  const QImage opponentPlain = PlainBoard(state.FOpponentGrid);
  EXPECT_EQ(form->OpponentBoard->Bitmap(), WithBanner(opponentPlain, humanWon ? "WIN" : "LOSE"));
  // Shows that the comparison above can tell the two words apart.
  EXPECT_NE(form->OpponentBoard->Bitmap(), WithBanner(opponentPlain, humanWon ? "LOSE" : "WIN"));

  // Idle: clicks change nothing, the button stays hidden.
  const TGameState ended = state;
  Click(OnOpponentCell(9, 9));
  Click(OnUserCell(0, 0));
  EXPECT_EQ(form->State(), ended);
  EXPECT_FALSE(form->GameButton->isVisible());

  SetClientSize(1000, 499);
  EXPECT_EQ(form->UserBoard->Bitmap(), PlainBoard(state.FUserGrid));
  EXPECT_EQ(form->OpponentBoard->Bitmap(), PlainBoard(state.FOpponentGrid));
  std::cout << "[ info ] game over after " << shots << " clicks, human "
            << (humanWon ? "won" : "lost") << "\n";
}

TEST_F(WindowTest, MenuNewGameDuringTheBattleShowsTheFullDock) {
  ClickGameButton();
  PlaceWholeFleet();
  ClickGameButton();
  Click(OnOpponentCell(0, 0));

  form->NewGameMenuButton->trigger();
  EXPECT_TRUE(form->State().FArranging);
  EXPECT_FALSE(form->State().FBattle);
  // All 10 x 10 cells are water again, so the shot at (0, 0) left no trace.
  EXPECT_EQ(form->State().FOpponentGrid.Count(ccWater), 100);
  EXPECT_EQ(form->UserBoard->Bitmap(), PlainBoard(form->State().FUserGrid));
  EXPECT_EQ(form->OpponentBoard->Bitmap().pixel(180, 340), kGrey) << "the dock's ship of length 1";
}
