// The cache of decoded pictures that pages show, keyed by a project picture's file name or
// "$" + a library picture's file id. A picture is decoded at the resolution its output shows
// it at, and kept until the project changes or room is needed for another: a redraw of the
// same view decodes nothing. The pictures held together stay under one budget.
#pragma once

#include <QImage>
#include <QString>

struct bmpRecord;

// The most one decoded picture may take (32 bits a pixel: 8,000 x 4,000 pixels), judged from
// the size its file's header claims before anything is decoded; and the most the cache's
// pictures may take together. Pictures the open page does not show give way to a new one;
// a picture the open page's others leave no room for is not shown.
inline constexpr qint64 kPictureMaxBytes = qint64(128) << 20;
inline constexpr qint64 kBitmapCacheMaxBytes = qint64(256) << 20;

// The message "The picture ##1 is not shown: decoded, it would take more than ##2 MB".
inline constexpr qint32 kPictureTooLargeError = 81;
// The message "The picture ##1 cannot be decoded for this view: the project's pictures may
// take at most ##2 MB together".
inline constexpr qint32 kPictureBudgetError = 1540;

// Why a picture file gave no picture.
enum class PictureFailure { None, NotRead, TooLarge, OverBudget };

// The key the cache and the PDF document keep a picture object's image under: a library
// picture (kind 12) by "$" + its picture object's file id, a project picture by its file name.
QString picture_key(const bmpRecord& b);

// The slot holding the picture of `key` decoded at `eighths` / 8 of its size or more; 0 when
// none does. While a picture object of a library is open in the symbol editor, its picture is
// always slot 1.
int find_bitmap_in_cache(const QString& key, int eighths = 1);
// Decodes a library picture (by its file id) or the project picture of e_bmp[i] into a slot,
// at the share of its size a frame of `frame` device pixels shows (all of it for no frame);
// the slot, or 0 when there is no file, it cannot be decoded or it finds no room (the cache is
// then left as it was).
int load_bitmap_to_cache(int fileId, const QSize& frame = QSize());
int load_project_bitmap_to_cache(int i, const QSize& frame = QSize());
// Decodes a picture file into a slot under `key`; the slot or 0. A picture refused as too large
// is not tried again under the same key until the cache is emptied; one refused for want of
// room is not read again while the room it needs is still taken.
int load_file_to_bitmap_cache(const QString& path, const QString& key, const QSize& frame = QSize());
// The file of the picture under `key` when it was refused as too large and this is the first
// time it is asked for; else empty. The caller names it in a message once.
QString bitmap_cache_take_refusal(const QString& key);
// The file of a picture refused for want of room that no message named yet, marked named; else
// empty.
QString bitmap_cache_take_budget_refusal();
// Empties the cache: called when a project or library is opened or closed and when the
// libraries are reloaded, so that a key never names a stale file.
void clear_bitmap_cache();

// The picture in a slot; a null image for any other slot or an empty one.
const QImage& bitmap_cache_image(int slot);
// The own size of the picture in a slot, whatever share of it the slot holds; an empty size for
// any other slot or an empty one.
QSize bitmap_cache_full_size(int slot);
// The slot holding the picture of e_bmp[i] at the resolution the current output shows its
// frame at, loaded when absent; 0 when there is none.
int bitmap_cache_slot_for_object(int i);
// The number of picture files decoded into the cache since the program started.
int bitmap_cache_decodes();
// The smallest share (in eighths, 1 to 8) of a picture of `full` pixels that still gives every
// pixel of it fitted into a frame of fw x fh device pixels.
int picture_eighths(const QSize& full, int fw, int fh);

// A picture file decoded into a 32-bit image at `eighths` / 8 of its size: JPEG through the
// platform codec, which decodes straight to that size, other formats (PNG, BMP, ...) through
// Qt, scaled down after. A null image when the file cannot be read or decoded, or (TooLarge)
// when its header claims a picture of more than kPictureMaxBytes at full size; `failure`
// (when given) says which.
QImage decode_picture_file(const QString& path, PictureFailure* failure = nullptr, int eighths = 8);
