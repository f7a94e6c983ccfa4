// The items of file archives (versions 1.0.3 to 1.2.10) and the rows they carry: one byte per
// flag, 32-bit little-endian integers and strings of a count byte and 8-bit characters, laid
// out again into the fixed-size records of the typed files and list files of those versions.
// Shared by the readers of both families of file archives.
#pragma once

#include "formats/archive_item_list.h"
#include "formats/archive_restore.h"
#include "platform/byte_stream.h"

#include <initializer_list>

// I integer, F flag, Tn text of n characters, C one character, D date (a stamp text, stored as
// days since 30 December 1899), N number (a decimal text, stored as a double); X a flag, S a text
// and U an integer that are read and stored nowhere; A the arrows of a dimension row (their count is the
// integer at the field's offset).
enum class FieldKind { Integer, Flag, Text, Char, Date, Number, SkipFlag, SkipText, SkipInteger, Arrows };

struct RowField {
    int offset = 0;
    FieldKind kind = FieldKind::Integer;
    int capacity = 0; // characters of a text
};

struct RowLayout {
    int size = 0;
    QList<RowField> fields; // in the order the archive carries the items
    int leastItemBytes = 0; // the fewest archive bytes one row can take
    // A row other than the first whose leading flag is false carries nothing else and becomes
    // a record of zeros.
    bool compressed = false;

    // Appends fields written as "offset kind [xN]; ..." (xN repeats the field at consecutive
    // places); "X", "S" and "U" stand alone.
    RowLayout& add(const char* text);
    // `count` entries one after the other, entry i (1 to count) an integer at base + 4i for
    // each base in turn.
    RowLayout& entries(int count, std::initializer_list<int> bases);
    // The record size of a layout that a later version lengthened.
    RowLayout& resized(int bytes)
    {
        size = bytes;
        return *this;
    }
};

RowLayout rowLayout(int size, const char* text, bool compressed = false);

class FileItems
{
public:
    FileItems(const QByteArray& image, const ArchiveVersion& version);

    ByteReader& in() { return m_in; }
    bool ok() const { return m_in.ok(); }
    bool fail()
    {
        m_in.fail();
        return false;
    }
    bool flag() { return m_in.u8() == 1; }
    bool expectByte(quint8 value) { return m_in.u8() == value ? m_in.ok() : fail(); }
    bool expectI32(qint32 value) { return m_in.i32() == value ? m_in.ok() : fail(); }
    // A count byte and that many 8-bit characters.
    QByteArray string();

    // An embedded file: its size (none at or below 0), its bytes and the tag.
    bool embedded(const QString& path, quint8 tag, qint32 librarySlot = 0, bool fontFile = false);
    // A table: its row count (none at or below 0), each row laid out into a record, the tag.
    // `records` gets the records when given.
    bool table(const QString& path, const RowLayout& layout, quint8 tag, qint32 librarySlot = 0,
        QByteArray* records = nullptr);
    // Reads a row's fields into `row`, a record of layout.size bytes.
    bool readFields(const RowLayout& layout, char* row);

    // The version as minor * 100 + patch (the major being 1).
    int v() const { return version.minor * 100 + version.patch; }

    ArchiveVersion version;
    ArchiveItemList list;
    QList<qint32> listPages;

private:
    const QByteArray& m_image;
    ByteReader m_in;
};

// The list file or files of list page `page` of type `type` as the archive's version lays
// them out; a type without a list carries nothing.
bool read_archive_list_page(FileItems& items, int page, qint32 type);
// The undo file of a page (1.2.x archives).
bool read_archive_undo_file(FileItems& items, int page);
// A library of the record form of the archive's version: its record file `base` + ".qld" and
// its byte file; `slot` is the library slot the restore information names (0 for none).
bool read_archive_library(FileItems& items, const QString& base, qint32 slot);

// The faults of the list, undo and library layouts and of `more` (a field outside its row, two
// fields on one byte).
QStringList row_layout_faults(const QList<std::pair<QString, const RowLayout*>>& more);

inline constexpr quint8 kArchiveFontFileTag = 252;
