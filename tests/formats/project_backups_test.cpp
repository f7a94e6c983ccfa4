// Rotating backups and the replacement of the project file through a temporary file.
#include "formats/project_backups.h"
#include "platform/files.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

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

// A project file that is a link to a file elsewhere: the save replaces the link with the new
// file, the file it pointed to keeps its bytes, and the backup holds those bytes itself, not a
// second name of the link.
TEST(ProjectBackups, ALinkedProjectFileIsReplacedAndItsBytesBackedUp)
{
    ProjectFolder f;
    QTemporaryDir elsewhere;
    const QString decoy = elsewhere.filePath(QStringLiteral("decoy.qlp"));
    writeAll(decoy, "v4");
    ASSERT_TRUE(QFile::link(decoy, f.project));

    ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v5", 5, 1));
    EXPECT_EQ(readAll(decoy), QByteArray("v4"));
    EXPECT_FALSE(isSymbolicLink(f.project));
    EXPECT_EQ(readAll(f.project), QByteArray("v5"));
    const QString backup = projectBackupPath(f.project, 5);
    EXPECT_FALSE(isSymbolicLink(backup));
    EXPECT_EQ(readAll(backup), QByteArray("v4"));
    // The backup stays what the project was when the file the link named changes later.
    writeAll(decoy, "changed");
    EXPECT_EQ(readAll(backup), QByteArray("v4"));
}

TEST(ProjectBackups, AFailedSaveNamesTheFileAndTheReason)
{
    struct Case {
        const char* name;
        void (*breakIt)(ProjectFolder&);
        QString failedFile; // in the project folder
        int error;
    };
    const Case cases[] = {
        { "no Backup folder", [](ProjectFolder& f) { QDir(f.backup).removeRecursively(); },
            QStringLiteral("Backup/P.qlp~6.part"), ENOENT },
        { "project file path is a folder",
            [](ProjectFolder& f) {
                QFile::remove(f.project);
                QDir(f.dir.path()).mkpath(QStringLiteral("P.qlp/x"));
            },
            QStringLiteral("P.qlp"), EISDIR },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectFolder f;
        ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v5", 5, 1));
        c.breakIt(f);
        FileFailure failure;
        EXPECT_FALSE(replaceProjectFileWithBackup(f.project, "v6", 6, 1, &failure));
        EXPECT_EQ(failure.path, f.dir.filePath(c.failedFile));
        EXPECT_EQ(failure.code, c.error);
    }
}

// What a save killed half-way leaves is cleared at the next open: temporary files go, a kept
// previous file takes its backup number unless a backup has it. The user's own files and the
// files of another project in the folder stay.
TEST(ProjectBackups, UnfinishedSaveFilesAreClearedAndKeptFilesNumbered)
{
    ProjectFolder f;
    QDir(f.dir.path()).mkdir(QStringLiteral("Data"));
    struct Entry {
        const char* name;
        bool removed;
    };
    const Entry entries[] = {
        { "P.qlp", false },
        { "P.qlp.a1B2c3.part", true }, // the project file's temporary file
        { "P.qlp.backup", false },
        { "Other.qlp.a1B2c3.part", false }, // another project's
        { "notes.txt", false },
        { "Data/P2.qlp21", false },
        { "Data/P2.qlp21.Zz09yx.part", true },
        { "Data/Pump.qlp22.000000.part", true },
        { "Backup/P.qlp~5", false },
        { "Backup/P.qlp~5.part", true }, // kept beside the backup of its number
        { "Backup/P.qlp~6.part", true }, // the previous file kept, never numbered: becomes ~6
        { "Backup/P.qlp~6.part.q1w2e3.part", true },
        { "Backup/Other.qlp~6.part", false },
    };
    for (const Entry& e : entries) {
        QFile file(f.dir.filePath(QLatin1String(e.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << e.name;
        file.write(e.name);
    }
    remove_unfinished_save_files(f.dir.path() + QLatin1Char('/'), QStringLiteral("P"));
    for (const Entry& e : entries)
        EXPECT_EQ(QFileInfo::exists(f.dir.filePath(QLatin1String(e.name))), !e.removed) << e.name;
    const auto bytesOf = [&](const char* name) {
        QFile file(f.dir.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(bytesOf("Backup/P.qlp~5"), QByteArray("Backup/P.qlp~5"));
    EXPECT_EQ(bytesOf("Backup/P.qlp~6"), QByteArray("Backup/P.qlp~6.part"));
}

// A project whose name is too long for the whole temporary suffix has temporary files named
// with the beginning of its name: they go too, and another project's that shares the
// beginning but not the whole name stays.
TEST(ProjectBackups, UnfinishedSaveFilesOfLongNamesAreRemoved)
{
    ProjectFolder f;
    QDir(f.dir.path()).mkdir(QStringLiteral("Data"));
    const QString name(247, QLatin1Char('L'));
    const QString cut(243, QLatin1Char('L'));
    const QStringList removed = { cut + QStringLiteral(".a1B2c3.part"),
        QStringLiteral("Backup/") + cut + QStringLiteral(".q1w2e3.part") };
    const QStringList kept
        = { QStringLiteral("LL.qlp.a1B2c3.part"), QStringLiteral("Backup/LL.qlp~1.part.q1w2e3.part") };
    for (const QString& entry : removed + kept) {
        QFile file(f.dir.filePath(entry));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << entry.toStdString();
    }
    remove_unfinished_save_files(f.dir.path() + QLatin1Char('/'), name);
    for (const QString& entry : removed)
        EXPECT_FALSE(QFileInfo::exists(f.dir.filePath(entry))) << entry.toStdString();
    for (const QString& entry : kept)
        EXPECT_TRUE(QFileInfo::exists(f.dir.filePath(entry))) << entry.toStdString();
}

// A project name of some 240 characters or more leaves no room for "~", the number and the
// suffix of a kept file: its backups take a cut name that fits, stays apart from the backups
// of a project whose name begins alike, and gives its number back. Shorter names keep the
// backup names they always had.
TEST(ProjectBackups, BackupNamesFitTheFileSystemAndGiveTheirNumberBack)
{
    const QString longName = QString(245, QLatin1Char('L')) + QStringLiteral(".qlp");
    const QString alike = QString(245, QLatin1Char('L')) + QStringLiteral("M.qlp");
    // Two bytes a letter in UTF-8: the cut falls between letters.
    const QString wide = QString(124, QChar(0x00E4)) + QStringLiteral(".qlp");
    struct Case {
        QString projectFile;
        qint64 number;
        bool cut;
    };
    const Case cases[] = {
        { QStringLiteral("Demo.qlp"), 12, false },
        // 248 bytes: room for one digit.
        { QString(244, QLatin1Char('S')) + QStringLiteral(".qlp"), 9, false },
        { QString(244, QLatin1Char('S')) + QStringLiteral(".qlp"), 10, true },
        { longName, 0, true },
        { longName, 2147483647, true },
        { alike, 7, true },
        { wide, 7, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 characters, %2").arg(c.projectFile.size()).arg(c.number).toStdString());
        const QString name
            = QFileInfo(projectBackupPath(QStringLiteral("/p/") + c.projectFile, c.number)).fileName();
        EXPECT_LE(QFile::encodeName(name + kKeptBackupSuffix).size(), NAME_MAX);
        EXPECT_EQ(name == c.projectFile + QLatin1Char('~') + QString::number(c.number), !c.cut);
        EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
        EXPECT_EQ(projectBackupNumber(name, c.projectFile), c.number);
        EXPECT_EQ(projectBackupNumber(name + kKeptBackupSuffix, c.projectFile), -1);
    }
    const QString longBackup = QFileInfo(projectBackupPath(QStringLiteral("/p/") + longName, 7)).fileName();
    EXPECT_NE(longBackup, QFileInfo(projectBackupPath(QStringLiteral("/p/") + alike, 7)).fileName());
    EXPECT_EQ(projectBackupNumber(longBackup, alike), -1);
    // Names the save never gives are no backups of the project.
    for (const char* entry : { "Demo.qlp~", "Demo.qlp~012", "Demo.qlp~1x", "Demo.qlp~-1", "Demo.qlp~3.kept",
             "Other.qlp~3", "Demo.qlp" })
        EXPECT_EQ(projectBackupNumber(QLatin1String(entry), QStringLiteral("Demo.qlp")), -1) << entry;
}

// A save removes every backup beyond the number kept, not only the one that number of saves
// back: those a save stopped before its removal left, and all the older ones when the user
// lowered the number kept. Files that are no backup of the project stay.
TEST(ProjectBackups, RotationRemovesEveryBackupBeyondTheNumberKept)
{
    const QStringList others = { "Other.qlp~1", "P.qlp~01", "P.qlp~3.kept", "notes.txt" };
    for (const qint32 keep : { 1, 2, 0 }) {
        SCOPED_TRACE(keep);
        ProjectFolder f;
        writeAll(f.project, "v7");
        for (const QString& entry : QStringList { "P.qlp~1", "P.qlp~3", "P.qlp~5", "P.qlp~6" } + others)
            writeAll(f.backup + QLatin1Char('/') + entry, entry.toUtf8());
        ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v8", 7, keep));
        QStringList expected = others;
        const QStringList kept = { "P.qlp~1", "P.qlp~3", "P.qlp~5", "P.qlp~6", "P.qlp~7" };
        expected += keep == 0 ? kept : kept.mid(kept.size() - keep);
        expected.sort();
        EXPECT_EQ(folderEntries(f.backup), expected);
        EXPECT_EQ(readAll(projectBackupPath(f.project, 7)), QByteArray("v7"));
    }
}

// A backup of the save's number that is a second name of the project file (the open gave a
// stopped save's kept file its number) is the file the save keeps: the save leaves it, and no
// kept file beside it.
TEST(ProjectBackups, ASaveLeavesNoKeptFileBesideABackupOfTheSameFile)
{
    ProjectFolder f;
    writeAll(f.project, "v5");
    const QString backup = projectBackupPath(f.project, 5);
    ASSERT_EQ(::link(QFile::encodeName(f.project).constData(), QFile::encodeName(backup).constData()), 0);
    ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v6", 5, 1));
    EXPECT_EQ(folderEntries(f.backup), QStringList { "P.qlp~5" });
    EXPECT_EQ(readAll(backup), QByteArray("v5"));
    EXPECT_EQ(readAll(f.project), QByteArray("v6"));
}

// The new file of an unfinished save kept as a backup takes the first free number from the
// one given, with a suffix that no save and no rotation touches.
TEST(ProjectBackups, AnUnfinishedSaveIsKeptUnderAFreeName)
{
    ProjectFolder f;
    writeAll(f.project, "v5");
    const QString first = f.dir.filePath(QStringLiteral("P.qlp.Ab12Cd.part"));
    const QString second = f.dir.filePath(QStringLiteral("P.qlp.Zz09yx.part"));
    writeAll(first, "first");
    writeAll(second, "second");
    EXPECT_EQ(keepUnfinishedSaveAsBackup(f.project, first, 6), f.backup + QStringLiteral("/P.qlp~6.kept"));
    EXPECT_EQ(keepUnfinishedSaveAsBackup(f.project, second, 6), f.backup + QStringLiteral("/P.qlp~7.kept"));
    EXPECT_EQ(readAll(f.backup + QStringLiteral("/P.qlp~6.kept")), QByteArray("first"));
    EXPECT_EQ(readAll(f.backup + QStringLiteral("/P.qlp~7.kept")), QByteArray("second"));
    ASSERT_TRUE(replaceProjectFileWithBackup(f.project, "v6", 8, 1));
    remove_unfinished_save_files(f.dir.path() + QLatin1Char('/'), QStringLiteral("P"));
    EXPECT_EQ(folderEntries(f.backup), (QStringList { "P.qlp~6.kept", "P.qlp~7.kept", "P.qlp~8" }));

    FileFailure failure;
    writeAll(first, "third");
    QDir(f.backup).removeRecursively();
    EXPECT_TRUE(keepUnfinishedSaveAsBackup(f.project, first, 6, &failure).isEmpty());
    EXPECT_EQ(failure.path, f.backup + QStringLiteral("/P.qlp~6.kept"));
    EXPECT_EQ(failure.code, ENOENT);
    EXPECT_EQ(readAll(first), QByteArray("third"));
}
