// Help by context number: each language has a folder of HTML pages named by context number
// ("120.html"), which the desktop's browser shows. The pages are shipped with the program.
#pragma once

#include <QString>

class Help
{
public:
    // The program's main help page; a context without a page of its own shows this one.
    static constexpr int kMainContext = 10;

    // The file name of a context's page: the number followed by ".html".
    static QString pageName(int context);

    // The page that shows `context`, looked for in this order: the context's page in
    // `languageFolder`, the main page there, then the same two in `fallbackFolder` (the
    // language every text falls back to). Folders end with "/". Empty when none exists.
    static QString pageFile(const QString& languageFolder, const QString& fallbackFolder, int context);

    // Opens the page of `context` with the desktop's browser, through Shell's opener (which
    // tests replace). `page`, when given, receives the page opened, or the page that was
    // looked for when there is none. False when there is no page or it could not be opened.
    static bool open(
        const QString& languageFolder, const QString& fallbackFolder, int context, QString* page = nullptr);
};
