// Erasing a page of the open project: its summary row and its page files.
#pragma once

#include <QStringList>

// The suffixes of the page files a page of `pageType` keeps next to "P" + row in the project's
// data folder: the undo file of a drawing page, the list cache files of a list page.
QStringList page_file_suffixes(int pageType);
// Erases page `row`: its pageSummary row stays as an inactive row of type 0 and page number 0,
// and its page files are deleted (a missing file is no error); the document announces that its
// pages changed. False when the row is no active page. `flag` is kept for the callers.
bool erase_page(int row, bool flag);
