#include "BackgroundPatterns.h"

#include "PatternPictures.h"

namespace zantrel {

std::array<QImage, kPatternCount> g_patterns;
int g_backgroundPattern = 0;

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

void LoadBackgroundPatterns()
{
    if (!g_patterns[0].isNull())
        return;
    for (int i = 0; i < kPatternCount; ++i)
        g_patterns[i] = MakeBackgroundPattern(i);
}

QImage MakeBackgroundPattern(int index)
{
    const CPatternRecipe& recipe = kRecipes.at(index);
    return recipe.draw(recipe.width, recipe.height);
}

} // namespace zantrel
