#pragma once

#include <string>
#include <vector>

#include "engine/Level.h"

namespace zantrel {

// The most levels a list holds, so that the level file, and what reading it
// takes, stays within a few megabytes.
inline constexpr int kMaxLevelCount = 10000;

// The ordered list of levels and the position of the current one. The
// operations work on the record of the level being played (the game
// controller's m_level) and say what changed, so that the window can bring its
// selector, caption and game into step. Selector item i is entry i.
class CLevelList {
  public:
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsValidPosition(int position) const { return position >= 0 && position < GetCount(); }
    bool IsFull() const { return GetCount() >= kMaxLevelCount; }
    // Throws std::out_of_range for a position that names no entry.
    const CLevel& GetAt(int position) const;
    std::vector<std::string> GetNames() const;

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    void Append(const CLevel& level);
    // Also makes position 0 current.
    void RemoveAll();

    // Always a valid position, or 0 when the list is empty.
    int GetCurrentLevel() const { return m_currentLevel; }
    // A position that names no entry (such as a stale "CurrentStyle") becomes 0.
    void SetCurrentLevel(int position);
    // Null when the list is empty.
    const CLevel* GetCurrentEntry() const;

    // The current entry takes the high scores won on it, unless it bears
    // another name than the level being played. True when it took them.
    bool StoreBackScores(const CLevel& playing);

    // A resumed game and the current entry of the same name: both take the
    // two tables merged (CLevel::MergeScoresFrom), so that neither a table
    // restored into the list nor one in the saved game loses a better score.
    // True when they bore the same name.
    bool MergeScores(CLevel& playing);

    // The selector chose an item: scores are stored back first, then a valid
    // item becomes the level being played and current. True when the window
    // has to update its caption and start a new game.
    bool ChooseLevel(int selectedItem, CLevel& playing);

    // Appends a level designed in the game design dialog (never built-in) and
    // makes it current and played, after the scores have been stored back.
    // Returns its position: the window appends its name and selects it. A
    // full list takes nothing and gives -1.
    int AddLevel(const CLevel& designed, CLevel& playing);

    // Removes the selected entry when neither it nor the level being played is
    // built-in and another entry would remain; entry 0 then becomes current and
    // played. No scores are stored back. True when the entry went: the window
    // removes the item, selects item 0 and starts a new game.
    bool DeleteLevel(int selectedItem, CLevel& playing);

  private:
    std::vector<CLevel> m_entries;
    int m_currentLevel = 0;
};

// Whether "Delete This Level" is enabled: only while a player's level is played.
bool IsDeleteLevelEnabled(const CLevel& playing);

// The record the game design dialog starts from when a level is added: the
// rules of the level being played, a fresh high-score table, the name given
// (the window's "New Level" in the player's language).
CLevel DraftNewLevel(const CLevel& playing, const std::string& name);

} // namespace zantrel
