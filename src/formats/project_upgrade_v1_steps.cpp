// The steps from version 1.0.0 to 1.1.9: how each rewrites the settings record and which
// table files it rewrites or creates. Record sizes grow; old bytes keep their offsets unless
// a step moves them, and new bytes are zero unless a default is given.
#include "formats/project_upgrade_v1_steps.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/byte_stream.h"
#include "platform/cp1252.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <functional>

namespace
{

// ---- Record bytes ----

QByteArray zeros(int size)
{
    return QByteArray(size, '\0');
}

// The old record cut or padded with zeros to `size`.
QByteArray resized(const QByteArray& old, int size)
{
    QByteArray record = old.left(size);
    record.append(zeros(size - int(record.size())));
    return record;
}

void copyBytes(QByteArray& to, int toOffset, const QByteArray& from, int fromOffset, int count)
{
    to.replace(toOffset, count, from.mid(fromOffset, count));
}

void putI32(QByteArray& record, int offset, qint32 value)
{
    qToLittleEndian(value, record.data() + offset);
}

qint32 getI32(const QByteArray& record, int offset)
{
    return qFromLittleEndian<qint32>(record.constData() + offset);
}

// A short string of capacity `capacity`: the length byte, the characters, zeros behind them.
void putShortString(QByteArray& record, int offset, int capacity, const QByteArray& characters)
{
    const QByteArray text = characters.left(capacity);
    record[offset] = char(text.size());
    record.replace(offset + 1, capacity, resized(text, capacity));
}

// The flag that every step from 1.0.6 on clears.
constexpr int kReservedSettingsFlag = 1372;
constexpr int kProjIdOffset = 12;

// ---- Settings records ----

QByteArray sameSettings(const QByteArray& old)
{
    return old;
}

// 1.0.4 moved the libraries up and made room for more arrow sizes and library symbols.
QByteArray settings104(const QByteArray& o)
{
    QByteArray n = zeros(4008);
    copyBytes(n, 12, o, 12, 281); // projID, nuProjekt, nuBibliotek
    // revisionNummer at 293 is new; the old bytes 293 to 702 are not carried.
    copyBytes(n, 302, o, 703, 256); // symbolDatabas_A1
    copyBytes(n, 558, o, 959, 256); // symbolDatabas_B1
    copyBytes(n, 816, o, 1216, 320); // symbolDatabas_ID1, pageHeaderFil 1-79
    copyBytes(n, 1136, o, 1536, 12); // pilStorlekX 0-2
    copyBytes(n, 1176, o, 1548, 12); // pilStorlekY 0-2
    copyBytes(n, 1216, o, 1560, 45); // pilNamn 0-2
    copyBytes(n, 1366, o, 1605, 6); // blackBox_forvaldSymbolBokstav
    copyBytes(n, 1372, o, 1611, 4); // the four flags
    copyBytes(n, 1376, o, 1616, 56); // wireNameDef to crossRef_symbol_bibID
    copyBytes(n, 1706, o, 1672, 256); // font
    copyBytes(n, 1962, o, 1928, 1230); // the name table
    copyBytes(n, 3192, o, 3160, 813); // connection_Point_size to foretag_lev_adress3
    return n;
}

QByteArray settings105(const QByteArray& o)
{
    QByteArray n = resized(o, 4036);
    putShortString(n, 4005, 4, "X"); // finnsJordpart
    putShortString(n, 4010, 4, "X"); // finnsSkarmpart
    putShortString(n, 4015, 4, "-"); // finnsEjJordpart
    putShortString(n, 4020, 4, "-"); // finnsEjSkarmpart
    putShortString(n, 4025, 3, "["); // crossID_prefix
    putShortString(n, 4029, 3, "]"); // crossID_suffix
    return n;
}

QByteArray settings106(const QByteArray& o)
{
    QByteArray n = resized(o, 4048); // ritningsVersion at 4034: empty
    n[kReservedSettingsFlag] = 0;
    return n;
}

QByteArray settings111(const QByteArray& o)
{
    QByteArray n = resized(o, 4056);
    n[kReservedSettingsFlag] = 0;
    putI32(n, 4048, 2000); // print_penSize
    return n;
}

QByteArray settings113(const QByteArray& o)
{
    QByteArray n = resized(o, 4068);
    n[kReservedSettingsFlag] = 0;
    // Entry 25 of the name table names the list type 74, new in this version.
    constexpr int kNameTable = 1962;
    constexpr int kNameEntry = 41;
    constexpr int kUserList5Text = 254;
    putShortString(n, kNameTable + kNameEntry * 24, 40,
        unicodeToCp1252(lang_get_text(kUserList5Text, programSettings().languageIndex)));
    return n;
}

QByteArray settings115(const QByteArray& o)
{
    QByteArray n = resized(o, 4108);
    n[kReservedSettingsFlag] = 0;
    putI32(n, 4068, 50); // screen_fast_linje
    putI32(n, 4072, 20); // screen_arc_size
    putI32(n, 4076, 40); // screen_streck_linje_size
    putI32(n, 4080, 25); // screen_streck_pause_size
    putShortString(n, 4104, 1, "-"); // sign_listPage1
    putShortString(n, 4106, 1, "-"); // sign_listPage2
    return n;
}

QByteArray settings118(const QByteArray& o)
{
    QByteArray n = resized(o, 4120); // refPrefix at 4108: empty
    n[kReservedSettingsFlag] = 0;
    n[4115] = 1; // useColRef
    n[4116] = 1; // useRowRef
    return n;
}

// 1.1.9 doubled the room of the project's name, moving everything behind it.
QByteArray settings119(const QByteArray& o)
{
    QByteArray n = zeros(4216);
    copyBytes(n, 0, o, 0, 3227); // up to and including projektNamn, which keeps its 30 characters
    n[kReservedSettingsFlag] = 0;
    copyBytes(n, 3257, o, 3227, 818); // ritningsnummer to ritningsVersion
    copyBytes(n, 4076, o, 4048, 56); // print_penSize to the second reserved integer
    copyBytes(n, 4132, o, 4104, 13); // sign_listPage1 to useRowRef
    const qint32 marks[] = { 980, 92, 10, 1030, 103 };
    for (int k = 0; k < 5; ++k)
        putI32(n, 4196 + 4 * k, marks[k]);
    return n;
}

// ---- Table files ----

using RecordRewrite = std::function<QByteArray(const QByteArray& old)>;

// Stages `path` rewritten record by record from `oldSize` to `newSize` bytes. A partial record
// at the end of the old file is dropped. False when the file cannot be read.
bool stageRewrite(
    V1StepFiles& staging, const QString& path, int oldSize, int newSize, const RecordRewrite& rewrite = {})
{
    const std::optional<ByteReader> file = ByteReader::fromFile(path);
    if (!file)
        return false;
    const QByteArray& old = file->data();
    note_v1_cut_record_file(path, old.size(), oldSize);
    QByteArray rewritten;
    rewritten.reserve(old.size() / oldSize * newSize);
    for (qsizetype at = 0; at + oldSize <= old.size(); at += oldSize) {
        const QByteArray record = old.mid(at, oldSize);
        rewritten.append(rewrite ? rewrite(record) : resized(record, newSize));
    }
    return staging.stage(path, rewritten);
}

// A new table file holding only its header row, which carries the project's id at `idOffset`.
bool stageHeaderOnly(
    V1StepFiles& staging, const QString& path, int size, int idOffset, const QByteArray& settings)
{
    QByteArray header = zeros(size);
    putI32(header, idOffset, getI32(settings, kProjIdOffset));
    return staging.stage(path, header);
}

bool noTables(V1StepFiles&, const V1ProjectFiles&, const QByteArray&)
{
    return true;
}

bool tables103(V1StepFiles& staging, const V1ProjectFiles& files, const QByteArray& settings)
{
    return stageHeaderOnly(staging, files.file(23), 40, 8, settings) // layout engravings
        && stageRewrite(staging, files.file(3), 208, 224); // page list: status fields 0
}

bool tables104(V1StepFiles& staging, const V1ProjectFiles& files, const QByteArray& settings)
{
    return stageHeaderOnly(staging, files.file(24), 364, 4, settings); // revision marks
}

bool tables105(V1StepFiles&, const V1ProjectFiles& files, const QByteArray&)
{
    // Folders that are there already (a step run again) are fine.
    return createFolders(files.folder + QStringLiteral("qlaOutput"))
        && createFolders(files.folder + QStringLiteral("Backup"));
}

bool tables106(V1StepFiles& staging, const V1ProjectFiles& files, const QByteArray&)
{
    return stageRewrite(staging, files.file(4), 484, 540); // no DIP switches yet
}

bool tables113(V1StepFiles& staging, const V1ProjectFiles& files, const QByteArray&)
{
    return stageRewrite(staging, files.file(4), 540, 620) // no spare counts yet
        && stageRewrite(staging, files.file(17), 664, 668);
}

// A list cache of 1.1.9: a new integer at 88, and room for the alignment of its three dates.
QByteArray listCache119(const QByteArray& old)
{
    QByteArray n = zeros(736);
    copyBytes(n, 0, old, 0, 88);
    copyBytes(n, 92, old, 88, 376);
    copyBytes(n, 472, old, 464, 264);
    return n;
}

bool tables119(V1StepFiles& staging, const V1ProjectFiles& files, const QByteArray&)
{
    constexpr int kPageRecord = 224;
    constexpr qint32 kListPageWithCache = 13;
    const std::optional<ByteReader> pageList = ByteReader::fromFile(files.file(3));
    if (!pageList)
        return false;
    const QByteArray& pages = pageList->data();
    note_v1_cut_record_file(files.file(3), pages.size(), kPageRecord);
    bool listPages = false;
    bool ok = true;
    for (int n = 0; ok && (n + 1) * kPageRecord <= pages.size(); ++n) {
        const QByteArray page = pages.mid(n * kPageRecord, kPageRecord);
        if (page[0] != 1 || getI32(page, 20) != kListPageWithCache)
            continue;
        listPages = true;
        // A cache never made is made again with the list page; nothing to convert.
        const QString cache = files.pageFile(n, QStringLiteral(".qlp21"));
        if (QFileInfo::exists(cache))
            ok = stageRewrite(staging, cache, 728, 736, listCache119);
    }
    if (listPages)
        show_list_caches_rebuilt_notice();
    return ok;
}

constexpr V1Version v(int minor, int build)
{
    return V1Version { 1, minor, build };
}

const std::vector<V1Step>& steps()
{
    static const std::vector<V1Step> table = {
        { { v(0, 0), v(0, 1) }, v(0, 2), 3976, 3976, sameSettings, noTables },
        { { v(0, 2) }, v(0, 3), 3976, 3976, sameSettings, tables103 },
        { { v(0, 3) }, v(0, 4), 3976, 4008, settings104, tables104 },
        { { v(0, 4) }, v(0, 5), 4008, 4036, settings105, tables105 },
        { { v(0, 5) }, v(0, 6), 4036, 4048, settings106, tables106 },
        { { v(0, 6) }, v(1, 0), 4048, 4048, sameSettings, noTables },
        { { v(1, 0) }, v(1, 1), 4048, 4056, settings111, noTables },
        { { v(1, 1) }, v(1, 2), 4056, 4056, sameSettings, noTables },
        { { v(1, 2) }, v(1, 3), 4056, 4068, settings113, tables113 },
        { { v(1, 3) }, v(1, 4), 4068, 4068, sameSettings, noTables },
        { { v(1, 4) }, v(1, 5), 4068, 4108, settings115, noTables },
        { { v(1, 5), v(1, 6), v(1, 7) }, v(1, 8), 4108, 4120, settings118, noTables },
        { { v(1, 8) }, v(1, 9), 4120, 4216, settings119, tables119 },
    };
    return table;
}

} // namespace

std::optional<V1Version> read_v1_version(const QString& path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    ByteReader in(file.read(12));
    V1Version version { -1, -1, -1 };
    for (qint32* value : { &version.major, &version.minor, &version.build }) {
        if (in.remaining() >= 4)
            *value = in.i32();
    }
    return version;
}

const V1Step* v1_step_from(const V1Version& version)
{
    for (const V1Step& step : steps()) {
        for (const V1Version& from : step.from) {
            if (from == version)
                return &step;
        }
    }
    return nullptr;
}

bool run_v1_step(const V1Step& step, const V1ProjectFiles& files, const std::function<bool()>& beforeCommit)
{
    QFile settingsFile(files.settings());
    if (!openRegularFile(settingsFile))
        return false;
    const QByteArray old = settingsFile.read(step.oldSettingsSize);
    settingsFile.close();
    // A settings record shorter than its version's size is damaged: nothing is rewritten.
    if (!check_v1_settings_size(files.settings(), old.size(), step.oldSettingsSize))
        return false;
    QByteArray record = step.settings(old);
    putI32(record, 0, step.to.major);
    putI32(record, 4, step.to.minor);
    putI32(record, 8, step.to.build);
    V1StepFiles staging(files);
    return staging.stageSettings(record) && step.tables(staging, files, record)
        && (!beforeCommit || beforeCommit()) && staging.commit();
}

std::vector<int> v1_table_file_numbers()
{
    return { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24 };
}
