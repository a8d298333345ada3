/*
 * Finds the largest one-coloured rectangle that contains a w by h block, in either orientation, by
 * trying every start cell. Each solid block found is grown to the right and downwards only, and
 * the largest result wins. Speed is given up for code simple enough to compare another search
 * against.
 */
#include "ReferenceSearch.h"

namespace zantrel::test {

namespace {

// The right and bottom edges are exclusive, here and in every rectangle below.
bool IsSolid(const CBoard& board, int left, int top, int right, int bottom, int colour)
{
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            if (board.CellAt(x, y).Get() != colour)
                return false;
    return true;
}

} // namespace

std::optional<CCellRect> ReferenceFindRectangle(const CBoard& board, int w, int h)
{
    std::optional<CCellRect> first = ReferenceSearchRectangle(board, w, h);
    if (w == h)
        return first;
    std::optional<CCellRect> turned = ReferenceSearchRectangle(board, h, w);
    // On equal areas the w by h orientation wins over the turned one.
    if (first && turned)
        return turned->Area() > first->Area() ? turned : first;
    return first ? first : turned;
}

std::optional<CCellRect> ReferenceSearchRectangle(const CBoard& board, int w, int h)
{
    int best = 0;
    CCellRect found;
    for (int x0 = 0; x0 <= board.m_width - w; ++x0) {
        for (int y0 = 0; y0 <= board.m_height - h; ++y0) {
            if (board.IsEmptyAt(x0, y0))
                continue;
            int c = board.CellAt(x0, y0).Get();
            if (!IsSolid(board, x0, y0, x0 + w, y0 + h, c))
                continue;
            CCellRect g = ReferenceGrowRectangle(board, x0, y0, x0 + w, y0 + h);
            // Strictly greater, so the first of equal rectangles stays: leftmost column first,
            // then topmost row.
            if (g.Area() > best) {
                best = g.Area();
                found = g;
            }
        }
    }
    if (best == 0)
        return std::nullopt;
    return found;
}

CCellRect ReferenceGrowRectangle(const CBoard& board, int left, int top, int right, int bottom)
{
    const int c = board.CellAt(left, top).Get();
    int maxRight = right;
    while (maxRight < board.m_width && IsSolid(board, maxRight, top, maxRight + 1, bottom, c))
        ++maxRight;
    int maxBottom = bottom;
    while (maxBottom < board.m_height && IsSolid(board, left, maxBottom, right, maxBottom + 1, c))
        ++maxBottom;
    // The two limits were found separately, so the corner between them may hold another colour and
    // each size is checked whole. From a 2 by 2 block at 0, 0 with limits 4 and 3 and a foreign
    // corner, 2 by 3 gives 6, 3 by 2 only ties, and 4 by 2 wins with 8.
    int best = 0, bw = 0, bh = 0;
    for (int r = right; r <= maxRight; ++r) {
        for (int b = bottom; b <= maxBottom; ++b) {
            if (IsSolid(board, left, top, r, b, c) && (r - left) * (b - top) > best) {
                best = (r - left) * (b - top);
                bw = r - left;
                bh = b - top;
            }
        }
    }
    return {left, top, left + bw, top + bh};
}

} // namespace zantrel::test
