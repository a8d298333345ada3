#include "LockFiles.h"

#include <QLockFile>
#include <cstdio>

namespace zantrel {

namespace {

// A settings write that has to wait longer than this would hold up the exit.
constexpr int kSettingsLockWaitMs = 500;

void Say(const QString& text)
{
    std::fprintf(stderr, "zantrel: %s\n", text.toLocal8Bit().constData());
}

} // namespace

ELockTaking TakeLock(QLockFile& lock, int waitMs, QString* holderHost)
{
    if (lock.tryLock(waitMs))
        return ELockTaking::Taken;
    if (lock.error() != QLockFile::LockFailedError)
        return ELockTaking::Failed;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application)) {
        if (holderHost)
            *holderHost = host;
        return ELockTaking::Held;
    }
    Say(QStringLiteral("removing the stale lock %1, which names no owner").arg(lock.fileName()));
    lock.removeStaleLockFile();
    return lock.tryLock(0) ? ELockTaking::Taken : ELockTaking::Held;
}

bool ClearSettingsLock(const QString& settingsFile)
{
    QLockFile lock(settingsFile + QStringLiteral(".lock"));
    // Held for a moment only: a lock that outlives the wait is stale or foreign.
    lock.setStaleLockTime(0);
    switch (TakeLock(lock, kSettingsLockWaitMs)) {
    case ELockTaking::Taken:
        // QSettings takes it again for its own write.
        lock.unlock();
        return true;
    case ELockTaking::Held:
        Say(QStringLiteral("settings not written: %1 is held by another process").arg(lock.fileName()));
        return false;
    case ELockTaking::Failed: break;
    }
    // QSettings will fail on its own, quickly; nothing to wait for.
    return true;
}

} // namespace zantrel
