#pragma once

#include <QImage>
#include <array>

namespace zantrel {

inline constexpr int kPatternCount = 7;

// The background tiles, shared by the board view and the colours dialog.
extern std::array<QImage, kPatternCount> g_patterns;
// The pattern tiled behind the board: 0 to 6.
extern int g_backgroundPattern;

// Fills g_patterns the first time; later calls leave it as it is.
void LoadBackgroundPatterns();
// Draws tile index (0 to 6) afresh.
QImage MakeBackgroundPattern(int index);

} // namespace zantrel
