// Pairing of the open page's connection ends through buckets of ends on one vertical or
// horizontal line, and the search for the two ends that bound the wire under a point.
#include "analysis/end_pairing.h"

#include "analysis/logic_columns.h"
#include "model/open_page.h"
#include "model/project_document.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{

// The direction an end must have to face one looking in `direction`; 0 for the blocker ends.
char16_t facingDirection(char16_t direction)
{
    switch (direction) {
    case u'x':
        return u'z';
    case u'z':
        return u'x';
    case u'y':
        return u'{';
    case u'{':
        return u'y';
    default:
        return 0;
    }
}

// The ends on one line, ordered along it, equal positions in array order.
struct LineEnd {
    qint32 along;
    int index;
    bool operator<(const LineEnd& o) const { return along != o.along ? along < o.along : index < o.index; }
};
using Lines = std::unordered_map<qint32, std::vector<LineEnd>>;

// Of the ends [from, to) of a line, all equally near: the last one facing, else the first.
int pickNearest(
    const OpenPageState& open, const std::vector<LineEnd>& line, size_t from, size_t to, char16_t facing)
{
    int chosen = line[from].index;
    for (size_t k = from; k < to; ++k)
        if (open.e_conn[line[k].index].direction == facing)
            chosen = line[k].index;
    return chosen;
}

// The nearest end on `line` before (towards smaller coordinates) or after `along`; 0 none.
int nearestOnLine(
    const OpenPageState& open, const std::vector<LineEnd>& line, qint32 along, bool before, char16_t facing)
{
    const auto byAlong = [](const LineEnd& e, qint32 v) { return e.along < v; };
    const auto alongBy = [](qint32 v, const LineEnd& e) { return v < e.along; };
    if (before) {
        const size_t to = size_t(std::lower_bound(line.begin(), line.end(), along, byAlong) - line.begin());
        if (to == 0)
            return 0;
        const qint32 nearest = line[to - 1].along;
        const size_t from
            = size_t(std::lower_bound(line.begin(), line.end(), nearest, byAlong) - line.begin());
        return pickNearest(open, line, from, to, facing);
    }
    const size_t from = size_t(std::upper_bound(line.begin(), line.end(), along, alongBy) - line.begin());
    if (from == line.size())
        return 0;
    const qint32 nearest = line[from].along;
    const size_t to = size_t(std::upper_bound(line.begin(), line.end(), nearest, alongBy) - line.begin());
    return pickNearest(open, line, from, to, facing);
}

// Of the ends with `along` on one side of the point's coordinate on a line (before: smaller
// but not below 0, else larger), the nearest; equally near ones prefer direction `preferred`.
int nearestLinear(bool vertical, qint32 across, qint32 along, bool before, char16_t preferred)
{
    const OpenPageState& open = doc().openPage;
    int chosen = 0;
    qint32 best = 0;
    for (int j = 1; j < open.connEndNasta; ++j) {
        const connEndRecord& e = open.e_conn[j];
        const qint32 a = vertical ? e.y : e.x;
        if ((vertical ? e.x : e.y) != across)
            continue;
        if (before ? (a >= along || a < 0) : a <= along)
            continue;
        if (chosen == 0 || (before ? a > best : a < best) || (a == best && e.direction == preferred)) {
            chosen = j;
            best = a;
        }
    }
    return chosen;
}

} // namespace

bool pair_connection_ends()
{
    OpenPageState& open = doc().openPage;
    Lines columns; // by x: the ends ordered by y
    Lines rows; // by y: the ends ordered by x
    for (int i = 1; i < open.connEndNasta; ++i) {
        const connEndRecord& e = open.e_conn[i];
        columns[e.x].push_back({ e.y, i });
        rows[e.y].push_back({ e.x, i });
    }
    for (auto* lines : { &columns, &rows })
        for (auto& [key, line] : *lines)
            std::sort(line.begin(), line.end());

    LogicColumns logic;
    for (int i = 1; i < open.connEndNasta; ++i) {
        connEndRecord& e = open.e_conn[i];
        const char16_t facing = facingDirection(e.direction);
        int candidate = 0;
        if (e.direction == u'x' || e.direction == u'z')
            candidate = nearestOnLine(open, columns[e.x], e.y, e.direction == u'x', facing);
        else if (e.direction == u'y' || e.direction == u'{')
            candidate = nearestOnLine(open, rows[e.y], e.x, e.direction == u'{', facing);
        const qint32 partner = candidate > 0 && open.e_conn[candidate].direction == facing
            ? open.e_conn[candidate].logicRef
            : 0;
        logic.setConnectionRef(e.logicRef, partner);
        e.partnerRow = partner;
    }
    return true;
}

int find_wire_at_point(int x, int y, int& upper, int& lower)
{
    upper = 0;
    lower = 0;
    if (doc().openPage.connEndNasta <= 1)
        return 0;
    const OpenPageState& open = doc().openPage;
    // A vertical wire first: an end below looking up and one above looking down.
    int below = nearestLinear(true, x, y, false, u'x');
    if (below > 0 && open.e_conn[below].direction == u'x') {
        const int above = nearestLinear(true, x, y, true, u'z');
        if (above > 0 && open.e_conn[above].direction == u'z') {
            upper = above;
            lower = below;
            return 1;
        }
    }
    // Else a horizontal one: an end to the right looking left and one to the left looking right.
    const int right = nearestLinear(false, y, x, false, u'{');
    if (right > 0 && open.e_conn[right].direction == u'{') {
        const int left = nearestLinear(false, y, x, true, u'y');
        if (left > 0 && open.e_conn[left].direction == u'y') {
            upper = left;
            lower = right;
            return 2;
        }
    }
    return 0;
}
