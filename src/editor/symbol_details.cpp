// The details of a placed symbol for the object search window, taken from the grids the symbol
// dialog's model fills when it opens the symbol, driven without its window.
#include "editor/symbol_details.h"

#include "editor/edit_symbol_model.h"
#include "formats/library/search_table.h"
#include "formats/library/symbol_id_search.h"
#include "model/crossref_addresses.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"

#include <algorithm>

namespace
{

// The tabs per kind: connections, mirror contacts, texts, components, IO list, engravings.
struct KindTabs {
    // Compared with the typ field of the symbol row. A kind without an entry in kKindTabs makes
    // symbol_details return with no tab shown.
    qint32 kind;
    // Indexed by SymbolDetailTab, so the columns of kKindTabs have to stay in the order of that
    // enum.
    std::array<bool, kSymbolDetailTabs> shown;
};
constexpr std::array<KindTabs, 7> kKindTabs { {
    { 10, { true, false, false, true, false, true } },
    { 140, { true, true, true, true, false, true } },
    { 141, { true, false, true, false, false, false } },
    { 142, { false, false, true, true, false, true } },
    { 143, { true, true, true, true, false, false } },
    { 148, { true, true, true, true, true, true } },
    { 149, { true, false, true, false, true, false } },
} };

std::vector<QStringList>& tab(SymbolDetails& d, SymbolDetailTab t)
{
    return d.rows[size_t(t)];
}

void addConnections(SymbolDetails& out, const TeditSymbolModel& d)
{
    // Kind 10 does not use the header's connection count, so only the other kinds stop here on a
    // count of 0 or less.
    if (d.edit_symbolTyp != 10 && d.symbol_Header.info_connections <= 0)
        return;
    // Exclusive bound for a loop that starts at grid row 1, hence the + 1: with 3 connections and
    // a grid of 10 rows, rows is 4 and rows 1 to 3 are read. The grid's own size caps a larger
    // header count.
    const int rows = d.edit_symbolTyp == 10
        ? d.connectionGrid.rowCount()
        : std::min(d.connectionGrid.rowCount(), d.symbol_Header.info_connections + 1);
    // A row with an empty column 1 is left out but still uses up one of the counted rows.
    for (int r = 1; r < rows; ++r)
        if (!d.connectionGrid.cell(r, 1).isEmpty())
            tab(out, SymbolDetailTab::Connections)
                .push_back({ d.connectionGrid.cell(r, 2), d.connectionGrid.cell(r, 3) });
}

void addMirrorContacts(SymbolDetails& out, const TeditSymbolModel& d)
{
    // Row 0 is not read, so a grid of 4 rows gives at most 3 groups even if the header says 5.
    const int groups = std::min(d.symbol_Header.info_groups, d.grid1.rowCount() - 1);
    for (int g = 1; g <= groups; ++g) {
        QStringList names;
        // Contact names start at column 3 and may have gaps. A group without names still gets its
        // row, with an empty last column.
        for (int c = 3; c < d.grid1.colCount(); ++c)
            if (!d.grid1.cell(g, c).isEmpty())
                names << d.grid1.cell(g, c);
        const QString address = d.grid1.cell(g, 2).isEmpty() ? QStringLiteral("-") : d.grid1.cell(g, 2);
        tab(out, SymbolDetailTab::MirrorContacts)
            .push_back({ d.grid1.cell(g, 1), address, names.join(QLatin1Char(',')) });
    }
}

void addTexts(SymbolDetails& out, const TeditSymbolModel& d)
{
    // toInt gives 0 for empty or non-numeric text, so such rows drop out along with those holding
    // a plain 0.
    for (int r = 1; r < d.symbolTextGrid.rowCount(); ++r)
        if (d.symbolTextGrid.cell(r, 0).toInt() != 0)
            tab(out, SymbolDetailTab::Texts)
                .push_back({ d.symbolTextGrid.cell(r, 1), d.symbolTextGrid.cell(r, 2) });
}

void addComponents(SymbolDetails& out, const TeditSymbolModel& d)
{
    for (int r = 1; r < d.kompLista.rowCount(); ++r) {
        const qint32 component = d.kompLista.cell(r, 0).toInt();
        SearchTableRow texts;
        // The test for a positive number comes first, so the search runs only for real entries. A
        // component the search does not find is left out, and unlike in a symbol's kompLista an
        // empty row does not end the list.
        if (component <= 0 || !symbolIDsearch_component_columns(texts, component))
            continue;
        tab(out, SymbolDetailTab::Components)
            .push_back({ d.kompLista.cell(r, 1), d.kompLista.cell(r, 2), texts.col[3], texts.col[4],
                texts.col[5], texts.col[6] });
    }
}

// The IO rows with the address of the symbol each one is linked to.
void addIOList(SymbolDetails& out, const TeditSymbolModel& d, const pageSymbol_Memory& s)
{
    // The two IO counts together say how many rows belong to the symbol, capped at the grid rows
    // after row 0.
    const int rows = std::min(s.ioPunkter2 + s.ioAnslutningar, d.editModule.rowCount() - 1);
    for (int r = 1; r <= rows; ++r) {
        // Grid row 1 stands for store row IOStart: with IOStart 20, grid row 3 is store row 22.
        const int ioRow = s.IOStart + r - 1;
        // The store row is checked before it is read. Outside the family a default record takes
        // its place, so the grid texts can still be listed.
        const IOlistTyp own
            = ioRow > 0 && ioRow < familyRowCount<IOlistTyp>() ? get_IOlistTyp(ioRow) : IOlistTyp();
        // The link goes to another symbol row and is range-checked too. The address is asked for
        // with this symbol's page_Ref, and a row without a usable link shows a dash.
        const QString address = own.refIO_EDS > 0 && own.refIO_EDS < familyRowCount<pageSymbol_Memory>()
            ? get_crossRef_address(own.refIO_EDS, 0, s.page_Ref, 0, 0, 0)
            : QStringLiteral("-");
        tab(out, SymbolDetailTab::IOList)
            .push_back({ address, d.editModule.cell(r, 4), d.editModule.cell(r, 5), d.editModule.cell(r, 6),
                d.editModule.cell(r, 7) });
    }
}

// Each engraving: its definition's name, its plate size and its first text line in the slot
// shown now.
void addEngravings(SymbolDetails& out, const TeditSymbolModel& d)
{
    const int slot = TeditSymbolModel::slotInUse();
    // The second limit keeps r within the engravings gravyrMemory is indexed by, even if the grid
    // has more rows.
    for (int r = 1; r < d.gravyrSelekt.rowCount() && r <= kSymbolEngravings; ++r) {
        if (d.gravyrSelekt.cell(r, 0).toInt() <= 0)
            continue;
        // Non-empty lines are joined with a space, so "A", "" and "B" are shown as "A B".
        QStringList lines;
        for (const translationArray15& line : d.gravyrMemory[size_t(r)].textRad)
            if (!line[size_t(slot)].isEmpty())
                lines << line[size_t(slot)];
        tab(out, SymbolDetailTab::Engravings)
            .push_back(
                { d.gravyrSelekt.cell(r, 1), d.gravyrSelekt.cell(r, 2), lines.join(QLatin1Char(' ')) });
    }
}

} // namespace

SymbolDetails symbol_details(int row, const QString& missing)
{
    SymbolDetails out;
    if (row <= 0 || row >= familyRowCount<pageSymbol_Memory>())
        return out;
    const pageSymbol_Memory s = get_pageSymbol_Memory(row);
    const auto kind = std::find_if(
        kKindTabs.begin(), kKindTabs.end(), [&s](const KindTabs& k) { return k.kind == s.typ; });
    if (!s.aktiv || kind == kKindTabs.end())
        return out;
    // Set only after the row, active and kind checks, so the early returns above leave all tabs
    // hidden.
    out.shown = kind->shown;
    // The dialog's model opens the symbol as an edit would, without a window and without a
    // store: what it loads is what the dialog would show.
    TeditSymbolModel d;
    // The model has to know page, row, kind and library reference before on_Activate, because the
    // add functions below read only what that call has loaded.
    d.ref_nuSida = s.page_Ref;
    d.symbol_RefID = row;
    d.edit_symbolTyp = s.typ;
    d.symbol_bibID = s.symbol_bibID;
    d.symbol_bibID_ID = s.symbol_bibID_ID;
    d.edit_nySymbol = s.typ == 10 ? editSymbol_editBlackBox : editSymbol_edit;
    d.on_Activate();
    addConnections(out, d);
    // These are the kinds with a mirror contact column set in kKindTabs. A kind added there has to
    // be added here too, or its tab shows nothing but the missing text. The IO list test below is
    // tied to the table in the same way.
    if (s.typ == 140 || s.typ == 143 || s.typ == 148)
        addMirrorContacts(out, d);
    addTexts(out, d);
    addComponents(out, d);
    if (s.typ == 148 || s.typ == 149)
        addIOList(out, d, s);
    addEngravings(out, d);
    // Has to run after the collectors, since some fill tabs regardless of kind. For kind 142,
    // connections may have been gathered and are dropped here, while an empty text tab gets the
    // single missing row.
    for (int t = 0; t < kSymbolDetailTabs; ++t) {
        if (!out.shown[size_t(t)])
            out.rows[size_t(t)].clear();
        else if (out.rows[size_t(t)].empty())
            out.rows[size_t(t)].push_back({ missing });
    }
    return out;
}
