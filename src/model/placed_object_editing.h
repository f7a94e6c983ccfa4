// Editing a placed object from below the editor: the page opener offers objects that the
// analysis flagged in their properties dialogs, or for moving, through this interface, which the editor
// implements and start-up installs.
#pragma once

class PlacedObjectEditing
{
public:
    virtual ~PlacedObjectEditing() = default;
    // Opens the properties dialog of the placed symbol in pageSymbol_Memory row `row`; true when
    // it was confirmed. With `reopen` the page is reopened afterwards instead of redrawn.
    virtual bool editSymbolProperties(int row, bool reopen) = 0;
    // The same for cross reference `row` of the crossRefSymbol table and cable part `row` of
    // the pageKabelPart table (`graphicIndex` its graphic object on the open page).
    virtual bool editCrossRefProperties(int row, bool reopen) = 0;
    virtual bool editCablePartProperties(int row, int graphicIndex, bool reopen) = 0;
    // Lifts the object at e_gfx index `index` (selected or not) into the move tool, so that the
    // user must place it.
    virtual void moveObject(int index) = 0;
};

// The installed implementation; nullptr when none is.
PlacedObjectEditing* placedObjectEditing();
// Installs `editing` (nullptr: none); the caller keeps it alive. Returns the previous one.
PlacedObjectEditing* installPlacedObjectEditing(PlacedObjectEditing* editing);
