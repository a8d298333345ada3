#include "BackgroundPatterns.h"

#include "PatternPictures.h"

namespace zantrel {

namespace {

struct CPatternRecipe {
    int width;
    int height;
    QImage (*draw)(int width, int height);
};

constexpr std::array<CPatternRecipe, kPatternCount> kRecipes = {{
    {128, 128, DrawStoneSlabs},
    {128, 128, DrawMarbledRipples},
    {96, 96, DrawContourBands},
    {128, 128, DrawGreenSpeckle},
    {128, 128, DrawPurpleSpeckle},
    {96, 96, DrawGreenGrain},
    {92, 90, DrawWoodGrain},
}};

std::array<QImage, kPatternCount>& DrawnTiles()
{
    static std::array<QImage, kPatternCount> tiles;
    return tiles;
}

} // namespace

const QImage& BackgroundPatternTile(int index)
{
    QImage& tile = DrawnTiles().at(index);
    if (tile.isNull())
        tile = MakeBackgroundPattern(index);
    return tile;
}

bool IsBackgroundPatternTileDrawn(int index)
{
    return !DrawnTiles().at(index).isNull();
}

const std::array<QImage, kPatternCount>& BackgroundPatternTiles()
{
    for (int i = 0; i < kPatternCount; ++i)
        BackgroundPatternTile(i);
    return DrawnTiles();
}

QImage MakeBackgroundPattern(int index)
{
    const CPatternRecipe& recipe = kRecipes.at(index);
    return recipe.draw(recipe.width, recipe.height);
}

} // namespace zantrel
