// What the session flows (open, close, save, autosave) need of the windows above them: the page
// view, the project tree, the check log, the list pages, and two dialogs of the open (the
// command lock is the model's, in command_lock.h). The ui installs its implementation once at start-up; until
// then (and in tests of the session alone) a built-in one does the least: nothing to close, dialogs
// cancelled.
#pragma once

class QFont;
class QString;

class SessionServices
{
public:
    virtual ~SessionServices() = default;

    // The page view: closed with the document; the last page of a project reopened after the
    // open; each circuit page of an older project opened once, without logging, so that the
    // open brings its objects up to date.
    virtual void closePageView() = 0;
    virtual void openPage(int pageRow, int list, int listID) = 0;
    virtual void openPageForUpgrade(int pageRow) = 0;
    // The pause after which mouse moves on the drawing area are handled again.
    virtual void startMouseMovePause() = 0;
    // The cached page pictures, emptied before another project opens.
    virtual void clearPageCaches() = 0;
    // The metric table of the project font; false when it cannot be built.
    virtual bool buildFontTable() = 0;
    // The application's default font.
    virtual void setApplicationFont(const QFont& font) = 0;

    // The project trees (the docked one and the tree window's): emptied with the document,
    // disabled while a project opens, one page's node removed.
    virtual void clearProjectTree() = 0;
    virtual void setProjectTreesEnabled(bool enabled) = 0;
    virtual void removePageNode(int pageRow) = 0;

    // The project check and its log grids.
    virtual void checkProject() = 0;
    virtual void resetCheckLog() = 0;

    // List pages generated again: every one, or that of pageSummary row `pageRow` of list type
    // `typ` (`secondForm` for the second form of a two-form list).
    virtual void regenerateAllListPages() = 0;
    virtual void regenerateListPage(int typ, int pageRow, bool secondForm) = 0;

    // The dialogs an open shows after a library problem: the project's libraries (true when
    // confirmed) and the project settings (true when confirmed).
    virtual bool confirmProjectLibraries() = 0;
    virtual bool confirmProjectSettings() = 0;

    // Opens the symbol library `name` in `folder` for editing (a library named by path).
    virtual void openLibrary(const QString& folder, const QString& name) = 0;

    // Library editing: stores the symbol open in the symbol editor into slot 1 (false when a
    // check of its drawing refused it, message shown), and the save-as dialog of a library (the
    // chosen path, empty when cancelled).
    virtual bool storeEditedSymbol() = 0;
    virtual QString chooseLibrarySaveAsPath() = 0;

    // The main window is the active window (autosave and archive wait for it).
    virtual bool mainWindowActive() const = 0;
};

// The installed implementation, or the built-in one without windows.
SessionServices& sessionServices();
// Installs `services` (nullptr goes back to the built-in one); the caller keeps it alive.
void installSessionServices(SessionServices* services);
// True once the ui has installed its implementation.
bool sessionServicesInstalled();
