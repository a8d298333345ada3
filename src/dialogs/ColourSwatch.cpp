/*
 * Renders one colour patch into an image and lets a click change its colour. The setters store a
 * value and ask for a repaint; paintEvent then draws what Image builds from the fields, so a
 * direct call of Image gives the same picture. An accepted picker ends in SetColour too.
 */
#include "ColourSwatch.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "view/ColourSymbols.h"

namespace zantrel {

CColourSwatch::CColourSwatch()
{
    // Every pixel comes from the image, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CColourSwatch::Create(const CRect& rect, QWidget* parent, int id)
{
    m_id = id;
    setParent(parent);
    setGeometry(rect.ToQRect());
    // setParent hides the widget, so it has to be shown again.
    show();
}

void CColourSwatch::SetText(const QString& text)
{
    m_text = text;
    update();
}

void CColourSwatch::SetColour(CColour colour)
{
    m_colour = colour;
    update();
}

void CColourSwatch::SetSymbol(int symbol)
{
    m_symbol = symbol;
    update();
}

CColour CColourSwatch::CaptionColour(CColour background)
{
    const int red = RedOf(background);
    const int green = GreenOf(background);
    const int blue = BlueOf(background);
    // Dark needs both a low sum and no strong channel: (0, 64, 128) sums to 192 and gets light
    // text, while pure blue sums to 255 but exceeds 192 in one channel and gets black.
    const bool dark = red <= 192 && green <= 192 && blue <= 192 && red + green + blue < 300;
    return dark ? Rgb(240, 240, 240) : kBlack;
}

QImage CColourSwatch::Image() const
{
    QImage image(size(), QImage::Format_RGB32);
    QPainter surface(&image);
    CRect r{0, 0, width(), height()};
    FillSolid(surface, r, m_colour);
    surface.setFont(font());
    surface.setPen(ToQColor(CaptionColour(m_colour)));
    const QFontMetrics metrics(font());
    const int x = (width() - metrics.horizontalAdvance(m_text)) / 2;
    const int y = (height() - metrics.height()) / 2;
    surface.drawText(x, y + metrics.ascent(), m_text);
    if (m_symbol != kNoSymbol) {
        // Left of the caption, as tall as half the swatch.
        const int side = height() / 2;
        // Centres the symbol between the left edge and the caption but keeps it off the bevel:
        // with x = 14 and side = 10 the middle would be 2, so 3 is used.
        const int left = std::max(3, (x - side) / 2);
        DrawColourSymbol(surface, {left, (height() - side) / 2, left + side, (height() + side) / 2}, m_symbol,
                         m_colour);
    }
    // Drawn last, so that the bevel covers the caption or symbol where they reach the edge.
    for (int ring = 0; ring < 3; ++ring) {
        Outline3d(surface, r, m_frameLight, m_frameDark);
        r = r.Inflated(-1);
    }
    return image;
}

void CColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter window(this);
    window.drawImage(0, 0, Image());
}

void CColourSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    QColorDialog picker(ToQColor(m_colour), parentWidget());
    // Qt's own picker shows the custom colours on every desktop.
    picker.setOption(QColorDialog::DontUseNativeDialog);
    if (picker.exec() == QDialog::Accepted)
        SetColour(FromQColor(picker.selectedColor()));
    event->accept();
}

} // namespace zantrel
