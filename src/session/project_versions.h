// What the open asks of a project file's version before and after reading it: the
// classification of the file's version, the upgrade of a project of an earlier version, the
// restore information an archive left, and the repair of projects of early versions.
#pragma once

#include <QString>

// Results of check_project_file_version.
inline constexpr int kProjectVersionCurrent = 0; // 2.3.0 to 2.3.2
inline constexpr int kProjectVersionInvalid = 1; // unreadable, or no version triple
inline constexpr int kProjectVersionOlder = 2;
inline constexpr int kProjectVersionNewer = 3;

// The version of the project file at `path` from its first three integers. `versionText` gets
// "major.minor.build" when the triple is a version (0 < major < 3, minor and build 0 to 49).
int check_project_file_version(const QString& path, QString& versionText);

// Brings a 1.x project in `folder` to the current format: 1 upgraded, 0 the file cannot be
// opened or upgraded, 2 nothing to do (version 2.3.2, or a major version other than 1).
int upgrade_project_file(const QString& folder, const QString& name);

// Reads and deletes "RestoreInfo.info" in the "Data" folder of `folder`; sets `changed` when it
// changed the project's settings. False on a read or delete failure.
bool read_restore_info(const QString& folder, bool& changed);

// The repair after opening a project of version 1.x or 2.0.0 to 2.0.5: the pair logic rows
// (groups 99996 and 99997) are cleared and every circuit page is opened once, which rebuilds
// its logic. Always true.
bool fixup_old_project();
// True for the versions fixup_old_project repairs.
bool project_needs_fixup(int major, int minor, int build);

// Upgrades the old-format library whose record file is `path` to a container; true when it
// needed nothing or was upgraded.
bool symbib_upgrade_file(const QString& path);
