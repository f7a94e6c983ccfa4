// Connection graphics and lines with their logic rows (the ends each kind creates are a table),
// deletions that leave no row pointing at a removed one, and the write-back of moved objects.
#include "editor/object_operations.h"

#include "model/column_store.h"
#include "model/designation_links.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/record_resets.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "render/line_primitives.h"

#include <algorithm>
#include <vector>

namespace
{

// Partner "none": the end is the branch of a junction.
constexpr int kNoPartner = -1;

using End = ConnectionEnd;
struct GraphicEnds {
    int firstKind;
    int lastKind;
    std::vector<End> ends;
};
// Corners 32-35 have two ends, junctions 36-51 three: two connected through and a branch.
const GraphicEnds kGraphicEnds[] = {
    { 32, 32, { { kLogicEndDown, 1 }, { kLogicEndRight, 0 } } },
    { 33, 33, { { kLogicEndDown, 1 }, { kLogicEndLeft, 0 } } },
    { 34, 34, { { kLogicEndUp, 1 }, { kLogicEndRight, 0 } } },
    { 35, 35, { { kLogicEndUp, 1 }, { kLogicEndLeft, 0 } } },
    { 36, 37, { { kLogicEndUp, 2 }, { kLogicEndRight, kNoPartner }, { kLogicEndDown, 0 } } },
    { 38, 39, { { kLogicEndUp, 1 }, { kLogicEndDown, 0 }, { kLogicEndLeft, kNoPartner } } },
    { 40, 41, { { kLogicEndUp, kNoPartner }, { kLogicEndRight, 2 }, { kLogicEndLeft, 1 } } },
    { 42, 43, { { kLogicEndRight, 2 }, { kLogicEndDown, kNoPartner }, { kLogicEndLeft, 0 } } },
    { 44, 44, { { kLogicEndUp, 1 }, { kLogicEndRight, 0 }, { kLogicEndDown, kNoPartner } } },
    { 45, 45, { { kLogicEndUp, kNoPartner }, { kLogicEndRight, 2 }, { kLogicEndDown, 1 } } },
    { 46, 46, { { kLogicEndUp, 2 }, { kLogicEndDown, kNoPartner }, { kLogicEndLeft, 0 } } },
    { 47, 47, { { kLogicEndUp, kNoPartner }, { kLogicEndDown, 2 }, { kLogicEndLeft, 1 } } },
    { 48, 48, { { kLogicEndUp, 2 }, { kLogicEndRight, kNoPartner }, { kLogicEndLeft, 0 } } },
    { 49, 49, { { kLogicEndUp, 1 }, { kLogicEndRight, 0 }, { kLogicEndLeft, kNoPartner } } },
    { 50, 50, { { kLogicEndRight, kNoPartner }, { kLogicEndDown, 2 }, { kLogicEndLeft, 1 } } },
    { 51, 51, { { kLogicEndRight, 1 }, { kLogicEndDown, 0 }, { kLogicEndLeft, kNoPartner } } },
};
// A horizontal line's ends point up and down, a vertical one's right and left.
const std::vector<End> kLine53Ends { { kLogicEndUp, 1 }, { kLogicEndDown, 0 } };
const std::vector<End> kLine54Ends { { kLogicEndRight, 1 }, { kLogicEndLeft, 0 } };

} // namespace

const std::vector<ConnectionEnd>& connection_ends(int kind)
{
    static const std::vector<End> none;
    if (kind == 53)
        return kLine53Ends;
    if (kind == 54)
        return kLine54Ends;
    for (const GraphicEnds& g : kGraphicEnds)
        if (kind >= g.firstKind && kind <= g.lastKind)
            return g.ends;
    return none;
}

namespace
{

int rowCount(StoreFamily family)
{
    return doc().store.table(family).rowCount();
}

// The first row of n consecutive logic rows: the free run from `wanted`, else the first free
// run; 0 when there is none (the rows go after the end).
int logicRun(int n, int wanted)
{
    return n == 0 ? 0 : qMax(next_free_pageLogic_run(n, wanted), 0);
}

// Writes the logic rows of `ends` from `first` (0: appended) for connection row `owner`.
int writeLogicRows(int first, int owner, const std::vector<End>& ends, const QString& text)
{
    if (ends.empty())
        return 0;
    const int start = first > 0 ? first : rowCount(StoreFamily::pageLogic);
    for (size_t k = 0; k < ends.size(); ++k) {
        pageLogic l;
        l.aktiv = true;
        l.symbol_Ref = owner;
        l.typ = ends[k].typ;
        l.text = text;
        l.group = pageLogic_group_connection;
        l.info_RefID = ends[k].partner == kNoPartner ? 0 : start + ends[k].partner;
        const int at = start + int(k);
        if (at < rowCount(StoreFamily::pageLogic))
            put_pageLogic(at, l);
        else
            add_pageLogic(l);
    }
    return start;
}

// The undo id a creation uses: the given one, else the next one of row 0's counter.
int undoIdFor(int undoID, bool& drawn)
{
    drawn = undoID == 0;
    return drawn ? get_pageConnection(0).undoID + 1 : undoID;
}

void countUndoId(bool drawn)
{
    if (!drawn)
        return;
    pageConnection header = get_pageConnection(0);
    header.undoID += 1;
    put_pageConnection(0, header);
}

// Writes the record into `row`, or into a free or new row for row 0. The row written.
int writeConnection(int row, const pageConnection& r, int wanted)
{
    if (row > 0) {
        put_pageConnection(row, r);
        return row;
    }
    row = isFreeRow<pageConnection>(wanted) ? wanted : first_free_pageConnection_row();
    if (row > 0) {
        put_pageConnection(row, r);
        return row;
    }
    return add_pageConnection(r);
}

// Whether a logic row's info_RefID names a logic row: on connection graphics it is the partner
// end; elsewhere it names a symbol, a black box or a cross reference.
bool infoRefIsLogicRow(const pageLogic& l)
{
    return l.group == pageLogic_group_connection;
}

// Whether a logic row's connectionRef names a logic row: an editable text's names its text row.
bool connectionRefIsLogicRow(const pageLogic& l)
{
    return l.typ != 146 && l.typ != 147;
}

// Removes the logic rows of `owner` whose group `inGroup` accepts (the owner is a row of the
// table the groups belong to), and clears every link that pointed at one of them (a partner
// through info_RefID or a pair through connectionRef), so no row is left pointing at a removed
// one. Links that name rows of other tables by the same numbers stay.
template <class InGroup> void removeLogicRows(int owner, InGroup inGroup)
{
    std::vector<int> removed;
    for (int i = 1; i < rowCount(StoreFamily::pageLogic); ++i) {
        pageLogic l = get_pageLogic(i);
        if (!l.aktiv || l.symbol_Ref != owner || !inGroup(l.group))
            continue;
        reset_pageLogic(l);
        put_pageLogic(i, l);
        removed.push_back(i);
    }
    if (removed.empty())
        return;
    const auto isRemoved
        = [&removed](int row) { return std::find(removed.begin(), removed.end(), row) != removed.end(); };
    for (int i = 1; i < rowCount(StoreFamily::pageLogic); ++i) {
        pageLogic l = get_pageLogic(i);
        const bool partner = infoRefIsLogicRow(l) && isRemoved(l.info_RefID);
        const bool pair = connectionRefIsLogicRow(l) && isRemoved(l.connectionRef);
        if (!l.aktiv || (!partner && !pair))
            continue;
        if (partner)
            l.info_RefID = 0;
        if (pair)
            l.connectionRef = 0;
        put_pageLogic(i, l);
    }
}

void removeLogicRows(int owner, int group)
{
    removeLogicRows(owner, [group](int g) { return g == group; });
}

// Removes the IO list rows of IO symbol `row` and the links of other rows to it.
void removeIOlistRows(int row)
{
    for (int i = 1; i < rowCount(StoreFamily::IOlistTyp); ++i) {
        IOlistTyp io = get_IOlistTyp(i);
        if (!io.aktiv)
            continue;
        if (io.ref_EDS == row) {
            reset_IOlistTyp(io);
            put_IOlistTyp(i, io);
        } else if (io.refIO_EDS == row) {
            io.refIO_EDS = 0;
            put_IOlistTyp(i, io);
        }
    }
}

} // namespace

int first_free_pageConnection_row()
{
    for (int i = 1; i < rowCount(StoreFamily::pageConnection); ++i)
        if (!get_pageConnection(i).aktiv)
            return i;
    return 0;
}

int create_connectionLine(int row, QPoint p1, QPoint p2, int undoID, ConnectionRowsHad had)
{
    const int direction = get_line_direction(p1.x(), p1.y(), p2.x(), p2.y());
    const int kind = direction == 3 || direction == 4 ? 54 : 53;
    pageConnection r;
    int logicStart = 0;
    bool rewriteLogic = true;
    if (row > 0) {
        const pageConnection old = get_pageConnection(row);
        undoID = old.undoID;
        logicStart = old.logicStart;
        rewriteLogic = old.typ != kind;
    } else {
        logicStart = logicRun(2, had.logicStart);
    }
    bool drawn = false;
    r.aktiv = true;
    r.typ = kind;
    r.x1 = p1.x();
    r.y1 = p1.y();
    r.value1 = kind == 53 ? p2.x() : p1.x();
    r.value2 = kind == 53 ? p1.y() : p2.y();
    r.undoID = undoIdFor(undoID, drawn);
    r.page_Ref = doc().pageSetting.ref_nuSida;
    // A new row's logic rows are appended when no free run was found: their first row is the
    // row count before they are written.
    if (logicStart == 0 && row == 0)
        logicStart = rowCount(StoreFamily::pageLogic);
    r.logicStart = logicStart;
    row = writeConnection(row, r, had.row);
    if (rewriteLogic)
        writeLogicRows(logicStart, row, connection_ends(kind), QString());
    countUndoId(drawn);
    return row;
}

int create_connectionGraphic(int row, int kind, int x, int undoID, int y, ConnectionRowsHad had)
{
    const pageSetting_Memory& s = doc().pageSetting;
    if (x < 0 || x > s.ritningsHuvudX || y < 0 || y > s.ritningsHuvudY)
        return 0;
    const std::vector<End>& ends = connection_ends(kind);
    pageConnection r;
    const bool created = row == 0;
    if (!created) {
        r = get_pageConnection(row);
        // A graphic stored again in its row (moved) stays the object it was.
        if (undoID == 0)
            undoID = r.undoID;
    } else {
        r.logicStart = ends.empty() ? 0 : logicRun(int(ends.size()), had.logicStart);
    }
    if (created && !ends.empty() && r.logicStart == 0)
        r.logicStart = rowCount(StoreFamily::pageLogic);
    bool drawn = false;
    r.aktiv = true;
    r.typ = kind;
    r.x1 = x;
    r.y1 = y;
    r.undoID = undoIdFor(undoID, drawn);
    r.page_Ref = s.ref_nuSida;
    row = writeConnection(row, r, had.row);
    if (created)
        writeLogicRows(r.logicStart, row, ends, QString(20, u' '));
    countUndoId(drawn);
    return row;
}

int store_connectionGraphic(int row, int kind, int x, qint32 variant, qint32 bibID, int undoID,
    const QString& text, int y, ConnectionRowsHad had)
{
    const pageSetting_Memory& s = doc().pageSetting;
    if (kind < 80 || kind > 83 || x < 0 || x > s.ritningsHuvudX || y < 0 || y > s.ritningsHuvudY)
        return 0;
    pageConnection r;
    pageLogic l;
    const bool created = row == 0;
    if (!created) {
        r = get_pageConnection(row);
        if (r.logicStart > 0 && r.logicStart < rowCount(StoreFamily::pageLogic))
            l = get_pageLogic(r.logicStart);
        else
            r.logicStart = 0;
    }
    if (r.logicStart == 0)
        r.logicStart = logicRun(1, created ? had.logicStart : 0);
    if (r.logicStart == 0)
        r.logicStart = rowCount(StoreFamily::pageLogic);
    bool drawn = false;
    r.aktiv = true;
    r.typ = kind;
    r.x1 = x;
    r.y1 = y;
    r.value1 = bibID;
    r.value2 = variant;
    r.undoID = created ? undoIdFor(undoID, drawn) : r.undoID;
    r.page_Ref = s.ref_nuSida;
    row = writeConnection(row, r, had.row);
    // The logic row keeps the box and partner the analysis found; its direction follows the kind.
    l.aktiv = true;
    l.symbol_Ref = row;
    l.typ = kind + 40;
    l.group = pageLogic_group_blackBoxConnection;
    l.text = text;
    writeRecordAt(r.logicStart, l);
    countUndoId(drawn);
    return row;
}

void delete_connectionGraphic(int row)
{
    pageConnection r = get_pageConnection(row);
    if ((r.typ >= 32 && r.typ <= 51) || r.typ == 53 || r.typ == 54)
        removeLogicRows(row, pageLogic_group_connection);
    else if (r.typ >= 80 && r.typ <= 83)
        removeLogicRows(row, pageLogic_group_blackBoxConnection);
    reset_pageConnection(r);
    put_pageConnection(row, r);
}

void delete_pageSymbol_texts(int row)
{
    // Every row is looked at: a symbol's editable texts are not always consecutive (a text
    // added later lands in whatever row is free).
    for (int i = 1; i < rowCount(StoreFamily::pageText); ++i) {
        pageText t = get_pageText(i);
        if (t.aktiv && (t.typ == 146 || t.typ == 147) && t.symbol_Ref == row) {
            reset_pageText(t);
            put_pageText(i, t);
        }
    }
}

void delete_kabelPart_texts(int row)
{
    for (int i = 1; i < rowCount(StoreFamily::pageText); ++i) {
        pageText t = get_pageText(i);
        if (t.aktiv && t.typ == 144 && t.symbol_Ref == row) {
            reset_pageText(t);
            put_pageText(i, t);
        }
    }
}

void delete_kabelPart(int row)
{
    if (row <= 0 || row >= rowCount(StoreFamily::pageKabelPart))
        return;
    // The row keeps its cable reference: undo finds the cable's installation and location by it.
    pageKabelPart p = get_pageKabelPart(row);
    p.aktiv = false;
    put_pageKabelPart(row, p);
    delete_kabelPart_texts(row);
}

namespace
{

// Unlinks the logic rows that point at row `row` of a wire label's family: those of its own
// page through `link`, those of other pages that its potential reaches through `subPageLink`.
// A row of the label's own page keeps the link that another page's label wrote into its
// `subPageLink`: that label stays, and the page's analysis does not write the link again.
void unlinkWireLabel(int row, qint32 pageLogic::*link, qint32 pageLogic::*subPageLink)
{
    forEachActiveRow<pageLogic>([&](int logicRow, const pageLogic& l) {
        if (l.*link != row && l.*subPageLink != row)
            return;
        pageLogic unlinked = l;
        if (l.*link == row)
            unlinked.*link = 0;
        if (l.*subPageLink == row)
            unlinked.*subPageLink = 0;
        put_pageLogic(logicRow, unlinked);
    });
}

} // namespace

void delete_pageWire(int row)
{
    if (row <= 0 || row >= familyRowCount<pageWire>())
        return;
    // The row keeps its values: whether the name was offline is read back from it when the
    // delete is taken back.
    pageWire w = get_pageWire(row);
    w.aktiv = false;
    put_pageWire(row, w);
    unlinkWireLabel(row, &pageLogic::wireRef, &pageLogic::wireRef_subPage);
}

void delete_pageWireSpec(int row)
{
    if (row <= 0 || row >= familyRowCount<pageWireSpec>())
        return;
    pageWireSpec s;
    reset_pageWireSpec(s);
    put_pageWireSpec(row, s);
    unlinkWireLabel(row, &pageLogic::wireSpecRef, &pageLogic::wireSpecRef_subPage);
}

void delete_pageSymbol_engravings(int row)
{
    for (int i = 1; i < rowCount(StoreFamily::symbolGravyrTyp_v2); ++i) {
        symbolGravyrTyp_v2 g = get_symbolGravyrTyp_v2(i);
        if (g.aktiv && g.symbol_Ref == row) {
            reset_symbolGravyrTyp_v2(g);
            put_symbolGravyrTyp_v2(i, g);
        }
    }
}

void delete_crossRef(int row)
{
    if (row <= 0)
        return;
    crossRefSymbol r = get_crossRefSymbol(row);
    const qint32 installation = r.inst_Ref_not_used;
    const qint32 location = r.loc_Ref_not_used;
    const QString symbolID = r.symbolID;
    reset_crossRefSymbol(r);
    put_crossRefSymbol(row, r);
    removeLogicRows(row, pageLogic_group_crossRef);
    link_crossRef_partners(installation, location, symbolID);
}

void delete_pageSymbol(int row, bool keepLogic)
{
    if (row <= 0)
        return;
    pageSymbol_Memory r = get_pageSymbol_Memory(row);
    const qint32 kind = r.typ;
    const QString symbolID = r.symbolID;
    const qint32 installation = r.inst_Ref;
    const qint32 location = r.loc_Ref;
    if (r.editableText > 0)
        delete_pageSymbol_texts(row);
    if (kind == 10 || kind == 140 || kind == 142 || kind == 148)
        delete_pageSymbol_engravings(row);
    reset_pageSymbol_Memory(r);
    put_pageSymbol_Memory(row, r);
    const bool ioSymbol = kind == 148 || kind == 149;
    const bool withLogic = (kind >= 140 && kind <= 143) || kind == 145 || ioSymbol;
    if (withLogic && !keepLogic) {
        removeLogicRows(row, [](int group) { return group < pageLogic_group_allConnections; });
        rebuild_parentChild_links(installation, location, symbolID);
    }
    if (ioSymbol) {
        removeIOlistRows(row);
        if (!keepLogic)
            rebuild_IOlist_links(0, installation, location, symbolID, false);
    }
}

bool store_moved_crossRef(int i)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    return store_moved_position<crossRefSymbol>(e.filID, e.x1, e.y1);
}

bool store_moved_symbol(int i)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    return store_moved_position<pageSymbol_Memory>(e.filID, e.x1, e.y1, [&e](pageSymbol_Memory& r) {
        // A black box keeps its opposite corner in the first two group values.
        if (e.typ == 10) {
            r.groupAntal[0] = e.x2;
            r.groupAntal[1] = e.y2;
        }
    });
}

bool store_moved_kabelPart(int i)
{
    const objektRecord& e = doc().openPage.e_gfx[i];
    return store_moved_position<pageKabelPart>(e.filID, e.x1, e.y1);
}
