// libjpeg reports errors through a callback that must not return; it jumps back to the call.
#include "platform/jpeg_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>
#include <limits>

namespace
{

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool pixelsPending = true; // the data may not end before the last pixel row is read
};

void errorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr) { }

// Warnings are let pass (many pictures in use carry a stray byte or two, or lack the end
// marker), except the one that says the data ended before the last pixel row: the decoder
// would go on with made-up data up to the size the header claims.
void refuseEarlyEnd(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF
        && reinterpret_cast<ErrorManager*>(info->err)->pixelsPending)
        errorExit(info);
}

void installErrorManager(ErrorManager& errors, j_common_ptr info)
{
    info->err = jpeg_std_error(&errors.base);
    errors.base.error_exit = errorExit;
    errors.base.output_message = ignoreMessage;
    errors.base.emit_message = refuseEarlyEnd;
}

// The decoding steps after the jump point; kept apart so that no object with a destructor lives
// in the frame that longjmp leaves.
bool readHeader(jpeg_decompress_struct& info, const QByteArray& bytes)
{
    jpeg_mem_src(
        &info, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
    return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
}

bool decodeInto(jpeg_decompress_struct& info, const QByteArray& bytes, int eighths, QImage& image)
{
    if (!readHeader(info, bytes))
        return false;
    const qint64 pixels = qint64(info.image_width) * qint64(info.image_height);
    if (pixels <= 0 || pixels > kJpegMaxPixels)
        return false;
    info.out_color_space = JCS_RGB;
    // The decoder scales while it decodes: a smaller picture costs less time and memory.
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    if (info.output_components != 3)
        return false;
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (image.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    reinterpret_cast<ErrorManager*>(info.err)->pixelsPending = false;
    jpeg_finish_decompress(&info);
    return true;
}

bool encodeInto(
    jpeg_compress_struct& info, const QImage& rgb, int quality, unsigned char** buffer, unsigned long* size)
{
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

} // namespace

std::optional<QImage> jpegDecode(const QByteArray& bytes, int eighths)
{
    if (bytes.isEmpty() || eighths < 1 || eighths > 8)
        return std::nullopt;
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    QImage* image = new QImage;
    volatile bool ok = false;
    installErrorManager(errors, reinterpret_cast<j_common_ptr>(&info));
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&info);
        ok = decodeInto(info, bytes, eighths, *image);
    }
    jpeg_destroy_decompress(&info);
    std::optional<QImage> result;
    if (ok)
        result = std::move(*image);
    delete image;
    return result;
}

std::optional<QSize> jpegSize(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    volatile bool ok = false;
    installErrorManager(errors, reinterpret_cast<j_common_ptr>(&info));
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&info);
        ok = readHeader(info, bytes);
    }
    const JDIMENSION width = info.image_width;
    const JDIMENSION height = info.image_height;
    jpeg_destroy_decompress(&info);
    constexpr JDIMENSION kLargest = JDIMENSION(std::numeric_limits<int>::max());
    if (!ok || width > kLargest || height > kLargest)
        return std::nullopt;
    return QSize(int(width), int(height));
}

std::optional<QByteArray> jpegEncode(const QImage& image, int quality)
{
    if (image.isNull())
        return std::nullopt;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info {};
    ErrorManager errors {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    volatile bool ok = false;
    installErrorManager(errors, reinterpret_cast<j_common_ptr>(&info));
    if (setjmp(errors.jump) == 0) {
        jpeg_create_compress(&info);
        ok = encodeInto(info, rgb, quality, &buffer, &size);
    }
    jpeg_destroy_compress(&info);
    std::optional<QByteArray> result;
    if (ok && buffer)
        result = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return result;
}
