/*
 * Checks the About dialog's texts, layout and OK button, and the picture it shows. Expected
 * positions are given in dialog units and turned into pixels by CDialogUnits from the dialog's own
 * font, so they follow the font, while the picture is a fixed 320 by 240 pixels.
 */
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <set>

#include "ModalDriver.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AboutPicture.h"
#include "dialogs/DialogUnits.h"

namespace zantrel::test {
namespace {

TEST(AboutDialog, ShowsThePictureAndTheVersionUnderItsCaption)
{
    CAboutDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Zantrel!"));
    EXPECT_EQ(dialog.Version().text(), QStringLiteral("Zantrel! Version 3.01"));
    EXPECT_EQ(dialog.Picture().size(), QSize(320, 240));
    // Images of different formats can compare unequal, so the pixmap's is brought to RGB32 first.
    EXPECT_EQ(dialog.Picture().pixmap().toImage().convertToFormat(QImage::Format_RGB32), MakeAboutPicture());

    const CDialogUnits units(dialog.font());
    EXPECT_EQ(dialog.size(), units.Size(157, 168));
    // Just the corner is compared, because the picture keeps its pixel size whatever the units
    // come to.
    EXPECT_EQ(dialog.Picture().pos(), units.Rect(7, 7, 142, 101).topLeft());
    EXPECT_TRUE(dialog.rect().contains(dialog.Picture().geometry()));
    EXPECT_EQ(dialog.Version().geometry(), units.Rect(13, 119, 93, 11));
}

TEST(AboutDialog, ClosesOnOk)
{
    CAboutDialog dialog(nullptr);
    // exec() blocks until the second function, run while the dialog is open, clicks OK.
    EXPECT_TRUE(DriveModal([&] { dialog.exec(); },
                           [&](QWidget&) {
                               auto* ok = dialog.findChild<QPushButton*>();
                               ASSERT_NE(ok, nullptr);
                               EXPECT_EQ(ok->text(), QStringLiteral("OK"));
                               ok->click();
                           }));
}

TEST(AboutPicture, IsTheSameEveryTimeAndColourful)
{
    const QImage picture = MakeAboutPicture();
    EXPECT_EQ(picture.size(), QSize(320, 240));
    EXPECT_EQ(picture, MakeAboutPicture());
    // The frame's outer ring, then the piece colours of the title.
    EXPECT_EQ(picture.pixel(0, 239), qRgb(128, 64, 0));
    // Collects the colours of the 76800 pixels, so a piece colour must occur somewhere exactly,
    // not merely blended.
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    for (QRgb piece : {qRgb(255, 0, 0), qRgb(255, 255, 0), qRgb(0, 255, 0), qRgb(0, 255, 255)})
        EXPECT_TRUE(colours.count(piece)) << std::hex << piece;
}

} // namespace
} // namespace zantrel::test
