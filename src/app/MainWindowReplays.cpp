// Recordings of the high scores, watching them, and the day's challenge.

#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "GameFolder.h"
#include "MainWindow.h"
#include "ReplayPlayback.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/HighScoreDialogRunner.h"
#include "dialogs/WatchHighScoresDialog.h"
#include "engine/Random.h"
#include "files/ReplayFile.h"

namespace zantrel {

namespace {

std::filesystem::path ReplayPath(const std::string& name)
{
    return GameFolder() / kReplayFolderName / name;
}

// Names are single-byte text.
QString NameText(const std::string& name)
{
    return QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

CDate TodayUtc()
{
    const QDate today = QDateTime::currentDateTimeUtc().date();
    return {today.year(), today.month(), today.day()};
}

// The day a level is the challenge of, when its name and rules are exactly
// those of one; the name ends in the day.
std::optional<CDate> ChallengeDateOf(const CLevel& level)
{
    const std::string name = level.GetName();
    constexpr std::size_t kDateLength = 10; // YYYY-MM-DD
    if (name.size() < kDateLength)
        return std::nullopt;
    const std::optional<CDate> date = ParseDateText(name.substr(name.size() - kDateLength));
    return date && SameRules(level, ChallengeLevel(*date)) ? date : std::nullopt;
}

} // namespace

std::int64_t CMainWindow::RecordingClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CMainWindow::ReadChallengeAndReplays()
{
    const std::filesystem::path folder = GameFolder();
    const EFileCondition challenge = LoadChallengeFile(folder, m_challengeTables);
    m_fileKeeper->Found(kChallengeFileName, challenge);
    m_challengeFileFound = challenge != EFileCondition::Absent;
    // A saved game of a day's challenge goes on as that challenge, with the day's table.
    if (m_resumedSavedGame) {
        if (const std::optional<CDate> date = ChallengeDateOf(m_game.m_level)) {
            EnterChallenge(*date);
            if (const auto found = m_challengeTables.find(*date); found != m_challengeTables.end())
                m_game.m_level.SetHighScores(found->second);
        }
    }
    if (m_resumedSavedGame)
        ResumeRecording();
    // Damaged recordings are told once, like damaged files; they stay as they are.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder / kReplayFolderName, error)) {
        const std::string name = entry.path().filename().string();
        if (!IsReplayFileName(name))
            continue;
        const CReplayFile file = LoadReplayFile(entry.path());
        if (file.condition == EFileCondition::Damaged || file.condition == EFileCondition::Unreadable)
            m_damagedReplays.push_back(std::string(kReplayFolderName) + "/" + name);
    }
    std::sort(m_damagedReplays.begin(), m_damagedReplays.end());
}

void CMainWindow::ResumeRecording()
{
    const CReplayFile file = LoadReplayFile(ReplayPath(kRecordingInProgressName));
    if (file.condition != EFileCondition::Whole)
        return;
    CReplay recording = *file.replay;
    bool putBack = false;
    const std::optional<std::uint32_t> state = ResumedRandomState(recording, m_game, putBack);
    if (!state)
        return; // the recording of another game, or of another saved game
    if (putBack)
        recording.inputs.push_back(
            {recording.inputs.empty() ? 0 : recording.inputs.back().time, EReplayMove::PutBack});
    // The game deals on exactly as it would have without the break.
    ProgramRandom().Seed(*state);
    m_recorder.Resume(recording);
}

void CMainWindow::KeepRecordingInProgress()
{
    const std::filesystem::path file = ReplayPath(kRecordingInProgressName);
    if (!m_recorder.IsRecording()) {
        std::error_code error;
        std::filesystem::remove(file, error);
        return;
    }
    // A folder that holds only the game's files stays so until there is
    // something to keep: a recording, or a game that has scored.
    std::error_code error;
    if (m_game.GetScore() <= 0 && !std::filesystem::is_directory(file.parent_path(), error))
        return;
    CReplay recording = m_recorder.Recording();
    recording.score = m_game.GetScore();
    StoreReplayFile(file, recording);
}

void CMainWindow::WriteChallengeFile()
{
    if (!m_challengeFileFound && m_challengeTables.empty())
        return;
    m_fileKeeper->Write(kChallengeFileName, ChallengeFileBytes(m_challengeTables));
}

void CMainWindow::OnScoreEntered(const CReplay* replay, int entry, const CHighScoreTable& table)
{
    if (replay) {
        const std::string name = ReplayFileName(m_game.m_level, table, entry);
        if (!name.empty())
            StoreReplayFile(ReplayPath(name), *replay);
    }
    // The entry pushed out of the table takes its recording along.
    PruneReplayFiles();
}

void CMainWindow::ShowHighScores()
{
    m_game.ShowHighScores();
    // Clear Scores takes the recordings with the scores.
    PruneReplayFiles();
}

void CMainWindow::PruneReplayFiles()
{
    // Every table there is claims its recordings: the level played, every
    // level of the list but the one it came from, and every day's challenge.
    std::vector<CLevel> levels{m_game.m_level};
    for (int position = 0; position < m_levels.GetCount(); ++position)
        if (m_challengeDate || position != m_levels.GetCurrentLevel())
            levels.push_back(m_levels.GetAt(position));
    for (const auto& [date, table] : m_challengeTables) {
        CLevel day = ChallengeLevel(date);
        day.SetHighScores(table);
        levels.push_back(day);
    }
    PruneReplays(GameFolder(), ClaimedReplayNames(levels));
}

void CMainWindow::EnterChallenge(const CDate& date)
{
    m_challengeDate = date;
    m_game.SetDealingSeed(ChallengeSeed(date));
    m_recorder.SetChallengeDate(date);
    // A saved challenge is found before the dialogs exist; OnCreate tells the runner then.
    if (m_highScoreDialog)
        m_highScoreDialog->SetChallengeDay(QString::fromStdString(DateText(date)));
}

void CMainWindow::LeaveChallenge()
{
    if (!m_challengeDate)
        return;
    m_challengeDate.reset();
    m_game.SetDealingSeed(std::nullopt);
    m_recorder.SetChallengeDate(std::nullopt);
    m_highScoreDialog->SetChallengeDay(QString());
    // The level the list holds is played again; the games after deal from the clock again.
    if (const CLevel* entry = m_levels.GetCurrentEntry())
        m_game.m_level = entry->Playable();
    ProgramRandom().Seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

void CMainWindow::PlayTodaysChallenge()
{
    GiveFocusToSink();
    const CDate today = TodayUtc();
    if (!m_challengeDate)
        m_levels.StoreBackScores(m_game.m_level);
    CLevel level = ChallengeLevel(today);
    if (const auto found = m_challengeTables.find(today); found != m_challengeTables.end())
        level.SetHighScores(found->second);
    m_game.m_level = level;
    EnterChallenge(today);
    UpdateCaption(m_game.m_rulesInCaption);
    m_game.NewGame(true);
}

void CMainWindow::WatchHighScores()
{
    const CHighScoreTable table = m_game.m_level.GetHighScores();
    std::vector<CWatchEntry> entries;
    std::vector<std::optional<CReplay>> replays;
    for (int entry = 0; entry < kHighScoreCount; ++entry) {
        CWatchEntry row{NameText(table.names[entry]), table.scores[entry], CWatchEntry::ERecording::Missing};
        std::optional<CReplay> replay;
        if (const std::string name = ReplayFileName(m_game.m_level, table, entry); !name.empty()) {
            CReplayFile file = LoadReplayFile(ReplayPath(name));
            if (file.condition == EFileCondition::Whole && file.replay->score == table.scores[entry]) {
                row.recording = CWatchEntry::ERecording::Playable;
                replay = std::move(file.replay);
            } else if (file.condition != EFileCondition::Absent) {
                row.recording = CWatchEntry::ERecording::Damaged;
            }
        }
        entries.push_back(row);
        replays.push_back(std::move(replay));
    }
    const QString title = m_challengeDate
                              ? tr("Challenge %1").arg(QString::fromStdString(DateText(*m_challengeDate)))
                              : NameText(m_game.m_level.GetName());
    CWatchHighScoresDialog dialog(title, entries, this);
    CentreOnOwnerFrame(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenEntry() < 0)
        return;
    WatchReplay(*replays[static_cast<std::size_t>(dialog.ChosenEntry())], dialog.Pace());
}

void CMainWindow::WatchReplay(const CReplay& replay, EReplayPace pace)
{
    if (m_playback)
        return;
    GiveFocusToSink();
    CReplayPlayback playback(replay, pace, m_game, *m_boardView, *m_scoreDisplay, &m_soundPlayer, *this);
    m_playback = &playback;
    playback.Run();
    m_playback = nullptr;
    UpdateCaption(m_game.m_rulesInCaption);
}

void CMainWindow::WatchReplayFile(const QString& fileName)
{
    const CReplayFile file = LoadReplayFile(fileName.toStdString());
    if (file.condition != EFileCondition::Whole) {
        const QString shown = QDir::toNativeSeparators(fileName);
        const QString text = file.condition == EFileCondition::Damaged
                                 ? tr("The recording %1 is damaged (%2), so it cannot be played.")
                                       .arg(shown, QString::fromStdString(file.problem))
                                 : tr("The recording %1 cannot be read.").arg(shown);
        std::fprintf(stderr, "zantrel: %s\n", text.toLocal8Bit().constData());
        QMessageBox box(QMessageBox::Warning, tr("Zantrel!"), text, QMessageBox::Ok, this,
                        kCaptionSystemMenuAndCloseBox);
        KeepShownWhileOpen(box);
        CentreOnOwnerFrame(box);
        box.exec();
        return;
    }
    WatchReplay(*file.replay, EReplayPace::OwnPace);
}

QStringList CMainWindow::DamagedReplayNotice() const
{
    QStringList lines;
    for (const std::string& name : m_damagedReplays)
        lines << tr("The recording \"%1\" is damaged. It is left as it is, and its high score cannot be "
                    "watched.")
                     .arg(QString::fromStdString(name));
    return lines;
}

} // namespace zantrel
