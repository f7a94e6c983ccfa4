// Libraries of program versions 1.x: a record file of 632-byte records, one per object (record 0
// the library header), and a byte file with the variable parts the records point into. They
// are only read, object by object: for the library upgrade, for importing old objects into the
// library being edited, and for converting old symbols. Their 8-bit texts are Windows-1252 and
// their lengths are in 1/10 mm.
#pragma once

#include "formats/library/symbib_type_rows.h"
#include "platform/byte_stream.h"

#include <array>
#include <vector>

inline constexpr int symbibOld_recordSize = 632;
inline constexpr qint32 symbibOld_recordMarker = 9997; // record 0, offset 8
inline constexpr qint32 symbibOld_byteFileMarker = 9998; // first value of the byte file

struct symbibOldFiles {
    bool open = false;
    QByteArray records; // the whole record file
    ByteReader bytes; // the byte file at its current position
};

struct SymbibOldState {
    std::array<symbibOldFiles, 11> libraries; // [1..10]
    symbolFil element; // the old graphic element read last
    symbolBib_v200 lastRecord; // the record read last
};
SymbibOldState& symbibOldState();

// Opens the record file `symbolDatabas_A1`[n] and the byte file `symbolDatabas_B1`[n] of
// library n; false when n is not 1 to 10 or either cannot be read.
bool symbib_open_old_files(int n);
void symbib_close_old_files(int n);
void symbib_close_all_old_files();

// Record r of an old record file as an object header (dates as day counts). False when the
// record is not in the file.
bool symbib_decode_record_old(const QByteArray& records, qint32 r, symbolBib_v200& header);
// Record r of open library n; also kept as the record read last.
bool symbib_read_record_old(int n, qint32 r, symbolBib_v200& header);

// Items of the byte file of open library n at its current position. Past the end they give
// zeros and empty texts; symbib_old_ok tells whether every read so far succeeded.
bool symbib_seek_old(int n, qint64 position);
bool symbib_old_ok(int n);
qint32 symbib_read_int_old(int n);
quint8 symbib_read_byte_old(int n);
bool symbib_read_bool_old(int n); // any byte but 0 is true
QString symbib_read_text_old(int n); // a length byte and the characters
QString symbib_read_long_text_old(int n); // a 32-bit length and the characters
// A date item as text; the fields also go into the current row of the current cable type (kind
// 195) or wire type (197) cache slot.
QString symbib_read_date_old(int n, qint32 kind);
// One old graphic element into the program-wide element; typ 0 at the end of a list or on a
// read error.
bool symbib_read_symbolFil_old(int n);
symbolFil symbib_get_symbolFil_old();
// Steps over a variant graphics head; gives its last byte.
quint8 symbib_read_block_head_old(int n);
// The elements of variant v of record r, as a symbol conversion reads them.
bool symbib_read_variant_old(int n, qint32 r, int variant, std::vector<symbolFil>& elements);

// Object readers: each reads its record, tests its type and fills the globals that the readers
// of the current format fill. `open`: the caller has opened the library's files.
bool foretag_read_old(qint32 bibID, bool open);
// With `readRecord` false the component is the record read last.
bool komponent_read_old(bool open, bool readRecord, qint32 bibID);
// The technical text that begins the object's data goes to `memo` when one is given (empty when
// the record points to no data).
bool kabelDB_read_old(qint32 bibID, QString* memo = nullptr);
bool wireDB_read_old(qint32 bibID, QString* memo = nullptr);
bool kabelDB_read_conductors_old(int n, bool numbered);
bool kabelDB_read_row_old(int n);
bool wireDB_read_row_old(int n);
double valuta_get_rate_old(const QString& path, qint32 r);
QString enhet_get_text_old(bool withDescription, const QString& path, qint32 r);
// Plate colour, text colour and text font of the engraving read last; empty when it was none.
std::array<QString, 3> gravyr_get_old_texts();
