#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FileExchange.h"
#include "engine/Replay.h"

namespace zantrel {

// The folder in the game folder that holds one recording per high-score entry.
inline constexpr const char* kReplayFolderName = "replays";
// The recording of the game in progress when the game ended, so that a saved
// game goes on being recorded at the next start. Not a table's: never pruned.
inline constexpr const char* kRecordingInProgressName = "in-progress.txt";
// Recordings larger than this are not read: no game comes near it.
inline constexpr std::size_t kMaxReplayFileSize = 16 * 1024 * 1024;

// The text of a recording, "zantrel-replay 1" first (docs/replays.md).
std::string FormatReplay(const CReplay& replay);
// The recording a text holds, or nothing when it is damaged: then problem
// says where and why.
std::optional<CReplay> ParseReplay(std::string_view text, std::string* problem = nullptr);

struct CReplayFile {
    EFileCondition condition = EFileCondition::Absent;
    std::optional<CReplay> replay; // only when read whole
    std::string problem;           // why a damaged file is damaged
};

CReplayFile LoadReplayFile(const std::filesystem::path& file);
// Written by atomic replace, the folder made first if need be. False when it
// cannot be written.
bool StoreReplayFile(const std::filesystem::path& file, const CReplay& replay);

// The name of the recording of one table entry: the level's rules and name,
// the score and its place among equal scores ("1a2b3c4d-1234-1.txt"). Equal
// scores keep their order as the table moves, so the name stays the entry's.
// Empty for an entry of no score, which has none.
std::string ReplayFileName(const CLevel& level, const CHighScoreTable& table, int entry);
// Whether a file in the replays folder is named as a recording.
bool IsReplayFileName(const std::string& name);

// The names the entries of these levels' tables claim.
std::set<std::string> ClaimedReplayNames(const std::vector<CLevel>& levels);
// Removes the recordings in the game folder's replays folder that no entry
// claims. Other files there are left alone.
void PruneReplays(const std::filesystem::path& gameFolder, const std::set<std::string>& claimed);

} // namespace zantrel
