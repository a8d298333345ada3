#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "dialogs/AboutDialog.h"
#include "dialogs/ColoursDialog.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/GameDesignDialog.h"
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

struct InsideCase {
    QPoint origin;
    QSize frame;
    QPoint kept;
};

class KeptInsideTest : public testing::TestWithParam<InsideCase> {};

TEST_P(KeptInsideTest, MovesAFrameBackOverTheEdgesItCrosses)
{
    const QRect available(0, 0, 1024, 768);
    EXPECT_EQ(KeptInside(available, GetParam().origin, GetParam().frame), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, KeptInsideTest,
    testing::Values(InsideCase{QPoint(100, 50), QSize(200, 100), QPoint(100, 50)},    // inside: stays
                    InsideCase{QPoint(-47, -30), QSize(515, 400), QPoint(0, 0)},      // over the top left
                    InsideCase{QPoint(900, 700), QSize(200, 100), QPoint(824, 668)},  // over the bottom right
                    InsideCase{QPoint(824, 668), QSize(200, 100), QPoint(824, 668)},  // touching: stays
                    InsideCase{QPoint(-10, 300), QSize(1100, 100), QPoint(0, 300)})); // wider: at the left

// The first start's window at (10, 10), 400 x 320 and the largest dialog:
// centred, the design dialog would stand over the screen's left and top edges.
TEST(DialogFrame, ADialogCentredOnASmallWindowAtTheScreensCornerStaysWholeOnTheScreen)
{
    QWidget owner;
    owner.setGeometry(10, 10, 400, 320);
    owner.show();
    CGameDesignDialog dialog(&owner);
    ASSERT_GT(dialog.width(), owner.width()) << "the design dialog is wider than the window";
    CentreOnOwnerFrame(dialog);
    dialog.show();
    QApplication::processEvents();
    const QRect available = owner.screen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << "dialog frame at " << frame.x() << ", " << frame.y();
    // As near the owner's middle as the screen allows.
    EXPECT_EQ(frame.left(), available.left());
}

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

// The message boxes and the fixed-size modal dialogs ask for exactly their
// caption, system menu and close box; without the customise hint a window
// manager adds minimise and maximise.
TEST(DialogFrame, MessageBoxesHaveNoMinimiseOrMaximiseBox)
{
    CAboutDialog about;
    CGameOverDialog gameOver;
    CGameDesignDialog design;
    CColoursDialog colours;
    for (const QDialog* box : std::initializer_list<const QDialog*>{&about, &gameOver, &design, &colours}) {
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
    CGameDesignDialog design;
    CColoursDialog colours;
    for (QDialog* box : std::initializer_list<QDialog*>{&about, &design, &colours}) {
        box->show();
        box->showMinimized();
        ASSERT_TRUE(box->isMinimized());
        QApplication::processEvents();
        EXPECT_FALSE(box->isMinimized()) << box->windowTitle().toStdString();
        EXPECT_TRUE(box->isVisible());
        box->hide();
    }
}

} // namespace
} // namespace zantrel::test
