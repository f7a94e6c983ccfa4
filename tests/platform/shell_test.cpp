// The desktop's program for a file or an address: asked of the desktop's file-type table
// (xdg-mime, here a stand-in script on the PATH) or named by the BROWSER variable.
#include "platform/shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{

// A desktop whose xdg-mime answers `answer` to every query, PATH and BROWSER set for as long
// as the object lives.
class StandInDesktop
{
public:
    StandInDesktop(const QByteArray& answer, const QByteArray& browser)
        : m_path(qgetenv("PATH"))
        , m_browser(qgetenv("BROWSER"))
        , m_hadBrowser(qEnvironmentVariableIsSet("BROWSER"))
    {
        QFile script(m_dir.filePath(QStringLiteral("xdg-mime")));
        ok = script.open(QIODevice::WriteOnly)
            && script.write("#!/bin/sh\nprintf '%s' '" + answer + "'\n") > 0;
        script.close();
        ok = ok && script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ":/bin:/usr/bin");
        if (browser.isEmpty())
            qunsetenv("BROWSER");
        else
            qputenv("BROWSER", browser);
    }
    ~StandInDesktop()
    {
        qputenv("PATH", m_path);
        if (m_hadBrowser)
            qputenv("BROWSER", m_browser);
        else
            qunsetenv("BROWSER");
    }
    StandInDesktop(const StandInDesktop&) = delete;
    StandInDesktop& operator=(const StandInDesktop&) = delete;

    bool ok = false;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    QByteArray m_browser;
    bool m_hadBrowser;
};

} // namespace

// A help page opens only where the desktop names a program for web pages; otherwise the open
// fails at once (and its caller says so) instead of a launcher failing unseen.
TEST(Shell, ADesktopProgramIsKnownFromItsTableOrTheBrowserVariable)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("120.html"));
    const struct {
        const char* name;
        QByteArray answer;
        QByteArray browser;
        bool known;
    } cases[] = {
        { "no program, no browser", "", "", false },
        { "a default program for the type", "web-browser.desktop\n", "", true },
        { "only a BROWSER variable", "", "web-browser", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInDesktop desktop(c.answer, c.browser);
        ASSERT_TRUE(desktop.ok);
        EXPECT_EQ(Shell::desktopHasProgramFor(QUrl::fromLocalFile(page)), c.known);
        EXPECT_EQ(Shell::desktopHasProgramFor(QUrl(QStringLiteral("https://example.org/"))), c.known);
    }
    // Without a program the open fails, and nothing is launched.
    StandInDesktop none("", "");
    EXPECT_FALSE(Shell::openFile(page));
}
