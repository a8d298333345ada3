#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FileExchange.h"

namespace zantrel {

// What the start-up reads found of the game's files, and so what the exit
// write may do with each: a file that was read whole or was absent is
// replaced; a damaged one is first kept beside itself under
// "NAME.damaged-YYYYMMDD-HHMMSS" (the time of the start); one that could not
// be read at all is never replaced. The same holds for the saves while the
// game runs, which the keeper tells apart from what is already on disk.
class CFileKeeper {
  public:
    struct CDamagedFile {
        std::string fileName;
        std::string copyName; // where the exit write keeps it
        bool operator==(const CDamagedFile&) const = default;
    };

    CFileKeeper(std::filesystem::path folder, std::time_t startTime);

    void Found(const std::string& fileName, EFileCondition condition);

    // Just before the exit write of the file: keeps a damaged file's copy
    // first. False when the file must stay as it is (unreadable, or a copy
    // could not be made), with a line on stderr.
    bool MayReplace(const std::string& fileName);

    // MayReplace, then the bytes written in place of the file. True when they
    // were; they are then what the file holds.
    bool Write(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
    // Whether the file holds these bytes as far as the game knows: the last
    // written, or those noted as what the game started with.
    bool Holds(const std::string& fileName, const std::vector<std::uint8_t>& bytes) const;
    void NoteHeld(const std::string& fileName, std::vector<std::uint8_t> bytes);

    std::vector<CDamagedFile> DamagedFiles() const;
    std::vector<std::string> UnreadableFiles() const;

  private:
    std::filesystem::path m_folder;
    std::time_t m_startTime;
    std::map<std::string, EFileCondition> m_found;
    std::map<std::string, std::string> m_copyNames; // of the damaged files, chosen at start-up
    std::map<std::string, std::vector<std::uint8_t>> m_held;
};

} // namespace zantrel
