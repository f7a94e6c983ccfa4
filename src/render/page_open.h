// Opening a page: the one way a page of the project gets into the open page's arrays and onto
// the screen (oppnaSida), the lighter reload of the open page after an edit (oppnaSidaIgen),
// and the loading of the page's own objects from the store.
#pragma once

#include <QString>
#include <QtGlobal>

// A page build repeats only after something changed and at most this many passes in one open:
// a page whose follow-up keeps asking for another pass is shown as the last pass left it.
inline constexpr int kMaxPageBuildPasses = 3;

// What the follow-up of one page build changed: property dialogs of flagged objects confirmed
// with OK, layout objects updated from the library, an engraving list regenerated.
struct PageBuildFollowUp {
    int dialogsConfirmed = 0;
    bool layoutUpdated = false;
    bool listRegenerated = false;
};

// Whether the page is built once more after pass `passesDone` (counted from 1).
bool page_build_repeats(const PageBuildFollowUp& followUp, int passesDone);

// The page-open state of the program.
struct PageOpenState {
    bool oppnaSidaLaddaInProgress = false; // a page open is running
    // The page that was open before the current one.
    qint32 lastOpenedList = -1;
    qint32 lastOpenedListID = -1;
    // e_gfx index of the first anchor the analysis found outside the page; 0 when none.
    int objectOutsidePage = 0;
    // Counters and durations of the page work (milliseconds).
    int loadCount = 0;
    int blockCount = 0;
    int passCount = 0; // build passes of the last open
    double lastOpenMs = 0;
    double lastReloadMs = 0;
};
PageOpenState& pageOpenState();

// Opens page `pageRow` (its pageSummary row) with list sheet `lista`, `listaID` (0 or below:
// none): its frame, its own objects and what the analysis, the layout objects or the list
// filling add, then the view and the drawing. `interactive`: the user opens it (save on page
// change, tree selection, view set-up and redraw, dialogs for flagged objects). `checkMode`:
// the project check opens it; problems go to the check log. `withWireSpecs` and `syncWires`
// go to the circuit analysis. Success shows in pageSetting.ref_nuSida above 0.
void oppnaSida(
    int interactive, int checkMode, int withWireSpecs, int lista, int listaID, int pageRow, int syncWires);

// Opens the open page again at its sheet, as the user opens it: after a change of what its
// texts show (designations, translations, colours). Nothing when no page is open.
void reopen_open_page();

// Rebuilds the arrays of the open circuit or layout page after an edit (the frame stays) and,
// with `redraw`, draws it.
void oppnaSidaIgen(bool redraw);

// Loads the page's own free graphics, texts and pictures from the store after the frame.
bool load_page_objects();

// Runs the circuit analysis of the open circuit page after its own objects; true when every
// step succeeded.
bool oppnaKretsschema(bool log, bool withWireSpecs, bool syncWires);

// Empties the extra graphics and texts of a generated list page.
void clear_listPage_extras();
