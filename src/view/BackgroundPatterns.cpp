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

struct CTileStore {
    std::array<QImage, kBackgroundPatternCount> tiles;
    std::array<CTile, kBackgroundPatternCount> states;
    // Last, so that at exit a drawing still under way ends before the tiles go.
    std::array<std::future<void>, kBackgroundPatternCount> drawings;
};

CTileStore& TileStore()
{
    static CTileStore store;
    return store;
}

} // namespace

const QImage& BackgroundPatternTile(int index)
{
    CTileStore& store = TileStore();
    CTile& state = store.states.at(static_cast<std::size_t>(index));
    QImage& tile = store.tiles.at(static_cast<std::size_t>(index));
    // A caller that comes while another thread draws the tile waits for it.
    std::call_once(state.drawing, [&] {
        tile = MakeBackgroundPattern(index);
        state.drawn = true;
    });
    return tile;
}

bool IsBackgroundPatternTileDrawn(int index)
{
    return TileStore().states.at(static_cast<std::size_t>(index)).drawn;
}

void PrepareBackgroundPatternTile(int index)
{
    std::future<void>& drawing = TileStore().drawings.at(static_cast<std::size_t>(index));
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
    return TileStore().tiles;
}

QImage MakeBackgroundPattern(int index)
{
    const CPatternRecipe& recipe = kRecipes.at(index);
    return recipe.draw(recipe.width, recipe.height);
}

} // namespace zantrel
