// Designation lookups. The three designation tables have the same columns: `aktiv`, the
// name, the 16 description slots and the GUID, so one set of helpers serves all three.
#include "model/designation_lookups.h"

#include "model/column_store.h"
#include "model/project_document.h"
#include "model/translation_slots.h"

namespace
{

constexpr int kNameColumn = 1;
constexpr int kFirstDescriptionColumn = 2; // slot s in column 2 + s

// Scans from row 1 because 0 is the answer for "not found". When several active rows share the
// name, the lowest row is returned.
int findByName(StoreFamily family, const QString& name)
{
    const columnTable& table = doc().store.table(family);
    const TextColumn& names = table.texts(kNameColumn);
    for (int row = 1; row < table.rowCount(); ++row) {
        if (table.isActiveRecord(row) && names[size_t(row)] == name)
            return row;
    }
    return 0;
}

QString nameOf(StoreFamily family, int row)
{
    const columnTable& table = doc().store.table(family);
    return table.isActiveRecord(row) ? table.texts(kNameColumn)[size_t(row)] : QString();
}

// Both outputs are cleared before the row is tested, so a caller that reuses its strings never
// keeps the texts of an earlier row.
void textsOf(StoreFamily family, int row, QString& name, QString& description)
{
    name.clear();
    description.clear();
    const columnTable& table = doc().store.table(family);
    if (!table.isActiveRecord(row))
        return;
    name = table.texts(kNameColumn)[size_t(row)];
    // The slot picks the column directly: slot 3 is read from column 5.
    const int slot = projectTranslationSlot();
    description = table.texts(kFirstDescriptionColumn + slot)[size_t(row)];
    // Slot 0 is the base text itself and has nothing to fall back on. When the base is empty too,
    // the description stays empty and no placeholder is asked for.
    if (description.isEmpty() && slot > 0) {
        const QString& base = table.texts(kFirstDescriptionColumn)[size_t(row)];
        if (!base.isEmpty())
            description = select_missing_translation(base);
    }
}

} // namespace

// Without the check for an empty name, an active row with an empty name would be returned,
// although 0 is what stands for "no installation" in a reference.
int find_instSummary(const QString& name)
{
    return name.isEmpty() ? 0 : findByName(StoreFamily::instSummary, name);
}

int find_locSummary(const QString& name)
{
    return name.isEmpty() ? 0 : findByName(StoreFamily::locSummary, name);
}

int find_funcSummary(const QString& name)
{
    return findByName(StoreFamily::funcSummary, name);
}

QString get_instSummary_name(int row)
{
    return nameOf(StoreFamily::instSummary, row);
}

QString get_locSummary_name(int row)
{
    return nameOf(StoreFamily::locSummary, row);
}

QString get_funcSummary_name(int row)
{
    return nameOf(StoreFamily::funcSummary, row);
}

void get_instSummary_texts(int row, QString& name, QString& description)
{
    textsOf(StoreFamily::instSummary, row, name, description);
}

void get_locSummary_texts(int row, QString& name, QString& description)
{
    textsOf(StoreFamily::locSummary, row, name, description);
}

void get_funcSummary_texts(int row, QString& name, QString& description)
{
    textsOf(StoreFamily::funcSummary, row, name, description);
}
