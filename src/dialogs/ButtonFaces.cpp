#include "ButtonFaces.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "DialogColours.h"
#include "DialogFonts.h"
#include "view/Drawing.h"

namespace zantrel {

namespace {

constexpr CColour kFrame = Rgb(0, 0, 0);
constexpr CColour kHighlight = Rgb(255, 255, 255);
constexpr CColour kSoftHighlight = Rgb(242, 255, 255);
constexpr CColour kShadow = Rgb(72, 128, 128);
constexpr CColour kSoftShadow = Rgb(144, 196, 196);

struct CPlateShades {
    CColour top;
    CColour bottom;
};
constexpr CPlateShades kRaisedPlate{Rgb(238, 255, 255), Rgb(204, 242, 242)};
constexpr CPlateShades kSunkenPlate{Rgb(206, 240, 240), Rgb(222, 252, 252)};

CColour Blend(CColour from, CColour to, int step, int steps)
{
    auto mix = [&](int a, int b) { return a + (b - a) * step / steps; };
    return Rgb(mix(RedOf(from), RedOf(to)), mix(GreenOf(from), GreenOf(to)), mix(BlueOf(from), BlueOf(to)));
}

// The plate inside r, shaded row by row from top to bottom.
void DrawPlate(QPainter& face, const CRect& r, const CPlateShades& shades)
{
    const int rows = std::max(1, r.Height() - 1);
    for (int y = r.top; y < r.bottom; ++y)
        FillSolid(face, {r.left, y, r.right, y + 1}, Blend(shades.top, shades.bottom, y - r.top, rows));
}

} // namespace

QImage MakeButtonFace(const QString& word, QSize size, bool pressed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter face(&image);
    const CRect all{0, 0, size.width(), size.height()};
    FillSolid(face, all, FromQColor(kCyanDialogColours.background));

    // A black frame with its corner pixels left out, so the face looks rounded.
    FillSolid(face, {1, 0, all.right - 1, 1}, kFrame);
    FillSolid(face, {1, all.bottom - 1, all.right - 1, all.bottom}, kFrame);
    FillSolid(face, {0, 1, 1, all.bottom - 1}, kFrame);
    FillSolid(face, {all.right - 1, 1, all.right, all.bottom - 1}, kFrame);

    const CRect inner = all.Inflated(-1);
    if (pressed) {
        Outline3d(face, inner, kShadow, kSoftHighlight);
        Outline3d(face, inner.Inflated(-1), kSoftShadow, kSoftShadow);
        DrawPlate(face, inner.Inflated(-2), kSunkenPlate);
    } else {
        Outline3d(face, inner, kHighlight, kShadow);
        Outline3d(face, inner.Inflated(-1), kSoftHighlight, kSoftShadow);
        DrawPlate(face, inner.Inflated(-2), kRaisedPlate);
    }

    QFont font = DialogFont(QStringLiteral("Times New Roman"), 12);
    font.setPixelSize(size.height() * 5 / 8);
    font.setBold(true);
    face.setFont(font);
    face.setPen(ToQColor(kFrame));
    const int shift = pressed ? 1 : 0;
    face.drawText(QRect(shift, shift, size.width(), size.height()), Qt::AlignCenter, word);
    return image;
}

} // namespace zantrel
