#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zantrel::test {

// A new, empty folder in the system's temporary folder, named prefix-XXXXXX
// with the X's made unique. Throws when none can be made.
inline std::filesystem::path MakeTemporaryFolder(std::string_view prefix)
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder for " + std::string(prefix));
    return pattern;
}

} // namespace zantrel::test
