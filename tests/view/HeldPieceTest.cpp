#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>

#include "ViewTestSupport.h"

namespace zantrel::test {
namespace {

CCraftedGame GameWithSingleRedHead()
{
    CCraftedGame game = StandardGame();
    game.queue[0] = MakePiece({{0, 0, kRed}});
    return game;
}

// Outside the held piece's rectangle the screen image is the back image.
void ExpectScreenIsBackOutside(const CBoardView& view, const CRect& held)
{
    const QImage& screen = Internals(view).ScreenImage();
    const QImage& back = Internals(view).BackImage();
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            if (x >= held.left && x < held.right && y >= held.top && y < held.bottom)
                continue;
            ASSERT_EQ(screen.pixel(x, y), back.pixel(x, y)) << x << ", " << y;
        }
}

TEST(HeldPiece, CentreCellIsCentredOnThePointerAtTheBoardsCellSize)
{
    CViewHarness harness;
    harness.Load(GameWithSingleRedHead());
    harness.Click(harness.SlotCentre(0));
    ASSERT_EQ(harness.Game().GetMode(), kModeHolding);
    harness.Move({300, 200});

    const CBoardView& view = harness.View();
    EXPECT_EQ(Internals(view).Pointer(), QPoint(300, 200));
    EXPECT_EQ(Internals(view).HeldRect(), (CRect{283, 183, 318, 218}));
    const QImage& screen = Internals(view).ScreenImage();
    EXPECT_EQ(PixelAt(screen, 283, 183), (Rgb3{255, 126, 126}));
    EXPECT_EQ(PixelAt(screen, 316, 216), (Rgb3{129, 0, 0}));
    EXPECT_EQ(PixelAt(screen, 300, 200), (Rgb3{255, 0, 0}));
    EXPECT_EQ(PixelAt(screen, 317, 200), (Rgb3{0, 0, 0}));
    // The back image never holds the held piece.
    EXPECT_EQ(PixelAt(Internals(view).BackImage(), 300, 200), (Rgb3{0, 0, 0}));
    ExpectScreenIsBackOutside(view, Internals(view).HeldRect());
}

// Pointer moves come far more often than frames: a burst of them asks the
// window for a repaint about once a frame, and the last repaint shows the piece
// where the pointer stopped, with nothing left where it started.
TEST(HeldPiece, ABurstOfPointerMovesRepaintsAboutOnceAFrame)
{
    CViewHarness harness;
    harness.Load(GameWithSingleRedHead());
    harness.Click(harness.SlotCentre(0));
    harness.Move({300, 200});
    auto letFramesGo = [] {
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    letFramesGo();
    const CRect start = Internals(harness.View()).HeldRect();

    struct CPaintCounter : QObject {
        int paints = 0;
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                ++paints;
                painted += static_cast<QPaintEvent*>(event)->region();
            }
            return false;
        }
    } counter;
    harness.View().installEventFilter(&counter);
    constexpr int kMoves = 40;
    QElapsedTimer burst;
    burst.start();
    for (int i = 1; i <= kMoves; ++i) {
        harness.Move({300 + 3 * i, 200 + i});
        QCoreApplication::processEvents();
    }
    const qint64 burstMs = burst.elapsed();
    const int paintsInBurst = counter.paints;
    letFramesGo();
    harness.View().removeEventFilter(&counter);

    EXPECT_LE(paintsInBurst, burstMs / 16 + 2) << "in " << burstMs << " ms";
    EXPECT_LT(paintsInBurst, kMoves / 2);
    const CRect end = Internals(harness.View()).HeldRect();
    EXPECT_EQ(end, (CRect{403, 223, 438, 258}));
    EXPECT_TRUE(counter.painted.contains(start.ToQRect()));
    EXPECT_TRUE(counter.painted.contains(end.ToQRect()));
    ExpectScreenIsBackOutside(harness.View(), end);
}

// A paint of something else that comes between two frames draws the piece
// where it is by then; the frame's repaint takes that drawing away with the old one.
TEST(HeldPiece, APaintBetweenFramesLeavesNoPieceBehind)
{
    CViewHarness harness;
    harness.Load(GameWithSingleRedHead());
    CBoardView& view = harness.View();
    harness.Click(harness.SlotCentre(0));
    harness.Move({300, 200}); // shown at once: the frame's timer starts
    harness.Move({120, 120}); // a jump, within the frame: not shown yet
    const CRect between = Internals(view).HeldRect();
    view.repaint(between.ToQRect());

    QRegion painted;
    struct CPaintRecorder : QObject {
        QRegion* painted = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                *painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } recorder;
    recorder.painted = &painted;
    view.installEventFilter(&recorder);
    harness.Move({400, 300});
    QElapsedTimer waiting;
    waiting.start();
    while (waiting.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    view.removeEventFilter(&recorder);
    EXPECT_TRUE((QRegion(between.ToQRect()) - painted).isEmpty())
        << "the drawing made between the frames goes";
    ExpectScreenIsBackOutside(view, Internals(view).HeldRect());
}

// The view turns each click into a cell or a slot once: only slot 0 takes, only
// a board cell drops, and the taken piece is drawn where the click was.
TEST(HeldPiece, AClickMovesOnlyOnSlotZeroOrOnABoardCell)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    CGame& game = harness.Game();
    const CBoard board = game.GetBoard();
    const std::vector<QPoint> noMoves = {harness.SlotCentre(1), harness.SlotCentre(2), harness.SlotCentre(3),
                                         QPoint(5, 5), QPoint(795, 565)};
    for (const QPoint& point : noMoves)
        harness.Click(point);
    harness.Click(harness.CellCentre(3, 4));
    EXPECT_EQ(game.GetMode(), kModeChoosing);
    EXPECT_EQ(game.GetQueueLength(), CGame::kQueueLength);

    const QPoint inSlot = harness.SlotCentre(0) + QPoint(7, -5);
    harness.Click(inSlot);
    ASSERT_EQ(game.GetMode(), kModeHolding);
    EXPECT_EQ(Internals(harness.View()).Pointer(), inSlot);
    CPiece turned;
    turned.CopyFrom(game.GetHeldPiece());
    turned.Rotate();
    harness.Click(inSlot, Qt::RightButton);
    EXPECT_EQ(game.GetHeldPiece(), turned);
    for (const QPoint& point : noMoves)
        harness.Click(point);
    harness.Click(harness.SlotCentre(0));
    EXPECT_EQ(game.GetMode(), kModeHolding);
    EXPECT_EQ(Internals(harness.View()).Pointer(), inSlot);
    EXPECT_TRUE(game.GetBoard() == board);

    // Any pixel of the cell drops there, not only the one the piece is drawn at.
    const CRect cell = Internals(harness.View()).BoardGrid().Cell(3, 4);
    harness.Click(QPoint(cell.right - 1, cell.bottom - 1));
    EXPECT_EQ(game.GetMode(), kModeChoosing);
    CBoard expected = board;
    turned.SetPosition(3, 4);
    ASSERT_TRUE(expected.Place(turned));
    EXPECT_TRUE(game.GetBoard() == expected);
}

TEST(HeldPiece, MovingOverTheFrameAndBackLeavesNoTrace)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.Click(harness.SlotCentre(0));
    for (const QPoint& p : {QPoint(70, 300), QPoint(300, 66), QPoint(600, 180), QPoint(5, 5),
                            QPoint(795, 565), QPoint(300, 200)}) {
        harness.Move(p);
        ExpectScreenIsBackOutside(harness.View(), Internals(harness.View()).HeldRect());
    }
    // The red-over-white pair: two cells high.
    EXPECT_EQ(Internals(harness.View()).HeldRect(), (CRect{283, 183, 318, 253}));
}

TEST(HeldPiece, RightReleaseTurnsThePieceOnScreen)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.Click(harness.SlotCentre(0));
    harness.Move({300, 200});
    EXPECT_EQ(PixelAt(Internals(harness.View()).ScreenImage(), 300, 235), kWhiteRgb);

    harness.Click({300, 200}, Qt::RightButton);
    // A quarter turn puts the white cell to the left of the red one.
    EXPECT_EQ(Internals(harness.View()).HeldRect(), (CRect{248, 183, 318, 218}));
    EXPECT_EQ(PixelAt(Internals(harness.View()).ScreenImage(), 265, 200), kWhiteRgb);
    ExpectScreenIsBackOutside(harness.View(), Internals(harness.View()).HeldRect());
}

TEST(HeldPiece, AfterTheDropOnlyTheBackImageShows)
{
    CViewHarness harness;
    CCraftedGame game = GameWithSingleRedHead();
    harness.Load(game);
    harness.Click(harness.SlotCentre(0));
    harness.Move(harness.CellCentre(6, 6));
    harness.Click(harness.CellCentre(6, 6));
    ASSERT_EQ(harness.Game().GetMode(), kModeChoosing);
    EXPECT_EQ(Internals(harness.View()).HeldRect(), CRect{});
    EXPECT_TRUE(Internals(harness.View()).ScreenImage() == Internals(harness.View()).BackImage());
    EXPECT_EQ(CellMiddle(harness.View(), 6, 6), (Rgb3{255, 0, 0}));
}

TEST(HeldPiece, OtherButtonsDoNothing)
{
    CViewHarness harness;
    harness.Load(StandardGame());
    harness.Click(harness.SlotCentre(0), Qt::MiddleButton);
    harness.Click(harness.SlotCentre(0), Qt::RightButton);
    EXPECT_EQ(harness.Game().GetMode(), kModeChoosing);
    harness.Click(harness.SlotCentre(0));
    EXPECT_EQ(harness.Game().GetMode(), kModeHolding);
}

TEST(HeldPiece, MouseInputWithoutAGameIsIgnored)
{
    CViewHarness harness;
    const QImage before = Internals(harness.View()).ScreenImage().copy();
    harness.Move({300, 200});
    harness.Click({620, 100});
    harness.Click({300, 200}, Qt::RightButton);
    harness.View().RedrawHeldPiece();
    EXPECT_EQ(Internals(harness.View()).HeldRect(), CRect{});
    EXPECT_EQ(Internals(harness.View()).Pointer(), QPoint(0, 0));
    EXPECT_TRUE(Internals(harness.View()).ScreenImage() == before);
}

} // namespace
} // namespace zantrel::test
