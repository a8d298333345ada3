// The two animations of the board view: cleared sectors fading out and the
// queue sliding up after a piece is taken. One timer drives both.

#include <QPainter>
#include <algorithm>

#include "BoardView.h"
#include "engine/Game.h"

namespace zantrel {

namespace {

constexpr double kFadeStep = 0.12;
constexpr CColour kWhiteSectorLight = Rgb(192, 192, 192);

// Towards the board's black by the fading level.
CColour Faded(CColour colour, double fade)
{
    auto channel = [fade](int c) { return static_cast<int>(c * fade); };
    return Rgb(channel(RedOf(colour)), channel(GreenOf(colour)), channel(BlueOf(colour)));
}

// The colour of a sector's diamonds; white would not stand out from white cells.
CColour SectorLight(CColour colour)
{
    if ((colour & 0xFFFFFF) == 0xFFFFFF)
        return kWhiteSectorLight;
    auto channel = [](int c) { return static_cast<int>(170.85 + 0.33 * c); };
    return Rgb(channel(RedOf(colour)), channel(GreenOf(colour)), channel(BlueOf(colour)));
}

} // namespace

void CBoardView::StartFade(bool on)
{
    m_fade = on ? 1.0 : -1.0;
    // A new clear: other sectors, another board before it.
    m_fadeInBack = false;
    ArmAnimationTimerWhileAnimating();
    if (!on)
        RedrawBoard();
}

void CBoardView::StartNewPieceAnimation(bool on)
{
    m_slideFrame = on ? 0 : -1;
    ArmAnimationTimerWhileAnimating();
    RedrawHeldPiece();
    if (on)
        return;
    // The held piece may lie over the slots: the paints draw it over them.
    for (int slot = 0; slot < static_cast<int>(m_slotGrids.size()); ++slot)
        DrawQueueSlot(slot);
}

void CBoardView::AnimationTick()
{
    bool faded = false;
    if (m_fade > 0) {
        m_fade = m_fade > 0.1 ? m_fade - kFadeStep : 0.0;
        faded = true;
    }
    if (m_slideFrame >= 0) {
        if (++m_slideFrame == kSlideFrames)
            m_slideFrame = -1;
        for (int slot = 0; slot < static_cast<int>(m_slotGrids.size()); ++slot) {
            if (m_slideFrame < 0)
                DrawQueueSlot(slot);
            else
                DrawSlideFrame(slot, m_slideFrame);
        }
    }
    // The paints draw the held piece over whatever the redraws cover of it.
    if (faded)
        RedrawFadeLevel();
    ArmAnimationTimerWhileAnimating();
}

void CBoardView::DrawSlideFrame(int slot, int frame)
{
    if (!HasImages() || slot < 0 || slot >= static_cast<int>(m_slotGrids.size()))
        return;
    CatchUpBackImage();
    const CCellGrid& grid = m_slotGrids[slot];
    const int cellWidth = grid.CellWidth();
    const int cellHeight = grid.CellHeight();
    const int middleColumn = grid.left + 2 * cellWidth;
    {
        QPainter surface(&m_backImage);
        FillSolid(surface, grid.Area(), kBlack);
        if (m_game) {
            // The piece the slot showed before the queue moved up leaves at the top...
            const CPiece* outgoing = slot > 0 ? m_game->GetQueuePiece(slot - 1) : nullptr;
            if (outgoing)
                DrawPieceRows(*outgoing, middleColumn, grid.top + (2 - frame) * cellHeight, cellWidth,
                              cellHeight, surface, frame - 2, frame + 3);
            // ...while its successor comes in from below, both cut to the five rows.
            if (const CPiece* incoming = m_game->GetQueuePiece(slot))
                DrawPieceRows(*incoming, middleColumn, grid.top + (8 - frame) * cellHeight, cellWidth,
                              cellHeight, surface, frame - 8, frame - 3);
        }
    }
    Publish(grid.Area());
}

bool CBoardView::DrawFadingCell(QPainter& surface, const CBoard& before, const CBoard& board, int column,
                                int row) const
{
    if (before.IsEmptyAt(column, row))
        return false;
    const int colourIndex = before.CellAt(column, row).Get();
    const CColour colour = m_colours[colourIndex];
    const bool cleared = board.IsEmptyAt(column, row);
    DrawBoardCell(surface, column, row, cleared ? Faded(colour, m_fade) : colour, colourIndex);
    return true;
}

void CBoardView::DrawFadingBoard(QPainter& surface) const
{
    DrawEmptyBoardField(surface);
    const CBoard& before = m_game->GetPreClearBoard();
    const CBoard& board = m_game->GetBoard();
    const int columns = std::min(before.m_width, m_boardGrid.columns);
    const int rows = std::min(before.m_height, m_boardGrid.rows);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            DrawFadingCell(surface, before, board, column, row);
        }
    }
    DrawClearedDiamonds(surface);
}

std::vector<CRect> CBoardView::DrawFadingSectors(QPainter& surface) const
{
    std::vector<CRect> drawn;
    const CBoard& before = m_game->GetPreClearBoard();
    const CBoard& board = m_game->GetBoard();
    const int columns = std::min(before.m_width, m_boardGrid.columns);
    const int rows = std::min(before.m_height, m_boardGrid.rows);
    for (const CCellRect& sector : m_game->GetClearedRects()) {
        CRect area;
        // Each cell covers its whole rectangle, as the whole board's drawing leaves it.
        for (int column = std::max(0, sector.left); column < std::min(sector.right, columns); ++column) {
            for (int row = std::max(0, sector.top); row < std::min(sector.bottom, rows); ++row) {
                if (DrawFadingCell(surface, before, board, column, row))
                    area = area.United(m_boardGrid.Cell(column, row));
            }
        }
        DrawSectorDiamonds(surface, sector);
        drawn.push_back(area);
    }
    return drawn;
}

void CBoardView::DrawClearedDiamonds(QPainter& surface) const
{
    for (const CCellRect& sector : m_game->GetClearedRects())
        DrawSectorDiamonds(surface, sector);
}

// A diamond in the middle of every cell of the sector, inside the cell.
void CBoardView::DrawSectorDiamonds(QPainter& surface, const CCellRect& sector) const
{
    const CBoard& before = m_game->GetPreClearBoard();
    const int colourIndex = before.CellAt(sector.left, sector.top).Get();
    if (colourIndex < 0)
        return;
    const int dx = (4 * m_boardGrid.CellWidth()) / 10;
    const int dy = (4 * m_boardGrid.CellHeight()) / 10;
    surface.save();
    surface.setRenderHint(QPainter::Antialiasing, false);
    const QColor light = ToQColor(Faded(SectorLight(m_colours[colourIndex]), m_fade));
    surface.setPen(QPen(light, 1));
    surface.setBrush(light);
    for (int column = sector.left; column < sector.right; ++column) {
        for (int row = sector.top; row < sector.bottom; ++row) {
            const QPoint centre = CellCentre(column, row);
            const int cx = centre.x();
            const int cy = centre.y();
            const QPoint corners[] = {{cx + dx, cy}, {cx, cy - dy}, {cx - dx, cy}, {cx, cy + dy}};
            surface.drawPolygon(corners, 4);
        }
    }
    surface.restore();
}

} // namespace zantrel
