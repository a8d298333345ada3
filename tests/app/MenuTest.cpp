// The menu bar: popups, items and ids, check marks and enabling as a popup opens,
// and what the option items change.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "app/OptionCommands.h"
#include "view/BoardView.h"
#include "view/ScoreDisplay.h"

namespace zantrel {
// Found by GoogleTest next to the row's type.
static void PrintTo(const COptionCommand& c, std::ostream* out)
{
    *out << c.text;
}
} // namespace zantrel

namespace zantrel::test {
namespace {

using test::CMainWindowTest;

// For the tests that take no parameter. The parameterised ones have fixtures of their own, since
// GoogleTest ties a suite of parameters to one fixture.
class MainWindowMenu : public CMainWindowTest {};

// Each item as "text=id", a separator as "-".
std::vector<std::string> PopupItems(QMenu& popup)
{
    // Text and command id are joined in one string, such as "Exit=32771", so that a single
    // comparison checks names, ids, order and separators, and a failure prints them readably. The
    // id is read from the action's data.
    std::vector<std::string> items;
    for (QAction* action : popup.actions())
        items.push_back(action->isSeparator()
                            ? "-"
                            : action->text().toStdString() + "=" + std::to_string(action->data().toInt()));
    return items;
}

TEST_F(MainWindowMenu, HasTheFourPopupsInOrder)
{
    // The raw texts are compared, so the "&" that marks each mnemonic is part of the expected
    // title.
    std::vector<std::string> titles;
    for (QAction* action : OpenWindow().menuBar()->actions())
        titles.push_back(action->text().toStdString());
    // Each with its mnemonic, the title's first letter: Alt+F opens File.
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Prefs", "&Level", "&Help"}));
}

// One popup and all that it should hold, in the form that PopupItems() gives.
struct CPopupCase {
    const char* title;
    std::vector<std::string> items;
};

void PrintTo(const CPopupCase& c, std::ostream* out)
{
    *out << c.title;
}

class MainWindowPopup : public CMainWindowTest, public ::testing::WithParamInterface<CPopupCase> {};

TEST_P(MainWindowPopup, HoldsItsItemsInOrderWithTheirIds)
{
    QMenu* popup = test::FindPopup(OpenWindow(), GetParam().title);
    // Stops here when no popup has the title, since the next line dereferences the pointer.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupItems(*popup), GetParam().items);
}

// The ids are written as numbers and not as the constants of CommandIds.h, so a constant that
// changes its value fails here. An item that is added, moved or renamed needs the same change in
// this table.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, MainWindowPopup,
    ::testing::Values(CPopupCase{"File", {"Exit=32771"}},
                      CPopupCase{"Prefs",
                                 {"Sound On=32773", "Music On=32795", "Score Animation=32776",
                                  "Fading Sectors=32777", "Animate New Pieces=32779",
                                  "Rules In Caption=32778", "Start Maximised=32786", "-",
                                  "Change Colours...=32789", "Set Music Folder=32796", "-",
                                  "Colour Symbols=32797", "Show Clears=32798"}},
                      CPopupCase{"Level",
                                 {"Show High Scores=32780", "Show Current Rules=32781", "-",
                                  "Add New Level=32774", "Delete This Level=32775", "-",
                                  "Watch High Scores...=32799", "Today's Challenge=32800"}},
                      CPopupCase{"Help", {"Manual=32782", "About=32784"}}),
    [](const auto& info) { return std::string(info.param.title); });

// The command ids of the option table, Music On included. The aids, such as Colour Symbols, have a
// table of their own and are not among them.
std::vector<int> OptionIds()
{
    std::vector<int> ids;
    for (const COptionCommand& option : kOptionCommands)
        ids.push_back(option.command);
    return ids;
}

TEST_F(MainWindowMenu, EachRowOfTheOptionTableIsACheckableItemOfPrefs)
{
    CMainWindow& window = OpenWindow();
    QMenu* prefs = test::FindPopup(window, "Prefs");
    ASSERT_NE(prefs, nullptr);
    // The loop below indexes the popup's actions by table row, so there must be at least as many.
    // There are more, because separators and other commands follow the options.
    ASSERT_GE(prefs->actions().size(), static_cast<qsizetype>(kOptionCommands.size()));
    // Row i of the table must be item i of the popup, so reordering the table reorders the menu as
    // well.
    for (std::size_t i = 0; i < kOptionCommands.size(); ++i) {
        const QAction* action = prefs->actions()[static_cast<qsizetype>(i)];
        EXPECT_EQ(action->data().toInt(), kOptionCommands[i].command) << i;
        EXPECT_EQ(action->text().toStdString(), kOptionCommands[i].text) << i;
        EXPECT_TRUE(action->isCheckable()) << i;
    }
}

TEST_F(MainWindowMenu, OnlyTheOptionItemsCarryCheckMarks)
{
    CMainWindow& window = OpenWindow();
    const std::vector<int> options = OptionIds();
    for (QMenu* popup : {test::FindPopup(window, "File"), test::FindPopup(window, "Prefs"),
                         test::FindPopup(window, "Level"), test::FindPopup(window, "Help")}) {
        ASSERT_NE(popup, nullptr);
        for (QAction* action : popup->actions()) {
            // A separator carries no command, so there is nothing to look up for it.
            if (action->isSeparator())
                continue;
            const int id = action->data().toInt();
            // Both kinds of switch count: a row of the option table or one of the aids. The
            // comparison works both ways, so an option without a check mark fails just as a plain
            // command with one does.
            const bool option = std::find(options.begin(), options.end(), id) != options.end() ||
                                FindAidCommand(id) != nullptr;
            EXPECT_EQ(action->isCheckable(), option) << id;
        }
    }
}

TEST_F(MainWindowMenu, EveryOptionIsCheckedByDefault)
{
    CMainWindow& window = OpenWindow();
    // Check marks are brought up to date as the popup opens, so reading them without opening it
    // could show an old state.
    test::OpenPopup(window, "Prefs");
    for (int id : OptionIds())
        EXPECT_TRUE(Controls(window).CommandAction(id)->isChecked()) << id;
}

TEST_F(MainWindowMenu, TheAidsAreUncheckedByDefaultAndEachItemTurnsOnlyItsAidOnAndOff)
{
    CMainWindow& window = OpenWindow();
    // Kept for the comparison at the end, which shows that switching the aids leaves the game's
    // saved options alone.
    const int flags = window.Game().GetPrefFlags();
    test::OpenPopup(window, "Prefs");
    for (const CAidCommand& aid : kAidCommands) {
        EXPECT_FALSE(Controls(window).CommandAction(aid.command)->isChecked()) << aid.text;
        // The row holds a pointer to a member function of the board view, which is called here on
        // this window's view.
        EXPECT_FALSE((Controls(window).BoardView().*aid.isOn)()) << aid.text;
    }
    for (const CAidCommand& aid : kAidCommands) {
        test::TriggerCommand(window, aid.command);
        // Both loops refer to rows of the same table, so equal addresses mean the same aid. That
        // aid alone is expected to be on.
        for (const CAidCommand& other : kAidCommands)
            EXPECT_EQ((Controls(window).BoardView().*other.isOn)(), &other == &aid) << other.text;
        test::OpenPopup(window, "Prefs");
        EXPECT_TRUE(Controls(window).CommandAction(aid.command)->isChecked()) << aid.text;
        // Switches the aid off again, so that the next round starts with all of them off and its
        // check of the others holds.
        test::TriggerCommand(window, aid.command);
        EXPECT_FALSE((Controls(window).BoardView().*aid.isOn)()) << aid.text;
    }
    EXPECT_EQ(window.Game().GetPrefFlags(), flags) << "the aids are no game options";
}

// The rows of the option table that are the game's options (all but music).
std::vector<COptionCommand> GameOptionCommands()
{
    // The music row has no gameOption, since its switch belongs to the window and not to the game.
    // Testing the pointer leaves it out.
    std::vector<COptionCommand> rows;
    for (const COptionCommand& option : kOptionCommands)
        if (option.gameOption)
            rows.push_back(option);
    return rows;
}

// Gives the live flag in the window's game by reference, so a test can read it or set it without
// going through the menu. The option must have a gameOption, as every row from
// GameOptionCommands() does.
bool& FlagOf(CMainWindow& window, const COptionCommand& option)
{
    return window.Game().*option.gameOption->flag;
}

class MainWindowOption : public CMainWindowTest, public ::testing::WithParamInterface<COptionCommand> {};

TEST_P(MainWindowOption, TheCheckMarkIsReadFromTheFlagAsThePopupOpens)
{
    CMainWindow& window = OpenWindow();
    test::OpenPopup(window, "Prefs");
    // Set behind the menu's back. The item can only show the change if opening the popup reads the
    // flag again.
    FlagOf(window, GetParam()) = false;
    test::OpenPopup(window, "Prefs");
    // Every option is on by default, so only the one just cleared may be unchecked. For Sound On
    // that means 32773 is unchecked and the other ids are checked.
    for (int id : OptionIds())
        EXPECT_EQ(Controls(window).CommandAction(id)->isChecked(), id != GetParam().command) << id;
    FlagOf(window, GetParam()) = true;
    test::OpenPopup(window, "Prefs");
    EXPECT_TRUE(Controls(window).CommandAction(GetParam().command)->isChecked());
}

TEST_P(MainWindowOption, TheItemInvertsOnlyItsFlag)
{
    CMainWindow& window = OpenWindow();
    test::TriggerCommand(window, GetParam().command);
    // All flags start as true, so after one command the tested flag must be false and the others
    // still true.
    for (const COptionCommand& other : GameOptionCommands())
        EXPECT_EQ(FlagOf(window, other), other.command != GetParam().command) << other.text;
    // Music is not among the game's options, so the loop above does not cover it.
    EXPECT_TRUE(Controls(window).IsMusicOn());
    test::OpenPopup(window, "Prefs");
    EXPECT_FALSE(Controls(window).CommandAction(GetParam().command)->isChecked());
    // A second use must bring the flag back, which shows that the command inverts it and does not
    // merely clear it.
    test::TriggerCommand(window, GetParam().command);
    EXPECT_TRUE(FlagOf(window, GetParam()));
}

TEST_P(MainWindowOption, AClearBitOfPrefFlagsStartsWithOnlyThatItemUnchecked)
{
    // Takes one bit out of the full set and leaves the rest. It has to be stored before the window
    // opens, because the flags are read from the settings at start-up.
    SetSetting(test::kPrefFlagsKey, kKnownPrefFlags & ~GetParam().gameOption->prefBit);
    CMainWindow& window = OpenWindow();
    EXPECT_FALSE(FlagOf(window, GetParam()));
    test::OpenPopup(window, "Prefs");
    for (int id : OptionIds())
        EXPECT_EQ(Controls(window).CommandAction(id)->isChecked(), id != GetParam().command) << id;
}

// The rows come from the table itself, so a new game option is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Flags, MainWindowOption, ::testing::ValuesIn(GameOptionCommands()),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in a test's name, so "Sound On" becomes
                             // "SoundOn".
                             std::string name = info.param.text;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(MainWindowMenu, MusicOnInvertsTheWindowsMusicSwitchAndItsCheckMark)
{
    CMainWindow& window = OpenWindow();
    // The music switch is kept by the window, so the game's flags must be the same after the
    // command as before it.
    const int flags = window.Game().GetPrefFlags();
    test::TriggerCommand(window, kCmdMusicOn);
    EXPECT_FALSE(Controls(window).IsMusicOn());
    EXPECT_EQ(window.Game().GetPrefFlags(), flags);
    test::OpenPopup(window, "Prefs");
    EXPECT_FALSE(Controls(window).CommandAction(kCmdMusicOn)->isChecked());
    test::TriggerCommand(window, kCmdMusicOn);
    EXPECT_TRUE(Controls(window).IsMusicOn());
    test::OpenPopup(window, "Prefs");
    EXPECT_TRUE(Controls(window).CommandAction(kCmdMusicOn)->isChecked());
}

TEST_F(MainWindowMenu, ScoreAnimationSetsTheScoreDisplaysRate)
{
    CMainWindow& window = OpenWindow();
    // The divisor is 20 while the animation is on and 1 while it is off. The start is asserted so
    // that the two commands after it are known to go from on to off and back.
    ASSERT_EQ(Controls(window).ScoreDisplay().Divisor(), 20);
    test::TriggerCommand(window, kCmdScoreAnimation);
    EXPECT_EQ(Controls(window).ScoreDisplay().Divisor(), 1);
    test::TriggerCommand(window, kCmdScoreAnimation);
    EXPECT_EQ(Controls(window).ScoreDisplay().Divisor(), 20);
}

TEST_F(MainWindowMenu, StartMaximisedChangesNothingInTheRunningWindow)
{
    CMainWindow& window = OpenWindow();
    const QRect frame = window.frameGeometry();
    const Qt::WindowStates states = window.windowState();
    // The option is on by default, so the first command makes it false and the second true.
    for (bool expected : {false, true}) {
        test::TriggerCommand(window, kCmdStartMaximised);
        // A change of window state or size may arrive only as an event, so pending events are
        // handled before the window is compared with its earlier state.
        QApplication::processEvents();
        EXPECT_EQ(window.Game().m_startMaximised, expected);
        EXPECT_FALSE(window.isMaximized());
        EXPECT_EQ(window.windowState(), states);
        EXPECT_EQ(window.frameGeometry(), frame);
    }
}

// "Delete This Level" follows the level being played as the popup opens.
class MainWindowDeleteItem : public CMainWindowTest {
  protected:
    void SetUp() override
    {
        CMainWindowTest::SetUp();
        // Entry 0 is built in and entry 1 is the player's, so the index that a test selects
        // decides whether deleting is offered.
        test::WriteLevelFile(
            {MakeLevel({.name = "Shipped",
                        .colours = 5,
                        .board = 16,
                        .rectWidth = 4,
                        .rectHeight = 3,
                        .builtIn = true}),
             MakeLevel({.name = "Mine", .colours = 6, .board = 14, .rectWidth = 3, .rectHeight = 3})});
    }

    // Opens the popup first because that is when the item is enabled or greyed. Reading the action
    // alone could give the answer for the level played before.
    bool DeleteEnabled()
    {
        test::OpenPopup(Window(), "Level");
        return Controls(Window()).CommandAction(kCmdDeleteThisLevel)->isEnabled();
    }
};

TEST_F(MainWindowDeleteItem, IsGreyedWhileABuiltInLevelIsPlayed)
{
    // Names the built-in entry outright, so the test does not depend on which level is current by
    // default.
    SetSetting(test::kCurrentStyleKey, 0);
    OpenWindow();
    EXPECT_FALSE(DeleteEnabled());
}

TEST_F(MainWindowDeleteItem, IsEnabledWhileAPlayersLevelIsPlayed)
{
    SetSetting(test::kCurrentStyleKey, 1);
    OpenWindow();
    EXPECT_TRUE(DeleteEnabled());
}

TEST_F(MainWindowDeleteItem, FollowsTheChosenLevel)
{
    // With no current level set, the window starts on entry 0, the built-in one, so the item is
    // greyed at first.
    OpenWindow();
    ASSERT_FALSE(DeleteEnabled());
    test::ChooseLevel(Window(), 1);
    EXPECT_TRUE(DeleteEnabled());
    // Going back shows that the item is greyed again and does not stay enabled after the player's
    // level was played.
    test::ChooseLevel(Window(), 0);
    EXPECT_FALSE(DeleteEnabled());
}

TEST_F(MainWindowDeleteItem, TheOtherItemsAreAlwaysEnabled)
{
    OpenWindow();
    // The built-in level is being played here, the very case in which the delete item is greyed,
    // so greying must not spread to these commands.
    test::OpenPopup(Window(), "Level");
    for (int id : {kCmdExit, kCmdChangeColours, kCmdSetMusicFolder, kCmdShowHighScores, kCmdShowCurrentRules,
                   kCmdAddNewLevel, kCmdManual, kCmdAbout})
        EXPECT_TRUE(Controls(Window()).CommandAction(id)->isEnabled()) << id;
}

} // namespace
} // namespace zantrel::test
