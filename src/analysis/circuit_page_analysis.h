// The circuit analysis of the open circuit page: its steps in the order the page open runs
// them, and the service through which the page open (a lower layer) reaches them.
#pragma once

#include "model/circuit_analysis_service.h"

// Runs the analysis steps that follow the placed symbols' graphics: the logic build, pairing,
// wire names and specifications, line types and the wire objects. False when a step failed.
bool analyse_circuit_logic(bool log, bool withWireSpecs, bool syncWires);

// The analysis as the start-up installs it.
CircuitAnalysis& circuitAnalysisService();
