// A damaged or strange "gsdata.sav": every record the file holds is played,
// and after the exit write each one is still in the new file or in the copy of
// the old one kept beside it, byte for byte.

#include <QString>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "files/FileNames.h"

namespace zantrel::test {
namespace {

using CBytes = std::vector<std::uint8_t>;
using CNames = std::vector<std::string>;

// The file starts with two 32-bit words, the version at 0 and the level count at 4. Records of 300
// bytes each follow without gaps, and the offsets below count from the start of a record.
constexpr std::size_t kHeader = 8;
constexpr std::size_t kRecord = 300;
constexpr std::size_t kBoardSizeAt = 20;
constexpr std::size_t kColourCountAt = 16;
constexpr std::size_t kRectWidthAt = 24;

// Writes the value lowest byte first: 131075, which is 0x20003, becomes 03 00 02 00, and -1
// becomes four bytes of FF. at() throws if the value would reach past the end of the file.
void PutInt32(CBytes& bytes, std::size_t offset, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + static_cast<std::size_t>(i)) =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

std::function<CBytes(CBytes)> RuleOfRecord(std::size_t record, std::size_t rule, std::int32_t value)
{
    return [=](CBytes bytes) {
        // The board size of record 1, for example, is at 8 + 300 + 20 = 328.
        PutInt32(bytes, kHeader + record * kRecord + rule, value);
        return bytes;
    };
}

std::function<CBytes(CBytes)> Count(std::int32_t count)
{
    return [count](CBytes bytes) {
        PutInt32(bytes, 4, count);
        return bytes;
    };
}

CBytes SignBitOfTheCount(CBytes bytes)
{
    // Byte 7 is the highest byte of the count, so this flips its sign: 4 turns into 0x80000004, a
    // negative number, while the four records stay untouched.
    bytes.at(7) ^= 0x80;
    return bytes;
}

CBytes ShortLastRecord(CBytes bytes)
{
    // Since 120 is less than a record, only the last one is cut. It keeps 180 of its 300 bytes,
    // and the three before it stay whole.
    bytes.resize(bytes.size() - 120);
    return bytes;
}

struct CLevelFileCase {
    const char* name;
    std::function<CBytes(CBytes)> damage;
    CNames played; // the levels the selector offers
    bool kept;     // a copy of the old file is kept: it was not read whole
};

void PrintTo(const CLevelFileCase& c, std::ostream* out)
{
    *out << c.name;
}

const CNames kAll = {"Ann", "Bob", "Cy", "Di"};

class MainWindowLevelFile : public CMainWindowTest, public ::testing::WithParamInterface<CLevelFileCase> {};

TEST_P(MainWindowLevelFile, EveryRecordIsPlayedAndKeptByteForByte)
{
    WriteLevelFile(
        {MakeLevel(
             {.name = "Ann", .colours = 5, .board = 16, .rectWidth = 4, .rectHeight = 3, .builtIn = true}),
         MakeLevel(
             {.name = "Bob", .colours = 6, .board = 12, .rectWidth = 3, .rectHeight = 3, .builtIn = true}),
         MakeLevel({.name = "Cy", .colours = 7, .board = 20, .rectWidth = 2, .rectHeight = 5}),
         MakeLevel({.name = "Di", .colours = 4, .board = 10, .rectWidth = 5, .rectHeight = 2})});
    const CBytes original = GetParam().damage(ReadFile(kLevelFileName));
    WriteFile(kLevelFileName, original);

    CMainWindow& window = OpenWindow();
    EXPECT_EQ(SelectorItems(window), GetParam().played);
    // The level played has every rule in range, whatever its record holds.
    EXPECT_TRUE(window.Game().m_level.HasValidRules());
    TakePiece(window);
    DropOnCell(window, 2, 2);
    const QString notice = window.StartupNotice();
    CloseWindow();

    std::vector<std::string> copies;
    for (const std::string& entry : Entries(Folder()))
        if (entry.rfind(std::string(kLevelFileName) + ".damaged-", 0) == 0)
            copies.push_back(entry);
    if (GetParam().kept) {
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFile(copies[0].c_str()), original);
        EXPECT_TRUE(notice.contains(QString::fromLatin1(kLevelFileName))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QString::fromStdString(copies[0]))) << notice.toStdString();
    } else {
        EXPECT_TRUE(copies.empty());
        EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
    }
    // The records played are in the new file as they were read.
    const CBytes written = ReadFile(kLevelFileName);
    // The size must be right before the loop runs, because std::equal reads the new file up to the
    // end of the last played record. For three levels that is 8 + 3 * 300 = 908 bytes.
    ASSERT_EQ(written.size(), kHeader + GetParam().played.size() * kRecord);
    // In each case the played levels are the first ones of the old file, so record i stands at the
    // same offset in both files. The header is left out of the comparison, as the count may
    // rightly differ.
    for (std::size_t i = 0; i < GetParam().played.size(); ++i)
        EXPECT_TRUE(std::equal(written.begin() + static_cast<std::ptrdiff_t>(kHeader + i * kRecord),
                               written.begin() + static_cast<std::ptrdiff_t>(kHeader + (i + 1) * kRecord),
                               original.begin() + static_cast<std::ptrdiff_t>(kHeader + i * kRecord)))
            << "record " << i;
}

// A rule out of range is not damage: such a file is read whole, so no copy is kept and nothing is
// told. A count of 2 over four records does need the copy, because the new file holds only the
// first two.
INSTANTIATE_TEST_SUITE_P(
    Damage, MainWindowLevelFile,
    ::testing::Values(
        CLevelFileCase{"SignBitOfTheCount", SignBitOfTheCount, kAll, true},
        CLevelFileCase{"NegativeCount", Count(-1), kAll, true},
        CLevelFileCase{"CountTooLarge", Count(1000), kAll, true},
        CLevelFileCase{"CountBelowTheRecords", Count(2), {"Ann", "Bob"}, true},
        CLevelFileCase{"ShortLastRecord", ShortLastRecord, {"Ann", "Bob", "Cy"}, true},
        CLevelFileCase{"BoardSize99InTheFirstRecord", RuleOfRecord(0, kBoardSizeAt, 99), kAll, false},
        CLevelFileCase{"ColoursOutOfRangeInTheMiddle", RuleOfRecord(1, kColourCountAt, 131075), kAll, false},
        CLevelFileCase{"NoTargetWidthInTheLastRecord", RuleOfRecord(3, kRectWidthAt, 0), kAll, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CMainWindowTest, ALevelWithARuleOutOfRangeIsPlayedWithTheRuleInRange)
{
    WriteLevelFile({MakeLevel(
        {.name = "Huge", .colours = 5, .board = 16, .rectWidth = 4, .rectHeight = 3, .builtIn = true})});
    CBytes bytes = ReadFile(kLevelFileName);
    PutInt32(bytes, kHeader + kBoardSizeAt, 99);
    PutInt32(bytes, kHeader + kColourCountAt, 131075);
    WriteFile(kLevelFileName, bytes);
    CMainWindow& window = OpenWindow();
    EXPECT_EQ(window.Game().m_level.m_boardSize, 24);
    // The whole 32-bit value is brought into range, which gives the upper limit 10. Cut to 16 bits
    // first, 131075 would have been 3.
    EXPECT_EQ(window.Game().m_level.m_colourCount, 10);
    EXPECT_EQ(window.Game().GetBoard().m_width, 24);
    EXPECT_EQ(Controls(window).Levels().GetAt(0).m_boardSize, 99)
        << "the list keeps the record as it was read";
}

} // namespace
} // namespace zantrel::test
