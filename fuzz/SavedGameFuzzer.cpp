// The saved-game reader on arbitrary bytes. Whatever it accepts must write back
// and read again to the same bytes, and must be playable: a move on it leaves a
// game that again writes and reads back.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/Game.h"
#include "engine/Random.h"
#include "engine/SavedGameBytes.h"
#include "sim/Simulator.h"

namespace {

using zantrel::CGame;

void Fail(const char* what)
{
    std::fprintf(stderr, "saved-game fuzzer: %s\n", what);
    std::abort();
}

// Writes the game, reads that into another game and checks it writes the same bytes.
void CheckRoundTrip(CGame& game)
{
    const std::vector<std::uint8_t> written = zantrel::SavedGameBytes(game);
    static zantrel::CRandom random;
    static CGame again(random);
    if (!zantrel::LoadSavedGameBytes(again, written))
        Fail("a written game does not read back");
    if (zantrel::SavedGameBytes(again) != written)
        Fail("a game read back writes other bytes");
    if (!(again.GetBoard() == game.GetBoard()) || again.GetScore() != game.GetScore())
        Fail("a game read back has another board or score");
}

// Takes the head of the queue and drops it on the first cell where it lands.
void PlayOneMove(zantrel::sim::CSimulator& simulator)
{
    CGame& game = simulator.Game();
    simulator.ClickSlot(0);
    const auto [width, height] = game.GetBoard().GetSize();
    for (int x = 0; x < width && game.GetMode() == 1; ++x)
        for (int y = 0; y < height && game.GetMode() == 1; ++y)
            simulator.ClickCell(x, y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept from input to input, since building a game is slower than reading one; a
    // successful read replaces all of its state, and the deal starts from one seed.
    static zantrel::sim::CSimulator simulator;
    CGame& game = simulator.Game();
    game.m_soundOn = false;
    zantrel::ProgramRandom().Seed(1);
    if (!zantrel::LoadSavedGameBytes(game, std::span<const std::uint8_t>(data, size)))
        return 0;
    CheckRoundTrip(game);

    game.NewGame(false);
    PlayOneMove(simulator);
    CheckRoundTrip(game);
    game.Undo();
    CheckRoundTrip(game);
    return 0;
}
