// The shell operations on QDesktopServices, asked only when the desktop names a program for
// what is opened.
#include "platform/shell.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace
{

Shell::Opener& installedOpener()
{
    static Shell::Opener opener;
    return opener;
}

bool open(const QUrl& url)
{
    if (const Shell::Opener& opener = installedOpener())
        return opener(url);
    // The desktop's launcher starts in the background and reports a missing program only on
    // its own output: without a program the open counts as failed, so that the caller says so.
    return Shell::desktopHasProgramFor(url) && QDesktopServices::openUrl(url);
}

// How long the question to the desktop's file-type table may take.
constexpr int kMimeQueryMs = 3000;

} // namespace

bool Shell::openFile(const QString& path)
{
    return open(QUrl::fromLocalFile(path));
}

bool Shell::openLink(const QString& target)
{
    const QUrl url(target);
    if (url.scheme().isEmpty() || target.startsWith(QLatin1Char('/')))
        return openFile(target);
    return open(url);
}

bool Shell::desktopHasProgramFor(const QUrl& url)
{
    // xdg-open falls back on the browser that BROWSER names, for files and addresses alike.
    if (!qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Without the table the desktop's own launcher is left to decide.
    if (query.isEmpty())
        return true;
    const QString type = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                                           : QStringLiteral("x-scheme-handler/") + url.scheme();
    QProcess process;
    process.start(query, { QStringLiteral("query"), QStringLiteral("default"), type });
    if (!process.waitForFinished(kMimeQueryMs)) {
        process.kill();
        process.waitForFinished();
        return true;
    }
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

void Shell::setOpener(Opener opener)
{
    installedOpener() = std::move(opener);
}

void Shell::resetOpener()
{
    installedOpener() = nullptr;
}

void shell_open_link(const QString& target, const QString& parameters)
{
    Q_UNUSED(parameters);
    Shell::openLink(target);
}
