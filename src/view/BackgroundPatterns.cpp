#include "BackgroundPatterns.h"

#include <atomic>
#include <future>
#include <mutex>
#include <system_error>

#include "PatternPictures.h"

namespace zantrel {

namespace {

struct CPatternRecipe {
    int width;
    int height;
    QImage (*draw)(int width, int height);
};

constexpr std::array<CPatternRecipe, kBackgroundPatternCount> kRecipes = {{
    {128, 128, DrawStoneSlabs},
    {128, 128, DrawMarbledRipples},
    {96, 96, DrawContourBands},
    {128, 128, DrawGreenSpeckle},
    {128, 128, DrawPurpleSpeckle},
    {96, 96, DrawGreenGrain},
    {92, 90, DrawWoodGrain},
}};

struct CTile {
    std::once_flag drawing;
    std::atomic<bool> drawn = false;
};

std::array<QImage, kBackgroundPatternCount>& DrawnTiles()
{
    static std::array<QImage, kBackgroundPatternCount> tiles;
    return tiles;
}

CTile& TileState(int index)
{
    static std::array<CTile, kBackgroundPatternCount> states;
    return states.at(static_cast<std::size_t>(index));
}

} // namespace

const QImage& BackgroundPatternTile(int index)
{
    CTile& state = TileState(index);
    QImage& tile = DrawnTiles().at(index);
    // A caller that comes while another thread draws the tile waits for it.
    std::call_once(state.drawing, [&] {
        tile = MakeBackgroundPattern(index);
        state.drawn = true;
    });
    return tile;
}

bool IsBackgroundPatternTileDrawn(int index)
{
    return TileState(index).drawn;
}

void PrepareBackgroundPatternTile(int index)
{
    static std::array<std::future<void>, kBackgroundPatternCount> drawings;
    std::future<void>& drawing = drawings.at(static_cast<std::size_t>(index));
    if (drawing.valid() || IsBackgroundPatternTileDrawn(index))
        return;
    try {
        drawing = std::async(std::launch::async, [index] { BackgroundPatternTile(index); });
    } catch (const std::system_error&) {
        // No thread to be had: the tile is drawn when it is first needed.
    }
}

const std::array<QImage, kBackgroundPatternCount>& BackgroundPatternTiles()
{
    for (int i = 0; i < kBackgroundPatternCount; ++i)
        BackgroundPatternTile(i);
    return DrawnTiles();
}

QImage MakeBackgroundPattern(int index)
{
    const CPatternRecipe& recipe = kRecipes.at(index);
    return recipe.draw(recipe.width, recipe.height);
}

} // namespace zantrel
