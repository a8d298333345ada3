#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace zantrel {

class CArchive;

// One cell of a piece, relative to the piece's reference position. In a catalogue
// shape the colour is a slot (0, 1, 2); in a dealt piece a colour index (0 to 9).
struct CPieceCell {
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
    std::int32_t m_colour = 0;

    bool operator==(const CPieceCell&) const = default;
};

class CPiece {
public:
    void Clear();
    void AddCell(const CPieceCell& cell) { m_cells.push_back(cell); }
    int GetCount() const { return static_cast<int>(m_cells.size()); }
    bool IsEmpty() const { return m_cells.empty(); }

    std::pair<int, int> GetRelative(int i) const { return {m_cells[i].m_x, m_cells[i].m_y}; }
    std::pair<int, int> GetAbsolute(int i) const
    {
        return {m_cells[i].m_x + m_x, m_cells[i].m_y + m_y};
    }
    std::int32_t GetColour(int i) const { return m_cells[i].m_colour; }
    void SetColour(int i, std::int32_t colour) { m_cells[i].m_colour = colour; }
    const CPieceCell& GetCell(int i) const { return m_cells[i]; }

    void SetPosition(std::int32_t x, std::int32_t y)
    {
        m_x = x;
        m_y = y;
    }
    std::pair<int, int> GetPosition() const { return {m_x, m_y}; }

    void CopyFrom(const CPiece& other);
    // Centre of the bounding box of the relative cells, rounded up for an even span.
    std::pair<int, int> GetCentre() const;
    // Moves the reference to the centre; the cells keep their board positions.
    void Normalise();
    // A quarter turn clockwise on screen about the reference cell: (x, y) -> (-y, x).
    void Rotate();
    // Orders the cells by row, then column.
    void SortCells();

    // Position, the cell count, then each cell with its tag word.
    void Serialize(CArchive& archive);

    bool operator==(const CPiece&) const = default;

    std::vector<CPieceCell> m_cells;
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
};

} // namespace zantrel
