// Which ribbon tools, file-menu items and main-menu items are shown and enabled for what is
// open: a circuit, layout or list page, or a library object in the symbol editor. The state
// is computed as plain data first, from what the program keeps of the open document, and then
// applied to the controls.
#pragma once

#include "ui/shell/controls.h"

#include <array>

struct PageToolsInput {
    bool circuit = false; // C: a circuit page (type 1)
    bool layout = false; // L: a layout page (type 2)
    bool list = false; // S: a list page (types 10-19, 70-79)
    bool libraryObject = false; // E: a library object is open for editing
    bool projectOpen = false; // a project is open, with or without a page
    bool copiedPages = false; // copy buffer A holds pages copied from a project
    bool libraryOpen = false; // a library is open for editing, with or without an object
    bool libraryTranslatable = false; // ... and holds objects beyond its default ones
    bool libraryObjectsToOpen = false; // ... and holds objects with graphics to open in the editor
    int openPageType = 0; // nuSidaTyp of the open page
    int libraryObjectType = 0; // type code of the library object open for editing
    bool pageActive = false;
    bool printerAvailable = false; // asked of the system only while a drawing header is open
    int pageUpPage = 0; // pageUpSida_ID
    int pageDownPage = 0; // pageDownSida_ID
    std::array<int, 3> openPageRef = { 0, 0, 0 }; // ref_nuSida, ref_NuLista, ref_NuListaID
    std::array<int, 3> lastOpenedPageRef = { -1, 0, 0 }; // page, list, list sheet
    int wireNameSymbol = 0; // the project's library objects of the special symbols (> 0 configured)
    int wireSpecSymbol = 0;
    int cableSymbol = 0;
    int terminalSymbol = 0;
    int blackboxSymbol = 0;
    int crossRefSymbol = 0;
    std::array<int, 6> userSymbols = { 0, 0, 0, 0, 0, 0 };
    bool revisionMark = false; // a revision mark to place: the project's, or one a library holds
    bool selection = true; // objects of the open page or library object are selected
};

// Visible and enabled states by control. A control the computation does not touch is unset
// and keeps its state.
struct PageToolsState {
    enum class Switch : signed char { Unset, Off, On };
    std::array<Switch, kControlCount> visible {};
    std::array<Switch, kControlCount> enabled {};
    // What a tool that needs a project setting lacks; its hint says where that is chosen.
    enum class Lack : signed char { Unjudged, Nothing, SpecialSymbol, Selection, PastePlace };
    std::array<Lack, kControlCount> lacks {};
    bool statusBarForView = false; // the status bar shows the view's fields (D or E)

    bool isEnabled(Control c) const { return enabled[controlIndex(c)] == Switch::On; }
    bool isVisible(Control c) const { return visible[controlIndex(c)] == Switch::On; }
    Lack lack(Control c) const { return lacks[controlIndex(c)]; }
};

PageToolsState compute_page_tools(const PageToolsInput& in);

// The input for what is open now: the project and its page in the drawing area (the page
// settings of the open page), or the library object open for editing, with the project's
// special symbols, the page neighbours and the page opened before.
PageToolsInput currentPageToolsInput();
// Whether objects of the open page or library object are selected.
bool page_selection_exists();
