/*
 * Reads and writes whole files through POSIX descriptors, reporting failure as an empty optional
 * or false. Writing goes through a temporary file that takes the target's name only after its
 * bytes are written, synced and closed.
 */
#include "FileIo.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zantrel {

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path)
{
    // Plain POSIX reads: a folder or a failing disk gives nothing, never an exception.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

bool WriteFileReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp-XXXXXX";
    std::string pattern = temporary.string();
    // mkstemp fills in the X's in place, so pattern then holds the real name for the rename or the
    // removal.
    int fd = mkstemp(pattern.data());
    if (fd < 0)
        return false;
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0)
            ok = false;
        else
            written += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the target name on
    // incomplete contents.
    ok = ok && ::fsync(fd) == 0;
    // mkstemp makes the file private; a saved file gets the usual permissions.
    ok = ok && ::fchmod(fd, 0644) == 0;
    // close stands first in the expression so that it runs even after an earlier failure.
    ok = (::close(fd) == 0) && ok;
    std::error_code error;
    if (ok)
        std::filesystem::rename(pattern, path, error);
    if (!ok || error) {
        std::filesystem::remove(pattern, error);
        return false;
    }
    return true;
}

} // namespace zantrel
