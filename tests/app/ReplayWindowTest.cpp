/*
 * Plays, records, watches and restores games through the real main window, and checks the replay
 * files and the daily challenge that come of it. Level, challenge and replay files are mostly
 * written before the window opens, then mouse, key and command helpers drive it. Seeded random
 * inputs produce scores, while a timer answers the modal boxes that would otherwise block the
 * test. Recordings are then loaded from the replay folder and played without a window, or watched
 * in it with the game in progress compared before and after. Closing and reopening the window
 * within a test stands for a restart.
 */
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <random>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "MainWindowControls.h"
#include "app/CommandIds.h"
#include "app/ReplayPlayback.h"
#include "dialogs/HighScoreDialog.h"
#include "dialogs/HighScoreDialogControls.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/PictureButton.h"
#include "dialogs/WatchHighScoresDialog.h"
#include "engine/DailyChallenge.h"
#include "engine/Random.h"
#include "files/ChallengeFile.h"
#include "files/ReplayFile.h"
#include "view/BoardView.h"
#include "view/BoardViewInternals.h"

namespace zantrel::test {
namespace {

// The day in UTC, which the window's challenge is expected to carry whatever the local time zone.
CDate TodayUtc()
{
    const QDate today = QDateTime::currentDateTimeUtc().date();
    return {today.year(), today.month(), today.day()};
}

// Answers every modal box the game opens while it runs: a new high score is
// named and confirmed, anything else is closed with Return.
class CModalAnswerer {
  public:
    // The timer goes on firing inside a modal box's own event loop, which is how the box gets
    // answered while the code that opened it is blocked. The timer is a member, so its connection
    // ends together with the captured this.
    CModalAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
        m_timer.start();
    }
    int Named() const { return m_named; }

  private:
    // Deals with one box per tick, the active one. A box that was beneath it, or opens later, gets
    // its turn at a later tick.
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* table = qobject_cast<CHighScoreDialog*>(modal)) {
            // A table still waiting for a name takes two Returns, one to confirm the name and one
            // to close. A table with its entry done takes only the closing one. The names run P1,
            // P2 and so on, so each entry can be told apart.
            if (!table->IsEntryDone()) {
                TypeKeys(*table, QStringLiteral("P%1").arg(++m_named));
                PressKey(*table, Qt::Key_Return);
            }
            PressKey(*table, Qt::Key_Return);
            return;
        }
        PressKey(*modal, Qt::Key_Return);
    }

    QTimer m_timer;
    int m_named = 0;
};

// Sends only the release, in the middle of the board. sendEvent delivers it before returning and
// does not take ownership, so the event can live on the stack.
void RightClick(CMainWindow& window)
{
    CBoardView& view = Controls(window).BoardView();
    const QPoint point(view.width() / 2, view.height() / 2);
    QMouseEvent release(QEvent::MouseButtonRelease, point, view.mapToGlobal(point), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
}

// A player's restless inputs, through the board view's mouse and the strip's buttons.
void PlayRandomly(CMainWindow& window, std::mt19937& random, int inputs)
{
    // Both ends of the distributions below are included, hence side - 1 for the last cell.
    const int side = window.Game().m_level.m_boardSize;
    for (int i = 0; i < inputs; ++i) {
        // Of the values 0 to 99, 35 take a piece, 50 drop on a random cell, 10 right-click and 5
        // press Undo. A click on a disabled Undo button does nothing, so it needs no check here.
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 35)
            TakePiece(window);
        else if (kind < 85)
            DropOnCell(window, std::uniform_int_distribution<int>(0, side - 1)(random),
                       std::uniform_int_distribution<int>(0, side - 1)(random));
        else if (kind < 95)
            RightClick(window);
        else
            Controls(window).UndoButton().click();
    }
}

// Ending a game that has scored can open the high score table inside click(). Keep a
// CModalAnswerer alive around this call wherever a score is possible, or it will not return.
void PressNew(CMainWindow& window)
{
    QPushButton* newButton = FindButton(window, QStringLiteral("New"));
    ASSERT_NE(newButton, nullptr);
    newButton->click();
}

// Everything of the game in progress that watching must give back.
struct CGameState {
    CBoard board;
    std::vector<std::vector<CPieceCell>> queue;
    std::vector<CPieceCell> held;
    GameMode mode = kModeChoosing;
    int score = 0;
    bool undoAvailable = false;
    bool undoButton = false;
    // The state of the program's generator. If watching drew even one number from it, the pieces
    // dealt afterwards would be different.
    std::uint32_t random = 0;
    QPoint pointer;
    QString caption;
    std::string level;
    CHighScoreTable table;
    // A new field has to be added here, in StateOf and in Differences. Left out here it is never
    // compared; left out of Differences, a failure prints no name for it.
    bool operator==(const CGameState& other) const
    {
        return board == other.board && queue == other.queue && held == other.held && mode == other.mode &&
               score == other.score && undoAvailable == other.undoAvailable &&
               undoButton == other.undoButton && random == other.random && pointer == other.pointer &&
               caption == other.caption && level == other.level && table.names == other.table.names &&
               table.scores == other.table.scores;
    }
};

// What differs, for a failing comparison.
std::string Differences(const CGameState& a, const CGameState& b)
{
    std::string text;
    auto note = [&text](bool same, const char* what) {
        if (!same)
            text += std::string(what) + " ";
    };
    note(a.board == b.board, "board");
    note(a.queue == b.queue, "queue");
    note(a.held == b.held, "held");
    note(a.mode == b.mode, "mode");
    note(a.score == b.score, "score");
    note(a.undoAvailable == b.undoAvailable, "undo");
    note(a.undoButton == b.undoButton, "undo-button");
    note(a.random == b.random, "random");
    note(a.pointer == b.pointer, "pointer");
    note(a.caption == b.caption, "caption");
    note(a.level == b.level, "level");
    note(a.table.names == b.table.names && a.table.scores == b.table.scores, "table");
    return text;
}

// Copies the cells and the tables instead of keeping pointers into the game, so the snapshot stays
// as it was while the window plays on.
CGameState StateOf(CMainWindow& window)
{
    CGame& game = window.Game();
    CGameState state;
    state.board = game.GetBoard();
    for (int i = 0; i < game.GetQueueLength(); ++i)
        state.queue.push_back(game.GetQueuePiece(i)->m_cells);
    state.held = game.GetHeldPiece().m_cells;
    state.mode = game.GetMode();
    state.score = game.GetScore();
    state.undoAvailable = game.IsUndoAvailable();
    state.undoButton = Controls(window).UndoButton().isEnabled();
    state.random = ProgramRandom().State();
    state.pointer = Controls(window).BoardView().Pointer();
    state.caption = window.windowTitle();
    state.level = game.m_level.GetName();
    state.table = game.m_level.GetHighScores();
    return state;
}

class ReplayWindow : public CMainWindowTest {
  protected:
    std::filesystem::path Replays() const { return Folder() / kReplayFolderName; }

    // Plays games on "Tiny" until one scores, and names it.
    void PlayUntilAScoreIsRecorded(CMainWindow& window, std::mt19937& random)
    {
        // Lives until the helper returns, so the high score box is answered whether it opens
        // during play or on New.
        CModalAnswerer answerer;
        // Made beforehand so that Entries has a folder to list before the first recording exists.
        std::filesystem::create_directories(Replays());
        // Gives up after 50 rounds of 40 inputs, 2000 in all, and stops at the first file that
        // appears.
        for (int tries = 0; tries < 50 && Entries(Replays()).empty(); ++tries) {
            PlayRandomly(window, random, 40);
            PressNew(window);
        }
        ASSERT_FALSE(Entries(Replays()).empty());
    }

    // Opens "Watch High Scores...", picks the best entry at the pace, and runs
    // during at the playback's first moment.
    void Watch(CMainWindow& window, int pace, const std::function<void()>& during)
    {
        // Set only by the queued callback, so it stays false both when that never ran and when it
        // found no playback.
        bool watched = false;
        DriveModal([&] { TriggerCommand(window, kCmdWatchHighScores); },
                   [&](QWidget& dialog) {
                       ASSERT_NE(qobject_cast<CWatchHighScoresDialog*>(&dialog), nullptr);
                       // The pace is the position of the radio button among the dialog's children,
                       // so reordering the buttons changes what a pace means here.
                       dialog.findChildren<QRadioButton*>().at(pace)->click();
                       // Queued before Watch is clicked, so that it runs at the first turn of the
                       // event loop after the click, with the playback up. It refers to locals of
                       // this method, which is sound because the command returns only when the
                       // playback is over.
                       QTimer::singleShot(0, [&] {
                           watched = Controls(window).Playback() != nullptr;
                           during();
                       });
                       for (QPushButton* button : dialog.findChildren<QPushButton*>())
                           if (button->text() == QStringLiteral("Watch"))
                               button->click();
                   });
        EXPECT_TRUE(watched);
        EXPECT_EQ(Controls(window).Playback(), nullptr);
    }
};

TEST_F(ReplayWindow, EveryRecordedHighScoreVerifiesHeadless)
{
    WriteLevelFile({TinyLevel()});
    CMainWindow& window = OpenWindow();
    std::mt19937 random(2026);
    {
        CModalAnswerer answerer;
        for (int game = 0; game < 14; ++game) {
            // The games grow from 10 inputs to 10 + 8 * 13 = 114, which gives the table different
            // scores and pushes some early ones out.
            PlayRandomly(window, random, 10 + 8 * game);
            PressNew(window);
        }
    }
    const CLevel& level = window.Game().m_level;
    const CHighScoreTable table = level.GetHighScores();
    std::set<std::string> expected;
    for (int entry = 0; entry < kHighScoreCount; ++entry) {
        // An entry without a score is a filler and has no recording.
        if (table.scores[entry] <= 0)
            continue;
        // The name follows from the level, the table and the entry, so the file is looked up as
        // the table claims it and not by listing the folder.
        const std::string name = ReplayFileName(level, table, entry);
        expected.insert(name);
        const CReplayFile file = LoadReplayFile(Replays() / name);
        ASSERT_EQ(file.condition, EFileCondition::Whole) << name << ": " << file.problem;
        EXPECT_EQ(file.replay->score, table.scores[entry]);
        EXPECT_EQ(file.replay->player, table.names[entry]);
        EXPECT_EQ(file.replay->level.GetName(), "Tiny");
        EXPECT_TRUE(VerifyReplay(*file.replay)) << name;
        // Plays the inputs again and compares with the table, independently of the score stored in
        // the file checked above.
        EXPECT_EQ(PlayReplay(*file.replay).score, table.scores[entry]) << name;
    }
    // A set drops duplicates, so five also means that no two entries share a file name.
    EXPECT_EQ(expected.size(), 5u) << "fourteen games fill the table";
    // Besides them, the game going on may be kept already, with the saved game.
    std::set<std::string> kept = Entries(Replays());
    // Erasing a name that is not there does nothing, so the test holds with or without that file.
    kept.erase(kRecordingInProgressName);
    EXPECT_EQ(kept, expected) << "the recordings pushed out of the table are gone";
}

TEST_F(ReplayWindow, WatchingGivesBackTheGameInProgressExactly)
{
    WriteLevelFile({TinyLevel()});
    CMainWindow& window = OpenWindow();
    std::mt19937 random(7);
    PlayUntilAScoreIsRecorded(window, random);
    // A game in progress with a piece in the hand and Undo to offer.
    TakePiece(window);
    DropOnCell(window, 4, 4);
    TakePiece(window);
    RightClick(window);
    // Without a held piece the test would miss the hardest part of the state to give back.
    ASSERT_EQ(window.Game().GetMode(), kModeHolding);
    const CGameState before = StateOf(window);
    // Waits at most 100 times 20 ms, two seconds, for the board's animation to stop; a picture
    // taken in mid-animation would differ by chance. The deep copy keeps later painting out of it.
    auto settledPicture = [&window] {
        for (int i = 0; i < 100 && Internals(Controls(window).BoardView()).IsAnimationTimerArmed(); ++i)
            QTest::qWait(20);
        return Internals(Controls(window).BoardView()).ScreenImage().copy();
    };
    const QImage picture = settledPicture();

    // Pace 1 is sent Escape in mid-recording, pace 2 is stepped to the last input. Both rounds
    // compare with the same snapshot, so the second also shows that nothing was left over from the
    // first.
    for (const int pace : {1, 2}) {
        Watch(window, pace, [&] {
            ASSERT_NE(Controls(window).Playback(), nullptr);
            EXPECT_NE(window.windowTitle(), before.caption);
            EXPECT_NE(&Controls(window).Playback()->PlaybackGame(), &window.Game());
            // A click on the board goes to no game while a recording plays.
            TakePiece(window);
            if (pace == 1) {
                // Nor do the game's shortcuts (Undo here), which fire only in the active window.
                window.activateWindow();
                ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
                QTest::keyClick(&Controls(window).Client(), Qt::Key_Z, Qt::ControlModifier);
                QTest::keyClick(&Controls(window).Client(), Qt::Key_Escape);
            } else {
                // Step by step to the end: Space plays each input.
                auto* stepper = new QTimer(&window);
                // Goes on after the surrounding callback has returned, so it captures the pointer
                // by value and none of the callback's locals. Once the playback is gone it stops
                // before sending Space, which would otherwise reach the player's own game.
                // deleteLater is used because a timer must not be deleted inside its own signal.
                QObject::connect(stepper, &QTimer::timeout, [&window, stepper] {
                    if (!Controls(window).Playback()) {
                        stepper->deleteLater();
                        return;
                    }
                    QTest::keyClick(&Controls(window).Client(), Qt::Key_Space);
                });
                stepper->start(1);
            }
        });
        const CGameState after = StateOf(window);
        EXPECT_TRUE(after == before) << "pace " << pace << ": " << Differences(after, before);
        EXPECT_TRUE(settledPicture() == picture) << "the board view shows it as it was, held piece and all";
    }
    // And it plays on as it would have: the held piece dropped where it fits, then a take.
    const int side = window.Game().m_level.m_boardSize;
    // Tries the cells one after the other until the piece leaves the hand. With a side of 5, cell
    // 7 gives 7 % 5 = 2 and 7 / 5 = 1.
    for (int cell = 0; cell < side * side && window.Game().GetMode() == kModeHolding; ++cell)
        DropOnCell(window, cell % side, cell / side);
    ASSERT_EQ(window.Game().GetMode(), kModeChoosing);
    TakePiece(window);
    EXPECT_NE(ProgramRandom().State(), before.random) << "a take deals";
}

TEST_F(ReplayWindow, ARecordingPlayedToItsEndGoesThroughAllItsInputs)
{
    WriteLevelFile({TinyLevel()});
    CMainWindow& window = OpenWindow();
    std::mt19937 random(11);
    PlayUntilAScoreIsRecorded(window, random);
    const std::string name = *Entries(Replays()).begin();
    // Copied out of the loaded file, which is a temporary that ends with this line.
    const CReplay replay = *LoadReplayFile(Replays() / name).replay;
    std::size_t played = 0;
    // No game has this score, so a watcher that never saw the playback cannot pass by accident.
    int score = -1;
    auto* watcher = new QTimer(&window);
    // Samples the playback while the call below blocks. The last sample counts, so the playback
    // has to stay up for at least one tick after its final input.
    QObject::connect(watcher, &QTimer::timeout, [&] {
        if (const CReplayPlayback* playback = Controls(window).Playback()) {
            played = playback->Played();
            score = playback->PlaybackGame().GetScore();
        }
    });
    watcher->start(1);
    window.WatchReplayFile(QString::fromStdString((Replays() / name).string()));
    // The watcher writes to locals of this test and belongs to the window, which outlives them, so
    // it must go before they do.
    delete watcher;
    EXPECT_EQ(played, replay.inputs.size());
    EXPECT_EQ(score, replay.score);
}

TEST_F(ReplayWindow, TodaysChallengeDealsTheDaysPiecesToEveryone)
{
    WriteLevelFile({TinyLevel(), MakeLevel({.name = "Mine", .colours = 4})});
    CMainWindow& window = OpenWindow();
    // Leaves from a level that can be deleted, as the end of the test shows, so the disabled
    // command further down is due to the challenge.
    ChooseLevel(window, 1);
    TriggerCommand(window, kCmdTodaysChallenge);
    const CDate today = TodayUtc();
    ASSERT_EQ(Controls(window).ChallengeDate(), today);
    const CLevel& level = window.Game().m_level;
    EXPECT_EQ(level.GetName(), "Challenge " + DateText(today));
    EXPECT_EQ(level.m_boardSize, ChallengeLevel(today).m_boardSize);

    // The same pieces as a game dealt from the day's seed anywhere else.
    CRandom random;
    CGame elsewhere(random);
    elsewhere.m_level = ChallengeLevel(today);
    // NewGame deals from this generator, so the seed has to be set before it and nothing may draw
    // in between.
    random.Seed(ChallengeSeed(today));
    elsewhere.NewGame(true);
    // Compares the pieces by their cells, since the two games hold different piece objects.
    auto queueOf = [](const CGame& game) {
        std::vector<std::vector<CPieceCell>> queue;
        for (int i = 0; i < game.GetQueueLength(); ++i)
            queue.push_back(game.GetQueuePiece(i)->m_cells);
        return queue;
    };
    EXPECT_EQ(queueOf(window.Game()), queueOf(elsewhere));
    // Disturbs the game first, so that New has to deal the day's pieces afresh to match again.
    TakePiece(window);
    PressNew(window);
    EXPECT_EQ(queueOf(window.Game()), queueOf(elsewhere)) << "every game of the day alike";

    // Its table names the day; the level list knows nothing of it.
    QString title;
    DriveModal([&] { TriggerCommand(window, kCmdShowHighScores); },
               [&](QWidget& dialog) {
                   // Read while the dialog is up, and checked after it has closed.
                   title = Controls(static_cast<CHighScoreDialog&>(dialog)).Title().text();
                   PressKey(dialog, Qt::Key_Escape);
               });
    EXPECT_EQ(title, QString::fromStdString("Challenge " + DateText(today)));
    OpenPopup(window, QStringLiteral("Level"));
    EXPECT_FALSE(Controls(window).CommandAction(kCmdDeleteThisLevel)->isEnabled());
    // Triggered although it is disabled: both levels must still be in the list.
    TriggerCommand(window, kCmdDeleteThisLevel);
    EXPECT_EQ(SelectorItems(window).size(), 2u);

    // Choosing a level ends the challenge, so the date is empty again.
    ChooseLevel(window, 1);
    EXPECT_FALSE(Controls(window).ChallengeDate());
    EXPECT_EQ(window.Game().m_level.GetName(), "Mine");
    OpenPopup(window, QStringLiteral("Level"));
    EXPECT_TRUE(Controls(window).CommandAction(kCmdDeleteThisLevel)->isEnabled());
}

TEST_F(ReplayWindow, TheDaysTableComesFromChallengeSavAndGoesBackToIt)
{
    const CDate today = TodayUtc();
    CChallengeTables tables;
    CHighScoreTable best;
    best.names = {"Ann", "Nobody", "Nobody", "Nobody", "Nobody"};
    best.scores = {120, 0, 0, 0, 0};
    tables[today] = best;
    // A second day, a valid leap day long past, shows whether writing today's table back keeps the
    // others.
    tables[{2020, 2, 29}] = best;
    ASSERT_TRUE(StoreChallengeFile(Folder(), tables));
    WriteLevelFile({TinyLevel()});
    CMainWindow& window = OpenWindow();
    TriggerCommand(window, kCmdTodaysChallenge);
    EXPECT_EQ(window.Game().m_level.GetHighScores().scores, best.scores);
    EXPECT_EQ(window.Game().m_level.GetHighScores().names, best.names);

    // Clear Scores in the day's table reaches the file at once.
    DriveModal([&] { TriggerCommand(window, kCmdShowHighScores); },
               [&](QWidget& dialog) {
                   Controls(static_cast<CHighScoreDialog&>(dialog)).ClearScoresButton().click();
                   PressKey(dialog, Qt::Key_Escape);
               });
    // Read while the window is still open, so a table written only on closing would fail here.
    CChallengeTables read;
    ASSERT_EQ(LoadChallengeFile(Folder(), read), EFileCondition::Whole);
    EXPECT_EQ(read.at(today).scores[0], 0);
    EXPECT_EQ(read.at({2020, 2, 29}).scores[0], 120) << "other days stay";

    // A challenge saved at exit goes on as the day's challenge.
    CloseWindow();
    CMainWindow& again = OpenWindow();
    EXPECT_EQ(Controls(again).ChallengeDate(), today);
    EXPECT_EQ(again.Game().m_level.GetName(), "Challenge " + DateText(today));
}

TEST_F(ReplayWindow, ADamagedChallengeSavIsToldPlayedAsFarAsItReadsAndKept)
{
    const CDate today = TodayUtc();
    CChallengeTables tables;
    CHighScoreTable best;
    best.scores = {90, 0, 0, 0, 0};
    best.names = {"Ann", "Nobody", "Nobody", "Nobody", "Nobody"};
    tables[today] = best;
    ASSERT_TRUE(StoreChallengeFile(Folder(), tables));
    // A file that reads well to its last day and has one byte too many: the scores can be used,
    // but the file does not count as whole.
    std::vector<std::uint8_t> damaged = ReadFile(kChallengeFileName);
    damaged.push_back(7); // a byte beyond the last day
    WriteFile(kChallengeFileName, damaged);
    WriteLevelFile({TinyLevel()});

    CMainWindow& window = OpenWindow();
    EXPECT_NE(window.StartupNotice().indexOf(QStringLiteral("\"challenge.sav\" is damaged")), -1)
        << window.StartupNotice().toStdString();
    TriggerCommand(window, kCmdTodaysChallenge);
    EXPECT_EQ(window.Game().m_level.GetHighScores().scores[0], 90);
    CloseWindow();
    // The rest of the copy's name is not known here, so it is found by its beginning and then
    // compared byte for byte with the damaged file.
    bool kept = false;
    for (const std::string& name : Entries(Folder()))
        if (name.starts_with("challenge.sav.damaged-"))
            kept = ReadFile(name.c_str()) == damaged;
    EXPECT_TRUE(kept);
    // The file under the usual name has been written anew: it reads as whole and still holds the
    // 90 points.
    CChallengeTables read;
    EXPECT_EQ(LoadChallengeFile(Folder(), read), EFileCondition::Whole);
    EXPECT_EQ(read.at(today).scores[0], 90);
}

TEST_F(ReplayWindow, ASavedGameGoesOnBeingRecordedAfterARestart)
{
    WriteLevelFile({TinyLevel()});
    std::filesystem::create_directories(Replays()); // it is kept there once there are recordings
    CMainWindow& first = OpenWindow();
    std::mt19937 random(5);
    PlayRandomly(first, random, 12);
    TakePiece(first);
    ASSERT_EQ(first.Game().GetMode(), kModeHolding) << "saved with a piece in the hand";
    CloseWindow();
    const std::filesystem::path inProgress = Replays() / kRecordingInProgressName;
    ASSERT_EQ(LoadReplayFile(inProgress).condition, EFileCondition::Whole);
    // The length at the first exit. The recording must be longer after the second one, which shows
    // that it was continued.
    const std::size_t before = LoadReplayFile(inProgress).replay->inputs.size();

    CMainWindow& again = OpenWindow();
    TakePiece(again);
    DropOnCell(again, 3, 3);
    TakePiece(again);
    // The recording so far, played from its seed, is the game on the screen: same pieces to come.
    CloseWindow();
    const CReplay recording = *LoadReplayFile(inProgress).replay;
    EXPECT_GT(recording.inputs.size(), before);
    // StartReplayGame gets this generator along with the game that deals from it. With the
    // recording's seed and every input applied in order, the game ends up where the window stood
    // at exit.
    CRandom dealing;
    CGame replayed(dealing);
    StartReplayGame(replayed, dealing, recording);
    for (const CReplayInput& input : recording.inputs)
        ApplyReplayInput(replayed, input);
    CMainWindow& third = OpenWindow();
    replayed.PutBackHeldPiece(); // as the saved game holds it
    // Asserted first, because the loop uses one length to index both queues.
    ASSERT_EQ(third.Game().GetQueueLength(), replayed.GetQueueLength());
    for (int i = 0; i < replayed.GetQueueLength(); ++i)
        EXPECT_EQ(third.Game().GetQueuePiece(i)->m_cells, replayed.GetQueuePiece(i)->m_cells) << i;
    EXPECT_EQ(third.Game().GetBoard(), replayed.GetBoard());

    // Its high score, when it comes, is recorded from the game's very start.
    {
        CModalAnswerer answerer;
        // Short rounds of 10 inputs, at most 30 of them, stop soon after the first points.
        for (int tries = 0; tries < 30 && third.Game().GetScore() == 0; ++tries)
            PlayRandomly(third, random, 10);
        ASSERT_GT(third.Game().GetScore(), 0);
        // Ends the game, which puts its score in the table and its recording in the folder.
        PressNew(third);
    }
    const CLevel& level = third.Game().m_level;
    const std::string name = ReplayFileName(level, level.GetHighScores(), 0);
    const CReplayFile file = LoadReplayFile(Replays() / name);
    ASSERT_EQ(file.condition, EFileCondition::Whole) << name;
    // The same seed as before both restarts: the finished recording reaches back to the first
    // window and was not begun anew on loading.
    EXPECT_EQ(file.replay->seed, recording.seed);
    EXPECT_TRUE(VerifyReplay(*file.replay));
}

TEST_F(ReplayWindow, ADamagedRecordingIsToldListedAndNeverPlayed)
{
    CLevel classic = ClassicLevel();
    // One score is enough for the table to claim one recording, whose name is worked out below.
    classic.m_scores = {50, 0, 0, 0, 0};
    SetNameField(classic.m_names[0], "Ann");
    WriteLevelFile({classic});
    const std::string name = ReplayFileName(classic, classic.GetHighScores(), 0);
    std::filesystem::create_directory(Folder() / kReplayFolderName);
    const std::vector<std::uint8_t> damaged = {'z', 'a', 'n', '\n', 0, 1, 2};
    WriteFile((std::string(kReplayFolderName) + "/" + name).c_str(), damaged);

    CMainWindow& window = OpenWindow();
    EXPECT_NE(window.StartupNotice().indexOf(QString::fromStdString(name)), -1)
        << window.StartupNotice().toStdString();
    QString row;
    // Starts as true, so the test also fails if no Watch button is found.
    bool watchEnabled = true;
    DriveModal([&] { TriggerCommand(window, kCmdWatchHighScores); },
               [&](QWidget& dialog) {
                   row = dialog.findChild<QListWidget*>()->item(0)->text();
                   for (QPushButton* button : dialog.findChildren<QPushButton*>())
                       if (button->text() == QStringLiteral("Watch"))
                           watchEnabled = button->isEnabled();
                   PressKey(dialog, Qt::Key_Escape);
               });
    EXPECT_EQ(row, QStringLiteral("1. Ann, 50 (the recording is damaged)"));
    EXPECT_FALSE(watchEnabled);

    QString message;
    // Goes round the dialog and its disabled button: asked for directly, the damaged file must
    // still be refused with a message.
    EXPECT_TRUE(DriveModal(
        [&] {
            window.WatchReplayFile(QString::fromStdString((Folder() / kReplayFolderName / name).string()));
        },
        [&](QWidget& box) {
            message = static_cast<QMessageBox&>(box).text();
            PressKey(box, Qt::Key_Return);
        }));
    EXPECT_NE(message.indexOf(QStringLiteral("is damaged")), -1) << message.toStdString();
    EXPECT_EQ(Controls(window).Playback(), nullptr);
    EXPECT_EQ(ReadFile((std::string(kReplayFolderName) + "/" + name).c_str()), damaged) << "left as it is";
}

TEST_F(ReplayWindow, DeletingALevelDeletesItsRecordings)
{
    CLevel classic = ClassicLevel();
    classic.m_scores = {50, 0, 0, 0, 0};
    CLevel mine = MakeLevel({.name = "Mine", .colours = 4});
    // Two scores claim two recordings for this level, against one for the other.
    mine.m_scores = {70, 30, 0, 0, 0};
    WriteLevelFile({classic, mine});
    // An empty recording will do for all the files, because only their names matter in this test.
    CReplay any;
    const std::set<std::string> classics = ClaimedReplayNames({classic});
    const std::set<std::string> mines = ClaimedReplayNames({mine});
    for (const std::string& name : classics)
        ASSERT_TRUE(StoreReplayFile(Folder() / kReplayFolderName / name, any));
    for (const std::string& name : mines)
        ASSERT_TRUE(StoreReplayFile(Folder() / kReplayFolderName / name, any));

    CMainWindow& window = OpenWindow();
    ChooseLevel(window, 1);
    TriggerCommand(window, kCmdDeleteThisLevel);
    ASSERT_EQ(SelectorItems(window), std::vector<std::string>{"Classic"});
    // Equality checks both sides at once: the deleted level's files are gone and the other level's
    // file is still there.
    EXPECT_EQ(Entries(Folder() / kReplayFolderName), classics);
}

} // namespace
} // namespace zantrel::test
