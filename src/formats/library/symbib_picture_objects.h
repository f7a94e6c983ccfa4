// Library pictures (typ 199) as their dialog edits them: name, description, size on the page,
// page format, status and the file whose bytes a store takes; the check of such a file, and the
// load, store, copy and paste of the object.
#pragma once

#include "model/symbib_types.h"

#include <QDateTime>
#include <QString>

inline constexpr int bitmap_error_unknown_kind = 889;
inline constexpr int bitmap_error_unreadable = 958;
inline constexpr int bitmap_error_too_large = 962;
// The largest picture file a library keeps: its byte count must fit the index's 32 bits.
inline constexpr qint64 bitmap_max_file_size = 0x7FFFFFFF;

struct bitmapRecord {
    qint32 id = 0; // object number; 0 = a new picture
    QString name;
    QString description;
    qint32 width = 400000; // 1/10000 mm
    qint32 height = 400000;
    qint32 pageFormat = 0; // object number of a page format
    qint32 status = 0;
    qint32 alternative = 0;
    double created = 0;
    double modified = 0;
    QString file; // the picture file a store takes the bytes from

    bool operator==(const bitmapRecord&) const = default;
};

// The picture kind of a file from its first bytes: 1 BMP, 2 JPEG, 3 PNG, 0 none.
qint32 symbib_picture_kind_of_bytes(const QByteArray& head);
// Checks that a picture file can be stored: 0 and its kind, or the error: 958 when it does not
// exist or cannot be read, 962 when it is larger than bitmap_max_file_size, 889 when it holds
// no BMP, JPEG or PNG picture.
int bitmap_check_file(const QString& path, qint32& kind);
// The extensions the file dialog offers for pictures.
QString bitmap_file_filter(const QString& description);

// A picture as its header holds it (id 0, no file).
bitmapRecord bitmap_record_of_header(const symbolBib_v200& header);

// Loads picture `id` of a slot; its file is the picture's extracted file (written here).
// False for a number below 2 or an object that is no picture.
bool bitmap_load(int slot, qint32 id, bitmapRecord& record);
// Stores the record as picture `id` of a slot, or as a new one for `id` 0: its number, or 0 with
// `error` set (0 when the slot refused it). A picture of status 0 or 1 takes its bytes from
// `record.file`, which is checked before anything in the slot changes; status 2 keeps no bytes.
qint32 bitmap_spara(
    int slot, qint32 id, const bitmapRecord& record, bool setDatesNow, const QDateTime& now, int& error);
// Copies picture `id` into copy buffer A (its file extracted again): 0 or error 921.
int bitmap_copy(int slot, qint32 id);
// Reads a picture from copy buffer A into a new record: false when record 0 is no picture;
// `error` 958 when the picture file it names is gone.
bool bitmap_paste_read(bitmapRecord& record, int& error);
