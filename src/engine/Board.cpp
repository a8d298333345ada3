#include "Board.h"

#include <algorithm>

#include "Archive.h"
#include "FileTags.h"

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

std::optional<CCellRect> CBoard::FindRectangle(int w, int h) const
{
    std::optional<CCellRect> first = SearchRectangle(w, h);
    if (w == h)
        return first;
    std::optional<CCellRect> turned = SearchRectangle(h, w);
    if (first && turned)
        return turned->Area() > first->Area() ? turned : first;
    return first ? first : turned;
}

std::optional<CCellRect> CBoard::SearchRectangle(int w, int h) const
{
    if (w < 1 || h < 1 || w > m_width || h > m_height)
        return std::nullopt;

    // runRight[x][y]: same-colour cells from (x, y) rightwards (0 for an empty cell).
    // solidDown[x][y]: rows from y downwards whose run at column x reaches w, i.e. how
    // far down a solid block of width w starting at (x, y) extends.
    std::array<std::array<std::uint8_t, kMaxSide + 1>, kMaxSide + 1> runRight{};
    std::array<std::array<std::uint8_t, kMaxSide + 1>, kMaxSide + 1> solidDown{};
    for (int y = 0; y < m_height; ++y) {
        for (int x = m_width - 1; x >= 0; --x) {
            std::int32_t c = CellAt(x, y).Get();
            if (c == -1)
                runRight[x][y] = 0;
            else if (x + 1 < m_width && CellAt(x + 1, y).Get() == c)
                runRight[x][y] = static_cast<std::uint8_t>(runRight[x + 1][y] + 1);
            else
                runRight[x][y] = 1;
        }
    }
    for (int x = 0; x + w <= m_width; ++x) {
        for (int y = m_height - 1; y >= 0; --y) {
            if (runRight[x][y] < w)
                solidDown[x][y] = 0;
            else if (y + 1 < m_height && CellAt(x, y + 1).Get() == CellAt(x, y).Get())
                solidDown[x][y] = static_cast<std::uint8_t>(solidDown[x][y + 1] + 1);
            else
                solidDown[x][y] = 1;
        }
    }

    int best = 0;
    CCellRect found;
    for (int x0 = 0; x0 <= m_width - w; ++x0) {
        for (int y0 = 0; y0 <= m_height - h; ++y0) {
            if (solidDown[x0][y0] < h)
                continue;
            // No rectangle grown from here can beyond this bound; the scan only
            // replaces its best on a strictly larger area.
            int widest = runRight[x0][y0];
            for (int y = y0 + 1; y < y0 + h; ++y)
                widest = std::min<int>(widest, runRight[x0][y]);
            if (widest * solidDown[x0][y0] <= best)
                continue;
            CCellRect grown = GrowRectangle(x0, y0, x0 + w, y0 + h);
            if (grown.Area() > best) {
                best = grown.Area();
                found = grown;
            }
        }
    }
    if (best == 0)
        return std::nullopt;
    return found;
}

CCellRect CBoard::GrowRectangle(int left, int top, int right, int bottom) const
{
    const std::int32_t c = CellAt(left, top).Get();
    auto rowRunOf = [&](int y, int from, int limit) {
        int x = from;
        while (x < limit && CellAt(x, y).Get() == c)
            ++x;
        return x;
    };

    // The margin is empty and c is not, so both walks stop at the board's edge.
    int maxRight = m_width;
    for (int y = top; y < bottom; ++y)
        maxRight = std::min(maxRight, rowRunOf(y, right, m_width));
    int maxBottom = bottom;
    while (maxBottom < m_height && rowRunOf(maxBottom, left, right) == right)
        ++maxBottom;

    // For each bottom B the widest solid rectangle is the narrowest row run so far;
    // ties in area go to the smaller right edge, as the scan by right edge finds them.
    int widest = maxRight - left;
    int best = 0, bestWidth = 0, bestHeight = 0;
    for (int b = bottom; b <= maxBottom; ++b) {
        if (b > bottom)
            widest = std::min(widest, rowRunOf(b - 1, left, left + widest) - left);
        int area = widest * (b - top);
        if (area > best || (area == best && widest < bestWidth)) {
            best = area;
            bestWidth = widest;
            bestHeight = b - top;
        }
    }
    return {left, top, left + bestWidth, top + bestHeight};
}

CPiece CBoard::CollectRegion(int x, int y) const
{
    // Marks visited cells with colour + 1 on a scratch copy, as the walk needs.
    CBoard scratch = *this;
    CPiece region;
    const std::int32_t c = CellAt(x, y).Get();
    std::array<std::pair<int, int>, kMaxSide * kMaxSide> work;
    int count = 0;
    work[count++] = {x, y};
    scratch.CellAt(x, y).Set(c + 1);
    static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int i = 0; i < count; ++i) {
        auto [px, py] = work[i];
        for (const auto& step : kSteps) {
            int nx = px + step[0], ny = py + step[1];
            if (scratch.m_cells[StorageIndex(nx, ny)].Get() == c) {
                scratch.m_cells[StorageIndex(nx, ny)].Set(c + 1);
                work[count++] = {nx, ny};
            }
        }
    }
    for (int i = 0; i < count; ++i)
        region.AddCell({work[i].first, work[i].second, c});
    region.Normalise();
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
