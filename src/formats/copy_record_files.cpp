// Copy-record files in the record format and the stream format, and the macro header: bytes to
// and from copy records. Every read is bounds-checked and every write replaces the file atomically.
#include "formats/copy_record_files.h"

#include "model/e_global.h"
#include "model/file_helpers.h"
#include "platform/byte_stream.h"
#include "platform/cp1252.h"
#include "platform/files.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <limits>
#include <optional>

namespace
{

// Record format: the text field is one length byte and 255 character bytes.
constexpr int kFixedTextBytes = 255;
// Record format: kinds whose x1 and y1 the format stores in 1/10 mm.
constexpr qint32 kScaledFirst = 160;
constexpr qint32 kScaledLast = 163;
constexpr qint32 kScale = 1000;
// Stream format: only symbol-library records (kind 18) carry x3_symbib and y3_symbib.
constexpr qint32 kKindWithThirdPoint = 18;
// The header version written after the magic; readers skip it.
constexpr quint8 kHeaderVersion[3] = { 2, 3, 0 };
// Offset of the description in a stream-format macro file: after the magic and the version.
constexpr qint64 kDescriptionOffset = 7;

// Both ends of the range count: 160 and 163 are scaled, 159 and 164 are not. The encoder and the
// decoder both ask here, so the two directions agree on which kinds to convert.
bool scaledKind(qint32 typ)
{
    return typ >= kScaledFirst && typ <= kScaledLast;
}

// A coordinate of the record format back in world units; nullopt when it does not fit in 32 bits.
std::optional<qint32> scaleUp(qint32 value)
{
    // The product is taken in 64 bits so that the range test sees the true value. 2,147,483 gives
    // 2,147,483,000 and fits; 2,147,484 gives 2,147,484,000, above the 32-bit maximum of
    // 2,147,483,647, and is refused.
    const qint64 scaled = qint64(value) * kScale;
    if (scaled < std::numeric_limits<qint32>::min() || scaled > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(scaled);
}

// The fields of a copy record in file order, for the readers and writers of both formats. Only
// the stream format stores the third point, and only for kind 18; `typ` is visited first, so a
// reader knows the kind when it gets there.
template <class R, class V> void visitCopyRecord(R& r, V& v)
{
    // The order of these calls is the file layout, so moving one changes both formats for reading
    // and writing alike. In the record format typ lies at byte 0, the text at 28, textH at 284,
    // aktiv at 296 and loggNr at 300, and the last integer ends at 316, which is kCopyRecordSize.
    v.integer(r.typ);
    v.integer(r.x1);
    v.integer(r.y1);
    v.integer(r.x2);
    v.integer(r.y2);
    // A record of kind 18 therefore loses its third point in the record format, and a reader of
    // any other kind leaves both fields at their defaults.
    if (V::stream && r.typ == kKindWithThirdPoint) {
        v.integer(r.x3_symbib);
        v.integer(r.y3_symbib);
    }
    v.integer(r.objektNr);
    v.integer(r.specialInfo);
    v.text(r.text);
    v.integer(r.textH);
    v.integer(r.textJust);
    v.integer(r.textRot);
    v.boolean(r.aktiv);
    v.integer(r.loggNr);
    v.integer(r.undoTyp);
    v.integer(r.undoFilID);
    v.integer(r.symbolUndoID);
}

// Record format: the text is one length byte and 255 Windows-1252 bytes; the boolean is followed
// by three bytes of padding.
struct FixedWriter {
    static constexpr bool stream = false;
    ByteWriter& w;
    void integer(qint32 value) { w.writeI32(value); }
    void text(const QString& value)
    {
        // The cut comes after the conversion, so it counts stored bytes, and the size then fits
        // the length byte without wrapping.
        const QByteArray bytes = unicodeToCp1252(value).left(kFixedTextBytes);
        w.writeU8(quint8(bytes.size()));
        w.writeBytes(bytes);
        // Zeros fill the field to its full width, which keeps the fields behind it at fixed
        // offsets. A text of 3 characters goes out as the length 3, 3 bytes and 252 zeros.
        w.writeBytes(QByteArray(kFixedTextBytes - bytes.size(), '\0'));
    }
    void boolean(bool value)
    {
        w.writeBool(value);
        w.writeBytes(QByteArray(3, '\0'));
    }
};

struct FixedReader {
    static constexpr bool stream = false;
    ByteReader& r;
    void integer(qint32& value) { value = r.i32(); }
    void text(QString& value)
    {
        const quint8 length = r.u8(); // 0 to 255: never past the field
        QByteArray bytes;
        // All 255 bytes are consumed whatever the length byte says, because the next field starts
        // behind the padding. With a length of 3 the other 252 bytes are read and dropped.
        r.readBytes(kFixedTextBytes, bytes);
        value = cp1252ToUnicode(bytes.left(length));
    }
    void boolean(bool& value)
    {
        // Any byte other than 1 reads as false, as in the stream format.
        value = r.u8() == 1;
        r.skip(3);
    }
};

// Nothing is padded here, and kind 18 has two integers more, so stream records differ in size.
// That is why positions in a stream file are byte offsets and not record numbers.
struct StreamWriter {
    static constexpr bool stream = true;
    ByteWriter& w;
    void integer(qint32 value) { w.writeI32(value); }
    void text(const QString& value) { w.writeString16(value); }
    void boolean(bool value) { w.writeBool(value); }
};

struct StreamReader {
    static constexpr bool stream = true;
    ByteReader& r;
    void integer(qint32& value) { value = r.i32(); }
    void text(QString& value) { value = r.string16(); }
    void boolean(bool& value) { value = r.u8() == 1; } // only 1 is true
};

std::optional<QByteArray> readWholeFile(const QString& path)
{
    std::optional<ByteReader> reader = ByteReader::fromFile(path);
    if (!reader)
        return std::nullopt;
    return reader->data();
}

} // namespace

copyRecordFormat copyRecord_format_of(const QByteArray& bytes)
{
    // A reader of its own leaves the position of the caller's reader alone, so callers can test
    // the format and then decode from the start. Fewer than 4 bytes, an empty file included, are
    // refused.
    ByteReader reader(bytes);
    qint32 first = 0;
    if (!reader.readI32(first))
        return copyRecordFormat_refused;
    if (first == 0)
        return copyRecordFormat_record;
    if (first == kCopyRecordStreamMagic)
        return copyRecordFormat_stream;
    return copyRecordFormat_refused;
}

QByteArray encode_copyRecord_fixed(const copyRecord_Memory& rec)
{
    ByteWriter w;
    w.reserve(kCopyRecordSize);
    // The scaling is done on a copy, as the caller's record must keep its world units.
    copyRecord_Memory stored = rec;
    if (scaledKind(rec.typ)) {
        // The remainder is lost: 1999 is stored as 1 and comes back as 1000, and -1999 is stored
        // as -1.
        stored.x1 = rec.x1 / kScale; // integer division truncates toward zero
        stored.y1 = rec.y1 / kScale;
    }
    FixedWriter writer { w };
    visitCopyRecord(stored, writer);
    return w.take();
}

bool decode_copyRecord_fixed(ByteReader& reader, copyRecord_Memory& rec)
{
    rec = copyRecord_Memory();
    // The size is tested before the first field, so a short tail is refused as a whole. The fields
    // are then read into a local record, which leaves the caller's record empty on each failing
    // path.
    if (reader.remaining() < kCopyRecordSize) {
        reader.fail();
        return false;
    }
    copyRecord_Memory r;
    FixedReader fields { reader };
    visitCopyRecord(r, fields);
    if (!reader.ok())
        return false;
    // Scaling has to wait until the fields are in, since typ decides it. A record of kind 161 with
    // a stored x1 of 12 comes back with 12000.
    if (scaledKind(r.typ)) {
        const std::optional<qint32> x = scaleUp(r.x1);
        const std::optional<qint32> y = scaleUp(r.y1);
        if (!x || !y) {
            // The bytes were read without trouble here, so the reader is marked as failed by hand;
            // a caller that looks only at the reader then sees the refusal too.
            reader.fail();
            return false;
        }
        r.x1 = *x;
        r.y1 = *y;
    }
    rec = std::move(r);
    return true;
}

bool write_copyRecord_stream(ByteWriter& writer, const copyRecord_Memory& rec)
{
    // The length is tested before the first field goes out, so a refused record leaves no half
    // record in the writer. 65,535 units pass and 65,536 do not.
    if (rec.text.size() > 0xFFFF) {
        writer.fail();
        return false;
    }
    StreamWriter fields { writer };
    visitCopyRecord(rec, fields);
    return writer.ok();
}

bool read_copyRecord_stream(ByteReader& reader, copyRecord_Memory& rec)
{
    rec = copyRecord_Memory();
    copyRecord_Memory r;
    StreamReader fields { reader };
    visitCopyRecord(r, fields);
    // The length of a stream record is known only once it is read, so there is no size test in
    // front. One check after the last field covers them all, and the partly filled local record is
    // dropped.
    if (!reader.ok())
        return false;
    rec = std::move(r);
    return true;
}

bool write_copyRecord_file(qint64 pos, const copyRecord_Memory& rec, const QString& path)
{
    // The span only points at the caller's record, which is enough because it is used up within
    // this call.
    return write_copyRecords_file(pos, std::span<const copyRecord_Memory>(&rec, 1), path);
}

bool write_copyRecords_file(qint64 pos, std::span<const copyRecord_Memory> records, const QString& path)
{
    // The whole file is held in memory, patched there and saved in one go. The returns before the
    // save therefore leave the file untouched.
    std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes || pos < -1)
        return false;
    QByteArray encoded;
    qint64 offset = 0;
    switch (copyRecord_format_of(*bytes)) {
    case copyRecordFormat_record: {
        for (const copyRecord_Memory& rec : records)
            encoded += encode_copyRecord_fixed(rec);
        // A file cut short inside a record keeps its whole records; appending lines up after them.
        const qint64 whole = bytes->size() / kCopyRecordSize;
        // A pos equal to the count is allowed and means the same as -1. In a file of 1000 bytes
        // there are 3 whole records, so appending starts at byte 948 and covers the 52 bytes left
        // over.
        if (pos > whole)
            return false;
        offset = (pos == -1 ? whole : pos) * kCopyRecordSize;
        break;
    }
    case copyRecordFormat_stream: {
        ByteWriter w;
        // The records are encoded into a separate writer first, so one that is refused ends the
        // call before the file's bytes are changed.
        for (const copyRecord_Memory& rec : records) {
            if (!write_copyRecord_stream(w, rec))
                return false;
        }
        encoded = w.take();
        if (pos > bytes->size())
            return false;
        // A pos inside the file overwrites as many bytes as the new records take; what follows is
        // not moved.
        offset = pos == -1 ? bytes->size() : pos;
        break;
    }
    case copyRecordFormat_refused:
        return false;
    }
    // The buffer only grows. It must do so before the copy, which needs room for all encoded
    // bytes, and a write that ends inside the file keeps the bytes behind it.
    if (offset + encoded.size() > bytes->size())
        bytes->resize(offset + encoded.size());
    std::copy(encoded.cbegin(), encoded.cend(), bytes->begin() + offset);
    ByteWriter out;
    out.writeBytes(*bytes);
    return out.saveAtomically(path);
}

qint64 read_copyRecord_file(qint64 pos, copyRecord_Memory& rec, const QString& path, int& format)
{
    rec = copyRecord_Memory();
    // Both outputs get their failure values first, so an unreadable file leaves an empty record
    // and the refused format.
    format = copyRecordFormat_refused;
    std::optional<ByteReader> reader = ByteReader::fromFile(path);
    if (!reader)
        return -1;
    format = copyRecord_format_of(reader->data());
    switch (format) {
    case copyRecordFormat_record:
        // Bounding pos by the record count first keeps the multiplication from overflowing. A pos
        // equal to the count passes that test, but the decoder then finds fewer than 316 bytes and
        // the result is -1.
        if (pos < 0 || pos > reader->size() / kCopyRecordSize || !reader->seek(pos * kCopyRecordSize)
            || !decode_copyRecord_fixed(*reader, rec))
            return -1;
        // The result is in the unit of pos, here a record number, so a caller can pass it straight
        // back to read the next record.
        return pos + 1;
    case copyRecordFormat_stream:
        // The first pos in a macro file comes from read_makro_header; at 0 the magic itself would
        // be read as typ.
        if (!reader->seek(pos) || !read_copyRecord_stream(*reader, rec))
            return -1;
        return reader->pos();
    default:
        return -1;
    }
}

qint64 get_copyRecord_file_size(const QString& path)
{
    std::optional<ByteReader> reader = ByteReader::fromFile(path);
    if (!reader)
        return -1;
    switch (copyRecord_format_of(reader->data())) {
    case copyRecordFormat_record:
        // A file of 1000 bytes counts as 3 records.
        return reader->size() / kCopyRecordSize; // whole records only
    case copyRecordFormat_stream:
        return reader->size();
    default:
        return -1;
    }
}

bool read_copyRecord_file_all(const QByteArray& bytes, qint64 pos, std::vector<copyRecord_Memory>& records)
{
    records.clear();
    const copyRecordFormat format = copyRecord_format_of(bytes);
    if (format == copyRecordFormat_refused)
        return false;
    ByteReader reader(bytes);
    if (!reader.seek(format == copyRecordFormat_record ? pos * kCopyRecordSize : pos))
        return false;
    // Only the exact end of the bytes ends the loop with success. A leftover part of a record
    // makes the next read fail, so the result is false although the records before it are
    // delivered.
    while (!reader.atEnd()) {
        copyRecord_Memory rec;
        const bool ok = format == copyRecordFormat_record ? decode_copyRecord_fixed(reader, rec)
                                                          : read_copyRecord_stream(reader, rec);
        if (!ok)
            return false;
        records.push_back(std::move(rec));
    }
    return true;
}

bool write_macroFileHeader(ByteWriter& writer, const macroFileHeader& header)
{
    // All three texts are tested before the magic is written, so a refused header puts no bytes
    // into the writer.
    for (const QString* text : { &header.description, &header.initials, &header.fullName }) {
        if (text->size() > 0xFFFF) {
            writer.fail();
            return false;
        }
    }
    writer.writeI32(kCopyRecordStreamMagic);
    for (quint8 part : kHeaderVersion)
        writer.writeU8(part);
    writer.writeString16(header.description);
    writer.writeI32(header.libraryId);
    writer.writeI32(header.pageType);
    writer.writeString16(header.initials);
    writer.writeString16(header.fullName);
    const QDate date = header.created.date();
    const QTime time = header.created.time();
    // The year and the milliseconds take four bytes because they can exceed 255; the other parts
    // fit in one. No time zone is stored. The reader must take the fields in exactly this order
    // and width.
    writer.writeI32(date.year());
    writer.writeU8(quint8(date.month()));
    writer.writeU8(quint8(date.day()));
    writer.writeU8(quint8(time.hour()));
    writer.writeU8(quint8(time.minute()));
    writer.writeU8(quint8(time.second()));
    writer.writeI32(time.msec());
    return writer.ok();
}

bool read_macroFileHeader(ByteReader& reader, macroFileHeader& header)
{
    header = macroFileHeader();
    if (reader.i32() != kCopyRecordStreamMagic) {
        reader.fail();
        return false;
    }
    reader.skip(3); // the header version
    macroFileHeader h;
    h.description = reader.string16();
    h.libraryId = reader.i32();
    h.pageType = reader.i32();
    h.initials = reader.string16();
    h.fullName = reader.string16();
    const qint32 year = reader.i32();
    const int month = reader.u8();
    const int day = reader.u8();
    const int hour = reader.u8();
    const int minute = reader.u8();
    const int second = reader.u8();
    const qint32 msec = reader.i32();
    // One check covers all the reads above. On success the reader stands right behind the
    // milliseconds, and read_makro_header relies on that.
    if (!reader.ok())
        return false;
    // A date that is not one (a damaged file) stays invalid; nothing relies on it.
    h.created = QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec));
    header = std::move(h);
    return true;
}

bool create_macro_file(const QString& path, const macroFileHeader& header, int* error)
{
    ByteWriter writer;
    if (!write_macroFileHeader(writer, header) || !writer.ok()) {
        if (error)
            *error = 0;
        return false;
    }
    return writeFileAtomically(path, writer.data(), error);
}

bool read_makro_description(const QString& path, QString& text)
{
    text.clear();
    std::optional<ByteReader> reader = ByteReader::fromFile(path);
    if (!reader)
        return false;
    switch (copyRecord_format_of(reader->data())) {
    case copyRecordFormat_record: {
        copyRecord_Memory header;
        if (!decode_copyRecord_fixed(*reader, header))
            return false;
        text = header.text;
        return true;
    }
    case copyRecordFormat_stream:
        // Only the description is read, so a file cut short later in its header still gives its
        // text here, while read_makro_listing refuses it. The offset is the 4 bytes of the magic
        // plus the 3 of the version.
        return reader->seek(kDescriptionOffset) && reader->readString16(text);
    default:
        return false;
    }
}

namespace
{

// The non-empty ones of `texts`, joined by ", ".
QString joinedNonEmpty(const QStringList& texts)
{
    QStringList shown;
    for (const QString& t : texts)
        if (!t.isEmpty())
            shown.push_back(t);
    // Dropping the empty texts first avoids a stray separator: "AB" and an empty text give "AB".
    return shown.join(QStringLiteral(", "));
}

} // namespace

bool read_makro_listing(const QString& path, macroListing& listing)
{
    listing = macroListing();
    std::optional<ByteReader> reader = ByteReader::fromFile(path);
    if (!reader)
        return false;
    switch (copyRecord_format_of(reader->data())) {
    case copyRecordFormat_record: {
        copyRecord_Memory head;
        copyRecord_Memory lines;
        // The second call continues where the first stopped, so the two header records must stand
        // first and in this order.
        if (!decode_copyRecord_fixed(*reader, head) || !decode_copyRecord_fixed(*reader, lines))
            return false;
        macroListing l;
        // The format test has shown that this record's typ is 0, so the decoder did not scale x1
        // and y1, and they can carry plain numbers.
        l.libraryId = head.x1;
        l.pageType = head.y1;
        l.description = head.text;
        // Character 13 separates the lines. Lines "A", "B" and "C" give the further text "A, B"
        // and the date text "C"; with two lines or fewer the date text is empty.
        const QStringList parts = lines.text.split(QChar(13));
        l.further = joinedNonEmpty(parts.mid(0, 2));
        l.dateText = parts.mid(2).join(QChar(13)).trimmed();
        listing = std::move(l);
        return true;
    }
    case copyRecordFormat_stream: {
        macroFileHeader header;
        if (!read_macroFileHeader(*reader, header))
            return false;
        // The result is filled only after the whole header was read, so a failure leaves it empty.
        // The date text stays empty, as this format has a real time instead.
        listing.description = header.description;
        listing.libraryId = header.libraryId;
        listing.pageType = header.pageType;
        listing.created = header.created;
        listing.further = joinedNonEmpty({ header.initials, header.fullName });
        return true;
    }
    default:
        return false;
    }
}

qint64 read_makro_header(const QString& path)
{
    std::optional<ByteReader> reader = ByteReader::fromFile(path);
    if (!reader)
        return -1;
    switch (copyRecord_format_of(reader->data())) {
    case copyRecordFormat_record:
        return 0;
    case copyRecordFormat_stream: {
        macroFileHeader header;
        // The texts vary in length, so the end of the header can only be found by reading through
        // it.
        if (!read_macroFileHeader(*reader, header))
            return -1;
        return reader->pos();
    }
    default:
        return -1;
    }
}

QString macro_file_name(const QString& chosen)
{
    // A name of four characters or fewer is no macro name.
    return chosen_path_with_extension(chosen, macroExtension, 5);
}
