// How long a board takes to generate, over random stages of every size and variant. A board must be ready
// within 1 ms at the 99th percentile, and always within a frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "puzzle/board_samples.h"

namespace palvoro {
namespace {

void GenerateRandomBoards(benchmark::State& state) {
  Random random(1);
  std::vector<double> seconds;
  for (auto _ : state) {
    const BoardRequest request = RandomRequest(random);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(GenerateBoard(request, random));
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.SetIterationTime(seconds.back());
  }
  std::ranges::sort(seconds);
  state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1000;
  state.counters["max_ms"] = seconds.back() * 1000;
}
BENCHMARK(GenerateRandomBoards)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace palvoro
