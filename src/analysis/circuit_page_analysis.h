// The circuit analysis of the open circuit page: its steps in the order the page open runs
// them, and the service through which the page open (a lower layer) reaches them.
#pragma once

#include "model/circuit_analysis_service.h"

// The display objects of the black boxes and placed symbols of the open circuit page, with
// their reports.
void add_circuit_symbol_objects(bool log);
// The steps that follow them: the logic build, pairing, wire names and specifications, line
// types and the wire objects. False when a step failed.
bool analyse_circuit_connections(bool log, bool withWireSpecs, bool syncWires);
// Both, in that order: the analysis of a page whose symbols are as in their library.
bool analyse_circuit_logic(bool log, bool withWireSpecs, bool syncWires);

// The analysis as the start-up installs it.
CircuitAnalysis& circuitAnalysisService();
