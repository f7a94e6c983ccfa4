// The object dialogs as the editor reaches them: the ui shows the symbol dialog over the
// editor's symbol dialog model and keeps the windows around it in step. The ui installs its
// implementation once at start-up; without one, dialogs answer cancel and nothing else happens.
#pragma once

#include <QtGlobal>

class ObjectDialogView
{
public:
    virtual ~ObjectDialogView() = default;
    // Shows the symbol dialog modally over editSymbol(), centred on the main window, with the
    // help context of its kind: 1 after a store, 2 after cancel.
    virtual int showEditSymbol() = 0;
    // The cross-reference, cable, wire name and specification and black-box connection dialogs,
    // shown modally over their models: 1 after a store, 2 after cancel. Without a window each
    // answers cancel.
    virtual int showEditCrossRef() { return 2; }
    virtual int showEditCable() { return 2; }
    virtual int showWireEditSpec() { return 2; }
    virtual int showBlackBoxAnslutning() { return 2; }
    // Refills the installation, location and function combo boxes of the object dialogs.
    virtual void refillDesignationCombos() = 0;
    // Hides the library search window while an object dialog shows.
    virtual void hideLibrarySearch() = 0;
    // Shows the edit pointer at a page point (world units).
    virtual void showEditPointer(qint32 x, qint32 y) = 0;
    // Enables each quick-insert button of the main window when its default library object is set.
    virtual void updateQuickInsertPanels() = 0;
};

// The installed view, or one that cancels every dialog.
ObjectDialogView& objectDialogView();
// Installs `view` (nullptr: none); the caller keeps it alive. Returns the previous one.
ObjectDialogView* installObjectDialogView(ObjectDialogView* view);
bool objectDialogViewInstalled();
