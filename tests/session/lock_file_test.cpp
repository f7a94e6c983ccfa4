// The project lock file: what a lock blocks, whose lock it is (installation and process), and
// that an instance removes only its own lock.
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/project_document.h"
#include "platform/instance_lock.h"
#include "session/lock_file.h"
#include "session/project_session.h"
#include "support/project_session_fixture.h"
#include "support/recorded_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace
{

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LockFile, OnlyAForeignCompleteLockBlocks)
{
    ProjectSessionFixture f;
    const QString path = f.root() + QStringLiteral("/P.qlp22");
    const QByteArray own = installationIdentity().toUtf8();
    struct Case {
        const char* name;
        QByteArray bytes;
        bool mayOpen;
        QList<int> errors;
    };
    const Case cases[] = {
        { "foreign, complete", "{other}\r\nCD\r\nCarl Dahl\r\n20240102030405\r\n678910\r\n", false, { 47 } },
        { "foreign, LF only", "{other}\nCD\nCarl Dahl\n20240102030405\n678910\n", false, { 47 } },
        { "foreign, mark cut short", "{other}\r\nCD\r\nCarl Dahl\r\n20240102030405\r\n67891\r\n", true, {} },
        { "foreign, four lines", "{other}\r\nCD\r\nCarl Dahl\r\n20240102030405\r\n", true, {} },
        { "own, left by a crash", own + "\r\nAB\r\nAnna\r\n20240102030405\r\n678910\r\n", true, {} },
        { "empty", "", true, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(path, c.bytes));
        f.shown = {};
        EXPECT_EQ(check_lock_file(path), c.mayOpen);
        EXPECT_EQ(f.shown.errors, c.errors);
    }
    // The refusal names who holds the project and since when.
    ASSERT_TRUE(writeFile(path, cases[0].bytes));
    f.shown = {};
    EXPECT_FALSE(check_lock_file(path));
    const QString body = errorMsg().body(47);
    EXPECT_TRUE(body.contains(QStringLiteral("CD, Carl Dahl"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("03:04:05"))) << body.toStdString();
    QFile::remove(path);
    EXPECT_TRUE(check_lock_file(path));
}

TEST(LockFile, IdentityIsKeptAcrossRuns)
{
    ProjectSessionFixture f;
    const QString first = installationIdentity();
    setInstallationIdentityFile(f.root() + QStringLiteral("/installation.id")); // forgets it
    EXPECT_EQ(installationIdentity(), first);
    setInstallationIdentityFile(f.root() + QStringLiteral("/other.id"));
    EXPECT_NE(installationIdentity(), first);
}

TEST(LockFile, WrittenLockHasFiveLinesAndIsRemovedOnlyWhenOwn)
{
    ProjectSessionFixture f;
    const QString folder = f.createProject(QStringLiteral("L"));
    ASSERT_FALSE(folder.isEmpty());
    doc().projectSetting.nuBibliotek = folder;
    doc().projectSetting.nuProjekt = QStringLiteral("L");
    const QString path = projectLockFilePath(folder, QStringLiteral("L"));

    // Nothing open: nothing is removed.
    ASSERT_TRUE(write_lock_file());
    doc().projectFolder.clear();
    remove_lock_file();
    EXPECT_TRUE(QFile::exists(path));

    doc().projectFolder = folder + QStringLiteral("L");
    const QStringList lines = read_lock_file_lines(readFile(path));
    EXPECT_EQ(lines,
        (QStringList { own_lock_holder_line(), QStringLiteral("AB"), QStringLiteral("Anna Berg"), lines[3],
            kLockCompleteMark }));
    EXPECT_EQ(lines[3].size(), 14);
    remove_lock_file();
    EXPECT_FALSE(QFile::exists(path));

    const QByteArray foreign = "{other}\r\nCD\r\nCarl Dahl\r\n20240102030405\r\n678910\r\n";
    ASSERT_TRUE(writeFile(path, foreign));
    remove_lock_file();
    EXPECT_EQ(readFile(path), foreign);
    doc().projectFolder.clear();
}

TEST(LockFile, WriteReportsAFailure)
{
    ProjectSessionFixture f;
    doc().projectSetting.nuBibliotek = f.root() + QStringLiteral("/missing/");
    doc().projectSetting.nuProjekt = QStringLiteral("X");
    EXPECT_FALSE(write_lock_file()); // no Data folder
}

TEST(LockFile, TheFirstLineNamesInstallationAndProcess)
{
    struct Case {
        const char* line;
        QString installation;
        qint64 process;
    };
    const Case cases[] = {
        { "{a-b} 4321", QStringLiteral("{a-b}"), 4321 },
        // Written by an earlier version: the identity alone.
        { "{a-b}", QStringLiteral("{a-b}"), 0 },
        { "{a b}", QStringLiteral("{a b}"), 0 },
        { "", QString(), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const LockHolder holder = parse_lock_holder(QString::fromLatin1(c.line));
        EXPECT_EQ(holder.installation, c.installation);
        EXPECT_EQ(holder.process, c.process);
    }
    const LockHolder own = parse_lock_holder(own_lock_holder_line());
    EXPECT_EQ(own.installation, installationIdentity());
    EXPECT_EQ(own.process, QCoreApplication::applicationPid());
}

// Two instances of one installation: the one that opened the project second asks question 68,
// keeps the first one's lock and leaves it at its close; a lock whose process is gone is taken
// over and removed as this instance's own.
TEST(LockFile, AnInstanceRemovesOnlyItsOwnLock)
{
    ProjectSessionFixture f;
    const QString folder = f.createProject(QStringLiteral("L"));
    ASSERT_FALSE(folder.isEmpty());
    doc().projectSetting.nuBibliotek = folder;
    doc().projectSetting.nuProjekt = QStringLiteral("L");
    doc().projectFolder = folder + QStringLiteral("L");
    const QString path = projectLockFilePath(folder, QStringLiteral("L"));
    const qint64 otherInstance = QCoreApplication::applicationPid() + 1;
    setInstanceProcessProbe([&](qint64 pid) { return pid == otherInstance; });
    const QByteArray rest = "\r\nCD\r\nCarl Dahl\r\n20240102030405\r\n678910\r\n";
    const QByteArray own = installationIdentity().toUtf8();

    struct Case {
        const char* name;
        QByteArray lock;
        QList<int> questions; // asked when opening over the lock
        bool kept; // the lock stays as it was, through the open and this instance's close
    };
    const Case cases[] = {
        { "another running instance", own + ' ' + QByteArray::number(otherInstance) + rest, { 68 }, true },
        { "an instance that is gone", own + " 4194305" + rest, {}, false },
        { "an earlier version's own lock", own + rest, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(path, c.lock));
        f.shown = {};
        f.questionAnswer = 1;
        EXPECT_TRUE(check_lock_file(path));
        EXPECT_EQ(f.shown.questions, c.questions);
        ASSERT_TRUE(write_lock_file());
        EXPECT_EQ(readFile(path) == c.lock, c.kept);
        remove_lock_file();
        EXPECT_EQ(QFile::exists(path), c.kept);
    }
    setInstanceProcessProbe({});
    QFile::remove(path);
    doc().projectFolder.clear();
}

// The lock names the process that wrote it: a lock left by an instance that was killed opens
// without a question also while another instance runs on the computer (which holds some other
// project); the lock of an instance that runs asks question 68, naming the project.
TEST(LockFile, OnlyTheRunningProcessTheLockNamesHoldsIt)
{
    ProjectSessionFixture f;
    const QString folder = f.createProject(QStringLiteral("Held"));
    ASSERT_FALSE(folder.isEmpty());
    const QString path = projectLockFilePath(folder, QStringLiteral("Held"));
    // Another instance runs: it holds the instance lock this process asks about.
    QTemporaryDir runtime;
    InstanceLock other(runtime.filePath(QStringLiteral("instance.lock")));
    ASSERT_FALSE(other.anotherInstanceRunning());
    InstanceLock mine = std::exchange(
        programInstanceLock(), InstanceLock(runtime.filePath(QStringLiteral("instance.lock"))));
    ASSERT_TRUE(second_instance_running());
    const qint64 running = QCoreApplication::applicationPid() + 1;
    setInstanceProcessProbe([&](qint64 pid) { return pid == running; });
    ScopedMessageWindows windows;
    QStringList asked;
    windows.onQuestion = [&](const QuestionWindowContent& q) {
        asked << q.text;
        return 2;
    };
    const QByteArray own = installationIdentity().toUtf8();
    const QByteArray rest = "\r\nAB\r\nAnna Berg\r\n20240102030405\r\n678910\r\n";
    struct Case {
        const char* name;
        QByteArray lock;
        bool mayOpen;
        QList<int> questions;
    };
    const Case cases[] = {
        { "killed instance", own + " 4194305" + rest, true, {} },
        { "running instance", own + ' ' + QByteArray::number(running) + rest, false, { 68 } },
        // A lock of an earlier version names no process: any second instance may hold it.
        { "no process named", own + rest, false, { 68 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(path, c.lock));
        windows.questions.clear();
        asked.clear();
        EXPECT_EQ(check_lock_file(path), c.mayOpen);
        EXPECT_EQ(windows.questions, c.questions);
        for (const QString& text : std::as_const(asked))
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(folder + QStringLiteral("Held.qlp"))))
                << text.toStdString();
    }
    setInstanceProcessProbe({});
    programInstanceLock() = std::move(mine);
    QFile::remove(path);
}

} // namespace
