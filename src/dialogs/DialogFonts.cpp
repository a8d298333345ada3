/*
 * Builds fonts by point size or by cell height, registering substitutes for two face names
 * beforehand.
 */
#include "DialogFonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace zantrel {

namespace {

void RegisterSubstitutes()
{
    // A static's initialiser runs once, so the substitutions are not appended again on each call.
    static const bool registered = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
        return true;
    }();
    (void)registered;
}

} // namespace

QFont DialogFont(const QString& face, int pointSize)
{
    RegisterSubstitutes();
    QFont font(face);
    font.setPointSize(pointSize);
    return font;
}

QFont FontOfCellHeight(QFont font, int cellHeight)
{
    RegisterSubstitutes();
    constexpr int kReferencePixels = 100;
    // Measures at 100 pixels and scales: an ascent plus descent of 115 gives 1.15 per pixel, so a
    // cell of 23 needs 23 / 1.15 = 20. Qt wants a pixel size above zero, hence the floor of 1.
    font.setPixelSize(kReferencePixels);
    const QFontMetricsF metrics(font);
    const double cellPerPixel = (metrics.ascent() + metrics.descent()) / kReferencePixels;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(cellHeight / cellPerPixel))));
    return font;
}

} // namespace zantrel
