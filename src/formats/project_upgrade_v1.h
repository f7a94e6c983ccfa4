// The upgrade of projects kept in the typed files of versions 1.0.0 to 1.1.9: the files are
// rewritten one version step at a time up to 1.1.9, then read into the project store.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Where the files of a typed-file project lie: `folder` ends with a separator, the settings
// file is folder + name + ".qlp" and the per-page files are folder + "Data/P" + page + ext.
struct V1ProjectFiles {
    QString folder;
    QString name;
    QString base() const { return folder + name; }
    QString settings() const { return base() + QStringLiteral(".qlp"); }
    QString file(int number) const; // base + ".qlp" + two digits
    QString pageFile(int page, const QString& extension) const;
};

struct V1Version {
    qint32 major = 0;
    qint32 minor = 0;
    qint32 build = 0;
    bool operator==(const V1Version&) const = default;
};

// The version triple at the head of the settings file; nothing when the file cannot be
// opened. A file shorter than 12 bytes gives -1 for each integer it lacks.
std::optional<V1Version> read_v1_version(const QString& path);

// The outcome of run_project_upgrade_v1.
enum class V1UpgradeResult {
    Upgraded, // the store holds the converted project
    NotOpened, // the settings file cannot be opened
    NothingToDo, // not a version-1 project
    Failed, // a step or the conversion failed: the files stay at the last version reached
};

// Writes major, minor and build at the start of the file; false when it cannot be written.
bool set_project_file_version(const QString& path, int major, int minor, int build);

// Completes or undoes a step that was interrupted: a step stages its files as name + "0" and
// renames them over the old files only after the settings file took the new version.
void finish_interrupted_upgrade_step(const V1ProjectFiles& files);

// The folder that keeps a version-1 project's files as they were before its upgrade began:
// "Backup/Version 1" in the project's folder, the page files in its "Data" folder.
QString v1_originals_folder(const V1ProjectFiles& files);

// The record files an upgrade found cut inside a record: the records before the cut were read,
// the rest is lost. Emptied when an upgrade starts; the caller tells the user.
QStringList& v1_cut_record_files();
// Notes `path` when `size` bytes after `headerBytes` are no whole number of records.
void note_v1_cut_record_file(const QString& path, qsizetype size, int recordSize, int headerBytes = 0);

// The settings file an upgrade found shorter than the settings record of its version: the
// upgrade stopped there, before it rewrote anything of that step. Its size and the record's.
struct V1CutSettings {
    QString path;
    qint64 size = 0;
    qint64 recordSize = 0;
};
// Set by the step or conversion that found it; emptied when an upgrade starts.
std::optional<V1CutSettings>& v1_cut_settings_file();
// Notes the settings file `path` of `size` bytes as cut when it is shorter than `recordSize`;
// true when it is whole.
bool check_v1_settings_size(const QString& path, qint64 size, qint64 recordSize);

// Runs every step from the settings file's version up to 1.1.9, then reads the 1.1.9 files
// into the (emptied) store. A 1.2.x project only loses the list caches of its list pages.
// Before anything is changed the project's files are copied into v1_originals_folder (a copy
// there from an interrupted upgrade is the original and stays); Failed when they cannot be.
// The 1.1.9 files stay on disk; delete_converted_v1_files removes them once the converted
// project has been saved.
V1UpgradeResult run_project_upgrade_v1(const V1ProjectFiles& files);

// Reads the 1.1.9 files into the store; false when the settings file or a project-wide file
// cannot be read (the store then holds what was read so far).
bool convert_project_1_2_0(const V1ProjectFiles& files);

// Deletes the list caches of the list pages of the store's page list. Always true.
bool delete_old_list_files(const QString& folder);

// Deletes the table files of version 1.1.9 and the per-page files of the store's pages.
void delete_converted_v1_files(const V1ProjectFiles& files);
