#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

namespace zantrel {

// The folder the game keeps its files in, held by one game at a time through
// the lock file "zantrel.lock" in it.
class CGameFolderLock {
    Q_DECLARE_TR_FUNCTIONS(CGameFolderLock)

  public:
    static constexpr const char* kLockFileName = "zantrel.lock";
    // A lock the game writes is a few short lines; a larger file is not one.
    static constexpr qint64 kMaxLockFileSize = 4096;

    enum class EOpening {
        Ours,           // the lock is held: this game may write the folder
        InUse,          // another live game on this computer holds it
        InUseElsewhere, // the lock names another computer, whose game cannot be asked
        LockIsFolder,   // a folder has the lock file's name
        LockIsNoLock,   // something else has it: a pipe, a device, a link, a file too large
        NotWritable,    // the folder cannot be written; the game runs without saving
    };

    explicit CGameFolderLock(const QString& path);

    // Takes the folder's lock (taking over that of a game that is gone), then
    // removes the temporary files that interrupted writes left, and tests
    // whether new files can be written. What has the lock file's name is
    // looked at first and never opened unless it is a plain file of a lock's
    // size, so that nothing here can wait.
    EOpening Open();

    QString Path() const { return m_path; }
    // Why the folder cannot be written, after Open gave NotWritable.
    QString NotWritableReason() const { return m_notWritableReason; }
    // What the player is told when the game cannot start on the folder, and
    // how to clear it; empty for Ours and NotWritable.
    QString RefusalText(EOpening opening) const;

  private:
    QString m_path;
    QLockFile m_lock;
    QString m_lockHost;
    QString m_notWritableReason;
};

} // namespace zantrel
