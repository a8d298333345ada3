/*
 * Decodes the text tables into pieces once, in the constructor, and deals from the result.
 * DrawShape picks a bank and a filled slot and returns a copy whose cells still carry colour
 * slots; ColourPiece is a separate step that turns the slots into colours. Both draw from the
 * caller's generator, so the number and order of their draws must not change if a seed is to give
 * the same pieces.
 */
#include "ShapeCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace zantrel {

namespace {

constexpr int kGridSide = 5;
constexpr int kGridTextColumn = 7; // where slot column 0 starts in a table line
constexpr int kGridTextStride = 8;

// The five text lines of one row of slots, or none when the table omits the row.
std::vector<std::string_view> GridLines(std::string_view table, int row)
{
    const std::string label = "row " + std::to_string(row);
    std::size_t at = 0;
    while (at < table.size()) {
        std::size_t end = table.find('\n', at);
        if (end == std::string_view::npos)
            end = table.size();
        // Comparing only the start of the line is enough while rows stay below 10; "row 1" would
        // also match "row 10".
        if (table.substr(at, label.size()) == label) {
            std::vector<std::string_view> lines;
            std::size_t lineStart = at;
            for (int i = 0; i < kGridSide && lineStart < table.size(); ++i) {
                std::size_t lineEnd = table.find('\n', lineStart);
                if (lineEnd == std::string_view::npos)
                    lineEnd = table.size();
                lines.push_back(table.substr(lineStart, lineEnd - lineStart));
                lineStart = lineEnd + 1;
            }
            return lines;
        }
        at = end + 1;
    }
    return {};
}

} // namespace

CShapeCatalogue::CShapeCatalogue()
{
    for (int bank = 0; bank < kShapeBankCount; ++bank)
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                DecodeShape(kShapeBankTables[bank], row, column,
                            m_shapes[bank][row * kColumns + column]);
}

bool CShapeCatalogue::DecodeShape(const char* table, int row, int column, CPiece& piece)
{
    piece.Clear();
    std::vector<std::string_view> lines = GridLines(table, row);
    if (!lines.empty()) {
        // Slot column 2 starts at text column 7 + 8 x 2 = 23 and its grid covers 23 to 27.
        const std::size_t textColumn = kGridTextColumn + kGridTextStride * column;
        for (int x = 0; x < kGridSide; ++x) {
            for (int y = 0; y < kGridSide; ++y) {
                std::string_view line = lines[y];
                // Places beyond the end of a line count as empty, so the table may leave out
                // trailing marks.
                char mark = textColumn + x < line.size() ? line[textColumn + x] : '.';
                if (mark >= 'A' && mark <= 'C')
                    piece.AddCell({x, y, mark - 'A'});
            }
        }
    }
    piece.Normalise();
    return !piece.IsEmpty();
}

CPiece CShapeCatalogue::DrawShape(int shapeSet, int twoColourPercent, int evil, CRandom& random) const
{
    int single = 0, twoColour = 0;
    switch (shapeSet) {
    case 0: single = 1; twoColour = 2; break;
    case 1: single = 3; twoColour = 4; break;
    case 2: single = 5; twoColour = 6; break;
    default: break;
    }
    int bank = random.Next() % 100 < twoColourPercent ? twoColour : single;
    // This draw is made even when evil is 0, so the draws before the slot are the same two for
    // each shape. With evil at -25, remainders 0 to 24 replace the bank chosen above by bank 7.
    if (random.Next() % 100 < std::abs(evil))
        bank = evil > 0 ? 0 : 7;
    // An empty slot is rejected and both coordinates are drawn again, so the loop relies on the
    // bank having at least one filled slot.
    for (;;) {
        int row = random.Next() % kRows;
        int column = random.Next() % kColumns;
        const CPiece& shape = GetShape(bank, row, column);
        if (!shape.IsEmpty()) {
            CPiece copy;
            copy.CopyFrom(shape);
            return copy;
        }
    }
}

void CShapeCatalogue::ColourPiece(CPiece& piece, int colourCount, CRandom& random)
{
    std::array<int, 3> colours{0, 0, 0};
    // With two colours only two slots are filled: a third distinct value below 2 does not exist,
    // and the loop would never end.
    const int distinct = std::min(colourCount, 3);
    for (int i = 0; i < distinct; ++i) {
        bool repeats = true;
        while (repeats) {
            colours[i] = random.Next() % colourCount;
            repeats = false;
            for (int j = 0; j < i; ++j)
                repeats = repeats || colours[j] == colours[i];
        }
    }
    // The old colour is used as an index into the three slots, so a piece can be coloured only
    // once after it is drawn.
    for (int i = 0; i < piece.GetCount(); ++i)
        piece.SetColour(i, colours[piece.GetColour(i)]);
}

} // namespace zantrel
