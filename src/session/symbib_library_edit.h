// Library editing mode: opening a library file for editing (its in-use mark and the advisory
// lock beside it), saving it to its own file or to a new one, and the library's default references.
#pragma once

#include "model/symbib_types.h"

#include <QString>
#include <QtGlobal>

// Results of container_check_inUse.
inline constexpr int symbibInUse_refused = 0; // unreadable, or the user declined to open it
inline constexpr int symbibInUse_alreadyOpen = 1; // it is the library open for editing
inline constexpr int symbibInUse_free = 2;

// The in-use test of an open for editing: asks question 63 when the file carries a mark;
// `previousMark` gets the mark the file had.
int container_check_inUse(const QString& folder, const QString& name, qint32& previousMark);

// How an open for editing ended.
enum class SymbibOpenResult { Opened, AlreadyOpen, Stopped };

// Opens folder + name + ".qld" for editing into slot 1: the in-use mark, the lock beside the
// file, the version check, the slot, the header's font and the default references. Shows its
// messages itself. An open that stops after it wrote the in-use mark puts back the mark the
// file had.
SymbibOpenResult symbib_open_library_file(const QString& folder, const QString& name);

// The path of the advisory lock beside a library file.
QString symbib_edit_lock_path(const QString& libraryPath);
// Releases the lock of the library open for editing (with the close of the document).
void symbib_release_edit_lock();
// True while this program holds the lock of the library open for editing.
bool symbib_edit_lock_held();

// The library's default references, read from its header entry when it opens for editing.
struct symbibDefaultRefs {
    qint32 currencyId = 0; // typ 192
    QString lengthUnitName = QStringLiteral("?"); // typ 196
    qint32 pageFormatId = 0; // typ 189
    QString weightUnitName = QStringLiteral("?"); // typ 196
    qint32 cableSizeUnitId = 0; // typ 196
    qint32 packageUnitId = 0; // typ 196
    qint32 outerUnitId = 0; // typ 196
};
symbibDefaultRefs& symbibDefaults();
// Reads the default references of slot 1; false when it holds fewer than 3 entries.
bool symbib_load_default_refs();

// Writes the library open for editing to its own file; false (error shown) when it failed.
bool symbib_save_open_library();
// Saves the library open for editing under the path the user chose (".qld" appended when
// missing) as a new library and makes that file the open one. The old file keeps its in-use
// mark and its lock until the new one is written. False when the name is no library name or the
// save failed.
bool symbib_save_as_path(const QString& chosen);
