/*
 * Checks how dialog units become pixels, first from a given character width and font height, then
 * from the fonts the dialogs use. The first table fixes the rounding, the rectangle test shows
 * that corners are converted before the size is taken, and the last table fixes the font
 * measurements the conversions start from.
 */
#include <gtest/gtest.h>

#include "dialogs/DialogFonts.h"
#include "dialogs/DialogUnits.h"

namespace zantrel::test {
namespace {

struct UnitCase {
    int charWidth;
    int fontHeight;
    int units;
    int x;
    int y;
};

class DialogUnitsTest : public testing::TestWithParam<UnitCase> {};

// X is units times character width over 4, and Y is units times font height over 8. At 9 x 19, 142
// units give 319.5 and 337.25, so 320 and 337; at width 6, -3 units give -4.5, so -5.
TEST_P(DialogUnitsTest, RoundsHalvesAwayFromZero)
{
    const UnitCase& c = GetParam();
    const CDialogUnits units(c.charWidth, c.fontHeight);
    EXPECT_EQ(units.X(c.units), c.x);
    EXPECT_EQ(units.Y(c.units), c.y);
}

INSTANTIATE_TEST_SUITE_P(Conversions, DialogUnitsTest,
                         testing::Values(UnitCase{6, 13, 4, 6, 7}, UnitCase{6, 13, 1, 2, 2},
                                         UnitCase{6, 13, 8, 12, 13}, UnitCase{9, 19, 142, 320, 337},
                                         UnitCase{9, 19, 101, 227, 240}, UnitCase{6, 13, -3, -5, -5},
                                         UnitCase{7, 15, 0, 0, 0}));

TEST(DialogUnits, MapsTheCornersOfARectangle)
{
    const CDialogUnits units(9, 19);
    // Left 15.75 and right 335.25 round apart by 319, not by the 320 of X(142).
    EXPECT_EQ(units.Rect(7, 7, 142, 101), QRect(16, 17, 319, 240));
    // A size has no corner to round from: 353.25 gives 353, and 168 units are exactly 399.
    EXPECT_EQ(units.Size(157, 168), QSize(353, 399));
}

struct FontCase {
    const char* face;
    int points;
    int charWidth;
    int fontHeight;
};

class DialogFontUnitsTest : public testing::TestWithParam<FontCase> {};

TEST_P(DialogFontUnitsTest, MeasuresTheSubstituteLikeTheOriginalFace)
{
    const FontCase& c = GetParam();
    const CDialogUnits units(DialogFont(QString::fromLatin1(c.face), c.points));
    EXPECT_EQ(units.AverageCharWidth(), c.charWidth);
    EXPECT_EQ(units.FontHeight(), c.fontHeight);
}

INSTANTIATE_TEST_SUITE_P(Faces, DialogFontUnitsTest,
                         testing::Values(FontCase{"MS Sans Serif", 8, 6, 13},
                                         FontCase{"Times New Roman", 10, 7, 15},
                                         FontCase{"Times New Roman", 12, 9, 19}));

} // namespace
} // namespace zantrel::test
