// A whole move through the real controller and the simulator's fakes: take the
// head of the queue, drop it, undo. The undo gives the piece back at the head and
// restores the board, so every iteration repeats the same move.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "BenchBoards.h"
#include "Registration.h"
#include "engine/Archive.h"
#include "engine/FileTags.h"
#include "engine/SavedGameBytes.h"
#include "sim/Simulator.h"

namespace zantrel::bench {

namespace {

// A saved game whose board is the drop's board and whose queue starts with its piece.
std::vector<std::uint8_t> SavedGameOf(const CDropCase& drop)
{
    CLevel level;
    level.m_boardSize = kBenchBoardSide;
    level.m_rectWidth = drop.rectWidth;
    level.m_rectHeight = drop.rectHeight;
    CBoard board = drop.board;
    CPiece piece = drop.piece;
    CArchive archive;
    archive.WriteInt32(kSavedGameFileTag);
    level.Serialize(archive);
    board.Serialize(archive);
    archive.WriteInt32(CGame::kQueueLength);
    for (int i = 0; i < CGame::kQueueLength; ++i)
        piece.Serialize(archive);
    archive.WriteInt32(0);
    return archive.Buffer();
}

struct CLoadedMove {
    std::unique_ptr<sim::CSimulator> simulator;
    int x = 0;
    int y = 0;

    void Play()
    {
        CGame& game = simulator->Game();
        game.TakeFromQueue();
        game.DropHeldPieceAt(x, y);
        game.Undo();
    }
};

std::vector<CLoadedMove> LoadMoves(const std::vector<CDropCase>& drops)
{
    std::vector<CLoadedMove> moves;
    for (const CDropCase& drop : drops) {
        CLoadedMove move{std::make_unique<sim::CSimulator>(), drop.piece.m_x, drop.piece.m_y};
        CGame& game = move.simulator->Game();
        if (!LoadSavedGameBytes(game, SavedGameOf(drop)))
            throw std::logic_error("a benchmark saved game does not load");
        game.m_soundOn = false;
        game.NewGame(false);
        move.Play(); // the first take tops the queue up; later ones find it full
        moves.push_back(std::move(move));
    }
    return moves;
}

void ControllerBenchmark(benchmark::State& state, const std::vector<CDropCase>& drops)
{
    std::vector<CLoadedMove> moves = LoadMoves(drops);
    std::size_t next = 0;
    for (auto _ : state) {
        moves[next].Play();
        next = next + 1 == moves.size() ? 0 : next + 1;
    }
}

} // namespace

void RegisterControllerBenchmarks()
{
    benchmark::RegisterBenchmark("Move/PlayedMidGame/controller", [](benchmark::State& state) {
        ControllerBenchmark(state, PlayedDrops());
    })->Unit(benchmark::kMicrosecond);
    for (const CAdversarialSet& set : AdversarialSets()) {
        const std::vector<CDropCase>* drops = &set.drops;
        benchmark::RegisterBenchmark(("Move/" + set.name + "/controller").c_str(),
                                     [drops](benchmark::State& state) { ControllerBenchmark(state, *drops); })
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace zantrel::bench
