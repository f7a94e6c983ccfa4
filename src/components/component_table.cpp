// The component table: filters, sorting, typed editing and the export.
#include "components/component_table.h"

#include "components/component_dialog_check.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/xls_html_document.h"
#include "model/filters.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/symbib_state.h"
#include "platform/files.h"

#include <QCollator>
#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Presents the components of library slot 1 as an editable table laid over the shared search
// table. A shown row is a position in that table, kept in m_shown, so sort, which moves the rows
// themselves, has to be followed by refresh, which applies the filters and collects the positions
// anew. An edit goes into the working row first; storeRow then carries the row's values into the
// component record, and a failed store puts the old cell or row back. New and pasted components
// are saved first, then appended to the working table and inserted into m_shown at the wanted
// place.
constexpr int kLibrary = 1;
// The worksheet of the exported component table is named as the symbol dialog's components tab.
constexpr int kComponentsSheetName = 1385;
// The working columns skipped before 22 hold the object ids behind the reference names: c = 4
// shows the name in column 6, while its id lies in column 7. Entries here must agree with the name
// columns in kReferences.
constexpr int kColumnMap[extDBcomp_columns] = { 1, 3, 4, 5, 6, 8, 10, 11, 12, 13, 15, 16, 17, 18, 20, 22 };
constexpr int kTitles[extDBcomp_columns]
    = { 220, 1321, 1322, 1323, 1325, 1326, 1334, 1335, 1336, 219, 1328, 1329, 1330, 1331, 1332, 1287 };

// As storeRow reads them, columns 10 to 12 are pack, price and discount, and 15 to 17 the two
// sizes and the weight.
bool isNumericWorkColumn(int k)
{
    return k == 10 || k == 11 || k == 12 || k == 15 || k == 16 || k == 17;
}

// The index is not checked, and the reference holds only until rows are added to or moved within
// the shared table.
SearchTableRow& workRow(int tableRow)
{
    return searchTable().rows[size_t(tableRow)];
}

// Whether `typed` holds a digit after the number get_number_text takes from it: a number written
// with spaces between its digits ("2 310,00") would otherwise be stored cut to its first group.
bool digitsBeyondTheNumber(const QString& typed)
{
    // For "2 310,00" the number taken is "2"; the scan goes on behind it, meets the 3 and reports
    // true. Trailing text without digits, such as a unit, passes.
    const QString number = get_number_text(typed);
    for (qsizetype i = typed.indexOf(number) + number.size(); i < typed.size(); ++i)
        if (typed.at(i).isDigit())
            return true;
    return false;
}

} // namespace

// Work column 0 stands for "no such column": sort returns on it and extDBcomp_column_numeric
// answers false.
int extDBcomp_column_map(int c)
{
    return c >= 0 && c < extDBcomp_columns ? kColumnMap[c] : 0;
}

int extDBcomp_title_text(int c)
{
    return c >= 0 && c < extDBcomp_columns ? kTitles[c] : 0;
}

bool extDBcomp_column_typed(int c)
{
    // The numbers compared are one-based, so g = 2 is c = 1, the description. canPasteValue lists
    // the same columns zero-based, and the two lists have to stay in step.
    const int g = c + 1;
    return g == 2 || g == 3 || g == 4 || g == 7 || g == 8 || g == 9 || g == 11 || g == 12 || g == 13;
}

bool extDBcomp_column_numeric(int c)
{
    return isNumericWorkColumn(extDBcomp_column_map(c));
}

void ComponentTable::show()
{
    searchTable_delete_kind(-1);
    extDBcomp_clear_filter_values();
    extDBcomp_fill_rows(0, false);
    m_databaseChanged = false;
    m_copied = {};
    // Clearing the remembered column makes sort(1) ascending; a 1 left from an earlier showing
    // would turn it descending.
    m_sortKolumn = 0;
    sort(1);
    refresh();
}

bool ComponentTable::copyValue(int r, int c)
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= extDBcomp_columns)
        return false;
    if (isReferenceColumn(c)) {
        const qint32 id = referenceId(r, c);
        // A reference cell that names no object leaves the previously copied value in place.
        if (id <= 0)
            return false;
        m_copied = { c, id, text(r, c) };
        return true;
    }
    m_copied = { CopiedCellValue::kText, 0, text(r, c) };
    return true;
}

// For a reference, `kind` is the zero-based column it came from. Makers and suppliers are both
// company objects, so an id copied from column 4 also fits column 5, whereas a currency from
// column 9 fits column 9 alone.
bool ComponentTable::canPasteValue(int c) const
{
    constexpr int kMaker = 4;
    constexpr int kSupplier = 5;
    if (m_copied.kind == CopiedCellValue::kText)
        return (c >= 1 && c <= 3) || (c >= 6 && c <= 8) || (c >= 10 && c <= 12);
    if (m_copied.kind < 0 || !isReferenceColumn(c))
        return false;
    const bool company = m_copied.kind == kMaker || m_copied.kind == kSupplier;
    return c == m_copied.kind || (company && (c == kMaker || c == kSupplier));
}

bool ComponentTable::pasteValue(int r, int c, const QDateTime& now, int& error)
{
    error = 0;
    // objectId gives 0 for a row out of range, so this test covers a bad r as well as a row
    // without an object.
    if (objectId(r) <= 0 || !canPasteValue(c))
        return false;
    if (m_copied.kind == CopiedCellValue::kText)
        return setText(r, c, m_copied.text, now, error);
    return setReference(r, c, m_copied.id, now, error);
}

void ComponentTable::refresh()
{
    m_shown.clear();
    const auto& rows = searchTable().rows;
    // Filters that let every row pass are left out of the walk.
    std::vector<int> active;
    std::array<QString, extDBcomp_columns> patterns;
    for (int c = 0; c < extDBcomp_columns; ++c) {
        const QString f = filters[size_t(c)].trimmed();
        if (f.isEmpty() || f == QStringLiteral("*"))
            continue;
        active.push_back(c);
        // Text patterns are put in upper case once here, ahead of the row loop; number filters
        // stay as typed.
        patterns[size_t(c)] = extDBcomp_column_numeric(c) ? f : f.toUpper();
    }
    for (size_t t = 0; t < rows.size(); ++t) {
        bool passes = true;
        for (int c : active) {
            const QString& shown = rows[t].col[size_t(kColumnMap[c])];
            if (extDBcomp_column_numeric(c)) {
                // A fresh copy for each row keeps the stored pattern intact, whatever
                // match_number_filter does to the variable it is given.
                QString filter = patterns[size_t(c)];
                match_number_filter(filter, passes, parse_decimal_text(get_number_text(shown)));
            } else {
                passes = match_wildcard_upper(wildcard_text_key(shown), patterns[size_t(c)]);
            }
            if (!passes)
                break;
        }
        if (passes)
            m_shown.push_back(int(t));
    }
}

// Sorting by c = 3 three times running gives ascending, descending, ascending, because a
// descending sort resets m_sortKolumn to 0. m_shown is left alone and its positions then point at
// other rows until refresh runs.
void ComponentTable::sort(int c)
{
    const int k = extDBcomp_column_map(c);
    if (k == 0)
        return;
    const bool descending = m_sortKolumn == c;
    m_sortKolumn = descending ? 0 : c;
    auto& rows = searchTable().rows;
    // Row numbers are sorted instead of the rows, so each key is computed once and each row, with
    // its many strings, is moved once at the end.
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (isNumericWorkColumn(k) || k == 22) {
        // The price date sorts by its value, kept in column 23.
        const int key = k == 22 ? 23 : k;
        std::vector<double> values(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            values[i] = parse_decimal_text(rows[i].col[size_t(key)]);
        // Descending order swaps the comparison instead of reversing the result, which lets the
        // stable sort keep equal values in their previous order in both directions.
        std::stable_sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return descending ? values[a] > values[b] : values[a] < values[b]; });
    } else {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(rows.size());
        // Sort keys are prepared per row because comparing them is much cheaper than collating two
        // strings at every comparison.
        for (const SearchTableRow& row : rows)
            keys.push_back(collator.sortKey(text_sort_fold(row.col[size_t(k)])));
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return descending ? keys[b].compare(keys[a]) < 0 : keys[a].compare(keys[b]) < 0;
        });
    }
    std::vector<SearchTableRow> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

QString ComponentTable::text(int r, int c) const
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= extDBcomp_columns)
        return {};
    return searchTable().rows[size_t(m_shown[size_t(r)])].col[size_t(kColumnMap[c])];
}

qint32 ComponentTable::objectId(int r) const
{
    if (r < 0 || r >= rowCount())
        return 0;
    return searchTable().rows[size_t(m_shown[size_t(r)])].index;
}

// The typed text is checked and brought into the form the cell shows, written to the working row,
// and then stored. Every refusal before the write leaves the cell untouched.
bool ComponentTable::setText(int r, int c, const QString& typed, const QDateTime& now, int& error)
{
    error = 0;
    if (r < 0 || r >= rowCount() || !extDBcomp_column_typed(c))
        return false;
    const int tableRow = m_shown[size_t(r)];
    const int k = kColumnMap[c];
    QString& cell = workRow(tableRow).col[size_t(k)];
    const QString before = cell;
    QString value = typed;
    if (isNumericWorkColumn(k) && digitsBeyondTheNumber(typed)) {
        error = 887;
        return false;
    }
    // The pack size is a whole number of at least 1; the cell gets the number as read, without
    // whatever else was typed.
    if (k == 10) {
        const qint32 v = get_number_value(typed);
        if (v <= 0)
            return false;
        value = QString::number(v);
    } else if (isNumericWorkColumn(k)) {
        // Price and discount are stored in hundredths, sizes and weight in ten-thousandths. For
        // the latter the limit is 2147483647 / 10000 = 214748.3647, the largest value whose scaled
        // form still fits a qint32.
        const double scale = (k == 11 || k == 12) ? 100 : 10000;
        const double limit
            = (k == 11 || k == 12) ? komponent_max_price : std::numeric_limits<qint32>::max() / scale;
        const QString t = get_number_text(typed);
        const double x = parse_decimal_text(t);
        if (t.isEmpty() || x == kInvalidDecimal)
            return false;
        // Rounding to the stored step comes before the limit test and the display, so the cell
        // shows what the record will hold: a price of 2.347 becomes 234.7, then 235, and is shown
        // as 2.35.
        const double rounded = std::nearbyint(x * scale) / scale;
        if (rounded < 0 || rounded > limit) {
            error = 888;
            return false;
        }
        value = shown_decimal_text(rounded);
    } else if (k == 4) {
        value = typed.trimmed();
        if (value.isEmpty()) {
            error = 248;
            return false;
        }
    }
    // An unchanged value counts as success but skips the store, so the database is not flagged as
    // changed.
    if (value == before)
        return true;
    // storeRow reads its values from the working row, so the new text must be in place before the
    // call; `before` restores it on failure.
    cell = value;
    if (!storeRow(tableRow, now)) {
        cell = before;
        error = 350;
        return false;
    }
    return true;
}

// Loads the stored record and overwrites just the fields the table carries, so that others, such
// as the technical texts, survive the save. Ids below 2, records that do not load and records of
// status 2 or higher are refused before anything is written.
bool ComponentTable::storeRow(int tableRow, const QDateTime& now)
{
    const SearchTableRow& w = workRow(tableRow);
    komponentRecord rec;
    if (w.index < 2 || !komponent_load(kLibrary, w.index, rec) || rec.status >= 2)
        return false;
    // Turns shown text back into the stored integer. Without rounding, 0.29 * 100 gives
    // 28.999999999999996 in a double and would be cut to 28.
    auto scaled = [&](int col, double scale) {
        return qint32(std::nearbyint(parse_decimal_text(w.col[size_t(col)]) * scale));
    };
    rec.group = get_number_value(w.col[2]);
    // Only the description in the current translation language is replaced; the other languages
    // keep their texts.
    rec.description[size_t(symbib_useTranslation)] = w.col[3];
    rec.orderNumber = w.col[4];
    rec.partNumber = w.col[5];
    rec.maker = get_number_value(w.col[7]);
    rec.supplier = get_number_value(w.col[9]);
    const qint32 pack = get_number_value(w.col[10]);
    const qint32 price = scaled(11, 100);
    const qint32 discount = scaled(12, 100);
    const qint32 currency = get_number_value(w.col[14]);
    // The comparison has to precede the assignments below, while rec still holds the stored
    // values.
    const bool priceChanged
        = pack != rec.pack || price != rec.price || discount != rec.discount || currency != rec.currency;
    rec.pack = pack;
    rec.price = price;
    rec.discount = discount;
    rec.currency = currency;
    rec.sizeX = scaled(15, 10000);
    rec.sizeY = scaled(16, 10000);
    rec.weight = scaled(17, 10000);
    rec.symbol = get_number_value(w.col[19]);
    rec.layoutSymbol = get_number_value(w.col[21]);
    if (komponent_spara(kLibrary, w.index, rec, priceChanged, true, now) <= 0)
        return false;
    m_databaseChanged = true;
    extDBcomp_update_row(w.index, tableRow);
    return true;
}

// Counts up from 1 until the order number is free: with "?1" and "?2" taken after the language's
// base text, the new component ends in "?3".
qint32 ComponentTable::newComponent(int r, const QDateTime& now)
{
    const QString base = lang_get_text(4486, programSettings().languageIndex) + QStringLiteral("?");
    int n = 1;
    while (symbib_find_duplicate_name(kLibrary, base + QString::number(n), symbibTyp_component, 0, 0) > 0)
        ++n;
    komponentRecord rec;
    rec.orderNumber = base + QString::number(n);
    rec.pack = 1;
    rec.currency = symbib_get_default_valuta(kLibrary);
    const qint32 id = komponent_spara(kLibrary, 0, rec, false, true, now);
    if (id <= 0)
        return 0;
    m_databaseChanged = true;
    extDBcomp_fill_rows(id, false);
    // The fill is relied on to leave the new component as the last working row. Being last, it
    // shifts no position already in m_shown.
    const int tableRow = int(searchTable().rows.size()) - 1;
    r = std::clamp(r, 0, rowCount());
    // The row is inserted without consulting the filters, so a new component is visible even where
    // the next refresh would hide it.
    m_shown.insert(m_shown.begin() + r, tableRow);
    return id;
}

namespace
{

// Table column (c + 1) of each reference with its working name and id columns.
struct ReferenceColumn {
    int c;
    int nameColumn;
    int idColumn;
};
// Each id column here is one that storeRow reads back into the record, so a changed column number
// must be changed there too.
constexpr ReferenceColumn kReferences[]
    = { { 0, 1, 2 }, { 4, 6, 7 }, { 5, 8, 9 }, { 9, 13, 14 }, { 13, 18, 19 }, { 14, 20, 21 } };

const ReferenceColumn* referenceColumn(int c)
{
    for (const ReferenceColumn& r : kReferences)
        if (r.c == c)
            return &r;
    return nullptr;
}

} // namespace

bool ComponentTable::isReferenceColumn(int c)
{
    return referenceColumn(c) != nullptr;
}

// Looks the object up and accepts it only if its type suits the column. setReference relies on the
// empty result to refuse a wrong id.
QString extDBcomp_reference_name(int c, qint32 id)
{
    if (id < 2 || !symbib_valid_slot(kLibrary) || !symbibSlot(kLibrary).hasEntry(id))
        return {};
    const symbolBib_v200 h = symbib_get_symbolBib(kLibrary, id);
    switch (c) {
    case 0:
        return h.typ == symbibTyp_componentGroup ? h.symbolNamn : QString();
    case 4:
    case 5: {
        if (h.typ != symbibTyp_company)
            return {};
        // A company without a description in the current translation language is shown by its
        // description at index 0.
        const QString shown = h.beskrivning[size_t(symbib_useTranslation)];
        return shown.isEmpty() ? h.beskrivning[0] : shown;
    }
    case 9:
        return h.typ == symbibTyp_currency ? h.symbolNamn + QStringLiteral(", ") + h.beskrivning[0]
                                           : QString();
    case 13:
        return symbib_is_symbol_kind(h.typ) ? h.symbolNamn : QString();
    case 14:
        return h.typ == symbibTyp_layoutSymbol ? h.symbolNamn : QString();
    default:
        return {};
    }
}

qint32 ComponentTable::referenceId(int r, int c) const
{
    const ReferenceColumn* ref = referenceColumn(c);
    if (!ref || r < 0 || r >= rowCount())
        return 0;
    return get_number_value(searchTable().rows[size_t(m_shown[size_t(r)])].col[size_t(ref->idColumn)]);
}

bool ComponentTable::setReference(int r, int c, qint32 id, const QDateTime& now, int& error)
{
    error = 0;
    const ReferenceColumn* ref = referenceColumn(c);
    // Choosing the object already referred to ends here with false and error 0, so nothing is
    // stored.
    if (!ref || r < 0 || r >= rowCount() || id < 0 || id == referenceId(r, c))
        return false;
    const QString name = id > 0 ? extDBcomp_reference_name(c, id) : QString();
    if (id > 0 && name.isEmpty())
        return false;
    const int tableRow = m_shown[size_t(r)];
    SearchTableRow& w = workRow(tableRow);
    // Name and id change together, so the whole row is saved and put back if the store fails.
    const SearchTableRow before = w;
    w.col[size_t(ref->nameColumn)] = name;
    w.col[size_t(ref->idColumn)] = QString::number(id);
    if (!storeRow(tableRow, now)) {
        w = before;
        error = 350;
        return false;
    }
    return true;
}

// Loads the source and saves it under id 0 as a new component. With source "R10" and "R10@1"
// already used by the same maker, the copy is named "R10@2".
qint32 ComponentTable::pasteComponent(int r, qint32 source, const QDateTime& now)
{
    komponentRecord rec;
    if (!komponent_load(kLibrary, source, rec))
        return 0;
    int n = 1;
    const QString base = rec.orderNumber + QStringLiteral("@");
    while (symbib_find_duplicate_name(kLibrary, base + QString::number(n), symbibTyp_component, 0, rec.maker)
        > 0)
        ++n;
    rec.orderNumber = base + QString::number(n);
    rec.status = 0;
    rec.alternative = 0;
    const qint32 id = komponent_spara(kLibrary, 0, rec, false, true, now);
    if (id <= 0)
        return 0;
    m_databaseChanged = true;
    extDBcomp_fill_rows(id, false);
    // Clamping lets r = -1 place the copy at the top and a row beyond the end place it last.
    const int at = std::clamp(r + 1, 0, rowCount());
    m_shown.insert(m_shown.begin() + at, int(searchTable().rows.size()) - 1);
    return id;
}

QString extDBcomp_export_name(const QString& chosen)
{
    if (chosen.size() > 3 && !chosen.right(4).toLower().endsWith(QStringLiteral(".xls")))
        return chosen + QStringLiteral(".xls");
    return chosen;
}

QString extDBcomp_html_text(const QString& text)
{
    return xls_html_text(text);
}

int ComponentTable::exportXls(const QString& path, int languageIndex, int* error) const
{
    if (objectId(0) <= 0)
        return 0;
    XlsHtmlDocument sheet(lang_get_text(kComponentsSheetName, languageIndex));
    auto cell = [&](const QString& text) { sheet.cell(text); };
    // The order of these titles must match the cells written per row below: eleven table columns,
    // then currency and the two technical texts.
    for (int t : { 1321, 1322, 1323, 1325, 1326, 1328, 1329, 1330, 1334, 1335, 1336, 219 })
        cell(lang_get_text(t, languageIndex));
    cell(lang_get_text(1324, languageIndex) + QStringLiteral(" 1"));
    cell(lang_get_text(1324, languageIndex) + QStringLiteral(" 2"));
    sheet.nextRow();
    int written = 0;
    komponentRecord rec;
    for (int r = 0; r < rowCount(); ++r) {
        const qint32 id = objectId(r);
        // The record is loaded again because the technical texts come from it and not from the
        // working row. Rows that cannot be loaded are left out of the file and of the count.
        if (id <= 0 || !komponent_load(kLibrary, id, rec))
            continue;
        for (int c : { 1, 2, 3, 4, 5, 10, 11, 12, 6, 7, 8 })
            cell(text(r, c));
        QString currencyName, currencyText;
        symbib_currency_texts(kLibrary, rec.currency, currencyName, currencyText);
        cell(currencyName);
        cell(rec.tech1[size_t(symbib_useTranslation)]);
        cell(rec.tech2[size_t(symbib_useTranslation)]);
        sheet.nextRow();
        ++written;
    }
    return writeFileAtomically(path, sheet.bytes(), error) ? written : -1;
}
