// The game-over test: FitsAnywhere of a seven-cell piece on a nearly full board,
// against the plain scan that tries every cell of the board in every orientation.

#include <benchmark/benchmark.h>

#include "BenchBoards.h"
#include "Registration.h"

namespace zantrel::bench {

namespace {

// Works on a copy because the piece is const, and returns at the first fit, so its cost depends on
// how late that fit comes in the scan.
bool PlainFitsAnywhere(const CBoard& board, const CPiece& piece)
{
    CPiece turned;
    turned.CopyFrom(piece);
    for (int turn = 0; turn < 4; ++turn) {
        // The first pass keeps the orientation given; the three rotations after it make up the
        // four.
        if (turn > 0)
            turned.Rotate();
        for (int x = 0; x < board.m_width; ++x)
            for (int y = 0; y < board.m_height; ++y) {
                turned.SetPosition(x, y);
                if (board.FitsAt(turned))
                    return true;
            }
    }
    return false;
}

template <typename Fits>
void FitBenchmark(benchmark::State& state, const CFitCase& fit, bool expected, Fits fits)
{
    // Checked once before timing, so a wrong answer is reported as an error and not timed.
    if (fits(fit.board, fit.piece) != expected) {
        state.SkipWithError("unexpected answer");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(fits(fit.board, fit.piece));
}

void RegisterFitCase(const char* name, const CFitCase& (*fitCase)(), bool expected)
{
    const std::string base = std::string("FitsAnywhere/") + name;
    // Captures by value, since the lambda runs after this function has returned; fitCase is called
    // only then.
    benchmark::RegisterBenchmark((base + "/fast").c_str(), [=](benchmark::State& state) {
        FitBenchmark(state, fitCase(), expected,
                     [](const CBoard& board, const CPiece& piece) { return board.FitsAnywhere(piece); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((base + "/reference").c_str(), [=](benchmark::State& state) {
        FitBenchmark(state, fitCase(), expected, PlainFitsAnywhere);
    })->Unit(benchmark::kMicrosecond);
}

} // namespace

void RegisterFitBenchmarks()
{
    // With no fit there is no early return: the reference makes 4 x width x height FitsAt calls.
    RegisterFitCase("NearlyFullNoFit", NearlyFullNoFit, false);
    RegisterFitCase("NearlyFullLateFit", NearlyFullLateFit, true);
}

} // namespace zantrel::bench
