/*
 * Drives the LED spinner with real mouse clicks and keys and reads the result back from its
 * picture. SpinnerHost puts a spinner into a shown parent and turns a string of '<' and '>' into
 * clicks; ShownText cuts the digit cells out of the spinner's image and matches them against the
 * digit strip, so value and picture are checked separately. Further tests cover the size and panel
 * layout, which area a click repaints, where the focus goes, and when ValueChanged is sent.
 */
#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "dialogs/LedSpinner.h"
#include "dialogs/PictureButton.h"
#include "view/LedDigitStrip.h"

namespace zantrel::test {
namespace {

// The strip is made on first use and kept, since ShownText asks for a glyph up to twelve times per
// cell.
const QImage& GreenStrip()
{
    static const QImage strip = MakeLedDigitStrip(kGreenLedColours);
    return strip;
}

// The strip's cell for a character the spinner shows: a digit, "-" or blank.
QImage Glyph(char c)
{
    // The strip has the digits in its upper row and other signs below, the blank first and the
    // minus second. So '7' is cut out at seven cell widths in the upper row, and a character that
    // is neither digit nor minus gives the blank.
    QPoint source(0, kLedCellHeight);
    if (c >= '0' && c <= '9')
        source = QPoint((c - '0') * kLedCellWidth, 0);
    else if (c == '-')
        source = QPoint(kLedCellWidth, kLedCellHeight);
    return GreenStrip().copy(QRect(source, QSize(kLedCellWidth, kLedCellHeight)));
}

// What the digit cells of the spinner's image show, one character per cell,
// '?' for a cell that is no glyph of the strip.
std::string ShownText(const CLedSpinner& spinner)
{
    std::string shown;
    const CRect first = spinner.FirstCell();
    for (int i = 0; i < spinner.DigitCount(); ++i) {
        // The cells stand side by side with no gap, so cell i starts i cell widths to the right of
        // the first.
        const QImage cell = spinner.Image().copy(
            QRect(first.left + i * first.Width(), first.top, first.Width(), first.Height()));
        char match = '?';
        for (char c : std::string("0123456789- "))
            if (cell == Glyph(c))
                match = c;
        shown += match;
    }
    return shown;
}

// A spinner in a shown parent, so that it gets its size and its buttons.
class SpinnerHost {
  public:
    SpinnerHost(int min, int max, int step, int rectWidth = 70)
    {
        m_parent.resize(300, 100);
        // The rectangle is given by its edges: at the default width it runs from 10 to 80 across
        // and from 20 to 35 down. It fixes the corner and a wished width; the spinner ends up 30
        // pixels high whatever the 15 here says.
        m_spinner.Create({10, 20, 10 + rectWidth, 20 + 15}, &m_parent, 1026, min, max, step);
        m_parent.show();
    }
    CLedSpinner& Spinner() { return m_spinner; }
    QWidget& Parent() { return m_parent; }

    // Clicks are '<' and '>'.
    void Click(const std::string& clicks)
    {
        // Anything other than '<' presses the up button.
        for (char c : clicks)
            QTest::mouseClick(c == '<' ? &m_spinner.DownButton() : &m_spinner.UpButton(), Qt::LeftButton);
    }

  private:
    // The parent has to be declared before the spinner. Members are destroyed in reverse order, so
    // the spinner leaves its parent first; the other way round the parent would delete a child
    // that was not made with new.
    QWidget m_parent;
    CLedSpinner m_spinner;
};

TEST(LedSpinner, CountsTheCharactersOfANumberWithItsSign)
{
    // The pairs sit on both sides of each change in length, and a minus sign counts as one
    // character. INT_MIN has ten digits and a sign, and its positive counterpart does not fit an
    // int, so a count that simply negates the number would go wrong there.
    const std::pair<int, int> cases[] = {{0, 1},  {9, 1},  {10, 2},  {99, 2},       {100, 3},
                                         {-5, 2}, {-9, 2}, {-10, 3}, {INT_MAX, 10}, {INT_MIN, 11}};
    for (auto [n, chars] : cases)
        EXPECT_EQ(CLedSpinner::Chars(n), chars) << n;
}

// One run of the spinner: range and step, the width asked for, an optional first value, the
// clicks, and then the value, text and size expected. With setValue false the spinner keeps the
// value it was created with, and `value` is not used.
struct SpinnerCase {
    const char* what;
    int min;
    int max;
    int step;
    int rectWidth;
    bool setValue;
    int value;
    const char* clicks;
    int expected;
    const char* shown;
    QSize size;
};

// GoogleTest finds this function by its name and argument type and prints the case's description
// instead of the raw bytes of the struct.
void PrintTo(const SpinnerCase& c, std::ostream* out)
{
    *out << c.what;
}

class LedSpinnerCaseTest : public testing::TestWithParam<SpinnerCase> {};

TEST_P(LedSpinnerCaseTest, ShowsTheValueItKeepsInRange)
{
    const SpinnerCase& c = GetParam();
    SpinnerHost host(c.min, c.max, c.step, c.rectWidth);
    CLedSpinner& spinner = host.Spinner();
    if (c.setValue)
        spinner.SetValue(c.value);
    // Clicks come after the value is set, so an empty string tests SetValue or creation alone.
    host.Click(c.clicks);
    EXPECT_EQ(spinner.GetValue(), c.expected);
    EXPECT_EQ(ShownText(spinner), c.shown);
    EXPECT_EQ(spinner.size(), c.size);
    EXPECT_EQ(spinner.pos(), QPoint(10, 20)) << "placed at the rectangle's corner";
}

// The smallest width is two 32-pixel buttons, 6 pixels of edge and 16 per digit: 64 + 6 + 32 = 102
// for two cells, 86 for one. A minus sign needs a cell too, so -5 to 9 takes two. Steps are cut at
// the limits and go on from there: 22 + 5 gives 24, and a step down then gives 19, not 22.
// Creation does not clamp, so a range from 8 starts at 0, and the first click up makes that 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, LedSpinnerCaseTest,
    testing::Values(
        SpinnerCase{"ten fills both cells", 1, 10, 1, 70, true, 10, "", 10, "10", {102, 30}},
        SpinnerCase{"seven shows a blank cell first", 1, 10, 1, 70, true, 7, "", 7, " 7", {102, 30}},
        SpinnerCase{"a narrow rectangle is widened", 8, 24, 1, 50, true, 8, "", 8, " 8", {102, 30}},
        SpinnerCase{"a wide rectangle keeps its width", 8, 24, 1, 140, true, 16, "", 16, "16", {140, 30}},
        SpinnerCase{"step 5 stops at the top", 1, 24, 5, 70, true, 22, ">", 24, "24", {102, 30}},
        SpinnerCase{"step 5 down from the top", 1, 24, 5, 70, true, 22, "><", 19, "19", {102, 30}},
        SpinnerCase{"up at the top stays", 1, 10, 1, 70, true, 10, ">>", 10, "10", {102, 30}},
        SpinnerCase{"down at the bottom stays", 1, 10, 1, 70, true, 2, "<<<", 1, " 1", {102, 30}},
        SpinnerCase{"a minus sign", -5, 9, 1, 70, true, -5, "", -5, "-5", {102, 30}},
        SpinnerCase{"up through zero", -5, 9, 1, 70, true, -2, ">>>", 1, " 1", {102, 30}},
        SpinnerCase{"one digit", 0, 9, 1, 10, true, 3, ">", 4, "4", {86, 30}},
        SpinnerCase{"too high is clamped", 1, 24, 1, 70, true, 100, "", 24, "24", {102, 30}},
        SpinnerCase{"too low is clamped", 1, 24, 1, 70, true, -100, "", 1, " 1", {102, 30}},
        SpinnerCase{"creation leaves the value 0", 8, 24, 1, 70, false, 0, "", 0, " 0", {102, 30}},
        SpinnerCase{"the first click clamps it", 8, 24, 1, 70, false, 0, ">", 8, " 8", {102, 30}}));

TEST(LedSpinner, CentresItsDigitsBetweenTheButtonsOnABlackPanel)
{
    SpinnerHost host(8, 24, 1, 140);
    CLedSpinner& spinner = host.Spinner();
    spinner.SetValue(12);
    // (140 - 64 - 6 - 32) / 2 + 32 + 3
    EXPECT_EQ(spinner.FirstCell(), (CRect{54, 3, 70, 27}));
    EXPECT_EQ(spinner.DownButton().geometry(), QRect(3, 3, 32, 24));
    // The right button ends 3 pixels before the edge: 140 - 3 - 32 = 105.
    EXPECT_EQ(spinner.UpButton().geometry(), QRect(105, 3, 32, 24));
    const QImage& image = spinner.Image();
    // The points lie in the gaps left and right of the digits, directly beside the first cell and
    // the last one (54 + 32 = 86), and at the inner end of the edge.
    for (QPoint black : {QPoint(40, 15), QPoint(53, 3), QPoint(86, 26), QPoint(100, 15), QPoint(2, 2)})
        EXPECT_EQ(image.pixel(black), qRgb(0, 0, 0)) << black.x() << "," << black.y();
    // The bump edge: a light ring outside a shadow ring at the top left.
    EXPECT_GT(qGray(image.pixel(0, 10)), qGray(image.pixel(1, 10)));
    // What the window shows is the image, buttons on top.
    const QImage shown = spinner.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(54, 3, 32, 24), image.copy(54, 3, 32, 24));
    EXPECT_EQ(shown.copy(3, 3, 32, 24),
              spinner.DownButton().grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Records the rectangles that a widget is asked to paint.
class PaintRecorder : public QObject {
  public:
    std::vector<QRegion> regions;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // Returning false passes the event on, so the spinner still paints while it is being
        // recorded.
        return false;
    }
};

TEST(LedSpinner, AClickRepaintsOnlyTheDigitsAndHandsTheFocusToTheSink)
{
    SpinnerHost host(1, 24, 1, 140);
    CLedSpinner& spinner = host.Spinner();
    spinner.SetValue(5);
    // The painting still pending from showing the parent and setting the value is done here,
    // before the recorder is installed, so that it is not taken for the click's.
    QApplication::processEvents();
    PaintRecorder recorder;
    spinner.installEventFilter(&recorder);
    host.Click(">");
    const CRect cell = spinner.FirstCell();
    // The range up to 24 needs two cells, and both are repainted even where only one digit
    // changes, as from 5 to 6.
    const QRegion digits(cell.left, cell.top, 2 * cell.Width(), cell.Height());
    // Qt delivers the repaint on its next update request.
    const bool repainted = QTest::qWaitFor([&] {
        // The click can lead to several paint events, some just for the button. One that covers
        // both digit cells is enough to end the wait.
        for (const QRegion& region : recorder.regions)
            if (region.contains(digits.boundingRect()))
                return true;
        return false;
    });
    spinner.removeEventFilter(&recorder);

    EXPECT_TRUE(repainted);
    // The area under a pressed button is repainted with the button; everything
    // else the spinner repaints is its digits.
    const QRegion buttons = QRegion(spinner.DownButton().geometry()) + spinner.UpButton().geometry();
    for (const QRegion& region : recorder.regions)
        EXPECT_TRUE(region.subtracted(buttons).subtracted(digits).isEmpty()) << region.boundingRect().x();
    EXPECT_TRUE(spinner.testAttribute(Qt::WA_OpaquePaintEvent)) << "painted without erasing";
    EXPECT_EQ(ShownText(spinner), " 6");
    // The parent's focusWidget is asked instead of hasFocus, because it gives an answer even when
    // the window is not the active one.
    EXPECT_EQ(host.Parent().focusWidget(), &spinner.FocusSink());
}

TEST(LedSpinner, TheKeyboardReachesBothArrowsWithTabAndPressesThemWithSpaceOrReturn)
{
    SpinnerHost host(1, 24, 1);
    CLedSpinner& spinner = host.Spinner();
    spinner.SetValue(5);
    host.Parent().activateWindow();
    // hasFocus is true only in the active window, and the window system may take a while to
    // activate it, so the test waits before it moves the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.Parent()));
    spinner.DownButton().setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(spinner.DownButton().hasFocus());
    QTest::keyClick(&spinner.DownButton(), Qt::Key_Tab);
    ASSERT_TRUE(spinner.UpButton().hasFocus()) << "Tab goes from '<' to '>'";

    QTest::keyClick(&spinner.UpButton(), Qt::Key_Space);
    QTest::keyClick(&spinner.UpButton(), Qt::Key_Return);
    // Space and Return each count as one press: 5 + 1 + 1 = 7.
    EXPECT_EQ(spinner.GetValue(), 7);
    EXPECT_EQ(ShownText(spinner), " 7");
    // A press from the keyboard must not send the focus to the sink as a click does, or the next
    // key would no longer reach the arrow.
    EXPECT_TRUE(spinner.UpButton().hasFocus()) << "the keyboard's arrow keeps the focus";

    QTest::keyClick(&spinner.UpButton(), Qt::Key_Backtab);
    ASSERT_TRUE(spinner.DownButton().hasFocus());
    QTest::keyClick(&spinner.DownButton(), Qt::Key_Space);
    EXPECT_EQ(spinner.GetValue(), 6);
    // The mouse still hands the focus to the sink, as before.
    host.Click(">");
    EXPECT_EQ(host.Parent().focusWidget(), &spinner.FocusSink());
}

// A change is sent only when a click moved the value: the design dialog restarts
// its estimate at every change.
TEST(LedSpinner, AClickSendsAChangeOnlyWhenTheValueMoved)
{
    struct Case {
        const char* what;
        int value;
        const char* clicks;
        std::vector<int> changes;
    };
    // From 9, two clicks up send a single change: the first reaches 10 and the second cannot move
    // the value.
    const Case cases[] = {
        {"up at the top", 10, ">", {}},
        {"down at the bottom", 1, "<", {}},
        {"a step short of the top", 9, ">>", {10}},
        {"up and down in the middle", 5, "><", {6, 5}},
    };
    for (const Case& c : cases) {
        SpinnerHost host(1, 10, 1);
        host.Spinner().SetValue(c.value);
        // The spy is attached after SetValue, so it records just the changes that come from
        // clicks.
        QSignalSpy spy(&host.Spinner(), &CLedSpinner::ValueChanged);
        host.Click(c.clicks);
        std::vector<int> sent;
        for (const QList<QVariant>& arguments : spy)
            sent.push_back(arguments.at(0).toInt());
        // Comparing the whole list checks the number of signals and their order along with the
        // values they carry.
        EXPECT_EQ(sent, c.changes) << c.what;
    }
}

} // namespace
} // namespace zantrel::test
