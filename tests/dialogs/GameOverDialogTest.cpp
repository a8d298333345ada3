/*
 * Checks what the game-over dialog shows, what closes it and how it is laid out. Tests that open
 * it hand DriveModal two callbacks: one blocks in the dialog's event loop, the other acts on the
 * dialog from inside that loop. The layout test never opens the dialog, so size and button
 * geometry must already be in place when the constructor returns.
 */
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ModalDriver.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/GameOverDialog.h"
#include "dialogs/GameOverDialogRunner.h"

namespace zantrel::test {
namespace {

TEST(GameOverDialog, ShowsTheTwoSpacedLinesCentredUnderItsCaption)
{
    QString caption;
    QString message;
    Qt::Alignment alignment;
    CGameOverDialogRunner runner(nullptr);
    // The texts are copied out while the dialog is open, because this test holds only the runner
    // and has no dialog of its own to ask after Run returns.
    const bool closed = DriveModal([&] { runner.Run(); },
                                   [&](QWidget& dialog) {
                                       caption = dialog.windowTitle();
                                       const QLabel& label = static_cast<CGameOverDialog&>(dialog).Message();
                                       message = label.text();
                                       alignment = label.alignment();
                                       PressKey(dialog, Qt::Key_Return);
                                   });
    EXPECT_TRUE(closed);
    EXPECT_EQ(caption, QStringLiteral("Zantrel!"));
    EXPECT_EQ(message, QStringLiteral("\nN O   S P A C E   L E F T\n\nG A M E   O V E R\n"));
    EXPECT_TRUE(alignment & Qt::AlignHCenter);
}

class GameOverClosingTest : public testing::TestWithParam<Qt::Key> {};

TEST_P(GameOverClosingTest, ClosesOnTheKey)
{
    CGameOverDialog dialog;
    // DriveModal returns false for a dialog that is still visible after the key, so each key has
    // to close it alone.
    EXPECT_TRUE(DriveModal([&] { dialog.exec(); }, [&](QWidget&) { PressKey(dialog, GetParam()); }));
}

INSTANTIATE_TEST_SUITE_P(Keys, GameOverClosingTest,
                         testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

TEST(GameOverDialog, ClosesOnOk)
{
    CGameOverDialog dialog;
    const bool closed = DriveModal([&] { dialog.exec(); },
                                   [&](QWidget&) {
                                       auto* ok = dialog.findChild<QPushButton*>();
                                       // A failed ASSERT leaves only this lambda. DriveModal then
                                       // closes the dialog itself and returns false, so the checks
                                       // below still run.
                                       ASSERT_NE(ok, nullptr);
                                       EXPECT_EQ(ok->text(), QStringLiteral("OK"));
                                       ok->click();
                                   });
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(GameOverDialog, HasTheTemplateSizeInItsFontsUnits)
{
    CGameOverDialog dialog;
    // The units come from the dialog's own font, so the expected pixels follow whatever font the
    // platform supplies.
    const CDialogUnits units(dialog.font());
    EXPECT_EQ(dialog.size(), units.Size(168, 97));
    auto* ok = dialog.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), units.Rect(62, 70, 50, 14));
    EXPECT_TRUE(ok->isDefault());
}

} // namespace
} // namespace zantrel::test
