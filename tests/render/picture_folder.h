// Test fixture of the picture tests: a project folder with its picture folder, an empty page
// and an empty picture cache, and project pictures placed on the page.
#pragma once

#include "model/open_page.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "platform/jpeg_codec.h"
#include "render/output_modes.h"
#include "render/picture_cache.h"
#include "support/deflated_zeros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

// A JPEG of 16 x 16 grey pixels whose frame header (SOF0: marker, length, precision, then
// height and width, 16 bits each, big-endian) claims `size`, cut right after its scan header
// when `cut`: what is left is the header of a picture without any of its data.
inline QByteArray jpegClaiming(const QSize& size, bool cut)
{
    QImage grey(16, 16, QImage::Format_RGB32);
    grey.fill(0xff808080);
    QByteArray bytes = jpegEncode(grey).value_or(QByteArray());
    const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
    const qsizetype scan = bytes.indexOf(QByteArray("\xff\xda", 2));
    if (frame < 0 || scan < 0)
        return {};
    qToBigEndian<quint16>(quint16(size.height()), bytes.data() + frame + 5);
    qToBigEndian<quint16>(quint16(size.width()), bytes.data() + frame + 7);
    if (cut)
        bytes.truncate(scan + 2 + qFromBigEndian<quint16>(bytes.constData() + scan + 2));
    return bytes;
}

// A black PNG of `size` pixels, 24 bits a pixel, made without encoding its pixels: its one
// data chunk is the zlib stream of the rows' zeros (each row a filter byte and its pixels).
inline QByteArray blackPng(const QSize& size)
{
    const auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray bytes(4, '\0');
        qToBigEndian<quint32>(quint32(data.size()), bytes.data());
        bytes += QByteArray(type, 4) + data;
        const uLong sum
            = crc32(0, reinterpret_cast<const Bytef*>(bytes.constData() + 4), uInt(4 + data.size()));
        QByteArray sumBytes(4, '\0');
        qToBigEndian<quint32>(quint32(sum), sumBytes.data());
        return bytes + sumBytes;
    };
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), header.data());
    qToBigEndian<quint32>(quint32(size.height()), header.data() + 4);
    header[8] = 8; // bits a sample
    header[9] = 2; // red, green, blue
    const qint64 rows = qint64(size.height()) * (1 + 3 * qint64(size.width()));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header)
        + chunk("IDAT", deflateWithZeros({}, rows)) + chunk("IEND", {});
}

// However many pictures a page shows, none pushes another out while there is room for all:
// a redraw of the page finds every one of them decoded.
class PictureFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Bitmap")));
        doc().projectFolder = folder.path() + QLatin1Char('/');
        doc().projectSetting.nuBibliotek = doc().projectFolder;
        clear_open_page_arrays();
        clear_bitmap_cache();
        renderState() = {};
        renderState().outputMode = outputMode_screen;
    }
    void TearDown() override
    {
        clear_bitmap_cache();
        clear_open_page_arrays();
        doc().projectFolder.clear();
        doc().projectSetting.nuBibliotek.clear();
        renderState() = {};
    }

    QString picturePath(const QString& name) const
    {
        return folder.path() + QStringLiteral("/Bitmap/") + name;
    }

    // Writes `bytes` as the picture file `name`.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(picturePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A project picture at (x, y) with frame w x h, turned by rot; its e_bmp index.
    int placePicture(const QString& name, int x = 0, int y = 0, int w = 0, int h = 0, int rot = 0)
    {
        bmpRecord b;
        b.aktiv = true;
        b.typ = 11;
        b.filnamn = name;
        b.x1 = x;
        b.y1 = y;
        b.xSize = w;
        b.ySize = h;
        b.rot = rot;
        return append_bmpRecord(b);
    }

    QTemporaryDir folder;
};
