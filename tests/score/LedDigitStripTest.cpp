/*
 * Draws the strip of LED glyphs in memory and checks its pixels against the three colours it was
 * made from. LitSegments turns a glyph back into letters by sampling one pixel in each of its
 * seven segments, and the glyph table is compared with that text. The parameterized tests run once
 * for the red strip and once for the green one.
 */
#include <QImage>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "view/LedDigitStrip.h"

namespace zantrel::test {
namespace {

QRgb ToQRgb(CColour colour)
{
    // qRgb sets full opacity, so a comparison with a pixel also requires the pixel to be opaque.
    return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// A pixel well inside each segment, a to g, of a 16 × 24 cell.
constexpr int kSegmentSamples[7][2] = {{7, 3}, {12, 7}, {12, 16}, {7, 21}, {3, 16}, {3, 7}, {7, 12}};

// The segments lit in glyph `index` (row 0 then row 1), read from the pixels.
std::string LitSegments(const QImage& strip, int index, const CLedColours& colours)
{
    // Glyph 12 lies in column 12 % 10 = 2 and row 12 / 10 = 1, so its cell begins at pixel (32,
    // 24).
    const int cellX = index % kLedCellsPerRow * kLedCellWidth;
    const int cellY = index / kLedCellsPerRow * kLedCellHeight;
    std::string lit;
    for (int s = 0; s < 7; ++s)
        if (strip.pixel(cellX + kSegmentSamples[s][0], cellY + kSegmentSamples[s][1]) == ToQRgb(colours.lit))
            lit += static_cast<char>('a' + s);
    return lit;
}

// The score display's red strip and the spinners' green one share the drawing.
class LedDigitStripTest : public testing::TestWithParam<CLedColours> {};

TEST(LedDigitStrip, IsRedForTheScoreAndBrightGreenOnDarkGreenForTheSpinners)
{
    // The red ground is fixed to exact values, while the green colours are held only to relations
    // and may be tuned within them.
    EXPECT_EQ(MakeLedDigitStrip(kRedLedColours).pixel(0, 0), ToQRgb(Rgb(57, 33, 33)));
    const CLedColours& green = kGreenLedColours;
    EXPECT_GT(GreenOf(green.lit), 240);
    EXPECT_GT(GreenOf(green.lit), 3 * RedOf(green.lit));
    EXPECT_LT(GreenOf(green.ground), 64);
    EXPECT_GT(GreenOf(green.ground), 2 * BlueOf(green.ground));
    EXPECT_GT(GreenOf(green.unlit), GreenOf(green.ground)) << "unlit segments show faintly";
    EXPECT_LT(GreenOf(green.unlit), GreenOf(green.ground) * 2);
}

TEST_P(LedDigitStripTest, HasTheSizeOfTwoRowsOfTenCellsAndTheGroundAtTheCorner)
{
    const QImage strip = MakeLedDigitStrip(GetParam());
    // Ten cells of 16 pixels make 160, and two rows of 24 make 48.
    EXPECT_EQ(strip.size(), QSize(160, 48));
    EXPECT_EQ(strip.pixel(0, 0), ToQRgb(GetParam().ground));
}

TEST_P(LedDigitStripTest, UsesOnlyTheThreeColours)
{
    const QImage strip = MakeLedDigitStrip(GetParam());
    std::set<QRgb> colours;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            colours.insert(strip.pixel(x, y));
    // Equal sets mean that no colour is missing and none is extra, so blended shades at the edges
    // would fail.
    EXPECT_EQ(colours,
              (std::set<QRgb>{ToQRgb(GetParam().ground), ToQRgb(GetParam().unlit), ToQRgb(GetParam().lit)}));
}

TEST_P(LedDigitStripTest, LightsTheSegmentsOfEachGlyph)
{
    const QImage strip = MakeLedDigitStrip(GetParam());
    // The letters must be in the order a to g, as LitSegments appends them. Glyph 10 has no lit
    // segment and serves as the blank.
    const char* const expected[20] = {"abcdef", "bc",      "abdeg",  "abcdg", "bcfg",  "acdfg", "acdefg",
                                      "abc",    "abcdefg", "abcdfg", "",      "g",     "bcefg", "ef",
                                      "acdfg",  "adef",    "abcdef", "eg",    "adefg", "acdfg"};
    for (int glyph = 0; glyph < 20; ++glyph)
        EXPECT_EQ(LitSegments(strip, glyph, GetParam()), expected[glyph]) << "glyph " << glyph;
}

TEST_P(LedDigitStripTest, UnlitSegmentsShowWhereTheLitOnesOfAnEightWouldBe)
{
    const QImage strip = MakeLedDigitStrip(GetParam());
    for (int y = 0; y < kLedCellHeight; ++y)
        for (int x = 0; x < kLedCellWidth; ++x) {
            // The eight lights all seven segments and glyph 10, first in the second row, lights
            // none. Comparing them pixel by pixel shows that both use the same shapes.
            const bool litInEight = strip.pixel(8 * kLedCellWidth + x, y) == ToQRgb(GetParam().lit);
            const bool unlitInBlank = strip.pixel(x, kLedCellHeight + y) == ToQRgb(GetParam().unlit);
            EXPECT_EQ(litInEight, unlitInBlank) << x << ", " << y;
        }
}

TEST_P(LedDigitStripTest, SegmentsArePartedByGround)
{
    // Between the top bar and the top-left bar, and between the two left bars.
    const QImage strip = MakeLedDigitStrip(GetParam());
    // In an eight no segment is unlit, so a pixel of the ground colour there is a gap. The lit
    // pixel in row 12 shows that the gap does not cross the whole cell.
    const int eight = 8 * kLedCellWidth;
    EXPECT_EQ(strip.pixel(eight + 3, 3), ToQRgb(GetParam().ground));
    EXPECT_EQ(strip.pixel(eight + 2, 12), ToQRgb(GetParam().ground));
    EXPECT_EQ(strip.pixel(eight + 8, 12), ToQRgb(GetParam().lit));
}

INSTANTIATE_TEST_SUITE_P(Strips, LedDigitStripTest, testing::Values(kRedLedColours, kGreenLedColours));

} // namespace
} // namespace zantrel::test
