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

struct CPlateShades {
    CColour top;
    CColour bottom;
};

// The colours of one kind of plate: what shows at the rounded corners, the two
// bevel rings and the shading of the plate itself, raised and sunken.
struct CPlateColours {
    CColour corner;
    CColour highlight;
    CColour softHighlight;
    CColour shadow;
    CColour softShadow;
    CPlateShades raised;
    CPlateShades sunken;
};

const CPlateColours kCyanPlate{FromQColor(kCyanDialogColours.background),
                               Rgb(255, 255, 255),
                               Rgb(242, 255, 255),
                               Rgb(72, 128, 128),
                               Rgb(144, 196, 196),
                               {Rgb(238, 255, 255), Rgb(204, 242, 242)},
                               {Rgb(206, 240, 240), Rgb(222, 252, 252)}};

// Sits on the spinner's black panel, so its corners are black too.
constexpr CPlateColours kLilacPlate{kBlack,
                                    Rgb(255, 255, 255),
                                    Rgb(244, 232, 255),
                                    Rgb(104, 72, 136),
                                    Rgb(168, 140, 200),
                                    {Rgb(226, 206, 246), Rgb(196, 168, 228)},
                                    {Rgb(190, 162, 222), Rgb(212, 188, 238)}};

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

// A black frame with its corner pixels left out, so the face looks rounded,
// then two bevel rings and the shaded plate.
QImage MakeFramedPlate(QSize size, const CPlateColours& colours, bool pressed, qreal devicePixelRatio = 1.0)
{
    QImage image = MakeWindowImage(size, devicePixelRatio);
    QPainter face(&image);
    const CRect all{0, 0, size.width(), size.height()};
    FillSolid(face, all, colours.corner);
    FillSolid(face, {1, 0, all.right - 1, 1}, kFrame);
    FillSolid(face, {1, all.bottom - 1, all.right - 1, all.bottom}, kFrame);
    FillSolid(face, {0, 1, 1, all.bottom - 1}, kFrame);
    FillSolid(face, {all.right - 1, 1, all.right, all.bottom - 1}, kFrame);

    const CRect inner = all.Inflated(-1);
    if (pressed) {
        Outline3d(face, inner, colours.shadow, colours.softHighlight);
        Outline3d(face, inner.Inflated(-1), colours.softShadow, colours.softShadow);
        DrawPlate(face, inner.Inflated(-2), colours.sunken);
    } else {
        Outline3d(face, inner, colours.highlight, colours.shadow);
        Outline3d(face, inner.Inflated(-1), colours.softHighlight, colours.softShadow);
        DrawPlate(face, inner.Inflated(-2), colours.raised);
    }
    return image;
}

} // namespace

QFont ButtonFaceFont(QSize size)
{
    QFont font = DialogFont(QStringLiteral("Times New Roman"), 12);
    font.setPixelSize(size.height() * 5 / 8);
    font.setBold(true);
    return font;
}

QImage MakeButtonFace(const QString& word, QSize size, bool pressed, qreal devicePixelRatio)
{
    QImage image = MakeFramedPlate(size, kCyanPlate, pressed, devicePixelRatio);
    QPainter face(&image);
    face.setFont(ButtonFaceFont(size));
    face.setPen(ToQColor(kFrame));
    const int shift = pressed ? 1 : 0;
    face.drawText(QRect(shift, shift, size.width(), size.height()), Qt::AlignCenter, word);
    return image;
}

QImage MakeArrowFace(CArrowDirection direction, bool pressed)
{
    QImage image = MakeFramedPlate(kArrowFaceSize, kLilacPlate, pressed);
    QPainter face(&image);
    // A solid triangle ten columns deep and thirteen rows high, filled column
    // by column from its tip, so that its edges stay crisp.
    constexpr int kDepth = 10;
    constexpr int kHalfHeight = 6;
    const int shift = pressed ? 1 : 0;
    const int middleY = kArrowFaceSize.height() / 2 + shift;
    const bool left = direction == CArrowDirection::Left;
    const int tipX = (kArrowFaceSize.width() + (left ? -kDepth : kDepth)) / 2 + shift;
    for (int k = 0; k < kDepth; ++k) {
        const int x = left ? tipX + k : tipX - k;
        const int half = k * kHalfHeight / (kDepth - 1);
        FillSolid(face, {x, middleY - half, x + 1, middleY + half + 1}, kFrame);
    }
    return image;
}

} // namespace zantrel
