/*
 * Keeps one pair of colours for the whole program and writes it into widgets' palettes. A widget
 * takes the pair current at the call, so a later SetDialogColours leaves it as it is until it is
 * coloured again.
 */
#include "DialogColours.h"

#include <QPalette>
#include <QWidget>

namespace zantrel {

namespace {

CDialogColours& CurrentColours()
{
    static CDialogColours colours = kGreyDialogColours;
    return colours;
}

} // namespace

void SetDialogColours(const CDialogColours& colours)
{
    CurrentColours() = colours;
}

CDialogColours DialogColours()
{
    return CurrentColours();
}

void ApplyDialogColours(QWidget& dialog)
{
    const CDialogColours& colours = CurrentColours();
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, colours.background);
    palette.setColor(QPalette::WindowText, colours.text);
    dialog.setPalette(palette);
}

void ApplyStaticBoxColours(QWidget& box)
{
    const CDialogColours& colours = CurrentColours();
    QPalette palette = box.palette();
    // Text boxes paint with Base and Text, where dialogs and labels use Window and WindowText.
    palette.setColor(QPalette::Base, colours.background);
    palette.setColor(QPalette::Text, colours.text);
    box.setPalette(palette);
}

} // namespace zantrel
