// JPEG pictures through libjpeg-turbo: decoding file bytes into an image and encoding an image
// into file bytes. Damaged data fails; it never ends the program. Data that ends before the
// picture its header describes is complete fails too, as soon as the decoder reaches its end:
// a header of a few bytes cannot make the decoder fill a huge picture with made-up pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// Pictures larger than this are refused before anything is allocated for their pixels: as
// many pixels as take 128 MB at 32 bits a pixel, the most a shown picture may take.
inline constexpr qint64 kJpegMaxPixels = (qint64(128) << 20) / 4;

// The picture decoded at `eighths` / 8 of its size (1 to 8), each side rounded up.
std::optional<QImage> jpegDecode(const QByteArray& bytes, int eighths = 8);
// The width and height the header of the JPEG data claims, read without decoding anything;
// nullopt when there is no readable header.
std::optional<QSize> jpegSize(const QByteArray& bytes);
std::optional<QByteArray> jpegEncode(const QImage& image, int quality = 90);
