// The object dialogs as the editor reaches them: the ui shows the symbol dialog over the
// editor's symbol dialog model and keeps the windows around it in step. The ui installs its
// implementation once at start-up; without one, dialogs answer cancel and nothing else happens.
#pragma once

#include <QPoint>
#include <QtGlobal>
#include <optional>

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
    // The black-box connection dialog stands beside `besidePoint` (a page point in world units,
    // the one being placed) where one is given, else centred.
    virtual int showBlackBoxAnslutning(const std::optional<QPoint>& besidePoint)
    {
        (void)besidePoint;
        return 2;
    }
    // Refills the installation, location and function combo boxes of the object dialogs.
    virtual void refillDesignationCombos() = 0;
    // Hides the library search window while an object dialog shows.
    virtual void hideLibrarySearch() = 0;
    // Shows the edit pointer at a page point (world units).
    virtual void showEditPointer(qint32 x, qint32 y) = 0;
    // Enables each quick-insert button of the main window when its default library object is set.
    virtual void updateQuickInsertPanels() = 0;
    // Shows the designation rename dialog for one object, the other two rows 0: a cable part
    // (its cable is renamed), a placed symbol or a cross reference. 1 after a rename, 2 after
    // cancel.
    virtual int showDesignationRename(qint32 cablePartRow, qint32 symbolRow, qint32 crossRefRow)
    {
        (void)cablePartRow;
        (void)symbolRow;
        (void)crossRefRow;
        return 2;
    }
};

// The installed view, or one that cancels every dialog.
ObjectDialogView& objectDialogView();
// Installs `view` (nullptr: none); the caller keeps it alive. Returns the previous one.
ObjectDialogView* installObjectDialogView(ObjectDialogView* view);
bool objectDialogViewInstalled();
