// The circuit analysis as the layers below it reach it (the page open, the wire dialogs, the
// translatable texts): the analysis layer implements it and the ui installs it once at
// start-up; without one (tests of the layers below) a circuit page opens with its placed
// symbols' graphics alone and no wire specification leads a potential.
#pragma once

#include <QtGlobal>

class CircuitAnalysis
{
public:
    virtual ~CircuitAnalysis() = default;
    // Lays the display objects of the open circuit page's placed symbols and black boxes with
    // their reports. Runs for every page, also when a symbol differs from its library object.
    virtual void addSymbolObjects(bool log) { (void)log; }
    // Runs the steps of the circuit analysis that follow the symbols' display objects on the
    // open circuit page: the logic build, pairing, wire names and specifications, line types and
    // wire objects. False when a step failed. Not run when a symbol differs from its library.
    virtual bool analyseOpenCircuitPage(bool log, bool withWireSpecs, bool syncWires) = 0;
    // For a page whose logic is not built (a symbol differs from its library object): reports
    // the connection findings of the placed symbols by the logic the page last stored.
    virtual void reportSymbolConnections() { }
    // Checks the placed symbols of the open circuit page against their library objects before
    // their graphics are laid (moving withdrawn ones to their alternatives). False when some
    // symbol differs from its library object: the logic of the page is then not built.
    virtual bool checkPlacedSymbols(bool log)
    {
        (void)log;
        return true;
    }
    // The wire of the open circuit page through (x, y) as the last analysis paired its ends:
    // 1 vertical, 2 horizontal, 0 none.
    virtual int wireAtPoint(int x, int y)
    {
        (void)x, (void)y;
        return 0;
    }
    // The wire of the open circuit page through (x, y) with the logic rows of its two facing
    // connection ends (first the upper or left one).
    struct WireThrough {
        int orientation = 0; // 1 vertical, 2 horizontal, 0 none
        qint32 back = 0;
        qint32 forw = 0;
    };
    virtual WireThrough wireThroughPoint(int x, int y) { return { wireAtPoint(x, y), 0, 0 }; }
    // The wire name row that the potential of the wire between logic rows `back` and `forw`
    // carries; 0 when it carries none.
    virtual qint32 wireNameOnPotential(qint32 back, qint32 forw)
    {
        (void)back, (void)forw;
        return 0;
    }
    // The wire specification row that leads the potential of the wire between logic rows
    // `back` and `forw` (the one the last analysis spread over it); 0 when it carries none.
    virtual qint32 wireSpecOnPotential(qint32 back, qint32 forw)
    {
        (void)back, (void)forw;
        return 0;
    }
};

// Installs `analysis` (nullptr: none); the caller keeps it alive. Returns the previous one.
CircuitAnalysis* installCircuitAnalysis(CircuitAnalysis* analysis);
bool circuitAnalysisInstalled();
// The installed analysis, or nullptr.
CircuitAnalysis* circuitAnalysis();
