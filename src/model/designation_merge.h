// Merging and storing the installation, location and function designations as the
// designation editor edits them: which designations are in use, how equal names merge into
// the lowest row, and the all-or-nothing move of every reference from one row to another.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

enum class DesignationKind { Installation = 0, Location = 1, Function = 2 };

// One editor row: the designation's row index (0 = the placeholder of an empty table), the
// row it merges into (its own index when its name is unique, 0 when a merge was refused) and
// the name and description as edited.
struct DesignationEditRow {
    int id = 0;
    int target = 0;
    QString name;
    QString description;
};

// The active designations of a kind in row order, with their description in the slot in use.
std::vector<DesignationEditRow> designation_edit_rows(DesignationKind kind);
// The names of the active designations of a kind in row order; equal names appear twice.
QStringList designation_names(DesignationKind kind);
// The rows of the kind that pages, placed symbols, cables and (where the project uses them
// for designations) cross references and wire names refer to.
std::set<int> designation_used_rows(DesignationKind kind);

// Gives every row the lowest id among the rows of exactly its name.
void designation_set_merge_targets(std::vector<DesignationEditRow>& rows);

// Moves every reference of the kind from row `from` to row `to` and frees row `from`. A
// reference that would collide with an existing object shows its error and refuses the whole
// merge: then nothing is changed. True when merged.
bool merge_designation(DesignationKind kind, int from, int to);

// Merges the rows into their targets and writes the names and descriptions of the surviving
// rows; a refused merge leaves both its rows as stored. True when any row was written or a
// merge was refused (the project tree and the open page must be rebuilt).
bool designation_store_rows(DesignationKind kind, std::vector<DesignationEditRow>& rows);

// The description dialog's designation: name and description (slot in use) of active row `row`
// of the kind; nullopt when the row is missing or inactive.
std::optional<DesignationEditRow> designation_edit_row(DesignationKind kind, int row);
// The description dialog's store of one designation: the trimmed name and description (slot in
// use) of active row `row`. Nothing is written, and false returned, for an empty name (error
// 367), a name that another active designation of the kind has (error 314 with that name and
// its description) or a row that is missing or inactive.
bool designation_store_one(DesignationKind kind, int row, const QString& name, const QString& description);
