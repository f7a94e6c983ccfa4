// The order of the circuit analysis steps of an open circuit page, and the service object that
// hands them to the page open.
#include "analysis/circuit_page_analysis.h"

#include "analysis/black_boxes.h"
#include "analysis/cable_parts.h"
#include "analysis/connection_ends.h"
#include "analysis/cross_refs.h"
#include "analysis/end_pairing.h"
#include "analysis/potentials.h"
#include "analysis/symbol_library_check.h"
#include "analysis/symbol_objects.h"
#include "analysis/wire_checks.h"
#include "analysis/wire_links.h"
#include "analysis/wire_name_sync.h"
#include "analysis/wire_objects.h"
#include "analysis/wire_spec_sync.h"
#include "model/project_document.h"

namespace
{

class CircuitAnalysisService : public CircuitAnalysis
{
public:
    void addSymbolObjects(bool log) override { add_circuit_symbol_objects(log); }
    bool analyseOpenCircuitPage(bool log, bool withWireSpecs, bool syncWires) override
    {
        return analyse_circuit_connections(log, withWireSpecs, syncWires);
    }
    void reportSymbolConnections() override { report_symbol_connections(); }
    bool checkPlacedSymbols(bool log) override
    {
        // Both steps always run, so every symbol and cross reference is drawn even when the
        // logic is not built.
        const bool symbols = analyse_page_symbols(log);
        const bool crossRefs = analyse_page_crossRefs(log);
        return symbols && crossRefs;
    }
    int wireAtPoint(int x, int y) override
    {
        int upper = 0, lower = 0;
        return find_wire_at_point(x, y, upper, lower);
    }
    WireThrough wireThroughPoint(int x, int y) override { return wire_through_point(x, y); }
    qint32 wireNameOnPotential(qint32 back, qint32 forw) override
    {
        return find_wireName_on_potential(back, forw);
    }
    qint32 wireSpecOnPotential(qint32 back, qint32 forw) override
    {
        return find_wireSpec_on_potential(back, forw);
    }
};

} // namespace

void add_circuit_symbol_objects(bool log)
{
    clear_page_line_types();
    add_page_blackBoxes(log);
    add_page_symbol_objects(log);
}

bool analyse_circuit_logic(bool log, bool withWireSpecs, bool syncWires)
{
    add_circuit_symbol_objects(log);
    return analyse_circuit_connections(log, withWireSpecs, syncWires);
}

bool analyse_circuit_connections(bool log, bool withWireSpecs, bool syncWires)
{
    // The connection logic: the ends of the placed symbols and of the connections, then their
    // partners.
    build_page_logic(log);
    pair_connection_ends();
    // The connection points are judged by this pairing, not by one an earlier opening stored.
    report_symbol_connections();
    // Wire names and specifications, spread again from scratch.
    clear_logic_wire_links(true, true);
    link_wireNames(log);
    if (reconnect_offline_wireNames())
        link_wireNames(false);
    if (syncWires) {
        sync_wireNames();
        resolve_wireName_conflicts();
    }
    analyse_page_wireNames(log);
    if (withWireSpecs) {
        link_wireSpecs(log);
        if (syncWires)
            sync_wireSpecs();
        analyse_page_wireSpecs(log);
    }
    clear_wire_moved_flags();
    // The cable parts on the wires; one that differs from its library symbol is flagged, and the
    // wires are still drawn.
    const bool cablesAsInLibrary = analyse_page_cables_texts(log);
    // The wires as drawn.
    const projectSetting_Memory& s = doc().projectSetting;
    if (s.cable_line_type != s.wire_line_type)
        set_connection_line_types(log);
    add_jump_marks();
    return cablesAsInLibrary;
}

CircuitAnalysis& circuitAnalysisService()
{
    static CircuitAnalysisService service;
    return service;
}
