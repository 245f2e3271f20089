// Drawing speed at board sides of 400 and 2000 pixels: a whole board, an aim
// frame (board + marker), a drag frame (overlay wiped, dock redrawn, ship
// drawn) and the end banner, each also as a multiple of one plain fill of a
// bitmap of the same size, measured in the same run ("fills" counter).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

#include "game/Grid.h"
#include "support/OffscreenPlatform.h"
#include "view/BoardPainter.h"
#include "view/DeviceFrame.h"
#include "view/EndBanner.h"
#include "view/ShipDock.h"
#include "view/WindowCanvas.h"
#include "view/WindowLayout.h"

namespace {

// Median processor time in nanoseconds of one QImage::fill of a side x side
// board bitmap, from batches of fills. Each batch lasts at least 20 ms by the
// clock, whose ticks are coarse: a millisecond on Windows, where a batch of a
// fixed count could end within one tick and measure nothing.
double PlainFillNs(int side) {
  static std::map<int, double> cache;
  if (auto it = cache.find(side); it != cache.end()) return it->second;
  QImage image = MakeBoardImage(side);
  const std::clock_t batchTicks = std::max<std::clock_t>(1, CLOCKS_PER_SEC / 50);
  // The clock is read between groups of fills, not after each small one,
  // whose cost it would add to.
  const int group = std::max(1, 4000000 / std::max(1, side * side));
  std::vector<double> runs;
  for (int i = 0; i < 15; ++i) {
    const std::clock_t start = std::clock();
    std::clock_t elapsed = 0;
    long fills = 0;
    do {
      for (int j = 0; j < group; ++j, ++fills) {
        image.fill(fills % 2 == 0 ? Qt::white : Qt::gray);
        benchmark::DoNotOptimize(image.constBits());
      }
      elapsed = std::clock() - start;
    } while (elapsed < batchTicks);
    runs.push_back(static_cast<double>(elapsed) * 1e9 / CLOCKS_PER_SEC /
                   static_cast<double>(fills));
  }
  std::nth_element(runs.begin(), runs.begin() + 7, runs.end());
  return cache[side] = runs[7];
}

// Runs `frame` in the benchmark loop; "fills" is its processor time per call
// over that of one plain fill of the board bitmap.
template <typename Frame>
void Measure(benchmark::State& state, int side, Frame&& frame) {
  const double fillNs = PlainFillNs(side);
  const std::clock_t start = std::clock();
  for (auto _ : state) frame();
  const double ns = static_cast<double>(std::clock() - start) * 1e9 / CLOCKS_PER_SEC /
                    static_cast<double>(state.iterations());
  state.counters["fill_ns"] = fillNs;
  state.counters["fills"] = ns / fillNs;
}

// A board late in a battle: every cell code, with misses and halos.
TGrid BattleGrid() {
  TGrid grid;
  grid.Fill(ccUserWater);
  for (int i = 0; i < 100; ++i) {
    const TCellCode codes[] = {ccUserWater, ccMiss, ccShip, ccHalo, ccHit, ccSunk, ccUserWater};
    grid.cells[static_cast<std::size_t>(i)] = codes[(i * 7 + i / 10) % 7];
  }
  return grid;
}

float CellSize(int side) { return static_cast<float>(side * 0.1); }

void BM_PlainFill(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  QImage image = MakeBoardImage(side);
  int i = 0;
  Measure(state, side, [&] {
    image.fill(++i % 2 == 0 ? Qt::white : Qt::gray);
    benchmark::DoNotOptimize(image.constBits());
  });
}

void BM_DrawBoard(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  QImage image = MakeBoardImage(side);
  TCanvas canvas(&image);
  const TGrid grid = BattleGrid();
  Measure(state, side, [&] {
    DrawBoard(canvas, grid, CellSize(side));
    benchmark::DoNotOptimize(image.constBits());
  });
}

// The same board with a QPainter opened for every primitive: the simple
// canvas the scanline writer replaced, kept here as the yardstick.
void BM_DrawBoardPainterPerPrimitive(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  QImage image = MakeBoardImage(side);
  const TGrid grid = BattleGrid();
  const double c = CellSize(side);
  auto box = [&](int x1, int y1, int x2, int y2, QRgb fill, bool ellipse) {
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(QColor::fromRgb(fill));
    if (ellipse) {
      p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    } else {
      p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }
  };
  Measure(state, side, [&] {
    box(0, 0, side, side, ToQRgb(clWhite), false);
    for (int y = 0; y < kBoardCells; ++y) {
      for (int x = 0; x < kBoardCells; ++x) {
        const TCellCode code = grid.At(x, y);
        box(static_cast<int>(x * c), static_cast<int>(y * c), static_cast<int>((x + 1) * c + 1),
            static_cast<int>((y + 1) * c + 1), ToQRgb(CellColor(code)), false);
        if (CellHasDot(code)) {
          box(static_cast<int>((x + 0.35) * c), static_cast<int>((y + 0.35) * c),
              static_cast<int>((x + 0.65) * c), static_cast<int>((y + 0.65) * c), ToQRgb(clBlack),
              true);
        }
      }
    }
    QPainter p(&image);
    p.drawLine(0, side - 1, side - 1, side - 1);
    p.drawLine(side - 1, side - 1, side - 1, 0);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  });
}

void BM_AimFrame(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  QImage image = MakeBoardImage(side);
  TCanvas canvas(&image);
  const TGrid grid = BattleGrid();
  int step = 0;
  Measure(state, side, [&] {
    const int x = (step * 37) % side, y = (step * 53) % side;
    ++step;
    DrawBoard(canvas, grid, CellSize(side));
    DrawAimMarker(canvas, x, y, CellSize(side));
    benchmark::DoNotOptimize(image.constBits());
  });
}

// The window of the design layout scaled to the board side: 1100 x 501 for
// 400, 5500 x 2501 for 2000. The mouse alternates between the human's board
// (snapped ship) and the gap (free ship).
void DragFrame(benchmark::State& state, bool wipeWhole) {
  const int side = static_cast<int>(state.range(0));
  const int cw = side * 11 / 4, ch = side * 5 / 4 + 1;
  const TWindowLayout layout = ComputeWindowLayout(cw, ch, nullptr, nullptr);
  const TImagePlacement placement{layout.opponentBoard.left, layout.opponentBoard.top,
                                  layout.userBoard.left, layout.userBoard.top};
  QImage dock = MakeBoardImage(layout.side);
  TCanvas image(&dock);
  TWindowCanvas window;
  window.SetSize(cw, ch);
  QImage wholeLayer = MakeOverlayImage(cw, ch);
  TCanvas whole(&wholeLayer);
  TCanvas& canvas = wipeWhole ? whole : window.Canvas();
  const int overBoard = layout.userBoard.left + layout.side / 3 - placement.opponentLeft;
  const int overGap = layout.gameButton.left + layout.gameButton.width / 2 - placement.opponentLeft;
  const TDockTexts texts = DockTexts();
  int step = 0;
  Measure(state, layout.side, [&] {
    if (wipeWhole) {
      wholeLayer.fill(Qt::transparent);
    } else {
      window.Wipe();
    }
    DrawShipDock(image, canvas, placement, {3, 2, 1, 0}, layout.cellSize, texts);
    DrawShip(image, canvas, placement, 4, step % 2 == 0 ? overBoard : overGap, layout.side / 2,
             step % 4 < 2 ? 0 : 1, layout.cellSize);
    ++step;
    benchmark::DoNotOptimize(window.Layer().constBits());
  });
}

void BM_DragFrame(benchmark::State& state) { DragFrame(state, false); }
// Wiping the whole window's layer every frame instead of the boxes drawn:
// the cost the tracked wipe saves.
void BM_DragFrameWholeWipe(benchmark::State& state) { DragFrame(state, true); }

// The same at a device pixel ratio: a board of range(0) logical pixels drawn
// onto its device pixels at ratio range(1) / 100, "fills" counted in plain
// fills of that device bitmap (1600 x 1600 for 800 at 200 %).
void BM_DrawBoardAtRatio(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const double ratio = static_cast<double>(state.range(1)) / 100.0;
  const TDeviceFrame frame = BoardFrame(0, 0, side, ratio);
  QImage image = MakeBoardImage(frame);
  TCanvas canvas(&image);
  canvas.SetDeviceFrame(frame, side, side);
  const TGrid grid = BattleGrid();
  Measure(state, frame.x.deviceSpan, [&] {
    DrawBoard(canvas, grid, CellSize(side));
    benchmark::DoNotOptimize(image.constBits());
  });
}

// A drag frame of the design layout scaled to range(0), at ratio range(1) /
// 100: the window canvas and the dock in device pixels.
void BM_DragFrameAtRatio(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const double ratio = static_cast<double>(state.range(1)) / 100.0;
  const int cw = side * 11 / 4, ch = side * 5 / 4 + 1;
  const TWindowLayout layout = ComputeWindowLayout(cw, ch, nullptr, nullptr);
  const TImagePlacement placement{layout.opponentBoard.left, layout.opponentBoard.top,
                                  layout.userBoard.left, layout.userBoard.top};
  const TWindowFrames frames{
      BoardFrame(layout.userBoard.left, layout.userBoard.top, layout.side, ratio),
      BoardFrame(layout.opponentBoard.left, layout.opponentBoard.top, layout.side, ratio)};
  QImage dock = MakeBoardImage(frames.opponent);
  TCanvas image(&dock);
  image.SetDeviceFrame(frames.opponent.Local(), layout.side, layout.side);
  TWindowCanvas window;
  window.SetSize(cw, ch, ratio);
  const int overBoard = layout.userBoard.left + layout.side / 3 - placement.opponentLeft;
  const int overGap = layout.gameButton.left + layout.gameButton.width / 2 - placement.opponentLeft;
  const TDockTexts texts = DockTexts();
  int step = 0;
  Measure(state, frames.opponent.x.deviceSpan, [&] {
    window.Wipe();
    DrawShipDock(image, window.Canvas(), placement, {3, 2, 1, 0}, layout.cellSize, texts, frames);
    DrawShip(image, window.Canvas(), placement, 4, step % 2 == 0 ? overBoard : overGap,
             layout.side / 2, step % 4 < 2 ? 0 : 1, layout.cellSize, frames);
    ++step;
    benchmark::DoNotOptimize(window.Layer().constBits());
  });
}

void BM_EndBanner(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  QImage image = MakeBoardImage(side);
  TCanvas canvas(&image);
  canvas.brushStyle = TBrushStyle::Clear;
  canvas.SetFontSize(BannerFontSize(side));
  Measure(state, side, [&] {
    DrawEndBanner(canvas, QStringLiteral("LOSE"), side);
    benchmark::DoNotOptimize(image.constBits());
  });
}

BENCHMARK(BM_PlainFill)->Arg(400)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawBoard)->Arg(400)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawBoardPainterPerPrimitive)->Arg(400)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AimFrame)->Arg(400)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragFrame)->Arg(400)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragFrameWholeWipe)->Arg(400)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawBoardAtRatio)->Args({800, 100})->Args({800, 200})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragFrameAtRatio)->Args({800, 100})->Args({800, 200})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndBanner)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  UseOffscreenPlatform();
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
