/*
 * Shows a fixed drop-down list in its own colours, whatever palette it inherits. The constructor
 * puts them into the palettes of the combo and of its list, and paintEvent draws the closed field
 * in layers.
 */
#include "ColourCombo.h"

#include <QAbstractItemView>
#include <QPalette>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace zantrel {

CColourCombo::CColourCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    ApplyColours(*this);
    // The list is a widget of its own with its own palette.
    ApplyColours(*view());
}

void CColourCombo::paintEvent(QPaintEvent*)
{
    // The style shades the field like a button; the text part is plain white.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Comes after the control's shading, which would cover it, and before the label, which it
    // would cover.
    painter.fillRect(field, m_brush);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void CColourCombo::ApplyColours(QWidget& widget) const
{
    QPalette palette = widget.palette();
    for (QPalette::ColorRole face : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setBrush(face, m_brush);
    for (QPalette::ColorRole text : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(text, m_textColour);
    widget.setPalette(palette);
}

} // namespace zantrel
