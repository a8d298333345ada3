// The level list through the main window: the selector, choosing and deleting
// levels, the current level at start-up and the high scores that follow a level.

#include <QComboBox>
#include <QPushButton>
#include <ostream>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "files/FileNames.h"

namespace zantrel::test {
namespace {

using test::CMainWindowTest;
using test::RecordBytes;
using CNames = std::vector<std::string>;

// Two levels that come with the game, then two of the player's.
std::vector<CLevel> FourLevels()
{
    // Tests address these entries by index, so the order matters: Classic is 0, Tiny 1, Mine 2 and
    // Yours 3. The deletion tests count on 1 being refused and on 2 and 3 being accepted.
    return {ClassicLevel(), TinyLevel(),
            MakeLevel({.name = "Mine", .colours = 7, .board = 20, .rectWidth = 5, .rectHeight = 2}),
            MakeLevel({.name = "Yours", .colours = 10, .board = 24, .rectWidth = 6, .rectHeight = 1})};
}

// A table that a test puts on the played level as if the player had won it. Names and scores go
// together by position, from the highest score down.
CHighScoreTable WonScores()
{
    CHighScoreTable table;
    table.names = {"Ann", "Bob", "Cy", "Di", "Ed"};
    table.scores = {900, 700, 500, 300, 100};
    return table;
}

// Each test starts with the four levels on disk and no window open. Settings, and a changed
// m_levels written out again, must therefore be in place before OpenWindow(), because the window
// takes them up as it starts.
class MainWindowLevels : public CMainWindowTest {
  protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base class has to be called by
        // hand.
        CMainWindowTest::SetUp();
        test::WriteLevelFile(m_levels);
    }

    // The window plays entry n, a copy of it, in a new game.
    void ExpectNewGameOn(int n)
    {
        // The expected entry comes from m_levels, not from the window, so a test that changes the
        // window's list must change m_levels to match. at() throws on an index outside the list
        // instead of reading past it.
        const CLevel& entry = m_levels.at(static_cast<std::size_t>(n));
        // Comparing RecordBytes covers more than the name, which is printed only to identify a
        // failure.
        EXPECT_EQ(RecordBytes(Window().Game().m_level), RecordBytes(entry)) << entry.GetName();
        EXPECT_EQ(Controls(Window()).Levels().GetCurrentLevel(), n);
        EXPECT_EQ(Controls(Window()).LevelSelector().currentIndex(), n);
        // A game with a piece in hand is in kModeHolding. Tests that take a piece first can
        // therefore tell from this mode that a new game really began.
        EXPECT_EQ(Window().Game().GetMode(), kModeChoosing);
        EXPECT_EQ(Window().Game().GetScore(), 0);
        EXPECT_EQ(Window().Game().GetBoard().m_width, entry.m_boardSize);
        EXPECT_EQ(Window().Game().GetQueueLength(), CGame::kQueueLength);
        EXPECT_FALSE(Controls(Window()).UndoButton().isEnabled());
    }

    // The test's own model of the level file. Changing it has no effect on the window until
    // WriteLevelFile() is called and a window is opened afterwards.
    std::vector<CLevel> m_levels = FourLevels();
};

TEST_F(MainWindowLevels, TheSelectorListsTheNamesInFileOrder)
{
    EXPECT_EQ(test::SelectorItems(OpenWindow()), (CNames{"Classic", "Tiny", "Mine", "Yours"}));
    EXPECT_EQ(Controls(Window()).Levels().GetCount(), 4);
}

TEST_F(MainWindowLevels, StartsANewGameOnTheLevelThatCurrentStyleNames)
{
    // Set before the window opens, since the value is consulted at start-up. Index 2 is Mine, with
    // 7 colours and a 5 x 2 rectangle, which is where the numbers in the caption come from.
    SetSetting(test::kCurrentStyleKey, 2);
    OpenWindow();
    ExpectNewGameOn(2);
    EXPECT_EQ(Window().windowTitle().toStdString(), "Zantrel!   ( 7 colours, Make 5 x 2 rectangle )");
}

// A value of "CurrentStyle" and the level that it makes current.
struct CCurrentStyleCase {
    // A QVariant, so that one row can hold text where a number is expected.
    QVariant value;
    int current;
    // Becomes the suffix of the test's name, so it may hold only characters that GoogleTest
    // accepts there: no spaces and no punctuation.
    const char* name;
};

// GoogleTest finds this by the type of its argument and uses it to show the parameter in readable
// form.
void PrintTo(const CCurrentStyleCase& c, std::ostream* out)
{
    *out << c.name;
}

class MainWindowCurrentStyle : public MainWindowLevels,
                               public ::testing::WithParamInterface<CCurrentStyleCase> {};

TEST_P(MainWindowCurrentStyle, NamesTheLevelOrFallsBackToLevel0)
{
    // With a fifth entry the valid indices are 0 to 4, so 4 is the last that names a level and 5
    // the first that does not.
    m_levels.push_back(
        MakeLevel({.name = "Fifth", .colours = 4, .board = 12, .rectWidth = 3, .rectHeight = 3}));
    // SetUp has already written four levels, so the file must be written again for the fifth to be
    // seen.
    test::WriteLevelFile(m_levels);
    SetSetting(test::kCurrentStyleKey, GetParam().value);
    OpenWindow();
    ExpectNewGameOn(GetParam().current);
    CloseWindow();
    // Read only after the window has closed, since closing stores the index in use. A start with 5
    // falls back to level 0, and 0 is what the setting then holds.
    EXPECT_EQ(Setting(test::kCurrentStyleKey).toInt(), GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(Values, MainWindowCurrentStyle,
                         ::testing::Values(CCurrentStyleCase{4, 4, "LastOfFive"},
                                           CCurrentStyleCase{5, 0, "OnePastTheEnd"},
                                           CCurrentStyleCase{7, 0, "SevenOfFive"},
                                           CCurrentStyleCase{-1, 0, "Negative"},
                                           CCurrentStyleCase{QStringLiteral("two"), 0, "NotANumber"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An item of the selector and the caption that choosing it gives.
struct CChooseCase {
    int item;
    const char* caption;
};

void PrintTo(const CChooseCase& c, std::ostream* out)
{
    *out << "item " << c.item;
}

class MainWindowChooseLevel : public MainWindowLevels, public ::testing::WithParamInterface<CChooseCase> {};

TEST_P(MainWindowChooseLevel, CopiesTheLevelUpdatesTheCaptionAndStartsANewGame)
{
    CMainWindow& window = OpenWindow();
    // Taking a piece moves the game out of kModeChoosing. Without this step the mode check in
    // ExpectNewGameOn() would hold even if choosing a level left the old game running.
    test::TakePiece(window);
    ASSERT_EQ(window.Game().GetMode(), kModeHolding);
    test::ChooseLevel(window, GetParam().item);
    ExpectNewGameOn(GetParam().item);
    EXPECT_EQ(window.windowTitle().toStdString(), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Items, MainWindowChooseLevel,
                         ::testing::Values(CChooseCase{0, "Zantrel!   ( 5 colours, Make 4 x 3 rectangle )"},
                                           CChooseCase{1, "Zantrel!   ( 3 colours, Make 2 x 2 rectangle )"},
                                           CChooseCase{3, "Zantrel!   ( 10 colours, Make 6 x 1 rectangle )"}),
                         [](const auto& info) { return "Item" + std::to_string(info.param.item); });

TEST_F(MainWindowLevels, TheCaptionOfAChosenLevelLeavesTheRulesOutWhileRulesInCaptionIsClear)
{
    // 63 & ~16 is 47: the six lowest bits stay set except the one worth 16, which puts the rules
    // in the caption. With that bit clear the caption is the bare title, whichever level is
    // chosen.
    SetSetting(test::kPrefFlagsKey, 63 & ~16);
    CMainWindow& window = OpenWindow();
    test::ChooseLevel(window, 3);
    EXPECT_EQ(window.windowTitle().toStdString(), "Zantrel!");
}

TEST_F(MainWindowLevels, AnItemOutsideTheListChangesNothing)
{
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    // The list has indices 0 to 3, so 4 is the first one past its end. Qt uses -1 for "no item".
    for (int item : {-1, 4, 99}) {
        // The signal is emitted directly because a user can't pick an item that the selector
        // doesn't have.
        emit Controls(window).LevelSelector().activated(item);
        EXPECT_EQ(RecordBytes(window.Game().m_level), RecordBytes(m_levels[0])) << item;
        EXPECT_EQ(Controls(window).Levels().GetCurrentLevel(), 0) << item;
        // Still holding the piece means that the game went on and was not restarted on the same
        // level.
        EXPECT_EQ(window.Game().GetMode(), kModeHolding) << item;
    }
}

TEST_F(MainWindowLevels, HighScoresWonOnALevelComeBackWhenItIsChosenAgain)
{
    CMainWindow& window = OpenWindow();
    test::ChooseLevel(window, 2);
    // The scores go to the game's own copy of the level. The entry in the list gets them only when
    // another level is chosen, which is the step that the next lines check.
    window.Game().m_level.SetHighScores(WonScores());
    test::ChooseLevel(window, 0);
    EXPECT_EQ(window.Game().m_level.GetHighScores().scores, CLevel().GetHighScores().scores);
    // Looks at the entry itself, to show that the scores were stored in the list before the copy
    // in play was replaced.
    EXPECT_EQ(Controls(window).Levels().GetAt(2).GetHighScores().names, WonScores().names);
    test::ChooseLevel(window, 2);
    EXPECT_EQ(window.Game().m_level.GetHighScores().names, WonScores().names);
    EXPECT_EQ(window.Game().m_level.GetHighScores().scores, WonScores().scores);
}

TEST_F(MainWindowLevels, TwoLevelsOfTheSameNameKeepTheirTablesApart)
{
    // The twins differ in colours, board and rectangle but share a name. Storing or finding scores
    // by name would mix up their tables, so the entry's index has to decide.
    m_levels = {MakeLevel({.name = "Twin", .colours = 5, .board = 16, .rectWidth = 4, .rectHeight = 3}),
                MakeLevel({.name = "Twin", .colours = 6, .board = 14, .rectWidth = 3, .rectHeight = 3})};
    test::WriteLevelFile(m_levels);
    CMainWindow& window = OpenWindow();
    // No current level was set, so the window plays entry 0 and these scores belong to the first
    // twin.
    window.Game().m_level.SetHighScores(WonScores());
    test::ChooseLevel(window, 1);
    EXPECT_EQ(window.Game().m_level.GetHighScores().scores, CLevel().GetHighScores().scores);
    EXPECT_EQ(Controls(window).Levels().GetAt(1).GetHighScores().scores, CLevel().GetHighScores().scores);
    test::ChooseLevel(window, 0);
    EXPECT_EQ(window.Game().m_level.GetHighScores().scores, WonScores().scores);
}

TEST_F(MainWindowLevels, DeletingAPlayersLevelRemovesItAndMakesLevel0Current)
{
    SetSetting(test::kCurrentStyleKey, 2);
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    test::TriggerCommand(window, kCmdDeleteThisLevel);
    EXPECT_EQ(test::SelectorItems(window), (CNames{"Classic", "Tiny", "Yours"}));
    EXPECT_EQ(Controls(window).Levels().GetNames(), (CNames{"Classic", "Tiny", "Yours"}));
    // Repeats the deletion in the test's model, so that the indices in ExpectNewGameOn() again
    // match the window's list.
    m_levels.erase(m_levels.begin() + 2);
    ExpectNewGameOn(0);
    EXPECT_EQ(window.windowTitle().toStdString(), "Zantrel!   ( 5 colours, Make 4 x 3 rectangle )");
}

TEST_F(MainWindowLevels, DeletingALevelIsKeptWhenTheWindowGoes)
{
    SetSetting(test::kCurrentStyleKey, 3);
    test::TriggerCommand(OpenWindow(), kCmdDeleteThisLevel);
    CloseWindow();
    EXPECT_EQ(Setting(test::kCurrentStyleKey).toInt(), 0);
    // A second window builds its list anew from disk, so the missing fourth name shows that the
    // deletion was saved and not merely made in memory.
    EXPECT_EQ(test::SelectorItems(OpenWindow()), (CNames{"Classic", "Tiny", "Mine"}));
}

TEST_F(MainWindowLevels, ABuiltInLevelIsNotDeleted)
{
    SetSetting(test::kCurrentStyleKey, 1);
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    test::TriggerCommand(window, kCmdDeleteThisLevel);
    EXPECT_EQ(Controls(window).Levels().GetCount(), 4);
    EXPECT_EQ(Controls(window).LevelSelector().count(), 4);
    EXPECT_EQ(Controls(window).Levels().GetCurrentLevel(), 1);
    // A refused deletion must not disturb play: the piece taken before the command is still held.
    EXPECT_EQ(window.Game().GetMode(), kModeHolding);
}

TEST_F(MainWindowLevels, TheOnlyLevelIsNotDeletedEvenWhenItIsThePlayers)
{
    // This level is not built in, so the refusal can only come from its being the last one in the
    // list.
    m_levels = {MakeLevel({.name = "Alone", .colours = 6, .board = 14, .rectWidth = 3, .rectHeight = 3})};
    test::WriteLevelFile(m_levels);
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    test::TriggerCommand(window, kCmdDeleteThisLevel);
    EXPECT_EQ(test::SelectorItems(window), CNames{"Alone"});
    EXPECT_EQ(Controls(window).Levels().GetCount(), 1);
    EXPECT_EQ(window.Game().GetMode(), kModeHolding);
}

TEST_F(MainWindowLevels, ABuiltInEntryStaysWhileASavedPlayersLevelIsPlayedOverIt)
{
    test::CCraftedGame saved;
    // The level in play comes from the saved game and matches no entry, while the list's current
    // entry is still the built-in Classic. The command must not take the player's level in play as
    // leave to delete that entry.
    saved.level =
        MakeLevel({.name = "Elsewhere", .colours = 4, .board = 12, .rectWidth = 2, .rectHeight = 2});
    saved.board.Reset(12, 12);
    // The level has 4 colours, so colour % 4 keeps each queued piece within 0 to 3 however long
    // the queue is.
    for (int colour = 0; colour < CGame::kQueueLength; ++colour)
        saved.queue.push_back(test::SingleCell(colour % 4));
    WriteFile(kGameFileName, test::SavedGameBytes(saved));
    CMainWindow& window = OpenWindow();
    // Confirms that the saved game was loaded. Otherwise the rest would merely repeat the test of
    // a built-in level.
    ASSERT_EQ(window.Game().m_level.GetName(), "Elsewhere");
    test::TriggerCommand(window, kCmdDeleteThisLevel);
    EXPECT_EQ(Controls(window).Levels().GetCount(), 4);
    EXPECT_EQ(window.Game().m_level.GetName(), "Elsewhere");
}

// Derives from CMainWindowTest directly, so no level file is written and the window starts with an
// empty list.
class MainWindowNoLevels : public CMainWindowTest {};

TEST_F(MainWindowNoLevels, AnEmptyListLeavesTheSelectorEmptyAndPlaysTheDefaultLevel)
{
    CMainWindow& window = OpenWindow();
    EXPECT_EQ(Controls(window).LevelSelector().count(), 0);
    // With no entries, 0 is not a valid index, so code that uses the current level must check the
    // count first.
    EXPECT_EQ(Controls(window).Levels().GetCurrentLevel(), 0);
    EXPECT_EQ(RecordBytes(window.Game().m_level), RecordBytes(CLevel()));
    test::TakePiece(window);
    EXPECT_EQ(window.Game().GetMode(), kModeHolding);
    // With nothing in the list to delete, the command must leave the game on the default level as
    // it is.
    test::TriggerCommand(window, kCmdDeleteThisLevel);
    EXPECT_EQ(window.Game().GetMode(), kModeHolding);
    EXPECT_EQ(window.Game().m_level.GetName(), "Default");
}

} // namespace
} // namespace zantrel::test
