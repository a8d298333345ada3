// The committed icons are what the icon tool makes, and the small sizes stay
// readable: every cell shows its own colour.

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "icon/IconArt.h"

namespace zantrel::test {
namespace {

const QString kIconFolder = QStringLiteral(ZANTREL_SOURCE_DIR "/data/icons/");

TEST(IconTest, CommittedPicturesAreWhatTheToolDraws)
{
    for (int size : icon::IconSizes()) {
        SCOPED_TRACE(size);
        const QImage committed(kIconFolder + QStringLiteral("%1x%1.png").arg(size));
        ASSERT_FALSE(committed.isNull()) << "missing; run zantrel-icon data/icons";
        EXPECT_EQ(committed.convertToFormat(QImage::Format_ARGB32), icon::RenderIcon(size));
    }
    QFile svg(kIconFolder + QStringLiteral("scalable.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(svg.readAll()), icon::IconSvg());
}

TEST(IconTest, EveryFillLiesInsideTheSquare)
{
    for (int size : icon::IconSizes()) {
        for (const icon::CFill& fill : icon::IconFills(size)) {
            EXPECT_GE(fill.rect.left, 0) << size;
            EXPECT_GE(fill.rect.top, 0) << size;
            EXPECT_LE(fill.rect.right, size) << size;
            EXPECT_LE(fill.rect.bottom, size) << size;
        }
    }
}

// At every size each third of the board shows a patch of its cell's pure
// colour (at least a ninth of the third), and the frame's corner is the
// board's brown: nothing is blended away, even at 16 x 16.
TEST(IconTest, EachCellKeepsItsColourAtEverySize)
{
    const QRgb red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0), green = qRgb(0, 255, 0),
               blue = qRgb(0, 0, 255);
    const QRgb expected[3][3] = {{red, red, yellow}, {red, red, blue}, {green, blue, blue}};
    for (int size : icon::IconSizes()) {
        SCOPED_TRACE(size);
        const QImage image = icon::RenderIcon(size);
        const int margin = size / 32;
        EXPECT_EQ(image.pixel(margin, margin), qRgb(128, 64, 0));
        const int pitch = (size - 2 * margin) / 3;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                int pure = 0;
                for (int y = margin + row * pitch; y < margin + (row + 1) * pitch; ++y)
                    for (int x = margin + column * pitch; x < margin + (column + 1) * pitch; ++x)
                        pure += image.pixel(x, y) == expected[row][column] ? 1 : 0;
                EXPECT_GE(9 * pure, pitch * pitch) << "cell " << column << ", " << row;
            }
        }
    }
}

TEST(IconTest, TheScalableIconIsTheLargestDesign)
{
    const QString svg = icon::IconSvg();
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 256 256\"")));
    // One rect element for every fill that covers anything.
    qsizetype fills = 0;
    for (const icon::CFill& fill : icon::IconFills(256))
        fills += fill.rect.IsEmpty() ? 0 : 1;
    EXPECT_EQ(svg.count(QStringLiteral("<rect ")), fills);
}

} // namespace
} // namespace zantrel::test
