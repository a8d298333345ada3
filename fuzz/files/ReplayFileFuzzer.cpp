// Feeds arbitrary text to the recording reader. A text it takes must come back
// unchanged through the writer, and playing it must end without a fault, as
// the verifier and the window do with any file they are given.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Replay.h"
#include "files/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<zantrel::CReplay> replay = zantrel::ParseReplay(text, &problem);
    if (!replay) {
        if (problem.empty())
            std::abort(); // a damaged text always says why
        return 0;
    }
    const std::optional<zantrel::CReplay> again = zantrel::ParseReplay(zantrel::FormatReplay(*replay));
    if (!again || !(*again == *replay))
        std::abort();
    const zantrel::CReplayOutcome outcome = zantrel::PlayReplay(*replay);
    if (outcome.score < 0)
        std::abort();
    return 0;
}
