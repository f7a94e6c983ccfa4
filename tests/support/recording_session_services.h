// Session services for tests: each call is written down by name with its arguments, and the
// questions get the answers the test sets. Installed for the life of the object.
#pragma once

#include "model/command_lock.h"
#include "session/session_services.h"

#include <QFont>
#include <QString>
#include <QStringList>

// Stands in for two interfaces at once and appends what is called through either to one list, so a
// test can compare the order of calls across both. The constructor registers the object and the
// destructor unregisters it, so the object must outlive the code that uses the services. Methods
// with a result return a public field, which the test sets before running the code under test.
class RecordingSessionServices final : public SessionServices, public CommandLock
{
public:
    RecordingSessionServices()
    {
        installSessionServices(this);
        // The lock that was installed before is kept, because the destructor has to put it back.
        m_previousLock = installCommandLock(this);
    }
    ~RecordingSessionServices() override
    {
        // Leaves no services installed, whereas the lock goes back to the earlier one.
        installSessionServices(nullptr);
        installCommandLock(m_previousLock);
    }
    // A copy would not be registered itself, yet its destructor would unregister the original.
    RecordingSessionServices(const RecordingSessionServices&) = delete;
    RecordingSessionServices& operator=(const RecordingSessionServices&) = delete;

    void closePageView() override { calls << QStringLiteral("closePageView"); }
    void openPage(int pageRow, int list, int listID) override
    {
        // Arguments follow the name in call order, separated by spaces: pageRow 4, list 2 and
        // listID 7 give "openPage 4 2 7".
        calls << QStringLiteral("openPage %1 %2 %3").arg(pageRow).arg(list).arg(listID);
    }
    void openPageForUpgrade(int pageRow) override
    {
        calls << QStringLiteral("openPageForUpgrade %1").arg(pageRow);
    }
    void startMouseMovePause() override { calls << QStringLiteral("startMouseMovePause"); }
    void clearPageCaches() override { calls << QStringLiteral("clearPageCaches"); }
    bool buildFontTable() override
    {
        calls << QStringLiteral("buildFontTable");
        return fontTableBuilt;
    }
    void setApplicationFont(const QFont& font) override
    {
        // The entry holds the name alone; the font is compared through applicationFont.
        calls << QStringLiteral("setApplicationFont");
        applicationFont = font;
    }
    void clearProjectTree() override { calls << QStringLiteral("clearProjectTree"); }
    void setProjectTreesEnabled(bool enabled) override
    {
        // A bool is written as a number, so true gives "setProjectTreesEnabled 1".
        calls << QStringLiteral("setProjectTreesEnabled %1").arg(enabled);
    }
    void removePageNode(int pageRow) override { calls << QStringLiteral("removePageNode %1").arg(pageRow); }
    void checkProject() override { calls << QStringLiteral("checkProject"); }
    void resetCheckLog() override { calls << QStringLiteral("resetCheckLog"); }
    void regenerateAllListPages() override { calls << QStringLiteral("regenerateAllListPages"); }
    void regenerateListPage(int typ, int pageRow, bool secondForm) override
    {
        calls << QStringLiteral("regenerateListPage %1 %2 %3").arg(typ).arg(pageRow).arg(secondForm);
    }
    bool confirmProjectLibraries() override
    {
        calls << QStringLiteral("confirmProjectLibraries");
        return librariesConfirmed;
    }
    bool confirmProjectSettings() override
    {
        calls << QStringLiteral("confirmProjectSettings");
        return settingsConfirmed;
    }
    void openLibrary(const QString& folder, const QString& name) override
    {
        // Folder and name are joined without a separator: "/tmp/" and "a.qld" give "openLibrary
        // /tmp/a.qld".
        calls << QStringLiteral("openLibrary ") + folder + name;
    }
    bool storeEditedSymbol() override
    {
        calls << QStringLiteral("storeEditedSymbol");
        return symbolStored;
    }
    QString chooseLibrarySaveAsPath() override
    {
        calls << QStringLiteral("chooseLibrarySaveAsPath");
        return saveAsPath;
    }
    // Leaves no entry in calls, so an expected list must not name it.
    bool mainWindowActive() const override { return mainActive; }
    void disableAllObjects() override { calls << QStringLiteral("disableAllObjects"); }
    void resetAllObjects() override { calls << QStringLiteral("resetAllObjects"); }

    QStringList calls;
    QFont applicationFont; // the last font set
    bool fontTableBuilt = true;
    // Both confirmations are refused unless the test sets them to true.
    bool librariesConfirmed = false;
    bool settingsConfirmed = false;
    bool mainActive = true;
    bool symbolStored = true;
    QString saveAsPath;

private:
    CommandLock* m_previousLock = nullptr;
};
