// Feeds arbitrary bytes to the "gsdata.sav" reader. Every level it keeps must
// have rules the game can play, no more records than the bytes hold, and the
// list must come back unchanged through the writer.

#include <cstdint>
#include <cstdlib>

#include "engine/Archive.h"
#include "engine/Level.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"

namespace {

// Equal as far as the game can tell: bytes behind a name's zero do not count.
bool SameLevel(const zantrel::CLevel& a, const zantrel::CLevel& b)
{
    zantrel::CHighScoreTable tableA = a.GetHighScores();
    zantrel::CHighScoreTable tableB = b.GetHighScores();
    return a.m_shapeSet == b.m_shapeSet && a.m_twoColourPercent == b.m_twoColourPercent &&
           a.m_evilPercent == b.m_evilPercent && a.m_colourCount == b.m_colourCount &&
           a.m_boardSize == b.m_boardSize && a.m_rectWidth == b.m_rectWidth &&
           a.m_rectHeight == b.m_rectHeight && a.m_extraEvil == b.m_extraEvil && a.m_builtIn == b.m_builtIn &&
           tableA.names == tableB.names && tableA.scores == tableB.scores && a.m_reserved == b.m_reserved &&
           a.GetName() == b.GetName();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zantrel::CLevelList levels;
    zantrel::CArchive loading({data, size});
    zantrel::ExchangeLevels(loading, levels);
    std::size_t recordBytes = size < 8 ? 0 : size - 8;
    if (static_cast<std::size_t>(levels.GetCount()) > recordBytes / zantrel::CLevel::kRecordSize)
        std::abort();
    for (const zantrel::CLevel& level : levels) {
        if (!level.HasValidRules() || level.GetName().size() > 39)
            std::abort();
    }
    zantrel::CArchive storing;
    zantrel::ExchangeLevels(storing, levels);
    zantrel::CLevelList again;
    zantrel::CArchive reloading(storing.Buffer());
    if (!zantrel::ExchangeLevels(reloading, again) || again.GetCount() != levels.GetCount())
        std::abort();
    for (int i = 0; i < levels.GetCount(); ++i) {
        if (!SameLevel(levels.GetAt(i), again.GetAt(i)))
            std::abort();
    }
    return 0;
}
