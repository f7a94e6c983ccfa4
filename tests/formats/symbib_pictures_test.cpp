// Library pictures: the file names per revision and angle, extraction of the picture bytes with
// their end mark, and rotation of PNG and JPEG files.
#include "formats/library/symbib_pictures.h"
#include "library_fixture.h"
#include "model/bib_id.h"
#include "model/e_global.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "platform/jpeg_codec.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Puts small red and blue pictures into a library in slot 3 and checks the files that come out of
// it. A test stores a picture through addPicture, which returns an ID combining slot and record,
// and hands that ID to bitmap_extract_file. bitmap_make_file_name takes slot and record apart, so
// the tests split the ID with bibID_get_record first. File names are built from the temporary
// folder and the library's path, both global settings that the fixture fills in for every test.
// The JPEG codec is also tried on its own.
constexpr int kSlot = 3;

// A picture whose left half is red and right half blue.
QImage redBlue(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, x < width / 2 ? QColor(Qt::red) : QColor(Qt::blue));
    return image;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The limits leave room for JPEG, which does not give back exact colours: a decoded red need not
// be 255, 0, 0.
bool isRed(QColor c)
{
    return c.red() > 200 && c.blue() < 60;
}

bool isBlue(QColor c)
{
    return c.blue() > 200 && c.red() < 60;
}

class PicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        symbib_reset_state();
        makeLibrary(kSlot);
        savedTemp = programSettings().tempFolder;
        // The file name is appended straight to this setting, so the closing slash has to be part
        // of it.
        programSettings().tempFolder = dir.path() + QLatin1Char('/');
        doc().projectSetting.symbolDatabas_A1[kSlot] = QStringLiteral("/libs/Plant.qld");
    }
    void TearDown() override
    {
        programSettings().tempFolder = savedTemp;
        doc().projectSetting.symbolDatabas_A1[kSlot].clear();
        symbib_reset_state();
    }

    qint32 addPicture(qint32 kind, const QByteArray& bytes)
    {
        symbolBib_v200 h = newHeader(199, QStringLiteral("LOGO"));
        h.status = 5; // imported: the bytes come with the object
        symbibObjectExtras x;
        x.import_bild_bildTyp = kind;
        x.import_bild_stream = bytes;
        return bibID_make(kSlot, addObject(kSlot, h, x));
    }

    QTemporaryDir dir;
    QString savedTemp;
};

} // namespace

TEST_F(PicturesTest, FileNamesCarryRevisionAndRightAngles)
{
    const qint32 id = bibID_get_record(addPicture(pictureKind_png, pngBytes(redBlue(2, 1))));
    // With -1 in the index, the name is still expected to show 0 as its revision.
    symbibSlot(kSlot).index[size_t(id)].revision = -1;
    const QString base = programSettings().tempFolder + QStringLiteral("Plant-%1-0").arg(id);
    struct Case {
        int angle;
        QString suffix;
    };
    // 45 is no quarter turn and is expected to give the same name as 0, ending in -0.png.
    const Case cases[]
        = { { 0, {} }, { 90, QStringLiteral("-90") }, { 45, {} }, { 270, QStringLiteral("-270") } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(bitmap_make_file_name(kSlot, id, c.angle), base + c.suffix + QStringLiteral(".png"));
    }
    symbibSlot(kSlot).index[size_t(id)].start_E1[4] = 4; // unknown kind
    EXPECT_EQ(bitmap_make_file_name(kSlot, id, 0), QString());
    symbibSlot(kSlot).index[size_t(id)].start_E1[4] = pictureKind_jpg;
    // A name without a folder is accepted when it equals untitledSymbibName; the plain Plant.qld
    // further down has no folder either and gets an empty name.
    untitledSymbibName = QStringLiteral("Untitled");
    doc().projectSetting.symbolDatabas_A1[kSlot] = untitledSymbibName;
    EXPECT_EQ(bitmap_make_file_name(kSlot, id, 0),
        programSettings().tempFolder + QStringLiteral("Untitled-%1-0.jpg").arg(id));
    doc().projectSetting.symbolDatabas_A1[kSlot] = QStringLiteral("Plant.qld"); // no folder
    EXPECT_EQ(bitmap_make_file_name(kSlot, id, 0), QString());
}

TEST_F(PicturesTest, ExtractsAndRotatesPngAndJpeg)
{
    struct Case {
        const char* name;
        qint32 kind;
        QByteArray bytes;
    };
    // Lossy compression smears the colour border, so the JPEG needs some size: turned it is 16 by
    // 32 with the border at row 16, and the pixels read below are in rows 0 and 31.
    const Case cases[] = {
        { "png", pictureKind_png, pngBytes(redBlue(2, 1)) },
        { "jpeg", pictureKind_jpg, *jpegEncode(redBlue(32, 16), 95) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 bibID = addPicture(c.kind, c.bytes);
        const QString plain = bitmap_extract_file(false, bibID, 0);
        ASSERT_FALSE(plain.isEmpty());
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The whole file must match, so angle 0 has to hand out the stored bytes without encoding
        // them again.
        EXPECT_EQ(file.readAll(), c.bytes);

        // A quarter turn counter-clockwise: the right half comes up on top.
        const QString turned = bitmap_extract_file(false, bibID, 90);
        ASSERT_TRUE(turned.endsWith(QStringLiteral("-90") + plain.right(4)));
        QFile turnedFile(turned);
        ASSERT_TRUE(turnedFile.open(QIODevice::ReadOnly));
        const QByteArray bytes = turnedFile.readAll();
        const QImage image = c.kind == pictureKind_jpg ? *jpegDecode(bytes) : QImage::fromData(bytes, "PNG");
        const QImage source = c.kind == pictureKind_jpg ? redBlue(32, 16) : redBlue(2, 1);
        ASSERT_EQ(image.size(), source.size().transposed());
        EXPECT_TRUE(isBlue(image.pixelColor(image.width() / 2, 0)));
        EXPECT_TRUE(isRed(image.pixelColor(image.width() / 2, image.height() - 1)));
    }
}

TEST_F(PicturesTest, ExistingFileIsKeptUnlessOverwritten)
{
    const QByteArray png = pngBytes(redBlue(2, 1));
    const qint32 bibID = addPicture(pictureKind_png, png);
    const QString name = bitmap_make_file_name(kSlot, bibID_get_record(bibID), 0);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("stale");
    file.close();
    // The first argument says whether to overwrite. With false an existing file counts as success,
    // even though its content here is no picture.
    EXPECT_EQ(bitmap_extract_file(false, bibID, 0), name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("stale"));
    file.close();
    EXPECT_EQ(bitmap_extract_file(true, bibID, 0), name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), png);
}

TEST_F(PicturesTest, DamagedPictureWritesNoFile)
{
    const QByteArray png = pngBytes(redBlue(2, 1));
    const qint32 bibID = addPicture(pictureKind_png, png);
    const qint32 id = bibID_get_record(bibID);
    const QString name = bitmap_make_file_name(kSlot, id, 0);
    symbib_slot& s = symbibSlot(kSlot);

    // The size in the index says more bytes than the stream holds.
    s.index[size_t(id)].start_E1[5] = qint32(s.stream.size());
    EXPECT_EQ(bitmap_extract_file(true, bibID, 0), QString());
    EXPECT_FALSE(QFile::exists(name));

    // The end mark after the picture is damaged.
    s.index[size_t(id)].start_E1[5] = qint32(png.size());
    s.stream[s.stream.size() - 1] = 0;
    EXPECT_EQ(bitmap_extract_file(true, bibID, 0), QString());
    EXPECT_FALSE(QFile::exists(name));

    // A picture that does not decode cannot be rotated: no rotated file stays.
    s.stream[s.stream.size() - 1] = char(96);
    s.stream[s.stream.size() - 2 - png.size()] = 0; // the PNG signature
    const QString turned = bitmap_make_file_name(kSlot, id, 180);
    EXPECT_EQ(bitmap_extract_file(true, bibID, 180), QString());
    EXPECT_FALSE(QFile::exists(turned));
}

TEST(JpegCodec, RejectsDamagedData)
{
    const QByteArray good = *jpegEncode(redBlue(16, 16));
    // The cut-off JPEG starts correctly, so a check of the first bytes alone would let it through.
    const QByteArray cases[] = { QByteArray(), QByteArray("not a jpeg"), good.left(20) };
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(jpegDecode(bytes).has_value());
    // Decoding the uncut data shows that the refusals above are due to the damage, not to a
    // decoder that refuses everything.
    ASSERT_TRUE(jpegDecode(good).has_value());
    EXPECT_EQ(jpegDecode(good)->size(), QSize(16, 16));
}

TEST_F(PicturesTest, AMissingTemporaryFolderIsMadeOnFirstUse)
{
    // A fresh program folder has no temporary folder yet.
    programSettings().tempFolder = dir.path() + QStringLiteral("/Temp/");
    const QByteArray png = pngBytes(redBlue(2, 1));
    const qint32 bibID = addPicture(pictureKind_png, png);
    const QString name = bitmap_extract_file(false, bibID, 0);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(name.startsWith(programSettings().tempFolder));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), png);
}
