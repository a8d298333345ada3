// The strip across the top of the main window, the board view below it, and the caption.

#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRect>
#include <ostream>
#include <string>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "view/BoardView.h"
#include "view/ScoreDisplay.h"

namespace zantrel::test {
namespace {

using test::CMainWindowTest;

// Leaves 290 - 30 = 260 for the board view under the strip.
constexpr int kClientHeight = 290;

// Positions are relative to each widget's parent, as QWidget::geometry gives them.
struct CStripGeometry {
    QRect newButton, undoButton, helpButton, selector, scoreDisplay, boardView;
};

// Rectangles are compared as text so that a failure prints position and size in readable form.
std::string Text(const QRect& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// Lays the strip out for a client of width x height through the client's own resize.
CStripGeometry LayOut(CMainWindow& window, int width, int height)
{
    // Resizes the client alone, past the main window's own layout, so a test can choose widths the
    // frame might not allow.
    Controls(window).Client().resize(width, height);
    auto geometryOf = [&window](const char* text) {
        QPushButton* button = test::FindButton(window, text);
        // A missing button gives an empty rectangle instead of a null dereference.
        return button ? button->geometry() : QRect();
    };
    return {geometryOf("New"),
            geometryOf("Undo"),
            geometryOf("Help!"),
            Controls(window).LevelSelector().geometry(),
            Controls(window).ScoreDisplay().geometry(),
            Controls(window).BoardView().geometry()};
}

class MainWindowLayout : public CMainWindowTest {};

// The unit is (400 + 6) / 12 = 33, so each button is 66 wide and the selector 99. The score
// display starts at 9 * 33 = 297 and takes the remaining 103, four more than three units.
TEST_F(MainWindowLayout, AClient400WideGivesTheStripOfTheExample)
{
    const CStripGeometry strip = LayOut(OpenWindow(), 400, kClientHeight);
    EXPECT_EQ(Text(strip.newButton), Text(QRect(0, 0, 66, 30)));
    EXPECT_EQ(Text(strip.undoButton), Text(QRect(66, 0, 66, 30)));
    EXPECT_EQ(Text(strip.helpButton), Text(QRect(132, 0, 66, 30)));
    EXPECT_EQ(Text(strip.selector), Text(QRect(198, 0, 99, 24)));
    EXPECT_EQ(Text(strip.scoreDisplay), Text(QRect(297, 0, 103, 30)));
    EXPECT_EQ(Text(strip.boardView), Text(QRect(0, 30, 400, kClientHeight - 30)));
}

TEST_F(MainWindowLayout, EveryPlacedChildIsShownAndTheFocusSinkTakesNoRoom)
{
    CMainWindow& window = OpenWindow();
    LayOut(window, 400, kClientHeight);
    for (const char* text : {"New", "Undo", "Help!"}) {
        QPushButton* button = test::FindButton(window, text);
        ASSERT_NE(button, nullptr) << text;
        EXPECT_TRUE(button->isVisible()) << text;
    }
    EXPECT_TRUE(Controls(window).LevelSelector().isVisible());
    EXPECT_TRUE(Controls(window).ScoreDisplay().isVisible());
    EXPECT_TRUE(Controls(window).BoardView().isVisible());
    // The focus sink is found as the button without a text.
    QPushButton* sink = test::FindButton(window, "");
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->width(), 0);
}

TEST_F(MainWindowLayout, ResizingTheFrameLaysTheStripOutForTheNewClient)
{
    CMainWindow& window = OpenWindow();
    window.resize(700, 500);
    // Only the width is known beforehand; the client's height is read back, because the frame's
    // 500 need not all go to the client.
    const QSize client = Controls(window).Client().size();
    ASSERT_EQ(client.width(), 700);
    // Gives 706 / 12 = 58, so Help! ends at 348. The tests add 1 to right() because QRect counts
    // it as the last pixel inside.
    const int u = (700 + 6) / 12;
    EXPECT_EQ(test::FindButton(window, "Help!")->geometry().right() + 1, 6 * u);
    EXPECT_EQ(Controls(window).ScoreDisplay().geometry().right() + 1, 700);
    EXPECT_EQ(Controls(window).BoardView().geometry(), QRect(0, 30, 700, client.height() - 30));
}

// The main window's layout places the client at once at every resize, with no
// animation made and thrown away; the strip's controls keep the application's
// style, so that they look as they always did.
TEST_F(MainWindowLayout, AResizePlacesTheClientWithoutAnAnimationAndTheStripKeepsTheApplicationsStyle)
{
    CMainWindow& window = OpenWindow();
    for (const QSize size : {QSize(700, 500), QSize(640, 480), QSize(900, 620)}) {
        window.resize(size);
        // Checked right after the resize with no events processed in between, so a client that
        // slid into place later would fail.
        EXPECT_EQ(Controls(window).Client().width(), size.width());
        EXPECT_TRUE(Controls(window).Client().findChildren<QPropertyAnimation*>().isEmpty())
            << size.width() << " x " << size.height();
    }
    // A widget without a style of its own returns the application's, so comparing the pointers
    // shows that none was set.
    for (const char* text : {"New", "Undo", "Help!"})
        EXPECT_EQ(test::FindButton(window, text)->style(), QApplication::style()) << text;
    EXPECT_EQ(Controls(window).LevelSelector().style(), QApplication::style());
    EXPECT_EQ(Controls(window).BoardView().style(), QApplication::style());
    EXPECT_EQ(window.menuBar()->style(), QApplication::style());
}

// A client width and the strip's unit u = (width + 6) / 12 that it gives.
struct CStripCase {
    int width;
    // Written out instead of computed, so the rounding itself is tested: adding 6 before dividing
    // by 12 rounds to the nearest unit, with halves going up.
    int unit;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// CStripCase; without it a failing case would be printed as raw bytes.
void PrintTo(const CStripCase& c, std::ostream* out)
{
    *out << "width " << c.width;
}

class MainWindowStrip : public CMainWindowTest, public ::testing::WithParamInterface<CStripCase> {};

// The score display takes what the whole units leave over, so the strip ends exactly at the
// client's edge. At width 18 the unit is 2 and nothing is left for it; at 17 the unit is 1 and it
// gets 8.
TEST_P(MainWindowStrip, ButtonsSelectorAndScoreShareTheWidthInUnits)
{
    const auto [width, u] = GetParam();
    const CStripGeometry strip = LayOut(OpenWindow(), width, kClientHeight);
    EXPECT_EQ(Text(strip.newButton), Text(QRect(0, 0, 2 * u, 30)));
    EXPECT_EQ(Text(strip.undoButton), Text(QRect(2 * u, 0, 2 * u, 30)));
    EXPECT_EQ(Text(strip.helpButton), Text(QRect(4 * u, 0, 2 * u, 30)));
    EXPECT_EQ(Text(strip.selector), Text(QRect(6 * u, 0, 3 * u, 24)));
    EXPECT_EQ(Text(strip.scoreDisplay), Text(QRect(9 * u, 0, width - 9 * u, 30)));
    EXPECT_EQ(Text(strip.boardView), Text(QRect(0, 30, width, kClientHeight - 30)));
}

// The pairs 17 and 18, and 401 and 402, lie on either side of a rounding step: 407 / 12 = 33 but
// 408 / 12 = 34. The width goes into the test's name, so no width may appear twice.
INSTANTIATE_TEST_SUITE_P(Widths, MainWindowStrip,
                         ::testing::Values(CStripCase{0, 0}, CStripCase{5, 0}, CStripCase{17, 1},
                                           CStripCase{18, 2}, CStripCase{401, 33}, CStripCase{402, 34},
                                           CStripCase{641, 53}, CStripCase{1000, 83}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.width); });

// At width 0 the unit is 6 / 12 = 0, so even the score display, which takes the remainder, gets
// nothing.
TEST_F(MainWindowLayout, AMinimisedClientGivesEveryChildZeroWidth)
{
    const CStripGeometry strip = LayOut(OpenWindow(), 0, 0);
    for (const QRect& r : {strip.newButton, strip.undoButton, strip.helpButton, strip.selector,
                           strip.scoreDisplay, strip.boardView})
        EXPECT_EQ(r.width(), 0) << Text(r);
}

class MainWindowCaption : public CMainWindowTest {};

TEST_F(MainWindowCaption, ShowsTheDefaultLevelsRulesWhileRulesInCaptionIsSet)
{
    EXPECT_EQ(OpenWindow().windowTitle().toStdString(), "Zantrel!   ( 5 colours, Make 4 x 3 rectangle )");
}

TEST_F(MainWindowCaption, IsTheBareNameWhileRulesInCaptionIsClear)
{
    // Clears the bit 16 and keeps the other five, 63 - 16 = 47. It must be set before the window
    // opens to count for the first caption.
    SetSetting(test::kPrefFlagsKey, 63 & ~16);
    EXPECT_EQ(OpenWindow().windowTitle().toStdString(), "Zantrel!");
}

// Two toggles lead back to the start. The title and the game's flag are checked after each, so
// neither can change without the other.
TEST_F(MainWindowCaption, TogglingRulesInCaptionChangesItAtOnce)
{
    CMainWindow& window = OpenWindow();
    test::TriggerCommand(window, kCmdRulesInCaption);
    EXPECT_EQ(window.windowTitle().toStdString(), "Zantrel!");
    EXPECT_FALSE(window.Game().m_rulesInCaption);
    test::TriggerCommand(window, kCmdRulesInCaption);
    EXPECT_EQ(window.windowTitle().toStdString(), "Zantrel!   ( 5 colours, Make 4 x 3 rectangle )");
    EXPECT_TRUE(window.Game().m_rulesInCaption);
}

} // namespace
} // namespace zantrel::test
