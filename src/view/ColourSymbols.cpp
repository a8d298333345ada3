#include "ColourSymbols.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace zantrel {

namespace {

// Below this a square cannot show ten shapes apart.
constexpr int kSmallestSide = 8;
// The bevel of a large cell: the symbol fills what lies inside it.
constexpr int kDeepestBevel = 6;

// Whether the point (u, v) of the square, each from -1 to 1 with v growing
// downwards, belongs to the symbol.
bool InSymbol(int symbol, double u, double v)
{
    const double au = std::abs(u);
    const double av = std::abs(v);
    const double r = std::sqrt(u * u + v * v);
    switch (symbol) {
    case 0: return r <= 0.6;                                              // dot
    case 1: return std::max(au, av) <= 0.75 && std::max(au, av) >= 0.45;  // hollow square
    case 2: return (au <= 0.2 && av <= 0.8) || (av <= 0.2 && au <= 0.8);  // plus
    case 3: return std::abs(au - av) <= 0.25 && std::max(au, av) <= 0.75; // cross
    case 4: return v >= -0.75 && v <= 0.65 && au <= (v + 0.75) * 0.55;    // triangle
    case 5: return au <= 0.75 && (std::abs(av - 0.4) <= 0.2);             // two bars
    case 6: return au + av <= 0.8;                                        // diamond
    case 7: return r <= 0.75 && r >= 0.42;                                // ring
    case 8: return std::hypot(au - 0.45, av - 0.45) <= 0.27;              // four dots
    case 9: return av <= au && au <= 0.75;                                // bow tie
    default: return false;
    }
}

// A mask as runs of drawn pixels: (row, first column, length).
struct CRun {
    int row;
    int column;
    int length;
};

const std::vector<CRun>& MaskRuns(int symbol, int side)
{
    // Drawing happens on the one user-interface thread.
    static std::map<std::pair<int, int>, std::vector<CRun>> cache;
    auto [entry, added] = cache.try_emplace({symbol, side});
    if (added) {
        const std::vector<bool> mask = ColourSymbolMask(symbol, side);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side;) {
                if (!mask[row * side + column]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < side && mask[row * side + column])
                    ++column;
                entry->second.push_back({row, first, column - first});
            }
        }
    }
    return entry->second;
}

} // namespace

std::vector<bool> ColourSymbolMask(int symbol, int side)
{
    if (symbol < 0 || symbol >= kColourSymbolCount || side <= 0)
        return {};
    std::vector<bool> mask(static_cast<std::size_t>(side) * side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const double u = (2.0 * column + 1.0) / side - 1.0;
            const double v = (2.0 * row + 1.0) / side - 1.0;
            mask[row * side + column] = InSymbol(symbol, u, v);
        }
    }
    return mask;
}

CColour ColourSymbolInk(CColour cellColour)
{
    const int luma = (299 * RedOf(cellColour) + 587 * GreenOf(cellColour) + 114 * BlueOf(cellColour)) / 1000;
    return luma < 128 ? Rgb(255, 255, 255) : kBlack;
}

CRect ColourSymbolSquare(const CRect& bevelled)
{
    const int cell = std::min(bevelled.Width(), bevelled.Height());
    const int side = std::max(cell - 2 * kDeepestBevel, (2 * cell) / 3);
    const int left = bevelled.left + (bevelled.Width() - side) / 2;
    const int top = bevelled.top + (bevelled.Height() - side) / 2;
    return {left, top, left + side, top + side};
}

void DrawColourSymbol(QPainter& surface, const CRect& square, int symbol, CColour cellColour)
{
    const int side = std::min(square.Width(), square.Height());
    if (side < kSmallestSide)
        return;
    const CColour ink = ColourSymbolInk(cellColour);
    for (const CRun& run : MaskRuns(symbol, side))
        FillSolid(surface,
                  {square.left + run.column, square.top + run.row, square.left + run.column + run.length,
                   square.top + run.row + 1},
                  ink);
}

} // namespace zantrel
