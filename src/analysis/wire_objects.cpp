// Line types of the open page's logic rows and the wire segments and jump marks built from the
// paired connection ends after every analysis of the page.
#include "analysis/wire_objects.h"

#include "analysis/connection_ends.h"
#include "analysis/logic_columns.h"
#include "analysis/logic_follow.h"
#include "model/open_page.h"
#include "model/open_page_rows.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{

bool isConnectedSymbolKind(int typ)
{
    return (typ >= 140 && typ <= 143) || typ == 148 || typ == 149;
}

// One pair of ends being drawn: its two ends and what its segments are drawn with.
struct Pair {
    int i = 0;
    int j = 0;
    int kind = 31; // 30 when either end belongs to a connection line
    int lineType = 0;
};

Pair makePair(int i, int j)
{
    const OpenPageState& open = doc().openPage;
    const connEndRecord& a = open.e_conn[i];
    const connEndRecord& b = open.e_conn[j];
    const projectSetting_Memory& s = doc().projectSetting;
    Pair p;
    p.i = i;
    p.j = j;
    p.kind = a.connectionLine || b.connectionLine ? 30 : 31;
    p.lineType = a.lineType == 1 || b.lineType == 1 ? s.cable_line_type : s.wire_line_type;
    return p;
}

int addWireSegment(const Pair& p, int xa, int ya, int xb, int yb)
{
    objektRecord g;
    g.aktiv = true;
    g.lock = true;
    g.typ = p.kind;
    g.x1 = std::min(xa, xb);
    g.x2 = std::max(xa, xb);
    g.y1 = std::min(ya, yb);
    g.y2 = std::max(ya, yb);
    g.lineType = p.lineType;
    return append_objektRecord(g);
}

// An arc over the crossing at (x, y): across a vertical wire (direction 0) or a horizontal
// one (3). It is selected while the split of its wire has not used it yet.
int addJumpMark(int direction, int x, int y)
{
    const int s = doc().projectSetting.jumpObjekt_size;
    objektRecord g;
    g.aktiv = true;
    g.lock = true;
    g.selekt = true;
    g.typ = 18;
    if (direction == 0) {
        g.x1 = x - s;
        g.y1 = y;
        g.x2 = x + s;
        g.y2 = y;
    } else {
        g.x1 = x;
        g.y1 = y + s;
        g.x2 = x;
        g.y2 = y - s;
    }
    g.x3 = x;
    g.y3 = y;
    return append_objektRecord(g);
}

// The pairs of the page, each once (from the end with the lower row), whose partner end passes
// `test`: its first such end in array order.
template <class Test> std::vector<Pair> pairsWhere(Test test)
{
    const OpenPageState& open = doc().openPage;
    std::unordered_map<qint32, std::vector<int>> endsOfRow;
    for (int k = 1; k < open.connEndNasta; ++k)
        if (open.e_conn[k].logicRef > 0)
            endsOfRow[open.e_conn[k].logicRef].push_back(k);
    std::vector<Pair> pairs;
    for (int i = 1; i < open.connEndNasta; ++i) {
        const connEndRecord& a = open.e_conn[i];
        if (a.partnerRow <= 0 || a.partnerRow <= a.logicRef)
            continue;
        const auto found = endsOfRow.find(a.partnerRow);
        if (found == endsOfRow.end())
            continue;
        for (int j : found->second) {
            if (test(a, open.e_conn[j])) {
                pairs.push_back(makePair(i, j));
                break;
            }
        }
    }
    return pairs;
}

// Draws each pair straight from dot to dot; the range of objects created.
struct Range {
    int from = 0;
    int to = 0;
};
template <class Test> Range straightWires(Test test)
{
    const OpenPageState& open = doc().openPage;
    Range r { open.objektNasta, open.objektNasta };
    for (const Pair& p : pairsWhere(test)) {
        const connEndRecord& a = open.e_conn[p.i];
        const connEndRecord& b = open.e_conn[p.j];
        addWireSegment(p, a.x + a.dotX, a.y + a.dotY, b.x + b.dotX, b.y + b.dotY);
    }
    r.to = open.objektNasta;
    return r;
}

// Draws the wires of the jumping direction with a mark over every wire of `crossing` they
// cross. `horizontal`: horizontal wires jump over vertical ones, else the other way round.
void jumpingWires(bool horizontal, Range crossing)
{
    OpenPageState& open = doc().openPage;
    const int size = doc().projectSetting.jumpObjekt_size;
    // Along: the coordinate the wire runs in; across: the one it keeps.
    auto along = [horizontal](const connEndRecord& e) { return horizontal ? e.x : e.y; };
    auto across = [horizontal](const connEndRecord& e) { return horizontal ? e.y : e.x; };
    auto dotAlong = [horizontal](const connEndRecord& e) { return horizontal ? e.dotX : e.dotY; };
    const std::vector<Pair> pairs = pairsWhere(
        [&](const connEndRecord& a, const connEndRecord& b) { return horizontal ? a.x != b.x : a.x == b.x; });
    for (const Pair& p : pairs) {
        const connEndRecord& a = open.e_conn[p.i];
        const connEndRecord& b = open.e_conn[p.j];
        const int at = across(a);
        const int low = std::min(along(a), along(b));
        const int high = std::max(along(a), along(b));
        std::vector<int> marks;
        for (int v = crossing.from; v < crossing.to; ++v) {
            const objektRecord& w = open.e_gfx[v];
            const int wAlong = horizontal ? w.x1 : w.y1;
            const int wFrom = horizontal ? w.y1 : w.x1;
            const int wTo = horizontal ? w.y2 : w.x2;
            if (low < wAlong && wAlong < high && wFrom < at && at < wTo) {
                const int m
                    = addJumpMark(horizontal ? 0 : 3, horizontal ? wAlong : at, horizontal ? at : wAlong);
                if (m >= 0)
                    marks.push_back(m);
            }
        }
        // The wire runs from its lower end's dot to the other end's dot, broken at each mark.
        const connEndRecord& first = along(a) <= along(b) ? a : b;
        const connEndRecord& last = along(a) <= along(b) ? b : a;
        int cursor = along(first) + dotAlong(first);
        const int far = along(last) + dotAlong(last);
        auto segment = [&](int from, int to) {
            if (horizontal)
                addWireSegment(p, from, at, to, at);
            else
                addWireSegment(p, at, from, at, to);
        };
        for (;;) {
            int next = -1;
            int nextAlong = 0;
            for (int m : marks) {
                const objektRecord& e = open.e_gfx[m];
                const int start = horizontal ? std::min(e.x1, e.x2) : std::min(e.y1, e.y2);
                if (e.selekt && (next < 0 || start < nextAlong)) {
                    next = m;
                    nextAlong = start;
                }
            }
            if (next < 0)
                break;
            segment(cursor, nextAlong);
            open.e_gfx[next].selekt = false;
            cursor = nextAlong + 2 * size;
        }
        segment(cursor, far);
    }
}

} // namespace

void clear_page_line_types()
{
    LogicColumns logic;
    forEachOnOpenPage<pageSymbol_Memory>([&logic](int, const pageSymbol_Memory& s) {
        if (isConnectedSymbolKind(s.typ))
            for (int k = 0; k < s.connections; ++k)
                logic.setLine_type_connection(s.logicStart + k, 0);
    });
    forEachOnOpenPage<crossRefSymbol>(
        [&logic](int, const crossRefSymbol& c) { logic.setLine_type_connection(c.logicStart, 0); });
    forEachOnOpenPage<pageConnection>([&logic](int row, const pageConnection& c) {
        if (c.typ >= 80 && c.typ <= 83) {
            logic.setLine_type_connection(c.logicStart, 0);
            return;
        }
        const qint32 group = c.typ >= 32 && c.typ <= 54 ? group_of_connKind(c.typ).group : 0;
        if (group <= 0 || c.logicStart <= 0)
            return;
        forEachOwnLogicRow(logic, c.logicStart, row, group, [&logic](int r) {
            logic.setLine_type_connection(r, 0);
            return true;
        });
    });
}

void set_connection_line_types(bool log)
{
    const projectSetting_Memory& settings = doc().projectSetting;
    LogicColumns logic;
    // The symbol whose connections are being marked: where it stands, and whether that is an
    // external location (its chains are then cables whatever they reach).
    qint32 inst = 0, loc = 0;
    bool external = false;
    const auto note = [&](const pageSymbol_Memory& s) {
        inst = s.inst_Ref;
        loc = s.loc_Ref;
        external = false;
        for (size_t k = 1; k < settings.external_locations.size(); ++k)
            external
                = external || (settings.external_locations[k] > 0 && settings.external_locations[k] == loc);
    };
    // A chain from the symbol's connection that ends at a symbol of another installation or
    // location runs as a cable: every row of it takes line type 1.
    const auto mark = [&](qint32 row) {
        bool marked = external;
        if (!marked) {
            help1000 end;
            follow_logic_to_endpoint(row, false, log, 0, 0, end);
            marked = end.till_filID_EDS > 0 && (end.till_installation != inst || end.till_location != loc);
        }
        if (marked) {
            help1000 end;
            follow_logic_to_endpoint(row, false, log, 0, 1, end);
        }
    };
    forEachOnOpenPage<pageSymbol_Memory>([&](int row, const pageSymbol_Memory& s) {
        if (s.offline)
            return;
        if (isConnectedSymbolKind(s.typ) && s.connections > 0) {
            note(s);
            for (qint32 k = 0; k < s.connections; ++k)
                mark(s.logicStart + k);
        } else if (s.typ == 10) {
            note(s);
            forEachOnOpenPage<pageConnection>([&](int, const pageConnection& c) {
                if (c.typ >= 80 && c.typ <= 83 && c.logicStart > 0 && logic.info_RefID(c.logicStart) == row)
                    mark(c.logicStart);
            });
        }
    });
    OpenPageState& open = doc().openPage;
    for (int k = 1; k < open.connEndNasta; ++k)
        open.e_conn[k].lineType = logic.line_type_connection(open.e_conn[k].logicRef);
}

void add_jump_marks()
{
    const int use = doc().projectSetting.jumpObjekt_use;
    if (use < 0 || use > 2)
        return;
    const auto sameX = [](const connEndRecord& a, const connEndRecord& b) { return a.x == b.x; };
    const auto sameY = [](const connEndRecord& a, const connEndRecord& b) { return a.y == b.y; };
    Range vertical;
    Range horizontal;
    if (use == 0 || use == 1)
        vertical = straightWires(sameX);
    if (use == 0 || use == 2)
        horizontal = straightWires(sameY);
    if (use == 1)
        jumpingWires(true, vertical);
    if (use == 2)
        jumpingWires(false, horizontal);
}
