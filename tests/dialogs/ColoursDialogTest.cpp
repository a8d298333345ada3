/*
 * Checks the colours dialog and its swatches: layout, drawing, choosing a colour, stepping through
 * background patterns, and what is handed back on OK or Cancel. Mouse clicks go through Click.
 * Where a click or exec() opens a modal window and blocks, DriveModal runs it and calls a second
 * function while that window is open. RunDialog puts known colours and pattern 4 into the dialog
 * before it opens, and the tests read the getters after it has closed.
 */
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

#include "ModalDriver.h"
#include "dialogs/ColourSwatch.h"
#include "dialogs/ColoursDialog.h"
#include "dialogs/DialogUnits.h"
#include "view/BackgroundPatterns.h"

namespace zantrel::test {
namespace {

using CColourTable = CColoursDialog::CColourTable;

// Ten different colours, from (0, 255, 0) for k = 0 to (180, 75, 63) for k = 9, so that swatches
// in the wrong order show up.
CColourTable SomeColours()
{
    CColourTable colours;
    for (int k = 0; k < CColoursDialog::kColourCount; ++k)
        colours[k] = Rgb(20 * k, 255 - 20 * k, 7 * k);
    return colours;
}

// The expected picture comes straight from the pattern tiles. It is converted to RGB32 as in
// PreviewImage, so that a difference means other pixels and not another format.
QImage PatternImage(int pattern)
{
    return BackgroundPatternTiles()[pattern].convertToFormat(QImage::Format_RGB32);
}

QImage PreviewImage(CColoursDialog& dialog)
{
    return dialog.Preview().pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// A null point stands for the middle of the widget. QPoint(0, 0) is null too, so the very corner
// cannot be asked for.
void Click(QWidget& widget, QPoint at = QPoint())
{
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget.rect().center() : at);
}

TEST(ColoursDialog, LaysOutTwoRowsOfFiveSwatchesTheSecondEndingAtTheBottomOfTheArea)
{
    // An area of 336 × 101 pixels: cells 48 × 37, rows 27 apart, a step of 72.
    const auto cells = CColoursDialog::SwatchRects({10, 37, 346, 138});
    // The width is 336 / 7 = 48 and the height 3 * 101 / 8 = 37. The gap is (336 - 5 * 48 + 2) / 4
    // = 24, which gives the step of 72. Right and bottom are exclusive.
    EXPECT_EQ(cells[0], (CRect{10, 37, 58, 74}));
    EXPECT_EQ(cells[1], (CRect{82, 37, 130, 74}));
    EXPECT_EQ(cells[4], (CRect{298, 37, 346, 74}));
    EXPECT_EQ(cells[5], (CRect{10, 101, 58, 138}));
    EXPECT_EQ(cells[9], (CRect{298, 101, 346, 138}));
    // An odd size: truncating divisions everywhere.
    const auto odd = CColoursDialog::SwatchRects({0, 0, 300, 90});
    EXPECT_EQ(odd[0], (CRect{0, 0, 42, 33}));         // 300 / 7, 3 × 90 / 8
    // Five cells of 42 leave 90 pixels for four gaps; the + 2 rounds to the nearest, so 92 / 4 =
    // 23 and the step is 42 + 23 = 65.
    EXPECT_EQ(odd[1].left, 42 + (300 - 210 + 2) / 4); // step 65
    EXPECT_EQ(odd[5], (CRect{0, 57, 42, 90}));        // gap 24
}

TEST(ColoursDialog, PlacesItsSwatchesOverTheTemplatesArea)
{
    CColoursDialog dialog;
    dialog.SetColours(SomeColours());
    dialog.show();
    const CDialogUnits units(dialog.font());
    EXPECT_EQ(dialog.size(), units.Size(238, 172));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose colours..."));
    // The far edges are computed as left plus width and top plus height, because QRect's right()
    // and bottom() are one less than the exclusive edges of CRect.
    const QRect area = units.Rect(7, 25, 224, 62);
    const auto cells = CColoursDialog::SwatchRects(
        {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
    for (int k = 0; k < CColoursDialog::kColourCount; ++k) {
        CColourSwatch& swatch = dialog.Swatch(k);
        EXPECT_EQ(swatch.geometry(), cells[k].ToQRect()) << k;
        EXPECT_EQ(swatch.Id(), 1036 + k);
        EXPECT_EQ(swatch.Text(), QString::number(k + 1));
        EXPECT_EQ(swatch.Colour(), SomeColours()[k]);
        EXPECT_TRUE(swatch.isVisible());
    }
    EXPECT_EQ(dialog.PreviewRect().ToQRect(), units.Rect(149, 103, 67, 32));
    EXPECT_TRUE(dialog.OkButton().isDefault());
}

TEST(ColourSwatch, CaptionIsLightOnlyOnDarkColours)
{
    // The cases sit on both sides of two limits. (100, 100, 99) adds up to 299 and gets the light
    // caption, (100, 100, 100) with 300 gets black. Red 192 still goes with light, but 193 gives
    // black although the sum is just 193, and so does full blue.
    const struct {
        CColour background;
        bool light;
    } cases[] = {
        {Rgb(0, 64, 128), true},     {Rgb(86, 44, 44), true},     {Rgb(128, 0, 128), true},
        {Rgb(0, 0, 255), false},     {Rgb(128, 128, 128), false}, {Rgb(192, 100, 7), true},
        {Rgb(193, 0, 0), false},     {Rgb(100, 100, 99), true},   {Rgb(100, 100, 100), false},
        {Rgb(255, 255, 255), false}, {Rgb(0, 0, 0), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CColourSwatch::CaptionColour(c.background), c.light ? Rgb(240, 240, 240) : Rgb(0, 0, 0))
            << RedOf(c.background) << "," << GreenOf(c.background) << "," << BlueOf(c.background);
}

TEST(ColourSwatch, FillsWithItsColourUnderItsCaptionInsideARaisedBevel)
{
    QWidget parent;
    CColourSwatch swatch;
    // The rectangle's edges are exclusive, so this swatch is 65 - 5 = 60 wide and 45 - 5 = 40
    // high. It is not shown; Image() gives the drawing.
    swatch.Create({5, 5, 65, 45}, &parent, 1040);
    swatch.SetColour(Rgb(0, 64, 128));
    swatch.SetText(QStringLiteral("5"));
    const QImage image = swatch.Image();
    ASSERT_EQ(image.size(), QSize(60, 40));
    const QRgb light = qRgb(255, 255, 255);
    const QRgb dark = qRgb(96, 96, 96);
    // The bevel is three pixels deep, light on the left and top, dark on the right and bottom,
    // where the last column is 59 and the last row 39.
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_EQ(image.pixel(ring, 20), light) << ring;
        EXPECT_EQ(image.pixel(30, ring), light) << ring;
        EXPECT_EQ(image.pixel(59 - ring, 20), dark) << ring;
        EXPECT_EQ(image.pixel(30, 39 - ring), dark) << ring;
    }
    // The first column inside the bevel, and below it the last column and row inside: 59 - 3 = 56
    // and 39 - 3 = 36.
    EXPECT_EQ(image.pixel(3, 20), qRgb(0, 64, 128));
    EXPECT_EQ(image.pixel(56, 36), qRgb(0, 64, 128));
    // The caption is drawn in the middle, in the light caption colour.
    int captionPixels = 0;
    // The window of 20 by 20 pixels keeps clear of the white bevel. The fill has a qGray of 52 and
    // the caption colour 240, so a value above 200 marks text.
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            captionPixels += qGray(image.pixel(x, y)) > 200;
    EXPECT_GT(captionPixels, 3);
}

TEST(ColourSwatch, TakesTheColourChosenInThePickerAndKeepsItsOwnOnCancel)
{
    QWidget parent;
    CColourSwatch swatch;
    swatch.Create({0, 0, 40, 30}, &parent, 1036);
    swatch.SetColour(Rgb(10, 20, 30));
    QColor offered;
    // The click does not return until the picker closes, so the second function has to read the
    // offered colour, change it and accept.
    EXPECT_TRUE(DriveModal([&] { Click(swatch); },
                           [&](QWidget& picker) {
                               auto& dialog = static_cast<QColorDialog&>(picker);
                               offered = dialog.currentColor();
                               dialog.setCurrentColor(QColor(200, 100, 50));
                               dialog.accept();
                           }));
    EXPECT_EQ(offered, QColor(10, 20, 30)) << "the picker starts from the swatch's colour";
    EXPECT_EQ(swatch.Colour(), Rgb(200, 100, 50));

    EXPECT_TRUE(DriveModal([&] { Click(swatch); },
                           [&](QWidget& picker) {
                               auto& dialog = static_cast<QColorDialog&>(picker);
                               dialog.setCurrentColor(QColor(1, 2, 3));
                               dialog.reject();
                           }));
    EXPECT_EQ(swatch.Colour(), Rgb(200, 100, 50));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    // Returning false lets the event go on, so the swatch still paints itself while it is being
    // counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// A swatch on screen shows a new colour at once, whether it comes from the
// picker or from the dialog's Default.
TEST(ColourSwatch, IsRepaintedWhenItsColourChanges)
{
    // Both changes act on swatch 3, which starts as (60, 195, 21).
    const std::pair<const char*, std::function<void(CColoursDialog&)>> changes[] = {
        {"Default", [](CColoursDialog& dialog) { Click(dialog.DefaultButton()); }},
        {"the picker",
         [](CColoursDialog& dialog) {
             DriveModal([&] { Click(dialog.Swatch(3)); },
                        [](QWidget& picker) {
                            static_cast<QColorDialog&>(picker).setCurrentColor(QColor(200, 100, 50));
                            static_cast<QColorDialog&>(picker).accept();
                        });
         }},
    };
    for (const auto& [what, change] : changes) {
        CColoursDialog dialog;
        dialog.SetColours(SomeColours());
        dialog.show();
        CColourSwatch& swatch = dialog.Swatch(3);
        // The first paints that come with showing the dialog must be over before the counter is
        // installed, or they would be counted as the repaint.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QApplication::processEvents();
        PaintCounter counter;
        swatch.installEventFilter(&counter);
        change(dialog);
        // Without a real change of colour, the wait below would prove nothing.
        EXPECT_NE(swatch.Colour(), SomeColours()[3]) << what;
        // A repaint is delivered by the event loop, so the wait keeps that running until a paint
        // arrives or the time is up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; })) << what;
        swatch.removeEventFilter(&counter);
    }
}

TEST(ColoursDialog, SevenClicksOnThePreviewComeBackToTheFirstPattern)
{
    CColoursDialog dialog;
    dialog.SetPattern(3);
    dialog.show();
    EXPECT_EQ(PreviewImage(dialog), PatternImage(3));
    for (int click = 1; click <= kBackgroundPatternCount; ++click) {
        Click(dialog.Preview());
        // With seven patterns, the clicks starting from 3 give 4, 5, 6, 0, 1, 2 and 3 again.
        EXPECT_EQ(dialog.GetPattern(), (3 + click) % kBackgroundPatternCount);
        EXPECT_EQ(PreviewImage(dialog), PatternImage((3 + click) % kBackgroundPatternCount)) << click;
    }
    // A click beside the preview does nothing.
    Click(dialog, dialog.PreviewRect().ToQRect().topLeft() - QPoint(5, 5));
    // The click lies five pixels outside, beyond the three-pixel edge around the preview as well.
    EXPECT_EQ(dialog.GetPattern(), 3);
}

TEST(ColoursDialog, APatternOutOfRangeOpensAsTheNearestOne)
{
    // Patterns run from 0 to 6: 9 comes down to 6, -4 goes up to 0, and 6 itself is left as it is.
    for (auto [in, shown] : {std::pair{9, 6}, std::pair{-4, 0}, std::pair{6, 6}}) {
        CColoursDialog dialog;
        dialog.SetPattern(in);
        dialog.show();
        EXPECT_EQ(dialog.GetPattern(), shown) << in;
        EXPECT_EQ(PreviewImage(dialog), PatternImage(shown)) << in;
    }
}

TEST(ColoursDialog, FramesThePreviewWithAThreePixelRaisedEdge)
{
    CColoursDialog dialog;
    dialog.show();
    const QImage shown = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const CRect p = dialog.PreviewRect();
    const int middleY = (p.top + p.bottom) / 2;
    const int middleX = (p.left + p.right) / 2;
    // The preview's right and bottom are exclusive, so its last column is p.right - 1 and the dark
    // rings begin at p.right.
    for (int ring = 1; ring <= 3; ++ring) {
        EXPECT_EQ(shown.pixel(p.left - ring, middleY), qRgb(255, 255, 255)) << ring;
        EXPECT_EQ(shown.pixel(middleX, p.top - ring), qRgb(255, 255, 255)) << ring;
        EXPECT_EQ(shown.pixel(p.right - 1 + ring, middleY), qRgb(96, 96, 96)) << ring;
        EXPECT_EQ(shown.pixel(middleX, p.bottom - 1 + ring), qRgb(96, 96, 96)) << ring;
    }
    // One pixel further out than the outermost ring, so an edge wider than three pixels fails.
    EXPECT_EQ(shown.pixel(p.left - 4, middleY), qRgb(192, 192, 192)) << "the grey dialog face";
}

// Opens the dialog on SomeColours() and pattern 4, runs the actions, and
// returns how it ended.
int RunDialog(CColoursDialog& dialog, const std::function<void()>& actions)
{
    dialog.SetColours(SomeColours());
    dialog.SetPattern(4);
    // Neither Accepted, which is 1, nor Rejected, which is 0, so a result that was not set cannot
    // pass for either.
    int result = -1;
    EXPECT_TRUE(DriveModal([&] { result = dialog.exec(); }, [&](QWidget&) { actions(); }));
    return result;
}

TEST(ColoursDialog, DefaultThenOkGivesTheDefaultSetAndTheFirstPattern)
{
    CColoursDialog dialog;
    const int result = RunDialog(dialog, [&] {
        // The swatch and the preview are checked before OK, which shows that Default takes effect
        // in the open dialog and not just in what it returns.
        Click(dialog.DefaultButton());
        EXPECT_EQ(dialog.Swatch(0).Colour(), Rgb(132, 82, 107));
        EXPECT_EQ(PreviewImage(dialog), PatternImage(0));
        Click(dialog.OkButton());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const CColourTable expected = {
        Rgb(132, 82, 107), Rgb(223, 48, 64), Rgb(208, 127, 31),  Rgb(115, 132, 82),  Rgb(207, 191, 31),
        Rgb(0, 64, 128),   Rgb(86, 44, 44),  Rgb(128, 128, 128), Rgb(255, 255, 255), Rgb(0, 210, 210)};
    EXPECT_EQ(dialog.GetColours(), expected);
    EXPECT_EQ(dialog.GetPattern(), 0);
}

TEST(ColoursDialog, CancelEndsAsCancelWhateverWasChanged)
{
    // Key_unknown stands for a click on the Cancel button, so both ways out go through the same
    // steps.
    for (Qt::Key key : {Qt::Key_unknown, Qt::Key_Escape}) {
        CColoursDialog dialog;
        const int result = RunDialog(dialog, [&] {
            Click(dialog.DefaultButton());
            if (key == Qt::Key_Escape)
                PressKey(dialog, key);
            else
                Click(dialog.CancelButton());
        });
        EXPECT_EQ(result, QDialog::Rejected);
    }
}

TEST(ColoursDialog, GivesBackTheSwatchesColoursAndTheClickedPattern)
{
    CColoursDialog dialog;
    const int result = RunDialog(dialog, [&] {
        // The picker opens on top of the dialog, which is itself inside exec(). The inner
        // DriveModal returns once the picker has closed, and the remaining clicks then reach the
        // dialog again.
        EXPECT_TRUE(DriveModal([&] { Click(dialog.Swatch(2)); },
                               [&](QWidget& picker) {
                                   static_cast<QColorDialog&>(picker).setCurrentColor(QColor(9, 8, 7));
                                   static_cast<QColorDialog&>(picker).accept();
                               }));
        Click(dialog.Preview());
        Click(dialog.OkButton());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The other nine colours must come back just as they were set.
    CColourTable expected = SomeColours();
    expected[2] = Rgb(9, 8, 7);
    EXPECT_EQ(dialog.GetColours(), expected);
    // RunDialog opens on pattern 4, and one click on the preview makes it 5.
    EXPECT_EQ(dialog.GetPattern(), 5);
}

} // namespace
} // namespace zantrel::test
