// Finding the help page of a context number and opening it with the desktop's browser.
#include "platform/help.h"

#include "platform/shell.h"

#include <QFileInfo>

QString Help::pageName(int context)
{
    return QString::number(context) + QStringLiteral(".html");
}

QString Help::pageFile(const QString& languageFolder, const QString& fallbackFolder, int context)
{
    for (const QString& folder : { languageFolder, fallbackFolder }) {
        // Without this skip, an empty folder would leave a bare "120.html", which is looked up in
        // the working directory.
        if (folder.isEmpty())
            continue;
        // For context 10 both rounds test the same "10.html".
        for (int c : { context, kMainContext }) {
            const QString path = folder + pageName(c);
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

bool Help::open(const QString& languageFolder, const QString& fallbackFolder, int context, QString* page)
{
    const QString path = pageFile(languageFolder, fallbackFolder, context);
    // Set before the opener runs, so the caller has a path to name even when opening fails.
    if (page)
        *page = path.isEmpty() ? languageFolder + pageName(context) : path;
    // An empty path never reaches the opener.
    return !path.isEmpty() && Shell::openFile(path);
}
