// Fixtures of the print tests and benchmarks: a fresh project of numbered circuit pages in a
// folder, and the project font's metric table that texts are drawn with.
#pragma once

#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "platform/fonts.h"
#include "render/font_metrics.h"
#include "render/output_modes.h"
#include "render/page_store.h"
#include "render/transforms.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

// Replaces the open project with one named `name` in `folder` (without trailing separator)
// holding `pages` active circuit pages numbered from 1, A3 landscape, framed by the project's
// circuit page header (an empty drawing header of a library in slot 1); returns their rows.
// The project's own folder is set as an opened project's is, so that a save during a page
// open writes the project file there.
inline std::vector<int> make_print_project(const QString& folder, const QString& name, int pages)
{
    doc().replaceWithFresh();
    clear_project_lists();
    add_project_header_rows(20240101);
    // As the project open sets them: the folder, and the folder with the project's name.
    doc().projectFolder = folder + QStringLiteral("/") + name;
    doc().pageFilePrefix = folder + QStringLiteral("/Data/P");
    doc().projectSetting.nuBibliotek = folder + QStringLiteral("/");
    doc().projectSetting.nuProjekt = name;
    doc().libraryLoaded = true;
    doc().projectSetting.font = kDefaultProjectFont;
    doc().pageSetting.ritningsHuvudX = 4200000;
    doc().pageSetting.ritningsHuvudY = 2970000;
    make_sincos_tables();
    renderState() = {};
    // Circuit pages are always framed by the project's header of their type.
    doc().projectSetting.pageHeaderFil[1] = makeCircuitFrameLibrary(1, {});
    std::vector<int> rows;
    for (int i = 1; i <= pages; ++i) {
        pageSummary page;
        page.aktiv = true;
        page.typ = 1;
        page.sidnummer = i;
        rows.push_back(add_pageSummary(page));
    }
    return rows;
}

// Measures the default project font once per test program (the table file is kept beside the
// program), so that texts are drawn at their sizes; free_project_font_table ends it.
inline void measure_project_font_table()
{
    setFontMetricFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/font_metrics"));
    textout_initiate_FontBitmap();
    doc().projectSetting.font = kDefaultProjectFont;
    textout_create_font_table(false);
}

inline void free_project_font_table()
{
    textout_free_FontBitmap();
    setFontMetricFolder(QString());
    doc().projectSetting = {};
}
