// Library editing mode: opening a library file for editing with its in-use mark and lock, the
// failures that stop the open, save-as and the question to save a changed library.
#include "formats/library/symbib_object_reader.h"
#include "formats/library_fixture.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "session/project_session.h"
#include "session/symbib_library_edit.h"
#include "session/symbib_session.h"
#include "support/file_bytes.h"
#include "support/recorded_messages.h"
#include "support/recording_session_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace
{

// The in-use mark of a library file: the fourth integer of record 1 (88-byte records).
qint32 inUseMark(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(88 + 20))
        return -1;
    const QByteArray bytes = file.read(4);
    ByteReader in(bytes);
    qint32 value = -1;
    in.readI32(value);
    return value;
}

// The save counter a library file carries in record 0.
qint32 saveCounter(const QString& path)
{
    qint32 stored = 0;
    container_check_header(path, 0, 0, stored);
    return stored;
}

// Overwrites the integer at `offset` of a file.
void patchInt(const QString& path, qint64 offset, qint32 value)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ByteWriter out;
    out.writeI32(value);
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(out.data()), 4);
}

class SymbibLibraryEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAll();
        folder = dir.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        close_document();
        resetAll();
    }
    void resetAll()
    {
        symbib_release_edit_lock();
        symbib_reset_state();
        doc().replaceWithFresh();
        openSymbibPath.clear();
        untitledSymbibName = QStringLiteral("Untitled library");
        symbolEditChanged = false;
        openSymbibObjectType = 0;
    }

    // A library with one coil symbol and a unit written as folder + name + ".qld"; slot 1 is emptied
    // afterwards, as before an open.
    QString writeLibrary(const QString& name)
    {
        makeLibrary(1);
        addSymbol(1, newHeader(140, QStringLiteral("Coil")), 1);
        // Its unit is the default unit and weight unit, so that the library passes the check
        // before a save.
        const qint32 unit = addObject(1, newHeader(symbibTyp_unit, QStringLiteral("pcs")));
        symbibSlot(1).index[0].start_E1[2] = unit;
        symbibSlot(1).index[0].start_E1[4] = unit;
        symbibSaveOptions o;
        o.isNew = true;
        o.folder = folder;
        o.name = name;
        o.now = fixedNow();
        EXPECT_EQ(symbib_save_container(o), SymbibSaveResult::Saved);
        symbib_reset_slot(1);
        return folder + name + QStringLiteral(".qld");
    }

    QTemporaryDir dir;
    QString folder;
    RecordingSessionServices services;
    ScopedMessageWindows messages;
};

TEST_F(SymbibLibraryEdit, OpenMarksLocksAndReadsTheLibrary)
{
    const QString path = writeLibrary(QStringLiteral("Lib"));
    ASSERT_EQ(inUseMark(path), 0);

    EXPECT_EQ(symbib_open_library_file(folder, QStringLiteral("Lib")), SymbibOpenResult::Opened);

    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();
    EXPECT_EQ(openSymbibPath, path);
    EXPECT_EQ(inUseMark(path), symbib_inUse_mark);
    EXPECT_TRUE(symbib_edit_lock_held());
    EXPECT_EQ(symbib_get_symbolBib(1, 2).symbolNamn, QStringLiteral("Coil"));
    EXPECT_EQ(doc().projectSetting.dec_digits, 4);

    // The same library again: nothing happens.
    EXPECT_EQ(symbib_open_library_file(folder, QStringLiteral("Lib")), SymbibOpenResult::AlreadyOpen);
    EXPECT_TRUE(messages.questions.isEmpty());

    // Closing the document gives the file free again and leaves no object to store.
    openSymbibObjectType = 140;
    symbolEditChanged = true;
    close_document();
    EXPECT_EQ(openSymbibObjectType, 0);
    EXPECT_FALSE(symbolEditChanged);
    EXPECT_EQ(inUseMark(path), 0);
    EXPECT_FALSE(symbib_edit_lock_held());
    EXPECT_FALSE(QFile::exists(symbib_edit_lock_path(path)));
}

TEST_F(SymbibLibraryEdit, AMarkedLibraryAsksFirst)
{
    struct Case {
        const char* name;
        int answer;
        SymbibOpenResult result;
        QList<int> errors;
    };
    const Case cases[] = {
        { "yes opens it", 1, SymbibOpenResult::Opened, {} },
        { "no refuses with error 1", 2, SymbibOpenResult::Stopped, { 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeLibrary(QStringLiteral("Marked"));
        ASSERT_TRUE(container_put_inUse(symbib_inUse_mark, folder, QStringLiteral("Marked")));
        messages.errors.clear();
        messages.questions.clear();
        messages.answer = c.answer;

        EXPECT_EQ(symbib_open_library_file(folder, QStringLiteral("Marked")), c.result);

        EXPECT_EQ(messages.questions, QList<int> { 63 });
        EXPECT_EQ(messages.errors, c.errors);
        EXPECT_EQ(inUseMark(path), symbib_inUse_mark);
        close_document();
        QFile::remove(path);
    }
}

TEST_F(SymbibLibraryEdit, AStoppedOpenGivesBackTheMarkTheFileHad)
{
    struct Case {
        const char* name;
        std::function<void(const QString& path)> damage;
        QList<int> errors;
    };
    std::unique_ptr<QLockFile> otherHolder;
    const Case cases[] = {
        // Another program holds the lock beside the file.
        { "locked elsewhere",
            [&](const QString& path) {
                otherHolder = std::make_unique<QLockFile>(symbib_edit_lock_path(path));
                ASSERT_TRUE(otherHolder->tryLock(0));
            },
            { 114 } },
        // Version 2.1.1 passes the version check of the open but not the slot reader.
        { "version the slot reader refuses",
            [](const QString& path) {
                patchInt(path, 20, 1);
                patchInt(path, 16, 1);
            },
            { 542 } },
        // A version 2.4.0 file is newer than this program.
        { "newer version",
            [](const QString& path) {
                patchInt(path, 16, 4);
                patchInt(path, 20, 0);
            },
            { 111 } },
        // Not a library container at all.
        { "not a library container", [](const QString& path) { patchInt(path, 8, 7); }, { 542 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeLibrary(QStringLiteral("Stop"));
        c.damage(path);
        messages.errors.clear();

        EXPECT_EQ(symbib_open_library_file(folder, QStringLiteral("Stop")), SymbibOpenResult::Stopped);

        EXPECT_EQ(messages.errors, c.errors);
        EXPECT_TRUE(openSymbibPath.isEmpty());
        EXPECT_FALSE(symbib_edit_lock_held());
        EXPECT_EQ(symbibSlot(1).entryCount(), 0);
        EXPECT_EQ(inUseMark(path), 0);
        otherHolder.reset();
        QFile::remove(path);
    }
}

TEST_F(SymbibLibraryEdit, SaveAsMovesTheMarkAndTheLockOnlyAfterTheSave)
{
    const QString oldPath = writeLibrary(QStringLiteral("Old"));
    ASSERT_EQ(symbib_open_library_file(folder, QStringLiteral("Old")), SymbibOpenResult::Opened);

    // A file of that name already stands: the save fails and the old file stays the open one.
    const QString taken = writeLibrary(QStringLiteral("Taken"));
    ASSERT_TRUE(symbib_open_slot(1, oldPath, true));
    EXPECT_FALSE(symbib_save_as_path(folder + QStringLiteral("Taken")));
    EXPECT_EQ(messages.errors, QList<int> { 859 });
    EXPECT_EQ(openSymbibPath, oldPath);
    EXPECT_EQ(inUseMark(oldPath), symbib_inUse_mark);
    EXPECT_TRUE(QFile::exists(symbib_edit_lock_path(oldPath)));
    EXPECT_EQ(inUseMark(taken), 0);

    // A short name is no file name.
    EXPECT_FALSE(symbib_save_as_path(QStringLiteral("abc")));

    // A free name: the new file is the open library, marked and locked; the old one is free.
    const QString newPath = folder + QStringLiteral("New.qld");
    EXPECT_TRUE(symbib_save_as_path(folder + QStringLiteral("New")));
    EXPECT_EQ(openSymbibPath, newPath);
    EXPECT_EQ(inUseMark(newPath), symbib_inUse_mark);
    EXPECT_EQ(inUseMark(oldPath), 0);
    EXPECT_TRUE(symbib_edit_lock_held());
    EXPECT_TRUE(QFile::exists(symbib_edit_lock_path(newPath)));
    EXPECT_FALSE(QFile::exists(symbib_edit_lock_path(oldPath)));
}

TEST_F(SymbibLibraryEdit, AskingToSaveAChangedLibrary)
{
    struct Case {
        const char* name;
        bool untitled;
        int answer;
        bool symbolStored;
        bool result;
        int question;
        QString saveAsPath; // what the save-as dialog gives
        bool fileSaved;
    };
    const Case cases[] = {
        { "yes saves", false, 1, true, true, 13, {}, true },
        { "no goes on without saving", false, 2, true, true, 13, {}, false },
        { "cancel stops", false, 3, true, false, 13, {}, false },
        { "a refused symbol stops", false, 2, false, false, 13, {}, false },
        { "a new library asks for a name", true, 1, true, true, 12, QStringLiteral("Named"), true },
        { "a new library whose save-as is cancelled", true, 1, true, false, 12, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeLibrary(QStringLiteral("Ask"));
        ASSERT_EQ(symbib_open_library_file(folder, QStringLiteral("Ask")), SymbibOpenResult::Opened);
        if (c.untitled)
            openSymbibPath = untitledSymbibName;
        openSymbibObjectType = 140;
        symbib_set_changed(true);
        const qint32 countBefore = saveCounter(path);
        messages.questions.clear();
        messages.answer = c.answer;
        services.calls.clear();
        services.symbolStored = c.symbolStored;
        services.saveAsPath = c.saveAsPath.isEmpty() ? QString() : folder + c.saveAsPath;

        EXPECT_EQ(symbib_ask_save_changes(true), c.result);

        EXPECT_EQ(messages.questions, QList<int> { c.question });
        EXPECT_TRUE(services.calls.contains(QStringLiteral("storeEditedSymbol")));
        const QString written = c.untitled ? folder + c.saveAsPath + QStringLiteral(".qld") : path;
        const bool saved = c.untitled ? !c.saveAsPath.isEmpty() && QFile::exists(written)
                                      : saveCounter(path) != countBefore;
        EXPECT_EQ(saved, c.fileSaved);
        close_document();
        QFile::remove(path);
        if (!c.saveAsPath.isEmpty())
            QFile::remove(written);
    }
}

// A library from someone else (a shared folder, an archive) may hold a link where its backups go:
// in the place of the backup folder or at any depth below it. The open for editing is refused
// with the link named, before anything is written: the library keeps its in-use mark free and
// the folder the link leads to keeps every byte.
TEST_F(SymbibLibraryEdit, ALibraryWithALinkedBackupFolderIsNotOpened)
{
    for (const char* sub : { "Backup", "Backup/Old" }) {
        SCOPED_TRACE(sub);
        const QString path = writeLibrary(QStringLiteral("Linked"));
        const QString link = folder + QLatin1String(sub);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
        QTemporaryDir outside;
        for (const char* decoy : { "Linked~0.qld", "Linked~1.qld", "Linked.qld" })
            writeAll(outside.filePath(QLatin1String(decoy)), decoy);
        ASSERT_TRUE(QFile::link(outside.path(), link));
        const std::map<QString, QByteArray> before = folderTree(outside.path());
        messages.errors.clear();

        EXPECT_EQ(symbib_open_library_file(folder, QStringLiteral("Linked")), SymbibOpenResult::Stopped);

        EXPECT_EQ(messages.errors, QList<int> { 1560 });
        EXPECT_EQ(errorMsg().text1, path);
        EXPECT_EQ(errorMsg().text2, link);
        EXPECT_TRUE(openSymbibPath.isEmpty());
        EXPECT_EQ(inUseMark(path), 0);
        EXPECT_EQ(folderTree(outside.path()), before);
        // The link itself goes, never what it leads to.
        ASSERT_TRUE(QFile::remove(link));
        QDir(folder + QStringLiteral("Backup")).removeRecursively();
        QFile::remove(path);
    }
}

// The backup folder of a library open for editing becomes a link to a folder elsewhere (a
// synced folder does it). With one backup kept, each save would replace a backup and prune the
// one before: each of three saves is refused with the link named, and the folder the link leads
// to keeps every byte, the library file too. With the folder back, the library saves again.
TEST_F(SymbibLibraryEdit, ASaveIntoABackupFolderThatBecameALinkIsRefused)
{
    const qint32 keptBefore = programSettings().computerSetting.save_DB_backup_files;
    programSettings().computerSetting.save_DB_backup_files = 1;
    const QString path = writeLibrary(QStringLiteral("Shared"));
    ASSERT_EQ(symbib_open_library_file(folder, QStringLiteral("Shared")), SymbibOpenResult::Opened);
    // The first save makes the backup folder.
    ASSERT_TRUE(symbib_save_open_library());
    const QString backups = folder + QStringLiteral("Backup");
    QTemporaryDir outside;
    for (const char* decoy : { "Shared~0.qld", "Shared~1.qld", "Shared~2.qld", "Shared~3.qld", "Shared.qld" })
        writeAll(outside.filePath(QLatin1String(decoy)), decoy);
    ASSERT_TRUE(QFile::rename(backups, backups + QStringLiteral(".real")));
    ASSERT_TRUE(QFile::link(outside.path(), backups));
    const std::map<QString, QByteArray> before = folderTree(outside.path());
    const QByteArray library = readAll(path);

    for (int save = 1; save <= 3; ++save) {
        SCOPED_TRACE(save);
        messages.errors.clear();
        EXPECT_FALSE(symbib_save_open_library());
        EXPECT_EQ(messages.errors, QList<int> { 776 });
        EXPECT_EQ(errorMsg().text2, backups);
    }

    EXPECT_EQ(folderTree(outside.path()), before);
    EXPECT_EQ(readAll(path), library);
    EXPECT_EQ(QDir(folder).entryList({ QStringLiteral("Temp-*") }, QDir::Files), QStringList());
    ASSERT_TRUE(QFile::remove(backups));
    ASSERT_TRUE(QFile::rename(backups + QStringLiteral(".real"), backups));
    EXPECT_TRUE(symbib_save_open_library());
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList { QStringLiteral("Shared~2.qld") });
    programSettings().computerSetting.save_DB_backup_files = keptBefore;
}

// The library's own folder is moved away and a link put in its name while the library is open:
// its saves, backups and the in-use mark given back at the close go into the folder the library
// was opened from, never into the one the link leads to, which holds a library of that name.
TEST_F(SymbibLibraryEdit, ALibraryWhoseFolderBecameALinkIsWrittenOnlyWhereItWasOpened)
{
    folder = dir.path() + QStringLiteral("/Own/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = writeLibrary(QStringLiteral("Moved"));
    ASSERT_EQ(symbib_open_library_file(folder, QStringLiteral("Moved")), SymbibOpenResult::Opened);
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::copy(path, outside.filePath(QStringLiteral("Moved.qld"))));
    ASSERT_TRUE(QDir(outside.path()).mkpath(QStringLiteral("Backup")));
    const QString moved = dir.path() + QStringLiteral("/Moved away");
    ASSERT_TRUE(QFile::rename(dir.path() + QStringLiteral("/Own"), moved));
    ASSERT_TRUE(QFile::link(outside.path(), dir.path() + QStringLiteral("/Own")));
    const std::map<QString, QByteArray> before = folderTree(outside.path());

    EXPECT_TRUE(symbib_save_open_library());
    close_document();

    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();
    EXPECT_EQ(folderTree(outside.path()), before);
    EXPECT_EQ(saveCounter(moved + QStringLiteral("/Moved.qld")), 2);
    EXPECT_EQ(inUseMark(moved + QStringLiteral("/Moved.qld")), 0);
    EXPECT_TRUE(QFile::exists(moved + QStringLiteral("/Backup/Moved~1.qld")));
}

// Closing the library gives back only its own lock: a lock file of the same name that another
// program holds stays held, whether the library's folder became a link to that program's
// folder or the lock file was removed and taken by that program meanwhile.
TEST_F(SymbibLibraryEdit, ClosingTheLibraryLeavesAnotherProgramsLockOfTheSameNameHeld)
{
    struct Case {
        const char* name;
        bool folderBecomesLink;
    };
    const Case cases[] = { { "folder swapped for a link", true }, { "lock file replaced", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir work;
        QTemporaryDir outside;
        folder = work.path() + QStringLiteral("/Own/");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = writeLibrary(QStringLiteral("Shared"));
        ASSERT_EQ(symbib_open_library_file(folder, QStringLiteral("Shared")), SymbibOpenResult::Opened);
        const QString moved = work.path() + QStringLiteral("/Moved away/");
        QString otherLock = symbib_edit_lock_path(path);
        if (c.folderBecomesLink) {
            otherLock = symbib_edit_lock_path(outside.filePath(QStringLiteral("Shared.qld")));
            ASSERT_TRUE(QFile::rename(work.path() + QStringLiteral("/Own"), moved));
            ASSERT_TRUE(QFile::link(outside.path(), work.path() + QStringLiteral("/Own")));
        } else {
            ASSERT_TRUE(QFile::remove(otherLock));
        }
        QLockFile otherHolder(otherLock);
        ASSERT_TRUE(otherHolder.tryLock(0));

        close_document();

        EXPECT_TRUE(QFile::exists(otherLock));
        QLockFile third(otherLock);
        EXPECT_FALSE(third.tryLock(0)) << "the other program's lock is no longer held";
        if (c.folderBecomesLink) {
            EXPECT_FALSE(QFile::exists(symbib_edit_lock_path(moved + QStringLiteral("Shared.qld"))));
        }
    }
}

} // namespace

TEST_F(SymbibLibraryEdit, AnOldTwoFileLibraryIsUpgradedBeforeItIsMarkedAndOpened)
{
    // Version 1.2.8: record 0 (save counter 3, the marker, the version, a description), record 1
    // and a deleted record; the byte file repeats the version and the save counter.
    QByteArray records(3 * 632, '\0');
    auto put = [](QByteArray& b, int at, qint32 v) { qToLittleEndian(v, b.data() + at); };
    put(records, 0, 3);
    put(records, 8, 9997);
    put(records, 12, 1);
    put(records, 16, 2);
    put(records, 20, 8);
    records[263] = 3;
    records.replace(264, 3, "Old");
    QByteArray bytes(20, '\0');
    for (auto [at, v] : { std::pair { 0, 9998 }, { 4, 1 }, { 8, 2 }, { 12, 8 }, { 16, 3 } })
        put(bytes, at, v);
    const QString path = folder + QStringLiteral("Old.qld");
    for (auto [name, content] : { std::pair { path, records }, { path + QStringLiteral("00"), bytes } }) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    EXPECT_EQ(symbib_open_library_file(folder, QStringLiteral("Old")), SymbibOpenResult::Opened);
    EXPECT_EQ(messages.errors, QList<int> { 109 });
    EXPECT_EQ(inUseMark(path), symbib_inUse_mark);
    EXPECT_EQ(saveCounter(path), 3);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("00")));
}
