#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "Board.h"
#include "CellRect.h"

namespace zantrel {

using CColumnMasks = std::array<std::uint32_t, CBoard::kMaxSide>;

// One bit per row of each column, so that a test of a whole column is one AND.
struct CSameColourMasks {
    int width = 0;
    int height = 0;
    CColumnMasks occupied{};  // (x, y) is not empty
    CColumnMasks sameRight{}; // ... and (x + 1, y) is on the board and of its colour
    CColumnMasks sameDown{};  // ... and (x, y + 1) is on the board and of its colour
    // sameRight turned into rows: bit x of row y is bit y of sameRight[x].
    std::array<std::uint32_t, 32> rowSameRight{};
};

CSameColourMasks BuildMasks(const CBoard& board);

// Rows where columns left .. right - 1 all hold one colour.
inline std::uint32_t AgreeingRows(const CSameColourMasks& masks, int left, int right)
{
    std::uint32_t rows = masks.occupied[left];
    for (int x = left; x < right - 1; ++x)
        rows &= masks.sameRight[x];
    return rows;
}

// The rows that start a run of n set bits.
inline std::uint32_t RunStarts(std::uint32_t bits, int n)
{
    std::uint32_t starts = ~0u;
    for (int k = 0; k < n; ++k)
        starts &= bits >> k;
    return starts;
}

// The solid blocks of w x h: bit y0 of the result for a block whose top left cell is
// (x0, y0). rows are the agreeing rows of columns x0 .. x0 + w - 1.
inline std::uint32_t BlockStarts(const CSameColourMasks& masks, int x0, int h, std::uint32_t rows)
{
    return RunStarts(rows, h) & RunStarts(masks.sameDown[x0], h - 1);
}

// Grows the solid block (left, top, right, bottom), whose agreeing rows are given,
// to the largest solid rectangle with that corner, and takes it when its area
// beats best. Right edges are tried in the order of the plain growth; each one's
// rectangle is as tall as the rows where all its columns agree, so the heights
// only shrink and a narrower rectangle wins a tie.
inline void GrowBeyond(const CSameColourMasks& masks, int left, int top, int right, int bottom,
                       std::uint32_t rows, int& best, CCellRect& found)
{
    const int tallest = 1 + std::countr_one(masks.sameDown[left] >> top);
    int height = std::min(tallest, std::countr_one(rows >> top));
    for (int r = right;; ++r) {
        if (height < bottom - top || (masks.width - left) * height <= best)
            return;
        if ((r - left) * height > best) {
            best = (r - left) * height;
            found = {left, top, r, top + height};
        }
        if (r == masks.width)
            return;
        rows &= masks.sameRight[r - 1];
        height = std::min(height, std::countr_one(rows >> top));
    }
}

} // namespace zantrel
