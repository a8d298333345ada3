/*
 * Remembers for each file name what was found on disk and which bytes the file is believed to
 * hold, and decides from the first whether a write may replace it. Found has to come before
 * MayReplace, because a name without a finding is free to be replaced. Write asks MayReplace,
 * replaces the file and then records the bytes that Holds compares against.
 */
#include "FileKeeper.h"

#include <iostream>
#include <utility>

#include "files/FileIo.h"

namespace zantrel {

CFileKeeper::CFileKeeper(std::filesystem::path folder, std::time_t startTime)
    : m_folder(std::move(folder)), m_startTime(startTime)
{
}

// A Damaged finding always gets a copy name too, which is why MayReplace and DamagedFiles can use
// at() on m_copyNames.
void CFileKeeper::Found(const std::string& fileName, EFileCondition condition)
{
    m_found[fileName] = condition;
    // Chosen now, so that the player is told the name the copy will have.
    if (condition == EFileCondition::Damaged)
        m_copyNames[fileName] = FreeCopyName(m_folder, DamagedCopyName(fileName, m_startTime));
}

bool CFileKeeper::MayReplace(const std::string& fileName)
{
    const auto found = m_found.find(fileName);
    if (found == m_found.end())
        return true;
    const std::filesystem::path file = m_folder / fileName;
    switch (found->second) {
    case EFileCondition::Absent:
    case EFileCondition::Whole: return true;
    case EFileCondition::Unreadable:
        std::cerr << "zantrel: " << file << " could not be read, so it is not replaced\n";
        return false;
    case EFileCondition::Damaged: break;
    }
    // If the chosen name has been taken since, KeepDamagedCopy appends a number, so the copy's
    // name can differ from the one DamagedFiles gave.
    if (KeepDamagedCopy(file, m_copyNames.at(fileName))) {
        // Kept once: a second write in the same run replaces the file as usual.
        found->second = EFileCondition::Whole;
        return true;
    }
    // Nothing to keep any more (the player removed it): nothing is lost by writing.
    std::error_code error;
    // An error here leaves it open whether the file is gone, so only a clear "does not exist" lets
    // the write go on.
    if (!std::filesystem::exists(file, error) && !error)
        return true;
    std::cerr << "zantrel: no copy of the damaged " << file << " could be kept, so it is not replaced\n";
    return false;
}

bool CFileKeeper::Write(const std::string& fileName, const std::vector<std::uint8_t>& bytes)
{
    if (!MayReplace(fileName) || !WriteFileReplacing(m_folder / fileName, bytes))
        return false;
    // Reached only after a successful write, so after a failed one Holds still answers by the
    // earlier bytes.
    m_held[fileName] = bytes;
    return true;
}

bool CFileKeeper::Holds(const std::string& fileName, const std::vector<std::uint8_t>& bytes) const
{
    const auto held = m_held.find(fileName);
    // A name with no entry matches nothing, not even empty bytes.
    return held != m_held.end() && held->second == bytes;
}

void CFileKeeper::NoteHeld(const std::string& fileName, std::vector<std::uint8_t> bytes)
{
    m_held[fileName] = std::move(bytes);
}

std::vector<CFileKeeper::CDamagedFile> CFileKeeper::DamagedFiles() const
{
    std::vector<CDamagedFile> damaged;
    // Once MayReplace has kept a copy the file counts as Whole and drops out of this list.
    for (const auto& [name, condition] : m_found)
        if (condition == EFileCondition::Damaged)
            damaged.push_back({name, m_copyNames.at(name)});
    return damaged;
}

std::vector<std::string> CFileKeeper::UnreadableFiles() const
{
    std::vector<std::string> unreadable;
    for (const auto& [name, condition] : m_found)
        if (condition == EFileCondition::Unreadable)
            unreadable.push_back(name);
    return unreadable;
}

} // namespace zantrel
