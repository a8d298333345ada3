/*
 * Plays recordings on a private game and generator to find what their inputs really lead to.
 * StartReplayGame deals the first position, ApplyReplayInput feeds in one input at a time, and a
 * watcher attached as the game's recorder tells when the game ended by itself. CheckReplay then
 * judges the score and the end reached, while ResumedRandomState compares the final position with
 * a saved game.
 */
#include "Replay.h"

#include "Game.h"
#include "GameInterfaces.h"
#include "Random.h"

namespace zantrel {

namespace {

// Notices the end of the game played back: a game over starts a new game,
// and the score is still the old one when it does.
class CGameEndWatcher : public IGameRecorder {
  public:
    explicit CGameEndWatcher(const CGame& game) : m_game(game) {}
    void OnNewGame(const CLevel&, std::uint32_t) override
    {
        if (!m_ended)
            m_finalScore = m_game.GetScore();
        m_ended = true;
    }
    void OnMove(EReplayMove, int, int) override {}
    void OnHighScore(std::int32_t, int, const CHighScoreTable&) override {}

    bool Ended() const { return m_ended; }
    std::int32_t FinalScore() const { return m_finalScore; }

  private:
    const CGame& m_game;
    bool m_ended = false;
    std::int32_t m_finalScore = 0;
};

} // namespace

bool ApplyReplayInput(CGame& game, const CReplayInput& input)
{
    switch (input.move) {
    case EReplayMove::Take: game.TakeFromQueue(); break;
    case EReplayMove::Turn: game.TurnHeldPiece(); break;
    case EReplayMove::Drop: game.DropHeldPieceAt(input.column, input.row); break;
    case EReplayMove::PutBack: game.PutBackHeldPiece(); break;
    case EReplayMove::Undo: game.Undo(); break;
    case EReplayMove::NewGame: return true;
    }
    return false;
}

void StartReplayGame(CGame& game, CRandom& random, const CReplay& replay)
{
    game.m_level = replay.level;
    game.m_level.ResetScores();
    // Seeding has to come before the new game, whose deal draws from this generator.
    random.Seed(replay.seed);
    game.NewGame(true);
}

CReplayOutcome PlayReplay(const CReplay& replay)
{
    CRandom random;
    CGame game(random);
    StartReplayGame(game, random, replay);
    CGameEndWatcher watcher(game);
    // Attached only after the first deal, which the watcher would otherwise take for the end of a
    // game.
    game.AttachRecorder(&watcher);
    CReplayOutcome outcome;
    for (const CReplayInput& input : replay.inputs) {
        // Tested before the input is applied, so a game that ends on its very last input leaves
        // inputsAfterEnd false.
        if (outcome.ended) {
            outcome.inputsAfterEnd = true;
            break;
        }
        if (ApplyReplayInput(game, input)) {
            outcome.score = game.GetScore();
            outcome.ended = true;
        } else if (watcher.Ended()) {
            // The next game has already begun here, so the score must come from the watcher and
            // not from the game.
            outcome.score = watcher.FinalScore();
            outcome.ended = true;
        }
    }
    if (!outcome.ended)
        outcome.score = game.GetScore();
    game.AttachRecorder(nullptr);
    return outcome;
}

EReplayVerdict CheckReplay(const CReplay& replay, CReplayOutcome& outcome)
{
    outcome = PlayReplay(replay);
    // A recording can fail several tests at once; the first in this order gives the verdict. The
    // outcome is filled in whichever it is.
    if (!IsTrueToItsDate(replay))
        return EReplayVerdict::NotItsDay;
    if (outcome.inputsAfterEnd)
        return EReplayVerdict::InputsAfterEnd;
    return outcome.score == replay.score ? EReplayVerdict::True : EReplayVerdict::OtherScore;
}

bool VerifyReplay(const CReplay& replay)
{
    CReplayOutcome outcome;
    return CheckReplay(replay, outcome) == EReplayVerdict::True;
}

} // namespace zantrel

namespace zantrel {

std::optional<std::uint32_t> ResumedRandomState(const CReplay& recording, const CGame& saved, bool& putBack)
{
    putBack = false;
    CRandom random;
    CGame game(random);
    StartReplayGame(game, random, recording);
    CGameEndWatcher watcher(game);
    game.AttachRecorder(&watcher);
    for (const CReplayInput& input : recording.inputs)
        if (ApplyReplayInput(game, input) || watcher.Ended())
            return std::nullopt; // a game that ended is not the one saved
    game.AttachRecorder(nullptr);
    if (game.GetMode() == kModeHolding) {
        game.PutBackHeldPiece();
        // This stays true even if a comparison below fails, so putBack means something only when a
        // state is returned.
        putBack = true;
    }
    if (!SameRules(saved.m_level, game.m_level) || saved.GetMode() != kModeChoosing ||
        !(saved.GetBoard() == game.GetBoard()) || saved.GetScore() != game.GetScore() ||
        saved.GetQueueLength() != game.GetQueueLength())
        return std::nullopt;
    // The queue lengths were found equal above, so i is a valid index in both queues.
    for (int i = 0; i < game.GetQueueLength(); ++i)
        if (saved.GetQueuePiece(i)->m_cells != game.GetQueuePiece(i)->m_cells)
            return std::nullopt;
    // The generator has now made the draws of the deal and of the inputs, so the next piece comes
    // out as it would have in the saved game.
    return random.State();
}

} // namespace zantrel
