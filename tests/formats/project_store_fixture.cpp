// Fills the column store with a project whose every family holds rows.
#include "project_store_fixture.h"

#include "model/e_global.h"
#include "model/project_document.h"
#include "model/record_access.h"

#include <cstring>

namespace
{

// Columns the project file does not carry; they read back as 0.
bool isUnstored(StoreFamily family, int column)
{
    // The fixture puts 0 in these columns from the start. Any other value would be lost in the
    // file and make the store differ after a correct round trip.
    switch (family) {
    case StoreFamily::pageSummary:
        return column == 57 || column == 58;
    case StoreFamily::pageWire:
        return column == 13;
    case StoreFamily::pageLogic:
        return column == 9;
    case StoreFamily::crossRefSymbol:
        return column == 2 || column == 3; // written false
    default:
        return false;
    }
}

qint32 integerValue(StoreFamily family, int row, int column)
{
    // Row 4, column 5 gives 4005. The values of two rows cannot meet as long as a table has fewer
    // than 1000 columns.
    const qint32 value = row * 1000 + column;
    switch (family) {
    case StoreFamily::pageGrafik:
        if (column == 2)
            return row % 2 == 1 ? 18 : 7; // wire-crossing jump mark on odd rows
        if ((column == 7 || column == 8) && row % 2 == 0)
            return 0; // only jump marks store these
        // Row 1 would hold 1009 here, which does not fit in one byte; the low byte 241 comes back
        // unchanged.
        if (column == 9)
            return value & 0xFF; // one byte on disk
        return value;
    case StoreFamily::pageMattsattningTyp: {
        const int arrows = row % 2 == 1 ? 3 : 100;
        if (column == 17)
            return arrows;
        // Columns 18 to 417 are four runs of 100, one place per arrow in each. With 3 arrows,
        // columns 18 to 20, 118 to 120, 218 to 220 and 318 to 320 keep a value and the rest of the
        // runs is 0; with 100 arrows nothing is cleared.
        if (column >= 18 && column <= 417 && (column - 18) % 100 >= arrows)
            return 0; // arrows past `pilar` are not stored
        return value;
    }
    default:
        return value;
    }
}

void appendRow(columnTable& table, StoreFamily family, int row, bool active)
{
    // Column 0 tells active rows from deleted ones. Each column gets exactly one value per call,
    // which keeps the columns of a table equally long.
    table.ints(0).push_back(active ? 1 : 0);
    for (int c = 1; c < table.columnCount(); ++c) {
        const ColumnInfo& info = table.column(c);
        if (info.kind == ColumnKind::Text) {
            QString text;
            // This text has to be the text of a number: row 3 gives "-3" and row 4 gives "28", so
            // both signs occur. Texts of the unused slot stay empty because the file drops them.
            if (active && info.storage == ColumnStorage::PageNumberText)
                text = QString::number(row % 2 == 1 ? -row : row * 7);
            else if (active && info.slot != kFixtureUnusedSlot)
                text = QStringLiteral("%1:%2:%3").arg(storeFamilyName(family)).arg(row).arg(c);
            table.texts(c).push_back(text);
        } else if (!active || isUnstored(family, c)) {
            table.ints(c).push_back(0);
        } else if (info.kind == ColumnKind::Boolean) {
            // A flag is cleared wherever an integer in its place would not be stored; elsewhere it
            // alternates with row and column.
            table.ints(c).push_back(integerValue(family, row, c) == 0 ? 0 : (row + c) % 2);
        } else {
            table.ints(c).push_back(integerValue(family, row, c));
        }
    }
}

} // namespace

void fillStoreWithEveryFamily(int rowsPerFamily)
{
    doc().projectSetting = projectSetting_Memory();
    doc().projectSetting.projID = kFixtureProjId;
    doc().projectSetting.nuProjekt = QStringLiteral("Fixture");
    for (int slot = 0; slot < kTranslationSlots; ++slot)
        doc().projectSetting.translationLang[slot] = slot == kFixtureUnusedSlot ? 0 : 1000 + slot;
    clear_project_lists();
    add_project_header_rows(kFixtureProjId);
    // These two header rows also carry the project's id. Row 0 must exist before it is indexed, so
    // this follows add_project_header_rows.
    doc().store.table(StoreFamily::pageLogic).ints(3)[0] = kFixtureProjId;
    doc().store.table(StoreFamily::pageConnection).ints(1)[0] = kFixtureProjId;
    for (StoreFamily family : allStoreFamilies()) {
        columnTable& table = doc().store.table(family);
        table.reserve(rowsPerFamily + 1);
        for (int row = 1; row <= rowsPerFamily; ++row)
            appendRow(table, family, row, row % 3 != 2);
    }
}

bool sameStoreContents(
    const ProjectColumnStore& a, const ProjectColumnStore& b, QString* difference, const char* ignoredField)
{
    for (StoreFamily family : allStoreFamilies()) {
        const columnTable& ta = a.table(family);
        const columnTable& tb = b.table(family);
        // The columns are described by the first store. Column 0 takes part, so a row that is
        // deleted in one store and active in the other counts as a difference.
        for (int c = 0; c < ta.columnCount(); ++c) {
            if (ignoredField && std::strcmp(ta.column(c).field, ignoredField) == 0)
                continue;
            // Whole columns are compared, so a differing number of rows shows as well as a
            // differing value.
            const bool same = ta.column(c).kind == ColumnKind::Text ? ta.texts(c) == tb.texts(c)
                                                                    : ta.ints(c) == tb.ints(c);
            if (!same) {
                if (difference)
                    *difference = QStringLiteral("%1 column %2 (%3)")
                                      .arg(storeFamilyName(family))
                                      .arg(c)
                                      .arg(QString::fromLatin1(ta.column(c).field));
                return false;
            }
        }
    }
    return true;
}
