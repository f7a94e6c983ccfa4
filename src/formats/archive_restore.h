// Reading project archives (".qla") back into the files of a project: the archive's version,
// the items of the stream layout (versions 2.0.0 to 2.3.x, the layout the program writes) and
// the restore information file the next project open reads.
//
// An archive is untrusted input: every count and size is checked against what is left, every
// file name it carries must be a plain file name, and a fault anywhere refuses the whole
// archive before a single file is written.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

struct ArchiveVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
};

// The version bytes after the start byte "{"; nullopt when the file cannot be read or does
// not begin with "{" (no archive).
std::optional<ArchiveVersion> read_archive_version(const QString& path);
// The largest archive a restore takes; a larger file is refused before it is read.
inline constexpr qint64 kMaxArchiveBytes = qint64(1) << 30;
// The most the files converted from an older archive's rows may take together: converted rows
// are larger than the items they are read from, and no real archive's come near this.
inline constexpr qint64 kMaxConvertedArchiveBytes = qint64(512) << 20;
std::optional<ArchiveVersion> archive_version_of(const QByteArray& image);
// "major.minor.patch" in decimal.
QString archive_version_text(const ArchiveVersion& version);

// The archive layouts by the version that wrote them: the file archives of 1.0.3 to 1.2.10,
// the stream archives of 2.0.0 to 2.0.6 and 2.1 to 2.3 (any patch); every other version is
// refused.
enum class ArchiveFamily { Rejected, FileArchive, StreamArchive };
ArchiveFamily archive_family(const ArchiveVersion& version);

// One file of the restored project: its path relative to the project folder ("Name.qlp",
// "Data/P3.qlp21", "Bitmap/x.png", "[2]Name.qld") and its bytes. A file the archive holds as
// it is shares the archive image's memory (the image must outlive the item); a converted one
// holds its own bytes.
struct ArchiveItem {
    QString relativePath;
    QByteArray bytes;
    qint32 librarySlot = 0; // 1..10 for a library's record file, else 0
    bool fontFile = false;
};

// Why a reader refused an archive: a name that is no plain file name (it could lead out of the
// project folder), files that would pass the bound on converted bytes, or any other damage
// (an entry cut short, a wrong tag or marker, a name given twice).
enum class ArchiveFaultKind { Damaged, NameNotPlain, TooLarge };
struct ArchiveFault {
    ArchiveFaultKind kind = ArchiveFaultKind::Damaged;
    QString name; // NameNotPlain: the name as the archive gives it
    qint64 position = 0; // Damaged: the byte of the archive where the reading stopped
};

struct ArchiveContents {
    QString projectName;
    bool withLibraries = false;
    QList<ArchiveItem> items; // in archive order; the project file first
    QList<qint32> listPages; // pages whose lists the next open generates anew
};

// Reads a whole stream archive (versions 2.x). The items point into `image`.
// nullopt for any fault: a read past the end, a wrong tag or marker, a negative size, a
// page sub-kind the layout does not know, a project or picture name that is not a plain file
// name or a file name given twice. What follows the end value is not read. `fault` (when given)
// gets the reason of a refusal, as do the other readers'.
std::optional<ArchiveContents> read_stream_archive(const QByteArray& image, ArchiveFault* fault = nullptr);

// Reads a whole file archive of versions 1.2.0 to 1.2.10: the project file, the pages' list
// and undo files (their rows converted item by item into the fixed-size records of the list
// files of that version), the pictures, the libraries and the font file; nullopt for any fault
// and for every other version.
std::optional<ArchiveContents> read_file_archive(const QByteArray& image, ArchiveFault* fault = nullptr);
// Reads a whole file archive of versions 1.0.3 to 1.1.9 into the typed files of its version:
// the settings record (which names the library restored beside it, in the project folder the
// restore into `directory` creates), a table per record family, the page list with the pages'
// own files, the pictures, the library and the font file; nullopt for any fault.
std::optional<ArchiveContents> read_typed_archive(
    const QByteArray& image, const QString& directory, ArchiveFault* fault = nullptr);

// The project folder the restore of project `name` into `directory` creates.
QString restore_project_folder(const QString& directory, const QString& name);

// The row layouts' faults (a field outside its row, two fields on one byte); empty when sound.
QStringList archive_row_layout_faults();

// What the open of a restored project takes over from the restore: the library file of
// each slot (1..10; empty = none), the font file and the list pages to generate anew.
struct RestoreInfo {
    std::array<QString, 11> libraryPaths;
    QString fontFile;
    QList<qint32> listPages;
    bool isEmpty() const;
};

inline constexpr int kRestoredListPagesMax = 1000;

// folder + "Data/RestoreInfo.info": "[code]value" lines ended by CR LF, in the order
// 1..9, a (the library slots), f (the font file), g (the list pages).
QString restore_info_path(const QString& folder);
QByteArray encode_restore_info(const RestoreInfo& info);
// Writes the file into the project folder (trailing "/"); nothing is written when there is
// nothing to hand over. False when the file cannot be written, with the system's error number
// to `error` when given.
bool write_restore_info(const QString& folder, const RestoreInfo& info, int* error = nullptr);

// Splits one line: a line of more than 3 characters of the form "[c]value" with c one of
// 1-9, a, f, g gives c and value; any other line gives false.
bool parse_restore_info_line(const QString& line, QChar& code, QString& value);
// Every usable line of a file's text. A list page is the first run of digits of the value
// (at most 9), taken when above 0; past 1000 pages the last one takes the last place.
RestoreInfo decode_restore_info(const QByteArray& bytes);
