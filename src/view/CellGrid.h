#pragma once

#include "Drawing.h"

namespace zantrel {

// A grid of equal cells on the screen, given by its first cell (column 0, row 0).
struct CCellGrid {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int columns = 0;
    int rows = 0;

    int CellWidth() const { return right - left; }
    int CellHeight() const { return bottom - top; }
    CRect Cell(int column, int row) const
    {
        const int dx = column * CellWidth();
        const int dy = row * CellHeight();
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    CRect Area() const { return {left, top, left + columns * CellWidth(), top + rows * CellHeight()}; }

    bool operator==(const CCellGrid&) const = default;
};

} // namespace zantrel
