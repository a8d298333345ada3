#include "DialogUnits.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>
#include <cstdint>

namespace zantrel {

namespace {

// The width of the 52 letters, halved per letter and rounded: the figure the
// dialog templates were laid out with.
int AverageLetterWidth(const QFont& font)
{
    const int letters = QFontMetrics(font).horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (letters / 26 + 1) / 2;
}

// The whole pixel rows that ascent and descent take, as a cell height.
int CellHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

// value × numerator / denominator, rounded half away from zero.
int MultiplyDivide(int value, int numerator, int denominator)
{
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    const std::int64_t quotient =
        product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
    return static_cast<int>(quotient);
}

} // namespace

CDialogUnits::CDialogUnits(const QFont& font) : CDialogUnits(AverageLetterWidth(font), CellHeight(font)) {}

CDialogUnits::CDialogUnits(int averageCharWidth, int fontHeight)
    : m_averageCharWidth(averageCharWidth), m_fontHeight(fontHeight)
{
}

int CDialogUnits::X(int units) const
{
    return MultiplyDivide(units, m_averageCharWidth, 4);
}

int CDialogUnits::Y(int units) const
{
    return MultiplyDivide(units, m_fontHeight, 8);
}

QSize CDialogUnits::Size(int width, int height) const
{
    return {X(width), Y(height)};
}

QRect CDialogUnits::Rect(int x, int y, int width, int height) const
{
    const int left = X(x);
    const int top = Y(y);
    return {left, top, X(x + width) - left, Y(y + height) - top};
}

} // namespace zantrel
