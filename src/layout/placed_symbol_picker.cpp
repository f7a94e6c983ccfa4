// The rows of the placed-symbol picker.
#include "layout/placed_symbol_picker.h"

#include "formats/library/search_table.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbol_id_search.h"
#include "layout/component_picker.h"
#include "layout/engravings.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/filters.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"

namespace
{

// Turns the project's placed symbols into text rows, then the components or engravings of one of
// them, and judges a pick from those detail rows. The symbol rows pass through the kind, radio and
// text filters in that order, and a symbol is known in both lists by its row in pageSymbol_Memory.
// The placed counts are taken afresh from the layout symbol and engraving records on each call, so
// nothing is cached and no record is changed. Sorting works on the caller's rows alone.
constexpr qint32 kComponentTyp = 191;
constexpr int kComponentSlots = 20;

// Kind 143 is listed for components but not for engravings; the other four kinds are listed in
// both modes.
bool listedKind(PickerMode mode, qint32 typ)
{
    switch (typ) {
    case 10:
    case 140:
    case 142:
    case 148:
        return true;
    case 143:
        return mode == PickerMode::Components;
    default:
        return false;
    }
}

// The symbol's own designation name, else its page's, else "-".
QString designationName(qint32 own, qint32 pageOwn, QString (*name)(int))
{
    QString text = own > 0 ? name(own) : QString();
    // The test is on the name, not on the reference, so a symbol whose own reference leads to an
    // empty name also takes the page's name.
    if (text.isEmpty() && pageOwn > 0)
        text = name(pageOwn);
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// A symbol of kind 142 gets its plintNr appended after the project's sign, or after a colon when
// that sign is empty: "X1" with plintNr "4" reads "X1:4".
QString terminalName(const pageSymbol_Memory& s)
{
    if (s.typ != 142)
        return s.symbolID;
    const QString& sign = doc().projectSetting.sign_term;
    return s.symbolID + (sign.isEmpty() ? QStringLiteral(":") : sign) + s.plintNr;
}

// Active rows of a record family, from row 1, that `counts` accepts.
template <class R, class F> int countActiveRows(R (*get)(int), F counts)
{
    int n = 0;
    const int rows = familyRowCount<R>();
    for (int r = 1; r < rows; ++r) {
        const R record = get(r);
        // Inactive rows are dropped before `counts` sees them, so the predicates need not test
        // `aktiv` themselves.
        n += record.aktiv && counts(record) ? 1 : 0;
    }
    return n;
}

// Layout symbols linked to the symbol; with `component` above 0 only those of that component.
int layoutSymbolsPlaced(qint32 symbolRow, qint32 component)
{
    // Scans the whole family on each call. A component of 0 or below means no component filter,
    // which gives the symbol's total.
    return countActiveRows(get_pageMacroLayoutTyp, [&](const pageMacroLayoutTyp& m) {
        return m.filID_EDS == symbolRow && (component <= 0 || m.komp_Ref == component);
    });
}

// Engravings placed for the symbol; with `number` 1 to 4 only those of that engraving.
int engravingsPlaced(qint32 symbolRow, qint32 number)
{
    return countActiveRows(get_pageGravyr, [&](const pageGravyr& g) {
        return g.symbol_Ref == symbolRow && (number <= 0 || g.value1 == number);
    });
}

// Calls `visit` with the slot index and bibID of the symbol's components, up to the first empty
// slot.
template <class F> void forEachComponentSlot(const pageSymbol_Memory& s, F visit)
{
    for (int k = 0; k < kComponentSlots && s.kompLista[size_t(k)] > 0; ++k)
        visit(k, s.kompLista[size_t(k)]);
}

// Looks at the reference numbers alone. Whether the record behind a reference is active and
// belongs to the symbol is tested in symbolEngravingRecord.
bool hasEngraving(const pageSymbol_Memory& s)
{
    for (qint32 g : s.gravyrID)
        if (g >= 1)
            return true;
    return false;
}

bool passesRadio(PickerMode mode, PickerRadio radio, qint32 row, const pageSymbol_Memory& s)
{
    if (radio == PickerRadio::All)
        return true;
    // Engraving mode has no count to fall short of, so NotUsed lists nothing there.
    if (mode == PickerMode::Engravings)
        return radio == PickerRadio::WithItems && hasEngraving(s);
    if (radio == PickerRadio::WithItems)
        return s.kompLista[0] > 0;
    // One component below its count is enough: with kompAntal 3 and two layout symbols placed, 2 <
    // 3 lists the symbol; with three placed that component no longer does.
    bool short_ = false;
    forEachComponentSlot(s, [&](int k, qint32 component) {
        // Once a shortage is found, the left side of the test spares the remaining slots their
        // scan of the layout symbols.
        short_ = short_ || layoutSymbolsPlaced(row, component) < s.kompAntal[size_t(k)];
    });
    return short_;
}

// The engraving record of number `number` (1 to 4) of the symbol in `symbolRow`, when it belongs
// to that symbol and names an engraving definition; 0 otherwise.
int symbolEngravingRecord(qint32 symbolRow, const pageSymbol_Memory& s, int number)
{
    // Engraving numbers start at 1 and the array at 0, so number 4 reads index 3. A number outside
    // 1 to 4 must not come in.
    const qint32 recordRow = s.gravyrID[size_t(number - 1)];
    if (recordRow <= 0 || recordRow >= familyRowCount<symbolGravyrTyp_v2>())
        return 0;
    const symbolGravyrTyp_v2 g = get_symbolGravyrTyp_v2(recordRow);
    // The record must point back to the same symbol; a reference to a row that now serves another
    // symbol is thereby ignored.
    if (!g.aktiv || g.symbol_Ref != symbolRow
        || symbib_get_header_by_id(g.gravyrID).typ != symbibTyp_engraving)
        return 0;
    return recordRow;
}

// Row 0, a negative row or one past the table gives a default-built record instead of a read
// outside the family.
pageSymbol_Memory symbolAt(qint32 row)
{
    return row > 0 && row < familyRowCount<pageSymbol_Memory>() ? get_pageSymbol_Memory(row)
                                                                : pageSymbol_Memory {};
}

} // namespace

QString picker_count_text(int count, const PickerTexts& texts)
{
    if (count <= 0)
        return texts.no;
    return texts.yes + QStringLiteral(", ") + QString::number(count) + QStringLiteral(" ") + texts.times;
}

std::vector<PickedSymbolRow> placed_symbol_rows(PickerMode mode, PickerRadio radio,
    const std::array<QString, kPickerSymbolColumns>& patterns, const PickerTexts& texts)
{
    std::vector<PickedSymbolRow> rows;
    const int count = familyRowCount<pageSymbol_Memory>();
    const int pages = familyRowCount<pageSummary>();
    for (int r = 1; r < count; ++r) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(r);
        // The radio test stands last because it may scan the layout symbols once per component;
        // the cheap tests spare most of that work.
        if (!s.aktiv || s.offline || !listedKind(mode, s.typ) || !passesRadio(mode, radio, r, s))
            continue;
        // A page reference outside the table gives an empty summary, so the designation columns
        // then rest on the symbol's own names.
        const pageSummary page
            = s.page_Ref > 0 && s.page_Ref < pages ? get_pageSummary(s.page_Ref) : pageSummary {};
        PickedSymbolRow row;
        row.row = r;
        row.cells[0] = QString::number(r);
        row.cells[1] = designationName(s.inst_Ref, page.inst_Ref, get_instSummary_name);
        row.cells[2] = designationName(s.loc_Ref, page.loc_Ref, get_locSummary_name);
        row.cells[3] = terminalName(s);
        const QString address = get_crossRef_address(0, s.page_Ref, 0, s.x1, s.y1, 0);
        row.cells[4] = address.isEmpty() ? QStringLiteral("-") : address;
        if (mode == PickerMode::Components)
            row.cells[5] = picker_count_text(layoutSymbolsPlaced(r, 0), texts);
        else
            row.cells[5] = hasEngraving(s) ? picker_count_text(engravingsPlaced(r, 0), texts) : texts.missing;
        // The patterns are matched against the finished cell texts, so "-" and the count wording
        // can be filtered on too. Column 0, the row number, has no filter, and the first column
        // that fails ends the test.
        bool shown = true;
        for (int c = 1; c < kPickerSymbolColumns && shown; ++c) {
            const QString& pattern = patterns[size_t(c)];
            shown = pattern.isEmpty() || match_wildcard(row.cells[size_t(c)], pattern);
        }
        if (shown)
            rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PickerDetailRow> placed_symbol_detail_rows(
    PickerMode mode, qint32 symbolRow, const PickerTexts& texts)
{
    std::vector<PickerDetailRow> rows;
    const pageSymbol_Memory s = symbolAt(symbolRow);
    if (!s.aktiv)
        return rows;
    const bool showSID = programSettings().computerSetting.showSID;
    if (mode == PickerMode::Engravings) {
        for (int number = 1; number <= 4; ++number) {
            const int recordRow = symbolEngravingRecord(symbolRow, s, number);
            if (recordRow <= 0)
                continue;
            const symbolGravyrTyp_v2 g = get_symbolGravyrTyp_v2(recordRow);
            std::array<QString, 6> definition;
            if (!gravyr_definition_cells(g.gravyrID, showSID, definition))
                continue;
            PickerDetailRow row;
            row.id = number;
            row.cells[0] = QString::number(number);
            row.cells[1] = picker_count_text(engravingsPlaced(symbolRow, number), texts);
            // The six definition cells fill columns 2 to 7, which leaves column 8 for the comment
            // in the project's translation slot.
            for (size_t c = 0; c < definition.size(); ++c)
                row.cells[c + 2] = definition[c];
            row.cells[8] = g.gravyrKommentar[size_t(projectTranslationSlot())];
            rows.push_back(std::move(row));
        }
        return rows;
    }
    forEachComponentSlot(s, [&](int k, qint32 component) {
        const symbolBib_v200 c = komponent_get_refs(0, component);
        // This return leaves the lambda, not the function: a slot whose library object is of
        // another kind is passed over and the next slot is still visited.
        if (c.typ != kComponentTyp)
            return;
        PickerDetailRow row;
        row.id = component;
        SearchTableRow columns;
        symbolIDsearch_component_columns(columns, component);
        row.cells[0] = QString::number(component);
        row.cells[1] = picker_count_text(layoutSymbolsPlaced(symbolRow, component), texts);
        // The count sits at the same slot index as the component, so `k` must be the slot number
        // and not the number of rows made so far.
        row.cells[2] = QString::number(s.kompAntal[size_t(k)]);
        for (int i = 3; i <= 6; ++i)
            row.cells[size_t(i)] = columns.col[size_t(i)];
        const qint32 width = c.info_groupAntal[5];
        const qint32 height = c.info_groupAntal[6];
        // Both sizes must be above 0 to be shown. They are divided by 10000, so 450000 and 900000
        // read "45x90".
        row.cells[7] = width > 0 && height > 0
            ? QString::number(width / 10000.0) + QStringLiteral("x") + QString::number(height / 10000.0)
            : texts.missing;
        row.layoutSymbol = komponent_get_layoutSymbol_ID(component);
        row.cells[8] = row.layoutSymbol > 0 ? symbib_get_objekt_name(showSID, row.layoutSymbol) : QString();
        // placed_symbol_pick_error reads this flag, so it has to follow the same width and height
        // rule as the size cell.
        row.hasLayout = row.layoutSymbol > 0 || (width > 0 && height > 0);
        rows.push_back(std::move(row));
    });
    return rows;
}

bool placed_symbol_sort(std::vector<PickedSymbolRow>& rows, int column, bool descending)
{
    // Checked here because the sort key indexes the cells with this column unguarded.
    if (column < 0 || column >= kPickerSymbolColumns)
        return false;
    return sort_rows_by_text(
        rows, [column](const PickedSymbolRow& row) { return row.cells[size_t(column)]; }, descending);
}

// A null pointer and an id of 0 count alike as no pick. In component mode `hasLayout` must have
// been set by placed_symbol_detail_rows; a row left at its default gives 210.
int placed_symbol_pick_error(PickerMode mode, const PickerDetailRow* picked)
{
    if (!picked || picked->id <= 0)
        return mode == PickerMode::Components ? 211 : kNoEngravingError;
    if (mode != PickerMode::Components)
        return 0;
    return picked->hasLayout ? 0 : 210;
}
