// Load, store, copy and paste of library pictures.
#include "formats/library/symbib_picture_objects.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_pictures.h"
#include "formats/library/symbib_slot.h"
#include "model/bib_id.h"
#include "model/copy_buffer_a.h"
#include "model/program_settings.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

// Carries a picture between a file on disk, a library slot and copy buffer A, with bitmapRecord as
// the form in between. A store checks the file by its first bytes, maps the record onto an object
// header and passes the file name on for the bytes; a load maps the header back and extracts the
// bytes to a temporary file. Width, height and page format travel in info_groupAntal[1] to [3], so
// load, store and copy must agree on these places. Copy and paste share a layout of three buffer
// records.
qint32 symbib_picture_kind_of_bytes(const QByteArray& head)
{
    if (head.startsWith("BM"))
        return pictureKind_bmp;
    if (head.startsWith("\xFF\xD8\xFF"))
        return pictureKind_jpg;
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return pictureKind_png;
    return 0;
}

int bitmap_check_file(const QString& path, qint32& kind)
{
    kind = 0;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return bitmap_error_unreadable;
    if (info.size() > bitmap_max_file_size)
        return bitmap_error_too_large;
    QFile file(path);
    if (!openRegularFile(file))
        return bitmap_error_unreadable;
    // Eight bytes cover the longest signature, the PNG one. Content decides, not the extension; an
    // empty file matches nothing and ends as an unknown kind, not as unreadable.
    kind = symbib_picture_kind_of_bytes(file.read(8));
    return kind == 0 ? bitmap_error_unknown_kind : 0;
}

QString bitmap_file_filter(const QString& description)
{
    return description + QStringLiteral(" (*.bmp *.jpg *.jpeg *.jpe *.png)");
}

bitmapRecord bitmap_record_of_header(const symbolBib_v200& h)
{
    bitmapRecord r;
    r.name = h.symbolNamn;
    r.description = h.beskrivning[0];
    r.width = h.info_groupAntal[1];
    r.height = h.info_groupAntal[2];
    r.pageFormat = h.info_groupAntal[3];
    r.status = h.status;
    r.alternative = h.alternativ;
    r.created = h.created;
    r.modified = h.modified;
    return r;
}

bool bitmap_load(int slot, qint32 id, bitmapRecord& r)
{
    if (id < 2 || !symbib_valid_slot(slot) || !symbibSlot(slot).hasEntry(id))
        return false;
    const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ != symbibTyp_picture)
        return false;
    r = bitmap_record_of_header(h);
    r.id = id;
    // An already extracted file of this revision is reused. When extraction fails the load still
    // succeeds with an empty file name, so a caller that needs the bytes has to test for it.
    r.file = bitmap_extract_file(false, bibID_make(slot, id), 0);
    return true;
}

qint32 bitmap_spara(
    int slot, qint32 id, const bitmapRecord& r, bool setDatesNow, const QDateTime& now, int& error)
{
    error = 0;
    if (!symbib_valid_slot(slot) || id < 0)
        return 0;
    // The new bytes must be there before the old block is touched.
    if (r.status < 2) {
        qint32 kind = 0;
        error = bitmap_check_file(r.file, kind);
        if (error != 0)
            return 0;
    }
    const double t = symbib_dayCount(now);
    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    QString extracted;
    if (id > 0) {
        if (!symbibSlot(slot).hasEntry(id))
            return 0;
        h = symbib_get_symbolBib(slot, id);
        // The marker check starts from the slot's stream position, which the header read just
        // above leaves at the end of the object block; another read in between would spoil it.
        if (h.typ != symbibTyp_picture || !bitmap_check_marker(slot, id))
            return 0;
        h.modified = t;
        // Taken now because the name is built from the index entry's kind and revision, which here
        // still describe the old picture.
        extracted = bitmap_make_file_name(slot, id, 0);
    } else {
        h.typ = symbibTyp_picture;
        h.revision = -1;
        // setDatesNow counts for new objects alone; a replaced picture keeps its creation date and
        // is stamped as modified now.
        h.created = setDatesNow ? t : r.created;
        h.modified = setDatesNow ? t : r.modified;
    }
    h.symbolNamn = r.name;
    h.beskrivning[0] = r.description;
    h.info_groupAntal[1] = r.width;
    h.info_groupAntal[2] = r.height;
    h.info_groupAntal[3] = r.pageFormat;
    h.status = r.status;
    h.alternativ = r.alternative;
    h.edit_changed = true;
    symbibObjectExtras extras;
    extras.res_nyBitmap_filnamn = r.file;
    qint32 stored = 0;
    if (id > 0) {
        // The extracted file may be the source of the bytes: it is read before it goes.
        stored = symbib_replace_object(slot, id, h, extras) ? id : 0;
    } else {
        stored = symbib_add_new_object(slot, h, extras);
    }
    // A fresh file is extracted when the picture is shown next.
    if (stored > 0 && !extracted.isEmpty() && QFile::exists(extracted))
        QFile::remove(extracted);
    return stored;
}

int bitmap_copy(int slot, qint32 id)
{
    constexpr int kCannotCopy = 921;
    if (!symbib_valid_slot(slot) || !symbibSlot(slot).hasEntry(id))
        return kCannotCopy;
    const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ != symbibTyp_picture)
        return kCannotCopy;
    const QString file = bitmap_extract_file(true, bibID_make(slot, id), 0);
    if (file.isEmpty())
        return kCannotCopy;
    // A library copy always goes to buffer A, whichever target the last copy left current.
    set_currentCopyTarget(programSettings().copyBufferAFileName);
    // Emptied after the target is set, so that the three records below land in buffer A as 0, 1
    // and 2, the numbers bitmap_paste_read asks for.
    clear_copyTarget(true);
    copyRecord_Memory rec;
    rec.typ = symbibTyp_picture;
    rec.x1 = h.status;
    rec.y1 = h.alternativ;
    rec.x2 = h.info_groupAntal[1];
    rec.y2 = h.info_groupAntal[2];
    rec.text = h.symbolNamn;
    put_copyRecord_A(-1, rec);
    rec.text = h.beskrivning[0];
    rec.x1 = h.info_groupAntal[3];
    put_copyRecord_A(-1, rec);
    rec.text = file;
    put_copyRecord_A(-1, rec);
    return 0;
}

bool bitmap_paste_read(bitmapRecord& r, int& error)
{
    error = 0;
    copyRecord_Memory rec;
    if (!get_copyRecord_A(0, rec) || rec.typ != symbibTyp_picture)
        return false;
    // Starting from defaults makes the paste a new picture with id 0, status 0 and no dates; the
    // return above leaves the caller's record untouched.
    r = bitmapRecord {};
    r.name = rec.text;
    r.width = rec.x2;
    r.height = rec.y2;
    // The second record may be missing: description and page format then keep their defaults,
    // while the third is required.
    if (get_copyRecord_A(1, rec)) {
        r.description = rec.text;
        r.pageFormat = rec.x1;
    }
    if (!get_copyRecord_A(2, rec) || !QFileInfo(rec.text).isFile()) {
        // The copy carries the path of a temporary file; without it there is nothing to paste.
        error = bitmap_error_unreadable;
        return false;
    }
    r.file = rec.text;
    return true;
}
