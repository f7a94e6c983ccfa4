// The project lock file: what a lock blocks, and that only this installation's lock is removed.
#include "model/e_global.h"
#include "model/project_document.h"
#include "session/lock_file.h"
#include "session/project_session.h"
#include "support/project_session_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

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
        (QStringList { installationIdentity(), QStringLiteral("AB"), QStringLiteral("Anna Berg"), lines[3],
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

} // namespace
