// Library file probes: only the few bytes needed are read from the file, and every read is
// bounds-checked.
#include "formats/library_file_probes.h"

#include "model/bib_id.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_types.h"
#include "platform/byte_stream.h"
#include "platform/cp1252.h"
#include "platform/files.h"

#include <QFile>
#include <array>
#include <optional>

namespace
{

// Up to `count` bytes of the file from `offset`; nothing when the file cannot be opened.
std::optional<QByteArray> readFilePart(const QString& path, qint64 offset, qint64 count)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!openRegularFile(file) || !file.seek(offset))
        return std::nullopt;
    return file.read(count);
}

// The first `count` 32-bit integers of a file. `read` tells how many the file holds; nothing
// when the file cannot be opened.
template <size_t N> std::optional<std::array<qint32, N>> readLeadingInts(const QString& path, int& read)
{
    const std::optional<QByteArray> bytes = readFilePart(path, 0, qint64(N) * 4);
    read = 0;
    if (!bytes)
        return std::nullopt;
    std::array<qint32, N> values {};
    ByteReader in(*bytes);
    for (size_t k = 0; k < N && in.readI32(values[k]); ++k)
        ++read;
    return values;
}

// A short string of an old record: one length byte and that many 8-bit characters, clamped to
// the `field` bytes the string may occupy.
QString shortString(const QByteArray& record, int offset, int field)
{
    ByteReader in(record);
    quint8 length = 0;
    if (!in.seek(offset) || !in.readU8(length))
        return QString();
    QByteArray chars;
    const qint64 available = qMin<qint64>(qMin(field - 1, int(length)), in.remaining());
    in.readBytes(available, chars);
    return cp1252ToUnicode(chars);
}

struct OldRecord {
    qint32 typ = 0;
    QString name;
    QString description;
};

// Record `record` of an old-format record file; nothing when the file cannot be read or the
// record lies beyond its end.
std::optional<OldRecord> readOldRecord(const QString& path, qint32 record)
{
    if (path.isEmpty() || record <= 0)
        return std::nullopt;
    const std::optional<QByteArray> bytes
        = readFilePart(path, qint64(record) * oldLibrary_recordSize, oldLibrary_recordSize);
    if (!bytes || bytes->size() < oldLibrary_recordSize)
        return std::nullopt;
    OldRecord r;
    ByteReader in(*bytes);
    in.seek(228);
    r.typ = in.i32();
    r.name = shortString(*bytes, 232, 263 - 232); // the name field ends where the description begins
    r.description = shortString(*bytes, 263, 519 - 263); // `info_symbolID` follows at 519
    return r;
}

// The record file of the id's library when the path is empty.
QString oldRecordFilePath(const QString& path, qint32 library)
{
    if (!path.isEmpty() || library < 1 || library > 10)
        return path;
    return make_database_path_absolute(doc().projectSetting.symbolDatabas_A1[size_t(library)]);
}

bool isNewer(qint32 fileMajor, qint32 fileMinor, qint32 fileBuild, qint32 major, qint32 minor, qint32 build)
{
    return fileMajor > major || (fileMajor == major && fileMinor > minor)
        || (fileMajor == major && fileMinor == minor && fileBuild > build);
}

QString joinVersion(qint32 a, qint32 b, qint32 c)
{
    return QString::number(a) + QLatin1Char('.') + QString::number(b) + QLatin1Char('.') + QString::number(c);
}

} // namespace

qint32 symbib_read_file_stamp(const QString& path)
{
    int read = 0;
    const auto ints = readLeadingInts<11>(path, read);
    return ints && read == 11 ? (*ints)[10] : 0;
}

bool symbib_check_file(const QString& path, int mode)
{
    if (mode != 2)
        return false;
    const QString file = make_database_path_absolute(path);
    int read = 0;
    const auto ints = readLeadingInts<6>(file, read);
    if (ints && read >= 4 && (*ints)[3] == 2 && (*ints)[2] == symbib_container_magic)
        return true;
    const std::optional<QByteArray> record0 = readFilePart(file, 0, oldLibrary_recordSize);
    if (!record0 || record0->size() < oldLibrary_recordSize)
        return false;
    ByteReader head(*record0);
    const qint32 check = head.i32();
    head.seek(8);
    if (head.i32() != oldLibrary_marker)
        return false;
    const auto companion = readLeadingInts<5>(file + QStringLiteral("00"), read);
    return companion && read == 5 && (*companion)[0] == oldLibrary_companionMarker
        && (*companion)[4] == check;
}

void read_version_from_file(const QString& path, qint32& major, qint32& minor, qint32& build)
{
    major = minor = build = 0;
    int read = 0;
    const auto ints = readLeadingInts<6>(path, read);
    if (!ints || read < 6 || (*ints)[2] != symbib_container_magic)
        return;
    major = (*ints)[3];
    minor = (*ints)[4];
    build = (*ints)[5];
}

int symbib_check_file_version(
    qint32 major, qint32 minor, qint32 build, const QString& path, QString& versionText)
{
    int read = 0;
    auto fileInts = readLeadingInts<6>(path, read);
    if (!fileInts)
        return symbibFileVersion_invalid;
    std::array<qint32, 7> f {}; // f[1..6]: file integers 1 to 6; the 6th is -1 when missing
    f[6] = -1;
    for (int k = 0; k < read; ++k)
        f[size_t(k + 1)] = (*fileInts)[size_t(k)];

    if (f[3] == oldLibrary_marker && f[4] == 1) {
        const auto companionInts = readLeadingInts<5>(path + QStringLiteral("00"), read);
        if (!companionInts)
            return symbibFileVersion_invalid;
        std::array<qint32, 6> c {}; // c[1..5]: companion integers; the 5th is -1 when missing
        c[5] = -1;
        for (int k = 0; k < read; ++k)
            c[size_t(k + 1)] = (*companionInts)[size_t(k)];
        const bool sameVersion = c[2] == f[4] && c[3] == f[5] && c[4] == f[6];
        if (sameVersion)
            versionText = joinVersion(f[4], f[5], f[6]);
        if (f[6] < 0 || c[1] != oldLibrary_companionMarker || c[5] < 0 || !sameVersion)
            return symbibFileVersion_invalid;
        if (isNewer(f[4], f[5], f[6], major, minor, build))
            return symbibFileVersion_newer;
        return f[4] == major && f[5] == minor && f[6] == build ? symbibFileVersion_same
                                                               : symbibFileVersion_older;
    }

    versionText = joinVersion(f[4], f[5], f[6]);
    if (f[3] != symbib_container_magic || f[2] <= 2 || f[4] != 2 || f[5] < 0 || f[5] > 9 || f[6] < 0
        || f[6] > 99)
        return symbibFileVersion_invalid;
    if (isNewer(f[4], f[5], f[6], major, minor, build))
        return symbibFileVersion_newer;
    if (f[4] == 2 && f[5] < 4)
        return symbibFileVersion_same;
    return f[4] == major && f[5] == minor && f[6] == build ? symbibFileVersion_same : symbibFileVersion_older;
}

QString symbib_get_objekt_name_old(const QString& path, qint32 id)
{
    const std::optional<OldRecord> r
        = readOldRecord(oldRecordFilePath(path, bibID_get_library(id)), bibID_get_record(id));
    return r ? bibID_prefix_name(programSettings().computerSetting.showSID, id, r->name) : QString();
}

QString valuta_get_name_old(bool flag, const QString& path, qint32 id)
{
    const std::optional<OldRecord> r
        = readOldRecord(oldRecordFilePath(path, bibID_get_library(id)), bibID_get_record(id));
    if (!r || r->typ != 192)
        return QString();
    return flag ? r->name + QStringLiteral(", ") + r->description : r->name;
}
