// What the game saves while it runs: the level list as soon as a score enters
// a table or a level is added or deleted, and everything else a while after
// a change, each file as the exit would write it.

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "AppTestSupport.h"
#include "MainWindowControls.h"
#include "app/CommandIds.h"
#include "dialogs/GameDesignDialog.h"
#include "dialogs/GameDesignDialogControls.h"
#include "dialogs/HighScoreDialog.h"
#include "dialogs/HighScoreDialogControls.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/PictureButton.h"
#include "engine/SavedGameBytes.h"
#include "files/GameFile.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"
#include "files/ReplayFile.h"
#include "support/TimerIntervals.h"
#include "view/BoardView.h"

namespace zantrel::test {
namespace {

using test::CMainWindowTest;
using test::Entries;
using CNames = std::vector<std::string>;

// Most tests here open a main window on the fixture's folder, make one change, and call the
// delayed saver's OnTick() by hand instead of waiting for its timer. They then look at the files
// on disk, and several close the window to check that the exit writes the same bytes again. Tests
// built on MainWindowLevelSaves start from a level list and a saved game, which have to be in the
// folder before OpenWindow() because the window takes them in at its start.
constexpr int kRed = 0;

// Used both as a list entry and as the level of the saved game. The shared name is what ties the
// two together at the start.
CLevel CraftedLevel()
{
    return MakeLevel({.name = "Crafted", .colours = 6, .board = 12, .rectWidth = 2, .rectHeight = 1});
}

// Red at (1, 0) and a red single cell at the head of the queue: dropping it on
// (2, 0) clears a 2 x 1 rectangle and scores.
test::CCraftedGame ScoringGame()
{
    test::CCraftedGame game;
    game.level = CraftedLevel();
    // The board has to match the level's size of 12, because the saved game stores both.
    game.board.Reset(12, 12);
    game.board.CellAt(1, 0).Set(kRed);
    // Colours cycle 0 to 5, so piece 0 has colour 0, which is kRed, and no index goes beyond the
    // level's six colours.
    for (int i = 0; i < CGame::kQueueLength; ++i)
        game.queue.push_back(test::SingleCell(i % 6));
    return game;
}

// sendEvent() delivers the move before it returns, so a caller can check the timers straight
// after. No button is down: this is a plain move, not a drag.
void MovePointer(CMainWindow& window)
{
    CBoardView& view = Controls(window).BoardView();
    const QPoint point(view.width() / 2, view.height() / 2);
    QMouseEvent move(QEvent::MouseMove, point, view.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
}

// Saver() and SaverTimers() go through the open window, so they only serve between OpenWindow()
// and CloseWindow(). Has() looks at the disk and works at any time.
class MainWindowSaves : public CMainWindowTest {
  protected:
    CDelayedSave& Saver() { return Controls(Window()).DelayedSave(); }
    // An empty result means that no timer runs. Comparing with a list of one interval checks the
    // number of timers and the delay together.
    std::vector<int> SaverTimers() { return TimerIntervals(Saver()); }
    bool Has(const char* name) const { return std::filesystem::exists(Folder() / name); }
};

// The events of the opening are handled first, so a save armed by the window's own start would
// show up here too.
TEST_F(MainWindowSaves, AWindowNobodyTouchesRunsNoSaveTimer)
{
    CMainWindow& window = OpenWindow();
    QApplication::processEvents();
    // The saver's own flag and its real timers are checked separately, so the two cannot drift
    // apart unnoticed.
    EXPECT_FALSE(Saver().IsArmed());
    EXPECT_TRUE(SaverTimers().empty());
    // A pointer wandering over a board without a held piece changes nothing.
    MovePointer(window);
    EXPECT_TRUE(SaverTimers().empty());
    EXPECT_TRUE(Entries(Folder()).empty());
}

// What the player does, and the file it changes.
struct CChange {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores, and each case needs its own.
    const char* what;
    std::function<void(CMainWindow&)> make;
    // Must be missing until the tick, then keep the same bytes through the exit.
    const char* file;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of CChange.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const CChange& change, std::ostream* out)
{
    *out << change.what;
}

class MainWindowChangeSaved : public MainWindowSaves, public ::testing::WithParamInterface<CChange> {};

// One change is followed through its whole life: armed, still armed once after a second change,
// written by the tick, left alone by an idle tick, and written alike by the exit.
TEST_P(MainWindowChangeSaved, ArmsOneTimerWhoseTickWritesWhatTheExitWrites)
{
    CMainWindow& window = OpenWindow();
    QApplication::processEvents();
    GetParam().make(window);
    QApplication::processEvents();
    EXPECT_EQ(SaverTimers(), std::vector<int>{CDelayedSave::kDelayMs});
    // A second change does not put the save off.
    test::TakePiece(window);
    // Still one entry: the second change joins the pending save instead of starting a timer of its
    // own.
    EXPECT_EQ(SaverTimers(), std::vector<int>{CDelayedSave::kDelayMs});
    EXPECT_FALSE(Has(GetParam().file)) << "nothing before the tick";

    // Called directly, so the test does not have to wait out kDelayMs.
    Saver().OnTick();
    EXPECT_TRUE(SaverTimers().empty()) << "single-shot";
    ASSERT_TRUE(Has(GetParam().file));
    // Read before the window closes, since the exit writes the file again and the two versions are
    // compared below.
    const std::vector<std::uint8_t> saved = ReadFile(GetParam().file);
    const std::set<std::string> written = Entries(Folder());
    // Nothing changed since: a tick would write nothing, and the exit writes the same bytes.
    Saver().OnTick();
    EXPECT_EQ(Entries(Folder()), written);
    CloseWindow();
    EXPECT_EQ(ReadFile(GetParam().file), saved);
}

// The sound and music commands act as toggles: both options are on in a fresh folder, so
// triggering them once turns them off. Each case names one file to watch, though the same tick may
// write others as well.
INSTANTIATE_TEST_SUITE_P(
    Changes, MainWindowChangeSaved,
    ::testing::Values(
        CChange{"APieceTaken", [](CMainWindow& window) { test::TakePiece(window); }, kGameFileName},
        CChange{"AnOptionTurnedOff", [](CMainWindow& window) { test::TriggerCommand(window, kCmdSoundOn); },
                kGameFileName},
        CChange{"TheWindowMoved",
                [](CMainWindow& window) {
                    // Moving and resizing are two changes to the frame, yet the test expects a
                    // single timer for both.
                    window.move(window.pos() + QPoint(30, 20));
                    window.resize(window.size() + QSize(40, 10));
                },
                kPrefsFileName},
        CChange{"MusicTurnedOff", [](CMainWindow& window) { test::TriggerCommand(window, kCmdMusicOn); },
                kMusicPrefsFileName}),
    [](const auto& info) { return std::string(info.param.what); });

// Counterpart of the untouched window: the same pointer move arms a save once a piece is held.
TEST_F(MainWindowSaves, AHeldPieceFollowingThePointerIsAChange)
{
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    // Writes out the change made by taking the piece. With no timer left, one found after the move
    // can only come from the move.
    Saver().OnTick();
    ASSERT_TRUE(Has(kGameFileName));
    ASSERT_TRUE(SaverTimers().empty());
    MovePointer(window);
    EXPECT_EQ(SaverTimers(), std::vector<int>{CDelayedSave::kDelayMs});
}

TEST_F(MainWindowSaves, AnOptionChangedWhileRunningReachesTheSettingsAtTheTick)
{
    CMainWindow& window = OpenWindow();
    test::TriggerCommand(window, kCmdSoundOn);
    // An invalid value means that the key has never been stored, so the command alone has not
    // reached the settings.
    EXPECT_FALSE(Setting(test::kPrefFlagsKey).isValid());
    Saver().OnTick();
    // Only the sound bit is cleared; the other options must keep their default bits.
    EXPECT_EQ(Setting(test::kPrefFlagsKey).toInt(), kDefaultPrefFlags & ~kPrefSound);
}

// The recording in progress is kept with the saved game, so that a game
// resumed after a kill goes on being recorded.
TEST_F(MainWindowSaves, TheTickKeepsTheRecordingInProgressWithTheSavedGame)
{
    std::filesystem::create_directory(Folder() / "replays");
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    Saver().OnTick();
    EXPECT_TRUE(Has(kGameFileName));
    const CReplayFile file = LoadReplayFile(Folder() / "replays" / kRecordingInProgressName);
    // The file has to be whole before its replay is used, and the next check keeps back() from
    // being called on an empty list.
    ASSERT_EQ(file.condition, EFileCondition::Whole);
    ASSERT_FALSE(file.replay->inputs.empty());
    EXPECT_EQ(file.replay->inputs.back().move, EReplayMove::Take);

    // A tick with the saved game unchanged leaves the recording alone too.
    std::filesystem::remove(Folder() / "replays" / kRecordingInProgressName);
    // The removed file serves as a probe: had this tick written the recording, the file would be
    // back. The drop below changes the game, and the tick after it writes the file again.
    Saver().OnTick();
    EXPECT_FALSE(std::filesystem::exists(Folder() / "replays" / kRecordingInProgressName));
    test::DropOnCell(window, 5, 5);
    Saver().OnTick();
    EXPECT_TRUE(std::filesystem::exists(Folder() / "replays" / kRecordingInProgressName));
}

// A tick that falls into a dialog must neither write nor lose the change: the save stays due and
// is armed again when the dialog ends.
TEST_F(MainWindowSaves, ATickDuringAModalDialogWaitsForItsEnd)
{
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    // The box lives on the stack and is destroyed at the end of the test, before its parent window
    // could delete it as a child.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Zantrel!"), QStringLiteral("a dialog"),
                    QMessageBox::Ok, &window);
    // Set before show(), as Qt ignores a change of modality on a visible window. show() is used
    // instead of exec() so that the test itself goes on running.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QApplication::processEvents();
    // Without an active modal widget the tick below would prove nothing.
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    Saver().OnTick();
    EXPECT_TRUE(Entries(Folder()).empty()) << "not in the middle of a dialog";
    EXPECT_FALSE(Saver().IsArmed());
    box.close();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(SaverTimers(), std::vector<int>{CDelayedSave::kDelayMs}) << "armed again by the dialog's end";
    Saver().OnTick();
    EXPECT_TRUE(Has(kGameFileName));
}

// Starts with the list Classic, Crafted and a saved game whose level is also called Crafted, so
// that scores can pass between the game and entry 1.
class MainWindowLevelSaves : public MainWindowSaves {
  protected:
    void SetUp() override
    {
        // The base comes first, since the files and the setting below go into the surroundings it
        // prepares. A test may overwrite these files as long as it has not opened its window.
        MainWindowSaves::SetUp();
        test::WriteLevelFile({test::ClassicLevel(), CraftedLevel()});
        // Counted from zero: 1 selects Crafted, the second level written above.
        SetSetting(test::kCurrentStyleKey, 1);
        WriteFile(kGameFileName, test::SavedGameBytes(ScoringGame()));
    }
    // Reads the file afresh on every call, so it shows what is on disk and not the list the window
    // holds in memory.
    CLevelList ReadLevels() const
    {
        CLevelList levels;
        LoadLevelFile(Folder(), levels);
        return levels;
    }
};

TEST_F(MainWindowLevelSaves, AScoreThatEntersTheTableIsInTheLevelFileAtOnce)
{
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    test::DropOnCell(window, 2, 0);
    const int score = window.Game().GetScore();
    // Without a score there would be nothing to offer to the table, and no dialog to drive.
    ASSERT_GT(score, 0);
    const std::vector<std::uint8_t> before = ReadFile(kLevelFileName);
    // "New" offers the score to the table.
    QPushButton* newButton = test::FindButton(window, QStringLiteral("New"));
    ASSERT_NE(newButton, nullptr);
    // The first function brings the dialog up and the second works in it. An ASSERT inside the
    // second leaves only that function, so the result is checked again after the call.
    const bool closed = DriveModal([&] { QTest::mouseClick(newButton, Qt::LeftButton); },
                                   [](QWidget& dialog) {
                                       auto* table = dynamic_cast<CHighScoreDialog*>(&dialog);
                                       ASSERT_NE(table, nullptr);
                                       TypeKeys(dialog, QStringLiteral("Zed"));
                                       QTest::mouseClick(&Controls(*table).OkayButton(), Qt::LeftButton);
                                   });
    ASSERT_TRUE(closed);
    // Read while the window is still open and without any OnTick(), which is what makes the save
    // immediate.
    const std::vector<std::uint8_t> saved = ReadFile(kLevelFileName);
    EXPECT_NE(saved, before);
    const CLevelList levels = ReadLevels();
    ASSERT_EQ(levels.GetCount(), 2);
    EXPECT_EQ(levels.GetAt(1).m_scores[0], score);
    EXPECT_EQ(levels.GetAt(1).GetHighScores().names[0], "Zed");
    CloseWindow();
    EXPECT_EQ(ReadFile(kLevelFileName), saved) << "the exit writes the same bytes";
}

// The start merges the saved game's table into the list's: the saved game
// must not keep scores the player has cleared, or a kill would bring them back.
TEST_F(MainWindowLevelSaves, ClearedScoresAreInTheSavedGameAsSoonAsTheTableCloses)
{
    test::CCraftedGame saved = ScoringGame();
    saved.level.SetHighScores({{"Ann", "Bob", "Nobody", "Nobody", "Nobody"}, {500, 300, 0, 0, 0}});
    WriteFile(kGameFileName, test::SavedGameBytes(saved));
    CMainWindow& window = OpenWindow();
    // Shows that the scores did arrive at the start; otherwise finding zeros at the end would mean
    // nothing.
    ASSERT_EQ(window.Game().m_level.m_scores[0], 500);
    const bool closed =
        DriveModal([&] { test::TriggerCommand(window, kCmdShowHighScores); },
                   [](QWidget& dialog) {
                       auto* table = dynamic_cast<CHighScoreDialog*>(&dialog);
                       ASSERT_NE(table, nullptr);
                       QTest::mouseClick(&Controls(*table).ClearScoresButton(), Qt::LeftButton);
                       QTest::mouseClick(&Controls(*table).OkayButton(), Qt::LeftButton);
                   });
    ASSERT_TRUE(closed);
    // Lets the event loop run for a moment so that work queued by the closing dialog can finish.
    // No OnTick() is called in this test.
    QTest::qWait(20);
    CRandom random;
    CGame resumed(random);
    ASSERT_EQ(LoadGameFile(Folder(), resumed), EFileCondition::Whole);
    EXPECT_EQ(resumed.m_level.m_scores[0], 0) << "the saved game holds the cleared table";
    // Both copies have to be cleared, because the next start merges them: 500 left in either one
    // would return.
    EXPECT_EQ(ReadLevels().GetAt(1).m_scores[0], 0);
}

// The dialog is accepted unchanged, so the new level keeps its suggested name and goes to the end
// of the list. Deleting "this level" then removes that same entry, which shows that adding it also
// made it the current one.
TEST_F(MainWindowLevelSaves, AddingOrDeletingALevelIsInTheLevelFileAtOnce)
{
    CMainWindow& window = OpenWindow();
    const bool closed = DriveModal([&] { test::TriggerCommand(window, kCmdAddNewLevel); },
                                   [](QWidget& dialog) {
                                       auto* design = dynamic_cast<CGameDesignDialog*>(&dialog);
                                       ASSERT_NE(design, nullptr);
                                       QTest::mouseClick(&Controls(*design).OkayButton(), Qt::LeftButton);
                                   });
    ASSERT_TRUE(closed);
    EXPECT_EQ(ReadLevels().GetNames(), (CNames{"Classic", "Crafted", "New Level"}));
    test::TriggerCommand(window, kCmdDeleteThisLevel);
    EXPECT_EQ(ReadLevels().GetNames(), (CNames{"Classic", "Crafted"}));
    const std::vector<std::uint8_t> saved = ReadFile(kLevelFileName);
    CloseWindow();
    EXPECT_EQ(ReadFile(kLevelFileName), saved);
}

// A saved game and the current list entry of the same name each won scores
// the other lacks (a list restored from a backup, a table shared through a
// link): the start merges them, and neither loses one.
TEST_F(MainWindowLevelSaves, TheBetterScoresOfBothTablesSurviveTheStart)
{
    test::CCraftedGame saved = ScoringGame();
    saved.level.SetHighScores({{"Ann", "Bob", "Nobody", "Nobody", "Nobody"}, {500, 300, 0, 0, 0}});
    WriteFile(kGameFileName, test::SavedGameBytes(saved));
    // The entry shares Ann's 500 with the saved game, while Max and Cy exist only here and Bob
    // only there.
    CLevel entry = CraftedLevel();
    entry.SetHighScores({{"Max", "Ann", "Cy", "Nobody", "Nobody"}, {900, 500, 100, 0, 0}});
    test::WriteLevelFile({test::ClassicLevel(), entry});

    CMainWindow& window = OpenWindow();
    // Sorted by score, the rows are Max 900, Ann 500, Bob 300 and Cy 100. Ann's row is in both
    // tables but counts once, and a single empty row fills the fifth place.
    const CHighScoreTable merged{{"Max", "Ann", "Bob", "Cy", "Nobody"}, {900, 500, 300, 100, 0}};
    EXPECT_EQ(window.Game().m_level.GetHighScores().scores, merged.scores);
    EXPECT_EQ(window.Game().m_level.GetHighScores().names, merged.names);
    // The list in memory is merged at the start as well, not only the level in play; the file is
    // checked after the exit.
    EXPECT_EQ(Controls(window).Levels().GetAt(1).GetHighScores().names, merged.names);
    CloseWindow();
    EXPECT_EQ(ReadLevels().GetAt(1).GetHighScores().scores, merged.scores);
    EXPECT_EQ(ReadLevels().GetAt(0).GetHighScores().scores, test::ClassicLevel().GetHighScores().scores);
}

TEST_F(MainWindowLevelSaves, ASavedGameOfAnotherNameMergesNothing)
{
    test::CCraftedGame saved = ScoringGame();
    // The rules stay those of Crafted, so the name alone keeps the tables apart.
    saved.level.SetName("Elsewhere");
    saved.level.SetHighScores({{"Ann", "Nobody", "Nobody", "Nobody", "Nobody"}, {500, 0, 0, 0, 0}});
    WriteFile(kGameFileName, test::SavedGameBytes(saved));
    CMainWindow& window = OpenWindow();
    EXPECT_EQ(Controls(window).Levels().GetAt(1).GetHighScores().scores,
              CraftedLevel().GetHighScores().scores);
    // The game in play still keeps the table it was saved with.
    EXPECT_EQ(window.Game().m_level.m_scores[0], 500);
}

// Every test program runs with a session bus address that fails at once.
TEST(TestEnvironment, NoTestWaitsForASessionBus)
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Stops here if the variable is missing, which tells that case apart from a wrong address.
    ASSERT_NE(address, nullptr);
    EXPECT_STREQ(address, "disabled:");
}

} // namespace
} // namespace zantrel::test
