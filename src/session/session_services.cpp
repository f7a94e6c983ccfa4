// The installed session services and the built-in ones used while no window is there.
#include "session/session_services.h"

#include <QString>

namespace
{

// Without windows: nothing is shown, so nothing needs closing or updating; the dialogs count
// as cancelled; the font table needs no screen and counts as built.
class NoWindowSessionServices final : public SessionServices
{
public:
    void closePageView() override { }
    void openPage(int, int, int) override { }
    void openPageForUpgrade(int) override { }
    void startMouseMovePause() override { }
    void clearPageCaches() override { }
    bool buildFontTable() override { return true; }
    void setApplicationFont(const QFont&) override { }
    void clearProjectTree() override { }
    void setProjectTreesEnabled(bool) override { }
    void removePageNode(int) override { }
    void checkProject() override { }
    void resetCheckLog() override { }
    void regenerateAllListPages() override { }
    void regenerateListPage(int, int, bool) override { }
    bool confirmProjectLibraries() override { return false; }
    bool confirmProjectSettings() override { return false; }
    void openLibrary(const QString&, const QString&) override { }
    bool storeEditedSymbol() override { return true; }
    QString chooseLibrarySaveAsPath() override { return {}; }
    bool mainWindowActive() const override { return false; }
};

NoWindowSessionServices noWindowServices;
SessionServices* installed = nullptr;

} // namespace

SessionServices& sessionServices()
{
    return installed ? *installed : noWindowServices;
}

void installSessionServices(SessionServices* services)
{
    installed = services;
}

bool sessionServicesInstalled()
{
    return installed != nullptr;
}
