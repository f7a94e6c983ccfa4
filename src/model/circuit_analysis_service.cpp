// The installed circuit analysis.
#include "model/circuit_analysis_service.h"

#include <utility>

namespace
{

// Holds a single non-owning pointer to the installed analysis. Installing swaps it and returns the
// previous one, so a caller can restore it.
CircuitAnalysis* installed = nullptr;

} // namespace

CircuitAnalysis* installCircuitAnalysis(CircuitAnalysis* analysis)
{
    return std::exchange(installed, analysis);
}

bool circuitAnalysisInstalled()
{
    return installed != nullptr;
}

CircuitAnalysis* circuitAnalysis()
{
    return installed;
}
