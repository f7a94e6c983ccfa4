// The file menu's project commands end to end: a new project is created, saved, closed,
// opened again from the recent files and archived; in library mode Save writes the library.
// The help command and the dialogs' Help buttons open the shipped page of their context, or
// say that it could not be opened.
#include "formats/library_fixture.h"
#include "formats/project_archive.h"
#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/e_global.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_state.h"
#include "platform/byte_stream.h"
#include "platform/help.h"
#include "platform/shell.h"
#include "render/page_open.h"
#include "session/project_session.h"
#include "session/recent_files.h"
#include "session/symbib_session.h"
#include "support/open_example.h"
#include "support/shipped_language.h"
#include "support/symbol_editor_fixture.h"
#include "ui/error_window.h"
#include "ui/library/search_symbib_form.h"
#include "ui/main_window_widget.h"
#include "ui/message_windows.h"
#include "ui/modal_runner.h"
#include "ui/projectsetup/designation_editor.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/new_project_form.h"
#include "ui/shell/open_document_ui.h"
#include "ui/shell/project_archive_form.h"
#include "ui/translation/translation_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MenuCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installMessageWindows();
        QDir(programDir.path()).mkpath("Temp");
        set_program_folders(programDir.path());
        programSettings().computerSetting.arkivera_projektVidAvslut = false;
        programSettings().computerSetting.keep_archive_files_in_folder = 0;
        // The window follows the document as start-up connects it: an open project goes to
        // the recent files.
        follow_open_document(&following);
    }
    void TearDown() override
    {
        close_document();
        clear_project_lists();
        set_program_folders(QString());
    }
    QTemporaryDir programDir;
    QTemporaryDir projects;
    QObject following; // the connections end with the test
};

} // namespace

TEST_F(MenuCommands, NewProjectSaveCloseReopenAndArchive)
{
    std::vector<QString> shown; // the dialogs and messages in their order
    ScopedModalHandler handler([&](QDialog& d) {
        shown.push_back(d.objectName());
        if (auto* form = qobject_cast<TnewProject*>(&d)) {
            // The dialog opens with the cursor in the name field.
            EXPECT_EQ(form->focusWidget(), form->newProj);
            form->bibliotek->setText(projects.path());
            form->newProj->setText("Line 3");
            form->skapaClick();
            return form->result();
        }
        if (auto* form = qobject_cast<TformArkivera*>(&d)) {
            form->sb_med->setChecked(false);
            return 1;
        }
        if (qobject_cast<ErrorWindow*>(&d))
            shown.back() += QString::number(errorMsg().shownNr);
        return 2; // any other dialog is cancelled
    });

    project_new();
    const QString folder = projects.filePath("Line 3/");
    const QString projectFile = folder + "Line 3.qlp";
    ASSERT_TRUE(QFile::exists(projectFile));
    EXPECT_EQ(doc().projectSetting.nuBibliotek, folder);
    EXPECT_FALSE(doc().projectFolder.isEmpty());
    const qint32 projID = doc().projectSetting.projID;

    doc().projectSetting.save_option_minutes = 7; // a change the save must keep
    projektChanged(true);
    menu_sparaClick();
    EXPECT_FALSE(doc().modified);
    close_document();
    EXPECT_TRUE(doc().projectFolder.isEmpty());

    const QList<RecentFile> recent = recent_files_to_show();
    ASSERT_FALSE(recent.isEmpty());
    EXPECT_EQ(recent.front().path(), projectFile);
    open_file_by_name(recent.front().path());
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    EXPECT_EQ(doc().projectSetting.projID, projID);
    EXPECT_EQ(doc().projectSetting.save_option_minutes, 7);

    mnu_Arkivera();
    const QStringList archives = QDir(folder + "qlaOutput").entryList({ "*.qla" }, QDir::Files);
    ASSERT_EQ(archives.size(), 1);
    const QByteArray archive = readAll(folder + "qlaOutput/" + archives.front());
    const QByteArray project = readAll(projectFile);

    ByteWriter expected;
    for (quint8 b : { 123, 2, 3, 2, 0 }) // "{", version 2.3.2, no libraries
        expected.writeU8(b);
    expected.writeString16("Line 3");
    expected.writeI32(qint32(project.size()));
    expected.writeBytes(project);
    expected.writeU8(120);
    expected.writeI32(0); // no pages
    expected.writeBool(false); // no undo files
    expected.writeU8(203);
    expected.writeU8(247); // no pictures
    expected.writeI32(346224);
    EXPECT_EQ(archive.toHex().toStdString(), expected.data().toHex().toStdString());
    // The new project went on to its settings (cancelled here); nothing else was asked or
    // reported along the way; the archive reports itself.
    EXPECT_EQ(
        shown, std::vector<QString>({ "newProject", "TprojectSettings", "formArkivera", "errorMsg53" }));
}

// A Create whose parent folder is missing says why and leaves the dialog open; once the user has
// made the folder, the next Create makes the project and opens it.
TEST_F(MenuCommands, NewProjectIsCreatedOnceTheMissingParentFolderIsMade)
{
    const QString parent = projects.filePath("later");
    std::vector<int> errors;
    std::vector<QString> named; // the folder each message names
    int creates = 0;
    ScopedModalHandler handler([&](QDialog& d) {
        if (auto* form = qobject_cast<TnewProject*>(&d)) {
            form->bibliotek->setText(parent);
            form->newProj->setText("Line 4");
            form->setResult(0);
            for (; creates < 3 && form->result() != 1; ++creates) {
                if (creates == 1)
                    QDir(projects.path()).mkdir("later");
                form->skapaClick();
            }
            return form->result();
        }
        if (qobject_cast<ErrorWindow*>(&d)) {
            errors.push_back(errorMsg().shownNr);
            named.push_back(errorMsg().text1);
        }
        return 2; // any other dialog is cancelled
    });

    project_new();
    EXPECT_EQ(creates, 2);
    EXPECT_EQ(errors, (std::vector<int> { 40 })); // one message for one failure
    EXPECT_EQ(named, (std::vector<QString> { parent + "/Line 4/" }));
    EXPECT_TRUE(QFile::exists(parent + "/Line 4/Line 4.qlp"));
    EXPECT_EQ(doc().projectSetting.nuBibliotek, parent + "/Line 4/");
}

// The library search window kept open beside a project goes when New closes that project:
// with the New dialog cancelled no project is left for it to list.
TEST_F(MenuCommands, NewLeavesNoLibrarySearchWindowOfTheClosedProject)
{
    bool create = true;
    ScopedModalHandler handler([&](QDialog& d) {
        auto* form = qobject_cast<TnewProject*>(&d);
        if (!form || !create)
            return 2;
        form->bibliotek->setText(projects.path());
        form->newProj->setText("Line 5");
        form->skapaClick();
        return form->result();
    });
    project_new();
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    TsearchSymbib& search = searchSymbib();
    search.showModeless(11);
    ASSERT_TRUE(search.isVisible());

    create = false;
    project_new();
    EXPECT_TRUE(doc().projectFolder.isEmpty());
    EXPECT_FALSE(search.isVisible());
}

namespace
{

// The shipped help pages in the build's program folder, opened through a recording opener;
// the error window's messages are recorded with their first insert.
class HelpCommands : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        installMessageWindows();
        m_savedFolder = programSettings().programFolder;
        programSettings().programFolder = shipped();
        Shell::setOpener([this](const QUrl& url) {
            opened.append(url.toLocalFile());
            return openerAnswer;
        });
    }
    void TearDown() override
    {
        Shell::resetOpener();
        programSettings().programFolder = m_savedFolder;
        ShippedLanguage::TearDown();
    }
    static QString shipped() { return QStringLiteral(QUELT_PROGRAM_DIR "/"); }
    ModalRunner::Handler recordErrors()
    {
        return [this](QDialog& d) {
            if (qobject_cast<ErrorWindow*>(&d))
                errors.append(QStringLiteral("%1 %2").arg(errorMsg().shownNr).arg(errorMsg().text1));
            return 1;
        };
    }

    QStringList opened;
    QStringList errors;
    bool openerAnswer = true;

private:
    QString m_savedFolder;
};

} // namespace

TEST_F(HelpCommands, EveryContextOfTheProgramHasAShippedPageInBothLanguages)
{
    ScopedModalHandler handler(recordErrors());
    const int contexts[] = { 10, 50, 100, 120, 130, 132, 561, 570, 572, 800, 810, 820, 2040, 2050, 2062 };
    struct Language {
        int column;
        const char* folder;
    };
    // Column 3 has no language of its own in the shipped files: English stands in.
    const Language languages[] = { { 1, "Help/sv/" }, { 2, "Help/en/" }, { 3, "Help/en/" } };
    for (const Language& language : languages) {
        programSettings().languageIndex = language.column;
        for (int context : contexts) {
            SCOPED_TRACE(
                QStringLiteral("column %1, context %2").arg(language.column).arg(context).toStdString());
            opened.clear();
            show_help_context(context);
            const QString expected
                = shipped() + QString::fromLatin1(language.folder) + Help::pageName(context);
            EXPECT_EQ(opened, QStringList { expected });
            EXPECT_TRUE(QFile::exists(expected));
        }
        SCOPED_TRACE(language.column);
        // Each language has its contents page, and a context without a page shows the main page.
        EXPECT_TRUE(QFile::exists(shipped() + QString::fromLatin1(language.folder) + "index.html"));
        opened.clear();
        show_help_context(4711);
        EXPECT_EQ(opened, QStringList { shipped() + QString::fromLatin1(language.folder) + "10.html" });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

TEST_F(HelpCommands, HelpCommandAndHelpButtonsOpenThePageOfTheirContext)
{
    ScopedModalHandler handler(recordErrors());
    TMain_form form;
    install_command_dispatch(form);
    newProject().helpContext = 100; // set by the new-project command before it shows the form
    formArkivera().helpContext = 130; // set by the archive command
    struct Case {
        const char* name;
        std::function<void()> click;
        const char* page;
    };
    const Case cases[] = {
        { "ribbon help", [&] { form.panelButtonClick(3001); }, "Help/en/10.html" },
        { "menu help", [&] { qobject_cast<QAction*>(form.control(QStringLiteral("menuBar_hp")))->trigger(); },
            "Help/en/10.html" },
        { "new project Help", [] { newProject().hlp->click(); }, "Help/en/100.html" },
        { "archive Help", [] { formArkivera().helpButton()->click(); }, "Help/en/130.html" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        c.click();
        EXPECT_EQ(opened, QStringList { shipped() + QString::fromLatin1(c.page) });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

TEST_F(HelpCommands, APageThatCannotBeOpenedIsReportedWithItsPath)
{
    ScopedModalHandler handler(recordErrors());
    // No browser: the opener fails on the page that exists.
    openerAnswer = false;
    show_help_context(120);
    EXPECT_EQ(errors, QStringList { QStringLiteral("970 ") + shipped() + "Help/en/120.html" });

    // No pages at all: nothing is opened, and the message names the page looked for.
    QTemporaryDir empty;
    programSettings().programFolder = empty.path() + '/';
    programSettings().languageIndex = 1;
    openerAnswer = true;
    errors.clear();
    opened.clear();
    show_help_context(50);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(errors, QStringList { QStringLiteral("970 ") + empty.path() + "/Help/sv/50.html" });
}

// Without a desktop program for web pages (the desktop's file-type table answers none and no
// BROWSER is set) the help command says where the page is instead of failing unseen.
TEST_F(HelpCommands, WithoutABrowserTheHelpNamesThePage)
{
    ScopedModalHandler handler(recordErrors());
    Shell::resetOpener();
    QTemporaryDir desktop;
    QFile script(desktop.filePath(QStringLiteral("xdg-mime")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    const bool hadBrowser = qEnvironmentVariableIsSet("BROWSER");
    const QByteArray browser = qgetenv("BROWSER");
    qputenv("PATH", QFile::encodeName(desktop.path()) + ":/bin:/usr/bin");
    qunsetenv("BROWSER");
    show_help_context(120);
    qputenv("PATH", path);
    if (hadBrowser)
        qputenv("BROWSER", browser);
    EXPECT_EQ(errors, QStringList { QStringLiteral("970 ") + shipped() + "Help/en/120.html" });
}

namespace
{

// The Save command in library mode, with the Save controls following the document as
// start-up connects them.
class LibrarySave : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        installMessageWindows();
        symbib_reset_state();
        setMainWindowWidget(&form);
        QObject::connect(&doc(), &ProjectDocument::modifiedChanged, &following, show_save_state);
        QObject::connect(&doc(), &ProjectDocument::saveEnabledChanged, &following, show_save_state);
        untitledSymbibName = lang_get_text(31, programSettings().languageIndex);
    }
    void TearDown() override
    {
        openSymbibPath.clear();
        untitledSymbibName.clear();
        symbolEditChanged = false;
        doc().replaceWithFresh();
        symbib_reset_state();
        setMainWindowWidget(nullptr);
        ShippedLanguage::TearDown();
    }
    bool saveEnabled() { return form.controlAs<QAction>(QStringLiteral("menuBar_spara"))->isEnabled(); }

    TMain_form form;
    QTemporaryDir dir;
    QObject following; // the connections end with the test
};

} // namespace

TEST_F(LibrarySave, SaveWritesTheLibraryAndMarksItUnchangedOrKeepsItChanged)
{
    struct Case {
        const char* name;
        bool untitled;
        bool modifiedAfter;
        bool saveEnabledAfter;
    };
    const Case cases[] = {
        { "library with its own file", false, false, false },
        // Save as cancelled: nothing written, the library stays changed and Save stays
        // enabled, to run Save as again.
        { "untitled library", true, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeLibrary(1);
        symbibSaveOptions o;
        o.isNew = true;
        o.folder = dir.path() + QLatin1Char('/');
        o.name = QStringLiteral("lib_%1").arg(int(&c - cases));
        ASSERT_EQ(symbib_save_container(o), SymbibSaveResult::Saved);
        const QString path = o.folder + o.name + QStringLiteral(".qld");
        openSymbibPath = c.untitled ? untitledSymbibName : path;
        addObject(1, newHeader(190, QStringLiteral("Maker")));
        // A unit that is the default unit and weight unit: the library passes the check before
        // the save.
        const qint32 unit = addObject(1, newHeader(symbibTyp_unit, QStringLiteral("pcs")));
        symbibSlot(1).index[0].start_E1[2] = unit;
        symbibSlot(1).index[0].start_E1[4] = unit;
        symbib_set_changed(true);
        ASSERT_TRUE(doc().modified);

        menu_sparaClick();

        EXPECT_EQ(doc().modified, c.modifiedAfter);
        EXPECT_EQ(symbolEditChanged, c.modifiedAfter);
        EXPECT_EQ(saveEnabled(), c.saveEnabledAfter);
        if (!c.untitled) {
            // Written with the next save counter, the new object included.
            ASSERT_TRUE(symbib_open_slot(4, path, true));
            EXPECT_EQ(symbibSlot(4).index[0].revision, 2);
            EXPECT_EQ(symbibSlot(4).entryCount(), symbibSlot(1).entryCount());
        }
    }
}

namespace
{

class LibraryTranslation : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        SymbolEditorLibraryTest::SetUp();
        symbolBib_v200 h = newHeader(140, QStringLiteral("RELAY"));
        relay = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(1, relay, 1, h,
            { element(133, 0, 0, QStringLiteral("-K")), element(1, 0, 0),
                element(6, 0, 0, QStringLiteral("Spole")) }));
        addObject(1, h);
    }
    // The open page's text of kind `kind`; nullptr when there is none.
    static const textRecord* textOfKind(qint32 kind)
    {
        for (int i = 0; i < doc().openPage.textNasta; ++i) {
            if (doc().openPage.e_txt[i].Aktiv && doc().openPage.e_txt[i].RefID == kind)
                return &doc().openPage.e_txt[i];
        }
        return nullptr;
    }

    qint32 relay = 0;
};

} // namespace

TEST_F(LibraryTranslation, TheOpenSymbolIsStoredFirstAndOpenedAgainWithItsNewTexts)
{
    ASSERT_TRUE(symbib_oppnaSymbol(false, true, relay, 1));
    // A change in the editor that the library does not have yet.
    textRecord* designation = const_cast<textRecord*>(textOfKind(133));
    ASSERT_NE(designation, nullptr);
    designation->Text[0] = QStringLiteral("-K9");
    symbib_set_changed(true);

    messages.answer = 1;
    ScopedModalHandler edit([](QDialog& dialog) {
        auto& form = dynamic_cast<TeditTranslation&>(dialog);
        TranslationRows& rows = form.model().rows();
        for (int i = 0; i < rows.rowCount(); ++i) {
            // Columns: slots 0, 2 and 5.
            if (rows.row(i).kind == QLatin1String("dt1"))
                rows.setText(i, 1, QStringLiteral("Spule"));
        }
        form.okClick();
        return form.result();
    });
    translation_edit_symbib();

    std::vector<symbolFil> stored;
    ASSERT_TRUE(symbib_read_variant(1, relay, 1, stored));
    QStringList texts;
    for (const symbolFil& e : stored)
        texts << e.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("-K9")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Spule")));
    // The editor shows the stored texts.
    EXPECT_EQ(symbolEditor().openSymbibObjekt, relay);
    ASSERT_NE(textOfKind(6), nullptr);
    EXPECT_EQ(textOfKind(6)->Text[2], QStringLiteral("Spule"));
    EXPECT_EQ(textOfKind(133)->Text[0], QStringLiteral("-K9"));
    EXPECT_TRUE(doc().modified);
}

// The designation editor and the translation editor change what the open page shows: after
// their OK the page is opened again, with the new installation name and the new description.
TEST(ExampleMenuCommands, TheDesignationAndTranslationEditorsOpenThePageAgain)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    fixture.questionAnswer = 1;
    // The example's first circuit page, given an installation and saved.
    int page = 0;
    for (int row = 1; row < familyRowCount<pageSummary>() && page == 0; ++row) {
        if (get_pageSummary(row).aktiv && get_pageSummary(row).typ == 1)
            page = row;
    }
    ASSERT_GT(page, 0);
    const int installation = add_instSummary({ true, "A1", {}, {} });
    pageSummary summary = get_pageSummary(page);
    summary.inst_Ref = installation;
    put_pageSummary(page, summary, true);
    ASSERT_TRUE(save_projekt(true));
    oppnaSida(1, 0, 1, 0, 0, page, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, page);
    ASSERT_EQ(doc().pageSetting.nuInstallation, QStringLiteral("A1"));

    // The installation renamed in the designation editor.
    {
        ScopedModalHandler rename([installation](QDialog& dialog) {
            auto* editor = qobject_cast<TeditInstLocFunc*>(&dialog);
            if (!editor)
                return 2;
            QTableWidget* grid = editor->grid(DesignationKind::Installation);
            for (int r = 0; r < grid->rowCount(); ++r) {
                if (grid->item(r, TeditInstLocFunc::RowColumn)->text() == QString::number(installation))
                    grid->item(r, TeditInstLocFunc::NameColumn)->setText(QStringLiteral("B2"));
            }
            editor->okClick();
            return editor->result();
        });
        instlocFunc120Click();
    }
    EXPECT_EQ(get_instSummary_name(installation), QStringLiteral("B2"));
    EXPECT_EQ(doc().pageSetting.ref_nuSida, page);
    EXPECT_EQ(doc().pageSetting.nuInstallation, QStringLiteral("B2"));

    // The page's description, as the page shows it, changed in the translation editor.
    const QString description = doc().pageSetting.nuPageBeskrivning1;
    ASSERT_FALSE(description.isEmpty());
    const QString changed = description + QStringLiteral(" (new)");
    bool listed = false;
    {
        ScopedModalHandler translate([&](QDialog& dialog) {
            auto* form = qobject_cast<TeditTranslation*>(&dialog);
            if (!form)
                return 2;
            TranslationTableModel& model = form->model();
            for (int r = 0; r < model.rowCount() && !listed; ++r) {
                for (int column = 1; column < model.columnCount() && !listed; ++column) {
                    if (model.index(r, column).data().toString() == description)
                        listed = model.setData(model.index(r, column), changed, Qt::EditRole);
                }
            }
            form->okClick();
            return form->result();
        });
        translation_edit_project();
    }
    ASSERT_TRUE(listed) << "the page's description is not listed for translation";
    EXPECT_EQ(doc().pageSetting.ref_nuSida, page);
    EXPECT_EQ(doc().pageSetting.nuPageBeskrivning1, changed);
}
