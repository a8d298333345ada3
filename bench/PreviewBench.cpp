// What showing the clears costs per pointer move: the preview of a drop (a board
// copy, the piece placed, the clearing loop, the cells compared) on 24 x 24 boards.

#include <benchmark/benchmark.h>

#include "BenchBoards.h"
#include "Registration.h"
#include "engine/DropPreview.h"

namespace zantrel::bench {

namespace {

void PreviewBenchmark(benchmark::State& state, const std::vector<CDropCase>& drops)
{
    std::size_t next = 0;
    std::int64_t cleared = 0;
    for (auto _ : state) {
        const CDropCase& drop = drops[next];
        const CDropPreview preview = PreviewDrop(drop.board, drop.piece, drop.rectWidth, drop.rectHeight);
        benchmark::DoNotOptimize(preview);
        cleared += static_cast<std::int64_t>(preview.cleared.size());
        next = next + 1 == drops.size() ? 0 : next + 1;
    }
    state.counters["cleared"] =
        benchmark::Counter(static_cast<double>(cleared), benchmark::Counter::kAvgIterations);
}

} // namespace

void RegisterPreviewBenchmarks()
{
    benchmark::RegisterBenchmark("ShowClears/Preview/PlayedMidGame", [](benchmark::State& state) {
        PreviewBenchmark(state, PlayedDrops());
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ShowClears/Preview/RandomFill", [](benchmark::State& state) {
        PreviewBenchmark(state, RandomFillDrops());
    })->Unit(benchmark::kMicrosecond);
    for (const CAdversarialSet& set : AdversarialSets())
        benchmark::RegisterBenchmark(("ShowClears/Preview/" + set.name).c_str(),
                                     [&set](benchmark::State& state) { PreviewBenchmark(state, set.drops); })
            ->Unit(benchmark::kMicrosecond);
}

} // namespace zantrel::bench
