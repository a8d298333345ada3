/*
 * Checks the drawn button faces pixel by pixel and then the button that shows them. MakeButtonFace
 * and MakeArrowFace give an up and a down image, whose frame, plate and shading are sampled at
 * fixed points. CPictureButton is compared with those same images by grabbing it, converted to
 * RGB32 so that image equality holds. The focus and key tests go through FocusHost, which provides
 * an active window and a second button to move the focus to.
 */
#include <QImage>
#include <QtTest/QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "dialogs/ButtonFaces.h"
#include "dialogs/PictureButton.h"

namespace zantrel::test {
namespace {

struct FaceCase {
    const char* word;
    QSize size;
};

class ButtonFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(ButtonFaceTest, IsAFramedCyanPlateRaisedUpAndSunkenDown)
{
    const FaceCase& c = GetParam();
    const QImage up = MakeButtonFace(QString::fromLatin1(c.word), c.size, false);
    const QImage down = MakeButtonFace(QString::fromLatin1(c.word), c.size, true);
    ASSERT_EQ(up.size(), c.size);
    ASSERT_EQ(down.size(), c.size);
    // The last column and row belong to the black frame; the shading that makes the plate look
    // raised or sunken is sampled one pixel further in, at rows 1 and bottom - 1.
    const int right = c.size.width() - 1;
    const int bottom = c.size.height() - 1;
    for (const QImage* face : {&up, &down}) {
        // Black frame, its corner pixels in the dialog's cyan.
        EXPECT_EQ(face->pixel(1, 0), qRgb(0, 0, 0));
        EXPECT_EQ(face->pixel(right, 1), qRgb(0, 0, 0));
        EXPECT_EQ(face->pixel(0, 0), qRgb(224, 255, 255));
        EXPECT_EQ(face->pixel(right, bottom), qRgb(224, 255, 255));
        // A light cyan plate beside the word.
        const QColor plate = face->pixelColor(4, c.size.height() / 2);
        EXPECT_GT(plate.green(), 230);
        EXPECT_GT(plate.blue(), 230);
        EXPECT_LT(plate.red(), plate.green());
    }
    // Raised: light above, dark below; sunken the other way round.
    EXPECT_GT(qGray(up.pixel(5, 1)), qGray(up.pixel(5, bottom - 1)));
    EXPECT_LT(qGray(down.pixel(5, 1)), qGray(down.pixel(5, bottom - 1)));
    // The word is black type in the middle of the plate.
    bool blackInMiddle = false;
    for (int x = 0; x < c.size.width(); ++x)
        blackInMiddle = blackInMiddle || qGray(up.pixel(x, c.size.height() / 2)) < 40;
    EXPECT_TRUE(blackInMiddle);
}

INSTANTIATE_TEST_SUITE_P(Faces, ButtonFaceTest,
                         testing::Values(FaceCase{"Okay", kOkayFaceSize},
                                         FaceCase{"Clear Scores", kClearScoresFaceSize}));

// The arrowhead's black pixels in a face: their columns tell which way it points.
struct CArrowExtent {
    int count = 0;
    // The starting values lie outside the 32 by 24 faces, so the first black pixel replaces them.
    // With no black pixel, count stays 0 and left stays greater than right.
    int left = 1000;
    int right = -1;
    int topRowLeft = 1000; // the leftmost black pixel of the arrowhead's top row
};

// Looks at pure black alone and leaves out a border two pixels wide, so that the black frame is
// not taken for part of the arrowhead.
CArrowExtent ArrowExtent(const QImage& face)
{
    CArrowExtent extent;
    int topRow = -1;
    for (int y = 2; y < face.height() - 2; ++y)
        for (int x = 2; x < face.width() - 2; ++x)
            if (face.pixel(x, y) == qRgb(0, 0, 0)) {
                ++extent.count;
                extent.left = std::min(extent.left, x);
                extent.right = std::max(extent.right, x);
                // Rows are scanned from the top, so the first black pixel found settles which row
                // is the top one.
                if (topRow < 0)
                    topRow = y;
                if (y == topRow)
                    extent.topRowLeft = std::min(extent.topRowLeft, x);
            }
    return extent;
}

TEST(ArrowFaces, AreLilacPlatesWithABlackArrowheadPointingTheirWay)
{
    for (CArrowDirection direction : {CArrowDirection::Left, CArrowDirection::Right}) {
        const QImage up = MakeArrowFace(direction, false);
        const QImage down = MakeArrowFace(direction, true);
        ASSERT_EQ(up.size(), QSize(32, 24));
        ASSERT_EQ(down.size(), QSize(32, 24));
        for (const QImage* face : {&up, &down}) {
            const QColor plate = face->pixelColor(4, 12);
            EXPECT_GT(plate.red(), plate.green()) << "lilac";
            EXPECT_GT(plate.blue(), plate.green()) << "lilac";
            EXPECT_EQ(face->pixel(1, 0), qRgb(0, 0, 0)) << "framed";
            // The top row of the arrowhead is the upper corner of its upright base. Pointing left,
            // the base is the right side, so that row's leftmost pixel is also the rightmost of
            // the whole shape; pointing right, it is the leftmost.
            const CArrowExtent arrow = ArrowExtent(*face);
            EXPECT_GT(arrow.count, 40);
            // The flat base of the arrowhead is where its top row lies.
            if (direction == CArrowDirection::Left)
                EXPECT_EQ(arrow.topRowLeft, arrow.right);
            else
                EXPECT_EQ(arrow.topRowLeft, arrow.left);
        }
        // Row 22 is the one just inside the frame, whose bottom row is 23.
        EXPECT_GT(qGray(up.pixel(5, 1)), qGray(up.pixel(5, 22))) << "raised when up";
        EXPECT_LT(qGray(down.pixel(5, 1)), qGray(down.pixel(5, 22))) << "sunken when pressed";
        EXPECT_EQ(ArrowExtent(down).left, ArrowExtent(up).left + 1) << "pushed in when pressed";
    }
}

TEST(PictureButton, TakesTheSizeOfItsFaceAndShowsTheDownFaceWhilePressed)
{
    CPictureButton button;
    const QImage up = MakeButtonFace(QStringLiteral("Okay"), kOkayFaceSize, false);
    const QImage down = MakeButtonFace(QStringLiteral("Okay"), kOkayFaceSize, true);
    button.SetFaces(up, down);
    button.show();
    EXPECT_EQ(button.size(), kOkayFaceSize);
    EXPECT_EQ(button.grab().toImage().convertToFormat(QImage::Format_RGB32), up);
    // Sets the pressed look without a mouse press, so nothing is clicked here.
    button.setDown(true);
    EXPECT_EQ(button.grab().toImage().convertToFormat(QImage::Format_RGB32), down);
}

// A window that holds the button and something else to take the focus from it.
class FocusHost {
  public:
    FocusHost()
    {
        m_button = new CPictureButton(&m_window);
        m_button->SetFaces(MakeButtonFace(QStringLiteral("Okay"), kOkayFaceSize, false),
                           MakeButtonFace(QStringLiteral("Okay"), kOkayFaceSize, true));
        m_other = new CPictureButton(&m_window);
        m_other->move(0, 40);
        m_window.resize(120, 80);
        m_window.show();
        m_window.activateWindow();
        // An EXPECT, because ASSERT returns from its function and cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }
    CPictureButton& Button() { return *m_button; }
    QImage Shown() { return m_button->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void FocusElsewhere() { m_other->setFocus(Qt::OtherFocusReason); }

  private:
    QWidget m_window;
    // Both buttons are children of m_window, which deletes them.
    CPictureButton* m_button = nullptr;
    CPictureButton* m_other = nullptr;
};

TEST(PictureButton, DrawsAFocusMarkInsideItsFaceOnlyWhenTheKeyboardGivesItTheFocus)
{
    FocusHost host;
    const QImage face = host.Shown();
    host.Button().setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(host.Button().hasFocus());
    EXPECT_EQ(host.Shown(), face) << "no mark after a click";

    // The focus has to leave first: setFocus on a widget that already has it does nothing, and the
    // Tab reason would not arrive.
    host.FocusElsewhere();
    host.Button().setFocus(Qt::TabFocusReason);
    const QImage marked = host.Shown();
    ASSERT_NE(marked, face) << "a mark once the Tab key brought the focus";
    // Every changed pixel lies on a rectangle 3 pixels inside the face, and is black.
    const QRect mark = QRect(QPoint(0, 0), kOkayFaceSize).adjusted(3, 3, -3, -3);
    // QRect's right() and bottom() are the last pixels inside, so for a face 60 wide the mark runs
    // from column 3 to column 56.
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != face.pixel(x, y)) {
                // In the two side columns the row must lie within the mark, elsewhere the pixel
                // must be on its top or bottom row. Edge pixels that did not change are not looked
                // at, so a dotted line passes as well.
                const bool onEdge =
                    (x == mark.left() || x == mark.right())
                        ? y >= mark.top() && y <= mark.bottom()
                        : (y == mark.top() || y == mark.bottom()) && x >= mark.left() && x <= mark.right();
                EXPECT_TRUE(onEdge) << x << ", " << y;
                EXPECT_EQ(marked.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
            }

    host.FocusElsewhere();
    EXPECT_EQ(host.Shown(), face) << "the mark goes with the focus";
    host.Button().setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(host.Shown(), marked);
}

TEST(PictureButton, SpaceReturnAndEnterPressItWhenItHasTheFocus)
{
    FocusHost host;
    int clicks = 0;
    QObject::connect(&host.Button(), &CPictureButton::clicked, [&clicks] { ++clicks; });
    host.Button().setFocus(Qt::TabFocusReason);
    // keyClick sends a press and a release, so an exact count also shows that a key does not click
    // on both.
    QTest::keyClick(&host.Button(), Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&host.Button(), Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
    // The Enter key of the number pad arrives with KeypadModifier, which must not count as a
    // modifier like Ctrl below.
    QTest::keyClick(&host.Button(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 3);
    QTest::keyClick(&host.Button(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicks, 3) << "Ctrl+Return is not the button's";
}

} // namespace
} // namespace zantrel::test
