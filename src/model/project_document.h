// The open project as one object: its column store, project and page settings, open page,
// designation texts, library slot map and modified state, kept under their stored names. Closing
// a project (and every test) replaces the state with a fresh one; the document announces through
// its signals when a project was opened or closed, when the modified state changes and when its
// pages change, and the user interface follows those.
#pragma once

#include "model/column_store.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/project_settings.h"
#include "model/translation_slots.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The state of one open project. Default construction is the state with no project open.
struct ProjectState {
    ProjectColumnStore store;
    projectSetting_Memory projectSetting;
    pageSetting_Memory pageSetting;
    OpenPageState openPage;
    // The project folder with a trailing "/"; empty while no project is open.
    QString projectFolder;
    // The project folder + "Data/P": the start of every per-page file name; empty when no
    // project is open.
    QString pageFilePrefix;
    // The texts that stand before the installation and location parts of a designation.
    QString designationInstText;
    QString designationLocText;
    // Row 0 maps the slots of the library in slot 1 to those of the library in slot 2 (filled
    // by the import from another library); row m (1..10) maps each project slot to the slot of
    // library m that holds the same language. -1 = no matching slot.
    std::array<LibSlotMapRow, kLibrarySlots + 1> libSlotMap {};
    // List pages whose list files the last open restored from an archive.
    QList<qint32> restoredListPages;
    // A project save, automatic archive, autosave or restore is running; a save that is not
    // forced refuses to start meanwhile.
    bool saveInProgress = false;
    // At least one linked library was found current (or upgraded) by the last open.
    bool libraryLoaded = false;
    // The open project or library has unsaved changes.
    bool modified = false;
    // The open page was changed since it was opened; a save stamps it first.
    bool pageModified = false;
    // The pageSummary row of the page opened before the current one; below 1 for none.
    qint32 lastOpenedPageRef = -1;
};

class ProjectDocument : public QObject, public ProjectState
{
    Q_OBJECT
public:
    ProjectDocument();

    // Gives the document the state of no open project. Connections to its signals stay.
    void replaceWithFresh();

    // Sets the modified state and announces it when it changes: a store write costs one
    // comparison while the project is already modified.
    void setModified(bool value)
    {
        if (modified == value)
            return;
        modified = value;
        Q_EMIT modifiedChanged(value);
    }

    // The names of the signals nobody follows; the ui follows every one from start-up on.
    QStringList unfollowedSignals() const;

    void announceOpened() { Q_EMIT opened(); }
    void announceClosed() { Q_EMIT closed(); }
    void announcePagesChanged() { Q_EMIT pagesChanged(); }
    // The Save command's enabled state where it differs from the modified state: a library
    // change enables Save, and an untitled library is saved through Save as instead.
    void announceSaveEnabled(bool enabled) { Q_EMIT saveEnabledChanged(enabled); }
    // A page or library object was set up in the drawing area, or the area was closed: the
    // page tools follow what is open.
    void announcePageViewChanged() { Q_EMIT pageViewChanged(); }

Q_SIGNALS:
    void opened();
    void closed();
    void modifiedChanged(bool modified);
    void pagesChanged();
    void saveEnabledChanged(bool enabled);
    void pageViewChanged();
};

// The open project of this run.
ProjectDocument& doc();

// Every change of project or library data reports here: it sets the modified state, which the
// Save controls follow.
inline void projektChanged(bool modified)
{
    doc().setModified(modified);
}

// Marks a save, archive, autosave or restore as running for the life of the scope, and clears
// the mark however the work ends.
class SaveInProgressScope
{
public:
    SaveInProgressScope() { doc().saveInProgress = true; }
    ~SaveInProgressScope() { doc().saveInProgress = false; }
    SaveInProgressScope(const SaveInProgressScope&) = delete;
    SaveInProgressScope& operator=(const SaveInProgressScope&) = delete;
};
