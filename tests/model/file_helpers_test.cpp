// File helpers on a temporary folder, path splitting and the project folder tree.
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/files.h"
#include "support/recorded_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

// Checks the file helpers against real files in temporary folders, and the path functions against
// tables of plain strings. The disk tests build what they need, call a helper and compare its
// result with what then lies on disk or with the errors reported. Temporary folders vanish with
// their test, but the program settings are global, so a test that changes them must put them back.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT leaves only this function, so the calling test would go on without its file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(FileHelpers, ExistsSizeAndClear)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.bin"));
    const QString missing = dir.filePath(QStringLiteral("missing.bin"));
    writeFile(file, QByteArray(1234, 'x'));

    EXPECT_TRUE(file_exists(file));
    EXPECT_FALSE(file_exists(missing));
    EXPECT_FALSE(file_exists(dir.path()));
    EXPECT_EQ(get_file_size(file), 1234);
    // A missing file gives -1, which keeps it apart from an empty one with size 0.
    EXPECT_EQ(get_file_size(missing), -1);
    EXPECT_EQ(get_file_size(dir.path()), -1);

    // A missing file counts as cleared, and clearing must not create it.
    EXPECT_TRUE(clear_file(missing));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(clear_file(file));
    EXPECT_EQ(get_file_size(file), 0);
    EXPECT_FALSE(clear_file(dir.path()));
}

TEST(FileHelpers, SizeBeyondFourGigabytes)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sparse.bin"));
    writeFile(file, {});
    // A size cut to 32 bits would come out as 7, so the upper half has to survive.
    const qint64 size = (qint64(1) << 32) + 7;
    if (!QFile::resize(file, size))
        GTEST_SKIP() << "the file system holds no sparse file of this size";
    EXPECT_EQ(get_file_size(file), size);
}

TEST(FileHelpers, DatabasePaths)
{
    const QString saved = programSettings().databaseFolder;
    programSettings().databaseFolder = QStringLiteral("/q/Database/");
    EXPECT_EQ(make_database_path_absolute(QStringLiteral("lib.qld")), QStringLiteral("/q/Database/lib.qld"));
    EXPECT_EQ(make_database_path_absolute(QStringLiteral("sub/lib.qld")),
        QStringLiteral("/q/Database/sub/lib.qld"));
    // The ".." is resolved against the database folder, so "/q/Database/" loses its last part.
    EXPECT_EQ(make_database_path_absolute(QStringLiteral("../Example/E/E.qld")),
        QStringLiteral("/q/Example/E/E.qld"));
    EXPECT_EQ(
        make_database_path_absolute(QStringLiteral("/other/lib.qld")), QStringLiteral("/other/lib.qld"));
    // An empty path stays empty instead of turning into the database folder itself.
    EXPECT_EQ(make_database_path_absolute(QString()), QString());
    // A path with a drive letter counts as absolute and keeps its backslashes.
    EXPECT_EQ(
        make_database_path_absolute(QStringLiteral("C:\\lib\\x.qld")), QStringLiteral("C:\\lib\\x.qld"));
    programSettings().databaseFolder = saved;
}

TEST(FileHelpers, NameInFolder)
{
    struct Case {
        const char* folder;
        const char* path;
        bool inFolder;
        const char* name;
    };
    // Only a file directly in the folder is accepted, and a backslash in the rest counts as a
    // separator just as "/" does.
    const Case cases[] = {
        { "/p/", "/p/x.qlp", true, "x.qlp" },
        { "/p/", "/p/sub/x.qlp", false, "" },
        { "/p/", "/p/a\\b", false, "" },
        { "/p/", "/P/x.qlp", false, "" }, // case-sensitive
        { "/p/", "/p/", false, "" },
        { "/p/", "/q/x", false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The old value shows that a refused path empties the name instead of leaving it
        // untouched.
        QString name = QStringLiteral("stale");
        EXPECT_EQ(
            get_name_in_folder(QString::fromLatin1(c.folder), QString::fromLatin1(c.path), name), c.inFolder);
        EXPECT_EQ(name, QString::fromLatin1(c.name));
    }
}

TEST(FileHelpers, SplitFilePath)
{
    struct Case {
        QString path;
        const char* name;
        const char* folder;
        const char* extension;
        fileKind kind;
    };
    // The extension is what follows the last dot of the whole path, even when that dot belongs to
    // a folder: "/p.d/x" gives "d/x" and no name. Without a dot the whole path is returned as the
    // extension. A known kind needs a folder, a name and an extension in the exact case.
    const Case cases[] = {
        { QStringLiteral("/p/x") + projectExtension, "x", "/p/", "qlp", fileKind_project },
        { QStringLiteral("x") + projectExtension, "x", "", "qlp", fileKind_other }, // no folder
        { QStringLiteral("/p/m") + macroExtension, "m", "/p/", "qlm", fileKind_macro },
        { QStringLiteral("/p/a.b/lib") + libraryExtension, "lib", "/p/a.b/", "qld", fileKind_library },
        { QStringLiteral("/p/X.QLP"), "X", "/p/", "QLP", fileKind_other },
        { QStringLiteral("/p/x.qlp21"), "x", "/p/", "qlp21", fileKind_other },
        { QStringLiteral("/p/.qlp"), "", "/p/", "qlp", fileKind_other }, // no name
        { QStringLiteral("/p.d/x"), "", "/p.d/", "d/x", fileKind_other },
        { QStringLiteral("/p/x"), "", "/p/", "/p/x", fileKind_other },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString name, folder, extension;
        EXPECT_EQ(split_file_path(c.path, name, folder, extension), c.kind);
        EXPECT_EQ(name, QString::fromLatin1(c.name));
        EXPECT_EQ(folder, QString::fromLatin1(c.folder));
        EXPECT_EQ(extension, QString::fromLatin1(c.extension));
    }
}

TEST(FileHelpers, ExtensionsAndNames)
{
    EXPECT_TRUE(same_file_extension(QStringLiteral("a.qlp"), QStringLiteral("/x/b.qlp")));
    EXPECT_FALSE(same_file_extension(QStringLiteral("a.qlp"), QStringLiteral("a.QLP")));
    // A text without a dot is taken as an extension as a whole, so "abc" matches "x.abc".
    EXPECT_TRUE(same_file_extension(QStringLiteral("abc"), QStringLiteral("x.abc")));
    // The invalid characters are dropped without a replacement; the space and the dot stay.
    EXPECT_EQ(remove_invalid_filename_chars(QStringLiteral("a\"b*c/d:e<f>g?h\\i|j k.qlp")),
        QStringLiteral("abcdefghij k.qlp"));
}

TEST(FileHelpers, CreateProjectFolders)
{
    QTemporaryDir dir;
    // Declared before the message windows because their handler holds a reference to it and must
    // not outlive it.
    QStringList reported; // the folder of each error 40
    ScopedMessageWindows windows;
    windows.onError = [&reported](qint32 nr) {
        EXPECT_EQ(nr, 40);
        // The folder is copied while the error is being reported, since a later message may
        // overwrite the shared insert.
        reported << errorMsg().text1;
    };
    const QString project = dir.filePath(QStringLiteral("P1"));

    EXPECT_TRUE(create_project_folders(project));
    EXPECT_TRUE(reported.isEmpty());
    QStringList expected(projectSubFolders.begin(), projectSubFolders.end());
    QStringList made = QDir(project).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Both lists are sorted because only the set of folders matters, not their order.
    expected.sort();
    made.sort();
    EXPECT_EQ(made, expected);

    // A second run stops at the existing project folder and reports it.
    EXPECT_FALSE(create_project_folders(project));
    EXPECT_EQ(reported, QStringList { project + QLatin1Char('/') });

    // A project folder whose parent is missing fails at once, and nothing is created.
    reported.clear();
    EXPECT_FALSE(create_project_folders(dir.filePath(QStringLiteral("missing/P2"))));
    EXPECT_EQ(reported, QStringList { dir.filePath(QStringLiteral("missing/P2/")) });
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

TEST(FileHelpers, PictureNamesThatAreNotPlainFileNamesAreRefused)
{
    // Both kinds of slash and a drive prefix are refused, whatever the platform, and so are ".."
    // and the empty name.
    for (const char* bad : { "../x.png", "a/b.png", "a\\b.png", "/etc/passwd", "..", "", "C:x.png" })
        EXPECT_FALSE(is_plain_file_name(QString::fromLatin1(bad))) << bad;
    for (const char* good : { "motor.png", "motor v2.jpg" })
        EXPECT_TRUE(is_plain_file_name(QString::fromLatin1(good))) << good;
}

TEST(FileHelpers, ChosenPathGetsItsExtensionOnce)
{
    // The shortest length is measured on the chosen text before anything is added: "abcd" passes
    // with 4, but gives an empty result with 5. An extension already there is recognised in any
    // case and keeps its spelling, while a different one stays and gets ".qlm" after it.
    const struct {
        const char* chosen;
        int shortest;
        const char* result;
    } cases[] = {
        { "/p/Copy", 4, "/p/Copy.qlm" },
        { "/p/Copy.qlm", 4, "/p/Copy.qlm" },
        { "/p/Copy.QlM", 4, "/p/Copy.QlM" },
        { "/p/Copy.txt", 4, "/p/Copy.txt.qlm" },
        { "abcd", 4, "abcd.qlm" },
        { "abcd", 5, "" },
        { "", 1, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(chosen_path_with_extension(QString::fromUtf8(c.chosen), QStringLiteral(".qlm"), c.shortest),
            QString::fromUtf8(c.result));
    }
}

// A read that failed without its reason gets one afterwards, from what lies at the path.
TEST(FileHelpers, AFailedReadIsGivenTheReasonOfWhatLiesAtThePath)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.qlp"));
    const QString empty = dir.filePath(QStringLiteral("empty.qlp"));
    const QString pipe = dir.filePath(QStringLiteral("pipe.qlp"));
    {
        // The inner block closes both files, so the text is on disk before the reasons are looked
        // up. Opening the second for writing is enough to create it with no bytes.
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a project");
        QFile e(empty);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    }
    // Opening a named pipe for reading normally waits for a writer, and none exists here, so a
    // lookup that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int language = programSettings().languageIndex;
    struct Case {
        const char* name;
        QString path;
        QString reason;
    };
    // The missing, empty and damaged files are explained by language texts, the folder and the
    // pipe by error numbers. The expected texts use the current language index, so the test does
    // not depend on which language is set.
    const Case cases[] = {
        { "missing", dir.filePath(QStringLiteral("none.qlp")), lang_get_text(12015, language) },
        { "a folder", dir.path(), file_failure_reason(EISDIR) },
        { "a named pipe", pipe, file_failure_reason(kNotARegularFileError) },
        { "empty", empty, lang_get_text(12016, language) },
        { "damaged", damaged, lang_get_text(12017, language) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read_failure_reason(c.path), c.reason);
    }
}
