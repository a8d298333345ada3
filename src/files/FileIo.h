#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zantrel {

// What reading a file found: no file at all, its whole content, or a file that
// is there but cannot be opened or read to its end (no permission, a folder, a
// failing disk).
enum class EFileState { Absent, Read, Unreadable };

struct CFileContents {
    EFileState state = EFileState::Absent;
    std::vector<std::uint8_t> bytes; // only when read
};

CFileContents ReadFileContents(const std::filesystem::path& path);

// The whole file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);

// Writes to a temporary file "NAME.tmp-XXXXXX" beside the file and renames it
// over the old one, so that a failed or interrupted write leaves the old file as
// it was. A symbolic link is written through to its target, an existing file
// keeps its permissions, and the folder is synced after the rename so that the
// new name survives a power cut. A failure is reported on stderr with the file
// and the reason.
bool WriteFileReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Removes the temporary files that interrupted writes of these files left in
// the folder. Only safe while no other process writes there.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                  const std::vector<std::string>& fileNames);

// Whether a new file can be created, written and synced in the folder (the
// probe goes again). On false, reason says why.
bool CanWriteInFolder(const std::filesystem::path& folder, std::string& reason);

// How many kept copies of one damaged file stay; older ones go.
inline constexpr int kKeptDamagedCopies = 3;

// "NAME.damaged-YYYYMMDD-HHMMSS" in the local time of when.
std::string DamagedCopyName(const std::string& fileName, std::time_t when);

// The name KeepDamagedCopy would use now for copyName in the folder: copyName,
// or with "-2", "-3" and so on appended when it is taken.
std::string FreeCopyName(const std::filesystem::path& folder, const std::string& copyName);

// Keeps the file's present content under copyName in the same folder, without
// touching the file itself, and never over an existing file: when the name is
// taken, "-2", "-3" and so on are appended. Then only the newest
// kKeptDamagedCopies copies of that file stay. Returns the copy, or nothing
// when none could be made.
std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& file,
                                                     const std::string& copyName);

} // namespace zantrel
