#pragma once

#include <QImage>
#include <array>

namespace zantrel {

inline constexpr int kPatternCount = 7;

// The seven background tiles, drawn on the first call and shared read-only
// afterwards by every board view and the colours dialog. Which one is shown is
// each board view's own setting.
const std::array<QImage, kPatternCount>& BackgroundPatternTiles();
// Draws tile index (0 to 6) afresh.
QImage MakeBackgroundPattern(int index);

} // namespace zantrel
