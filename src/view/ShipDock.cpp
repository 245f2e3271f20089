#include "view/ShipDock.h"

#include <QCoreApplication>

#include "view/TextFit.h"
#include "view/Trunc.h"

QString IntToText(std::int32_t value) { return QString::asprintf("%i", static_cast<int>(value)); }

namespace {

// Draws cell i of a ship whose first cell is centred on (x, y), running along x for orientation 0
// and along y otherwise. The added 1 makes neighbours share an outline: with c = 40 and x = 180,
// cell 0 gets the bounds 160 and 201, cell 1 gets 200 and 241.
void FreeShipCell(TCanvas& canvas, int i, double x, double y, int orientation, double c) {
  if (orientation == 0) {
    canvas.Rectangle(TruncToInt((i - 0.5) * c + x), TruncToInt(y - c * 0.5),
                     TruncToInt((i + 0.5) * c + x + 1), TruncToInt(y + c * 0.5 + 1));
  } else {
    canvas.Rectangle(TruncToInt(x - c * 0.5), TruncToInt((i - 0.5) * c + y),
                     TruncToInt(x + c * 0.5 + 1), TruncToInt((i + 0.5) * c + y + 1));
  }
}

}  // namespace

TDockTexts DockTexts() {
  return {
      //: The dock's first line, across the top of the right-hand board while the
      //: fleet is arranged: the ships are dragged with the mouse onto the left board.
      QCoreApplication::translate("ShipDock", "Drag ships to your board."),
      //: The dock's second line: the space bar turns the ship being dragged.
      QCoreApplication::translate("ShipDock", "Use space bar to rotate ship."),
      //: The multiplication sign between a count and a ship's picture ("3 x"); it
      //: must fit in one cell.
      QCoreApplication::translate("ShipDock", "x"),
  };
}

// All products with the single-precision cell size are formed in double, so
// the second hint line sits at trunc(0.85 * 40) = 34 on a 400-pixel dock.
void DrawShipDock(TCanvas& image, TCanvas& window, const TImagePlacement& placement,
                  const std::array<std::int32_t, 4>& shipsLeft, float cellSize,
                  const TDockTexts& texts, const TWindowFrames& frames) {
  const double c = cellSize;
  const int side = image.Height();
  image.FillWhite(0, 0, image.Width(), side);
  const int fontSize = side / 20;

  FitFontSize(image, texts.dragHint, fontSize, side - 2);
  image.TextOut(TruncToInt((side - image.TextWidth(texts.dragHint)) * 0.5), 0, texts.dragHint);
  FitFontSize(image, texts.turnHint, fontSize, side - 2);
  image.TextOut(TruncToInt((side - image.TextWidth(texts.turnHint)) * 0.5), TruncToInt(c * 0.85),
                texts.turnHint);
  image.SetFontSize(fontSize);

  // Dock row r shows the ships of length 5 - r / 2.
  for (int row = 2; row <= 8; row += 2) {
    const int length = 5 - row / 2;
    const int y = TruncToInt(row * c);
    image.TextOut(TruncToInt(2 * c), y, IntToText(shipsLeft[static_cast<std::size_t>(length - 1)]));
    image.TextOut(TruncToInt(3 * c), y, texts.times);
  }

  image.brushColor = clGray;
  for (int row = 2; row <= 8; row += 2) {
    DrawShip(image, window, placement, 5 - row / 2, TruncToInt(4.5 * c),
             TruncToInt((row + 0.5) * c), 0, cellSize, frames);
  }
  image.brushColor = clWhite;
}

void DrawShip(TCanvas& image, TCanvas& window, const TImagePlacement& placement, int length, int x,
              int y, int orientation, float cellSize, const TWindowFrames& frames) {
  const double c = cellSize;
  const int side = image.Height();
  image.brushColor = clGray;
  window.brushColor = clGray;
  // From dock pixels through window pixels to the human's board, in 64 bits so that the sum cannot
  // overflow. With opponentLeft 550 and userLeft 50, x = -400 gives u = 100.
  const long long u = static_cast<long long>(x) + placement.opponentLeft - placement.userLeft;
  const long long v = static_cast<long long>(y) + placement.opponentTop - placement.userTop;
  if (u >= 0 && u < side && v >= 0 && v < side) {
    // Over the human's board the ship snaps to its cells, on the window only;
    // cells past the board's edge are drawn there all the same.
    window.SetDeviceFrame(frames.user);
    // A cell size of zero would divide by zero below; without a positive size no snapped ship is
    // drawn.
    if (c > 0.0) {
      const int cx = TruncToInt(static_cast<double>(u) / c);
      const int cy = TruncToInt(static_cast<double>(v) / c);
      for (int i = 0; i < length; ++i) {
        const double cellX = orientation == 0 ? cx + i : cx;
        const double cellY = orientation == 0 ? cy : cy + i;
        window.Rectangle(TruncToInt(cellX * c + placement.userLeft),
                         TruncToInt(cellY * c + placement.opponentTop),
                         TruncToInt((cellX + 1) * c + placement.userLeft + 1),
                         TruncToInt((cellY + 1) * c + placement.opponentTop + 1));
      }
    }
  } else {
    // The window gets the same ship as the dock image, moved by the dock's position in the client
    // area.
    const double wx = static_cast<double>(x) + placement.opponentLeft;
    const double wy = static_cast<double>(y) + placement.opponentTop;
    window.SetDeviceFrame(frames.opponent);
    for (int i = 0; i < length; ++i) {
      FreeShipCell(image, i, x, y, orientation, c);
      FreeShipCell(window, i, wx, wy, orientation, c);
    }
  }
  image.brushColor = clWhite;
  window.brushColor = clWhite;
}
