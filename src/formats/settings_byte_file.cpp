// The settings byte file: one program-wide handle on an in-memory image of the file.
#include "formats/settings_byte_file.h"

#include "model/plain_message_service.h"
#include "platform/byte_stream.h"
#include "platform/files.h"

// Reads and writes little-endian values at a moving position in an in-memory image of the file.
// Opening loads the image, and closing replaces the file on disk if something was written. The
// functions share this one object, so one file is open at a time. A refused write or seek clears
// `m_ok` until the next open, and closing then leaves the file on disk unchanged.
SettingsByteFile settingsByteFile;

qint32 bytes_to_int32(const std::array<quint8, 4>& bytes)
{
    // Each byte is widened to unsigned before shifting, since a top byte of 128 or more would
    // overflow a signed int. Bytes 10 27 00 00 (hex) give 10000.
    return qint32(
        quint32(bytes[0]) | (quint32(bytes[1]) << 8) | (quint32(bytes[2]) << 16) | (quint32(bytes[3]) << 24));
}

std::array<quint8, 4> int32_to_bytes(qint32 value)
{
    const quint32 v = quint32(value);
    return { quint8(v), quint8(v >> 8), quint8(v >> 16), quint8(v >> 24) };
}

namespace
{
std::function<bool(const QString&)>& writableProbe()
{
    static std::function<bool(const QString&)> probe;
    return probe;
}
} // namespace

bool settingsFileWritable(const QString& path)
{
    // An empty probe counts as unset, so setting one restores the real check.
    if (writableProbe())
        return writableProbe()(path);
    return canReplaceFile(path);
}

void setSettingsWritableProbe(std::function<bool(const QString& path)> probe)
{
    writableProbe() = std::move(probe);
}

bool byteFile_open()
{
    SettingsByteFile& f = settingsByteFile;
    // Pending writes go to disk before the file is read again.
    if (f.m_open)
        byteFile_close();
    std::optional<ByteReader> file = ByteReader::fromFile(f.path);
    if (!file || !settingsFileWritable(f.path)) {
        showPlainMessage(
            QStringLiteral("Quelt"), QStringLiteral("Open ") + f.path + QStringLiteral(" FAILED"));
        return false;
    }
    f.m_image = file->data();
    f.m_pos = 0;
    f.m_open = true;
    f.m_ok = true;
    f.m_written = false;
    return true;
}

bool byteFile_close()
{
    SettingsByteFile& f = settingsByteFile;
    if (!f.m_open)
        return true;
    bool saved = true;
    // The image is dropped even when saving fails, so a failed close cannot be retried.
    if (f.m_written)
        saved = f.m_ok && writeFileAtomically(f.path, f.m_image);
    f.m_image.clear();
    f.m_pos = 0;
    f.m_open = false;
    f.m_written = false;
    return saved;
}

quint8 byteFile_read_byte()
{
    SettingsByteFile& f = settingsByteFile;
    if (!f.m_open || f.m_pos >= f.m_image.size())
        return 0; // the end of the file reads as zero bytes
    return quint8(f.m_image.at(f.m_pos++));
}

bool byteFile_read_bool()
{
    return byteFile_read_byte() == 1;
}

qint32 byteFile_read_int()
{
    std::array<quint8, 4> bytes {};
    for (quint8& b : bytes)
        b = byteFile_read_byte();
    return bytes_to_int32(bytes);
}

QString byteFile_read_string()
{
    const quint8 low = byteFile_read_byte();
    // The low byte is read in its own statement because the operands of | have no fixed order of
    // evaluation.
    const int count = low | (byteFile_read_byte() << 8);
    QString value(count, QChar(0)); // at most 65,535 units, whatever the file holds
    for (int i = 0; i < count; ++i) {
        const quint8 unitLow = byteFile_read_byte();
        value[i] = QChar(char16_t(unitLow | (byteFile_read_byte() << 8)));
    }
    return value;
}

void SettingsByteFile::writeBytes(const QByteArray& bytes)
{
    if (!m_open) {
        m_ok = false;
        return;
    }
    // Overwrites what lies under the position and appends the rest: 4 bytes at position 8 of a
    // 10-byte image replace 2 and grow it to 12.
    const qint64 overlap = qMin<qint64>(bytes.size(), m_image.size() - m_pos);
    m_image.replace(m_pos, overlap, bytes);
    m_pos += bytes.size();
    m_written = true;
}

void byteFile_write_byte(quint8 value)
{
    settingsByteFile.writeBytes(QByteArray(1, char(value)));
}

void byteFile_write_bool(bool value)
{
    byteFile_write_byte(value ? 1 : 0);
}

void byteFile_write_int(qint32 value)
{
    for (quint8 b : int32_to_bytes(value))
        byteFile_write_byte(b);
}

void byteFile_write_string(const QString& value)
{
    // Encoded apart from the image, so a refused string leaves no partial bytes there.
    ByteWriter encoded;
    if (!encoded.writeString16(value)) {
        settingsByteFile.m_ok = false;
        return;
    }
    settingsByteFile.writeBytes(encoded.data());
}

bool byteFile_seek(qint64 position)
{
    SettingsByteFile& f = settingsByteFile;
    // The end itself is a valid position, for appending.
    if (!f.m_open || position < 0 || position > f.m_image.size()) {
        f.m_ok = false;
        f.m_pos = f.m_image.size();
        return false;
    }
    f.m_pos = position;
    return true;
}

qint64 byteFile_position()
{
    return settingsByteFile.m_pos;
}
