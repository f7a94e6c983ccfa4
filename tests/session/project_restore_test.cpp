// Restoring projects from archives: what the program writes comes back byte for byte and opens,
// archives of earlier stream versions restore, crafted names write nothing outside the target,
// and a failed or cancelled restore leaves nothing behind.
#include "formats/archive_restore.h"
#include "formats/older_project_file_builder.h"
#include "formats/project_archive.h"
#include "formats/project_file_writer.h"
#include "formats/typed_archive_fixture.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/byte_stream.h"
#include "session/project_restore.h"
#include "session/project_session.h"
#include "session/project_versions.h"
#include "support/cancelling_window.h"
#include "support/project_session_fixture.h"
#include "support/recording_session_services.h"
#include "support/resident_memory.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <gtest/gtest.h>

namespace
{

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Every file below `folder`, as paths relative to it, sorted.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Every entry (files and folders) below `folder`.
QStringList entriesBelow(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

// A stream archive assembled item by item.
class ArchiveBytes
{
public:
    ArchiveBytes(int minor, int patch, const QString& name, bool libraries)
    {
        for (quint8 b : { quint8(123), quint8(2), quint8(minor), quint8(patch) })
            out.writeU8(b);
        out.writeBool(libraries);
        out.writeString16(name);
    }
    void file(const QByteArray& bytes, quint8 tag)
    {
        out.writeI32(qint32(bytes.size()));
        out.writeBytes(bytes);
        out.writeU8(tag);
    }
    // The project file, then a page section without pages.
    void projectWithoutPages()
    {
        file("PROJECT", kArchiveProjectFileTag);
        out.writeI32(0);
        out.writeBool(false);
        out.writeU8(kArchivePageBlockEnd);
    }
    QByteArray finish()
    {
        out.writeI32(346224);
        return out.data();
    }
    ByteWriter out;
};

// The restore's reason for a refusal, as error 52 shows it.
QString reason(int text, const QString& first, const QString& second = {})
{
    return lang_get_text_params(text, programSettings().languageIndex, first, second);
}

class ProjectRestore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        target = f.root() + QStringLiteral("/restored");
        ASSERT_TRUE(QDir().mkpath(target));
    }

    // An archive file of `bytes` beside the target folder.
    QString archiveOf(const QByteArray& bytes)
    {
        const QString path = f.root() + QStringLiteral("/made.qla");
        EXPECT_TRUE(writeAll(path, bytes));
        return path;
    }

    ProjectSessionFixture f;
    RecordingSessionServices services;
    QString target;
};

} // namespace

TEST_F(ProjectRestore, AWrittenArchiveRestoresByteForByteAndOpens)
{
    for (const bool withLibraries : { false, true }) {
        SCOPED_TRACE(withLibraries);
        const QString name = withLibraries ? QStringLiteral("WithLib") : QStringLiteral("NoLib");
        const QString folder = f.createProject(name);
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(open_projekt(folder, name, false));
        ASSERT_TRUE(writeAll(folder + QStringLiteral("Bitmap/motor.png"), QByteArray("PNG\0\1\2", 6)));
        pageText picture;
        picture.aktiv = true;
        picture.typ = 11;
        picture.text[0] = QStringLiteral("motor.png");
        add_pageText(picture);
        const QString library = f.root() + QStringLiteral("/lib4.qld");
        ASSERT_TRUE(writeAll(library, QByteArray(3000, 'L')));
        doc().projectSetting.symbolDatabas_A1[4] = library;
        const QString archive = f.root() + QStringLiteral("/%1.qla").arg(name);
        ASSERT_TRUE(write_project_archive(archive, withLibraries, false));
        close_document();

        QString projectPath;
        ASSERT_EQ(restore_archive_file(archive, target, projectPath), RestoreResult::Restored);
        const QString restored = target + QLatin1Char('/') + name + QLatin1Char('/');
        EXPECT_EQ(projectPath, restored + name + QStringLiteral(".qlp"));
        QStringList expected = { "Bitmap/motor.png", "Data/P2.qlp21", name + ".qlp" };
        if (withLibraries)
            expected << "Data/RestoreInfo.info"
                     << "[4]" + name + ".qld";
        expected.sort();
        EXPECT_EQ(filesBelow(restored), expected);
        for (const QString& file : { QStringLiteral("Bitmap/motor.png"), QStringLiteral("Data/P2.qlp21"),
                 name + QStringLiteral(".qlp") })
            EXPECT_EQ(readAll(restored + file), readAll(folder + file)) << file.toStdString();
        for (const char* sub : { "dxfOutput", "Bitmap", "pdfOutput", "Data", "qlaOutput", "xlsOutput" })
            EXPECT_TRUE(QFileInfo(restored + QLatin1String(sub)).isDir()) << sub;
        const QString restoredLibrary = restored + "[4]" + name + ".qld";
        if (withLibraries) {
            EXPECT_EQ(readAll(restoredLibrary), readAll(library));
            EXPECT_EQ(
                readAll(restored + "Data/RestoreInfo.info"), "[4]" + restoredLibrary.toLocal8Bit() + "\r\n");
        }

        // The restored project opens (a library that is no library would stop the open: the
        // library's slot is taken over in TheOpenTakesTheRestoreInformationAndDeletesIt).
        if (!withLibraries) {
            f.shown = {};
            ASSERT_TRUE(open_projekt(restored, name, false));
            EXPECT_EQ(doc().projectSetting.nuBibliotek, restored);
            EXPECT_TRUE(f.shown.errors.isEmpty());
            close_document();
        }
    }
}

TEST_F(ProjectRestore, ArchivesOfEarlierStreamVersionsRestoreAndOpen)
{
    struct Case {
        int minor;
        int patch;
    };
    for (const Case c : { Case { 0, 0 }, Case { 0, 6 }, Case { 1, 4 }, Case { 2, 9 }, Case { 3, 9 } }) {
        const QString name = QStringLiteral("Old_%1_%2").arg(c.minor).arg(c.patch);
        SCOPED_TRACE(name.toStdString());
        QByteArray projectFile;
        f.beforeWriting = [&] {
            projectFile = build_project_file_image_of_version2(qMin(c.minor, 3), qMin(c.patch, 2))
                              .value_or(QByteArray());
        };
        const QString source = f.createProject(name);
        ASSERT_FALSE(source.isEmpty());
        ASSERT_FALSE(projectFile.isEmpty());
        f.beforeWriting = nullptr;
        const QByteArray list = readAll(source + "Data/P2.qlp21"); // the project's list page
        ASSERT_FALSE(list.isEmpty());
        QDir(source).removeRecursively();
        ArchiveBytes a(c.minor, c.patch, name, false);
        a.file(projectFile, 120);
        a.out.writeI32(5); // five page rows, undo files included
        a.out.writeBool(true);
        a.out.writeBool(true); // page 1: a circuit page with its undo file
        a.out.writeI32(1);
        a.file("UNDO", 101);
        a.out.writeBool(true); // page 2: a list of connections
        a.out.writeI32(10);
        a.file(list, 110);
        a.out.writeBool(false); // page 3: absent, still takes its number
        a.out.writeBool(true); // page 4: a list of two tables
        a.out.writeI32(12);
        a.out.writeI32(12000);
        a.file("A12", 112);
        a.file("B12", 112);
        a.out.writeBool(true); // page 5: the table of pages
        a.out.writeI32(73);
        a.file("A73", 173);
        a.file("B73", 173);
        a.out.writeU8(203);
        a.out.writeU8(245);
        a.out.writeString16(QStringLiteral("p.bmp"));
        a.file("BMP", 246);
        a.out.writeU8(247);

        QString projectPath;
        ASSERT_EQ(restore_archive_file(archiveOf(a.finish()), target, projectPath), RestoreResult::Restored);
        const QString restored = target + QLatin1Char('/') + name + QLatin1Char('/');
        EXPECT_EQ(filesBelow(restored),
            (QStringList { "Bitmap/p.bmp", "Data/P1.qlp20", "Data/P2.qlp21", "Data/P4A.qlp21",
                "Data/P4B.qlp21", "Data/P5A.qlp21", "Data/P5B.qlp21", name + ".qlp" }));
        EXPECT_EQ(readAll(restored + "Data/P5B.qlp21"), "B73");
        EXPECT_EQ(readAll(restored + "Data/P2.qlp21"), list);
        EXPECT_EQ(readAll(restored + name + ".qlp"), projectFile);

        f.questionAnswer = 1; // yes, bring the project to the current version
        f.shown = {};
        ASSERT_TRUE(open_projekt(restored, name, false)) << f.shown.errors.value(0);
        EXPECT_EQ(doc().projectSetting.nuBibliotek, restored);
        close_document();
        QDir(restored).removeRecursively();
    }
}

TEST_F(ProjectRestore, VersionsNoRestoreReadsAndOversizedFilesFailWithTheError)
{
    struct Case {
        quint8 major, minor, patch;
        const char* shown; // the version in the error, empty for a version known but not read
    };
    const Case cases[] = { { 2, 0, 7, "2.0.7" }, { 2, 4, 0, "2.4.0" }, { 3, 0, 0, "3.0.0" },
        { 1, 0, 2, "1.0.2" }, { 1, 2, 11, "1.2.11" }, { 1, 1, 9, "" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        f.shown = {};
        QByteArray bytes("{");
        bytes += char(c.major);
        bytes += char(c.minor);
        bytes += char(c.patch);
        bytes += QByteArray(20, '\0');
        QString projectPath;
        EXPECT_EQ(restore_archive_file(archiveOf(bytes), target, projectPath), RestoreResult::Failed);
        EXPECT_EQ(f.shown.errors, QList<int> { kArchiveRestoreError });
        EXPECT_EQ(errorMsg().text2, QString::fromLatin1(c.shown));
        EXPECT_TRUE(entriesBelow(target).isEmpty());
    }
    // A file that is no archive ends without a word.
    f.shown = {};
    QString projectPath;
    for (const QByteArray& bytes :
        { QByteArray("PK\3\4 not an archive"), QByteArray("{\0\2\3", 4), QByteArray("{") }) {
        EXPECT_EQ(restore_archive_file(archiveOf(bytes), target, projectPath), RestoreResult::NotAnArchive);
        EXPECT_TRUE(f.shown.errors.isEmpty());
    }
    // A file too large to be an archive (a sparse one, so the test writes nothing) is refused
    // with the error before it is read.
    {
        QFile huge(archiveOf(QByteArray("{\1\1\7", 4)));
        ASSERT_TRUE(huge.resize(kMaxArchiveBytes + 1));
        EXPECT_EQ(restore_archive_file(huge.fileName(), target, projectPath), RestoreResult::Failed);
        EXPECT_EQ(f.shown.errors, QList<int> { kArchiveRestoreError });
        huge.remove();
    }
}

TEST_F(ProjectRestore, CraftedNamesWriteNothingOutsideTheTarget)
{
    const QStringList badNames = { "../x", "..", "a/b", "a\\b", "C:x", "x\ty", "/etc/x", "" };
    for (const bool asProject : { true, false }) {
        for (const QString& bad : badNames) {
            SCOPED_TRACE((bad + (asProject ? " as project" : " as picture")).toStdString());
            f.shown = {};
            ArchiveBytes a(3, 2, asProject ? bad : QStringLiteral("Fine"), false);
            a.file("PROJECT", 120);
            a.out.writeI32(0);
            a.out.writeBool(false);
            a.out.writeU8(203);
            a.out.writeU8(245);
            a.out.writeString16(asProject ? QStringLiteral("ok.png") : bad);
            a.file("EVIL", 246);
            a.out.writeU8(247);
            const QString archive = archiveOf(a.finish());
            const QStringList before = entriesBelow(f.root());

            QString projectPath;
            EXPECT_EQ(restore_archive_file(archive, target, projectPath), RestoreResult::Failed);
            EXPECT_EQ(entriesBelow(f.root()), before);
            EXPECT_TRUE(entriesBelow(target).isEmpty());
            EXPECT_EQ(f.shown.errors, QList<int> { kArchiveRestoreError });
        }
    }
}

TEST_F(ProjectRestore, ACancelledOrFailedRestoreRemovesWhatItCreated)
{
    ArchiveBytes a(3, 2, QStringLiteral("Gone"), false);
    a.file("PROJECT", 120);
    a.out.writeI32(0);
    a.out.writeBool(false);
    a.out.writeU8(203);
    a.out.writeU8(247);
    const QString archive = archiveOf(a.finish());

    CancellingWindow window;
    ProgressWindowView* before = utskriftProgress().installWindow(&window);
    QString projectPath;
    const RestoreResult cancelled = restore_archive_file(archive, target, projectPath);
    utskriftProgress().installWindow(before);
    EXPECT_EQ(cancelled, RestoreResult::Cancelled);
    EXPECT_TRUE(projectPath.isEmpty());
    EXPECT_TRUE(entriesBelow(target).isEmpty());
    EXPECT_TRUE(f.shown.errors.isEmpty()); // a cancel ends without a message

    // A target folder that is there already is never written into and stays as it was.
    ASSERT_EQ(restore_archive_file(archive, target, projectPath), RestoreResult::Restored);
    ASSERT_TRUE(writeAll(target + "/Gone/mine.txt", "MINE"));
    const QStringList first = entriesBelow(target);
    EXPECT_EQ(restore_archive_file(archive, target, projectPath), RestoreResult::FolderRefused);
    EXPECT_EQ(entriesBelow(target), first);
    EXPECT_EQ(f.shown.errors, QList<int> { kArchiveRestoreError });

    // A target that cannot be written fails before anything is written, and takes nothing.
    EXPECT_EQ(
        restore_archive_file(archive, target + "/none/deeper", projectPath), RestoreResult::FolderRefused);
    EXPECT_FALSE(QFileInfo::exists(target + "/none"));
}

TEST_F(ProjectRestore, TheOpenTakesTheRestoreInformationAndDeletesIt)
{
    const QString folder = f.createProject(QStringLiteral("Info"));
    ASSERT_FALSE(folder.isEmpty());
    RestoreInfo info;
    info.libraryPaths[1] = folder + QStringLiteral("[1]Info.qld");
    info.fontFile = folder + QStringLiteral("Info.qlf");
    ASSERT_TRUE(write_restore_info(folder, info));
    doc().projectSetting.font = QStringLiteral("Other");
    doc().projectSetting.heightAdjust = 1;
    bool changed = false;
    ASSERT_TRUE(read_restore_info(folder, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(doc().projectSetting.symbolDatabas_A1[1], info.libraryPaths[1]);
    EXPECT_EQ(doc().projectSetting.symbolDatabas_B1[1], info.libraryPaths[1] + "00");
    // A font file at a full path is no font name: the default font comes back with its corrections.
    EXPECT_EQ(doc().projectSetting.font, QStringLiteral("Tahoma"));
    EXPECT_EQ(doc().projectSetting.heightAdjust, 10300);
    EXPECT_FALSE(QFile::exists(restore_info_path(folder)));
    // No file: nothing changes.
    changed = false;
    EXPECT_TRUE(read_restore_info(folder, changed));
    EXPECT_FALSE(changed);
}

TEST_F(ProjectRestore, AFileArchiveOf12RestoresItsFilesAndHandsOverItsFontAndListPages)
{
    // A 1.2.5 archive: the project file, page 4 the table of pages, the font file.
    ByteWriter a;
    for (quint8 b : { 123, 1, 2, 5, 0, 1, 3 }) // "{", 1.2.5, no libraries, a font file, a name of 3
        a.writeU8(b);
    a.writeBytes("Arc");
    const auto file = [&a](const QByteArray& bytes, quint8 tag) {
        a.writeI32(qint32(bytes.size()));
        a.writeBytes(bytes);
        a.writeU8(tag);
    };
    const QByteArray projectFile = olderfile::OlderFileBuilder(1, 2, 5).take();
    file(projectFile, 120);
    a.writeI32(4); // four pages, no undo files
    a.writeBool(false);
    for (int page = 1; page <= 3; ++page)
        a.writeBool(false);
    a.writeBool(true);
    a.writeI32(73);
    a.writeI32(0); // the "A" table without rows
    a.writeU8(121);
    file("PAGES", 121);
    a.writeU8(203);
    a.writeU8(247);
    file("FONT", 252);
    a.writeI32(346224);

    QString projectPath;
    ASSERT_EQ(restore_archive_file(archiveOf(a.data()), target, projectPath), RestoreResult::Restored);
    const QString restored = target + QStringLiteral("/Arc/");
    EXPECT_EQ(filesBelow(restored),
        (QStringList { "Arc.qlf", "Arc.qlp", "Data/P4A.qlp21", "Data/P4B.qlp21", "Data/RestoreInfo.info" }));
    EXPECT_EQ(readAll(restored + "Arc.qlp"), projectFile);
    EXPECT_EQ(readAll(restored + "Data/RestoreInfo.info"),
        "[f]" + (restored + "Arc.qlf").toLocal8Bit() + "\r\n[g]4\r\n");

    // What the open takes over: the default font for the restored font file, and the table of
    // pages to generate anew. (The 1.2.5 project links a library of its time that is not here,
    // so the whole open stops at the library; the stream archives' tests open their projects.)
    doc().projectSetting.font = QStringLiteral("Other");
    bool changed = false;
    ASSERT_TRUE(read_restore_info(restored, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(doc().projectSetting.font, QStringLiteral("Tahoma"));
    EXPECT_EQ(doc().restoredListPages, QList<qint32> { 4 });
    EXPECT_FALSE(QFile::exists(restored + "Data/RestoreInfo.info"));
    doc().restoredListPages.clear();
}

// A 1.1.7 archive carries the reference prefix and the column and row references of 1.1.8:
// its settings record is restored as one of 1.1.8, which keeps them.
TEST_F(ProjectRestore, A117ArchiveKeepsItsReferenceSettings)
{
    QString projectPath;
    const QString archive = archiveOf(typedarchive::Archive(1, 7).out.data());
    ASSERT_EQ(restore_archive_file(archive, target, projectPath), RestoreResult::Restored);
    const QByteArray record = readAll(target + QStringLiteral("/Old/Old.qlp"));
    ASSERT_EQ(record.size(), 4120);
    EXPECT_EQ(qFromLittleEndian<qint32>(record.constData() + 8), 8) << "stamped 1.1.8";
    const int prefixItem = int(typedarchive::settingsKinds(107).size()) - 3;
    const QByteArray prefix = "t" + QByteArray::number(prefixItem);
    EXPECT_EQ(record.mid(4108, 1 + prefix.size()), char(prefix.size()) + prefix);
    EXPECT_EQ(record.at(4115), 1); // useColRef
    EXPECT_EQ(record.at(4116), 1); // useRowRef
    QDir(target + QStringLiteral("/Old")).removeRecursively();
}

TEST_F(ProjectRestore, ATypedFileArchiveRestoresIntoTypedFilesThatTheOpenUpgrades)
{
    for (const auto& [minor, patch] : { std::pair { 1, 9 }, std::pair { 0, 3 } }) {
        SCOPED_TRACE(QStringLiteral("1.%1.%2").arg(minor).arg(patch).toStdString());
        QString projectPath;
        const QString archive = archiveOf(typedarchive::Archive(minor, patch).out.data());
        ASSERT_EQ(restore_archive_file(archive, target, projectPath), RestoreResult::Restored);
        const QString restored = target + QStringLiteral("/Old/");
        QStringList expected = { "Data/P1.qlp10", "Data/P1.qlp11", "Old.qlp" };
        for (int family : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24 }) {
            // 1.0.3 archives carry no revision marks; their layout engravings are a header row.
            if (family != 24 || minor > 0)
                expected << QStringLiteral("Old.qlp%1").arg(family, 2, 10, QLatin1Char('0'));
        }
        expected.sort();
        EXPECT_EQ(filesBelow(restored), expected);
        const bool old = minor == 0;
        EXPECT_EQ(readAll(restored + "Old.qlp").size(), old ? 3976 : 4216);
        EXPECT_EQ(readAll(restored + "Old.qlp00").size(), 2 * 53);
        // The page list: the header row, the circuit page, a row of zeros for the unused one.
        const QByteArray pages = readAll(restored + "Old.qlp03");
        const int pageSize = 224; // also where the archive carries the fields of 208 bytes
        ASSERT_EQ(pages.size(), 3 * pageSize);
        EXPECT_EQ(qFromLittleEndian<qint32>(pages.constData() + 20), typedarchive::kProjId);
        EXPECT_EQ(qFromLittleEndian<qint32>(pages.constData() + pageSize + 20), 1);
        EXPECT_EQ(pages.mid(2 * pageSize), QByteArray(pageSize, '\0'));

        f.questionAnswer = 1; // yes, bring the project to the current version
        f.shown = {};
        ASSERT_TRUE(open_projekt(restored, QStringLiteral("Old"), false)) << f.shown.errors.value(0);
        EXPECT_TRUE(f.shown.errors.contains(104)); // upgraded
        EXPECT_EQ(get_pageSummary(1).typ, 1);
        EXPECT_EQ(get_pageSummary(1).sidnummer, 10);
        close_document();
        QDir(restored).removeRecursively();
    }
}

// A refused archive says why: a name that could lead out of the folder, a size past the limit,
// a damaged entry, a version no restore reads, a folder that cannot be made.
TEST_F(ProjectRestore, ARefusalSaysWhy)
{
    ArchiveBytes outside(3, 2, QStringLiteral("Fine"), false);
    outside.projectWithoutPages();
    outside.out.writeU8(kArchivePictureStart);
    outside.out.writeString16(QStringLiteral("../evil.png"));
    outside.file("EVIL", kArchivePictureTag);
    outside.out.writeU8(kArchivePictureBlockEnd);

    // "{", the version, the libraries flag, the name "Cut" (2 + 6 bytes): the project file's size
    // stands at byte 13 and claims more than follows it, so the reading stops at byte 17.
    ArchiveBytes cut(3, 2, QStringLiteral("Cut"), false);
    cut.out.writeI32(1000);
    cut.out.writeBytes("PROJECT");

    const QByteArray version2_0_7("{\2\0\7 and then anything", 22);

    struct Case {
        const char* name;
        QByteArray archive;
        QString reason;
    };
    const Case cases[] = {
        { "a name leading out of the folder", outside.finish(),
            reason(12942, QStringLiteral("../evil.png")) },
        { "an entry cut short", cut.out.data(), reason(12943, QStringLiteral("17")) },
        { "a version no restore reads", version2_0_7, reason(12944, QStringLiteral("2.0.7")) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.shown = {};
        errorMsg().text3.clear();
        QString projectPath;
        EXPECT_EQ(restore_archive_file(archiveOf(c.archive), target, projectPath), RestoreResult::Failed);
        EXPECT_EQ(f.shown.errors, QList<int> { kArchiveRestoreError });
        EXPECT_EQ(errorMsg().text3, c.reason);
        EXPECT_TRUE(entriesBelow(target).isEmpty());
    }

    // A file past the size a restore takes (sparse: nothing is written).
    {
        f.shown = {};
        QFile huge(archiveOf(QByteArray("{\2\3\2", 4)));
        ASSERT_TRUE(huge.resize(kMaxArchiveBytes + 1));
        QString projectPath;
        EXPECT_EQ(restore_archive_file(huge.fileName(), target, projectPath), RestoreResult::Failed);
        EXPECT_EQ(errorMsg().text3, reason(12940, QStringLiteral("1024")));
        huge.remove();
    }

    // A project folder that is there already, and a target folder that is not there.
    ArchiveBytes sound(3, 2, QStringLiteral("Twice"), false);
    sound.projectWithoutPages();
    sound.out.writeU8(kArchivePictureBlockEnd);
    const QString archive = archiveOf(sound.finish());
    QString projectPath;
    ASSERT_EQ(restore_archive_file(archive, target, projectPath), RestoreResult::Restored);
    const QString twice = target + QStringLiteral("/Twice");
    const QString missing = target + QStringLiteral("/none");
    // A target folder swapped for a link to a folder that is not there: the link is named, not
    // the missing folder it leads to.
    const QString linked = target + QStringLiteral("/linked");
    ASSERT_TRUE(QFile::link(missing, linked));
    const struct {
        QString directory;
        QString reason;
    } folders[] = {
        { linked,
            reason(13706, QDir::toNativeSeparators(linked + QStringLiteral("/Twice")),
                QDir::toNativeSeparators(linked)) },
        // The folder there already is called a folder, and of a missing directory the folder
        // to make first is named.
        { target, reason(12947, QDir::toNativeSeparators(twice), lang_get_text(15110, programSettings().languageIndex)) },
        { missing,
            reason(12947, QDir::toNativeSeparators(missing + QStringLiteral("/Twice")),
                lang_get_text_params(12014, programSettings().languageIndex, missing)) },
    };
    for (const auto& c : folders) {
        SCOPED_TRACE(c.directory.toStdString());
        f.shown = {};
        EXPECT_EQ(restore_archive_file(archive, c.directory, projectPath), RestoreResult::FolderRefused);
        EXPECT_EQ(f.shown.errors, QList<int> { kArchiveRestoreError });
        EXPECT_EQ(errorMsg().text3, c.reason);
    }
}

// An archive is judged from the heads of its entries and each file is copied into place a
// piece at a time: a picture of 128 MB goes through without the restore holding it in memory.
TEST_F(ProjectRestore, ALargePictureIsCopiedWithoutBeingHeldInMemory)
{
    constexpr qint64 kPictureBytes = qint64(128) << 20;
    ArchiveBytes head(3, 2, QStringLiteral("Large"), false);
    head.projectWithoutPages();
    head.out.writeU8(kArchivePictureStart);
    head.out.writeString16(QStringLiteral("large.png"));
    head.out.writeI32(qint32(kPictureBytes));
    // The picture: a first and a last mark, zeros between them that the file holds as a hole.
    const QString path = archiveOf(head.out.data() + "FIRST");
    {
        QFile archive(path);
        ASSERT_TRUE(archive.open(QIODevice::ReadWrite));
        ASSERT_TRUE(archive.resize(archive.size() - 5 + kPictureBytes - 4));
        ASSERT_TRUE(archive.seek(archive.size()));
        ByteWriter tail;
        tail.writeBytes("LAST");
        tail.writeU8(kArchivePictureTag);
        tail.writeU8(kArchivePictureBlockEnd);
        tail.writeI32(kArchiveEndValue);
        ASSERT_EQ(archive.write(tail.data()), tail.data().size());
    }
    if (!resetPeakResidentMemory())
        GTEST_SKIP() << "the system does not let a process reset its peak memory";
    const double before = residentKilobytes();

    QString projectPath;
    ASSERT_EQ(restore_archive_file(path, target, projectPath), RestoreResult::Restored);

    EXPECT_LT(peakResidentKilobytes() - before, double(kPictureBytes >> 10) / 4);
    QFile picture(target + QStringLiteral("/Large/Bitmap/large.png"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_EQ(picture.size(), kPictureBytes);
    EXPECT_EQ(picture.read(5), "FIRST");
    ASSERT_TRUE(picture.seek(kPictureBytes - 4));
    EXPECT_EQ(picture.read(4), "LAST");
}

// An archive that another program shortens while the restore copies from it ends in error 52
// with that reason, and the restore takes back what it wrote.
TEST_F(ProjectRestore, AnArchiveShortenedWhileItIsReadFailsWithItsReason)
{
    ArchiveBytes a(3, 2, QStringLiteral("Shrunk"), false);
    a.projectWithoutPages();
    a.out.writeU8(kArchivePictureStart);
    a.out.writeString16(QStringLiteral("large.png"));
    a.file(QByteArray(256 * 1024, 'p'), kArchivePictureTag);
    a.out.writeU8(kArchivePictureBlockEnd);
    const QString path = archiveOf(a.finish());
    constexpr qint64 kKept = 100;

    // Once the project file is copied into the new folder, the archive is cut to its first
    // bytes.
    class ShorteningWindow : public QuietProgressWindow
    {
    public:
        ShorteningWindow(QString archive, QString folder)
            : m_archive(std::move(archive))
            , m_folder(std::move(folder))
        {
        }
        void showBar(ProgressBar, qint32, qint32, bool) override
        {
            if (!QDir(m_folder).entryList(QDir::Files).isEmpty())
                QFile::resize(m_archive, kKept);
        }

    private:
        QString m_archive;
        QString m_folder;
    } window(path, target + QStringLiteral("/Shrunk"));
    ProgressWindowView* before = utskriftProgress().installWindow(&window);
    QString projectPath;
    const RestoreResult result = restore_archive_file(path, target, projectPath);
    utskriftProgress().installWindow(before);
    EXPECT_EQ(result, RestoreResult::Failed);
    EXPECT_EQ(f.shown.errors, QList<int> { kArchiveRestoreError });
    EXPECT_EQ(errorMsg().text3, reason(12960, QString::number(kKept)));
    EXPECT_TRUE(entriesBelow(target).isEmpty());
}
