// Reading and writing library container files.
#include "formats/library/symbib_container.h"

#include "formats/library/symbib_header_object.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/time_stamps.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>
#include <zlib.h>

namespace
{

constexpr int kRecordSize = symbib_index_record_size;
constexpr qint64 kInflateChunk = 1 << 20;
// A slot stream is addressed by 32-bit positions.
constexpr qint64 kMaxStreamSize = std::numeric_limits<qint32>::max();
// The object type of an imported picture.
constexpr qint32 kPictureType = 199;

std::optional<indexObjekt_record> readRecord0(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !openRegularFile(file))
        return std::nullopt;
    ByteReader in(file.read(kRecordSize));
    indexObjekt_record record;
    if (!container_decode_record(in, record))
        return std::nullopt;
    return record;
}

// Every block position of the index must lie inside the stream; an entry that holds no object
// any more (type 0) is not looked at.
bool positionsInside(const symbib_slot& slot)
{
    const qint64 size = slot.stream.size();
    for (int i = 2; i < slot.entryCount(); ++i) {
        const symbibIndexEntry& e = slot.index[size_t(i)];
        if (e.typ == 0)
            continue;
        if (e.streamPosition < 1 || e.streamPosition >= size)
            return false;
        const int variants = symbib_count_variants(e.typ);
        for (int k = 1; k <= variants; ++k) {
            if (e.start_E1[size_t(k)] >= size)
                return false;
        }
    }
    return true;
}

// Inflates a zlib stream step by step, so that the reader can stop as soon as the output
// passes what the index can address instead of inflating whatever the data holds.
class StreamInflater
{
public:
    explicit StreamInflater(const QByteArray& data)
        : m_data(data)
    {
        m_ok = inflateInit(&m_z) == Z_OK;
        m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_data.constData()));
        m_z.avail_in = uInt(m_data.size());
    }
    ~StreamInflater() { inflateEnd(&m_z); }
    StreamInflater(const StreamInflater&) = delete;
    StreamInflater& operator=(const StreamInflater&) = delete;

    // Inflates until the output holds `limit` bytes or the stream has ended; false on damaged
    // data and on data that ends before the stream does.
    bool inflateUpTo(qint64 limit)
    {
        while (m_ok && !m_ended && m_out.size() < limit) {
            const qint64 room = std::min(kInflateChunk, limit - m_out.size());
            const qsizetype start = m_out.size();
            m_out.resize(start + room);
            m_z.next_out = reinterpret_cast<Bytef*>(m_out.data() + start);
            m_z.avail_out = uInt(room);
            const int status = inflate(&m_z, Z_NO_FLUSH);
            m_out.resize(start + (room - qsizetype(m_z.avail_out)));
            // Z_BUF_ERROR with room left: the data ended before the stream did.
            if (status == Z_STREAM_END)
                m_ended = true;
            else if (status != Z_OK)
                m_ok = false;
        }
        return m_ok;
    }
    bool ended() const { return m_ended; }
    const QByteArray& output() const { return m_out; }

private:
    QByteArray m_data;
    QByteArray m_out;
    z_stream m_z {};
    bool m_ok = false;
    bool m_ended = false;
};

// A block the index points at: object `id`'s block (variant 0; id 0 is the library header
// object) or its variant block.
struct IndexedBlock {
    qint64 position = 0;
    qint32 id = 0;
    int variant = 0;
};

// Every block the index points at, in the order of their positions, the library header
// object at position 1 first: the object block of every entry that holds an object (deleted
// ones, of type 0, point nowhere) and each variant block it names.
std::vector<IndexedBlock> indexedBlocks(const symbib_slot& slot)
{
    std::vector<IndexedBlock> blocks { { 1, 0, 0 } };
    for (int i = 2; i < slot.entryCount(); ++i) {
        const symbibIndexEntry& e = slot.index[size_t(i)];
        if (e.typ == 0)
            continue;
        blocks.push_back({ e.streamPosition, i, 0 });
        const int variants = symbib_count_variants(e.typ);
        for (int k = 1; k <= variants; ++k) {
            if (e.start_E1[size_t(k)] >= 1)
                blocks.push_back({ e.start_E1[size_t(k)], i, k });
        }
    }
    std::stable_sort(blocks.begin(), blocks.end(),
        [](const IndexedBlock& a, const IndexedBlock& b) { return a.position < b.position; });
    return blocks;
}

// The bytes the index gives the library's pictures together (a picture's block carries them
// after its end mark): what the stream holds at least.
qint64 indexedPictureBytes(const symbib_slot& slot)
{
    qint64 bytes = 0;
    for (int i = 2; i < slot.entryCount(); ++i) {
        const symbibIndexEntry& e = slot.index[size_t(i)];
        if (e.typ == kPictureType)
            bytes += std::max<qint32>(e.start_E1[5], 0);
    }
    return bytes;
}

// Reading blocks moves the texts of the last object read and the slot's read position; this
// puts them back as they were when it goes.
class ReadStateKept
{
public:
    explicit ReadStateKept(int n)
        : m_slot(symbibSlot(n))
        , m_texts(symbibState().texts)
        , m_lastObject(symbibState().symbib_lastObject)
        , m_position(m_slot.position)
    {
    }
    ~ReadStateKept()
    {
        symbibState().texts = m_texts;
        symbibState().symbib_lastObject = m_lastObject;
        m_slot.position = m_position;
    }
    ReadStateKept(const ReadStateKept&) = delete;
    ReadStateKept& operator=(const ReadStateKept&) = delete;

private:
    symbib_slot& m_slot;
    symbibObjectTexts m_texts;
    symbibLastObject m_lastObject;
    qint64 m_position;
};

// Where `block` ends in slot n's stream, or -1 when it does not read; then `cut` tells whether
// the stream stopped inside it.
qint64 indexedBlockEnd(int n, const IndexedBlock& block, bool& cut)
{
    const symbib_slot& slot = symbibSlot(n);
    if (block.variant == 0 && block.id >= 2)
        return symbib_object_block_end(n, block.id, cut);
    ByteReader in(slot.stream);
    bool read = false;
    if (block.id == 0) {
        const symbibIndexEntry& e0 = slot.index[0];
        symbibHeaderObject header;
        read = in.seek(block.position)
            && symbib_read_header_object(
                in, symbib_header_has_translations(e0.alternativ, e0.streamPosition), header);
    } else {
        const qint32 typ = slot.index[size_t(block.id)].typ;
        symbibBlockHead head;
        std::vector<symbolFil> elements;
        read = in.seek(block.position) && symbib_read_block_head(in, head) && head.id == block.id
            && head.variant == block.variant && head.typ == typ
            && symbib_read_variant_elements(in, typ, elements);
    }
    cut = !in.ok();
    return read ? in.pos() : -1;
}

// Inflates the object stream of slot n, whose index is read, and reads every block the index
// points at, in the order the index places them: the stream holds the leading byte, the header
// object and the blocks one after another, each appended at its end, and what the last object
// carries after its end mark (cable and wire rows, picture bytes) belongs to its block. Each
// block must read whole and name its entry. Bytes between two blocks belong to no object; once
// they outweigh the blocks read (beyond a small allowance) the stream is out of proportion to
// what its index needs, and it is refused before it is inflated any further: a small file
// whose index points far away cannot make the reader expand gigabytes. Nor can blocks that are
// whole but huge: the output stops at `budget` bytes, or sooner where that is out of proportion
// to the packed data, and a stream that needs more is refused with `failure` saying which
// bound it passed; so is one whose pictures alone, by the sizes the index gives them, need
// more, before anything is inflated. A stream that goes on beyond its last block is damaged. The
// output grows in doubling steps, so the reading stays linear in its size.
std::optional<QByteArray> inflateIndexedStream(
    int n, const QByteArray& data, qint64 budget, SymbibOpenFailure& failure)
{
    symbib_slot& slot = symbibSlot(n);
    const std::vector<IndexedBlock> blocks = indexedBlocks(slot);
    if (blocks.back().position >= kMaxStreamSize)
        return std::nullopt;
    const qint64 proportionate = std::max(symbib_unpack_ratio_from, symbib_max_unpack_ratio * qint64(data.size()));
    const SymbibOpenFailure pastTheBound
        = proportionate < budget ? SymbibOpenFailure::OutOfProportion : SymbibOpenFailure::TooLarge;
    budget = std::min(budget, proportionate);
    if (indexedPictureBytes(slot) >= budget) {
        failure = pastTheBound;
        return std::nullopt;
    }
    const ReadStateKept kept(n);
    StreamInflater z(data);
    qint64 limit = 0;
    // Grows the output beyond `size` bytes, as far as the stream holds them.
    const auto inflateBeyond = [&](qint64 size) {
        if (z.output().size() > size || z.ended())
            return true;
        limit = std::min(std::max(2 * limit, size + kInflateChunk), budget);
        return z.inflateUpTo(limit);
    };
    // Where `block` ends, inflating as far as reading it needs; -1 when it does not read.
    const auto blockEnd = [&](const IndexedBlock& block) -> qint64 {
        if (!inflateBeyond(block.position))
            return -1;
        for (;;) {
            slot.stream = z.output();
            bool cut = false;
            const qint64 end = indexedBlockEnd(n, block, cut);
            // The slot lets go of the output before it grows again, so it is never copied.
            slot.stream.clear();
            if (end >= 0 || !cut || z.ended() || limit >= budget)
                return end;
            if (!inflateBeyond(z.output().size()))
                return -1;
        }
    };
    qint64 objectBytes = 0; // bytes of the blocks read
    qint64 strayBytes = 0; // bytes between them
    qint64 next = 1; // where the block after the ones read would start
    for (const IndexedBlock& block : blocks) {
        strayBytes += std::max<qint64>(block.position - next, 0);
        if (strayBytes > objectBytes + kInflateChunk)
            return std::nullopt;
        const qint64 end = blockEnd(block);
        if (end < 0) {
            if (!z.ended() && z.output().size() >= budget)
                failure = pastTheBound;
            return std::nullopt;
        }
        objectBytes += end - block.position;
        next = std::max(next, end);
    }
    // Nothing may follow the last block: one byte more of room shows whether the stream ends
    // there.
    if (z.output().size() > next || !z.inflateUpTo(next + 1) || !z.ended() || z.output().size() > next)
        return std::nullopt;
    return z.output();
}

// Every block the index points at reads whole inside the stream and names its entry: a file
// cut inside its last object has every block position inside the stream, but not that
// object's end. Reading the blocks leaves the texts of the last object read and the slot's
// position as they were.
bool blocksReadWhole(int n)
{
    const ReadStateKept kept(n);
    const symbib_slot& slot = symbibSlot(n);
    bool whole = true;
    for (int i = 2; i < slot.entryCount() && whole; ++i) {
        const symbibIndexEntry& e = slot.index[size_t(i)];
        if (e.typ == 0)
            continue;
        whole = symbib_object_block_end(n, i) >= 0;
        const int variants = symbib_count_variants(e.typ);
        for (int k = 1; k <= variants && whole; ++k)
            whole = e.start_E1[size_t(k)] < 1 || symbib_get_block_size(n, k, i) > 0;
    }
    return whole;
}

bool readContainer(int n, const QByteArray& bytes, bool compressed, SymbibOpenFailure& failure)
{
    const qint64 budget = symbib_stream_budget(n);
    ByteReader in(bytes);
    indexObjekt_record record0;
    if (!container_decode_record(in, record0))
        return false;
    // The count covers records 0 and 1 at least, and all of them must be in the file.
    const qint64 count = record0.typ;
    if (count < 2 || count * kRecordSize > in.size())
        return false;
    symbib_slot& slot = symbibSlot(n);
    slot.index.reserve(size_t(count));
    symbib_add_index_entry(n, record0, 0);
    for (qint64 i = 1; i < count; ++i) {
        indexObjekt_record record;
        if (!container_decode_record(in, record))
            return false;
        symbib_add_index_entry(n, record, 0);
    }

    QByteArray streamPart;
    if (!in.readBytes(in.remaining(), streamPart) || streamPart.isEmpty())
        return false;
    if (compressed) {
        std::optional<QByteArray> inflated = inflateIndexedStream(n, streamPart, budget, failure);
        if (!inflated)
            return false;
        slot.stream = std::move(*inflated);
    } else {
        // The oldest containers store the stream without its leading byte.
        if (streamPart.size() >= budget) {
            failure = SymbibOpenFailure::TooLarge;
            return false;
        }
        slot.stream = QByteArray(1, char(symbib_stream_first_byte)) + streamPart;
    }
    if (slot.stream.isEmpty() || quint8(slot.stream.at(0)) != symbib_stream_first_byte)
        return false;
    return positionsInside(slot);
}

QString backupPath(const QString& folder, const QString& name, qint64 counter)
{
    return folder + QStringLiteral("Backup/") + name + QLatin1Char('~') + QString::number(counter)
        + QStringLiteral(".qld");
}

// Writes `bytes` to a new file with a name no other file has in `folder`, flushed to disk;
// nothing with the reason in `error`.
std::optional<QString> writeTemporaryFile(const QString& folder, const QTime& time, const QByteArray& bytes, int& error)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString path = folder + symbib_temp_file_name(time, attempt);
        if (writeNewFileAtomically(path, bytes, &error))
            return path;
        if (error != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// Keeps the file at `path` as `backup`: a second name where the file system allows, else a
// copy; false with the reason in `error`.
bool keepAsBackup(const QString& path, const QString& backup, int& error)
{
    if (!removeFile(backup, &error) && error != ENOENT)
        return false;
    return linkFile(path, backup, &error) || copyFileAtomically(path, backup, &error);
}

bool loadContainerBytes(int n, const QByteArray& bytes, SymbibOpenFailure& failure)
{
    if (!symbib_valid_slot(n))
        return false;
    symbib_reset_slot(n);
    ByteReader in(bytes);
    indexObjekt_record record0;
    if (!container_decode_record(in, record0) || record0.status != symbib_container_magic)
        return false;
    const std::array<qint32, 3> version { record0.alternativ, record0.streamPosition, record0.info_symID };
    if (!container_version_accepted(version))
        return false;
    const bool compressed = container_version_compressed(version);
    bool ok = readContainer(n, bytes, compressed, failure);
    if (ok && !compressed)
        ok = symbib_convert_old_header(n) && positionsInside(symbibSlot(n));
    // A compressed stream had its blocks read while it was inflated.
    ok = ok && (compressed || blocksReadWhole(n));
    if (!ok)
        symbib_reset_slot(n);
    return ok;
}

} // namespace

bool container_encode_record(ByteWriter& out, const indexObjekt_record& r)
{
    out.writeI32(r.revision);
    out.writeI32(r.typ);
    out.writeI32(r.status);
    out.writeI32(r.alternativ);
    out.writeI32(r.streamPosition);
    out.writeI32(r.info_symID);
    for (int k = 1; k <= 8; ++k)
        out.writeI32(r.start_E1[size_t(k)]);
    out.writeI32(r.edit_gridSetting);
    out.writeU8(r.edit_gridOn);
    out.writeBytes(QByteArray(3, '\0'));
    out.writeDouble(r.created);
    out.writeDouble(r.modified);
    out.writeDouble(r.extra_datum);
    return out.ok();
}

bool container_decode_record(ByteReader& in, indexObjekt_record& r)
{
    r.revision = in.i32();
    r.typ = in.i32();
    r.status = in.i32();
    r.alternativ = in.i32();
    r.streamPosition = in.i32();
    r.info_symID = in.i32();
    for (int k = 1; k <= 8; ++k)
        r.start_E1[size_t(k)] = in.i32();
    r.edit_gridSetting = in.i32();
    r.edit_gridOn = in.u8();
    in.skip(3);
    r.created = in.f64();
    r.modified = in.f64();
    r.extra_datum = in.f64();
    return in.ok();
}

std::array<qint32, 3> container_read_version(const QString& path)
{
    const std::optional<indexObjekt_record> r = readRecord0(path);
    if (!r || r->status != symbib_container_magic)
        return { 0, 0, 0 };
    return { r->alternativ, r->streamPosition, r->info_symID };
}

bool container_version_accepted(const std::array<qint32, 3>& v)
{
    if (v[0] != 2)
        return false;
    switch (v[1]) {
    case 0:
        return v[2] >= 0 && v[2] <= 6;
    case 1:
        return v[2] == 0;
    case 2:
    case 3:
        return true;
    default:
        return false;
    }
}

bool container_version_compressed(const std::array<qint32, 3>& v)
{
    return !(v[0] == 2 && v[1] == 0 && v[2] <= 3);
}

bool container_slot_is_current(const QString& path, int n)
{
    if (!symbib_valid_slot(n))
        return false;
    const symbib_slot& slot = symbibSlot(n);
    if (path.isEmpty() || path != slot.slotFileName || slot.index.empty())
        return false;
    const std::optional<indexObjekt_record> r = readRecord0(path);
    const symbibIndexEntry& e = slot.index[0];
    return r && r->status == symbib_container_magic && r->status == e.status
        && r->start_E1[5] == e.start_E1[5] && r->revision == e.revision;
}

qint64 symbib_stream_budget(int n)
{
    qint64 taken = 0;
    for (int other = 1; other <= symbib_slot_count; ++other) {
        if (other != n)
            taken += symbibSlot(other).stream.size();
    }
    return std::max<qint64>(symbib_max_stream_bytes - taken, 0);
}

bool symbib_load_container_bytes(int n, const QByteArray& bytes, SymbibOpenFailure* failure)
{
    SymbibOpenFailure why = SymbibOpenFailure::NotRead;
    const bool loaded = loadContainerBytes(n, bytes, why);
    if (failure)
        *failure = loaded ? SymbibOpenFailure::None : why;
    return loaded;
}

bool symbib_open_slot(int n, const QString& path, bool force, SymbibOpenFailure* failure)
{
    if (failure)
        *failure = symbib_valid_slot(n) ? SymbibOpenFailure::None : SymbibOpenFailure::NotRead;
    if (!symbib_valid_slot(n))
        return false;
    if (!force && container_slot_is_current(path, n))
        return true;
    // Deflate never makes a stream much smaller than its file: a file past the bound holds a
    // stream past it, and is not read at all.
    if (container_get_file_size(path) > symbib_stream_budget(n)) {
        symbib_reset_slot(n);
        if (failure)
            *failure = SymbibOpenFailure::TooLarge;
        return false;
    }
    const std::optional<ByteReader> file = path.isEmpty() ? std::nullopt : ByteReader::fromFile(path);
    if (!file) {
        symbib_reset_slot(n);
        if (failure)
            *failure = SymbibOpenFailure::NotRead;
        return false;
    }
    if (!symbib_load_container_bytes(n, file->data(), failure))
        return false;
    symbib_slot& slot = symbibSlot(n);
    slot.slotFileName = path;
    slot.slotFileSize = container_get_file_size(path);
    return true;
}

bool container_check_header(const QString& path, qint32 libraryId, qint32 saveCounter, qint32& storedCounter)
{
    storedCounter = 0;
    if (path.isEmpty())
        return true;
    const std::optional<indexObjekt_record> r = readRecord0(path);
    if (!r)
        return false;
    storedCounter = r->revision;
    return r->status == symbib_container_magic && r->start_E1[5] == libraryId && r->revision == saveCounter;
}

qint64 container_get_file_size(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

bool container_put_inUse(qint32 value, const QString& folder, const QString& name)
{
    QFile file(folder + name + QStringLiteral(".qld"));
    // Only an existing library takes the mark: a library never saved has no file to create.
    // A FIFO or a device is no library: a read of it could wait for good. The file of the
    // library open for editing is reached from its folder held since the open.
    if (!openRegularFile(file, nullptr, QIODevice::WriteOnly))
        return false;
    ByteReader in(file.read(2 * kRecordSize));
    indexObjekt_record record0, record1;
    // Only a library container is written to: record 0 must carry the magic.
    if (!container_decode_record(in, record0) || !container_decode_record(in, record1)
        || record0.status != symbib_container_magic)
        return false;
    record1.info_symID = value;
    ByteWriter out;
    container_encode_record(out, record1);
    return file.seek(kRecordSize) && file.write(out.data()) == kRecordSize && file.flush();
}

void container_init_header(indexObjekt_record& r, const QDateTime& now)
{
    container_clear_header(r);
    r.revision = 0;
    r.typ = 8;
    r.status = symbib_container_magic;
    r.alternativ = symbib_version_major;
    r.streamPosition = symbib_version_minor;
    r.info_symID = symbib_version_build;
    r.start_E1 = { 0, 2, 3, 4, 5, time_stamp_int(now), 7, 6, 3 };
    r.created = symbib_dayCount(now);
    r.modified = r.created;
}

void symbib_new_library(int n, const symbibHeaderObject& header, const QDateTime& now)
{
    symbib_reset_slot(n);
    symbib_slot& slot = symbibSlot(n);
    slot.symbib_lineTypes = header.lineTypes;
    slot.symbib_trans_counter = header.trans_counter;
    symbib_set_translation_languages(n, header.translationLang);
    ByteWriter out;
    out.writeU8(symbib_stream_first_byte);
    symbib_write_header_object(out, header, true);
    slot.stream = out.data();
    indexObjekt_record record0;
    container_init_header(record0, now);
    record0.typ = 2; // the entry count: record 0 and the reserved record 1
    symbib_add_index_entry(n, record0, 0);
    symbib_add_index_entry(n, indexObjekt_record {}, 0);
}

std::optional<QByteArray> symbib_deflate(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return std::nullopt;
    out.truncate(qsizetype(size));
    return out;
}

std::optional<QByteArray> symbib_inflate(const QByteArray& data)
{
    StreamInflater z(data);
    if (!z.inflateUpTo(kMaxStreamSize) || !z.ended())
        return std::nullopt;
    return z.output();
}

QString symbib_temp_file_name(const QTime& time, int attempt)
{
    QString name = QStringLiteral("Temp-") + QString::number(time.hour()) + QString::number(time.minute())
        + QString::number(time.second());
    if (attempt > 0)
        name += QLatin1Char('-') + QString::number(attempt);
    return name + QStringLiteral(".qld");
}

SymbibSaveResult symbib_save_container(const symbibSaveOptions& o)
{
    const int n = o.slot2Mode ? 2 : 1;
    symbib_slot& slot = symbibSlot(n);
    if (slot.entryCount() < 2 || slot.stream.isEmpty())
        return SymbibSaveResult::Failed;
    const bool rotate = !o.isNew && !o.slot2Mode;
    // A library written as 2.3 must have a header object that reads as 2.3.
    if (rotate) {
        if (!symbib_header_ensure_translations(n))
            return SymbibSaveResult::Failed;
        symbibIndexEntry& entry0 = slot.index[0];
        entry0.alternativ = symbib_version_major;
        entry0.streamPosition = symbib_version_minor;
        entry0.info_symID = symbib_version_build;
    }
    const std::optional<QByteArray> compressed = symbib_deflate(slot.stream);
    if (!compressed)
        return SymbibSaveResult::Failed;
    if (!o.slot2Mode && o.referencesOk && !o.referencesOk(n))
        return SymbibSaveResult::Failed;
    const auto cancelled = [&o] { return o.cancelRequested && o.cancelRequested(); };
    if (cancelled())
        return SymbibSaveResult::Cancelled;

    const QString target = o.slot2Mode ? o.slot2Path : o.folder + o.name + QStringLiteral(".qld");
    qint32 stored = 0;
    if (rotate)
        container_check_header(target, 0, 0, stored);

    // Record 0, then every other record; the slot's index takes the new values only once the
    // file is in place.
    indexObjekt_record record0 = symbib_make_index_record(n, 0);
    record0.typ = slot.entryCount();
    record0.modified = symbib_dayCount(o.now);
    std::optional<QString> dropOut;
    if (o.isNew) {
        record0.start_E1[5] = time_stamp_int(o.now);
        record0.revision = 1;
    } else if (rotate) {
        if (o.backupsKept > 0 && o.backupsKept <= stored)
            dropOut = backupPath(o.folder, o.name, qint64(stored) - o.backupsKept);
        record0.revision = stored + 1;
    }
    ByteWriter image;
    container_encode_record(image, record0);
    for (int i = 1; i < slot.entryCount(); ++i) {
        indexObjekt_record record = symbib_make_index_record(n, i);
        if (slot.index[size_t(i)].changed == 1)
            ++record.revision;
        container_encode_record(image, record);
        if (cancelled())
            return SymbibSaveResult::Cancelled;
    }
    image.writeBytes(*compressed);

    // Every file goes through the protected writes: below the anchored folder of the library
    // open for editing, a folder that became a link stops the save before anything outside
    // is written or removed.
    FileFailure failure { target, 0 };
    bool saved = false;
    if (o.slot2Mode) {
        saved = writeFileAtomically(target, image.data(), &failure.code);
    } else {
        const std::optional<QString> temp = writeTemporaryFile(o.folder, o.now.time(), image.data(), failure.code);
        if (!temp) {
            failure.path = o.folder;
        } else if (o.isNew) {
            saved = renameNoReplace(*temp, target, &failure.code);
        } else {
            // The file being replaced becomes the backup numbered with its save counter; the
            // new file then replaces it in one rename, so the target is never missing.
            const QString backup = backupPath(o.folder, o.name, stored);
            failure.path = backup;
            saved = createFolders(o.folder + QStringLiteral("Backup"), &failure.code)
                && (!QFile::exists(target) || keepAsBackup(target, backup, failure.code));
            if (saved) {
                failure.path = target;
                saved = renameFile(*temp, target, &failure.code);
            }
        }
        if (temp)
            removeFile(*temp);
    }
    if (!saved) {
        if (o.failure)
            *o.failure = failure;
        return SymbibSaveResult::Failed;
    }
    if (dropOut)
        removeFile(*dropOut);

    symbibIndexEntry& entry0 = slot.index[0];
    entry0.revision = record0.revision;
    entry0.start_E1[5] = record0.start_E1[5];
    entry0.modified = record0.modified;
    entry0.typ = record0.typ;
    for (int i = 1; i < slot.entryCount(); ++i) {
        if (slot.index[size_t(i)].changed == 1)
            ++slot.index[size_t(i)].revision;
    }
    return SymbibSaveResult::Saved;
}
