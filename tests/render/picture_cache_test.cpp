// Tests of the picture cache: round-robin refilling of its five slots, pictures that cannot be
// loaded leaving it as it was, and the decoders per format.
#include "model/symbib_state.h"
#include "platform/jpeg_codec.h"
#include "render/picture_cache.h"
#include "render/picture_folder.h"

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

TEST_F(PictureCacheTest, TheSixthPictureReplacesTheFirstAndTheSeventhTheSecond)
{
    for (int n = 1; n <= 7; ++n) {
        const QString name = QStringLiteral("p%1.png").arg(n);
        writePicture(name, n);
        EXPECT_EQ(loadProjectPicture(name), (n - 1) % kBitmapCacheSlots + 1);
    }
    struct Case {
        const char* name;
        int slot;
        int width;
    };
    const Case cases[] = {
        { "p1.png", 0, 0 },
        { "p2.png", 0, 0 },
        { "p3.png", 3, 3 },
        { "p5.png", 5, 5 },
        { "p6.png", 1, 6 },
        { "p7.png", 2, 7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int slot = find_bitmap_in_cache(QString::fromLatin1(c.name));
        EXPECT_EQ(slot, c.slot);
        EXPECT_EQ(bitmap_cache_image(slot).width(), c.width);
    }
    clear_bitmap_cache();
    EXPECT_EQ(find_bitmap_in_cache(QStringLiteral("p6.png")), 0);
    EXPECT_TRUE(bitmap_cache_image(1).isNull());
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

} // namespace
