// Placing and editing layout objects as the drawing editor reaches them, and the questions a
// layout page asks when its objects differ from the library: the ui installs the service once
// at start-up; without one (tests of the layers below) nothing is placed. The page open builds
// the layout objects through the annotation service.
#pragma once

#include <QPoint>
#include <QtGlobal>

// The ways a layout object is started, as the layout page's insert commands number them, and
// the pick in the library search window that carries on the third way.
enum class LayoutObjectWay {
    SearchPick = 0, // a layout symbol picked in the library search window
    FromPlacedSymbol = 1, // a placed symbol and one of its components
    FromComponent = 2, // a component of the database
    FromLibrary = 3, // a layout symbol of the library, picked in the library search window
    WithoutComponent = 4, // nothing linked: a library layout symbol or an outline chosen in the dialog
};

class LayoutService
{
public:
    virtual ~LayoutService() = default;
    // Asks the open layout page's pending questions; true when a record was changed.
    virtual bool updateLayoutObjectsFromLibrary() = 0;
    // Starts placing a layout symbol the way `way` names: its picker first, then the layout
    // symbol dialog with what the picker gave. `bibID` is the library layout symbol of a search
    // pick (way SearchPick), else 0.
    virtual void insertLayoutObject(LayoutObjectWay way, qint32 bibID) = 0;
    // Edits the properties of the layout symbol in `row` in the layout symbol dialog, as one
    // undo step; true when the dialog was confirmed and the record changed.
    virtual bool editLayoutSymbolProperties(int row) = 0;
    // True when the layout symbol in `row` has a library symbol and some text is manual or
    // hidden: its popup then offers the reset of its texts.
    virtual bool layoutSymbolHasManualTexts(int row) = 0;
    // Makes every text of the layout symbol in `row` automatic and shown, as one undo step;
    // false (no step kept) for an outline or a cleared row.
    virtual bool resetLayoutSymbolTexts(int row) = 0;
    // The insert commands of a DIN rail and a cable duct: the dialog, then the floating rail or
    // duct that the next click places.
    virtual void insertSkena() = 0;
    virtual void insertKabelkanal() = 0;
    // The properties of the rail or duct in `row` in its dialog; `withUndo` makes the change an
    // undo step of its own. True when the record was changed.
    virtual bool editSkenaProperties(bool withUndo, int row) = 0;
    virtual bool editKabelkanalProperties(bool withUndo, int row) = 0;
    // The insert command of a free engraving and the properties of the engraving in `row`.
    virtual void insertGravyr() = 0;
    // The insert command of a placed symbol's engraving: the symbol and engraving are picked
    // first.
    virtual void insertSymbolGravyr() = 0;
    virtual bool editGravyrProperties(int row) = 0;
};

// Installs `service` (nullptr: none); the caller keeps it alive. Returns the previous one.
LayoutService* installLayoutService(LayoutService* service);
// The installed service, or nullptr.
LayoutService* layoutService();
