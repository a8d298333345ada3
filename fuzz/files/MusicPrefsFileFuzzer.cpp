// Feeds arbitrary bytes to the "V3PREFS.SAV" reader. The folder it takes can
// never be longer than the file, and settings that read whole must come back
// unchanged through the writer.

#include <cstdint>
#include <cstdlib>

#include "engine/Archive.h"
#include "files/MusicPrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zantrel::CMusicPrefs prefs;
    zantrel::CArchive loading({data, size});
    bool whole = zantrel::LoadMusicPrefs(loading, prefs);
    if (prefs.player.folder != "songs" && prefs.player.folder.size() + 20 > size)
        std::abort();
    if (whole) {
        zantrel::CArchive storing;
        zantrel::StoreMusicPrefs(storing, prefs);
        zantrel::CMusicPrefs again;
        again.musicOn = !prefs.musicOn;
        zantrel::CArchive reloading(storing.Buffer());
        if (!zantrel::LoadMusicPrefs(reloading, again) || !(again == prefs))
            std::abort();
    }
    return 0;
}
