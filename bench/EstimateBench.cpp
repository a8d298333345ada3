// The game design dialog's estimate on the largest board, with the options the
// dialog uses: 50 games, each stopped at 500 pieces. It must be ready within 5 s.
// The gentle rules reach the cap in every game, the longest run there is.

#include <benchmark/benchmark.h>

#include "Registration.h"
#include "autoplay/DifficultyEstimate.h"

namespace zantrel::bench {

namespace {

CLevel Board24(int colours, int rectWidth, int rectHeight, int twoColourPercent)
{
    CLevel level;
    level.m_boardSize = 24;
    level.m_colourCount = colours;
    level.m_rectWidth = rectWidth;
    level.m_rectHeight = rectHeight;
    level.m_twoColourPercent = twoColourPercent;
    return level;
}

void EstimateBenchmark(benchmark::State& state, const CLevel& level)
{
    for (auto _ : state) {
        const auto estimate = EstimateDifficulty(level, CEstimateOptions{}, {});
        benchmark::DoNotOptimize(estimate);
        if (estimate)
            state.counters["meanPieces"] = estimate->meanPieces;
    }
}

} // namespace

void RegisterEstimateBenchmarks()
{
    benchmark::RegisterBenchmark(
        "Estimate/Board24/DefaultRules",
        [](benchmark::State& state) { EstimateBenchmark(state, Board24(5, 4, 3, 50)); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(
        "Estimate/Board24/GentleRules",
        [](benchmark::State& state) { EstimateBenchmark(state, Board24(3, 2, 2, 0)); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

} // namespace zantrel::bench
