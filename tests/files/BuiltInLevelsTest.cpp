/*
 * Checks the text table of built-in levels and the files that must agree with it. Parser tests
 * feed lines straight to the table reader and look at the fields or at the error text. Tool tests
 * run the separate levels program through the shell with files in a temporary folder. The
 * remaining tests compare the committed table with the binary level file, the ratings page and the
 * manual, so a change to the table has to be carried over to those three.
 */
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/Archive.h"
#include "files/FileIo.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"
#include "levels/LevelTable.h"

namespace zantrel::test {
namespace {

const std::filesystem::path kSourceDir = ZANTREL_SOURCE_DIR;

std::vector<CLevel> ParseText(const std::string& text)
{
    std::istringstream in(text);
    return levels::ParseLevelTable(in);
}

// A file that cannot be opened is reported with EXPECT, since ASSERT returns without a value and
// cannot be used in a function that returns the levels.
std::vector<CLevel> CommittedTable()
{
    std::ifstream in(kSourceDir / "data/levels.txt");
    EXPECT_TRUE(in.good());
    return levels::ParseLevelTable(in);
}

// Gives back what the shell reports, where 0 means success. The single quotes keep a path with
// spaces in one piece, and error output is thrown away, so an expected refusal does not clutter
// the test log.
int RunTool(const std::filesystem::path& table, const std::filesystem::path& output)
{
    std::string command = std::string("'") + ZANTREL_LEVELS_TOOL_PATH + "' '" + table.string() + "' '" +
                          output.string() + "' 2>/dev/null";
    return std::system(command.c_str());
}

class BuiltInLevelsTest : public test::CTempFolderTest {};

std::vector<std::uint8_t> BytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

// One word for sh, whatever the text holds.
std::string ShellWord(const std::string& text)
{
    // A single quote cannot stand inside single quotes, so each one closes the word, adds an
    // escaped quote and opens it again: a'b becomes 'a'\''b'.
    std::string word = "'";
    for (char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// The comparison is byte for byte, so the committed file has to be written again by the tool
// whenever a change to the table or the tool alters its output.
TEST_F(BuiltInLevelsTest, CommittedFileIsWhatTheToolWritesFromTheTable)
{
    ASSERT_EQ(RunTool(kSourceDir / "data/levels.txt", Folder() / "gsdata.sav"), 0);
    std::optional<std::vector<std::uint8_t>> committed = ReadWholeFile(kSourceDir / "data/gsdata.sav");
    ASSERT_TRUE(committed.has_value());
    EXPECT_EQ(ReadFile("gsdata.sav"), *committed);
}

TEST_F(BuiltInLevelsTest, ToolRefusesABadTableAndWritesNothing)
{
    WriteFile("levels.txt", {'B', 'a', 'd', ' ', '|', ' ', 'S', 'm', 'a', 'l', 'l', '\n'});
    EXPECT_NE(RunTool(Folder() / "levels.txt", Folder() / "gsdata.sav"), 0);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "gsdata.sav"));
}

// The line a script evaluates: the table's words, and the simulator's arguments.
TEST(LevelTable, ListsALevelAsShellAssignments)
{
    const std::vector<CLevel> levels = ParseText("Bo's Den | Large | 60 | 10 | 8 | 18 | 5 x 1 | yes\n");
    ASSERT_EQ(levels.size(), 1u);
    // In the last assignment Large becomes its index 2 and yes becomes 1; the numbers between keep
    // the order of the columns, with 5 x 1 split in two.
    EXPECT_EQ(levels::ShellAssignments(levels[0]),
              "name='Bo'\\''s Den' shapes=Large two=60 evil=10 colours=8 board=18 target='5 x 1' extra=yes "
              "level='2 60 10 8 18 5 1 1'");
}

TEST_F(BuiltInLevelsTest, TheListedLinesEvaluateInTheShell)
{
    WriteFile("levels.txt", BytesOf("Bo's Den | Large | 60 | 10 | 8 | 18 | 5 x 1 | yes\n"
                                    "Plain | Small | 0 | 0 | 3 | 10 | 2 x 2 | no\n"));
    // The braces let both reads share one input, and being no subshell they keep the variables for
    // the checks that follow. The second line is evaluated after the first, so it must replace the
    // name already set. The whole command is then quoted as one word for an inner sh.
    const std::string command =
        std::string("'") + ZANTREL_LEVELS_TOOL_PATH + "' --list '" + (Folder() / "levels.txt").string() +
        "' > '" + (Folder() / "list").string() +
        "' && { read -r first; eval \"$first\"; read -r second; } < '" + (Folder() / "list").string() +
        "' && [ \"$name|$shapes|$target|$level\" = \"Bo's Den|Large|5 x 1|2 60 10 8 18 5 1 1\" ]" +
        " && eval \"$second\" && [ \"$name|$extra\" = \"Plain|no\" ]";
    EXPECT_EQ(std::system(("sh -c " + ShellWord(command)).c_str()), 0) << command;
}

TEST(BuiltInLevels, EightToTwelvePlayableBuiltInLevelsWithFreshTables)
{
    std::vector<CLevel> table = CommittedTable();
    EXPECT_GE(table.size(), 8u);
    EXPECT_LE(table.size(), 12u);
    std::set<std::string> names;
    for (const CLevel& level : table) {
        SCOPED_TRACE(level.GetName());
        EXPECT_TRUE(level.m_builtIn);
        EXPECT_TRUE(level.HasValidRules());
        EXPECT_TRUE(names.insert(level.GetName()).second);
        EXPECT_EQ(level.m_reserved, 1);
        CHighScoreTable scores = level.GetHighScores();
        for (int i = 0; i < kHighScoreCount; ++i) {
            EXPECT_EQ(scores.scores[i], 0);
            EXPECT_EQ(scores.names[i], "Nobody");
        }
    }
}

TEST(BuiltInLevels, CommittedFileReadsAsTheTable)
{
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(kSourceDir / "data/gsdata.sav");
    ASSERT_TRUE(bytes.has_value());
    CArchive archive(*bytes);
    CLevelList levels;
    ASSERT_TRUE(LoadLevels(archive, levels));
    EXPECT_EQ(archive.Remaining(), 0u);
    std::vector<CLevel> table = CommittedTable();
    ASSERT_EQ(levels.GetCount(), static_cast<int>(table.size()));
    for (int i = 0; i < levels.GetCount(); ++i) {
        EXPECT_EQ(levels.GetAt(i).GetName(), table[i].GetName());
        EXPECT_TRUE(levels.GetAt(i).m_builtIn);
        EXPECT_FALSE(IsDeleteLevelEnabled(levels.GetAt(i)));
    }
}

// The ratings page names the levels in the order of the table.
TEST(BuiltInLevels, RatingsPageFollowsTheTable)
{
    std::ifstream in(kSourceDir / "docs/levels.md");
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each search starts where the last name was found, so a row that comes too early in the page
    // is not seen and the test fails.
    std::size_t position = 0;
    for (const CLevel& level : CommittedTable()) {
        std::size_t found = page.find("| " + level.GetName() + " |", position);
        ASSERT_NE(found, std::string::npos) << level.GetName();
        position = found;
    }
}

// The manual's table of levels gives every level of the table, in its order,
// with its rules as the game plays them.
TEST(BuiltInLevels, ManualListsEveryLevelWithItsRules)
{
    std::ifstream in(kSourceDir / "data/Zantrelg.html");
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Indexed by the level's shape set, so the words must stay in the order of 0, 1 and 2.
    const char* const shapeSets[] = {"Small", "Medium", "Large"};
    std::size_t position = 0;
    for (const CLevel& level : CommittedTable()) {
        std::ostringstream row;
        row << "<tr><td>" << level.GetName() << "</td><td>" << shapeSets[level.m_shapeSet] << "</td><td>"
            << level.m_twoColourPercent << "</td><td>" << level.m_evilPercent << "</td><td>"
            << level.m_colourCount << "</td><td>" << level.m_boardSize << "</td><td>" << level.m_rectWidth
            << " \u00d7 " << level.m_rectHeight << "</td><td>" << (level.m_extraEvil ? "yes" : "no")
            << "</td>";
        const std::size_t found = page.find(row.str(), position);
        ASSERT_NE(found, std::string::npos) << row.str();
        position = found;
    }
}

TEST(LevelTable, ReadsEveryColumn)
{
    // These lines probe the loose format: comments and blank lines are skipped, outer spaces and a
    // carriage return drop off, and 1x24 needs no spaces. A height of 24 is read even with a board
    // of 8, so the target is not measured against the board.
    std::vector<CLevel> table = ParseText("# comment\n"
                                          "\n"
                                          "  Deep Water | Medium | 35 | 7 | 9 | 21 | 6 x 2 | yes\r\n"
                                          "Shallows|Large|0|0|1|8|1x24|no\n");
    ASSERT_EQ(table.size(), 2u);
    const CLevel& deep = table[0];
    EXPECT_EQ(deep.GetName(), "Deep Water");
    EXPECT_EQ(deep.m_shapeSet, 1);
    EXPECT_EQ(deep.m_twoColourPercent, 35);
    EXPECT_EQ(deep.m_evilPercent, 7);
    EXPECT_EQ(deep.m_colourCount, 9);
    EXPECT_EQ(deep.m_boardSize, 21);
    EXPECT_EQ(deep.m_rectWidth, 6);
    EXPECT_EQ(deep.m_rectHeight, 2);
    EXPECT_TRUE(deep.m_extraEvil);
    EXPECT_TRUE(deep.m_builtIn);
    const CLevel& shallows = table[1];
    EXPECT_EQ(shallows.m_shapeSet, 2);
    EXPECT_EQ(shallows.m_rectWidth, 1);
    EXPECT_EQ(shallows.m_rectHeight, 24);
    EXPECT_FALSE(shallows.m_extraEvil);
}

struct CBadLine {
    const char* line;
    const char* complaint;
};

// GoogleTest finds this by argument lookup and prints the complaint for a case in place of the raw
// bytes of two pointers.
void PrintTo(const CBadLine& bad, std::ostream* out)
{
    *out << bad.complaint;
}

class LevelTableBadLine : public ::testing::TestWithParam<CBadLine> {};

TEST_P(LevelTableBadLine, IsRefusedWithItsLineNumber)
{
    // The bad line is the third, after a comment and a good level, so the count would come out
    // wrong if comment lines were left out of it. The good level also takes the name Fine, which
    // the last case repeats.
    std::string text =
        "# levels\nFine | Small | 0 | 0 | 3 | 10 | 2 x 2 | no\n" + std::string(GetParam().line) + "\n";
    try {
        ParseText(text);
        FAIL() << "accepted: " << GetParam().line;
    } catch (const levels::CLevelTableError& error) {
        std::string what = error.what();
        EXPECT_EQ(what.rfind("line 3: ", 0), 0u) << what;
        EXPECT_NE(what.find(GetParam().complaint), std::string::npos) << what;
    }
}

// Some limits are tried from just outside: board 7 and target height 25 are refused, where the
// table above reads 8 and 24. Complaints repeat, as with columns, so the index goes in front to
// keep the case names unique, which GoogleTest needs.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTableBadLine,
    ::testing::Values(
        CBadLine{"Short | Small | 0 | 0 | 3 | 10 | 2 x 2", "columns"},
        CBadLine{"Long | Small | 0 | 0 | 3 | 10 | 2 x 2 | no | 1", "columns"},
        CBadLine{"Tiny | Huge | 0 | 0 | 3 | 10 | 2 x 2 | no", "shapes"},
        CBadLine{"Odd | small | 0 | 0 | 3 | 10 | 2 x 2 | no", "shapes"},
        CBadLine{"Much | Small | 101 | 0 | 3 | 10 | 2 x 2 | no", "two-colour"},
        CBadLine{"Evil | Small | 0 | 21 | 3 | 10 | 2 x 2 | no", "evil"},
        CBadLine{"None | Small | 0 | 0 | 0 | 10 | 2 x 2 | no", "colours"},
        CBadLine{"Many | Small | 0 | 0 | 11 | 10 | 2 x 2 | no", "colours"},
        CBadLine{"Small board | Small | 0 | 0 | 3 | 7 | 2 x 2 | no", "board"},
        CBadLine{"Big board | Small | 0 | 0 | 3 | 25 | 2 x 2 | no", "board"},
        CBadLine{"Word | Small | 0 | 0 | three | 10 | 2 x 2 | no", "not a number"},
        CBadLine{"Plus | Small | 0 | 0 | 3 | 10 | 2 x 2x | no", "not a number"},
        CBadLine{"Flat | Small | 0 | 0 | 3 | 10 | 0 x 2 | no", "target width"},
        CBadLine{"Tall | Small | 0 | 0 | 3 | 10 | 2 x 25 | no", "target height"},
        CBadLine{"Square | Small | 0 | 0 | 3 | 10 | 2 | no", "target"},
        CBadLine{"Maybe | Small | 0 | 0 | 3 | 10 | 2 x 2 | maybe", "extra evil"},
        CBadLine{" | Small | 0 | 0 | 3 | 10 | 2 x 2 | no", "empty"},
        CBadLine{"A name far too long for its forty byte field | Small | 0 | 0 | 3 | 10 | 2 x 2 | no", "39"},
        CBadLine{"Caf\xc3\xa9 | Small | 0 | 0 | 3 | 10 | 2 x 2 | no", "ASCII"},
        CBadLine{"Fine | Medium | 0 | 0 | 3 | 10 | 2 x 2 | no", "already used"}),
    [](const auto& info) { return std::to_string(info.index) + "_" + test::CaseName(info.param.complaint); });

// The longest name allowed, on a line that ends without a newline.
TEST(LevelTable, NameOfThirtyNineCharactersFits)
{
    std::string name(39, 'w');
    std::vector<CLevel> table = ParseText(name + " | Small | 0 | 0 | 3 | 10 | 2 x 2 | no");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].GetName(), name);
}

} // namespace
} // namespace zantrel::test
