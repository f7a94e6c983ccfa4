// The ".qld" container file of a library: 88-byte index records followed by the object
// stream (zlib-compressed from version 2.0.4 on); reading it into a slot, writing a slot to
// it through a temporary file with rotating backups, and the small in-place record work.
#pragma once

#include "formats/library/symbib_header_object.h"
#include "formats/library/symbib_slot.h"
#include "platform/byte_stream.h"

#include <QDateTime>
#include <functional>
#include <optional>

struct FileFailure;

// Error number of a failed library save.
inline constexpr int symbib_save_error = 859;

bool container_encode_record(ByteWriter& out, const indexObjekt_record& record);
bool container_decode_record(ByteReader& in, indexObjekt_record& record);

// The version triple of a container file: from record 0 when it has the magic, else 0.0.0.
std::array<qint32, 3> container_read_version(const QString& path);
// 2.0.0-2.0.3 (uncompressed stream, old header), 2.0.4-2.0.6, 2.1.0, 2.2.x, 2.3.x.
bool container_version_accepted(const std::array<qint32, 3>& version);
bool container_version_compressed(const std::array<qint32, 3>& version);

// The most the object streams of all library slots together may take in memory once unpacked.
// The shipped example library needs 60 KB, a generated library of 20,000 objects (10,000
// symbols with four variants, 5,000 components, 3,000 cable types, 2,000 units; a 2 MB file)
// 6.8 MB; libraries that unpack past this were made to fill the memory, and the one that would
// pass it is refused before it gets there. The bound holds for the slots together, so that ten
// such files linked in one project cannot take ten times as much.
inline constexpr qint64 symbib_max_stream_bytes = qint64(256) << 20;
// What the stream of slot n may take: the bound less what the other slots' streams hold.
qint64 symbib_stream_budget(int n);
// Deflate packs a library's objects a few times, their rows a few tens of times; zeros it packs
// a thousand times. A stream that would unpack to more than symbib_unpack_ratio_from bytes and
// more than symbib_max_unpack_ratio times its packed size was made to fill the memory, and is
// refused there: a small file stops at that size, not at the bound of all libraries.
inline constexpr qint64 symbib_unpack_ratio_from = qint64(64) << 20;
inline constexpr qint64 symbib_max_unpack_ratio = 100;

// Why a container could not be read into a slot: unreadable, past symbib_stream_budget, or
// past symbib_max_unpack_ratio times its packed size.
enum class SymbibOpenFailure { None, NotRead, TooLarge, OutOfProportion };

// Reads the container at `path` into slot n. Unless `force`, a slot that already holds that
// file unchanged is kept. On failure the slot is left empty and `failure` (when given) says
// why. No message is shown. A container fails when a block its index points at does not read
// whole or does not name its entry, when its stream goes on beyond the block the index points
// at last, (TooLarge) when its stream would take more than symbib_stream_budget(n), and
// (OutOfProportion) when it would unpack out of proportion to its file.
bool symbib_open_slot(int n, const QString& path, bool force, SymbibOpenFailure* failure = nullptr);
// The same from the bytes of a container file; the slot gets no file name.
bool symbib_load_container_bytes(int n, const QByteArray& bytes, SymbibOpenFailure* failure = nullptr);
bool container_slot_is_current(const QString& path, int n);

// True when record 0 of the file has the magic, the library id and the save counter given;
// `storedCounter` gets its save counter (0 when it cannot be read). An empty path gives true.
bool container_check_header(const QString& path, qint32 libraryId, qint32 saveCounter, qint32& storedCounter);
// Size of the file in bytes; 0 when there is none.
qint64 container_get_file_size(const QString& path);
// Writes `value` into the in-use field of record 1 of folder + name + ".qld", in place.
bool container_put_inUse(qint32 value, const QString& folder, const QString& name);
// Record 0 of a new library.
void container_init_header(indexObjekt_record& record, const QDateTime& now);
// Slot n as a new, empty library: the stream's first byte, the header object with its
// translation part, record 0 dated `now` and the reserved record 1. The slot takes the header's
// translation languages.
void symbib_new_library(int n, const symbibHeaderObject& header, const QDateTime& now);

// zlib (RFC 1950) streams of the object stream; inflating fails on damaged or truncated data
// and on output beyond what a slot stream can address.
std::optional<QByteArray> symbib_deflate(const QByteArray& data);
std::optional<QByteArray> symbib_inflate(const QByteArray& data);

struct symbibSaveOptions {
    bool isNew = false; // save-as: a new library id, save counter 1, never replaces a file
    bool slot2Mode = false; // slot 2 written in place to `slot2Path` (the library upgrade)
    QString folder; // with a trailing "/"
    QString name; // without extension
    QString slot2Path;
    int backupsKept = 0; // 0 keeps every backup
    QDateTime now = QDateTime::currentDateTime();
    // The library reference check; false stops the save.
    std::function<bool(int slot)> referencesOk;
    // Polled between the steps; true cancels the save.
    std::function<bool()> cancelRequested;
    // Given, a failed write puts the file it failed on and the system's reason here.
    FileFailure* failure = nullptr;
};

enum class SymbibSaveResult { Saved, Cancelled, Failed };

// Writes slot 1 (or slot 2 in slot2Mode). A failed save (report error symbib_save_error) and a
// cancelled one leave the previous file, its backups and the slot's index as they were; only a
// header object without translation part may already have been brought to version 2.3.
SymbibSaveResult symbib_save_container(const symbibSaveOptions& options);

// "Temp-" + hour, minute and second without leading zeros; with a suffix when `attempt` > 0.
QString symbib_temp_file_name(const QTime& time, int attempt);
