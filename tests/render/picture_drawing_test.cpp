// Tests of picture drawing: golden images of a picture in each quarter turn with its key
// colour, the fit rule, the fitted frame written back, and empty or undecodable pictures
// skipped.
#include "render/golden_image.h"
#include "render/picture_drawing.h"
#include "render/picture_folder.h"
#include "render/screen_output.h"

namespace
{

using Picture = std::vector<std::string>;

// A picture written as rows of '#' (ink), 'G' (key colour) and '.' (background).
QImage imageOf(const Picture& rows)
{
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[size_t(y)][size_t(x)];
            image.setPixel(x, y, c == '#' ? kGoldenInk : c == 'G' ? kPictureKeyColor : kGoldenBackground);
        }
    return image;
}

class PictureDrawingTest : public PictureFolderTest
{
protected:
    Picture drawOn(int w, int h, int i)
    {
        QImage image = blankImage(w, h);
        ScreenOutput out(image, kGoldenInk);
        draw_picture(out, i);
        return pictureOf(image);
    }
};

TEST_F(PictureDrawingTest, QuarterTurnsAboutTheAnchorWithTheKeyColourTransparent)
{
    // An L of ink with key-coloured corners; unturned the cached picture is drawn as it is
    // (the key shows), turned copies draw the key as transparent.
    ASSERT_TRUE(imageOf({ "##G", "#GG" }).save(picturePath(QStringLiteral("l.png"))));
    struct Case {
        int rot;
        Picture picture;
    };
    const Case cases[] = {
        { 0,
            { "........", "........", "........", "........", "....##?.", "....#??.", "........",
                "........" } },
        { 90,
            { "........", "........", "....#...", "....##..", "........", "........", "........",
                "........" } },
        { 180,
            { "........", "........", "...#....", "..##....", "........", "........", "........",
                "........" } },
        { 270,
            { "........", "........", "........", "........", "..##....", "...#....", "........",
                "........" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rot);
        clear_open_page_arrays();
        const int i = placePicture(QStringLiteral("l.png"), 4, 4, 3, 2, c.rot);
        EXPECT_EQ(drawOn(8, 8, i), c.picture);
    }
}

TEST_F(PictureDrawingTest, FitKeepsTheAspectWithTheSmallerRatio)
{
    struct Case {
        int bw, bh, fw, fh, width, height;
        bool widthRatio;
    };
    const Case cases[] = {
        { 200, 100, 50, 50, 50, 25, true },
        { 200, 100, 300, 100, 200, 100, false },
        { 100, 200, 100, 100, 50, 100, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bw << "x" << c.bh << " in " << c.fw << "x" << c.fh);
        const std::optional<PictureFit> fit = fit_picture(c.bw, c.bh, c.fw, c.fh);
        ASSERT_TRUE(fit);
        EXPECT_EQ(fit->width, c.width);
        EXPECT_EQ(fit->height, c.height);
        EXPECT_EQ(fit->widthRatio, c.widthRatio);
    }
}

TEST_F(PictureDrawingTest, EmptyPicturesAndFramesAreNeverDividedBy)
{
    struct Case {
        int bw, bh, fw, fh;
    };
    const Case cases[] = { { 0, 100, 50, 50 }, { 100, 0, 50, 50 }, { 0, 0, 50, 50 }, { 100, 100, 0, 50 },
        { 100, 100, 50, 0 }, { 1000, 1, 1, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bw << "x" << c.bh << " in " << c.fw << "x" << c.fh);
        EXPECT_FALSE(fit_picture(c.bw, c.bh, c.fw, c.fh));
    }
}

TEST_F(PictureDrawingTest, ZeroSizeAndUndecodablePicturesAreSkipped)
{
    ASSERT_TRUE(imageOf({ "##", "##" }).save(picturePath(QStringLiteral("ok.png"))));
    writeFile(QStringLiteral("broken.png"), "\x89PNG\r\n\x1a\n not a picture");
    writeFile(QStringLiteral("broken.jpg"), "\xff\xd8\xff garbage");
    writeFile(QStringLiteral("empty.bmp"), QByteArray());

    struct Case {
        const char* name;
        QString file;
        int w, h;
    };
    const Case cases[] = {
        { "frame of zero width", QStringLiteral("ok.png"), 0, 2 },
        { "frame of zero height", QStringLiteral("ok.png"), 2, 0 },
        { "undecodable PNG", QStringLiteral("broken.png"), 2, 2 },
        { "undecodable JPEG", QStringLiteral("broken.jpg"), 2, 2 },
        { "file of zero bytes", QStringLiteral("empty.bmp"), 2, 2 },
        { "missing file", QStringLiteral("none.png"), 2, 2 },
        { "name that leaves the picture folder", QStringLiteral("../Bitmap/ok.png"), 2, 2 },
    };
    const Picture nothing { "....", "....", "...." };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_open_page_arrays();
        const int i = placePicture(c.file, 1, 1, c.w, c.h, 0);
        EXPECT_EQ(drawOn(4, 3, i), nothing);
    }
    for (const int outside : { -1, 1001 }) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(drawOn(4, 3, outside), nothing);
    }
    // Only the good picture was ever cached.
    EXPECT_NE(find_bitmap_in_cache(QStringLiteral("ok.png")), 0);
    EXPECT_EQ(find_bitmap_in_cache(QStringLiteral("broken.png")), 0);
    EXPECT_EQ(find_bitmap_in_cache(QStringLiteral("broken.jpg")), 0);
    EXPECT_EQ(find_bitmap_in_cache(QStringLiteral("empty.bmp")), 0);
}

TEST_F(PictureDrawingTest, TheScreenWritesTheFittedFrameBack)
{
    // 4 x 2 pixels in a frame of 40 x 40 world units at 10 world units per pixel: the width
    // decides, the height becomes 2 pixels = 20 world units.
    ASSERT_TRUE(imageOf({ "####", "####" }).save(picturePath(QStringLiteral("wide.bmp"))));
    renderState().zoomFactor = 10;
    const int i = placePicture(QStringLiteral("wide.bmp"), 0, 0, 40, 40, 0);
    EXPECT_EQ(drawOn(6, 6, i), (Picture { "####..", "####..", "......", "......", "......", "......" }));
    EXPECT_EQ(doc().openPage.e_bmp[i].xVerkligSize, 40);
    EXPECT_EQ(doc().openPage.e_bmp[i].yVerkligSize, 20);
}

TEST_F(PictureDrawingTest, PrinterOutputsDrawOnTheSheetTurnedAQuarter)
{
    // The sheet turned: page point (x, y) lands at (sheet width - y, x), and the picture turns
    // clockwise with it.
    ASSERT_TRUE(imageOf({ "##G", "#GG" }).save(picturePath(QStringLiteral("l.png"))));
    RenderState& s = renderState();
    s.outputMode = outputMode_printer;
    s.printRotation = -90;
    s.printSheetWidth = 7;
    const int i = placePicture(QStringLiteral("l.png"), 1, 2, 3, 2, 0);
    // Rotation 0: left 7 - 2 - 2 = 3, top 1, 2 x 3; the key colour is not transparent on paper.
    EXPECT_EQ(drawOn(8, 5, i), (Picture { "........", "...##...", "...?#...", "...??...", "........" }));
}

} // namespace
