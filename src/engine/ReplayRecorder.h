#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "GameInterfaces.h"
#include "Replay.h"

namespace zantrel {

// Records the game it is attached to (CGame::AttachRecorder) from the start of
// each new game, and hands the recording over when the game's score goes into
// a table. A game it did not see begin (a saved game resumed) is not recorded,
// unless it is given the recording made so far (Resume); its score is handed
// over too, with no recording, since the table moved all the same.
class CReplayRecorder : public IGameRecorder {
  public:
    // Milliseconds on a clock that never goes back.
    using CClock = std::function<std::int64_t()>;
    using CScoreHandler = std::function<void(const CReplay* replay, int entry, const CHighScoreTable& table)>;

    explicit CReplayRecorder(CClock clock) : m_clock(std::move(clock)) {}

    void SetScoreHandler(CScoreHandler handler) { m_scoreHandler = std::move(handler); }
    // The day whose challenge the games from the next new game on are; none
    // for a level's own games.
    void SetChallengeDate(std::optional<CDate> date) { m_challengeDate = date; }

    bool IsRecording() const { return m_recording; }
    // Goes on with a recording of a game saved in an earlier run and resumed
    // now; the next input comes a second after its last one.
    void Resume(const CReplay& recording);
    const CReplay& Recording() const { return m_replay; }

    void OnNewGame(const CLevel& level, std::uint32_t randomState) override;
    void OnMove(EReplayMove move, int column, int row) override;
    void OnHighScore(std::int32_t score, int entry, const CHighScoreTable& table) override;

  private:
    CClock m_clock;
    CScoreHandler m_scoreHandler;
    std::optional<CDate> m_challengeDate;
    bool m_recording = false;
    std::int64_t m_start = 0;
    CReplay m_replay;
};

} // namespace zantrel
