// Tests of the page commands' dialogs: a new page through the new and edit page dialog, a
// taken page number refused, page properties stored, the drawing header of a type-3 page chosen
// and removed, the grid dialog of the open page, and the example's list pages sorted again
// through their properties.
#include "formats/library/symbib_slot_access.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/list_page_file.h"
#include "lists/lista_rows.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/lista_table.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_store.h"
#include "render/page_view_services.h"
#include "render/project_tree.h"
#include "render/status_panels.h"
#include "render/transforms.h"
#include "session/page_properties.h"
#include "support/fresh_project.h"
#include "support/open_example.h"
#include "support/project_library.h"
#include "support/recorded_messages.h"
#include "support/translation_languages.h"
#include "support/wait_for.h"
#include "ui/dialogs/symbol_id_search_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"
#include "ui/pages/edit_grid_form.h"
#include "ui/pages/list_page_properties_form.h"
#include "ui/pages/new_edit_page_form.h"
#include "ui/pages/page_commands.h"
#include "ui/pages/page_dialogs.h"
#include "ui/pages/project_tree_view.h"
#include "ui/pages/ptree_form.h"
#include "ui/main_window_widget.h"
#include "ui/shell/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <cerrno>
#include <gtest/gtest.h>

namespace
{

class PageDialogsTest : public FreshProjectTest
{
protected:
    void SetUp() override
    {
        FreshProjectTest::SetUp();
        renderState() = {};
        // The page dialog keeps what it showed last (a designation, a grid); each test starts
        // with a new one, as the program's first use does.
        delete &newEditPage();
    }
    void TearDown() override
    {
        // The drawing header's search window goes before the application does.
        destroySearchSymbib();
        FreshProjectTest::TearDown();
        renderState() = {};
    }

    // A dialog answer that types an installation and a page number and presses OK; the
    // dialog's own result is returned, so a refused OK leaves it open (0).
    static ModalRunner::Handler typeAndOk(const QString& inst, int number, const QString& description = {})
    {
        return [=](QDialog& dialog) {
            auto& form = dynamic_cast<TnewEditPage&>(dialog);
            form.setResult(0);
            form.installation->setCurrentText(inst);
            form.pageNumber->setValue(number);
            form.description1->setText(description);
            form.okClick();
            return form.result();
        };
    }

    ScopedMessageWindows m_messages;
};

} // namespace

TEST_F(PageDialogsTest, ANewCircuitPageLandsWithItsNumber)
{
    {
        ScopedModalHandler answer(typeAndOk(QStringLiteral("=A1"), 7, QStringLiteral("  Feed  ")));
        mnu_newKrets();
    }
    const int row = familyRowCount<pageSummary>() - 1;
    const pageSummary page = get_pageSummary(row);
    EXPECT_TRUE(page.aktiv);
    EXPECT_EQ(page.typ, 1);
    EXPECT_EQ(page.sidnummer, 7);
    EXPECT_EQ(get_instSummary_name(page.inst_Ref), QStringLiteral("=A1"));
    EXPECT_EQ(page.beskrivning1[0], QStringLiteral("Feed"));
    EXPECT_TRUE(page.gridSettingOn);

    // A further new page of the same installation is offered the number after the highest.
    int offered = 0;
    {
        ScopedModalHandler answer([&offered](QDialog& dialog) {
            offered = static_cast<int>(dynamic_cast<TnewEditPage&>(dialog).pageNumber->value());
            return 2;
        });
        mnu_newLayout();
    }
    EXPECT_EQ(offered, 8);
    EXPECT_EQ(familyRowCount<pageSummary>(), row + 1);
    EXPECT_TRUE(m_messages.errors.isEmpty());
}

TEST_F(PageDialogsTest, ATakenPageNumberKeepsTheDialogOpenWithError26)
{
    NewEditPageFields first;
    first.installation = QStringLiteral("=A1");
    first.pageNumber = 3;
    ASSERT_GT(apply_newEditPage(0, 1, first), 0);
    const int rows = familyRowCount<pageSummary>();
    int result = -1;
    {
        ScopedModalHandler answer([&result](QDialog& dialog) {
            result = typeAndOk(QStringLiteral("=A1"), 3)(dialog);
            if (result == 1)
                return 1;
            auto& form = dynamic_cast<TnewEditPage&>(dialog);
            form.cancelClick();
            return form.result();
        });
        mnu_newKrets();
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_messages.errors, QList<int>({ 26 }));
    EXPECT_EQ(familyRowCount<pageSummary>(), rows);
    // Cancel leaves 0 in the page number.
    EXPECT_EQ(newEditPage().pageNumber->value(), 0);
}

TEST_F(PageDialogsTest, PagePropertiesAreChangedAndStored)
{
    NewEditPageFields fields;
    fields.installation = QStringLiteral("=A1");
    fields.pageNumber = 1;
    fields.description1 = QStringLiteral("Old");
    fields.gridSet = 2.5;
    const int row = apply_newEditPage(0, 1, fields);
    ASSERT_GT(row, 0);

    QString shownDescription;
    double shownGrid = 0;
    {
        ScopedModalHandler answer([&](QDialog& dialog) {
            auto& form = dynamic_cast<TnewEditPage&>(dialog);
            shownDescription = form.description1->text();
            shownGrid = form.gridSet->value();
            // Keeping its own number passes; the new installation is created.
            return typeAndOk(QStringLiteral("=B2"), 1, QStringLiteral("New"))(dialog);
        });
        edit_page_properties(row);
    }
    EXPECT_EQ(shownDescription, QStringLiteral("Old"));
    EXPECT_DOUBLE_EQ(shownGrid, 2.5);
    const pageSummary page = get_pageSummary(row);
    EXPECT_EQ(page.beskrivning1[0], QStringLiteral("New"));
    EXPECT_EQ(get_instSummary_name(page.inst_Ref), QStringLiteral("=B2"));
    EXPECT_EQ(page.gridSetting, 25000);
    EXPECT_TRUE(m_messages.errors.isEmpty());
}

// A grid changed in the properties of the open page shows in the status bar as the page
// reopens with it.
TEST_F(PageDialogsTest, TheStatusBarShowsTheGridTheOpenPageTakesInItsProperties)
{
    NewEditPageFields fields;
    fields.gridSettingOn = true;
    fields.gridSet = 2.5;
    const int row = apply_newEditPage(0, 1, fields);
    // The page open, its grid in the status bar.
    doc().libraryLoaded = true;
    doc().pageSetting.ref_nuSida = row;
    doc().pageSetting.nuSidaTyp = 1;
    set_page_grid(true, 25000);
    update_statusBar(true);
    const int decimals = doc().projectSetting.dec_digits;
    ASSERT_EQ(statusPanels().text(3), status_length_text(25000, decimals, 3));
    {
        ScopedModalHandler answer([](QDialog& dialog) {
            auto& form = dynamic_cast<TnewEditPage&>(dialog);
            form.gridSet->setValue(5);
            form.okClick();
            return form.result();
        });
        edit_page_properties(row);
    }
    EXPECT_EQ(renderState().gridSize, 50000);
    EXPECT_EQ(statusPanels().text(2), lang_get_text(36, programSettings().languageIndex));
    EXPECT_EQ(statusPanels().text(3), status_length_text(50000, decimals, 3));
}

// A cover sheet gets its drawing header through the choose button and the library search
// window, opens on that header's page format, shows it again in its properties, and loses it
// through the remove button (it then opens on the project's header for its type).
TEST_F(PageDialogsTest, ACoverSheetsDrawingHeaderIsChosenShownAndRemoved)
{
    installSymbibSlotAccess();
    // The project's header for pages of type 3 on A3; the cover header on A4.
    makeLibrary(1);
    const auto addHead = [](const QString& name, const QString& format, qint32 width) {
        symbolBib_v200 f = newHeader(kPageFormatTyp, format);
        f.edit_XSize = width;
        f.edit_ySize = kStoredA3Height;
        symbolBib_v200 h = newHeader(kDrawingHeaderTyp, name);
        h.info_symID = 3;
        h.info_ioPunkter2 = addObject(1, f);
        const qint32 id = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, {}));
        return addObject(1, h) == id ? bibID_make(1, id) : 0;
    };
    const qint32 projectHead = addHead(QStringLiteral("PROJECT"), QStringLiteral("A3"), kStoredA3Width);
    const qint32 picked = addHead(QStringLiteral("COVER"), QStringLiteral("A4"), 2100000);
    ASSERT_GT(picked, 0);
    QTemporaryDir libraries;
    ASSERT_FALSE(link_saved_library(libraries.path(), QStringLiteral("heads")).isEmpty());
    doc().projectSetting.pageHeaderFil[3] = projectHead;
    doc().libraryLoaded = true;
    // Opening a page does not save the project first.
    doc().projectSetting.save_option = 0;
    make_sincos_tables();

    // In the library search window, the row of the cover header is picked with OK.
    int listed = -1;
    const auto pickCover = [&](TsearchSymbib& search) {
        const std::vector<int>& rows = search.model().rows();
        listed = int(rows.size());
        for (int r = 0; r < int(rows.size()); ++r)
            if (symbib_search_lists().entries[size_t(rows[size_t(r)])].bibID == picked)
                search.dataGrid()->selectRow(r);
        search.okClick();
        return search.result();
    };
    bool buttonsShown = false;
    {
        ScopedModalHandler answer([&](QDialog& dialog) {
            if (auto* search = qobject_cast<TsearchSymbib*>(&dialog))
                return pickCover(*search);
            auto& form = dynamic_cast<TnewEditPage&>(dialog);
            buttonsShown = !form.bb0->isHidden() && !form.bb1->isHidden();
            form.bb0->click();
            return typeAndOk(QStringLiteral("=C"), 1)(dialog);
        });
        new_page_dialog(3, false);
    }
    EXPECT_TRUE(buttonsShown);
    EXPECT_EQ(listed, 2);
    const int row = familyRowCount<pageSummary>() - 1;
    EXPECT_EQ(get_pageSummary(row).typ, 3);
    EXPECT_EQ(get_pageSummary(row).header_bibID, picked);
    oppnaSida(1, 0, 1, 0, 0, row, 1);
    EXPECT_EQ(doc().pageSetting.ritningsHuvudX, 2100000);

    // Reopened, the properties show the header; the remove button clears it.
    QString shown;
    {
        ScopedModalHandler answer([&](QDialog& dialog) {
            auto& form = dynamic_cast<TnewEditPage&>(dialog);
            shown = form.ph_bibIDcap->text();
            form.bb1->click();
            EXPECT_EQ(form.ph_bibID, 0);
            EXPECT_TRUE(form.ph_bibIDcap->text().isEmpty());
            return typeAndOk(QStringLiteral("=C"), 1)(dialog);
        });
        edit_page_properties(row);
    }
    EXPECT_EQ(shown, QStringLiteral("COVER"));
    EXPECT_EQ(get_pageSummary(row).header_bibID, 0);
    EXPECT_EQ(doc().pageSetting.ritningsHuvudX, kStoredA3Width);
    EXPECT_EQ(m_messages.errors, QList<int> {});
    doc().pageSetting = {};
    symbib_reset_slot(1);
}

TEST_F(PageDialogsTest, TheGridDialogSetsTheGridOfTheOpenPage)
{
    // The size field shows the project's decimals: two hold 1.25.
    doc().projectSetting.dec_digits = 2;
    NewEditPageFields fields;
    const int row = apply_newEditPage(0, 1, fields);
    doc().pageSetting.ref_nuSida = row;
    doc().pageSetting.nuSidaTyp = 1;
    struct Case {
        const char* name;
        std::function<void(TeditGrid&)> answer;
        bool gridOn;
        int gridSize;
    };
    const Case cases[] = {
        { "typed size",
            [](TeditGrid& form) {
                form.gridSettingOn->setChecked(true);
                form.gridSet->setValue(1.25);
                form.okClick();
            },
            true, 12500 },
        { "switched off",
            [](TeditGrid& form) {
                form.gridSettingOn->setChecked(false);
                form.okClick();
            },
            false, 12500 },
        { "quick size", [](TeditGrid& form) { form.apply_grid_preset(10.0); }, true, 100000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            ScopedModalHandler answer([&c](QDialog& dialog) {
                auto& form = dynamic_cast<TeditGrid&>(dialog);
                form.setResult(0);
                c.answer(form);
                return form.result();
            });
            page_grid_dialog(row);
        }
        EXPECT_EQ(get_pageSummary(row).gridSettingOn, c.gridOn);
        EXPECT_EQ(get_pageSummary(row).gridSetting, c.gridSize);
        EXPECT_EQ(renderState().gridOn, c.gridOn);
        EXPECT_EQ(renderState().gridSize, c.gridSize);
        EXPECT_EQ(renderState().gridStep, c.gridOn ? c.gridSize : 1);
    }
}

TEST_F(PageDialogsTest, OkTrimsTheFieldsAndSwitchesAGridOfZeroOff)
{
    TnewEditPage& form = newEditPage();
    form.filID_EDP = 0;
    form.installation->setCurrentText(QStringLiteral("  =C3 "));
    form.description1->setText(QStringLiteral(" Supply "));
    form.description1->setFocus();
    // Ctrl+Enter in a description types the line-break marker; Enter alone confirms.
    QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::sendEvent(&form, &ctrlEnter);
    EXPECT_EQ(form.description1->text(), QStringLiteral(" Supply ") + QChar(0x00A4));
    form.description1->setText(QStringLiteral(" Supply "));
    form.gridSettingOn->setChecked(true);
    form.gridSet->setValue(0.0);
    form.setResult(0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &enter);
    EXPECT_EQ(form.result(), 1);
    EXPECT_EQ(form.installation->currentText(), QStringLiteral("=C3"));
    EXPECT_EQ(form.description1->text(), QStringLiteral("Supply"));
    EXPECT_FALSE(form.gridSettingOn->isChecked());
    EXPECT_TRUE(m_messages.errors.isEmpty());
}

// The number's "?" shows the project's pages in the search window, which goes with the dialog;
// one Enter in an own-text cell ends the edit and confirms the page with the text typed.
TEST_F(PageDialogsTest, ThePageSearchGoesWithTheDialogAndEnterInAnOwnTextConfirms)
{
    bool searchShown = false;
    int result = -1;
    {
        ScopedModalHandler answer([&](QDialog& dialog) {
            auto& form = dynamic_cast<TnewEditPage&>(dialog);
            form.setResult(0);
            form.findChild<QToolButton*>(QStringLiteral("BitBtn1"))->click();
            searchShown = symbolIDsearch().isVisible();
            form.egnaTexter->editItem(form.egnaTexter->item(0, 1));
            auto* cell = form.egnaTexter->viewport()->findChild<QLineEdit*>();
            if (!cell)
                return 2;
            cell->setText(QStringLiteral("Cabinet 1"));
            QTest::keyClick(cell, Qt::Key_Return);
            waitFor([&form] { return form.result() != 0; });
            result = form.result();
            return result;
        });
        mnu_newKrets();
    }
    EXPECT_TRUE(searchShown);
    EXPECT_FALSE(symbolIDsearch().isVisible());
    EXPECT_EQ(result, 1);
    const pageSummary page = get_pageSummary(familyRowCount<pageSummary>() - 1);
    EXPECT_EQ(page.sidTexter[0][0], QStringLiteral("Cabinet 1"));
    destroySymbolIDsearch();
}

// The descriptions and the own texts are kept per translation language: their marks show while
// the project has languages.
TEST_F(PageDialogsTest, TheTranslatedTextsAreMarkedWhileTheProjectHasLanguages)
{
    TnewEditPage& form = newEditPage();
    for (const bool languages : { true, false }) {
        SCOPED_TRACE(languages);
        setProjectLanguages(languages);
        form.FormShow();
        for (QLabel* mark : { form.sh_t1, form.sh_t2, form.sh_t10 })
            EXPECT_EQ(!mark->isHidden(), languages) << mark->objectName().toStdString();
    }
}

TEST_F(PageDialogsTest, TheNewPageDialogPresetsTheDesignationOfTheTreeGroupOrTheOpenPage)
{
    add_instSummary({ true, "=A1", {}, {} }); // 1
    add_locSummary({ true, "+L2", {}, {} }); // 1
    doc().pageSetting.ref_nuSida = 1;
    doc().pageSetting.nuInstallation = QStringLiteral("=OPEN");
    doc().pageSetting.nuLocation = QStringLiteral("+OPEN");
    struct Case {
        const char* name;
        bool fromTree;
        QStringList preset; // installation, location, function
    };
    const Case cases[] = {
        { "the right-clicked location group of the tree", true, { "=A1", "+L2", "" } },
        { "the open page's designation from the menu", false, { "=OPEN", "+OPEN", "" } },
    };
    projectTree().sel = {};
    projectTree().sel.inst = 1;
    projectTree().sel.loc = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList preset;
        ScopedModalHandler answer([&preset](QDialog& dialog) {
            auto& form = dynamic_cast<TnewEditPage&>(dialog);
            preset = { form.installation->currentText(), form.location->currentText(),
                form.func->currentText() };
            return 2;
        });
        new_page_dialog(1, c.fromTree);
        EXPECT_EQ(preset, c.preset);
    }
    projectTree().sel = {};
}

// The example's lists that put their rows in order as they are built: changing only their sort
// keys in the list page properties puts the rows in the new order at once. The bill of materials
// by placement orders its components with their placements below them; the engraving list is
// built again (it then shows a designation changed since); the table of pages keeps its rows and
// their miniatures and orders them by the pages' places in the project tree.
TEST(ExampleListPageProperties, ChangingOnlyTheSortKeysPutsTheRowsInTheNewOrderAtOnce)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    const auto pageOfType = [](qint32 type) {
        for (int row = 1; row < familyRowCount<pageSummary>(); ++row)
            if (get_pageSummary(row).aktiv && get_pageSummary(row).typ == type)
                return row;
        return 0;
    };
    // The rows of a list page as its file holds them, each shown by `cell`.
    const auto rowsOf = [](int page, qint32 type, const std::function<QString(int)>& cell) {
        clear_listaTable();
        listaTables().lista_loadedPageID = -1;
        qint32 magic = 0;
        const qint32 n = read_lista_file(page, type, magic);
        QStringList rows;
        for (int i = 0; i < n; ++i) {
            const QString shown = cell(i);
            if (!shown.isNull())
                rows << shown;
        }
        return rows;
    };
    struct Case {
        const char* name;
        qint32 type;
        int key;
        std::function<void()> meanwhile; // a change of the project since the list was built
        std::function<QString(int)> cell; // a null text leaves the row out
        QStringList rows;
    };
    const Case cases[] = {
        { "bill of materials by placement, by order number", 75, 3, [] {},
            [](int i) {
                const type7500 r = get_type7500_row(i);
                return r.t7500 >= 1 ? r.t13 : QStringLiteral("  ") + r.t7504;
            },
            { "EX-CB-10", "EX-CB-2", "EX-CT-9", "EX-FC-15", "EX-M-15", "EX-MP-4", "EX-PB-G", "EX-PB-R",
                "EX-PLC-DI4", "EX-TB-4", "  X0", "  X0", "  X0", "  X1", "  X1", "  X1", "  X2", "  X2",
                "  X2", "  X2" } },
        { "engraving list, by designation", 15, 3,
            [] {
                for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row) {
                    pageSymbol_Memory s = get_pageSymbol_Memory(row);
                    if (s.aktiv && s.symbolID == QLatin1String("Q1")) {
                        s.symbolID = QStringLiteral("T1");
                        put_pageSymbol_Memory(row, s);
                    }
                }
            },
            [](int i) { return get_type1500_row(i).t1502; }, { "S0", "S1", "T1" } },
        { "table of pages, by the place in the tree", 73, 7,
            [] {
                // The second page moves behind every other page in the tree.
                pageSummary second = get_pageSummary(2);
                second.sidnummer = 90;
                put_pageSummary(2, second, true);
                add_page_node(0);
            },
            [](int i) { return i < 2 ? QString::number(get_type7300_row(i).t7303filID) : QString(); },
            { "1", "3" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int page = pageOfType(c.type);
        ASSERT_GT(page, 0);
        c.meanwhile();
        const pageSummary before = get_pageSummary(page);
        ScopedModalHandler handler([&c](QDialog& dialog) {
            auto& form = dynamic_cast<TlistaEgenskaper&>(dialog);
            form.setResult(0);
            form.sortBox[0]->setCurrentIndex(c.key);
            for (int k = 1; k < 4; ++k)
                form.sortBox[size_t(k)]->setCurrentIndex(0);
            form.okClick();
            return form.result();
        });
        lista_properties_dialog(page, c.type);
        EXPECT_EQ(get_pageSummary(page).lista_Sort_1, c.key);
        EXPECT_EQ(get_pageSummary(page).lista_Antal, before.lista_Antal);
        EXPECT_EQ(rowsOf(page, c.type, c.cell), c.rows);
    }
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    close_document();
}

// A sort in the list page dialog whose list file cannot be written (a folder stands in its
// place, as a read-only or full disk would refuse it) says so once, naming the file and the
// system's reason, whether the list is sorted or, the engraving list, generated again.
TEST(ListPageProperties, ASortThatCannotWriteItsFileNamesTheFileOnce)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    for (const qint32 type : { 75, 15 }) {
        SCOPED_TRACE(type);
        int page = 0;
        for (int row = 1; row < familyRowCount<pageSummary>() && page == 0; ++row)
            if (get_pageSummary(row).aktiv && get_pageSummary(row).typ == type)
                page = row;
        ASSERT_GT(page, 0);
        const QString file = lista_file_name(page, type);
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QDir().mkpath(file));
        ScopedModalHandler handler([](QDialog& dialog) {
            auto& form = dynamic_cast<TlistaEgenskaper&>(dialog);
            form.setResult(0);
            form.sortBox[0]->setCurrentIndex(form.sortBox[0]->currentIndex() == 3 ? 2 : 3);
            form.okClick();
            return form.result();
        });
        fixture.shown = {};
        errorMsg().text1.clear();

        lista_properties_dialog(page, type);

        EXPECT_EQ(fixture.shown.errors, QList<int> { 21 });
        EXPECT_EQ(errorMsg().text1, QDir::toNativeSeparators(file));
        EXPECT_EQ(errorMsg().text2, file_failure_reason(EISDIR));
        ASSERT_TRUE(QDir(file).removeRecursively());
    }
    close_document();
}

// The example's layout page stores the size of its sheet, as the dialog writes a layout page. A
// layout page stored without a size (as an older example was) opens at its sheet's size and
// shows that size in its properties, not the fields' smallest; a change of its grid alone leaves
// the size as stored, so that its frame and objects are drawn as before. A size the user types
// is stored.
TEST(ExampleLayoutPageProperties, ALayoutSizeTheUserLeavesAloneStaysAsStored)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    int layout = 0;
    for (int row = 1; row < familyRowCount<pageSummary>() && layout == 0; ++row)
        if (get_pageSummary(row).aktiv && get_pageSummary(row).typ == 2)
            layout = row;
    ASSERT_GT(layout, 0);
    EXPECT_EQ(get_pageSummary(layout).layoutX, 4200000);
    EXPECT_EQ(get_pageSummary(layout).layoutY, 2970000);
    struct Case {
        const char* name;
        qint32 stored[2]; // the page's size before, 1/10000 mm
        double typedWidth; // millimetres; 0 leaves the width as shown
        qint32 kept[2];
        long double scale; // the layout scale the page then opens at
    };
    const Case cases[] = {
        { "sheet size stored, grid changed", { 4200000, 2970000 }, 0, { 4200000, 2970000 }, 1 },
        { "no size stored, grid changed", { 0, 0 }, 0, { 0, 0 }, 1 },
        { "no size stored, width typed", { 0, 0 }, 840, { 8400000, 2970000 }, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pageSummary page = get_pageSummary(layout);
        page.layoutX = c.stored[0];
        page.layoutY = c.stored[1];
        page.gridSetting = 25000;
        put_pageSummary(layout, page, true);
        oppnaSida(0, 0, 1, -1, -1, layout, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, layout);
        EXPECT_EQ(renderState().layoutScale, 1);
        double shown[2] = {};
        {
            ScopedModalHandler answer([&](QDialog& dialog) {
                auto& form = dynamic_cast<TnewEditPage&>(dialog);
                form.setResult(0);
                shown[0] = form.layoutX->value();
                shown[1] = form.layoutY->value();
                form.gridSet->setValue(5);
                if (c.typedWidth > 0)
                    form.layoutX->setValue(c.typedWidth);
                form.okClick();
                return form.result();
            });
            edit_page_properties(layout);
        }
        EXPECT_DOUBLE_EQ(shown[0], 420);
        EXPECT_DOUBLE_EQ(shown[1], 297);
        page = get_pageSummary(layout);
        EXPECT_EQ(page.gridSetting, 50000);
        EXPECT_EQ(page.layoutX, c.kept[0]);
        EXPECT_EQ(page.layoutY, c.kept[1]);
        // The page opened again with the size it keeps.
        EXPECT_EQ(renderState().layoutScale, c.scale);
    }
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.first();
    close_document();
}

// A list page given another number in its properties keeps its node in the project tree
// selected and open on its sheets, so that the user sees where the page went.
TEST(ListPageProperties, ANewNumberKeepsThePagesNodeSelectedAndOpen)
{
    ProjectSessionFixture fixture;
    OpenExample example(fixture);
    ASSERT_TRUE(example.opened);
    TMain_form main;
    setMainWindowWidget(&main);
    ASSERT_TRUE(attach_project_tree_views(main));
    main.show_pTree_form(false);
    add_page_node(0);
    int page = 0;
    for (int row = 1; row < familyRowCount<pageSummary>() && page == 0; ++row)
        if (get_pageSummary(row).aktiv && get_pageSummary(row).typ == 10 && row != doc().pageSetting.ref_nuSida)
            page = row;
    ASSERT_GT(page, 0);
    ScopedModalHandler handler([](QDialog& dialog) {
        auto& form = dynamic_cast<TlistaEgenskaper&>(dialog);
        form.sidStart->setValue(97);
        form.okClick();
        return form.result();
    });

    lista_properties_dialog(page, 10);

    EXPECT_EQ(get_pageSummary(page).sidnummer, 97);
    EXPECT_TRUE(fixture.shown.errors.isEmpty()) << fixture.shown.errors.value(0);
    const ProjectTreeNode* node = projectTree().selected;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->data, page);
    EXPECT_TRUE(isPageImage(node->image));
    const QTreeWidget* tree = main.treeForm()->projektMMTree;
    QTreeWidgetItem* item = tree->findChild<ProjectTreeView*>()->itemOf(node);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(tree->currentItem(), item);
    EXPECT_GT(item->childCount(), 0);
    EXPECT_TRUE(item->isExpanded());
    main.treeForm()->hide();
    setMainWindowWidget(nullptr);
    close_document();
}
