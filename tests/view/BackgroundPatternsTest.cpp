#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "ViewTestSupport.h"
#include "view/BackgroundPatterns.h"

namespace zantrel::test {
namespace {

int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Mean colour step between neighbouring columns: across the seam (last column
// to first), and over the four column pairs on either side of it.
std::pair<double, double> ColumnSteps(const QImage& image)
{
    constexpr int kReach = 4;
    const int w = image.width();
    const int h = image.height();
    double seam = 0;
    double beside = 0;
    for (int y = 0; y < h; ++y) {
        seam += Distance(image.pixel(w - 1, y), image.pixel(0, y));
        for (int d = 0; d < kReach; ++d)
            beside += Distance(image.pixel(w - 2 - d, y), image.pixel(w - 1 - d, y)) +
                      Distance(image.pixel(d, y), image.pixel(d + 1, y));
    }
    return {seam / h, beside / (2.0 * kReach * h)};
}

QImage Transposed(const QImage& image)
{
    return image.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

struct CMeanColour {
    double red = 0, green = 0, blue = 0;
};

CMeanColour MeanColour(const QImage& image)
{
    CMeanColour mean;
    const double count = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            mean.red += qRed(p) / count;
            mean.green += qGreen(p) / count;
            mean.blue += qBlue(p) / count;
        }
    return mean;
}

double ShareOf(const QImage& image, bool (*test)(QRgb))
{
    int hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            hits += test(image.pixel(x, y)) ? 1 : 0;
    return static_cast<double>(hits) / (image.width() * image.height());
}

TEST(BackgroundPatterns, SevenTilesOfTheirSizes)
{
    const auto& tiles = BackgroundPatternTiles();
    const QSize sizes[kBackgroundPatternCount] = {{128, 128}, {128, 128}, {96, 96}, {128, 128},
                                                  {128, 128}, {96, 96},   {92, 90}};
    for (int i = 0; i < kBackgroundPatternCount; ++i)
        EXPECT_EQ(tiles[i].size(), sizes[i]) << i;
}

TEST(BackgroundPatterns, DrawnTheSameEveryTime)
{
    const QImage first = BackgroundPatternTiles()[0];
    const auto& tiles = BackgroundPatternTiles();
    EXPECT_EQ(tiles[0].constBits(), first.constBits());
    for (int i = 0; i < kBackgroundPatternCount; ++i)
        EXPECT_TRUE(MakeBackgroundPattern(i) == tiles[i]) << i;
}

// Across the seam the picture changes no more than between the columns beside it.
TEST(BackgroundPatterns, TilesJoinWithoutASeam)
{
    const auto& tiles = BackgroundPatternTiles();
    for (int i = 0; i < kBackgroundPatternCount; ++i) {
        for (const QImage& image : {tiles[i], Transposed(tiles[i])}) {
            const auto [seam, beside] = ColumnSteps(image);
            EXPECT_LT(seam, 1.6 * beside + 3) << "pattern " << i << " (" << image.width() << " wide)";
        }
    }
}

TEST(BackgroundPatterns, EachTileHasTheColoursOfItsPicture)
{
    const auto& tiles = BackgroundPatternTiles();
    const CMeanColour stone = MeanColour(tiles[0]);
    EXPECT_GT(stone.red, 70);
    EXPECT_LT(stone.red - stone.blue, 40);
    // Joints are black; some slabs are grey, others brown.
    EXPECT_GT(ShareOf(tiles[0], [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 60; }), 0.04);
    EXPECT_GT(ShareOf(tiles[0], [](QRgb p) { return qRed(p) > 80 && std::abs(qRed(p) - qBlue(p)) < 12; }),
              0.15);
    EXPECT_GT(ShareOf(tiles[0], [](QRgb p) { return qRed(p) > 80 && qRed(p) - qBlue(p) > 35; }), 0.15);

    const CMeanColour marble = MeanColour(tiles[1]);
    EXPECT_LT(marble.red + marble.green + marble.blue, 3 * 90);
    EXPECT_GT(marble.blue, marble.green + 20);
    EXPECT_GT(marble.red, marble.green + 15);

    const CMeanColour pink = MeanColour(tiles[2]);
    EXPECT_GT(pink.red, 200);
    EXPECT_GT(pink.red, pink.blue + 30);
    EXPECT_GT(pink.blue, pink.green + 20);

    for (int i : {3, 4}) {
        // Mostly black, with colour in the specks.
        const double black = ShareOf(tiles[i], [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 30; });
        EXPECT_GT(black, 0.2) << i;
        EXPECT_LT(black, 0.8) << i;
    }
    const CMeanColour green = MeanColour(tiles[3]);
    EXPECT_GT(green.green, 1.5 * (green.red + green.blue));
    const CMeanColour purple = MeanColour(tiles[4]);
    EXPECT_GT(purple.blue, 2 * purple.green);
    EXPECT_GT(purple.red, 2 * purple.green);

    const CMeanColour grass = MeanColour(tiles[5]);
    EXPECT_GT(grass.green, 170);
    EXPECT_GT(grass.green, grass.red + 80);

    const CMeanColour wood = MeanColour(tiles[6]);
    EXPECT_GT(wood.red, wood.green + 50);
    EXPECT_GT(wood.green, wood.blue + 30);
}

// A 64-bit FNV-1a digest of the tile's pixel values, row by row.
std::uint64_t Digest(const QImage& image)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            for (int shift = 0; shift < 24; shift += 8) {
                hash ^= (pixel >> shift) & 0xFF;
                hash *= 1099511628211ull;
            }
        }
    return hash;
}

// The tiles are drawn by code on every start: what the player sees may change
// only on purpose. A deliberate change of a picture updates its digest here.
TEST(BackgroundPatterns, EveryTileKeepsItsPixels)
{
    const std::uint64_t digests[kBackgroundPatternCount] = {
        0x9ef1544a3bef360c, 0xad4ac56f7cfc1051, 0x715dd15e92ee1771, 0x3dab321a2a16c2b4,
        0xbea14a1d5fb1da14, 0x57a2a7ab152aa477, 0x900244386c062472,
    };
    for (int i = 0; i < kBackgroundPatternCount; ++i)
        EXPECT_EQ(Digest(MakeBackgroundPattern(i)), digests[i]) << "pattern " << i;
}

// In a process of its own, since the tiles live as long as the process: a
// board view draws the tile it shows when it first shows it, and no other.
TEST(BackgroundPatternsDeathTest, ABoardViewDrawsOnlyTheTilesItShows)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto drawnTiles = [] {
        int drawn = 0;
        for (int i = 0; i < kBackgroundPatternCount; ++i)
            drawn |= IsBackgroundPatternTileDrawn(i) ? 1 << i : 0;
        return drawn;
    };
    EXPECT_EXIT(
        {
            const int before = drawnTiles();
            CViewHarness harness;
            const int shown = drawnTiles();
            harness.View().SetBackgroundPattern(3);
            harness.View().ApplyColours();
            // At once: the widgets of this block must not outlive the application.
            std::_Exit(before == 0 && shown == 1 ? drawnTiles() : 0xFF);
        },
        testing::ExitedWithCode(1 | 1 << 3), "");
}

// A tile drawn ahead on a thread of its own is the tile a later caller gets,
// waiting for it if need be; asking twice draws it once.
TEST(BackgroundPatternsDeathTest, ATilePreparedAheadIsTheTileAskedForLater)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PrepareBackgroundPatternTile(5);
            PrepareBackgroundPatternTile(5);
            const QImage& tile = BackgroundPatternTile(5);
            const bool same = tile == MakeBackgroundPattern(5) && &tile == &BackgroundPatternTiles()[5];
            std::_Exit(same && IsBackgroundPatternTileDrawn(5) ? 7 : 0);
        },
        testing::ExitedWithCode(7), "");
}

} // namespace
} // namespace zantrel::test
