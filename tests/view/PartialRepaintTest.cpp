// A click or a pointer move draws again only what changed. Whatever was drawn
// that way, the images must be those of a view that draws everything afresh
// from the same game.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ViewTestSupport.h"

namespace zantrel::test {
namespace {

// A second view of the harness's game that draws all of it from scratch; with
// onlyTheBoard, the board's area is compared and nothing else.
void ExpectSameAsAFreshDrawing(CViewHarness& harness, const std::string& step, bool onlyTheBoard = false)
{
    CBoardView fresh;
    fresh.setAttribute(Qt::WA_DontShowOnScreen);
    fresh.resize(harness.View().size());
    fresh.show();
    fresh.SetGame(&harness.Game());
    fresh.Colours() = harness.View().Colours();
    fresh.SetColourSymbols(harness.View().ColourSymbols());
    const CBoard& board = harness.Game().GetBoard();
    fresh.SetBoardSize(board.m_width, board.m_height, CGame::kQueueSlots);
    fresh.RedrawAll();
    fresh.SetPointer(Internals(harness.View()).Pointer().x(), Internals(harness.View()).Pointer().y());
    fresh.RedrawHeldPiece();
    const QRect area = onlyTheBoard ? Internals(fresh).BoardGrid().Area().ToQRect() : fresh.rect();
    EXPECT_TRUE(Internals(harness.View()).BackImage().copy(area) == Internals(fresh).BackImage().copy(area))
        << step;
    EXPECT_TRUE(Internals(harness.View()).ScreenImage().copy(area) ==
                Internals(fresh).ScreenImage().copy(area))
        << step;
}

TEST(PartialRepaint, EveryStepOfAGameLeavesTheImagesOfAFreshDrawing)
{
    for (const auto& [fading, symbols] : {std::pair{false, false}, {true, false}, {false, true}}) {
        CViewHarness harness;
        harness.Load(StandardGame());
        harness.View().SetColourSymbols(symbols);
        harness.Game().SetAnimateNewPieces(false);
        harness.Game().SetFadingSectors(fading);
        // Lets a fade run out, so that the board is plain again.
        auto settle = [&] { harness.Ticks(10); };
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"take", [&] { harness.Click(harness.SlotCentre(0)); }},
            {"move over the board", [&] { harness.Move(harness.CellCentre(3, 4)); }},
            {"move to the edge", [&] { harness.Move(harness.CellCentre(0, 11)); }},
            {"drop that clears",
             [&] {
                 harness.Click(harness.CellCentre(0, 0));
                 settle();
             }},
            {"take the triple", [&] { harness.Click(harness.SlotCentre(0)); }},
            {"turn it", [&] { harness.Click(harness.CellCentre(6, 6), Qt::RightButton); }},
            {"drop it on the right edge",
             [&] {
                 harness.TakeAndDrop(11, 5);
                 settle();
             }},
            {"undo", [&] { harness.Game().Undo(); }},
            {"drop in the middle",
             [&] {
                 harness.TakeAndDrop(6, 7);
                 settle();
             }},
            {"hold over the queue",
             [&] {
                 harness.Click(harness.SlotCentre(0));
                 harness.Move(harness.SlotCentre(2));
             }},
            {"drop beside the blue",
             [&] {
                 harness.Click(harness.CellCentre(5, 4));
                 settle();
             }},
        };
        for (const auto& [name, step] : steps) {
            step();
            ExpectSameAsAFreshDrawing(harness, std::string(name) + (fading ? " (fading)" : "") +
                                                   (symbols ? " (symbols)" : ""));
        }
        // The board shows a new colour at its next redraw (the slots wait for theirs).
        harness.View().Colours()[kBlue] = Rgb(10, 200, 30);
        harness.View().RedrawBoard();
        ExpectSameAsAFreshDrawing(harness, "change of colours", true);
    }
}

} // namespace
} // namespace zantrel::test
