// The computer settings file read and written one value at a time on one program-wide handle,
// `settingsByteFile`. Booleans are one byte (true only when exactly 1), integers four bytes
// lowest first, strings a 16-bit count of UTF-16 code units and the units.
//
// Opening reads the whole existing file; reads past its end give zero bytes, never an error.
// Writes go into that image at the current position; closing replaces the file atomically
// with the complete image, so the file never holds half of a write. The image keeps the old
// bytes beyond the end of a shorter new content, exactly as an in-place overwrite would.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

class SettingsByteFile
{
public:
    // The full path of the file; start-up sets it once.
    QString path;

    bool isOpen() const { return m_open; }
    // False once a write was refused or a seek went outside the file in this session.
    bool ok() const { return m_ok; }

private:
    friend bool byteFile_open();
    friend bool byteFile_close();
    friend quint8 byteFile_read_byte();
    friend void byteFile_write_byte(quint8 value);
    friend void byteFile_write_string(const QString& value);
    friend bool byteFile_seek(qint64 position);
    friend qint64 byteFile_position();
    void writeBytes(const QByteArray& bytes);

    QByteArray m_image;
    qint64 m_pos = 0;
    bool m_open = false;
    bool m_ok = true;
    bool m_written = false;
};

extern SettingsByteFile settingsByteFile;

qint32 bytes_to_int32(const std::array<quint8, 4>& bytes);
std::array<quint8, 4> int32_to_bytes(qint32 value);

// Opens the existing file at byte 0 for reading and writing. When it cannot be read, or
// cannot be written back (settingsFileWritable), shows "Open " path " FAILED" and returns
// false. Opening while the file is open closes it first.
bool byteFile_open();

// Whether the file at `path` can be replaced by a new version: the write of the settings at
// the program's end goes that way. An empty probe restores the real check (tests stand in
// their own, as file modes do not stop every user).
bool settingsFileWritable(const QString& path);
void setSettingsWritableProbe(std::function<bool(const QString& path)> probe);
// Closes the file, writing the image back when anything was written. False when a write was
// refused in this session (the file is then left as it was) or the image could not be saved.
bool byteFile_close();

bool byteFile_read_bool();
quint8 byteFile_read_byte();
qint32 byteFile_read_int();
QString byteFile_read_string();

void byteFile_write_bool(bool value);
void byteFile_write_byte(quint8 value);
void byteFile_write_int(qint32 value);
// A string longer than 65,535 code units is refused: nothing is written and the session
// fails, so that byteFile_close leaves the file untouched.
void byteFile_write_string(const QString& value);

// Moves to an absolute byte position, 0 up to the end of the file. A position outside that
// range fails the session and moves to the end, so that what is read next is zeros.
bool byteFile_seek(qint64 position);
qint64 byteFile_position();
