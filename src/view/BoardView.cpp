// Construction, window events, geometry and the hit-tests of the board view.

#include "BoardView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>

#include "BackgroundPatterns.h"
#include "engine/Game.h"

namespace zantrel {

namespace {

// The pixel under the pointer; a scaled screen reports fractional positions.
QPoint PixelOf(const QMouseEvent& event)
{
    const QPointF position = event.position();
    return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

} // namespace

CBoardView::CBoardView(QWidget* parent) : QWidget(parent), m_slotGrids(CGame::kQueueSlots)
{
    // Every pixel comes from the two images, so Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The held piece follows the pointer with no button pressed.
    setMouseTracking(true);
    // A right click turns the piece; it must not open a menu of the parent.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void CBoardView::ApplyColours()
{
    LayOutAgain();
}

void CBoardView::SetBackgroundPattern(int pattern)
{
    m_backgroundPattern = ClampBackgroundPattern(pattern);
}

bool CBoardView::IsGameRunning() const
{
    if (!m_game)
        return false;
    const CPiece* head = m_game->GetQueuePiece(0);
    return head && !head->IsEmpty();
}

void CBoardView::RedrawAllWhenRunning()
{
    if (IsGameRunning())
        RedrawAll();
}

void CBoardView::SetBoardSize(int width, int height, int slotCount)
{
    LayOut(width, height, slotCount, false);
}

void CBoardView::LayOutAgain()
{
    const bool running = IsGameRunning();
    LayOut(m_boardGrid.columns, m_boardGrid.rows, static_cast<int>(m_slotGrids.size()), running);
    if (running)
        RedrawAll();
}

void CBoardView::LayOut(int width, int height, int slotCount, bool fieldsDrawnNext)
{
    // What the window shows must be in the back image before a picture is kept;
    // a running game's layout draws all of it again.
    if (!IsGameRunning())
        CatchUpBackImage();
    PlaceGrids(width, height, slotCount);
    DrawBackgroundAndFrames(fieldsDrawnNext);
    update();
}

void CBoardView::PlaceGrids(int width, int height, int slotCount)
{
    const int clientWidth = this->width();
    const int clientHeight = this->height();
    const int n = std::max(0, slotCount);
    // Nothing below may divide by zero, whatever the caller passes.
    const int rowsForSize = std::max(1, height);
    const int gaps = std::max(1, n - 1);

    const int m = std::min(clientHeight, static_cast<int>(clientWidth * 0.6666666666666666));
    const int s = (10 * m + 6) / 12;
    const int t = static_cast<int>(s * 1.5 + 0.5);
    const CRect play =
        CRect{0, 0, clientWidth, clientHeight}.Inflated(-((clientWidth - t) / 2), -((clientHeight - s) / 2));
    const int playWidth = play.Width();
    const int playHeight = play.Height();
    const int border = std::max(7, s / 35);
    const int margin = std::max(4, (border + 1) / 2);

    const int cell = (playHeight - 2 * border) / rowsForSize;
    m_boardGrid = {play.left + border,
                   play.top + border,
                   play.left + border + cell,
                   play.top + border + cell,
                   width,
                   height};

    // The slots are spread so that their column, margins included, is as tall as
    // the board with its border, to within a pixel.
    const int d = 5 * n + (5 * n - 5) / 3;
    const int slotCell = (d / 2 + playHeight - 2 * margin * n) / d;
    const int slotSize = 5 * slotCell + 2 * margin;
    const int gap = (playHeight - n * slotSize + (n - 1) / 2) / gaps;
    const int x0 = play.left + (4 * playWidth) / 5;
    const int step =
        slotSize + gap - (gap * (n - 1) + (n - 1) / 2 + n * slotSize - height * cell - 2 * border) / gaps;
    m_slotGrids.clear();
    for (int i = 0; i < n; ++i) {
        const int top = play.top + margin + i * step;
        m_slotGrids.push_back({x0, top, x0 + slotCell, top + slotCell, 5, 5});
    }

    m_border = border;
    m_slotMargin = margin;
    m_fade = -1.0;
    m_slideFrame = -1;
    ArmAnimationTimerWhileAnimating();
}

QPoint CBoardView::CellCentre(int column, int row) const
{
    const CRect cell = m_boardGrid.Cell(column, row);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

std::pair<int, int> CBoardView::CellFromPoint(int x, int y) const
{
    const int cellWidth = m_boardGrid.CellWidth();
    const int cellHeight = m_boardGrid.CellHeight();
    const int dx = x - m_boardGrid.left;
    const int dy = y - m_boardGrid.top;
    // Cells of no size (before the first layout, or in a minimised window) hold no point.
    if (cellWidth <= 0 || cellHeight <= 0 || dx < 0 || dy < 0)
        return {-1, -1};
    const int column = dx / cellWidth;
    const int row = dy / cellHeight;
    if (column >= m_boardGrid.columns || row >= m_boardGrid.rows)
        return {-1, -1};
    return {column, row};
}

int CBoardView::QueueSlotFromPoint(int x, int y) const
{
    for (int i = 0; i < static_cast<int>(m_slotGrids.size()); ++i) {
        const CRect area = m_slotGrids[i].Area();
        if (area.left <= x && x < area.right && area.top <= y && y < area.bottom)
            return i;
    }
    return -1;
}

void CBoardView::ArmAnimationTimerWhileAnimating()
{
    if (!IsAnimating())
        m_animationTimer.stop();
    else if (!m_animationTimer.isActive()) // a running timer keeps its beat
        m_animationTimer.start(kAnimationPeriodMs, this);
}

void CBoardView::OnTimer(int timerId)
{
    if (timerId == kAnimationTimerId)
        AnimationTick();
}

void CBoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_backBehind) {
        if ((QRegion(rect()) - event->region()).isEmpty() && PaintStraight(painter))
            return;
        CatchUpBackImage();
    }
    const QRegion layerPart = event->region() & m_layerArea;
    const QRegion backPart = event->region() - layerPart;
    // Where the window's store lies open to us, the pixels go by plain copies:
    // a painter's copy costs more than its pixels, and hands large ones to
    // threads of its own.
    if (std::optional<QImage> store = StoreImage(painter)) {
        for (const QRect& r : backPart)
            CopyPixels(m_backImage, *store, CRect::FromQRect(r));
        for (const QRect& r : layerPart)
            CopyPixels(m_pieceLayer, *store, CRect::FromQRect(r));
    } else {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        auto copy = [&painter](const QImage& image, const QRect& r) {
            painter.drawImage(r, image, DevicePixels(image, CRect::FromQRect(r)));
        };
        // The back image goes in one piece unless its part is mostly gaps
        // (parts far apart), the layer (a picture kept) over it.
        long long backArea = 0;
        for (const QRect& r : backPart)
            backArea += 1LL * r.width() * r.height();
        const QRect bounds = backPart.boundingRect();
        if (!IsMostlyGaps(backArea, 1LL * bounds.width() * bounds.height())) {
            if (!backPart.isEmpty())
                copy(m_backImage, event->rect());
        } else {
            for (const QRect& r : backPart)
                copy(m_backImage, r);
        }
        for (const QRect& r : layerPart)
            copy(m_pieceLayer, r);
    }
    if (event->region().intersects(m_heldPicture.area.ToQRect()))
        PaintHeldPicture(painter, event->region());
}

const QImage& CBoardView::ScreenImage() const
{
    // Catching up changes the back image only, never what the window shows.
    const_cast<CBoardView*>(this)->CatchUpBackImage();
    m_screenPicture = m_backImage.copy();
    for (const QRect& r : m_layerArea)
        CopyPixels(m_pieceLayer, m_screenPicture, CRect::FromQRect(r));
    if (!m_heldPicture.area.IsEmpty()) {
        QPainter surface(&m_screenPicture);
        DrawHeldPicture(surface, m_heldPicture);
    }
    return m_screenPicture;
}

void CBoardView::resizeEvent(QResizeEvent* event)
{
    // Memory may grow at once up to the screen's size, never past it.
    const qreal ratio = devicePixelRatioF();
    const QSize room = screen() ? screen()->size() * ratio : QSize();
    if (!m_backMemory.Resize(m_backImage, event->size(), ratio, room))
        m_tiles = {};
    m_layerMemory.Resize(m_pieceLayer, event->size(), ratio, room);
    if (m_backMemory.IsOversized(m_backImage))
        m_compactTimer.start(kCompactDelayMs, this);
    else
        m_compactTimer.stop();
    // The background tiles cover every pixel of the back image (scaled ones
    // might leave out an edge), and a running game's redraw the whole window;
    // until a game runs, the window shows black.
    if (ratio != 1.0)
        m_backImage.fill(Qt::black);
    m_layerArea = QRegion();
    m_heldPicture = {};
    if (!IsGameRunning()) {
        m_backBehind = false;
        m_pieceLayer.fill(Qt::black);
        m_layerArea = LogicalArea(m_pieceLayer).ToQRect();
        LayOutAgain();
        return;
    }
    // A running game's new picture goes straight into the window when it is
    // painted whole (the back image follows when something else is drawn), so
    // a drag on the window's corner copies no window-sized image at each step.
    PlaceGrids(m_boardGrid.columns, m_boardGrid.rows, static_cast<int>(m_slotGrids.size()));
    m_drawnCells.clear();
    m_screenMatchesBack = false;
    m_backBehind = HasImages();
    update();
}

// The events are taken here and go no further: the parent has no use for them.
void CBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_game)
        return;
    const QPoint point = PixelOf(*event);
    if (event->button() == Qt::LeftButton)
        ClickAt(point);
    else if (event->button() == Qt::RightButton)
        m_game->TurnHeldPiece();
}

void CBoardView::ClickAt(QPoint point)
{
    if (m_game->GetMode() == kModeChoosing) {
        if (QueueSlotFromPoint(point.x(), point.y()) == 0)
            TakeFromQueueAt(point);
        return;
    }
    const auto [column, row] = CellFromPoint(point.x(), point.y());
    if (column >= 0)
        m_game->DropHeldPieceAt(column, row);
}

void CBoardView::TakeFromQueueAt(QPoint point)
{
    // The taken piece is first drawn where the click was.
    SetPointer(point.x(), point.y());
    m_game->TakeFromQueue();
}

void CBoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_game)
        return;
    const QPoint point = PixelOf(*event);
    m_mousePoint = point;
    m_pointerMoving = true;
    m_game->OnBoardMouseMove(point.x(), point.y());
    m_pointerMoving = false;
}

void CBoardView::CompactImages()
{
    m_compactTimer.stop();
    m_backMemory.Compact(m_backImage);
    m_layerMemory.Compact(m_pieceLayer);
}

void CBoardView::leaveEvent(QEvent* event)
{
    m_mousePoint.reset();
    QWidget::leaveEvent(event);
}

void CBoardView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_animationTimer.timerId())
        OnTimer(kAnimationTimerId);
    else if (event->timerId() == m_compactTimer.timerId())
        CompactImages();
    else if (event->timerId() == m_heldFrameTimer.timerId())
        ShowHeldPicture();
    else
        QWidget::timerEvent(event);
}

} // namespace zantrel
