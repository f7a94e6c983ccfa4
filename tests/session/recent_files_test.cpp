// The recent-files file: reading its lines, adding entries, and the list the menus show.
#include "model/e_global.h"
#include "model/program_settings.h"
#include "session/recent_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Pins down the text format of the recent-files list and how entries are added, read back and
// filtered for the menus. The fixture points the program folders at a temporary directory, so the
// file on disk is the state that the calls under test share. Tests build it through
// add_recent_file or write raw bytes with writeList, then read it back through parse_recent_files.
// The menu test instead listens for the changed signal that load_recent_files sends.
class RecentFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs against the real
        // program folders.
        ASSERT_TRUE(dir.isValid());
        set_program_folders(dir.path());
    }
    void TearDown() override { set_program_folders(QString()); }

    QByteArray fileBytes() const
    {
        QFile f(programSettings().recentFilesPath);
        // A file that cannot be opened reads as empty bytes, so stored() cannot tell a missing
        // file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeList(const QByteArray& bytes)
    {
        QFile f(programSettings().recentFilesPath);
        // WriteOnly truncates, so the bytes replace the whole list. A failed assertion leaves only
        // this helper, and the test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    lastOpenedFiles stored() const { return parse_recent_files(fileBytes()); }
    QStringList storedNames() const
    {
        QStringList names;
        // Empty slots add an empty name, so the result has one name per slot and not one per file.
        for (const RecentFile& e : stored().entries)
            names << e.name;
        return names;
    }

    QTemporaryDir dir;
};

// 0 stands for an empty slot: { 5, 0 } gives "P5.qlp" and an empty name. Lists compared with
// storedNames() need a number for each slot.
QStringList projectNames(std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names << (n == 0 ? QString() : QStringLiteral("P%1.qlp").arg(n));
    return names;
}

} // namespace

TEST_F(RecentFiles, FirstAdditionCreatesTheFileWithTheEntry)
{
    ASSERT_FALSE(QFile::exists(programSettings().recentFilesPath));
    add_recent_file(1, QStringLiteral("/proj/A/"), QStringLiteral("A"));

    // One header line, then three lines per slot: kind, folder, name. The caller passes "A", and
    // kind 1 adds ".qlp".
    QByteArray expected = "Quelt recent files\r\n1\r\n/proj/A/\r\nA.qlp\r\n";
    for (int slot = 2; slot <= kRecentFileCount; ++slot)
        expected += "0\r\n\r\n\r\n";
    EXPECT_EQ(fileBytes(), expected);
    // 1 header line + 14 slots * 3 lines = 43.
    EXPECT_EQ(expected.count("\r\n"), 43);
}

TEST_F(RecentFiles, ReadingKeepsOnlyCompleteEntriesOfKnownKind)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QList<RecentFile> expected;
    };
    const RecentFile a { 1, "/a/", "A.qlp" };
    const RecentFile b { 4, "/b/", "B.qld" };
    // Kinds 1 and 4 are kept. A final name without a line end still counts, but text that ends
    // after the folder's line end has no name, and that entry is dropped.
    const Case cases[] = {
        { "empty file", "", {} },
        { "header only", "Quelt recent files\r\n", {} },
        { "header content ignored", "anything\r\n1\r\n/a/\r\nA.qlp\r\n", { a } },
        { "line feeds only, last line unterminated", "h\n1\n/a/\nA.qlp\n4\n/b/\nB.qld", { a, b } },
        { "kind 4x counts as 4", "h\r\n4x\r\n/b/\r\nB.qld\r\n", { b } },
        { "kind 0 and 2 dropped", "h\r\n0\r\n/x/\r\nX.qlp\r\n2\r\n/y/\r\nY.qlp\r\n1\r\n/a/\r\nA.qlp\r\n",
            { a } },
        { "empty folder dropped", "h\r\n1\r\n\r\nX.qlp\r\n4\r\n/b/\r\nB.qld\r\n", { b } },
        { "missing last line dropped", "h\r\n1\r\n/a/\r\nA.qlp\r\n4\r\n/b/\r\n", { a } },
        { "UTF-8 names", "h\r\n1\r\n/\xc3\xa5/\r\n\xc3\xa4.qlp\r\n",
            { { 1, QStringLiteral("/å/"), QStringLiteral("ä.qlp") } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lastOpenedFiles list = parse_recent_files(c.bytes);
        // Every slot is compared, so a dropped entry may leave no gap: in the kind 0 and 2 case,
        // the third entry of the text must land in slot 1.
        for (int i = 0; i < kRecentFileCount; ++i)
            EXPECT_EQ(list.entries[i], i < c.expected.size() ? c.expected[i] : RecentFile {})
                << "slot " << i + 1;
    }
}

TEST_F(RecentFiles, ReadingStopsAfterFourteenEntries)
{
    QByteArray bytes = "h\r\n";
    for (int n = 1; n <= 16; ++n)
        bytes += "1\r\n/p/\r\nP" + QByteArray::number(n) + ".qlp\r\n";
    const lastOpenedFiles list = parse_recent_files(bytes);
    // Reading keeps the order of the file, so P15 and P16 are the ones ignored.
    EXPECT_EQ(list.entries.back().name, QStringLiteral("P14.qlp"));
}

TEST_F(RecentFiles, FifteenthFileDropsTheOldest)
{
    for (int n = 1; n <= 15; ++n)
        add_recent_file(1, QStringLiteral("/p/"), QStringLiteral("P%1").arg(n));
    // New entries go in front, so the fifteenth addition pushes P1 off the end.
    EXPECT_EQ(storedNames(), projectNames({ 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 }));
}

TEST_F(RecentFiles, ReopenedEntryMovesToTheFront)
{
    // Adding from 14 down to 1 leaves P1 in front.
    for (int n = 14; n >= 1; --n)
        add_recent_file(1, QStringLiteral("/p/"), QStringLiteral("P%1").arg(n));
    ASSERT_EQ(storedNames(), projectNames({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 }));

    add_recent_file(1, QStringLiteral("/p/"), QStringLiteral("P5"));
    // P5 is moved and not added a second time, so the list stays at 14 entries and P14 is not
    // pushed out.
    EXPECT_EQ(storedNames(), projectNames({ 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14 }));
}

TEST_F(RecentFiles, KindAndFolderCaseMakeDistinctEntries)
{
    writeList("Quelt recent files\r\n");
    add_recent_file(1, QStringLiteral("/p/"), QStringLiteral("X"));
    add_recent_file(4, QStringLiteral("/p/"), QStringLiteral("X"));
    // Kind, folder and name must all agree for a match, and "/P/" differs from "/p/".
    add_recent_file(1, QStringLiteral("/P/"), QStringLiteral("X"));
    const lastOpenedFiles list = stored();
    EXPECT_EQ(list.entries[0], (RecentFile { 1, "/P/", "X.qlp" }));
    EXPECT_EQ(list.entries[1], (RecentFile { 4, "/p/", "X.qld" }));
    EXPECT_EQ(list.entries[2], (RecentFile { 1, "/p/", "X.qlp" }));
    EXPECT_TRUE(list.entries[3].isEmpty());
}

// A file whose folder or name holds a line break cannot be stored one field per line: it is
// left out, and the entries before it still read back whole.
TEST_F(RecentFiles, APathWithALineBreakIsLeftOutOfTheList)
{
    add_recent_file(1, QStringLiteral("/p/"), QStringLiteral("A"));
    struct Case {
        const char* name;
        QString folder;
        QString file;
    };
    // Written as it is, the first folder would read back as folder "/p/two" and name "lines/",
    // with "B.qlp" taken as the next kind, and every later field would shift.
    const Case cases[] = {
        { "line feed in the folder", QStringLiteral("/p/two\nlines/"), QStringLiteral("B") },
        { "carriage return in the folder", QStringLiteral("/p/two\rlines/"), QStringLiteral("B") },
        { "line feed in the name", QStringLiteral("/p/"), QStringLiteral("B\nC") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        add_recent_file(1, c.folder, c.file);
        // This second addition rewrites the list after the rejected one. From the second case on,
        // L is already stored and must not appear twice.
        add_recent_file(4, QStringLiteral("/q/"), QStringLiteral("L"));
        const lastOpenedFiles list = stored();
        EXPECT_EQ(list.entries[0], (RecentFile { 4, "/q/", "L.qld" }));
        EXPECT_EQ(list.entries[1], (RecentFile { 1, "/p/", "A.qlp" }));
        EXPECT_TRUE(list.entries[2].isEmpty());
    }
}

TEST_F(RecentFiles, UnreadableFileIsLeftAlone)
{
    // A folder where the file should be: it exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(programSettings().recentFilesPath));
    // The addition must give up without replacing what stands at the path.
    add_recent_file(1, QStringLiteral("/p/"), QStringLiteral("A"));
    EXPECT_TRUE(QFileInfo(programSettings().recentFilesPath).isDir());
    EXPECT_TRUE(recent_files_to_show().isEmpty());
}

TEST_F(RecentFiles, MenusShowOnlyEntriesWhoseFilesExist)
{
    const QString folder = dir.path() + QLatin1Char('/');
    // C.qlp is not created, though the list below names it.
    for (const char* name : { "A.qlp", "B.qlp", "D.qld" }) {
        QFile f(folder + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QByteArray f = folder.toUtf8();
    writeList("h\r\n1\r\n" + f + "\r\nA.qlp\r\n1\r\n" + f + "\r\nB.qlp\r\n1\r\n" + f + "\r\nC.qlp\r\n4\r\n"
        + f + "\r\nD.qld\r\n");

    QList<RecentFile> shown;
    int calls = 0;
    // The lambda holds references to locals and the list outlives this test, so the connection has
    // to be cut before they go.
    const auto connection = QObject::connect(
        &recentFilesList(), &RecentFilesList::changed, [&](const QList<RecentFile>& entries) {
            shown = entries;
            ++calls;
        });
    load_recent_files();
    QObject::disconnect(connection);

    ASSERT_EQ(calls, 1);
    // Fatal, because shown[2] is read next. D is fourth in the file but third here, as C is
    // skipped.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2].path(), folder + QStringLiteral("D.qld"));
    // The missing file's entry stays in the file.
    EXPECT_EQ(stored().entries[2].name, QStringLiteral("C.qlp"));
}
