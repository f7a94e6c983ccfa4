// The wire walk and the potential walk over the connection logic, the links they write into
// the logic rows, the cleaning of old links and the junction rules the walks and the lists
// share.
#include "analysis/potentials.h"

#include "analysis/logic_columns.h"
#include "editor/undo_restores.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{

constexpr int kUp = 120;
constexpr int kRight = 121;
constexpr int kDown = 122;
constexpr int kLeft = 123;

// The ends of a connection kind in the order of its logic rows, the two ends connected
// straight through, the branch end and the feed end (the end a branch is fed from; 0 none).
struct KindEnds {
    int kind;
    std::vector<int> rows;
    int pairA;
    int pairB;
    int branch;
    int feed;
};
const KindEnds kKindEnds[] = {
    { 32, { kDown, kRight }, kDown, kRight, 0, 0 },
    { 33, { kDown, kLeft }, kDown, kLeft, 0, 0 },
    { 34, { kUp, kRight }, kUp, kRight, 0, 0 },
    { 35, { kUp, kLeft }, kUp, kLeft, 0, 0 },
    { 36, { kUp, kRight, kDown }, kUp, kDown, kRight, kDown },
    { 37, { kUp, kRight, kDown }, kUp, kDown, kRight, kUp },
    { 38, { kUp, kDown, kLeft }, kUp, kDown, kLeft, kDown },
    { 39, { kUp, kDown, kLeft }, kUp, kDown, kLeft, kUp },
    { 40, { kUp, kRight, kLeft }, kRight, kLeft, kUp, kLeft },
    { 41, { kUp, kRight, kLeft }, kRight, kLeft, kUp, kRight },
    { 42, { kRight, kDown, kLeft }, kRight, kLeft, kDown, kLeft },
    { 43, { kRight, kDown, kLeft }, kRight, kLeft, kDown, kRight },
    { 44, { kUp, kRight, kDown }, kUp, kRight, kDown, kRight },
    { 45, { kUp, kRight, kDown }, kRight, kDown, kUp, kRight },
    { 46, { kUp, kDown, kLeft }, kUp, kLeft, kDown, kLeft },
    { 47, { kUp, kDown, kLeft }, kDown, kLeft, kUp, kLeft },
    { 48, { kUp, kRight, kLeft }, kUp, kLeft, kRight, kUp },
    { 49, { kUp, kRight, kLeft }, kUp, kRight, kLeft, kUp },
    { 50, { kRight, kDown, kLeft }, kDown, kLeft, kRight, kDown },
    { 51, { kRight, kDown, kLeft }, kRight, kDown, kLeft, kDown },
    { 53, { kUp, kDown }, kUp, kDown, 0, 0 },
    { 54, { kRight, kLeft }, kRight, kLeft, 0, 0 },
};

const KindEnds* kindEnds(int kind)
{
    for (const KindEnds& k : kKindEnds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// The logic row of the end looking in `direction`, from the row of the end entered.
qint32 rowOf(const KindEnds& k, int entered, qint32 enteredRow, int direction)
{
    int from = -1;
    int to = -1;
    for (size_t i = 0; i < k.rows.size(); ++i) {
        if (k.rows[i] == entered)
            from = int(i);
        if (k.rows[i] == direction)
            to = int(i);
    }
    return from < 0 || to < 0 ? 0 : enteredRow - from + to;
}

bool hasEnd(const KindEnds& k, int direction)
{
    for (int d : k.rows)
        if (d == direction)
            return true;
    return false;
}

std::vector<qint32>& intColumn(StoreFamily family, const char* field)
{
    columnTable& t = doc().store.table(family);
    return t.ints(t.columnIndex(field));
}

// The columns of wire names and wire specifications the walks read and write; the writes do
// not mark the project modified.
struct LabelColumns {
    explicit LabelColumns(StoreFamily f, bool names)
        : table(doc().store.table(f))
        , typ(intColumn(f, "typ"))
        , page(intColumn(f, "page_Ref"))
        , group(names ? table.ints(kPageWireAnalysisColumn) : intColumn(f, "wireNumberChange"))
        , offline(names ? &intColumn(f, "offline") : nullptr)
        , isNames(names)
    {
    }
    bool exists(qint32 row) const { return row > 0 && row < table.rowCount(); }
    bool activeOnline(qint32 row) const
    {
        return table.isActiveRecord(row) && (offline == nullptr || (*offline)[size_t(row)] == 0);
    }
    // Gives row `row` its group `g`. A wire name's group is the analysis' own column; a
    // specification's is a field of its record, whose change the step in progress records.
    void setGroup(qint32 row, qint32 g)
    {
        qint32& field = group[size_t(row)];
        if (field == g)
            return;
        if (isNames)
            field = g;
        else
            undo_save_analysed_wireSpec(int(row), [&] { field = g; });
    }
    columnTable& table;
    std::vector<qint32>& typ;
    std::vector<qint32>& page;
    std::vector<qint32>& group; // pageWire's wirePotGroup, pageWireSpec's wireNumberChange
    std::vector<qint32>* offline;
    bool isNames;
};

// One walk: the rows visited (a hash set, so a long walk stays linear), the branches still to
// follow, and the link it writes into each row reached.
class Walk
{
public:
    // ref > 0 a wire name, ref < 0 a wire specification, 0 a probe for names (`probeNames`)
    // or specifications.
    Walk(qint32 ref, bool probeNames)
        : m_names(ref > 0 || (ref == 0 && probeNames))
        , m_probe(ref == 0)
        , m_ref(ref > 0 ? ref : -ref)
        , m_openPage(doc().pageSetting.ref_nuSida)
        , m_labels(m_names ? StoreFamily::pageWire : StoreFamily::pageWireSpec, m_names)
    {
    }

    LogicColumns logic;
    qint32 found = 0; // what a probe met first

    // Links row r (on page `page`) to the walk's name or specification; in a probe it only
    // looks. True when the probe found something, which ends the walk.
    bool link(qint32 r, qint32 page)
    {
        qint32 old = m_names ? logic.wireRef(r) : logic.wireSpecRef(r);
        if (m_probe) {
            found = old;
            return found > 0;
        }
        if (old == m_ref)
            old = 0;
        const bool onOpenPage = page == m_openPage;
        if (m_names) {
            if (onOpenPage)
                logic.setWireRef(r, m_ref);
            else
                logic.setWireRef_subPage(r, m_ref);
        } else {
            if (onOpenPage)
                logic.setWireSpecRef(r, m_ref);
            else
                logic.setWireSpecRef_subPage(r, m_ref);
        }
        const int labelling = m_names ? 160 : 162;
        if (m_labels.exists(m_ref)) {
            setKind(m_ref, labelling);
            if (m_names || m_labels.page[size_t(m_ref)] == m_openPage)
                m_labels.setGroup(m_ref, m_ref);
        }
        if (old > 0 && m_labels.exists(old)) {
            // The name met is displaced, and every name that followed it follows this one.
            if (onOpenPage)
                setKind(old, labelling + 1);
            const qint32 g = m_labels.group[size_t(old)];
            if (g >= 1) {
                for (qint32 n = 1; n <= old; ++n) {
                    if (!m_labels.activeOnline(n) || m_labels.group[size_t(n)] != g)
                        continue;
                    if (!m_names && m_labels.page[size_t(n)] != m_openPage)
                        continue;
                    m_labels.setGroup(n, m_ref);
                }
            }
        }
        return false;
    }

    // Visits r unless it was visited before; false then.
    bool enter(qint32 r) { return m_visited.insert(r).second; }

    void push(qint32 r, qint32 page) { m_pending.emplace_back(r, page); }
    bool pop(qint32& r, qint32& page)
    {
        if (m_pending.empty())
            return false;
        std::tie(r, page) = m_pending.back();
        m_pending.pop_back();
        return true;
    }

    // Crosses from cross-reference row r to its partner on another page: links the partner's
    // first row and gives the row it is wired to, 0 when the walk ends here.
    qint32 crossOver(qint32 r, qint32& page)
    {
        const qint32 partner = logic.info_RefID(r);
        if (partner < 1)
            return 0;
        const crossRefSymbol other = get_crossRefSymbol(partner);
        if (!other.aktiv || !logic.active(other.logicStart))
            return 0;
        page = other.page_Ref;
        if (link(other.logicStart, page))
            return 0;
        return logic.connectionRef(other.logicStart);
    }

    qint32 openPage() const { return m_openPage; }

private:
    // Gives name or specification `row` kind `kind`: the name that labels its potential (160)
    // or one displaced by it (161), and the same for a specification (162 or 163). The step in
    // progress, or the one whose reopen runs the walk, records a name's change of kind as it
    // records the analysis' renames; the step in progress records a specification's.
    void setKind(qint32 row, qint32 kind)
    {
        qint32& typ = m_labels.typ[size_t(row)];
        if (typ == kind)
            return;
        if (!m_names) {
            undo_save_analysed_wireSpec(int(row), [&] { typ = kind; });
            return;
        }
        const pageWire before = get_pageWire(row);
        typ = kind;
        undo_save_wireName_rename(row, before, get_pageWire(row));
    }

    bool m_names;
    bool m_probe;
    qint32 m_ref;
    qint32 m_openPage;
    LabelColumns m_labels;
    std::unordered_set<qint32> m_visited;
    std::vector<std::pair<qint32, qint32>> m_pending;
};

bool isSymbolConnection(qint32 group)
{
    return group >= 1 && group <= pageLogic_group_lastSymbolConnection;
}

// One step of the potential walk from row r: links what it reaches and gives the next row
// (0 ends this branch); further branches go onto the walk's pending list.
qint32 potentialStep(Walk& w, qint32 r, qint32& page)
{
    LogicColumns& logic = w.logic;
    const qint32 group = logic.group(r);
    if (logic.active(r) && group == pageLogic_group_blackBoxConnection) {
        w.link(r, page);
        return 0;
    }
    if (group == pageLogic_group_crossRef) {
        if (w.link(r, page))
            return 0;
        return w.crossOver(r, page);
    }
    if (group == pageLogic_group_connection) {
        const pageConnection c = get_pageConnection(logic.symbol_Ref(r));
        if (!c.aktiv)
            return 0;
        qint32 next = 0;
        if (c.typ >= 32 && c.typ <= 35) {
            if (w.link(r, page))
                return 0;
            next = logic.info_RefID(r);
        } else if (c.typ >= 36 && c.typ <= 51) {
            if (w.link(r, page))
                return 0;
            const ThreeWayEnds ends = get_threeWay_ends(c.typ, logic.typ(r), r);
            if (logic.connectionRef(ends.other) > 0) {
                w.push(logic.connectionRef(ends.other), page);
                if (w.link(ends.other, page))
                    return 0;
            }
            next = ends.next;
        } else {
            return 0;
        }
        if (next <= 0 || !logic.active(next))
            return 0;
        if (w.link(next, page))
            return 0;
        return logic.connectionRef(next);
    }
    if (isSymbolConnection(group)) {
        if (w.link(r, page))
            return 0;
        const projectSetting_Memory& s = doc().projectSetting;
        if (!s.wire_potential_markning || !s.plint_Potentialsamma)
            return 0;
        const pageSymbol_Memory symbol = get_pageSymbol_Memory(logic.symbol_Ref(r));
        if (symbol.typ != 142)
            return 0;
        // A terminal joins its connections: the walk goes on through each of the others.
        qint32 next = 0;
        const qint32 first = r - group + 1;
        for (qint32 k = first; k < first + symbol.connections; ++k) {
            if (k == r || !logic.active(k) || logic.typ(k) < kUp || logic.typ(k) > kLeft
                || logic.connectionRef(k) <= 0)
                continue;
            if (w.link(k, page))
                return 0;
            if (next == 0)
                next = logic.connectionRef(k);
            else
                w.push(logic.connectionRef(k), page);
        }
        return next;
    }
    return 0;
}

} // namespace

void clear_logic_wire_links(bool names, bool specs)
{
    LogicColumns logic;
    const qint32 openPage = doc().pageSetting.ref_nuSida;
    const OpenPageState& open = doc().openPage;
    const columnTable& specTable = doc().store.table(StoreFamily::pageWireSpec);
    const std::vector<qint32>& specPage = intColumn(StoreFamily::pageWireSpec, "page_Ref");
    // 1. The open page's own ends; a link from another page's specification stays while that
    // specification exists.
    for (int i = 1; i < open.connEndNasta; ++i) {
        const qint32 r = open.e_conn[i].logicRef;
        if (!logic.exists(r))
            continue;
        if (names)
            logic.setWireRef(r, 0);
        if (specs)
            logic.setWireSpecRef(r, 0);
        const qint32 s = logic.wireSpecRef_subPage(r);
        if (!(specTable.isActiveRecord(s) && specPage[size_t(s)] != openPage))
            logic.setWireSpecRef_subPage(r, 0);
    }
    // 2-3. What the open page's names and specifications wrote into other pages' rows.
    LabelColumns wires(StoreFamily::pageWire, true);
    LabelColumns wireSpecs(StoreFamily::pageWireSpec, false);
    // Flags by row rather than sets: every page opened walks the whole project's logic, and a
    // look-up by index is what keeps that walk cheap.
    std::vector<char> ownNames(size_t(std::max(wires.table.rowCount(), 0)), 0);
    std::vector<char> ownSpecs(size_t(std::max(wireSpecs.table.rowCount(), 0)), 0);
    bool anyOwn = false;
    // Every name's group is cleared, not only the open page's: a walk that reaches another page
    // regroups the names met there, and a group left from an earlier analysis (of this page or
    // another) would make this analysis depend on it and stay where no step records it, so that
    // undo of an edit left another page's name grouped with a name the undo took away.
    // The links to an offline name of the page go as well: it labels no potential, and an undo
    // that takes a name back offline leaves the links its spread wrote on other pages.
    for (int n = 1; n < wires.table.rowCount(); ++n) {
        wires.group[size_t(n)] = 0;
        if (wires.page[size_t(n)] == openPage && wires.table.isActiveRecord(n))
            ownNames[size_t(n)] = anyOwn = true;
    }
    for (int n = 1; n < wireSpecs.table.rowCount(); ++n) {
        if (wireSpecs.page[size_t(n)] != openPage || !wireSpecs.table.isActiveRecord(n))
            continue;
        ownSpecs[size_t(n)] = anyOwn = true;
        wireSpecs.setGroup(n, 0);
    }
    if (!anyOwn)
        return;
    const auto owned = [](const std::vector<char>& own, qint32 row) {
        return row > 0 && size_t(row) < own.size() && own[size_t(row)];
    };
    // Only the rows linked to a name or specification on another page are read whole.
    forEachNonZeroRow(
        [&](int r) {
            if (!logic.active(r))
                return;
            if (owned(ownNames, logic.wireRef_subPage(r)))
                logic.setWireRef_subPage(r, 0);
            if (owned(ownSpecs, logic.wireSpecRef_subPage(r)))
                logic.setWireSpecRef_subPage(r, 0);
        },
        logic.wireRef_subPageColumn(), logic.wireSpecRef_subPageColumn());
    // 4. The page's own links to its names and specifications from rows that are no end of the
    // page any more (a moved connection end, a symbol gone offline): the walks reach only ends,
    // so such a link would stay behind, naming the row by a name that stands on no wire there.
    forEachNonZeroRow(
        [&](int r) {
            if (names && owned(ownNames, logic.wireRef(r)))
                logic.setWireRef(r, 0);
            if (specs && owned(ownSpecs, logic.wireSpecRef(r)))
                logic.setWireSpecRef(r, 0);
        },
        logic.wireRefColumn(), logic.wireSpecRefColumn());
}

qint32 spread_wireRef_on_potential(qint32 start, qint32 ref, bool probeNames)
{
    Walk w(ref, probeNames);
    LogicColumns& logic = w.logic;
    qint32 page = w.openPage();
    qint32 r = start;
    w.enter(start);
    while (r > 0) {
        const qint32 group = logic.group(r);
        qint32 next = 0;
        if (!logic.active(r))
            break;
        if (group == pageLogic_group_blackBoxConnection || isSymbolConnection(group)) {
            w.link(r, page);
            break;
        }
        if (group == pageLogic_group_crossRef) {
            if (w.link(r, page))
                break;
            next = w.crossOver(r, page);
        } else if (group == pageLogic_group_connection) {
            if (w.link(r, page))
                break;
            const qint32 through = logic.info_RefID(r);
            if (through <= 0)
                break;
            if (w.link(through, page))
                break;
            next = logic.connectionRef(through);
        } else {
            break;
        }
        if (w.found > 0 || next < 1 || !w.enter(next))
            break;
        r = next;
    }
    return w.found;
}

qint32 trace_wirePot(qint32 start, qint32 wireName)
{
    Walk w(wireName < 1 ? 0 : wireName, true);
    qint32 page = w.openPage();
    qint32 r = start;
    w.enter(start);
    while (r >= 1) {
        r = potentialStep(w, r, page);
        if (w.found > 0)
            break;
        if (r <= 0 && !w.pop(r, page))
            break;
        // A row met before ends that branch; the next pending one is taken instead.
        while (r >= 1 && !w.enter(r)) {
            if (!w.pop(r, page))
                r = 0;
        }
    }
    return w.found;
}

ThreeWayEnds get_threeWay_ends(int kind, int direction, qint32 row)
{
    const KindEnds* k = kind >= 36 && kind <= 51 ? kindEnds(kind) : nullptr;
    if (k == nullptr || !hasEnd(*k, direction))
        return {};
    if (direction == k->branch) {
        const int remaining = k->feed == k->pairA ? k->pairB : k->pairA;
        return { rowOf(*k, direction, row, k->feed), rowOf(*k, direction, row, remaining) };
    }
    const int across = direction == k->pairA ? k->pairB : k->pairA;
    return { rowOf(*k, direction, row, across), rowOf(*k, direction, row, k->branch) };
}

void get_connKind_branches(
    int kind, int direction, qint32 row, qint32& first, qint32& second, qint32& third, bool& through)
{
    first = second = third = 0;
    through = false;
    const KindEnds* k = kindEnds(kind);
    if (k == nullptr || !hasEnd(*k, direction))
        return;
    if (k->branch != 0 && direction == k->branch) {
        first = rowOf(*k, direction, row, k->feed);
        return;
    }
    first = rowOf(*k, direction, row, direction == k->pairA ? k->pairB : k->pairA);
    through = true;
    if (k->branch != 0 && direction == k->feed)
        second = rowOf(*k, direction, row, k->branch);
}
