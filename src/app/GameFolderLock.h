#pragma once

#include <QLockFile>
#include <QString>

namespace zantrel {

// The folder the game keeps its files in, held by one game at a time through
// the lock file "zantrel.lock" in it.
class CGameFolderLock {
  public:
    static constexpr const char* kLockFileName = "zantrel.lock";

    enum class EOpening {
        Ours,        // the lock is held: this game may write the folder
        InUse,       // another live game holds it
        NotWritable, // the folder cannot be written; the game runs without saving
    };

    explicit CGameFolderLock(const QString& path);

    // Takes the folder's lock (taking over that of a game that is gone), then
    // removes the temporary files that interrupted writes left, and tests
    // whether new files can be written.
    EOpening Open();

    QString Path() const { return m_path; }
    // Why the folder cannot be written, after Open gave NotWritable.
    QString NotWritableReason() const { return m_notWritableReason; }

  private:
    QString m_path;
    QLockFile m_lock;
    QString m_notWritableReason;
};

} // namespace zantrel
