#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace zantrel {

// The whole file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);

// Writes to a temporary file in the same folder and renames it over the old
// one, so that a failed or interrupted write leaves the old file as it was.
bool WriteFileReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace zantrel
