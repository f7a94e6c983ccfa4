// OK of the symbol dialog: entry checks, the designation conflict test and the stores of a
// symbol (symbol row, logic rows, editable texts, IO rows, engravings, components) and of a
// black box.
#include "editor/edit_symbol_store.h"

#include "editor/object_dialog_common.h"
#include "editor/object_serialisers.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "model/text_helpers.h"

#include <algorithm>
#include <cmath>

namespace
{

// The counts of a library header cut to what a placed symbol's row and the dialog's grids hold.
struct SymbolCounts {
    // Cut at zero but given no upper limit, unlike the other counts: it only sizes the run of
    // logic rows and fills no fixed array.
    int connections = 0;
    int groups = 0;
    // Indexed from 1 like the library header, so element 0 stays unused. The placed row's
    // groupAntal starts at 0, which is why stores write groupAntal[j - 1] from groupSize[j].
    std::array<int, kSymbolGroups + 1> groupSize {};
    int editable = 0;
    int ioPoints = 0;
    int ioConnections = 0;
    int dip = 0;

    // The length of the logic run: one row per connection, per editable text, per IO connection
    // and per name in a group. IO points take no logic row. With 4 connections, groups of 3 and 2
    // names, and 1 editable text, it is 4 + 1 + 3 + 2 = 10. storedLogicRows must count the same
    // way, because store_symbol compares the two.
    int logicRows() const
    {
        int n = connections + editable + ioConnections;
        for (int j = 1; j <= groups; ++j)
            n += groupSize[size_t(j)];
        return n;
    }
};

// The clamps keep later loops inside the fixed arrays of the symbol row and the dialog, whatever
// the library record holds.
SymbolCounts countsOf(const symbolBib_v200& h)
{
    SymbolCounts c;
    c.connections = std::max(h.info_connections, 0);
    c.groups = std::clamp(h.info_groups, 0, kSymbolGroups);
    for (int j = 1; j <= c.groups; ++j)
        c.groupSize[size_t(j)] = std::clamp(h.info_groupAntal[size_t(j)], 0, kSymbolGroupNames);
    c.editable = std::clamp(h.info_editable, 0, kSymbolEditableTexts);
    c.ioPoints = std::clamp(h.info_ioPunkter2, 0, kSymbolIoRows);
    // IO points and IO connections share one block of kSymbolIoRows rows, so the connections get
    // only what the points leave over.
    c.ioConnections = std::clamp(h.info_ioAnslutningar, 0, kSymbolIoRows - c.ioPoints);
    c.dip = std::clamp(h.info_DIPswitchar, 0, kSymbolDipSwitches);
    return c;
}

// The logic rows that a stored symbol row owns.
int storedLogicRows(const pageSymbol_Memory& s)
{
    int n = s.connections + s.editableText + s.ioAnslutningar;
    for (int j = 1; j <= std::clamp(s.groups, 0, kSymbolGroups); ++j)
        n += s.groupAntal[size_t(j - 1)];
    return n;
}

// Overwrites a run with default records so that its rows stop being active. Row 0 is skipped, and
// so are rows past the end, so a start of 0 or a run reaching beyond the family does no damage.
template <class R> void writeBackEmpty(int first, int count)
{
    for (int r = first; r < first + count; ++r)
        if (r > 0 && r < familyRowCount<R>())
            putRecord(r, R {});
}

// Kind 124 is left out on purpose: store_symbol gives it to the closed side of a terminal, and
// such a row takes no part in the comparison of connection names.
bool isConnectionKind(int k)
{
    return k >= 120 && k <= 123;
}

// Empty or non-numeric text gives 0, which callers treat as "nothing in this row".
int cellNumber(const TextGrid& g, int row, int col)
{
    return g.cell(row, col).trimmed().toInt();
}

// Rounds to the nearest integer with halves to the even neighbour.
qint32 roundEven(double v)
{
    return qint32(std::nearbyint(v));
}

// The names of a kind-141 candidate's connections: at most 50, in logic order.
QStringList candidateConnectionNames(qint32 row, qint32 logicStart)
{
    QStringList names;
    if (logicStart <= 0)
        return names;
    const int count = familyRowCount<pageLogic>();
    for (int r = logicStart; r < count && names.size() < 50; ++r) {
        const pageLogic l = get_pageLogic(r);
        // Foreign or inactive rows are passed over until the first name is found; after that, one
        // of them marks the end of the run. The symbol_Ref test is what keeps out the rows of
        // another symbol.
        if (!l.aktiv || l.symbol_Ref != row) {
            if (!names.isEmpty())
                break;
            continue;
        }
        if (l.group < 99990 && isConnectionKind(l.typ))
            names << l.text;
    }
    return names;
}

// Each name of `wanted` takes the first equal name of `have` not yet taken; true when every
// name of `have` was taken.
bool takesAll(const QStringList& have, const QStringList& wanted)
{
    // Counting by position makes duplicates matter: have {A, A} against wanted {A, B} leaves the
    // second A untaken and gives false. Extra names in `wanted` are ignored and an empty `have`
    // gives true, so callers compare the sizes first when they need equal lists.
    std::vector<bool> taken(size_t(have.size()), false);
    for (const QString& w : wanted)
        for (qsizetype i = 0; i < have.size(); ++i)
            if (!taken[size_t(i)] && have[i] == w) {
                taken[size_t(i)] = true;
                break;
            }
    return std::all_of(taken.begin(), taken.end(), [](bool t) { return t; });
}

// True when one group of the candidate has exactly the names of one group row of the dialog.
bool groups_match(const TeditSymbolModel& d, qint32 row, qint32 logicStart)
{
    if (logicStart <= 0)
        return false;
    const SymbolCounts counts = countsOf(d.symbol_Header);
    const int logicCount = familyRowCount<pageLogic>();
    int from = logicStart;
    // Walks the candidate's groups in number order and compares each with all group rows of the
    // dialog, so group 1 of one symbol can match group 2 of the other. The order of names does not
    // matter: 13, 14 matches 14, 13.
    for (int g = 1; g <= kSymbolGroups; ++g) {
        QStringList names;
        for (int r = from; r < logicCount; ++r) {
            const pageLogic l = get_pageLogic(r);
            if (!l.aktiv || l.symbol_Ref != row)
                break;
            if (l.typ == 112 && l.group == g && l.group < 99990) {
                names << l.text;
                // The next group's search starts after the last name taken, which relies on group
                // names being stored in ascending group order, as store_symbol writes them.
                from = r + 1;
            }
        }
        // Groups are numbered from 1 without gaps, so the first number without names means there
        // are no more groups to try.
        if (names.isEmpty())
            return false;
        for (int gridRow = 1; gridRow <= counts.groups && gridRow < d.grid1.rowCount(); ++gridRow) {
            if (counts.groupSize[size_t(gridRow)] != names.size())
                continue;
            QStringList dialogNames;
            // Names start in column 3 of the group grid; store_symbol reads the same cells as
            // column 2 + m with m from 1.
            for (int c = 3; c < 3 + names.size(); ++c)
                dialogNames << d.grid1.cell(gridRow, c).trimmed();
            if (takesAll(names, dialogNames))
                return true;
        }
    }
    return false;
}

// One shared name is enough here, whereas groups_match needs a whole group to agree. The grid
// cells are compared as they are, so trim_edits has to run before this.
bool ioNamesMeet(const TeditSymbolModel& d, qint32 row, qint32 logicStart)
{
    if (logicStart <= 0)
        return false;
    const int count = familyRowCount<pageLogic>();
    for (int r = logicStart; r < count; ++r) {
        const pageLogic l = get_pageLogic(r);
        if (!l.aktiv || l.symbol_Ref != row)
            return false;
        if (!isConnectionKind(l.typ) || l.group <= 0)
            continue;
        for (int io = 1; io < d.editModule.rowCount(); ++io)
            if (d.editModule.cell(io, 4) == l.text)
                return true;
    }
    return false;
}

// The error (15, 16) that candidate kind b gives a symbol of kind k; 0 for none.
int conflictOf(
    const TeditSymbolModel& d, int b, int k, qint32 row, const pageSymbol_Memory& c, const QString& plintNr)
{
    // These kinds claim the whole designation, so most meetings with them are refused on kind
    // alone, without looking at connection names.
    const bool heavy = b == 10 || b == 140 || b == 142 || b == 148;
    if (heavy) {
        switch (k) {
        case 10:
            // Two black boxes may share a designation; a black box against any of the other heavy
            // kinds may not.
            return b != 10 ? 15 : 0;
        case 140:
        case 148:
            return 15;
        case 142:
            if (b != 142)
                return 15;
            // Terminals with the same designation are told apart by number: two differently
            // numbered ones pass, and equal numbers pass only when the library object allows it.
            return c.plintNr == plintNr && !d.symbol_Header.plint_allowMultilple ? 15 : 0;
        case 143:
            // A symbol of kind 143 may carry the designation of a heavy symbol as long as none of
            // their groups has the same names.
            return groups_match(d, row, c.logicStart) ? 15 : 0;
        default:
            return 0;
        }
    }
    if (b == 143 && (k == 140 || k == 143 || k == 148))
        return groups_match(d, row, c.logicStart) ? 15 : 0;
    if (b == 141 && k == 141) {
        const QStringList have = candidateConnectionNames(row, c.logicStart);
        QStringList mine;
        for (int r = 1; r < d.connectionGrid.rowCount(); ++r)
            if (isConnectionKind(cellNumber(d.connectionGrid, r, 1)))
                mine << d.connectionGrid.cell(r, 3);
        // With the sizes equal, takesAll means the same names with the same number of repeats, in
        // any order.
        if (have.size() != mine.size())
            return 0;
        return takesAll(have, mine) ? 16 : 0;
    }
    if (b == 149 && k == 149)
        return ioNamesMeet(d, row, c.logicStart) ? 15 : 0;
    return 0;
}

// The undo id of a new symbol; 0 when the header row gives none.
qint32 newUndoId(const TeditSymbolModel& d)
{
    // An id supplied beforehand wins. Otherwise the header's number is only read here; it is
    // raised after the store has gone through, so a refused store uses up no id.
    if (d.symbolUndoID > 0)
        return d.symbolUndoID;
    return get_pageSymbol_Memory(0).symbolUndoID;
}

// The row of a new symbol: the row it had when undo or redo brings it back and that row is
// free, so that the store is given back as it was; else the first free row, or a new one.
int newSymbolRow(const TeditSymbolModel& d)
{
    // The free-row test matters because another symbol may have taken the row since; then the
    // symbol goes to another row instead of overwriting it.
    if (d.undoRedo && isFreeRow<pageSymbol_Memory>(d.recreate_row))
        return d.recreate_row;
    const int row = next_free_pageSymbol_Memory();
    // The row count is the index just past the last row, so using it as the target appends a
    // record.
    return row > 0 ? row : familyRowCount<pageSymbol_Memory>();
}

// A row the symbol had before, for undo and redo to give back; 0 (none) for every other store.
qint32 recreated(const TeditSymbolModel& d, qint32 row)
{
    return d.undoRedo ? row : 0;
}

// The row of a new engraving record: `wanted` while it is free, else the first free row, or a
// new one.
int freeEngravingRow(qint32 wanted)
{
    if (isFreeRow<symbolGravyrTyp_v2>(wanted))
        return wanted;
    const int row = next_free_symbolGravyrTyp_v2();
    return row > 0 ? row : familyRowCount<symbolGravyrTyp_v2>();
}

// Row 0 of the symbol family is the header and holds the next undo id. The stores call this only
// when symbolUndoID is 0, and before setResults clears that field; otherwise a supplied id would
// raise the header as well.
void raiseHeaderUndoId()
{
    pageSymbol_Memory header = get_pageSymbol_Memory(0);
    header.symbolUndoID += 1;
    put_pageSymbol_Memory(0, header);
}

// The engravings of the list into their rows; kept[i] are the rows the symbol named before.
void store_symbol_gravyr(TeditSymbolModel& d, pageSymbol_Memory& s, bool edit,
    const std::array<qint32, kSymbolEngravings>& kept, qint32 symbolRow)
{
    // Row 0 of the list is not an entry. List rows and gravyrMemory count from 1, while gravyrID,
    // kept and the undo arrays count from 0, hence the i - 1 below.
    const int listed = std::min(d.gravyrSelekt.rowCount() - 1, kSymbolEngravings);
    for (int i = 1; i <= listed; ++i) {
        const qint32 bib = cellNumber(d.gravyrSelekt, i, 0);
        const qint32 keptRow = kept[size_t(i - 1)];
        if (bib > 0) {
            int row = 0;
            symbolGravyrTyp_v2 g;
            if (edit && keptRow > 0) {
                row = keptRow;
                // An engraving that stays in its slot keeps its row and its GUID, even if another
                // library engraving was chosen. Only a kept row outside the family gets a new
                // GUID.
                g.guid = keptRow < familyRowCount<symbolGravyrTyp_v2>() ? get_symbolGravyrTyp_v2(keptRow).guid
                                                                        : new_guid_text();
            } else {
                row = freeEngravingRow(recreated(d, d.recreate_gravyrRows[size_t(i - 1)]));
                QString& given = d.undoRedo_gravyr_guid[size_t(i - 1)];
                if (d.undoRedo && !given.isEmpty()) {
                    g.guid = given;
                    // A GUID given back by undo or redo is used once, so that a later store cannot
                    // give the same GUID to a second record.
                    given.clear();
                } else {
                    g.guid = new_guid_text();
                }
            }
            const EngravingMemory& m = d.gravyrMemory[size_t(i)];
            g.aktiv = true;
            g.symbol_Ref = symbolRow;
            g.antal2 = m.antal;
            g.gravyrID = bib;
            g.gravyrKommentar = m.kommentar;
            g.textRad = m.textRad;
            // Written inside the loop, so that the search for the next engraving's free row no
            // longer finds this one.
            writeRecordAt(row, g);
            s.gravyrID[size_t(i - 1)] = row;
        } else if (edit && keptRow > 0) {
            // The slot was emptied in the dialog: both the reference and the record go, so no
            // engraving is left pointing at the symbol.
            s.gravyrID[size_t(i - 1)] = 0;
            writeBackEmpty<symbolGravyrTyp_v2>(keptRow, 1);
        }
    }
    // Slots beyond the end of the list are treated as emptied, so a shortened list leaves no old
    // references behind.
    for (int i = std::max(listed + 1, 1); i <= kSymbolEngravings; ++i) {
        const qint32 keptRow = kept[size_t(i - 1)];
        if (edit && keptRow > 0) {
            s.gravyrID[size_t(i - 1)] = 0;
            writeBackEmpty<symbolGravyrTyp_v2>(keptRow, 1);
        } else if (!edit) {
            s.gravyrID[size_t(i - 1)] = 0;
        }
    }
}

// The component list of the grid into the symbol row: each component once with its counts
// summed, at most 20 different ones.
void store_symbol_components(const TeditSymbolModel& d, qint32 row)
{
    // The row is read back from the store, so the caller must have written the symbol first.
    // Everything else in the row is kept.
    pageSymbol_Memory s = get_pageSymbol_Memory(row);
    int n = 0;
    for (int r = 1; r < d.kompLista.rowCount(); ++r) {
        const qint32 bib = cellNumber(d.kompLista, r, 0);
        if (bib <= 0)
            continue;
        const qint32 count = get_number_value(d.kompLista.cell(r, 1));
        const qint32 spare = get_number_value(d.kompLista.cell(r, 2));
        int k = 0;
        // Only the first n slots are searched, so leftovers from an earlier store cannot match;
        // they are overwritten or cleared below.
        while (k < n && s.kompLista[size_t(k)] != bib)
            ++k;
        if (k == n) {
            if (n == kSymbolComponents)
                continue; // the row has no room for another component
            s.kompLista[size_t(k)] = bib;
            s.kompAntal[size_t(k)] = 0;
            s.spareAntal[size_t(k)] = 0;
            ++n;
        }
        // Grid lines of component 7 with count 2, spare 0 and count 3, spare 1 end as one entry
        // with count 5 and spare 1.
        s.kompAntal[size_t(k)] += count;
        s.spareAntal[size_t(k)] += spare;
    }
    for (int k = n; k < kSymbolComponents; ++k) {
        s.kompLista[size_t(k)] = 0;
        s.kompAntal[size_t(k)] = 0;
        s.spareAntal[size_t(k)] = 0;
    }
    put_pageSymbol_Memory(row, s);
}

// Steps every store begins with: the undo id of a new symbol (none: nothing may be stored) and
// the rows of the typed installation and location, created when new.
bool beginStore(const TeditSymbolModel& d, bool edit, qint32& undoId, qint32& inst, qint32& loc)
{
    // An edited symbol keeps its own undo id, which the caller takes from the old row, so none is
    // looked up here.
    if (!edit) {
        undoId = newUndoId(d);
        if (undoId < 1)
            return false;
    }
    // The conflict test compares designation rows by number, not by text, so both rows have to
    // exist before it runs.
    inst = designation_row_created(d.installation, true);
    loc = designation_row_created(d.location, false);
    return true;
}

// The designation, place, library symbol and undo id of the symbol row; the component list
// starts empty until the components are stored.
void setPlacedFields(pageSymbol_Memory& s, const TeditSymbolModel& d, qint32 inst, qint32 loc, qint32 undoId)
{
    s.inst_Ref = inst;
    s.loc_Ref = loc;
    s.page_Ref = d.ref_nuSida;
    s.symbolID = d.symbolID;
    s.typ = d.edit_symbolTyp;
    s.x1 = d.x1;
    s.y1 = d.y1;
    s.symbol_bibID = d.symbol_bibID;
    s.symbol_bibID_ID = d.symbol_bibID_ID;
    // Only a terminal has a number; the dialog keeps the field of the last terminal it showed.
    s.plintNr = d.edit_symbolTyp == 142 ? d.plintNummer : QString();
    s.kompLista[0] = 0;
    s.kompAntal[0] = 0;
    s.spareAntal[0] = 0;
    s.symbolUndoID = undoId;
}

// Hands the outcome to the dialog's caller and remembers the designation for the next symbol.
// Clearing symbolUndoID keeps the next new symbol from reusing a supplied id.
void setResults(TeditSymbolModel& d, qint32 row, qint32 inst, qint32 loc)
{
    d.EDS_filID = row;
    d.forra_inst = d.installation;
    d.forra_loc = d.location;
    d.forra_symbolID = d.symbolID;
    d.forra_inst_ID = inst;
    d.forra_loc_ID = loc;
    d.modalResult = 1;
    d.symbolUndoID = 0;
}

} // namespace

// Returns the number before the raise: with 41 in the header, the caller gets 41 and the header
// then holds 42. A store given that number in symbolUndoID does not raise the header again.
qint32 take_symbolUndoID()
{
    const qint32 undoId = get_pageSymbol_Memory(0).symbolUndoID;
    raiseHeaderUndoId();
    return undoId;
}

qint32 instRowOf(const QString& name)
{
    return designation_row_created(name, true);
}

qint32 locRowOf(const QString& name)
{
    return designation_row_created(name, false);
}

// Names are compared exactly in the conflict tests, so stray spaces must be gone before any store
// or test.
void trim_edits(TeditSymbolModel& d)
{
    d.trim_designation_fields();
    for (int r = 1; r < d.editModule.rowCount(); ++r)
        for (int c = 4; c <= 7; ++c)
            d.editModule.setCell(r, c, d.editModule.cell(r, c).trimmed());
}

int kontrolleraFinnsInnan(const TeditSymbolModel& d, qint32 typNy, qint32 inst_Ref, qint32 innanFilID,
    const QString& plintNr, const QString& symbolID, qint32 loc_Ref)
{
    int found = 0;
    int nr = 0;
    findActiveRow<pageSymbol_Memory>([&](int row, const pageSymbol_Memory& c) {
        // Offline symbols hold no claim on a designation, and the symbol being edited must not
        // conflict with itself. For a new symbol innanFilID is 0, which excludes no placed row.
        if (c.offline || row == innanFilID || c.inst_Ref != inst_Ref || c.loc_Ref != loc_Ref
            || c.symbolID != symbolID)
            return false;
        nr = conflictOf(d, c.typ, typNy, row, c, plintNr);
        found = row;
        return nr > 0;
    });
    // Only prepares the message with the address of the conflicting symbol; showing it is left to
    // the caller, which may instead store offline or change the designation.
    if (nr > 0)
        errorMsg().text1 = get_crossRef_address(found, 0, doc().pageSetting.ref_nuSida, 0, 0, 0);
    return nr;
}

bool tryckOK(TeditSymbolModel& d, bool makeOffline)
{
    // 1.
    if (d.symbolID.trimmed().isEmpty()) {
        errorMsg().visa(259);
        return false;
    }
    if (d.edit_symbolTyp <= 0)
        return false;
    // 2. The library object must exist and be of the symbol's kind.
    if (d.edit_symbolTyp != 10) {
        // A black box skips this check because it is drawn in the project and needs no library
        // object. For the other kinds an empty name means no object of that id and kind was found.
        d.symBibEdit = d.symBibEdit.trimmed().toUpper();
        if (symbib_get_objekt_name_of_typ(0, d.symbol_bibID, d.edit_symbolTyp, 160).isEmpty())
            return false;
    }
    // 3. The engraving being edited goes into the engraving memory.
    d.store_current_gravyr();

    // 4., 5.
    trim_edits(d);
    // makeOffline reaches only store_symbol; store_blackBox always stores the box as online.
    return d.edit_symbolTyp == 10 ? store_blackBox(d) : store_symbol(d, makeOffline);
}

void activate_for_copied_symbol(TeditSymbolModel& d, const pageSymbol_Memory& s)
{
    // The fields are set before on_Activate so that the dialog is filled for the copied object.
    // Row 0 marks it as having no placed symbol behind it yet.
    d.edit_nySymbol = editSymbol_paste;
    d.edit_symbolTyp = s.typ;
    d.symbol_bibID = s.symbol_bibID;
    d.symbol_bibID_ID = s.symbol_bibID_ID;
    d.symbol_RefID = 0;
    d.on_Activate();
}

// Builds the records without writing them, so that the dialog store and the paste produce the same
// rows. All of them share one group number, and rows that are not connections, such as kind 114,
// are left out.
std::vector<pageLogic> io_connection_logic(const TeditSymbolModel& d, qint32 symbolRow, qint32 group)
{
    std::vector<pageLogic> rows;
    for (int r = 1; r < d.editModule.rowCount(); ++r) {
        const int kind = cellNumber(d.editModule, r, 0);
        if (!isConnectionKind(kind))
            continue;
        pageLogic l;
        l.aktiv = true;
        l.symbol_Ref = symbolRow;
        l.typ = kind;
        l.text = d.editModule.cell(r, 4);
        l.group = group;
        l.connectionRef = cellNumber(d.editModule, r, 2);
        rows.push_back(l);
    }
    return rows;
}

std::vector<pageLogic> pasted_io_connection_logic(const copiedSymbol& c, qint32 symbolRow, qint32 group)
{
    const pageSymbol_Memory& s = c.symbol;
    if ((s.typ != 148 && s.typ != 149) || s.ioAnslutningar <= 0)
        return {};
    // The dialog as undo fills it for the symbol: the IO grid from the library, the names from
    // the copy's IO rows.
    TeditSymbolModel d;
    // The order counts: activation sets up the grid, the copy then fills in its names, and
    // trimming comes last, as it does in tryckOK.
    activate_for_copied_symbol(d, s);
    d.vidPaste_Module(c);
    trim_edits(d);
    return io_connection_logic(d, symbolRow, group);
}

void store_pasted_gravyr(const copiedSymbol& c, pageSymbol_Memory& s, qint32 symbolRow)
{
    TeditSymbolModel d;
    d.reset_gravyr_grids();
    d.vidPaste_gravyr(c);
    // With `edit` false and no kept rows, the copies get records of their own and leave those of
    // the source alone. The new rows are entered in `s` only; the caller still has to write it.
    store_symbol_gravyr(d, s, false, {}, symbolRow);
}

bool store_symbol(TeditSymbolModel& d, bool makeOffline)
{
    const bool edit = d.edit_nySymbol == editSymbol_edit;
    const int k = d.edit_symbolTyp;
    // 1., 2. Undo id and designation rows.
    qint32 undoId = 0, inst = 0, loc = 0;
    if (!beginStore(d, edit, undoId, inst, loc))
        return false;
    // 3. Conflict test.
    if (k != 145 && !makeOffline) {
        // Reads d.symbolID afresh at each call, which the renaming loop below depends on. A
        // terminal whose library object allows repeats is not tested at all.
        auto test = [&] {
            if (k == 142 && d.symbol_Header.plint_allowMultilple)
                return 0;
            return kontrolleraFinnsInnan(d, k, inst, d.symbol_RefID, d.plintNummer, d.symbolID, loc);
        };
        int nr = test();
        // In this mode a conflict does not stop the store: the symbol is stored offline, where
        // later conflict tests pass over it.
        if (d.offline_edit_symbol && nr > 0) {
            nr = 0;
            makeOffline = true;
        }
        if (nr > 0) {
            if (!d.undoRedo) {
                errorMsg().visa(nr);
                return false;
            }
            while (nr > 0) {
                d.symbolID += QLatin1Char('?');
                nr = test();
            }
            errorMsg().text1 = d.symbolID;
            errorMsg().visa(221);
        }
    }
    // 4.
    const SymbolCounts counts = countsOf(d.symbol_Header);
    const int needed = counts.logicRows();
    // 5.
    pageSymbol_Memory s;
    std::array<qint32, kSymbolEngravings> keptGravyr {};
    bool relocate = true;
    if (edit) {
        s = get_pageSymbol_Memory(d.symbol_RefID);
        undoId = s.symbolUndoID;
        keptGravyr = s.gravyrID;
        // Only the total counts: 4 connections and 2 texts can take over the place of 6
        // connections, since every row is rewritten below. When the total changes, say from 6 to
        // 8, the old run is emptied first and a new one is searched for.
        if (storedLogicRows(s) != needed)
            writeBackEmpty<pageLogic>(s.logicStart, storedLogicRows(s));
        else
            relocate = false;
        // Setting the start to 0 makes step 6 look for a run of the new length. With an unchanged
        // count the texts are overwritten in place.
        if (counts.editable != s.editableText && d.edit_editable_filID_EDT > 0) {
            writeBackEmpty<pageText>(d.edit_editable_filID_EDT, s.editableText);
            d.edit_editable_filID_EDT = 0;
        }
    } else {
        s.symbol_bibID_revision = 0;
        s.guid = d.undoRedo ? d.recreate_guid : new_guid_text();
    }
    // 6. Text rows.
    int textRow = d.edit_editable_filID_EDT;
    if (textRow <= 0) {
        textRow = counts.editable > 0
            ? next_free_pageText_run(counts.editable, recreated(d, d.recreate_textRow))
            : 0;
        if (textRow <= 0)
            textRow = familyRowCount<pageText>();
    }
    // 7. Logic rows.
    if (relocate)
        s.logicStart = needed > 0 ? next_free_pageLogic_run(needed, recreated(d, d.recreate_logicStart)) : 0;
    // No free run, or no rows needed: the start is the end of the family. For a symbol without
    // logic rows that position may later belong to another symbol, so readers have to check
    // symbol_Ref.
    if (s.logicStart <= 0)
        s.logicStart = familyRowCount<pageLogic>();
    // 8. Symbol row fields.
    s.aktiv = true;
    s.offline = makeOffline;
    // Kinds outside these lists ignore the dialog's flags and are stored as shown, which also
    // replaces a false in the old row.
    s.visaSymbolID = (k == 10 || (k >= 141 && k <= 143)) ? d.visaSymbolID : true;
    s.visaKorsreferens = (k == 10 || k == 141) ? d.visaKorsreferens : true;
    s.bbChild = k == 10 ? d.bbChild : false;
    setPlacedFields(s, d, inst, loc, undoId);
    // 9. The row.
    int row = d.symbol_RefID;
    if (!edit)
        row = newSymbolRow(d);
    // 10. DIP switches.
    if (counts.dip > 0)
        for (int i = 1; i < d.DIP_grid.rowCount() && i <= kSymbolDipSwitches; ++i)
            s.DIP_setting[size_t(i - 1)] = d.DIP_grid.cell(i, 1) == d.text_DIP_on;
    // 11. IO rows.
    const int ioRows = counts.ioPoints + counts.ioConnections;
    // Must come before step 12, because `s` still holds the old counts here. They decide whether
    // the IO run can stay and how many old rows are emptied.
    if (!edit || counts.ioPoints != s.ioPunkter2 || counts.ioConnections != s.ioAnslutningar) {
        if (edit)
            writeBackEmpty<IOlistTyp>(s.IOStart, s.ioPunkter2 + s.ioAnslutningar);
        s.IOStart = ioRows > 0 ? next_free_IOlistTyp_run(ioRows, recreated(d, d.recreate_IOStart)) : 0;
        if (s.IOStart <= 0)
            s.IOStart = familyRowCount<IOlistTyp>();
    }
    // 12. Counts.
    s.connections = counts.connections;
    s.groups = counts.groups;
    // Unused groups are set to 0, so a symbol that had more groups before keeps no old sizes.
    for (int j = 1; j <= kSymbolGroups; ++j)
        s.groupAntal[size_t(j - 1)] = j <= counts.groups ? counts.groupSize[size_t(j)] : 0;
    s.editableText = counts.editable;
    s.ioPunkter2 = counts.ioPoints;
    s.ioAnslutningar = counts.ioConnections;
    s.info_DIP_switchar = counts.dip;
    // 13. Engravings.
    if (k == 140 || k == 142 || k == 148)
        store_symbol_gravyr(d, s, edit, keptGravyr, row);
    else
        s.gravyrID = {};
    // 14.
    if (k == 142) {
        // plintSides[0] to [3] stand for connection kinds 120 to 123, the same mapping the logic
        // rows use below.
        s.plint120 = d.plintSides[0];
        s.plint121 = d.plintSides[1];
        s.plint122 = d.plintSides[2];
        s.plint123 = d.plintSides[3];
    }
    // 15.
    writeRecordAt(row, s);
    // 16. to 19. The logic rows, in their order, with the editable texts' own rows.
    int logicRow = s.logicStart;
    // Each call takes the next row of the run, so the order of the calls is the stored order:
    // connections, IO connections, group names, editable texts. Readers walk the run from
    // logicStart and rely on it being unbroken.
    auto addLogic = [&](qint32 typ, const QString& text, qint32 group, qint32 connectionRef) {
        pageLogic l;
        l.aktiv = true;
        l.symbol_Ref = row;
        l.typ = typ;
        l.text = text;
        l.group = group;
        l.connectionRef = connectionRef;
        writeRecordAt(logicRow++, l);
    };
    int group = 0;
    for (int r = 1; r < d.connectionGrid.rowCount(); ++r) {
        const int kind = cellNumber(d.connectionGrid, r, 1);
        if (kind < 120 || kind > 124)
            continue;
        // Only accepted rows are numbered, so each connection gets its own group, from 1 without
        // gaps. After 3 connections, all IO connections share group 4.
        ++group;
        if (k == 142) {
            // A closed side still gets its row, as kind 124 without a connection reference, so the
            // run keeps its length. Kind 122 with plintSides[2] false is stored as 124 with
            // reference 0.
            const bool open = kind <= 123 && d.plintSides[size_t(kind - 120)];
            addLogic(open ? kind : 124, d.plintNummer, group, open ? cellNumber(d.connectionGrid, r, 0) : 0);
        } else {
            addLogic(kind, d.connectionGrid.cell(r, 3), group, cellNumber(d.connectionGrid, r, 0));
        }
    }
    if (counts.ioConnections > 0)
        for (const pageLogic& l : io_connection_logic(d, row, group + 1))
            writeRecordAt(logicRow++, l);
    // Group names carry no connection reference.
    for (int j = 1; j <= counts.groups; ++j)
        for (int m = 1; m <= counts.groupSize[size_t(j)]; ++m)
            addLogic(112, d.grid1.cell(j, 2 + m), j, 0);
    // The grids show only one of the stored text variants. The others are copied from the dialog's
    // memory, and only this slot is replaced by what the grid holds.
    const int slot = TeditSymbolModel::slotInUse();
    for (int j = 1; j <= counts.editable && j < d.symbolTextGrid.rowCount(); ++j) {
        // The sign carries the kind and the size carries the number: 3 becomes kind 146 in group
        // 3, and -3 becomes kind 147 in group 3.
        const int number = cellNumber(d.symbolTextGrid, j, 0);
        if (number == 0)
            continue;
        pageText t;
        t.aktiv = true;
        t.typ = number > 0 ? 146 : 147;
        t.text = d.editable_texter[size_t(j)];
        t.text[size_t(slot)] = d.symbolTextGrid.cell(j, 2).trimmed();
        t.symbol_Ref = row;
        writeRecordAt(textRow, t);
        // The link goes both ways: the logic row names the text row in connectionRef, and the text
        // row names the symbol in symbol_Ref.
        addLogic(t.typ, QString(), std::abs(number), textRow);
        ++textRow;
    }
    // 20. IO list rows.
    if (k == 148 || k == 149) {
        for (int r = 1; r < d.editModule.rowCount() && r <= kSymbolIoRows; ++r) {
            const int kind = cellNumber(d.editModule, r, 0);
            if (kind != 114 && !isConnectionKind(kind))
                continue;
            IOlistTyp io;
            io.aktiv = true;
            io.parent = kind == 114;
            io.ref_EDS = row;
            io.IOplint = d.editModule.cell(r, 4);
            io.IOplc = d.editModule.cell(r, 5);
            io.IOsymbol = d.editModule.cell(r, 6);
            io.IObeskrivning = d.IO_beskrivning_texter[size_t(r)];
            io.IObeskrivning[size_t(slot)] = d.editModule.cell(r, 7).trimmed();
            // The place follows the grid row, not a running count: grid row 3 goes to IOStart + 2.
            // The link between grid and stored row therefore holds even if a row is skipped.
            writeRecordAt(s.IOStart + r - 1, io);
        }
    }
    // 21.
    if (!edit && d.symbolUndoID == 0)
        raiseHeaderUndoId();
    // 22.
    if (k == 140 || k == 142 || k == 143 || k == 148)
        store_symbol_components(d, row);
    // 23.
    setResults(d, row, inst, loc);
    return true;
}

bool store_blackBox(TeditSymbolModel& d)
{
    const bool edit = d.edit_nySymbol == editSymbol_editBlackBox || d.edit_nySymbol == editSymbol_edit;
    // 1., 2.
    qint32 undoId = 0, inst = 0, loc = 0;
    if (!beginStore(d, edit, undoId, inst, loc))
        return false;
    // 3.
    const int nr = kontrolleraFinnsInnan(d, 10, inst, d.symbol_RefID, d.plintNummer, d.symbolID, loc);
    // A black box has no offline or renaming way out: a conflict refuses the store, during undo
    // and redo too.
    if (nr > 0) {
        errorMsg().visa(nr);
        return false;
    }
    // 4.
    pageSymbol_Memory s;
    std::array<qint32, kSymbolEngravings> keptGravyr {};
    if (edit) {
        s = get_pageSymbol_Memory(d.symbol_RefID);
        undoId = s.symbolUndoID;
        keptGravyr = s.gravyrID;
    }
    // 5. The black box keeps no GUID: it is emptied on every store.
    s.aktiv = true;
    s.offline = false;
    s.guid.clear();
    s.visaSymbolID = d.visaSymbolID;
    s.visaKorsreferens = d.visaKorsreferens;
    s.bbChild = d.bbChild;
    setPlacedFields(s, d, inst, loc, undoId);
    s.logicStart = 0;
    // The placement settings in groupAntal[1..50] (elements 21 and 22 keep what they held).
    auto& g = s.groupAntal;
    // Lets the element numbers below count from 1 although the array starts at 0. It returns a
    // reference, so assigning to it changes the row itself.
    auto at = [&g](int element) -> qint32& { return g[size_t(element - 1)]; };
    for (int e = 3; e <= 50; ++e)
        if (e != 21 && e != 22)
            at(e) = 0;
    at(1) = d.x2;
    at(2) = d.y2;
    at(3) = d.manualPlacement ? 1 : 0;
    // Fractions are kept as whole ten-thousandths: a spacing of 0.25 is stored as 2500. The corner
    // in elements 1 and 2 is stored unscaled.
    at(4) = roundEven(d.autoSpacing * 10000);
    for (int t = 0; t < 4; ++t) {
        const BlackBoxTextPlacement& p = d.placement[size_t(t)];
        // Each of the four texts takes five elements in a row from its first: size, justification,
        // rotation, x and y.
        const int first = kBlackBoxTextFirstElement[size_t(t)];
        at(first) = roundEven(p.size * 10000);
        // The list index counts from 0 and the stored value from 1, so the first choice is stored
        // as 1.
        at(first + 1) = p.justIndex + 1;
        at(first + 2) = p.rotation;
        at(first + 3) = roundEven(p.x * 10000);
        at(first + 4) = roundEven(p.y * 10000);
    }
    at(20) = std::clamp(d.designationMode, 1, 21);
    // With no valid choice in the line type list, 0 is stored instead of reading outside the
    // entries.
    at(23) = d.lineTypeIndex >= 0 && size_t(d.lineTypeIndex) < d.lineTypeEntries.size()
        ? get_number_value(d.lineTypeEntries[size_t(d.lineTypeIndex)])
        : 0;
    // groupAntal holds placement settings here, not group sizes. With groups at 0, code such as
    // storedLogicRows does not add them up as rows.
    s.connections = 0;
    s.groups = 0;
    s.editableText = 0;
    s.ioPunkter2 = 0;
    s.ioAnslutningar = 0;
    // 6.
    int row = d.symbol_RefID;
    if (!edit)
        row = newSymbolRow(d);
    // 7.
    store_symbol_gravyr(d, s, edit, keptGravyr, row);
    s.plint120 = s.plint121 = s.plint122 = s.plint123 = false;
    // Comes after the engravings, which enter their row numbers in `s`, and before the components,
    // which read the row back from the store.
    writeRecordAt(row, s);
    // 8. The names of the black box's connections, which are objects of their own.
    if (edit && d.symbol_Header.info_connections > 0)
        for (int r = 1; r < d.connectionGrid.rowCount(); ++r) {
            // Column 0 holds the logic row itself here, while store_symbol reads a connection
            // reference from that column. Only the text of the existing record changes; its kind,
            // group and owner stay.
            const int logicRow = cellNumber(d.connectionGrid, r, 0);
            if (logicRow <= 0)
                continue;
            pageLogic l = get_pageLogic(logicRow);
            l.text = d.connectionGrid.cell(r, 3).trimmed();
            put_pageLogic(logicRow, l);
        }
    // 9.
    if (!edit && d.symbolUndoID == 0)
        raiseHeaderUndoId();
    store_symbol_components(d, row);
    setResults(d, row, d.forra_inst_ID, d.forra_loc_ID);
    return true;
}
