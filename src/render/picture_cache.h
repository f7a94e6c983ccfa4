// The cache of decoded pictures that pages show: five slots refilled round robin, keyed by a
// project picture's file name or "$" + a library picture's file id.
#pragma once

#include <QImage>
#include <QString>

inline constexpr int kBitmapCacheSlots = 5;
// The most one decoded picture may take (32 bits a pixel: 8,000 x 4,000 pixels), judged from
// the size its file's header claims before anything is decoded; and the most the cache's
// pictures may take together, pictures filled earlier giving way to a new one.
inline constexpr qint64 kPictureMaxBytes = qint64(128) << 20;
inline constexpr qint64 kBitmapCacheMaxBytes = qint64(256) << 20;

// The message "The picture ##1 is not shown: decoded, it would take more than ##2 MB".
inline constexpr qint32 kPictureTooLargeError = 81;

// Why a picture file gave no picture.
enum class PictureFailure { None, NotRead, TooLarge };

// The slot (1..5) holding the picture of `key`; 0 when none does. While a picture object of a
// library is open in the symbol editor, its picture is always slot 1.
int find_bitmap_in_cache(const QString& key);
// Decodes a library picture (by its file id) or the project picture of e_bmp[i] into the next
// slot; the slot, or 0 when there is no file or it cannot be decoded (the cache is then left
// as it was).
int load_bitmap_to_cache(int fileId);
int load_project_bitmap_to_cache(int i);
// Decodes a picture file into the next slot under `key`; the slot or 0. A picture refused as
// too large is not tried again under the same key until the cache is emptied.
int load_file_to_bitmap_cache(const QString& path, const QString& key);
// The file of the picture under `key` when it was refused as too large and this is the first
// time it is asked for; else empty. The caller names it in a message once.
QString bitmap_cache_take_refusal(const QString& key);
// Empties the cache: called when a project or library is opened or closed and when the
// libraries are reloaded, so that a key never names a stale file.
void clear_bitmap_cache();

// The picture in slot 1..5; a null image for any other slot or an empty one.
const QImage& bitmap_cache_image(int slot);
// The slot holding the picture of e_bmp[i], loaded when absent; 0 when there is none.
int bitmap_cache_slot_for_object(int i);

// A picture file decoded into a 32-bit image: JPEG through the platform codec, other formats
// (PNG, BMP, ...) through Qt. A null image when the file cannot be read or decoded, or
// (TooLarge) when its header claims a picture of more than kPictureMaxBytes; `failure` (when
// given) says which.
QImage decode_picture_file(const QString& path, PictureFailure* failure = nullptr);
