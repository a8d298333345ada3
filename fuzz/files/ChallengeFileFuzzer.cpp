// Feeds arbitrary bytes to the "challenge.sav" reader. Every day it takes is a
// real day, and the tables come back unchanged through the writer; a file it
// reads whole is as long as what the writer makes of it (the writer puts the
// days in order and zeros behind the names, which the reader does not read).

#include <cstdint>
#include <cstdlib>

#include "engine/Archive.h"
#include "files/ChallengeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zantrel::CChallengeTables tables;
    zantrel::CArchive loading({data, size});
    const bool whole = zantrel::LoadChallengeTables(loading, tables);
    for (const auto& [date, table] : tables)
        if (!zantrel::IsValidDate(date))
            std::abort();
    zantrel::CArchive storing;
    zantrel::StoreChallengeTables(storing, tables);
    if (whole && storing.Buffer().size() != size)
        std::abort();
    zantrel::CChallengeTables again;
    zantrel::CArchive reloading(storing.Buffer());
    if (!zantrel::LoadChallengeTables(reloading, again) || again.size() != tables.size())
        std::abort();
    for (const auto& [date, table] : tables)
        if (again.at(date).scores != table.scores || again.at(date).names != table.names)
            std::abort();
    return 0;
}
