// Looking up library objects of the project's library slots: names by identifier and type,
// searches by name, and the comparison of two library symbols. Every read goes through
// librarySlotAccess(); a search walks records 2 to count - 1 and takes the first match.
#pragma once

#include "model/symbib_types.h"

#include <QString>
#include <QtGlobal>

// Error shown when symbib_find_objekt_by_name finds nothing.
inline constexpr int symbib_find_objekt_error = 610;

bool symbib_is_symbol_kind(qint32 typ);
bool symbib_is_crossRef_kind(qint32 typ);

// The header of a whole id; `typ` -1 when the id names no record of a library 1 to 10.
symbolBib_v200 symbib_get_header_by_id(qint32 id);

QString symbib_get_objekt_name(bool flag, qint32 id);
// Library 0: `id` is a whole id. Type 0 takes any type, 150 any cross-reference kind.
QString symbib_get_objekt_name_of_typ(qint32 library, qint32 id, qint32 type, int errorNr);
// "width x height" in millimetres followed by the library's default unit name.
QString get_size_text(qint32 library, qint32 width, qint32 height);

QString valuta_get_name(bool flag, qint32 library, qint32 record);
QString pappersformat_get_name_size(qint32 library, qint32 record, qint32& width, qint32& height);
QString kompGroup_get_name(qint32 id);
QString wireDB_get_name(qint32 id);
QString kabelDB_get_name(qint32 id);
QString foretag_get_text(qint32 id, qint32 languageSlot);
// Sets the name and page type only when the header is found and its library has a path.
void ritHuvud_get_name(qint32 library, qint32 id, qint32& pageType, QString& name);
bool ritHuvud_is_of_pageType(qint32 id, qint32 pageType);

// Searches by name; each gives a record number of the library, 0 when none.
qint32 symbib_find_objekt_by_name(qint32 library, const QString& name, qint32 type);
// Kind 1 any symbol kind, 6 layout symbol, 7 DIN rail, 8 cable duct, 9 engraving, 10 picture.
// 2 and the record when found; 1 and record 0 otherwise.
qint32 symbib_find_objekt_of_kind(qint32 kind, qint32 library, const QString& name, qint32& record);
qint32 symbib_find_duplicate_name(
    qint32 library, const QString& name, qint32 type, qint32 skipRecord, qint32 infoValue);
qint32 enhet_find_by_name(qint32 library, const QString& name);
qint32 ritHuvud_find_by_name(qint32 library, const QString& name);
qint32 pappersformat_find_by_name(qint32 library, const QString& name);
qint32 valuta_find_by_name(qint32 library, const QString& name);
qint32 foretag_find_by_text(qint32 library, const QString& text);

// True when the two library symbols fit each other; with the flag only their kinds count.
bool symbib_compare_symbols(bool flag, qint32 idA, qint32 idB);
