/*
 * Checks where the board view puts its grids, frames and background, and which cell or queue slot
 * a point maps to. Views of given sizes are laid out through the harness, then compared with
 * worked coordinates or with colours read from the view's images. A grid is written as the left
 * and top of its first cell, the left and top of the next cell diagonally, then columns and rows.
 * The right and bottom of an area are exclusive.
 */
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "view/BackgroundPatterns.h"

namespace zantrel::test {
namespace {

constexpr Rgb3 kBlackRgb{0, 0, 0};
// In the brown pair, as in the steel one, the top and left colour is the darker, which makes the
// area inside a frame look sunken.
constexpr Rgb3 kBrownTopLeft{128, 64, 0};
constexpr Rgb3 kBrownBottomRight{192, 128, 0};
constexpr Rgb3 kSteelTopLeft{96, 96, 96};
constexpr Rgb3 kSteelBottomRight{192, 192, 192};

TEST(BoardGeometry, WorkedExampleOf800By570With12By12)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    const CBoardView& view = harness.View();

    // Cells are 114 - 79 = 35 pixels wide, and 12 x 35 = 420 puts the area's right edge at 499 and
    // its bottom at 495. A slot is five cells of 16 pixels, 80 in all, and the slots stand 117
    // apart.
    EXPECT_EQ(Internals(view).BoardGrid(), (CCellGrid{79, 75, 114, 110, 12, 12}));
    EXPECT_EQ(Internals(view).BoardGrid().Area(), (CRect{79, 75, 499, 495}));
    ASSERT_EQ(Internals(view).SlotGrids().size(), 4u);
    const int slotTops[] = {69, 186, 303, 420};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Internals(view).SlotGrids()[i], (CCellGrid{599, slotTops[i], 615, slotTops[i] + 16, 5, 5}))
            << i;
}

// Window size to grids for a 12 x 12 board. The small window is one where the
// border is its smallest (7 pixels, more than s / 35 would give).
TEST(BoardGeometry, TheGridsFollowTheViewSize)
{
    struct Case {
        int width, height;
        CCellGrid board;
        std::array<int, 4> slotTops;
        CCellGrid firstSlot;
    };
    // In the small window a board cell is 57 - 40 = 17 pixels and a slot cell 8, with the slot
    // tops 57 apart.
    const Case cases[] = {
        {800, 570, {79, 75, 114, 110, 12, 12}, {69, 186, 303, 420}, {599, 69, 615, 85, 5, 5}},
        {400, 290, {40, 41, 57, 58, 12, 12}, {38, 95, 152, 209}, {300, 38, 308, 46, 5, 5}},
    };
    for (const Case& c : cases) {
        CViewHarness harness(c.width, c.height);
        harness.Load(StandardGame());
        const CBoardView& view = harness.View();
        EXPECT_EQ(Internals(view).BoardGrid(), c.board) << c.width << " x " << c.height;
        ASSERT_EQ(Internals(view).SlotGrids().size(), 4u);
        EXPECT_EQ(Internals(view).SlotGrids()[0], c.firstSlot) << c.width << " x " << c.height;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Internals(view).SlotGrids()[i].top, c.slotTops[i])
                << c.width << " x " << c.height << " slot " << i;
    }
}

TEST(BoardGeometry, FramesSitAroundTheBlackBorders)
{
    // No game is loaded, but the starting ten columns of 42 pixels fill the same 420 as twelve of
    // 35. The black border adds 12 on each side: it begins at 79 - 12 = 67 and ends before 499 +
    // 12 = 511, where ring 1 lies.
    CViewHarness harness;
    const QImage& back = Internals(harness.View()).BackImage();
    // Board border (67, 63)-(511, 507), then three rings outside it.
    EXPECT_EQ(PixelAt(back, 67, 63), kBlackRgb);
    EXPECT_EQ(PixelAt(back, 510, 506), kBlackRgb);
    for (int ring = 1; ring <= 3; ++ring) {
        EXPECT_EQ(PixelAt(back, 67 - ring, 63 - ring), kBrownTopLeft) << ring;
        EXPECT_EQ(PixelAt(back, 300, 63 - ring), kBrownTopLeft) << ring;
        EXPECT_EQ(PixelAt(back, 67 - ring, 300), kBrownTopLeft) << ring;
        EXPECT_EQ(PixelAt(back, 510 + ring, 506 + ring), kBrownBottomRight) << ring;
        EXPECT_EQ(PixelAt(back, 510 + ring, 63 - ring), kBrownBottomRight) << ring;
        EXPECT_EQ(PixelAt(back, 300, 506 + ring), kBrownBottomRight) << ring;
    }
    // Slot 0's margin and steel frame; the last slot's black area ends at y = 506.
    EXPECT_EQ(PixelAt(back, 593, 63), kBlackRgb);
    EXPECT_EQ(PixelAt(back, 592, 62), kSteelTopLeft);
    EXPECT_EQ(PixelAt(back, 686, 155), kSteelBottomRight);
    // Slot 3 ends at 420 + 80 = 500 and its margin of 6 at 506, the first row of its frame. That
    // frame has the board's brown, not the steel of slot 0.
    EXPECT_EQ(PixelAt(back, 593, 505), kBlackRgb);
    EXPECT_EQ(PixelAt(back, 593, 506), kBrownBottomRight);
    EXPECT_EQ(PixelAt(back, 592, 413), kBrownTopLeft);
}

TEST(BoardGeometry, BackgroundIsTheTileRepeatedFromTheTopLeftInsideTheBumpEdge)
{
    CViewHarness harness;
    // Tile 6 is 92 x 90 pixels, so a mix-up of width and height would show. The points (91, 20)
    // and (92, 20) lie on either side of a join: 92 % 92 = 0 starts the tile again.
    harness.View().SetBackgroundPattern(6);
    harness.View().ApplyColours();
    const QImage& back = Internals(harness.View()).BackImage();
    const QImage& tile = BackgroundPatternTiles()[6];
    // Points clear of the frames and the edge, across several tiles.
    const QPoint points[] = {{2, 2},   {40, 30},   {30, 89},  {31, 90},   {91, 20},
                             {92, 20}, {150, 560}, {530, 20}, {797, 567}, {760, 300}};
    for (const QPoint& p : points)
        EXPECT_EQ(PixelAt(back, p.x(), p.y()), PixelAt(tile, p.x() % tile.width(), p.y() % tile.height()))
            << p.x() << ", " << p.y();
    // The two rings of the edge: the outer one raised (light top and left), the
    // inner one sunken (the same two colours the other way round).
    const Rgb3 light = PixelAt(back, 0, 0);
    const Rgb3 shadow = PixelAt(back, 799, 569);
    EXPECT_NE(light, shadow);
    EXPECT_GT(light[0] + light[1] + light[2], shadow[0] + shadow[1] + shadow[2]);
    for (const QPoint& p :
         {QPoint(0, 300), QPoint(400, 0), QPoint(798, 568), QPoint(400, 568), QPoint(798, 300)})
        EXPECT_EQ(PixelAt(back, p.x(), p.y()), light) << p.x() << ", " << p.y();
    for (const QPoint& p :
         {QPoint(799, 0), QPoint(0, 569), QPoint(799, 300), QPoint(1, 1), QPoint(1, 300), QPoint(400, 1)})
        EXPECT_EQ(PixelAt(back, p.x(), p.y()), shadow) << p.x() << ", " << p.y();
}

TEST(BoardGeometry, ResizeBeforeTheGameOnlyPaintsBackgroundAndFrames)
{
    CViewHarness harness;
    const CBoardView& view = harness.View();
    EXPECT_EQ(Internals(view).BoardGrid().CellWidth(), 42);
    EXPECT_EQ(Internals(view).BoardGrid().columns, 10);
    const QImage& back = Internals(view).BackImage();
    // The field is black; neither grid lines nor cells are drawn yet.
    for (int x = Internals(view).BoardGrid().left; x < Internals(view).BoardGrid().Area().right; x += 7)
        EXPECT_EQ(PixelAt(back, x, Internals(view).BoardGrid().top), kBlackRgb) << x;
    EXPECT_EQ(PixelAt(back, 599 + 40, 69 + 40), kBlackRgb);
}

TEST(BoardGeometry, ANewGameOnASmallerBoardRepaintsFrameAndField)
{
    CViewHarness harness;
    // The first board is full of red and blue, so a cell left over from it would show on the empty
    // board that follows.
    CCraftedGame big = StandardGame();
    big.level.m_boardSize = 24;
    big.board.Reset(24, 24);
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y)
            big.board.CellAt(x, y).Set((x + y) % 2 ? kRed : kBlue);
    harness.Load(big);
    ASSERT_EQ(Internals(harness.View()).BoardGrid().CellWidth(), 17);

    // The size is set before NewGame(), which lays out the board from it. Eight cells of 53 pixels
    // would need 424, more than the 420 there are, so they get 52.
    harness.Game().m_level.m_boardSize = 8;
    harness.Game().NewGame(true);
    const CBoardView& view = harness.View();
    const QImage& screen = Internals(view).ScreenImage();
    ASSERT_EQ(Internals(view).BoardGrid(), (CCellGrid{79, 75, 131, 127, 8, 8}));
    // Every cell is empty: black inside, grey along its right and bottom edge.
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 8; ++row) {
            const CRect cell = Internals(view).BoardGrid().Cell(column, row);
            EXPECT_EQ(PixelAt(screen, cell.left + 20, cell.top + 30), kBlackRgb) << column << ", " << row;
            EXPECT_EQ(PixelAt(screen, cell.right - 1, cell.top + 10), kSteelTopLeft) << column << ", " << row;
            EXPECT_EQ(PixelAt(screen, cell.left + 10, cell.bottom - 1), kSteelTopLeft)
                << column << ", " << row;
        }
    // The frame moved out with the larger cells: 8 x 52 = 416 pixels against 24 x 17 = 408.
    // Border to (507, 503), then the three rings.
    EXPECT_EQ(PixelAt(screen, 506, 300), kBlackRgb);
    EXPECT_EQ(PixelAt(screen, 300, 502), kBlackRgb);
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_EQ(PixelAt(screen, 507 + ring, 300), kBrownBottomRight) << ring;
        EXPECT_EQ(PixelAt(screen, 300, 503 + ring), kBrownBottomRight) << ring;
    }
    const QImage& tile = BackgroundPatternTiles()[0];
    // With the 420 pixels of cells that the view starts with, x = 510 lies in the black border, so
    // the background has to be painted again here, not only the frame.
    EXPECT_EQ(PixelAt(screen, 510, 300), PixelAt(tile, 510 % tile.width(), 300 % tile.height()));
}

TEST(BoardHitTest, PointsOnAndJustOutsideTheBoardEdges)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    struct Case {
        int x, y;
        std::pair<int, int> cell;
    };
    // Column 11 ends at 498, and 499 is outside. Points just left of or above the board need a
    // range check before any division: (70 - 79) / 35 is 0 in C++ and would pass for column 0.
    const Case cases[] = {
        {79, 75, {0, 0}},    {79, 300, {0, 6}},    {300, 75, {6, 0}},    {113, 109, {0, 0}},
        {114, 110, {1, 1}},  {498, 494, {11, 11}}, {499, 300, {-1, -1}}, {300, 495, {-1, -1}},
        {78, 300, {-1, -1}}, {300, 74, {-1, -1}},  {70, 80, {-1, -1}},   {80, 66, {-1, -1}},
        {-5, -5, {-1, -1}},  {639, 109, {-1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(harness.View().CellFromPoint(c.x, c.y), c.cell) << c.x << ", " << c.y;
}

TEST(BoardHitTest, QueueSlotsAnswerInsideTheirGridsOnly)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    struct Case {
        int x, y, slot;
    };
    // Slot 0 answers from (599, 69) to (678, 148). Its black margin, as at (598, 100), gives -1,
    // and so do the gaps between slots and the board.
    const Case cases[] = {
        {599, 69, 0},  {678, 148, 0}, {679, 100, -1}, {598, 100, -1}, {620, 68, -1}, {620, 149, -1},
        {599, 303, 2}, {678, 382, 2}, {640, 302, -1}, {640, 383, -1}, {640, 440, 3}, {300, 300, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(harness.View().QueueSlotFromPoint(c.x, c.y), c.slot) << c.x << ", " << c.y;
}

TEST(BoardHitTest, AViewTooSmallForCellsMapsNoPoint)
{
    for (const QSize size : {QSize(0, 0), QSize(12, 9)}) {
        CViewHarness harness(size.width(), size.height());
        harness.Load(StandardGame());
        const CBoardView& view = harness.View();
        for (const QPoint& p : {QPoint(0, 0), QPoint(3, 3),
                                QPoint(Internals(view).BoardGrid().left, Internals(view).BoardGrid().top)})
            EXPECT_EQ(view.CellFromPoint(p.x(), p.y()), (std::pair{-1, -1}));
        // Nothing is checked after these calls: they need only get through when there are no cells
        // to work on, where a division by a cell width of zero would end the program.
        harness.Click(QPoint(1, 1));
        harness.Ticks(2);
    }
}

} // namespace
} // namespace zantrel::test
