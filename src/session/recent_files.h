// The recent-files list: the 14 projects and symbol libraries opened last, newest first, kept
// in "Quelt.lof" in the program folder (`recentFilesPath`) as UTF-8 text lines ended by CR LF:
// a header line, then kind, folder and file name of each of the 14 slots.
#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

inline constexpr int kRecentFileCount = 14;
// How many entries the main menu's file menu shows; the floating file menu shows all.
inline constexpr int kRecentFilesInMainMenu = 8;
// Commands 101 to 114 open entries 1 to 14.
inline constexpr int kFirstRecentFileCommand = 101;

// One slot: kind 1 (fileKind_project) or 4 (fileKind_library); kind 0 marks an empty slot. `folder` ends in
// "/", so folder + name is the path.
struct RecentFile {
    qint32 kind = 0;
    QString folder;
    QString name; // with its extension

    bool isEmpty() const { return kind == 0; }
    QString path() const { return folder + name; }
    bool operator==(const RecentFile&) const = default;
};

// The slots, entry 1 first; used slots always come before the empty ones.
struct lastOpenedFiles {
    std::array<RecentFile, kRecentFileCount> entries;
};

// Parses the file's bytes: the header line is skipped, then groups of three lines are taken
// until 14 entries are kept. A group is kept only with kind 1 or 4 and a non-empty folder and
// name; any other group is dropped but its three lines are used up.
lastOpenedFiles parse_recent_files(const QByteArray& bytes);
// The 43-line file image of the list.
QByteArray format_recent_files(const lastOpenedFiles& list);

// Puts the file at the head of the list: `name` is without extension; the kind's extension
// (".qlp" for a project, ".qld" for a library) is appended. An equal entry (kind, folder and
// name, case counting) moves to the front; otherwise the oldest entry drops out. A missing
// file is created with this entry; an existing file that cannot be read or replaced is left
// as it was. Nothing is reported.
void add_recent_file(int kind, const QString& folder, const QString& name);

// The entries whose files still exist, in their order; what the menus show.
QList<RecentFile> recent_files_to_show();

// Where the menus get the list: the entries to show (at most 14, the first 8 of which the main
// menu shows as well) are announced whenever the list is loaded; the ui follows the signal.
class RecentFilesList : public QObject
{
    Q_OBJECT
public:
    void announce(const QList<RecentFile>& files) { Q_EMIT changed(files); }
    bool isFollowed() const { return isSignalConnected(QMetaMethod::fromSignal(&RecentFilesList::changed)); }

Q_SIGNALS:
    void changed(const QList<RecentFile>& files);
};
RecentFilesList& recentFilesList();

// Reads the list and announces the entries whose files exist.
void load_recent_files();

// Opens a chosen entry as the open dialog would (`open_file_by_name`); `path` is folder
// followed by name.
void projekt_openRecent(const QString& path);
