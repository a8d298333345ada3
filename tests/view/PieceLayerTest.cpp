// The window shows the back image with the piece layer and the held piece over
// it: what a paint delivers is the screen image, in a whole repaint and in a
// partial one, also when a resize step paints straight into the window, and a
// new layout while no game runs leaves the shown picture as it was.

#include <QCoreApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include "ViewTestSupport.h"

namespace zantrel::test {
namespace {

constexpr QRgb kUnpainted = qRgb(1, 2, 3);

// What the view paints into the region, over a canvas of kUnpainted.
QImage Painted(CBoardView& view, const QRegion& region)
{
    QImage canvas(view.size(), QImage::Format_RGB32);
    canvas.fill(kUnpainted);
    // The region's bounding rectangle goes to the target offset.
    view.render(&canvas, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
    return canvas;
}

// The screen image inside the region, kUnpainted outside.
QImage ScreenImageIn(const CBoardView& view, const QRegion& region)
{
    QImage expected(view.size(), QImage::Format_RGB32);
    expected.fill(kUnpainted);
    const QImage& screen = Internals(view).ScreenImage();
    QPainter painter(&expected);
    painter.setClipRegion(region);
    painter.drawImage(0, 0, screen);
    return expected;
}

TEST(PieceLayer, APaintDeliversTheScreenImageWholeAndInPart)
{
    for (bool showClears : {false, true}) {
        CViewHarness harness;
        harness.Load(StandardGame());
        CBoardView& view = harness.View();
        view.SetShowClears(showClears);
        harness.Click(harness.SlotCentre(0));
        for (QPoint to :
             {harness.CellCentre(1, 2), harness.CellCentre(0, 0), QPoint(30, 30), QPoint(640, 300)}) {
            const CRect before = Internals(view).HeldRect();
            harness.Move(to);
            ASSERT_FALSE(Internals(view).HeldRect().IsEmpty());
            const QImage whole = Painted(view, QRegion(view.rect()));
            EXPECT_TRUE(whole == Internals(view).ScreenImage())
                << showClears << " at " << to.x() << ", " << to.y();
            // The held piece goes straight into a window that keeps an alpha channel too.
            EXPECT_TRUE(PaintedIntoAWindow(view, QImage::Format_ARGB32_Premultiplied) ==
                        Internals(view).ScreenImage())
                << showClears << " at " << to.x() << ", " << to.y();
            // Two rectangles, as a move leaves them: the old drawing and the new.
            const QRegion part = QRegion(before.ToQRect()) + Internals(view).HeldRect().ToQRect();
            EXPECT_TRUE(Painted(view, part) == ScreenImageIn(view, part))
                << showClears << " at " << to.x() << ", " << to.y();
            // A paint of something else that cuts through the piece draws it inside that paint only.
            const CRect held = Internals(view).HeldRect();
            const QRegion cut(QRect(held.left, held.top, held.Width() / 2, held.Height()));
            EXPECT_TRUE(Painted(view, cut) == ScreenImageIn(view, cut))
                << showClears << " at " << to.x() << ", " << to.y();
        }
    }
}

// After a resize step painted straight into the window, the back image
// catches up when something else is drawn: the window shows that picture
// already, so catching up asks for no repaint (inside a paint, it would ask
// for a second one).
TEST(PieceLayer, CatchingUpTheBackImageRepaintsNothing)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    CBoardView& view = harness.View();
    view.resize(QSize(806, 574));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Internals(view).IsBackImageBehind());
    struct CPaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    view.installEventFilter(&counter);
    const QImage back = Internals(view).BackImage(); // catches up
    QCoreApplication::processEvents();
    view.removeEventFilter(&counter);
    EXPECT_FALSE(Internals(view).IsBackImageBehind());
    EXPECT_EQ(counter.paints, 0);
    EXPECT_TRUE(Internals(view).ScreenImage() == FreshScreenImage(view, harness.Game()));
}

TEST(PieceLayer, AResizeStepPaintsStraightIntoTheWindowWhatAFreshDrawingShows)
{
    for (bool symbols : {false, true}) {
        CViewHarness harness;
        harness.Load(StandardGame());
        CBoardView& view = harness.View();
        view.SetColourSymbols(symbols);
        harness.Click(harness.SlotCentre(0));
        harness.Move(harness.CellCentre(2, 3));
        // Steps that keep the cells' size and steps that change it, smaller and larger.
        for (QSize size : {QSize(806, 574), QSize(803, 571), QSize(700, 500), QSize(1000, 700)}) {
            view.resize(size);
            ASSERT_EQ(view.size(), size);
            ASSERT_TRUE(Internals(view).IsBackImageBehind()) << size.width();
            const QImage expected = FreshScreenImage(view, harness.Game());
            for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                EXPECT_TRUE(PaintedIntoAWindow(view, format) == expected) << symbols << " " << size.width();
                EXPECT_TRUE(Internals(view).IsBackImageBehind());
            }
            // A paint of a part (an expose) brings the back image up to date first.
            const QRegion part(harness.CellCentre(1, 1).x(), 20, 200, 100);
            EXPECT_TRUE(Painted(view, part) == ScreenImageIn(view, part)) << size.width();
            EXPECT_FALSE(Internals(view).IsBackImageBehind());
            EXPECT_TRUE(Internals(view).ScreenImage() == expected) << symbols << " " << size.width();
        }
        // The held piece comes back at the next move, drawn over the new layout.
        harness.Move(harness.CellCentre(4, 4));
        EXPECT_FALSE(Internals(view).HeldRect().IsEmpty());
        EXPECT_TRUE(PaintedIntoAWindow(view, QImage::Format_ARGB32_Premultiplied) ==
                    Internals(view).ScreenImage());
    }
}

TEST(PieceLayer, ALayoutWhileNoGameRunsKeepsThePictureUntilPartsAreShownAgain)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.Click(harness.SlotCentre(0));
    harness.Move(harness.CellCentre(3, 3));
    CBoardView& view = harness.View();
    const QImage shown = Internals(view).ScreenImage().copy();

    view.SetGame(nullptr);
    view.SetBackgroundPattern(view.BackgroundPattern() + 1);
    view.ApplyColours();
    ASSERT_FALSE(Internals(view).BackImage() == shown);
    EXPECT_TRUE(Internals(view).ScreenImage() == shown);
    EXPECT_TRUE(Painted(view, QRegion(view.rect())) == shown);

    // The slot drawn again shows the new picture there, the rest the old one.
    Internals(view).DrawQueueSlot(1);
    const CRect slot = Internals(view).SlotGrids()[1].Area();
    QImage expected = shown.copy();
    QPainter(&expected).drawImage(slot.left, slot.top, Internals(view).BackImage().copy(slot.ToQRect()));
    EXPECT_TRUE(Internals(view).ScreenImage() == expected);
    EXPECT_TRUE(Painted(view, QRegion(view.rect())) == expected);
}

} // namespace
} // namespace zantrel::test
