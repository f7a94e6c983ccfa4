// The library search lists: every listable object of all open libraries flattened into one
// list of display rows, rebuilt only after a library changed; and the filtering and sorting of
// those rows by category that the library search window shows.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

// One row of the search lists: column 0 the kind code as a decimal text ("1" to "17"),
// columns 1 to 13 the display texts, the object's bibID and one extra number (the row number of
// a cable or wire type row, info_symID of a drawing header, else 0).
struct SymbibSearchEntry {
    std::array<QString, 14> columns;
    qint32 bibID = 0;
    qint32 extra = 0;
    // The name (column 1) without its library prefix as the name filter compares it
    // (wildcard_text_key); set by searchSymbib_add_entry.
    QString nameKey;
};

struct SymbibSearchLists {
    std::vector<SymbibSearchEntry> entries;
    // The library state the entries were built from, per slot 1..10: header revision and
    // library id (-1 = none remembered) and path (empty = none).
    std::array<qint32, 11> libRevision {};
    std::array<qint32, 11> libID {};
    std::array<QString, 11> libPath;
    // How many times the entries have been rebuilt this run.
    int builds = 0;
};

// The lists of the run, created empty with nothing remembered.
SymbibSearchLists& symbib_search_lists();

// Brings the lists up to date; rebuilds them only when a library slot changed (header revision,
// library id or path) since the last build, whatever the arguments. firstRowKind 9 or 10 marks
// the first row of each cable or wire type with that kind; withComponents and withBitmaps add
// components (kind 16) and pictures (kind 17). True when the lists were rebuilt.
bool searchSymbib_fill_lists(int firstRowKind, bool withComponents, bool withBitmaps);
// Appends an entry to the lists, with its name key.
void searchSymbib_add_entry(SymbibSearchLists& lists, SymbibSearchEntry entry);
// Forgets the remembered revisions, so that the next fill rebuilds.
void searchSymbib_invalidate_lists();
// Forgets the remembered library ids and paths, so that the next fill rebuilds.
void searchSymbib_reset_lists();

// A category of the search window (1 to 15): which entries it lists and with which columns.
struct SymbibSearchCategory {
    int kind = 0; // list column 0 of the entries shown
    int alsoKind = 0; // a second kind shown (cable and wire type rows), 0 = none
    int captionTextNr = 0; // type-name text of the caption
    std::vector<int> headerTextNrs; // filter column headers
    std::vector<int> listColumns; // list column shown in data column k + 1
    std::vector<int> numberFilters; // filter columns that compare numbers
};
// The category c (1 to 15); an empty category (kind 0) for other numbers.
const SymbibSearchCategory& searchSymbib_category(int c);

// The filter texts of a category, one per filter column ("*" passes everything).
struct SymbibSearchFilter {
    int category = 0;
    std::vector<QString> texts;
    qint32 ritningsHuvudTyp = 0; // category 8: the drawing header type listed (-1: every type)
};

// Positions of the entries the filter shows, in list order: the category's kinds, libraries in
// use in the project, the name filter on the name without its library prefix, the other text
// filters by wildcard and the number filters by value.
std::vector<int> searchSymbib_filter(const SymbibSearchLists& lists, const SymbibSearchFilter& filter);

// Why category c offers nothing to choose, whatever the user's filter texts: the libraries in use
// hold no object of its kind; or (category 8) drawing headers only of other page types; or
// (category 11, opened on one symbol type by its opener) no symbol of that type.
enum class SymbibSearchNothing { No, NoObjectOfKind, NoHeaderOfPageType, NoSymbolOfType };
SymbibSearchNothing searchSymbib_nothing_to_offer(
    const SymbibSearchLists& lists, int category, qint32 ritningsHuvudTyp, const QString& symbolType);

// Sorts entry positions by the text of list column `column`, ascending or descending; numbers
// sort by value when both texts start with one, so "9" comes before "10". Stable.
void searchSymbib_sort(const SymbibSearchLists& lists, std::vector<int>& rows, int column, bool ascending);
