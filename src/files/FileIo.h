#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zantrel {

// What reading a file found: no file at all, its content, or a file that is
// there but cannot be opened or read to its end (no permission, a folder, a
// pipe, a device, a failing disk).
enum class EFileState { Absent, Read, Unreadable };

struct CFileContents {
    EFileState state = EFileState::Absent;
    std::vector<std::uint8_t> bytes; // only when read
    bool longer = false;             // read: the file holds more than bytes
};

inline constexpr std::size_t kNoSizeLimit = std::numeric_limits<std::size_t>::max();

// How much of a file is read: never more than maxBytes; when sizeFromHeader is
// given, its first headerBytes say how long the whole file is (asked only
// once they are read), and no more than that is read.
struct CReadLimit {
    std::size_t maxBytes = kNoSizeLimit;
    std::size_t headerBytes = 0;
    std::function<std::size_t(std::span<const std::uint8_t> header)> sizeFromHeader = {};
};

// Reads a regular file only: anything else (a pipe, a device, a folder) is
// Unreadable, found so without an open that could wait. At most the limit is
// read; beyond it only one byte more, to tell whether the file is longer.
CFileContents ReadFileContents(const std::filesystem::path& path, const CReadLimit& limit);

// The whole file, or nothing when it cannot be read or is longer than maxBytes.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes = kNoSizeLimit);

// Writes to a temporary file "NAME.zantrel-tmp-PID-XXXXXX" beside the file and renames it
// over the old one, so that a failed or interrupted write leaves the old file as
// it was. A symbolic link is written through to its target, an existing file
// keeps its permissions, and the folder is synced after the rename so that the
// new name survives a power cut. A failure is reported on stderr with the file
// and the reason.
bool WriteFileReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// What mkstemp fills in for the temporary file of a write of path:
// "PATH.zantrel-tmp-PID-XXXXXX", PID this process's id.
std::string TemporaryFileTemplate(const std::filesystem::path& path);

// The name of a temporary file of fileName that the game writing it as
// process pid makes: "NAME.zantrel-tmp-PID-" and six letters or digits.
bool IsTemporaryFileName(const std::string& entry, const std::string& fileName, long& pid);

// Removes the temporary files that interrupted writes left in the folder:
// regular files named by IsTemporaryFileName after a file isGameFile accepts
// (or the folder probe) whose process is no longer alive. Meant for the start,
// before this game writes anything, so a name bearing this process's own id is
// a leftover too.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                  const std::function<bool(const std::string&)>& isGameFile);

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
