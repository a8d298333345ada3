/*
 * Paints the 320 by 240 title picture in memory. MakeAboutPicture runs the layers from back to
 * front: the sky fills the whole image and the frame, title, pieces and board go over it, so the
 * sky must come first. Pieces and board share one path, in which DrawCells turns rows of text into
 * squares and DrawCell draws one of them, while the title builds its smaller squares from letter
 * grids. Rectangles hold left, top, right and bottom, and a fill stops just short of the last two.
 */
#include "AboutPicture.h"

#include <QPainter>
#include <array>
#include <initializer_list>
#include <string_view>

#include "view/BoardView.h"
#include "view/Drawing.h"

namespace zantrel {

namespace {

constexpr CColour kSkyTop = Rgb(20, 16, 58);
constexpr CColour kSkyBottom = Rgb(2, 2, 10);
constexpr CColour kShadowColour = Rgb(0, 0, 0);

// Mixes each channel on its own in integers, giving from at step 0 and exactly to when step equals
// steps, which must not be zero. Division truncates toward zero, so the sky's blue, 58 to 10 over
// 239 steps, is 58 - 23 = 35 at step 119.
CColour Blend(CColour from, CColour to, int step, int steps)
{
    auto mix = [&](int a, int b) { return a + (b - a) * step / steps; };
    return Rgb(mix(RedOf(from), RedOf(to)), mix(GreenOf(from), GreenOf(to)), mix(BlueOf(from), BlueOf(to)));
}

CColour PieceColour(int index)
{
    return kStartUpPieceColours[index];
}

// A cell as the board draws it: a black separator, then the bevelled square.
void DrawCell(QPainter& picture, const CRect& r, CColour colour)
{
    Outline3d(picture, r, kBlack, kBlack);
    // The square stops one pixel short at the right and bottom, which leaves the black line
    // showing there between neighbouring cells.
    CBoardView::DrawBevelCell({r.left, r.top, r.right - 1, r.bottom - 1}, colour, CBoardView::kBevelDepth,
                              picture);
}

// Cells from rows of text: a digit is a colour index, anything else is empty.
void DrawCells(QPainter& picture, int left, int top, int cell, std::initializer_list<std::string_view> rows)
{
    int y = top;
    for (std::string_view row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column)
            if (row[column] >= '0' && row[column] <= '9') {
                const int x = left + static_cast<int>(column) * cell;
                DrawCell(picture, {x, y, x + cell, y + cell}, PieceColour(row[column] - '0'));
            }
        y += cell;
    }
}

void DrawSky(QPainter& picture)
{
    const int height = kAboutPictureSize.height();
    for (int y = 0; y < height; ++y)
        FillSolid(picture, {0, y, kAboutPictureSize.width(), y + 1},
                  Blend(kSkyTop, kSkyBottom, y, height - 1));
}

// Three bevelled rings in the colours of the board's frame, then black.
void DrawFrame(QPainter& picture)
{
    CRect r{0, 0, kAboutPictureSize.width(), kAboutPictureSize.height()};
    for (int ring = 0; ring < 3; ++ring) {
        Outline3d(picture, r, kFrameBottomRight, kFrameTopLeft);
        r = r.Inflated(-1);
    }
    Outline3d(picture, r, kBlack, kBlack);
}

// "ZANTREL!" in a five-by-seven letter grid; each letter in its own colour.
void DrawTitle(QPainter& picture)
{
    struct CLetter {
        int colour;
        // The first row sets the letter's width, so the other rows must be as long.
        std::array<std::string_view, 7> rows;
    };
    static constexpr std::array<CLetter, 8> kLetters{{
        {0, {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
        {6, {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {1, {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
        {2, {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {5, {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {3, {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {4, {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {7, {"#", "#", "#", "#", "#", ".", "#"}},
    }};
    constexpr int kCell = 7;
    constexpr int kTop = 30;
    // Each letter takes its own width plus one empty column: seven of 6 * 7 = 42 pixels and the
    // exclamation mark of 2 * 7 = 14 make 308. Dropping the gap after the last leaves 301, so the
    // title starts at (320 - 301) / 2 = 9.
    int width = 0;
    for (const CLetter& letter : kLetters)
        width += static_cast<int>(letter.rows[0].size() + 1) * kCell;
    width -= kCell;

    for (int pass = 0; pass < 2; ++pass) {
        // First a shadow below and to the right, then the letters over it.
        const int offset = pass == 0 ? 3 : 0;
        // Reset for each pass, so that the shadow and the letters walk the same columns.
        int left = (kAboutPictureSize.width() - width) / 2;
        for (const CLetter& letter : kLetters) {
            for (int row = 0; row < 7; ++row)
                for (std::size_t column = 0; column < letter.rows[row].size(); ++column) {
                    if (letter.rows[row][column] != '#')
                        continue;
                    const int x = left + static_cast<int>(column) * kCell + offset;
                    const int y = kTop + row * kCell + offset;
                    if (pass == 0)
                        FillSolid(picture, {x, y, x + kCell, y + kCell}, kShadowColour);
                    else
                        CBoardView::DrawBevelCell({x, y, x + kCell, y + kCell}, PieceColour(letter.colour),
                                                  CBoardView::kBevelDepth, picture);
                }
            left += static_cast<int>(letter.rows[0].size() + 1) * kCell;
        }
    }
}

// A row of pieces of one, two and three colours, as the queue deals them.
void DrawPieces(QPainter& picture)
{
    constexpr int kCell = 12;
    constexpr int kTop = 104;
    DrawCells(picture, 22, kTop, kCell, {"00.", ".00", ".0."});
    // Two rows are 24 pixels high against 36 for three, so half a cell more at the top centres
    // this piece on y = 122 like the others.
    DrawCells(picture, 82, kTop + kCell / 2, kCell, {"1111", ".22."});
    DrawCells(picture, 154, kTop, kCell, {"3..", "33.", "344"});
    DrawCells(picture, 214, kTop, kCell, {".5.", "555", ".6."});
    DrawCells(picture, 274, kTop, kCell, {"99", "99", "8."});
}

// A stretch of board in its frame, with a solid 4 × 3 rectangle of one colour
// about to be cleared, picked out in white.
void DrawBoard(QPainter& picture)
{
    constexpr int kCell = 10;
    constexpr int kColumns = 24;
    constexpr int kRows = 4;
    // Only left and top are used from here; area adds the extent, 40 to 280 across and 170 to 210
    // down.
    const CRect field{(kAboutPictureSize.width() - kColumns * kCell) / 2, 170, 0, 0};
    const CRect area{field.left, field.top, field.left + kColumns * kCell, field.top + kRows * kCell};

    CRect frame = area.Inflated(1);
    FillSolid(picture, frame, kBlack);
    for (int ring = 0; ring < 3; ++ring) {
        frame = frame.Inflated(1);
        Outline3d(picture, frame, kFrameTopLeft, kFrameBottomRight);
    }
    // The empty grid covers every cell first; DrawCells then paints over the filled ones and skips
    // the dots.
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const int x = area.left + column * kCell;
            const int y = area.top + row * kCell;
            Outline3d(picture, {x, y, x + kCell, y + kCell}, kBlack, kGridGrey);
        }
    Outline3d(picture, area, kGridGrey, kGridGrey);

    DrawCells(picture, area.left, area.top, kCell,
              {"......2.....9.....66....", "3....222...99.0000.6..11", "33.4..5..8899.00004...11",
               "3344455558888.0000344.11"});
    // The rectangle spans columns 14 to 17 and rows 1 to 3.
    const CRect target{area.left + 14 * kCell - 1, area.top + kCell - 1, area.left + 18 * kCell,
                       area.top + 4 * kCell};
    // The target reaches one pixel beyond its cells at the left and top, onto the neighbours' last
    // pixel line: it runs from 40 + 140 - 1 = 179 to 220 across.
    Outline3d(picture, target, PieceColour(7), PieceColour(7));
}

} // namespace

QImage MakeAboutPicture()
{
    // The pixels start uninitialised; DrawSky writes every one of them.
    QImage image(kAboutPictureSize, QImage::Format_RGB32);
    QPainter picture(&image);
    DrawSky(picture);
    DrawFrame(picture);
    DrawTitle(picture);
    DrawPieces(picture);
    DrawBoard(picture);
    return image;
}

} // namespace zantrel
