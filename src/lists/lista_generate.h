// The list generation driver: regenerating one list page or all of them, creating a list page,
// and the small steps every generator shares (designation filter, row count, saving).
#pragma once

#include "model/list_service.h"

#include <QString>
#include <QtGlobal>
#include <functional>

// What a generator or a generation came to.
enum class ListaOutcome {
    done, // the rows are generated (and, for the driver, sorted, stamped and saved)
    failed, // the generator or the file failed; the page's previous list stays
    cancelled // the user cancelled; the page's previous list stays
};

// Regenerates the rows of list page `pageRow` of list type `listType` (0 = the page's own
// type), sorts them by the page's keys, stamps the page and saves its list page file; with
// `checkOnly` only the generator's findings go to the check log. A failure or a cancel leaves
// the page's count, stamp and list page file as they were; errors 19 and 21 and the cancel are
// told to the user. `addTreeNode` adds the page's node to the project tree again.
ListaOutcome generate_lista_outcome(
    qint32 listType, qint32 pageRow, bool addTreeNode, bool checkOnly, bool contentsFlag, bool showProgress);
// The same, giving the list type when the list was generated and 0 for every failure and cancel.
qint32 generate_lista(
    qint32 listType, qint32 pageRow, bool addTreeNode, bool checkOnly, bool contentsFlag, bool showProgress);

// Regenerates every list page of the project tree (only the marked ones with `onlyMarked`):
// the cable core lists after the others, the tables of pages last and the deeper first. Gives
// the number of list pages generated (with `countOnly` the number that would be, and nothing
// changes), or -1 when one failed or was cancelled, which ends the run.
qint32 generate_all_lista_pages(bool onlyMarked, bool countOnly, bool ownProgress);
// The commands "Generate marked lists" and "Generate all lists": the run with its own progress
// window; when there was no list page to generate it says so (error 31, or 35 for the marked
// ones) instead of ending silently.
void generate_lista_pages_command(bool onlyMarked);

// Creates a list page of type `listType` at the given designations, generates it and gives its
// page row; 0 when it exists already there (error 17) or no page number is free (error 18).
qint32 create_lista_page(qint32 listType, qint32 inst, qint32 loc, qint32 func);

// Sorts the generated rows of list page `pageRow` again by its sort keys and saves them; a
// cancelled sort leaves the list page file as it was. The engraving list, which is put in order
// as it is built, is generated again. False when the sort, the generation or the file failed.
bool resort_lista_page(qint32 pageRow);
// Error 21 for list page `pageRow`: the list page file that could not be written (the one whose
// write failed last) and the system's reason.
void show_lista_write_error(qint32 pageRow);
// Writes listaTable as the list page file of page `pageRow`; `step` as the file writer's.
bool save_lista_file(qint32 pageRow, qint32 listType, const std::function<void()>& step = {});
// Whether an object at (oi, ol, of) belongs on a list page at (li, ll, lf).
bool lista_row_filter(qint32 li, qint32 ll, qint32 lf, qint32 oi, qint32 ol, qint32 of);
// Stores the list's row count and per-list value in the page, marking the project modified.
bool set_lista_count(qint32 pageRow, qint32 count, qint32 info);
qint32 get_page_sidnummer(qint32 pageRow);
// The list type of a project tree node image; 0 for a node that is no list page.
qint32 lista_type_of_treeImage(qint32 image);
