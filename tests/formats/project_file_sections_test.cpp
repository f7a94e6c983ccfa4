// The section layouts against the store's columns: every column is carried once with the
// right item kind, and the families whose file order differs from the store follow the file.
#include "formats/project_file_sections.h"
#include "model/column_store.h"
#include "model/project_document.h"
#include "platform/byte_stream.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace
{

// Compares the tables that describe each section with the columns of the live store, then sends
// two sections through the writer and the reader to check what the tables lead to. The layout
// tests only look up columns through doc() and need no rows. The two round-trip tests fill the
// global store, write one section to memory, clear the store and read the section back, so they
// clear it before and after use. Looking up a family that has no section throws, which ends the
// test at once instead of letting it go on with a wrong layout.
const SectionLayout& sectionOf(StoreFamily family)
{
    for (const SectionLayout& s : projectFileSections())
        if (s.family == family)
            return s;
    throw std::logic_error("no section");
}

// The field names of the section's items in file order (array elements as name[k], slots as
// name/s), as the store names the columns.
QStringList fileOrder(StoreFamily family, int count)
{
    const columnTable& table = doc().store.table(family);
    QStringList names;
    for (const FileItem& item : sectionOf(family).items) {
        // Stops after as many names as the case lists, so a case can check just the beginning of a
        // long section.
        if (names.size() == count)
            break;
        // Items without a column hold a place in the file only. They still get a name, so that
        // they count in the order.
        if (item.column < 0) {
            names << QStringLiteral("(reserved)");
            continue;
        }
        const ColumnInfo& info = table.column(item.column);
        QString name = QString::fromLatin1(info.field);
        // Element 0 gets no index, so it looks like a plain field. Element 1 of textRad in slot 0
        // becomes "textRad[1]/0".
        if (info.element > 0)
            name += QStringLiteral("[%1]").arg(info.element);
        if (info.slot >= 0)
            name += QStringLiteral("/%1").arg(info.slot);
        names << name;
    }
    return names;
}

} // namespace

// Every column of every family is read exactly once: from an item of its kind, as a column
// the file does not carry, or as a GUID made at reading.
void expectEveryColumnOnceWithItsKind(const std::vector<SectionLayout>& sections)
{
    ASSERT_EQ(sections.size(), 22u);
    int index = 0;
    for (const SectionLayout& section : sections) {
        SCOPED_TRACE(storeFamilyName(section.family));
        // The sections must come in the same order as the store's families, so one running index
        // serves both lists.
        EXPECT_EQ(section.family, allStoreFamilies()[index++]);
        EXPECT_EQ(section.tag, storeFamilySectionTag(section.family));
        const columnTable& table = doc().store.table(section.family);
        // Counts instead of marking, so that a column carried twice is found as well as one that
        // is missing.
        std::map<int, int> carried; // column -> times
        auto expectKind = [&](int column, ColumnKind kind) {
            // Column 0 is the row's flag, which the file stores ahead of the items, so no item may
            // name it. A failed ASSERT leaves only this lambda; the loop goes on with the next
            // item.
            ASSERT_GT(column, 0);
            ASSERT_LT(column, table.columnCount());
            ++carried[column];
            // This tells only text from non-text. The cases for flags and integers check the exact
            // kind themselves after the call.
            if (kind == ColumnKind::Text)
                EXPECT_EQ(table.column(column).kind, ColumnKind::Text) << column;
            else
                EXPECT_NE(table.column(column).kind, ColumnKind::Text) << column;
        };
        for (const FileItem& item : section.items) {
            switch (item.kind) {
            case FileItemKind::Flag:
            case FileItemKind::SpareFlag:
                expectKind(item.column, ColumnKind::Boolean);
                EXPECT_EQ(table.column(item.column).kind, ColumnKind::Boolean) << item.column;
                break;
            case FileItemKind::Integer:
            case FileItemKind::LowByte:
            case FileItemKind::ProjectId:
                expectKind(item.column, ColumnKind::Integer);
                EXPECT_EQ(table.column(item.column).kind, ColumnKind::Integer) << item.column;
                break;
            case FileItemKind::Text:
            case FileItemKind::DateText:
            case FileItemKind::PageNumber:
                expectKind(item.column, ColumnKind::Text);
                EXPECT_EQ(table.column(item.column).slot, -1) << item.column;
                break;
            case FileItemKind::SlotText:
                expectKind(item.column, ColumnKind::Text);
                EXPECT_EQ(table.column(item.column).slot, item.slot) << item.column;
                break;
            // One item stands for two neighbouring columns, and both have to be counted or the
            // second would look missing.
            case FileItemKind::JumpMarkPair:
                expectKind(item.column, ColumnKind::Integer);
                expectKind(item.column + 1, ColumnKind::Integer);
                break;
            case FileItemKind::Arrows:
                // The arrows fill the 400 columns after the item's own column. That column is not
                // counted here.
                for (int k = 1; k <= 400; ++k)
                    expectKind(item.column + k, ColumnKind::Integer);
                break;
            case FileItemKind::Reserved:
            case FileItemKind::IgnoredFlag:
                EXPECT_EQ(item.column, -1);
                break;
            }
        }
        // Columns that the file leaves out must be listed by the layout. A new store column that
        // nobody added to a layout therefore fails the check below.
        for (int column : section.unstoredColumns)
            ++carried[column];
        if (section.newGuidColumn >= 0) {
            ++carried[section.newGuidColumn];
            EXPECT_EQ(QString::fromLatin1(table.column(section.newGuidColumn).field), QStringLiteral("guid"));
        }
        // Looking up a missing column adds it to the map with a count of 0, so after this loop the
        // map has an entry for every column from 1 up.
        for (int column = 1; column < table.columnCount(); ++column)
            EXPECT_EQ(carried[column], 1) << "column " << column;
        // Given those entries, the size can differ only if something named column 0 or a column
        // beyond the table, which the loop above would not notice.
        EXPECT_EQ(int(carried.size()), table.columnCount() - 1);
    }
}

TEST(ProjectFileSections, EverySectionCarriesEachColumnOnceWithItsKind)
{
    expectEveryColumnOnceWithItsKind(projectFileSections());
}

TEST(ProjectFileSections, EveryEarlierVersion2LayoutCarriesEachColumnOnce)
{
    // Each pair is minor and build, so { 1, 4 } stands for 2.1.4. These layouts must account for
    // the same store columns as the current one, with those an older file lacks listed as not
    // stored.
    const std::pair<int, int> versions[] = { { 0, 0 }, { 0, 3 }, { 0, 4 }, { 0, 5 }, { 0, 6 }, { 1, 4 },
        { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 4 }, { 2, 5 }, { 3, 0 }, { 3, 1 } };
    for (const auto& [minor, build] : versions) {
        SCOPED_TRACE(QStringLiteral("2.%1.%2").arg(minor).arg(build).toStdString());
        expectEveryColumnOnceWithItsKind(projectFileSectionsOfVersion2(minor, build));
    }
}

TEST(ProjectFileSections, ReorderedFamiliesFollowTheFileOrder)
{
    struct Case {
        StoreFamily family;
        QStringList firstItems;
    };
    // Arrays and slots are interleaved in the file: kompAntal[1] is followed by kompLista[1]
    // before kompAntal[2], and both descriptions of slot 0 come before slot 1. A layout that wrote
    // one array after the other would fail here.
    const Case cases[] = {
        { StoreFamily::pageWire,
            { "moved", "wireNameDef", "typ", "page_Ref", "x1", "y1", "wireNumber", "symbol_bibID",
                "symbol_bibID_ID", "symbolUndoID", "logic_back", "logic_forw", "inst_Ref", "loc_Ref",
                "offline" } },
        { StoreFamily::pageLogic,
            { "analys", "symbol_Ref", "typ", "text", "group", "info_RefID", "connectionRef", "pageRef",
                "wireRef", "wireRef_subPage", "wireSpecRef", "wireSpecRef_subPage" } },
        { StoreFamily::pageSymbol_Memory,
            { "visaSymbolID", "analys", "plint120", "plint121", "plint122", "plint123", "visaKorsreferens",
                "inst_Ref", "loc_Ref", "page_Ref", "symbolID", "symbolNameDef", "typ", "x1", "y1",
                "symbol_bibID", "symbol_bibID_ID", "symbol_bibID_revision", "logicStart", "IOStart",
                "kompAntal[1]", "kompLista[1]", "kompAntal[2]" } },
        { StoreFamily::pageSummary,
            { "printSelekt", "inst_Ref", "loc_Ref", "func_Ref", "sidnummer", "typ", "header_bibID",
                "lista_Antal", "lista_Max", "lista_Max_ForstaSida", "lista_Sort_1", "lista_Sort_2",
                "lista_Sort_3", "lista_Sort_4", "beskrivning1/0", "beskrivning2/0", "beskrivning1/1" } },
        { StoreFamily::revRefSymbol,
            { "typ", "page_Ref", "x1", "y1", "symbol_bibID", "datum", "anvandare_initialer",
                "anvandare_fullname", "revision_nr", "short_revision_text/0", "long_revision_text/0",
                "short_revision_text/1" } },
        { StoreFamily::symbolGravyrTyp_v2,
            { "symbol_Ref", "antal2", "gravyrID", "textRad[1]/0", "textRad[2]/0" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(storeFamilyName(c.family));
        EXPECT_EQ(fileOrder(c.family, int(c.firstItems.size())), c.firstItems);
    }
}

TEST(ProjectFileSections, DeletedRowIsOneZeroByte)
{
    clear_project_lists();
    columnTable& ducts = doc().store.table(StoreFamily::pageKanal);
    for (int row = 0; row < 3; ++row) {
        ducts.ints(0).push_back(row == 2 ? 1 : 0);
        // Row 0 gets 1 to 10, row 1 only zeros and row 2 gets 201 to 210, so each value tells its
        // row and column.
        for (int c = 1; c <= 10; ++c)
            ducts.ints(c).push_back(row == 1 ? 0 : row * 100 + c);
    }
    ByteWriter out;
    ASSERT_TRUE(writeProjectSection(out, sectionOf(StoreFamily::pageKanal), projectSetting_Memory()));
    ByteWriter expected;
    expected.writeI32(3); // rows
    // Rows 0 and 1 both have a false flag, but only row 0 is followed by its ten values. The whole
    // section is 4 + 41 + 1 + 41 + 1 = 88 bytes.
    expected.writeBool(false); // row 0, always in full
    for (int c = 1; c <= 10; ++c)
        expected.writeI32(c);
    expected.writeBool(false); // row 1: deleted, nothing more
    expected.writeBool(true); // row 2
    for (int c = 1; c <= 10; ++c)
        expected.writeI32(200 + c);
    expected.writeU8(118);
    EXPECT_EQ(out.data(), expected.data());

    clear_project_lists();
    ByteReader in(out.data());
    qint64 budget = 1000;
    ASSERT_TRUE(readProjectSection(in, sectionOf(StoreFamily::pageKanal), budget));
    EXPECT_TRUE(in.atEnd());
    // The budget is counted in store cells, not in bytes: 3 rows of 11 columns take 33 and leave
    // 967. The deleted row costs as much as the others, although it is one byte in the file.
    EXPECT_EQ(budget, 1000 - 3 * 11);
    EXPECT_EQ(ducts.rowCount(), 3);
    EXPECT_EQ(ducts.ints(10), (std::vector<qint32> { 10, 0, 210 }));

    // The same rows need 33 cells: a smaller budget refuses them.
    clear_project_lists();
    ByteReader again(out.data());
    // One cell less than the 33 needed, so this is the highest budget that must still be refused.
    budget = 32;
    EXPECT_FALSE(readProjectSection(again, sectionOf(StoreFamily::pageKanal), budget));
    clear_project_lists();
}

// A text read equal to the text read before it, or to the text above it in its column, shares
// that string; texts that differ in one unit or in length read as they were written.
TEST(ProjectFileSections, EqualTextsReadShareOneString)
{
    const StoreFamily family = StoreFamily::pageSymbol_Memory;
    const SectionLayout& layout = sectionOf(family);
    std::vector<int> textColumns;
    for (const FileItem& item : layout.items)
        if (item.kind == FileItemKind::Text)
            textColumns.push_back(item.column);
    // One column is set aside below, and at least two must remain so that a row has equal texts to
    // compare with each other.
    ASSERT_GE(textColumns.size(), 3u);
    const int last = textColumns.back();
    textColumns.pop_back();
    // Every text column of a row but the last holds the row's text; the last holds "z" in every
    // record, so that each row's first text follows a different one.
    const QStringList rowTexts = { QString(), QStringLiteral("ab"), QStringLiteral("ab"), QStringLiteral("ac"),
        QStringLiteral("abc"), QStringLiteral("a\u00e4") };
    const QString z = QStringLiteral("z");
    clear_project_lists();
    columnTable& table = doc().store.table(family);
    for (const QString& text : rowTexts) {
        const int row = table.appendEmptyRow();
        table.ints(0)[row] = row == 0 ? 0 : 1;
        for (int column : textColumns)
            table.texts(column).set(row, text);
        // Row 0 stays empty throughout. From row 1 on, the "z" makes sure that the first text of
        // the next row can't match the text read just before it.
        table.texts(last).set(row, row == 0 ? QString() : z);
    }
    ByteWriter out;
    ASSERT_TRUE(writeProjectSection(out, layout, projectSetting_Memory()));

    clear_project_lists();
    ByteReader in(out.data());
    qint64 budget = 1'000'000;
    ASSERT_TRUE(readProjectSection(in, layout, budget));
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(table.rowCount(), rowTexts.size());
    // Gives the address of the characters, so equal results mean one shared string and not merely
    // equal contents.
    const auto unitsOf = [&table](int column, int row) { return table.texts(column)[row].constData(); };
    for (int row = 0; row < table.rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table.texts(last)[row], row == 0 ? QString() : z);
        for (int column : textColumns) {
            EXPECT_EQ(table.texts(column)[row], rowTexts[row]);
            // Row 0 is left out because its texts are empty, and the test asks nothing about how
            // empty texts are held.
            if (row > 0) {
                EXPECT_EQ(unitsOf(column, row), unitsOf(textColumns[0], row));
            }
        }
        // Row 1 holds the first "z"; from row 2 on there is an equal text above in the same column
        // to share with.
        if (row > 1) {
            EXPECT_EQ(unitsOf(last, row), unitsOf(last, 1));
        }
    }
    // Row 2 repeats row 1 after a "z".
    EXPECT_EQ(unitsOf(textColumns[0], 2), unitsOf(textColumns[0], 1));
    clear_project_lists();
}
