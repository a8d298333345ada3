/*
 * Checks the symbols that mark cell colours, first as masks and inks on their own, then as painted
 * by a view. A mask is a row-by-row list of side x side flags, and the ink is chosen from the
 * cell's colour. For the painted part, two harnesses get the same game and the same input, but
 * only one has symbols switched on, so the other supplies the pixels expected everywhere outside a
 * symbol.
 */
#include <gtest/gtest.h>
#include <set>

#include "ViewTestSupport.h"
#include "view/ColourSymbols.h"

namespace zantrel::test {
namespace {

TEST(ColourSymbols, TenSymbolsWithNoTwoMasksAlikeAtEverySize)
{
    for (int side : {8, 10, 16, 22, 31}) {
        // The set drops equal masks, so it reaches the full symbol count only if all of them
        // differ at this size.
        std::set<std::vector<bool>> masks;
        for (int symbol = 0; symbol < kColourSymbolCount; ++symbol) {
            const std::vector<bool> mask = ColourSymbolMask(symbol, side);
            ASSERT_EQ(mask.size(), static_cast<std::size_t>(side * side));
            const auto drawn = std::count(mask.begin(), mask.end(), true);
            EXPECT_GT(drawn, side) << "symbol " << symbol << " at " << side << " shows a shape";
            // For side 8 the drawn pixels must number more than 8 and fewer than 64 x 3 / 4 = 48.
            EXPECT_LT(drawn, side * side * 3 / 4) << "symbol " << symbol << " at " << side << " is no block";
            masks.insert(mask);
        }
        EXPECT_EQ(masks.size(), static_cast<std::size_t>(kColourSymbolCount)) << "side " << side;
    }
    // An index just past either end gives an empty mask.
    EXPECT_TRUE(ColourSymbolMask(kColourSymbolCount, 10).empty());
    EXPECT_TRUE(ColourSymbolMask(-1, 10).empty());
}

TEST(ColourSymbols, TheInkStandsOutOnEveryCellColour)
{
    const CColour white = Rgb(255, 255, 255);
    // Adding up the channels would not settle the ink: pure red and pure green both sum to 255,
    // yet red takes white and green takes black.
    const struct {
        CColour cell;
        CColour ink;
    } cases[] = {
        {Rgb(255, 255, 0), kBlack}, {Rgb(255, 255, 255), kBlack}, {Rgb(0, 255, 0), kBlack},
        {Rgb(0, 255, 255), kBlack}, {Rgb(207, 191, 31), kBlack},  {Rgb(0, 0, 255), white},
        {Rgb(255, 0, 0), white},    {Rgb(132, 82, 107), white},   {Rgb(0, 64, 128), white},
        {Rgb(128, 0, 128), white},  {Rgb(0, 0, 0), white},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourSymbolInk(c.cell), c.ink) << std::hex << c.cell;
}

// Every pixel of `area` is as in `off`, except those of the symbol, which take its ink.
void ExpectSymbolDrawn(const QImage& on, const QImage& off, const CRect& bevelled, int symbol, CColour cell)
{
    const CRect square = ColourSymbolSquare(bevelled);
    const std::vector<bool> mask = ColourSymbolMask(symbol, square.Width());
    int inked = 0;
    for (int y = bevelled.top; y < bevelled.bottom; ++y) {
        for (int x = bevelled.left; x < bevelled.right; ++x) {
            const bool inSquare =
                x >= square.left && x < square.right && y >= square.top && y < square.bottom;
            // The inSquare test must come first, because the index is only within the mask for
            // pixels of the square.
            if (inSquare && mask[(y - square.top) * square.Width() + (x - square.left)]) {
                // A fatal assertion leaves only this helper, so a misplaced symbol reports one
                // pixel and the calling test goes on.
                ASSERT_EQ(PixelAt(on, x, y), Channels(ColourSymbolInk(cell))) << x << ", " << y;
                ++inked;
            } else {
                ASSERT_EQ(PixelAt(on, x, y), PixelAt(off, x, y)) << x << ", " << y;
            }
        }
    }
    // Without this, a mask with no pixel set would pass by comparing unchanged pixels alone.
    EXPECT_GT(inked, 0);
}

TEST(ColourSymbols, OnTheBoardTheQueueAndTheHeldPieceAndOffExactlyAsBefore)
{
    CViewHarness plain;
    plain.Load(StandardGame());
    CViewHarness harness;
    harness.Load(StandardGame());
    // ScreenImage returns a reference to a picture that is rebuilt at every call, so the state
    // before the switch has to be copied.
    const QImage before = Internals(harness.View()).ScreenImage().copy();
    ASSERT_EQ(before, Internals(plain.View()).ScreenImage());

    harness.View().SetColourSymbols(true);
    const QImage on = Internals(harness.View()).ScreenImage().copy();
    // The reference is to the view's own grid, so it outlives the temporary wrapper it was read
    // through.
    const CCellGrid& board = Internals(harness.View()).BoardGrid();
    // The blue cell at (5, 5) carries symbol 3 in white.
    const CRect blue = board.Cell(5, 5);
    ExpectSymbolDrawn(on, before, {blue.left, blue.top, blue.right - 1, blue.bottom - 1}, kBlue,
                      Rgb(0, 0, 255));
    // The yellow triple in slot 1 carries symbol 1 in black.
    const CCellGrid& slot = Internals(harness.View()).SlotGrids().at(1);
    // Cell (2, 2) is the middle of the slot, where the triple's centre lies.
    const CRect yellow = slot.Cell(2, 2);
    ExpectSymbolDrawn(on, before, {yellow.left, yellow.top, yellow.right - 1, yellow.bottom - 1}, kYellow,
                      Rgb(255, 255, 0));

    // The held piece too; and off again, every pixel is as it was.
    harness.Click(harness.SlotCentre(0));
    harness.Move({300, 200});
    // The same click and move go to the plain view, so that the two screens differ only by the
    // symbols.
    plain.Click(plain.SlotCentre(0));
    plain.Move({300, 200});
    // The queue's slide ends first in both.
    harness.Ticks(CBoardView::kSlideFrames + 1);
    plain.Ticks(CBoardView::kSlideFrames + 1);
    const CRect held = Internals(harness.View()).HeldRect();
    // The held rectangle starts at its red cell. With the pointer at (300, 200) that cell spans
    // (283, 183) to (318, 218), and the bevel ends one pixel earlier, at (317, 217).
    const CRect redCell{held.left, held.top, held.left + board.CellWidth() - 1,
                        held.top + board.CellHeight() - 1};
    ExpectSymbolDrawn(Internals(harness.View()).ScreenImage(), Internals(plain.View()).ScreenImage(), redCell,
                      kRed, Rgb(255, 0, 0));
    harness.View().SetColourSymbols(false);
    EXPECT_EQ(Internals(harness.View()).ScreenImage(), Internals(plain.View()).ScreenImage());
    EXPECT_EQ(Internals(harness.View()).BackImage(), Internals(plain.View()).BackImage());
}

} // namespace
} // namespace zantrel::test
