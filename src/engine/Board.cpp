#include "Board.h"

#include <algorithm>
#include <bit>

#include "Archive.h"
#include "FileTags.h"
#include "SameColourMasks.h"

namespace zantrel {

void CBoard::Reset(int width, int height)
{
    for (CCell& cell : m_cells)
        cell.Clear();
    m_width = std::clamp(width, 1, kMaxSide);
    m_height = std::clamp(height, 1, kMaxSide);
}

bool CBoard::FitsAt(const CPiece& piece) const
{
    for (int i = 0; i < piece.GetCount(); ++i) {
        auto [x, y] = piece.GetAbsolute(i);
        if (x < 0 || x >= m_width || y < 0 || y >= m_height)
            return false;
    }
    for (int i = 0; i < piece.GetCount(); ++i) {
        auto [x, y] = piece.GetAbsolute(i);
        if (!IsEmptyAt(x, y))
            return false;
    }
    return true;
}

bool CBoard::Place(const CPiece& piece)
{
    if (!FitsAt(piece))
        return false;
    for (int i = 0; i < piece.GetCount(); ++i) {
        auto [x, y] = piece.GetAbsolute(i);
        CellAt(x, y).Set(piece.GetColour(i));
    }
    return true;
}

bool CBoard::FitsSomewhere(const CPiece& piece) const
{
    if (piece.IsEmpty())
        return true;
    int minX = piece.m_cells[0].m_x, maxX = minX;
    int minY = piece.m_cells[0].m_y, maxY = minY;
    for (const CPieceCell& cell : piece.m_cells) {
        minX = std::min(minX, cell.m_x);
        maxX = std::max(maxX, cell.m_x);
        minY = std::min(minY, cell.m_y);
        maxY = std::max(maxY, cell.m_y);
    }
    // Only reference positions that keep the bounding box on the board can fit;
    // the answer is the same as trying every cell of the board.
    for (int x = std::max(0, -minX); x < m_width - maxX; ++x) {
        for (int y = std::max(0, -minY); y < m_height - maxY; ++y) {
            bool fits = true;
            for (const CPieceCell& cell : piece.m_cells) {
                if (!IsEmptyAt(x + cell.m_x, y + cell.m_y)) {
                    fits = false;
                    break;
                }
            }
            if (fits)
                return true;
        }
    }
    return false;
}

bool CBoard::FitsAnywhere(const CPiece& piece) const
{
    CPiece turned;
    turned.CopyFrom(piece);
    for (int turn = 0; turn < 4; ++turn) {
        if (turn > 0)
            turned.Rotate();
        if (FitsSomewhere(turned))
            return true;
    }
    return false;
}

void CBoard::SetCells(const CPiece& piece, std::int32_t value)
{
    for (int i = 0; i < piece.GetCount(); ++i) {
        auto [x, y] = piece.GetAbsolute(i);
        CellAt(x, y).Set(value);
    }
}

namespace {

std::optional<CCellRect> SearchWithMasks(const CSameColourMasks& masks, int w, int h)
{
    if (w < 1 || h < 1 || w > masks.width || h > masks.height)
        return std::nullopt;
    int best = 0;
    CCellRect found;
    // The scan order of the plain search: columns, then rows within a column. A
    // later block only wins with a strictly larger area, so blocks that cannot
    // grow beyond the best so far are passed over.
    for (int x0 = 0; x0 <= masks.width - w && (masks.width - x0) * masks.height > best; ++x0) {
        const std::uint32_t rows = AgreeingRows(masks, x0, x0 + w);
        const std::uint32_t down = masks.sameDown[x0];
        std::uint32_t starts = BlockStarts(masks, x0, h, rows);
        if (starts != 0 && best >= w * h) {
            // A block that reaches no further right or down stays w x h.
            const std::uint32_t downwards = (rows >> h) & (down >> (h - 1));
            const std::uint32_t rightwards =
                x0 + w < masks.width ? RunStarts(masks.sameRight[x0 + w - 1], h) : 0;
            starts &= downwards | rightwards;
            // No rectangle from this column is wider than the longest run of rows
            // that agree, so a winner needs at least a certain height.
            std::uint32_t agreeing = rows;
            int widest = w;
            for (int x = x0 + w - 1; x + 1 < masks.width && (agreeing & masks.sameRight[x]) != 0; ++x) {
                agreeing &= masks.sameRight[x];
                ++widest;
            }
            const int minHeight = best / widest + 1;
            starts &= minHeight > masks.height ? 0 : RunStarts(down, minHeight - 1);
        }
        while (starts != 0) {
            const int y0 = std::countr_zero(starts);
            starts &= starts - 1;
            // Bounds of any rectangle with this corner: the run along its top row
            // and the run down its left column.
            const int widest = 1 + std::countr_one(masks.rowSameRight[y0] >> x0);
            const int tallest = 1 + std::countr_one(down >> y0);
            if (widest * tallest > best)
                GrowBeyond(masks, x0, y0, x0 + w, y0 + h, rows, best, found);
        }
    }
    if (best == 0)
        return std::nullopt;
    return found;
}

} // namespace

std::optional<CCellRect> CBoard::FindRectangle(int w, int h) const
{
    const CSameColourMasks masks = BuildMasks(*this);
    std::optional<CCellRect> first = SearchWithMasks(masks, w, h);
    if (w == h)
        return first;
    std::optional<CCellRect> turned = SearchWithMasks(masks, h, w);
    if (first && turned)
        return turned->Area() > first->Area() ? turned : first;
    return first ? first : turned;
}

std::optional<CCellRect> CBoard::SearchRectangle(int w, int h) const
{
    return SearchWithMasks(BuildMasks(*this), w, h);
}

CCellRect CBoard::GrowRectangle(int left, int top, int right, int bottom) const
{
    const CSameColourMasks masks = BuildMasks(*this);
    int best = 0;
    CCellRect found{left, top, left, top};
    GrowBeyond(masks, left, top, right, bottom, AgreeingRows(masks, left, right), best, found);
    return found;
}

CPiece CBoard::CollectRegion(int x, int y) const
{
    // A set of visited cells stands in for marking them with colour + 1: the walk
    // takes the same cells in the same order and the board is never touched.
    // Column x + 1, bit y + 1 stands for cell (x, y); everything off the playing
    // area counts as visited, so the walk never leaves it.
    const std::int32_t c = CellAt(x, y).Get();
    std::array<std::uint32_t, kMaxSide + 2> seen;
    seen.fill(~0u);
    for (int column = 0; column < m_width; ++column)
        seen[column + 1] = ~(((1u << m_height) - 1) << 1);
    // Plain pairs of coordinates: the list is left unfilled beyond what the walk writes.
    struct CPosition {
        int x, y;
    };
    std::array<CPosition, kMaxSide * kMaxSide> work;
    int count = 0;
    work[count++] = {x, y};
    seen[x + 1] |= 2u << y;
    // The bounds of the region, for the centre that Normalise would choose.
    int minX = x, maxX = x, minY = y, maxY = y;
    static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int i = 0; i < count; ++i) {
        auto [px, py] = work[i];
        for (const auto& step : kSteps) {
            const int nx = px + step[0], ny = py + step[1];
            if ((seen[nx + 1] >> (ny + 1) & 1u) != 0 || CellAt(nx, ny).Get() != c)
                continue;
            seen[nx + 1] |= 2u << ny;
            work[count++] = {nx, ny};
            minX = std::min(minX, nx);
            maxX = std::max(maxX, nx);
            minY = std::min(minY, ny);
            maxY = std::max(maxY, ny);
        }
    }
    const int cx = (minX + maxX + 1) / 2, cy = (minY + maxY + 1) / 2;
    CPiece region;
    region.SetPosition(cx, cy);
    region.m_cells.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        region.m_cells[i] = {work[i].x - cx, work[i].y - cy, c};
    return region;
}

bool CBoard::HasValidLayout() const
{
    if (m_width < 1 || m_width > kMaxSide || m_height < 1 || m_height > kMaxSide)
        return false;
    for (int k = 0; k < kCellCount; ++k) {
        int x = k / kStorageSide - kMargin, y = k % kStorageSide - kMargin;
        bool inPlay = x >= 0 && x < m_width && y >= 0 && y < m_height;
        std::int32_t colour = m_cells[k].Get();
        if (inPlay ? (colour < -1 || colour > 9) : colour != -1)
            return false;
    }
    return true;
}

void CBoard::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteUInt32(kBoardTag);
        for (const CCell& cell : m_cells) {
            archive.WriteUInt32(kBoardCellTag);
            archive.WriteInt32(cell.Get());
        }
        archive.WriteInt32(m_width);
        archive.WriteInt32(m_height);
        return;
    }
    CBoard loaded;
    archive.ReadUInt32(); // tag word, not interpreted
    for (CCell& cell : loaded.m_cells) {
        archive.ReadUInt32();
        cell.Set(archive.ReadInt32());
    }
    loaded.m_width = archive.ReadInt32();
    loaded.m_height = archive.ReadInt32();
    if (!loaded.HasValidLayout())
        throw CArchiveError("board image out of range");
    *this = loaded;
}

bool CBoard::operator==(const CBoard& other) const
{
    if (m_width != other.m_width || m_height != other.m_height)
        return false;
    for (int k = 0; k < kCellCount; ++k)
        if (m_cells[k].Get() != other.m_cells[k].Get())
            return false;
    return true;
}

} // namespace zantrel
