// Copy-record files in both formats and the macro header: round trips, the record format's
// scaled coordinates and cut texts, and files that are damaged, cut short or of another kind.
#include "formats/copy_record_files.h"
#include "platform/byte_stream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Returns void because the ASSERT macros need it; a failure leaves this helper but does not stop
// the calling test. Truncate keeps the tail of a longer earlier file from surviving, and the file
// closes on return, so the bytes are there for the next reader.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Gives an empty array both for an empty file and for one that cannot be opened, so a test that
// must tell these apart has to check for existence itself.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// x3_symbib and y3_symbib keep their defaults, as kinds other than 18 do not store them in the
// stream format. x1 and y1 are whole thousands, so they survive the scaling of the wire kinds
// unchanged.
copyRecord_Memory sampleRecord(qint32 typ)
{
    copyRecord_Memory r;
    r.typ = typ;
    r.x1 = 12000;
    r.y1 = -3000;
    r.x2 = 7;
    r.y2 = -8;
    r.objektNr = 42;
    r.specialInfo = -5;
    r.text = QStringLiteral("K1 \u00e5\u00e4\u00f6");
    r.textH = 25000;
    r.textJust = 3;
    r.textRot = 90;
    r.aktiv = true;
    r.loggNr = 11;
    r.undoTyp = 1002;
    r.undoFilID = 77;
    r.symbolUndoID = 9;
    return r;
}

// Compares field by field so that a failure names the field, and goes on after a difference. A
// field added to the record has to be added here too, or the round trips will not check it.
void expectSameRecord(const copyRecord_Memory& a, const copyRecord_Memory& b)
{
    EXPECT_EQ(a.typ, b.typ);
    EXPECT_EQ(a.x1, b.x1);
    EXPECT_EQ(a.y1, b.y1);
    EXPECT_EQ(a.x2, b.x2);
    EXPECT_EQ(a.y2, b.y2);
    EXPECT_EQ(a.x3_symbib, b.x3_symbib);
    EXPECT_EQ(a.y3_symbib, b.y3_symbib);
    EXPECT_EQ(a.objektNr, b.objektNr);
    EXPECT_EQ(a.specialInfo, b.specialInfo);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.textH, b.textH);
    EXPECT_EQ(a.textJust, b.textJust);
    EXPECT_EQ(a.textRot, b.textRot);
    EXPECT_EQ(a.aktiv, b.aktiv);
    EXPECT_EQ(a.loggNr, b.loggNr);
    EXPECT_EQ(a.undoTyp, b.undoTyp);
    EXPECT_EQ(a.undoFilID, b.undoFilID);
    EXPECT_EQ(a.symbolUndoID, b.symbolUndoID);
}

// The lengths of the initials (2) and the full name (9) enter the header size worked out in the
// round-trip test. The time has milliseconds so that losing them would show.
macroFileHeader sampleHeader(const QString& description)
{
    macroFileHeader h;
    h.description = description;
    h.libraryId = 123456;
    h.pageType = 2;
    h.initials = QStringLiteral("AB");
    h.fullName = QStringLiteral("Anna Berg");
    h.created = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890));
    return h;
}

// A record-format file: header record 0 with the description, then `records`.
QByteArray recordFormatFile(const QString& description, const std::vector<copyRecord_Memory>& records)
{
    // The description travels as the text of an otherwise default record, which takes position 0.
    // The first real record is therefore at position 1.
    copyRecord_Memory header;
    header.text = description;
    QByteArray bytes = encode_copyRecord_fixed(header);
    for (const copyRecord_Memory& r : records)
        bytes += encode_copyRecord_fixed(r);
    return bytes;
}

} // namespace

TEST(CopyRecordFiles, StreamMacroFileRoundTripsHeaderAndRecords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.qlm"));
    ASSERT_TRUE(create_macro_file(path, sampleHeader(QStringLiteral("Motor"))));

    // The header of a five-character description: 44 bytes plus the two names.
    const qint64 headerSize = 44 + 2 * (2 + 9);
    // In a stream file, positions and sizes are byte offsets. The header takes 44 + 22 = 66 bytes,
    // and with no records yet the file size and the end of the header are the same.
    EXPECT_EQ(get_copyRecord_file_size(path), headerSize);
    EXPECT_EQ(read_makro_header(path), headerSize);
    const QByteArray bytes = fileBytes(path);
    // These seven bytes stand before the description's 16-bit count, which starts at offset 7.
    EXPECT_EQ(bytes.left(7),
        QByteArray::fromHex("53b045"
                            "00"
                            "020300"));
    ByteReader at19(bytes);
    // 7 bytes at the start, 2 for the count and 2 for each of the five characters of "Motor" make
    // 19.
    ASSERT_TRUE(at19.seek(19));
    EXPECT_EQ(at19.i32(), 123456); // the library id follows the description
    QString description;
    EXPECT_TRUE(read_makro_description(path, description));
    EXPECT_EQ(description, QStringLiteral("Motor"));
    // Parses the header from the bytes to reach the fields that the path-based calls above do not
    // return.
    ByteReader reader(bytes);
    macroFileHeader back;
    ASSERT_TRUE(read_macroFileHeader(reader, back));
    EXPECT_EQ(back.pageType, 2);
    EXPECT_EQ(back.fullName, QStringLiteral("Anna Berg"));
    EXPECT_EQ(back.created, sampleHeader({}).created);

    // Kind 18 carries the third point; every other kind reads it back as 0.
    copyRecord_Memory library = sampleRecord(18);
    library.x3_symbib = 31;
    library.y3_symbib = -32;
    copyRecord_Memory line = sampleRecord(2);
    line.x3_symbib = 55; // not stored for this kind
    line.aktiv = false;
    // Position -1 appends, so the library record starts at byte 66 and the line record right after
    // it.
    ASSERT_TRUE(write_copyRecord_file(-1, library, path));
    ASSERT_TRUE(write_copyRecord_file(-1, line, path));

    copyRecord_Memory r;
    int format = 0;
    // The return value is the position just after the record read, which is what the next read
    // needs. Stream records vary in length with their text, so this offset cannot be worked out
    // from an index.
    const qint64 second = read_copyRecord_file(headerSize, r, path, format);
    EXPECT_EQ(format, copyRecordFormat_stream);
    expectSameRecord(r, library);
    const qint64 end = read_copyRecord_file(second, r, path, format);
    // The 55 set above was not stored, so the expected record is corrected before comparing.
    line.x3_symbib = 0;
    expectSameRecord(r, line);
    EXPECT_EQ(end, get_copyRecord_file_size(path));
    EXPECT_EQ(read_copyRecord_file(end, r, path, format), -1); // past the end: no record

    std::vector<copyRecord_Memory> all;
    // Works on bytes already in memory and has to be given the end of the header as its start.
    ASSERT_TRUE(read_copyRecord_file_all(fileBytes(path), headerSize, all));
    ASSERT_EQ(all.size(), 2u);

    // Overwriting a record in place keeps the file's other bytes.
    copyRecord_Memory changed = library;
    // An integer keeps its width, so the new record fills exactly the bytes of the old one. A text
    // of another length would not fit in its place.
    changed.objektNr = 43;
    const QByteArray before = fileBytes(path);
    ASSERT_TRUE(write_copyRecord_file(headerSize, changed, path));
    EXPECT_EQ(fileBytes(path).size(), before.size());
    read_copyRecord_file(headerSize, r, path, format);
    EXPECT_EQ(r.objektNr, 43);
}

TEST(CopyRecordFiles, RecordFormatScalesWireCoordinatesAndCutsTexts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.qlm"));
    writeBytes(path, recordFormatFile(QStringLiteral("Old macro"), {}));
    QString description;
    EXPECT_TRUE(read_makro_description(path, description));
    EXPECT_EQ(description, QStringLiteral("Old macro"));
    // In this format the header's position is 0, a record index and not a byte offset; records
    // start one further on.
    EXPECT_EQ(read_makro_header(path), 0);

    struct Case {
        const char* name;
        qint32 typ;
        qint32 x1;
        qint32 storedX1;
        qint32 readX1;
        int textLength;
        int readTextLength;
    };
    // For kinds 160 and 163 the stored x1 is the value divided by 1000 with the remainder dropped:
    // 2500 is stored as 2 and read back as 2000, and -1999 as -1 and -1000. Kind 164 shows that a
    // neighbouring kind is left alone, and its text of 255 characters is the longest kept whole.
    const Case cases[] = {
        { "wire name rounds toward zero", 160, 2500, 2, 2000, 3, 3 },
        { "negative wire name", 163, -1999, -1, -1000, 0, 0 },
        { "other kinds unscaled", 164, 2500, 2500, 2500, 255, 255 },
        { "long text cut to 255", 2, 1, 1, 1, 300, 255 },
    };
    // Index 0 is the description record. The index goes up by one with each appended record.
    qint64 position = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyRecord_Memory rec = sampleRecord(c.typ);
        rec.x1 = c.x1;
        rec.text = QString(c.textLength, QLatin1Char('x'));
        ASSERT_TRUE(write_copyRecord_file(-1, rec, path));
        // Sizes in this format count records, so appending at index 1 gives size 2.
        EXPECT_EQ(get_copyRecord_file_size(path), position + 1);
        ByteReader raw(fileBytes(path));
        // Looks at the stored bytes directly: x1 lies 4 bytes into the record, after typ. A round
        // trip alone would not show an error that writer and reader share.
        ASSERT_TRUE(raw.seek(position * kCopyRecordSize + 4));
        EXPECT_EQ(raw.i32(), c.storedX1);
        copyRecord_Memory back;
        int format = 0;
        EXPECT_EQ(read_copyRecord_file(position, back, path, format), position + 1);
        EXPECT_EQ(format, copyRecordFormat_record);
        EXPECT_EQ(back.x1, c.readX1);
        EXPECT_EQ(back.text.size(), c.readTextLength);
        // The expected record takes on the rounding and the cut, and every other field must match
        // as it was. For the wire kinds this also shows that x2 = 7 and y2 = -8 are not scaled,
        // since dividing by 1000 would turn them into 0.
        rec.x1 = c.readX1;
        rec.text.truncate(c.readTextLength);
        expectSameRecord(back, rec);
        ++position;
    }
    // Overwriting record 0 changes the description; a position beyond the end writes nothing.
    copyRecord_Memory header;
    header.text = QStringLiteral("New");
    ASSERT_TRUE(write_copyRecord_file(0, header, path));
    read_makro_description(path, description);
    EXPECT_EQ(description, QStringLiteral("New"));
    // After four appended records the size is 5 and the last index 4. Position 6 would leave a
    // gap, so it is refused and the size stays 5.
    EXPECT_FALSE(write_copyRecord_file(position + 1, header, path));
    EXPECT_EQ(get_copyRecord_file_size(path), position);
}

TEST(CopyRecordFiles, RefusesOtherFilesAndRecordsCutShort)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.qlm"));
    QByteArray stream;
    {
        ByteWriter w;
        ASSERT_TRUE(write_macroFileHeader(w, sampleHeader(QStringLiteral("D"))));
        ASSERT_TRUE(write_copyRecord_stream(w, sampleRecord(2)));
        stream = w.take();
    }
    const QByteArray fixed = recordFormatFile(QStringLiteral("D"), { sampleRecord(2) });
    // The value is patched into the bytes because a 32-bit x1 divided by 1000 gives at most
    // 2147483. The offset skips the header record and the typ of the first real one; scaled back,
    // the value would be 3,000,000,000.
    QByteArray wireOutOfRange = recordFormatFile(QStringLiteral("D"), { sampleRecord(160) });
    // x1 of 3,000,000 tenths of a millimetre does not fit in 32 bits once scaled back.
    qToLittleEndian<qint32>(3000000, wireOutOfRange.data() + kCopyRecordSize + 4);
    // 65,535 units would need 131,070 bytes. The reader has to notice this from the file's length
    // and refuse the header.
    QByteArray hugeCount = stream;
    hugeCount[7] = char(0xFF); // description count 65,535 units: far more than the file holds
    hugeCount[8] = char(0xFF);

    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 position; // of the record read
        int format;
        // What get_copyRecord_file_size returns: bytes for a stream file, whole records for the
        // record format and -1 for a refused file. The fixed file cut by one byte counts 1, as its
        // incomplete second record is left out.
        qint64 size;
        // What read_makro_header returns: the end of a stream header, 0 for the record format, or
        // -1 if no header can be read.
        qint64 headerEnd;
    };
    ByteReader headerReader(stream);
    macroFileHeader ignored;
    ASSERT_TRUE(read_macroFileHeader(headerReader, ignored));
    // The position is taken from the reader, not computed, so it follows the header's layout. For
    // the description "D" it is 66 - 8 = 58.
    const qint64 firstRecord = headerReader.pos();
    // The kind of file is decided from its beginning, so a damaged header or record still reports
    // its format. Changing the first four bytes, or having fewer than four, makes the whole file
    // refused.
    const Case cases[] = {
        { "starts with 7", QByteArray::fromHex("07000000") + stream.mid(4), firstRecord,
            copyRecordFormat_refused, -1, -1 },
        { "empty file", QByteArray(), 0, copyRecordFormat_refused, -1, -1 },
        { "three bytes", QByteArray("\0\0\0", 3), 0, copyRecordFormat_refused, -1, -1 },
        { "stream record cut short", stream.left(stream.size() - 1), firstRecord, copyRecordFormat_stream,
            stream.size() - 1, firstRecord },
        { "stream header cut short", stream.left(firstRecord - 2), firstRecord, copyRecordFormat_stream,
            firstRecord - 2, -1 },
        { "description count beyond the file", hugeCount, stream.size(), copyRecordFormat_stream,
            stream.size(), -1 },
        { "fixed record cut short", fixed.left(fixed.size() - 1), 1, copyRecordFormat_record, 1, 0 },
        { "wire coordinate too large", wireOutOfRange, 1, copyRecordFormat_record, 2, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.bytes);
        // Starts filled in, so the comparison with a default record shows that a failed read
        // clears it.
        copyRecord_Memory rec = sampleRecord(5);
        int format = -1;
        EXPECT_EQ(read_copyRecord_file(c.position, rec, path, format), -1);
        EXPECT_EQ(format, c.format);
        expectSameRecord(rec, copyRecord_Memory()); // never a half-read record
        EXPECT_EQ(get_copyRecord_file_size(path), c.size);
        EXPECT_EQ(read_makro_header(path), c.headerEnd);
        std::vector<copyRecord_Memory> all;
        // A stream file whose header cannot be read has no first record to start from, so it is
        // left out here. Refused files also have headerEnd -1, which is raised to 0 as a valid
        // start. The fixed files start at their header record and fail at the one after it.
        if (c.headerEnd >= 0 || c.format == copyRecordFormat_refused) {
            EXPECT_FALSE(read_copyRecord_file_all(c.bytes, std::max<qint64>(c.headerEnd, 0), all));
        }
        if (c.format == copyRecordFormat_refused) {
            // The old content must be gone after the refusal, so a caller cannot show a previous
            // file's description.
            QString description = QStringLiteral("left over");
            EXPECT_FALSE(read_makro_description(path, description));
            EXPECT_TRUE(description.isEmpty());
            // Appending has to recognise the file first; otherwise a record would be added to a
            // file of another kind.
            EXPECT_FALSE(write_copyRecord_file(-1, sampleRecord(2), path));
            EXPECT_EQ(fileBytes(path), c.bytes);
        }
    }
    // The writer never creates a file.
    EXPECT_FALSE(write_copyRecord_file(-1, sampleRecord(2), dir.filePath(QStringLiteral("none.qlm"))));
    // Checks existence, because fileBytes would return the same empty array for a missing file and
    // for an empty one left behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none.qlm"))));
}

TEST(CopyRecordFiles, RefusesTextsBeyondSixteenBitCounts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.qlm"));
    ASSERT_TRUE(create_macro_file(path, sampleHeader(QStringLiteral("Good"))));
    const QByteArray good = fileBytes(path);

    // One more than a 16-bit count can hold. Cut to 16 bits, 65536 would become 0, and the
    // characters after it would be read as the following fields.
    const QString tooLong(65536, QLatin1Char('a'));
    copyRecord_Memory rec = sampleRecord(2);
    rec.text = tooLong;
    EXPECT_FALSE(write_copyRecord_file(-1, rec, path));
    EXPECT_EQ(fileBytes(path), good);

    // Each round makes one of the header's three texts too long, so each needs its own length
    // check to pass.
    for (int field = 0; field < 3; ++field) {
        SCOPED_TRACE(field);
        macroFileHeader h = sampleHeader(QStringLiteral("x"));
        (field == 0 ? h.description : field == 1 ? h.initials : h.fullName) = tooLong;
        EXPECT_FALSE(create_macro_file(path, h));
        EXPECT_EQ(fileBytes(path), good); // the good file stays in place
    }
    rec.text = QString(65535, QLatin1Char('a')); // the largest count is still written
    EXPECT_TRUE(write_copyRecord_file(-1, rec, path));
    copyRecord_Memory back;
    int format = 0;
    // The refused writes added nothing, so the appended record starts at the old file size, and
    // the position after it is the new one.
    EXPECT_EQ(read_copyRecord_file(good.size(), back, path, format), get_copyRecord_file_size(path));
    EXPECT_EQ(back.text.size(), 65535);
}

TEST(CopyRecordFiles, StreamBooleanIsTrueOnlyForOne)
{
    ByteWriter w;
    ASSERT_TRUE(write_copyRecord_stream(w, sampleRecord(2)));
    QByteArray bytes = w.take();
    // typ, x1, y1, x2, y2, objektNr, specialInfo, text (2 + 2n), textH, textJust, textRot
    const qint64 aktivAt = 7 * 4 + 2 + 2 * sampleRecord(2).text.size() + 3 * 4;
    // Checks the offset before any byte is changed. With the six-character text it is 28 + 14 + 12
    // = 54; kind 2 stores no third point, so seven integers come before the text and not nine.
    ASSERT_EQ(bytes[aktivAt], 1);
    // 2 and 0xFF tell a comparison with 1 from the usual test for non-zero, which would read both
    // as true.
    const struct {
        char byte;
        bool aktiv;
    } cases[] = { { 0, false }, { 1, true }, { 2, false }, { char(0xFF), false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        bytes[aktivAt] = c.byte;
        ByteReader reader(bytes);
        copyRecord_Memory rec;
        ASSERT_TRUE(read_copyRecord_stream(reader, rec));
        EXPECT_EQ(rec.aktiv, c.aktiv);
        // The flag takes one byte whatever its value, so the fields after it stay aligned and the
        // record ends where the data does.
        EXPECT_TRUE(reader.atEnd());
    }
}

TEST(CopyRecordFiles, MacroFileNameGetsTheExtensionOnce)
{
    // The extension is recognised in either case and is added after another one, not put in its
    // place. The length counts the whole path: "/m/ab" with five characters gets a name, "/m/a"
    // with four does not.
    const struct {
        const char* chosen;
        const char* result;
    } cases[] = {
        { "/m/motor.qlm", "/m/motor.qlm" },
        { "/m/MOTOR.QLM", "/m/MOTOR.QLM" },
        { "/m/motor.txt", "/m/motor.txt.qlm" },
        { "/m/motor", "/m/motor.qlm" },
        { "/m/ab", "/m/ab.qlm" },
        { "/m/a", "" }, // four characters: no name
        { "a.ql", "" },
        { "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(macro_file_name(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.result));
    }
}

TEST(CopyRecordFiles, WritesSeveralRecordsAllOrNone)
{
    QTemporaryDir dir;
    const QString stream = dir.filePath(QStringLiteral("s.qlm"));
    ASSERT_TRUE(create_macro_file(stream, sampleHeader(QStringLiteral("S"))));
    const QString fixed = dir.filePath(QStringLiteral("f.qlm"));
    writeBytes(fixed, recordFormatFile(QStringLiteral("F"), {}));

    copyRecord_Memory tooLong = sampleRecord(3);
    tooLong.text = QString(65536, QLatin1Char('a'));
    const std::vector<copyRecord_Memory> good = { sampleRecord(2), sampleRecord(18), sampleRecord(5) };
    // The good record comes first, so a writer that wrote record by record would leave it in the
    // file before failing on the second.
    const std::vector<copyRecord_Memory> bad = { sampleRecord(2), tooLong };
    for (const QString& path : { stream, fixed }) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray before = fileBytes(path);
        // The same list must fail for the stream file and succeed for the record format, where the
        // long text is cut to 255 characters.
        EXPECT_EQ(write_copyRecords_file(-1, bad, path), path == fixed); // the record format cuts texts
        if (path == stream) {
            EXPECT_EQ(fileBytes(path), before); // not even the first record
        }
        // Puts the starting file back, as the record-format file now holds the two records just
        // written and would give five instead of three below.
        writeBytes(path, before);
        // The header's end is already the first record of a stream file. In the record format it
        // is 0, the header record itself, so one is added to skip it.
        const qint64 first = read_makro_header(path) + (path == fixed ? 1 : 0);
        ASSERT_TRUE(write_copyRecords_file(-1, good, path));
        std::vector<copyRecord_Memory> back;
        ASSERT_TRUE(read_copyRecord_file_all(fileBytes(path), first, back));
        ASSERT_EQ(back.size(), good.size());
        // Comparing the kinds in turn shows that the records were written in the order given.
        for (size_t i = 0; i < good.size(); ++i) {
            EXPECT_EQ(back[i].typ, good[i].typ);
        }
    }
}
