// Atomic replace, no-replace rename, the Windows-1252 codec and program folder seeding.
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(writeFileAtomically(path, "one"));
    ASSERT_TRUE(writeFileAtomically(path, "two"));
    EXPECT_EQ(readAll(path), QByteArray("two"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(Files, AtomicWritesGiveANewFileTheUmaskModeAndKeepAnOldFilesMode)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath("new.bin");
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(writeFileAtomically(fresh, "a"));
    struct stat info {
    };
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    ASSERT_EQ(::chmod(QFile::encodeName(fresh).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(fresh, "b"));
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // A file written only when new (an archive) gets the same mode, never replaces one and
    // leaves no temporary file behind.
    const QString archive = dir.filePath("archive.qla");
    ASSERT_TRUE(writeNewFileAtomically(archive, "c"));
    ASSERT_EQ(::stat(QFile::encodeName(archive).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_FALSE(writeNewFileAtomically(archive, "d"));
    EXPECT_EQ(readAll(archive), QByteArray("c"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    ::umask(mask);
}

TEST(Files, AtomicWriteIntoMissingFolderFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("no/such/a.txt")), "x"));
}

TEST(Files, CanReplaceFileAsksWithoutChangingAnything)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("a.bin"));
    ASSERT_TRUE(writeFileAtomically(existing, "old"));
    EXPECT_TRUE(canReplaceFile(existing));
    EXPECT_TRUE(canReplaceFile(dir.filePath(QStringLiteral("new.bin"))));
    EXPECT_FALSE(canReplaceFile(dir.filePath(QStringLiteral("missing/a.bin"))));
    EXPECT_FALSE(canReplaceFile(dir.path())); // a folder is no file
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("a.bin") });
}

TEST(Files, RenameNeverReplaces)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a"));
    const QString b = dir.filePath(QStringLiteral("b"));
    ASSERT_TRUE(writeFileAtomically(a, "A"));
    ASSERT_TRUE(writeFileAtomically(b, "B"));
    EXPECT_FALSE(renameNoReplace(a, b));
    EXPECT_EQ(readAll(b), QByteArray("B"));
    ASSERT_TRUE(QFile::remove(b));
    EXPECT_TRUE(renameNoReplace(a, b));
    EXPECT_EQ(readAll(b), QByteArray("A"));
    EXPECT_FALSE(QFile::exists(a));
}

TEST(Cp1252, MapsTheHighRangeBothWays)
{
    const QByteArray bytes("\x80\x8A\x9F\xA4\xE5 A", 7);
    const QString text = cp1252ToUnicode(bytes);
    EXPECT_EQ(text, QString::fromUtf8("€ŠŸ¤å A"));
    EXPECT_EQ(unicodeToCp1252(text), bytes);
    EXPECT_EQ(unicodeToCp1252(QStringLiteral("\u4E2D")), QByteArray("?"));
}

TEST(ProgramFolder, EnvironmentWinsAndSeedingKeepsUserFiles)
{
    QTemporaryDir shipped;
    QTemporaryDir user;
    writeFileAtomically(QDir(shipped.path()).filePath(QString::fromLatin1(kSettingsFileName)), "shipped");
    QDir(shipped.path()).mkpath(QStringLiteral("Font"));
    writeFileAtomically(QDir(shipped.path()).filePath(QStringLiteral("Font/f.txt")), "font");
    writeFileAtomically(QDir(user.path()).filePath(QString::fromLatin1(kSettingsFileName)), "mine");

    ASSERT_TRUE(seedProgramFolder(shipped.path(), user.path()));
    EXPECT_EQ(
        readAll(QDir(user.path()).filePath(QString::fromLatin1(kSettingsFileName))), QByteArray("mine"));
    EXPECT_EQ(readAll(QDir(user.path()).filePath(QStringLiteral("Font/f.txt"))), QByteArray("font"));

    qputenv("QUELT_PROGRAM_FOLDER", user.path().toUtf8());
    EXPECT_EQ(resolveProgramFolder(), QDir(user.path()).absolutePath() + QLatin1Char('/'));
    qunsetenv("QUELT_PROGRAM_FOLDER");
}

// Shipped folders that hold no file yet (the example project's Data and Bitmap folders, which
// its open requires, and the Database folder) are made in the user's folder as well.
TEST(ProgramFolder, SeedingMakesTheEmptyShippedFolders)
{
    QTemporaryDir shipped;
    QTemporaryDir user;
    for (const char* folder : { "Database", "Example/Example1/Data", "Example/Example1/Bitmap" })
        ASSERT_TRUE(QDir(shipped.path()).mkpath(QLatin1String(folder)));
    writeFileAtomically(QDir(shipped.path()).filePath(QStringLiteral("Example/Example1/Example1.qlp")), "p");

    ASSERT_TRUE(seedProgramFolder(shipped.path(), user.path()));
    for (const char* folder : { "Database", "Example/Example1/Data", "Example/Example1/Bitmap" })
        EXPECT_TRUE(QFileInfo(QDir(user.path()).filePath(QLatin1String(folder))).isDir()) << folder;
    EXPECT_EQ(readAll(QDir(user.path()).filePath(QStringLiteral("Example/Example1/Example1.qlp"))),
        QByteArray("p"));
}
