// Attaching wire names and specifications to the wire under them and spreading them over the
// connection logic; the links are written without marking the project modified, since the
// analysis derives them again at every opening of the page.
#include "analysis/wire_links.h"

#include "analysis/end_pairing.h"
#include "analysis/potentials.h"
#include "editor/undo_restores.h"
#include "model/check_log.h"
#include "model/open_page.h"
#include "model/open_page_rows.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_pages.h"
#include "model/wire_numbers.h"

namespace
{

// Spreads wire name `name` from one end of its wire: over the potential when the project marks
// potentials, else along the wire.
void spreadName(qint32 row, qint32 name)
{
    if (doc().projectSetting.wire_potential_markning)
        trace_wirePot(row, name);
    else
        spread_wireRef_on_potential(row, name, true);
}

} // namespace

CircuitAnalysis::WireThrough wire_through_point(int x, int y)
{
    int upper = 0;
    int lower = 0;
    CircuitAnalysis::WireThrough w;
    w.orientation = find_wire_at_point(x, y, upper, lower);
    if (w.orientation != 0) {
        w.back = doc().openPage.e_conn[upper].logicRef;
        w.forw = doc().openPage.e_conn[lower].logicRef;
    }
    return w;
}

void link_wireNames(bool log)
{
    forEachOnOpenPage<pageWire>([log](int row, pageWire& w) {
        if (w.offline)
            return;
        const CircuitAnalysis::WireThrough under = wire_through_point(w.x1, w.y1);
        w.logic_back = under.back;
        w.logic_forw = under.forw;
        if (under.orientation == 0) {
            if (log)
                logg_add(2232, w.page_Ref, w.x1, w.y1, w.wireNumber);
            putRecord(row, w, false);
            return;
        }
        // A name stands along its wire; the edit whose analysis turns it takes the turn into its
        // step, since a name whose wire goes keeps standing the way it last stood.
        const pageWire before = get_pageWire(row);
        w.symbol_bibID_ID = under.orientation;
        undo_save_wireName_rename(row, before, w);
        putRecord(row, w, false);
        spreadName(under.back, row);
        spreadName(under.forw, row);
    });
}

void link_wireSpecs(bool log)
{
    forEachOnOpenPage<pageWireSpec>([log](int row, pageWireSpec& s) {
        const CircuitAnalysis::WireThrough under = wire_through_point(s.x1, s.y1);
        s.logic_back = under.back;
        s.logic_forw = under.forw;
        if (under.orientation == 0) {
            if (log)
                logg_add(2233, s.page_Ref, s.x1, s.y1);
            putRecord(row, s, false);
            return;
        }
        // A specification stands along its wire; the edit whose analysis turns it takes the turn
        // into its step, since a specification whose wire goes keeps standing the way it last stood.
        if (s.symbol_bibID_ID != under.orientation) {
            s.symbol_bibID_ID = under.orientation;
            undo_save_analysed_wireSpec(row, [&] { putRecord(row, s, false); });
        } else {
            putRecord(row, s, false);
        }
        // A specification always follows its wire alone; the walks see the row's links.
        spread_wireRef_on_potential(under.back, -row, false);
        spread_wireRef_on_potential(under.forw, -row, false);
    });
}

namespace
{

// What `probe` finds from `back`, else from `forw`; 0 when neither finds anything.
template <class Probe> int firstOnPotential(int back, int forw, Probe probe)
{
    for (int row : { back, forw }) {
        if (row <= 0)
            continue;
        const int found = probe(row);
        if (found > 0)
            return found;
    }
    return 0;
}

} // namespace

int find_wireName_on_potential(int back, int forw)
{
    return firstOnPotential(back, forw, [](int row) {
        return doc().projectSetting.wire_potential_markning ? trace_wirePot(row, 0)
                                                            : spread_wireRef_on_potential(row, 0, true);
    });
}

int find_wireSpec_on_potential(int back, int forw)
{
    // A specification always follows its wire alone, never the whole potential.
    return firstOnPotential(back, forw, [](int row) { return spread_wireRef_on_potential(row, 0, false); });
}

bool reconnect_offline_wireNames()
{
    bool changed = false;
    forEachOnOpenPage<pageWire>([&changed](int row, pageWire& w) {
        if (!w.offline)
            return;
        const CircuitAnalysis::WireThrough under = wire_through_point(w.x1, w.y1);
        const int named = under.orientation == 0 ? 0 : find_wireName_on_potential(under.back, under.forw);
        if (named <= 0) {
            // A name that stays offline is linked to no wire, whatever its links were when an
            // undo or redo took it back offline.
            w.logic_back = 0;
            w.logic_forw = 0;
            putRecord(row, w, false);
            return;
        }
        const pageWire before = w;
        w.offline = false;
        w.wireNameDef = get_pageWire(named).wireNameDef;
        w.typ = 160;
        w.logic_back = 0;
        w.logic_forw = 0;
        w.inst_Ref = 0;
        w.loc_Ref = 0;
        w.wireNumber = make_wireNumber(-1, w.x1, w.y1, row);
        // The edit whose analysis reconnects the name takes the reconnection into its step.
        undo_save_wireName_rename(row, before, w);
        putRecord(row, w, false);
        changed = true;
    });
    return changed;
}

void clear_wire_moved_flags()
{
    forEachOnOpenPage<pageWire>([](int row, pageWire& w) {
        if (w.moved) {
            w.moved = false;
            putRecord(row, w, false);
        }
    });
    forEachOnOpenPage<pageWireSpec>([](int row, pageWireSpec& s) {
        if (s.moved) {
            s.moved = false;
            putRecord(row, s, false);
        }
    });
}
