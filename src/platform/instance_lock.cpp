// Second-instance detection through QLockFile. A lock left by a process that has ended is
// stale and taken over.
#include "platform/instance_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>

InstanceLock::InstanceLock(const QString& path)
    : m_path(path)
{
}

QString InstanceLock::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("quelt-instance.lock"));
}

bool InstanceLock::anotherInstanceRunning()
{
    if (isHeld())
        return false;
    m_lock = std::make_unique<QLockFile>(m_path);
    // The lock lives as long as the program runs: never stale by age, only when its process
    // is gone.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return false;
    // Only a lock held by another process counts; a folder we cannot write to says nothing.
    return m_lock->error() == QLockFile::LockFailedError;
}

void InstanceLock::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

InstanceLock& programInstanceLock()
{
    static InstanceLock lock;
    return lock;
}

bool programProcessRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    // Signal 0 only asks whether the process exists; EPERM means it runs under another user.
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    const QFileInfo executable(QStringLiteral("/proc/%1/exe").arg(pid));
    const QString target = executable.symLinkTarget();
    if (target.isEmpty())
        return true;
    // A process id taken over by another program is not an instance of this one; the program
    // and its headless command hold projects alike.
    const QString name = QFileInfo(target).fileName();
    return name == QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName()
        || name == QStringLiteral("quelt") || name == QStringLiteral("quelt-cli");
}
