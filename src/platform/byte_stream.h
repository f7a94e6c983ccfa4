// The one little-endian byte reader and writer that every binary format of the program uses.
// Every read is bounds-checked; a short read fails, leaves the value zero and makes the
// reader's state failed for good, so a format reader can check once at the end.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <QtGlobal>
#include <memory>
#include <optional>

class QFile;

class ByteReader {
public:
    ByteReader();
    explicit ByteReader(QByteArray data);
    ByteReader(ByteReader&& other) noexcept;
    ByteReader& operator=(ByteReader&& other) noexcept;
    ~ByteReader();

    // Reads the whole file; nullopt when it cannot be opened or read.
    static std::optional<ByteReader> fromFile(const QString& path);
    // Opens the file to be read as the reads go, in pieces of `pieceBytes` (an item larger than
    // a piece is read whole) into one buffer that is reused: a file of tens of megabytes costs
    // no buffer of its size, whose fresh memory would take longer to map than the file to read.
    // nullopt when it cannot be opened. A file that gets shorter while it is read fails the
    // read that finds its end; one that grows is read to its new end.
    static std::optional<ByteReader> streamFile(const QString& path, qint64 pieceBytes = kStreamPieceBytes);
    static constexpr qint64 kStreamPieceBytes = 1 << 20;

    bool ok() const { return m_ok; }
    bool atEnd() const { return pos() >= m_size; }
    qint64 pos() const { return m_base + m_pos; }
    qint64 size() const { return m_size; }
    qint64 remaining() const { return m_size - pos(); }
    // The bytes in hand: all of them, or of a streamed file the piece read last. Only for a
    // reader made from bytes or by fromFile.
    const QByteArray& data() const { return m_data; }
    // The bytes in hand from the read position on, to inHandEnd(); for a reader that walks many
    // items on a pointer of its own. get(count) makes at least `count` of them be in hand (when
    // the data holds them) and may move them: the pointers of before are then stale.
    const char* inHand() const { return m_data.constData() + m_pos; }
    const char* inHandEnd() const { return m_data.constData() + m_data.size(); }
    bool get(qint64 count);

    // Moves to an absolute position; a position outside 0..size fails.
    bool seek(qint64 position);
    bool skip(qint64 count);

    bool readU8(quint8& value);
    bool readI8(qint8& value);
    bool readBool(bool& value);  // one byte, any value other than 0 is true
    bool readU16(quint16& value);
    bool readI16(qint16& value);
    bool readU32(quint32& value);
    bool readI32(qint32& value);
    bool readI64(qint64& value);
    bool readDouble(double& value);  // IEEE 754 binary64, little endian
    bool readBytes(qint64 count, QByteArray& value);
    // A 16-bit count of UTF-16 code units followed by the units.
    bool readString16(QString& value);
    // A 32-bit count of UTF-16 code units followed by the units; a negative count or one
    // larger than what is left fails before anything is allocated.
    bool readString32(QString& value);
    // `count` UTF-16 code units with no count in front.
    bool readUtf16Units(qint64 count, QString& value);

    // Convenience forms for readers that check ok() at the end.
    quint8 u8();
    bool boolean();
    qint16 i16();
    quint16 u16();
    qint32 i32();
    quint32 u32();
    qint64 i64();
    double f64();
    QString string16();

    // Marks the reader failed, for a format check that found a bad value.
    void fail() { m_ok = false; }

private:
    // Hands out the next `count` bytes, or fails; inline because every item read passes here.
    bool take(qint64 count, const char*& bytes)
    {
        if (!m_ok || count < 0 || (count > m_data.size() - m_pos && !readOn(count))) {
            m_ok = false;
            return false;
        }
        bytes = m_data.constData() + m_pos;
        m_pos += count;
        return true;
    }
    // Of a streamed file: reads on until `count` bytes from the read position are in hand.
    bool readOn(qint64 count);

    struct Stream;
    QByteArray m_data; // all the bytes, or of a streamed file those in hand
    qint64 m_pos = 0; // in m_data
    qint64 m_base = 0; // the position of m_data's first byte in the file
    qint64 m_size = 0;
    std::unique_ptr<Stream> m_stream; // the file read as the reads go, or none
    bool m_ok = true;
};

inline bool ByteReader::readU8(quint8& value)
{
    const char* b = nullptr;
    value = 0;
    if (!take(1, b))
        return false;
    value = quint8(b[0]);
    return true;
}

inline bool ByteReader::readU32(quint32& value)
{
    const char* b = nullptr;
    value = 0;
    if (!take(4, b))
        return false;
    value = qFromLittleEndian<quint32>(b);
    return true;
}

inline bool ByteReader::readI32(qint32& value)
{
    quint32 v = 0;
    const bool r = readU32(v);
    value = qint32(v);
    return r;
}

inline quint8 ByteReader::u8()
{
    quint8 v = 0;
    readU8(v);
    return v;
}

inline qint32 ByteReader::i32()
{
    qint32 v = 0;
    readI32(v);
    return v;
}

class ByteWriter {
public:
    void writeU8(quint8 value);
    void writeI8(qint8 value) { writeU8(quint8(value)); }
    void writeBool(bool value) { writeU8(value ? 1 : 0); }
    void writeU16(quint16 value);
    void writeI16(qint16 value) { writeU16(quint16(value)); }
    void writeU32(quint32 value);
    void writeI32(qint32 value) { writeU32(quint32(value)); }
    void writeI64(qint64 value);
    void writeDouble(double value);
    void writeBytes(const QByteArray& bytes) { m_data.append(bytes); }
    void writeBytes(const char* bytes, qint64 count) { m_data.append(bytes, count); }
    // A 16-bit count and the UTF-16 units; a string longer than 65,535 units is refused:
    // nothing is written, false is returned and the writer's state becomes failed.
    bool writeString16(const QString& value);
    bool writeString32(const QString& value);
    void writeUtf16Units(const QString& value);

    // Empties the writer for its next use and keeps its memory (writers reused for every save).
    void clear()
    {
        m_data.resize(0);
        m_ok = true;
    }
    // Makes room for `bytes` more bytes without writing them (bulk writers that know their size).
    void reserve(qint64 bytes) { m_data.reserve(m_data.size() + bytes); }
    // Appends `count` bytes that the caller fills through the returned pointer before the next
    // write (bulk encoders that write a whole record at once).
    char* appendUninitialized(qint64 count);

    // Overwrites four bytes already written (a count or size fixed up afterwards).
    void patchI32(qint64 position, qint32 value);

    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }
    qint64 size() const { return m_data.size(); }
    const QByteArray& data() const { return m_data; }
    QByteArray take() { return std::move(m_data); }

    // Writes the image through a temporary file and renames it over `path`; fails
    // without touching `path` when the writer failed earlier.
    bool saveAtomically(const QString& path) const;

private:
    QByteArray m_data;
    bool m_ok = true;
};
