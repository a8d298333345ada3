#pragma once

#include <QImage>
#include <array>

#include "engine/BoardAppearance.h"

namespace zantrel {

// The background tiles, shared read-only by every board view and the colours
// dialog; which one is shown is each board view's own setting. A tile is drawn
// when it is first asked for, so that a start draws only the one it shows; any
// thread may ask.
const QImage& BackgroundPatternTile(int index);
bool IsBackgroundPatternTileDrawn(int index);
// Starts drawing tile index on a thread of its own, so that a window that is
// still being built finds it drawn when it first needs it.
void PrepareBackgroundPatternTile(int index);
// All of them, for pictures that show them side by side.
const std::array<QImage, kBackgroundPatternCount>& BackgroundPatternTiles();
// Draws tile index (0 to kBackgroundPatternCount - 1) afresh.
QImage MakeBackgroundPattern(int index);

} // namespace zantrel
