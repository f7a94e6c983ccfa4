// Tests of the list page properties dialog: the refusals of OK (taken page number, a list
// type the designation already has, no list type, an unknown drawing header) that leave the
// page and the designations as they were, and what a stored change asks of the list.
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library_fixture.h"
#include "lists/lista_sort.h"
#include "model/bib_id.h"
#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "support/fresh_project.h"
#include "support/page_rows.h"
#include "support/project_library.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/translation_languages.h"
#include "ui/dialogs/search_commands.h"
#include "ui/dialogs/symbol_id_search_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/modal_runner.h"
#include "ui/pages/list_page_properties_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Runs the dialog on a fresh project with one installation and three pages: the list under test,
// number 5 of type 10, and two neighbours for its edits to collide with. A test changes the stored
// page or the project, calls show() to load the dialog from them, edits the widgets, and calls
// okClick() itself. It then reads the result, the recorded messages and the stored page.
class ListPagePropertiesTest : public FreshProjectTest
{
protected:
    void SetUp() override
    {
        FreshProjectTest::SetUp();
        // The name of list type 11, which the refusal of an already used type must quote as its
        // text1.
        doc().projectSetting.projektPageNameArray[11][0] = QStringLiteral("Parts list");
        m_inst = create_installation_by_name(QStringLiteral("=A1"));
        m_list = addTestPage({ m_inst, 0, 0, 5, 10, 40 });
        // Page 6 holds the number, and page 7 the list type 11, that the refusal cases try to
        // take.
        addTestPage({ m_inst, 0, 0, 6, 1 });
        addTestPage({ m_inst, 0, 0, 7, 11 });
        show();
    }
    void TearDown() override
    {
        // The drawing header's search window goes before the application does.
        destroySearchSymbib();
        FreshProjectTest::TearDown();
    }
    TlistaEgenskaper& form() { return listaEgenskaper(); }
    // Loads the dialog from the stored page m_list, dropping edits left in its widgets by an
    // earlier case. The result is set to 0 last, so a later 1 can only come from the OK that
    // follows.
    void show()
    {
        form().pageFilID = m_list;
        form().fillListTypes();
        ASSERT_TRUE(form().FormShow());
        form().setResult(0);
    }

    int m_inst = 0;
    int m_list = 0;
    ScopedMessageWindows m_messages;
};

} // namespace

TEST_F(ListPagePropertiesTest, RefusalsLeaveThePageAndTheDesignationsAsTheyWere)
{
    struct Case {
        const char* name;
        std::function<void(TlistaEgenskaper&)> edit;
        int error;
        QString text1;
    };
    const Case cases[] = {
        { "page number of another page",
            [](TlistaEgenskaper& f) {
                f.location->setCurrentText(QStringLiteral("+NEW"));
                f.sidStart->setValue(6);
                // Emptied again, so the page stands under the same designation as page 6, and
                // number 6 is taken there.
                f.location->setCurrentText(QString());
            },
            26, {} },
        { "list type the designation already has",
            [](TlistaEgenskaper& f) { f.listTyp->setCurrentIndex(TlistaEgenskaper::itemOfListType(11)); }, 41,
            QStringLiteral("Parts list") },
        { "no list type chosen, with a new location typed",
            [](TlistaEgenskaper& f) {
                // The new location is typed so that an OK which created it before finding the
                // missing list type would show up in the count of location rows.
                f.location->setCurrentText(QStringLiteral("+NEW"));
                f.listTyp->setCurrentIndex(-1);
            },
            347, {} },
        { "unknown drawing header, with a new location typed",
            [](TlistaEgenskaper& f) {
                f.location->setCurrentText(QStringLiteral("+NEW"));
                // Set directly, since the choose button could only give a header that a library
                // holds.
                f.ph_bibID = 99;
            },
            222, {} },
    };
    // Taken once before the loop, so every refusal is measured against the same page, and a change
    // let through by one case also fails the later ones.
    const pageSummary before = get_pageSummary(m_list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        // Leaves just this case's messages, so the comparison below also fails if a refusal
        // reports two errors.
        m_messages.errors.clear();
        c.edit(form());
        form().okClick();
        EXPECT_EQ(m_messages.errors, QList<int> { c.error });
        if (!c.text1.isEmpty()) {
            EXPECT_EQ(errorMsg().text1, c.text1);
        }
        EXPECT_EQ(form().result(), 0);
        EXPECT_EQ(get_pageSummary(m_list), before);
        EXPECT_EQ(familyRowCount<locSummary>(), 1) << "no location was created";
    }
}

TEST_F(ListPagePropertiesTest, StoredChangesSayWhetherTheListIsGeneratedOrSortedAgain)
{
    struct Case {
        const char* name;
        std::function<void(TlistaEgenskaper&)> edit;
        bool skapa;
        bool sort;
    };
    // The cases build on each other, because each OK stores its change: "nothing" starts from the
    // sort key 2 that the first case stored, and the last case changes the type of a page already
    // moved to +L2.
    const Case cases[] = {
        { "only a sort key", [](TlistaEgenskaper& f) { f.sortBox[0]->setCurrentIndex(2); }, false, true },
        { "nothing", [](TlistaEgenskaper&) {}, false, false },
        { "a new location",
            [](TlistaEgenskaper& f) {
                f.location->setCurrentText(QStringLiteral("+L2"));
                // A sort key changes here too, yet only generating is asked for: skapaNeed is true
                // and sortNeed stays false.
                f.sortBox[1]->setCurrentIndex(1);
            },
            true, false },
        { "another list type",
            [](TlistaEgenskaper& f) { f.listTyp->setCurrentIndex(TlistaEgenskaper::itemOfListType(12)); },
            true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show();
        c.edit(form());
        form().okClick();
        ASSERT_EQ(form().result(), 1);
        EXPECT_EQ(form().skapaNeed, c.skapa);
        EXPECT_EQ(form().sortNeed, c.sort);
    }
    // Read after all four cases, so it shows their sum: type 12 from the last, +L2 from the third,
    // and sort key 2 from the first, kept through the change of type.
    const pageSummary page = get_pageSummary(m_list);
    EXPECT_EQ(page.typ, 12);
    EXPECT_EQ(page.lista_Antal, 0);
    EXPECT_EQ(get_locSummary_name(page.loc_Ref), QStringLiteral("+L2"));
    EXPECT_EQ(page.lista_Sort_1, 2);
    EXPECT_TRUE(doc().modified);
}

// The sort boxes offer the names of the page's list type's keys after "no sorting" and select
// the stored keys by their index.
// The installation, location and function stand after the project's signs of their kinds, as
// the project settings give them when the dialog shows.
TEST_F(ListPagePropertiesTest, TheDesignationBoxesStandAfterTheProjectsSigns)
{
    // All four signs differ, so a label that took the wrong one is caught; the "%" of sign_sID
    // must appear on none of the three.
    projectSetting_Memory& p = doc().projectSetting;
    p.sign_inst = QStringLiteral("§");
    p.sign_loc = QStringLiteral("@");
    p.sign_sID = QStringLiteral("%");
    p.sign_func = QStringLiteral("&");
    show();
    QStringList signs;
    // A missing or hidden label adds a placeholder instead of being skipped, so the other signs
    // keep their places in the comparison. isHidden() asks about the label itself, whether or not
    // its window is on screen.
    for (const QLabel* sign : { form().A1, form().A2, form().A3 })
        signs << (sign && !sign->isHidden() ? sign->text() : QStringLiteral("<hidden>"));
    EXPECT_EQ(signs, QStringList({ "§", "@", "&" }));
}

TEST_F(ListPagePropertiesTest, SortBoxesNameTheKeysOfTheListType)
{
    pageSummary page = get_pageSummary(m_list);
    page.lista_Sort_1 = 2;
    page.lista_Sort_2 = 8;
    put_pageSummary(m_list, page, false);
    // The language is set before show(), which fills the boxes, and put back straight after it, so
    // a failed assertion further down cannot leave it set for other tests.
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    show();
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
    // "No sorting" takes index 0, so key n stands at index n: the stored 2 and 8 select items 2
    // and 8, the latter being the last of nine.
    ASSERT_EQ(form().sortBox[0]->count(), 1 + 8);
    EXPECT_EQ(form().sortBox[0]->currentText(), QStringLiteral("To designation and connection"));
    EXPECT_EQ(form().sortBox[1]->currentText(), QStringLiteral("To connection"));
    EXPECT_EQ(form().sortBox[2]->currentIndex(), 0);
}

// The terminal and cable lists offer, after their named keys, the key that puts the numbers of
// their designations in order, which a new list of theirs is sorted by.
TEST_F(ListPagePropertiesTest, TerminalAndCableListsOfferTheirKeyOfNumbersInOrder)
{
    struct Case {
        qint32 type;
        int key;
        const char* text;
    };
    const Case cases[] = {
        { 16, kListaSortKeyTerminalsInOrder, "Terminal and connection, numbers in order" },
        { 12, kListaSortKeyCablesInOrder, "Cable designation, numbers in order" },
    };
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    // The new pages get numbers 20 and 21, clear of the fixture's 5 to 7.
    int number = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_list = addTestPage({ m_inst, 0, 0, number++, c.type });
        pageSummary page = get_pageSummary(m_list);
        page.lista_Sort_1 = c.key;
        put_pageSummary(m_list, page, false);
        show();
        // The key for numbers in order is the last one offered, so the box holds that many items
        // plus "no sorting".
        ASSERT_EQ(form().sortBox[0]->count(), 1 + c.key);
        EXPECT_EQ(form().sortBox[0]->currentIndex(), c.key);
        EXPECT_EQ(form().sortBox[0]->currentText(), QString::fromLatin1(c.text));
        EXPECT_EQ(form().sortBox[1]->itemText(c.key), QString::fromLatin1(c.text));
    }
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
}

// The choose button lists the library's drawing headers made for the page's list type and takes
// the one picked.
TEST_F(ListPagePropertiesTest, TheChooseButtonPicksAHeaderOfTheListType)
{
    installSymbibSlotAccess();
    makeLibrary(1);
    symbolBib_v200 connections = newHeader(symbibTyp_drawingHeader, QStringLiteral("CONNECTIONS"));
    // Equals the list type of the page under test; the other header gets 14 and so must not be
    // listed.
    connections.info_symID = 10;
    const qint32 picked = bibID_make(1, addObject(1, connections));
    symbolBib_v200 revisions = newHeader(symbibTyp_drawingHeader, QStringLiteral("REVISIONS"));
    revisions.info_symID = 14;
    addObject(1, revisions);
    QTemporaryDir libraries;
    ASSERT_FALSE(link_saved_library(libraries.path(), QStringLiteral("heads")).isEmpty());
    show();

    // Stays -1 if the search window never opens, which tells that apart from an empty list at 0.
    int listed = -1;
    ScopedModalHandler handler([&](QDialog& d) {
        auto* search = qobject_cast<TsearchSymbib*>(&d);
        if (!search)
            return 2;
        const std::vector<int>& rows = search->model().rows();
        listed = int(rows.size());
        // A grid row is not an index into the entries: rows() gives the entry behind each row, and
        // the grid is selected by the row.
        for (int r = 0; r < int(rows.size()); ++r)
            if (symbib_search_lists().entries[size_t(rows[size_t(r)])].bibID == picked)
                search->dataGrid()->selectRow(r);
        search->okClick();
        return search->result();
    });
    form().bb0Click();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(form().ph_bibID, picked);
    EXPECT_EQ(form().ph_bibIDcap->text(), QStringLiteral("CONNECTIONS"));
    symbib_reset_slot(1);
}

// The descriptions and the own texts are kept per translation language: their marks show while
// the project has languages.
TEST_F(ListPagePropertiesTest, TheTranslatedTextsAreMarkedWhileTheProjectHasLanguages)
{
    // The languages are on first and off second, so the second pass also shows that marks once
    // shown are hidden again.
    for (const bool languages : { true, false }) {
        SCOPED_TRACE(languages);
        setProjectLanguages(languages);
        show();
        for (QLabel* mark : { form().sh_t1, form().sh_t2, form().sh_t3 })
            EXPECT_EQ(!mark->isHidden(), languages) << mark->objectName().toStdString();
    }
}

TEST_F(ListPagePropertiesTest, AnInactivePageIsNotShown)
{
    pageSummary page = get_pageSummary(m_list);
    page.aktiv = false;
    put_pageSummary(m_list, page, false);
    form().pageFilID = m_list;
    EXPECT_FALSE(form().FormShow());
    // Page number 0 stands for no page, and the dialog declines it in the same way as the inactive
    // one.
    form().pageFilID = 0;
    EXPECT_FALSE(form().FormShow());
}

// The page search that the number's button opens goes when the dialog closes, by OK or Cancel.
TEST_F(ListPagePropertiesTest, ThePageSearchGoesWithTheDialog)
{
    for (const int answer : { 1, 2 }) {
        SCOPED_TRACE(answer);
        bool opened = false;
        ScopedModalHandler handler([&](QDialog& d) {
            if (&d != &form())
                return 2;
            form().findChild<QToolButton*>(QStringLiteral("BitBtn1"))->click();
            // Noted while the dialog is still open, since the search window must be gone by the
            // time showCentred() returns.
            opened = symbolIDsearch().isVisible();
            return answer;
        });
        form().showCentred();
        EXPECT_TRUE(opened);
        EXPECT_FALSE(symbolIDsearch().isVisible());
    }
    // Closing the dialog only hides the search window, so it is destroyed here.
    destroySymbolIDsearch();
}
