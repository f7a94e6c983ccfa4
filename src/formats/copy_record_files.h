// Copy-record files: the older record format of fixed 316-byte records and the stream format
// that macro files (".qlm") are written in, with the macro header of each format.
#pragma once

#include "model/copy_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <span>
#include <vector>

class ByteReader;
class ByteWriter;

// The first integer of a stream-format file; a record-format file starts with the `typ` 0 of
// its header record.
inline constexpr qint32 kCopyRecordStreamMagic = 4567123;
// Size of one record of the record format.
inline constexpr int kCopyRecordSize = 316;

// The format of a copy-record file, from its first integer.
enum copyRecordFormat : int {
    copyRecordFormat_refused = 0,
    copyRecordFormat_record = 1,
    copyRecordFormat_stream = 2,
};

// The format that the bytes of a file start with; refused for anything but 0 or the magic.
copyRecordFormat copyRecord_format_of(const QByteArray& bytes);

// One record in the record format: 316 bytes. The text goes out in Windows-1252, cut to 255
// characters; `x1` and `y1` of wire names and wire specifications (kinds 160 to 163) are
// divided by 1000, because the format counts them in 1/10 mm.
QByteArray encode_copyRecord_fixed(const copyRecord_Memory& rec);
// Reads one 316-byte record; false (and an empty record) when fewer bytes are left or when a
// coordinate would not fit in 32 bits once scaled back.
bool decode_copyRecord_fixed(ByteReader& reader, copyRecord_Memory& rec);

// One record in the stream format. A text longer than 65,535 UTF-16 units is refused: nothing is
// written and false is returned.
bool write_copyRecord_stream(ByteWriter& writer, const copyRecord_Memory& rec);
// Reads one stream record; false (and an empty record) when the bytes end inside it.
bool read_copyRecord_stream(ByteReader& reader, copyRecord_Memory& rec);

// Writes `rec` into the existing file `path` in that file's format: pos -1 appends, another pos
// overwrites record pos (record format) or bytes from offset pos (stream format). A pos beyond
// the end, a refused or missing file or a text too long for the stream format writes nothing.
// The file is replaced atomically, so a failed write leaves it as it was.
bool write_copyRecord_file(qint64 pos, const copyRecord_Memory& rec, const QString& path);
// The same for several records at once, written one after the other with one replace of the
// file: all of them or, when one cannot be written, none.
bool write_copyRecords_file(qint64 pos, std::span<const copyRecord_Memory> records, const QString& path);
// Reads the record at `pos`. `format` becomes the file's format (refused when the file cannot be
// read). Returns the position of the next record, or -1 when the file is refused, cannot be
// read or holds no whole record at pos (then `rec` is empty).
qint64 read_copyRecord_file(qint64 pos, copyRecord_Memory& rec, const QString& path, int& format);
// Records in a record-format file, bytes in a stream-format file, -1 when refused.
qint64 get_copyRecord_file_size(const QString& path);
// Every record from `pos` to the end of the file; false when the file is refused or a record is
// cut short (records before it are kept in `records`).
bool read_copyRecord_file_all(const QByteArray& bytes, qint64 pos, std::vector<copyRecord_Memory>& records);

// The header that the create-macro command writes at the start of a stream-format macro file.
struct macroFileHeader {
    QString description;
    qint32 libraryId = 0; // database id of the one library the objects use; 0 for none
    qint32 pageType = 0; // sidaTyp of the page the macro was made on
    QString initials;
    QString fullName;
    QDateTime created; // local time
};

// Writes the header: magic, the header version 2.3.0, the texts and the date. A text longer than
// 65,535 units is refused (false, writer failed).
bool write_macroFileHeader(ByteWriter& writer, const macroFileHeader& header);
// Reads the stream header that starts at the reader's position; false when it is cut short or the
// magic is missing.
bool read_macroFileHeader(ByteReader& reader, macroFileHeader& header);
// Creates `path` anew holding only the header, replacing any file of that name atomically;
// `error`, when given, gets the system's reason of a failure.
bool create_macro_file(const QString& path, const macroFileHeader& header, int* error = nullptr);

// The description of a macro file: the text of record 0 (record format) or the header's text
// (stream format); false and empty when the file is refused or cut short.
bool read_makro_description(const QString& path, QString& text);
// What the macro picker lists of a macro file: the library and page type it was made for, its
// description, and the two texts it shows beside them. A stream-format file gives its creation
// time and "initials, full name"; a record-format file gives its second record's lines: lines 1
// and 2 as the further text, the rest as the date text.
struct macroListing {
    QString description;
    qint32 libraryId = 0;
    qint32 pageType = 0;
    QDateTime created; // stream format; invalid otherwise
    QString dateText; // record format
    QString further;
};
// False when the file is missing, of another kind or cut short in its header.
bool read_makro_listing(const QString& path, macroListing& listing);
// Where the object records start: 0 in the record format (its header records are read as
// records), the byte after the header in the stream format; -1 when refused.
qint64 read_makro_header(const QString& path);

// The macro file name for a path chosen in the save dialog: empty for a name of four
// characters or fewer, the path unchanged when it ends in the macro extension in any case,
// else the path with the extension appended.
QString macro_file_name(const QString& chosen);
