// Feeds arbitrary bytes to the "prefs.sav" reader. Whatever it takes must be
// usable: a pattern index 0 to 6, colours without a top byte; and a record that
// read whole must come back unchanged through the writer.

#include <cstdint>
#include <cstdlib>

#include "engine/Archive.h"
#include "files/PrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zantrel::CPrefsRecord prefs;
    zantrel::CArchive loading({data, size});
    bool whole = zantrel::ExchangePrefs(loading, prefs);
    if (prefs.backgroundPattern < 0 || prefs.backgroundPattern >= zantrel::kBackgroundPatternCount)
        std::abort();
    for (std::uint32_t colour : prefs.colours) {
        if (colour > 0x00FFFFFFu)
            std::abort();
    }
    if (whole) {
        zantrel::CArchive storing;
        zantrel::ExchangePrefs(storing, prefs);
        zantrel::CPrefsRecord again;
        zantrel::CArchive reloading(storing.Buffer());
        if (!zantrel::ExchangePrefs(reloading, again) || !(again == prefs))
            std::abort();
    }
    return 0;
}
