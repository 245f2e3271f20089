/*
 * Launches each program with its stdout on a pipe and takes the time until a full line arrives,
 * which carries the resident memory in kB. The child is then terminated and reaped, so runs do not
 * overlap. The benchmark loop alternates the empty window and the game, reports the game's time as
 * its own, and gives averages and ratios of both as counters.
 */
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

// Time from the start of a process to its first painted window, and its
// resident memory then: the game against a bare Qt main window, both started
// afresh in every iteration.

extern char** environ;

namespace {

struct TStartup {
  double seconds = 0;
  double residentMegabytes = 0;
};

// Nothing when the program cannot be started or never reports its paint.
std::optional<TStartup> StartAndWaitForPaint(const char* program) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);

  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or a child that exits silently would never give end of
  // file and the loop below would wait for its timeout.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }

  std::string line;
  pollfd fd{out[0], POLLIN, 0};
  char buffer[64];
  // The line may come in pieces, so reading goes on until the newline. Each wait lasts at most 20
  // seconds.
  while (line.find('\n') == std::string::npos && poll(&fd, 1, 20000) > 0) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  // Taken before the child is stopped, so its shutdown is not timed.
  const auto painted = std::chrono::steady_clock::now();
  close(out[0]);
  kill(pid, SIGTERM);
  // Reaps the child, which would otherwise stay a zombie.
  waitpid(pid, nullptr, 0);
  if (line.find('\n') == std::string::npos) return std::nullopt;
  // The line's kB become megabytes: "51200" gives 50.
  return TStartup{std::chrono::duration<double>(painted - start).count(), std::stod(line) / 1024.0};
}

void BM_StartToFirstPaint(benchmark::State& state) {
  double gameSeconds = 0, emptySeconds = 0, gameMegabytes = 0, emptyMegabytes = 0;
  for (auto _ : state) {
    const std::optional<TStartup> empty = StartAndWaitForPaint(QUORVANTIS_EMPTY_WINDOW);
    const std::optional<TStartup> game = StartAndWaitForPaint(QUORVANTIS_STARTUP_PROBE);
    if (!empty || !game) {
      state.SkipWithError("a program did not start or never painted its window");
      return;
    }
    state.SetIterationTime(game->seconds);
    gameSeconds += game->seconds;
    emptySeconds += empty->seconds;
    gameMegabytes += game->residentMegabytes;
    emptyMegabytes += empty->residentMegabytes;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["game_ms"] = 1000 * gameSeconds / n;
  state.counters["empty_ms"] = 1000 * emptySeconds / n;
  // Both sums cover the same iterations, so their ratio equals that of the averages.
  state.counters["time_ratio"] = gameSeconds / emptySeconds;
  state.counters["game_rss_MB"] = gameMegabytes / n;
  state.counters["empty_rss_MB"] = emptyMegabytes / n;
  state.counters["rss_ratio"] = gameMegabytes / emptyMegabytes;
}
// Manual time keeps the empty window's run out of the reported time.
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
