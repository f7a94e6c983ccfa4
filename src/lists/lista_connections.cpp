// The connection list and the terminal list: from every connection of every placed symbol the
// walk follows the page logic through wires, connection graphics, junctions and cross
// references to the symbol connections at the other end, and lists both ends with the wire
// name and the wire specification met on the way.
#include "lists/lista_connections.h"

#include "analysis/logic_columns.h"
#include "analysis/potentials.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_type_caches.h"
#include "lists/lista_fill_common.h"
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "lists/lista_rows.h"
#include "lists/lista_walk.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/lista_table.h"
#include "model/number_helpers.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"

#include <QHash>
#include <QLocale>
#include <unordered_set>
#include <vector>

namespace
{

// Connection texts hold this sign in place of a line break. lista_spaced_text turns it into a
// blank before the text goes into a list cell.
const QChar kLineBreakSign(0x00A4); // "¤"

// What a connection row needs of a placed symbol, read once per generation.
struct SymbolEnd {
    pageSymbol_Memory s;
    QString crossRef; // the address of its position seen from the list page
    QString instName, locName, designation;
};

// Caches the texts of placed symbols by row, so that a symbol met at the end of many walks has its
// address, names and designation worked out once. All of them are relative to the one list page
// given at construction, so an instance must not be shared between list pages.
class SymbolEnds
{
public:
    explicit SymbolEnds(qint32 listPage)
        : m_pages(listPage)
    {
    }
    // The reference points into the hash, and a later call for a row not yet cached can rehash it.
    // Copy what is needed before calling get again, as listSymbol does before it starts a walk.
    const SymbolEnd& get(qint32 row)
    {
        auto it = m_ends.find(row);
        if (it != m_ends.end())
            return *it;
        SymbolEnd e;
        e.s = get_pageSymbol_Memory(row);
        e.crossRef = m_pages.address(e.s.page_Ref, e.s.x1, e.s.y1);
        e.instName = get_instSummary_name(e.s.inst_Ref);
        e.locName = get_locSummary_name(e.s.loc_Ref);
        // Row 0 stands for no symbol and keeps an empty designation.
        if (row > 0)
            e.designation
                = get_place_designation(e.s.inst_Ref, e.s.loc_Ref, e.s.symbolID, m_pages.listPage(), false);
        return *m_ends.insert(row, e);
    }
    qint32 pageNumber(qint32 page) { return m_pages.pageNumber(page); }

private:
    ListaPageAddresses m_pages;
    QHash<qint32, SymbolEnd> m_ends;
};

// A connection between two ends over one wire specification, the same whichever end comes
// first: the duplicate test of the connection list.
struct ConnectionKey {
    // a1 and b1 are symbol rows, a2 and b2 the connection on each symbol, and spec the wire
    // specification row. Because spec is part of the key, two wires of different specifications
    // between the same two connections give two list rows.
    qint32 a1, a2, b1, b2, spec;
    bool operator==(const ConnectionKey&) const = default;
};

struct ConnectionKeyHash {
    // Each end is packed into 64 bits, symbol row in the high half, and the parts are mixed in
    // order. Swapped ends would therefore hash differently, so keys must come from makeKey, which
    // puts the ends in a fixed order first.
    size_t operator()(const ConnectionKey& k) const
    {
        size_t h = std::hash<qint64>()((qint64(k.a1) << 32) ^ quint32(k.a2));
        h ^= std::hash<qint64>()((qint64(k.b1) << 32) ^ quint32(k.b2)) + 0x9e3779b97f4a7c15ULL + (h << 6)
            + (h >> 2);
        return h ^ (std::hash<qint32>()(k.spec) + 0x9e3779b9 + (h << 6) + (h >> 2));
    }
};

ConnectionKey makeKey(qint32 s1, qint32 c1, qint32 s2, qint32 c2, qint32 spec)
{
    // The end with the lower symbol row goes first, and on the same symbol the lower connection.
    // Ends (9, 1) and (4, 2) become 4, 2, 9, 1 from whichever side the walk began.
    if (s1 > s2 || (s1 == s2 && c1 > c2)) {
        std::swap(s1, s2);
        std::swap(c1, c2);
    }
    return { s1, c1, s2, c2, spec };
}

// One generation of list 10 or 16: the shared lookups and the connections listed so far.
struct ConnectionGeneration {
    qint32 listPage = 0;
    qint32 inst = 0, loc = 0;
    qint32 projID = 0;
    SymbolEnds ends;
    LogicColumns logic;
    // Filled across all symbols of one generation. This is how a connection found from its first
    // end is recognised when the walk later starts at the other end.
    std::unordered_set<ConnectionKey, ConnectionKeyHash> listed;
    QHash<qint32, type1000> wireSpecs; // the wire part of a row per wire specification
    // The connection rows of each black box, gathered in one pass over the page logic.
    QHash<qint32, std::vector<qint32>> blackBoxRows;
    bool blackBoxRowsRead = false;

    // The first call reads the whole page logic and groups the black box connection rows by the
    // box they name, so later boxes cost one lookup. Only active rows with a direction of 120 to
    // 123 and something connected to them count. The grouping is not refreshed, so it fits the
    // logic as it was at that first call.
    const std::vector<qint32>& connectionsOfBlackBox(qint32 box)
    {
        if (!blackBoxRowsRead) {
            blackBoxRowsRead = true;
            for (qint32 r = 1; r < logic.rowCount(); ++r) {
                if (logic.active(r) && logic.group(r) == pageLogic_group_blackBoxConnection && logic.typ(r) >= 120
                    && logic.typ(r) <= 123 && logic.connectionRef(r) > 0)
                    blackBoxRows[logic.info_RefID(r)].push_back(r);
            }
        }
        // A box without connections gets this shared empty vector, so the function can return a
        // reference in both cases.
        static const std::vector<qint32> none;
        const auto it = blackBoxRows.constFind(box);
        return it == blackBoxRows.constEnd() ? none : *it;
    }

    explicit ConnectionGeneration(qint32 page)
        : listPage(page)
        , ends(page)
    {
    }

    qint32 pageNumber(qint32 page) { return ends.pageNumber(page); }
};

// The walk of list 10 and 16 from logic row `start`; appends one row per end found and gives
// their number, or -1 when an end's connection graphic is inactive.
qint32 lista10_follow_connection(ConnectionGeneration& g, const type1000& rowTemplate, qint32 start,
    qint32 wireHandedIn, bool noDuplicateTest, bool orient)
{
    const LogicColumns& logic = g.logic;
    // With potential marking on, the wire name comes from the caller and holds for every end of
    // the walk. With it off, the walk starts with no wire and picks up the first one it meets on
    // each path.
    const bool potentialMarking = doc().projectSetting.wire_potential_markning;
    // A side path still to be walked: the logic row it starts at and how long the visited list was
    // at the junction. Cutting the list back to that length lets each branch pass rows that a
    // sibling branch used, while the shared way up to the junction stays barred.
    struct Branch {
        qint32 row;
        size_t visitedLength;
    };
    std::vector<Branch> stack;
    LogicVisitedRows visited(start);
    qint32 current = start;
    // True while the path has gone straight through its junctions. Only then are the wire and the
    // wire specification of the rows taken up.
    bool straight = true;
    qint32 wire = potentialMarking ? wireHandedIn : 0;
    qint32 wireSpec = 0;
    qint32 rows = 0;
    bool fatal = false;
    bool added = true; // the current row is in the visited list already
    while (current != 0 || !stack.empty()) {
        // The current path has ended, so the latest waiting branch is taken up. Wire
        // specification, straightness and, without potential marking, the wire start afresh, so
        // nothing gathered on the finished path reaches the ends of this one.
        if (current == 0) {
            const Branch b = stack.back();
            stack.pop_back();
            visited.truncate(b.visitedLength);
            if (!potentialMarking)
                wire = 0;
            wireSpec = 0;
            straight = true;
            current = b.row;
            // The branch's first row is entered in the visited list here, and `added` tells the
            // next pass not to test it again. Without that flag the row would count as already met
            // and the branch would end at once.
            if (current > 0 && !visited.add(current))
                current = 0;
            added = true;
            continue;
        }
        // A row met again on the same path is a loop of the page logic: the path ends there.
        if (!added && !visited.add(current)) {
            current = 0;
            continue;
        }
        added = false;
        if (!logic.exists(current)) {
            current = 0;
            continue;
        }
        // The first wire on the path gives the name, and later wires do not replace it.
        if (!potentialMarking && straight && wire == 0)
            wire = logic_wire_ref(logic, current);
        // The highest specification row on the straight part wins, so a later row without one does
        // not erase it: 0, 7, 0 gives 7.
        if (straight)
            wireSpec = std::max(wireSpec, logic_wireSpec_ref(logic, current));
        const qint32 group = logic.group(current);
        // The row is kept because `current` is cleared next. From here on the path ends unless a
        // case below sets `current` again, so reaching a symbol, a wire end or an unknown group
        // needs no code of its own to stop.
        const qint32 row = current;
        qint32 endSymbol = 0;
        bool blackBox = false;
        current = 0;
        if (group == pageLogic_group_connection) {
            const qint32 kind = logic_connection_kind(logic.symbol_Ref(row));
            qint32 next = 0;
            // Kinds 32 to 35 have one other side, which info_RefID names. The walk goes on from
            // whatever is connected to that side.
            if (kind >= 32 && kind <= 35) {
                next = logic.info_RefID(row);
            } else if (kind >= 36 && kind <= 52) {
                qint32 second = 0, third = 0;
                bool through = true;
                // For a junction, the kind and the side the path came in by decide which row leads
                // on and which rows branch off. When the way on does not go through, `straight` is
                // dropped and the rest of this path adds no wire or specification.
                get_connKind_branches(int(kind), int(logic.typ(row)), row, next, second, third, through);
                if (!through)
                    straight = false;
                // The exit row is marked as visited too. If it was met before, the path has come
                // round to a junction it already passed, so it ends and its branches are not
                // stacked again.
                if (next > 0 && !visited.add(next)) {
                    next = 0;
                } else {
                    // The third branch is pushed before the second so that the second is popped
                    // first. This order decides the order in which the ends are appended. Branches
                    // with nothing connected are left out.
                    for (const qint32 branch : { third, second }) {
                        if (branch > 0 && logic.connectionRef(branch) > 0)
                            stack.push_back({ logic.connectionRef(branch), visited.size() });
                    }
                }
            }
            // Wire ends (53, 54) and graphics of any other kind end the path.
            if (next > 0)
                current = logic.connectionRef(next);
        } else if (group == pageLogic_group_crossRef) {
            const qint32 crossRef = logic.info_RefID(row);
            // The cross reference row leads to the logic start of its counterpart, and the walk
            // goes on from what is connected there. Row 0 and rows outside the table end the path.
            if (crossRef > 0 && crossRef < familyRowCount<crossRefSymbol>())
                current = logic.connectionRef(get_crossRefSymbol(crossRef).logicStart);
        } else if (group == pageLogic_group_blackBoxConnection) {
            // A black box's end row names the box in info_RefID and its connection graphic in
            // symbol_Ref, whereas an ordinary symbol's row names the symbol in symbol_Ref. That is
            // why the two kinds take their end symbol and connection from different fields.
            endSymbol = logic.info_RefID(row);
            blackBox = true;
        } else if (logic_is_symbol_group(group)) {
            endSymbol = logic.symbol_Ref(row);
        }
        if (endSymbol <= 0 || endSymbol >= familyRowCount<pageSymbol_Memory>())
            continue;
        const SymbolEnd& end = g.ends.get(endSymbol);
        // The from symbol passed the same filter in generateConnections, so both ends of a listed
        // row satisfy it. The test comes before the duplicate test, so a rejected end leaves no
        // key behind.
        if (!lista_row_filter(g.inst, g.loc, 0, end.s.inst_Ref, end.s.loc_Ref, 0))
            continue;
        // A connection is identified by its graphic for a black box and by its group for other
        // symbols. listSymbol numbers the from end the same way, and the duplicate test relies on
        // the two agreeing.
        const qint32 endConnection = blackBox ? logic.symbol_Ref(row) : group;
        if (!noDuplicateTest) {
            const ConnectionKey key = makeKey(
                rowTemplate.t1010_filID_EDS, rowTemplate.t1010_infoRefID, endSymbol, endConnection, wireSpec);
            // insert reports false when the key is already there, which means the connection was
            // listed before, usually from its other end.
            if (!g.listed.insert(key).second)
                continue;
        }
        type1000 r = rowTemplate;
        if (blackBox) {
            // The flag does not stop the walk. It turns the result into -1 at the end, and the
            // caller then fails the whole generation.
            if (!get_connection_graphic_position(endConnection, r.t1022_x, r.t1022_y))
                fatal = true;
        } else {
            r.t1022_x = end.s.x1;
            r.t1022_y = end.s.y1;
            // The symbol's origin is moved to the point where this connection sits. A stored
            // definition part of 0 is read as part 1.
            connection_point_offset(
                r.t1022_x, r.t1022_y, group, end.s.symbol_bibID, std::max(end.s.symbol_bibID_ID, 1));
        }
        r.t1020_infoRefID = endConnection;
        r.t1020 = end.s.symbolID;
        r.t1020_filID_EDS = endSymbol;
        r.t1020_anslutTyp = logic.typ(row);
        r.t1020_symbol_bibID = end.s.symbol_bibID;
        const QString text = get_pageLogic(row).text;
        r.t1021 = lista_spaced_text(text);
        r.t1022 = end.crossRef;
        r.t1022_ref_EDP = end.s.page_Ref;
        r.t1024 = end.instName;
        r.t1025 = end.locName;
        r.t1028 = end.designation;
        r.t1026 = r.t1028 + doc().projectSetting.sign_term + text;
        r.t1030 = wire > 0 && wire < familyRowCount<pageWire>() ? get_pageWire(wire).wireNumber : QString();
        // The wire type data is read once per specification and kept. A specification that cannot
        // be read is kept as a blank row, so the library is not tried again for it. Only t1031 to
        // t1050 are copied over, because assigning the whole cached row would wipe both ends.
        if (wireSpec > 0) {
            auto it = g.wireSpecs.find(wireSpec);
            if (it == g.wireSpecs.end()) {
                type1000 filled;
                lista10_fill_wireSpec(wireSpec, filled);
                it = g.wireSpecs.insert(wireSpec, filled);
            }
            const type1000& w = *it;
            r.t1031_edz = w.t1031_edz;
            r.t1031 = w.t1031;
            r.t1032 = w.t1032;
            r.t1033 = w.t1033;
            r.t1034 = w.t1034;
            r.t1035 = w.t1035;
            r.t1036 = w.t1036;
            r.t1037 = w.t1037;
            r.t1038 = w.t1038;
            r.t1039 = w.t1039;
            r.t1040 = w.t1040;
            r.t1041 = w.t1041;
            r.t1042 = w.t1042;
            r.t1043 = w.t1043;
            r.t1044 = w.t1044;
            r.t1045 = w.t1045;
            r.t1046 = w.t1046;
            r.t1047 = w.t1047;
            r.t1048 = w.t1048;
            r.t1049 = w.t1049;
            r.t1050 = w.t1050;
        }
        // Orientation comes after the duplicate test, which does not depend on the order of the
        // ends. The page numbers decide here, not the page rows, so the result follows the
        // numbering the reader sees.
        if (orient) {
            const qint32 a = r.t1010_anslutTyp, b = r.t1020_anslutTyp;
            if (lista_ends_should_swap(a, g.pageNumber(r.t1012_ref_EDP), r.t1012_x, r.t1012_y, b,
                    g.pageNumber(r.t1022_ref_EDP), r.t1022_x, r.t1022_y))
                lista10_swap_ends(r);
        }
        r.projID = g.projID;
        append_type1000_row(r);
        ++rows;
    }
    return fatal ? -1 : rows;
}

// Lists the connections of placed symbol i (and, for list 10, a black box's); false when a walk
// met an inactive connection graphic.
bool listSymbol(ConnectionGeneration& g, qint32 i, const pageSymbol_Memory& s, bool terminals, qint32& rows)
{
    // The from end is filled once in a template row, and each connection then starts its walk with
    // a copy of it. For the terminal list the position is the symbol's own origin, the same for
    // all its connections, while the connection list stores the point of each connection.
    const LogicColumns& logic = g.logic;
    const projectSetting_Memory& ps = doc().projectSetting;
    const SymbolEnd& own = g.ends.get(i);
    type1000 t;
    t.t1010 = s.symbolID;
    t.t1010_filID_EDS = i;
    t.t1010_symbol_bibID = s.symbol_bibID;
    t.t1012 = own.crossRef;
    t.t1012_ref_EDP = s.page_Ref;
    t.t1014 = own.instName;
    t.t1015 = own.locName;
    t.t1018 = own.designation;
    if (terminals) {
        t.t1012_x = s.x1;
        t.t1012_y = s.y1;
    }
    bool ok = true;
    // Completes the from end for one connection and runs the walk from the row connected to it,
    // not from the symbol's own row. The terminal list asks for no duplicate test and no swapping
    // of ends, so the terminal always stays the from end. A failed walk clears `ok` and returns
    // false.
    const auto follow = [&](qint32 logicRow, qint32 connection, qint32 x, qint32 y, qint32 wire) {
        type1000 r = t;
        if (!terminals) {
            r.t1012_x = x;
            r.t1012_y = y;
        }
        r.t1010_infoRefID = connection;
        r.t1010_anslutTyp = logic.typ(logicRow);
        const QString text = get_pageLogic(logicRow).text;
        r.t1011 = lista_spaced_text(text);
        r.t1016 = r.t1018 + ps.sign_term + text;
        const qint32 found
            = lista10_follow_connection(g, r, logic.connectionRef(logicRow), wire, terminals, !terminals);
        if (found < 0) {
            ok = false;
            return false;
        }
        rows += found;
        return true;
    };
    if (s.typ == 10) {
        // A black box's connections are the end rows that name it.
        for (const qint32 r : g.connectionsOfBlackBox(i)) {
            qint32 x = 0, y = 0;
            get_connection_graphic_position(logic.symbol_Ref(r), x, y);
            const qint32 wire = ps.wire_potential_markning ? logic_wire_ref(logic, r) : 0;
            if (!follow(r, logic.symbol_Ref(r), x, y, wire))
                break;
        }
        return ok;
    }
    // The logic rows of a symbol's connections lie one after another from logicStart: with
    // logicStart 200 and three connections they are 200, 201 and 202. Rows that do not exist or
    // have nothing connected give no list row.
    for (qint32 j = 1; j <= s.connections; ++j) {
        const qint32 lr = s.logicStart + j - 1;
        if (!logic.exists(lr) || logic.connectionRef(lr) <= 0)
            continue;
        const qint32 group = logic.group(lr);
        qint32 x = s.x1, y = s.y1;
        if (!terminals)
            connection_point_offset(x, y, group, s.symbol_bibID, std::max(s.symbol_bibID_ID, 1));
        qint32 wire = 0;
        // The connection list reads the wire at the symbol's own logic row, the terminal list at
        // the row connected to it.
        if (ps.wire_potential_markning)
            wire = terminals ? logic_wire_ref(logic, logic.connectionRef(lr)) : logic_wire_ref(logic, lr);
        // After a failed walk the connection list stops at once, while the terminal list still
        // walks the remaining connections. Both return false in the end.
        if (!follow(lr, group, x, y, wire) && !terminals)
            break;
    }
    return ok;
}

// Both lists run through here, and `terminals` chooses between them. The table is emptied, each
// fitting symbol appends its rows, and the count is stored with the page before the table is
// marked as holding this page's list. The check run builds nothing and reports success.
ListaOutcome generateConnections(
    bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress, bool terminals)
{
    if (checkMode)
        return ListaOutcome::done;
    const int symbols = familyRowCount<pageSymbol_Memory>();
    // Symbol rows start at 1, so there is one step fewer than the table has rows. Each symbol
    // takes a step, also when the filter passes over it.
    ListaWalkProgress walk(progress, symbols - 1);
    clear_listaTable();
    ConnectionGeneration g(pageRow);
    g.inst = inst;
    g.loc = loc;
    g.projID = doc().projectSetting.projID;
    qint32 rows = 0;
    bool failed = false;
    bool cancelled = false;
    for (qint32 i = 1; i < symbols && !failed && !cancelled; ++i) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(i);
        // List 16 starts only from symbols of type 142, but the far end of its walks can be any
        // symbol or a black box. List 10 starts from black boxes (10) and from types 140 to 143,
        // 148 and 149.
        const bool kind = terminals
            ? s.typ == 142
            : (s.typ == 10 || (s.typ >= 140 && s.typ <= 143) || s.typ == 148 || s.typ == 149);
        if (s.aktiv && !s.offline && kind && lista_row_filter(inst, loc, 0, s.inst_Ref, s.loc_Ref, 0))
            failed = !listSymbol(g, i, s, terminals, rows);
        cancelled = walk.step();
    }
    // A cancelled walk leaves the page's list as it was: the driver keeps its count and file.
    if (cancelled)
        return ListaOutcome::cancelled;
    if (failed)
        return ListaOutcome::failed;
    if (!set_lista_count(pageRow, rows, 0))
        return ListaOutcome::failed;
    set_lista_loaded(pageRow, terminals ? 16 : 10);
    return ListaOutcome::done;
}

std::optional<ReferenceCell> connectionReference(qint32 code, const type1000& r)
{
    // The last two digits serve both lists: 1012 and 1612 give the from end's address, 1022 and
    // 1622 the to end's. Other cells are no references.
    switch (code % 100) {
    case 12:
        return ReferenceCell { r.t1012, 15, r.t1012_ref_EDP, r.t1012_x, r.t1012_y, false };
    case 22:
        return ReferenceCell { r.t1022, 15, r.t1022_ref_EDP, r.t1022_x, r.t1022_y, false };
    }
    return std::nullopt;
}

} // namespace

bool lista_ends_should_swap(
    qint32 dir1, qint32 page1, qint32 x1, qint32 y1, qint32 dir2, qint32 page2, qint32 x2, qint32 y2)
{
    // Only 120 to 123 are directions. If either end has another value the row keeps its order.
    const auto known = [](qint32 d) { return d >= 120 && d <= 123; };
    if (!known(dir1) || !known(dir2))
        return false;
    // 120 and 123 count as up or left, 121 and 122 as right or down. From 120 to 122 is swapped,
    // from 122 to 120 is not.
    const bool firstUpLeft = dir1 == 120 || dir1 == 123;
    const bool secondUpLeft = dir2 == 120 || dir2 == 123;
    if (firstUpLeft && !secondUpLeft)
        return true;
    if (!firstUpLeft && secondUpLeft)
        return false;
    // With like directions the page number decides, then x, then y. The comparisons are strict, so
    // two equal ends stay as they are and a swapped row is not swapped back by a second test.
    if (page1 != page2)
        return page1 > page2;
    if (x1 != x2)
        return x1 > x2;
    return y1 > y2;
}

bool lista10_should_swap(const type1000& r)
{
    return lista_ends_should_swap(r.t1010_anslutTyp, get_page_sidnummer(r.t1012_ref_EDP), r.t1012_x,
        r.t1012_y, r.t1020_anslutTyp, get_page_sidnummer(r.t1022_ref_EDP), r.t1022_x, r.t1022_y);
}

// Exchanges every stored field of the two ends and leaves the wire fields from t1030 on alone. A
// new field that belongs to one end must be added here as well, or it would stay behind with the
// wrong end.
void lista10_swap_ends(type1000& r)
{
    std::swap(r.t1010, r.t1020);
    std::swap(r.t1010_filID_EDS, r.t1020_filID_EDS);
    std::swap(r.t1010_infoRefID, r.t1020_infoRefID);
    std::swap(r.t1010_anslutTyp, r.t1020_anslutTyp);
    std::swap(r.t1010_symbol_bibID, r.t1020_symbol_bibID);
    std::swap(r.t1011, r.t1021);
    std::swap(r.t1012, r.t1022);
    std::swap(r.t1012_ref_EDP, r.t1022_ref_EDP);
    std::swap(r.t1012_x, r.t1022_x);
    std::swap(r.t1012_y, r.t1022_y);
    std::swap(r.t1014, r.t1024);
    std::swap(r.t1015, r.t1025);
    std::swap(r.t1016, r.t1026);
    std::swap(r.t1018, r.t1028);
}

void lista10_fill_wireSpec(qint32 wireSpec, type1000& r)
{
    if (wireSpec <= 0 || wireSpec >= familyRowCount<pageWireSpec>())
        return;
    const pageWireSpec s = get_pageWireSpec(wireSpec);
    int slot = wireDB_cache_find(s.wire_bibID, s.wire_bibID_ID);
    // Slot 0 means the wire type is not in the cache. After a successful load the cache's
    // `current` names the slot that holds it.
    if (slot == 0) {
        if (!wireDB_cache_load(s.wire_bibID, s.wire_bibID_ID, 0))
            return;
        slot = wireDBCache().current;
    }
    if (slot <= 0 || slot > typeCache_scratch)
        return;
    const wireDBCacheSlot& w = wireDBCache().slots[size_t(slot)];
    // Row 0 is accepted only when the specification itself names no row. A named row that the slot
    // does not hold leaves the list fields untouched.
    if (w.row == 0 && s.wire_bibID_ID != 0)
        return;
    const wireRowRecord& row = w.currentRow;
    const int library = bibID_get_library(s.wire_bibID);
    r.t1031_edz = wireSpec;
    r.t1031 = w.header.symbolNamn;
    r.t1032 = row.c3_text;
    r.t1033 = row.c4_text;
    r.t1034 = row.c5_text;
    for (int k = 0; k < kTranslationSlots; ++k) {
        r.t1035[size_t(k)] = w.tillverkare[size_t(k)];
        r.t1036[size_t(k)] = w.leverantor[size_t(k)];
    }
    r.t1037 = s.wireLength;
    r.t1038 = lista_decimal_text(row.c1_x100, 100);
    r.t1039 = s.wireKommentar;
    r.t1040 = enhet_get_text(false, library, row.c7_unit);
    r.t1041 = QString::number(row.c6_value);
    r.t1042 = lista_decimal_text(row.c8_x100, 100);
    r.t1043 = lista_decimal_text(row.c9_x100, 100);
    r.t1044 = w.valutaNamn;
    r.t1045 = w.valutaText;
    // In the library's default currency, which the prices are named in, as the parts lists do.
    const QString currency = QLatin1Char(' ') + w.defaultValutaNamn;
    const double rate = valuta_get_rate(library, w.header.info_editable);
    r.t1046 = price_per_unit_text(row.c6_value, row.c8_x100, row.c9_x100, rate) + currency;
    // wireLength is in tenths, hence the division: a stored 125 multiplies the rate by 12.5. The
    // price for the whole length is thus the unit price calculation with a larger rate.
    r.t1047 = price_per_unit_text(row.c6_value, row.c8_x100, row.c9_x100, rate * s.wireLength / 10.0) + currency;
    r.t1048 = w.rowDateText;
    r.t1049 = enhet_get_text(false, library, row.c2_unit);
    r.t1050 = lista_decimal_text(row.c12_x100, 100) + QLatin1Char(' ')
        + enhet_get_text(false, library, row.c13_unit);
}

QString lista_spaced_text(QString text)
{
    return text.replace(kLineBreakSign, QLatin1Char(' '));
}

QString lista_slot_in_use(const translationArray15& texts)
{
    return texts[size_t(projectTranslationSlot())];
}

QString lista_designation_text(
    const QString& inst, const QString& loc, const QString& id, bool always, const QString* connection)
{
    // With the signs "=", "+", "-" and ":", an empty installation, location A1, symbol K1 and
    // connection 13 give "+A1-K1:13". With `always` an empty symbol ID or connection still leaves
    // its sign in the text.
    const projectSetting_Memory& ps = doc().projectSetting;
    QString text;
    if (!inst.isEmpty())
        text += ps.sign_inst + inst;
    if (!loc.isEmpty())
        text += ps.sign_loc + loc;
    if (always || !id.isEmpty())
        text += ps.sign_sID + id;
    if (connection && (always || !connection->isEmpty()))
        text += ps.sign_term + *connection;
    return text;
}

QString lista_decimal_text(qint64 value, int divisor)
{
    // Dividing as a double keeps the decimals, and the shortest precision leaves out trailing
    // zeros.
    return shown_number_text(double(value) / divisor, 'f', QLocale::FloatingPointShortest);
}

ListaOutcome generate_lista10(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    return generateConnections(checkMode, pageRow, inst, loc, progress, false);
}

ListaOutcome generate_lista16(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    return generateConnections(checkMode, pageRow, inst, loc, progress, true);
}

QString lista10_cellText(qint32 code, const type1000& r)
{
    // Most codes return a stored field. 1013, 1017, 1023 and 1027 are put together here from the
    // installation, location and symbol ID of their end, so they follow a swap of the ends without
    // being stored.
    switch (code) {
    case 1010:
        return r.t1010;
    case 1011:
        return r.t1011;
    case 1012:
        return r.t1012;
    case 1013:
        return lista_designation_text(r.t1014, r.t1015, r.t1010, true, &r.t1011);
    case 1014:
        return r.t1014;
    case 1015:
        return r.t1015;
    case 1016:
        return r.t1016;
    case 1017:
        return lista_designation_text(r.t1014, r.t1015, r.t1010, true, nullptr);
    case 1018:
        return r.t1018;
    case 1020:
        return r.t1020;
    case 1021:
        return r.t1021;
    case 1022:
        return r.t1022;
    case 1023:
        return lista_designation_text(r.t1024, r.t1025, r.t1020, true, &r.t1021);
    case 1024:
        return r.t1024;
    case 1025:
        return r.t1025;
    case 1026:
        return r.t1026;
    case 1027:
        return lista_designation_text(r.t1024, r.t1025, r.t1020, true, nullptr);
    case 1028:
        return r.t1028;
    case 1030:
        return r.t1030;
    case 1031:
        return r.t1031;
    case 1032:
        return r.t1032;
    case 1033:
        return r.t1033;
    case 1034:
        return r.t1034;
    case 1035:
        return lista_slot_in_use(r.t1035);
    case 1036:
        return lista_slot_in_use(r.t1036);
    case 1037:
        // The length is stored in tenths, and a length of 0 leaves the cell empty instead of
        // showing a zero.
        return r.t1037 > 0 ? lista_decimal_text(r.t1037, 10) : QString();
    case 1038:
        return r.t1038 + r.t1049;
    case 1039:
        return translation_get_current_text(r.t1039, true);
    case 1040:
        return r.t1040;
    case 1041:
        return r.t1041;
    case 1042:
        return r.t1042;
    case 1043:
        return r.t1043;
    case 1044:
        return r.t1044;
    case 1045:
        return r.t1045;
    case 1046:
        return r.t1046;
    case 1047:
        return r.t1047;
    case 1048:
        return r.t1048;
    case 1049:
        return r.t1049;
    case 1050:
        return r.t1050;
    }
    return QString();
}

QString lista16_cellText(qint32 code, const type1000& row)
{
    // The terminal list's codes lie 600 above those of the connection list, so 1612 shows what
    // 1012 shows. The range is tested first so that codes outside the list stay empty.
    if (code < 1610 || code > 1650)
        return QString();
    return lista10_cellText(code - 600, row);
}

bool fill_lista10_page(qint32 sheetIndex)
{
    return lista_fill_common<type1000>(
        10, sheetIndex, &get_type1000_row, &lista10_cellText, &connectionReference, true);
}

bool fill_lista16_page(qint32 sheetIndex)
{
    // The terminal list shares the row type and the reference function with list 10, and only the
    // list number and the cell text function differ.
    return lista_fill_common<type1000>(
        16, sheetIndex, &get_type1000_row, &lista16_cellText, &connectionReference, true);
}
