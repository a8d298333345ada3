/*
 * Saved games are written to bytes, altered at known offsets and read back, to pin down the file
 * layout and the rule that a failed read leaves the game as it was. The offsets are built on each
 * other from the start of the file, so a change of layout moves all that follow. PlayIntoTheMiddle
 * gives a game with something to lose, StateOf takes a picture of it before and after a read, and
 * SmallGame supplies the bytes that are spoiled. The last tests do the same through real files in
 * a temporary folder.
 */
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Archive.h"
#include "files/FileIo.h"
#include "files/SavedGameFile.h"
#include "support/TemporaryFolder.h"

namespace zantrel::test {
namespace {

namespace fs = std::filesystem;

// Offsets in the file: a 4-byte file tag, then the body.
constexpr std::size_t kLevelAt = 4;
// The level record takes 300 bytes, so the board starts at 304.
constexpr std::size_t kBoardAt = kLevelAt + 300;
// A 4-byte tag word and 1024 cells of 8 bytes come before the width: 4 + 8192 = 8196.
constexpr std::size_t kWidthAt = kBoardAt + 8196;
constexpr std::size_t kHeightAt = kBoardAt + 8200;
constexpr std::size_t kQueueLengthAt = kBoardAt + 8204;
// 304 + 8204 + 4 = 8512. Offsets up to here are fixed; those after it depend on how many cells the
// pieces have.
constexpr std::size_t kFirstPieceAt = kQueueLengthAt + 4;

// Skips the board's tag word, the cells before this one and the cell's own tag word. Cell 0 has
// its colour at 304 + 4 + 4 = 312.
constexpr std::size_t ColourAt(int storageIndex)
{
    return kBoardAt + 4 + 8 * storageIndex + 4;
}
// Takes board coordinates, which may also lie in the margin around the board, such as x = -1.
constexpr std::size_t ColourOfCellAt(int x, int y)
{
    return ColourAt(CBoard::StorageIndex(x, y));
}

fs::path ExamplesDir()
{
    return fs::path(ZANTREL_SOURCE_DIR) / "tests" / "data" / "sim-examples";
}

// Throws when the file can't be read, so that a missing example fails the test instead of passing
// for an empty file.
std::vector<std::uint8_t> FileBytes(const fs::path& path)
{
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path.string());
    return *bytes;
}

// Everything a read could change.
struct GameState {
    // The level is compared by the bytes it serialises to.
    std::vector<std::uint8_t> levelRecord;
    CBoard board;
    std::vector<CPiece> queue;
    int score;
    int mode;
    CPiece held;
    bool undoAvailable;
    CBoard preClear;
    std::vector<CCellRect> cleared;

    // Compares all the fields, so a field added here joins each before-and-after check once
    // StateOf fills it.
    bool operator==(const GameState&) const = default;
};

// The game is const, so a copy of its level is serialised. The values returned must stand in the
// order of the fields of GameState, as they are matched by position.
GameState StateOf(const CGame& game)
{
    CArchive archive;
    CLevel level = game.m_level;
    level.Serialize(archive);
    std::vector<CPiece> queue;
    for (int i = 0; i < game.GetQueueLength(); ++i)
        queue.push_back(*game.GetQueuePiece(i));
    return {archive.Buffer(),       game.GetBoard(),         queue,
            game.GetScore(),        game.GetMode(),          game.GetHeldPiece(),
            game.IsUndoAvailable(), game.GetPreClearBoard(), game.GetClearedRects()};
}

// A game in the middle of things: a clear behind it, a piece in the hand.
void PlayIntoTheMiddle(CGameHarness& harness)
{
    CLevel level = MakeLevel({.shapeSet = 1,
                              .twoColour = 30,
                              .evil = 5,
                              .colours = 6,
                              .board = 8,
                              .rectWidth = 4,
                              .rectHeight = 3});
    level.SetName("Middle");
    level.SetHighScores({{"Ann", "Bob", "Cy", "Di", "Ed"}, {90, 70, 50, 30, 10}});
    // The first piece is one cell of colour 1. Dropped at (3, 2), it fills the gap in the third
    // row and completes the 4 x 3 target, which clears. The second Take then leaves the two-cell
    // piece in the hand.
    harness.Load({level,
                  BoardFromRows({"1111....", "1111....", "111.....", "........", "....5...", "........",
                                 "........", "2......."}),
                  {MakePiece({{0, 0, 1}}), MakePiece({{0, 0, 2}, {1, 0, 3}})},
                  77});
    harness.Take();
    harness.DropAt(3, 2);
    harness.Take();
}

// The crafted game whose bytes the bad-value cases change.
CCraftedGame SmallGame()
{
    // Several cases rely on these values: the cell at (3, 3) is in play, and the first piece has
    // three cells, which fixes where the second one starts.
    CBoard board = BoardFromRows(
        {"1.......", "........", "........", "...4....", "........", "........", "........", ".......2"});
    return {MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3}),
            board,
            {MakePiece({{-1, 0, 1}, {0, 0, 2}, {1, 1, 3}}, 2, 2), MakePiece({{0, 0, 9}})},
            55};
}

TEST(SavedGameLayout, AFreshGameHasAnEmptyBoardImageTenPiecesAndNoScore)
{
    CGameHarness harness(9);
    harness.game.m_level = MakeLevel({.colours = 5, .board = 8, .rectWidth = 4, .rectHeight = 3});
    harness.game.NewGame(true);
    const std::vector<std::uint8_t> bytes = SavedGameBytes(harness.game);

    EXPECT_EQ(Int32At(bytes, 0), 215538);
    EXPECT_EQ(static_cast<std::uint32_t>(Int32At(bytes, kLevelAt)), 0x0043593Cu);
    EXPECT_EQ(static_cast<std::uint32_t>(Int32At(bytes, kBoardAt)), 0x004358E4u);
    // All 1024 storage cells are checked, not just the 64 in play: the margin and the unused part
    // must be written as -1, empty, as well.
    for (int k = 0; k < 1024; ++k) {
        ASSERT_EQ(static_cast<std::uint32_t>(Int32At(bytes, kBoardAt + 4 + 8 * k)), 0x004358E0u)
            << "cell " << k;
        ASSERT_EQ(Int32At(bytes, ColourAt(k)), -1) << "cell " << k;
    }
    EXPECT_EQ(Int32At(bytes, kWidthAt), 8);
    EXPECT_EQ(Int32At(bytes, kHeightAt), 8);
    EXPECT_EQ(Int32At(bytes, kQueueLengthAt), 10);

    // Each piece: position, 16-bit cell count, then 16 bytes per cell.
    std::size_t at = kFirstPieceAt;
    for (int i = 0; i < 10; ++i) {
        const CPiece& piece = *harness.game.GetQueuePiece(i);
        EXPECT_EQ(Int32At(bytes, at), piece.GetPosition().first);
        EXPECT_EQ(Int32At(bytes, at + 4), piece.GetPosition().second);
        EXPECT_EQ(bytes[at + 8] | (bytes[at + 9] << 8), piece.GetCount());
        // The header is 4 + 4 + 2 = 10 bytes, so a piece of three cells takes 10 + 48 = 58 bytes.
        at += 10;
        for (int c = 0; c < piece.GetCount(); ++c) {
            EXPECT_EQ(static_cast<std::uint32_t>(Int32At(bytes, at)), 0x00435904u);
            EXPECT_EQ(Int32At(bytes, at + 4), piece.GetRelative(c).first);
            EXPECT_EQ(Int32At(bytes, at + 8), piece.GetRelative(c).second);
            EXPECT_EQ(Int32At(bytes, at + 12), piece.GetColour(c));
            at += 16;
        }
    }
    EXPECT_EQ(Int32At(bytes, at), 0) << "score";
    // The score is the last value, with nothing after it.
    EXPECT_EQ(bytes.size(), at + 4);
}

TEST(SavedGameLayout, BoardCellsSitInStorageOrder)
{
    CGameHarness harness;
    CCraftedGame content = SmallGame();
    // The corners get colours other than SmallGame's 1 and 2, so the values found below are those
    // set here.
    content.board.CellAt(0, 0).Set(7);
    content.board.CellAt(7, 7).Set(3);
    harness.Load(content);
    const std::vector<std::uint8_t> bytes = SavedGameBytes(harness.game);
    // Body offsets 300 + 1064 and 300 + 4 + 8 x 363 + 4.
    EXPECT_EQ(Int32At(bytes, 4 + 300 + 1064), 7);
    // The offsets are written out as numbers, since one taken from StorageIndex would move along
    // with a mistake in it. 2912 is cell (2912 - 8) / 8 = 363 and 1064 is cell 132. Seven steps
    // along both axes add 231 = 7 x 33, which fits rows of 32 cells.
    EXPECT_EQ(Int32At(bytes, 4 + 300 + 2912), 3);
    EXPECT_EQ(Int32At(bytes, ColourOfCellAt(3, 3)), 4);
    EXPECT_EQ(Int32At(bytes, ColourOfCellAt(3, 4)), -1);
    EXPECT_EQ(Int32At(bytes, 4 + 300 + 8196), 8);
    EXPECT_EQ(Int32At(bytes, 4 + 300 + 8200), 8);
}

TEST(SavedGame, AHeldPieceIsWrittenFirstAndReadBackIntoTheQueue)
{
    CGameHarness harness;
    PlayIntoTheMiddle(harness);
    ASSERT_EQ(harness.game.GetMode(), kModeHolding);
    const CPiece held = harness.game.GetHeldPiece();
    const std::vector<CPiece> queue = harness.Queue();
    const std::vector<std::uint8_t> bytes = SavedGameBytes(harness.game);
    // Ten queued pieces and the held one.
    EXPECT_EQ(Int32At(bytes, kQueueLengthAt), 11);
    EXPECT_EQ(Int32At(bytes, kFirstPieceAt), held.GetPosition().first);
    EXPECT_EQ(bytes[kFirstPieceAt + 8], held.GetCount());

    CGameHarness reader(5);
    ASSERT_TRUE(LoadSavedGameBytes(reader.game, bytes));
    // The file has no place for the mode. The reader starts out choosing, with the formerly held
    // piece at the front of its queue and the others moved back by one.
    EXPECT_EQ(reader.game.GetMode(), kModeChoosing);
    EXPECT_TRUE(reader.game.GetHeldPiece().IsEmpty());
    ASSERT_EQ(reader.game.GetQueueLength(), 11);
    EXPECT_EQ(*reader.game.GetQueuePiece(0), held);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(*reader.game.GetQueuePiece(i + 1), queue[i]);
    EXPECT_EQ(reader.game.GetScore(), harness.game.GetScore());
    EXPECT_EQ(reader.game.GetBoard(), harness.game.GetBoard());
    EXPECT_EQ(reader.game.m_level.GetName(), "Middle");
    EXPECT_FALSE(reader.game.IsUndoAvailable());
    // The pre-clear board and the cleared rectangles aren't in the file, so after a read they must
    // match the board just loaded and not an earlier clear.
    EXPECT_EQ(reader.game.GetPreClearBoard(), reader.game.GetBoard());
    EXPECT_TRUE(reader.game.GetClearedRects().empty());
}

TEST(SavedGame, ReadingUndoesNothingAfterwards)
{
    CGameHarness harness;
    PlayIntoTheMiddle(harness);
    const std::vector<std::uint8_t> bytes = SavedGameBytes(harness.game);
    // Undo must be possible first, or its absence after the read would prove nothing.
    ASSERT_TRUE(harness.game.IsUndoAvailable());
    ASSERT_TRUE(LoadSavedGameBytes(harness.game, bytes));
    EXPECT_FALSE(harness.game.IsUndoAvailable());
    // Sounds of the earlier moves are dropped, so a sound found afterwards would come from Undo.
    // Silence shows that it did nothing.
    harness.sounds.m_played.clear();
    harness.game.Undo();
    EXPECT_TRUE(harness.sounds.m_played.empty());
}

TEST(SavedGame, FilesOfAnIndependentWriterReadAndWriteBackIdentically)
{
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ExamplesDir())) {
        if (entry.path().extension() != ".sav")
            continue;
        ++files;
        const std::vector<std::uint8_t> bytes = FileBytes(entry.path());
        CRandom random;
        CGame game(random);
        ASSERT_TRUE(LoadSavedGameBytes(game, bytes)) << entry.path();
        // Equal bytes mean that reading loses no value. This also holds for a game saved with a
        // piece in the hand, since that piece is read as the first of the queue and written there
        // again.
        EXPECT_EQ(SavedGameBytes(game), bytes) << entry.path();
    }
    // Without a minimum, an empty folder would let the loop pass with nothing checked.
    EXPECT_GE(files, 20);
}

TEST(SavedGame, TagWordsAreNotInterpreted)
{
    std::vector<std::uint8_t> bytes = SavedGameBytes(SmallGame());
    const std::vector<std::uint8_t> original = bytes;
    // The tag words of the level, the board, all its cells and two piece cells are overwritten.
    // Reading must skip them, and writing puts the usual ones back, so the result equals the
    // original bytes.
    PutInt32(bytes, kLevelAt, 0x11111111);
    PutInt32(bytes, kBoardAt, 0);
    for (int k = 0; k < 1024; ++k)
        PutInt32(bytes, kBoardAt + 4 + 8 * k, k * 7919);
    PutInt32(bytes, kFirstPieceAt + 10, -1);      // first cell of the first piece
    // Two cells of 16 bytes lie before it.
    PutInt32(bytes, kFirstPieceAt + 10 + 32, 42); // its third cell
    ASSERT_NE(bytes, original);

    CRandom random;
    CGame game(random);
    ASSERT_TRUE(LoadSavedGameBytes(game, bytes));
    EXPECT_EQ(SavedGameBytes(game), original);
}

TEST(SavedGame, AWrongFileTagIsNoSavedGame)
{
    std::vector<std::uint8_t> bytes = SavedGameBytes(SmallGame());
    // One more than the right tag, 215538.
    PutInt32(bytes, 0, 215539);
    CGameHarness harness;
    PlayIntoTheMiddle(harness);
    const GameState before = StateOf(harness.game);
    EXPECT_FALSE(LoadSavedGameBytes(harness.game, bytes));
    EXPECT_EQ(StateOf(harness.game), before);
}

TEST(SavedGame, AFileCutShortAnywhereFailsWholeAndChangesNothing)
{
    const std::vector<std::uint8_t> bytes = FileBytes(ExamplesDir() / "case11" / "final.sav");
    CGameHarness harness;
    PlayIntoTheMiddle(harness);
    const GameState before = StateOf(harness.game);
    // Tries each length from 0 to one byte short of the whole. The longest cut lacks just the last
    // byte of the score, so the game may not be touched until all values have been read.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::span<const std::uint8_t> cut(bytes.data(), length);
        ASSERT_FALSE(LoadSavedGameBytes(harness.game, cut)) << "length " << length;
        ASSERT_TRUE(StateOf(harness.game) == before) << "length " << length;
    }
    // Shows that the failures above came from the cut and not from the file.
    EXPECT_TRUE(LoadSavedGameBytes(harness.game, bytes)) << "the whole file reads";
}

// One 32-bit value to write at a byte offset of SmallGame's file, with a text that names the case
// in failures.
struct BadValue {
    const char* what;
    std::size_t offset;
    std::int32_t value;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadValue. Without it the parameter would be printed as raw bytes.
void PrintTo(const BadValue& bad, std::ostream* os)
{
    *os << bad.what;
}

class SavedGameBadValue : public ::testing::TestWithParam<BadValue> {};

// Runs once for each BadValue. The unchanged bytes are read first, so that the failure which
// follows can be put down to the single value changed.
TEST_P(SavedGameBadValue, FailsTheReadAndChangesNothing)
{
    std::vector<std::uint8_t> bytes = SavedGameBytes(SmallGame());
    {
        CRandom random;
        CGame check(random);
        ASSERT_TRUE(LoadSavedGameBytes(check, bytes)) << "the unchanged file reads";
    }
    PutInt32(bytes, GetParam().offset, GetParam().value);
    CGameHarness harness;
    PlayIntoTheMiddle(harness);
    const GameState before = StateOf(harness.game);
    EXPECT_FALSE(LoadSavedGameBytes(harness.game, bytes)) << GetParam().what;
    EXPECT_EQ(StateOf(harness.game), before) << GetParam().what;
}

// The first piece of SmallGame: position, count, then cells at +10, +26, +42.
constexpr std::size_t kFirstCellX = kFirstPieceAt + 10 + 4;

// Most cases sit just outside a range: board width and height 1 to 24, colours in play -1 to 9,
// piece cells -2 to 2 with colours 0 to 9, level board size 8 to 24. Storage cells outside the
// board must be empty, so even a valid colour there fails. The second piece's colour is found past
// the first header and its three cells (10 + 48), the second header (10) and 12 bytes into the
// cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGameBadValue,
    ::testing::Values(
        BadValue{"width 0", kWidthAt, 0}, BadValue{"width 25", kWidthAt, 25},
        BadValue{"width -1", kWidthAt, -1}, BadValue{"width huge", kWidthAt, INT_MAX},
        BadValue{"height 0", kHeightAt, 0}, BadValue{"height 25", kHeightAt, 25},
        BadValue{"height negative", kHeightAt, INT_MIN},
        BadValue{"colour -2 in play", ColourOfCellAt(3, 3), -2},
        BadValue{"colour 10 in play", ColourOfCellAt(3, 3), 10},
        BadValue{"first margin cell", ColourAt(0), 0},
        BadValue{"margin left of the board", ColourOfCellAt(-1, 0), 1},
        BadValue{"margin below the storage's board rows", ColourOfCellAt(0, 27), 4},
        BadValue{"cell right of an 8 x 8 board", ColourOfCellAt(8, 0), 2},
        BadValue{"cell below an 8 x 8 board", ColourOfCellAt(0, 23), 5},
        BadValue{"last storage cell", ColourAt(1023), 9}, BadValue{"piece cell x 3", kFirstCellX, 3},
        BadValue{"piece cell x -3", kFirstCellX, -3}, BadValue{"piece cell y 3", kFirstCellX + 4, 3},
        BadValue{"piece cell y -3", kFirstCellX + 4, -3}, BadValue{"piece colour -1", kFirstCellX + 8, -1},
        BadValue{"piece colour 10", kFirstCellX + 8, 10},
        BadValue{"second piece colour 10", kFirstPieceAt + 10 + 3 * 16 + 10 + 12, 10},
        BadValue{"queue length -1", kQueueLengthAt, -1},
        BadValue{"queue length INT_MIN", kQueueLengthAt, INT_MIN},
        BadValue{"queue length beyond the data", kQueueLengthAt, INT_MAX},
        BadValue{"shape set 3", kLevelAt + 4, 3}, BadValue{"two-colour 101", kLevelAt + 8, 101},
        BadValue{"evil 21", kLevelAt + 12, 21}, BadValue{"colours 0", kLevelAt + 16, 0},
        BadValue{"colours 11", kLevelAt + 16, 11}, BadValue{"board size 7", kLevelAt + 20, 7},
        BadValue{"board size 25", kLevelAt + 20, 25}, BadValue{"target width 0", kLevelAt + 24, 0},
        BadValue{"target width 25", kLevelAt + 24, 25}, BadValue{"target height 0", kLevelAt + 28, 0},
        BadValue{"target height 25", kLevelAt + 28, 25}));

TEST(SavedGame, AHugePieceCellCountFailsBeforeReadingOn)
{
    std::vector<std::uint8_t> bytes = SavedGameBytes(SmallGame());
    // The long form: 0xFFFF, then a 32-bit count.
    PutUInt16(bytes, kFirstPieceAt + 8, 0xFFFF);
    // The long count goes directly behind the two count bytes at +8 and +9.
    bytes.insert(bytes.begin() + kFirstPieceAt + 10, {0xFF, 0xFF, 0xFF, 0xFF});
    CGameHarness harness;
    PlayIntoTheMiddle(harness);
    const GameState before = StateOf(harness.game);
    EXPECT_FALSE(LoadSavedGameBytes(harness.game, bytes));
    EXPECT_EQ(StateOf(harness.game), before);

    // 60000 is below 0xFFFF and so is itself the count in the short form; the four bytes of the
    // long form are taken out again. Its cells would need 960,000 bytes, while this file has 8600.
    PutUInt16(bytes, kFirstPieceAt + 8, 60000);
    bytes.erase(bytes.begin() + kFirstPieceAt + 10, bytes.begin() + kFirstPieceAt + 14);
    EXPECT_FALSE(LoadSavedGameBytes(harness.game, bytes));
    EXPECT_EQ(StateOf(harness.game), before);
}

TEST(SavedGame, APieceWithoutCellsFailsTheRead)
{
    // Taken from the queue it would leave a piece "held" that is not there.
    CCraftedGame content = SmallGame();
    // The empty piece goes second, so the reader has already accepted a good piece when it meets
    // it.
    content.queue.insert(content.queue.begin() + 1, CPiece());
    CGameHarness harness;
    PlayIntoTheMiddle(harness);
    const GameState before = StateOf(harness.game);
    EXPECT_FALSE(LoadSavedGameBytes(harness.game, SavedGameBytes(content)));
    EXPECT_EQ(StateOf(harness.game), before);
}

TEST(SavedGame, ValuesAtTheEndsOfTheirRangesRead)
{
    CCraftedGame content = SmallGame();
    // The board is 24 x 1 while the level still says 8: the two sizes are read independently of
    // each other.
    content.board.Reset(24, 1);
    content.board.CellAt(23, 0).Set(9);
    content.board.CellAt(0, 0).Set(0);
    // The cells use both ends of the offsets and of the colours. The position lies far off the
    // board and is accepted, as is the lowest possible score.
    content.queue = {MakePiece({{-2, -2, 0}, {2, 2, 9}}, -100, 100)};
    content.score = INT_MIN;
    CRandom random;
    CGame game(random);
    const std::vector<std::uint8_t> bytes = SavedGameBytes(content);
    ASSERT_TRUE(LoadSavedGameBytes(game, bytes));
    EXPECT_EQ(game.GetBoard(), content.board);
    EXPECT_EQ(game.GetScore(), INT_MIN);
    EXPECT_EQ(SavedGameBytes(game), bytes);
}

// Gives each test a new folder of its own. TearDown also runs after a failed ASSERT, so the folder
// is removed then too.
class SavedGameFile : public ::testing::Test {
  protected:
    void SetUp() override { dir = MakeTemporaryFolder("zantrel-saved"); }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(SavedGameFile, StoresAndReadsBackReplacingTheOldFile)
{
    CGameHarness harness;
    PlayIntoTheMiddle(harness);
    const fs::path file = dir / "gsd.sav";
    {
        // The inner block closes the stream before the game is stored over the same file.
        std::ofstream old(file, std::ios::binary);
        old << "an older, longer file that the new one must replace entirely";
    }
    ASSERT_TRUE(StoreSavedGameFile(harness.game, file));
    EXPECT_EQ(FileBytes(file), SavedGameBytes(harness.game));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";

    CRandom random;
    CGame reader(random);
    ASSERT_TRUE(LoadSavedGameFile(reader, file));
    // The first game still holds a piece and the reader doesn't, yet both write the same bytes,
    // because a held piece is saved as the first of the queue.
    EXPECT_EQ(SavedGameBytes(reader), SavedGameBytes(harness.game));
}

TEST_F(SavedGameFile, AMissingFileOrFolderFailsQuietly)
{
    CGameHarness harness;
    PlayIntoTheMiddle(harness);
    const GameState before = StateOf(harness.game);
    EXPECT_FALSE(LoadSavedGameFile(harness.game, dir / "absent.sav"));
    EXPECT_FALSE(StoreSavedGameFile(harness.game, dir / "no such folder" / "gsd.sav"));
    EXPECT_EQ(StateOf(harness.game), before);
    // Storing must not create the missing folder.
    EXPECT_FALSE(fs::exists(dir / "no such folder"));
}

} // namespace
} // namespace zantrel::test
