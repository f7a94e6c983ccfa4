// Erasing a page of the open project: its summary row and its page files.
#include "session/page_erase.h"

#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/files.h"

QStringList page_file_suffixes(int pageType)
{
    if (pageType >= 1 && pageType <= 9)
        return { QStringLiteral(".qlp20") };
    // The cable and terminal lists keep two halves; the plain name is removed as well, because
    // the list writer stores some of these types under it.
    if (pageType == 12 || pageType == 17 || (pageType >= 71 && pageType <= 73))
        return { QStringLiteral(".qlp21"), QStringLiteral("A.qlp21"), QStringLiteral("B.qlp21") };
    if ((pageType >= 10 && pageType <= 19) || (pageType >= 70 && pageType <= 79))
        return { QStringLiteral(".qlp21") };
    return {};
}

bool erase_page(int row, bool flag)
{
    (void)flag;
    pageSummary page = get_pageSummary(row);
    if (row <= 0 || !page.aktiv)
        return false;
    const int formerType = page.typ;
    page.aktiv = false;
    page.typ = 0;
    page.sidnummer = 0;
    put_pageSummary(row, page, true);
    const QString base = doc().projectSetting.nuBibliotek + QStringLiteral("Data/P") + QString::number(row);
    for (const QString& suffix : page_file_suffixes(formerType))
        removeFile(base + suffix);
    doc().announcePagesChanged();
    return true;
}
