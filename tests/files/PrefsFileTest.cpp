/*
 * Checks how the window placement, piece colours and background pattern are loaded and stored, in
 * the full form and in an older one that holds the placement alone. The byte builders share
 * PlacementBytes and differ in what follows it, and the tag after the placement tells the two
 * forms apart. Tests load into Sentinel, whose values differ from those in the built files, so a
 * comparison afterwards shows which parts a load replaced. Colours and pattern take effect as they
 * are read, whereas the placement waits for the closing tag.
 */
#include <climits>
#include <ostream>

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "engine/Archive.h"
#include "files/PrefsFile.h"

namespace zantrel::test {
namespace {

using test::CBytes;

constexpr std::int64_t kTag = 1333167;
constexpr std::int64_t kOlderTag = 1333166;

// Placement of a window that was maximised, normal rectangle (120, 80, 920, 700).
CBytes PlacementBytes()
{
    CBytes bytes;
    // Eleven integers make 44 bytes, and the first of them states that length. After the flags and
    // the show command come two positions, then the rectangle as left, top, right and bottom.
    bytes.Int32(44).Int32(0).Int32(3).Int32(-1).Int32(-1).Int32(-1).Int32(-1);
    bytes.Int32(120).Int32(80).Int32(920).Int32(700);
    return bytes;
}

CWindowPlacement ExpectedPlacement()
{
    // The fields not set here keep their defaults, which have to agree with the bytes above: both
    // positions are (-1, -1).
    CWindowPlacement placement;
    placement.showCommand = kShowMaximised;
    placement.normalRect = {120, 80, 920, 700};
    return placement;
}

// Colours 0x000A0B00 + i (i = 0 to 9): blue 10, green 11, red i.
std::uint32_t FileColour(int i)
{
    return 0x000A0B00u + static_cast<std::uint32_t>(i);
}

CPieceColours FileColours()
{
    CPieceColours colours;
    for (int i = 0; i < kPieceColourCount; ++i)
        colours[i] = FileColour(i);
    return colours;
}

// The first tag is at byte 44, the ten colours at 48 to 87, the pattern at 88 and the second tag
// at 92, 96 bytes in all. The parameters let a test store a pattern out of range or a wrong
// closing tag.
std::vector<std::uint8_t> FullFile(std::int64_t pattern = 5, std::int64_t secondTag = kTag)
{
    CBytes bytes = PlacementBytes();
    bytes.Int32(kTag);
    for (int i = 0; i < kPieceColourCount; ++i)
        bytes.Int32(FileColour(i));
    bytes.Int32(pattern).Int32(secondTag);
    return bytes.Get();
}

// 48 bytes: the placement and a tag one lower than the full form's, with no closing tag after it.
std::vector<std::uint8_t> OlderFile()
{
    return PlacementBytes().Int32(kOlderTag).Get();
}

// A record unlike both the defaults and the files above, to see what a load touched.
CPrefsRecord Sentinel()
{
    CPrefsRecord prefs;
    prefs.placement.flags = 2;
    prefs.placement.showCommand = kShowMinimised;
    prefs.placement.normalRect = {1, 2, 3, 4};
    prefs.colours.fill(ColourValue(1, 2, 3));
    prefs.backgroundPattern = 2;
    return prefs;
}

bool Load(const std::vector<std::uint8_t>& bytes, CPrefsRecord& prefs)
{
    CArchive archive(bytes);
    return LoadPrefs(archive, prefs);
}

std::vector<std::uint8_t> Store(CPrefsRecord prefs)
{
    CArchive archive;
    StorePrefs(archive, prefs);
    return archive.Buffer();
}

TEST(PrefsFile, ReadsTheLayout)
{
    CPrefsRecord prefs = Sentinel();
    ASSERT_TRUE(Load(FullFile(), prefs));
    EXPECT_EQ(prefs.placement, ExpectedPlacement());
    EXPECT_EQ(prefs.colours, FileColours());
    EXPECT_EQ(prefs.backgroundPattern, 5);
}

TEST(PrefsFile, WritesTheLayout)
{
    CPrefsRecord prefs;
    prefs.placement = ExpectedPlacement();
    prefs.colours = FileColours();
    prefs.backgroundPattern = 5;
    std::vector<std::uint8_t> written = Store(prefs);
    EXPECT_EQ(written.size(), 96u);
    EXPECT_EQ(written, FullFile());
}

TEST(PrefsFile, RoundTripKeepsEveryField)
{
    CPrefsRecord prefs;
    prefs.placement.flags = 0;
    prefs.placement.showCommand = kShowMinimised;
    prefs.placement.minPosition = {-32000, -32000};
    // The extremes show that positions pass through unchanged, with no clamping like the
    // pattern's.
    prefs.placement.maxPosition = {INT_MIN, INT_MAX};
    prefs.placement.normalRect = {-1280, -5, 0, 1};
    for (int i = 0; i < kPieceColourCount; ++i)
        prefs.colours[i] = ColourValue(static_cast<std::uint8_t>(25 * i), 255, static_cast<std::uint8_t>(i));
    // 6 is the highest pattern that loading leaves as it is, so the comparison below can be exact.
    prefs.backgroundPattern = 6;
    CPrefsRecord loaded = Sentinel();
    ASSERT_TRUE(Load(Store(prefs), loaded));
    EXPECT_EQ(loaded, prefs);
}

TEST(PrefsFile, DefaultsAreThoseOfAFirstStart)
{
    CPrefsRecord prefs;
    EXPECT_EQ(prefs.placement.normalRect, (CPlacementRect{10, 10, 410, 330}));
    EXPECT_EQ(prefs.placement.showCommand, kShowNormal);
    EXPECT_EQ(prefs.placement.minPosition, (CPlacementPoint{-1, -1}));
    EXPECT_EQ(prefs.placement.maxPosition, (CPlacementPoint{-1, -1}));
    // Red is in the lowest byte and blue in the third, so 0x0080FF further down is red 255 with
    // green 128, and not a shade of blue.
    EXPECT_EQ(prefs.colours[0], 0x0000FFu); // red
    EXPECT_EQ(prefs.colours[3], 0xFF0000u); // blue
    EXPECT_EQ(prefs.colours[6], 0x0080FFu); // orange
    EXPECT_EQ(prefs.colours[9], 0x800080u); // purple
    EXPECT_EQ(prefs.backgroundPattern, 0);
}

TEST(PrefsFile, OlderFormRestoresOnlyThePlacement)
{
    CPrefsRecord prefs = Sentinel();
    ASSERT_TRUE(Load(OlderFile(), prefs));
    EXPECT_EQ(prefs.placement, ExpectedPlacement());
    EXPECT_EQ(prefs.colours, Sentinel().colours);
    EXPECT_EQ(prefs.backgroundPattern, Sentinel().backgroundPattern);
}

// The stored value is wider than the one read, as CBytes is handed 64-bit values throughout these
// tests.
struct CPatternCase {
    std::int64_t stored;
    std::int32_t read;
};

void PrintTo(const CPatternCase& patternCase, std::ostream* out)
{
    *out << "stored " << patternCase.stored;
}

class PrefsPatternClamp : public ::testing::TestWithParam<CPatternCase> {};

// A stored 9 reads as 6 and a stored -2 as 0. No case expects 2, the sentinel's pattern, so a load
// that left the field alone would fail them all.
TEST_P(PrefsPatternClamp, StoredIndexIsClampedToTheSevenPatterns)
{
    CPrefsRecord prefs = Sentinel();
    ASSERT_TRUE(Load(FullFile(GetParam().stored), prefs));
    EXPECT_EQ(prefs.backgroundPattern, GetParam().read);
}

// gtest accepts only letters, digits and underscores in the name of a case, so a value such as -2
// goes through CaseName first.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsPatternClamp,
                         ::testing::Values(CPatternCase{9, 6}, CPatternCase{-2, 0}, CPatternCase{0, 0},
                                           CPatternCase{6, 6}, CPatternCase{3, 3}, CPatternCase{7, 6},
                                           CPatternCase{-1, 0}, CPatternCase{INT_MIN, 0},
                                           CPatternCase{INT_MAX, 6}),
                         [](const auto& info) { return "stored_" + test::CaseName(info.param.stored); });

// Colours are complete at byte 88 and the pattern at byte 92; the placement
// counts only once the second tag is there.
TEST(PrefsFile, EveryTruncationFailsKeepingOnlyWhatWasReadWhole)
{
    const std::vector<std::uint8_t> file = FullFile();
    for (std::size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        CPrefsRecord prefs = Sentinel();
        EXPECT_FALSE(Load(test::Prefix(file, length), prefs));
        EXPECT_EQ(prefs.placement, Sentinel().placement);
        // At length 87 the tenth colour lacks one byte, and all ten stay the sentinel's: the
        // colours are replaced together or not at all.
        EXPECT_EQ(prefs.colours, length >= 88 ? FileColours() : Sentinel().colours);
        EXPECT_EQ(prefs.backgroundPattern, length >= 92 ? 5 : Sentinel().backgroundPattern);
    }
}

TEST(PrefsFile, EveryTruncationOfTheOlderFormChangesNothing)
{
    // Lengths 44 to 47 hold the whole placement but only part of the tag, and that is not enough
    // to use it.
    const std::vector<std::uint8_t> file = OlderFile();
    for (std::size_t length = 0; length < file.size(); ++length) {
        CPrefsRecord prefs = Sentinel();
        EXPECT_FALSE(Load(test::Prefix(file, length), prefs)) << "length " << length;
        EXPECT_EQ(prefs, Sentinel()) << "length " << length;
    }
}

TEST(PrefsFile, UnknownFirstTagChangesNothing)
{
    for (std::int64_t tag : {0LL, 1333168LL, 1333165LL, 533833LL, -1LL}) {
        // 44 + 4 + 48 bytes make 96, as long as the full form, so the load fails because of the
        // tag and not for want of data. 533833 is the tag that opens the music preferences.
        std::vector<std::uint8_t> file = PlacementBytes().Int32(tag).Zeros(48).Get();
        CPrefsRecord prefs = Sentinel();
        EXPECT_FALSE(Load(file, prefs)) << "tag " << tag;
        EXPECT_EQ(prefs, Sentinel()) << "tag " << tag;
    }
}

TEST(PrefsFile, WrongSecondTagFailsButKeepsColoursAndPattern)
{
    CPrefsRecord prefs = Sentinel();
    // The older tag is valid only directly after the placement, not at the end. The stored 9 has
    // already become 6, so the pattern is clamped and kept before the closing tag is compared.
    EXPECT_FALSE(Load(FullFile(9, kOlderTag), prefs));
    EXPECT_EQ(prefs.placement, Sentinel().placement);
    EXPECT_EQ(prefs.colours, FileColours());
    EXPECT_EQ(prefs.backgroundPattern, 6);
}

TEST(PrefsFile, PlacementLengthIsNotExamined)
{
    std::vector<std::uint8_t> file = FullFile();
    // This turns the stated length from 44 into 40. The load still takes eleven integers; if it
    // went by the stated length, it would look for the tag four bytes too early.
    file[0] = 40;
    CPrefsRecord prefs = Sentinel();
    ASSERT_TRUE(Load(file, prefs));
    EXPECT_EQ(prefs.placement, ExpectedPlacement());
}

TEST(PrefsFile, ColoursHaveNoTopByte)
{
    std::vector<std::uint8_t> file = FullFile();
    file[48 + 3] = 0xFF; // top byte of colour 0
    CPrefsRecord prefs = Sentinel();
    ASSERT_TRUE(Load(file, prefs));
    EXPECT_EQ(prefs.colours, FileColours());

    CPrefsRecord stored;
    stored.colours[2] = 0x7F00FF00u;
    // Byte 59 is the top byte of colour 2: the 0x7F set above is written as 0.
    EXPECT_EQ(Store(stored)[48 + 2 * 4 + 3], 0);
}

} // namespace
} // namespace zantrel::test
