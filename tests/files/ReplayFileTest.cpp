/*
 * Checks recordings of games at three levels: as text, as files and by file name. FormatReplay and
 * ParseReplay are held against a text written by hand, and damaged copies of that text must be
 * refused with the line at fault. StoreReplayFile and LoadReplayFile add the conditions a file can
 * be in. A recording's name is derived from the level and an entry of its high score table, and
 * pruning relies on this to tell claimed recordings from abandoned ones.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "files/ReplayFile.h"

namespace zantrel::test {
namespace {

CReplay SmallReplay()
{
    CReplay replay;
    replay.level.m_boardSize = 8;
    replay.level.m_colourCount = 3;
    replay.level.m_shapeSet = kNoShapeSet;
    replay.level.SetName("Small Hours");
    // Above 2147483647, the largest signed 32-bit number, so the seed has to be written and parsed
    // as unsigned.
    replay.seed = 4000000000u;
    replay.score = 42;
    replay.player = "Ann";
    // Two inputs share the time 1200, because equal times are allowed and only a step back is
    // damage. The drop at 7 0 uses the last valid index on a board of 8, which lets a damage case
    // go just one past it.
    replay.inputs = {{0, EReplayMove::Take},          {350, EReplayMove::Turn},
                     {1200, EReplayMove::Drop, 7, 0}, {1200, EReplayMove::Take},
                     {1500, EReplayMove::PutBack},    {2100, EReplayMove::Undo},
                     {9000, EReplayMove::NewGame}};
    return replay;
}

// The text of SmallReplay, written out by hand from docs/replays.md.
const char* const kSmallReplayText = "zantrel-replay 1\n"
                                     "score 42\n"
                                     "player Ann\n"
                                     "level Small Hours\n"
                                     "shape-set -1\n"
                                     "two-colour-percent 50\n"
                                     "evil-percent 0\n"
                                     "colours 3\n"
                                     "board-size 8\n"
                                     "rectangle 4 3\n"
                                     "extra-evil 0\n"
                                     "seed 4000000000\n"
                                     "0 take\n"
                                     "350 turn\n"
                                     "1200 drop 7 0\n"
                                     "1200 take\n"
                                     "1500 back\n"
                                     "2100 undo\n"
                                     "9000 new\n";

TEST(ReplayText, IsWrittenLineByLineAsDocumented)
{
    // Both directions are compared with the fixed text, since a mistake made alike in writing and
    // reading would survive a mere round trip.
    EXPECT_EQ(FormatReplay(SmallReplay()), kSmallReplayText);
    const std::optional<CReplay> read = ParseReplay(kSmallReplayText);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, SmallReplay());
}

TEST(ReplayText, AChallengeAndOddNamesComeBackAsTheyWere)
{
    CReplay replay = SmallReplay();
    // The date adds a line of its own between the player and the level; a recording without one
    // leaves the line out.
    replay.challengeDate = CDate{2026, 12, 25};
    replay.level.SetName("Tab\there \\ back\nslash");
    // Bytes outside ASCII and the control byte 0x7F. How they are written is not checked here,
    // only that they come back.
    replay.player = "\xE9t\xE9 \x7F";
    replay.level.m_extraEvil = true;
    const std::string text = FormatReplay(replay);
    // Tab, backslash and newline become \x09, \x5c and \x0a. A bare newline would end the line,
    // and a bare backslash would be taken for the start of an escape.
    EXPECT_NE(text.find("challenge 2026-12-25\nlevel Tab\\x09here \\x5c back\\x0aslash\n"), std::string::npos)
        << text;
    std::string problem;
    const std::optional<CReplay> read = ParseReplay(text, &problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(*read, replay);
    EXPECT_EQ(read->level.GetHighScores().names[0], "Nobody") << "a recording brings no table";
}

TEST(ReplayText, WindowsLineEndsRead)
{
    std::string crlf;
    for (const char c : std::string(kSmallReplayText))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // A text that is refused gives an empty optional, which never equals a recording, so this also
    // checks that parsing succeeded.
    EXPECT_EQ(ParseReplay(crlf), SmallReplay());
}

// One way of spoiling the good text; `what` names the case in a failure message.
struct CDamageCase {
    const char* what;
    std::string from; // a line of the good text, or empty for none
    std::string to;   // what it becomes
};

std::string Damaged(const CDamageCase& c)
{
    std::string text = kSmallReplayText;
    // With nothing to replace, the new text goes after the last input. This is how the empty line
    // and the second header are added.
    if (c.from.empty())
        return text + c.to;
    const std::size_t at = text.find(c.from);
    EXPECT_NE(at, std::string::npos) << c.from;
    return text.replace(at, c.from.size(), c.to);
}

TEST(ReplayText, ADamagedTextReadsAsNothingAndSaysWhere)
{
    // Many cases go just one step past a limit: 2147483648 for the score, 4294967296 for the seed,
    // 8 for a drop on a board of 8, 1199 after an input at 1200. The others leave out, reorder or
    // misspell a line.
    const CDamageCase cases[] = {
        {"another version", "zantrel-replay 1\n", "zantrel-replay 2\n"},
        {"no first line", "zantrel-replay 1\n", ""},
        {"a negative score", "score 42\n", "score -42\n"},
        {"a score past 32 bits", "score 42\n", "score 2147483648\n"},
        {"a score with a leading zero", "score 42\n", "score 042\n"},
        {"no score", "score 42\n", ""},
        {"a name of 40 bytes", "player Ann\n", "player " + std::string(40, 'a') + "\n"},
        {"a bad escape", "player Ann\n", "player A\\x4\n"},
        {"a raw control byte", "player Ann\n", "player A\x01nn\n"},
        {"no such day", "level Small", "challenge 2026-02-30\nlevel Small"},
        {"a shape set out of range", "shape-set -1\n", "shape-set 3\n"},
        {"colours out of range", "colours 3\n", "colours 11\n"},
        {"a board too small", "board-size 8\n", "board-size 7\n"},
        {"a rectangle of one side", "rectangle 4 3\n", "rectangle 4\n"},
        {"extra evil of 2", "extra-evil 0\n", "extra-evil 2\n"},
        {"the rules out of order", "colours 3\nboard-size 8\n", "board-size 8\ncolours 3\n"},
        {"a seed past 32 bits", "seed 4000000000\n", "seed 4294967296\n"},
        {"no seed", "seed 4000000000\n", ""},
        {"time going back", "1200 take\n", "1199 take\n"},
        {"a drop off the board", "1200 drop 7 0\n", "1200 drop 8 0\n"},
        {"a drop without its row", "1200 drop 7 0\n", "1200 drop 7\n"},
        {"an unknown input", "350 turn\n", "350 spin\n"},
        {"words after an input", "350 turn\n", "350 turn 1\n"},
        {"an input without a time", "350 turn\n", "turn\n"},
        {"an empty line", "", "\n"},
        {"no newline at the end", "9000 new\n", "9000 new"},
        {"a second header", "", "score 42\n"},
    };
    for (const CDamageCase& c : cases) {
        std::string problem;
        EXPECT_FALSE(ParseReplay(Damaged(c), &problem)) << c.what;
        EXPECT_TRUE(problem.starts_with("line ")) << c.what << ": " << problem;
    }
}

TEST(ReplayText, AShortenedTextIsDamagedUnlessItEndsAfterAnInput)
{
    // A cut inside a line would give another number, so every line ends in a newline.
    const std::string text = kSmallReplayText;
    // The header ends here. A text cut at exactly this point is a valid recording without inputs.
    const std::size_t firstInput = text.find("0 take\n");
    for (std::size_t length = 0; length < text.size(); ++length) {
        const std::optional<CReplay> read = ParseReplay(text.substr(0, length));
        // The first comparison also keeps length 0 from reaching text[length - 1]. A cut before
        // the newline is refused even though the line looks complete: "9000 new" might have been
        // longer.
        const bool afterAnInput = length >= firstInput && text[length - 1] == '\n';
        EXPECT_EQ(read.has_value(), afterAnInput) << length;
        if (read) {
            // The loop stops short of the whole text, so at least the last of the seven inputs is
            // missing.
            EXPECT_LT(read->inputs.size(), SmallReplay().inputs.size());
        }
    }
}

class ReplayFiles : public CTempFolderTest {};

TEST_F(ReplayFiles, AreWrittenIntoTheFolderAndReadBack)
{
    const std::filesystem::path file = Folder() / kReplayFolderName / "00000000-42-1.txt";
    ASSERT_TRUE(StoreReplayFile(file, SmallReplay()));
    const CReplayFile read = LoadReplayFile(file);
    EXPECT_EQ(read.condition, EFileCondition::Whole);
    EXPECT_EQ(read.replay, SmallReplay());
    EXPECT_EQ(LoadReplayFile(Folder() / "none.txt").condition, EFileCondition::Absent);
    // A folder stands at this path, so something is there but cannot be read as a file. That is
    // kept apart from a path where nothing exists.
    EXPECT_EQ(LoadReplayFile(Folder() / kReplayFolderName).condition, EFileCondition::Unreadable);
}

TEST_F(ReplayFiles, ADamagedOrHugeFileIsDamagedWithItsReason)
{
    WriteFile("bad.txt", CBytes().Text("zantrel-replay 1\nscore x\n").Get());
    CReplayFile read = LoadReplayFile(Folder() / "bad.txt");
    EXPECT_EQ(read.condition, EFileCondition::Damaged);
    EXPECT_FALSE(read.replay);
    EXPECT_EQ(read.problem, "line 2: a number expected");
    // Growing the file fills it with zero bytes to one byte past the limit. The exact reason is
    // left open and only has to be given.
    std::filesystem::resize_file(Folder() / "bad.txt", kMaxReplayFileSize + 1);
    read = LoadReplayFile(Folder() / "bad.txt");
    EXPECT_EQ(read.condition, EFileCondition::Damaged);
    EXPECT_FALSE(read.problem.empty());
}

// The scores go in directly and keep the order given, so callers list them from highest to lowest.
CLevel LevelWithScores(const std::string& name, std::array<std::int32_t, kHighScoreCount> scores)
{
    CLevel level;
    level.SetName(name);
    level.m_scores = scores;
    return level;
}

TEST(ReplayNames, FollowTheirEntryAsTheTableMoves)
{
    CLevel level = LevelWithScores("Default", {90, 50, 50, 20, 0});
    CHighScoreTable table = level.GetHighScores();
    // The name ends in the score and a number counted among equal scores, from 1: the two 50s at
    // places 1 and 2 get -50-1 and -50-2.
    const std::string first50 = ReplayFileName(level, table, 1);
    const std::string second50 = ReplayFileName(level, table, 2);
    EXPECT_NE(first50, second50);
    EXPECT_TRUE(first50.ends_with("-50-1.txt")) << first50;
    EXPECT_TRUE(second50.ends_with("-50-2.txt")) << second50;
    EXPECT_TRUE(IsReplayFileName(first50));
    EXPECT_EQ(ReplayFileName(level, table, 4), "") << "no score, no recording";

    // A new 60 moves both 50s down; an equal 50 goes below them.
    ASSERT_EQ(InsertScore(60, table.names, table.scores), 1);
    // The scores are now 90, 60, 50, 50, 20. Each 50 has moved down one place and keeps its name,
    // since the place in the table is not part of it; otherwise a recording would lose its entry
    // with every better score.
    EXPECT_EQ(ReplayFileName(level, table, 2), first50);
    EXPECT_EQ(ReplayFileName(level, table, 3), second50);
    // The table becomes 90, 60, 50, 50, 50 and the 20 drops out. As the new 50 comes last among
    // its equals, the names of the older two stay valid.
    ASSERT_EQ(InsertScore(50, table.names, table.scores), 4);
    EXPECT_TRUE(ReplayFileName(level, table, 4).ends_with("-50-3.txt"));

    // Other rules or another name: another recording.
    CLevel other = level;
    other.m_rectWidth = 5;
    EXPECT_NE(ReplayFileName(other, table, 2), first50);
    other = level;
    // Only the case of one letter differs, and that is enough for a different name.
    other.SetName("default");
    EXPECT_NE(ReplayFileName(other, table, 2), first50);
}

TEST(ReplayNames, OnlyOurOwnPatternCountsAsARecording)
{
    // Eight lower-case hexadecimal digits, the score and the number among equals. The second name
    // carries the largest signed 32-bit score.
    for (const char* name : {"0a1b2c3d-5-1.txt", "ffffffff-2147483647-5.txt"})
        EXPECT_TRUE(IsReplayFileName(name)) << name;
    // Each name breaks the pattern in one respect, such as a trailing character, capital digits,
    // seven digits instead of eight or an empty number.
    for (const char* name : {"0a1b2c3d-5-1.txt~", "0A1B2C3D-5-1.txt", "0a1b2c3d-5.txt", "0a1b2c3d-5-1-2.txt",
                             "0a1b2c3-5-1.txt", "notes.txt", "0a1b2c3d--1.txt", "0a1b2c3d-5-.txt"})
        EXPECT_FALSE(IsReplayFileName(name)) << name;
}

TEST_F(ReplayFiles, PruningRemovesOnlyTheRecordingsNoEntryClaims)
{
    const CLevel level = LevelWithScores("Default", {90, 50, 0, 0, 0});
    const std::set<std::string> claimed = ClaimedReplayNames({level});
    // The three places with a score of 0 claim no recording.
    ASSERT_EQ(claimed.size(), 2u);
    const std::filesystem::path replays = Folder() / kReplayFolderName;
    for (const std::string& name : claimed)
        ASSERT_TRUE(StoreReplayFile(replays / name, SmallReplay()));
    // A 40 that the claimed table does not contain stands for an entry that has since been pushed
    // out.
    const CLevel pushedOut = LevelWithScores("Default", {90, 50, 40, 0, 0});
    const std::string gone = ReplayFileName(pushedOut, pushedOut.GetHighScores(), 2);
    ASSERT_FALSE(claimed.contains(gone));
    ASSERT_TRUE(StoreReplayFile(replays / gone, SmallReplay()));
    // Holds a valid recording, so it is the name alone that keeps it from being removed.
    ASSERT_TRUE(StoreReplayFile(replays / "notes.txt", SmallReplay()));

    PruneReplays(Folder(), claimed);
    for (const std::string& name : claimed)
        EXPECT_TRUE(std::filesystem::exists(replays / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(replays / gone));
    EXPECT_TRUE(std::filesystem::exists(replays / "notes.txt")) << "not ours to remove";
    PruneReplays(Folder() / "nowhere", claimed); // no folder: nothing to do
}

} // namespace
} // namespace zantrel::test
