/*
 * Steps a CScoreDisplay by calling OnTimer directly and checks the value shown, the timer and the
 * pixels drawn. ShowNow and SetTarget set what the display should show; the following ticks move
 * the shown value there and draw it. ShownCells reads the drawn digits back by matching them with
 * a strip that the test draws itself. Two tests look at the real timer, and the last one lets the
 * event loop run it.
 */
#include <QAccessible>
#include <QImage>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/TimerIntervals.h"
#include "view/LedDigitStrip.h"
#include "view/ScoreDisplay.h"

namespace zantrel::test {
namespace {

constexpr int kTimer = CScoreDisplay::kCountUpTimerId;

// A display laid out like the one in the main window's top strip.
class ScoreDisplayTest : public testing::Test {
  protected:
    void SetUp() override { Size(160, 30); }

    void Size(int width, int height)
    {
        m_display.resize(width, height);
        m_display.show(); // delivers the pending resize
    }

    // Starts a game showing `score`, as the controller does at a new game.
    void NewGame(int score, int divisor = 20)
    {
        // SetFormat brings a display that had widened back to four digits. The tick at the end is
        // what draws the score.
        m_display.SetFormat(4, true);
        m_display.SetRate(divisor, 100);
        m_display.ShowNow(score);
        m_display.OnTimer(kTimer);
    }

    // The values shown on the ticks until the display reaches its target.
    std::vector<int> CountUp()
    {
        std::vector<int> shown;
        // A display already at its target gives an empty list. The limit of 1000 ends the loop if
        // the target is never reached.
        while (m_display.Shown() != m_display.Target() && shown.size() < 1000) {
            m_display.OnTimer(kTimer);
            shown.push_back(m_display.Shown());
        }
        return shown;
    }

    // The cells of the screen image read back as text: a digit for a digit
    // glyph, a blank for the unlit glyph, '?' for anything else.
    std::string ShownCells() const
    {
        const QImage screen = m_display.ScreenImage();
        const CRect cells = m_display.DigitRect();
        std::string text;
        // The number of characters follows from the width of the digit area: 64 pixels give four,
        // 80 give five.
        for (int left = cells.left; left < cells.right; left += kLedCellWidth) {
            const QImage cell = screen.copy(left, cells.top, kLedCellWidth, kLedCellHeight);
            char found = '?';
            // Index 10 is the blank, the first cell of the strip's second row, and so needs a
            // source rectangle of its own.
            for (int glyph = 0; glyph <= 10; ++glyph) {
                const QRect source = glyph < 10
                                         ? QRect(glyph * kLedCellWidth, 0, kLedCellWidth, kLedCellHeight)
                                         : QRect(0, kLedCellHeight, kLedCellWidth, kLedCellHeight);
                // The match is exact over the whole cell, so a digit drawn one pixel off reads as
                // '?'.
                if (cell == m_strip.copy(source))
                    found = glyph < 10 ? static_cast<char>('0' + glyph) : ' ';
            }
            text += found;
        }
        return text;
    }

    CScoreDisplay m_display;
    const QImage m_strip = MakeLedDigitStrip(kRedLedColours);
};

// Here ticks counts the steps up to and including the one that reaches the target, and firstValues
// may hold just the beginning of the sequence.
struct CountCase {
    int from;
    int to;
    int divisor;
    std::size_t ticks;
    std::vector<int> firstValues;
};

class ScoreCountTest : public ScoreDisplayTest, public testing::WithParamInterface<CountCase> {};

TEST_P(ScoreCountTest, StepsByTheRoundedShareOfTheDistance)
{
    const CountCase& c = GetParam();
    NewGame(c.from, c.divisor);
    ASSERT_EQ(m_display.Shown(), c.from);
    // From 100 to 140 by 20, the first step is 40 / 20 = 2. At 110 the share is 30 / 20 = 1.5,
    // which rounds up to 2; at 112 it is 1.4, which gives 1. Six steps of 2 and 28 of 1 make the
    // 34 ticks. A share that rounds to 0 still moves by 1, as from 5 to 6.
    m_display.SetTarget(c.to);
    const std::vector<int> shown = CountUp();
    EXPECT_EQ(shown.size(), c.ticks);
    // Has to stop the test when too few values came, because the next line takes that many from
    // the front of the list.
    ASSERT_GE(shown.size(), c.firstValues.size());
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + c.firstValues.size()), c.firstValues);
    EXPECT_EQ(shown.back(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ScoreCountTest,
    testing::Values(CountCase{100, 140, 20, 34, {102, 104, 106, 108, 110, 112, 113, 114}},
                    CountCase{0, 100, 20, 52, {5, 10, 15, 19, 23}},
                    CountCase{140, 100, 20, 34, {138, 136, 134, 132, 130, 128, 127}},
                    CountCase{0, 9000, 1, 1, {9000}}, CountCase{5, 6, 20, 1, {6}}),
    [](const testing::TestParamInfo<CountCase>& info) {
        const CountCase& c = info.param;
        // Gives names such as From100To140By20; GoogleTest needs them to be unique and free of
        // punctuation.
        return "From" + std::to_string(c.from) + "To" + std::to_string(c.to) + "By" +
               std::to_string(c.divisor);
    });

TEST_F(ScoreDisplayTest, ANewGameShowsThreeUnlitCellsAndAZero)
{
    NewGame(0);
    EXPECT_EQ(ShownCells(), "   0");
    // Four cells of 16 pixels are 64 wide, so centred in 160 by 30 they run from 48 to 112 and
    // from 3 to 27.
    const CRect expected{(160 - 64) / 2, (30 - 24) / 2, (160 - 64) / 2 + 64, (30 - 24) / 2 + 24};
    EXPECT_EQ(m_display.DigitRect(), expected);
    // Outside the cells the field has the strip's ground colour.
    const QImage screen = m_display.ScreenImage();
    const QRgb ground = qRgb(57, 33, 33);
    EXPECT_EQ(screen.pixel(0, 0), ground);
    EXPECT_EQ(screen.pixel(expected.left - 1, 15), ground);
    // The right edge is exclusive: column 112 is already outside the cells.
    EXPECT_EQ(screen.pixel(expected.right, 15), ground);
    EXPECT_EQ(screen.pixel(80, expected.top - 1), ground);
}

TEST_F(ScoreDisplayTest, ShowsEachDigitOfTheScore)
{
    NewGame(4096);
    EXPECT_EQ(ShownCells(), "4096");
    m_display.ShowNow(1357);
    m_display.OnTimer(kTimer);
    EXPECT_EQ(ShownCells(), "1357");
    // Going from four digits to two shows that the cells in front are drawn again as blanks and
    // keep nothing of 1357.
    m_display.ShowNow(28);
    m_display.OnTimer(kTimer);
    EXPECT_EQ(ShownCells(), "  28");
}

TEST_F(ScoreDisplayTest, PadsWithZerosWhenAskedToInsteadOfBlanks)
{
    m_display.SetFormat(4, false);
    m_display.ShowNow(7);
    m_display.OnTimer(kTimer);
    EXPECT_EQ(ShownCells(), "0007");
}

TEST_F(ScoreDisplayTest, WidensAtTenThousandUntilTheNextNewGame)
{
    NewGame(9999);
    EXPECT_EQ(m_display.Digits(), 4);
    EXPECT_EQ(ShownCells(), "9999");
    // The distance is 1, so a single tick arrives at 10000 and the fifth cell appears with it.
    // Five cells are 80 wide and run from 40 to 120.
    m_display.SetTarget(10000);
    m_display.OnTimer(kTimer);
    EXPECT_EQ(m_display.Digits(), 5);
    EXPECT_EQ(m_display.DigitRect(), (CRect{40, 3, 120, 27}));
    EXPECT_EQ(ShownCells(), "10000");

    m_display.ShowNow(20);
    // CountUp ticks only while the shown value differs from the target, so ShowNow must leave the
    // two apart for the 20 to be drawn.
    CountUp();
    EXPECT_EQ(m_display.Digits(), 5);
    EXPECT_EQ(ShownCells(), "   20");

    NewGame(20);
    EXPECT_EQ(m_display.Digits(), 4);
    EXPECT_EQ(ShownCells(), "  20");
}

TEST_F(ScoreDisplayTest, SkipToTargetShowsTheTargetOnTheNextTick)
{
    NewGame(0);
    m_display.SetTarget(5000);
    m_display.OnTimer(kTimer);
    // The first step is 5000 / 20 = 250, which leaves a long count for SkipToTarget to cut short.
    ASSERT_LT(m_display.Shown(), 5000);
    m_display.SkipToTarget();
    m_display.OnTimer(kTimer);
    EXPECT_EQ(m_display.Shown(), 5000);
    EXPECT_EQ(ShownCells(), "5000");
}

TEST_F(ScoreDisplayTest, IgnoresOtherTimersAndIdlesAtTheTarget)
{
    NewGame(10);
    m_display.SetTarget(50);
    // A tick with another timer's number must not move the count.
    m_display.OnTimer(kTimer + 1);
    EXPECT_EQ(m_display.Shown(), 10);
    CountUp();
    m_display.OnTimer(kTimer);
    EXPECT_EQ(m_display.Shown(), 50);
}

TEST_F(ScoreDisplayTest, AScreenReaderReadsTheScoreAndHearsOfEachNewScoreNotOfEachTick)
{
    NewGame(0);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&m_display);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    // Qt tells a screen reader only when one runs; the display tells of every
    // score it tells a screen reader of.
    std::vector<int> told;
    // Connected after NewGame, so the opening 0 is not in the list.
    QObject::connect(&m_display, &CScoreDisplay::ScoreChanged, [&told](int score) { told.push_back(score); });

    m_display.SetTarget(140);
    m_display.OnTimer(kTimer);
    ASSERT_NE(m_display.Shown(), 140) << "still counting";
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("140")) << "the score, not the count";
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 140);
    CountUp();
    m_display.SetTarget(140); // the same score again
    m_display.SetTarget(175);
    m_display.SkipToTarget();
    m_display.OnTimer(kTimer);
    m_display.ShowNow(20); // an undo
    // Setting 140 a second time adds nothing, and neither do the ticks or the skip to a target
    // already told.
    EXPECT_EQ(told, (std::vector<int>{140, 175, 20}));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("20"));
}

TEST_F(ScoreDisplayTest, SetRateKeepsPeriodAndDivisor)
{
    // No rate has been set yet, so these are the values a new display begins with.
    EXPECT_EQ(m_display.Period(), 100);
    EXPECT_EQ(m_display.Divisor(), 20);
    m_display.SetRate(1, 250);
    EXPECT_EQ(m_display.Period(), 250);
    EXPECT_EQ(m_display.Divisor(), 1);
}

// The period as the event loop runs it: at the start of a count and after a new rate.
TEST_F(ScoreDisplayTest, TheCountUpTimerRunsAtThePeriod)
{
    NewGame(0);
    EXPECT_TRUE(TimerIntervals(m_display).empty());
    m_display.SetTarget(400);
    // A list of exactly one interval also shows that no second timer runs beside the first. The
    // same holds below, where a new rate must replace the running timer.
    EXPECT_EQ(TimerIntervals(m_display), std::vector<int>{100});
    m_display.SetRate(20, 250);
    EXPECT_EQ(TimerIntervals(m_display), std::vector<int>{250});
    m_display.SkipToTarget();
    // Given after the skip, the new period has to be the one in use once the next target starts a
    // count.
    m_display.SetRate(20, 40);
    m_display.SetTarget(800);
    EXPECT_EQ(TimerIntervals(m_display), std::vector<int>{40});
}

TEST_F(ScoreDisplayTest, ANarrowWindowCutsTheDigitsOffAtBothSides)
{
    Size(40, 30);
    NewGame(1234);
    // Centring 64 pixels in 40 gives (40 - 64) / 2 = -12, so 12 columns are lost at each side.
    EXPECT_EQ(m_display.DigitRect().left, -12);
    EXPECT_EQ(m_display.DigitRect().right, 52);
    // Column 0 of the window shows column 12 of the "1" glyph.
    const QImage screen = m_display.ScreenImage();
    for (int y = 0; y < kLedCellHeight; ++y)
        EXPECT_EQ(screen.pixel(0, 3 + y), m_strip.pixel(kLedCellWidth + 12, y)) << y;
}

TEST_F(ScoreDisplayTest, AResizeDuringACountKeepsTheValueReachedAndCountsOn)
{
    NewGame(0);
    m_display.SetTarget(100);
    for (int i = 0; i < 3; ++i)
        m_display.OnTimer(kTimer);
    // Three steps of 5 from 0. The step after the resize is 85 / 20 = 4.25, rounded to 4, which
    // gives the 19 below.
    ASSERT_EQ(m_display.Shown(), 15);
    Size(200, 40);
    EXPECT_EQ(ShownCells(), "  15") << "the digits stay drawn through the resize";
    EXPECT_EQ(m_display.ScreenImage().pixel(2, 2), qRgb(57, 33, 33)) << "the rest is cleared";
    m_display.OnTimer(kTimer);
    EXPECT_EQ(m_display.Shown(), 19);
    EXPECT_EQ(ShownCells(), "  19");
}

TEST_F(ScoreDisplayTest, AResizeAtRestDrawsTheDigitsAgainOnTheNextTick)
{
    NewGame(77);
    // A live drag: resize after resize with no tick in between.
    for (int width : {130, 150, 120}) {
        Size(width, 30);
        EXPECT_EQ(ShownCells(), "  77") << "at width " << width;
    }
    // A resize at rest sets the shown value one below the target, so the next tick has a step to
    // make and draws the digits again. Three resizes in a row still give 76 and not 74.
    EXPECT_EQ(m_display.Shown(), 76);
    m_display.OnTimer(kTimer);
    EXPECT_EQ(m_display.Shown(), 77);
    EXPECT_EQ(ShownCells(), "  77");
}

// A display at rest asks for no ticks; a change of what it should show does.
TEST_F(ScoreDisplayTest, TheTimerIsArmedOnlyWhileCounting)
{
    CScoreDisplay fresh;
    // A display that has been given nothing to show asks for no ticks.
    EXPECT_FALSE(fresh.IsCountUpTimerArmed());
    NewGame(0);
    EXPECT_FALSE(m_display.IsCountUpTimerArmed());

    m_display.SetTarget(40);
    EXPECT_TRUE(m_display.IsCountUpTimerArmed());
    const std::vector<int> shown = CountUp();
    // Keeps back() in the next line from being called on an empty list.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 40);
    EXPECT_FALSE(m_display.IsCountUpTimerArmed());

    // Each of these leaves something to draw on the next tick.
    const std::function<void()> changes[] = {
        [this] { m_display.ShowNow(7); },
        [this] { m_display.SkipToTarget(); },
        [this] { m_display.SetFormat(5, true); },
        [this] { Size(200, 30); },
    };
    // Each change starts from a display at rest, because the one before it ended with the timer
    // stopped. One tick must be enough to settle it.
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(m_display.IsCountUpTimerArmed());
        m_display.OnTimer(kTimer);
        EXPECT_FALSE(m_display.IsCountUpTimerArmed()) << "shown " << m_display.Shown();
    }
}

TEST_F(ScoreDisplayTest, ANewPeriodArmsTheTimerOnlyWhenCounting)
{
    NewGame(0);
    m_display.SetRate(20, 250);
    EXPECT_FALSE(m_display.IsCountUpTimerArmed());
    m_display.SetTarget(10);
    // Unlike the call at rest above, this one comes in the middle of a count and must leave the
    // timer running.
    m_display.SetRate(20, 100);
    EXPECT_TRUE(m_display.IsCountUpTimerArmed());
    EXPECT_EQ(m_display.Period(), 100);
}

TEST_F(ScoreDisplayTest, NothingIsDrawnByAResizeBeforeTheFirstTick)
{
    Size(180, 30);
    // NewGame was not called, so the display has nine cells. One filled with the ground matches
    // neither a digit nor the blank, which does show its unlit segments.
    EXPECT_EQ(ShownCells(), std::string(9, '?')) << "only the ground, no digit and no unlit cell";
    m_display.OnTimer(kTimer);
    EXPECT_EQ(ShownCells(), "        0");
}

// Scores that keep coming while the display counts (drops faster than its
// beat) must not hold the count back: a running count keeps its beat.
TEST_F(ScoreDisplayTest, NewTargetsDuringACountDoNotStallIt)
{
    // Steps of about 100000 / 1000 = 100 leave the count far from its target for the whole wait.
    NewGame(0, 1000);
    int target = 100000;
    m_display.SetTarget(target);
    QTimer arrivals;
    // A target comes every 30 ms against a beat of 100 ms. If SetTarget restarted the running
    // timer, the beat would be put off each time and never arrive.
    QObject::connect(&arrivals, &QTimer::timeout, [&] { m_display.SetTarget(++target); });
    arrivals.start(30);
    // Runs the event loop, so both timers fire by themselves here.
    QTest::qWait(800);
    arrivals.stop();
    // Asks just for some progress, since the number of beats within the wait depends on how busy
    // the machine is.
    EXPECT_GT(m_display.Shown(), 0) << "the 100 ms beat never came";
}

} // namespace
} // namespace zantrel::test
