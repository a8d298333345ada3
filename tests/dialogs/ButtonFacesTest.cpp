#include <QImage>
#include <gtest/gtest.h>

#include "dialogs/ButtonFaces.h"
#include "dialogs/PictureButton.h"

namespace zantrel {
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

TEST(PictureButton, TakesTheSizeOfItsFaceAndShowsTheDownFaceWhilePressed)
{
    CPictureButton button;
    const QImage up = MakeButtonFace(QStringLiteral("Okay"), kOkayFaceSize, false);
    const QImage down = MakeButtonFace(QStringLiteral("Okay"), kOkayFaceSize, true);
    button.SetFaces(up, down);
    button.show();
    EXPECT_EQ(button.size(), kOkayFaceSize);
    EXPECT_EQ(button.grab().toImage().convertToFormat(QImage::Format_RGB32), up);
    button.setDown(true);
    EXPECT_EQ(button.grab().toImage().convertToFormat(QImage::Format_RGB32), down);
}

} // namespace
} // namespace zantrel
