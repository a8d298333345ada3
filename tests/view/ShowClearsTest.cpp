#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "engine/Archive.h"

namespace zantrel::test {
namespace {

std::vector<std::uint8_t> SavedBytes(CGame& game)
{
    CArchive archive;
    game.Serialize(archive);
    return archive.Buffer();
}

// StandardGame's head, the red-over-white pair, held with its centre on (2, 0):
// red (1, 0) and (2, 0), white (1, 1) and (2, 1) would clear as two 2 x 1 blocks.
class ShowClears : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_harness.Load(StandardGame());
        m_harness.View().SetShowClears(true);
        m_harness.Click(m_harness.SlotCentre(0));
        ASSERT_EQ(m_harness.Game().GetMode(), kModeHolding);
    }
    CRect Cell(int column, int row) { return Internals(m_harness.View()).BoardGrid().Cell(column, row); }
    Rgb3 Screen(int x, int y) { return PixelAt(Internals(m_harness.View()).ScreenImage(), x, y); }

    CViewHarness m_harness;
};

TEST_F(ShowClears, OutlinesTheCellsTheDropWouldClear)
{
    m_harness.Move(m_harness.CellCentre(2, 0));
    const CRect topLeft = Cell(1, 0);
    const CRect bottomRight = Cell(2, 1);
    const int middleY = topLeft.top + topLeft.Height() / 2;
    // The block's outer edge: four white lines inside (35-pixel cells), then a black one.
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(Screen(topLeft.left + d, middleY), kWhiteRgb) << d;
    EXPECT_EQ(Screen(topLeft.left + 4, middleY), kNone);
    EXPECT_EQ(Screen(topLeft.left + 17, topLeft.top), kWhiteRgb);
    EXPECT_EQ(Screen(bottomRight.right - 1, bottomRight.top + 10), kWhiteRgb);
    EXPECT_EQ(Screen(bottomRight.left + 10, bottomRight.bottom - 1), kWhiteRgb);
    // No line between two cleared cells: the held red cell's bevel shows there.
    EXPECT_EQ(Screen(Cell(2, 0).left, middleY), (Rgb3{255, 126, 126}));
    // The lines go with the piece: over another cell, nothing would clear.
    m_harness.Move(m_harness.CellCentre(8, 8));
    EXPECT_EQ(Screen(topLeft.left, middleY), (Rgb3{255, 126, 126}));
    EXPECT_EQ(Screen(topLeft.left + 17, topLeft.top), (Rgb3{255, 126, 126}));
}

TEST_F(ShowClears, DimsThePieceWhereItDoesNotFitAndOnlyThere)
{
    m_harness.Move(m_harness.CellCentre(1, 0)); // red and white already lie there
    const QPoint middle = m_harness.CellCentre(1, 0);
    EXPECT_EQ(Screen(middle.x(), middle.y()), (Rgb3{127, 0, 0}));
    m_harness.Move(m_harness.CellCentre(8, 8));
    EXPECT_EQ(Screen(m_harness.CellCentre(8, 8).x(), m_harness.CellCentre(8, 8).y()), kRedRgb);
    // Off the board there is no cell to fit: the piece is drawn as ever.
    m_harness.Move({30, 30});
    EXPECT_EQ(Screen(30, 30), kRedRgb);
}

TEST_F(ShowClears, HoveringChangesNoGameNoBoardAndNoGenerator)
{
    ProgramRandom().Seed(4711);
    const std::vector<std::uint8_t> before = SavedBytes(m_harness.Game());
    const CBoard board = m_harness.Game().GetBoard();
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < 12; row += 3)
            m_harness.Move(m_harness.CellCentre(column, row));
    m_harness.Move(m_harness.CellCentre(2, 0));
    EXPECT_EQ(SavedBytes(m_harness.Game()), before);
    EXPECT_TRUE(m_harness.Game().GetBoard() == board);
    EXPECT_EQ(ProgramRandom().State(), 4711u);
    EXPECT_EQ(m_harness.Game().GetScore(), 0);
}

TEST_F(ShowClears, OffTheHeldPieceIsDrawnAsEver)
{
    CViewHarness plain;
    plain.Load(StandardGame());
    plain.Click(plain.SlotCentre(0));
    for (const QPoint& p : {m_harness.CellCentre(2, 0), m_harness.CellCentre(1, 0)}) {
        m_harness.View().SetShowClears(false);
        m_harness.Move(p);
        plain.Move(p);
        EXPECT_EQ(Internals(m_harness.View()).ScreenImage(), Internals(plain.View()).ScreenImage());
        m_harness.View().SetShowClears(true);
        EXPECT_NE(Internals(m_harness.View()).ScreenImage(), Internals(plain.View()).ScreenImage());
    }
}

} // namespace
} // namespace zantrel::test
