// Copying chosen objects of another library (the source, opened into a scratch slot) into the
// library open for editing (slot 1). Each object goes through the copy buffer the library's copy
// and paste commands use, so its texts follow their languages; its references to other objects
// are then pointed at the objects of the same name in the edited library. An older source is
// upgraded in a copy in a temporary folder: the chosen file itself is never written.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// The slot the source library is read into while the import runs.
inline constexpr int symbibImport_sourceSlot = 3;

// Results of opening a source.
enum class symbibImportOpen {
    opened, // opened as it is
    upgraded, // older: upgraded in a temporary copy, which was opened
    notLibrary, // not a library file, or it does not read
    newer, // made by a newer version
    upgradeFailed, // older, and the upgrade of the copy failed
};

// Opens the library at `path` into `slot`. An older library is copied (with its byte file) into
// `tempFolder`, the copy upgraded and opened. `versionText` is the file's version.
symbibImportOpen symbibImport_open_source(
    const QString& path, const QString& tempFolder, int slot, QString& versionText);

// True when object `id` of slot `from` cannot be imported into slot 1: it is no importable
// object, or slot 1 already has it (same kind and name; companies by their name text;
// components, cable types and wire types by name and maker).
bool symbibImport_exists_in_target(int from, qint32 id);
// How the error for an object the target already has names object `id` of slot `from`: by its
// name, and a component, cable type or wire type by its name and maker, since two of them may
// share a name under different makers.
QString symbibImport_existing_name(int from, qint32 id);

// The three display texts of an importable object of slot `from`; false for an object the import
// does not offer.
bool symbibImport_entry_texts(int from, qint32 id, QString& type, QString& name, QString& description);

struct symbibImportResult {
    int copied = 0;
    // Objects none of whose graphics variants reads: nothing of them is left in slot 1 and they
    // are taken off the list, so that a second run does not meet them again.
    std::vector<qint32> unreadable;
};

// Copies the objects of `list` (object numbers of slot `from`) into slot 1 in three passes (the
// objects others refer to first). Copied objects and unreadable ones are taken off `list`; what
// stays could not be copied. Copy buffer A holds afterwards what it held before.
symbibImportResult symbibImport_run(int from, std::vector<qint32>& list, const QDateTime& now);
