// Erasing a page of the open project: its summary row and its list cache files.
#include "session/page_erase.h"

#include "model/project_document.h"
#include "model/record_families_pages.h"

#include <QFile>

void erase_page(int row, bool flag)
{
    (void)flag;
    pageSummary page = get_pageSummary(row);
    if (!page.aktiv)
        return;
    page.aktiv = false;
    put_pageSummary(row, page, true);
    const QString base = doc().projectSetting.nuBibliotek + QStringLiteral("Data/P") + QString::number(row);
    for (const char* suffix : { ".qlp21", "A.qlp21", "B.qlp21" })
        QFile::remove(base + QLatin1String(suffix));
    doc().announcePagesChanged();
}
