// Feeds arbitrary bytes to the "gsdata.sav" reader. It must keep every whole
// record the bytes hold (whatever the count says), each level must become
// playable when it is played, and the list must come back unchanged through
// the writer.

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
    const bool whole = zantrel::LoadLevels(loading, levels);
    const std::size_t recordBytes = size < 8 ? 0 : size - 8;
    const std::size_t present = recordBytes / zantrel::CLevel::kRecordSize;
    if (static_cast<std::size_t>(levels.GetCount()) > present)
        std::abort();
    // Fewer only when the count asks for fewer, and then the file is not whole.
    if (static_cast<std::size_t>(levels.GetCount()) < present && whole)
        std::abort();
    if (whole && recordBytes != present * zantrel::CLevel::kRecordSize)
        std::abort();
    for (const zantrel::CLevel& level : levels) {
        const zantrel::CLevel playable = level.Playable();
        if (!playable.HasValidRules() || level.GetName().size() > 39 || playable.GetName() != level.GetName())
            std::abort();
    }
    zantrel::CArchive storing;
    zantrel::StoreLevels(storing, levels);
    zantrel::CLevelList again;
    zantrel::CArchive reloading(storing.Buffer());
    if (!zantrel::LoadLevels(reloading, again) || again.GetCount() != levels.GetCount())
        std::abort();
    for (int i = 0; i < levels.GetCount(); ++i) {
        if (!SameLevel(levels.GetAt(i), again.GetAt(i)))
            std::abort();
    }
    return 0;
}
