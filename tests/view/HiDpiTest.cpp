// The board view and the score display on a screen of device pixel ratio 2:
// their images hold device pixels, every logical line and fill covers whole
// device pixels in exactly its colour, and the layout in logical pixels is the
// one of ratio 1. This program runs with QT_SCALE_FACTOR=2.

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

#include "ViewTestSupport.h"
#include "dialogs/ButtonFaces.h"
#include "view/LedDigitStrip.h"
#include "view/ScoreDisplay.h"

namespace zantrel::test {
namespace {

// Set before main, so before the test environment makes the application.
[[maybe_unused]] const bool g_scaled = [] { return setenv("QT_SCALE_FACTOR", "2", 1) == 0; }();

constexpr int kRatio = 2;

// Every 2 x 2 block of device pixels that one logical pixel covers has one
// colour; returns the first logical pixel whose block does not.
std::optional<QPoint> FirstSplitPixel(const QImage& image, const CRect& logical)
{
    for (int y = logical.top; y < logical.bottom; ++y) {
        for (int x = logical.left; x < logical.right; ++x) {
            const QRgb first = image.pixel(kRatio * x, kRatio * y);
            for (int dy = 0; dy < kRatio; ++dy)
                for (int dx = 0; dx < kRatio; ++dx)
                    if (image.pixel(kRatio * x + dx, kRatio * y + dy) != first)
                        return QPoint(x, y);
        }
    }
    return std::nullopt;
}

class HiDpiBoardTest : public testing::Test {
  protected:
    void SetUp() override { m_harness.Load(StandardGame()); }
    const CBoardView& View() { return m_harness.View(); }
    CViewHarness m_harness;
};

TEST_F(HiDpiBoardTest, TheImagesHoldDevicePixelsAndTheLayoutStaysInLogicalPixels)
{
    ASSERT_EQ(View().devicePixelRatioF(), 2.0);
    for (const QImage* image : {&Internals(View()).BackImage(), &Internals(View()).ScreenImage()}) {
        EXPECT_EQ(image->devicePixelRatio(), 2.0);
        EXPECT_EQ(image->size(), QSize(1600, 1140));
    }
    // The worked example of 800 x 570 with a 12 x 12 board, exactly as at ratio 1.
    EXPECT_EQ(Internals(View()).BoardGrid(), (CCellGrid{79, 75, 114, 110, 12, 12}));
    const int slotTops[] = {69, 186, 303, 420};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Internals(View()).SlotGrids()[i],
                  (CCellGrid{599, slotTops[i], 615, slotTops[i] + 16, 5, 5}))
            << i;
}

TEST_F(HiDpiBoardTest, EveryLogicalPixelIsAWholeBlockOfDevicePixels)
{
    const CRect all{0, 0, 800, 570};
    for (const QImage* image : {&Internals(View()).BackImage(), &Internals(View()).ScreenImage()}) {
        const std::optional<QPoint> split = FirstSplitPixel(*image, all);
        EXPECT_FALSE(split.has_value()) << "blended or half-covered at " << split->x() << ", " << split->y();
    }
}

TEST_F(HiDpiBoardTest, AOnePixelGridLineIsTwoDevicePixelsOfExactlyItsColour)
{
    const QImage& image = Internals(View()).BackImage();
    const CRect empty = Internals(View()).BoardGrid().Cell(3, 3);
    const int y = kRatio * (empty.top + empty.Height() / 2);
    // Across the boundary between cells 3 and 4: black inside, the grey line
    // of cell 3's right edge, then cell 4's black left edge.
    const int line = kRatio * (empty.right - 1);
    EXPECT_EQ(image.pixel(line - 1, y), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(line, y), qRgb(96, 96, 96));
    EXPECT_EQ(image.pixel(line + 1, y), qRgb(96, 96, 96));
    EXPECT_EQ(image.pixel(line + 2, y), qRgb(0, 0, 0));
}

// The red cell at (1, 0): its bevel rings, pixel for pixel, are the rings the
// same drawing gives at ratio 1, each logical pixel doubled, nothing blended.
// A resize step paints straight into a window of device pixels, as a fresh
// drawing shows it, and the held piece after it.
TEST_F(HiDpiBoardTest, AResizeStepPaintsStraightIntoAWindowOfDevicePixels)
{
    CBoardView& view = m_harness.View();
    view.resize(806, 574);
    ASSERT_TRUE(Internals(view).IsBackImageBehind());
    const QImage painted = PaintedIntoAWindow(view, QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(Internals(view).IsBackImageBehind());
    EXPECT_EQ(painted.size(), QSize(1612, 1148));
    EXPECT_TRUE(painted == FreshScreenImage(view, m_harness.Game()));
    m_harness.Click(m_harness.SlotCentre(0));
    m_harness.Move(m_harness.CellCentre(4, 4));
    EXPECT_TRUE(PaintedIntoAWindow(view, QImage::Format_ARGB32_Premultiplied) ==
                Internals(view).ScreenImage());
}

TEST_F(HiDpiBoardTest, ACellsBevelIsTheRatioOneBevelDoubled)
{
    const CRect cell = Internals(View()).BoardGrid().Cell(1, 0);
    const CRect bevel{0, 0, cell.Width() - 1, cell.Height() - 1};
    QImage reference = MakeWindowImage(QSize(bevel.Width(), bevel.Height()), 1.0);
    {
        QPainter surface(&reference);
        CBoardView::DrawBevelCell(bevel, View().Colours()[kRed], CBoardView::kBevelDepth, surface);
    }
    const QImage& image = Internals(View()).BackImage();
    for (int y = 0; y < bevel.Height(); ++y)
        for (int x = 0; x < bevel.Width(); ++x)
            for (int d = 0; d < kRatio * kRatio; ++d) {
                const QPoint device(kRatio * (cell.left + x) + d % kRatio,
                                    kRatio * (cell.top + y) + d / kRatio);
                ASSERT_EQ(image.pixel(device), reference.pixel(x, y)) << "at " << x << ", " << y;
            }
}

TEST(HiDpiScoreTest, LedDigitsAreAsSharpAsAtRatioOne)
{
    CScoreDisplay display;
    display.resize(160, 30);
    display.show();
    display.SetFormat(4, true);
    display.ShowNow(2085);
    display.OnTimer(CScoreDisplay::kCountUpTimerId);
    const QImage screen = display.ScreenImage();
    ASSERT_EQ(screen.devicePixelRatio(), 2.0);
    ASSERT_EQ(screen.size(), QSize(320, 60));
    const QImage strip = MakeLedDigitStrip(kRedLedColours);
    const CRect cells = display.DigitRect();
    const int digits[] = {2, 0, 8, 5};
    for (int i = 0; i < 4; ++i) {
        for (int y = 0; y < kLedCellHeight; ++y)
            for (int x = 0; x < kLedCellWidth; ++x) {
                const QRgb expected = strip.pixel(digits[i] * kLedCellWidth + x, y);
                const int left = kRatio * (cells.left + i * kLedCellWidth + x);
                const int top = kRatio * (cells.top + y);
                for (int d = 0; d < kRatio * kRatio; ++d)
                    ASSERT_EQ(screen.pixel(left + d % kRatio, top + d / kRatio), expected)
                        << "digit " << i << " at " << x << ", " << y;
            }
    }
}

// A dialog's button face at ratio 2: the frame and plate are the ratio-1
// face doubled, while the word is drawn with the screen's finer pixels.
TEST(HiDpiButtonFaceTest, ThePlateIsDoubledAndTheWordDrawnFinely)
{
    const QImage plain = MakeButtonFace(QStringLiteral("Okay"), kOkayFaceSize, false);
    const QImage fine = MakeButtonFace(QStringLiteral("Okay"), kOkayFaceSize, false, 2.0);
    ASSERT_EQ(fine.devicePixelRatio(), 2.0);
    ASSERT_EQ(fine.size(), kOkayFaceSize * 2);
    // The rounded frame's corner and edges, and the plate's bevel rings.
    for (const QPoint logical :
         {QPoint(0, 0), QPoint(1, 0), QPoint(0, 5), QPoint(2, 2), QPoint(3, 3),
          QPoint(kOkayFaceSize.width() - 2, 10), QPoint(10, kOkayFaceSize.height() - 1)}) {
        for (int d = 0; d < kRatio * kRatio; ++d)
            EXPECT_EQ(fine.pixel(kRatio * logical.x() + d % kRatio, kRatio * logical.y() + d / kRatio),
                      plain.pixel(logical))
                << logical.x() << ", " << logical.y();
    }
    // The type has detail below a logical pixel: some blocks of its area are split.
    const CRect word{8, 4, kOkayFaceSize.width() - 8, kOkayFaceSize.height() - 4};
    EXPECT_TRUE(FirstSplitPixel(fine, word).has_value());
}

} // namespace
} // namespace zantrel::test
