#include <QImage>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "view/LedDigitStrip.h"

namespace zantrel {
namespace {

QRgb ToQRgb(CColour colour)
{
    return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// A pixel well inside each segment, a to g, of a 16 × 24 cell.
constexpr int kSegmentSamples[7][2] = {{7, 3}, {12, 7}, {12, 16}, {7, 21}, {3, 16}, {3, 7}, {7, 12}};

// The segments lit in glyph `index` (row 0 then row 1), read from the pixels.
std::string LitSegments(const QImage& strip, int index)
{
    const int cellX = index % kLedCellsPerRow * kLedCellWidth;
    const int cellY = index / kLedCellsPerRow * kLedCellHeight;
    std::string lit;
    for (int s = 0; s < 7; ++s)
        if (strip.pixel(cellX + kSegmentSamples[s][0], cellY + kSegmentSamples[s][1]) ==
            ToQRgb(kRedLedColours.lit))
            lit += static_cast<char>('a' + s);
    return lit;
}

TEST(LedDigitStrip, HasTheSizeOfTwoRowsOfTenCellsAndTheGroundAtTheCorner)
{
    const QImage strip = MakeLedDigitStrip(kRedLedColours);
    EXPECT_EQ(strip.size(), QSize(160, 48));
    EXPECT_EQ(strip.pixel(0, 0), ToQRgb(Rgb(57, 33, 33)));
}

TEST(LedDigitStrip, UsesOnlyTheThreeColours)
{
    const QImage strip = MakeLedDigitStrip(kRedLedColours);
    std::set<QRgb> colours;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            colours.insert(strip.pixel(x, y));
    EXPECT_EQ(colours, (std::set<QRgb>{ToQRgb(kRedLedColours.ground), ToQRgb(kRedLedColours.unlit),
                                       ToQRgb(kRedLedColours.lit)}));
}

TEST(LedDigitStrip, LightsTheSegmentsOfEachGlyph)
{
    const QImage strip = MakeLedDigitStrip(kRedLedColours);
    const char* const expected[20] = {"abcdef", "bc",      "abdeg",  "abcdg", "bcfg",  "acdfg", "acdefg",
                                      "abc",    "abcdefg", "abcdfg", "",      "g",     "bcefg", "ef",
                                      "acdfg",  "adef",    "abcdef", "eg",    "adefg", "acdfg"};
    for (int glyph = 0; glyph < 20; ++glyph)
        EXPECT_EQ(LitSegments(strip, glyph), expected[glyph]) << "glyph " << glyph;
}

TEST(LedDigitStrip, UnlitSegmentsShowWhereTheLitOnesOfAnEightWouldBe)
{
    const QImage strip = MakeLedDigitStrip(kRedLedColours);
    for (int y = 0; y < kLedCellHeight; ++y)
        for (int x = 0; x < kLedCellWidth; ++x) {
            const bool litInEight = strip.pixel(8 * kLedCellWidth + x, y) == ToQRgb(kRedLedColours.lit);
            const bool unlitInBlank = strip.pixel(x, kLedCellHeight + y) == ToQRgb(kRedLedColours.unlit);
            EXPECT_EQ(litInEight, unlitInBlank) << x << ", " << y;
        }
}

TEST(LedDigitStrip, SegmentsArePartedByGround)
{
    // Between the top bar and the top-left bar, and between the two left bars.
    const QImage strip = MakeLedDigitStrip(kRedLedColours);
    const int eight = 8 * kLedCellWidth;
    EXPECT_EQ(strip.pixel(eight + 3, 3), ToQRgb(kRedLedColours.ground));
    EXPECT_EQ(strip.pixel(eight + 2, 12), ToQRgb(kRedLedColours.ground));
    EXPECT_EQ(strip.pixel(eight + 8, 12), ToQRgb(kRedLedColours.lit));
}

} // namespace
} // namespace zantrel
