#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "view/Drawing.h"

namespace zantrel::icon {

// One solid rectangle of the icon; later fills cover earlier ones.
struct CFill {
    CRect rect;
    CColour colour;
};

// The icon at size x size pixels, as fills on a transparent square: a corner of
// the board in its brown frame, with a red 2 x 2 block about to clear among
// cells of three other colours. Every size is laid out on whole pixels of its
// own, so that 16 x 16 stays crisp instead of being a shrunken 256 x 256.
std::vector<CFill> IconFills(int size);

QImage RenderIcon(int size);

// The scalable icon: the fills of the 256-pixel design as an SVG document.
QString IconSvg();

// The sizes installed in the hicolor theme.
const std::vector<int>& IconSizes();

} // namespace zantrel::icon
