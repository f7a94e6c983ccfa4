// The fixture of the spreadsheet export tests: a fresh project in a temporary folder with its
// "Data" and "xlsOutput" folders and its list tables, and list rows saved as a page's list file.
#pragma once

#include "formats/list_page_file.h"
#include "lists/lista_tables.h"
#include "model/lista_table.h"
#include "model/project_document.h"
#include "platform/shell.h"
#include "support/page_rows.h"
#include "support/shipped_language.h"

#include <QDir>
#include <QTemporaryDir>

inline constexpr qint32 kExportTestProject = 4711;

class ListaExportFixture : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        doc().replaceWithFresh();
        clear_project_lists();
        add_project_header_rows(kExportTestProject);
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("xlsOutput")));
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        doc().projectSetting.projID = kExportTestProject;
        create_lista_tables();
    }
    void TearDown() override
    {
        Shell::resetOpener();
        clear_project_lists();
        listaTables() = ListaTables {};
        doc().replaceWithFresh();
        ShippedLanguage::TearDown();
    }
    // Writes the rows built into listaTable as the page's list file and forgets them, so that the
    // export reads the file.
    static void saveRows(int page, qint32 listId, qint32 count = -1)
    {
        ASSERT_TRUE(write_lista_file(page, listId, count));
        clear_listaTable();
        listaTables().lista_loadedPageID = -1;
    }

    QTemporaryDir m_dir;
};
