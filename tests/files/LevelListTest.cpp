/*
 * Checks how CLevelList keeps its entries in step with a separate record of the level being
 * played. Scores are won in that record and reach the list only when they are stored back into the
 * current entry. Choosing or adding a level stores back first, then moves the current position and
 * copies the new entry into the record. Deleting moves to entry zero without storing back. Play
 * puts the position and the record in step, as most of the fixture's tests need at their start.
 */
#include <climits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "files/LevelList.h"
#include "support/LevelBuilder.h"

namespace zantrel::test {
namespace {

using CNames = std::vector<std::string>;

// Works on a copy of the level's table: InsertScore makes room and returns the row the score took,
// the name goes into that row, and the table is then put back into the level.
void WinScore(CLevel& level, int score, const std::string& name)
{
    CHighScoreTable table = level.GetHighScores();
    int entry = InsertScore(score, table.names, table.scores);
    // A negative row would become a huge index in the cast below; the assertion returns from this
    // function before that.
    ASSERT_GE(entry, 0);
    table.names[static_cast<std::size_t>(entry)] = name;
    level.SetHighScores(table);
}

// Two built-in levels followed by two of the player's, the way a game folder looks
// after a while; "playing" is the game controller's record of the current level.
class LevelListTest : public ::testing::Test {
  protected:
    // The four colour counts differ, so m_colourCount tells which entry was copied into the played
    // record.
    void SetUp() override
    {
        m_levels.Append(MakeLevel({.name = "Alpha", .colours = 3, .builtIn = true}));
        m_levels.Append(MakeLevel({.name = "Beta", .colours = 4, .builtIn = true}));
        m_levels.Append(MakeLevel({.name = "Gamma", .colours = 6}));
        m_levels.Append(MakeLevel({.name = "Delta", .colours = 7}));
    }

    void Play(int position)
    {
        m_levels.SetCurrentLevel(position);
        // This is a copy, so scores won afterwards do not show in the list until they are stored
        // back.
        m_playing = m_levels.GetAt(position);
    }

    CLevelList m_levels;
    CLevel m_playing;
};

TEST_F(LevelListTest, NamesInListOrder)
{
    EXPECT_EQ(m_levels.GetNames(), (CNames{"Alpha", "Beta", "Gamma", "Delta"}));
    EXPECT_EQ(m_levels.GetCount(), 4);
}

TEST_F(LevelListTest, CurrentLevelOutsideTheListBecomesZero)
{
    // With four entries, 4 is the first position past the end.
    for (int position : {7, 4, -1, INT_MIN, INT_MAX}) {
        // Moves off zero first, so that the zero expected below comes from the refused position
        // and not from the round before.
        m_levels.SetCurrentLevel(2);
        m_levels.SetCurrentLevel(position);
        EXPECT_EQ(m_levels.GetCurrentLevel(), 0) << position;
    }
    m_levels.SetCurrentLevel(3);
    EXPECT_EQ(m_levels.GetCurrentLevel(), 3);
    EXPECT_EQ(m_levels.GetCurrentEntry()->GetName(), "Delta");
}

TEST_F(LevelListTest, RemoveAllLeavesNoCurrentEntry)
{
    m_levels.SetCurrentLevel(3);
    m_levels.RemoveAll();
    EXPECT_EQ(m_levels.GetCount(), 0);
    EXPECT_EQ(m_levels.GetCurrentLevel(), 0);
    // The position reads 0 for an empty list too, so only the null entry tells that there is no
    // current level.
    EXPECT_EQ(m_levels.GetCurrentEntry(), nullptr);
    EXPECT_THROW(m_levels.GetAt(0), std::out_of_range);
}

TEST_F(LevelListTest, StoreBackGivesTheCurrentEntryTheScoresWon)
{
    Play(2);
    WinScore(m_playing, 480, "Kim");
    EXPECT_TRUE(m_levels.StoreBackScores(m_playing));
    EXPECT_EQ(m_levels.GetAt(2).GetHighScores().scores[0], 480);
    EXPECT_EQ(m_levels.GetAt(2).GetHighScores().names[0], "Kim");
    // Only the current entry receives scores; its neighbour stays at zero.
    EXPECT_EQ(m_levels.GetAt(3).GetHighScores().scores[0], 0);
}

// A saved game from another level list: its level bears another name.
TEST_F(LevelListTest, StoreBackSkipsAnEntryOfAnotherName)
{
    m_levels.SetCurrentLevel(2);
    // The position is right and only the case of one letter differs, which is enough for the names
    // not to match.
    m_playing = MakeLevel({.name = "gamma"});
    WinScore(m_playing, 480, "Kim");
    EXPECT_FALSE(m_levels.StoreBackScores(m_playing));
    EXPECT_EQ(m_levels.GetAt(2).GetHighScores().scores[0], 0);
}

TEST_F(LevelListTest, ChoosingStoresBackThenPlaysTheChosenLevel)
{
    Play(2);
    WinScore(m_playing, 300, "Lee");
    // Gamma's 300 must be stored before Alpha is copied over the played record, or it would be
    // lost. Choosing entry 2 again below brings it back.
    ASSERT_TRUE(m_levels.ChooseLevel(0, m_playing));
    EXPECT_EQ(m_levels.GetCurrentLevel(), 0);
    EXPECT_EQ(m_playing.GetName(), "Alpha");
    EXPECT_EQ(m_playing.m_colourCount, 3);
    EXPECT_EQ(m_playing.GetHighScores().scores[0], 0);

    ASSERT_TRUE(m_levels.ChooseLevel(2, m_playing));
    EXPECT_EQ(m_playing.GetHighScores().scores[0], 300);
    EXPECT_EQ(m_playing.GetHighScores().names[0], "Lee");
}

TEST_F(LevelListTest, ChoosingTheCurrentLevelAgainStartsANewGame)
{
    Play(1);
    // The result is true although the position does not change, so it means that a level was
    // chosen, not that another one was.
    EXPECT_TRUE(m_levels.ChooseLevel(1, m_playing));
    EXPECT_EQ(m_levels.GetCurrentLevel(), 1);
}

TEST_F(LevelListTest, InvalidChoiceOnlyStoresBack)
{
    for (int item : {-1, 4, INT_MAX}) {
        // Copies entry 3 with the scores stored in earlier rounds, so the table gains another 50
        // each time. The checks therefore compare with a snapshot and not with fixed scores.
        Play(3);
        WinScore(m_playing, 50, "Max");
        CLevel before = m_playing;
        EXPECT_FALSE(m_levels.ChooseLevel(item, m_playing)) << item;
        EXPECT_EQ(m_levels.GetCurrentLevel(), 3);
        EXPECT_EQ(m_playing.GetName(), before.GetName());
        EXPECT_EQ(m_playing.m_scores, before.m_scores);
        // The choice failed, but the scores won had already been stored back.
        EXPECT_EQ(m_levels.GetAt(3).m_scores, before.m_scores);
    }
}

TEST_F(LevelListTest, LevelsOfTheSameNameKeepTheirTablesApart)
{
    // This second Gamma is entry 4. The stored position decides which entry gets the scores, since
    // the name fits both.
    m_levels.Append(MakeLevel({.name = "Gamma"}));
    Play(2);
    WinScore(m_playing, 120, "Ola");
    ASSERT_TRUE(m_levels.ChooseLevel(4, m_playing));
    EXPECT_EQ(m_playing.GetHighScores().scores[0], 0);
    WinScore(m_playing, 90, "Pat");
    ASSERT_TRUE(m_levels.ChooseLevel(0, m_playing));
    EXPECT_EQ(m_levels.GetAt(2).GetHighScores().scores[0], 120);
    EXPECT_EQ(m_levels.GetAt(4).GetHighScores().scores[0], 90);
}

TEST_F(LevelListTest, DraftStartsFromTheRulesPlayedWithAFreshTable)
{
    Play(1);
    WinScore(m_playing, 75, "Sam");
    CLevel draft = DraftNewLevel(m_playing, "New Level");
    EXPECT_EQ(draft.GetName(), "New Level");
    // Beta's colour count is carried over, while the 75 just won is not.
    EXPECT_EQ(draft.m_colourCount, 4);
    CHighScoreTable table = draft.GetHighScores();
    for (int i = 0; i < kHighScoreCount; ++i) {
        EXPECT_EQ(table.scores[i], 0);
        EXPECT_EQ(table.names[i], "Nobody");
    }
}

TEST_F(LevelListTest, AddingStoresBackAndPlaysThePlayersNewLevel)
{
    Play(1);
    WinScore(m_playing, 64, "Uma");
    CLevel designed = DraftNewLevel(m_playing, "New Level");
    designed.SetName("Mine");
    // Set on purpose: AddLevel has to clear it in the entry, as an added level is the player's and
    // must remain deletable.
    designed.m_builtIn = true;
    EXPECT_EQ(m_levels.AddLevel(designed, m_playing), 4);
    EXPECT_EQ(m_levels.GetAt(1).GetHighScores().scores[0], 64);
    EXPECT_EQ(m_levels.GetCurrentLevel(), 4);
    EXPECT_EQ(m_levels.GetNames().back(), "Mine");
    EXPECT_FALSE(m_levels.GetAt(4).m_builtIn);
    EXPECT_EQ(m_playing.GetName(), "Mine");
    EXPECT_TRUE(IsDeleteLevelEnabled(m_playing));
}

TEST(LevelList, AddingToAnEmptyListMakesEntryZeroCurrent)
{
    CLevelList levels;
    CLevel playing;
    CLevel designed = DraftNewLevel(playing, "New Level");
    // There is no current entry to store scores back to, and adding must work all the same. The
    // result is the position of the new entry.
    EXPECT_EQ(levels.AddLevel(designed, playing), 0);
    EXPECT_EQ(levels.GetCount(), 1);
    EXPECT_EQ(levels.GetCurrentLevel(), 0);
    EXPECT_EQ(playing.GetName(), "New Level");
}

TEST(LevelList, NothingToChooseOrDeleteInAnEmptyList)
{
    CLevelList levels;
    CLevel playing;
    EXPECT_FALSE(levels.StoreBackScores(playing));
    EXPECT_FALSE(levels.ChooseLevel(0, playing));
    EXPECT_FALSE(levels.DeleteLevel(0, playing));
    // The played record keeps the name it was constructed with, so none of the refused calls wrote
    // to it.
    EXPECT_EQ(playing.GetName(), "Default");
}

TEST_F(LevelListTest, DeletingThePlayersCurrentLevelMakesLevelZeroCurrent)
{
    Play(2);
    // A score high enough to show at the top of a table if deleting stored back as choosing does.
    // It must not end up in Alpha, which takes over as the current level.
    WinScore(m_playing, 999, "Val");
    ASSERT_TRUE(m_levels.DeleteLevel(2, m_playing));
    EXPECT_EQ(m_levels.GetNames(), (CNames{"Alpha", "Beta", "Delta"}));
    EXPECT_EQ(m_levels.GetCurrentLevel(), 0);
    EXPECT_EQ(m_playing.GetName(), "Alpha");
    EXPECT_EQ(m_playing.m_colourCount, 3);
    // Its table went with it: nothing was stored back.
    for (const CLevel& level : m_levels)
        EXPECT_EQ(level.GetHighScores().scores[0], 0) << level.GetName();
    // Alpha is built in, so the level now being played cannot be deleted in turn.
    EXPECT_FALSE(IsDeleteLevelEnabled(m_playing));
}

struct CDeleteCase {
    const char* what;
    int played;    // the entry copied into the played record; -1: a player's level from a saved game
    int selected;  // the selector's item
    int count;     // entries in the list, taken from the four in order
    int first = 0; // the first of the four the list takes
};

void PrintTo(const CDeleteCase& deleteCase, std::ostream* out)
{
    *out << deleteCase.what;
}

class LevelListDeleteRefused : public ::testing::TestWithParam<CDeleteCase> {};

TEST_P(LevelListDeleteRefused, NothingChanges)
{
    const CDeleteCase& deleteCase = GetParam();
    CLevelList levels;
    const CLevel all[] = {MakeLevel({.name = "Alpha", .builtIn = true}),
                          MakeLevel({.name = "Beta", .builtIn = true}), MakeLevel({.name = "Gamma"}),
                          MakeLevel({.name = "Delta"})};
    // first 2 with count 1 gives a list that holds only Gamma.
    for (int i = 0; i < deleteCase.count; ++i)
        levels.Append(all[deleteCase.first + i]);
    CLevel playing = deleteCase.played < 0 ? MakeLevel({.name = "Elsewhere"}) : all[deleteCase.played];
    // For a played value of -1 the position falls back to 0, while the played record is a level
    // that is not in the list.
    levels.SetCurrentLevel(deleteCase.played);
    const CNames names = levels.GetNames();
    // Read back after the call above, because a position of -1 has become 0 by now.
    const int current = levels.GetCurrentLevel();

    EXPECT_FALSE(levels.DeleteLevel(deleteCase.selected, playing)) << deleteCase.what;
    EXPECT_EQ(levels.GetNames(), names);
    EXPECT_EQ(levels.GetCurrentLevel(), current);
    EXPECT_EQ(playing.GetName(), deleteCase.played < 0 ? "Elsewhere" : all[deleteCase.played].GetName());
}

// Both the played record and the selected entry must be the player's. With Beta played and Gamma
// selected, the played level refuses it; with Elsewhere played and Alpha selected, the entry does.
// The last two rows select positions just outside the list of four.
INSTANTIATE_TEST_SUITE_P(Cases, LevelListDeleteRefused,
                         ::testing::Values(CDeleteCase{"built-in level played", 1, 1, 4},
                                           CDeleteCase{"built-in level played, player's selected", 1, 2, 4},
                                           CDeleteCase{"player's level played, built-in selected", -1, 0, 4},
                                           // The only entry is a player's level: only the rule
                                           // that another entry must remain refuses it.
                                           CDeleteCase{"player's level played, a single entry", -1, 0, 1, 2},
                                           CDeleteCase{"no item selected", 2, -1, 4},
                                           CDeleteCase{"item past the end", 2, 4, 4}),
                         [](const auto& info) { return test::CaseName(info.param.what); });

TEST(LevelList, OnlyEntryOfThePlayersOwnIsKept)
{
    CLevelList levels;
    levels.Append(MakeLevel({.name = "Mine"}));
    CLevel playing = levels.GetAt(0);
    // IsDeleteLevelEnabled sees only the level and not how many entries the list has, so it can
    // say yes where DeleteLevel still refuses to remove the last one.
    EXPECT_TRUE(IsDeleteLevelEnabled(playing));
    EXPECT_FALSE(levels.DeleteLevel(0, playing));
    EXPECT_EQ(levels.GetCount(), 1);
}

} // namespace
} // namespace zantrel::test
