/*
 * Handles a piece as a list of cells relative to a reference position: it recentres, turns, sorts
 * and stores them. Turning and sorting leave the position alone; Normalise changes position and
 * cells together, using GetCentre.
 */
#include "Piece.h"

#include <algorithm>

#include "Archive.h"
#include "FileTags.h"

namespace zantrel {

// The position is reset too, so a cleared piece equals a newly made one.
void CPiece::Clear()
{
    m_cells.clear();
    m_x = 0;
    m_y = 0;
}

void CPiece::CopyFrom(const CPiece& other)
{
    m_cells = other.m_cells;
    m_x = other.m_x;
    m_y = other.m_y;
}

std::pair<int, int> CPiece::GetCentre() const
{
    if (m_cells.empty())
        return {0, 0};
    int minX = m_cells[0].m_x, maxX = minX;
    int minY = m_cells[0].m_y, maxY = minY;
    for (const CPieceCell& cell : m_cells) {
        minX = std::min(minX, cell.m_x);
        maxX = std::max(maxX, cell.m_x);
        minY = std::min(minY, cell.m_y);
        maxY = std::max(maxY, cell.m_y);
    }
    // Cells from 0 to 3 give (0 + 3 + 1) / 2 = 2; cells from 0 to 2 give 3 / 2 = 1.
    return {(minX + maxX + 1) / 2, (minY + maxY + 1) / 2};
}

// Cells spanning 0 to 3 become -2 to 1 with m_x = 2, so GetAbsolute then gives the coordinates
// that were relative before. The earlier position is replaced, not added to.
void CPiece::Normalise()
{
    auto [cx, cy] = GetCentre();
    m_x = cx;
    m_y = cy;
    for (CPieceCell& cell : m_cells) {
        cell.m_x -= cx;
        cell.m_y -= cy;
    }
}

void CPiece::Rotate()
{
    for (CPieceCell& cell : m_cells) {
        // Kept because the next assignment overwrites it: (2, 1) turns into (-1, 2).
        int x = cell.m_x;
        cell.m_x = -cell.m_y;
        cell.m_y = x;
    }
}

// Equality compares cells in list order, so two pieces with the same cells added in different
// orders match only once both are sorted.
void CPiece::SortCells()
{
    std::sort(m_cells.begin(), m_cells.end(), [](const CPieceCell& a, const CPieceCell& b) {
        return a.m_y != b.m_y ? a.m_y < b.m_y : a.m_x < b.m_x;
    });
}

void CPiece::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteInt32(m_x);
        archive.WriteInt32(m_y);
        archive.WriteCount(static_cast<std::uint32_t>(m_cells.size()));
        for (const CPieceCell& cell : m_cells) {
            archive.WriteUInt32(kPieceCellTag);
            archive.WriteInt32(cell.m_x);
            archive.WriteInt32(cell.m_y);
            archive.WriteInt32(cell.m_colour);
        }
        return;
    }
    // Filled apart from this piece, which stays as it was if reading throws.
    CPiece loaded;
    loaded.m_x = archive.ReadInt32();
    loaded.m_y = archive.ReadInt32();
    std::uint32_t count = archive.ReadCount();
    // Each cell takes 16 bytes, so a count beyond the data fails before any allocation.
    if (count > archive.Remaining() / 16)
        throw CArchiveError("piece cell count beyond the data");
    loaded.m_cells.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        archive.ReadUInt32(); // tag word, not interpreted
        CPieceCell cell;
        cell.m_x = archive.ReadInt32();
        cell.m_y = archive.ReadInt32();
        cell.m_colour = archive.ReadInt32();
        loaded.m_cells.push_back(cell);
    }
    *this = std::move(loaded);
}

} // namespace zantrel
