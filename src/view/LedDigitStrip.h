#pragma once

#include <QImage>

#include "Drawing.h"

namespace zantrel {

// The three colours of a seven-segment display.
struct CLedColours {
    CColour ground;
    CColour unlit;
    CColour lit;
};

// The score display's strip and the number spinners' strip.
inline constexpr CLedColours kRedLedColours{Rgb(57, 33, 33), Rgb(82, 49, 49), Rgb(255, 0, 0)};
inline constexpr CLedColours kGreenLedColours{Rgb(16, 40, 16), Rgb(30, 66, 30), Rgb(64, 255, 64)};

inline constexpr int kLedCellWidth = 16;
inline constexpr int kLedCellHeight = 24;
inline constexpr int kLedCellsPerRow = 10;

// A strip of 10 × 2 glyph cells of seven-segment digits, 160 × 48 pixels.
// Row 0 holds the digits 0 to 9; row 1 an unlit cell, then "-", "H", "I", "S",
// "C", "O", "R", "E", "S". Every pixel is one of the three colours.
QImage MakeLedDigitStrip(const CLedColours& colours);

} // namespace zantrel
