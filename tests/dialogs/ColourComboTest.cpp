#include <QAbstractItemView>
#include <QImage>
#include <gtest/gtest.h>

#include "dialogs/ColourCombo.h"

namespace zantrel::test {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kNavy(0, 0, 128);

// Whether the picture holds white and navy-blue text pixels, and no dark grey
// ones, as black text would leave.
void ExpectNavyOnWhite(const QImage& picture, const char* where)
{
    SCOPED_TRACE(where);
    bool white = false;
    bool navy = false;
    bool darkGrey = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            white = white || c == kWhite;
            navy = navy || (c.red() < 40 && c.green() < 40 && c.blue() > 100 && c.blue() < 150);
            darkGrey = darkGrey || (c.red() < 60 && c.red() == c.green() && c.green() == c.blue());
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(navy);
    EXPECT_FALSE(darkGrey);
}

TEST(ColourCombo, IsADropDownListInNavyOnWhite)
{
    CColourCombo combo;
    EXPECT_FALSE(combo.isEditable());
    EXPECT_EQ(combo.Background(), kWhite);
    EXPECT_EQ(combo.TextColour(), kNavy);
    for (const QWidget* widget :
         {static_cast<const QWidget*>(&combo), static_cast<const QWidget*>(combo.view())}) {
        EXPECT_EQ(widget->palette().color(QPalette::Base), kWhite);
        EXPECT_EQ(widget->palette().color(QPalette::Button), kWhite);
        EXPECT_EQ(widget->palette().color(QPalette::Text), kNavy);
        EXPECT_EQ(widget->palette().color(QPalette::ButtonText), kNavy);
    }
}

TEST(ColourCombo, DrawsTheClosedFieldAndTheDroppedListInNavyOnWhite)
{
    CColourCombo combo;
    combo.addItems({QStringLiteral("Default"), QStringLiteral("Big Board"), QStringLiteral("Evil Twins")});
    combo.resize(140, 24);
    combo.show();
    // The text part of the field, inside its frame and left of the arrow.
    ExpectNavyOnWhite(combo.grab().toImage().copy(combo.rect().adjusted(3, 3, -40, -3)), "closed field");

    combo.showPopup();
    ASSERT_TRUE(combo.view()->isVisible());
    // The rows below the current one are drawn without the selection colours.
    QWidget& viewport = *combo.view()->viewport();
    const QRect secondRow = combo.view()->visualRect(combo.model()->index(1, 0)).intersected(viewport.rect());
    ASSERT_FALSE(secondRow.isEmpty());
    ExpectNavyOnWhite(viewport.grab().toImage().copy(secondRow), "dropped list");
    combo.hidePopup();
}

} // namespace
} // namespace zantrel::test
