#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

#include "dialogs/AboutDialog.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/GameOverDialog.h"

namespace zantrel::test {
namespace {

struct CentreCase {
    QRect owner;
    QSize frame;
    QPoint origin;
};

class CentredFrameOriginTest : public testing::TestWithParam<CentreCase> {};

TEST_P(CentredFrameOriginTest, PutsTheMiddleOfTheFrameOnTheMiddleOfTheOwner)
{
    EXPECT_EQ(CentredFrameOrigin(GetParam().owner, GetParam().frame), GetParam().origin);
}

INSTANTIATE_TEST_SUITE_P(Frames, CentredFrameOriginTest,
                         testing::Values(CentreCase{QRect(10, 10, 400, 320), QSize(200, 100),
                                                    QPoint(110, 120)},
                                         CentreCase{QRect(0, 0, 1024, 768), QSize(291, 261),
                                                    QPoint(366, 253)}, // odd: towards top left
                                         CentreCase{QRect(50, 40, 400, 300), QSize(500, 400),
                                                    QPoint(0, -10)})); // larger than its owner

TEST(DialogFrame, ADialogIsCentredOnItsOwnersFrameBeforeItShows)
{
    QWidget owner;
    owner.setGeometry(100, 80, 600, 400);
    owner.show();
    QDialog dialog(&owner);
    dialog.setFixedSize(200, 120);
    CentreOnOwnerFrame(dialog);
    dialog.show();
    QApplication::processEvents();
    // Both frames carry the platform's decoration around their clients.
    auto centre = [](const QRect& r) { return r.topLeft() + QPoint(r.width() / 2, r.height() / 2); };
    ASSERT_NE(owner.frameGeometry(), owner.geometry());
    EXPECT_EQ(centre(dialog.frameGeometry()), centre(owner.frameGeometry()));
}

// The message boxes ask for exactly their caption, system menu and close box;
// without the customise hint a window manager adds minimise and maximise.
TEST(DialogFrame, MessageBoxesHaveNoMinimiseOrMaximiseBox)
{
    CAboutDialog about;
    CGameOverDialog gameOver;
    for (const QDialog* box : {static_cast<const QDialog*>(&about), static_cast<const QDialog*>(&gameOver)}) {
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }
}

TEST(DialogFrame, AMessageBoxThatIsMinimisedShowsAgain)
{
    CAboutDialog about;
    about.show();
    about.showMinimized();
    ASSERT_TRUE(about.isMinimized());
    QApplication::processEvents();
    EXPECT_FALSE(about.isMinimized());
    EXPECT_TRUE(about.isVisible());
}

} // namespace
} // namespace zantrel::test
