// A drop as the controller makes it (undo copy, Place, pre-clear copy, clearing
// loop), once with the game's search and once with the exhaustive reference.

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "BenchBoards.h"
#include "ClearingLoop.h"
#include "Registration.h"
#include "support/ReferenceSearch.h"

namespace zantrel::bench {

namespace {

struct CNamedDrops {
    std::string name;
    const std::vector<CDropCase>* drops;
};

std::vector<CNamedDrops> AllDropSets()
{
    std::vector<CNamedDrops> sets = {{"PlayedMidGame", &PlayedDrops()}, {"RandomFill", &RandomFillDrops()}};
    for (const CAdversarialSet& set : AdversarialSets())
        sets.push_back({set.name, &set.drops});
    return sets;
}

template <typename Find> CClearResult Drop(const CDropCase& drop, CBoard& board, Find find)
{
    board = drop.board;
    board.Place(drop.piece);
    CBoard preClear = board;
    benchmark::DoNotOptimize(preClear);
    return RunClearingLoop(board, drop.rectWidth, drop.rectHeight, find);
}

template <typename Find>
void DropBenchmark(benchmark::State& state, const std::vector<CDropCase>& drops, Find find)
{
    CBoard board;
    std::size_t next = 0;
    std::int64_t rects = 0;
    for (auto _ : state) {
        CClearResult result = Drop(drops[next], board, find);
        benchmark::DoNotOptimize(board);
        rects += result.rects;
        next = next + 1 == drops.size() ? 0 : next + 1;
    }
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(rects), benchmark::Counter::kAvgIterations);
}

// The clearing loop that records every rectangle, for the comparison.
template <typename Find> std::vector<CCellRect> ClearedRects(const CDropCase& drop, CBoard& board, Find find)
{
    std::vector<CCellRect> rects;
    board = drop.board;
    board.Place(drop.piece);
    RunClearingLoop(board, drop.rectWidth, drop.rectHeight, [&](const CBoard& b, int w, int h) {
        std::optional<CCellRect> rect = find(b, w, h);
        if (rect)
            rects.push_back(*rect);
        return rect;
    });
    return rects;
}

} // namespace

void RegisterDropBenchmarks()
{
    for (const CNamedDrops& set : AllDropSets()) {
        const std::vector<CDropCase>* drops = set.drops;
        benchmark::RegisterBenchmark(("Drop/" + set.name + "/fast").c_str(), [drops](
                                                                                 benchmark::State& state) {
            DropBenchmark(state, *drops, GameFindRectangle);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Drop/" + set.name + "/reference").c_str(),
                                     [drops](benchmark::State& state) {
                                         DropBenchmark(state, *drops, testing::ReferenceFindRectangle);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
}

bool SearchesAgreeOnAllDrops()
{
    for (const CNamedDrops& set : AllDropSets()) {
        for (std::size_t i = 0; i < set.drops->size(); ++i) {
            const CDropCase& drop = (*set.drops)[i];
            CBoard fastBoard, referenceBoard;
            std::vector<CCellRect> fast = ClearedRects(drop, fastBoard, GameFindRectangle);
            std::vector<CCellRect> reference =
                ClearedRects(drop, referenceBoard, testing::ReferenceFindRectangle);
            if (fast != reference || !(fastBoard == referenceBoard)) {
                std::cerr << "the searches disagree on drop " << i << " of " << set.name << '\n';
                return false;
            }
        }
    }
    return true;
}

} // namespace zantrel::bench
