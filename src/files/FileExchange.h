#pragma once

#include <filesystem>
#include <functional>

namespace zantrel {

class CArchive;

// Reads the whole file into a loading archive and hands it to load. False when
// the file cannot be read, or when load says its data was incomplete.
bool LoadFileBytes(const std::filesystem::path& file, const std::function<bool(CArchive&)>& load);

// Hands store a storing archive and writes what it produced with
// WriteFileReplacing. False when store fails or the file cannot be written;
// the file on disk is then as it was.
bool StoreFileBytes(const std::filesystem::path& file, const std::function<bool(CArchive&)>& store);

} // namespace zantrel
