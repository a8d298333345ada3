/*
 * Tries a drop on a copy of the board, then compares that copy before and after clearing to list
 * the emptied cells.
 */
#include "DropPreview.h"

#include "ClearingSearch.h"

namespace zantrel {

CDropPreview PreviewDrop(const CBoard& board, const CPiece& piece, int w, int h)
{
    CDropPreview preview;
    CBoard after = board;
    if (!after.Place(piece))
        return preview;
    preview.fits = true;
    // Taken after Place, so that the piece's own cells count as occupied before the clear.
    const CBoard placed = after;
    bool anyClear = false;
    ClearRegions(after, w, h, [&anyClear](const CCellRect&, int) { anyClear = true; });
    if (!anyClear)
        return preview;
    for (int column = 0; column < placed.m_width; ++column)
        for (int row = 0; row < placed.m_height; ++row)
            if (!placed.IsEmptyAt(column, row) && after.IsEmptyAt(column, row))
                preview.cleared.emplace_back(column, row);
    return preview;
}

} // namespace zantrel
