/*
 * Gives tests a real board view joined to a real game, and reads back what the view drew. The
 * harness shows the view off-screen; Load passes a crafted game through the saved-game loader and
 * ties game and view together. Mouse events are then sent straight to the view and animation ticks
 * are called by hand, so no step waits for a timer. The pixel readers take positions from the
 * view's own grids and colours from its screen image.
 */
#include "ViewTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "engine/SavedGameBytes.h"

namespace zantrel::test {

Rgb3 PixelAt(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

Rgb3 Channels(CColour colour)
{
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

CPiece MakePiece(std::initializer_list<CPieceCell> cells)
{
    CPiece piece;
    for (const CPieceCell& cell : cells)
        piece.AddCell(cell);
    return piece;
}

CCraftedGame StandardGame()
{
    CCraftedGame game;
    game.level.m_boardSize = 12;
    game.level.m_rectWidth = 2;
    game.level.m_rectHeight = 1;
    game.board.Reset(12, 12);
    game.board.CellAt(1, 0).Set(kRed);
    game.board.CellAt(1, 1).Set(kWhite);
    game.board.CellAt(5, 5).Set(kBlue);
    // Cell offsets are column first, then row, with rows growing downward, so {0, 1} lies under
    // {0, 0}.
    game.queue = {
        MakePiece({{0, 0, kRed}, {0, 1, kWhite}}),
        MakePiece({{0, -1, kYellow}, {0, 0, kYellow}, {0, 1, kYellow}}),
        MakePiece({{0, 0, kGreen}}),
        MakePiece({{0, 0, kBlue}}),
        MakePiece({{0, 0, kMagenta}}),
    };
    while (game.queue.size() < CGame::kQueueLength)
        game.queue.push_back(MakePiece({{0, 0, kCyan}}));
    return game;
}

CViewHarness::CViewHarness(int width, int height) : m_view(std::make_unique<CBoardView>())
{
    // A fixed seed gives the same random sequence on every run.
    m_random.Seed(12345);
    // Must be set before show(), or a real window would open.
    m_view->setAttribute(Qt::WA_DontShowOnScreen);
    m_view->resize(width, height);
    m_view->show();
}

CViewHarness::~CViewHarness() = default;

// ASSERT_TRUE leaves just this function when loading fails: the view then stays unattached and the
// calling test runs on, so a caller that must stop has to check for the failure itself.
void CViewHarness::Load(const CCraftedGame& game)
{
    const std::vector<std::uint8_t> bytes = SavedGameBytes(game);
    ASSERT_TRUE(LoadSavedGameBytes(m_game, bytes));
    m_game.AttachViews(m_view.get(), &m_display);
    m_view->SetGame(&m_game);
    // Comes last, when game and view already know each other.
    m_game.NewGame(false);
}

QPoint CViewHarness::CellCentre(int column, int row) const
{
    const CRect cell = Internals(*m_view).BoardGrid().Cell(column, row);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

QPoint CViewHarness::SlotCentre(int slot) const
{
    const CRect area = Internals(*m_view).SlotGrids().at(slot).Area();
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

void CViewHarness::Click(QPoint point, Qt::MouseButton button)
{
    // No press precedes the release, so this exercises the view's release handling alone. The held
    // buttons are none, as they are once a single button has gone up.
    QMouseEvent release(QEvent::MouseButtonRelease, point, m_view->mapToGlobal(point), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(m_view.get(), &release);
}

void CViewHarness::Move(QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, m_view->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Qt discards a move without buttons for a widget that has no mouse tracking, so this relies
    // on the view having tracking on.
    QApplication::sendEvent(m_view.get(), &move);
}

// The move comes between the clicks so that the held piece follows the pointer to the target
// before it is dropped.
void CViewHarness::TakeAndDrop(int column, int row)
{
    Click(SlotCentre(0));
    Move(CellCentre(column, row));
    Click(CellCentre(column, row));
}

void CViewHarness::Ticks(int count)
{
    for (int i = 0; i < count; ++i)
        Internals(*m_view).AnimationTick();
}

} // namespace zantrel::test

namespace zantrel::test {

std::array<Rgb3, 5> SlotColumn(const CBoardView& view, int slot, int column)
{
    const CCellGrid& grid = Internals(view).SlotGrids().at(slot);
    std::array<Rgb3, 5> colours;
    for (int row = 0; row < 5; ++row) {
        const CRect cell = grid.Cell(column, row);
        // Samples one pixel left of and above the midpoint that CellMiddle uses: a cell from 10 to
        // 20 is read at 14, not 15.
        colours[row] = PixelAt(Internals(view).ScreenImage(), (cell.left + cell.right) / 2 - 1,
                               (cell.top + cell.bottom) / 2 - 1);
    }
    return colours;
}

Rgb3 CellMiddle(const CBoardView& view, int column, int row)
{
    const CRect cell = Internals(view).BoardGrid().Cell(column, row);
    return PixelAt(Internals(view).ScreenImage(), (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
}

QImage FreshScreenImage(const CBoardView& view, CGame& game)
{
    CBoardView fresh;
    fresh.setAttribute(Qt::WA_DontShowOnScreen);
    fresh.resize(view.size());
    fresh.show();
    // AttachViews is not called here, so the game keeps its ties to the view under test.
    fresh.SetGame(&game);
    fresh.Colours() = view.Colours();
    fresh.SetColourSymbols(view.ColourSymbols());
    const CBoard& board = game.GetBoard();
    fresh.SetBoardSize(board.m_width, board.m_height, CGame::kQueueSlots);
    // Follows all the settings above, so that the image shows them.
    fresh.RedrawAll();
    // The copy owns its pixels, which matters because the fresh view is destroyed on return.
    return Internals(fresh).ScreenImage().copy();
}

QImage PaintedIntoAWindow(CBoardView& view, QImage::Format format, int margin)
{
    const qreal ratio = view.devicePixelRatioF();
    const QSize margins(2 * margin, 2 * margin);
    QImage window((view.size() + margins) * ratio, format);
    window.setDevicePixelRatio(ratio);
    // An unlikely colour, so that pixels the view leaves unpainted stand out.
    window.fill(qRgb(1, 2, 3));
    view.render(&window, QPoint(margin, margin));
    // copy() counts device pixels, hence the scaling: at ratio 2, an 800 x 570 view with margin 9
    // is cut from (18, 18) at 1600 x 1140. One common format lets results from different window
    // formats be compared.
    QImage part = window.copy(QRect(QPoint(margin, margin) * ratio, view.size() * ratio))
                      .convertToFormat(QImage::Format_RGB32);
    part.setDevicePixelRatio(ratio);
    return part;
}

} // namespace zantrel::test
