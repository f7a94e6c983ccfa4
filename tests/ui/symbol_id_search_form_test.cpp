// The object ID search window: wildcard filtering and sorting of the listed symbols, the kind
// filter and the details of the selected symbol, a picker double click that reaches the dialog
// that opened the window and no other, and the window's size and place.
#include "editor/symbol_dialog_fixture.h"
#include "formats/library/search_table.h"
#include "formats/library/symbol_id_search.h"
#include "support/grid_typing.h"
#include "ui/dialogs/search_commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace
{

class SymbolIdSearchTest : public SymbolDialogTest
{
protected:
    void TearDown() override
    {
        destroySymbolIDsearch();
        searchTable_delete_kind(-1);
        SymbolDialogTest::TearDown();
    }
    void placeContacts(std::initializer_list<const char*> ids)
    {
        const qint32 bib = addLibrarySymbol(140, standardElements());
        int x = 100000;
        for (const char* id : ids) {
            TeditSymbolModel& d = openNew(140, bib, QString::fromLatin1(id), x += 50000);
            ASSERT_TRUE(tryckOK(d)) << id;
        }
    }
    static QStringList listedIds(const TsymbolIDsearch& w)
    {
        QStringList ids;
        for (int r = 0; r < w.dataGrid->rowCount(); ++r)
            ids << w.dataGrid->item(r, 3)->text();
        return ids;
    }
};

TEST_F(SymbolIdSearchTest, PatternsFilterAndHeadingsSortTheSymbols)
{
    placeContacts({ "K2", "K10", "Q1", "K1" });
    show_searchMode();
    TsymbolIDsearch& w = symbolIDsearch();
    EXPECT_TRUE(w.showCombo->isEnabled());
    EXPECT_EQ(listedIds(w), (QStringList { "K1", "K10", "K2", "Q1" }));
    // Two letters and "?": one more character, case ignored.
    w.filterGrid->item(0, 2)->setText(QStringLiteral("k?"));
    w.apply_filter(-1);
    EXPECT_EQ(listedIds(w), (QStringList { "K1", "K2" }));
    // The same heading twice reverses the order; the selected row stays selected.
    w.dataGrid->selectRow(0);
    w.sortBy(3);
    EXPECT_EQ(listedIds(w), (QStringList { "K2", "K1" }));
    EXPECT_EQ(w.dataGrid->item(w.dataGrid->currentRow(), 3)->text(), QStringLiteral("K1"));
    // Another mode and back: the patterns typed for the symbols come back.
    w.showCombo->setCurrentIndex(2);
    Q_EMIT w.showCombo->activated(2);
    EXPECT_EQ(w.filterGrid->columnCount(), 6);
    w.showCombo->setCurrentIndex(0);
    Q_EMIT w.showCombo->activated(0);
    EXPECT_EQ(w.filterGrid->item(0, 2)->text(), QStringLiteral("k?"));
}

// A pattern filters the list a moment after it is typed, while its cell is still being edited.
TEST_F(SymbolIdSearchTest, APatternFiltersWhileItIsTyped)
{
    placeContacts({ "K2", "Q1", "K1" });
    show_searchMode();
    TsymbolIDsearch& w = symbolIDsearch();
    w.show();
    ASSERT_TRUE(type_in_cell(w.filterGrid, 0, 2, QStringLiteral("q*")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return listedIds(w) == QStringList { "Q1" }; }));
    EXPECT_NE(w.filterGrid->indexWidget(w.filterGrid->model()->index(0, 2)), nullptr); // still editing
    w.hide();
}

TEST_F(SymbolIdSearchTest, APickGoesOnlyToTheDialogThatOpenedThePicker)
{
    placeContacts({ "K1", "K2" });
    int firstCalls = 0;
    int secondCalls = 0;
    SymbolIDPick picked;
    show_modeEditSymbol(0, true, [&](const SymbolIDPick&) { ++firstCalls; });
    // A second dialog opens the picker: the first one no longer receives picks.
    show_modeEditSymbol(0, true, [&](const SymbolIDPick& p) {
        ++secondCalls;
        picked = p;
    });
    TsymbolIDsearch& w = symbolIDsearch();
    EXPECT_FALSE(w.showCombo->isEnabled());
    ASSERT_EQ(w.dataGrid->rowCount(), 2);
    w.activateRow(1, 3);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(picked.symbolID, QStringLiteral("K2"));
    EXPECT_EQ(picked.installation, QStringLiteral("=P1"));
    EXPECT_FALSE(w.isVisible());
    // Opened by a command, the window is no picker and reaches neither dialog.
    show_searchMode();
    w.activateRow(0, 3);
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(SymbolIdSearchTest, TheKindFilterAndTheDetailsFollowTheSelectedSymbol)
{
    placeContacts({ "K1" });
    const qint32 contact
        = addLibrarySymbol(141, { libElement(120, QStringLiteral("13"), QStringLiteral("in")) });
    TeditSymbolModel& d = openNew(141, contact, QStringLiteral("K1"), 400000);
    ASSERT_TRUE(tryckOK(d));
    show_searchMode();
    TsymbolIDsearch& w = symbolIDsearch();
    ASSERT_EQ(w.dataGrid->rowCount(), 2);
    // The kind filter lists the contacts alone; "all" lists every kind again.
    w.filterKind(141);
    EXPECT_EQ(w.filterGrid->item(0, 3)->text(), symbolIDsearch_type_name(141));
    ASSERT_EQ(w.dataGrid->rowCount(), 1);
    w.filterKind(0);
    EXPECT_EQ(w.dataGrid->rowCount(), 2);
    // Details show only while asked for, with the tabs of the selected symbol's kind.
    w.dataGrid->selectRow(0);
    EXPECT_FALSE(w.pageControl->isVisibleTo(&w));
    w.visaDetalj->setChecked(true);
    ASSERT_TRUE(w.pageControl->isVisibleTo(&w));
    const int selected = w.dataGrid->item(w.dataGrid->currentRow(), 0)->text().toInt();
    const bool isContact = searchTable().rows[size_t(selected - 1)].col[7] == QStringLiteral("141");
    EXPECT_EQ(w.pageControl->isTabVisible(1), !isContact); // mirror contacts of the coil
    EXPECT_TRUE(w.pageControl->isTabVisible(0));
    EXPECT_GE(w.detailGrids[0]->rowCount(), 1);
    // Another show mode hides them.
    w.showCombo->setCurrentIndex(2);
    Q_EMIT w.showCombo->activated(2);
    EXPECT_FALSE(w.pageControl->isVisibleTo(&w));
    EXPECT_FALSE(w.visaDetalj->isVisibleTo(&w));
}

TEST(SymbolIdSearchPick, TheDesignationSplitsAtTheTerminalSign)
{
    struct Case {
        const char* id;
        const char* symbolID;
        const char* terminal;
        bool set;
    };
    const Case cases[] = { { "X1:5", "X1", "5", true }, { "K3", "K3", "", true }, { "-", "", "", false } };
    for (const Case& c : cases) {
        SearchTableRow row;
        row.col[1] = QStringLiteral(" =P1 ");
        row.col[3] = QString::fromLatin1(c.id);
        const SymbolIDPick pick = symbolIDsearch_pick_of(row);
        EXPECT_EQ(pick.installation, QStringLiteral("=P1"));
        EXPECT_EQ(pick.symbolID, QString::fromLatin1(c.symbolID)) << c.id;
        EXPECT_EQ(pick.plintNummer, QString::fromLatin1(c.terminal)) << c.id;
        EXPECT_EQ(pick.symbolIDSet, c.set) << c.id;
    }
}

} // namespace

// The page list sorts its page numbers by value; the pattern row shows whole at the window's
// smallest size; a window that was a dialog's picker opens again where the user left it.
TEST_F(SymbolIdSearchTest, PagesSortByNumberThePatternsShowAndTheWindowKeepsItsPlace)
{
    for (const int number : { 2, 10, 1, 11 }) {
        pageSummary page;
        page.aktiv = true;
        page.typ = 1;
        page.sidnummer = number;
        addRecord(page);
    }
    show_searchMode();
    TsymbolIDsearch& w = symbolIDsearch();
    w.showCombo->setCurrentIndex(2);
    Q_EMIT w.showCombo->activated(2);
    QStringList numbers;
    for (int r = 0; r < w.dataGrid->rowCount(); ++r)
        numbers << w.dataGrid->item(r, 4)->text();
    EXPECT_EQ(numbers, (QStringList { "1", "2", "10", "11" }));

    w.resize(w.minimumSize());
    QCoreApplication::processEvents();
    const QRect pattern = w.filterGrid->visualItemRect(w.filterGrid->item(0, 0));
    EXPECT_LE(pattern.bottom(), w.filterGrid->viewport()->rect().bottom());

    // Picked for a dialog, moved, closed: the search command shows it where it was.
    QDialog dialog;
    dialog.open();
    show_modeEditSymbol(0, true, [](const SymbolIDPick&) {});
    w.move(300, 200);
    const QPoint place = w.pos();
    w.hide();
    dialog.reject();
    show_searchMode();
    EXPECT_EQ(w.pos(), place);
}
