// Second-instance detection: a lock held by a live process is another instance; a lock whose
// process is gone is taken over.
#include "platform/instance_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(InstanceLock, TheSecondHolderSeesTheFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quelt.lock"));
    InstanceLock first(path);
    InstanceLock second(path);
    EXPECT_FALSE(first.anotherInstanceRunning());
    EXPECT_TRUE(first.isHeld());
    EXPECT_FALSE(first.anotherInstanceRunning()); // asking again does not count itself
    EXPECT_TRUE(second.anotherInstanceRunning());
    first.release();
    EXPECT_FALSE(second.anotherInstanceRunning());
    EXPECT_TRUE(second.isHeld());
}

TEST(InstanceLock, ALockOfAProcessThatIsGoneIsTakenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quelt.lock"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The lock file's lines: process id, program name, host name. No process has id 2^22+1.
    file.write("4194305\nquelt\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    file.close();
    InstanceLock lock(path);
    EXPECT_FALSE(lock.anotherInstanceRunning());
    EXPECT_TRUE(lock.isHeld());
}

TEST(InstanceLock, OnlyARunningProcessOfThisProgramCounts)
{
    EXPECT_TRUE(programProcessRunning(QCoreApplication::applicationPid()));
    EXPECT_FALSE(programProcessRunning(0));
    // A process of another program, running and then gone.
    QProcess other;
    other.start(QStringLiteral("sleep"), { QStringLiteral("30") });
    ASSERT_TRUE(other.waitForStarted());
    const qint64 pid = other.processId();
    EXPECT_FALSE(programProcessRunning(pid));
    other.kill();
    other.waitForFinished();
    EXPECT_FALSE(programProcessRunning(pid));
}
