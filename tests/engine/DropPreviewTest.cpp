/*
 * Checks PreviewDrop against the game itself on 600 random positions. The helpers draw a board and
 * a piece, and the test asks the preview about one place, then loads the same content into a
 * CGameHarness, takes the piece and drops it there. Board, piece and place come from one generator
 * with a fixed seed, so the order of the draws is part of the test data, and the trial number in a
 * failure message is enough to find the position again.
 */
#include <gtest/gtest.h>
#include <set>

#include "EngineTestSupport.h"
#include "engine/DropPreview.h"

namespace zantrel::test {
namespace {

// A crowded board of three colours, so that drops often clear.
CBoard RandomBoard(CRandom& random, int size)
{
    CBoard board;
    board.Reset(size, size);
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (random.Next() % 100 < 55)
                board.CellAt(x, y).Set(random.Next() % 3);
    return board;
}

// Draws one to four cells within one step of the reference. A place drawn twice is taken once, so
// the piece can have fewer cells than drawn, but it has at least one and no two on the same spot.
CPiece RandomPiece(CRandom& random)
{
    CPiece piece;
    const int cells = 1 + random.Next() % 4;
    std::set<std::pair<int, int>> taken;
    for (int i = 0; i < cells; ++i) {
        const int dx = random.Next() % 3 - 1;
        const int dy = random.Next() % 3 - 1;
        if (taken.insert({dx, dy}).second)
            piece.AddCell({dx, dy, random.Next() % 3});
    }
    return piece;
}

// For random boards, pieces and places, the preview names exactly the cells
// that the game's own drop then empties, and refuses exactly the drops it refuses.
TEST(DropPreview, NamesExactlyTheCellsTheRealDropClears)
{
    CRandom random;
    random.Seed(99);
    // Counts the trials that emptied something, so that the test cannot pass on boards where
    // nothing clears.
    int clears = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const int size = 8 + random.Next() % 5;
        CCraftedGame content;
        const int rectWidth = 1 + random.Next() % 3;
        const int rectHeight = 1 + random.Next() % 3;
        content.level =
            MakeLevel({.colours = 3, .board = size, .rectWidth = rectWidth, .rectHeight = rectHeight});
        content.board = RandomBoard(random, size);
        const CPiece piece = RandomPiece(random);
        content.queue = {piece};
        const int x = random.Next() % size;
        const int y = random.Next() % size;

        CPiece there;
        there.CopyFrom(piece);
        there.SetPosition(x, y);
        const CBoard boardBefore = content.board;
        const CDropPreview preview =
            PreviewDrop(content.board, there, content.level.m_rectWidth, content.level.m_rectHeight);
        ASSERT_TRUE(content.board == boardBefore) << "the preview changes no board";

        CGameHarness harness;
        harness.Load(content);
        harness.Take();
        if (harness.game.GetMode() != kModeHolding)
            continue; // the piece fitted nowhere: that game is over
        const CBoard placedOn = harness.game.GetBoard();
        harness.DropAt(x, y);
        const bool dropped = harness.game.GetMode() == kModeChoosing;
        ASSERT_EQ(preview.fits, dropped) << trial;
        if (!dropped) {
            EXPECT_TRUE(preview.cleared.empty());
            continue;
        }
        // Placing the piece on a copy gives the board as it stands before clearing. Comparing with
        // that, not with the board before the drop, also catches cells of the piece itself that
        // vanish at once.
        CBoard placed = placedOn;
        ASSERT_TRUE(placed.Place(there));
        std::vector<std::pair<int, int>> emptied;
        // The comparison below is of vectors, so order counts: column by column, with (2, 5)
        // before (3, 0).
        for (int column = 0; column < size; ++column)
            for (int row = 0; row < size; ++row)
                if (!placed.IsEmptyAt(column, row) && harness.game.GetBoard().IsEmptyAt(column, row))
                    emptied.emplace_back(column, row);
        EXPECT_EQ(preview.cleared, emptied) << trial << "\n" << BoardPicture(boardBefore);
        clears += emptied.empty() ? 0 : 1;
    }
    EXPECT_GT(clears, 30) << "the boards are crowded enough to clear often";
}

} // namespace
} // namespace zantrel::test
