// The old-format library upgrade.
#include "formats/library/symbib_upgrade.h"

#include "formats/library/symbib_container.h"
#include "formats/library/symbib_header_object.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_old_format.h"
#include "formats/library/symbib_old_objects.h"
#include "formats/library/symbib_slot.h"
#include "model/bib_id.h"
#include "model/library_lookups.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/symbib_object_kinds.h"
#include "model/time_stamps.h"
#include "platform/cp1252.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

// A converted two-file library takes the line types a new project has (not those an old
// container's header conversion puts in).
std::array<symbibLineType, 11> projectDefaultLineTypes()
{
    const projectSetting_Memory defaults;
    std::array<symbibLineType, 11> types;
    for (size_t i = 1; i < types.size(); ++i)
        types[i] = { defaults.line_name[i], defaults.line_type_1[i], defaults.line_type_break[i], defaults.line_type_2[i] };
    return types;
}

// Old libraries are small; a larger record file is not one.
constexpr qint64 kMaxOldFileBytes = qint64(256) << 20;
constexpr qint32 kConverted = 2;
constexpr qint32 kConversionProgressJob = 19;

std::function<bool(const QString&)>& interruption()
{
    static std::function<bool(const QString&)> f;
    return f;
}

bool interrupted(const QString& point)
{
    return interruption() && interruption()(point);
}

QString byteFilePath(const QString& path)
{
    return path + QStringLiteral("00");
}

std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!openRegularFile(file) || file.size() > kMaxOldFileBytes)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

qint32 intAt(const QByteArray& bytes, qint64 at)
{
    return at + 4 <= bytes.size() ? qFromLittleEndian<qint32>(bytes.constData() + at) : -1;
}

void putInt(QByteArray& bytes, qint64 at, qint32 value)
{
    if (at + 4 <= bytes.size())
        qToLittleEndian(value, bytes.data() + at);
}

bool isLibraryPath(const QString& path)
{
    return path.endsWith(QStringLiteral(".qld"), Qt::CaseInsensitive);
}

// Replaces one of the pair with new bytes through a temporary file.
bool replaceWith(const QString& path, const QByteArray& bytes, const QString& point)
{
    return !interrupted(point) && writeFileAtomically(path, bytes);
}

bool stampBytes(QByteArray& bytes, qint64 at, const symbibOldVersion& v)
{
    if (bytes.size() < at + 12)
        return false;
    for (int k = 0; k < 3; ++k)
        putInt(bytes, at + 4 * k, v[size_t(k)]);
    return true;
}

bool stampByteFile(const QString& path, const symbibOldVersion& v)
{
    std::optional<QByteArray> bytes = readWhole(byteFilePath(path));
    return bytes && stampBytes(*bytes, 4, v)
        && replaceWith(byteFilePath(path), *bytes, QStringLiteral("byte file"));
}

// Rewrites every record into the new size: `keep` bytes copied, the rest zero.
QByteArray resized(const QByteArray& records, int oldSize, int newSize, int keep)
{
    const qint64 count = records.size() / oldSize;
    QByteArray out(count * newSize, '\0');
    for (qint64 r = 0; r < count; ++r)
        std::memcpy(
            out.data() + r * newSize, records.constData() + r * oldSize, size_t(std::min(keep, oldSize)));
    return out;
}

// A step that rewrites the record file: the records as the target version holds them, the version
// in record 0 (and, from 1.1.6, the default references 6 to 8 cleared), then the byte file's stamp.
bool rewriteStep(const QString& path, const symbibOldVersion& from, const symbibOldVersion& to)
{
    const std::optional<QByteArray> records = readWhole(path);
    const int oldSize = symbibUpgrade_record_size(from);
    const int newSize = symbibUpgrade_record_size(to);
    if (!records || records->isEmpty() || records->size() % oldSize != 0
        || !QFile::exists(byteFilePath(path)))
        return false;
    // 1.0.6 adds the DIP switch count at 616; 1.1.6 the flag byte at 620; 1.2.8 three flags at 621
    // and two integers at 624: all start as zero.
    const int keep = to == symbibOldVersion { 1, 1, 6 } ? 620
        : to == symbibOldVersion { 1, 2, 8 }            ? 621
                                                        : 616;
    QByteArray out = resized(*records, oldSize, newSize, keep);
    stampBytes(out, 12, to);
    if (to != symbibOldVersion { 1, 0, 6 }) {
        for (qint64 at : { 32, 36, 40 })
            putInt(out, at, 0);
    }
    return replaceWith(path, out, QStringLiteral("record file")) && stampByteFile(path, to);
}

bool stampStep(const QString& path, const symbibOldVersion& to)
{
    std::optional<QByteArray> records = readWhole(path);
    return records && stampBytes(*records, 12, to)
        && replaceWith(path, *records, QStringLiteral("record file")) && stampByteFile(path, to);
}

// A kind whose old record holds the whole object in its header fields (companies also keep texts in
// the byte file, which the old reader puts into the object texts): the record of the kind's table.
symbibObjectRecord recordFromOldHeader(const symbibObjectKind& kind, const symbolBib_v200& h)
{
    symbibObjectRecord record = symbib_object_empty_record(kind);
    const symbibObjectTexts& objectTexts = symbibState().texts;
    for (size_t i = 0; i < kind.texts.size(); ++i) {
        const symbibTextField& field = kind.texts[i];
        switch (field.place) {
        case symbibTextPlace::Name:
            record.texts[i][0] = h.symbolNamn;
            break;
        case symbibTextPlace::Description:
            record.texts[i] = h.beskrivning;
            break;
        case symbibTextPlace::ObjectText:
            record.texts[i] = objectTexts.*field.objectText;
            break;
        }
    }
    for (size_t i = 0; i < kind.values.size(); ++i)
        record.values[i] = symbib_header_value(kind.values[i], h);
    record.status = h.status;
    record.alternativ = h.alternativ;
    record.created = h.created;
    record.modified = h.modified;
    record.extra_datum = h.extra_datum;
    return record;
}

// A symbol, layout symbol or drawing header with the variants of its graphics that read; a
// drawing header withdrawn (status above 1) keeps none.
bool convertGraphicObject(qint32 r)
{
    symbolBib_v200 h;
    if (!symbib_graphic_header_load_old(r, h))
        return false;
    const bool withGraphics = h.typ != symbibTyp_drawingHeader || h.status <= 1;
    std::vector<std::optional<std::vector<symbolFil>>> variants(size_t(symbib_count_variants(h.typ)));
    bool listTexts = false;
    for (size_t v = 0; withGraphics && v < variants.size(); ++v) {
        std::vector<symbolFil> elements;
        if (!symbib_variant_load_old(r, int(v) + 1, elements))
            continue;
        for (const symbolFil& e : elements)
            listTexts = listTexts || (e.typ >= 7504 && e.typ <= 7509);
        variants[v] = std::move(elements);
    }
    // A drawing header without list texts is marked as such.
    if (h.typ == symbibTyp_drawingHeader)
        h.start_E1[7] = listTexts ? 0 : 1;
    return symbib_add_new_object(2, h, variants) == r;
}

// A picture: its bytes go to the store through a file, as a chosen picture file does.
bool convertPicture(qint32 r, const QDateTime& now)
{
    bitmapRecord record;
    QByteArray bytes;
    if (!bitmap_load_old(r, record, bytes))
        return false;
    const QTemporaryDir folder;
    if (record.status == 0 || record.status == 1) {
        record.file = folder.filePath(QStringLiteral("picture"));
        QFile file(record.file);
        if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    int error = 0;
    return bitmap_spara(2, 0, record, false, now, error) == r;
}

// Converts record r of the old files (open as library 1) into a new object of slot 2 under the
// same number; the new object keeps the old one's dates and its references, which name records
// that keep their numbers.
bool convertRecord(qint32 r, const symbolBib_v200& h, const QDateTime& now)
{
    switch (h.typ) {
    case symbibTyp_pageFormat:
    case symbibTyp_dinRail:
    case symbibTyp_cableDuct: {
        symbibObjectRecord record;
        return symbib_object_load_old(h.typ, r, record) && symbib_object_store(2, 0, record, false, now) == r;
    }
    case symbibTyp_engraving: {
        // The plate's drawing is variant 1; an engraving without one converts without drawing.
        symbibObjectRecord record;
        if (!symbib_object_load_old(h.typ, r, record))
            return false;
        if (h.start_E1[1] > 0 && !symbib_variant_load_old(r, 1, record.drawing))
            return false;
        return symbib_object_store(2, 0, record, false, now) == r;
    }
    case symbibTyp_company:
        if (!foretag_read_old(bibID_make(1, r), true))
            return false;
        [[fallthrough]];
    case symbibTyp_currency:
    case symbibTyp_componentGroup:
    case symbibTyp_unit:
        return symbib_object_store(2, 0, recordFromOldHeader(*symbib_object_kind(h.typ), h), false, now) == r;
    case symbibTyp_component: {
        komponentRecord record;
        return komponent_load_old(r, record) && komponent_spara(2, 0, record, false, false, now) == r;
    }
    case symbibTyp_cableType:
    case symbibTyp_wireType: {
        symbibTypeObject object;
        return symbib_type_object_load_old(h.typ, r, object)
            && symbib_type_object_store(2, 0, object, false, now) == r;
    }
    case symbibTyp_picture:
        return convertPicture(r, now);
    default:
        return convertGraphicObject(r);
    }
}

bool isConvertedKind(qint32 typ)
{
    return (typ >= 189 && typ <= 200) || typ == 210 || typ == 216 || symbib_is_symbol_kind(typ);
}

// Builds the container in slot 2 from the 632-byte records of the pair and writes it to the
// "Update" file beside the library.
bool buildContainer(const QString& path, const QString& updatePath, const QDateTime& now)
{
    const std::optional<QByteArray> records = readWhole(path);
    if (!records || records->size() < 2 * symbibOld_recordSize || records->size() % symbibOld_recordSize != 0)
        return false;
    const qint32 count = qint32(records->size() / symbibOld_recordSize);
    symbolBib_v200 head;
    if (!symbib_decode_record_old(*records, 0, head))
        return false;
    symbibHeaderObject header;
    // The description is the short string at 263 of record 0.
    const int length = quint8(records->at(263));
    header.description = cp1252ToUnicode(records->mid(264, std::min(length, 255)));
    header.fontName = QStringLiteral("Tahoma");
    header.lineTypes = projectDefaultLineTypes();
    symbib_new_library(2, header, now);
    symbibIndexEntry& entry0 = symbibSlot(2).index[0];
    entry0.revision = intAt(*records, 0);
    constexpr qint64 kDefaults[8] = { 216, 220, 224, 24, 28, 32, 36, 40 };
    for (int k = 0; k < 8; ++k)
        entry0.start_E1[size_t(k + 1)] = intAt(*records, kDefaults[k]);
    entry0.created = head.created;
    entry0.modified = head.modified;
    entry0.extra_datum = head.extra_datum;

    // The old-format readers read library 1's files; its paths are put back afterwards.
    projectSetting_Memory& settings = doc().projectSetting;
    const auto savedA = settings.symbolDatabas_A1;
    const auto savedB = settings.symbolDatabas_B1;
    settings.symbolDatabas_A1[1] = path;
    settings.symbolDatabas_B1[1] = byteFilePath(path);
    bool ok = symbib_open_old_files(1);
    // The progress window of the conversion; its cancel button stops it before anything is saved.
    TutskriftProgress& progress = utskriftProgress();
    const qint32 savedJob = progress.utskriftTyp;
    const QString savedLine1 = progress.textRad1;
    progress.utskriftTyp = kConversionProgressJob;
    progress.textRad1 = path;
    progress.setMaximum(ProgressBar::prep1, count);
    progress.visaForm();
    for (qint32 r = 2; ok && r < count; ++r) {
        progress.prep1_new_stepIt(1);
        if (progress.isCancelled()) {
            ok = false;
            break;
        }
        symbolBib_v200 h;
        symbib_decode_record_old(*records, r, h);
        if (isConvertedKind(h.typ)) {
            // A record that cannot be converted leaves the counts short; the check below fails.
            if (!convertRecord(r, h, now))
                break;
        } else {
            // Deleted records keep their number: an empty entry holds the place.
            symbib_add_index_entry(2, indexObjekt_record {}, 0);
        }
    }
    progress.taBortForm();
    progress.utskriftTyp = savedJob;
    progress.textRad1 = savedLine1;
    symbib_close_old_files(1);
    settings.symbolDatabas_A1 = savedA;
    settings.symbolDatabas_B1 = savedB;
    if (!ok || symbibSlot(2).entryCount() != count)
        return false;
    symbibSlot(2).index[0].typ = count;
    symbibSaveOptions options;
    options.slot2Mode = true;
    options.slot2Path = updatePath;
    options.now = now;
    return !interrupted(QStringLiteral("container"))
        && symbib_save_container(options) == SymbibSaveResult::Saved;
}

// The conversion: the container is written beside the library, the old pair copied to its backup
// names, then the container renamed over the record file (the library is current from that moment
// on) and the old byte file removed. Stopped before the rename, the pair is still a 1.2.8 library
// and converts again; stopped after it, the library is current.
bool convertStep(const QString& path, const QDateTime& now)
{
    if (!isLibraryPath(path))
        return false;
    const QFileInfo info(path);
    const QString updatePath
        = info.path() + QStringLiteral("/Update ") + info.completeBaseName() + QStringLiteral(".qld");
    const QString backup = symbibUpgrade_backup_path(path, now);
    // Slot 2 may hold a library of the open project: it is lent to the conversion and put back.
    const symbib_slot lent = symbibSlot(2);
    const bool built = buildContainer(path, updatePath, now);
    symbibSlot(2) = lent;
    if (!built) {
        QFile::remove(updatePath);
        return false;
    }
    if (interrupted(QStringLiteral("backup")) || !copyFileAtomically(path, backup)
        || !copyFileAtomically(byteFilePath(path), byteFilePath(backup))
        || interrupted(QStringLiteral("rename"))
        || std::rename(QFile::encodeName(updatePath).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    if (!interrupted(QStringLiteral("byte file removal")))
        QFile::remove(byteFilePath(path));
    return true;
}

// The first n 32-bit values of a file; empty when it is shorter or does not open.
std::vector<qint32> headValues(const QString& path, int n)
{
    QFile file(path);
    if (!openRegularFile(file))
        return {};
    const QByteArray bytes = file.read(4 * n);
    if (bytes.size() < 4 * n)
        return {};
    std::vector<qint32> values;
    for (int k = 0; k < n; ++k)
        values.push_back(intAt(bytes, 4 * k));
    return values;
}

} // namespace

int symbibUpgrade_record_size(const symbibOldVersion& v)
{
    if (v < symbibOldVersion { 1, 0, 6 })
        return 616;
    if (v < symbibOldVersion { 1, 2, 8 })
        return 624;
    return 632;
}

symbibOldVersion symbibUpgrade_next_version(const symbibOldVersion& v)
{
    const auto [major, minor, build] = v;
    if (major != 1)
        return v;
    if (minor == 0 && build <= 4)
        return { 1, 0, 5 };
    if (minor == 0 && build == 5)
        return { 1, 0, 6 };
    if (minor == 0 && build == 6)
        return { 1, 1, 0 };
    if (minor == 1 && build <= 5)
        return { 1, 1, 6 };
    if (minor == 1 && build <= 8)
        return { 1, 1, 9 };
    if (minor == 1 && build == 9)
        return { 1, 2, 0 };
    if (minor == 2 && build <= 6)
        return { 1, 2, 7 };
    if (minor == 2 && build == 7)
        return { 1, 2, 8 };
    if (minor == 2 && build <= 10)
        return { 2, 3, 2 };
    return v;
}

bool symbibUpgrade_set_version(const QString& path, const symbibOldVersion& version)
{
    return stampStep(path, version);
}

QString symbibUpgrade_backup_path(const QString& path, const QDateTime& now)
{
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(" Backup ")
        + make_time_stamp_text(now) + QStringLiteral(".qld");
}

bool symbibUpgrade_run(const QString& path, const QDateTime& now)
{
    const std::vector<qint32> head = headValues(path, 6);
    if (head.empty())
        return false;
    if (head[3] == 2)
        return true; // a current container
    if (head[3] != 1)
        return false;
    const std::vector<qint32> bytes = headValues(byteFilePath(path), 5);
    if (bytes.empty() || head[2] != symbibOld_recordMarker || head[5] < 0
        || bytes[0] != symbibOld_byteFileMarker || bytes[4] < 0)
        return false;
    symbibOldVersion version { head[3], head[4], head[5] };
    const symbibOldVersion byteVersion { bytes[1], bytes[2], bytes[3] };
    if (byteVersion != version) {
        // A run that stopped after stamping the record file finishes that stamp first.
        if (symbibUpgrade_next_version(byteVersion) != version || !stampByteFile(path, version))
            return false;
    }
    for (;;) {
        const symbibOldVersion next = symbibUpgrade_next_version(version);
        // Every known version ends in the conversion; a version no step knows (1.2.11 and
        // later 1.x) cannot be upgraded.
        if (next == version)
            return false;
        if (next[0] == kConverted)
            return convertStep(path, now);
        const bool resizes = symbibUpgrade_record_size(next) != symbibUpgrade_record_size(version)
            || next == symbibOldVersion { 1, 1, 6 };
        if (!isLibraryPath(path) || !(resizes ? rewriteStep(path, version, next) : stampStep(path, next)))
            return false;
        version = next;
    }
}

void symbibUpgrade_set_interruption(std::function<bool(const QString& point)> interrupt)
{
    interruption() = std::move(interrupt);
}
