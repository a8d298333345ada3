/*
 * Plays a game move by move on a simulated clock and returns its replay. The game reports to a
 * keeper, which forwards each event to the recorder and saves the recording if a second game
 * begins. The recorder's score handler may supply a replay as well, and that one is preferred over
 * the keeper's.
 */
#include "RandomGames.h"

#include "engine/Random.h"
#include "engine/ReplayRecorder.h"

namespace zantrel::test {

namespace {

// Passes everything on to the recorder, and keeps the recording of the game
// that ends when a new one begins (a game over), with its final score.
class CGameEndKeeper : public IGameRecorder {
  public:
    CGameEndKeeper(CReplayRecorder& recorder, const CGame& game) : m_recorder(recorder), m_game(game) {}

    void OnNewGame(const CLevel& level, std::uint32_t randomState) override
    {
        // Recording and score are taken before the new game is passed on, while both still belong
        // to the old one. The first call only sets m_started, and m_ended is filled once, so later
        // games leave it alone.
        if (m_started && !m_ended) {
            m_ended = CReplay(m_recorder.Recording());
            m_ended->score = m_game.GetScore();
        }
        m_started = true;
        m_recorder.OnNewGame(level, randomState);
    }
    void OnMove(EReplayMove move, int column, int row) override { m_recorder.OnMove(move, column, row); }
    void OnHighScore(std::int32_t score, int entry, const CHighScoreTable& table) override
    {
        m_recorder.OnHighScore(score, entry, table);
    }

    const std::optional<CReplay>& Ended() const { return m_ended; }

  private:
    CReplayRecorder& m_recorder;
    const CGame& m_game;
    bool m_started = false;
    std::optional<CReplay> m_ended;
};

// Of the 100 equally likely draws, 35 take, 45 drop, 10 turn, 5 put back and 5 undo: 79 is still a
// drop, 80 a turn. Only a drop draws a cell as well.
CReplayInput RandomInput(std::mt19937& random, const CLevel& level)
{
    CReplayInput input;
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    std::uniform_int_distribution<int> cell(0, level.m_boardSize - 1);
    if (kind < 35) {
        input.move = EReplayMove::Take;
    } else if (kind < 80) {
        input.move = EReplayMove::Drop;
        input.column = cell(random);
        input.row = cell(random);
    } else if (kind < 90) {
        input.move = EReplayMove::Turn;
    } else if (kind < 95) {
        input.move = EReplayMove::PutBack;
    } else {
        input.move = EReplayMove::Undo;
    }
    return input;
}

} // namespace

CReplay PlayRandomGame(const CLevel& level, std::uint32_t seed, std::mt19937& random, int maxInputs)
{
    std::int64_t now = 0;
    CReplayRecorder recorder([&now] { return now; });
    std::optional<CReplay> scored;
    recorder.SetScoreHandler([&](const CReplay* replay, int, const CHighScoreTable&) {
        if (replay)
            scored = *replay;
    });
    CRandom dealing;
    dealing.Seed(seed);
    CGame game(dealing);
    game.m_level = level;
    game.m_level.ResetScores();
    CGameEndKeeper keeper(recorder, game);
    game.AttachRecorder(&keeper);
    game.NewGame(true);
    for (int i = 0; i < maxInputs && !keeper.Ended(); ++i) {
        now += std::uniform_int_distribution<int>(0, 900)(random);
        ApplyReplayInput(game, RandomInput(random, level));
    }
    if (!keeper.Ended()) {
        now += 500;
        // Copied before New is entered, because they become the result when the handler gets no
        // replay.
        const CReplay recording = recorder.Recording();
        const std::int32_t score = game.GetScore();
        game.EnterHighScore(); // New
        if (!scored) {
            // No place in the table (a score of 0): the recording as it stood, ended by New.
            scored = recording;
            scored->inputs.push_back({now, EReplayMove::NewGame});
            scored->score = score;
        }
    }
    // The keeper, declared after the game, is destroyed before it, so the game must let go of it
    // first.
    game.AttachRecorder(nullptr);
    return scored ? *scored : *keeper.Ended();
}

} // namespace zantrel::test
