#include "LedDigitStrip.h"

#include <array>
#include <cstdint>

namespace zantrel {

namespace {

// Segment bits in the usual lettering: a top, b top right, c bottom right,
// d bottom, e bottom left, f top left, g middle.
enum : std::uint8_t { kA = 1, kB = 2, kC = 4, kD = 8, kE = 16, kF = 32, kG = 64 };

constexpr std::array<std::uint8_t, 2 * kLedCellsPerRow> kGlyphSegments{
    // 0 to 9
    kA | kB | kC | kD | kE | kF, kB | kC, kA | kB | kD | kE | kG, kA | kB | kC | kD | kG, kB | kC | kF | kG,
    kA | kC | kD | kF | kG, kA | kC | kD | kE | kF | kG, kA | kB | kC, kA | kB | kC | kD | kE | kF | kG,
    kA | kB | kC | kD | kF | kG,
    // unlit, -, H, I, S, C, O, R, E, S
    0, kG, kB | kC | kE | kF | kG, kE | kF, kA | kC | kD | kF | kG, kA | kD | kE | kF,
    kA | kB | kC | kD | kE | kF, kE | kG, kA | kD | kE | kF | kG, kA | kC | kD | kF | kG};

// Which segment each pixel of a cell belongs to: bars three pixels thick with
// mitred ends, parted by a one-pixel gap at every joint.
constexpr std::array<const char*, kLedCellHeight> kSegmentMap{
    "................", //
    "................", //
    "....aaaaaaaa....", //
    "..f..aaaaaa..b..", //
    "..ff..aaaa..bb..", //
    "..fff......bbb..", //
    "..fff......bbb..", //
    "..fff......bbb..", //
    "..fff......bbb..", //
    "..fff......bbb..", //
    "..ff........bb..", //
    "..f..gggggg..b..", //
    "....gggggggg....", //
    "..e..gggggg..c..", //
    "..ee........cc..", //
    "..eee......ccc..", //
    "..eee......ccc..", //
    "..eee......ccc..", //
    "..eee......ccc..", //
    "..eee......ccc..", //
    "..ee..dddd..cc..", //
    "..e..dddddd..c..", //
    "....dddddddd....", //
    "................", //
};

QRgb ToQRgb(CColour colour)
{
    return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

} // namespace

QImage MakeLedDigitStrip(const CLedColours& colours)
{
    QImage strip(kLedCellsPerRow * kLedCellWidth, 2 * kLedCellHeight, QImage::Format_RGB32);
    for (std::size_t glyph = 0; glyph < kGlyphSegments.size(); ++glyph) {
        const int cellX = static_cast<int>(glyph) % kLedCellsPerRow * kLedCellWidth;
        const int cellY = static_cast<int>(glyph) / kLedCellsPerRow * kLedCellHeight;
        for (int y = 0; y < kLedCellHeight; ++y)
            for (int x = 0; x < kLedCellWidth; ++x) {
                const char segment = kSegmentMap[y][x];
                CColour colour = colours.ground;
                if (segment != '.')
                    colour = kGlyphSegments[glyph] & (1u << (segment - 'a')) ? colours.lit : colours.unlit;
                strip.setPixel(cellX + x, cellY + y, ToQRgb(colour));
            }
    }
    return strip;
}

} // namespace zantrel
