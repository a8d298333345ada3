/*
 * Lays the icon out as a list of solid rectangles and turns that list into either pixels or SVG.
 * IconFills derives the whole layout from the size in integer arithmetic, going from the frame to
 * the black field and then to the nine bevelled cells. RenderIcon and IconSvg both walk its list
 * from front to back, so a change to the layout reaches both outputs. The order of the list has to
 * be kept, because the field would hide the cells if it came after them.
 */
#include "IconArt.h"

#include <QPainter>
#include <algorithm>

namespace zantrel::icon {

namespace {

constexpr int kScalableDesignSize = 256;

// The game's own colours: the frame's browns, the grid grey and four piece colours.
constexpr CColour kRed = Rgb(255, 0, 0);
constexpr CColour kYellow = Rgb(255, 255, 0);
constexpr CColour kGreen = Rgb(0, 255, 0);
constexpr CColour kBlue = Rgb(0, 0, 255);

constexpr CColour kCells[3][3] = {
    {kRed, kRed, kYellow},
    {kRed, kRed, kBlue},
    {kGreen, kBlue, kBlue},
};

// Moves a channel up to halfway towards 255. At step 2 of 2 a 0 becomes 127, at step 1 of 2 it
// becomes 63, and 255 stays as it is. steps must not be 0; IconFills keeps the depth at 1 or more.
CColour Lighter(CColour c, int step, int steps)
{
    auto up = [&](int v) { return v + step * (255 - v) / (2 * steps); };
    return Rgb(up(RedOf(c)), up(GreenOf(c)), up(BlueOf(c)));
}

// The counterpart of Lighter, up to halfway towards 0: 255 becomes 128 at step 2 of 2 and 192 at
// step 1 of 2.
CColour Darker(CColour c, int step, int steps)
{
    auto down = [&](int v) { return v - step * v / (2 * steps); };
    return Rgb(down(RedOf(c)), down(GreenOf(c)), down(BlueOf(c)));
}

// The outline just inside r as four fills, like Outline3d: the top-right and
// bottom-left corners take the bottom-right colour.
void AddOutline(std::vector<CFill>& fills, const CRect& r, CColour topLeft, CColour bottomRight)
{
    fills.push_back({{r.left, r.top, r.right - 1, r.top + 1}, topLeft});
    fills.push_back({{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft});
    fills.push_back({{r.right - 1, r.top, r.right, r.bottom}, bottomRight});
    fills.push_back({{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight});
}

// A raised cell as the board draws its pieces: rings lighter at the top left
// and darker at the bottom right, brightest at the rim.
void AddBevelCell(std::vector<CFill>& fills, CRect r, CColour colour, int depth)
{
    // The count runs down while r shrinks by a pixel a ring, so the outermost ring gets the
    // strongest shade. What remains of r afterwards is filled with the plain colour.
    for (int ring = depth; ring >= 1; --ring) {
        AddOutline(fills, r, Lighter(colour, ring, depth), Darker(colour, ring, depth));
        r = r.Inflated(-1);
    }
    fills.push_back({r, colour});
}

} // namespace

const std::vector<int>& IconSizes()
{
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

std::vector<CFill> IconFills(int size)
{
    std::vector<CFill> fills;
    // At 256 the margin is 8 and the frame 12, which leaves a field from 20 to 236. At 16 the
    // margin comes to 0, and max() keeps the frame one pixel wide.
    const int margin = size / 32;
    const int frame = std::max(1, size / 20);
    const CRect outer{margin, margin, size - margin, size - margin};
    for (int ring = 0; ring < frame; ++ring)
        AddOutline(fills, outer.Inflated(-ring), kFrameTopLeft, kFrameBottomRight);
    const CRect field = outer.Inflated(-frame);
    fills.push_back({field, kBlack});

    const int gap = size >= 32 ? std::max(1, size / 64) : 0;
    // A pitch is one cell plus the gap after it; the gap before the first cell is taken off
    // beforehand. At 256 the field is 216 wide and the gap 4, so the pitch is 212 / 3 = 70 and a
    // cell is 66. The 2 pixels left over put the first cell at 20 + 4 + 1 = 25.
    const int pitch = (field.Width() - gap) / 3;
    // What the three columns leave over is split evenly around them.
    const int left = field.left + gap + (field.Width() - gap - 3 * pitch) / 2;
    const int top = field.top + gap + (field.Height() - gap - 3 * pitch) / 2;
    const int depth = std::max(1, pitch / 10);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const CRect cell{left + column * pitch, top + row * pitch, left + (column + 1) * pitch - gap,
                             top + (row + 1) * pitch - gap};
            AddBevelCell(fills, cell, kCells[row][column], depth);
        }
    }
    return fills;
}

QImage RenderIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before painting; the margin outside
    // the frame is left transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const CFill& fill : IconFills(size))
        FillSolid(painter, fill.rect, fill.colour);
    return image;
}

QString IconSvg()
{
    const int size = kScalableDesignSize;
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\" shape-rendering=\"crispEdges\">\n")
                      .arg(size);
    for (const CFill& fill : IconFills(size)) {
        // An empty rectangle would draw nothing, and SVG does not allow negative widths or
        // heights.
        if (fill.rect.IsEmpty())
            continue;
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#%5\"/>\n")
                   .arg(fill.rect.left)
                   .arg(fill.rect.top)
                   .arg(fill.rect.Width())
                   .arg(fill.rect.Height())
                   .arg(QString::asprintf("%02x%02x%02x", RedOf(fill.colour), GreenOf(fill.colour),
                                          BlueOf(fill.colour)));
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

} // namespace zantrel::icon
