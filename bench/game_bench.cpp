// The real window through a whole game: resident memory after the first
// paint and after the game, and heap allocations per game handler in play
// (the window's handlers with their drawing, and the core calls inside them).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include "AllocationCounter.h"
#include "app/BoardImage.h"
#include "app/Quorvantis.h"
#include "app/SecondaryWindows.h"
#include "game/Grid.h"

namespace {

// Resident memory from the kernel's kB figure, so 51200 kB gives 50. Returns 0 when it cannot be
// read, which then shows up as a zero counter.
double ResidentMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024.0;
  }
  return 0;
}

// Average allocations of one kind of handler. The caller reads gAllocations just before the
// handler and calls Add right after it, so that nothing else is counted in between.
struct THandlerCount {
  long calls = 0;
  long allocations = 0;
  void Add(long before) {
    ++calls;
    allocations += gAllocations.load() - before;
  }
  double PerCall() const { return calls == 0 ? 0 : static_cast<double>(allocations) / calls; }
};

void BM_WholeGameInTheWindow(benchmark::State& bench) {
  double afterPaint = 0;
  double afterGame = 0;
  THandlerCount drags, drops, aims, shots;
  for (auto _ : bench) {
    TMainProjectForm form;
    const TSecondaryWindows dialogs = CreateSecondaryWindows(form);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) bench.SkipWithError("window not exposed");
    // Handles the events still pending after exposure, so the memory figure includes their work.
    QCoreApplication::processEvents();
    afterPaint = ResidentMiB();

    form.GameButtonClick();
    const int c = static_cast<int>(form.State().FCellSize);
    const int side = form.OpponentBoard->height();
    // The handlers take positions relative to the opponent's board even when the mouse is over the
    // human's, so drops are shifted by the distance between the two.
    const int toOpponent = form.UserBoard->x() - form.OpponentBoard->x();
    // Each entry is length, column, row. Laid along the rows, the ships keep at least one free
    // cell between them.
    const int fleet[10][3] = {{4, 0, 0}, {3, 5, 0}, {3, 0, 2}, {2, 4, 2}, {2, 7, 2},
                              {2, 0, 4}, {1, 3, 4}, {1, 5, 4}, {1, 7, 4}, {1, 9, 4}};
    for (const auto& ship : fleet) {
      // The row where a ship of this length is picked up: length 4 gives row 2, length 1 gives row
      // 8. On a board of side 400, length 4 is pressed at (161, 81). The press itself is not
      // counted.
      const int row = 2 * (5 - ship[0]);
      form.OpponentBoardMouseDown(4 * side / 10 + 1, row * side / 10 + 1);
      const int x = ship[1] * c + c / 2 + toOpponent;
      const int y = ship[2] * c + c / 2;
      long before = gAllocations.load();
      form.OpponentBoardMouseMove(true, x, y);
      drags.Add(before);
      before = gAllocations.load();
      form.OpponentBoardMouseUp(x, y);
      drops.Add(before);
    }
    form.GameButtonClick();
    // Shoots column by column, so cell 37 is column 3, row 7. A hundred shots cover the whole
    // board, and the loop stops as soon as the battle ends.
    for (int cell = 0; cell < 100 && form.State().FBattle; ++cell) {
      const int x = (cell / 10) * c + c / 2;
      const int y = (cell % 10) * c + c / 2;
      long before = gAllocations.load();
      form.OpponentBoardMouseMove(false, x, y);
      aims.Add(before);
      before = gAllocations.load();
      form.OpponentBoardClick();
      shots.Add(before);
    }
    QCoreApplication::processEvents();
    afterGame = ResidentMiB();
    if (form.State().FBattle) bench.SkipWithError("the game did not end");
  }
  bench.counters["rss_first_paint_MiB"] = afterPaint;
  bench.counters["rss_after_game_MiB"] = afterGame;
  bench.counters["allocs_per_drag_move"] = drags.PerCall();
  bench.counters["allocs_per_drop"] = drops.PerCall();
  bench.counters["allocs_per_aim_move"] = aims.PerCall();
  bench.counters["allocs_per_shot_click"] = shots.PerCall();
}
// One iteration, since the memory figures are overwritten by each game.
BENCHMARK(BM_WholeGameInTheWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
