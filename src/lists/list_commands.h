// List-page generation as the main window starts it.
// Entry point that the list subsystem fills in; until then it does nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Regenerates the list pages: `which` is "selected" or "all".
void generate_all_lista_pages(const QString& which);
// Generates the list page of pageSummary row `row` of list type `typ` again and writes its
// list cache file(s); `secondForm` asks for the second form of a type-73 list.
void generate_lista(int typ, int row, int flag1, int flag2, bool secondForm);
