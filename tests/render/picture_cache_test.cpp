// Tests of the picture cache: round-robin refilling of its five slots, pictures that cannot be
// loaded leaving it as it was, and the decoders per format.
#include "model/symbib_state.h"
#include "platform/jpeg_codec.h"
#include "render/picture_cache.h"
#include "render/picture_folder.h"

#include <QBuffer>
#include <QtEndian>
#include <zlib.h>

namespace
{

class PictureCacheTest : public PictureFolderTest
{
protected:
    // A picture of w x 1 pixels, so each file is told apart by its width.
    void writePicture(const QString& name, int w)
    {
        QImage image(w, 1, QImage::Format_RGB32);
        image.fill(0xff336699);
        ASSERT_TRUE(image.save(picturePath(name)));
    }

    int loadProjectPicture(const QString& name) { return load_project_bitmap_to_cache(placePicture(name)); }
};

// A PNG of 1 x 1 pixel whose header chunk (IHDR: width and height, 32 bits each, big-endian,
// right after the 8-byte signature and the chunk's length and type) claims `size`, with the
// chunk's check sum made to fit.
QByteArray pngClaiming(const QSize& size)
{
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(0xff808080);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
    char* chunk = bytes.data() + 12; // the type "IHDR", then 13 bytes of data, then the sum
    qToBigEndian<quint32>(quint32(size.width()), chunk + 4);
    qToBigEndian<quint32>(quint32(size.height()), chunk + 8);
    const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(chunk), 4 + 13);
    qToBigEndian<quint32>(quint32(sum), chunk + 4 + 13);
    return bytes;
}

TEST_F(PictureCacheTest, EveryPictureOfThePageKeepsItsOwnSlot)
{
    for (int n = 1; n <= 7; ++n) {
        const QString name = QStringLiteral("p%1.png").arg(n);
        writePicture(name, n);
        EXPECT_EQ(loadProjectPicture(name), n);
    }
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const int slot = find_bitmap_in_cache(QStringLiteral("p%1.png").arg(n));
        EXPECT_EQ(slot, n);
        EXPECT_EQ(bitmap_cache_image(slot).width(), n);
    }
    clear_bitmap_cache();
    EXPECT_EQ(find_bitmap_in_cache(QStringLiteral("p6.png")), 0);
    EXPECT_TRUE(bitmap_cache_image(1).isNull());
}

// A picture is decoded at the eighth of its size that still gives every pixel its frame shows:
// a JPEG straight at that size, other formats scaled after.
TEST_F(PictureCacheTest, APictureIsDecodedAtTheShareItsFrameShows)
{
    QImage source(800, 600, QImage::Format_RGB32);
    source.fill(0xff808080);
    writeFile(QStringLiteral("photo.jpg"), jpegEncode(source).value_or(QByteArray()));
    ASSERT_TRUE(source.save(picturePath(QStringLiteral("plan.png"))));
    struct Case {
        QSize frame;
        QSize held;
    };
    const Case cases[] = {
        { QSize(50, 50), QSize(100, 75) }, // 50 x 38 shown: an eighth
        { QSize(300, 300), QSize(300, 225) }, // 300 x 225 shown: three eighths
        { QSize(2000, 100), QSize(200, 150) }, // 133 x 100 shown: two eighths
        { QSize(1000, 1000), QSize(800, 600) }, // more than the picture: all of it
        { QSize(), QSize(800, 600) }, // no frame: all of it
    };
    for (const char* name : { "photo.jpg", "plan.png" }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name << " " << c.frame.width() << "x" << c.frame.height());
            clear_bitmap_cache();
            const int slot = load_file_to_bitmap_cache(
                picturePath(QString::fromLatin1(name)), QStringLiteral("k"), c.frame);
            EXPECT_EQ(bitmap_cache_image(slot).size(), c.held);
            EXPECT_EQ(bitmap_cache_full_size(slot), QSize(800, 600));
        }
    }
}

TEST_F(PictureCacheTest, AProjectPictureComesFromThePictureFolderOfTheProjectsFolder)
{
    // An opened project keeps its folder in the project setting; projectFolder then names the
    // project (folder and name), under which no picture folder lies.
    doc().projectFolder = doc().projectSetting.nuBibliotek + QStringLiteral("Pump");
    writePicture(QStringLiteral("motor.png"), 3);
    const int slot = loadProjectPicture(QStringLiteral("motor.png"));
    ASSERT_GT(slot, 0);
    EXPECT_EQ(bitmap_cache_image(slot).width(), 3);
}

TEST_F(PictureCacheTest, APictureThatCannotBeLoadedLeavesTheCacheAsItWas)
{
    writePicture(QStringLiteral("good.png"), 2);
    ASSERT_EQ(loadProjectPicture(QStringLiteral("good.png")), 1);
    writeFile(QStringLiteral("broken.bmp"), "BM but nothing else");
    for (const char* name : { "missing.png", "broken.bmp", "../good.png", "" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(loadProjectPicture(QString::fromLatin1(name)), 0);
    }
    writePicture(QStringLiteral("next.png"), 3);
    // The failures took no slot: the next picture goes to slot 2.
    EXPECT_EQ(loadProjectPicture(QStringLiteral("next.png")), 2);
    EXPECT_EQ(find_bitmap_in_cache(QStringLiteral("good.png")), 1);
}

TEST_F(PictureCacheTest, APictureObjectOpenInTheSymbolEditorIsAlwaysTheFirstSlot)
{
    writePicture(QStringLiteral("p.png"), 2);
    ASSERT_EQ(loadProjectPicture(QStringLiteral("p.png")), 1);
    struct Case {
        const char* name;
        const char* libraryPath;
        int objectType;
        int slot;
    };
    const Case cases[] = {
        { "picture object open in a library", "lib.qld", 199, 1 },
        { "symbol open in a library", "lib.qld", 140, 0 },
        { "no library open", "", 199, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openSymbibPath = QString::fromLatin1(c.libraryPath);
        openSymbibObjectType = c.objectType;
        EXPECT_EQ(find_bitmap_in_cache(QStringLiteral("$17")), c.slot);
    }
    openSymbibPath.clear();
    openSymbibObjectType = 0;
}

TEST_F(PictureCacheTest, JpegPngAndBmpDecodeTo32BitPictures)
{
    QImage source(4, 3, QImage::Format_RGB32);
    source.fill(0xff808080);
    const std::optional<QByteArray> jpeg = jpegEncode(source);
    ASSERT_TRUE(jpeg);
    writeFile(QStringLiteral("photo.JPG"), *jpeg);
    ASSERT_TRUE(source.save(picturePath(QStringLiteral("plan.png"))));
    ASSERT_TRUE(source.save(picturePath(QStringLiteral("plan.bmp"))));
    for (const char* name : { "photo.JPG", "plan.png", "plan.bmp" }) {
        SCOPED_TRACE(name);
        const QImage image = decode_picture_file(picturePath(QString::fromLatin1(name)));
        EXPECT_EQ(image.size(), QSize(4, 3));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
    }
}

// A picture is judged by the size its header claims before anything is decoded: a file of a
// few hundred bytes that claims 10,000 x 10,000 pixels is refused as too large, named once, and
// not tried again; a header of a picture under the bound whose data is missing is refused as
// unreadable as soon as the decoder reaches the data's end, never filled up to its claim.
TEST_F(PictureCacheTest, APictureIsJudgedByTheSizeItsHeaderClaimsAndItsDataMustBeThere)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        PictureFailure failure;
    };
    const Case cases[] = {
        { "lying.jpg", jpegClaiming(QSize(10000, 10000), true), PictureFailure::TooLarge },
        { "huge.jpg", jpegClaiming(QSize(10000, 10000), false), PictureFailure::TooLarge },
        { "lying.png", pngClaiming(QSize(10000, 10000)), PictureFailure::TooLarge },
        { "cut.jpg", jpegClaiming(QSize(2000, 2000), true), PictureFailure::NotRead },
        { "whole.jpg", jpegClaiming(QSize(16, 16), false), PictureFailure::None },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        EXPECT_LT(c.bytes.size(), 1000);
        const QString name = QString::fromLatin1(c.name);
        writeFile(name, c.bytes);
        PictureFailure failure = PictureFailure::NotRead;
        const QImage image = decode_picture_file(picturePath(name), &failure);
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(image.isNull(), c.failure != PictureFailure::None);
        EXPECT_EQ(loadProjectPicture(name) != 0, c.failure == PictureFailure::None);
        const QString refused = c.failure == PictureFailure::TooLarge ? picturePath(name) : QString();
        EXPECT_EQ(bitmap_cache_take_refusal(name), refused);
        EXPECT_EQ(bitmap_cache_take_refusal(name), QString()); // named once
    }
    // A refused picture is not read again under its name, even once its file is sound.
    writeFile(QStringLiteral("lying.jpg"), jpegClaiming(QSize(16, 16), false));
    EXPECT_EQ(loadProjectPicture(QStringLiteral("lying.jpg")), 0);
    clear_bitmap_cache();
    EXPECT_NE(loadProjectPicture(QStringLiteral("lying.jpg")), 0);
}

// The cache's pictures together take no more than its budget: of three large pictures on the
// open page, each under the bound of one picture, the third finds no room and is named once;
// once the open page shows only the second and the third, the first gives way to the third.
TEST_F(PictureCacheTest, ThePicturesHeldTogetherStayUnderTheCachesBudget)
{
    const QSize large(4800, 4800); // 88 MiB decoded
    ASSERT_LT(qint64(large.width()) * large.height() * 4, kPictureMaxBytes);
    ASSERT_GT(3 * qint64(large.width()) * large.height() * 4, kBitmapCacheMaxBytes);
    const QStringList names = { QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png") };
    const QByteArray bytes = blackPng(large);
    ASSERT_LT(bytes.size(), 1 << 20);
    for (const QString& name : names)
        writeFile(name, bytes);
    const auto held = [] {
        qint64 bytes = 0;
        for (int slot = 1; slot <= 10; ++slot)
            bytes += bitmap_cache_image(slot).sizeInBytes();
        return bytes;
    };
    const int a = loadProjectPicture(names[0]);
    const int b = loadProjectPicture(names[1]);
    EXPECT_EQ(bitmap_cache_image(a).size(), large);
    EXPECT_EQ(bitmap_cache_image(b).size(), large);
    EXPECT_EQ(loadProjectPicture(names[2]), 0);
    EXPECT_EQ(bitmap_cache_take_budget_refusal(), picturePath(names[2]));
    EXPECT_EQ(bitmap_cache_take_budget_refusal(), QString()); // named once
    EXPECT_LE(held(), kBitmapCacheMaxBytes);

    // Another page opens that shows the second and the third.
    clear_open_page_arrays();
    placePicture(names[1]);
    const int c = loadProjectPicture(names[2]);
    EXPECT_NE(c, 0);
    EXPECT_EQ(bitmap_cache_image(c).size(), large);
    EXPECT_EQ(find_bitmap_in_cache(names[0]), 0);
    EXPECT_EQ(find_bitmap_in_cache(names[1]), b);
    EXPECT_LE(held(), kBitmapCacheMaxBytes);
    // A small picture fits beside them.
    writePicture(QStringLiteral("small.png"), 10);
    EXPECT_NE(loadProjectPicture(QStringLiteral("small.png")), 0);
    EXPECT_EQ(find_bitmap_in_cache(names[2]), c);
}

} // namespace
