// The shell operations on QDesktopServices.
#include "platform/shell.h"

#include <QDesktopServices>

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
    return QDesktopServices::openUrl(url);
}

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
