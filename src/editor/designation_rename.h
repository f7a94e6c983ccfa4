// Renaming a designation everywhere it is used: a cable (its placed parts follow it), the
// designation of a symbol (every online symbol carrying it) or the ID of a cross reference
// (every online cross reference with it). The rename dialog fills the fields and stores.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

enum class RenameMode { None, Cable, Symbol, CrossRef };

struct TcableNameChangeModel {
    // Exactly one of the three rows is set by the caller; the first above 0 decides the mode.
    qint32 ec2_filID = 0; // pageKabelPart row of the clicked cable part
    qint32 eds_filID = 0; // pageSymbol_Memory row of the clicked symbol
    qint32 edv_filID = 0; // crossRefSymbol row
    qint32 ref_nuSida = 0;

    // The fields as the dialog shows them.
    QString installation;
    QString location;
    QString kabelID;

    // What loading found.
    qint32 kableFilID = 0;
    qint32 innan_inst_ref = 0;
    qint32 innan_loc_ref = 0;
    QString innan_sID;
    qint32 ny_instRef = 0;
    qint32 ny_locRef = 0;

    RenameMode mode() const;
    // The old designation into the fields and the before-values, by mode.
    void load();
    // Trims the fields and renames by mode; false (error shown, nothing renamed) on a conflict.
    bool store_new_designation();
    // The rows a rename of the loaded designation writes: every online symbol carrying it
    // (symbol mode) or every online cross reference with its ID (cross-reference mode); none in
    // cable mode, where the cable's record is written.
    std::vector<qint32> renamed_rows() const;

private:
    void resolve_new_designation();
    bool rename_cable();
    bool rename_symbol_designation();
    bool rename_crossRef_ID();
};
