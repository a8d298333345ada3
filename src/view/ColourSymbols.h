#pragma once

#include <vector>

#include "Drawing.h"

class QPainter;

namespace zantrel {

// A small symbol for every colour index, so that a player who cannot tell two
// colours apart can still tell their cells apart: ten shapes of our own, drawn
// in black or white, whichever stands out on the cell.
inline constexpr int kColourSymbolCount = 10;

// The pixels of symbol `symbol` on a side x side square, row by row: true
// where the symbol is drawn. Out-of-range symbols and sides give no pixels.
std::vector<bool> ColourSymbolMask(int symbol, int side);

// Black on a light cell colour, white on a dark one.
CColour ColourSymbolInk(CColour cellColour);

// The square in a bevelled cell (the cell less its right and bottom line)
// where its symbol goes: centred, at least two thirds of the cell.
CRect ColourSymbolSquare(const CRect& bevelled);

// Draws symbol `symbol` over the square in the ink for cellColour; a square
// too small to show a shape draws nothing.
void DrawColourSymbol(QPainter& surface, const CRect& square, int symbol, CColour cellColour);

} // namespace zantrel
