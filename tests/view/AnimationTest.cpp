/*
 * Checks the board view's two animations, the fade of cleared sectors and the slide of the queue,
 * by stepping them by hand and reading pixels back from the view's images. A test loads a crafted
 * game into a harness, takes or drops a piece to start an animation, then ticks it, so results do
 * not hang on real time. A fade goes from 1.0 down to 0.0, where it stays; a slide counts up from
 * 0 and ends at -1. Stopping either one early sets -1. Game settings are made before the take or
 * drop they are to affect.
 */
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "support/TimerIntervals.h"

namespace zantrel::test {
namespace {

// A point of a board cell's plain fill that its diamond does not reach.
Rgb3 CellFill(const CBoardView& view, int column, int row)
{
    // In a 35-pixel cell the centre lies 17 in from the corner and the diamond reaches 14 from it.
    // The point (7, 7) is 10 + 10 = 20 away, across plus down, so it shows the plain fill.
    const CRect cell = Internals(view).BoardGrid().Cell(column, row);
    return PixelAt(Internals(view).ScreenImage(), cell.left + 7, cell.top + 7);
}

// Truncates rather than rounds, as the expected colours need: 255 x 0.88 = 224.4 gives 224, and
// 255 x 0.52 = 132.6 gives 132, not 133.
Rgb3 Scaled(Rgb3 rgb, double fade)
{
    for (int& c : rgb)
        c = static_cast<int>(c * fade);
    return rgb;
}

// The standard game with the red-over-white pair dropped on (0, 0): it clears a
// red and a white 2 x 1 rectangle.
class FadeTest : public testing::Test {
  protected:
    // Sliding is switched off before the drop so that the fade runs alone. The last check is
    // fatal: if the drop does not clear two rectangles, GoogleTest skips the test body, which
    // rests on that clearing.
    void SetUp() override
    {
        m_harness.Load(StandardGame());
        m_harness.Game().SetAnimateNewPieces(false);
        m_harness.TakeAndDrop(0, 0);
        ASSERT_EQ(m_harness.Game().GetClearedRects().size(), 2u);
    }
    CBoardView& View() { return m_harness.View(); }

    CViewHarness m_harness;
};

// After the first level only the cleared sectors are drawn again; every level
// must still be the picture of a whole fading board drawn at that level.
TEST_F(FadeTest, EveryLevelIsThatOfTheWholeBoardDrawnAtIt)
{
    for (int tick = 1; tick <= 9; ++tick) {
        Internals(View()).AnimationTick();
        CBoardView fresh;
        fresh.setAttribute(Qt::WA_DontShowOnScreen);
        fresh.resize(View().size());
        fresh.show();
        fresh.SetGame(&m_harness.Game());
        fresh.SetBoardSize(12, 12, CGame::kQueueSlots);
        fresh.RedrawAll();
        // This view was made after the drop, so its fade has to be started by hand and then ticked
        // as often as the first one's.
        fresh.StartFade(true);
        for (int i = 0; i < tick; ++i)
            Internals(fresh).AnimationTick();
        // The whole board at the level, as a move in the middle of a fade draws it.
        fresh.RedrawBoard();
        // Exact equality of doubles holds because both levels come from the same steps from the
        // same start.
        ASSERT_EQ(Internals(fresh).Fade(), Internals(View()).Fade());
        const QRect board = Internals(fresh).BoardGrid().Area().ToQRect();
        EXPECT_TRUE(Internals(View()).ScreenImage().copy(board) == Internals(fresh).ScreenImage().copy(board))
            << tick;
    }
}

// The red cell that landed on (0, 0) is not on the screen yet after the drop; it is first painted
// by the tick that takes the level from 1.0 to 0.88.
TEST_F(FadeTest, TheDropItselfDrawsNothingUntilTheFirstTick)
{
    EXPECT_EQ(Internals(View()).Fade(), 1.0);
    EXPECT_EQ(CellMiddle(View(), 1, 0), kRedRgb);
    EXPECT_EQ(CellMiddle(View(), 0, 0), kNone);
    Internals(View()).AnimationTick();
    EXPECT_NE(CellMiddle(View(), 0, 0), kNone);
}

TEST_F(FadeTest, EightFadingLevelsThenThePlainBoardOnTheNinthTick)
{
    // Each tick takes off 0.12, so the eighth leaves 1.0 - 8 x 0.12 = 0.04. A ninth step would go
    // below zero, and the level is then exactly 0.0.
    const double levels[] = {0.88, 0.76, 0.64, 0.52, 0.40, 0.28, 0.16, 0.04};
    for (int tick = 0; tick < 8; ++tick) {
        Internals(View()).AnimationTick();
        ASSERT_NEAR(Internals(View()).Fade(), levels[tick], 1e-9) << tick;
        // Scaled by the view's own level, not the table's: 255 x 0.40 is 102 on paper, but a level
        // that rounding has left a hair below 0.40 truncates to 101.
        EXPECT_EQ(CellFill(View(), 1, 0), Scaled(kRedRgb, Internals(View()).Fade())) << tick;
        EXPECT_EQ(CellFill(View(), 0, 1), Scaled(kWhiteRgb, Internals(View()).Fade())) << tick;
        EXPECT_EQ(CellMiddle(View(), 5, 5), kBlueRgb) << tick;
    }
    Internals(View()).AnimationTick();
    EXPECT_EQ(Internals(View()).Fade(), 0.0);
    for (const auto& [column, row] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        EXPECT_EQ(CellMiddle(View(), column, row), kNone);
        EXPECT_EQ(CellFill(View(), column, row), kNone);
    }
    EXPECT_EQ(CellMiddle(View(), 5, 5), kBlueRgb);

    // The tenth tick comes after the end: it must neither take the level below 0.0 nor change a
    // pixel.
    const QImage settled = Internals(View()).ScreenImage().copy();
    Internals(View()).AnimationTick();
    EXPECT_EQ(Internals(View()).Fade(), 0.0);
    EXPECT_TRUE(Internals(View()).ScreenImage() == settled);
}

// Bevels fade toward black; the diamonds take the light colour of their sector,
// light grey for a white one, faded as well.
TEST_F(FadeTest, ClearedCellsAndTheirDiamondsAtTheWorkedLevels)
{
    struct Case {
        int furtherTicks;
        double fade;
        Rgb3 redFill, redDiamond, whiteFill, whiteDiamond;
    };
    // The ticks add up over the rows: one gives 0.88, three more give 0.52. The light red's 170 in
    // green and blue becomes 149.6, so 149, and then 88.4, so 88.
    const Case cases[] = {
        {1, 0.88, {224, 0, 0}, {224, 149, 149}, {224, 224, 224}, {168, 168, 168}},
        {3, 0.52, {132, 0, 0}, {132, 88, 88}, {132, 132, 132}, {99, 99, 99}},
    };
    for (const Case& c : cases) {
        m_harness.Ticks(c.furtherTicks);
        ASSERT_NEAR(Internals(View()).Fade(), c.fade, 1e-9);
        for (int column : {0, 1}) {
            EXPECT_EQ(CellFill(View(), column, 0), c.redFill) << c.fade;
            EXPECT_EQ(CellMiddle(View(), column, 0), c.redDiamond) << c.fade;
            EXPECT_EQ(CellFill(View(), column, 1), c.whiteFill) << c.fade;
            EXPECT_EQ(CellMiddle(View(), column, 1), c.whiteDiamond) << c.fade;
        }
    }
}

TEST_F(FadeTest, TheDiamondHasTheCornersOfEightyPercentOfTheCell)
{
    m_harness.Ticks(4);
    const QImage& screen = Internals(View()).ScreenImage();
    // Cell (1, 0): centre (131, 92), corners 14 pixels out.
    const Rgb3 diamond{132, 88, 88};
    const Rgb3 fill{132, 0, 0};
    // Points of the diamond have distances across and down from the centre that add up to less
    // than 14: (143, 92) is 12 + 0, (137, 86) is 6 + 6. Of the fill points below, the nearest,
    // (140, 85), is 9 + 7 = 16 out.
    for (const QPoint& p : {QPoint(131, 92), QPoint(143, 92), QPoint(119, 92), QPoint(131, 80),
                            QPoint(131, 104), QPoint(137, 86), QPoint(125, 98)})
        EXPECT_EQ(PixelAt(screen, p.x(), p.y()), diamond) << p.x() << ", " << p.y();
    for (const QPoint& p :
         {QPoint(121, 82), QPoint(141, 102), QPoint(141, 82), QPoint(121, 102), QPoint(140, 85)})
        EXPECT_EQ(PixelAt(screen, p.x(), p.y()), fill) << p.x() << ", " << p.y();
}

// With fading off no tick is needed: after the drop the level is -1.0 and the cells are already
// empty, in the back image as well as on the screen.
TEST(Fade, SwitchedOffTheClearedCellsVanishAtOnce)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.Game().SetFadingSectors(false);
    harness.TakeAndDrop(0, 0);
    EXPECT_EQ(Internals(harness.View()).Fade(), -1.0);
    EXPECT_EQ(CellMiddle(harness.View(), 1, 0), kNone);
    EXPECT_EQ(CellMiddle(harness.View(), 1, 1), kNone);
    EXPECT_EQ(PixelAt(Internals(harness.View()).BackImage(), 131, 92), kNone);
}

TEST(Fade, ADropThatClearsNothingEndsTheOldSectorsButNotTheCountDown)
{
    CViewHarness harness;
    CCraftedGame game = StandardGame();
    // The swap makes the green single the piece taken next, in place of the yellow triple. Dropped
    // on (8, 8), it clears nothing.
    std::swap(game.queue[1], game.queue[2]);
    harness.Load(game);
    harness.Game().SetAnimateNewPieces(false);
    harness.TakeAndDrop(0, 0);
    harness.Ticks(2);
    harness.TakeAndDrop(8, 8);
    ASSERT_TRUE(harness.Game().GetClearedRects().empty());
    // The second drop leaves the level at the 0.76 that two ticks gave, but the old sectors are
    // empty at once instead of fading on.
    EXPECT_NEAR(Internals(harness.View()).Fade(), 0.76, 1e-9);
    EXPECT_EQ(CellMiddle(harness.View(), 1, 0), kNone);
    EXPECT_EQ(CellFill(harness.View(), 1, 0), kNone);
    EXPECT_EQ(CellMiddle(harness.View(), 8, 8), kGreenRgb);
    harness.Ticks(1);
    EXPECT_NEAR(Internals(harness.View()).Fade(), 0.64, 1e-9);
    EXPECT_EQ(CellMiddle(harness.View(), 1, 0), kNone);
}

TEST(Fade, ASecondClearRestartsTheFadeForTheNewSectorsOnly)
{
    CViewHarness harness;
    CCraftedGame game = StandardGame();
    std::swap(game.queue[1], game.queue[2]);
    // The green neighbour lets the single dropped on (8, 8) complete a rectangle, which takes the
    // level from 0.64 back to 1.0. The sectors of the first clearing must not light up again with
    // it.
    game.board.CellAt(9, 8).Set(kGreen);
    harness.Load(game);
    harness.Game().SetAnimateNewPieces(false);
    harness.TakeAndDrop(0, 0);
    harness.Ticks(3);
    harness.TakeAndDrop(8, 8);
    ASSERT_EQ(harness.Game().GetClearedRects().size(), 1u);
    EXPECT_EQ(Internals(harness.View()).Fade(), 1.0);
    harness.Ticks(1);
    EXPECT_EQ(CellFill(harness.View(), 1, 0), kNone);
    EXPECT_EQ(CellMiddle(harness.View(), 1, 0), kNone);
    EXPECT_EQ(CellFill(harness.View(), 9, 8), (Rgb3{0, 224, 0}));
    // Light green: 170 + 0.33 x 0 = 170 and 255, faded to 0.88.
    EXPECT_EQ(CellMiddle(harness.View(), 9, 8), (Rgb3{149, 224, 149}));
}

TEST(Fade, OnlyTheAnimationTimerIdTicks)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.TakeAndDrop(0, 0);
    Internals(harness.View()).OnTimer(999);
    EXPECT_EQ(Internals(harness.View()).Fade(), 1.0);
    Internals(harness.View()).OnTimer(CBoardView::kAnimationTimerId);
    EXPECT_NEAR(Internals(harness.View()).Fade(), 0.88, 1e-9);
}

// After the pair is taken, slot 1 loses the yellow triple upward and gains the
// green single from below; slot 0 only gains the triple.
TEST(Slide, FiveFramesThenTheSlotsAtRest)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.Click(harness.SlotCentre(0));
    // Moves the held piece off slot 0, which it would otherwise cover, so that the slot's own
    // cells can be read.
    harness.Move({300, 300});
    ASSERT_EQ(Internals(harness.View()).SlideFrame(), 0);
    // The slots keep their old pictures until the first tick.
    EXPECT_EQ(SlotColumn(harness.View(), 0), (std::array{kNone, kNone, kRedRgb, kWhiteRgb, kNone}));

    const Rgb3 Y = kYellowRgb;
    const Rgb3 G = kGreenRgb;
    const Rgb3 o = kNone;
    struct Frame {
        int slideFrame;
        std::array<Rgb3, 5> slot0, slot1;
    };
    // At frame k an outgoing piece stands k rows above its resting place and an incoming one 6 - k
    // rows below, cut off at the five rows shown. The triple rests on rows 1 to 3. Leaving slot 1,
    // it is on rows 0 to 2 at frame 1; entering slot 0, it is on rows 4 to 6 at frame 3, where
    // only row 4 shows. The sixth tick brings the resting picture and -1.
    const Frame frames[] = {
        {1, {o, o, o, o, o}, {Y, Y, Y, o, o}}, {2, {o, o, o, o, o}, {Y, Y, o, o, o}},
        {3, {o, o, o, o, Y}, {Y, o, o, o, o}}, {4, {o, o, o, Y, Y}, {o, o, o, o, G}},
        {5, {o, o, Y, Y, Y}, {o, o, o, G, o}}, {-1, {o, Y, Y, Y, o}, {o, o, G, o, o}},
    };
    for (const Frame& frame : frames) {
        Internals(harness.View()).AnimationTick();
        ASSERT_EQ(Internals(harness.View()).SlideFrame(), frame.slideFrame);
        EXPECT_EQ(SlotColumn(harness.View(), 0), frame.slot0) << frame.slideFrame;
        EXPECT_EQ(SlotColumn(harness.View(), 1), frame.slot1) << frame.slideFrame;
    }
    EXPECT_EQ(SlotColumn(harness.View(), 3)[2], (Rgb3{255, 0, 255}));
}

TEST(Slide, CellsOutsideTheFiveRowsAreNotDrawnIntoTheMargins)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.Click(harness.SlotCentre(0));
    // Slot 1 is probed above its first row, where the triple goes out, and slot 0 below its last
    // row, where it comes in. The areas begin at y = 186 and end at y = 149, so the probes fall on
    // 183 and 151.
    const CRect slot1 = Internals(harness.View()).SlotGrids()[1].Area();
    const CRect slot0 = Internals(harness.View()).SlotGrids()[0].Area();
    for (int frame = 1; frame <= 5; ++frame) {
        Internals(harness.View()).AnimationTick();
        const QImage& back = Internals(harness.View()).BackImage();
        for (int x = slot1.left; x < slot1.right; x += 3) {
            // A cell one row beyond would show its bevel here, inside the six-pixel margin.
            ASSERT_EQ(PixelAt(back, x, slot1.top - 3), kNone) << frame;
            ASSERT_EQ(PixelAt(back, x, slot0.bottom + 2), kNone) << frame;
        }
    }
}

TEST(Slide, SwitchedOffTakingAPieceRedrawsTheSlotsAtOnce)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.Game().SetAnimateNewPieces(false);
    harness.Click(harness.SlotCentre(0));
    EXPECT_EQ(Internals(harness.View()).SlideFrame(), -1);
    // The held piece is drawn on top of the slot it was taken from.
    EXPECT_EQ(PixelAt(Internals(harness.View()).ScreenImage(), harness.SlotCentre(0).x(),
                      harness.SlotCentre(0).y()),
              kRedRgb);
    harness.Move({300, 300});
    EXPECT_EQ(SlotColumn(harness.View(), 0), (std::array{kNone, kYellowRgb, kYellowRgb, kYellowRgb, kNone}));
    EXPECT_EQ(SlotColumn(harness.View(), 1)[2], kGreenRgb);
}

// With a fade and a slide running, the operation must stop both and leave the
// board plain and the slots at rest.
TEST(AnimationStop, NewGameResizeAndColourChangeStopBoth)
{
    enum class Action { NewGame, Resize, Colours };
    for (Action action : {Action::NewGame, Action::Resize, Action::Colours}) {
        CViewHarness harness;
        harness.Load(StandardGame());
        harness.TakeAndDrop(0, 0);
        harness.Click(harness.SlotCentre(0));
        harness.Ticks(1);
        // Both must be under way, or the -1 checks below would hold without the action having
        // stopped anything.
        ASSERT_GT(Internals(harness.View()).Fade(), 0.0);
        ASSERT_GT(Internals(harness.View()).SlideFrame(), 0);

        switch (action) {
        case Action::NewGame: harness.Game().NewGame(false); break;
        case Action::Resize: harness.View().resize(820, 600); break;
        case Action::Colours: harness.View().ApplyColours(); break;
        }
        const int index = static_cast<int>(action);
        EXPECT_EQ(Internals(harness.View()).Fade(), -1.0) << index;
        EXPECT_EQ(Internals(harness.View()).SlideFrame(), -1) << index;
        EXPECT_EQ(CellMiddle(harness.View(), 1, 0), kNone) << index;
        EXPECT_EQ(CellFill(harness.View(), 0, 1), kNone) << index;
        // Two pieces have been taken, so the green single, third in the queue, rests in slot 0 and
        // the blue piece in slot 1. The same picture is expected after each of the three actions.
        EXPECT_EQ(SlotColumn(harness.View(), 0), (std::array{kNone, kNone, kGreenRgb, kNone, kNone}))
            << index;
        EXPECT_EQ(SlotColumn(harness.View(), 1)[2], kBlueRgb) << index;

        const QImage settled = Internals(harness.View()).ScreenImage().copy();
        harness.Ticks(2);
        EXPECT_TRUE(Internals(harness.View()).ScreenImage() == settled) << index;
    }
}

TEST(AnimationStop, UndoOfATakeEndsTheSlideWithTheRestoredQueue)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.Click(harness.SlotCentre(0));
    harness.Ticks(2);
    // The undo comes while the slots are drawn off their resting rows. No tick follows, so it must
    // itself redraw both slots and let go of the held piece, whose rectangle ends up empty.
    harness.Game().Undo();
    EXPECT_EQ(Internals(harness.View()).SlideFrame(), -1);
    EXPECT_EQ(SlotColumn(harness.View(), 0), (std::array{kNone, kNone, kRedRgb, kWhiteRgb, kNone}));
    EXPECT_EQ(SlotColumn(harness.View(), 1), (std::array{kNone, kYellowRgb, kYellowRgb, kYellowRgb, kNone}));
    EXPECT_EQ(Internals(harness.View()).HeldRect(), CRect{});
}

TEST(AnimationStop, UndoOfADropEndsTheFadeWithTheRestoredBoard)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.Game().SetAnimateNewPieces(false);
    harness.TakeAndDrop(0, 0);
    harness.Ticks(2);
    // One undo takes back the drop and the take together: the pair is in slot 0 again, not in the
    // hand.
    harness.Game().Undo();
    EXPECT_EQ(Internals(harness.View()).Fade(), -1.0);
    EXPECT_EQ(CellMiddle(harness.View(), 1, 0), kRedRgb);
    EXPECT_EQ(CellMiddle(harness.View(), 1, 1), kWhiteRgb);
    EXPECT_EQ(CellMiddle(harness.View(), 0, 0), kNone);
    EXPECT_EQ(SlotColumn(harness.View(), 0), (std::array{kNone, kNone, kRedRgb, kWhiteRgb, kNone}));
}

// Ticks that would find nothing to do are not asked for: the timer is armed from
// the start of an animation to the tick that ends the last one.
TEST(AnimationTimer, ArmedOnlyWhileAFadeOrASlideRuns)
{
    struct Case {
        const char* name;
        bool fade;
        bool slide;
        int ticksToRest;
    };
    // A fade takes nine ticks, eight levels and the one that ends it; a slide takes six, five
    // frames and the rest. With both running, the timer must outlast the slide and stop with the
    // fade.
    const Case cases[] = {{"fade", true, false, 9}, {"slide", false, true, 6}, {"both", true, true, 9}};
    for (const Case& c : cases) {
        CViewHarness harness;
        harness.Load(StandardGame());
        EXPECT_FALSE(Internals(harness.View()).IsAnimationTimerArmed()) << c.name;
        harness.Game().SetAnimateNewPieces(c.slide);
        harness.Game().SetFadingSectors(c.fade);
        harness.TakeAndDrop(0, 0);
        EXPECT_TRUE(Internals(harness.View()).IsAnimationTimerArmed()) << c.name;
        for (int tick = 1; tick < c.ticksToRest; ++tick) {
            harness.Ticks(1);
            ASSERT_TRUE(Internals(harness.View()).IsAnimationTimerArmed()) << c.name << " tick " << tick;
        }
        harness.Ticks(1);
        EXPECT_FALSE(Internals(harness.View()).IsAnimationTimerArmed()) << c.name;
    }
}

// The beat of both animations, as the event loop runs it.
TEST(AnimationTimer, TicksEveryHundredMilliseconds)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    EXPECT_TRUE(TimerIntervals(harness.View()).empty());
    // The drop starts a fade and a slide, yet one interval is listed, so both share a single
    // timer. At 100 ms a tick, a fade lasts 0.9 seconds and a slide 0.6.
    harness.TakeAndDrop(0, 0);
    ASSERT_TRUE(Internals(harness.View()).IsAnimationTimerArmed());
    EXPECT_EQ(TimerIntervals(harness.View()), std::vector<int>{100});
}

TEST(AnimationTimer, StoppingTheAnimationsDisarmsIt)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.TakeAndDrop(0, 0);
    harness.Click(harness.SlotCentre(0));
    ASSERT_TRUE(Internals(harness.View()).IsAnimationTimerArmed());
    harness.View().StartFade(false);
    EXPECT_TRUE(Internals(harness.View()).IsAnimationTimerArmed()) << "the slide still runs";
    harness.View().StartNewPieceAnimation(false);
    EXPECT_FALSE(Internals(harness.View()).IsAnimationTimerArmed());

    // Putting the held piece down lets the next click take another from slot 0, which arms the
    // timer again for the resize to disarm.
    harness.Click(harness.CellCentre(8, 8));
    harness.Click(harness.SlotCentre(0));
    ASSERT_TRUE(Internals(harness.View()).IsAnimationTimerArmed());
    harness.View().resize(820, 600);
    EXPECT_FALSE(Internals(harness.View()).IsAnimationTimerArmed());
}

} // namespace
} // namespace zantrel::test
