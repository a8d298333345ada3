// A drop as the controller makes it (undo copy, Place, pre-clear copy, clearing
// loop), once with the game's search and once with the exhaustive reference.

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "BenchBoards.h"
#include "ClearingLoop.h"
#include "Registration.h"
#include "engine/ClearingSearch.h"

namespace zantrel::bench {

namespace {

struct CNamedDrops {
    std::string name;
    // Not owned: it points into the static sets, which outlive the registered benchmarks.
    const std::vector<CDropCase>* drops;
};

std::vector<CNamedDrops> AllDropSets()
{
    std::vector<CNamedDrops> sets = {{"PlayedMidGame", &PlayedDrops()}, {"RandomFill", &RandomFillDrops()}};
    for (const CAdversarialSet& set : AdversarialSets())
        sets.push_back({set.name, &set.drops});
    return sets;
}

// Leaves the finished board in the caller's variable, which is overwritten at the start, so one
// board can serve for drop after drop.
template <typename Search> CClearResult Drop(const CDropCase& drop, CBoard& board)
{
    board = drop.board;
    board.Place(drop.piece);
    CBoard preClear = board;
    // Nothing reads this copy, so without this call the compiler could remove it and its cost
    // would be missing from the figure.
    benchmark::DoNotOptimize(preClear);
    return RunClearingLoop<Search>(board, drop.rectWidth, drop.rectHeight);
}

template <typename Search> void DropBenchmark(benchmark::State& state, const std::vector<CDropCase>& drops)
{
    CBoard board;
    std::size_t next = 0;
    std::int64_t rects = 0;
    for (auto _ : state) {
        CClearResult result = Drop<Search>(drops[next], board);
        benchmark::DoNotOptimize(board);
        rects += result.rects;
        // Cycles through the drops so that the time is an average over the set; a set of one drop
        // stays at index 0.
        next = next + 1 == drops.size() ? 0 : next + 1;
    }
    // The total is divided by the iterations: 3 rectangles in 2 drops shows as 1.5. Both searches
    // should report about the same figure for a set, though they may stop at different points in
    // the cycle.
    state.counters["rects"] =
        benchmark::Counter(static_cast<double>(rects), benchmark::Counter::kAvgIterations);
}

// The clearing loop that records every rectangle, for the comparison.
template <typename Search> std::vector<CCellRect> ClearedRects(const CDropCase& drop, CBoard& board)
{
    std::vector<CCellRect> rects;
    board = drop.board;
    board.Place(drop.piece);
    RunClearingLoop<Search>(board, drop.rectWidth, drop.rectHeight,
                            [&rects](const CCellRect& rect) { rects.push_back(rect); });
    return rects;
}

} // namespace

void RegisterDropBenchmarks()
{
    for (const CNamedDrops& set : AllDropSets()) {
        // The lambdas run after this function has returned, when the list from AllDropSets is
        // gone. They therefore capture the pointer to the lasting drops and not a reference to
        // set.
        const std::vector<CDropCase>* drops = set.drops;
        benchmark::RegisterBenchmark(("Drop/" + set.name + "/fast").c_str(), [drops](
                                                                                 benchmark::State& state) {
            DropBenchmark<CClearingSearch>(state, *drops);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            ("Drop/" + set.name + "/reference").c_str(),
            [drops](benchmark::State& state) { DropBenchmark<CExhaustiveSearch>(state, *drops); })
            ->Unit(benchmark::kMicrosecond);
    }
}

// Stops at the first difference and names the drop on the error stream. It is run before the
// benchmarks are registered, so its time is in no figure.
bool SearchesAgreeOnAllDrops()
{
    for (const CNamedDrops& set : AllDropSets()) {
        for (std::size_t i = 0; i < set.drops->size(); ++i) {
            const CDropCase& drop = (*set.drops)[i];
            CBoard fastBoard, referenceBoard;
            std::vector<CCellRect> fast = ClearedRects<CClearingSearch>(drop, fastBoard);
            std::vector<CCellRect> reference = ClearedRects<CExhaustiveSearch>(drop, referenceBoard);
            // The rectangles must match in order as well as in place, because each clear changes
            // the board the next search sees. The final boards are compared too.
            if (fast != reference || !(fastBoard == referenceBoard)) {
                std::cerr << "the searches disagree on drop " << i << " of " << set.name << '\n';
                return false;
            }
        }
    }
    return true;
}

} // namespace zantrel::bench
