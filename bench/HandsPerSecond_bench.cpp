// Simulated hands per second at each level: the real game through a table that draws nothing.

#include "headless/HeadlessGame.h"

#include <benchmark/benchmark.h>

static void BM_Hands(benchmark::State& state)
{
    const auto level = static_cast<std::int16_t>(state.range(0));
    HeadlessGame headless(level, 4242u);
    for (auto _ : state) {
        headless.PlayGames(100);
    }
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(headless.HandsPlayed()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Hands)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"level"})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
