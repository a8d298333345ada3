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

} // namespace

const std::array<QImage, kPatternCount>& BackgroundPatternTiles()
{
    static const std::array<QImage, kPatternCount> tiles = [] {
        std::array<QImage, kPatternCount> drawn;
        for (int i = 0; i < kPatternCount; ++i)
            drawn[i] = MakeBackgroundPattern(i);
        return drawn;
    }();
    return tiles;
}

QImage MakeBackgroundPattern(int index)
{
    const CPatternRecipe& recipe = kRecipes.at(index);
    return recipe.draw(recipe.width, recipe.height);
}

} // namespace zantrel
