/*
 * Checks the drawing primitives pixel by pixel on small images filled with a known paper colour.
 * Simple shapes are compared with coordinates and pixel counts worked out by hand. The faster
 * routes that write into an image's memory are compared with the same shape drawn through
 * QPainter, where a very wide clip forces the slower route without cutting anything off. Painters
 * live in inner blocks, so that they have finished before their images are read.
 */
#include <QPainter>
#include <gtest/gtest.h>

#include "ViewTestSupport.h"
#include "view/BoardView.h"
#include "view/Drawing.h"

namespace zantrel::test {
namespace {

constexpr CColour kTopLeft = Rgb(10, 20, 30);
constexpr CColour kBottomRight = Rgb(200, 100, 50);
// Marked takes this colour for untouched paper, so a test that counts marks must not draw in it.
constexpr CColour kPaper = Rgb(1, 2, 3);

QImage Paper(int width = 40, int height = 40)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(kPaper));
    return image;
}

// Every pixel of the image whose colour differs from the paper.
std::vector<std::pair<QPoint, CColour>> Marked(const QImage& image)
{
    std::vector<std::pair<QPoint, CColour>> marked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Going through the three channels leaves the unused fourth byte of a pixel out of the
            // comparison.
            const Rgb3 rgb = PixelAt(image, x, y);
            const CColour colour = Rgb(rgb[0], rgb[1], rgb[2]);
            if (colour != kPaper)
                marked.push_back({QPoint(x, y), colour});
        }
    return marked;
}

TEST(FillSolid, FillsExactlyTheRectangleWithItsRightAndBottomExcluded)
{
    QImage image = Paper();
    {
        QPainter surface(&image);
        FillSolid(surface, {3, 5, 9, 8}, kBottomRight);
    }
    const auto marked = Marked(image);
    // The rectangle has columns 3 to 8 and rows 5 to 7. Eighteen marks that all lie within it can
    // only mean that every pixel is filled and none outside.
    ASSERT_EQ(marked.size(), 6u * 3u);
    for (const auto& [point, colour] : marked) {
        EXPECT_TRUE(point.x() >= 3 && point.x() < 9 && point.y() >= 5 && point.y() < 8);
        EXPECT_EQ(colour, kBottomRight);
    }
}

TEST(FillSolid, EmptyOrInvertedRectanglesDrawNothing)
{
    QImage image = Paper();
    {
        QPainter surface(&image);
        // No width, then left and right swapped, then top and bottom swapped.
        FillSolid(surface, {5, 5, 5, 9}, kBottomRight);
        FillSolid(surface, {9, 5, 4, 9}, kBottomRight);
        FillSolid(surface, {4, 9, 9, 5}, kBottomRight);
    }
    EXPECT_TRUE(Marked(image).empty());
}

// Fills go straight into the pixels of an image drawn on plainly; a clipped
// painter, a pixmap or a scaled image goes through QPainter. Both must give the
// same pixels, also where a rectangle reaches past the image.
TEST(FillSolid, DirectFillsGiveThePixelsOfThePainter)
{
    // Inside the image, over its corners, one row and one column longer than the image, the whole
    // image, and finally an empty and an inverted rectangle.
    const CRect rects[] = {{3, 4, 17, 9},    {-5, -2, 6, 8}, {30, 35, 52, 47}, {-9, 10, 60, 11},
                           {12, -4, 13, 80}, {0, 0, 40, 40}, {5, 5, 5, 9},     {8, 8, 4, 20}};
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied})
        for (const qreal ratio : {1.0, 2.0, 3.0}) {
            // An image of a high-density screen: each logical pixel is ratio x ratio device pixels.
            QImage direct = Paper().convertToFormat(format);
            // Set before the copy is made, so both images have the same ratio. At ratio 3 the 40
            // device pixels hold 13 logical pixels and a third of another, so fills are also cut
            // off within a logical pixel.
            direct.setDevicePixelRatio(ratio);
            QImage painted = direct.copy();
            {
                QPainter plain(&direct);
                QPainter clipped(&painted);
                // The clip reaches beyond all that is drawn; its only effect is that this painter
                // counts as clipped.
                clipped.setClipRect(QRect(-100, -100, 300, 300));
                for (QPainter* surface : {&plain, &clipped}) {
                    for (const CRect& r : rects) {
                        FillSolid(*surface, r, kTopLeft);
                        // Inflated(-1) moves each side in by one pixel, so the outline lies on top
                        // of the fill just drawn, and the order of the two calls shows in the
                        // result.
                        Outline3d(*surface, r.Inflated(-1), kBottomRight, kPaper);
                    }
                }
            }
            EXPECT_TRUE(direct == painted) << "format " << format << ", ratio " << ratio;
            // Two images left blank would be equal as well, so something must have been drawn.
            EXPECT_FALSE(Marked(direct.convertToFormat(QImage::Format_RGB32)).empty());
        }
}

TEST(FillRings, RowByRowGivesThePixelsOfTheOutlinesAndTheFill)
{
    // Each ring has its own pair of colours, so rings that are swapped, missing or drawn once too
    // often show up.
    const CColour light[] = {Rgb(250, 0, 0), Rgb(240, 10, 0), Rgb(230, 20, 0), Rgb(220, 30, 0)};
    const CColour dark[] = {Rgb(0, 0, 250), Rgb(0, 10, 240), Rgb(0, 20, 230), Rgb(0, 30, 220)};
    // Inside the image, across each of its edges, thin and square, and more
    // rings than a third of a side (which only the calls can draw).
    const CRect rects[] = {{3, 4, 17, 19},  {-5, -2, 9, 12}, {30, 28, 52, 47}, {2, 30, 14, 43},
                           {20, 1, 33, 13}, {6, 22, 10, 26}, {24, 14, 29, 40}};
    // What the fill leaves out, as far as r's own offsets go: nothing, a hole in
    // the middle, one reaching over the rings and out of r, one at the corner.
    const CRect leftOuts[] = {{}, {5, 5, 8, 9}, {-3, 6, 4, 30}, {0, 0, 6, 6}};
    for (const qreal ratio : {1.0, 2.0}) {
        // Runs up to the length of the colour arrays, as the spans below take their first entries.
        // Zero rings gives empty spans and leaves a plain fill.
        for (int rings = 0; rings <= 4; ++rings) {
            for (const CRect& leftOut : leftOuts) {
                QImage rowByRow = Paper();
                rowByRow.setDevicePixelRatio(ratio);
                QImage calls = rowByRow.copy();
                {
                    QPainter direct(&rowByRow);
                    QPainter clipped(&calls);
                    for (const CRect& r : rects) {
                        // Moves the left-out part along with r: for r from (3, 4) the hole (5, 5)
                        // to (8, 9) becomes (8, 9) to (11, 13).
                        const CRect out = leftOut.IsEmpty()
                                              ? CRect{}
                                              : CRect{r.left + leftOut.left, r.top + leftOut.top,
                                                      r.left + leftOut.right, r.top + leftOut.bottom};
                        FillRings(direct, r, std::span(light, rings), std::span(dark, rings), kTopLeft, out);
                        // Replaces the clip left over from the previous rectangle; otherwise that
                        // one's hole would cut into these rings. Rings are drawn in full, even
                        // where they cross the left-out part.
                        clipped.setClipRect(QRect(-100, -100, 300, 300));
                        CRect ring = r;
                        for (int i = 0; i < rings; ++i) {
                            Outline3d(clipped, ring, light[i], dark[i]);
                            ring = ring.Inflated(-1);
                        }
                        // Only the fill spares the left-out part, so the hole is cut into the clip
                        // after the rings are done.
                        clipped.setClipRegion(QRegion(-100, -100, 300, 300) - out.ToQRect());
                        // By now ring is r moved in by one pixel for each ring: with two rings,
                        // (3, 4) to (17, 19) has become (5, 6) to (15, 17).
                        FillSolid(clipped, ring, kTopLeft);
                    }
                }
                EXPECT_TRUE(rowByRow == calls) << rings << " rings at ratio " << ratio << ", left out "
                                               << leftOut.left << "," << leftOut.top;
            }
        }
    }
}

TEST(FillGrid, RowByRowGivesThePixelsOfTheFillAndTheCellOutlines)
{
    struct CCase {
        CRect r;
        int cellWidth;
        int cellHeight;
        CRect clip;
    };
    // Whole and partial last cells, one-pixel cells, across the image's edges,
    // clipped to a run of cells, to a part reaching out of r, and to nothing.
    const CCase cases[] = {
        {{3, 4, 33, 34}, 6, 6, {3, 4, 33, 34}},     {{2, 5, 37, 26}, 7, 3, {2, 5, 37, 26}},
        {{1, 1, 12, 9}, 1, 1, {0, 0, 40, 40}},      {{-6, -3, 20, 15}, 4, 5, {-100, -100, 100, 100}},
        {{25, 30, 55, 51}, 5, 7, {0, 0, 100, 100}}, {{4, 3, 36, 35}, 8, 8, {12, 11, 36, 19}},
        {{4, 3, 36, 35}, 8, 8, {15, 9, 50, 25}},    {{5, 6, 29, 30}, 3, 4, {8, 8, 8, 20}},
        {{5, 6, 29, 30}, 2, 3, {7, 10, 9, 11}},     {{3, 3, 11, 11}, 0, 4, {0, 0, 40, 40}},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        for (const CCase& c : cases) {
            QImage direct = Paper();
            // Three copies of the same paper: one for the direct route, one for FillGrid's own
            // calls to the painter, and one for the reference.
            direct.setDevicePixelRatio(ratio);
            QImage painted = direct.copy();
            QImage fallback = direct.copy();
            {
                QPainter plain(&direct);
                FillGrid(plain, c.r, c.cellWidth, c.cellHeight, kTopLeft, kBottomRight, c.clip);
                // A clipped painter makes FillGrid take the calls themselves.
                QPainter clipped(&fallback);
                clipped.setClipRect(QRect(-100, -100, 300, 300));
                FillGrid(clipped, c.r, c.cellWidth, c.cellHeight, kTopLeft, kBottomRight, c.clip);
                // What the grid is: the fill and the outlines, clipped by the painter.
                QPainter reference(&painted);
                // Limiting the clip to r cuts off the part of a last cell that sticks out: cells
                // of 4 from -6 put one at 18 to 22, while r ends at 20.
                reference.setClipRect(c.clip.Intersected(c.r).ToQRect());
                // With a width of zero the loop over x would never end; skipping it leaves the
                // paper untouched, as FillGrid must.
                if (c.cellWidth > 0 && c.cellHeight > 0) {
                    FillSolid(reference, c.r, kTopLeft);
                    for (int x = c.r.left; x < c.r.right; x += c.cellWidth)
                        for (int y = c.r.top; y < c.r.bottom; y += c.cellHeight)
                            Outline3d(reference, {x, y, x + c.cellWidth, y + c.cellHeight}, kTopLeft,
                                      kBottomRight);
                    // Drawn after the cells, whose top and left lines have the fill colour and
                    // would otherwise cover the grid's own edge.
                    Outline3d(reference, c.r, kBottomRight, kBottomRight);
                }
            }
            const std::string label = "r " + std::to_string(c.r.left) + "," + std::to_string(c.r.top) +
                                      " cells " + std::to_string(c.cellWidth) + " x " +
                                      std::to_string(c.cellHeight) + ", ratio " + std::to_string(ratio);
            // Two separate checks, so a failure tells which of FillGrid's routes is off.
            EXPECT_TRUE(direct == painted) << label;
            EXPECT_TRUE(fallback == painted) << label;
        }
    }
}

TEST(Outline3d, TopLeftEdgesStopOnePixelShortAndTheOtherCornersTakeTheBottomRightColour)
{
    QImage image = Paper();
    {
        QPainter surface(&image);
        Outline3d(surface, {2, 3, 7, 9}, kTopLeft, kBottomRight);
    }
    struct Case {
        int x, y;
        CColour colour;
    };
    // The rectangle covers columns 2 to 6 and rows 3 to 8. The top line ends at column 5 and the
    // left line at row 7, since (6, 3) and (2, 8) belong to the other colour. The last four points
    // lie just inside the ring and just past the right and bottom edge.
    const Case cases[] = {
        {2, 3, kTopLeft},     {5, 3, kTopLeft},     {2, 7, kTopLeft},     {6, 3, kBottomRight},
        {2, 8, kBottomRight}, {6, 8, kBottomRight}, {6, 5, kBottomRight}, {4, 8, kBottomRight},
        {3, 4, kPaper},       {5, 7, kPaper},       {7, 3, kPaper},       {2, 9, kPaper},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelAt(image, c.x, c.y), Channels(c.colour)) << c.x << ", " << c.y;
    // The ring of a 5 x 6 rectangle has 2 x 5 + 2 x 4 pixels.
    EXPECT_EQ(Marked(image).size(), 18u);
}

// The single pixel is all four corners at once, and the right and bottom lines own the corners
// they touch.
TEST(Outline3d, OnePixelRectangleTakesTheBottomRightColour)
{
    QImage image = Paper();
    {
        QPainter surface(&image);
        Outline3d(surface, {4, 4, 5, 5}, kTopLeft, kBottomRight);
    }
    const auto marked = Marked(image);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0].second, kBottomRight);
}

TEST(DrawBevelCell, RedRingsStepFromTheLightestOutsideToThePlainColour)
{
    QImage image = Paper();
    {
        QPainter surface(&image);
        CBoardView::DrawBevelCell({0, 0, 34, 34}, Rgb(255, 0, 0), 6, surface);
    }
    // Ring 6 is the outermost, ring 1 the innermost.
    EXPECT_EQ(PixelAt(image, 0, 0), (Rgb3{255, 126, 126}));
    // Each ring is 21 away from its neighbour, so the outermost has 255 - 6 x 21 = 129 and the
    // innermost 255 - 21 = 234. On the light side red is already full, and only green and blue
    // rise.
    EXPECT_EQ(PixelAt(image, 33, 33), (Rgb3{129, 0, 0}));
    EXPECT_EQ(PixelAt(image, 5, 5), (Rgb3{255, 21, 21}));
    EXPECT_EQ(PixelAt(image, 28, 28), (Rgb3{234, 0, 0}));
    EXPECT_EQ(PixelAt(image, 6, 6), (Rgb3{255, 0, 0}));
    EXPECT_EQ(PixelAt(image, 27, 27), (Rgb3{255, 0, 0}));
}

// The number of rings follows from the depth and the smaller side.
TEST(DrawBevelCell, RingCountIsLimitedByAThirdOfEachSide)
{
    struct Case {
        int width, height, rings;
    };
    // The count is the smaller side divided by three, rounded down, but at most the depth of 6: 17
    // / 3 gives 5, while 40 / 3 = 13 is cut to 6.
    const Case cases[] = {{2, 30, 0}, {30, 2, 0}, {3, 3, 1}, {17, 40, 5}, {18, 18, 6}, {40, 40, 6}};
    // A middle grey can still become lighter, so the walk along the diagonal can tell a ring from
    // the plain colour.
    const CColour grey = Rgb(120, 120, 120);
    for (const Case& c : cases) {
        QImage image = Paper(48, 48);
        {
            QPainter surface(&image);
            CBoardView::DrawBevelCell({1, 1, 1 + c.width, 1 + c.height}, grey, 6, surface);
        }
        // Along the diagonal the rings are light, then the plain colour begins.
        int rings = 0;
        while (PixelAt(image, 1 + rings, 1 + rings) != Channels(grey))
            ++rings;
        EXPECT_EQ(rings, c.rings) << c.width << " x " << c.height;
        // Whatever the number of rings, the cell must be covered completely and nothing outside it
        // touched.
        EXPECT_EQ(Marked(image).size(), static_cast<std::size_t>(c.width * c.height));
    }
}

TEST(TileDirectly, LaysTheTilesAsThePainterDoesAndLeavesTheRestAlone)
{
    // Red grows with the column and green with the row, so no two pixels of the tile are alike and
    // a shift by a single pixel shows.
    QImage tile(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgb(30 * x, 40 * y, 5 * x * y));
    // Odd sizes and holes, so that runs start and end inside the tile.
    QRegion area(QRect(0, 0, 39, 23));
    area -= QRect(3, 4, 11, 9);
    // After this hole a run resumes at column 24, which must show tile column 24 % 7 = 3 and not
    // start the tile afresh.
    area -= QRect(20, 0, 4, 23);
    area += QRect(30, 30, 6, 6);

    QImage direct = Paper(41, 37);
    // A refusal would leave nothing worth comparing, so the test stops here.
    ASSERT_TRUE(TileDirectly(direct, tile, area));
    QImage painted = Paper(41, 37);
    {
        QPainter surface(&painted);
        surface.setClipRegion(area);
        // Whole tiles from the image's corner, cut by the clip, define which tile pixel belongs
        // where.
        for (int x = 0; x < painted.width(); x += tile.width())
            for (int y = 0; y < painted.height(); y += tile.height())
                surface.drawImage(x, y, tile);
    }
    EXPECT_TRUE(direct == painted);
}

TEST(TileDirectly, RefusesWhatItCannotCopyAsItIs)
{
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(Qt::red);
    // Ten logical pixels at ratio 2 are twenty device pixels, so tile pixels cannot be copied one
    // to one.
    QImage scaled = MakeWindowImage({10, 10}, 2.0);
    scaled.fill(ToQColor(kPaper));
    const QImage before = scaled.copy();
    EXPECT_FALSE(TileDirectly(scaled, tile, QRegion(0, 0, 10, 10)));
    EXPECT_TRUE(scaled == before);
    QImage other = Paper(10, 10);
    // Sixteen-bit pixels have another layout than the target's, and a null tile has no pixels at
    // all.
    EXPECT_FALSE(TileDirectly(other, tile.convertToFormat(QImage::Format_RGB16), QRegion(0, 0, 10, 10)));
    EXPECT_FALSE(TileDirectly(other, QImage(), QRegion(0, 0, 10, 10)));
    EXPECT_TRUE(Marked(other).empty());
}

TEST(CRect, UnionIgnoresEmptyRectangles)
{
    const CRect a{1, 2, 5, 6};
    // If the empty rectangle at (0, 0) counted, the union would stretch to (0, 0) to (5, 6).
    EXPECT_EQ(a.United({}), a);
    EXPECT_EQ(CRect{}.United(a), a);
    EXPECT_EQ(a.United({4, 0, 9, 3}), (CRect{1, 0, 9, 6}));
    // Rectangles that do not meet give the plain empty rectangle, not an inverted one such as (7,
    // 7) to (5, 6).
    EXPECT_EQ(a.Intersected({7, 7, 9, 9}), CRect{});
}

} // namespace
} // namespace zantrel::test
