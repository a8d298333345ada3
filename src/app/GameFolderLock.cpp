#include "GameFolderLock.h"

#include <QDir>
#include <string>

#include "LockFiles.h"
#include "files/FileIo.h"
#include "files/FileNames.h"

namespace zantrel {

CGameFolderLock::CGameFolderLock(const QString& path)
    : m_path(path), m_lock(QDir(path).filePath(QString::fromLatin1(kLockFileName)))
{
    // Held for the whole game: only a dead owner makes it stale, never its age.
    m_lock.setStaleLockTime(0);
}

CGameFolderLock::EOpening CGameFolderLock::Open()
{
    const ELockTaking taking = TakeLock(m_lock, 0);
    if (taking == ELockTaking::Held)
        return EOpening::InUse;
    const std::filesystem::path folder = m_path.toStdString();
    // Holding the lock, no other game writes here, so every temporary file is a leftover.
    if (taking == ELockTaking::Taken)
        RemoveLeftoverTemporaryFiles(folder,
                                     {kMusicPrefsFileName, kPrefsFileName, kLevelFileName, kGameFileName});
    std::string reason;
    if (!CanWriteInFolder(folder, reason)) {
        m_notWritableReason = QString::fromLocal8Bit(reason.c_str());
        return EOpening::NotWritable;
    }
    return EOpening::Ours;
}

} // namespace zantrel
