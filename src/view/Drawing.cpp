/*
 * Draws solid runs, bevel rings and grids for the view, and copies or tiles pixels between images.
 * Rectangles are half-open and in logical units: right and bottom lie one past the last pixel.
 * FillSolid and Outline3d end in FillRun, which writes straight into a 32-bit QImage when the
 * painter's state permits and otherwise calls QPainter::fillRect. FillRings and FillGrid make that
 * test once for the whole figure and then write row by row, falling back on the simpler calls for
 * the same picture. CopyPixels and TileDirectly work on the images alone, with no painter.
 */
#include "Drawing.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace zantrel {

namespace {

// The painter's image, when a fill may go straight into its pixels: drawn on
// unclipped and opaque, scaled by nothing but the image's own whole device
// pixel ratio (returned in scale). QPainter::fillRect costs more per call than
// the few pixels of a bevel's line.
QImage* DirectlyFillableImage(QPainter& surface, int& scale)
{
    QPaintDevice* device = surface.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    // The cast holds only because devType() has just named the device an image.
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    // An opaque colour simply replaces the pixel under both of these modes; any other mode may
    // depend on what is already there, which a plain store ignores.
    const QPainter::CompositionMode mode = surface.compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        return nullptr;
    const qreal ratio = image->devicePixelRatio();
    // A ratio of 1.5 rounds to 2, differs from it and is refused below. The transform must be the
    // bare scale, so a translated painter is refused too. The caller may use scale only when an
    // image comes back.
    scale = qRound(ratio);
    if (surface.hasClipping() || surface.opacity() != 1.0 || scale < 1 || ratio != scale ||
        surface.deviceTransform() != QTransform::fromScale(scale, scale))
        return nullptr;
    return image;
}

// Fills width x height logical pixels from (x, y). A zero or negative size draws nothing, which
// lets callers pass the differences of edges without testing them first.
void FillRun(QPainter& surface, int x, int y, int width, int height, CColour colour)
{
    if (width <= 0 || height <= 0)
        return;
    int scale = 1;
    QImage* image = DirectlyFillableImage(surface, scale);
    if (!image) {
        surface.fillRect(QRect(x, y, width, height), ToQColor(colour));
        return;
    }
    // Direct writes have no clipping of their own, so the run is cut to the image here. At scale
    // 2, x = 3 with width 1 becomes device columns 6 and 7.
    const int left = std::max(x * scale, 0);
    const int top = std::max(y * scale, 0);
    const int right = std::min((x + width) * scale, image->width());
    const int bottom = std::min((y + height) * scale, image->height());
    if (left >= right || top >= bottom)
        return;
    // qRgb sets alpha to 255, and such a pixel has the same bits in all three formats accepted
    // above.
    const QRgb pixel = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int row = top; row < bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        std::fill(line + left, line + right, pixel);
    }
}

// Every pixel of r but those in leftOut takes the colour.
void FillSolidLeavingOut(QPainter& surface, const CRect& r, CColour colour, const CRect& leftOut)
{
    const CRect out = leftOut.Intersected(r);
    if (out.IsEmpty()) {
        FillRun(surface, r.left, r.top, r.Width(), r.Height(), colour);
        return;
    }
    // Full-width strips above and below the hole, then the pieces beside it at its own height. For
    // r 10 x 10 and a hole from (2, 3) to (6, 8) they cover 30, 20, 10 and 20 pixels: the 80
    // outside the hole, none of them twice.
    FillRun(surface, r.left, r.top, r.Width(), out.top - r.top, colour);
    FillRun(surface, r.left, out.bottom, r.Width(), r.bottom - out.bottom, colour);
    FillRun(surface, r.left, out.top, out.left - r.left, out.Height(), colour);
    FillRun(surface, out.right, out.top, r.right - out.right, out.Height(), colour);
}

} // namespace

// An empty rectangle adds nothing, wherever it lies; without the two tests its coordinates would
// stretch the result.
CRect CRect::United(const CRect& other) const
{
    if (other.IsEmpty())
        return *this;
    if (IsEmpty())
        return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Rectangles that do not overlap give CRect{}, not one whose edges have crossed.
CRect CRect::Intersected(const CRect& other) const
{
    CRect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
    return r.IsEmpty() ? CRect{} : r;
}

// The image holds logicalSize times the ratio in device pixels, 150 x 75 for 100 x 50 at 1.5,
// while a painter on it still works in logical units. Its pixels start uninitialised, so they must
// be painted before they are shown.
QImage MakeWindowImage(QSize logicalSize, qreal devicePixelRatio)
{
    QImage image(logicalSize * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

CRect LogicalArea(const QImage& image)
{
    const QSize size = image.deviceIndependentSize().toSize();
    return {0, 0, size.width(), size.height()};
}

// Rounds the edges, not the width, so that neighbours sharing a logical edge share a device edge,
// with no gap or overlap. At ratio 1.5, columns 1 to 2 become 2 to 3 and columns 2 to 3 become 3
// to 5.
QRect DevicePixels(const QImage& image, const CRect& r)
{
    const qreal ratio = image.devicePixelRatio();
    const QPoint topLeft(qRound(r.left * ratio), qRound(r.top * ratio));
    const QPoint end(qRound(r.right * ratio), qRound(r.bottom * ratio));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

// Copies r to the same place in the other image. Both offsets come from the source's ratio and
// depth, so the two images must agree in these and in format; a difference in size is harmless, as
// the area is cut to both.
void CopyPixels(const QImage& from, QImage& to, const CRect& r)
{
    const QRect pixels = DevicePixels(from, r).intersected(from.rect()).intersected(to.rect());
    if (pixels.isEmpty())
        return;
    const std::size_t bytes = static_cast<std::size_t>(pixels.width()) * (from.depth() / 8);
    const std::size_t offset = static_cast<std::size_t>(pixels.left()) * (from.depth() / 8);
    // QRect::bottom() is the last row itself, not one past it, hence the <=.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        std::memcpy(to.scanLine(y) + offset, from.constScanLine(y) + offset, bytes);
}

// With alpha at 255, premultiplying changes nothing, so the three 32-bit formats store an opaque
// pixel alike. Other formats match only themselves.
bool OpaquePixelsAlike(QImage::Format a, QImage::Format b)
{
    auto opaqueAsArgb = [](QImage::Format format) {
        return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
               format == QImage::Format_ARGB32_Premultiplied;
    };
    return a == b || (opaqueAsArgb(a) && opaqueAsArgb(b));
}

// Repeats the tile over the area, counted from the image's own corner, so that parts painted at
// different times join up. Pixels are copied, not blended. False means that nothing was written
// and the caller must tile in another way.
bool TileDirectly(QImage& image, const QImage& tile, const QRegion& area)
{
    if (image.devicePixelRatio() != 1.0 || tile.devicePixelRatio() != 1.0 ||
        !OpaquePixelsAlike(image.format(), tile.format()) || image.depth() != 32 || tile.depth() != 32 ||
        tile.isNull())
        return false;
    const int tileWidth = tile.width();
    const int tileHeight = tile.height();
    // Found once: QImage::scanLine checks for a shared image at every call.
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const uchar* tileBits = tile.constBits();
    const qsizetype tileStride = tile.bytesPerLine();
    // Cutting the region to the image also keeps the coordinates from going negative, which the
    // remainders below rely on.
    for (const QRect& part : area& image.rect()) {
        const int width = part.width();
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(tileBits + (y % tileHeight) * tileStride);
            QRgb* start = reinterpret_cast<QRgb*>(bits + y * stride) + part.left();
            // One tile's width from the tile, then the row doubles itself: a
            // few long copies from what was just written instead of one short
            // copy per tile across the window, which took half again as long.
            const int phase = part.left() % tileWidth;
            // With a tile 8 wide, a part starting at column 5 and 30 wide: phase 5, so 3 pixels
            // come from the tile's end and 5 from its start. The doubling then copies 8, and last
            // the 14 still missing.
            const int head = std::min(tileWidth - phase, width);
            std::memcpy(start, source + phase, static_cast<std::size_t>(head) * sizeof(QRgb));
            int done = std::min(tileWidth, width);
            if (done > head)
                std::memcpy(start + head, source, static_cast<std::size_t>(done - head) * sizeof(QRgb));
            // Before each copy done is a whole number of tile widths, so the pattern goes on in
            // step, and copied never exceeds done, so source and target do not overlap.
            while (done < width) {
                const int copied = std::min(done, width - done);
                std::memcpy(start + done, start, static_cast<std::size_t>(copied) * sizeof(QRgb));
                done += copied;
            }
        }
    }
    return true;
}

void FillSolid(QPainter& surface, const CRect& r, CColour colour)
{
    FillRun(surface, r.left, r.top, r.Width(), r.Height(), colour);
}

void Outline3d(QPainter& surface, const CRect& r, CColour topLeft, CColour bottomRight)
{
    // Half the range, so that the clip's right less its left still fits in an int.
    constexpr int kFar = std::numeric_limits<int>::max() / 2;
    Outline3d(surface, r, topLeft, bottomRight, {-kFar, -kFar, kFar, kFar});
}

// The clip only hides pixels: the outline keeps the place r gives it, and no new edge appears
// along the clip.
void Outline3d(QPainter& surface, const CRect& r, CColour topLeft, CColour bottomRight, const CRect& clip)
{
    const int x = r.left;
    const int y = r.top;
    const int w = r.Width();
    const int h = r.Height();
    if (w <= 0 || h <= 0)
        return;
    // The top and left runs stop one pixel short, leaving the top right and bottom left corners to
    // the bottomRight colour. A 1 x 1 rectangle is therefore wholly bottomRight.
    const CRect runs[] = {{x, y, x + w - 1, y + 1},
                          {x, y, x + 1, y + h - 1},
                          {x + w - 1, y, x + w, y + h},
                          {x, y + h - 1, x + w, y + h}};
    const CColour colours[] = {topLeft, topLeft, bottomRight, bottomRight};
    for (int i = 0; i < 4; ++i)
        FillSolid(surface, runs[i].Intersected(clip), colours[i]);
}

// Draws nested one-pixel outlines, index 0 outermost, and fills what they enclose. leftOut spares
// only the inside; the rings are drawn even where it covers them. If the spans differ in length,
// the shorter one sets the number of rings.
void FillRings(QPainter& surface, const CRect& r, std::span<const CColour> topLeft,
               std::span<const CColour> bottomRight, CColour inside, const CRect& leftOut)
{
    const int rings = static_cast<int>(std::min(topLeft.size(), bottomRight.size()));
    int scale = 1;
    QImage* image = DirectlyFillableImage(surface, scale);
    // Each ring must be a whole outline (a third of each side at most), which
    // every bevel is; anything else takes the calls themselves.
    if (!image || scale != 1 || 3 * rings > r.Width() || 3 * rings > r.Height()) {
        CRect ring = r;
        for (int i = 0; i < rings; ++i) {
            Outline3d(surface, ring, topLeft[i], bottomRight[i]);
            ring = ring.Inflated(-1);
        }
        FillSolidLeavingOut(surface, ring, inside, leftOut);
        return;
    }
    auto pixel = [](CColour colour) { return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)); };
    const QRgb insidePixel = pixel(inside);
    const int top = std::max(r.top, 0);
    const int bottom = std::min(r.bottom, image->height());
    const int width = image->width();
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        // The order is tested before clamping because the pieces beside leftOut can come out
        // reversed, and std::fill needs an ordered range.
        auto put = [line, width](int from, int to, QRgb value) {
            if (from < to)
                std::fill(line + std::clamp(from, 0, width), line + std::clamp(to, 0, width), value);
        };
        // A ring's pixel at the row's ends: a tall frame has a thousand such
        // rows, too many for a fill call a pixel.
        auto putPixel = [line, width](int x, QRgb value) {
            if (x >= 0 && x < width)
                line[x] = value;
        };
        // Rows in the top or bottom band cross ring band; the rings outside it
        // give the row its first and last pixels, left and right.
        const int fromBottom = r.bottom - 1 - y;
        // The number of rings already crossed at this row. For a 10 x 10 frame with 2 rings, row 0
        // gives band 0, row 1 band 1, row 5 band 2 (the inside) and row 8 band 1, the inner ring's
        // bottom row.
        const int band = std::min({y - r.top, fromBottom, rings});
        for (int i = 0; i < band; ++i) {
            putPixel(r.left + i, pixel(topLeft[i]));
            putPixel(r.right - 1 - i, pixel(bottomRight[i]));
        }
        const int from = r.left + band;
        const int to = r.right - band;
        if (band == rings) {
            if (leftOut.top <= y && y < leftOut.bottom && !leftOut.IsEmpty()) {
                // Where leftOut lies wholly to one side of the inside, one of these two is empty
                // and the other fills the whole row.
                put(from, std::min(to, leftOut.left), insidePixel);
                put(std::max(from, leftOut.right), to, insidePixel);
            } else {
                put(from, to, insidePixel);
            }
        } else if (fromBottom == band) {
            put(from, to, pixel(bottomRight[band])); // a ring's bottom row
        } else {
            put(from, to - 1, pixel(topLeft[band])); // its top row, and the right column's pixel
            put(to - 1, to, pixel(bottomRight[band]));
        }
    }
}

// Each cell has its line on its last column and last row, and r gets an outline in the same
// colour, which supplies the first column and row. Cells are counted from r's corner, not the
// clip's, so a partial repaint meets the lines already there.
void FillGrid(QPainter& surface, const CRect& r, int cellWidth, int cellHeight, CColour inside, CColour lines,
              const CRect& clip)
{
    const CRect drawn = r.Intersected(clip);
    if (drawn.IsEmpty() || cellWidth <= 0 || cellHeight <= 0)
        return;
    int scale = 1;
    QImage* image = DirectlyFillableImage(surface, scale);
    if (!image) {
        FillSolid(surface, drawn, inside);
        // Starts at the cell that holds the clip's corner, skipping those wholly before it.
        const int firstColumn = (drawn.left - r.left) / cellWidth;
        const int firstRow = (drawn.top - r.top) / cellHeight;
        for (int x = r.left + firstColumn * cellWidth; x < drawn.right; x += cellWidth)
            for (int y = r.top + firstRow * cellHeight; y < drawn.bottom; y += cellHeight)
                Outline3d(surface, {x, y, x + cellWidth, y + cellHeight}, inside, lines, drawn);
        Outline3d(surface, r, lines, lines, drawn);
        return;
    }
    const QRgb insidePixel = qRgb(RedOf(inside), GreenOf(inside), BlueOf(inside));
    const QRgb linePixel = qRgb(RedOf(lines), GreenOf(lines), BlueOf(lines));
    // The device pixels drawn on the image; every row that is not a line is the same.
    const int left = std::max(drawn.left * scale, 0);
    const int right = std::min(drawn.right * scale, image->width());
    const int top = std::max(drawn.top * scale, 0);
    const int bottom = std::min(drawn.bottom * scale, image->height());
    if (left >= right || top >= bottom)
        return;
    // The row of a cell's inside: the fill, and the lines' device pixels over it.
    std::vector<QRgb> gridRow(static_cast<std::size_t>(right - left), insidePixel);
    auto drawColumnLine = [&](int x) {
        const int from = std::max(x * scale, left);
        const int to = std::min((x + 1) * scale, right);
        if (from < to)
            std::fill(gridRow.begin() + (from - left), gridRow.begin() + (to - left), linePixel);
    };
    drawColumnLine(r.left);
    drawColumnLine(r.right - 1);
    int cellEnd = r.left + cellWidth - 1;
    // Jumps to the first cell end not left of the drawn part, rounding up. With r.left 0, cells 10
    // wide and drawn.left 25, cellEnd goes from 9 to 29.
    if (cellEnd < drawn.left)
        cellEnd += (drawn.left - cellEnd + cellWidth - 1) / cellWidth * cellWidth;
    for (; cellEnd < drawn.right; cellEnd += cellWidth)
        drawColumnLine(cellEnd);
    // Row by row: a line is r's first or last row or a cell's last, counted
    // along without a division per row.
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    // The starting row's place within its cell; drawn lies inside r, so it is not negative. With
    // cells 10 high and a start 12 rows down it is 2, and the next line comes at row 19.
    int inCell = (top / scale - r.top) % cellHeight;
    for (int row = top / scale; row * scale < bottom; ++row) {
        const bool isLine = row == r.top || row == r.bottom - 1 || inCell == cellHeight - 1;
        // One logical row covers scale device rows: at scale 2, row 9 fills 18 and 19.
        for (int y = std::max(row * scale, top); y < std::min((row + 1) * scale, bottom); ++y) {
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride) + left;
            if (isLine)
                std::fill(line, line + (right - left), linePixel);
            else
                std::memcpy(line, gridRow.data(), gridRow.size() * sizeof(QRgb));
        }
        inCell = inCell + 1 == cellHeight ? 0 : inCell + 1;
    }
}

// Two one-pixel outlines with the colours swapped: light outside shadow at the top and left,
// shadow outside light at the bottom and right, which reads as a raised edge.
void DrawBumpEdge(QPainter& surface, const CRect& r, const QPalette& palette)
{
    const CColour light = FromQColor(palette.color(QPalette::Midlight));
    const CColour shadow = FromQColor(palette.color(QPalette::Shadow));
    Outline3d(surface, r, light, shadow);
    Outline3d(surface, r.Inflated(-1), shadow, light);
}

} // namespace zantrel
