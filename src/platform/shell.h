// Opening a file, folder or web address with the desktop's program for it. Tests replace the
// opener so that nothing is launched.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class Shell
{
public:
    using Opener = std::function<bool(const QUrl& url)>;

    // A local file or folder by its path.
    static bool openFile(const QString& path);
    // A web address, or a path (taken as a local file).
    static bool openLink(const QString& target);

    // Whether the desktop names a program for `url`: a BROWSER variable, or a default program
    // for the file's type (or the address's scheme) in the desktop's table (xdg-mime). Without
    // that table the desktop's launcher decides, and this says yes.
    static bool desktopHasProgramFor(const QUrl& url);

    static void setOpener(Opener opener);
    static void resetOpener();
};

// Opens `target` with its associated program; `parameters` are not used by any opener of the
// desktop and are accepted for the callers' sake. A failure is not reported.
void shell_open_link(const QString& target, const QString& parameters = {});
