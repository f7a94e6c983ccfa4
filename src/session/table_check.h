// The check of an opened project's tables and list page files, and the removal of logic and
// text entries whose owner no longer exists.
#pragma once

#include <QString>

// The signatures a list page file begins with.
inline constexpr qint32 kListFileSignatures[] = { 82673346, 82673347, 82673348 };

// Checks the header row of every table against projectSetting.projID and, unless
// `oldVersion`, every list page's cache file under projectSetting.nuBibliotek, asking
// question 41 for a broken one (regenerate, erase or keep). `projectPath` is the project file,
// whose base name names the tables in the messages. True when all passed after the repairs.
bool check_project_tables(const QString& projectPath, bool oldVersion);

// True when the list file at `path` is sound: readable, and when it holds four values or more,
// a list file signature, this project's id and a fourth value of 0 or more. With `report` a
// broken file shows error 45 (unreadable) or 44 (foreign or damaged).
bool check_list_page_file(const QString& path, bool report);

// Generates again every list page of the open project whose list files are missing or do not
// pass the check (a project converted from version 1 has none), without a question. Returns
// how many were generated.
int regenerate_list_pages_without_files();

// Clears the logic rows of connections on erased pages, logic rows whose owning symbol or cross
// reference is gone, and the symbol texts (typ 146) of deleted symbols.
void remove_entries_of_erased_pages();

// The list cache files of page `row` by its type: one file, or the "A" and "B" files of the
// two-table lists; empty for a page that has none. `prefix` is the project folder + "Data/P".
QStringList list_page_files(const QString& prefix, int row, qint32 typ, qint32 listInfoMisc);
