/*
 * Keeps the levels in order with one current position, while the level being played is a separate
 * copy owned by the caller. Scores pass between that copy and the current entry. ChooseLevel and
 * AddLevel therefore store them back before moving m_currentLevel, as they would otherwise be
 * offered to the wrong entry.
 */
#include "LevelList.h"

namespace zantrel {

const CLevel& CLevelList::GetAt(int position) const
{
    // A negative position becomes a huge index in the cast, so at() throws for it just as for one
    // past the end.
    return m_entries.at(static_cast<std::size_t>(position));
}

std::vector<std::string> CLevelList::GetNames() const
{
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const CLevel& level : m_entries)
        names.push_back(level.GetName());
    return names;
}

void CLevelList::Append(const CLevel& level)
{
    m_entries.push_back(level);
}

void CLevelList::RemoveAll()
{
    m_entries.clear();
    // An empty list has position 0 as well, so the position alone does not prove that an entry
    // exists.
    m_currentLevel = 0;
}

void CLevelList::SetCurrentLevel(int position)
{
    m_currentLevel = IsValidPosition(position) ? position : 0;
}

const CLevel* CLevelList::GetCurrentEntry() const
{
    return IsValidPosition(m_currentLevel) ? &m_entries[static_cast<std::size_t>(m_currentLevel)] : nullptr;
}

bool CLevelList::StoreBackScores(const CLevel& playing)
{
    if (!IsValidPosition(m_currentLevel))
        return false;
    return m_entries[static_cast<std::size_t>(m_currentLevel)].TakeScoresFrom(playing);
}

bool CLevelList::MergeScores(CLevel& playing)
{
    if (!IsValidPosition(m_currentLevel))
        return false;
    CLevel& entry = m_entries[static_cast<std::size_t>(m_currentLevel)];
    if (!playing.MergeScoresFrom(entry))
        return false;
    // The merged result goes back into the entry, so both sides end up with it.
    entry.TakeScoresFrom(playing);
    return true;
}

bool CLevelList::ChooseLevel(int selectedItem, CLevel& playing)
{
    // Comes before the check, so the scores are stored even when the selection is refused.
    // Choosing the current level again relies on it too, since playing is then overwritten from
    // that entry.
    StoreBackScores(playing);
    if (!IsValidPosition(selectedItem))
        return false;
    playing = m_entries[static_cast<std::size_t>(selectedItem)].Playable();
    m_currentLevel = selectedItem;
    return true;
}

int CLevelList::AddLevel(const CLevel& designed, CLevel& playing)
{
    // A full list is refused before anything changes, scores included.
    if (IsFull())
        return -1;
    StoreBackScores(playing);
    CLevel added = designed;
    // Only the level file can make a level built-in.
    added.m_builtIn = false;
    m_entries.push_back(added);
    m_currentLevel = GetCount() - 1;
    playing = added;
    return m_currentLevel;
}

bool CLevelList::DeleteLevel(int selectedItem, CLevel& playing)
{
    if (playing.m_builtIn || GetCount() < 2)
        return false;
    if (!IsValidPosition(selectedItem))
        return false;
    if (m_entries[static_cast<std::size_t>(selectedItem)].m_builtIn)
        return false;
    m_entries.erase(m_entries.begin() + selectedItem);
    // The count check above leaves at least one entry, so front() exists. The position returns to
    // 0 to match it, as the erase may have shifted the others.
    playing = m_entries.front().Playable();
    m_currentLevel = 0;
    return true;
}

// Looks at the playing level alone, so DeleteLevel can still refuse a built-in selection or the
// last remaining level.
bool IsDeleteLevelEnabled(const CLevel& playing)
{
    return !playing.m_builtIn;
}

CLevel DraftNewLevel(const CLevel& playing, const std::string& name)
{
    CLevel draft = playing;
    draft.ResetScores();
    draft.SetName(name);
    return draft;
}

} // namespace zantrel
