// Opening, saving, saving under a new name and closing a project, end to end on files in a
// temporary folder, with the main window on the offscreen platform following the document as
// start-up connects it. With
// QUELT_SCREENSHOT_DIR set, pictures of the window are saved there.
#include "editor/edit_symbol_model.h"
#include "editor/graphic_object_edit.h"
#include "editor/page_copy.h"
#include "editor/text_properties.h"
#include "editor/undo_steps.h"
#include "formats/archive_restore.h"
#include "formats/project_settings_block.h"
#include "layout/dimension_dialog.h"
#include "layout/dimension_geometry.h"
#include "lists/lista_export_xls.h"
#include "make_example/example_project.h"
#include "model/column_store.h"
#include "model/copy_buffer_a.h"
#include "model/e_global.h"
#include "model/list_service.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "model/undo_list.h"
#include "platform/byte_stream.h"
#include "session/lock_file.h"
#include "session/project_session.h"
#include "session/recent_files.h"
#include "session/session_services.h"
#include "session/table_check.h"
#include "support/file_bytes.h"
#include "support/project_session_fixture.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"
#include "ui/analysis/logg_form.h"
#include "ui/dialogs/edit_symbol_form.h"
#include "ui/dialogs/gfx_egenskaper_form.h"
#include "ui/dialogs/text_prop_form.h"
#include "ui/layout/dimension_form.h"
#include "ui/layout/select_layout.h"
#include "ui/layout/select_skena.h"
#include "ui/main_window_widget.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"
#include "ui/pages/edit_grid_form.h"
#include "ui/pages/new_edit_page_form.h"
#include "ui/pages/page_dialogs.h"
#include "ui/projectsetup/project_dbs_form.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_window.h"
#include "ui/shell/open_document_ui.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/session_services_ui.h"
#include "ui/shell/ui_language.h"
#include "ui/ui_text_table.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{

// Answers a file dialog the modal runner shows with `chosen` (cancelled when empty).
int answerFileDialog(QDialog& dialog, const QString& chosen)
{
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (!files || chosen.isEmpty())
        return 0;
    files->selectFile(chosen);
    return 1;
}

void saveShot(QWidget& w, const char* name)
{
    const QString dir = qEnvironmentVariable("QUELT_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

class ProjectSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // What start-up installs: the main window, the session services and the window
        // following the document.
        setMainWindowWidget(&form);
        installSessionServices(&sessionServicesUi());
        follow_open_document(&form);
        apply_ui_language(2, false);
        install_project_session(form);
        form.quelt_program_started = true;
        form.setGeometry(100, 50, 1200, 760);
        form.show();
        form.pTrad_flyttaMeny(0);
        form.program_form_resized(false);
        update_ui_for_open_document();
    }
    void TearDown() override
    {
        close_document();
        installSessionServices(nullptr);
        setMainWindowWidget(nullptr);
        QObject::disconnect(m_saveState);
    }

    // Opens through the Open command, its file dialog answered with `path`.
    void openThroughCommand(const QString& path)
    {
        f.chosenFile = path;
        ScopedModalHandler handler([this](QDialog& d) { return answerFileDialog(d, f.chosenFile); });
        projekt_formOpen();
    }

    ProjectSessionFixture f;
    TMain_form form;
    // The Save controls follow the modified state, as start-up connects them.
    QMetaObject::Connection m_saveState
        = QObject::connect(&doc(), &ProjectDocument::modifiedChanged, show_save_state);
};

QString lockOf(const QString& folder, const QString& name)
{
    return projectLockFilePath(folder, name);
}

TEST_F(ProjectSession, OpensThroughTheOpenCommandAndClosesWithItsLock)
{
    const QString folder = f.createProject(QStringLiteral("Pump"));
    ASSERT_FALSE(folder.isEmpty());
    QDir(folder + QStringLiteral("pdfOutput")).removeRecursively(); // made again by the open
    saveShot(form, "project_closed");

    openThroughCommand(folder + QStringLiteral("Pump.qlp"));

    EXPECT_TRUE(f.shown.errors.isEmpty()) << f.shown.errors.first();
    EXPECT_EQ(doc().projectFolder, folder + QStringLiteral("Pump"));
    EXPECT_EQ(doc().pageFilePrefix, folder + QStringLiteral("Data/P"));
    EXPECT_EQ(doc().projectSetting.projID, kSessionProjID);
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("pdfOutput")).isDir());
    EXPECT_FALSE(doc().modified);
    const QString lock = lockOf(folder, QStringLiteral("Pump"));
    ASSERT_TRUE(QFile::exists(lock));
    QFile lockFile(lock);
    ASSERT_TRUE(lockFile.open(QIODevice::ReadOnly));
    const QStringList lines = read_lock_file_lines(lockFile.readAll());
    EXPECT_EQ(lines[0], own_lock_holder_line());
    EXPECT_EQ(lines[1], QStringLiteral("AB"));
    EXPECT_EQ(lines[4], kLockCompleteMark);
    // The window follows: caption with the folder, project tools shown, the project first
    // among the recent files.
    EXPECT_EQ(form.titleLabel()->text(), QStringLiteral("Quelt - ") + folder.chopped(1));
    EXPECT_TRUE(form.controlAs<QWidget>(QStringLiteral("menu2panelSelect"))->isVisible());
    EXPECT_TRUE(form.fileMenu()->item(QStringLiteral("projInst_Panel"))->isVisibleTo(form.fileMenu()));
    const QList<RecentFile> recent = recent_files_to_show();
    ASSERT_FALSE(recent.isEmpty());
    EXPECT_EQ(recent.first().path(), folder + QStringLiteral("Pump.qlp"));
    saveShot(form, "project_open");

    close_document(); // the window follows the announcement
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_TRUE(doc().projectFolder.isEmpty());
    EXPECT_EQ(form.titleLabel()->text(), QStringLiteral("Quelt"));
    EXPECT_FALSE(form.controlAs<QWidget>(QStringLiteral("menu2panelSelect"))->isVisible());
    EXPECT_EQ(edit_decimals(), 4);
    EXPECT_EQ(openDocumentUi.gridSteps[2].caption, QStringLiteral("2.5"));
    saveShot(form, "project_after_close");
}

// A project folder from someone else may hold links where the program writes its files. Each
// file the program writes there is made a link to a file outside the folder; opening the
// example project, working in it and closing it leave that file as it was, and the program's
// own file takes the link's place.
TEST_F(ProjectSession, NoFileOfTheProjectFolderIsWrittenThroughALink)
{
    // The example's first circuit page and first list page.
    struct Pages {
        int drawing = 0;
        int list = 0;
        QString listFile; // the list page's file, below the project folder
    } pages;
    using Path = std::function<QString(const QString& folder)>;
    using Work = std::function<void(const QString& folder)>;
    struct Case {
        const char* name;
        Path file;
        bool linkedWhenOpen; // the link is made once the project is open (its name needs it)
        int answer; // to every question (41: the list page is generated again)
        Work work;
    };
    const auto inFolder
        = [](const QString& file) { return [file](const QString& folder) { return folder + file; }; };
    const Work nothing = [](const QString&) {};
    const Case cases[] = {
        { "lock file", inFolder(QStringLiteral("Data/") + kExampleName + QStringLiteral(".qlp22")), false, 2,
            nothing },
        { "list page file", [&](const QString& folder) { return folder + pages.listFile; }, false, 1,
            nothing },
        { "project file and its backup", inFolder(kExampleName + QStringLiteral(".qlp")), false, 2,
            [](const QString&) {
                projektChanged(true);
                EXPECT_TRUE(save_projekt(false));
            } },
        { "undo file of a page",
            [&](const QString& folder) {
                return folder + QStringLiteral("Data/P%1.qlp20").arg(pages.drawing);
            },
            false, 2,
            [&](const QString&) {
                // Undo steps kept per page: turned on for the session, as the settings dialog does.
                doc().projectSetting.undoRedoPerSida = true;
                sessionServices().openPage(pages.drawing, 0, 0);
                doc().pageSetting.loggNr = begin_undoStep();
                ASSERT_GT(doc().pageSetting.loggNr, 0);
                copyRecord_Memory step;
                step.aktiv = true;
                step.loggNr = doc().pageSetting.loggNr;
                step.undoTyp = 1000;
                ASSERT_TRUE(put_undoRecord(-1, step));
                commit_undoStep();
            } },
        { "spreadsheet export", [&](const QString&) { return xls_file_name(pages.list); }, true, 2,
            [&](const QString&) { lista_export_xls(pages.list); } },
        // The open reads and removes the restore information: the link is made after it.
        { "archive restore information", inFolder(QStringLiteral("Data/RestoreInfo.info")), true, 2,
            [&](const QString& folder) {
                RestoreInfo info;
                info.listPages = { pages.list };
                EXPECT_TRUE(write_restore_info(folder, info));
            } },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(write_example_project(f.root()));
        const QString folder = f.root() + QLatin1Char('/') + kExampleFolder;
        for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
            const pageSummary page = get_pageSummary(row);
            if (page.aktiv && page.typ == 1 && pages.drawing == 0)
                pages.drawing = row;
            if (page.aktiv && is_lista_type(page.typ) && pages.list == 0)
                pages.list = row;
        }
        ASSERT_GT(pages.drawing, 0);
        ASSERT_GT(pages.list, 0);
        const pageSummary list = get_pageSummary(pages.list);
        pages.listFile
            = list_page_files(QStringLiteral("Data/P"), pages.list, list.typ, list.list_infoMisc).value(0);
        close_document();
        const QString decoy = f.root() + QStringLiteral("/decoy%1.bin").arg(++n);
        QByteArray decoyBytes = "precious bytes of another program";
        QString file;
        // The file outside holds bytes that are no file of the program's; for the project file,
        // which the open must read through the link, the project's own bytes.
        const auto link = [&] {
            file = c.file(folder);
            ASSERT_FALSE(file.isEmpty());
            if (file == folder + kExampleName + QStringLiteral(".qlp"))
                decoyBytes = readAll(file);
            QFile::remove(file);
            writeAll(decoy, decoyBytes);
            ASSERT_TRUE(QFile::link(decoy, file));
        };
        if (!c.linkedWhenOpen)
            link();
        f.questionAnswer = c.answer;
        f.shown = {};

        openThroughCommand(folder + kExampleName + QStringLiteral(".qlp"));
        ASSERT_EQ(doc().projectFolder, folder + kExampleName);
        EXPECT_TRUE(f.shown.errors.isEmpty()) << f.shown.errors.first();
        // Only a list page file that is no list file asks whether to generate the list again.
        EXPECT_EQ(f.shown.questions, c.answer == 1 ? QList<int> { 41 } : QList<int> {});
        const qint32 counter = doc().projectSetting.backup_counter;
        if (c.linkedWhenOpen)
            link();
        c.work(folder);
        EXPECT_TRUE(f.shown.errors.isEmpty()) << f.shown.errors.first();
        close_document();

        EXPECT_EQ(readAll(decoy), decoyBytes);
        EXPECT_FALSE(QFileInfo(file).isSymLink());
        if (file == folder + kExampleName + QStringLiteral(".qlp")) {
            // The backup holds the project as it was, not a second name of the link.
            const QString kept = folder + QStringLiteral("Backup/%1.qlp~%2").arg(kExampleName).arg(counter);
            EXPECT_FALSE(QFileInfo(kept).isSymLink());
            EXPECT_EQ(readAll(kept), decoyBytes);
        }
    }
}

TEST_F(ProjectSession, RefusedOpensLeaveNoProjectOpen)
{
    const QString folder = f.createProject(QStringLiteral("Held"));
    ASSERT_FALSE(folder.isEmpty());
    const QString path = folder + QStringLiteral("Held.qlp");
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray good = original.readAll();
    original.close();

    struct Case {
        const char* name;
        std::function<void()> spoil;
        int error;
    };
    const Case cases[] = {
        { "lock of another installation",
            [&] {
                QFile lock(lockOf(folder, QStringLiteral("Held")));
                ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
                lock.write("{0f0e0d0c-0000-4000-8000-000000000001}\r\nCD\r\nCarl "
                           "Dahl\r\n20240102030405\r\n678910\r\n");
            },
            47 },
        { "damaged project file",
            [&] {
                QFile::remove(lockOf(folder, QStringLiteral("Held")));
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(good.left(good.size() / 2)); // header intact, sections cut
            },
            8 },
        { "no project file header", [&] { QFile::resize(path, 6); }, 34 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.shown = {};
        c.spoil();
        ScopedModalHandler handler([this](QDialog& d) { return answerFileDialog(d, f.chosenFile); });
        EXPECT_FALSE(open_projekt(folder, QStringLiteral("Held"), false));
        EXPECT_EQ(f.shown.errors, QList<int> { c.error });
        EXPECT_TRUE(doc().projectFolder.isEmpty());
        EXPECT_FALSE(doc().modified);
        EXPECT_EQ(form.titleLabel()->text(), QStringLiteral("Quelt"));
    }
    // The foreign lock was left where it was found only while it blocked; a refused open
    // never writes a lock of its own.
    EXPECT_FALSE(QFile::exists(lockOf(folder, QStringLiteral("Held"))));
}

// A linked library that cannot be used brings up the project libraries dialog with that slot
// marked; cancelling it stops the open and leaves no project open.
TEST_F(ProjectSession, AnUnusableLibraryShowsTheLibrariesDialog)
{
    const QString missing = f.root() + QStringLiteral("/Missing.qld");
    f.beforeWriting = [&] {
        doc().projectSetting.symbolDatabas_A1[4] = missing;
        doc().projectSetting.symbolDatabas_ID1[4] = 4711;
    };
    const QString folder = f.createProject(QStringLiteral("Libs"));
    ASSERT_FALSE(folder.isEmpty());
    int shownDialogs = 0;
    ScopedModalHandler handler([&](QDialog& d) {
        auto* libraries = qobject_cast<TprojectDBs*>(&d);
        if (!libraries)
            return answerFileDialog(d, f.chosenFile);
        ++shownDialogs;
        EXPECT_EQ(libraries->rowState(4), LibraryRowState::NotUsable);
        EXPECT_EQ(libraries->ursprunglig_ID[4], 4711);
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(libraries->rowButton(n)->isEnabled(), n == 4) << n;
        libraries->cancelClick();
        return libraries->result();
    });
    EXPECT_FALSE(open_projekt(folder, QStringLiteral("Libs"), false));
    EXPECT_EQ(shownDialogs, 1);
    EXPECT_TRUE(f.shown.errors.contains(542)); // the library check names the file first
    EXPECT_TRUE(doc().projectFolder.isEmpty());
}

TEST_F(ProjectSession, SaveAsCopiesEveryUnsavedEdit)
{
    const QString folder = f.createProject(QStringLiteral("Orig"));
    ASSERT_FALSE(folder.isEmpty());
    ScopedModalHandler handler([this](QDialog& d) { return answerFileDialog(d, f.chosenFile); });
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Orig"), false));

    // Unsaved edits: a page description, a new page whose list file was never written, and
    // a picture whose stored name tries to leave the Bitmap folder.
    pageSummary page = get_pageSummary(1);
    page.beskrivning1[0] = QStringLiteral("Motor control");
    put_pageSummary(1, page, true);
    pageSummary list = get_pageSummary(2);
    list.sidnummer = 3;
    const int unwritten = add_pageSummary(list);
    pageText picture;
    picture.aktiv = true;
    picture.typ = 11;
    picture.text[0] = QStringLiteral("../../outside.png");
    add_pageText(picture);
    ASSERT_TRUE(doc().modified);

    f.chosenFile = f.root() + QStringLiteral("/Copy");
    save_projekt_as();

    EXPECT_EQ(f.shown.errors.value(0), kErrorProjectCopied);
    const QString copy = f.root() + QStringLiteral("/Copy/");
    EXPECT_EQ(doc().projectFolder, copy + QStringLiteral("Copy"));
    EXPECT_EQ(get_pageSummary(1).beskrivning1[0], QStringLiteral("Motor control"));
    EXPECT_EQ(doc().store.table(StoreFamily::pageSummary).rowCount(), unwritten + 1);
    // The open of the copy asked about the list page whose file was never written; the
    // answer erased that page.
    EXPECT_EQ(f.shown.questions, QList<int> { 41 });
    EXPECT_FALSE(get_pageSummary(unwritten).aktiv);
    EXPECT_FALSE(QFile::exists(f.root() + QStringLiteral("/outside.png")));
    // The original on disk is as it was saved.
    close_document();
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Orig"), false));
    EXPECT_TRUE(get_pageSummary(1).beskrivning1[0].isEmpty());
}

TEST_F(ProjectSession, SaveAsKeepsEverySettingButTheInterfaceNamesOfPageTypes)
{
    translation_fill_languages_mem(); // the table of languages, as start-up fills it
    const QString folder = f.createProject(QStringLiteral("Named"));
    ASSERT_FALSE(folder.isEmpty());
    ScopedModalHandler handler([this](QDialog& d) { return answerFileDialog(d, f.chosenFile); });
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Named"), false));

    // Own names for every page type in every translation slot, and other fields away from
    // their defaults. Every slot has a language: the texts of a slot without one are not saved.
    projectSetting_Memory& settings = doc().projectSetting;
    for (int slot = 1; slot < kTranslationSlots; ++slot)
        settings.translationLang[slot] = slot;
    for (int type = 1; type <= 20; ++type) {
        for (int slot = 0; slot < kTranslationSlots; ++slot)
            settings.projektPageNameArray[type][slot] = QStringLiteral("Type %1 slot %2").arg(type).arg(slot);
    }
    settings.projektExtListNameArray[72][3] = QStringLiteral("Cable plan");
    settings.projektNamn = QStringLiteral("Pump station");
    settings.revisionNummer = QStringLiteral("C");
    settings.projektData[2][1] = QStringLiteral("Data two");
    settings.egnaTexter[7][4] = QStringLiteral("Own text");
    settings.sign_inst = QStringLiteral("==");
    settings.save_option_minutes = 17;
    settings.pageHeaderFil[30] = 1234;
    settings.line_name[2] = QStringLiteral("Chain");
    settings.DB_use[4] = false;
    settings.grName3 = QStringLiteral("3,5");
    settings.jumpObjekt_size = 9000;
    settings.external_locations[2] = 5;
    const projectSetting_Memory original = settings;

    f.chosenFile = f.root() + QStringLiteral("/Renamed");
    save_projekt_as();
    ASSERT_EQ(doc().projectFolder, f.root() + QStringLiteral("/Renamed/Renamed"));

    // The open gives page types 1-3 the interface language's names in the slots of that language
    // or of none; a slot of another language keeps its own. Everything else is the original's,
    // except what names the copy and the backup count its file was written with.
    projectSetting_Memory expected = original;
    const qint32 english = language_id_of_code(QStringLiteral("en-GB"));
    ASSERT_GT(english, 0);
    for (int type = 1; type <= 3; ++type) {
        for (int slot = 0; slot < kTranslationSlots; ++slot) {
            const qint32 language = original.translationLang[size_t(slot)];
            if (language == 0 || language == english)
                expected.projektPageNameArray[type][size_t(slot)] = projectDefaultTexts.pageTypeNames[type];
        }
    }
    expected.backup_counter = original.backup_counter + 1;
    const projectSetting_Memory& copy = doc().projectSetting;
    for (int type = 1; type <= 20; ++type) {
        for (int slot = 0; slot < kTranslationSlots; ++slot) {
            SCOPED_TRACE(QStringLiteral("page type %1, slot %2").arg(type).arg(slot).toStdString());
            EXPECT_EQ(copy.projektPageNameArray[type][slot], expected.projektPageNameArray[type][slot]);
        }
    }
    EXPECT_EQ(copy.projektExtListNameArray[72][3], QStringLiteral("Cable plan"));
    EXPECT_EQ(copy.projektNamn, QStringLiteral("Pump station"));
    EXPECT_EQ(copy.revisionNummer, QStringLiteral("C"));
    EXPECT_EQ(copy.projektData[2][1], QStringLiteral("Data two"));
    EXPECT_EQ(copy.egnaTexter[7][4], QStringLiteral("Own text"));
    EXPECT_EQ(copy.sign_inst, QStringLiteral("=="));
    EXPECT_EQ(copy.save_option_minutes, 17);
    EXPECT_EQ(copy.pageHeaderFil[30], 1234);
    EXPECT_EQ(copy.line_name[2], QStringLiteral("Chain"));
    EXPECT_FALSE(copy.DB_use[4]);
    EXPECT_EQ(copy.grName3, QStringLiteral("3,5"));
    EXPECT_EQ(copy.jumpObjekt_size, 9000);
    EXPECT_EQ(copy.external_locations[2], 5);
    // Every field the project file stores, compared as the file writes them.
    ByteWriter copyBlock, expectedBlock;
    write_project_settings_block(copyBlock, copy);
    write_project_settings_block(expectedBlock, expected);
    EXPECT_EQ(copyBlock.data(), expectedBlock.data());
}

TEST_F(ProjectSession, SaveWritesTheStampOfTheModifiedPageAndClearsModified)
{
    const QString folder = f.createProject(QStringLiteral("Stamp"));
    ScopedModalHandler handler([this](QDialog& d) { return answerFileDialog(d, f.chosenFile); });
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Stamp"), false));
    doc().pageSetting.ref_nuSida = 1;
    doc().pageModified = true;
    doc().saveInProgress = true;
    EXPECT_FALSE(save_projekt(false)); // another save is running
    EXPECT_TRUE(save_projekt(true));
    EXPECT_FALSE(doc().saveInProgress);
    EXPECT_FALSE(doc().pageModified);
    EXPECT_FALSE(doc().modified);
    EXPECT_EQ(get_pageSummary(1).modified_anvandare_initialer, QStringLiteral("AB"));
    close_document();
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Stamp"), false));
    EXPECT_EQ(get_pageSummary(1).modified_anvandare_initialer, QStringLiteral("AB"));
}

// The open repairs a dimension header row that carries another project id: the project opens
// modified, with Save enabled, and the saved file opens clean.
TEST_F(ProjectSession, AnOpenThatRepairsAHeaderRowLeavesTheProjectToBeSaved)
{
    f.beforeWriting = [] {
        columnTable& dimensions = doc().store.table(StoreFamily::pageMattsattningTyp);
        dimensions.ints(dimensions.columnIndex("typ"))[0] = 7;
    };
    const QString folder = f.createProject(QStringLiteral("Repair"));
    f.beforeWriting = nullptr;
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Repair"), false));
    EXPECT_TRUE(f.shown.errors.isEmpty());
    EXPECT_EQ(get_pageMattsattningTyp(0).typ, kSessionProjID);
    EXPECT_TRUE(doc().modified);
    EXPECT_TRUE(form.controlEnabled(Control::saveFile_Panel));
    ASSERT_TRUE(save_projekt(false));
    close_document();
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Repair"), false));
    EXPECT_EQ(get_pageMattsattningTyp(0).typ, kSessionProjID);
    EXPECT_FALSE(doc().modified);
}

TEST_F(ProjectSession, SaveQuestionAnswers)
{
    const QString folder = f.createProject(QStringLiteral("Ask"));
    ScopedModalHandler handler([this](QDialog& d) { return answerFileDialog(d, f.chosenFile); });
    ASSERT_TRUE(open_projekt(folder, QStringLiteral("Ask"), false));
    struct Case {
        int answer;
        bool result;
        bool stillModified;
    };
    for (const Case c : { Case { 3, false, true }, Case { 2, true, true }, Case { 1, true, false } }) {
        SCOPED_TRACE(c.answer);
        projektChanged(true);
        f.questionAnswer = c.answer;
        f.shown = {};
        EXPECT_EQ(projekt_ask_save_changes(true), c.result);
        EXPECT_EQ(f.shown.questions, QList<int> { kQuestionSaveChanges });
        EXPECT_EQ(doc().modified, c.stillModified);
    }
}

TEST(ProjectCommands, SaveAsNameGetsTheProjectExtension)
{
    struct Case {
        const char* chosen;
        const char* result;
    };
    const Case cases[] = {
        { "/p/Copy", "/p/Copy.qlp" },
        { "/p/Copy.qlp", "/p/Copy.qlp" },
        { "/p/Copy.QLP", "/p/Copy.QLP" },
        { "abc", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(save_as_file_name(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.result))
            << c.chosen;
}

} // namespace

TEST_F(ProjectSession, SaveAsIsEnabledOnceAProjectOpensWithNoneOpen)
{
    // The open runs under the command lock, which must not put back the disabled Save As it
    // found with nothing open.
    using enum Control;
    ASSERT_FALSE(form.controlEnabled(saveAsFile_Panel));
    const QString folder = f.createProject(QStringLiteral("Pump"));
    ASSERT_FALSE(folder.isEmpty());
    openThroughCommand(folder + QStringLiteral("Pump.qlp"));
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    EXPECT_TRUE(form.controls().isEnabled(saveAsFile_Panel));
    EXPECT_TRUE(form.controls().isEnabled(menuBar_sparaSom));
    EXPECT_TRUE(form.fileMenu()->item(saveAsFile_Panel)->isEnabled());
}

TEST(OpenDocumentUi, CommandsFollowWhatIsOpenFromTheFirstShow)
{
    // A window as start-up builds it, with nothing open: no document signal has come yet.
    doc().replaceWithFresh();
    openSymbibPath.clear();
    TMain_form form;
    setMainWindowWidget(&form);
    apply_ui_language(2, false);
    install_project_session(form);
    form.show();
    using enum Control;
    for (Control c : { saveFile_Panel, saveAsFile_Panel, menuBar_spara, menuBar_sparaSom }) {
        SCOPED_TRACE(controlIndex(c));
        EXPECT_FALSE(form.controls().isEnabled(c));
    }
    for (Control c : { menu2panelSelect, menuBar_Arkivera, menuBar_export, menuBar_projektSettings }) {
        SCOPED_TRACE(controlIndex(c));
        EXPECT_FALSE(form.controls().isVisible(c));
    }
    setMainWindowWidget(nullptr);
}

// Paste and the log's Update need a document: with nothing open they are disabled, and they
// follow the project as it opens and closes. With no page open, Paste has pages to paste: a
// page copied earlier waits in the copy buffer.
TEST_F(ProjectSession, PasteAndTheLogsUpdateFollowTheOpenProject)
{
    copyRecord_Memory copiedPages;
    copiedPages.typ = kPageCopyHeaderTyp;
    copiedPages.x1 = 1;
    copyBufferA() = { copiedPages };
    const struct EmptiedAtTheEnd {
        ~EmptiedAtTheEnd() { copyBufferA().clear(); }
    } emptied;
    using enum Control;
    const auto enabled = [this] {
        std::vector<bool> states { form.controlEnabled(paste105_panel), form.controlEnabled(menuBar_paste),
            form.controlEnabled(pasteSpecial_panel),
            form.controlAs<QPushButton>(QStringLiteral("loggUpdate"))->isEnabled() };
        if (form.logForm())
            states.push_back(form.logForm()->loggUpdate->isEnabled());
        return states;
    };
    const auto all = [](bool on, size_t n) { return std::vector<bool>(n, on); };
    const size_t n = enabled().size();
    EXPECT_EQ(enabled(), all(false, n));
    const QString folder = f.createProject(QStringLiteral("Pump"));
    ASSERT_FALSE(folder.isEmpty());
    openThroughCommand(folder + QStringLiteral("Pump.qlp"));
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    EXPECT_EQ(enabled(), all(true, n));
    close_document();
    EXPECT_EQ(enabled(), all(false, n));
}

// The new-page dialog keeps what it last showed while a project stays open; what it showed
// for one project (a designation, a description, a page text) never reaches another's new page.
TEST_F(ProjectSession, TheNewPageDialogShowsNothingOfTheProjectClosedBefore)
{
    const QString pump = f.createProject(QStringLiteral("Pump"));
    const QString fan = f.createProject(QStringLiteral("Fan"));
    ASSERT_FALSE(pump.isEmpty());
    ASSERT_FALSE(fan.isEmpty());
    openThroughCommand(pump + QStringLiteral("Pump.qlp"));
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    {
        ScopedModalHandler typed([](QDialog& dialog) {
            auto& page = dynamic_cast<TnewEditPage&>(dialog);
            page.installation->setCurrentText(QStringLiteral("=P1"));
            page.description1->setText(QStringLiteral("Cabinet layout"));
            page.description2->setText(QStringLiteral("Doors"));
            page.egnaTexter->item(0, 1)->setText(QStringLiteral("own"));
            return 2;
        });
        new_page_dialog(1, false);
    }
    close_document();
    openThroughCommand(fan + QStringLiteral("Fan.qlp"));
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    QStringList shown;
    ScopedModalHandler look([&shown](QDialog& dialog) {
        auto& page = dynamic_cast<TnewEditPage&>(dialog);
        shown = { page.installation->currentText(), page.description1->text(), page.description2->text(),
            page.egnaTexter->item(0, 1)->text() };
        return 2;
    });
    new_page_dialog(1, false);
    EXPECT_EQ(shown, QStringList({ QString(), QString(), QString(), QString() }));
}

// The dialogs that show sizes show them with the project's decimals (4 with no project), which
// leave their range alone; the page dialog shows the project's designation signs in front of
// its designation boxes.
TEST(OpenDocumentUi, TheDialogsThatShowSizesShowTheProjectsDecimals)
{
    doc().replaceWithFresh();
    struct Dialog {
        const char* name;
        std::function<NumberEdit*()> show; // shows the dialog, cancelled; its size edit
    };
    const auto shown = [](const std::function<void()>& open, QWidget& form, const char* edit) {
        ScopedModalHandler cancel([](QDialog&) { return 2; });
        open();
        return form.findChild<NumberEdit*>(QString::fromLatin1(edit));
    };
    const Dialog dialogs[] = {
        { "text",
            [&] {
                TtextPropModel d;
                return shown([&] { textPropForm().showModel(d); }, textPropForm(), "heightEdit");
            } },
        { "graphics",
            [&] {
                TgfxEgenskaperModel d;
                return shown([&] { gfxEgenskaperForm().showModel(d); }, gfxEgenskaperForm(), "x1_edit");
            } },
        { "DIN rail", [&] { return shown([] { selectSkena().run(); }, selectSkena(), "lengd"); } },
        { "cable duct", [&] { return shown([] { selectKKanal().run(1200); }, selectKKanal(), "lengd"); } },
        { "layout symbol",
            [&] { return shown([] { selectLayout().runNew(0, 0, 0); }, selectLayout(), "sizeX"); } },
        { "grid",
            [&] {
                editGrid().FormShow();
                return editGrid().gridSet;
            } },
        { "symbol",
            [&] {
                editSymbolForm().loadFromModel(TeditSymbolModel());
                return editSymbolForm().auto_mellan;
            } },
    };
    struct Case {
        const char* name;
        bool project;
        qint32 digits;
        int shown;
    };
    const Case cases[] = { { "no project", false, 1, 4 }, { "a project of 2 decimals", true, 2, 2 },
        { "a project of no decimals", true, 0, 0 } };
    std::map<std::string, double> minimum; // each edit's smallest value with no project
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().projectFolder = c.project ? QStringLiteral("/tmp/Plant") : QString();
        doc().projectSetting.dec_digits = c.digits;
        for (const Dialog& d : dialogs) {
            SCOPED_TRACE(d.name);
            NumberEdit* edit = d.show();
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->shownDecimals(), c.shown);
            EXPECT_EQ(edit->decimals(), 4); // what the edit keeps: 1/10000 mm
            if (!c.project)
                minimum[d.name] = edit->minimum();
            EXPECT_DOUBLE_EQ(edit->minimum(), minimum[d.name]);
        }
        TmattsattningForm dimension;
        pageMattsattningTyp record;
        record.aktiv = true;
        record.typ = dimensionKind_horizontal;
        record.langd = 125000;
        mattsattning_form_fill(dimension, 1, record);
        TmattsattningFormWidget widget(dimension);
        widget.FormShow();
        EXPECT_EQ(widget.absSlut->text(), shown_decimals(QString::number(12.5, 'f', c.shown))) << "dimension";
    }
    doc().projectSetting.sign_inst = QStringLiteral("=");
    doc().projectSetting.sign_loc = QStringLiteral("+");
    doc().projectSetting.sign_func = QStringLiteral("#");
    newEditPage().FormShow();
    EXPECT_EQ(newEditPage().A1->text(), QStringLiteral("="));
    EXPECT_EQ(newEditPage().A2->text(), QStringLiteral("+"));
    EXPECT_EQ(newEditPage().A4->text(), QStringLiteral("#"));
    doc().replaceWithFresh();
    destroyTextPropForm();
    destroyGfxEgenskaperForm();
    destroySelectSkena();
    destroySelectLayout();
    destroyEditSymbolForm();
}

namespace
{
class ShownDecimals : public ShippedLanguage
{
protected:
    void TearDown() override
    {
        doc().replaceWithFresh();
        ShippedLanguage::TearDown();
    }
};
} // namespace

// The graphic dialog's computed radius is written as the lengths beside it: with the project's
// decimals and the desktop's decimal separator.
TEST_F(ShownDecimals, TheComputedRadiusShowsAsTheLengthsBesideIt)
{
    doc().replaceWithFresh();
    doc().projectFolder = QStringLiteral("/tmp/Plant");
    doc().projectSetting.dec_digits = 2;
    for (const QLocale& locale :
        { QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates) }) {
        SCOPED_TRACE(locale.name().toStdString());
        const ScopedDesktopLocale desktop(locale);
        destroyGfxEgenskaperForm(); // made anew under this desktop's locale
        TgfxEgenskaper& form = gfxEgenskaperForm();
        form.uiTexts().apply();
        TgfxEgenskaperModel d;
        d.res_typ = 5; // a circle through its centre (x1, y1) and a point (x2, y2) on it
        d.res_x2 = 30000; // 3 mm
        d.res_y2 = 40000; // 4 mm
        QString radius;
        QString length;
        ScopedModalHandler read([&](QDialog& dialog) {
            if (&dialog != &form)
                return 2;
            radius = form.infoValue->text();
            length = form.findChild<NumberEdit*>(QStringLiteral("x2_edit"))->cleanText();
            return 2;
        });
        form.showModel(d);
        EXPECT_EQ(length, locale.toString(3.0, 'f', 2));
        EXPECT_TRUE(radius.startsWith(locale.toString(5.0, 'f', 2) + QLatin1Char(' ')))
            << radius.toStdString();
    }
    destroyGfxEgenskaperForm();
}

// The project's decimals change only what a size edit shows: a length the user leaves alone is
// given back exactly (also after Enter in its field), one smaller than a shown step shows as
// itself, and a length the user types is taken as typed.
TEST_F(ShownDecimals, AnUntouchedLengthIsStoredExactlyWhateverTheDecimals)
{
    doc().replaceWithFresh();
    doc().projectFolder = QStringLiteral("/tmp/Plant");
    doc().projectSetting.dec_digits = 0;
    TgfxEgenskaper& form = gfxEgenskaperForm();
    form.uiTexts().apply();
    TgfxEgenskaperModel d;
    d.res_typ = 1;
    d.res_x1 = -15000;
    d.res_y1 = 2000; // 0.2 mm
    d.res_x2 = 25000; // 2.5 mm
    d.res_y2 = 5000;
    struct Shown {
        const char* edit;
        const char* text;
    };
    const Shown shown[]
        = { { "x1_edit", "-2" }, { "y1_edit", "0.2" }, { "x2_edit", "3" }, { "y2_edit", "1" } };
    ScopedModalHandler ok([&](QDialog& dialog) {
        if (&dialog != &form)
            return 2;
        form.setResult(0);
        for (const Shown& s : shown)
            EXPECT_EQ(form.findChild<NumberEdit*>(QString::fromLatin1(s.edit))->cleanText(),
                shown_decimals(QString::fromLatin1(s.text)))
                << s.edit;
        auto* typed = form.findChild<NumberEdit*>(QStringLiteral("y2_edit"));
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("4"));
        // Enter in a field takes its text and then runs OK.
        QTest::keyClick(form.findChild<NumberEdit*>(QStringLiteral("x2_edit")), Qt::Key_Return);
        if (form.result() != 1)
            form.okClick();
        return form.result();
    });
    ASSERT_EQ(form.showModel(d), 1);
    EXPECT_EQ(d.res_x1, -15000);
    EXPECT_EQ(d.res_y1, 2000);
    EXPECT_EQ(d.res_x2, 25000);
    EXPECT_EQ(d.res_y2, 40000);
}

TEST_F(ProjectSession, DialogsStartInTheFolderLastUsed)
{
    using enum DialogFolder;
    for (DialogFolder which : { Open, NewProject })
        remember_dialog_folder(which, QString());
    // Nothing open, nothing used: the user's home, not the folder the program started from.
    for (DialogFolder which : { Open, NewProject })
        EXPECT_EQ(last_dialog_folder(which), QDir::homePath());

    const QString folder = f.createProject(QStringLiteral("Pump"));
    ASSERT_FALSE(folder.isEmpty());
    openThroughCommand(folder + QStringLiteral("Pump.qlp"));
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    // The open dialog remembers where the file was; the new-project dialog, which used
    // nothing yet, starts beside the open project's folder.
    EXPECT_EQ(last_dialog_folder(Open), QDir::cleanPath(folder));
    EXPECT_EQ(last_dialog_folder(NewProject), QFileInfo(QDir::cleanPath(folder)).absolutePath());

    remember_dialog_folder(NewProject, folder + QStringLiteral("elsewhere/"));
    close_document();
    EXPECT_EQ(last_dialog_folder(NewProject), QDir::cleanPath(folder + QStringLiteral("elsewhere")));
    EXPECT_EQ(last_dialog_folder(Open), QDir::cleanPath(folder));
    for (DialogFolder which : { Open, NewProject })
        remember_dialog_folder(which, QString());
}

// Save As of a new library, not yet a file, starts in the program's library folder; a library
// that is a file starts in its own.
TEST(SessionServicesUiTest, LibrarySaveAsStartsInTheLibraryFolderOrTheLibrarysOwn)
{
    QTemporaryDir database;
    QTemporaryDir elsewhere;
    const QString databaseBefore = programSettings().databaseFolder;
    const QString libraryBefore = openSymbibPath;
    programSettings().databaseFolder = database.path() + QLatin1Char('/');
    for (const auto& [library, folder] : { std::pair { untitledSymbibName, database.path() },
             std::pair { elsewhere.filePath(QStringLiteral("Plant.qld")), elsewhere.path() } }) {
        SCOPED_TRACE(library.toStdString());
        openSymbibPath = library;
        QString shown;
        {
            ScopedModalHandler handler([&shown](QDialog& dialog) {
                if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                    shown = files->directory().absolutePath();
                return 0;
            });
            sessionServicesUi().chooseLibrarySaveAsPath();
        }
        EXPECT_EQ(shown, QDir(folder).absolutePath());
    }
    openSymbibPath = libraryBefore;
    programSettings().databaseFolder = databaseBefore;
}
