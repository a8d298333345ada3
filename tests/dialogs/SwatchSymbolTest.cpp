/*
 * Checks the symbols that mark colour swatches, first on a single swatch and then across the
 * colours dialog. The first test compares the swatch's image before and after a symbol is set,
 * pixel by pixel; the second checks that the dialog's switch gives swatch k symbol k and takes it
 * away again.
 */
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

#include "dialogs/ColourSwatch.h"
#include "dialogs/ColoursDialog.h"
#include "view/ColourSymbols.h"

namespace zantrel::test {
namespace {

TEST(SwatchSymbol, DrawsItsColoursSymbolInTheInkAndChangesNothingElse)
{
    QWidget parent;
    CColourSwatch swatch;
    swatch.Create({5, 5, 65, 45}, &parent, 1040);
    swatch.SetColour(Rgb(0, 64, 128));
    swatch.SetText(QStringLiteral("5"));
    const QImage plain = swatch.Image();
    ASSERT_EQ(swatch.Symbol(), CColourSwatch::kNoSymbol);
    swatch.SetSymbol(4);
    const QImage marked = swatch.Image();
    const QRgb ink = ToQColor(ColourSymbolInk(Rgb(0, 64, 128))).rgb();
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                // A pixel may differ only by having become ink, so the text and the ground around
                // the symbol must stay as they were.
                ASSERT_EQ(marked.pixel(x, y), ink) << x << ", " << y;
                ++changed;
            }
    const std::vector<bool> mask = ColourSymbolMask(4, 20); // half of the swatch's 40 pixels
    // Equal counts show that the symbol is drawn whole, with no part cut off or hidden.
    EXPECT_EQ(changed, std::count(mask.begin(), mask.end(), true));
    swatch.SetSymbol(CColourSwatch::kNoSymbol);
    // Taking the symbol away must restore the first image exactly.
    EXPECT_EQ(swatch.Image(), plain);
}

TEST(SwatchSymbol, TheDialogGivesSwatchKTheSymbolOfColourK)
{
    CColoursDialog dialog;
    dialog.SetColourSymbols(true);
    for (int k = 0; k < CColoursDialog::kColourCount; ++k)
        EXPECT_EQ(dialog.Swatch(k).Symbol(), k);
    dialog.SetColourSymbols(false);
    for (int k = 0; k < CColoursDialog::kColourCount; ++k)
        EXPECT_EQ(dialog.Swatch(k).Symbol(), CColourSwatch::kNoSymbol);
}

} // namespace
} // namespace zantrel::test
