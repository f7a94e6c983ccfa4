// Tests of the IO list editor: which IO rows it lists, OK storing trimmed texts, and pasted or
// emptied cells asking at Cancel and leaving the store unchanged when discarded.
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "support/fresh_project.h"
#include "support/grid_cell_typing.h"
#include "support/recorded_messages.h"
#include "ui/grid_table_view.h"
#include "ui/projectsetup/io_list_editor.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace
{

// Drives the IO list dialog against a project that starts fresh for each test. Rows are seeded in
// the store first, FormShow then loads them into the model, and the test edits through the model
// or the grid before ending with OK or Cancel. Outcomes are read from the dialog's result, the
// recorded question numbers and the rows read back from the store. Rows added after FormShow would
// need another FormShow to be sure of being listed.
struct SymbolState {
    bool aktiv = true;
    bool offline = false;
    int typ = 148;
};

class IoListEditorTest : public FreshProjectTest
{
protected:
    // The symbol is stored first because its row number becomes the IO row's ref_EDS. The IO row
    // itself is active in every case, so only the symbol's state can keep it off the list. Returns
    // the IO row's number, not the symbol's.
    static int addIoRow(
        const SymbolState& s, const QString& plc, const QString& terminal = QStringLiteral("X1"))
    {
        pageSymbol_Memory symbol;
        symbol.aktiv = s.aktiv;
        symbol.offline = s.offline;
        symbol.typ = s.typ;
        symbol.symbolID = QStringLiteral("-K") + plc;
        IOlistTyp io;
        io.aktiv = true;
        io.ref_EDS = add_pageSymbol_Memory(symbol);
        io.IOplint = terminal;
        io.IOplc = plc;
        return add_IOlistTyp(io);
    }
    IoListModel& model() { return *editIOlista().model(); }
    ScopedMessageWindows m_messages;
};

} // namespace

TEST_F(IoListEditorTest, ListsTheRowsOfActiveIoSymbolsByPlcAddress)
{
    // I2 goes in before I1, so the expected order proves sorting rather than store order. The
    // three rows between them each break one condition: inactive, offline, or type 147.
    const int second = addIoRow({}, QStringLiteral("I2"));
    addIoRow({ false, false, 148 }, QStringLiteral("I3"));
    addIoRow({ true, true, 148 }, QStringLiteral("I4"));
    addIoRow({ true, false, 147 }, QStringLiteral("I5"));
    const int first = addIoRow({}, QStringLiteral("I1"));
    editIOlista().FormShow();
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_EQ(model().rows()[0].storeRow, first);
    EXPECT_EQ(model().rows()[1].storeRow, second);
    EXPECT_EQ(model().sortColumn(), 4);
    // A second click on the sorted column sorts it descending.
    model().titleClicked(4);
    EXPECT_EQ(model().rows()[0].storeRow, second);
    // The sorted column reads 4 only while ascending; after the descending sort it is 0.
    EXPECT_EQ(model().sortColumn(), 0);
}

TEST_F(IoListEditorTest, AnEmptyListShowsOneRowThatOkLeavesAlone)
{
    editIOlista().FormShow();
    ASSERT_EQ(model().rowCount(), 1);
    // Store row 0 marks a line with no stored record behind it.
    EXPECT_EQ(model().rows()[0].storeRow, 0);
    EXPECT_FALSE(model().cell(0, 1).isEmpty());
    editIOlista().okClick();
    // No IO row was added, so storing the placeholder line would raise this count to 2.
    EXPECT_EQ(familyRowCount<IOlistTyp>(), 1);
}

TEST_F(IoListEditorTest, OkStoresTrimmedTextsOfEveryListedRow)
{
    const int row = addIoRow({}, QStringLiteral("I1"));
    const int offline = addIoRow({ true, true, 148 }, QStringLiteral("I9"));
    // The offline row is not listed; comparing its whole record shows that OK writes listed rows
    // only.
    const IOlistTyp untouched = get_IOlistTyp(offline);
    editIOlista().FormShow();
    model().setData(model().index(0, 5), QStringLiteral("  Start  "), Qt::EditRole);
    model().setData(model().index(0, 6), QStringLiteral(" Motor on "), Qt::EditRole);
    // Cleared first, so that the 1 below can only come from okClick.
    editIOlista().setResult(0);
    editIOlista().okClick();
    EXPECT_EQ(editIOlista().result(), 1);
    const IOlistTyp io = get_IOlistTyp(row);
    EXPECT_EQ(io.IOsymbol, QStringLiteral("Start"));
    EXPECT_EQ(io.IObeskrivning[0], QStringLiteral("Motor on"));
    EXPECT_EQ(get_IOlistTyp(offline), untouched);
}

TEST_F(IoListEditorTest, PastedOrEmptiedCellsAskAtCancel)
{
    struct Case {
        const char* name;
        bool paste; // else Delete
        int answer;
        int result; // 0: the dialog stays open
        bool stored;
    };
    // Answer 1 stores and closes like OK, 2 discards and closes, 3 keeps the dialog open with
    // nothing stored.
    const Case cases[] = {
        { "paste, discard", true, 2, 2, false },
        { "paste, store", true, 1, 1, true },
        { "paste, stay", true, 3, 0, false },
        { "delete, discard", false, 2, 2, false },
    };
    const int row = addIoRow({}, QStringLiteral("I1"), QStringLiteral("X7"));
    const IOlistTyp before = get_IOlistTyp(row);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The storing case changes the row, so each case starts from the original record, which
        // FormShow then reloads.
        put_IOlistTyp(row, before);
        m_messages.questions.clear();
        m_messages.answer = c.answer;
        TeditIOlista& form = editIOlista();
        form.FormShow();
        GridTableView& grid = *form.ioGrid();
        grid.setCurrentIndex(model().index(0, 3));
        // Both cells are selected because the emptying works on the selection; the pasted text has
        // one tab, hence two fields.
        grid.selectionModel()->select(
            QItemSelection(model().index(0, 3), model().index(0, 4)), QItemSelectionModel::ClearAndSelect);
        if (c.paste) {
            QApplication::clipboard()->setText(QStringLiteral("X8\tQ1.0\r\n"));
            grid.pasteClipboard();
        } else {
            grid.clearSelectedCells();
        }
        form.setResult(0);
        form.cancelClick();
        EXPECT_EQ(m_messages.questions, QList<int> { 43 });
        EXPECT_EQ(form.result(), c.result);
        // The row must differ from its original exactly when the case stores.
        EXPECT_EQ(get_IOlistTyp(row) == before, !c.stored);
    }
}

TEST_F(IoListEditorTest, CtrlEnterInACellTypesTheLineBreakMarker)
{
    addIoRow({}, QStringLiteral("I1"));
    TeditIOlista& form = editIOlista();
    form.FormShow();
    form.show();
    // U+00A4 stands in for the line break, so two typed lines stay one text.
    const QString marked = QStringLiteral("Pump\u00A4start");
    EXPECT_EQ(typeTwoLinesIntoCell(*form.ioGrid(), model().index(0, 6), "Pump", "start"), marked);
    EXPECT_EQ(model().index(0, 6).data().toString(), marked);
    form.hide();
}

TEST_F(IoListEditorTest, CancelWithoutChangesClosesAtOnce)
{
    addIoRow({}, QStringLiteral("I1"));
    editIOlista().FormShow();
    // With the result at 0, the 2 below must come from cancelClick itself.
    editIOlista().setResult(0);
    editIOlista().cancelClick();
    EXPECT_EQ(editIOlista().result(), 2);
    EXPECT_TRUE(m_messages.questions.isEmpty());
}
