#pragma once

#include <QImage>
#include <QSize>

namespace zantrel {

inline constexpr QSize kAboutPictureSize{320, 240};

// The title picture of the About box: the name spelt in bevelled cells like the
// game's pieces, a row of pieces and a stretch of board with a cleared
// rectangle, in a frame like the board's.
QImage MakeAboutPicture();

} // namespace zantrel
