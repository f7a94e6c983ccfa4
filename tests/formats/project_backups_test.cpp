// Rotating backups and the replacement of the project file through a temporary file.
#include "formats/project_backups.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

struct ProjectFolder {
    QTemporaryDir dir;
    QString project = dir.filePath(QStringLiteral("P.qlp"));
    QString backup = dir.filePath(QStringLiteral("Backup"));
    ProjectFolder() { QDir(dir.path()).mkdir(QStringLiteral("Backup")); }
};

} // namespace

TEST(ProjectBackups, BackupNameIsProjectFileNameTildeNumber)
{
    EXPECT_EQ(projectBackupPath(QStringLiteral("/p/Demo.qlp"), 12), QStringLiteral("/p/Backup/Demo.qlp~12"));
}

TEST(ProjectBackups, RotationKeepsTheLastFilesAsConfigured)
{
    struct Case {
        const char* name;
        qint32 keep;
        QStringList backups; // after saves with the counters 5, 6, 7 following a first save
    };
    const Case cases[] = {
        { "one file", 1, { "P.qlp~7" } },
        { "two files", 2, { "P.qlp~6", "P.qlp~7" } },
        { "zero deletes nothing", 0, { "P.qlp~5", "P.qlp~6", "P.qlp~7" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFolder f;
        ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v4", 4, c.keep));
        EXPECT_TRUE(folderEntries(f.backup).isEmpty()); // the first save has nothing to keep
        ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v5", 5, c.keep));
        ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v6", 6, c.keep));
        ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v7", 7, c.keep));
        EXPECT_EQ(folderEntries(f.backup), c.backups);
        EXPECT_EQ(readAll(f.project), QByteArray("v7"));
        // Backup c holds the file as it was before the save with counter c.
        EXPECT_EQ(readAll(projectBackupPath(f.project, 7)), QByteArray("v6"));
        EXPECT_EQ(folderEntries(f.dir.path()), (QStringList { "Backup", "P.qlp" }));
    }
}

TEST(ProjectBackups, FailedSaveLeavesProjectFileAndBackupsAsTheyWere)
{
    struct Case {
        const char* name;
        void (*breakIt)(ProjectFolder&);
    };
    const Case cases[] = {
        { "no Backup folder", [](ProjectFolder& f) { QDir(f.backup).removeRecursively(); } },
        { "backup name blocked",
            [](ProjectFolder& f) {
                // A non-empty folder where the previous file would be kept.
                QDir(f.backup).mkpath(QStringLiteral("P.qlp~6.part/x"));
            } },
        { "project file path is a folder",
            [](ProjectFolder& f) {
                QDir(f.dir.path()).rename(QStringLiteral("P.qlp"), QStringLiteral("keep"));
                QDir(f.dir.path()).mkpath(QStringLiteral("P.qlp/x"));
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFolder f;
        ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v4", 4, 1));
        ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v5", 5, 1));
        c.breakIt(f);
        const QStringList projectFolderBefore = folderEntries(f.dir.path());
        const QStringList backupsBefore = folderEntries(f.backup);
        const QByteArray projectBefore = readAll(f.project);
        EXPECT_FALSE(replaceProjectFileWithBackup(f.project, "v6", 6, 1));
        EXPECT_EQ(folderEntries(f.dir.path()), projectFolderBefore);
        EXPECT_EQ(folderEntries(f.backup), backupsBefore);
        EXPECT_EQ(readAll(f.project), projectBefore);
    }
}
