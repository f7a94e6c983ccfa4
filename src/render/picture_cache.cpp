// The picture cache: decoded pictures by key, each at the resolution it was asked for, under a
// budget for all of them.
#include "render/picture_cache.h"

#include "formats/library/symbib_pictures.h"
#include "model/file_helpers.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "platform/files.h"
#include "platform/jpeg_codec.h"
#include "render/picture_drawing.h"
#include "render/transforms.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <algorithm>
#include <utility>
#include <vector>

namespace
{

struct BitmapCacheSlot {
    QString key; // empty: a free slot
    QImage image;
    QSize full; // the picture's own size
    int eighths = 8; // the share of its size it was decoded at
    quint64 filled = 0; // when it was filled, for giving way oldest first
};

// A picture that is not shown: its file, why, its size, and whether a message named it
// already.
struct RefusedPicture {
    QString path;
    PictureFailure reason = PictureFailure::TooLarge;
    QSize full; // the picture's own size
    bool reported = false;
};

struct BitmapCache {
    std::vector<BitmapCacheSlot> slots = std::vector<BitmapCacheSlot>(1); // slot 0 unused
    quint64 fills = 0;
    QHash<QString, RefusedPicture> refused; // by key
};

BitmapCache& bitmapCache()
{
    static BitmapCache cache;
    return cache;
}

int& decodeCount()
{
    static int count = 0;
    return count;
}

// The library object type of a picture object.
constexpr qint32 kLibraryPictureType = 199;

// The file a library picture object is written out to for display; empty when the object is
// no picture or its library is not open.
QString libraryPictureFile(int fileId)
{
    return bitmap_extract_file(false, fileId, 0);
}

bool isJpegFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

// The size the picture's header claims; an invalid size when it cannot be told.
QSize claimedSize(const QByteArray& bytes, bool jpeg)
{
    if (jpeg)
        return jpegSize(bytes).value_or(QSize());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

// A picture of `full` pixels at `eighths` / 8 of its size, each side rounded up as the JPEG
// decoder rounds.
QSize scaledSize(const QSize& full, int eighths)
{
    return QSize((full.width() * qint64(eighths) + 7) / 8, (full.height() * qint64(eighths) + 7) / 8);
}

// Bytes of the picture decoded at 32 bits a pixel.
qint64 decodedBytes(const QSize& size)
{
    return qint64(size.width()) * qint64(size.height()) * 4;
}

// A picture file's bytes and the size its header claims; a failure when it cannot be read or
// claims more than one picture may take.
struct PictureFile {
    QByteArray bytes;
    QSize claimed;
    bool jpeg = false;
    PictureFailure failure = PictureFailure::None;
};

PictureFile readPictureFile(const QString& path)
{
    PictureFile picture;
    QFile file(path);
    if (!openRegularFile(file)) {
        picture.failure = PictureFailure::NotRead;
        return picture;
    }
    // No picture format stores a picture in a file much larger than its pixels.
    if (file.size() > kPictureMaxBytes) {
        picture.failure = PictureFailure::TooLarge;
        return picture;
    }
    picture.bytes = file.readAll();
    picture.jpeg = isJpegFile(path);
    picture.claimed = claimedSize(picture.bytes, picture.jpeg);
    if (picture.claimed.isValid() && decodedBytes(picture.claimed) > kPictureMaxBytes)
        picture.failure = PictureFailure::TooLarge;
    return picture;
}

QImage decodePicture(const PictureFile& picture, int eighths, PictureFailure& failure)
{
    QImage image;
    if (picture.jpeg) {
        if (std::optional<QImage> decoded = jpegDecode(picture.bytes, eighths))
            image = *decoded;
    } else {
        image = QImage::fromData(picture.bytes);
    }
    failure = PictureFailure::NotRead;
    // A picture whose header told no size is judged by what it decoded to.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return QImage();
    if (!picture.jpeg) {
        if (decodedBytes(image.size()) > kPictureMaxBytes) {
            failure = PictureFailure::TooLarge;
            return QImage();
        }
        if (eighths < 8)
            image = image.scaled(
                scaledSize(image.size(), eighths), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    failure = PictureFailure::None;
    return image.convertToFormat(QImage::Format_RGB32);
}

// The keys of the pictures the open page shows.
QSet<QString> openPageKeys()
{
    QSet<QString> keys;
    const OpenPageState& page = doc().openPage;
    for (int i = 0; i < page.bmpNasta; ++i) {
        const bmpRecord& b = std::as_const(page.e_bmp)[i];
        if (b.aktiv)
            keys.insert(picture_key(b));
    }
    return keys;
}

// Frees the slots of pictures the open page does not show, the oldest first, until `bytes`
// more fit under the budget beside the pictures held under other keys than `key`; false, with
// nothing freed, when they cannot.
bool makeRoom(BitmapCache& cache, const QString& key, qint64 bytes)
{
    const QSet<QString> shown = openPageKeys();
    qint64 held = 0;
    qint64 kept = 0;
    std::vector<size_t> free;
    for (size_t slot = 1; slot < cache.slots.size(); ++slot) {
        const BitmapCacheSlot& s = cache.slots[slot];
        if (s.key.isEmpty() || s.key == key)
            continue;
        held += s.image.sizeInBytes();
        if (shown.contains(s.key))
            kept += s.image.sizeInBytes();
        else
            free.push_back(slot);
    }
    if (kept + bytes > kBitmapCacheMaxBytes)
        return false;
    std::sort(free.begin(), free.end(),
        [&cache](size_t a, size_t b) { return cache.slots[a].filled < cache.slots[b].filled; });
    for (size_t i = 0; i < free.size() && held + bytes > kBitmapCacheMaxBytes; ++i) {
        held -= cache.slots[free[i]].image.sizeInBytes();
        cache.slots[free[i]] = BitmapCacheSlot {};
    }
    return true;
}

// The slot a picture under `key` goes to: the one holding it already, else the first free one,
// else a new one.
int slotFor(BitmapCache& cache, const QString& key)
{
    for (size_t slot = 1; slot < cache.slots.size(); ++slot)
        if (cache.slots[slot].key == key)
            return int(slot);
    for (size_t slot = 1; slot < cache.slots.size(); ++slot)
        if (cache.slots[slot].key.isEmpty())
            return int(slot);
    cache.slots.emplace_back();
    return int(cache.slots.size() - 1);
}

// The share of a picture of `full` pixels a frame of `frame` device pixels needs; all of it
// for no frame.
int eighthsFor(const QSize& full, const QSize& frame)
{
    return frame.isValid() && full.isValid() ? picture_eighths(full, frame.width(), frame.height()) : 8;
}

// A picture refused for want of room stays refused without reading its file while the room
// it needs for `frame` is still taken by the open page's pictures.
bool stillNoRoom(const BitmapCache& cache, const QString& key, const QSize& frame)
{
    const auto it = cache.refused.constFind(key);
    if (it == cache.refused.constEnd() || it->reason != PictureFailure::OverBudget)
        return false;
    const QSet<QString> shown = openPageKeys();
    qint64 kept = 0;
    for (const BitmapCacheSlot& s : cache.slots)
        if (!s.key.isEmpty() && s.key != key && shown.contains(s.key))
            kept += s.image.sizeInBytes();
    return kept + decodedBytes(scaledSize(it->full, eighthsFor(it->full, frame))) > kBitmapCacheMaxBytes;
}

} // namespace

QString picture_key(const bmpRecord& b)
{
    return b.typ == 12 ? QStringLiteral("$") + QString::number(b.filID) : b.filnamn;
}

int picture_eighths(const QSize& full, int fw, int fh)
{
    const std::optional<PictureFit> fit = fit_picture(full.width(), full.height(), fw, fh);
    if (!fit)
        return 1;
    for (int eighths = 1; eighths < 8; ++eighths) {
        const QSize scaled = scaledSize(full, eighths);
        if (scaled.width() >= fit->width && scaled.height() >= fit->height)
            return eighths;
    }
    return 8;
}

QImage decode_picture_file(const QString& path, PictureFailure* failure, int eighths)
{
    PictureFailure reason = PictureFailure::None;
    const PictureFile picture = readPictureFile(path);
    QImage image;
    if (picture.failure != PictureFailure::None)
        reason = picture.failure;
    else
        image = decodePicture(picture, eighths, reason);
    if (failure)
        *failure = reason;
    return image;
}

int find_bitmap_in_cache(const QString& key, int eighths)
{
    const BitmapCache& cache = bitmapCache();
    if (!openSymbibPath.isEmpty() && openSymbibObjectType == kLibraryPictureType)
        return 1;
    for (size_t slot = 1; slot < cache.slots.size(); ++slot) {
        const BitmapCacheSlot& s = cache.slots[slot];
        if (s.key == key && !s.image.isNull() && s.eighths >= eighths)
            return int(slot);
    }
    return 0;
}

int load_file_to_bitmap_cache(const QString& path, const QString& key, const QSize& frame)
{
    BitmapCache& cache = bitmapCache();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return 0;
    const auto refused = cache.refused.constFind(key);
    if (refused != cache.refused.constEnd() && refused->reason == PictureFailure::TooLarge)
        return 0;
    if (stillNoRoom(cache, key, frame))
        return 0;
    // Decoded before a slot is given up, so a file that cannot be read leaves the cache intact.
    const PictureFile picture = readPictureFile(path);
    if (picture.failure == PictureFailure::TooLarge)
        cache.refused.insert(key, RefusedPicture { path, PictureFailure::TooLarge, QSize() });
    if (picture.failure != PictureFailure::None)
        return 0;
    // A picture whose header tells its size is decoded at the share its frame needs, once its
    // room is found; one whose header does not is judged by what it decoded to.
    QSize full = picture.claimed;
    if (full.isValid() && !makeRoom(cache, key, decodedBytes(scaledSize(full, eighthsFor(full, frame))))) {
        cache.refused.insert(key, RefusedPicture { path, PictureFailure::OverBudget, full });
        return 0;
    }
    PictureFailure failure = PictureFailure::None;
    QImage image = decodePicture(picture, eighthsFor(full, frame), failure);
    ++decodeCount();
    if (failure == PictureFailure::TooLarge)
        cache.refused.insert(key, RefusedPicture { path, PictureFailure::TooLarge, QSize() });
    if (image.isNull())
        return 0;
    if (!full.isValid()) {
        full = image.size();
        image = image.scaled(
            scaledSize(full, eighthsFor(full, frame)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!makeRoom(cache, key, image.sizeInBytes())) {
            cache.refused.insert(key, RefusedPicture { path, PictureFailure::OverBudget, full });
            return 0;
        }
    }
    cache.refused.remove(key);
    const int slot = slotFor(cache, key);
    cache.slots[size_t(slot)]
        = BitmapCacheSlot { key, std::move(image), full, eighthsFor(full, frame), ++cache.fills };
    return slot;
}

QString bitmap_cache_take_refusal(const QString& key)
{
    const auto it = bitmapCache().refused.find(key);
    if (it == bitmapCache().refused.end() || it->reason != PictureFailure::TooLarge || it->reported)
        return QString();
    it->reported = true;
    return it->path;
}

QString bitmap_cache_take_budget_refusal()
{
    for (RefusedPicture& r : bitmapCache().refused) {
        if (r.reason == PictureFailure::OverBudget && !r.reported) {
            r.reported = true;
            return r.path;
        }
    }
    return QString();
}

int load_bitmap_to_cache(int fileId, const QSize& frame)
{
    return load_file_to_bitmap_cache(
        libraryPictureFile(fileId), QStringLiteral("$") + QString::number(fileId), frame);
}

int load_project_bitmap_to_cache(int i, const QSize& frame)
{
    const QString name = std::as_const(doc().openPage.e_bmp)[i].filnamn;
    // The file name comes from the project's data: only a plain name inside the picture folder
    // is ever opened.
    const QString folder = doc().projectSetting.nuBibliotek;
    if (!is_plain_file_name(name) || doc().projectFolder.isEmpty() || folder.isEmpty())
        return 0;
    return load_file_to_bitmap_cache(folder + QStringLiteral("Bitmap/") + name, name, frame);
}

void clear_bitmap_cache()
{
    bitmapCache() = BitmapCache {};
}

const QImage& bitmap_cache_image(int slot)
{
    static const QImage none;
    const BitmapCache& cache = bitmapCache();
    if (slot < 1 || size_t(slot) >= cache.slots.size())
        return none;
    return cache.slots[size_t(slot)].image;
}

QSize bitmap_cache_full_size(int slot)
{
    const BitmapCache& cache = bitmapCache();
    if (slot < 1 || size_t(slot) >= cache.slots.size() || cache.slots[size_t(slot)].image.isNull())
        return QSize();
    return cache.slots[size_t(slot)].full;
}

int bitmap_cache_decodes()
{
    return decodeCount();
}

int bitmap_cache_slot_for_object(int i)
{
    const bmpRecord& b = std::as_const(doc().openPage.e_bmp)[i];
    const QString key = picture_key(b);
    const QSize frame(world_to_device_length(b.xSize), world_to_device_length(b.ySize));
    // A picture held at any share tells its own size, from which the share the frame needs
    // follows.
    int eighths = 1;
    for (const BitmapCacheSlot& s : bitmapCache().slots) {
        if (s.key == key && !s.image.isNull())
            eighths = eighthsFor(s.full, frame);
    }
    if (const int slot = find_bitmap_in_cache(key, eighths))
        return slot;
    const int slot
        = b.typ == 12 ? load_bitmap_to_cache(b.filID, frame) : load_project_bitmap_to_cache(i, frame);
    // Until room is found for more, a smaller share held shows.
    return slot != 0 ? slot : find_bitmap_in_cache(key);
}
