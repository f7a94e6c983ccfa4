// The open and close flows as the windows see them, without windows: the document's
// announcements and the session services asked, in order.
#include "formats/library_fixture.h"
#include "formats/project_archive.h"
#include "formats/project_backups.h"
#include "formats/project_file_reader.h"
#include "formats/project_file_writer.h"
#include "formats/v1_project_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/record_families_objects.h"
#include "model/undo_list.h"
#include "platform/files.h"
#include "session/lock_file.h"
#include "session/project_session.h"
#include "session/project_versions.h"
#include "support/file_bytes.h"
#include "support/project_session_fixture.h"
#include "support/recording_session_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// The document's announcements, in order, with whether a project was open at each.
class Announcements
{
public:
    Announcements()
    {
        QObject::connect(&doc(), &ProjectDocument::opened, &m_context, [this] { note("opened"); });
        QObject::connect(&doc(), &ProjectDocument::closed, &m_context, [this] { note("closed"); });
        QObject::connect(
            &doc(), &ProjectDocument::pagesChanged, &m_context, [this] { note("pagesChanged"); });
    }
    QStringList seen;

private:
    void note(const char* what)
    {
        seen << QString::fromLatin1(what)
                + (doc().projectFolder.isEmpty() ? QString() : QStringLiteral(" open"));
    }
    QObject m_context;
};

class SessionFlows : public ::testing::Test
{
protected:
    // A project of version 1.0.6 typed files, linking no library so that it opens without
    // asking for one; its folder, empty when it could not be written.
    QString typedProject()
    {
        const QString name = v1fixture::kName;
        const QString folder = f.createProject(name);
        if (folder.isEmpty() || !v1fixture::Project(1, 6).writeTo(folder))
            return {};
        QFile settings(folder + name + QStringLiteral(".qlp"));
        if (!settings.open(QIODevice::ReadWrite) || !settings.seek(302)
            || settings.write(QByteArray(1, '\0')) != 1)
            return {};
        return folder;
    }
    ProjectSessionFixture f;
    RecordingSessionServices services;
};

TEST_F(SessionFlows, AnOpenAnnouncesTheProjectAndReopensItsLastPage)
{
    const QString folder = f.createProject(QStringLiteral("Last"));
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Last"), false));
    doc().projectSetting.last_page_page_Ref = 1;
    ASSERT_TRUE(save_projekt(false));

    services.calls.clear();
    Announcements announced;
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Last"), false));

    EXPECT_EQ(announced.seen, (QStringList { "closed", "pagesChanged open", "opened open" }));
    EXPECT_FALSE(doc().modified);
    // The progress window of the open locks the main window's commands meanwhile.
    EXPECT_EQ(services.calls,
        (QStringList { "setProjectTreesEnabled 0", "resetCheckLog", "clearProjectTree", "closePageView",
            "clearPageCaches", "disableAllObjects", "buildFontTable", "setApplicationFont", "resetAllObjects",
            "openPage 1 0 0", "startMouseMovePause", "setProjectTreesEnabled 1" }));
}

TEST_F(SessionFlows, ACloseAsksTheWindowsThenAnnouncesNothingOpen)
{
    const QString folder = f.createProject(QStringLiteral("Shut"));
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Shut"), false));
    services.calls.clear();
    Announcements announced;

    close_document();

    EXPECT_EQ(services.calls, (QStringList { "resetCheckLog", "clearProjectTree", "closePageView" }));
    EXPECT_EQ(announced.seen, QStringList { "closed" }); // announced once nothing is open
}

// No step of a closed document is left to undo or redo in the next one, and no page of it still
// owns the undo list: the next page opened would otherwise write the emptied list into its file.
TEST_F(SessionFlows, ACloseLeavesNothingToUndoOrRedo)
{
    const QString folder = f.createProject(QStringLiteral("Undone"));
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Undone"), false));
    copyRecord_Memory step;
    step.aktiv = true;
    step.undoTyp = 1000;
    step.loggNr = 1;
    ASSERT_TRUE(put_undoRecord(-1, step));
    copyRecord_Memory header;
    ASSERT_TRUE(get_undoRecord(0, header));
    header.x2 = 1; // a step to redo
    header.y2 = 1; // and one to undo
    ASSERT_TRUE(put_undoRecord(0, header));
    undoListOwner() = UndoListOwner { 1, folder + QStringLiteral("Undone1.qlp20") };

    close_document();

    EXPECT_EQ(undoRecordCount(), 1);
    ASSERT_TRUE(get_undoRecord(0, header));
    EXPECT_EQ(header.x2, 0);
    EXPECT_EQ(header.y2, 0);
    EXPECT_EQ(undoListOwner().sharedUndoPage, 0);
    EXPECT_TRUE(undoListOwner().pageUndoFile.isEmpty());
}

TEST_F(SessionFlows, ARefusedOpenClosesTheDocumentAndNeverAnnouncesAnOpen)
{
    const QString folder = f.createProject(QStringLiteral("Cut"));
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QFile::resize(folder + QStringLiteral("Cut.qlp"), 6)); // no project file header
    Announcements announced;

    EXPECT_FALSE(open_projekt(folder, QStringLiteral("Cut"), false));

    EXPECT_EQ(f.shown.errors, QList<int> { 34 });
    EXPECT_TRUE(doc().projectFolder.isEmpty());
    // The close before the open, then the close of the refused open; the trees stay disabled
    // until a project opens.
    EXPECT_EQ(announced.seen, (QStringList { "closed", "closed" }));
    EXPECT_EQ(services.calls,
        (QStringList { "setProjectTreesEnabled 0", "resetCheckLog", "clearProjectTree", "closePageView",
            "clearPageCaches", "resetCheckLog", "clearProjectTree", "closePageView" }));
}

TEST_F(SessionFlows, AFailedOpenLeavesNoLockBehind)
{
    const QString folder = f.createProject(QStringLiteral("Libs"));
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Libs"), false));
    // A linked library that cannot be loaded.
    doc().projectSetting.symbolDatabas_A1[1] = f.root() + QStringLiteral("/gone.qld");
    ASSERT_TRUE(save_projekt(false));
    close_document();
    const QString lock = projectLockFilePath(folder, QStringLiteral("Libs"));
    ASSERT_FALSE(QFile::exists(lock));

    struct Case {
        const char* name;
        bool librariesConfirmed;
        QString lastDialog;
    };
    const Case cases[] = {
        { "libraries dialog cancelled", false, QStringLiteral("confirmProjectLibraries") },
        // The first pass has written the lock when the settings dialog is cancelled.
        { "settings dialog cancelled", true, QStringLiteral("confirmProjectSettings") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.calls.clear();
        services.librariesConfirmed = c.librariesConfirmed;
        services.settingsConfirmed = false;

        EXPECT_FALSE(open_projekt(folder, QStringLiteral("Libs"), false));

        EXPECT_TRUE(services.calls.contains(c.lastDialog));
        EXPECT_TRUE(doc().projectFolder.isEmpty());
        EXPECT_FALSE(QFile::exists(lock));
    }
}

TEST_F(SessionFlows, ALockThatCannotBeWrittenRefusesTheOpenWithTheReason)
{
    const QString folder = f.createProject(QStringLiteral("Dry"));
    ASSERT_FALSE(folder.isEmpty());
    // Where the lock should go, something that cannot be written over, as in a read-only folder.
    const QString lock = projectLockFilePath(folder, QStringLiteral("Dry"));
    ASSERT_TRUE(QDir().mkpath(lock));

    EXPECT_FALSE(open_projekt(folder, QStringLiteral("Dry"), false));

    EXPECT_EQ(f.shown.errors, QList<int> { 976 });
    EXPECT_EQ(errorMsg().text1, folder + QStringLiteral("Dry.qlp"));
    EXPECT_EQ(errorMsg().text2, lock);
    EXPECT_EQ(errorMsg().text3, file_failure_reason(EISDIR));
    EXPECT_TRUE(doc().projectFolder.isEmpty());
}

// A project whose name leaves no room for the lock file's longer extension: the open is refused
// with that reason, not with a folder that would have to be writable.
TEST_F(SessionFlows, ALockFileNameTooLongIsRefusedWithThatReason)
{
    // The longest name whose project file the system still takes: 255 bytes with ".qlp".
    const QString name(255 - int(projectExtension.size()), QLatin1Char('n'));
    const QString folder = f.createProject(name);
    ASSERT_FALSE(folder.isEmpty());

    EXPECT_FALSE(open_projekt(folder, name, false));

    EXPECT_EQ(f.shown.errors, QList<int> { 976 });
    EXPECT_EQ(errorMsg().text3, file_failure_reason(ENAMETOOLONG));
    EXPECT_FALSE(errorMsg().body(976).contains(QStringLiteral("writable")));
    EXPECT_TRUE(doc().projectFolder.isEmpty());
}

// A save that fails says which file could not be written and why, and keeps the project modified.
TEST_F(SessionFlows, AFailedSaveNamesTheFileAndTheReason)
{
    const QString folder = f.createProject(QStringLiteral("Full"));
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Full"), false));
    ASSERT_TRUE(QDir(folder + QStringLiteral("Backup")).removeRecursively());
    projektChanged(true);
    f.shown = {};

    EXPECT_FALSE(save_projekt(false));

    EXPECT_EQ(f.shown.errors, QList<int> { 59 });
    EXPECT_EQ(errorMsg().text1, folder + QStringLiteral("Full.qlp"));
    EXPECT_EQ(errorMsg().text2,
        folder + QStringLiteral("Backup/Full.qlp~%1.part").arg(doc().projectSetting.backup_counter));
    EXPECT_EQ(errorMsg().text3, file_failure_reason(ENOENT));
    EXPECT_FALSE(file_failure_reason(ENOENT).isEmpty());
    EXPECT_TRUE(doc().modified);
    close_document();
}

// A project that has a name but no folder of its own, or a folder given relative to nothing, is
// not saved: its file would land in whatever folder the program was started in.
TEST_F(SessionFlows, AProjectWithoutAFolderIsNotSavedIntoTheWorkingFolder)
{
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    ASSERT_TRUE(QDir(working.path()).mkpath(QStringLiteral("Demo/Backup")));
    const QString startedIn = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    for (const char* folder : { "", "Demo/" }) {
        SCOPED_TRACE(folder);
        doc().replaceWithFresh();
        doc().projectSetting.nuBibliotek = QLatin1String(folder);
        doc().projectSetting.nuProjekt = QStringLiteral("Demo");
        projektChanged(true);
        EXPECT_FALSE(save_projekt(false));
    }
    QDir::setCurrent(startedIn);
    doc().replaceWithFresh();
    QStringList files;
    for (const auto& [path, bytes] : folderTree(working.path()))
        if (bytes != "<folder>")
            files << path;
    EXPECT_EQ(files.join(QStringLiteral(", ")).toStdString(), "");
}

// A save killed half-way leaves a whole new project file under a temporary name and the previous
// file kept in "Backup" without its number. The next open names the new file before it removes
// it, and gives the kept file its number: the save may already have removed the oldest backup,
// so the kept file can be the only one. Beside a backup of its number the kept file goes. An
// open that is refused, or one that goes on while another running instance holds the project,
// leaves them all.
TEST_F(SessionFlows, AnOpenFinishesWhatAKilledSaveLeftBehind)
{
    const QString folder = f.createProject(QStringLiteral("Killed"));
    ASSERT_FALSE(folder.isEmpty());
    const QString newFile = folder + QStringLiteral("Killed.qlp.Ab12Cd.part");
    const QString kept = folder + QStringLiteral("Backup/Killed.qlp~3.part");
    const QString backup = folder + QStringLiteral("Backup/Killed.qlp~3");
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString lock = projectLockFilePath(folder, QStringLiteral("Killed"));
    const qint64 otherInstance = QCoreApplication::applicationPid() + 1;
    setInstanceProcessProbe([&](qint64 pid) { return pid == otherInstance; });
    struct Case {
        const char* name;
        QByteArray lock; // empty: none
        bool backupThere; // a backup numbered 3 is there already
        int answer; // to question 68
        bool opens;
        bool cleared;
    };
    const QByteArray otherLock = installationIdentity().toUtf8() + ' ' + QByteArray::number(otherInstance)
        + "\r\nCD\r\nCarl Dahl\r\n20240102030405\r\n678910\r\n";
    const Case cases[] = {
        { "open", {}, false, 2, true, true },
        { "open beside a backup of the kept file's number", {}, true, 2, true, true },
        { "open refused at question 68", otherLock, false, 2, false, false },
        { "another instance holds the project", otherLock, false, 1, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(backup);
        write(kept, "the previous project");
        if (c.backupThere)
            write(backup, "the backup");
        // Newer than the project file: written after it.
        write(newFile, "the new project");
        QFile touched(newFile);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            touched.setFileTime(QFileInfo(folder + QStringLiteral("Killed.qlp")).lastModified().addSecs(60),
                QFileDevice::FileModificationTime));
        touched.close();
        if (!c.lock.isEmpty())
            write(lock, c.lock);
        f.questionAnswer = c.answer;
        f.shown = {};

        EXPECT_EQ(open_projekt(folder, QStringLiteral("Killed"), false), c.opens);

        EXPECT_EQ(QFile::exists(newFile), !c.cleared);
        EXPECT_EQ(QFile::exists(kept), !c.cleared);
        if (c.cleared) {
            EXPECT_EQ(f.shown.errors, QList<int> { 774 });
            EXPECT_EQ(errorMsg().text1, folder + QStringLiteral("Killed.qlp"));
            EXPECT_EQ(errorMsg().text2, newFile);
            QFile kept3(backup);
            ASSERT_TRUE(kept3.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept3.readAll(),
                c.backupThere ? QByteArray("the backup") : QByteArray("the previous project"));
        } else {
            EXPECT_FALSE(f.shown.errors.contains(774));
        }
        close_document();
        QFile::remove(lock);
    }
    setInstanceProcessProbe({});
}

// The new file of a save killed after it was written whole is the user's last complete save:
// the open asks, and opens the project as that file holds it (its file becomes the project
// file, the project file its backup) or keeps it as a backup that no save removes. Either way
// it is never deleted unasked.
TEST_F(SessionFlows, AnOpenOffersTheWholeNewFileOfAKilledSave)
{
    const QString folder = f.createProject(QStringLiteral("Whole"));
    ASSERT_FALSE(folder.isEmpty());
    const QString path = folder + QStringLiteral("Whole.qlp");
    const QString newFile = folder + QStringLiteral("Whole.qlp.Ab12Cd.part");
    for (const int answer : { 1, 2 }) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(open_projekt(folder, QStringLiteral("Whole"), false));
        const qint32 counter = doc().projectSetting.backup_counter;
        const QByteArray before = readAll(path);
        const QString lastSave = QStringLiteral("the last save, answered %1").arg(answer);
        doc().projectSetting.kundNamn = lastSave;
        const std::optional<QByteArray> image = build_project_file_image();
        ASSERT_TRUE(image);
        close_document();
        writeAll(newFile, *image);
        f.questionAnswer = answer;
        f.shown = {};

        ASSERT_TRUE(open_projekt(folder, QStringLiteral("Whole"), false));

        EXPECT_EQ(f.shown.questions, QList<int> { 81 });
        EXPECT_TRUE(f.shown.errors.isEmpty());
        EXPECT_EQ(eMessage().str1, path);
        EXPECT_EQ(eMessage().str2, newFile);
        EXPECT_EQ(eMessage().str3, folder + QStringLiteral("Backup"));
        EXPECT_FALSE(QFile::exists(newFile));
        const QString kept = folder + QStringLiteral("Backup/Whole.qlp~%1.kept").arg(counter + 1);
        if (answer == 1) {
            EXPECT_EQ(doc().projectSetting.kundNamn, lastSave);
            EXPECT_EQ(doc().projectSetting.backup_counter, counter + 1);
            EXPECT_EQ(readAll(path), *image);
            EXPECT_EQ(readAll(folder + QStringLiteral("Backup/Whole.qlp~%1").arg(counter)), before);
            EXPECT_FALSE(QFile::exists(kept));
        } else {
            EXPECT_NE(doc().projectSetting.kundNamn, lastSave);
            EXPECT_EQ(readAll(path), before);
            EXPECT_EQ(readAll(kept), *image);
            // No save removes it.
            for (int save = 0; save < 3; ++save)
                ASSERT_TRUE(save_projekt(true));
            EXPECT_EQ(readAll(kept), *image);
        }
        close_document();
    }
}

// A save killed at each of its steps, each followed by an open and three saves. The open
// takes the project as the save's new file holds it when that file was written whole and
// the user asks for it, else as it was; it names a new file cut short, and leaves no file of
// the killed save behind. After the three saves the backups are the number kept, each the
// project file as it was before the save of its number. A project name too long for whole
// backup names keeps its backups found by the open and by the rotation.
TEST_F(SessionFlows, ASaveKilledAtAnyStepLosesNothingAndLeavesTheBackupsRight)
{
    struct Case {
        QString name;
        int answer; // to the question about a whole new file: 1 opens it, 2 keeps it
    };
    const QString longName(249, QLatin1Char('K'));
    const Case cases[] = { { QStringLiteral("Killed"), 1 }, { QStringLiteral("Killed"), 2 }, { longName, 1 },
        { longName, 2 } };
    constexpr qint32 kKeep = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("name of %1 characters, answer %2")
                         .arg(c.name.size())
                         .arg(c.answer)
                         .toStdString());
        const QString folder = f.createProject(c.name);
        ASSERT_FALSE(folder.isEmpty());
        const QString path = folder + c.name + QStringLiteral(".qlp");
        const QString backups = folder + QStringLiteral("Backup");
        ASSERT_TRUE(open_projekt(folder, c.name, false));
        doc().projectSetting.backup_save_number_of_files = kKeep;
        for (int save = 0; save < kKeep + 1; ++save)
            ASSERT_TRUE(save_projekt(true));
        f.questionAnswer = c.answer;
        bool finished = false;
        int sawWhole = 0, sawCut = 0, sawProjectNew = 0; // stops that left each of these
        for (int stopAt = 0; !finished; ++stopAt) {
            SCOPED_TRACE(stopAt);
            ASSERT_LT(stopAt, 100);
            const QString before = doc().projectSetting.kundNamn;
            const QString stopped = QStringLiteral("stopped at step %1").arg(stopAt);
            doc().projectSetting.kundNamn = stopped;
            const std::optional<QByteArray> image = build_project_file_image();
            ASSERT_TRUE(image);

            // The save in a child process that kills itself before step stopAt.
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                int step = 0;
                replaceProjectFileWithBackup(
                    path, *image, doc().projectSetting.backup_counter, kKeep, nullptr, [&] {
                        if (step++ == stopAt)
                            ::raise(SIGKILL);
                    });
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            finished = WIFEXITED(status);
            ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));

            // What the killed save left: the project file new or not, its new file whole or cut.
            bool whole = false, cut = false;
            for (const QString& entry : QDir(folder).entryList(QDir::Files)) {
                if (isUnfinishedWriteOf(entry, c.name + QStringLiteral(".qlp")))
                    (readAll(folder + entry) == *image ? whole : cut) = true;
            }
            const bool projectNew = readAll(path) == *image;
            sawWhole += whole;
            sawCut += cut;
            sawProjectNew += projectNew && !finished;
            close_document();
            f.shown = {};

            ASSERT_TRUE(open_projekt(folder, c.name, false));

            EXPECT_EQ(f.shown.questions, whole ? QList<int> { 81 } : QList<int> {});
            EXPECT_EQ(f.shown.errors, cut ? QList<int> { 774 } : QList<int> {});
            EXPECT_EQ(
                doc().projectSetting.kundNamn, projectNew || (whole && c.answer == 1) ? stopped : before);
            std::map<qint32, QByteArray> projectBeforeSave;
            for (int save = 0; save < 3; ++save) {
                projectBeforeSave[doc().projectSetting.backup_counter] = readAll(path);
                ASSERT_TRUE(save_projekt(true));
            }
            const qint32 last = doc().projectSetting.backup_counter - 1;
            QStringList expected;
            for (qint32 number = last - kKeep + 1; number <= last; ++number)
                expected << QFileInfo(projectBackupPath(path, number)).fileName();
            QStringList keptSaves;
            for (const QString& entry : QDir(backups).entryList(QDir::Files, QDir::Name)) {
                if (entry.endsWith(QStringLiteral(".kept")))
                    keptSaves << entry;
            }
            EXPECT_EQ(keptSaves.size(), whole && c.answer == 2 ? 1 : 0);
            for (const QString& kept : keptSaves) {
                EXPECT_EQ(readAll(backups + QLatin1Char('/') + kept), *image);
                ASSERT_TRUE(QFile::remove(backups + QLatin1Char('/') + kept));
            }
            expected.sort();
            EXPECT_EQ(QDir(backups).entryList(QDir::Files, QDir::Name), expected);
            for (qint32 number = last - 1; number <= last; ++number)
                EXPECT_EQ(readAll(projectBackupPath(path, number)), projectBeforeSave[number]) << number;
            for (const auto& [entry, bytes] : folderTree(folder))
                EXPECT_FALSE(entry.endsWith(QStringLiteral(".part"))) << entry.toStdString();
        }
        // The steps stopped at cover a new file cut short, a whole one, and a new project file
        // with the backups not yet rotated.
        EXPECT_GE(sawCut, 2);
        EXPECT_GE(sawWhole, 3);
        EXPECT_GE(sawProjectNew, 3);
        close_document();
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// A folder the program writes into may come as a symbolic link to a folder elsewhere, at any
// depth (a project from an archive or a shared folder). The open is refused with the link named,
// before anything is written, and the folder the link leads to keeps every byte, also of files
// named as the open, a save or a close would write, rename or remove them.
TEST_F(SessionFlows, AProjectWithALinkedFolderIsRefusedAndNothingOutsideChanges)
{
    const QStringList decoys = { QStringLiteral("L.qlp"), QStringLiteral("L.qlp22"),
        QStringLiteral("L.qlp22.Ab12Cd.part"), QStringLiteral("L.qlp.Ab12Cd.part"), QStringLiteral("L.qlp~0"),
        QStringLiteral("L.qlp~1"), QStringLiteral("L.qlp~2"), QStringLiteral("L.qlp~2.part"),
        QStringLiteral("L.qlp~2.part.Zz09yx.part"), QStringLiteral("P1.qlp20"), QStringLiteral("P2.qlp21"),
        QStringLiteral("P2.qlp21.Zz09yx.part"), QStringLiteral("P1.qlp24"), QStringLiteral("restore.info"),
        QStringLiteral("1.pdf"), QStringLiteral("1.dxf"), QStringLiteral("L.xls") };
    QStringList linked(projectSubFolders.begin(), projectSubFolders.end());
    linked << QStringLiteral("dxfOutput/Plant") << QStringLiteral("Backup/Old");
    for (const QString& sub : linked) {
        SCOPED_TRACE(sub.toStdString());
        const QString folder = f.createProject(QStringLiteral("L"));
        ASSERT_FALSE(folder.isEmpty());
        QTemporaryDir outside;
        const QString path = folder + sub;
        // What the project's folder held goes along, so that only the link differs.
        if (QFileInfo(path).isDir()) {
            for (const QString& entry : QDir(path).entryList(QDir::Files))
                ASSERT_TRUE(QFile::rename(path + QLatin1Char('/') + entry, outside.filePath(entry)));
            ASSERT_TRUE(QDir(path).removeRecursively());
        }
        for (const QString& decoy : decoys) {
            if (QFileInfo::exists(outside.filePath(decoy)))
                continue;
            QFile file(outside.filePath(decoy));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("decoy " + decoy.toUtf8());
        }
        ASSERT_TRUE(QFile::link(outside.path(), path));
        const std::map<QString, QByteArray> before = folderTree(outside.path());
        f.shown = {};

        EXPECT_FALSE(open_projekt(folder, QStringLiteral("L"), false));
        close_document();

        EXPECT_EQ(f.shown.errors, QList<int> { 773 });
        EXPECT_EQ(errorMsg().text1, folder + QStringLiteral("L.qlp"));
        EXPECT_EQ(errorMsg().text2, path);
        EXPECT_EQ(folderTree(outside.path()), before);
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// A folder that becomes a link while the project is open (a shared folder) stops the save with
// the link named, the project still modified; the folder the link leads to keeps every byte.
TEST_F(SessionFlows, ASaveIntoAFolderThatBecameALinkIsRefused)
{
    const QString folder = f.createProject(QStringLiteral("Shared"));
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Shared"), false));
    for (const char* sub : { "Backup", "Data", "qlaOutput" }) {
        SCOPED_TRACE(sub);
        const QString path = folder + QLatin1String(sub);
        QTemporaryDir outside;
        for (const char* decoy : { "Shared.qlp~0", "Shared.qlp~1", "Shared.qlp~0.part", "Shared.qlp~1.part",
                 "Shared.qlp22", "P1.qlp20" }) {
            QFile file(outside.filePath(QLatin1String(decoy)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(decoy);
        }
        ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".real")));
        ASSERT_TRUE(QFile::link(outside.path(), path));
        const std::map<QString, QByteArray> before = folderTree(outside.path());
        projektChanged(true);
        f.shown = {};

        EXPECT_FALSE(save_projekt(false));

        EXPECT_EQ(f.shown.errors, QList<int> { 775 });
        EXPECT_EQ(errorMsg().text1, folder + QStringLiteral("Shared.qlp"));
        EXPECT_EQ(errorMsg().text2, path);
        EXPECT_TRUE(doc().modified);
        EXPECT_EQ(folderTree(outside.path()), before);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::rename(path + QStringLiteral(".real"), path));
    }
    EXPECT_TRUE(save_projekt(false));
    close_document();
}

// The project's folder moved away with its parent while it is open, and a link to a decoy put
// under its old name: the archive goes into the project's own folder and its message names
// where that folder is now, not the decoy; the close removes the project's own lock there, and
// the decoy stays as it was.
TEST_F(SessionFlows, AnArchiveAfterTheFolderWasSwappedNamesWhereItIsAndTheCloseRemovesTheLock)
{
    const QString name = QStringLiteral("Moved");
    const QString folder = f.createProject(name);
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(open_projekt(folder, name, false));
    const QString lock = projectLockFilePath(folder, name);
    ASSERT_TRUE(QFileInfo::exists(lock));
    const QString placed = f.root() + QStringLiteral("/parent.real");
    const QString decoy = f.root() + QStringLiteral("/decoy/") + name;
    ASSERT_TRUE(QDir().mkpath(placed));
    for (const char* sub : { "Data", "qlaOutput" })
        ASSERT_TRUE(QDir().mkpath(decoy + QLatin1Char('/') + QLatin1String(sub)));
    QFile decoyLock(decoy + QStringLiteral("/Data/") + name + kLockFileExtension);
    ASSERT_TRUE(decoyLock.open(QIODevice::WriteOnly));
    decoyLock.write("another program's file");
    decoyLock.close();
    const QString real = placed + QLatin1Char('/') + name + QLatin1Char('/');
    ASSERT_TRUE(QDir().rename(folder, real));
    ASSERT_TRUE(QFile::link(decoy, folder.chopped(1)));
    const std::map<QString, QByteArray> decoyBefore = folderTree(decoy);
    f.shown = {};

    const QString archive = archive_file_name();
    ASSERT_TRUE(write_project_archive(archive, false, true));

    EXPECT_EQ(f.shown.errors, QList<int> { kArchiveWrittenMessage });
    const QString written = errorMsg().text1;
    EXPECT_TRUE(written.startsWith(real + QStringLiteral("qlaOutput/"))) << written.toStdString();
    EXPECT_TRUE(QFileInfo(written).isFile()) << written.toStdString();
    EXPECT_EQ(QFileInfo(written).fileName(), QFileInfo(archive).fileName());
    close_document();
    EXPECT_FALSE(QFileInfo::exists(real + QStringLiteral("Data/") + name + kLockFileExtension));
    EXPECT_EQ(folderTree(decoy), decoyBefore);
    ASSERT_TRUE(QFile::remove(folder.chopped(1)));
}

// A FIFO in the place of the lock file or the project file (archives and shared folders carry
// them) is named in a message, and the open neither waits on it nor goes on.
TEST_F(SessionFlows, APipeInPlaceOfTheLockOrTheProjectFileIsNamedAndNeverWaitedOn)
{
    const QString folder = f.createProject(QStringLiteral("Piped"));
    ASSERT_FALSE(folder.isEmpty());
    const QString paths[]
        = { projectLockFilePath(folder, QStringLiteral("Piped")), folder + QStringLiteral("Piped.qlp") };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString aside = path + QStringLiteral(".aside");
        ASSERT_TRUE(!QFile::exists(path) || QFile::rename(path, aside));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        f.shown = {};

        EXPECT_FALSE(open_projekt(folder, QStringLiteral("Piped"), false));

        EXPECT_EQ(f.shown.errors, QList<int> { kFileNotReadableError });
        EXPECT_EQ(errorMsg().text1, path);
        EXPECT_EQ(errorMsg().text2, file_failure_reason(kNotARegularFileError));
        EXPECT_TRUE(doc().projectFolder.isEmpty());
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(!QFile::exists(aside) || QFile::rename(aside, path));
    }
}

// A folder whose name holds bytes that are no UTF-8 text cannot be named by the program: the
// message says so, instead of calling the project file damaged.
TEST_F(SessionFlows, AFolderNameThatIsNoUtf8TextIsNamedAsTheReason)
{
    const QString folder = f.createProject(QStringLiteral("Latin"));
    ASSERT_FALSE(folder.isEmpty());
    // "Kräftor" written in Latin-1: the "ä" is the single byte E4.
    const QByteArray latin1Folder = QFile::encodeName(f.root()) + "/Kr" + char(0xE4) + "ftor";
    ASSERT_EQ(::rename(QFile::encodeName(folder).constData(), latin1Folder.constData()), 0);
    const QString seen = QFile::decodeName(latin1Folder) + QLatin1Char('/');

    EXPECT_FALSE(open_projekt(seen, QStringLiteral("Latin"), false));

    EXPECT_EQ(f.shown.errors, QList<int> { 772 });
    EXPECT_EQ(errorMsg().text1, seen + QStringLiteral("Latin.qlp"));
    // Back to a name the temporary folder's removal can reach.
    EXPECT_EQ(::rename(latin1Folder.constData(), QFile::encodeName(folder).constData()), 0);
}

// Project names up to the longest the file system allows for the lock file (249 characters)
// open and save: the program's temporary files and backups take names that fit, and the
// rotation finds the backups again.
TEST_F(SessionFlows, ProjectsWithLongNamesOpenAndSave)
{
    for (const int length : { 238, 242, 243, 244, 249 }) {
        SCOPED_TRACE(length);
        const QString name(length, QLatin1Char('L'));
        const QString folder = f.createProject(name);
        ASSERT_FALSE(folder.isEmpty());
        f.shown = {};

        ASSERT_TRUE(open_projekt(folder, name, false)) << f.shown.errors.value(0);
        EXPECT_TRUE(QFile::exists(projectLockFilePath(folder, name)));
        doc().projectSetting.backup_save_number_of_files = 1;
        for (int save = 0; save < 3; ++save) {
            projektChanged(true);
            EXPECT_TRUE(save_projekt(false));
        }
        EXPECT_TRUE(f.shown.errors.isEmpty());
        const QString path = folder + name + QStringLiteral(".qlp");
        EXPECT_EQ(QDir(folder + QStringLiteral("Backup")).entryList(QDir::Files),
            QStringList {
                QFileInfo(projectBackupPath(path, doc().projectSetting.backup_counter - 1)).fileName() });
        close_document();
        EXPECT_FALSE(QFile::exists(projectLockFilePath(folder, name)));
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

TEST_F(SessionFlows, ChangesMadeByTheOpenKeepTheProjectModified)
{
    struct Case {
        const char* name;
        bool removeListFile; // the table check asks question 41; answer 2 erases the page
        bool modified;
    };
    const Case cases[] = {
        { "nothing to repair", false, false },
        { "list page erased", true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString folder = f.createProject(name);
        ASSERT_FALSE(folder.isEmpty());
        if (c.removeListFile) {
            ASSERT_TRUE(QFile::remove(folder + QStringLiteral("Data/P2.qlp21")));
        }
        f.shown = {};

        ASSERT_TRUE(open_projekt(folder, name, false));

        EXPECT_EQ(f.shown.questions, c.removeListFile ? QList<int> { 41 } : QList<int> {});
        EXPECT_EQ(doc().modified, c.modified);
        close_document();
    }
}

TEST_F(SessionFlows, TheProjectFontReachesTheWindowsOnlyWhenTheComputerSettingsAskForIt)
{
    const QString folder = f.createProject(QStringLiteral("Font"));
    ASSERT_FALSE(folder.isEmpty());
    const QFont startFont = QGuiApplication::font(); // the tests never change it
    struct Case {
        const char* name;
        bool useProjectFont;
        int size;
        int pointSize; // of the font the windows get; 0: the start-up font itself
    };
    const Case cases[] = {
        { "setting off", false, 0, 0 },
        { "setting off, size given", false, 12, 0 },
        { "setting on, no size", true, 0, 8 },
        { "setting on, size 11", true, 11, 11 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        programSettings().computerSetting.quelt_use_font_from_project = c.useProjectFont;
        programSettings().computerSetting.quelt_use_font_size = c.size;
        services.applicationFont = QFont();

        ASSERT_TRUE(open_projekt(folder, QStringLiteral("Font"), false));

        if (c.pointSize == 0) {
            EXPECT_EQ(services.applicationFont, startFont);
            EXPECT_EQ(services.applicationFont, QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        } else {
            EXPECT_EQ(services.applicationFont.pointSize(), c.pointSize);
        }
    }
}

} // namespace

TEST_F(SessionFlows, AProjectOfAnEarlier2xVersionOpensRepairedWhenItNeedsIt)
{
    struct Case {
        int minor;
        int build;
        bool repaired; // 2.0.0 to 2.0.5: pair logic rows cleared, circuit pages opened once
    };
    const Case cases[] = { { 0, 3, true }, { 0, 5, true }, { 1, 4, false }, { 2, 0, false } };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("Old_2_%1_%2").arg(c.minor).arg(c.build);
        SCOPED_TRACE(name.toStdString());
        QByteArray olderFile;
        f.beforeWriting = [&] {
            for (qint32 group : { 99997, 99999 }) { // a pair row, then a chain row
                pageLogic row;
                row.aktiv = true;
                row.group = group;
                row.pageRef = 1;
                add_pageLogic(row);
            }
            olderFile = build_project_file_image_of_version2(c.minor, c.build).value_or(QByteArray());
        };
        const QString folder = f.createProject(name);
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_FALSE(olderFile.isEmpty());
        QFile file(folder + name + QStringLiteral(".qlp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(olderFile), olderFile.size());
        file.close();
        f.shown = {};
        f.questionAnswer = 1; // yes, bring the project to the current version
        services.calls.clear();

        ASSERT_TRUE(open_projekt(folder, name, false));

        EXPECT_EQ(f.shown.questions, QList<int> { 65 });
        EXPECT_TRUE(doc().modified);
        EXPECT_EQ(get_pageLogic(1).aktiv, !c.repaired);
        EXPECT_TRUE(get_pageLogic(2).aktiv);
        EXPECT_EQ(services.calls.contains(QStringLiteral("openPageForUpgrade 1")), c.repaired);
        close_document();
    }
}

// A refused open changes nothing on disk: an old project whose upgrade is declined, or fails on
// its damaged settings record, gets no copies of its files and no folders made for it.
TEST_F(SessionFlows, ARefusedOpenOfAnOldProjectChangesNothingOnDisk)
{
    struct Case {
        const char* name;
        int answer; // to question 65
        bool cutSettings; // the settings record cut in half
        QList<int> errors;
    };
    const Case cases[] = {
        { "upgrade declined", 2, false, {} },
        { "settings record cut in half", 1, true, { 105 } },
    };
    const QString name = v1fixture::kName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = typedProject();
        ASSERT_FALSE(folder.isEmpty());
        // A project of 1.0.2 had no "Backup" and no "qlaOutput" folder; the output folders are
        // made again only for a project that opens.
        for (const char* sub : { "Backup", "qlaOutput", "pdfOutput", "dxfOutput", "xlsOutput" })
            ASSERT_TRUE(QDir(folder + QLatin1String(sub)).removeRecursively());
        const QString settings = folder + name + QStringLiteral(".qlp");
        const qint64 cutSize = QFileInfo(settings).size() / 2;
        if (c.cutSettings) {
            ASSERT_TRUE(QFile::resize(settings, cutSize));
        }
        const std::map<QString, QByteArray> before = folderTree(folder);
        f.shown = {};
        f.questionAnswer = c.answer;
        errorMsg().text3 = QStringLiteral("from an earlier message");

        EXPECT_FALSE(open_projekt(folder, name, false));

        EXPECT_EQ(f.shown.questions, QList<int> { 65 });
        EXPECT_EQ(f.shown.errors, c.errors);
        // The failed upgrade names its cause: the settings file, what it holds and what it lacks.
        if (c.cutSettings) {
            const QString cause = errorMsg().text3;
            EXPECT_TRUE(cause.contains(QDir::toNativeSeparators(settings))) << cause.toStdString();
            EXPECT_TRUE(cause.contains(QStringLiteral(" %1 ").arg(cutSize))) << cause.toStdString();
        }
        EXPECT_EQ(folderTree(folder), before);
        QDir(folder).removeRecursively();
    }
    clear_project_lists();
}

// The upgrade keeps the project's files as they were in the backup folder, and names a record
// file that was cut inside a record: its records before the cut are read, the rest is lost.
TEST_F(SessionFlows, AnUpgradeKeepsTheOriginalsAndNamesAFileCutShort)
{
    const QString name = v1fixture::kName;
    const QString folder = typedProject();
    ASSERT_FALSE(folder.isEmpty());
    const QString symbols = folder + name + QStringLiteral(".qlp04");
    ASSERT_TRUE(QFile::resize(symbols, QFileInfo(symbols).size() - 10));
    QFile cut(symbols);
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
    const QByteArray original = cut.readAll();
    cut.close();
    f.shown = {};
    f.questionAnswer = 1;

    ASSERT_TRUE(open_projekt(folder, name, false));

    EXPECT_TRUE(f.shown.errors.contains(104));
    EXPECT_EQ(f.shown.errors.count(56), 1);
    EXPECT_FALSE(QFile::exists(symbols)) << "the converted project was saved";
    const QString kept = folder + QStringLiteral("Backup/Version 1/");
    QFile backup(kept + name + QStringLiteral(".qlp04"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), original);
    EXPECT_TRUE(QFile::exists(kept + name + QStringLiteral(".qlp")));
    EXPECT_TRUE(QFile::exists(kept + QStringLiteral("Data/P1.qlp10")));
    close_document();
    clear_project_lists();
}

TEST_F(SessionFlows, AProjectOfTypedFilesIsUpgradedSavedAndLosesItsOldFiles)
{
    const QString name = v1fixture::kName;
    const QString folder = typedProject();
    ASSERT_FALSE(folder.isEmpty());
    f.shown = {};
    f.questionAnswer = 1; // yes, bring the project to the current version
    services.calls.clear();

    ASSERT_TRUE(open_projekt(folder, name, false));

    EXPECT_EQ(f.shown.questions, QList<int> { 65 });
    EXPECT_TRUE(f.shown.errors.contains(104)) << f.shown.errors.size();
    EXPECT_FALSE(f.shown.errors.contains(105));
    EXPECT_EQ(doc().store.table(StoreFamily::pageSummary).rowCount(), 5);
    // The circuit pages were opened once to rebuild their logic; the lists are made again.
    EXPECT_TRUE(services.calls.contains(QStringLiteral("openPageForUpgrade 1")));
    EXPECT_TRUE(services.calls.contains(QStringLiteral("openPageForUpgrade 4")));
    EXPECT_TRUE(services.calls.contains(QStringLiteral("regenerateAllListPages")));
    // Saved as a current project file; the typed files are gone.
    QString version;
    EXPECT_EQ(check_project_file_version(folder + name + QStringLiteral(".qlp"), version), 0);
    EXPECT_EQ(version, QStringLiteral("2.3.2"));
    for (const char* old : { ".qlp00", ".qlp04", ".qlp24" })
        EXPECT_FALSE(QFile::exists(folder + name + QLatin1String(old))) << old;
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Data/P1.qlp10")));
    close_document();

    // The saved file reads back as the project (its list pages are made by the windows).
    qint32 a = 0, b = 0, c = 0;
    ASSERT_EQ(read_project_file(folder, name + QStringLiteral(".qlp"), false, a, b, c), 0);
    EXPECT_EQ(doc().store.table(StoreFamily::pageSummary).rowCount(), 5);
    EXPECT_EQ(doc().projectSetting.projektNamn, QStringLiteral("Alpha\u00E9"));
    clear_project_lists();
}

// A linked library that would take more memory than any library needs is refused with its own
// message, which names it and the bound, before its objects are read; a damaged one keeps the
// plain message.
TEST_F(SessionFlows, ALibraryPastTheBoundIsRefusedWithItsOwnMessage)
{
    // A library file past the bound: a sound container's records, then a hole (nothing is
    // written to the disk for it).
    symbibSaveOptions save;
    save.isNew = true;
    save.folder = f.root() + QLatin1Char('/');
    save.name = QStringLiteral("huge");
    makeLibrary(1);
    ASSERT_GE(addObject(1, newHeader(190, QStringLiteral("Company"))), 2);
    ASSERT_EQ(symbib_save_container(save), SymbibSaveResult::Saved);
    symbib_reset_slot(1);
    const QString huge = f.root() + QStringLiteral("/huge.qld");
    // A library cut inside its stream, of the current version: it cannot be read.
    const QString cut = f.root() + QStringLiteral("/cut.qld");
    ASSERT_TRUE(QFile::copy(huge, cut));
    ASSERT_TRUE(QFile::resize(cut, QFileInfo(cut).size() - 10));
    ASSERT_TRUE(QFile::resize(huge, symbib_max_stream_bytes + 1));
    struct Case {
        const char* name;
        QString library;
        int error;
    };
    const Case cases[] = {
        { "a library past the bound", huge, 66 },
        { "a library cut short", cut, 43 },
    };
    int project = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("Huge%1").arg(++project);
        f.beforeWriting = [&c] { doc().projectSetting.symbolDatabas_A1[1] = c.library; };
        const QString folder = f.createProject(name);
        f.beforeWriting = {};
        ASSERT_FALSE(folder.isEmpty());
        f.shown = {};
        services.librariesConfirmed = false;

        EXPECT_FALSE(open_projekt(folder, name, false));

        EXPECT_EQ(f.shown.errors.value(0), c.error);
        if (c.error == 66) {
            EXPECT_EQ(errorMsg().text1, huge);
            EXPECT_EQ(errorMsg().text2, QString::number(symbib_max_stream_bytes >> 20));
        }
    }
    // The program left the file as it was.
    EXPECT_EQ(QFileInfo(huge).size(), symbib_max_stream_bytes + 1);
}
