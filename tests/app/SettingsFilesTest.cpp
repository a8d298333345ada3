// What one window leaves in its folder and settings, and what the next window
// in the same folder makes of it.

#include <QApplication>
#include <QComboBox>
#include <QMoveEvent>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "files/FileNames.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"
#include "files/PrefsFile.h"
#include "view/BackgroundPatterns.h"
#include "view/BoardView.h"
#include "view/ScoreDisplay.h"

namespace zantrel::test {
namespace {

using test::CMainWindowTest;
using test::Entries;
using test::kFourFiles;
using test::RecordBytes;

// Windows are opened and closed one after another on the same folder and settings, and each test
// checks what passes from one to the next. A usual test prepares files or settings, opens a
// window, changes something, closes it, and then reads the files or opens a second window. Values
// needed for the comparison are copied before CloseWindow(), because references into the first
// window do not outlive it. Files prepared by hand must be in place before OpenWindow(), which
// takes them in.
constexpr int kRed = 0;

// A 12 x 12 board that clears 2 x 1 rectangles, red at (1, 0), and a queue of
// single cells headed by a red one: dropping it on (2, 0) scores.
test::CCraftedGame ScoringGame()
{
    test::CCraftedGame game;
    game.level = MakeLevel({.name = "Crafted", .colours = 6, .board = 12, .rectWidth = 2, .rectHeight = 1});
    game.board.Reset(12, 12);
    game.board.CellAt(1, 0).Set(kRed);
    // The remainder keeps colours within the level's six and makes piece 0 red, the one that fits
    // beside the red cell.
    for (int i = 0; i < CGame::kQueueLength; ++i)
        game.queue.push_back(test::SingleCell(i % 6));
    return game;
}

// Each entry gets different values in all three channels, so swapped entries or channels would be
// noticed. Entry 3, for example, is (30, 23, 197).
CBoardView::CColourTable OwnColours()
{
    CBoardView::CColourTable colours;
    for (int i = 0; i < CBoardView::kColourCount; ++i)
        colours[static_cast<std::size_t>(i)] = Rgb(10 * i, 20 + i, 200 - i);
    return colours;
}

// Five scores above zero in falling order, the order a table keeps, so they can be compared row by
// row after a save.
CHighScoreTable WonScores()
{
    CHighScoreTable table;
    table.names = {"Ann", "Bob", "Cy", "Di", "Ed"};
    table.scores = {900, 700, 500, 300, 100};
    return table;
}

class MainWindowFiles : public CMainWindowTest {
  protected:
    // Reads from disk, so tests call it after CloseWindow() to see what the exit wrote.
    CLevelList ReadLevels() const
    {
        CLevelList levels;
        LoadLevelFile(Folder(), levels);
        return levels;
    }
};

TEST_F(MainWindowFiles, ClosingWritesTheFourFilesAndTheTwoSettingsValues)
{
    test::TakePiece(OpenWindow());
    CloseWindow();
    // Compares the whole set of names, so an extra file left in the folder fails as well as a
    // missing one.
    EXPECT_EQ(Entries(Folder()), kFourFiles);
    for (const std::string& name : kFourFiles)
        EXPECT_TRUE(std::filesystem::is_regular_file(Folder() / name)) << name;
    EXPECT_TRUE(Setting(test::kCurrentStyleKey).isValid());
    EXPECT_TRUE(Setting(test::kPrefFlagsKey).isValid());
}

// No save tick is run here, so this shows that the changes themselves write nothing, neither to
// the folder nor to the settings.
TEST_F(MainWindowFiles, NothingIsWrittenWhileTheWindowRuns)
{
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    test::TriggerCommand(window, kCmdSoundOn);
    QApplication::processEvents();
    EXPECT_TRUE(Entries(Folder()).empty());
    EXPECT_FALSE(Setting(test::kPrefFlagsKey).isValid());
}

TEST_F(MainWindowFiles, TheNextWindowResumesTheGameWithTheHeldPieceAtTheHeadOfTheQueue)
{
    // The crafted game makes the score certain: the red piece at the head of its queue clears a
    // rectangle at (2, 0).
    WriteFile(kGameFileName, test::SavedGameBytes(ScoringGame()));
    CMainWindow& first = OpenWindow();
    test::TakePiece(first);
    test::DropOnCell(first, 2, 0);
    const int score = first.Game().GetScore();
    ASSERT_GT(score, 0);
    // A second piece is taken so that the window closes with one in hand, the case this test is
    // about.
    test::TakePiece(first);
    ASSERT_EQ(first.Game().GetMode(), kModeHolding);
    // Copies, not references: the first window is gone when they are compared.
    const CPiece held = first.Game().GetHeldPiece();
    const CBoard board = first.Game().GetBoard();
    CloseWindow();

    CMainWindow& second = OpenWindow();
    EXPECT_EQ(second.Game().GetMode(), kModeChoosing);
    // One more than usual, since the held piece returns to the front of a full queue.
    EXPECT_EQ(second.Game().GetQueueLength(), CGame::kQueueLength + 1);
    // Stops the test before the pointer is used below.
    ASSERT_NE(second.Game().GetQueuePiece(0), nullptr);
    EXPECT_EQ(second.Game().GetQueuePiece(0)->m_cells, held.m_cells);
    EXPECT_EQ(second.Game().GetScore(), score);
    // The display shows a resumed score at its next tick, in one step.
    EXPECT_EQ(Controls(second).ScoreDisplay().Target(), score);
    Controls(second).ScoreDisplay().OnTimer(CScoreDisplay::kCountUpTimerId);
    EXPECT_EQ(Controls(second).ScoreDisplay().Shown(), score);
    EXPECT_TRUE(second.Game().GetBoard() == board);
    EXPECT_EQ(second.Game().m_level.GetName(), "Crafted");
    // A resumed game has nothing to undo.
    EXPECT_FALSE(second.Game().IsUndoAvailable());
}

TEST_F(MainWindowFiles, ColoursPatternMusicAndFramePlacementComeBack)
{
    CMainWindow& first = OpenWindow();
    // Colours() gives access to the view's own table, so the assignment changes the window
    // directly.
    Controls(first).BoardView().Colours() = OwnColours();
    Controls(first).BoardView().SetBackgroundPattern(5);
    test::TriggerCommand(first, kCmdMusicOn);
    first.move(60, 70);
    first.resize(640, 480);
    // The move and resize have to be handled before the frame is read and the window closes.
    QApplication::processEvents();
    const QRect frame = first.frameGeometry();
    CloseWindow();

    CMainWindow& second = OpenWindow();
    EXPECT_EQ(Controls(second).BoardView().Colours(), OwnColours());
    EXPECT_EQ(Controls(second).BoardView().BackgroundPattern(), 5);
    EXPECT_FALSE(Controls(second).IsMusicOn());
    EXPECT_EQ(second.frameGeometry(), frame);
}

// Closed normal or maximised, the window comes back normal at its normal frame.
class MainWindowClosedFrame : public MainWindowFiles, public ::testing::WithParamInterface<bool> {};

// With the parameter true the window is closed while maximised, and the frame noted before that
// must still be the one that comes back.
TEST_P(MainWindowClosedFrame, ComesBackRestoredAtItsNormalFrame)
{
    const bool maximised = GetParam();
    CMainWindow& first = OpenWindow();
    first.move(60, 70);
    first.resize(640, 480);
    QApplication::processEvents();
    const QRect frame = first.frameGeometry();
    if (maximised) {
        first.showMaximized();
        // If both frames were equal, the comparison at the end could not tell the normal one from
        // the maximised one.
        QApplication::processEvents();
        ASSERT_TRUE(first.isMaximized());
        ASSERT_NE(first.frameGeometry(), frame);
    }
    CloseWindow();

    CMainWindow& second = OpenWindow();
    EXPECT_FALSE(second.isMaximized());
    EXPECT_EQ(second.frameGeometry(), frame);
}

// Bool() runs the test with false and then true, named Normal and Maximised.
INSTANTIATE_TEST_SUITE_P(States, MainWindowClosedFrame, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Maximised" : "Normal"); });

// A window manager that restores a maximised window reports the normal state
// first and the normal geometry after it: in between, the maximised geometry
// is still in place and is no normal frame.
TEST_F(MainWindowFiles, TheMaximisedGeometrySeenJustAfterARestoreIsNotTheNormalFrame)
{
    CMainWindow& first = OpenWindow();
    first.move(60, 70);
    first.resize(640, 480);
    QApplication::processEvents();
    const QRect frame = first.frameGeometry();
    first.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(first.isMaximized());
    const QRect maximised = first.geometry();

    // Changes only the state the widget reports and leaves its geometry alone, which recreates the
    // moment between the two reports.
    first.overrideWindowState(Qt::WindowNoState);
    // Old and new position are equal: the event only gives the window an occasion to note its
    // frame while the wrong geometry is in place.
    QMoveEvent move(first.pos(), first.pos());
    QApplication::sendEvent(&first, &move);
    // Confirms that the in-between moment was reached; otherwise the final check could pass for
    // another reason.
    ASSERT_EQ(first.geometry(), maximised) << "still the maximised geometry";
    CloseWindow();

    EXPECT_EQ(OpenWindow().frameGeometry(), frame);
}

TEST_F(MainWindowFiles, WithoutPrefsTheFrameStartsAt10And10Sized400By320)
{
    CMainWindow& window = OpenWindow();
    // Position and size are those of the outer frame, including any border and title bar.
    EXPECT_EQ(window.frameGeometry(), QRect(10, 10, 400, 320));
    EXPECT_EQ(Controls(window).BoardView().Colours(), kStartUpPieceColours);
    EXPECT_EQ(Controls(window).BoardView().BackgroundPattern(), 0);
    EXPECT_TRUE(Controls(window).IsMusicOn());
}

// Whatever state "prefs.sav" records, the window starts normal at the saved rectangle.
class MainWindowSavedFrame : public MainWindowFiles, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(MainWindowSavedFrame, ComesBackRestoredAtItsNormalRectangle)
{
    CPrefsRecord prefs;
    prefs.placement.showCommand = GetParam();
    // The four numbers are left, top, right and bottom, not a size: 840 - 40 gives a width of 800
    // and 650 - 50 a height of 600.
    prefs.placement.normalRect = {40, 50, 840, 650};
    ASSERT_TRUE(StorePrefsFile(Folder(), prefs));
    CMainWindow& window = OpenWindow();
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.frameGeometry(), QRect(40, 50, 800, 600));
}

INSTANTIATE_TEST_SUITE_P(ShowCommands, MainWindowSavedFrame, ::testing::Values(kShowMaximised, kShowNormal),
                         [](const auto& info) {
                             return std::string(info.param == kShowMaximised ? "Maximised" : "Normal");
                         });

// Only the rectangle is refused. The other preferences in the same file still apply, and the exit
// replaces the bad rectangle with the frame in use.
TEST_F(MainWindowFiles, ADamagedSavedRectangleKeepsTheFirstStartFrame)
{
    // No area, inverted; one flipped bit of the bottom; far too wide; a width that
    // overflows 32 bits; off every screen.
    const CPlacementRect damaged[] = {{300, 300, 300, 100},         {10, 10, 410, 4194634},
                                      {10, 10, 1000000, 330},       {-2147483638, 10, 330, 330},
                                      {-5000, -5000, -4600, -4680}, {20000, 10, 20400, 330}};
    // The first has width 0 and height -200. In the second the bottom is 330 + 4194304, one bit
    // too many. In the fourth the width would be 330 + 2147483638 = 2147483968, just above the
    // largest 32-bit value. The last two have a normal size of 400 by 320 but lie off the screens.
    for (const CPlacementRect& rect : damaged) {
        // Adds the rectangle to any failure message, since all rounds share the same checks.
        SCOPED_TRACE(testing::Message()
                     << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom);
        CPrefsRecord prefs;
        prefs.placement.normalRect = rect;
        // Differs from the default pattern 0, so it shows that the file was read at all.
        prefs.backgroundPattern = 3;
        ASSERT_TRUE(StorePrefsFile(Folder(), prefs));
        CMainWindow& window = OpenWindow();
        EXPECT_EQ(window.frameGeometry(), QRect(10, 10, 400, 320));
        EXPECT_EQ(Controls(window).BoardView().BackgroundPattern(), 3)
            << "the rest of the file is still taken";
        CloseWindow();
        CPrefsRecord written;
        ASSERT_EQ(LoadPrefsFile(Folder(), written), EFileCondition::Whole);
        // Left and top 10 plus the size of 400 by 320 give right 410 and bottom 330.
        EXPECT_EQ(written.placement.normalRect, (CPlacementRect{10, 10, 410, 330}))
            << "the next start is sound";
    }
}

// A stored "PrefFlags" (invalid: none stored), the flags it gives and the value written back.
struct CPrefFlagsCase {
    // An invalid QVariant stands for a missing key, which is not the same as a stored 0.
    QVariant stored;
    // Expected three times: in the first window, in the settings after its exit, and in the next
    // window.
    int flags;
    const char* name;
};

// Makes GoogleTest show the case's name in its messages instead of the raw bytes of the struct.
void PrintTo(const CPrefFlagsCase& c, std::ostream* out)
{
    *out << c.name;
}

class MainWindowPrefFlags : public MainWindowFiles, public ::testing::WithParamInterface<CPrefFlagsCase> {};

// Goes round twice, so that the value written back is also proved to be read as the same flags.
TEST_P(MainWindowPrefFlags, SetsTheSixOptionsAndIsWrittenBackWithoutHigherBits)
{
    // Skipped for the Absent case, so the key stays missing and the window has to fall back on its
    // defaults.
    if (GetParam().stored.isValid())
        SetSetting(test::kPrefFlagsKey, GetParam().stored);
    EXPECT_EQ(OpenWindow().Game().GetPrefFlags(), GetParam().flags);
    CloseWindow();
    EXPECT_EQ(Setting(test::kPrefFlagsKey).toInt(), GetParam().flags);
    EXPECT_EQ(OpenWindow().Game().GetPrefFlags(), GetParam().flags);
}

// The six options take the lowest six bits, so all on is 63 and 21 is 1 + 4 + 16. Of 5 | 64 | 128
// | (1 << 20) only 5 is left, and of -1, which has all bits set, 63. Text that is no number gives
// the default 63, not 0.
INSTANTIATE_TEST_SUITE_P(Values, MainWindowPrefFlags,
                         ::testing::Values(CPrefFlagsCase{QVariant(), 63, "Absent"},
                                           CPrefFlagsCase{0, 0, "AllOff"}, CPrefFlagsCase{63, 63, "AllOn"},
                                           CPrefFlagsCase{21, 21, "SomeOn"},
                                           CPrefFlagsCase{5 | 64 | 128 | (1 << 20), 5, "HigherBitsSet"},
                                           CPrefFlagsCase{-1, 63, "EveryBitSet"},
                                           CPrefFlagsCase{QStringLiteral("lots"), 63, "NotANumber"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowFiles, AllOptionsOffComeBackOffWithTheirCheckMarks)
{
    SetSetting(test::kPrefFlagsKey, 0);
    // The first window reads the prepared 0 and writes its own value at the exit; the second shows
    // that this one is read back as all off.
    OpenWindow();
    CloseWindow();
    CMainWindow& window = OpenWindow();
    // The menu is opened first, as a player would, before the check marks are read.
    test::OpenPopup(window, "Prefs");
    for (int id : {kCmdSoundOn, kCmdScoreAnimation, kCmdFadingSectors, kCmdAnimateNewPieces,
                   kCmdRulesInCaption, kCmdStartMaximised})
        EXPECT_FALSE(Controls(window).CommandAction(id)->isChecked()) << id;
    // The caption holds the bare name because showing the rules in it is one of the options turned
    // off.
    EXPECT_EQ(window.windowTitle().toStdString(), "Zantrel!");
}

// A saved game from another level than the one "CurrentStyle" names.
class MainWindowSavedLevel : public MainWindowFiles {
  protected:
    // The list holds three levels and "CurrentStyle" points to the third, Mine. The saved game's
    // level is Crafted, so neither its name nor its rules match that entry.
    void SetUp() override
    {
        MainWindowFiles::SetUp();
        test::WriteLevelFile(
            {ClassicLevel(), TinyLevel(),
             MakeLevel({.name = "Mine", .colours = 7, .board = 20, .rectWidth = 5, .rectHeight = 2})});
        SetSetting(test::kCurrentStyleKey, 2);
        m_saved = ScoringGame();
        // A stray cell and an odd score make this game easy to tell from a fresh one.
        m_saved.board.CellAt(7, 7).Set(3);
        m_saved.score = 1234;
    }

    // Not written to disk by SetUp(), so a test can change it first, or leave it out and start
    // without a saved game.
    test::CCraftedGame m_saved;
};

TEST_F(MainWindowSavedLevel, TheSavedGamesLevelIsPlayedWhateverTheListEntryHolds)
{
    WriteFile(kGameFileName, test::SavedGameBytes(m_saved));
    CMainWindow& window = OpenWindow();
    // Comparing the stored form covers all the fields a level record holds in one step.
    EXPECT_EQ(RecordBytes(window.Game().m_level), RecordBytes(m_saved.level));
    // These are the rules of Crafted; Mine would read 7 colours and 5 x 2.
    EXPECT_EQ(window.windowTitle().toStdString(), "Zantrel!   ( 6 colours, Make 2 x 1 rectangle )");
    EXPECT_TRUE(window.Game().GetBoard() == m_saved.board);
    EXPECT_EQ(window.Game().GetScore(), 1234);
    EXPECT_EQ(window.Game().GetQueueLength(), CGame::kQueueLength);
    // The list and the selector still point at entry 2, although the level in play comes from the
    // saved game.
    EXPECT_EQ(Controls(window).Levels().GetCurrentLevel(), 2);
    EXPECT_EQ(Controls(window).LevelSelector().currentIndex(), 2);
}

TEST_F(MainWindowSavedLevel, ScoresOfASavedLevelOfAnotherNameStayOutOfTheList)
{
    WriteFile(kGameFileName, test::SavedGameBytes(m_saved));
    // Setting the table on the level in play stands in for winning these scores.
    OpenWindow().Game().m_level.SetHighScores(WonScores());
    CloseWindow();
    const CLevelList levels = ReadLevels();
    ASSERT_EQ(levels.GetCount(), 3);
    // Entry 2 was written without scores of its own, so it must still hold the table of a new
    // level.
    EXPECT_EQ(levels.GetAt(2).GetHighScores().scores, CLevel().GetHighScores().scores);
}

TEST_F(MainWindowSavedLevel, ScoresOfASavedLevelOfTheSameNameReachTheEntryButNotItsRules)
{
    // The name is now the only thing the saved level shares with entry 2, and it is enough for the
    // scores to pass.
    m_saved.level.SetName("Mine");
    WriteFile(kGameFileName, test::SavedGameBytes(m_saved));
    OpenWindow().Game().m_level.SetHighScores(WonScores());
    CloseWindow();
    const CLevelList levels = ReadLevels();
    ASSERT_EQ(levels.GetCount(), 3);
    EXPECT_EQ(levels.GetAt(2).GetHighScores().scores, WonScores().scores);
    EXPECT_EQ(levels.GetAt(2).GetHighScores().names, WonScores().names);
    // The entry keeps its own 7 colours and board of 20; the saved level has 6 and 12.
    EXPECT_EQ(levels.GetAt(2).m_colourCount, 7);
    EXPECT_EQ(levels.GetAt(2).m_boardSize, 20);
}

TEST_F(MainWindowSavedLevel, WithoutTheSavedGameTheNextStartPlaysTheLevelOfCurrentStyle)
{
    WriteFile(kGameFileName, test::SavedGameBytes(m_saved));
    test::TakePiece(OpenWindow());
    CloseWindow();
    // With the game gone, the stored level number decides, and it still names Mine: board width
    // 20, score 0 and a plain full queue.
    std::filesystem::remove(Folder() / kGameFileName);
    CMainWindow& window = OpenWindow();
    EXPECT_EQ(window.Game().m_level.GetName(), "Mine");
    EXPECT_EQ(window.Game().GetScore(), 0);
    EXPECT_EQ(window.Game().GetBoard().m_width, 20);
    EXPECT_EQ(window.Game().GetQueueLength(), CGame::kQueueLength);
}

TEST_F(MainWindowSavedLevel, HighScoresWonOnAListLevelAreSavedInTheLevelFile)
{
    // No saved game is in the folder here, so the window starts on entry 2 itself.
    CMainWindow& window = OpenWindow();
    window.Game().m_level.SetHighScores(WonScores());
    // Changing the level replaces the one in play, so its scores must be in the list entry by then
    // or they would be lost.
    test::ChooseLevel(window, 0);
    CloseWindow();
    const CLevelList levels = ReadLevels();
    ASSERT_EQ(levels.GetCount(), 3);
    EXPECT_EQ(levels.GetAt(2).GetHighScores().scores, WonScores().scores);
    EXPECT_EQ(Setting(test::kCurrentStyleKey).toInt(), 0);
}

TEST_F(MainWindowFiles, ALinkedFileStaysALinkAndAReadOnlyOneStaysReadOnly)
{
    // The player keeps the levels elsewhere and has made the saved game read-only.
    const std::filesystem::path elsewhere = Folder() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    test::WriteLevelFile(
        {MakeLevel({.name = "Mine", .colours = 7, .board = 20, .rectWidth = 5, .rectHeight = 2})});
    // Moves the file away so that its old name is free for the link.
    std::filesystem::rename(Folder() / kLevelFileName, elsewhere / "levels.sav");
    // A relative target is resolved from the folder that holds the link, so this leads to the file
    // just moved.
    std::filesystem::create_symlink("elsewhere/levels.sav", Folder() / kLevelFileName);
    // This first run is needed to create the saved game, as permissions can be set only on a file
    // that exists.
    test::TakePiece(OpenWindow());
    CloseWindow();
    using std::filesystem::perms;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    std::filesystem::permissions(Folder() / kGameFileName, readOnly);

    CMainWindow& window = OpenWindow();
    // Shows that the list was loaded through the link, before anything is written.
    EXPECT_EQ(test::SelectorItems(window), std::vector<std::string>{"Mine"});
    window.Game().m_level.SetHighScores(WonScores());
    CloseWindow();
    // A save that replaced the name with a new file would leave a regular file here and the
    // player's own copy unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(Folder() / kLevelFileName));
    CLevelList levels;
    ASSERT_EQ(LoadLevelFile(Folder(), levels), EFileCondition::Whole);
    ASSERT_EQ(levels.GetCount(), 1);
    EXPECT_EQ(levels.GetAt(0).GetHighScores().scores, WonScores().scores) << "written through the link";
    // Compares the permissions alone: the owner, the group and others may still read, and nobody
    // may write.
    EXPECT_EQ(std::filesystem::status(Folder() / kGameFileName).permissions(), readOnly);
}

} // namespace
} // namespace zantrel::test
