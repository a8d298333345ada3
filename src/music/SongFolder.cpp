/*
 * Lists a folder's regular files by name; a folder that cannot be opened gives an empty list, and
 * an error midway keeps the names found so far.
 */
#include "SongFolder.h"

#include <filesystem>
#include <system_error>

namespace zantrel {

std::vector<std::string> CSongFolder::FileNames(const std::string& folder) const
{
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry(folder.empty() ? fs::path("/") : fs::path(folder), error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        // Kept apart from the loop's error, so an unreadable entry is skipped without ending the
        // listing.
        std::error_code statError;
        if (entry->is_regular_file(statError))
            names.push_back(entry->path().filename().string());
    }
    return names;
}

} // namespace zantrel
