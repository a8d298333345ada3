#include "FileIo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zantrel {

namespace {

constexpr const char* kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryRandomLength = 6; // mkstemp's XXXXXX
constexpr const char* kFolderProbeName = "zantrel-probe";
constexpr const char* kDamagedInfix = ".damaged-";
constexpr mode_t kNewFileMode = 0644;
constexpr int kMaxCopyNumber = 99;

// A copy's name when copyName is taken number - 1 times over: "-2", "-3" and so on.
std::string NumberedCopyName(const std::string& copyName, int number)
{
    return number == 1 ? copyName : copyName + "-" + std::to_string(number);
}

// The file a chain of symbolic links ends at (which need not exist yet).
std::filesystem::path FollowLinks(std::filesystem::path path)
{
    constexpr int kMaxLinks = 40; // as the kernel allows
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error))
            return path;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

void ReportWriteFailure(const std::filesystem::path& path, int error)
{
    std::cerr << "zantrel: could not write " << path << ": " << std::strerror(error) << '\n';
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename in the folder durable. Best effort: some file systems cannot sync a folder.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool IsTemporaryFileOf(const std::string& entry, const std::string& fileName)
{
    const std::string prefix = fileName + kTemporarySuffix;
    if (entry.size() != prefix.size() + kTemporaryRandomLength ||
        entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool IsRegularFile(const std::filesystem::directory_entry& entry)
{
    std::error_code error;
    return entry.symlink_status(error).type() == std::filesystem::file_type::regular;
}

// Orders kept copies oldest first: by their time stamp, then by the number
// appended when a name was taken ("-2" after none).
struct CCopyAge {
    std::string stamp;
    int number = 1;
    std::filesystem::path path;
    bool operator<(const CCopyAge& other) const
    {
        return stamp != other.stamp ? stamp < other.stamp : number < other.number;
    }
};

void RemoveOldDamagedCopies(const std::filesystem::path& folder, const std::string& fileName,
                            const std::filesystem::path& newest)
{
    constexpr std::size_t kStampLength = 15; // YYYYMMDD-HHMMSS
    const std::string prefix = fileName + kDamagedInfix;
    std::vector<CCopyAge> copies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0 || !IsRegularFile(entry) || entry.path() == newest)
            continue;
        CCopyAge copy;
        copy.stamp = name.substr(prefix.size(), kStampLength);
        const std::string rest = name.substr(std::min(name.size(), prefix.size() + kStampLength));
        copy.number = rest.size() > 1 && rest[0] == '-' ? std::atoi(rest.c_str() + 1) : 1;
        copy.path = entry.path();
        copies.push_back(copy);
    }
    std::sort(copies.begin(), copies.end());
    const std::size_t keep = kKeptDamagedCopies - 1; // besides the newest
    for (std::size_t i = 0; i + keep < copies.size(); ++i)
        std::filesystem::remove(copies[i].path, error);
}

// A copy of the file's bytes under a new name; false when the name is taken
// (errno EEXIST) or the copy cannot be made.
bool CopyBytesExclusively(const std::filesystem::path& source, const std::filesystem::path& copy)
{
    CFileContents contents = ReadFileContents(source);
    if (contents.state != EFileState::Read) {
        errno = EACCES;
        return false;
    }
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd < 0)
        return false;
    const bool ok = WriteAll(fd, contents.bytes) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(copy.c_str());
        errno = error == EEXIST ? EIO : error;
    }
    return ok;
}

} // namespace

CFileContents ReadFileContents(const std::filesystem::path& path)
{
    // Plain POSIX reads: a folder or a failing disk gives a state, never an exception.
    CFileContents contents;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        contents.state = (errno == ENOENT || errno == ENOTDIR) ? EFileState::Absent : EFileState::Unreadable;
        return contents;
    }
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            contents.bytes.clear();
            contents.state = EFileState::Unreadable;
            return contents;
        }
        if (n == 0)
            break;
        contents.bytes.insert(contents.bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    contents.state = EFileState::Read;
    return contents;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path)
{
    CFileContents contents = ReadFileContents(path);
    if (contents.state != EFileState::Read)
        return std::nullopt;
    return std::move(contents.bytes);
}

bool WriteFileReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Replacing a link would leave its target stale: the target is what gets replaced.
    const std::filesystem::path target = FollowLinks(path);
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : kNewFileMode;

    std::string temporary = target.string() + kTemporarySuffix + std::string(kTemporaryRandomLength, 'X');
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        ReportWriteFailure(path, errno);
        return false;
    }
    // mkstemp makes the file private; the new file gets the old one's permissions.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0 && ::fchmod(fd, mode) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        ReportWriteFailure(path, error);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                  const std::vector<std::string>& fileNames)
{
    std::vector<std::string> names = fileNames;
    names.push_back(kFolderProbeName);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const bool ours = std::any_of(names.begin(), names.end(), [&name](const std::string& file) {
            return IsTemporaryFileOf(name, file);
        });
        if (ours && IsRegularFile(entry))
            std::filesystem::remove(entry.path(), error);
    }
}

bool CanWriteInFolder(const std::filesystem::path& folder, std::string& reason)
{
    std::string probe =
        (folder / kFolderProbeName).string() + kTemporarySuffix + std::string(kTemporaryRandomLength, 'X');
    const int fd = mkstemp(probe.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    // A full disk may still create an empty file, so a block is written and synced.
    const std::vector<std::uint8_t> block(4096, 0);
    const bool ok = WriteAll(fd, block) && ::fsync(fd) == 0;
    if (!ok)
        reason = std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return ok;
}

std::string DamagedCopyName(const std::string& fileName, std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return fileName + kDamagedInfix + stamp;
}

std::string FreeCopyName(const std::filesystem::path& folder, const std::string& copyName)
{
    for (int number = 1; number <= kMaxCopyNumber; ++number) {
        const std::string name = NumberedCopyName(copyName, number);
        std::error_code error;
        if (std::filesystem::symlink_status(folder / name, error).type() ==
            std::filesystem::file_type::not_found)
            return name;
    }
    return copyName;
}

std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& file,
                                                     const std::string& copyName)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::filesystem::path source = FollowLinks(file);
    for (int number = 1; number <= kMaxCopyNumber; ++number) {
        const std::filesystem::path copy = folder / NumberedCopyName(copyName, number);
        // A second name for the same bytes costs nothing; where no link can be
        // made (another file system, another owner's file) the bytes are copied.
        bool kept = ::link(source.c_str(), copy.c_str()) == 0;
        if (!kept && errno != EEXIST)
            kept = CopyBytesExclusively(source, copy);
        if (kept) {
            SyncFolder(folder);
            RemoveOldDamagedCopies(folder, file.filename().string(), copy);
            return copy;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace zantrel
