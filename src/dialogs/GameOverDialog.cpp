/*
 * Shows a fixed message in a framed panel with a single OK button. The constructor builds
 * everything in units of the dialog's font, so the font is set before anything is measured, and
 * the dialog keeps no state beyond its message label.
 */
#include "GameOverDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "DialogColours.h"
#include "DialogFonts.h"
#include "DialogFrame.h"
#include "DialogUnits.h"

namespace zantrel {

CGameOverDialog::CGameOverDialog(QWidget* parent) : QDialog(parent, kCaptionSystemMenuAndCloseBox)
{
    KeepShownWhileOpen(*this);
    setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
    ApplyDialogColours(*this);
    const CDialogUnits units(font());
    setFixedSize(units.Size(168, 97));

    // A black border around a sunken panel, the text centred line by line.
    auto* border = new QFrame(this);
    border->setGeometry(units.Rect(20, 12, 130, 47));
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setLineWidth(1);
    m_message = new QLabel(tr("\nN O   S P A C E   L E F T\n\nG A M E   O V E R\n"), border);
    // One pixel is left free on each side, so that the label's sunken edge lies inside the black
    // line and does not cover it.
    m_message->setGeometry(border->rect().adjusted(1, 1, -1, -1));
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_message->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_message->setLineWidth(1);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(units.Rect(62, 70, 50, 14));
    // As the default button it also answers Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CGameOverDialog::showEvent(QShowEvent* event)
{
    setWindowTitle(tr("Zantrel!"));
    QDialog::showEvent(event);
}

} // namespace zantrel
