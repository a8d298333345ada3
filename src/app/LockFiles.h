#pragma once

#include <QString>

class QLockFile;

namespace zantrel {

enum class ELockTaking {
    Taken,
    Held,  // by a live process, here or on another machine
    Failed // the lock file cannot be made (a folder that cannot be written)
};

// Tries the lock for up to waitMs milliseconds. A lock whose owner is gone is
// taken over: that of a dead process on this machine, and one that names no
// owner at all, which is what a process killed while it made the lock leaves.
// When it stays held, holderHost (if given) receives the computer it names.
ELockTaking TakeLock(QLockFile& lock, int waitMs, QString* holderHost = nullptr);

// QSettings waits for its lock file "NAME.lock" for as long as it takes to
// declare it stale (half a minute). Before the settings file is written, a
// stale lock is broken and a live one waited for a moment only. False when the
// lock stays held, so that the caller skips the write; each case says so on stderr.
bool ClearSettingsLock(const QString& settingsFile);

} // namespace zantrel
