#pragma once

#include <QImage>

// The seven background tiles, drawn by code. Each repeats without a seam.

namespace zantrel {

QImage DrawStoneSlabs(int width, int height);
QImage DrawMarbledRipples(int width, int height);
QImage DrawContourBands(int width, int height);
QImage DrawGreenSpeckle(int width, int height);
QImage DrawPurpleSpeckle(int width, int height);
QImage DrawGreenGrain(int width, int height);
QImage DrawWoodGrain(int width, int height);

} // namespace zantrel
