// Feeds arbitrary bytes to the MIDI file reader the music player checks every
// song with. A file it takes must have as many tracks as its header says, and
// a length that is a number of seconds.

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "audio/MidiSummary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<zantrel::CMidiSummary> summary = zantrel::SummariseMidi({data, size});
    if (!summary)
        return 0;
    const int declaredTracks = size >= 12 ? data[10] << 8 | data[11] : -1;
    if (summary->tracks != declaredTracks || summary->notes < 0 || !std::isfinite(summary->seconds) ||
        summary->seconds < 0)
        std::abort();
    return 0;
}
