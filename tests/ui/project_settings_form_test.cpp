// The project settings dialog: the order of its checks and their messages, the settings OK
// stores and those it carries through, the library slots while it is open and after Cancel, and
// the dialog reached from a new project; its language boxes, location lists and library pickers.
#include "formats/library/symbib_slot_access.h"
#include "formats/library_file_probes.h"
#include "formats/library_fixture.h"
#include "formats/library_objects_fixture.h"
#include "formats/project_settings_block.h"
#include "make_example/example_project.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/contact_mirror_option.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/symbib_types.h"
#include "model/translation_slots.h"
#include "platform/fonts.h"
#include "render/page_open.h"
#include "render/page_view.h"
#include "render/status_panels.h"
#include "render/transforms.h"
#include "session/project_session.h"
#include "session/project_settings_slots.h"
#include "support/project_library.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"
#include "support/wait_for.h"
#include "ui/library/search_symbib_form.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"
#include "ui/projectsetup/project_settings_commands.h"
#include "ui/projectsetup/project_settings_form.h"
#include "ui/projectsetup/translation_languages.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/new_project_form.h"
#include "ui/shell/open_document_ui.h"
#include "ui/window_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{

void fillNewProjectGaps(TprojectSettings& form);

class ProjectSettingsForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc().replaceWithFresh();
        symbib_reset_state();
        set_program_folders(programDir.path());
        // A font the test machine has, so that only the cases about the font fail on it.
        doc().projectSetting.font = QFontDatabase::families().value(0);
        // A new project takes its arrow names from the user-interface language.
        for (int k = 0; k < 3; ++k)
            doc().projectSetting.pilNamn[size_t(k)] = QStringLiteral("Arrow %1").arg(k + 1);
        translation_fill_languages_mem();
        translation_send_memCodes_to_comboBoxes();
    }
    void TearDown() override
    {
        destroySearchSymbib();
        translation_fill_languages_mem();
        translation_send_memCodes_to_comboBoxes();
        close_document();
        clear_project_lists();
        doc().replaceWithFresh();
        symbib_reset_state();
        set_program_folders(QString());
    }

    // A library file with one object (and `lengthUnit` as its default length unit, when given),
    // written from slot 1 (which is emptied afterwards); its identity stamp comes from the day it
    // is made, `day` days from a fixed date.
    QString writeLibrary(const QString& name, int day = 0, const QString& lengthUnit = QString())
    {
        makeLibrary(1);
        addObject(1, newHeader(190, name.toUpper()));
        if (!lengthUnit.isEmpty()) // the library's default length unit
            symbibSlot(1).index[0].start_E1[2] = addUnit(1, lengthUnit, lengthUnit);
        symbibSaveOptions o;
        o.isNew = true;
        o.folder = libraries.path() + QLatin1Char('/');
        o.name = name;
        o.now = fixedNow().addDays(day);
        EXPECT_EQ(symbib_save_container(o), SymbibSaveResult::Saved);
        symbib_reset_slot(1);
        return o.folder + name + QStringLiteral(".qld");
    }

    // Answers as a user who makes the project `name`, leaves its own settings with Cancel and, in
    // the settings opened after that, chooses `library` for slot 1 and confirms.
    ModalRunner::Handler chooseLibraryLater(const QString& name, const QString& library)
    {
        auto settingsShown = std::make_shared<int>(0);
        return [this, name, library, settingsShown](QDialog& d) {
            if (const int created = createProject(d, name); created >= 0)
                return created;
            if (auto* files = qobject_cast<QFileDialog*>(&d)) {
                files->selectFile(library);
                return 1;
            }
            if (auto* form = qobject_cast<TprojectSettings*>(&d)) {
                if (++*settingsShown == 1)
                    return 2; // the new project's own settings
                fillNewProjectGaps(*form);
                form->symbol_change(1);
                form->okClick();
                return form->result();
            }
            return 2;
        };
    }

    // Fills and confirms the new-project dialog `d`; -1 when `d` is another dialog.
    int createProject(QDialog& d, const QString& name)
    {
        auto* form = qobject_cast<TnewProject*>(&d);
        if (!form)
            return -1;
        form->bibliotek->setText(projects.path());
        form->newProj->setText(name);
        form->skapaClick();
        return form->result();
    }

    // Writes the example project into the program folder and opens it as the first start does.
    bool openExample()
    {
        languageFilePath = shippedLanguageFile();
        const bool written = write_example_project(programDir.path());
        languageFilePath.clear();
        close_document();
        symbib_reset_state();
        return written && open_projekt(programSettings().programFolder + kExampleFolder, kExampleName, false);
    }

    TprojectSettings& shownForm()
    {
        TprojectSettings& form = projectSettingsForm();
        form.setResult(0);
        form.applyTexts();
        form.FormShow();
        return form;
    }

    QTemporaryDir programDir;
    QTemporaryDir libraries;
    QTemporaryDir projects;
};

// A new project's font may not be installed on the test machine, and its arrow names come from
// the language files, which these tests do not load.
void fillNewProjectGaps(TprojectSettings& form)
{
    form.lineEdit(QStringLiteral("fontEdit"))->setText(QFontDatabase::families().value(0));
    form.lineEdit(QStringLiteral("pilnamn1"))->setText(QStringLiteral("Arrow 1"));
}

QLineEdit* edit(TprojectSettings& f, const char* name)
{
    return f.lineEdit(QString::fromLatin1(name));
}

// The shipped language files in use while it lives, in the interface language `language`.
struct ShippedTexts {
    explicit ShippedTexts(int language = 2)
    {
        languageFilePath = shippedLanguageFile();
        programSettings().languageIndex = language;
    }
    ~ShippedTexts()
    {
        languageFilePath.clear();
        programSettings().languageIndex = kLanguageIndexUnset;
    }
    ShippedTexts(const ShippedTexts&) = delete;
    ShippedTexts& operator=(const ShippedTexts&) = delete;
};

} // namespace

TEST_F(ProjectSettingsForm, ChecksRunInOrderAndEachFailureKeepsTheDialogOpenWithNothingStored)
{
    const QString notALibrary = libraries.filePath(QStringLiteral("notes.qld"));
    {
        QFile f(notALibrary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library at all, just some text");
    }
    struct Case {
        const char* name;
        std::function<void(TprojectSettings&)> enter;
        QList<int> errors;
        QList<int> questions;
    };
    const auto language = [](int slot, int languageRow) {
        return [slot, languageRow](TprojectSettings& f) {
            translation_combo_select(*f.comboBox(QStringLiteral("transBox%1").arg(slot)), languageRow);
        };
    };
    const Case cases[] = {
        { "one translation language only", language(1, 4), { 541 }, {} },
        { "slot 5 repeats the base language",
            [&](TprojectSettings& f) {
                language(1, 4)(f);
                language(5, 4)(f);
                edit(f, "tm5")->setText(QStringLiteral("?"));
            },
            { 541 }, {} },
        { "a translation language without its missing-translation text",
            [&](TprojectSettings& f) {
                language(1, 4)(f);
                language(2, 7)(f);
                edit(f, "tm2")->setText(QStringLiteral("  "));
            },
            { 540 }, {} },
        { "a language error, a rejected library and a missing font all show",
            [&](TprojectSettings& f) {
                language(1, 4)(f);
                projectSettingsSlots().current[1] = notALibrary;
                edit(f, "symbolEdit_1")->setText(notALibrary);
                edit(f, "fontEdit")->setText(QStringLiteral("No Such Font 9"));
            },
            { 541, 542, 547 }, {} },
        { "the first arrow without a size",
            [](TprojectSettings& f) { f.numberEdit(QStringLiteral("pilX1"))->setValue(0); }, { 580 }, {} },
        { "a named line type without a dash",
            [](TprojectSettings& f) {
                edit(f, "line4_text")->setText(QStringLiteral("Dots"));
                f.numberEdit(QStringLiteral("line4_A"))->setValue(0);
            },
            { 581 }, {} },
        { "an external location that does not exist",
            [](TprojectSettings& f) {
                f.comboBox(QStringLiteral("extCombo2"))->setCurrentText(QStringLiteral("+X9"));
            },
            { 582 }, {} },
        { "a special symbol name the library does not have",
            [](TprojectSettings& f) { edit(f, "e30")->setText(QStringLiteral("NOWHERE")); }, { 610 }, {} },
        { "wire names stop showing installation and location, and the user says no",
            [](TprojectSettings& f) {
                f.remember_initial_wireName_UseInstLoc = true;
                f.checkBox(QStringLiteral("useInstLocWirename"))->setChecked(false);
            },
            {}, { 75 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const projectSetting_Memory before = doc().projectSetting;
        TprojectSettings& form = shownForm();
        c.enter(form);
        ScopedMessageWindows messages;
        messages.answer = 2;

        form.okClick();

        EXPECT_EQ(messages.errors, c.errors);
        EXPECT_EQ(messages.questions, c.questions);
        EXPECT_NE(form.result(), 1);
        EXPECT_EQ(doc().projectSetting.translationLang, before.translationLang);
        EXPECT_EQ(doc().projectSetting.pilStorlekX, before.pilStorlekX);
        EXPECT_EQ(doc().projectSetting.line_name, before.line_name);
        EXPECT_EQ(doc().projectSetting.useInstLocWirename, before.useInstLocWirename);
        projectSettingsSlots() = {};
    }
}

// The default project font is a family this system draws through a stand-in; the dialog
// accepts it as the library properties dialog and the project check do.
TEST_F(ProjectSettingsForm, OkAcceptsAFontDrawnThroughAStandIn)
{
    if (fontStandIns(kDefaultProjectFont).isEmpty()
        || QFontDatabase::families().contains(kDefaultProjectFont, Qt::CaseInsensitive))
        GTEST_SKIP() << "the default project font is installed or has no installed stand-in";
    TprojectSettings& form = shownForm();
    edit(form, "fontEdit")->setText(kDefaultProjectFont);
    ScopedMessageWindows messages;

    form.okClick();

    EXPECT_EQ(messages.errors, QList<int>());
    EXPECT_EQ(form.result(), 1);
    EXPECT_EQ(doc().projectSetting.font, kDefaultProjectFont);
}

TEST_F(ProjectSettingsForm, OkStoresTheShownFieldsAndCarriesTheOthersThrough)
{
    projectSetting_Memory& s = doc().projectSetting;
    s.undoRedoPerSida = true;
    s.spare1 = true;
    s.symbolNameDef = 2;
    s.last_page_page_Ref = 14;
    s.last_page_list = 3;
    s.last_page_listID = 9;
    s.pageHeaderFil[40] = 7; // a page type the dialog has no choice for
    s.kabelkanal_utseende = 1; // the project's look: not offered, stored as the first item
    s.useTranslation = 2;
    s.projektData[1][0] = QStringLiteral("base text");
    const QString tab = QString(QChar(0x00A4));
    TprojectSettings& form = shownForm();
    edit(form, "projektNamn")->setText(QStringLiteral("  Line 3  "));
    edit(form, "ovrigt1")->setText(QStringLiteral(" slot two "));
    edit(form, "pilnamn3")->clear(); // drops rows 3 to 10
    edit(form, "eHint2")->setText(QStringLiteral("hint without a symbol"));
    edit(form, "sign1")->setText(QStringLiteral(" "));
    form.numberEdit(QStringLiteral("penSize"))->setValue(0.4); // one decimal in a new project
    // Ctrl+Enter types the line-break marker in a title-block field only.
    edit(form, "kundnamn")->setText(QStringLiteral("A"));
    for (const char* name : { "kundnamn", "refPrefix" }) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::sendEvent(edit(form, name), &press);
    }
    ScopedMessageWindows messages;

    form.okClick();

    EXPECT_EQ(messages.errors, QList<int>());
    ASSERT_EQ(form.result(), 1);
    EXPECT_TRUE(s.undoRedoPerSida);
    EXPECT_TRUE(s.spare1);
    EXPECT_EQ(s.symbolNameDef, 2);
    EXPECT_EQ(s.last_page_page_Ref, 14);
    EXPECT_EQ(s.last_page_list, 3);
    EXPECT_EQ(s.last_page_listID, 9);
    EXPECT_EQ(s.pageHeaderFil[40], 7);
    EXPECT_EQ(s.useTranslation, 2);
    EXPECT_EQ(s.kabelkanal_utseende, 0);
    EXPECT_EQ(s.projektNamn, QStringLiteral("Line 3"));
    EXPECT_EQ(s.kundNamn, QStringLiteral("A") + tab);
    EXPECT_EQ(s.refPrefix, QString());
    EXPECT_EQ(s.projektData[1][2], QStringLiteral("slot two"));
    EXPECT_EQ(s.projektData[1][0], QStringLiteral("base text"));
    EXPECT_EQ(s.pilNamn[1], QStringLiteral("Arrow 2"));
    for (int k = 2; k < 10; ++k) {
        EXPECT_TRUE(s.pilNamn[size_t(k)].isEmpty()) << k;
        EXPECT_EQ(s.pilStorlekX[size_t(k)], 0) << k;
    }
    EXPECT_EQ(s.user_symbol_bibID_hint[2], QString());
    EXPECT_EQ(s.sign_inst, QStringLiteral(" "));
    EXPECT_EQ(s.print_penSize, 4000);
}

TEST_F(ProjectSettingsForm, CancelPutsEverySlotBackAndClosesEvenWhenALibraryCannotBeLoaded)
{
    const QString a = writeLibrary(QStringLiteral("alpha"));
    const QString b = writeLibrary(QStringLiteral("beta"));
    const QString c = writeLibrary(QStringLiteral("gone"));
    projectSetting_Memory& s = doc().projectSetting;
    s.symbolDatabas_A1[1] = a;
    s.symbolDatabas_A1[3] = c;
    ASSERT_TRUE(symbib_open_slot(1, a, true));
    ASSERT_TRUE(symbib_open_slot(3, c, true));
    TprojectSettings& form = shownForm();
    ScopedMessageWindows messages;
    // Slot 1 and the empty slot 2 take library b at once; slot 3 is emptied.
    for (int n : { 1, 2 })
        ASSERT_EQ(projectSettings_change_slot(n, b), SlotChange::Loaded);
    form.clear_slot(3);
    EXPECT_EQ(symbibSlot(2).slotFileName, b);
    EXPECT_EQ(s.symbolDatabas_A1[2], b);
    EXPECT_TRUE(edit(form, "symbolEdit_3")->text().isEmpty());
    // A library picker writes the working paths: slot 3 is no longer searched, but stays loaded.
    projectSettings_apply_current_DB();
    EXPECT_TRUE(s.symbolDatabas_A1[3].isEmpty());
    EXPECT_EQ(symbibSlot(3).slotFileName, c);
    // Library c cannot be loaded again.
    ASSERT_TRUE(QFile::remove(c));

    form.cancelClick();

    EXPECT_EQ(form.result(), 2);
    EXPECT_EQ(s.symbolDatabas_A1[1], a);
    EXPECT_EQ(s.symbolDatabas_A1[2], QString());
    EXPECT_EQ(s.symbolDatabas_A1[3], c);
    EXPECT_EQ(symbibSlot(1).slotFileName, a);
    // The slot that was empty is empty again, without a load attempt.
    EXPECT_EQ(symbibSlot(2).entryCount(), 0);
    EXPECT_TRUE(symbibSlot(2).slotFileName.isEmpty());
    // Slot 3 could not be loaded again: said once, and the dialog closed all the same.
    EXPECT_EQ(messages.errors, QList<int>({ 1 }));
    EXPECT_EQ(symbibSlot(3).entryCount(), 0);
}

// Settings chosen in the dialog of a new project are not lost to an Escape: the dialog asks
// whether to discard them, keeps them on No, and closes with the project's settings unchanged
// only on Yes.
TEST_F(ProjectSettingsForm, EscapeAsksBeforeDiscardingTheChosenSettings)
{
    projectSetting_Memory& s = doc().projectSetting;
    const QString fontBefore = s.font;
    TprojectSettings& form = shownForm();
    form.show();
    QApplication::processEvents();
    ScopedMessageWindows messages;
    // Only visiting every page changes nothing: Escape then closes without a question.
    auto* pages = form.findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
    }
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(messages.questions.isEmpty());
    EXPECT_FALSE(form.isVisible());
    form.show();
    QApplication::processEvents();

    edit(form, "fontEdit")->setText(QStringLiteral("Another font"));
    messages.answer = 2;
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(messages.questions, QList<int>({ 10 }));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(edit(form, "fontEdit")->text(), QStringLiteral("Another font"));

    messages.answer = 1;
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(messages.questions, QList<int>({ 10, 10 }));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), 2);
    EXPECT_EQ(s.font, fontBefore);
}

TEST_F(ProjectSettingsForm, ChoosingAnOlderOrForeignFileChangesNoSlot)
{
    const QString notALibrary = libraries.filePath(QStringLiteral("notes.qld"));
    {
        QFile f(notALibrary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plain text");
    }
    shownForm();
    ScopedMessageWindows messages;
    EXPECT_EQ(projectSettings_change_slot(4, notALibrary), SlotChange::Refused);
    EXPECT_EQ(messages.errors, QList<int>({ 542 }));
    EXPECT_TRUE(doc().projectSetting.symbolDatabas_A1[4].isEmpty());
    EXPECT_TRUE(projectSettingsSlots().current[4].isEmpty());
}

TEST_F(ProjectSettingsForm, ANewProjectGoesToTheLibrariesTabAndOkLinksTheChosenLibrary)
{
    const QString library = writeLibrary(QStringLiteral("gamma"));
    programSettings().computerSetting.arkivera_projektVidAvslut = false;
    QStringList shown;
    int tabShown = -1;
    ScopedModalHandler handler([&](QDialog& d) {
        shown.append(d.objectName());
        if (const int created = createProject(d, QStringLiteral("Line 4")); created >= 0)
            return created;
        if (auto* files = qobject_cast<QFileDialog*>(&d)) {
            files->selectFile(library);
            return 1;
        }
        if (auto* form = qobject_cast<TprojectSettings*>(&d)) {
            tabShown = form->pc1->currentIndex();
            fillNewProjectGaps(*form);
            form->symbol_change(3);
            form->okClick();
            return form->result();
        }
        return 2;
    });
    ScopedMessageWindows messages;

    project_new();

    // The settings follow the new-project dialog at once; the file dialog is the library's.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.mid(0, 2), QStringList({ "newProject", "TprojectSettings" }));
    EXPECT_EQ(tabShown, 2);
    EXPECT_EQ(messages.errors, QList<int>());
    const projectSetting_Memory& s = doc().projectSetting;
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    EXPECT_EQ(s.symbolDatabas_A1[3], library);
    EXPECT_EQ(s.symbolDatabas_ID1[3], symbib_read_file_stamp(library));
    // A new project shows the contact mirrors under its coils.
    EXPECT_TRUE(contact_mirrors_shown(s));
    // The project was saved and opened again with the library loaded in its slot.
    EXPECT_EQ(symbibSlot(3).slotFileName, library);
    EXPECT_GT(symbibSlot(3).entryCount(), 2);
    EXPECT_FALSE(doc().modified);
}

TEST_F(ProjectSettingsForm, ANewProjectThatCannotBeSavedStaysOpenWithTheSettingsApplied)
{
    programSettings().computerSetting.arkivera_projektVidAvslut = false;
    bool settingsOk = false;
    ScopedModalHandler handler([&](QDialog& d) {
        if (const int created = createProject(d, QStringLiteral("Line 5")); created >= 0)
            return created;
        if (auto* form = qobject_cast<TprojectSettings*>(&d)) {
            if (!settingsOk)
                return 2;
            fillNewProjectGaps(*form);
            form->lineEdit(QStringLiteral("projektNamn"))->setText(QStringLiteral("Press line"));
            form->okClick();
            return form->result();
        }
        return 2;
    });
    project_new();
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    const QString folder = doc().projectFolder;
    ScopedMessageWindows messages;
    settingsOk = true;
    doc().saveInProgress = true; // another save runs: this one is refused

    EXPECT_TRUE(projektSettings_dialog(true));

    doc().saveInProgress = false;
    EXPECT_EQ(messages.errors, QList<int>({ 59 }));
    // The message names the project file and says that it is in use.
    EXPECT_EQ(errorMsg().text2,
        doc().projectSetting.nuBibliotek + doc().projectSetting.nuProjekt + QStringLiteral(".qlp"));
    EXPECT_EQ(errorMsg().text3, file_failure_reason(EBUSY));
    EXPECT_EQ(doc().projectFolder, folder);
    EXPECT_EQ(doc().projectSetting.projektNamn, QStringLiteral("Press line"));
    EXPECT_TRUE(doc().modified);
}

TEST_F(ProjectSettingsForm, TheDecimalsSettingGivesTheLengthEditsTheirDecimalsAndStep)
{
    struct Case {
        int decimals;
        double step;
    };
    const Case cases[] = { { 0, 1.0 }, { 2, 0.01 }, { 4, 0.0001 } };
    TprojectSettings& form = shownForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        form.numberEdit(QStringLiteral("value_dec_digits"))->setValue(c.decimals);
        for (const char* name : { "penSize", "grValue3", "jumpSize" }) {
            EXPECT_EQ(form.numberEdit(QString::fromLatin1(name))->shownDecimals(), c.decimals) << name;
            EXPECT_DOUBLE_EQ(form.numberEdit(QString::fromLatin1(name))->singleStep(), c.step) << name;
        }
        EXPECT_EQ(form.numberEdit(QStringLiteral("pilX1"))->shownDecimals(), c.decimals);
    }
}

// Fewer decimals show the dialog's own lengths rounded, and OK stores them as they were; more
// decimals again show them as they were. A length below one shown step shows as itself.
TEST_F(ProjectSettingsForm, TheDecimalsChangeWhatTheLengthsShowNeverWhatOkStores)
{
    using PS = projectSetting_Memory;
    struct Case {
        const char* edit;
        qint32 PS::*field;
        qint32 stored;
        const char* shownWithout; // shown with no decimals
        const char* shownWithOne;
    };
    const Case cases[] = {
        { "penSize", &PS::print_penSize, 2000, "0.2", "0.2" },
        { "e_sc4", &PS::screen_streck_pause_size, 25000, "3", "2.5" },
        { "connectionDotSize", &PS::printConnectionAsDotSize, 5000, "1", "0.5" },
        { "jumpSize", &PS::jumpObjekt_size, 12000, "1", "1.2" },
        { "grValue3", &PS::grValue3, 25000, "3", "2.5" },
    };
    projectSetting_Memory& s = doc().projectSetting;
    s.dec_digits = 1;
    for (const Case& c : cases)
        s.*c.field = c.stored;
    s.pilStorlekX[1] = 15000; // 1.5 mm
    s.pilStorlekY[1] = 4000;
    ScopedMessageWindows messages;
    for (const int decimals : { 0, 1 }) {
        SCOPED_TRACE(decimals);
        TprojectSettings& form = shownForm();
        fillNewProjectGaps(form);
        form.numberEdit(QStringLiteral("value_dec_digits"))->setValue(decimals);
        for (const Case& c : cases)
            EXPECT_EQ(form.numberEdit(QString::fromLatin1(c.edit))->cleanText(),
                shown_decimals(QString::fromLatin1(decimals == 0 ? c.shownWithout : c.shownWithOne)))
                << c.edit;
        EXPECT_EQ(form.numberEdit(QStringLiteral("pilX2"))->cleanText(),
            shown_decimals(QString::fromLatin1(decimals == 0 ? "2" : "1.5")));
        form.okClick();
        ASSERT_EQ(form.result(), 1);
        EXPECT_EQ(s.dec_digits, decimals);
        for (const Case& c : cases)
            EXPECT_EQ(s.*c.field, c.stored) << c.edit;
        EXPECT_EQ(s.pilStorlekX[1], 15000);
        EXPECT_EQ(s.pilStorlekY[1], 4000);
    }
    EXPECT_EQ(messages.errors, QList<int>());
}

TEST_F(ProjectSettingsForm, KeepingThePreviousLibraryAtOkLoadsItAgainInItsSlot)
{
    const QString kept = writeLibrary(QStringLiteral("kept"), 1);
    const QString other = writeLibrary(QStringLiteral("other"), 2);
    ASSERT_NE(symbib_read_file_stamp(kept), symbib_read_file_stamp(other));
    programSettings().computerSetting.arkivera_projektVidAvslut = false;
    ScopedModalHandler handler(chooseLibraryLater(QStringLiteral("Line 6"), other));
    project_new();
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    doc().projectSetting.symbolDatabas_A1[1] = kept;
    ASSERT_TRUE(symbib_open_slot(1, kept, true));
    ScopedMessageWindows messages;
    messages.answer = 3; // keep the library the slot had

    EXPECT_TRUE(projektSettings_dialog(false));

    EXPECT_EQ(messages.questions, QList<int>({ 42 }));
    EXPECT_EQ(doc().projectSetting.symbolDatabas_A1[1], kept);
    EXPECT_EQ(doc().projectSetting.symbolDatabas_ID1[1], symbib_read_file_stamp(kept));
    // The dialog had loaded the other library at once; the slot holds the kept one again.
    EXPECT_EQ(symbibSlot(1).slotFileName, kept);
}

// A library slot emptied at OK leaves the project's other libraries in use: the pages still open
// (no "a library of the project is missing").
TEST_F(ProjectSettingsForm, EmptyingOneLibrarySlotKeepsThePagesOpening)
{
    const QString extra = writeLibrary(QStringLiteral("extra"));
    ASSERT_TRUE(openExample());
    doc().projectSetting.symbolDatabas_A1[3] = extra;
    ASSERT_TRUE(symbib_open_slot(3, extra, true));
    ScopedMessageWindows messages;
    ScopedModalHandler clearSlot([](QDialog& dialog) {
        auto* form = qobject_cast<TprojectSettings*>(&dialog);
        if (!form)
            return 2;
        form->clear_slot(3);
        form->okClick();
        return form->result();
    });

    EXPECT_TRUE(projektSettings_dialog(false));

    EXPECT_TRUE(doc().projectSetting.symbolDatabas_A1[3].isEmpty());
    EXPECT_TRUE(doc().libraryLoaded);
    const int page = doc().projectSetting.last_page_page_Ref;
    oppnaSida(1, 0, 1, 0, 0, page, 1);
    EXPECT_EQ(doc().pageSetting.ref_nuSida, page);
    EXPECT_EQ(messages.errors, QList<int>());
}

// Library 1 chosen in the settings of a project that is already open gives the lengths its unit
// at once, as opening the project would: the status bar no longer reads "?" as the unit.
TEST_F(ProjectSettingsForm, ALibraryChosenLaterGivesTheLengthsItsUnit)
{
    const QString library = writeLibrary(QStringLiteral("units"), 0, QStringLiteral("cm"));
    programSettings().computerSetting.arkivera_projektVidAvslut = false;
    ScopedModalHandler handler(chooseLibraryLater(QStringLiteral("Line 9"), library));
    ScopedMessageWindows messages;
    project_new();
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    EXPECT_NE(projectUnitText, QStringLiteral("cm"));

    EXPECT_TRUE(projektSettings_dialog(false));

    EXPECT_EQ(doc().projectSetting.symbolDatabas_A1[1], library);
    EXPECT_EQ(projectUnitText, QStringLiteral("cm"));
}

TEST_F(ProjectSettingsForm, AGapInTheLanguageTableKeepsEveryStoredLanguage)
{
    // Row 3 loses its language: every later language moves up one item in the boxes.
    langNames[3] = {};
    translation_send_memCodes_to_comboBoxes();
    projectSetting_Memory& s = doc().projectSetting;
    s.translationLang[0] = 50;
    s.translationLang[1] = 120;
    s.transMissing[1] = QStringLiteral("?");
    TprojectSettings& form = shownForm();
    QComboBox* base = form.comboBox(QStringLiteral("transBox1"));
    QComboBox* second = form.comboBox(QStringLiteral("transBox2"));
    EXPECT_EQ(base->itemText(0), form.comboBox(QStringLiteral("transBox16"))->itemText(0));
    EXPECT_EQ(base->findText(QStringLiteral(", "), Qt::MatchContains | Qt::MatchStartsWith), -1);
    EXPECT_EQ(translation_combo_language(*base), 50);
    EXPECT_EQ(base->currentText(), langNames[50].code + ", " + langNames[50].description);
    EXPECT_EQ(translation_combo_language(*second), 120);

    // Choosing a language shows its description; choosing "not defined" empties it.
    struct Case {
        int item;
        int row;
    };
    const Case cases[] = { { second->findData(7), 7 }, { 0, 0 }, { second->findData(120), 120 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        second->setCurrentIndex(c.item);
        Q_EMIT second->activated(c.item);
        EXPECT_EQ(form.lineEdit(QStringLiteral("transLang2"))->text(),
            c.row > 0 ? langNames[size_t(c.row)].description : QString());
    }
    ScopedMessageWindows messages;
    form.okClick();

    EXPECT_EQ(messages.errors, QList<int>());
    EXPECT_EQ(form.result(), 1);
    EXPECT_EQ(s.translationLang[0], 50);
    EXPECT_EQ(s.translationLang[1], 120);
    EXPECT_EQ(s.translationLangDesc[1], langNames[120].description);
}

// At the size the dialog opens at, every language's description shows whole on the translations
// tab.
TEST_F(ProjectSettingsForm, TheLanguageDescriptionsShowWholeAtTheOpeningSize)
{
    TprojectSettings& form = shownForm();
    fit_window_to_content(form);
    form.show();
    // The tab page is the scroll area the translations page lies in.
    QWidget* page = form.findChild<QWidget*>(QStringLiteral("ts13"));
    ASSERT_NE(page, nullptr);
    form.findChild<QTabWidget*>()->setCurrentWidget(page->parentWidget()->parentWidget());
    QLineEdit* description = form.lineEdit(QStringLiteral("transLang1"));
    ASSERT_TRUE(waitFor([description] { return description->isVisible(); }));
    const QFontMetrics metrics(description->font());
    const int frame = description->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, description);
    const int room = description->contentsRect().width() - 2 * frame - 4;
    for (const languages_mem& language : langNames) {
        SCOPED_TRACE(language.description.toStdString());
        EXPECT_LE(metrics.horizontalAdvance(language.description), room);
    }
    form.hide();
}

TEST_F(ProjectSettingsForm, APickedLibraryObjectLandsInItsField)
{
    // The symbol pickers filter by the kind's name, which comes from the language files.
    ShippedTexts shippedTexts;
    ASSERT_TRUE(lang_test_file(languageFilePath));
    installSymbibSlotAccess();
    makeLibrary(1);
    const qint32 wireName = addObject(1, newHeader(160, QStringLiteral("WIRENAME")));
    const qint32 lamp = addObject(1, newHeader(140, QStringLiteral("LAMP")));
    symbolBib_v200 head = newHeader(symbibTyp_drawingHeader, QStringLiteral("HEAD12"));
    head.info_symID = 12;
    const qint32 head12 = addObject(1, head);
    const QString path = link_saved_library(libraries.path(), QStringLiteral("picks"));
    ASSERT_FALSE(path.isEmpty());
    projectSetting_Memory& s = doc().projectSetting;
    s.DB_use.fill(false);

    TprojectSettings& form = shownForm();
    struct Case {
        const char* field;
        std::function<void()> choose;
        qint32 picked;
        const char* name;
        std::function<qint32()> kept;
        int listed; // the rows the window lists: the kind or page type filters the others out
    };
    const Case cases[] = {
        { "e30", [&] { form.pick_special_symbol(0); }, bibID_make(1, wireName), "WIRENAME",
            [&] { return form.specialTags[0]; }, 1 },
        { "eUser2", [&] { form.pick_user_symbol(2); }, bibID_make(1, lamp), "LAMP",
            [&] { return form.userTags[2]; }, 2 },
        { "ph12", [&] { form.ph_change(12); }, bibID_make(1, head12), "HEAD12",
            [&] { return form.ritHbib[12]; }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        int windows = 0;
        int listed = -1;
        ScopedModalHandler handler([&](QDialog& d) {
            auto* search = qobject_cast<TsearchSymbib*>(&d);
            if (!search)
                return 2;
            ++windows;
            const std::vector<int>& rows = search->model().rows();
            listed = int(rows.size());
            for (int r = 0; r < int(rows.size()); ++r)
                if (symbib_search_lists().entries[size_t(rows[size_t(r)])].bibID == c.picked)
                    search->dataGrid()->selectRow(r);
            search->okClick();
            return search->result();
        });
        ScopedMessageWindows messages;
        c.choose();
        EXPECT_EQ(windows, 1);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(messages.errors, QList<int>());
        EXPECT_EQ(c.kept(), c.picked);
        EXPECT_TRUE(edit(form, c.field)->text().endsWith(QLatin1String(c.name)))
            << edit(form, c.field)->text().toStdString();
        // The libraries switched on for the search are switched back.
        EXPECT_EQ(s.DB_use, (std::array<bool, 11> {}));
    }
}

// Each default library symbol's row is named apart: the cable's continuation symbol is a cable
// like the cable symbol, but its row does not read "Cable" a second time.
TEST_F(ProjectSettingsForm, EverySpecialSymbolRowHasANameOfItsOwn)
{
    struct Case {
        int language;
        QString cable;
        QString continued;
    };
    for (const Case& c : { Case { 1, QStringLiteral("Kabel"), QStringLiteral("Kabelfortsättning") },
             Case { 2, QStringLiteral("Cable"), QStringLiteral("Cable continuation") } }) {
        SCOPED_TRACE(c.language);
        ShippedTexts shippedTexts(c.language);
        ASSERT_TRUE(lang_test_file(languageFilePath));
        TprojectSettings& form = shownForm();
        QStringList labels;
        for (int i = 0; i < 8; ++i)
            labels << form.findChild<QLabel*>(QStringLiteral("a%1").arg(i))->text();
        EXPECT_EQ(labels.value(2).toStdString(), c.cable.toStdString()); // the row of e32
        EXPECT_EQ(labels.value(3).toStdString(), c.continued.toStdString()); // the row of e32b
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), 8) << labels.join(", ").toStdString();
    }
}

// The two signs of a list page's number stand in rows of their own: the one before the list's
// number and the one before its sheet read apart, in either language.
TEST_F(ProjectSettingsForm, TheTwoListPageSignsHaveLabelsOfTheirOwn)
{
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language);
        ShippedTexts shippedTexts(language);
        ASSERT_TRUE(lang_test_file(languageFilePath));
        TprojectSettings& form = shownForm();
        QStringList labels;
        for (const char* name : { "sign_listPage1", "sign_listPage2" }) {
            QLineEdit* field = edit(form, name);
            auto* layout = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
            ASSERT_NE(layout, nullptr) << name;
            auto* label = qobject_cast<QLabel*>(layout->labelForField(field));
            ASSERT_NE(label, nullptr) << name;
            labels << label->text();
        }
        EXPECT_FALSE(labels[0].isEmpty());
        EXPECT_FALSE(labels[1].isEmpty());
        EXPECT_NE(labels[0], labels[1]) << labels[0].toStdString();
    }
}

// The designations page gathers the ground and shield parts, the cross-reference texts and the
// screen's line sizes each in a captioned group box.
TEST_F(ProjectSettingsForm, TheDesignationsPageGroupsItsFieldsUnderCaptions)
{
    struct Group {
        const char* name;
        int caption;
        std::vector<const char*> controls;
    };
    const Group groups[] = {
        { "gb2", 2160, { "pe1", "pe0", "sh1", "sh0", "PE_namn", "SH_namn" } },
        { "gb3", 211, { "crPrefix", "crSuffix" } },
        { "scrBox", 4490, { "e_sc1", "e_sc2", "e_sc3", "e_sc4" } },
    };
    for (const int language : { 1, 2 }) {
        SCOPED_TRACE(language);
        ShippedTexts shippedTexts(language);
        ASSERT_TRUE(lang_test_file(languageFilePath));
        TprojectSettings& form = shownForm();
        const auto* page = form.findChild<QWidget*>(QStringLiteral("ts3"));
        ASSERT_NE(page, nullptr);
        for (const Group& g : groups) {
            SCOPED_TRACE(g.name);
            const auto* box = form.findChild<QGroupBox*>(QString::fromLatin1(g.name));
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(page->isAncestorOf(box));
            EXPECT_FALSE(box->title().isEmpty());
            EXPECT_EQ(box->title(), lang_get_text(g.caption, language));
            for (const char* control : g.controls)
                EXPECT_TRUE(box->isAncestorOf(form.findChild<QWidget*>(QString::fromLatin1(control))))
                    << control;
        }
        // The pen size and the designation characters stand outside every group.
        for (const char* control : { "penSize", "sign1", "refPrefix", "wirePotential", "useCol" })
            EXPECT_EQ(qobject_cast<QGroupBox*>(
                          form.findChild<QWidget*>(QString::fromLatin1(control))->parentWidget()),
                nullptr)
                << control;
    }
}

// A library linked a moment ago is searched by the header pickers at once, and a picker with
// nothing to offer says why: no drawing head in the libraries at all, none of the page type, or
// a name filter kept from the last search that hides them.
TEST_F(ProjectSettingsForm, AHeaderPickerSearchesTheLibraryJustLinkedAndSaysWhyItIsEmpty)
{
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    ASSERT_TRUE(lang_test_file(languageFilePath));
    const ProjectDefaultTexts namesBefore = projectDefaultTexts;
    projectDefaultTexts.pageTypeNames[1] = QStringLiteral("Circuit");
    const QString noHeads = writeLibrary(QStringLiteral("noheads"), 1);
    makeLibrary(1);
    symbolBib_v200 head = newHeader(symbibTyp_drawingHeader, QStringLiteral("HEAD12"));
    head.info_symID = 12;
    addObject(1, head);
    const QString heads = link_saved_library(libraries.path(), QStringLiteral("heads"));
    symbib_reset_slot(1);
    doc().projectSetting.symbolDatabas_A1[1].clear();

    TprojectSettings& form = shownForm();
    struct Case {
        const char* name;
        QString library; // linked into slot 1 in the dialog, without OK
        int pageType;
        int listed;
        QString note; // empty: hidden
        QString nameFilter = QStringLiteral("*");
    };
    const Case cases[] = {
        { "a library without drawing heads", noHeads, 12, 0,
            QStringLiteral("The libraries in use hold no object of the kind \"Drawing head\".") },
        { "a drawing head of the page type", heads, 12, 1, QString() },
        { "drawing heads of other page types only", heads, 1, 0,
            QStringLiteral("The libraries in use hold no drawing head for the page type \"Circuit\".") },
        { "a drawing head hidden by the name filter kept from the last search", heads, 12, 0,
            QStringLiteral("No object matches the filters above the list. Type * in a filter to show all."),
            QStringLiteral("OTHER*") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(projectSettings_change_slot(1, c.library), SlotChange::Loaded);
        std::vector<QString>& headFilters = searchSymbib().filter_visaSort[8];
        headFilters.resize(std::max<size_t>(headFilters.size(), 1), QStringLiteral("*"));
        headFilters[0] = c.nameFilter;
        int listed = -1;
        QString note;
        ScopedModalHandler handler([&](QDialog& d) {
            auto* search = qobject_cast<TsearchSymbib*>(&d);
            if (!search)
                return 2;
            listed = search->model().rowCount();
            note = search->nothingNote()->isVisibleTo(search) ? search->nothingNote()->text() : QString();
            return 2;
        });
        form.ph_change(c.pageType);
        headFilters[0] = QStringLiteral("*");
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(note, c.note);
    }
    form.cancelClick();
    projectDefaultTexts = namesBefore;
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
}

TEST_F(ProjectSettingsForm, TheOpenerListsTheLocationsAndPutsTheSearchWindowAside)
{
    clear_project_lists();
    add_project_header_rows(20123456);
    add_locSummary({ true, "+L1", {}, {} }); // 1
    add_locSummary({ false, "+OLD", {}, {} }); // 2, no longer in use
    add_locSummary({ true, "+L3", {}, {} }); // 3
    doc().projectSetting.external_locations[2] = 3;
    TsearchSymbib& search = searchSymbib();
    search.showModeless(11);
    ASSERT_TRUE(search.isVisible());
    QStringList items;
    QString shown;
    bool searchVisible = true;
    ScopedModalHandler handler([&](QDialog& d) {
        auto* form = qobject_cast<TprojectSettings*>(&d);
        if (!form)
            return 2;
        QComboBox* location = form->comboBox(QStringLiteral("extCombo2"));
        for (int i = 0; i < location->count(); ++i)
            items << location->itemText(i);
        shown = location->currentText();
        searchVisible = search.isVisible();
        form->cancelClick();
        return form->result();
    });

    EXPECT_FALSE(projektSettings_dialog(false));

    EXPECT_EQ(items, QStringList({ "+L1", "+L3" }));
    EXPECT_EQ(shown, QStringLiteral("+L3"));
    EXPECT_FALSE(searchVisible);
    EXPECT_TRUE(waitFor([&search] { return search.isVisible(); }));
}

// The example project, made with the language texts, passes its own settings dialog: OK shows no
// message and keeps its languages, arrow names, drawing headers and default symbols as they are.
TEST_F(ProjectSettingsForm, TheExampleProjectPassesItsSettingsUnchanged)
{
    ASSERT_TRUE(openExample());
    const projectSetting_Memory before = doc().projectSetting;
    TprojectSettings& form = shownForm();
    ScopedMessageWindows messages;

    form.okClick();

    EXPECT_EQ(messages.errors, QList<int>());
    EXPECT_EQ(messages.questions, QList<int>());
    ASSERT_EQ(form.result(), 1);
    const projectSetting_Memory& after = doc().projectSetting;
    EXPECT_EQ(after.translationLang, before.translationLang);
    EXPECT_EQ(after.translationLangDesc, before.translationLangDesc);
    EXPECT_EQ(after.transMissing, before.transMissing);
    EXPECT_EQ(after.pilNamn, before.pilNamn);
    EXPECT_FALSE(after.pilNamn[2].isEmpty());
    EXPECT_EQ(after.pageHeaderFil, before.pageHeaderFil);
    for (const ProjectSettingsSpecialSymbol& symbol : kProjectSpecialSymbols)
        EXPECT_EQ(after.*symbol.field, before.*symbol.field) << symbol.kind;
    EXPECT_EQ(after.projektNamn, before.projektNamn);
}

// The further texts of the title block, the list names and the own texts are kept per language:
// with the example project's two languages each carries its mark; without languages none shows.
TEST_F(ProjectSettingsForm, TheTextsKeptPerLanguageAreMarkedWhileTheProjectHasLanguages)
{
    ASSERT_TRUE(openExample());
    ASSERT_EQ(translation_count_languages(), 2);
    QStringList names;
    for (int k = 1; k <= 5; ++k)
        names << QStringLiteral("sh_t%1").arg(k);
    for (int k = 100; k <= 115; ++k)
        names << QStringLiteral("sh_t%1").arg(k);
    names << QStringLiteral("sh_t200");
    for (const bool languages : { true, false }) {
        SCOPED_TRACE(languages);
        if (!languages)
            doc().projectSetting.translationLang = {};
        TprojectSettings& form = shownForm();
        for (const QString& name : names) {
            auto* mark = form.findChild<QLabel*>(name);
            ASSERT_NE(mark, nullptr) << name.toStdString();
            EXPECT_EQ(!mark->isHidden(), languages) << name.toStdString();
        }
    }
}

// OK in the project settings opens the page again where the user looked at it: a zoomed-in view
// stays zoomed in.
TEST_F(ProjectSettingsForm, OkKeepsTheViewOfTheOpenPage)
{
    ASSERT_TRUE(openExample());
    make_sincos_tables();
    resize_page_view(800, 600);
    oppnaSida(1, 0, 1, 0, 0, doc().projectSetting.last_page_page_Ref, 1);
    zoom_in();
    zoom_in();
    const ViewRect zoomed = shown_view();
    ASSERT_GT(zoomed.leftX, 0);
    ScopedMessageWindows messages;
    ScopedModalHandler ok([](QDialog& dialog) {
        auto* form = qobject_cast<TprojectSettings*>(&dialog);
        if (!form)
            return 2;
        form->okClick();
        return form->result();
    });

    EXPECT_TRUE(projektSettings_dialog(false));

    EXPECT_EQ(messages.errors, QList<int>());
    const ViewRect after = shown_view();
    EXPECT_EQ(QRect(QPoint(after.leftX, after.topY), QPoint(after.rightX, after.bottomY)),
        QRect(QPoint(zoomed.leftX, zoomed.topY), QPoint(zoomed.rightX, zoomed.bottomY)));
}

// The wheel turned while the settings page scrolls under the pointer changes no field it
// passes over: a number field or combo box without the focus hands the wheel on to the page,
// which scrolls; only the field the user clicked into steps.
TEST_F(ProjectSettingsForm, TheWheelStepsOnlyTheFieldThatHasTheFocus)
{
    doc().projectSetting.screen_streck_pause_size = 25000;
    TprojectSettings& form = shownForm();
    QWidget* gap = form.numberEdit(QStringLiteral("e_sc4"));
    QComboBox* jumps = form.comboBox(QStringLiteral("cbJumpObject"));
    ASSERT_GE(jumps->count(), 3);
    jumps->setCurrentIndex(1);
    QScrollArea* page = nullptr;
    for (QWidget* w = gap; w && !page; w = w->parentWidget())
        page = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(page, nullptr);
    form.pc1->setCurrentWidget(page);
    page->widget()->setMinimumHeight(4000); // taller than the dialog on any screen: it scrolls
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isActiveWindow(); }, 10000));
    const auto wheel = [](QWidget* control) {
        const QPointF inside(control->width() / 2.0, control->height() / 2.0);
        QWheelEvent event(inside, control->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event); // as the window system delivers it
        QApplication::sendEvent(control, &event);
    };
    const auto gapValue = [&] { return form.numberEdit(QStringLiteral("e_sc4"))->value(); };

    struct Case {
        const char* name;
        QWidget* control;
        std::function<bool()> unchanged;
    };
    const Case cases[] = {
        { "number field", gap, [&] { return gapValue() == 2.5; } },
        { "combo box", jumps, [&] { return jumps->currentIndex() == 1; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.okButton()->setFocus();
        page->verticalScrollBar()->setValue(0);
        page->ensureWidgetVisible(c.control);
        const int scrolled = page->verticalScrollBar()->value();
        ASSERT_LT(scrolled, page->verticalScrollBar()->maximum());

        wheel(c.control);
        EXPECT_TRUE(c.unchanged());
        EXPECT_FALSE(c.control->hasFocus()); // the wheel gives it no focus either
        EXPECT_GT(page->verticalScrollBar()->value(), scrolled); // the page scrolled on

        c.control->setFocus();
        ASSERT_TRUE(c.control->hasFocus());
        wheel(c.control);
        EXPECT_FALSE(c.unchanged());
    }
    EXPECT_DOUBLE_EQ(gapValue(), 2.4);
    form.hide();
}
