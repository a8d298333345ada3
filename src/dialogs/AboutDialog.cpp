/*
 * Builds the About box: a picture, a framed group with the version text, and an OK button that
 * closes it. Places are given in dialog units and turned into pixels.
 */
#include "AboutDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "AboutPicture.h"
#include "DialogColours.h"
#include "DialogFonts.h"
#include "DialogFrame.h"
#include "DialogUnits.h"

namespace zantrel {

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent, kCaptionSystemMenuAndCloseBox)
{
    KeepShownWhileOpen(*this);
    setWindowTitle(tr("About Zantrel!"));
    // Set before the units are made, because they are measured from this font.
    setFont(DialogFont(QStringLiteral("Times New Roman"), 12));
    ApplyDialogColours(*this);
    const CDialogUnits units(font());
    setFixedSize(units.Size(157, 168));

    // A picture control takes the size of its picture, whatever its template says.
    m_picture = new QLabel(this);
    m_picture->setPixmap(QPixmap::fromImage(MakeAboutPicture()));
    // Only the corner comes from the units; the size is the picture's own.
    m_picture->setGeometry(QRect(units.Rect(7, 7, 142, 101).topLeft(), kAboutPictureSize));

    auto* group = new QGroupBox(this);
    group->setGeometry(units.Rect(7, 112, 142, 46));

    // A child of the dialog, not of the group, so its place counts from the dialog's corner.
    m_version = new QLabel(tr("Zantrel! Version 3.01"), this);
    m_version->setGeometry(units.Rect(13, 119, 93, 11));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(units.Rect(117, 120, 23, 17));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zantrel
