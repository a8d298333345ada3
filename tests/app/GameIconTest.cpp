// The windows' icon is the committed icon, at every size it ships in.

#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

#include "app/GameApp.h"

namespace zantrel::test {
namespace {

TEST(GameIconTest, HoldsTheCommittedPictureAtEverySize)
{
    const QIcon icon = GameIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage committed(QStringLiteral(ZANTREL_SOURCE_DIR "/data/icons/%1x%1.png").arg(size));
        ASSERT_FALSE(committed.isNull());
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                  committed.convertToFormat(QImage::Format_ARGB32));
    }
}

} // namespace
} // namespace zantrel::test
