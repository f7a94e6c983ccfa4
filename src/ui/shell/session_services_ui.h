// The session services as the program's windows provide them: page view, project trees, check
// log, list pages, the open's dialogs and the main window's command lock.
#pragma once

#include "model/command_lock.h"
#include "session/session_services.h"

class SessionServicesUi final : public SessionServices
{
public:
    void closePageView() override;
    void openPage(int pageRow, int list, int listID) override;
    void openPageForUpgrade(int pageRow) override;
    void startMouseMovePause() override;
    void clearPageCaches() override;
    bool buildFontTable() override;
    void setApplicationFont(const QFont& font) override;
    void clearProjectTree() override;
    void setProjectTreesEnabled(bool enabled) override;
    void removePageNode(int pageRow) override;
    void checkProject() override;
    void resetCheckLog() override;
    void regenerateAllListPages() override;
    void regenerateListPage(int typ, int pageRow, bool secondForm) override;
    bool confirmProjectLibraries() override;
    bool confirmProjectSettings() override;
    void openLibrary(const QString& folder, const QString& name) override;
    bool storeEditedSymbol() override;
    QString chooseLibrarySaveAsPath() override;
    bool mainWindowActive() const override;
};

// The main window's command lock for the layers below.
class CommandLockUi final : public CommandLock
{
public:
    void disableAllObjects() override;
    void resetAllObjects() override;
};

// The program's one instance of each, installed by start-up.
SessionServicesUi& sessionServicesUi();
CommandLockUi& commandLockUi();
