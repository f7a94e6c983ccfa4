// Little-endian byte reader and writer with bounds-checked reads.
#include "platform/byte_stream.h"

#include "platform/files.h"
#include "platform/huge_pages.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

// The file of a streamed reader, and the buffer it reads into.
struct ByteReader::Stream {
    QFile file;
    qint64 pieceBytes = 0;
};

namespace
{

// The buffer that streamed readers of the usual piece size read into, kept between reads so
// that its memory stays mapped: one file of tens of megabytes is read in it piece by piece, and
// the next file as well. A reader that finds it taken (another thread's) has its own.
std::mutex sparePieceLock;
QByteArray sparePiece;

QByteArray takeSparePiece()
{
    const std::lock_guard<std::mutex> lock(sparePieceLock);
    return std::exchange(sparePiece, QByteArray());
}

void keepSparePiece(QByteArray piece)
{
    // A piece that grew for one large item is not kept: the memory kept stays bounded.
    if (piece.capacity() > 2 * ByteReader::kStreamPieceBytes)
        return;
    piece.resize(0);
    const std::lock_guard<std::mutex> lock(sparePieceLock);
    if (sparePiece.capacity() < piece.capacity())
        sparePiece = std::move(piece);
}

} // namespace

ByteReader::ByteReader() = default;

ByteReader::ByteReader(QByteArray data) : m_data(std::move(data)), m_size(m_data.size()) {}

ByteReader::ByteReader(ByteReader&& other) noexcept = default;
ByteReader& ByteReader::operator=(ByteReader&& other) noexcept = default;

ByteReader::~ByteReader()
{
    if (m_stream && m_stream->pieceBytes == kStreamPieceBytes)
        keepSparePiece(std::move(m_data));
}

std::optional<ByteReader> ByteReader::streamFile(const QString& path, qint64 pieceBytes)
{
    auto stream = std::make_unique<Stream>();
    stream->file.setFileName(path);
    stream->pieceBytes = std::max<qint64>(pieceBytes, 1);
    // Unbuffered: the pieces are read straight into the reader's buffer.
    if (!openRegularFile(stream->file, nullptr, QIODevice::Unbuffered))
        return std::nullopt;
    ByteReader reader;
    reader.m_size = stream->file.size();
    if (stream->pieceBytes == kStreamPieceBytes)
        reader.m_data = takeSparePiece();
    reader.m_stream = std::move(stream);
    return reader;
}

bool ByteReader::readOn(qint64 count)
{
    if (!m_stream)
        return false;
    // No more is asked of the file than it holds, however large a damaged count.
    if (count > remaining())
        m_size = std::max(m_size, m_stream->file.size());
    if (count > remaining())
        return false;
    // The bytes not read yet move to the buffer's start and the rest of it is filled from the
    // file: a piece, or as much as the item needs.
    const qint64 kept = m_data.size() - m_pos;
    if (m_pos > 0) {
        char* const start = m_data.data();
        std::memmove(start, start + m_pos, std::size_t(kept));
        m_base += m_pos;
        m_pos = 0;
    }
    const qint64 wanted = std::max(count, std::min(m_stream->pieceBytes, remaining()));
    if (m_data.capacity() < wanted)
        m_data.reserve(wanted);
    m_data.resize(wanted);
    qint64 held = kept;
    while (held < wanted) {
        const qint64 read = m_stream->file.read(m_data.data() + held, wanted - held);
        if (read <= 0)
            break;
        held += read;
    }
    m_data.resize(held);
    // A file that grew while it was read counts to its new end.
    m_size = std::max(m_size, m_base + held);
    return held >= count;
}

bool ByteReader::get(qint64 count)
{
    return m_ok && count >= 0 && (count <= m_data.size() - m_pos || readOn(count));
}

std::optional<ByteReader> ByteReader::fromFile(const QString& path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    const qint64 size = file.isSequential() ? 0 : file.size();
    if (size < qint64(2 * kHugePageSize)) {
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return ByteReader(std::move(bytes));
    }
    // A large file is read into a buffer that takes huge pages: its first touch, by the read
    // itself, then costs one page fault per 2 MiB instead of one per 4 KiB.
    QByteArray bytes(size, Qt::Uninitialized);
    adviseHugePages(bytes.data(), std::size_t(size));
    const qint64 read = file.read(bytes.data(), size);
    if (read < 0)
        return std::nullopt;
    bytes.truncate(read);
    // A file that grew since its size was taken is read to its end.
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    bytes.append(rest);
    return ByteReader(std::move(bytes));
}

bool ByteReader::seek(qint64 position)
{
    if (position < 0 || position > m_size) {
        m_ok = false;
        return false;
    }
    if (position >= m_base && position <= m_base + m_data.size()) {
        m_pos = position - m_base;
        return true;
    }
    // Outside the piece in hand, which is let go: the file is read on from the position.
    if (!m_stream->file.seek(position)) {
        m_ok = false;
        return false;
    }
    m_data.resize(0);
    m_base = position;
    m_pos = 0;
    return true;
}

bool ByteReader::skip(qint64 count)
{
    // Of a streamed file what is skipped is not read.
    if (m_ok && m_stream && count > m_data.size() - m_pos && count <= remaining())
        return seek(pos() + count);
    const char* bytes = nullptr;
    return take(count, bytes);
}

bool ByteReader::readI8(qint8& value)
{
    quint8 v = 0;
    const bool r = readU8(v);
    value = qint8(v);
    return r;
}

bool ByteReader::readBool(bool& value)
{
    quint8 v = 0;
    const bool r = readU8(v);
    value = v != 0;
    return r;
}

bool ByteReader::readU16(quint16& value)
{
    const char* b = nullptr;
    value = 0;
    if (!take(2, b))
        return false;
    value = qFromLittleEndian<quint16>(b);
    return true;
}

bool ByteReader::readI16(qint16& value)
{
    quint16 v = 0;
    const bool r = readU16(v);
    value = qint16(v);
    return r;
}

bool ByteReader::readI64(qint64& value)
{
    const char* b = nullptr;
    value = 0;
    if (!take(8, b))
        return false;
    value = qFromLittleEndian<qint64>(b);
    return true;
}

bool ByteReader::readDouble(double& value)
{
    qint64 bits = 0;
    value = 0;
    if (!readI64(bits))
        return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool ByteReader::readBytes(qint64 count, QByteArray& value)
{
    const char* b = nullptr;
    value.clear();
    if (!take(count, b))
        return false;
    value = QByteArray(b, count);
    return true;
}

bool ByteReader::readUtf16Units(qint64 count, QString& value)
{
    const char* b = nullptr;
    value.clear();
    if (count < 0 || count > remaining() / 2 || !take(count * 2, b)) {
        m_ok = false;
        return false;
    }
    if (count == 0)
        return true; // stays null: a string of no units would allocate
    // Exactly the room the text needs: resize would round it up for growth.
    value = QString(count, Qt::Uninitialized);
    qFromLittleEndian<quint16>(b, count, value.data());
    return true;
}

bool ByteReader::readString16(QString& value)
{
    quint16 count = 0;
    value.clear();
    return readU16(count) && readUtf16Units(count, value);
}

bool ByteReader::readString32(QString& value)
{
    qint32 count = 0;
    value.clear();
    return readI32(count) && readUtf16Units(count, value);
}

bool ByteReader::boolean() { bool v = false; readBool(v); return v; }
qint16 ByteReader::i16() { qint16 v = 0; readI16(v); return v; }
quint16 ByteReader::u16() { quint16 v = 0; readU16(v); return v; }
quint32 ByteReader::u32() { quint32 v = 0; readU32(v); return v; }
qint64 ByteReader::i64() { qint64 v = 0; readI64(v); return v; }
double ByteReader::f64() { double v = 0; readDouble(v); return v; }
QString ByteReader::string16() { QString v; readString16(v); return v; }

void ByteWriter::writeU8(quint8 value)
{
    m_data.append(char(value));
}

void ByteWriter::writeU16(quint16 value)
{
    char b[2];
    qToLittleEndian(value, b);
    m_data.append(b, 2);
}

void ByteWriter::writeU32(quint32 value)
{
    char b[4];
    qToLittleEndian(value, b);
    m_data.append(b, 4);
}

void ByteWriter::writeI64(qint64 value)
{
    char b[8];
    qToLittleEndian(value, b);
    m_data.append(b, 8);
}

void ByteWriter::writeDouble(double value)
{
    qint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    writeI64(bits);
}

void ByteWriter::writeUtf16Units(const QString& value)
{
    // In one piece: a list page file writes hundreds of thousands of texts.
    if (value.isEmpty())
        return;
    qToLittleEndian<quint16>(value.utf16(), value.size(), appendUninitialized(2 * value.size()));
}

bool ByteWriter::writeString16(const QString& value)
{
    if (value.size() > 0xFFFF) {
        m_ok = false;
        return false;
    }
    writeU16(quint16(value.size()));
    writeUtf16Units(value);
    return true;
}

bool ByteWriter::writeString32(const QString& value)
{
    writeI32(qint32(value.size()));
    writeUtf16Units(value);
    return true;
}

char* ByteWriter::appendUninitialized(qint64 count)
{
    const qint64 start = m_data.size();
    // Grow geometrically: resize alone allocates no more than asked for.
    if (start + count > m_data.capacity())
        m_data.reserve(std::max(start + count, 2 * m_data.capacity()));
    m_data.resize(start + count);
    return m_data.data() + start;
}

void ByteWriter::patchI32(qint64 position, qint32 value)
{
    if (position < 0 || position + 4 > m_data.size())
        return;
    qToLittleEndian(quint32(value), m_data.data() + position);
}

bool ByteWriter::saveAtomically(const QString& path) const
{
    return m_ok && writeFileAtomically(path, m_data);
}
