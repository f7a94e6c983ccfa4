// The list data table: rows stay aligned in every column through all row operations, the
// loaded-page bookkeeping, and the strict decimal parse of its integer texts.
#include "model/lista_table.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <malloc.h>
#include <limits>
#include <optional>
#include <vector>

namespace
{

class ListaTableTest : public ::testing::Test
{
protected:
    void SetUp() override { listaTables() = ListaTables {}; }
    void TearDown() override { listaTables() = ListaTables {}; }

    // Row `row` as "key1/text5/trans3 slot 2/num7/gravyr line 4", to see every kind of column.
    static QString rowText(int row)
    {
        const ListaTable& t = listaTable();
        return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(t.key(1, row))
            .arg(t.text(5, row), t.trans(3, row)[2])
            .arg(t.num(7, row))
            .arg(t.gravyrText(4, row)[0]);
    }
    // Every row as rowText gives it, separated by blanks.
    static QString rows()
    {
        QStringList all;
        for (int row = 0; row < listaTable().rowCount(); ++row)
            all << rowText(row);
        return all.join(QLatin1Char(' '));
    }
};

} // namespace

TEST_F(ListaTableTest, RowOperationsKeepEveryColumnAligned)
{
    EXPECT_EQ(append_lista_row(), 0);
    EXPECT_EQ(append_lista_row(), 1);
    EXPECT_EQ(append_lista_row(), 2);
    ListaTable& t = listaTable();
    // Columns written only now, after the rows exist, still have a value for every row.
    t.key(1, 2) = 12;
    t.text(5, 0) = QStringLiteral("a");
    t.trans(3, 1)[2] = QStringLiteral("b");
    t.num(7, 2) = 7;
    t.gravyrText(4, 0)[0] = QStringLiteral("g");
    EXPECT_EQ(rowText(0), QStringLiteral("0/a//0/g"));
    EXPECT_EQ(rowText(1), QStringLiteral("0//b/0/"));
    EXPECT_EQ(rowText(2), QStringLiteral("12///7/"));

    insert_lista_row(1);
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(rowText(1), QStringLiteral("0///0/"));
    EXPECT_EQ(rowText(2), QStringLiteral("0//b/0/"));
    EXPECT_EQ(rowText(3), QStringLiteral("12///7/"));

    swap_lista_rows(0, 3);
    EXPECT_EQ(rowText(0), QStringLiteral("12///7/"));
    EXPECT_EQ(rowText(3), QStringLiteral("0/a//0/g"));
    swap_lista_rows(2, 2); // the same row: unchanged
    swap_lista_rows(2, 4); // past the rows: nothing
    swap_lista_rows(-1, 2);
    EXPECT_EQ(rowText(2), QStringLiteral("0//b/0/"));

    delete_lista_row(0);
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(rowText(0), QStringLiteral("0///0/"));
    EXPECT_EQ(rowText(2), QStringLiteral("0/a//0/g"));

    // Appended rows are empty in every column, also in those that hold values elsewhere.
    EXPECT_EQ(append_lista_row(), 3);
    EXPECT_EQ(rowText(3), QStringLiteral("0///0/"));

    t.truncate(1);
    EXPECT_EQ(t.rowCount(), 1);
    EXPECT_EQ(rowText(0), QStringLiteral("0///0/"));
}

// The generators write every field of every row, most of them empty: a column keeps rows only
// up to its last written cell, and the row operations keep each value in its row across that end.
TEST_F(ListaTableTest, RowOperationsKeepValuesAcrossTheLastWrittenRowOfAColumn)
{
    ListaTable& t = listaTable();
    for (int i = 0; i < 5; ++i)
        append_lista_row();
    t.setText(5, 1, QStringLiteral("a"));
    t.setNum(7, 0, 7);
    // Empty values past a column's written rows: nothing to keep.
    t.setKey(1, 3, 0);
    t.setTrans(3, 2, translationArray15 {});
    t.setGravyrText(4, 4, translationArray15 {});
    EXPECT_EQ(rows(), QStringLiteral("0///7/ 0/a//0/ 0///0/ 0///0/ 0///0/"));
    swap_lista_rows(1, 4); // into a row past the text column's written rows
    EXPECT_EQ(rows(), QStringLiteral("0///7/ 0///0/ 0///0/ 0///0/ 0/a//0/"));
    swap_lista_rows(2, 3);
    insert_lista_row(0);
    EXPECT_EQ(rows(), QStringLiteral("0///0/ 0///7/ 0///0/ 0///0/ 0///0/ 0/a//0/"));
    delete_lista_row(1);
    EXPECT_EQ(rows(), QStringLiteral("0///0/ 0///0/ 0///0/ 0///0/ 0/a//0/"));
    // An empty value in a written row replaces what the row held.
    t.setText(5, 4, QString());
    t.setKey(1, 4, 3);
    EXPECT_EQ(rowText(4), QStringLiteral("3///0/"));
    t.truncate(2);
    EXPECT_EQ(append_lista_row(), 2);
    EXPECT_EQ(rows(), QStringLiteral("0///0/ 0///0/ 0///0/"));
}

// A new row order moves every column's cells with their rows, also in columns written only in
// some rows, and a column never written stays empty.
TEST_F(ListaTableTest, ANewRowOrderMovesEveryColumnWithItsRows)
{
    ListaTable& t = listaTable();
    for (int i = 0; i < 6; ++i)
        append_lista_row();
    for (int row = 0; row < 6; ++row)
        t.setKey(1, row, row + 1);
    t.setText(5, 1, QStringLiteral("b"));
    t.setNum(7, 3, 4);
    t.trans(3, 0)[2] = QStringLiteral("a");
    t.gravyrText(4, 5)[0] = QStringLiteral("f");
    // Two cycles (0 -> 3 -> 5, 1 <-> 4) and a row that stays (2).
    const std::vector<int> order { 3, 4, 2, 5, 1, 0 };
    t.permuteRows(order);
    EXPECT_EQ(rows(), QStringLiteral("4///4/ 5///0/ 3///0/ 6///0/f 2/b//0/ 1//a/0/"));
}

TEST_F(ListaTableTest, ClearingForgetsTheLoadedPageAndCountsRowsByKindAndNumber)
{
    ListaTable& t = listaTable();
    for (const char* number : { "5", "-1", "0", "x", "" }) {
        const int row = append_lista_row();
        t.text(0, row) = QString::fromLatin1(number);
        t.key(1, row) = row < 2 ? kListaKindPartsSupplier : kListaKindPartsItem;
    }
    EXPECT_EQ(count_lista_rows_of_kind(kListaKindPartsSupplier), 2);
    EXPECT_EQ(count_lista_rows_of_kind(kListaKindPartsItem), 3);
    EXPECT_EQ(count_lista_numbered_rows(), 2); // "5" and "0"

    set_lista_loaded(4, 17);
    listaTables().lista_rowCountA = 3;
    append_lista73_row();
    clear_listaTable();
    EXPECT_EQ(t.rowCount(), 0);
    EXPECT_EQ(listaTables().lista_loadedPageID, 0);
    EXPECT_EQ(listaTables().lista_rowCountA, 0);
    EXPECT_EQ(listaTables().listaTable73.rowCount(), 1); // the second table is emptied apart
    clear_listaTable73();
    EXPECT_EQ(listaTables().listaTable73.rowCount(), 0);
}

TEST_F(ListaTableTest, DecimalTextsAreOnlyWhatAnIntegerConversionWrites)
{
    struct Case {
        const char* text;
        std::optional<qint32> value;
    };
    const Case cases[] = {
        { "0", 0 }, { "123", 123 }, { "-45", -45 }, { "2147483647", 2147483647 },
        { "-2147483648", std::numeric_limits<qint32>::min() }, { "2147483648", std::nullopt },
        { "", std::nullopt }, { "-", std::nullopt }, { "+1", std::nullopt }, { " 1", std::nullopt },
        { "1 ", std::nullopt }, { "1.5", std::nullopt }, { "12345678901", std::nullopt },
        { "\xd9\xa3", std::nullopt }, // an Arabic-Indic digit three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_lista_decimal(QString::fromUtf8(c.text)), c.value);
    }
}

// A translated cell gives back every slot as written, whatever the order of the writes: a
// slot that held the base text keeps it when the base text changes afterwards, and a slot
// that gains or loses a text of its own leaves the others as they were.
TEST(ListaTransCellTest, EverySlotReadsBackAsWrittenInAnyOrder)
{
    struct Write {
        int slot;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Write> writes;
    };
    const Case cases[] = {
        { "base, then the base text in slot 3 and a translation in slot 7",
            { { 0, "Motor" }, { 3, "Motor" }, { 7, "Moteur" } } },
        { "slots before the base text, then a new base text",
            { { 5, "Motor" }, { 0, "Motor" }, { 9, "Motore" }, { 0, "Drive" } } },
        { "a translation emptied again and the base text written over a translation",
            { { 0, "Motor" }, { 2, "Moteur" }, { 15, "Mootori" }, { 2, "" }, { 15, "Motor" } } },
        { "every slot its own text, then the base text changed",
            { { 0, "a" }, { 1, "b" }, { 2, "c" }, { 3, "d" }, { 4, "e" }, { 5, "f" }, { 6, "g" }, { 7, "h" },
                { 8, "i" }, { 9, "j" }, { 10, "k" }, { 11, "l" }, { 12, "m" }, { 13, "n" }, { 14, "o" },
                { 15, "p" }, { 0, "q" }, { 8, "q" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListaTransCell cell;
        translationArray15 expected;
        for (const Write& w : c.writes) {
            cell[w.slot] = QString::fromUtf8(w.text);
            expected[size_t(w.slot)] = QString::fromUtf8(w.text);
        }
        EXPECT_EQ(cell.toArray(), expected);
        const ListaTransCell copy = cell;
        for (int s = 0; s < kTranslationSlots; ++s)
            EXPECT_EQ(copy[s], expected[size_t(s)]) << "slot " << s;
        ListaTransCell assigned;
        assigned.assign(expected);
        EXPECT_EQ(assigned.toArray(), expected);
    }
}

// The heap's blocks in use, in MiB.
static double heapInUseMiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Emptied, the tables keep the room their rows took for the next list; released (a project's
// close), they give it back, and both tables are empty and hold no page.
TEST_F(ListaTableTest, ReleasedTablesGiveTheRoomOfTheirRowsBack)
{
    const double before = heapInUseMiB();
    for (ListaTable* table : { &listaTable(), &listaTables().listaTable73 }) {
        for (int row = 0; row < 200000; ++row) {
            table->appendRow();
            table->setKey(1, row, row + 1);
            table->setText(1, row, QStringLiteral("row"));
        }
    }
    set_lista_loaded(4, 1300);
    clear_listaTable();
    clear_listaTable73();
    const double emptied = heapInUseMiB();
    release_lista_tables();
    const double released = heapInUseMiB();
    EXPECT_GT(emptied - before, 4.0); // the room of 400,000 rows of a key and a text
    EXPECT_LT(released - before, 1.0);
    EXPECT_EQ(listaTable().rowCount(), 0);
    EXPECT_EQ(listaTables().listaTable73.rowCount(), 0);
    EXPECT_EQ(listaTables().lista_loadedPageID, 0);
}
