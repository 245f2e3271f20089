// The game core's speed and allocations: fleet placements, whole battles of
// the computer against a fleet, its shots per battle, and heap allocations
// per computer turn and per arranging move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "AllocationCounter.h"
#include "game/Arranging.h"
#include "game/ComputerOpponent.h"
#include "game/Grid.h"
#include "game/MatchFlow.h"
#include "game/Move.h"

namespace {

// READY with a random human fleet on the board.
TGameState BattleStart(TEngineRandom& random, std::uint32_t seed) {
  TGameState state;
  FormCreate(state);
  state.FCellSize = 40.0f;
  NewGameFromMenu(state);
  PlaceRandomFleet(state.FUserGrid, ccUserWater, ccShip, random);
  state.FShipsLeft = {0, 0, 0, 0};
  PressGameButton(state, random, seed);
  return state;
}

// The computer's shots until the human's fleet is sunk.
int ComputerBattle(TGameState& state, TEngineRandom& random) {
  while (IsAfloat(state.FUserGrid)) ComputerTurn(state, random);
  return state.FUserGrid.Count(ccMiss) + state.FUserGrid.Count(ccSunk);
}

void BM_PlaceComputerFleet(benchmark::State& bench) {
  TGameState state;
  TEngineRandom random(1);
  for (auto _ : bench) {
    PlaceComputerFleet(state, random);
    benchmark::DoNotOptimize(state.FOpponentGrid);
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_PlaceComputerFleet);

void BM_ComputerBattle(benchmark::State& bench) {
  TEngineRandom random(2);
  std::uint32_t seed = 0;
  for (auto _ : bench) {
    TGameState state = BattleStart(random, ++seed);
    benchmark::DoNotOptimize(ComputerBattle(state, random));
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_ComputerBattle);

// Shots the computer needs to sink a whole fleet, over 100,000 battles.
void BM_ShotsPerBattle(benchmark::State& bench) {
  constexpr int kBattles = 100000;
  std::vector<int> shots(kBattles);
  for (auto _ : bench) {
    TEngineRandom random(3);
    for (int i = 0; i < kBattles; ++i) {
      TGameState state = BattleStart(random, static_cast<std::uint32_t>(i));
      shots[static_cast<std::size_t>(i)] = ComputerBattle(state, random);
    }
  }
  double sum = 0;
  for (int s : shots) sum += s;
  std::sort(shots.begin(), shots.end());
  bench.counters["battles"] = kBattles;
  bench.counters["mean"] = sum / kBattles;
  bench.counters["median"] = shots[kBattles / 2];
  bench.counters["worst"] = shots.back();
  bench.counters["best"] = shots.front();
}
BENCHMARK(BM_ShotsPerBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

// Proves the counter sees allocations before a benchmark reports zero.
bool AllocationCounterWorks() {
  const long before = gAllocations.load();
  auto* probe = new std::vector<int>(8);
  benchmark::DoNotOptimize(probe);
  delete probe;
  return gAllocations.load() - before >= 2;
}

void BM_AllocationsPerComputerTurn(benchmark::State& bench) {
  if (!AllocationCounterWorks()) bench.SkipWithError("allocation counter is not linked");
  TEngineRandom random(4);
  long turns = 0;
  long allocations = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    TGameState state = BattleStart(random, static_cast<std::uint32_t>(turns));
    bench.ResumeTiming();
    while (IsAfloat(state.FUserGrid)) {
      const long before = gAllocations.load();
      ComputerTurn(state, random);
      allocations += gAllocations.load() - before;
      ++turns;
    }
  }
  bench.counters["turns"] = static_cast<double>(turns);
  bench.counters["allocs_per_turn"] = static_cast<double>(allocations) / static_cast<double>(turns);
}
BENCHMARK(BM_AllocationsPerComputerTurn);

// Pick from the dock, move the hand, turn and drop, lift and return, as a
// human arranges the fleet, through the one executor the window uses.
void BM_AllocationsPerArrangingMove(benchmark::State& bench) {
  long moves = 0;
  long allocations = 0;
  TEngineRandom random(5);
  for (auto _ : bench) {
    TGameState state;
    FormCreate(state);
    NewGame(state);
    const long before = gAllocations.load();
    for (int length = 4; length >= 1; --length) {
      for (const TMove& move :
           {TMove::TakeFromDock(length), TMove::MoveHand({-425, 80}), TMove::TurnShip(),
            TMove::DropShip(TCell{3, 2}), TMove::LiftShip(TCell{3, 2}),
            TMove::DropShip(TCell{13, 0}), TMove::TakeFromDock(length), TMove::ReturnToDock()}) {
        benchmark::DoNotOptimize(ExecuteMove(state, random, move));
        ++moves;
      }
    }
    allocations += gAllocations.load() - before;
    benchmark::DoNotOptimize(state);
  }
  bench.counters["allocs_per_move"] = static_cast<double>(allocations) / static_cast<double>(moves);
}
BENCHMARK(BM_AllocationsPerArrangingMove);

// The human's shots of whole battles as moves: each with the computer's
// answer and its shots recorded in the outcome.
void BM_AllocationsPerShotMove(benchmark::State& bench) {
  TEngineRandom random(6);
  long shots = 0;
  long allocations = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    TGameState state = BattleStart(random, static_cast<std::uint32_t>(shots));
    bench.ResumeTiming();
    for (int cell = 0; cell < 100 && state.FBattle; ++cell) {
      const long before = gAllocations.load();
      benchmark::DoNotOptimize(
          ExecuteMove(state, random, TMove::Shoot(TCell{cell / 10, cell % 10})));
      allocations += gAllocations.load() - before;
      ++shots;
    }
  }
  bench.counters["shots"] = static_cast<double>(shots);
  bench.counters["allocs_per_shot_move"] =
      static_cast<double>(allocations) / static_cast<double>(shots);
}
BENCHMARK(BM_AllocationsPerShotMove);

}  // namespace

BENCHMARK_MAIN();
