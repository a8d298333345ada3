// The window's share of the work: a full redraw of the board view, a step of a
// resize drag, one move of the held piece, the background tiles and the main
// window's start-up to its first paint. Each iteration also lets Qt deliver the
// repaint it asked for, since that is part of what the player waits for.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPaintEvent>
#include <memory>
#include <stdexcept>

#include "BenchBoards.h"
#include "WindowRegistration.h"
#include "app/MainWindow.h"
#include "app/MainWindowControls.h"
#include "engine/Game.h"
#include "engine/Random.h"
#include "engine/SavedGameBytes.h"
#include "fakes/SimFakes.h"
#include "support/CraftedGame.h"
#include "view/BackgroundPatterns.h"
#include "view/BoardView.h"
#include "view/BoardViewInternals.h"
#include "view/ScoreDisplay.h"

namespace zantrel::bench {

namespace {

constexpr int kWideWidth = 1920;
constexpr int kWideHeight = 1080;

// Counts the paint events a widget receives.
class CPaintCounter : public QObject {
  public:
    explicit CPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count() const { return m_count; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

  private:
    int m_count = 0;
};

// A mid-game 24 x 24 board with a full queue, in a board view of the given size
// shown off-screen, attached as the main window attaches it.
class CLoadedView {
  public:
    CLoadedView(int width, int height) : m_view(std::make_unique<CBoardView>()), m_paints(m_view.get())
    {
        m_random.Seed(2024);
        test::CCraftedGame crafted;
        crafted.level.m_boardSize = kBenchBoardSide;
        crafted.level.m_rectWidth = 4;
        crafted.level.m_rectHeight = 3;
        const std::vector<CDropCase>& drops = PlayedDrops();
        crafted.board = drops.at(0).board;
        for (int i = 0; i < CGame::kQueueLength; ++i)
            crafted.queue.push_back(drops.at(i).piece);
        if (!LoadSavedGameBytes(m_game, test::SavedGameBytes(crafted)))
            throw std::runtime_error("the benchmark's game does not load");
        m_view->setAttribute(Qt::WA_DontShowOnScreen);
        m_view->resize(width, height);
        m_view->show();
        m_game.AttachViews(m_view.get(), &m_display);
        m_view->SetGame(&m_game);
        m_game.NewGame(false);
        QCoreApplication::processEvents();
    }

    CBoardView& View() { return *m_view; }
    CGame& Game() { return m_game; }
    int Paints() const { return m_paints.Count(); }

  private:
    CRandom m_random;
    CGame m_game{m_random};
    fakes::CFakeScoreDisplay m_display;
    std::unique_ptr<CBoardView> m_view;
    CPaintCounter m_paints;
};

void ReportPaints(benchmark::State& state, const CLoadedView& loaded, int paintsBefore)
{
    state.counters["paints/iter"] =
        benchmark::Counter(loaded.Paints() - paintsBefore, benchmark::Counter::kAvgIterations);
}

// Everything drawn afresh, as a new game or a change of colours draws it:
// background, frames, board, slots, and the whole window painted.
void FullRedraw(benchmark::State& state)
{
    CLoadedView loaded(kWideWidth, kWideHeight);
    const int paints = loaded.Paints();
    for (auto _ : state) {
        loaded.View().ApplyColours();
        QCoreApplication::processEvents();
    }
    ReportPaints(state, loaded, paints);
}

// One step of a drag on the window's corner: the size changes by a few pixels
// each way, back and forth.
void ResizeStep(benchmark::State& state)
{
    CLoadedView loaded(kWideWidth, kWideHeight);
    const int paints = loaded.Paints();
    bool smaller = false;
    for (auto _ : state) {
        smaller = !smaller;
        loaded.View().resize(kWideWidth - (smaller ? 6 : 0), kWideHeight - (smaller ? 4 : 0));
        QCoreApplication::processEvents();
    }
    ReportPaints(state, loaded, paints);
}

// The pointer moves by a few pixels with a five-cell piece held over the board;
// with clears shown, each move also works out what the drop there would clear.
void MoveHeldPiece(benchmark::State& state, bool showClears)
{
    CLoadedView loaded(kWideWidth, kWideHeight);
    loaded.View().SetShowClears(showClears);
    const CRect slot = test::Internals(loaded.View()).SlotGrids().at(0).Area();
    // As a click on the slot: the piece is drawn there first.
    loaded.View().SetPointer((slot.left + slot.right) / 2, (slot.top + slot.bottom) / 2);
    loaded.Game().TakeFromQueue();
    if (loaded.Game().GetHeldPiece().IsEmpty())
        throw std::runtime_error("no piece is held");
    const CRect board = test::Internals(loaded.View()).BoardGrid().Area();
    const int x = (board.left + board.right) / 2;
    const int y = (board.top + board.bottom) / 2;
    // The slide would repaint the slots on its ticks; this measures the move alone.
    loaded.View().StartNewPieceAnimation(false);
    QCoreApplication::processEvents();
    const int paints = loaded.Paints();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 8;
        loaded.Game().OnBoardMouseMove(x + 3 * step, y + 2 * step);
        QCoreApplication::processEvents();
    }
    ReportPaints(state, loaded, paints);
}

void HeldPieceMove(benchmark::State& state)
{
    MoveHeldPiece(state, false);
}

void HeldPieceMoveShowingClears(benchmark::State& state)
{
    MoveHeldPiece(state, true);
}

// A move in play, three clicks: take the head of the queue, drop it where the
// recorded game dropped it, undo. The options that animate are off, so that
// every click draws what it changes at once.
void TakeDropUndo(benchmark::State& state)
{
    CLoadedView loaded(kWideWidth, kWideHeight);
    CGame& game = loaded.Game();
    game.SetAnimateNewPieces(false);
    game.SetFadingSectors(false);
    const CRect slot = test::Internals(loaded.View()).SlotGrids().at(0).Area();
    const int slotX = (slot.left + slot.right) / 2;
    const int slotY = (slot.top + slot.bottom) / 2;
    const CPiece& piece = PlayedDrops().at(0).piece;
    const CRect cell = test::Internals(loaded.View()).BoardGrid().Cell(piece.m_x, piece.m_y);
    const int cellX = (cell.left + cell.right) / 2;
    const int cellY = (cell.top + cell.bottom) / 2;
    auto play = [&] {
        loaded.View().SetPointer(slotX, slotY); // as a click on the slot
        game.TakeFromQueue();
        game.OnBoardMouseMove(cellX, cellY);
        game.DropHeldPieceAt(piece.m_x, piece.m_y);
        const bool dropped = !(game.GetBoard() == PlayedDrops().at(0).board);
        game.Undo();
        QCoreApplication::processEvents();
        return dropped;
    };
    if (!play() || !(game.GetBoard() == PlayedDrops().at(0).board))
        throw std::runtime_error("the move does not drop and come back");
    const int paints = loaded.Paints();
    for (auto _ : state)
        benchmark::DoNotOptimize(play());
    ReportPaints(state, loaded, paints);
}

void MakeBackgroundTile(benchmark::State& state)
{
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeBackgroundPattern(index));
}

// From building the main window in an empty game folder (defaults everywhere) to
// the first paint of the board view and of the score display.
void MainWindowStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<CMainWindow>();
        CPaintCounter boardPaints(&test::Controls(*window).BoardView());
        CPaintCounter scorePaints(&test::Controls(*window).ScoreDisplay());
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        if (window->Game().m_startMaximised)
            window->showMaximized();
        while (boardPaints.Count() == 0 || scorePaints.Count() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        window.reset(); // writes the four files into the folder
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// A drag on the main window's corner, from 400 x 300 to 1900 x 1050 in steps of
// 50 x 25 and back, one step per iteration, as tools/window-figures.sh sweeps it:
// the board view, the top bar (buttons, level selector, score) and the menu bar
// laid out and painted at every size.
void MainWindowResizeStep(benchmark::State& state)
{
    constexpr int kSteps = 31;
    CMainWindow window;
    CPaintCounter paints(&test::Controls(window).BoardView());
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QCoreApplication::processEvents();
    const int paintsBefore = paints.Count();
    int step = 0;
    for (auto _ : state) {
        const int k = step <= kSteps ? step : 2 * kSteps - step;
        window.resize(400 + 50 * k, 300 + 25 * k);
        QCoreApplication::processEvents();
        step = (step + 1) % (2 * kSteps);
    }
    state.counters["paints/iter"] =
        benchmark::Counter(paints.Count() - paintsBefore, benchmark::Counter::kAvgIterations);
}

} // namespace

void RegisterWindowBenchmarks()
{
    benchmark::RegisterBenchmark("BoardView/FullRedraw/1920x1080", FullRedraw)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BoardView/ResizeStep/1920x1080", ResizeStep)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BoardView/HeldPieceMove/1920x1080", HeldPieceMove)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BoardView/HeldPieceMoveShowingClears/1920x1080", HeldPieceMoveShowingClears)
        ->Unit(benchmark::kMicrosecond);

    benchmark::RegisterBenchmark("BoardView/TakeDropUndo/1920x1080", TakeDropUndo)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BackgroundPattern/Make", MakeBackgroundTile)
        ->DenseRange(0, kBackgroundPatternCount - 1)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MainWindow/StartUpToFirstPaint", MainWindowStartUp)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MainWindow/ResizeStep", MainWindowResizeStep)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace zantrel::bench
