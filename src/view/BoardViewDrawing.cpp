// The still pictures of the board view: background, frames, board, queue slots
// and the held piece.

#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "BackgroundPatterns.h"
#include "BoardView.h"
#include "ColourSymbols.h"
#include "engine/DropPreview.h"
#include "engine/Game.h"

namespace zantrel {

namespace {

constexpr CColour kHeadSlotTopLeft = Rgb(96, 96, 96);
constexpr CColour kHeadSlotBottomRight = Rgb(192, 192, 192);
constexpr int kFrameRings = 3;

// A held piece that cannot go where it is: its colours at half strength.
CColour Dimmed(CColour colour)
{
    return Rgb(RedOf(colour) / 2, GreenOf(colour) / 2, BlueOf(colour) / 2);
}

// A black field in three rings of the frame's colours; the part left out is
// not filled (drawn over right after).
void DrawFramedField(QPainter& surface, const CRect& r, CColour topLeft, CColour bottomRight,
                     const CRect& leftOut = {})
{
    const CColour outerTopLeft[kFrameRings] = {topLeft, topLeft, topLeft};
    const CColour outerBottomRight[kFrameRings] = {bottomRight, bottomRight, bottomRight};
    FillRings(surface, r.Inflated(kFrameRings), outerTopLeft, outerBottomRight, kBlack, leftOut);
}

// The pattern laid from the client's top left corner over all of it.
void DrawTiles(QPainter& surface, const QImage& tile, const CRect& client)
{
    if (tile.width() <= 0 || tile.height() <= 0)
        return;
    for (int x = 0; x < client.Width(); x += tile.width())
        for (int y = 0; y < client.Height(); y += tile.height())
            surface.drawImage(x, y, tile);
}

} // namespace

void CBoardView::DrawBackgroundAndFrames(bool fieldsDrawnNext)
{
    // The board field is drawn over and the window no longer shows the back image.
    m_drawnCells.clear();
    m_fadeInBack = false;
    m_screenMatchesBack = false;
    m_backBehind = false;
    if (!HasImages())
        return;
    // A running game's new layout is followed by RedrawAll; without one the
    // window goes on showing its picture until parts of the new one are shown.
    if (!IsGameRunning())
        KeepShownPicture();
    const CRect client = LogicalArea(m_backImage);
    const QRegion drawnOver = DrawnOverByFrames(client);
    QRegion tiled(client.ToQRect());
    if (m_tiles.pattern == m_backgroundPattern) {
        // The tiles lie where a layout of any size puts them: only what the last
        // layout drew over them and what the window gained need them again.
        tiled -= QRect(QPoint(0, 0), m_tiles.size);
        tiled += m_tiles.drawnOver & client.ToQRect();
    }
    tiled -= drawnOver;
    const QImage& tile = BackgroundPatternTile(m_backgroundPattern);
    const bool tiledDirectly = TileDirectly(m_backImage, tile, tiled);
    m_tiles = tiledDirectly ? CTiledBackground{m_backgroundPattern, client.ToQRect().size(), drawnOver}
                            : CTiledBackground{};

    QPainter surface(&m_backImage);
    surface.setCompositionMode(QPainter::CompositionMode_Source);
    if (!tiledDirectly)
        DrawTiles(surface, tile, client);
    DrawFramesAndEdge(surface, client, fieldsDrawnNext);
}

QRegion CBoardView::DrawnOverByFrames(const CRect& client) const
{
    // Each framed field covers its rectangle and the rings around it whole, so
    // the tiles need not go under them; the bump edge takes the outer two pixels.
    QRegion drawnOver = QRegion(client.ToQRect()) - client.Inflated(-2).ToQRect();
    drawnOver += m_boardGrid.Area().Inflated(m_border + kFrameRings).ToQRect();
    for (const CCellGrid& slot : m_slotGrids)
        drawnOver += slot.Area().Inflated(m_slotMargin + kFrameRings).ToQRect();
    return drawnOver;
}

void CBoardView::DrawFramesAndEdge(QPainter& surface, const CRect& client, bool fieldsDrawnNext) const
{
    DrawBumpEdge(surface, client, palette());
    DrawFramedField(surface, m_boardGrid.Area().Inflated(m_border), kFrameTopLeft, kFrameBottomRight,
                    fieldsDrawnNext ? m_boardGrid.Area() : CRect{});
    for (std::size_t i = 0; i < m_slotGrids.size(); ++i) {
        const bool head = i == 0;
        DrawFramedField(surface, m_slotGrids[i].Area().Inflated(m_slotMargin),
                        head ? kHeadSlotTopLeft : kFrameTopLeft,
                        head ? kHeadSlotBottomRight : kFrameBottomRight,
                        fieldsDrawnNext ? m_slotGrids[i].Area() : CRect{});
    }
}

bool CBoardView::PaintStraight(QPainter& painter)
{
    std::optional<QImage> store = StoreImage(painter);
    if (!store)
        return false;
    DrawWholeLayout(*store);
    return true;
}

std::optional<QImage> CBoardView::StoreImage(QPainter& painter) const
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    const QImage& store = *static_cast<const QImage*>(device);
    const qreal ratio = m_backImage.devicePixelRatio();
    const QTransform transform = painter.deviceTransform();
    const QPoint origin(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    const QRect target(origin, m_backImage.size());
    // The store may keep an alpha channel the back image has not: every pixel
    // drawn is opaque, so its bytes are the same.
    if (!OpaquePixelsAlike(store.format(), m_backImage.format()) || store.depth() != 32 ||
        store.devicePixelRatio() != ratio || transform.type() > QTransform::TxScale ||
        transform.m11() != ratio || transform.m22() != ratio || origin.x() != transform.dx() ||
        origin.y() != transform.dy() || !store.rect().contains(target))
        return std::nullopt;
    // constBits: the store must not be copied away from under the painter.
    auto* pixels = const_cast<uchar*>(store.constBits()) + origin.y() * store.bytesPerLine() + origin.x() * 4;
    QImage part(pixels, target.width(), target.height(), store.bytesPerLine(), store.format());
    part.setDevicePixelRatio(ratio);
    return part;
}

void CBoardView::DrawWholeLayout(QImage& target)
{
    const CRect client = LogicalArea(target);
    const QImage& tile = BackgroundPatternTile(m_backgroundPattern);
    const bool tiledDirectly =
        TileDirectly(target, tile, QRegion(client.ToQRect()) - DrawnOverByFrames(client));
    {
        QPainter surface(&target);
        surface.setCompositionMode(QPainter::CompositionMode_Source);
        if (!tiledDirectly)
            DrawTiles(surface, tile, client);
        DrawFramesAndEdge(surface, client, true);
        if (m_game)
            DrawPlainBoard(surface);
    }
    // The cells just drawn went to the window, not to the back image.
    m_drawnCells.clear();
    for (int slot = 0; slot < static_cast<int>(m_slotGrids.size()); ++slot)
        PaintQueueSlotOn(target, slot);
}

void CBoardView::CatchUpBackImage()
{
    if (m_backBehind)
        DrawAll();
}

void CBoardView::DrawBevelCell(CRect r, CColour colour, int depth, QPainter& surface)
{
    const int k = std::max(0, std::min({depth, r.Width() / 3, r.Height() / 3}));
    const int red = RedOf(colour);
    const int green = GreenOf(colour);
    const int blue = BlueOf(colour);
    // Ring i from the outside is bevel step j = k - i: lightest and darkest outermost.
    std::vector<CColour> light(static_cast<std::size_t>(k));
    std::vector<CColour> dark(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) {
        const int j = k - i;
        auto lighter = [j, k](int c) { return c + j * ((255 - c) / (2 * k)); };
        auto darker = [j, k](int c) { return c - j * (c / (2 * k)); };
        light[i] = Rgb(lighter(red), lighter(green), lighter(blue));
        dark[i] = Rgb(darker(red), darker(green), darker(blue));
    }
    FillRings(surface, r, light, dark, colour);
}

void CBoardView::DrawPiece(const CPiece& piece, int originX, int originY, int cellWidth, int cellHeight,
                           QPainter& surface) const
{
    DrawPieceRows(piece, originX, originY, cellWidth, cellHeight, surface, std::numeric_limits<int>::min(),
                  std::numeric_limits<int>::max());
}

void CBoardView::DrawPieceRows(const CPiece& piece, int originX, int originY, int cellWidth, int cellHeight,
                               QPainter& surface, int firstRow, int endRow) const
{
    DrawPieceCells(piece.m_cells, originX, originY, cellWidth, cellHeight, surface, firstRow, endRow, false);
}

void CBoardView::DrawPieceCells(const std::vector<CPieceCell>& cells, int originX, int originY, int cellWidth,
                                int cellHeight, QPainter& surface, int firstRow, int endRow,
                                bool dimmed) const
{
    for (const CPieceCell& cell : cells) {
        if (cell.m_y < firstRow || cell.m_y >= endRow)
            continue;
        const int left = originX + cell.m_x * cellWidth;
        const int top = originY + cell.m_y * cellHeight;
        const CRect r{left, top, left + cellWidth, top + cellHeight};
        const CColour colour = m_colours[cell.m_colour];
        DrawCell(surface, r, dimmed ? Dimmed(colour) : colour, cell.m_colour);
    }
}

void CBoardView::DrawCell(QPainter& surface, const CRect& cell, CColour colour, int colourIndex) const
{
    Outline3d(surface, cell, kBlack, kBlack);
    const CRect bevelled{cell.left, cell.top, cell.right - 1, cell.bottom - 1};
    DrawBevelCell(bevelled, colour, kBevelDepth, surface);
    if (m_colourSymbols)
        DrawColourSymbol(surface, ColourSymbolSquare(bevelled), colourIndex, colour);
}

void CBoardView::DrawEmptyBoardField(QPainter& surface) const
{
    DrawEmptyBoardCells(surface, m_boardGrid.Area());
}

void CBoardView::DrawEmptyBoardCells(QPainter& surface, const CRect& cells) const
{
    const CRect area = m_boardGrid.Area();
    FillGrid(surface, area, m_boardGrid.CellWidth(), m_boardGrid.CellHeight(), kBlack, kGridGrey, cells);
}

void CBoardView::DrawBoardCell(QPainter& surface, int column, int row, CColour colour, int colourIndex) const
{
    DrawCell(surface, m_boardGrid.Cell(column, row), colour, colourIndex);
}

void CBoardView::DrawPlainBoard(QPainter& surface)
{
    const CBoard& board = m_game->GetBoard();
    m_drawnCells.assign(static_cast<std::size_t>(std::max(0, m_boardGrid.columns * m_boardGrid.rows)),
                        kEmptyCellDrawn);
    // Each row's runs of empty cells in one call, the pieces' cells one by one.
    for (int row = 0; row < m_boardGrid.rows; ++row) {
        for (int column = 0; column < m_boardGrid.columns;) {
            const CCellLook look = WantedCellLook(board, column, row);
            if (look != kEmptyCellDrawn) {
                DrawBoardCellLook(surface, column, row, look);
                m_drawnCells[column * m_boardGrid.rows + row] = look;
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < m_boardGrid.columns && WantedCellLook(board, end, row) == kEmptyCellDrawn)
                ++end;
            DrawEmptyBoardCells(surface,
                                m_boardGrid.Cell(column, row).United(m_boardGrid.Cell(end - 1, row)));
            column = end;
        }
    }
}

CBoardView::CCellLook CBoardView::WantedCellLook(const CBoard& board, int column, int row) const
{
    if (column >= board.m_width || row >= board.m_height || board.IsEmptyAt(column, row))
        return kEmptyCellDrawn;
    const int colourIndex = board.CellAt(column, row).Get();
    return CCellLook{m_colours[colourIndex]} | CCellLook{static_cast<std::uint32_t>(colourIndex)} << 24 |
           (m_colourSymbols ? CCellLook{1} << 28 : 0);
}

void CBoardView::DrawBoardCellLook(QPainter& surface, int column, int row, CCellLook look) const
{
    DrawBoardCell(surface, column, row, look & 0xFFFFFF, static_cast<int>(look >> 24 & 0xF));
}

// Draws one cell as the empty field with the pieces' cells over it leaves it:
// a piece's cell covers the whole cell; an empty one shows the field's black,
// its grid lines and the field's grey edge where that crosses it.
void CBoardView::DrawPlainBoardCell(QPainter& surface, int column, int row, CCellLook look) const
{
    if (look != kEmptyCellDrawn) {
        DrawBoardCellLook(surface, column, row, look);
        return;
    }
    DrawEmptyBoardCells(surface, m_boardGrid.Cell(column, row));
}

std::vector<CRect> CBoardView::RedrawChangedCells()
{
    std::vector<CRect> changed;
    const CBoard& board = m_game->GetBoard();
    QPainter surface(&m_backImage);
    for (int column = 0; column < m_boardGrid.columns; ++column) {
        for (int row = 0; row < m_boardGrid.rows; ++row) {
            CCellLook& drawn = m_drawnCells[column * m_boardGrid.rows + row];
            const CCellLook wanted = WantedCellLook(board, column, row);
            if (drawn == wanted)
                continue;
            DrawPlainBoardCell(surface, column, row, wanted);
            drawn = wanted;
            changed.push_back(m_boardGrid.Cell(column, row));
        }
    }
    return changed;
}

void CBoardView::RedrawBoard()
{
    if (!HasImages() || !m_game)
        return;
    CatchUpBackImage();
    const CRect area = m_boardGrid.Area();
    if (m_fade <= 0.001 && m_screenMatchesBack && !m_drawnCells.empty()) {
        // Only the cells that changed are drawn again. The window shows anything
        // but the back image only under the held piece, so showing that part too
        // leaves it as showing the whole board would.
        for (const CRect& cell : RedrawChangedCells())
            Publish(cell);
        Publish(m_heldRect.Intersected(area));
        return;
    }
    PaintBoard();
    Publish(area);
}

void CBoardView::RedrawFadeLevel()
{
    if (!HasImages() || !m_game)
        return;
    CatchUpBackImage();
    // The game has not moved since the last level was drawn whole.
    if (m_fade > 0.001 && m_fadeInBack && m_screenMatchesBack &&
        !m_layerArea.intersects(m_boardGrid.Area().ToQRect())) {
        QPainter surface(&m_backImage);
        for (const CRect& sector : DrawFadingSectors(surface))
            Publish(sector);
        return;
    }
    RedrawBoard();
}

void CBoardView::PaintBoard()
{
    QPainter surface(&m_backImage);
    if (m_fade > 0.001) {
        DrawFadingBoard(surface);
        m_drawnCells.clear();
        m_fadeInBack = true;
    } else {
        DrawPlainBoard(surface);
        m_fadeInBack = false;
    }
}

void CBoardView::DrawQueueSlot(int slot)
{
    if (!HasImages() || slot < 0 || slot >= static_cast<int>(m_slotGrids.size()))
        return;
    CatchUpBackImage();
    PaintQueueSlot(slot);
    Publish(m_slotGrids[slot].Area());
}

void CBoardView::PaintQueueSlot(int slot)
{
    PaintQueueSlotOn(m_backImage, slot);
}

void CBoardView::PaintQueueSlotOn(QImage& target, int slot) const
{
    const CCellGrid& grid = m_slotGrids[slot];
    QPainter surface(&target);
    FillSolid(surface, grid.Area(), kBlack);
    const CPiece* piece = m_game ? m_game->GetQueuePiece(slot) : nullptr;
    if (piece) {
        const CRect middle = grid.Cell(2, 2);
        DrawPiece(*piece, middle.left, middle.top, grid.CellWidth(), grid.CellHeight(), surface);
    }
}

void CBoardView::RedrawAll()
{
    DrawAll();
    if (HasImages())
        update();
}

void CBoardView::DrawAll()
{
    if (!HasImages())
        return;
    if (m_backBehind)
        DrawBackgroundAndFrames(m_game != nullptr);
    // The window is to show all of the back image again: the held piece goes with it.
    if (m_game)
        PaintBoard();
    for (int slot = 0; slot < static_cast<int>(m_slotGrids.size()); ++slot)
        PaintQueueSlot(slot);
    m_layerArea = QRegion();
    m_heldPicture = {};
    m_screenMatchesBack = true;
}

void CBoardView::RedrawHeldPiece()
{
    if (!HasImages())
        return;
    CatchUpBackImage();
    // Whatever lay under the last drawing shows again; paints draw the new one.
    m_layerArea -= m_heldRect.ToQRect();
    m_heldPicture = m_game ? HeldPicture() : CHeldPicture{};
    m_heldRect = m_heldPicture.area;
    if (m_pointerMoving && m_sinceHeldShown.isValid()) {
        const qint64 sinceShownMs = m_sinceHeldShown.elapsed();
        if (sinceShownMs < FrameMs()) {
            if (!m_heldFrameTimer.isActive())
                m_heldFrameTimer.start(static_cast<int>(FrameMs() - sinceShownMs), Qt::PreciseTimer, this);
            return;
        }
    }
    ShowHeldPicture();
}

void CBoardView::ShowHeldPicture()
{
    m_heldFrameTimer.stop();
    m_sinceHeldShown.start();
    const CRect old = m_shownHeldRect;
    m_shownHeldRect = m_heldRect;
    // One rectangle over the old drawing and the new repaints both: a paint of
    // one rectangle copies whole lines, a paint of two goes line by line. Two
    // that lie apart (a jump of the pointer) are repainted each alone.
    const CRect both = old.United(m_heldRect);
    const auto area = [](const CRect& r) { return r.IsEmpty() ? 0LL : 1LL * r.Width() * r.Height(); };
    if (IsMostlyGaps(area(old) + area(m_heldRect), area(both))) {
        Invalidate(old);
        Invalidate(m_heldRect);
    } else {
        Invalidate(both);
    }
}

qint64 CBoardView::FrameMs() const
{
    // A screen that tells no rate is taken for the common 60 Hz.
    const qreal rate = screen() ? screen()->refreshRate() : 0.0;
    return rate >= 20.0 ? std::max<qint64>(1, static_cast<qint64>(1000.0 / rate)) : 16;
}

CBoardView::CHeldPicture CBoardView::HeldPicture() const
{
    const CPiece& held = m_game->GetHeldPiece();
    const int cellWidth = m_boardGrid.CellWidth();
    const int cellHeight = m_boardGrid.CellHeight();
    CHeldPicture picture;
    picture.cells = held.m_cells;
    picture.originX = m_pointer.x() - cellWidth / 2;
    picture.originY = m_pointer.y() - cellHeight / 2;
    for (const CPieceCell& cell : held.m_cells) {
        const int left = picture.originX + cell.m_x * cellWidth;
        const int top = picture.originY + cell.m_y * cellHeight;
        picture.area = picture.area.United({left, top, left + cellWidth, top + cellHeight});
    }
    const auto [column, row] = CellFromPoint(m_pointer.x(), m_pointer.y());
    if (!m_showClears || column < 0 || held.IsEmpty())
        return picture;
    CPiece there;
    there.CopyFrom(held);
    there.SetPosition(column, row);
    CDropPreview preview =
        PreviewDrop(m_game->GetBoard(), there, m_game->m_level.m_rectWidth, m_game->m_level.m_rectHeight);
    picture.dimmed = !preview.fits;
    picture.cleared = std::move(preview.cleared);
    for (auto [clearedColumn, clearedRow] : picture.cleared)
        picture.area = picture.area.United(m_boardGrid.Cell(clearedColumn, clearedRow));
    return picture;
}

void CBoardView::DrawHeldPicture(QPainter& surface, const CHeldPicture& picture) const
{
    DrawPieceCells(picture.cells, picture.originX, picture.originY, m_boardGrid.CellWidth(),
                   m_boardGrid.CellHeight(), surface, std::numeric_limits<int>::min(),
                   std::numeric_limits<int>::max(), picture.dimmed);
    OutlineClearedCells(surface, picture.cleared);
}

void CBoardView::Publish(const CRect& r)
{
    m_layerArea -= r.ToQRect();
    Invalidate(r);
}

void CBoardView::PaintHeldPicture(QPainter& painter, const QRegion& region)
{
    if (m_heldPicture.area.IsEmpty())
        return;
    // A paint that comes before the frame's turn draws the piece where it is
    // now: the frame's repaint must take that drawing away too.
    m_shownHeldRect = m_shownHeldRect.United(m_heldPicture.area);
    if (std::optional<QImage> store = StoreImage(painter)) {
        // The store takes no clip from the paint: what lay outside it would
        // stay there unshown, and show at the next expose.
        QPainter surface(&*store);
        if (!(QRegion(m_heldPicture.area.ToQRect()) - region).isEmpty())
            surface.setClipRegion(region);
        DrawHeldPicture(surface, m_heldPicture);
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawHeldPicture(painter, m_heldPicture);
}

void CBoardView::ShowOnLayer(const CRect& r)
{
    const QRect shown = r.Intersected(LogicalArea(m_pieceLayer)).ToQRect();
    for (const QRect& part : QRegion(shown) - m_layerArea)
        CopyPixels(m_backImage, m_pieceLayer, CRect::FromQRect(part));
    m_layerArea += shown;
}

void CBoardView::KeepShownPicture()
{
    ShowOnLayer(LogicalArea(m_pieceLayer));
    // The held piece is kept with the picture; it goes when it is drawn again.
    if (!m_heldPicture.area.IsEmpty()) {
        QPainter surface(&m_pieceLayer);
        DrawHeldPicture(surface, m_heldPicture);
        m_heldPicture = {};
    }
}

void CBoardView::Invalidate(const CRect& r)
{
    if (!r.IsEmpty())
        update(r.ToQRect());
}

} // namespace zantrel
