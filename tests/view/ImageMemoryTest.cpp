// The board view's images keep their memory while the window changes size and
// give it back once the window has stayed much smaller; the pixels are those of
// a view that had always had the size.

#include <QScreen>
#include <gtest/gtest.h>

#include "ViewTestSupport.h"

namespace zantrel::test {
namespace {

// A view with the standard game that was first laid out at another size.
struct CResizedView {
    CResizedView(QSize first, QSize then) : harness(first.width(), first.height())
    {
        harness.Load(StandardGame());
        harness.View().resize(then);
    }
    CViewHarness harness;
};

bool SamePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

TEST(ImageMemory, AViewResizedToASizeDrawsAsOneMadeAtThatSize)
{
    const QSize sizes[] = {{800, 570}, {640, 480}, {1000, 700}, {801, 569}};
    for (const QSize& first : sizes) {
        for (const QSize& then : sizes) {
            CResizedView resized(first, then);
            CViewHarness fresh(then.width(), then.height());
            fresh.Load(StandardGame());
            EXPECT_TRUE(SamePixels(Internals(resized.harness.View()).ScreenImage(),
                                   Internals(fresh.View()).ScreenImage()))
                << first.width() << " x " << first.height() << " to " << then.width() << " x "
                << then.height();
            EXPECT_TRUE(SamePixels(Internals(resized.harness.View()).BackImage(),
                                   Internals(fresh.View()).BackImage()));
        }
    }
}

// Each layout tiles again only where the last one drew something else, so a
// long drag must leave nothing of any earlier layout behind.
TEST(ImageMemory, EveryStepOfADragAndAChangeOfPatternDrawsAsAFreshView)
{
    struct CStep {
        QSize size;
        int pattern;
        bool compact;
    };
    const CStep steps[] = {{{700, 500}, 0, false}, {{760, 540}, 0, false}, {{640, 480}, 0, false},
                           {{640, 480}, 3, false}, {{700, 520}, 3, false}, {{330, 240}, 3, true},
                           {{720, 530}, 3, false}, {{721, 529}, 0, false}};
    CViewHarness dragged(800, 570);
    dragged.Load(StandardGame());
    for (const CStep& step : steps) {
        CBoardView& view = dragged.View();
        view.resize(step.size);
        if (step.pattern != view.BackgroundPattern()) {
            view.SetBackgroundPattern(step.pattern);
            view.ApplyColours();
        }
        if (step.compact)
            Internals(view).CompactImages();
        CViewHarness fresh(step.size.width(), step.size.height());
        fresh.View().SetBackgroundPattern(step.pattern);
        fresh.Load(StandardGame());
        EXPECT_TRUE(SamePixels(Internals(view).BackImage(), Internals(fresh.View()).BackImage()))
            << step.size.width() << " x " << step.size.height() << ", pattern " << step.pattern;
        EXPECT_TRUE(SamePixels(Internals(view).ScreenImage(), Internals(fresh.View()).ScreenImage()));
    }
}

TEST(ImageMemory, ShrinkingKeepsTheMemoryAndGrowingTakesMoreOnlyPastIt)
{
    CViewHarness harness(1000, 700);
    harness.Load(StandardGame());
    const QSize capacity = Internals(harness.View()).ImageCapacity();
    ASSERT_GE(capacity.width(), 1000);
    ASSERT_GE(capacity.height(), 700);
    harness.View().resize(900, 650);
    EXPECT_EQ(Internals(harness.View()).ImageCapacity(), capacity);
    harness.View().resize(capacity.width() + 1, 700);
    EXPECT_GT(Internals(harness.View()).ImageCapacity().width(), capacity.width());
}

TEST(ImageMemory, GrowingPastTheFirstSizeTakesTheScreensSizeAtOnce)
{
    CViewHarness harness(300, 200);
    harness.Load(StandardGame());
    const QSize first = Internals(harness.View()).ImageCapacity();
    const QSize screen = harness.View().screen()->size();
    ASSERT_LT(first.width(), screen.width());
    harness.View().resize(first.width() + 10, first.height() + 10);
    EXPECT_EQ(Internals(harness.View()).ImageCapacity(), screen);
    // The rest of a drag up to the screen's size asks for nothing more.
    harness.View().resize(screen.width() - 1, screen.height());
    EXPECT_EQ(Internals(harness.View()).ImageCapacity(), screen);
}

TEST(ImageMemory, MuchSmallerForAWhileGivesTheMemoryBackAndKeepsThePixels)
{
    CViewHarness harness(1000, 700);
    harness.Load(StandardGame());
    harness.View().resize(960, 690);
    EXPECT_FALSE(Internals(harness.View()).IsCompactTimerArmed()) << "only a little smaller";

    harness.Click(harness.SlotCentre(0));
    harness.Move(harness.CellCentre(4, 4));
    harness.View().resize(500, 360);
    EXPECT_TRUE(Internals(harness.View()).IsCompactTimerArmed());
    harness.Move(harness.CellCentre(3, 3));
    const QImage screen = Internals(harness.View()).ScreenImage().copy();
    const QImage back = Internals(harness.View()).BackImage().copy();

    Internals(harness.View()).CompactImages();
    EXPECT_FALSE(Internals(harness.View()).IsCompactTimerArmed());
    EXPECT_EQ(Internals(harness.View()).ImageCapacity(), QSize(500, 360));
    EXPECT_TRUE(SamePixels(Internals(harness.View()).ScreenImage(), screen));
    EXPECT_TRUE(SamePixels(Internals(harness.View()).BackImage(), back));
    // Drawing goes on into the new memory.
    harness.Move(harness.CellCentre(5, 5));
    EXPECT_EQ(CellMiddle(harness.View(), 5, 5), kRedRgb);
}

} // namespace
} // namespace zantrel::test
