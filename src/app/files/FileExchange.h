#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace zantrel {

class CArchive;

// Runs a store/load routine over one file. Storing hands the routine a storing
// archive and writes what it produced with WriteFileReplacing; loading hands it
// the whole file. A file that cannot be read or written gives false, silently.
// The routine returns whether its data was complete.
bool ExchangeFileBytes(bool store, const std::filesystem::path& file,
                       const std::function<bool(CArchive&)>& exchange);

} // namespace zantrel
