/*
 * Decides whether this game may use its folder, by means of a lock file in it. Open first looks at
 * what bears the lock's name, then tries the lock, clears leftover temporary files and tests
 * writing. RefusalText turns the answers that forbid a start into a message for the player; it
 * relies on Open having run, which fills in the host that the message may name.
 */
#include "GameFolderLock.h"

#include <QDir>
#include <QSysInfo>
#include <string>
#include <sys/stat.h>

#include "LockFiles.h"
#include "files/ChallengeFile.h"
#include "files/FileIo.h"
#include "files/FileNames.h"
#include "files/ReplayFile.h"

namespace zantrel {

CGameFolderLock::CGameFolderLock(const QString& path)
    : m_path(path), m_lock(QDir(path).filePath(QString::fromLatin1(kLockFileName)))
{
    // Held for the whole game: only a dead owner makes it stale, never its age.
    m_lock.setStaleLockTime(0);
}

CGameFolderLock::EOpening CGameFolderLock::Open()
{
    // Reading a pipe, a device or an endless file as a lock would wait or fill memory.
    struct stat info {};
    // lstat does not follow links, so a link is refused as LockIsNoLock even when it points to a
    // plain file. When nothing has the name, the call fails and the lock is simply tried.
    if (::lstat(QFile::encodeName(m_lock.fileName()).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return EOpening::LockIsFolder;
        if (!S_ISREG(info.st_mode) || info.st_size > kMaxLockFileSize)
            return EOpening::LockIsNoLock;
    }
    const ELockTaking taking = TakeLock(m_lock, 0, &m_lockHost);
    if (taking == ELockTaking::Held) {
        // TakeLock can report Held without a host, when another process gets the lock just after a
        // stale one was removed. An unknown host counts as this computer.
        const bool elsewhere = !m_lockHost.isEmpty() && m_lockHost != QSysInfo::machineHostName();
        return elsewhere ? EOpening::InUseElsewhere : EOpening::InUse;
    }
    const std::filesystem::path folder = m_path.toStdString();
    // Holding the lock, no other game writes here; what a game that is gone left goes.
    if (taking == ELockTaking::Taken) {
        RemoveLeftoverTemporaryFiles(folder, [](const std::string& file) {
            return file == kMusicPrefsFileName || file == kPrefsFileName || file == kLevelFileName ||
                   file == kGameFileName || file == kChallengeFileName;
        });
        RemoveLeftoverTemporaryFiles(folder / kReplayFolderName, [](const std::string& file) {
            return IsReplayFileName(file) || file == kRecordingInProgressName;
        });
    }
    std::string reason;
    if (!CanWriteInFolder(folder, reason)) {
        m_notWritableReason = QString::fromLocal8Bit(reason.c_str());
        return EOpening::NotWritable;
    }
    return EOpening::Ours;
}

QString CGameFolderLock::RefusalText(EOpening opening) const
{
    const QString folder = QDir::toNativeSeparators(m_path);
    const QString lockFile = QDir::toNativeSeparators(m_lock.fileName());
    switch (opening) {
    case EOpening::InUse: return tr("Zantrel is already running in the folder %1.").arg(folder);
    case EOpening::InUseElsewhere:
        return tr("Zantrel seems to be running on the computer \"%1\" in the folder %2. If it is not running "
                  "there, delete the lock file %3 and start the game again.")
            .arg(m_lockHost, folder, lockFile);
    case EOpening::LockIsFolder:
        return tr("The game folder %1 cannot be used, because its lock file %2 is a folder. Move that folder "
                  "away or delete it, and start the game again.")
            .arg(folder, lockFile);
    case EOpening::LockIsNoLock:
        return tr("The game folder %1 cannot be used, because its lock file %2 is not a lock file that "
                  "Zantrel made. Move it away or delete it, and start the game again.")
            .arg(folder, lockFile);
    // Both let the game start, so the text stays empty, which InitInstance takes as leave to go
    // on.
    case EOpening::Ours:
    case EOpening::NotWritable: break;
    }
    return {};
}

} // namespace zantrel
