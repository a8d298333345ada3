#include "FileIo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <signal.h>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zantrel {

namespace {

// No player names a file so: the game's name and the writer's process id.
constexpr const char* kTemporaryInfix = ".zantrel-tmp-";
constexpr std::size_t kTemporaryRandomLength = 6; // mkstemp's XXXXXX
constexpr std::size_t kChunkSize = 65536;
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

bool IsLiveProcess(long pid)
{
    if (pid <= 0 || pid == static_cast<long>(::getpid()))
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

CFileContents Unreadable()
{
    CFileContents contents;
    contents.state = EFileState::Unreadable;
    return contents;
}

// Opens a regular file for reading, or gives -1 with what was found. The kind
// is looked at before the open, and the open itself cannot wait (a pipe that
// took the name meanwhile), so nothing but a regular file is ever read.
int OpenRegularFile(const std::filesystem::path& path, EFileState& found)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        found = (errno == ENOENT || errno == ENOTDIR) ? EFileState::Absent : EFileState::Unreadable;
        return -1;
    }
    found = EFileState::Unreadable;
    if (!S_ISREG(info.st_mode))
        return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            found = EFileState::Absent;
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    found = EFileState::Read;
    return fd;
}

// Appends up to count bytes; false on a read error. Fewer at the end of the file.
bool ReadUpTo(int fd, std::size_t count, std::vector<std::uint8_t>& bytes)
{
    std::uint8_t chunk[kChunkSize];
    while (count > 0) {
        const ssize_t n = ::read(fd, chunk, std::min(count, sizeof chunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.insert(bytes.end(), chunk, chunk + n);
        count -= static_cast<std::size_t>(n);
    }
    return true;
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

// A copy of the file's bytes under a new name, a chunk at a time; false when
// the name is taken (errno EEXIST) or the copy cannot be made.
bool CopyBytesExclusively(const std::filesystem::path& source, const std::filesystem::path& copy)
{
    EFileState found = EFileState::Absent;
    const int in = OpenRegularFile(source, found);
    if (in < 0) {
        errno = EACCES;
        return false;
    }
    const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        errno = error;
        return false;
    }
    bool ok = true;
    for (;;) {
        std::vector<std::uint8_t> chunk;
        if (!ReadUpTo(in, kChunkSize, chunk)) {
            ok = false;
            break;
        }
        if (chunk.empty())
            break;
        if (!WriteAll(out, chunk)) {
            ok = false;
            break;
        }
    }
    ok = ok && ::fsync(out) == 0;
    const int error = errno;
    ::close(in);
    ::close(out);
    if (!ok) {
        ::unlink(copy.c_str());
        errno = error == EEXIST ? EIO : error;
    }
    return ok;
}

} // namespace

std::string TemporaryFileTemplate(const std::filesystem::path& path)
{
    return path.string() + kTemporaryInfix + std::to_string(::getpid()) + "-" +
           std::string(kTemporaryRandomLength, 'X');
}

CFileContents ReadFileContents(const std::filesystem::path& path, const CReadLimit& limit)
{
    // Plain POSIX reads: a folder or a failing disk gives a state, never an exception.
    CFileContents contents;
    const int fd = OpenRegularFile(path, contents.state);
    if (fd < 0)
        return contents;
    std::size_t size = limit.maxBytes;
    bool ok = true;
    if (limit.sizeFromHeader) {
        const std::size_t header = std::min(limit.headerBytes, size);
        ok = ReadUpTo(fd, header, contents.bytes);
        if (ok && contents.bytes.size() == header)
            size = std::min(size, std::max(header, limit.sizeFromHeader(contents.bytes)));
    }
    ok = ok && ReadUpTo(fd, size - contents.bytes.size(), contents.bytes);
    std::vector<std::uint8_t> beyond;
    ok = ok && (contents.bytes.size() < size || ReadUpTo(fd, 1, beyond));
    ::close(fd);
    if (!ok)
        return Unreadable();
    contents.longer = !beyond.empty();
    return contents;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes)
{
    CFileContents contents = ReadFileContents(path, {.maxBytes = maxBytes});
    if (contents.state != EFileState::Read || contents.longer)
        return std::nullopt;
    return std::move(contents.bytes);
}

bool WriteFileReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Replacing a link would leave its target stale: the target is what gets replaced.
    const std::filesystem::path target = FollowLinks(path);
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : kNewFileMode;

    std::string temporary = TemporaryFileTemplate(target);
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

bool IsTemporaryFileName(const std::string& entry, const std::string& fileName, long& pid)
{
    const std::string prefix = fileName + kTemporaryInfix;
    if (entry.size() <= prefix.size() + 1 + kTemporaryRandomLength ||
        entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::size_t randomAt = entry.size() - kTemporaryRandomLength;
    const std::string digits = entry.substr(prefix.size(), randomAt - 1 - prefix.size());
    constexpr std::size_t kMaxPidDigits = 10;
    if (entry[randomAt - 1] != '-' || digits.empty() || digits.size() > kMaxPidDigits ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }) ||
        !std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(randomAt), entry.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; }))
        return false;
    pid = std::stol(digits);
    return true;
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder,
                                  const std::function<bool(const std::string&)>& isGameFile)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::size_t infix = name.find(kTemporaryInfix);
        if (infix == std::string::npos)
            continue;
        const std::string file = name.substr(0, infix);
        long pid = 0;
        const bool ours =
            (file == kFolderProbeName || isGameFile(file)) && IsTemporaryFileName(name, file, pid);
        if (ours && !IsLiveProcess(pid) && IsRegularFile(entry))
            std::filesystem::remove(entry.path(), error);
    }
}

bool CanWriteInFolder(const std::filesystem::path& folder, std::string& reason)
{
    std::string probe = TemporaryFileTemplate(folder / kFolderProbeName);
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
