#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <span>

class QPainter;
class QPalette;

namespace zantrel {

// A colour as the settings files keep it: red in the low byte, then green,
// then blue, the top byte 0.
using CColour = std::uint32_t;

constexpr CColour Rgb(int red, int green, int blue)
{
    return static_cast<CColour>(red & 0xFF) | static_cast<CColour>(green & 0xFF) << 8 |
           static_cast<CColour>(blue & 0xFF) << 16;
}
constexpr int RedOf(CColour colour)
{
    return static_cast<int>(colour & 0xFF);
}
constexpr int GreenOf(CColour colour)
{
    return static_cast<int>(colour >> 8 & 0xFF);
}
constexpr int BlueOf(CColour colour)
{
    return static_cast<int>(colour >> 16 & 0xFF);
}

inline constexpr CColour kBlack = Rgb(0, 0, 0);
// The board's grid lines and the brown of its frame (and of the later slots' frames).
inline constexpr CColour kGridGrey = Rgb(96, 96, 96);
inline constexpr CColour kFrameTopLeft = Rgb(128, 64, 0);
inline constexpr CColour kFrameBottomRight = Rgb(192, 128, 0);

inline QColor ToQColor(CColour colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}
inline CColour FromQColor(const QColor& colour)
{
    return Rgb(colour.red(), colour.green(), colour.blue());
}

// A rectangle of pixels; right and bottom lie one past the last column and row.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // Grows every side by d; a negative d shrinks it.
    CRect Inflated(int d) const { return Inflated(d, d); }
    CRect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    // The smallest rectangle holding both; an empty one adds nothing.
    CRect United(const CRect& other) const;
    CRect Intersected(const CRect& other) const;
    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }
    static CRect FromQRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

    bool operator==(const CRect&) const = default;
};

// An off-screen image for a window of the given size in logical pixels that
// holds the device pixels of its screen (twice as many each way at a device
// pixel ratio of 2). Painters on it work in logical pixels, so every whole
// logical line and fill covers whole device pixels and stays sharp.
QImage MakeWindowImage(QSize logicalSize, qreal devicePixelRatio);
// The image's area in logical pixels.
CRect LogicalArea(const QImage& image);
// The image's own pixels under the logical rectangle r: the source rectangle
// that drawImage takes.
QRect DevicePixels(const QImage& image, const CRect& r);
// Copies the pixels under the logical rectangle r from one window image into
// another of the same size, ratio and format, as they are.
void CopyPixels(const QImage& from, QImage& to, const CRect& r);
// Whether opaque pixels have the same bytes in both formats (RGB32 and the two
// ARGB32 formats: 0xffRRGGBB), so that copying them as they are is drawing them.
bool OpaquePixelsAlike(QImage::Format a, QImage::Format b);
// Covers area of an image with copies of tile laid from its top left corner,
// as drawImage of each copy would, but row by row straight into the pixels.
// Only for an image and a tile of alike 32-bit formats at ratio 1: false, with
// nothing drawn, for any other.
bool TileDirectly(QImage& image, const QImage& tile, const QRegion& area);

// Every pixel of r takes the colour; an empty r draws nothing.
void FillSolid(QPainter& surface, const CRect& r, CColour colour);

// A one-pixel outline just inside r: the top row and left column (less their
// last pixel) in topLeft, then the right column and bottom row in bottomRight,
// so the top-right and bottom-left corners take bottomRight.
void Outline3d(QPainter& surface, const CRect& r, CColour topLeft, CColour bottomRight);
// The pixels of that outline that lie in clip, and no other.
void Outline3d(QPainter& surface, const CRect& r, CColour topLeft, CColour bottomRight, const CRect& clip);
// Concentric outlines, ring i one pixel inside ring i - 1 and drawn as
// Outline3d draws it in topLeft[i] and bottomRight[i], around a fill of what
// is left inside but leftOut: the pixels of those calls one after another,
// written row by row where the fills go straight into the pixels.
void FillRings(QPainter& surface, const CRect& r, std::span<const CColour> topLeft,
               std::span<const CColour> bottomRight, CColour inside, const CRect& leftOut = {});

// An empty field of cellWidth x cellHeight cells laid from r's top left: r in
// inside, with one-pixel lines in lines along r's four edges and along every
// cell's right and bottom edges. Only its pixels in clip are drawn: those of
// FillSolid(r, inside), then Outline3d(cell, inside, lines) for every cell, then
// Outline3d(r, lines, lines), each clipped to r and clip, written row by row
// where the fills go straight into the pixels.
void FillGrid(QPainter& surface, const CRect& r, int cellWidth, int cellHeight, CColour inside, CColour lines,
              const CRect& clip);

// A two-pixel ridge just inside r in the palette's light and shadow colours:
// the outer ring raised, the inner ring sunken.
void DrawBumpEdge(QPainter& surface, const CRect& r, const QPalette& palette);

} // namespace zantrel
