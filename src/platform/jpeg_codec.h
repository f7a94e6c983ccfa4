// JPEG pictures through libjpeg-turbo: decoding file bytes into an image and encoding an image
// into file bytes. Damaged data fails; it never ends the program.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// Pictures larger than this are refused before anything is allocated for their pixels.
inline constexpr qint64 kJpegMaxPixels = 100'000'000;

std::optional<QImage> jpegDecode(const QByteArray& bytes);
std::optional<QByteArray> jpegEncode(const QImage& image, int quality = 90);
