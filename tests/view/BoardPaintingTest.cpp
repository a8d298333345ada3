/*
 * Checks what a board view paints, by loading a crafted game into a view harness and reading
 * pixels back from its images. Expected coordinates come from the harness's default window, where
 * the board starts at (79, 75) with cells of 35 x 35 pixels, and a rectangle leaves out its right
 * and bottom edge. One test draws the board a second time, cell by cell, and compares whole images
 * at several window sizes. The last two tests need no game: they look at a bare view's pattern
 * limits and starting state.
 */
#include <QPainter>
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "ViewTestSupport.h"
#include "view/BackgroundPatterns.h"

namespace zantrel::test {
namespace {

TEST(BoardPainting, EmptyCellsAreBlackWithGreyRightAndBottomLines)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    const QImage& screen = Internals(harness.View()).ScreenImage();
    // Cell (3, 3) spans (184, 180) to (219, 215).
    EXPECT_EQ(PixelAt(screen, 184, 180), kNone);
    EXPECT_EQ(PixelAt(screen, 200, 197), kNone);
    // The grey lines lie inside the cell: 184 + 35 - 1 = 218 and 180 + 35 - 1 = 214. They also own
    // the corners they share with the black edges, so the right line starts at the very top and
    // the bottom line at the very left.
    EXPECT_EQ(PixelAt(screen, 218, 180), kGrey);
    EXPECT_EQ(PixelAt(screen, 218, 214), kGrey);
    EXPECT_EQ(PixelAt(screen, 184, 214), kGrey);
    // The board's own left and top edge are grey as well.
    EXPECT_EQ(PixelAt(screen, 79, 85), kGrey);
    EXPECT_EQ(PixelAt(screen, 85, 75), kGrey);
    // Row 11 is the last one, so its bottom line is at 75 + 12 x 35 - 1 = 494.
    EXPECT_EQ(PixelAt(screen, 79, 494), kGrey);
}

TEST(BoardPainting, AnOccupiedCellIsABevelledSquareWithBlackSeparators)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    const QImage& screen = Internals(harness.View()).ScreenImage();
    // The red cell (1, 0) spans (114, 75) to (149, 110); its bevel stops one pixel short.
    EXPECT_EQ(PixelAt(screen, 114, 75), (Rgb3{255, 126, 126}));
    // The bevel's last pixel is (147, 108). The six rings step by 21 a channel: the outermost is 6
    // x 21 = 126 away from plain red, so its dark side is 255 - 126 = 129, and the innermost, five
    // pixels further in, is only 21 away.
    EXPECT_EQ(PixelAt(screen, 147, 108), (Rgb3{129, 0, 0}));
    EXPECT_EQ(PixelAt(screen, 119, 80), (Rgb3{255, 21, 21}));
    EXPECT_EQ(PixelAt(screen, 142, 103), (Rgb3{234, 0, 0}));
    EXPECT_EQ(PixelAt(screen, 131, 92), kRedRgb);
    // Column 148 and row 109 are the pixel the bevel leaves free, where the black separator shows.
    EXPECT_EQ(PixelAt(screen, 148, 90), kNone);
    EXPECT_EQ(PixelAt(screen, 130, 109), kNone);
    EXPECT_EQ(CellMiddle(harness.View(), 1, 1), kWhiteRgb);
    EXPECT_EQ(CellMiddle(harness.View(), 5, 5), kBlueRgb);
    EXPECT_EQ(CellMiddle(harness.View(), 0, 0), kNone);
}

TEST(BoardPainting, QueueSlotsShowTheNextFourPiecesCentredOnTheMiddleCell)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    // Each line is one slot's middle column from top to bottom, and a piece's centre cell lands on
    // entry 2. The red and white pair therefore takes entries 2 and 3, the yellow triple 1 to 3.
    const std::array<Rgb3, 5> expected[] = {
        {kNone, kNone, kRedRgb, kWhiteRgb, kNone},
        {kNone, kYellowRgb, kYellowRgb, kYellowRgb, kNone},
        {kNone, kNone, kGreenRgb, kNone, kNone},
        {kNone, kNone, kBlueRgb, kNone, kNone},
    };
    const std::array<Rgb3, 5> empty{kNone, kNone, kNone, kNone, kNone};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(SlotColumn(harness.View(), slot), expected[slot]) << slot;
        // The other four columns must stay empty, which catches a piece drawn off centre sideways.
        for (int column : {0, 1, 3, 4})
            EXPECT_EQ(SlotColumn(harness.View(), slot, column), empty) << slot << ", " << column;
    }
}

TEST(BoardPainting, SlotsBeyondTheEndOfTheQueueStayBlack)
{
    // Only a saved game can hold fewer than four pieces; the slots past its end show nothing.
    CViewHarness harness;
    CCraftedGame game = StandardGame();
    game.queue.resize(2);
    harness.Load(game);
    const QImage& screen = Internals(harness.View()).ScreenImage();
    for (int slot : {2, 3}) {
        const CRect area = Internals(harness.View()).SlotGrids()[slot].Area();
        // Every second pixel in both directions is enough to hit anything at least 2 x 2 pixels
        // large.
        for (int y = area.top; y < area.bottom; y += 2)
            for (int x = area.left; x < area.right; x += 2)
                ASSERT_EQ(PixelAt(screen, x, y), kNone) << "slot " << slot << " at " << x << ", " << y;
    }
    // Slot 1 still has its piece; without this check a view that painted no queue at all would
    // pass.
    EXPECT_EQ(SlotColumn(harness.View(), 1)[2], kYellowRgb);
}

TEST(BoardPainting, ApplyColoursRepaintsWithTheNewColoursAndPattern)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    // Colours() gives access to the view's own table, so the entry changes in place; ApplyColours
    // then has to bring the board and the queue up to date.
    harness.View().Colours()[kRed] = Rgb(0, 128, 255);
    harness.View().SetBackgroundPattern(4);
    harness.View().ApplyColours();
    EXPECT_EQ(CellMiddle(harness.View(), 1, 0), (Rgb3{0, 128, 255}));
    EXPECT_EQ(SlotColumn(harness.View(), 0)[2], (Rgb3{0, 128, 255}));
    const QImage& tile = BackgroundPatternTiles()[4];
    // Tiles of 128 x 128 are laid from the window's corner, so (740, 300) shows tile pixel (100,
    // 44).
    EXPECT_EQ(PixelAt(Internals(harness.View()).ScreenImage(), 740, 300),
              PixelAt(tile, 740 % 128, 300 % 128));
    EXPECT_EQ(PixelAt(Internals(harness.View()).ScreenImage(), 20, 200), PixelAt(tile, 20, 200 % 128));
}

// The board is drawn in runs of empty cells; each cell must look as it does
// drawn by itself: an empty one black with its grey lines and the board's grey
// edge where that crosses it, a piece's one a bevel inside black separators.
TEST(BoardPainting, TheBoardDrawnInRunsIsEveryCellDrawnByItself)
{
    CCraftedGame rows = StandardGame();
    // Fills two cells of every five along a row, shifted from row to row, and all of row 11.
    // Column 0 gets pieces in rows 0, 3, 5, 8, 10 and 11, which leaves empty runs of one and two
    // cells between them.
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < 12; ++row)
            if ((column + 2 * row) % 5 < 2 || row == 11)
                rows.board.CellAt(column, row).Set((column + row) % 4);
    const QSize sizes[] = {{800, 570}, {333, 251}, {1000, 700}, {1917, 1046}};
    for (const CCraftedGame& game : {StandardGame(), rows}) {
        for (const QSize& size : sizes) {
            CViewHarness harness(size.width(), size.height());
            harness.Load(game);
            const CBoardView& view = harness.View();
            const CCellGrid& grid = Internals(view).BoardGrid();
            // Starting from a copy keeps everything outside the cells equal, so a difference in
            // the final comparison can only come from a cell.
            QImage cellByCell = Internals(view).BackImage().copy();
            {
                QPainter surface(&cellByCell);
                for (int column = 0; column < grid.columns; ++column) {
                    for (int row = 0; row < grid.rows; ++row) {
                        const CRect cell = grid.Cell(column, row);
                        const CCell& content = game.board.CellAt(column, row);
                        if (content.IsEmpty()) {
                            FillSolid(surface, cell, kBlack);
                            Outline3d(surface, cell, kBlack, kGridGrey);
                            // The board's edge is drawn last and clipped to this cell. Drawn
                            // earlier, it would vanish under the cell's own black top and left
                            // lines.
                            Outline3d(surface, grid.Area(), kGridGrey, kGridGrey, cell);
                        } else {
                            // The bevel covers the top and left of this black outline and stops
                            // one pixel short at the right and bottom, where the outline stays
                            // visible as the separator.
                            Outline3d(surface, cell, kBlack, kBlack);
                            CBoardView::DrawBevelCell({cell.left, cell.top, cell.right - 1, cell.bottom - 1},
                                                      view.Colours()[content.Get()], CBoardView::kBevelDepth,
                                                      surface);
                        }
                    }
                }
            }
            EXPECT_TRUE(cellByCell == Internals(view).BackImage()) << size.width() << " x " << size.height();
        }
    }
}

// Each view keeps its own pattern; one outside the seven becomes the nearest.
TEST(BoardPainting, BackgroundPatternStartsAtTheFirstAndStaysWithinTheSeven)
{
    CBoardView view;
    EXPECT_EQ(view.BackgroundPattern(), 0);
    // Patterns run from 0 to 6. The values next to the range and the extremes of int must all end
    // on the nearer limit.
    const std::pair<int, int> cases[] = {{3, 3}, {6, 6}, {7, 6}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 6}};
    for (auto [given, kept] : cases) {
        view.SetBackgroundPattern(given);
        EXPECT_EQ(view.BackgroundPattern(), kept) << given;
    }
    EXPECT_EQ(CBoardView().BackgroundPattern(), 0) << "another view starts afresh";
}

TEST(BoardPainting, StartsWithTheStartUpColourTable)
{
    CBoardView view;
    const CBoardView::CColourTable expected = {
        Rgb(255, 0, 0),   Rgb(255, 255, 0), Rgb(0, 255, 0),     Rgb(0, 0, 255),     Rgb(255, 0, 255),
        Rgb(0, 255, 255), Rgb(255, 128, 0), Rgb(255, 255, 255), Rgb(128, 128, 128), Rgb(128, 0, 128),
    };
    EXPECT_EQ(view.Colours(), expected);
    // Before a game is loaded, the fade and the slide both read -1, no rectangle is held, and the
    // grids have no area yet.
    EXPECT_EQ(Internals(view).Fade(), -1.0);
    EXPECT_EQ(Internals(view).SlideFrame(), -1);
    EXPECT_EQ(Internals(view).HeldRect(), CRect{});
    EXPECT_EQ(Internals(view).BoardGrid(), (CCellGrid{0, 0, 0, 0, 10, 10}));
    EXPECT_EQ(Internals(view).SlotGrids(), std::vector<CCellGrid>(4));
}

} // namespace
} // namespace zantrel::test
