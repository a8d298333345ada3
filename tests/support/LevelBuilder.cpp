/*
 * Builds a level from a default one by overwriting the fields a test names.
 */
#include "LevelBuilder.h"

namespace zantrel::test {

CLevel MakeLevel(const CLevelFields& fields)
{
    CLevel level;
    if (fields.name)
        level.SetName(*fields.name);
    // What counts is whether a value was given: an explicit 0 is written, an empty optional keeps
    // the default.
    auto take = [](std::int32_t& field, const std::optional<int>& value) {
        if (value)
            field = *value;
    };
    take(level.m_shapeSet, fields.shapeSet);
    take(level.m_twoColourPercent, fields.twoColour);
    take(level.m_evilPercent, fields.evil);
    take(level.m_colourCount, fields.colours);
    take(level.m_boardSize, fields.board);
    take(level.m_rectWidth, fields.rectWidth);
    take(level.m_rectHeight, fields.rectHeight);
    level.m_extraEvil = fields.extraEvil;
    level.m_builtIn = fields.builtIn;
    return level;
}

} // namespace zantrel::test
