// Atomic replace, no-replace rename, the Windows-1252 codec and program folder seeding.
#include "platform/byte_stream.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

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

// A long write that steps a progress window between its pieces: until the last piece is on disk
// the file keeps what it held and the new content waits under a temporary name; the file then
// holds the same bytes as a write in one piece. A write that fails keeps the old file.
TEST(Files, AWriteInPiecesStepsBetweenThemAndReplacesTheFileOnlyAtTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.bin"));
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    QByteArray bytes(1300 * 1024, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 1000);
    int steps = 0;
    QStringList heldMeanwhile;
    ASSERT_TRUE(writeFileAtomically(path, bytes, nullptr, [&] {
        ++steps;
        heldMeanwhile << QString::fromLatin1(readAll(path));
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        EXPECT_EQ(files.size(), 2);
        for (const QString& name : files)
            EXPECT_TRUE(name == QLatin1String("big.bin") || isUnfinishedWriteName(name))
                << name.toStdString();
    }));
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(heldMeanwhile, QStringList(3, QStringLiteral("old")));
    EXPECT_TRUE(readAll(path) == bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    int stepsOfAFailure = 0;
    EXPECT_FALSE(writeFileAtomically(
        dir.filePath(QStringLiteral("no/big.bin")), bytes, nullptr, [&] { ++stepsOfAFailure; }));
    EXPECT_EQ(stepsOfAFailure, 0);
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

// A link where a file is written is replaced by the new file: the file it points to, wherever
// it lies, keeps its bytes. A writer that must not replace anything leaves the link alone.
TEST(Files, WritesReplaceALinkAndNeverTheFileItPointsTo)
{
    struct Case {
        const char* name;
        bool (*write)(const QString& path, const QString& source);
        bool replaces; // the link is replaced by the new file (else the write is refused)
    };
    const Case cases[] = {
        { "atomic write",
            [](const QString& path, const QString&) { return writeFileAtomically(path, "new"); }, true },
        { "atomic copy",
            [](const QString& path, const QString& source) { return copyFileAtomically(source, path); },
            true },
        { "replacement in two steps",
            [](const QString& path, const QString&) {
                FileReplacement file(path);
                return file.write("new") && file.commit();
            },
            true },
        { "new file", [](const QString& path, const QString&) { return writeNewFileAtomically(path, "new"); },
            false },
        { "copy that never replaces",
            [](const QString& path, const QString& source) { return copyFileNoReplace(source, path); },
            false },
    };
    for (const Case& c : cases) {
        for (const bool dangling : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (dangling ? ", link to no file" : ", link to a file"));
            QTemporaryDir project;
            QTemporaryDir elsewhere;
            const QString decoy = elsewhere.filePath(QStringLiteral("decoy.txt"));
            if (!dangling) {
                ASSERT_TRUE(writeFileAtomically(decoy, "precious"));
            }
            const QString source = project.filePath(QStringLiteral("source.txt"));
            ASSERT_TRUE(writeFileAtomically(source, "new"));
            const QString path = project.filePath(QStringLiteral("P2.qlp21"));
            ASSERT_TRUE(QFile::link(decoy, path));

            EXPECT_EQ(c.write(path, source), c.replaces);
            EXPECT_EQ(QFileInfo::exists(decoy), !dangling);
            if (!dangling) {
                EXPECT_EQ(readAll(decoy), QByteArray("precious"));
            }
            EXPECT_EQ(isSymbolicLink(path), !c.replaces);
            if (c.replaces) {
                EXPECT_EQ(readAll(path), QByteArray("new"));
            }
            // No temporary file is left beside it.
            EXPECT_EQ(QDir(project.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
        }
    }
}

TEST(Files, FailuresGiveTheSystemsReason)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QString path;
        int error;
    };
    const Case cases[] = {
        { "missing folder", dir.filePath(QStringLiteral("no/a.txt")), ENOENT },
        { "a folder of that name", dir.path(), EISDIR },
        { "a name too long", dir.filePath(QString(300, QLatin1Char('n'))), ENAMETOOLONG },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int error = 0;
        EXPECT_FALSE(writeFileAtomically(c.path, "x", &error));
        EXPECT_EQ(error, c.error);
        error = 0;
        EXPECT_FALSE(canReplaceFile(c.path, &error));
        EXPECT_EQ(error, c.error);
    }
    // A new file where one exists.
    const QString existing = dir.filePath(QStringLiteral("a.qla"));
    ASSERT_TRUE(writeFileAtomically(existing, "a"));
    int error = 0;
    EXPECT_FALSE(writeNewFileAtomically(existing, "b", &error));
    EXPECT_EQ(error, EEXIST);
}

// The temporary file a write leaves when the program is killed before its commit is known by its
// name, so that the next open of the project can remove it; other names are not.
TEST(Files, UnfinishedWritesAreKnownByTheirNames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pump.qlp"));
    {
        FileReplacement file(path);
        ASSERT_TRUE(file.write("image"));
        const QStringList temporary = QDir(dir.path()).entryList(QDir::Files);
        ASSERT_EQ(temporary.size(), 1);
        EXPECT_TRUE(isUnfinishedWriteName(temporary[0])) << temporary[0].toStdString();
        EXPECT_TRUE(temporary[0].startsWith(QStringLiteral("Pump.qlp.")));
    }
    // Not committed: nothing is left, the file was never made.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    for (const char* name : { "Pump.qlp", "Pump.qlp.backup", "notes.part", "Pump.qlp~3.part", "a.b.part" })
        EXPECT_FALSE(isUnfinishedWriteName(QLatin1String(name))) << name;
}

// A target whose name leaves no room for what a temporary name adds still gets a temporary file
// beside it, named with as much of the target's name as fits (never half a UTF-8 letter), and
// that name is known as the target's unfinished write.
TEST(Files, TemporaryNamesOfLongNamesFitTheFileSystem)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QString fileName;
    };
    const Case cases[] = {
        { "254 ASCII letters", QString(250, QLatin1Char('p')) + QStringLiteral(".qlp") },
        { "254 bytes, two per letter", QString(124, QChar(0x00F6)) + QStringLiteral(".qlp22") },
        { "243 bytes, the longest to fit whole", QString(237, QLatin1Char('p')) + QStringLiteral(".qlp22") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.fileName);
        FileReplacement file(path);
        ASSERT_TRUE(file.write("image")) << file.error();
        const QStringList temporary = QDir(dir.path()).entryList(QDir::Files);
        ASSERT_EQ(temporary.size(), 1);
        EXPECT_LE(QFile::encodeName(temporary[0]).size(), 255);
        EXPECT_FALSE(temporary[0].contains(QChar::ReplacementCharacter));
        EXPECT_TRUE(isUnfinishedWriteOf(temporary[0], c.fileName));
        EXPECT_FALSE(isUnfinishedWriteOf(temporary[0], QStringLiteral("q") + c.fileName));
        EXPECT_TRUE(isUnfinishedWriteStartingWith(temporary[0], c.fileName.left(200)));
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(readAll(path), QByteArray("image"));
        ASSERT_TRUE(QFile::remove(path));
    }
    // A short name is known only as its own target's.
    EXPECT_TRUE(isUnfinishedWriteOf(QStringLiteral("P.qlp.Ab12Cd.part"), QStringLiteral("P.qlp")));
    EXPECT_FALSE(isUnfinishedWriteOf(QStringLiteral("P.qlp.Ab12Cd.part"), QStringLiteral("P.qlp2")));
    EXPECT_FALSE(isUnfinishedWriteOf(QStringLiteral("P.qlp.Ab12Cd.part"), QStringLiteral("P.ql")));
}

// Only an ordinary file is opened for reading; a FIFO, a device or a folder is refused at once
// with its reason, and a FIFO with no writer never holds the caller.
TEST(Files, OnlyOrdinaryFilesAreOpenedForReading)
{
    QTemporaryDir dir;
    const QString regular = dir.filePath(QStringLiteral("P.qlp"));
    ASSERT_TRUE(writeFileAtomically(regular, "bytes"));
    const QString fifo = dir.filePath(QStringLiteral("P.qlp22"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = dir.filePath(QStringLiteral("L.qlp"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    struct Case {
        const char* name;
        QString path;
        int error; // 0: opened
    };
    const Case cases[] = {
        { "ordinary file", regular, 0 },
        { "FIFO", fifo, kNotARegularFileError },
        { "link to a FIFO", linkToFifo, kNotARegularFileError },
        { "device", QStringLiteral("/dev/null"), kNotARegularFileError },
        { "folder", dir.path(), EISDIR },
        { "missing", dir.filePath(QStringLiteral("none")), ENOENT },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(c.path);
        int error = 0;
        EXPECT_EQ(openRegularFile(file, &error), c.error == 0);
        EXPECT_EQ(error, c.error);
        if (c.error == 0) {
            EXPECT_EQ(file.readAll(), QByteArray("bytes"));
        }
    }
    // The readers built on it refuse a FIFO in the same way.
    int error = 0;
    EXPECT_FALSE(copyFileAtomically(fifo, dir.filePath(QStringLiteral("copy")), &error));
    EXPECT_EQ(error, kNotARegularFileError);
    EXPECT_FALSE(ByteReader::fromFile(fifo).has_value());
}

// A symbolic link to a folder, or to nothing, anywhere below a folder is found; a link to a file
// is not (a write replaces such a link), and the folder itself may be reached through a link.
TEST(Files, LinkedFoldersBelowAFolderAreFound)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString top = dir.filePath(QStringLiteral("dxfOutput"));
    ASSERT_TRUE(QDir().mkpath(top + QStringLiteral("/A/B")));
    ASSERT_TRUE(writeFileAtomically(top + QStringLiteral("/A/page.dxf"), "x"));
    ASSERT_TRUE(QFile::link(top + QStringLiteral("/A/page.dxf"), top + QStringLiteral("/A/B/file-link.dxf")));
    const QString reached = dir.filePath(QStringLiteral("reached"));
    ASSERT_TRUE(QFile::link(top, reached));
    EXPECT_EQ(findLinkedFolderBelow(top), QString());
    EXPECT_EQ(findLinkedFolderBelow(reached), QString());

    struct Case {
        const char* name;
        QString target;
    };
    const Case cases[] = {
        { "a folder outside", outside.path() },
        { "nothing", outside.filePath(QStringLiteral("gone")) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString link = top + QStringLiteral("/A/B/C");
        ASSERT_TRUE(QFile::link(c.target, link));
        EXPECT_EQ(findLinkedFolderBelow(top), link);
        ASSERT_TRUE(QFile::remove(link));
    }
}

// A folder below the anchored folder that becomes a link after the anchoring, at any depth,
// refuses every operation that would reach through it, a read too: nothing outside changes or
// is read, the error says why, and the link is named. A folder that is no link still takes
// every operation.
TEST(Files, AnchoredWritesRefuseAFolderThatBecameALink)
{
    using Operation = std::function<bool(const QString& folder, int* error)>;
    struct Case {
        const char* name;
        Operation run;
    };
    const Case cases[] = {
        { "replace", [](const QString& f, int* e) { return writeFileAtomically(f + "/a.txt", "new", e); } },
        { "write new",
            [](const QString& f, int* e) { return writeNewFileAtomically(f + "/n.txt", "new", e); } },
        { "can replace", [](const QString& f, int* e) { return canReplaceFile(f + "/a.txt", e); } },
        { "copy",
            [](const QString& f, int* e) { return copyFileAtomically(f + "/a.txt", f + "/c.txt", e); } },
        { "rename", [](const QString& f, int* e) { return renameFile(f + "/a.txt", f + "/r.txt", e); } },
        { "rename new",
            [](const QString& f, int* e) { return renameNoReplace(f + "/a.txt", f + "/r.txt", e); } },
        { "second name", [](const QString& f, int* e) { return linkFile(f + "/a.txt", f + "/l.txt", e); } },
        { "remove", [](const QString& f, int* e) { return removeFile(f + "/a.txt", e); } },
        { "folders", [](const QString& f, int* e) { return createFolders(f + "/x/y", e); } },
        { "read",
            [](const QString& f, int* e) {
                QFile file(f + "/a.txt");
                return openRegularFile(file, e) && file.readAll() == "old";
            } },
    };
    QTemporaryDir project;
    QTemporaryDir outside;
    ASSERT_TRUE(anchorWritesBelow(project.path()));
    for (const char* sub : { "Data", "dxfOutput/Plant/Room" }) {
        const QString folder = project.filePath(QLatin1String(sub));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sub) + " " + c.name);
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(writeFileAtomically(folder + "/a.txt", "old"));
            // A folder that is no link takes the operation.
            int error = 0;
            EXPECT_TRUE(c.run(folder, &error));
            EXPECT_EQ(error, 0);
            EXPECT_EQ(linkOnPathBelowAnchor(folder + "/a.txt"), QString());
            ASSERT_TRUE(QDir(folder).removeRecursively());

            // The folder swapped for a link to one outside that holds the same names.
            ASSERT_TRUE(writeFileAtomically(outside.filePath("a.txt"), "decoy"));
            ASSERT_TRUE(QFile::link(outside.path(), folder));
            const std::map<QString, QByteArray> before = folderTree(outside.path());
            error = 0;
            EXPECT_FALSE(c.run(folder, &error));
            EXPECT_EQ(error, kLinkOnPathError);
            EXPECT_EQ(folderTree(outside.path()), before);
            EXPECT_EQ(linkOnPathBelowAnchor(folder + "/a.txt"), folder);
            ASSERT_TRUE(QFile::remove(folder));
        }
    }
    // A path outside the anchored folder is reached as it stands, through links too.
    const QString reached = project.filePath("reached");
    ASSERT_TRUE(QFile::link(outside.path(), reached));
    releaseWriteAnchor();
    EXPECT_TRUE(writeFileAtomically(reached + "/a.txt", "free"));
    EXPECT_EQ(readAll(outside.filePath("a.txt")), QByteArray("free"));
}

// An anchor of named sub-folders (a library's folder and its backups) holds the files directly
// in the folder and those below the named sub-folders; any other sub-folder is reached as it
// stands, through a link too: it is the user's, not the program's.
TEST(Files, AnAnchorOfNamedSubFoldersHoldsOnlyThoseAndTheFolderItself)
{
    QTemporaryDir library;
    QTemporaryDir outside;
    ASSERT_TRUE(writeFileAtomically(library.filePath("Lib.qld"), "library"));
    ASSERT_TRUE(QFile::link(outside.path(), library.filePath("Backup")));
    ASSERT_TRUE(QFile::link(outside.path(), library.filePath("Other")));
    ASSERT_TRUE(anchorWritesBelow(library.path(), nullptr, { QStringLiteral("Backup") }));
    int error = 0;
    EXPECT_FALSE(writeFileAtomically(library.filePath("Backup/Lib~1.qld"), "backup", &error));
    EXPECT_EQ(error, kLinkOnPathError);
    EXPECT_FALSE(createFolders(library.filePath("Backup"), &error));
    EXPECT_EQ(error, kLinkOnPathError);
    EXPECT_TRUE(writeFileAtomically(library.filePath("Other/notes.txt"), "the user's"));
    // The folder itself is held: moved away, its files are still reached there.
    ASSERT_TRUE(QFile::rename(library.path(), library.path() + ".moved"));
    EXPECT_TRUE(writeFileAtomically(library.filePath("Lib.qld"), "saved"));
    QFile file(library.filePath("Lib.qld"));
    EXPECT_TRUE(openRegularFile(file));
    EXPECT_EQ(file.readAll(), QByteArray("saved"));
    releaseWriteAnchor();
    ASSERT_TRUE(QFile::rename(library.path() + ".moved", library.path()));
    EXPECT_EQ(readAll(library.filePath("Lib.qld")), QByteArray("saved"));
    EXPECT_EQ(folderTree(outside.path()),
        (std::map<QString, QByteArray> { { QStringLiteral("/notes.txt"), QByteArray("the user's") } }));
}

// A replacement reaches its folder once, when it opens: a link that takes the folder's place
// before the commit does not lead the new file outside.
TEST(Files, AReplacementCommitsIntoTheFolderItOpened)
{
    QTemporaryDir project;
    QTemporaryDir outside;
    const QString folder = project.filePath("Data");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(anchorWritesBelow(project.path()));
    ASSERT_TRUE(writeFileAtomically(outside.filePath("P1.qlp21"), "decoy"));
    FileReplacement file(folder + "/P1.qlp21");
    ASSERT_TRUE(file.write("rows"));
    ASSERT_TRUE(QFile::rename(folder, folder + ".moved"));
    ASSERT_TRUE(QFile::link(outside.path(), folder));
    EXPECT_TRUE(file.commit());
    releaseWriteAnchor();
    EXPECT_EQ(readAll(outside.filePath("P1.qlp21")), QByteArray("decoy"));
    EXPECT_EQ(readAll(folder + ".moved/P1.qlp21"), QByteArray("rows"));
}

// Files written through a batch are whole under their names at once; their folders are held,
// each once, for the flush at the batch's end, in groups when there are many. A file saved in
// another way meanwhile (an autosave during an export) flushes its folder itself.
TEST(Files, AFolderFlushBatchHoldsEachFolderOnceUntilItEnds)
{
    QTemporaryDir dir;
    const QString one = dir.filePath("one");
    const QString two = dir.filePath("two");
    const QString other = dir.filePath("other");
    for (const QString& folder : { one, two, other })
        ASSERT_TRUE(QDir().mkpath(folder));
    {
        FolderFlushBatch batch;
        for (int i = 0; i < 3; ++i) {
            for (const QString& folder : { one, two }) {
                const QString path = folder + QStringLiteral("/page%1.DXF").arg(i);
                ASSERT_TRUE(batch.writeFile(path, "0\nEOF\n"));
                EXPECT_EQ(readAll(path), QByteArray("0\nEOF\n"));
            }
        }
        EXPECT_EQ(batch.heldFolders(), 2);
        ASSERT_TRUE(writeFileAtomically(other + "/project.qlp", "saved"));
        EXPECT_EQ(batch.heldFolders(), 2);
        batch.flush();
        EXPECT_EQ(batch.heldFolders(), 0);
        for (int i = 0; i <= FolderFlushBatch::kMaxFolders; ++i) {
            const QString folder = dir.filePath(QStringLiteral("many%1").arg(i));
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(batch.writeFile(folder + "/page.DXF", "page"));
        }
        EXPECT_EQ(batch.heldFolders(), 1);
        int error = 0;
        EXPECT_FALSE(batch.writeFile(dir.filePath("missing/page.DXF"), "page", &error));
        EXPECT_EQ(error, ENOENT);
    }
    EXPECT_EQ(QDir(one).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(QDir(two).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(readAll(other + "/project.qlp"), QByteArray("saved"));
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
