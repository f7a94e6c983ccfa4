// Detection of a second running instance of the program: a lock file in the user's runtime
// folder that the first instance holds for as long as it runs.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

class InstanceLock
{
public:
    // `path` is the lock file; the default lies in the user's runtime folder.
    explicit InstanceLock(const QString& path = defaultPath());

    // True when another live process holds the lock. Otherwise this process takes the lock
    // (when it does not hold it yet), so that an instance started later sees this one.
    bool anotherInstanceRunning();
    bool isHeld() const { return m_lock && m_lock->isLocked(); }
    void release();

    static QString defaultPath();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

// The lock of this process, created on first use.
InstanceLock& programInstanceLock();

// True when `pid` names a running process of this program's executable file or of its other one
// (quelt or quelt-cli; this process included). A process whose executable cannot be looked at
// counts when it runs.
bool programProcessRunning(qint64 pid);
