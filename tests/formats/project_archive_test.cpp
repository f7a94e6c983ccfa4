// Project archives: the byte layout, the files left out or refused, and the pruning.
#include "formats/project_archive.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/byte_stream.h"
#include "support/recorded_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The error and information numbers the error window showed.
class ShownMessages
{
public:
    ShownMessages()
    {
        m_windows.onError = [this](qint32 nr) { numbers.push_back(nr); };
    }
    std::vector<qint32> numbers;

private:
    ScopedMessageWindows m_windows;
};

void addPage(qint32 typ, bool active, qint32 listInfoMisc = 0)
{
    pageSummary page;
    page.aktiv = active;
    page.typ = typ;
    page.list_infoMisc = listInfoMisc;
    add_pageSummary(page);
}

void addPicture(const QString& name, qint32 typ = 11, bool active = true)
{
    pageText text;
    text.aktiv = active;
    text.typ = typ;
    text.text[0] = name;
    add_pageText(text);
}

void embedded(ByteWriter& out, const QByteArray& bytes, quint8 tag)
{
    out.writeI32(qint32(bytes.size()));
    out.writeBytes(bytes);
    out.writeU8(tag);
}

class ProjectArchive : public ::testing::Test
{
protected:
    void SetUp() override { makeProject(QStringLiteral("Proj")); }
    // A project "Proj" in a new folder `folder` of the temporary folder.
    void makeProject(const QString& folder)
    {
        ASSERT_TRUE(create_project_folders(dir.filePath(folder)));
        base = dir.filePath(folder) + QLatin1Char('/');
        doc().projectSetting = projectSetting_Memory {};
        doc().projectSetting.nuBibliotek = base;
        doc().projectSetting.nuProjekt = QStringLiteral("Proj");
        programSettings().computerSetting.keep_archive_files_in_folder = 0;
        clear_project_lists();
        add_project_header_rows(4711);
        writeFile(base + "Proj.qlp", "project file bytes");
    }
    void TearDown() override { clear_project_lists(); }

    QString data(int row, const char* suffix) const
    {
        return base + "Data/P" + QString::number(row) + suffix;
    }

    QTemporaryDir dir;
    QString base;
};

} // namespace

TEST_F(ProjectArchive, LayoutOfPagesPicturesAndLibraries)
{
    addPage(1, true); // row 1: a circuit page, no files
    addPage(10, true); // row 2: a list page with its cache
    addPage(10, false); // row 3: deleted
    addPage(12, true, 0); // row 4: a list of two tables
    addPage(12, true, 7); // row 5: an unknown sub-kind, archived as one table
    addPage(73, true); // row 6: its B table is missing: left out
    writeFile(data(2, ".qlp21"), "L2");
    writeFile(data(4, "A.qlp21"), "L4A");
    writeFile(data(4, "B.qlp21"), "L4B");
    writeFile(data(5, ".qlp21"), "L5");
    writeFile(data(6, "A.qlp21"), "L6A");
    addPicture(QStringLiteral("motor.png"));
    addPicture(QStringLiteral("gone.png")); // no file: not collected
    addPicture(QStringLiteral("motor.png")); // the same picture once more
    addPicture(QStringLiteral("text.png"), 1); // a text object, not a picture
    addPicture(QStringLiteral("old.jpg"), 11, false); // a deleted picture whose file stays
    writeFile(base + "Bitmap/motor.png", "PNG");
    writeFile(base + "Bitmap/old.jpg", "JPG");
    writeFile(base + "Bitmap/text.png", "TXT");
    // Names that would reach outside the picture folder are never followed, even where the
    // file they point to exists.
    writeFile(base + "Data/secret.txt", "SECRET");
    addPicture(QStringLiteral("../Data/secret.txt"));
    addPicture(base + "Data/secret.txt");
    writeFile(dir.filePath("lib3.qld"), "LIBRARY3");
    doc().projectSetting.symbolDatabas_A1[3] = dir.filePath("lib3.qld");

    ByteWriter expected;
    for (quint8 b : { 123, 2, 3, 2, 1 }) // "{", version 2.3.2, libraries included
        expected.writeU8(b);
    expected.writeString16(QStringLiteral("Proj"));
    embedded(expected, "project file bytes", 120);
    expected.writeI32(6); // page rows 1..6
    expected.writeBool(false); // no undo files
    expected.writeBool(true);
    expected.writeI32(1);
    expected.writeBool(true);
    expected.writeI32(10);
    embedded(expected, "L2", 110);
    expected.writeBool(false);
    expected.writeBool(true);
    expected.writeI32(12);
    expected.writeI32(12000);
    embedded(expected, "L4A", 112);
    embedded(expected, "L4B", 112);
    expected.writeBool(true);
    expected.writeI32(12);
    expected.writeI32(12001);
    embedded(expected, "L5", 112);
    expected.writeBool(false); // row 6 without its cache
    expected.writeU8(203);
    for (const auto& [name, bytes] : { std::pair { "motor.png", "PNG" }, { "old.jpg", "JPG" } }) {
        expected.writeU8(245);
        expected.writeString16(QString::fromLatin1(name));
        embedded(expected, bytes, 246);
    }
    expected.writeU8(247);
    for (int n = 1; n <= 10; ++n) {
        if (n == 3) {
            expected.writeI32(32001);
            embedded(expected, "LIBRARY3", 80);
        } else {
            expected.writeI32(32002);
        }
    }
    expected.writeI32(32003);
    expected.writeI32(346224);

    EXPECT_EQ(collect_archive_pictures(), QStringList({ "motor.png", "old.jpg" }));
    const QString target = base + "qlaOutput/a.qla";
    ShownMessages shown;
    ASSERT_TRUE(write_project_archive(target, true, true));
    EXPECT_EQ(readAll(target).toHex().toStdString(), expected.data().toHex().toStdString());
    EXPECT_EQ(shown.numbers, std::vector<qint32>({ kArchiveWrittenMessage }));
}

TEST_F(ProjectArchive, WithoutLibrariesTheEndValueFollowsThePictures)
{
    const std::optional<QByteArray> image = build_archive_image(false);
    ASSERT_TRUE(image);
    // ... 0 page rows, no undo files, 203, 247, end value
    EXPECT_EQ(image->right(11).toHex().toStdString(), "0000000000cbf770480500");
    EXPECT_EQ(image->at(4), 0);
}

// A refused archive leaves no file, and its message names the archive and why: the file it
// takes that could not be read, with the system's reason.
TEST_F(ProjectArchive, RefusedArchivesLeaveNoFileAndSayWhy)
{
    struct Case {
        const char* name;
        std::function<QString()> prepare; // the file that cannot be read
        bool withLibraries;
        int code;
    };
    const Case cases[] = {
        { "missing project file",
            [&] {
                QFile::remove(base + "Proj.qlp");
                return base + "Proj.qlp";
            },
            false, ENOENT },
        { "missing library",
            [&] {
                doc().projectSetting.symbolDatabas_A1[1] = dir.filePath("none.qld");
                return dir.filePath("none.qld");
            },
            true, ENOENT },
        { "a named pipe as a picture",
            [&] {
                addPicture("pipe.png");
                const QString pipe = base + "Bitmap/pipe.png";
                return ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 ? pipe : QString();
            },
            false, kNotARegularFileError },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeProject(QString::fromLatin1(c.name));
        const QString unread = c.prepare();
        ASSERT_FALSE(unread.isEmpty());
        ShownMessages shown;
        errorMsg().text2.clear();
        const QString target = base + "qlaOutput/b.qla";
        EXPECT_FALSE(write_project_archive(target, c.withLibraries, true));
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_EQ(shown.numbers, std::vector<qint32>({ kArchiveWriteError }));
        EXPECT_EQ(errorMsg().text1, target);
        EXPECT_EQ(errorMsg().text2,
            lang_get_text_params(kArchiveFileNotReadText, programSettings().languageIndex, unread,
                file_failure_reason(c.code)));
    }
}

TEST_F(ProjectArchive, TheSameNameTwiceFailsAndKeepsTheFirst)
{
    const QString target = archive_file_name(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    EXPECT_EQ(target, base + "qlaOutput/20240305070809.qla");
    ShownMessages shown;
    ASSERT_TRUE(write_project_archive(target, false, false));
    const QByteArray first = readAll(target);
    writeFile(base + "Proj.qlp", "changed");
    EXPECT_FALSE(write_project_archive(target, false, false));
    EXPECT_EQ(readAll(target), first);
    EXPECT_EQ(shown.numbers, std::vector<qint32>({ kArchiveWriteError }));
}

TEST_F(ProjectArchive, AutomaticArchiveTakesTheLibraryOptionOfItsOccasionAndPrunes)
{
    programSettings().computerSetting.arkivera_projektVidAvslut_symbib = true;
    programSettings().computerSetting.arkivera_projektXminuter_symbib = false;
    programSettings().computerSetting.keep_archive_files_in_folder = 3;
    const QString folder = base + "qlaOutput/";
    const QDateTime old(QDate(2020, 1, 1), QTime(0, 0));
    for (int i = 0; i < 5; ++i) {
        const QString path = folder + "old" + QString::number(i) + ".QLA";
        writeFile(path, "x");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(old.addDays(i), QFileDevice::FileModificationTime);
    }
    writeFile(folder + "notes.txt", "kept: another extension");
    ShownMessages shown;
    ASSERT_TRUE(auto_archive_projekt(true));
    EXPECT_TRUE(shown.numbers.empty()); // success is silent
    QStringList left = QDir(folder).entryList(QDir::Files, QDir::Name);
    // Six archives after this one; the three oldest by last-write time are gone.
    ASSERT_EQ(left.size(), 4);
    const QString newest = left.takeFirst(); // the time-stamped name sorts first
    EXPECT_EQ(left, QStringList({ "notes.txt", "old3.QLA", "old4.QLA" }));
    EXPECT_EQ(readAll(folder + newest).at(4), 1); // libraries included on close
}

TEST_F(ProjectArchive, PruningStopsAtAnArchiveThatCannotBeDeleted)
{
    const QString folder = base + "qlaOutput";
    for (int i = 0; i < 4; ++i) {
        const QString path = folder + "/a" + QString::number(i) + ".qla";
        writeFile(path, "x");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime(QDate(2020, 1, 1 + i), QTime(0, 0)), QFileDevice::FileModificationTime);
    }
    // The oldest archive cannot be deleted (as if another program held it, or it were
    // immutable); the file system is not asked, so this holds for root too.
    static QString stuck;
    stuck = folder + "/a0.qla";
    prune_archives(folder, "*.qla", 1, [](const QString& path) {
        return QFileInfo(path) != QFileInfo(stuck) && QFile::remove(path);
    }); // returns although the oldest stays
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);
    prune_archives(folder, "*.qla", 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({ "a3.qla" }));
}
