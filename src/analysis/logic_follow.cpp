// The walk along the page logic from a connection to the first end of its wire, and the lookups
// that every logic walk shares.
#include "analysis/logic_follow.h"

#include "analysis/potentials.h"
#include "formats/library/symbib_graphics_cache.h"
#include "model/check_log.h"
#include "model/crossref_addresses.h"
#include "model/error_service.h"
#include "model/progress_service.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"

#include <algorithm>

namespace
{

// Follows a wire through the logic rows by alternating two steps: a row's connectionRef jumps to
// the facing end, and the kind of row reached there decides by which row the walk leaves again.
// Connection graphics and cross references pass the walk on, while a symbol or black-box
// connection ends it and fills the result. Names, specifications and line types are handled on the
// way. Rows already reached are remembered, so a ring of wires is reported instead of being walked
// forever. The lookups below the walk turn an end into a position on the page.
constexpr qint32 kLogLoop = 1102;
constexpr qint32 kErrorLoop = 212;

// Tells the user, or the check log, where a walk met a row it had read before.
void reportLoop(qint32 graphicRow, bool logLoops)
{
    // The row is 0 when the walk has met no connection graphic yet; an empty record then stands
    // in, and the loop is still reported.
    const pageConnection g = graphicRow > 0 && graphicRow < familyRowCount<pageConnection>()
        ? get_pageConnection(graphicRow)
        : pageConnection {};
    if (logLoops) {
        logg_add(kLogLoop, g.page_Ref, g.x1, g.y1);
        return;
    }
    TutskriftProgress& window = utskriftProgress();
    window.pausForm();
    errorMsg().text1 = get_crossRef_address(0, g.page_Ref, 0, g.x1, g.y1, 0);
    errorMsg().visa(kErrorLoop);
    window.reShowForm();
}

} // namespace

bool logic_is_symbol_group(qint32 group)
{
    // Below this limit the group is the number of the connection point on its symbol: the walk
    // passes group 2 on as the second point.
    return group < 99990;
}

qint32 logic_wire_ref(const LogicColumns& logic, qint32 row)
{
    const qint32 own = logic.wireRef(row);
    return own > 0 ? own : logic.wireRef_subPage(row);
}

qint32 logic_wireSpec_ref(const LogicColumns& logic, qint32 row)
{
    const qint32 own = logic.wireSpecRef(row);
    return own > 0 ? own : logic.wireSpecRef_subPage(row);
}

qint32 logic_connection_kind(qint32 graphicRow)
{
    if (graphicRow <= 0 || graphicRow >= familyRowCount<pageConnection>())
        return 0;
    return get_pageConnection(graphicRow).typ;
}

void follow_logic_to_endpoint(
    qint32 start, bool markEnds, bool logLoops, qint32 listPageRow, qint32 lineType, help1000& out)
{
    // Cleared before any early return, so a caller that reuses the record never sees the end of an
    // earlier walk.
    out = help1000 {};
    LogicColumns logic;
    if (!logic.exists(start))
        return;
    const pageLogic startRow = get_pageLogic(start);
    // With marking, a walk from A flags the end row B; a later walk starting at B stops here, so
    // the same wire is not handled again from its other end.
    if (markEnds && startRow.analys)
        return;
    // Once a branch clears this, line types and wire specifications are no longer taken from the
    // rows that follow, but the walk itself and the search for a wire name go on.
    bool straight = true;
    const auto setLine = [&](qint32 row) {
        if (lineType > 0 && straight)
            logic.setLine_type_connection(row, lineType);
    };
    setLine(start);
    // A start without partner has 0 here, so the loop is skipped and hittat stays false.
    qint32 current = startRow.connectionRef;
    out.fran_anslutning = startRow.text;
    out.fran_anslutTyp = startRow.typ;
    out.fran_logic_filID = current;
    LogicVisitedRows visited(current);
    qint32 lastGraphic = 0;
    while (current > 0 && logic.exists(current)) {
        if (out.wireNamn_FilID == 0)
            out.wireNamn_FilID = logic_wire_ref(logic, current);
        if (straight)
            out.wireSpec_FilID = std::max(out.wireSpec_FilID, logic_wireSpec_ref(logic, current));
        const qint32 group = logic.group(current);
        qint32 next = 0;
        if (group == pageLogic_group_connection) {
            lastGraphic = logic.symbol_Ref(current);
            // The row on the other side of the same graphic. If row 10 names 11 here and the
            // connectionRef of 11 is 25, the walk goes on at 25.
            const qint32 through = logic.info_RefID(current);
            if (through > 0) {
                setLine(current);
                setLine(through);
                next = logic.connectionRef(through);
            } else {
                const qint32 kind = logic_connection_kind(lastGraphic);
                // Without a through row, only kinds 36 to 52 can have a way on; any other kind
                // ends the walk with no end found.
                if (kind < 36 || kind > 52)
                    break;
                qint32 exit = 0, second = 0, third = 0;
                bool flag = true;
                // Only the first exit is followed; the second and third are ignored here. The flag
                // must be applied before setLine(exit), or a row off the straight path would get
                // the line type.
                get_connKind_branches(int(kind), int(logic.typ(current)), current, exit, second, third, flag);
                if (!flag)
                    straight = false;
                if (exit <= 0)
                    break;
                setLine(exit);
                next = logic.connectionRef(exit);
            }
        } else if (group == pageLogic_group_crossRef) {
            const qint32 crossRef = logic.info_RefID(current);
            if (crossRef <= 0 || crossRef >= familyRowCount<crossRefSymbol>())
                break;
            const crossRefSymbol c = get_crossRefSymbol(crossRef);
            if (!c.aktiv)
                break;
            setLine(current);
            // The walk leaves from the logicStart row of the crossRefSymbol named by this row, and
            // goes on at that row's partner.
            next = logic.connectionRef(c.logicStart);
        } else if (group == pageLogic_group_blackBoxConnection || logic_is_symbol_group(group)) {
            pageLogic row = get_pageLogic(current);
            if (markEnds) {
                row.analys = true;
                put_pageLogic(current, row);
            }
            setLine(current);
            out.hittat = true;
            out.till_anslutning = row.text;
            out.till_logic_filID = current;
            // The two kinds of row hold their links differently: a black-box connection has its
            // pageSymbol row in info_RefID and its connection graphic in symbol_Ref, whereas a
            // symbol connection has the pageSymbol row in symbol_Ref.
            const qint32 e = group == pageLogic_group_blackBoxConnection ? row.info_RefID : row.symbol_Ref;
            out.till_filID_EDS = e;
            const pageSymbol_Memory s = get_pageSymbol_Memory(e);
            out.till_symbolID = s.symbolID;
            if (lineType <= 0)
                out.till_referens = get_crossRef_address(0, s.page_Ref, listPageRow, s.x1, s.y1, 0);
            out.till_installation = s.inst_Ref;
            out.till_location = s.loc_Ref;
            out.till_pageRef = s.page_Ref;
            out.till_anslutTyp = row.typ;
            out.till_x = s.x1;
            out.till_y = s.y1;
            if (lineType <= 0) {
                if (group == pageLogic_group_blackBoxConnection) {
                    // Replaces the symbol's position with that of the graphic. When the graphic
                    // row does not exist, the symbol's position remains and the end is marked as
                    // faulted.
                    if (!get_connection_graphic_position(row.symbol_Ref, out.till_x, out.till_y))
                        out.faulted = true;
                } else {
                    // The symbol's own position is the base to which the offset is added; a
                    // variant of 0 is looked up as variant 1.
                    connection_point_offset(
                        out.till_x, out.till_y, group, s.symbol_bibID, std::max(s.symbol_bibID_ID, 1));
                }
            }
            out.till_anslutIndex = row.info_RefID;
            out.till_symbol_bibID = s.symbol_bibID;
            out.till_symbol_bibID_ID = s.symbol_bibID_ID;
            out.till_symbolTyp = s.typ;
            out.till_plintNummer = group == pageLogic_group_blackBoxConnection ? QString() : s.plintNr;
            return;
        } else {
            // Rows of wire names and specifications and unknown groups have no way on.
            break;
        }
        if (next <= 0)
            break;
        // Tested before moving on, so a ring ends with hittat false, though a wire name or
        // specification met so far stays in the result.
        if (!visited.add(next)) {
            reportLoop(lastGraphic, logLoops);
            break;
        }
        current = next;
    }
}

void connection_point_offset(qint32& x, qint32& y, qint32 n, qint32 bibID, qint32 variant)
{
    if (bibID <= 0 || n < 1)
        return;
    int slot = symbolGraphicsCache_find(bibID, int(variant));
    if (slot == 0)
        slot = symbolGraphicsCache_load(bibID, int(variant), 0);
    if (slot == 0)
        return;
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    qint32 seen = 0;
    for (int k = 0; k < cached.elementCount && k < int(cached.elements.size()); ++k) {
        const symbolFil& e = cached.elements[size_t(k)];
        if (e.typ < 120 || e.typ > 123)
            continue;
        // Only connection points are counted, in element order: with kinds 5, 120 and 122, n = 2
        // picks the third element, and an x1 of 20 there moves x from 100 to 120.
        if (++seen == n) {
            x += e.x1;
            y += e.y1;
            return;
        }
    }
}

bool get_connection_graphic_position(qint32 row, qint32& x, qint32& y)
{
    if (row <= 0 || row >= familyRowCount<pageConnection>())
        return false;
    const pageConnection g = get_pageConnection(row);
    x = g.x1;
    y = g.y1;
    // The position is written even for an inactive graphic, so a caller getting false may still
    // have new coordinates.
    return g.aktiv;
}
