// The ten library slots while the project settings dialog is open: the working paths, the paths
// the slots had when it was shown, choosing and emptying a slot, and putting them back on Cancel.
#pragma once

#include <QString>
#include <array>

inline constexpr int kProjectLibrarySlots = 10;

struct ProjectSettingsSlots {
    std::array<QString, 11> current; // [1..10] the working paths (chosen files, emptied slots)
    std::array<QString, 11> original; // [1..10] the paths when the dialog was shown
};

// The working paths of the dialog; they live as long as the program.
ProjectSettingsSlots& projectSettingsSlots();

// The text a slot edit shows for a path: the file name alone when the file lies directly in
// the Database folder, else the whole path.
QString projectSettings_slot_text(const QString& path);

// Shows error 542, 549 or 111 with the path when the file is no library, or no library of this
// program's version; true when it can be loaded as it is.
bool projectSettings_library_usable(const QString& path);

// Takes the working and the original paths from the open project's settings.
void projectSettings_load_slots();

enum class SlotChange { Refused, Loaded, LoadFailed };
// Makes slot n use the library file at `path` at once: after the file and version checks (with
// their messages; nothing changes when they refuse), the project's path of the slot names the
// file and the slot is loaded from it.
SlotChange projectSettings_change_slot(int n, const QString& path);
// Empties the working path of slot n; the project's path and the loaded slot stay until OK.
void projectSettings_clear_slot(int n);
// Writes the working paths that name a library file into the project's paths and clears the
// others, so that the library pickers search what the dialog shows. Loads nothing.
void projectSettings_apply_current_DB();
// Puts every slot back as it was when the dialog was shown: a changed slot is emptied and, when
// it held a library before, loaded again from its previous path. A library that cannot be loaded
// again shows error 1 with its path; the dialog closes all the same.
void projectSettings_cancel_slots();
