// The picture cache: five decoded pictures, the slot filled last and the number filled.
#include "render/picture_cache.h"

#include "formats/library/symbib_pictures.h"
#include "model/file_helpers.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "platform/files.h"
#include "platform/jpeg_codec.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <utility>

namespace
{

struct BitmapCacheSlot {
    QString key;
    QImage image;
};

// A picture refused as too large: its file, and whether a message named it already.
struct RefusedPicture {
    QString path;
    bool reported = false;
};

struct BitmapCache {
    std::array<BitmapCacheSlot, kBitmapCacheSlots + 1> slots; // slot 0 unused
    int count = 0; // slots 1..count are filled
    int last = 0; // the slot filled last
    QHash<QString, RefusedPicture> refused; // by key
};

BitmapCache& bitmapCache()
{
    static BitmapCache cache;
    return cache;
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

// Bytes of the picture decoded at 32 bits a pixel.
qint64 decodedBytes(const QSize& size)
{
    return qint64(size.width()) * qint64(size.height()) * 4;
}

// Empties the slots filled before `slot`, the oldest first, until the cache holds no more than
// kBitmapCacheMaxBytes with `bytes` added.
void makeRoom(BitmapCache& cache, int slot, qint64 bytes)
{
    qint64 held = 0;
    for (int other = 1; other <= cache.count; ++other) {
        if (other != slot)
            held += cache.slots[size_t(other)].image.sizeInBytes();
    }
    for (int step = 1; step < kBitmapCacheSlots && held + bytes > kBitmapCacheMaxBytes; ++step) {
        const int other = (slot - 1 + step) % kBitmapCacheSlots + 1;
        if (other > cache.count)
            continue;
        held -= cache.slots[size_t(other)].image.sizeInBytes();
        cache.slots[size_t(other)] = BitmapCacheSlot {};
    }
}

} // namespace

QImage decode_picture_file(const QString& path, PictureFailure* failure)
{
    const auto fail = [&](PictureFailure reason) {
        if (failure)
            *failure = reason;
        return QImage();
    };
    QFile file(path);
    if (!openRegularFile(file))
        return fail(PictureFailure::NotRead);
    // No picture format stores a picture in a file much larger than its pixels.
    if (file.size() > kPictureMaxBytes)
        return fail(PictureFailure::TooLarge);
    const QByteArray bytes = file.readAll();
    const QSize claimed = claimedSize(bytes, isJpegFile(path));
    if (claimed.isValid() && decodedBytes(claimed) > kPictureMaxBytes)
        return fail(PictureFailure::TooLarge);
    QImage image;
    if (isJpegFile(path)) {
        if (std::optional<QImage> decoded = jpegDecode(bytes))
            image = *decoded;
    } else {
        image = QImage::fromData(bytes);
    }
    // A picture whose header told no size is judged by what it decoded to.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return fail(PictureFailure::NotRead);
    if (decodedBytes(image.size()) > kPictureMaxBytes)
        return fail(PictureFailure::TooLarge);
    if (failure)
        *failure = PictureFailure::None;
    return image.convertToFormat(QImage::Format_RGB32);
}

int find_bitmap_in_cache(const QString& key)
{
    BitmapCache& cache = bitmapCache();
    if (!openSymbibPath.isEmpty() && openSymbibObjectType == kLibraryPictureType)
        return 1;
    // A slot emptied to make room for another picture holds nothing under any key.
    for (int slot = 1; slot <= cache.count; ++slot)
        if (cache.slots[size_t(slot)].key == key && !cache.slots[size_t(slot)].image.isNull())
            return slot;
    return 0;
}

int load_file_to_bitmap_cache(const QString& path, const QString& key)
{
    BitmapCache& cache = bitmapCache();
    if (path.isEmpty() || !QFileInfo::exists(path) || cache.refused.contains(key))
        return 0;
    // Decoded before a slot is given up, so a file that cannot be read leaves the cache intact.
    PictureFailure failure = PictureFailure::None;
    QImage image = decode_picture_file(path, &failure);
    if (failure == PictureFailure::TooLarge)
        cache.refused.insert(key, RefusedPicture { path, false });
    if (image.isNull())
        return 0;
    const int slot = cache.last >= kBitmapCacheSlots ? 1 : cache.last + 1;
    cache.slots[size_t(slot)] = BitmapCacheSlot {};
    makeRoom(cache, slot, image.sizeInBytes());
    cache.slots[size_t(slot)] = BitmapCacheSlot { key, std::move(image) };
    cache.last = slot;
    cache.count = std::max(cache.count, slot);
    return slot;
}

QString bitmap_cache_take_refusal(const QString& key)
{
    const auto it = bitmapCache().refused.find(key);
    if (it == bitmapCache().refused.end() || it->reported)
        return QString();
    it->reported = true;
    return it->path;
}

int load_bitmap_to_cache(int fileId)
{
    return load_file_to_bitmap_cache(
        libraryPictureFile(fileId), QStringLiteral("$") + QString::number(fileId));
}

int load_project_bitmap_to_cache(int i)
{
    const QString name = std::as_const(doc().openPage.e_bmp)[i].filnamn;
    // The file name comes from the project's data: only a plain name inside the picture folder
    // is ever opened.
    const QString folder = doc().projectSetting.nuBibliotek;
    if (!is_plain_file_name(name) || doc().projectFolder.isEmpty() || folder.isEmpty())
        return 0;
    return load_file_to_bitmap_cache(folder + QStringLiteral("Bitmap/") + name, name);
}

void clear_bitmap_cache()
{
    BitmapCache& cache = bitmapCache();
    cache = BitmapCache {};
}

const QImage& bitmap_cache_image(int slot)
{
    static const QImage none;
    const BitmapCache& cache = bitmapCache();
    if (slot < 1 || slot > cache.count)
        return none;
    return cache.slots[size_t(slot)].image;
}

int bitmap_cache_slot_for_object(int i)
{
    const bmpRecord& b = std::as_const(doc().openPage.e_bmp)[i];
    if (b.typ == 12) {
        const int slot = find_bitmap_in_cache(QStringLiteral("$") + QString::number(b.filID));
        return slot != 0 ? slot : load_bitmap_to_cache(b.filID);
    }
    const int slot = find_bitmap_in_cache(b.filnamn);
    return slot != 0 ? slot : load_project_bitmap_to_cache(i);
}
