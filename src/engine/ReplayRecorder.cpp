/*
 * Builds one recording at a time: a new game starts it afresh, inputs are appended with their
 * time, and the entry of the score closes it and passes it to the handler. Inputs that arrive
 * while no recording is open are dropped, so a game loaded from a save needs Resume before its
 * first input.
 */
#include "ReplayRecorder.h"

#include <algorithm>

namespace zantrel {

void CReplayRecorder::OnNewGame(const CLevel& level, std::uint32_t randomState)
{
    m_replay = CReplay{};
    m_replay.level = level;
    m_replay.level.ResetScores();
    m_replay.seed = randomState;
    m_replay.challengeDate = m_challengeDate;
    m_start = m_clock();
    m_recording = true;
}

void CReplayRecorder::Resume(const CReplay& recording)
{
    constexpr std::int64_t kResumeGapMs = 1000;
    m_replay = recording;
    m_challengeDate = recording.challengeDate;
    const std::int64_t last = m_replay.inputs.empty() ? 0 : m_replay.inputs.back().time;
    // With the last input at 5000 and the clock now at 90000, the start becomes 84000, so an input
    // made at once is stamped 6000.
    m_start = m_clock() - last - kResumeGapMs;
    m_recording = true;
}

void CReplayRecorder::OnMove(EReplayMove move, int column, int row)
{
    if (!m_recording)
        return;
    CReplayInput input;
    // Times never go back, whatever the clock does.
    const std::int64_t earliest = m_replay.inputs.empty() ? 0 : m_replay.inputs.back().time;
    input.time = std::max(earliest, m_clock() - m_start);
    input.move = move;
    if (move == EReplayMove::Drop) {
        input.column = column;
        input.row = row;
    }
    m_replay.inputs.push_back(input);
}

void CReplayRecorder::OnHighScore(std::int32_t score, int entry, const CHighScoreTable& table)
{
    const bool recorded = m_recording;
    if (recorded) {
        m_replay.score = score;
        m_replay.player = entry >= 0 && entry < kHighScoreCount ? table.names[entry] : std::string();
    }
    // The recording is of one game: whatever follows belongs to the next.
    m_recording = false;
    // The pointer leads to the recorder's own copy, which the next new game overwrites: a handler
    // that wants to keep the recording must copy it.
    if (m_scoreHandler)
        m_scoreHandler(recorded ? &m_replay : nullptr, entry, table);
}

} // namespace zantrel
