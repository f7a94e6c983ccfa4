// Tests of the graphic element dialog's and the picture dialog's rules: what OK stores for
// each element type, the computed value, and the picture file chosen from the folder.
#include "editor/graphic_object_edit.h"
#include "editor/page_pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QString typeItem(int typ)
{
    return QString::number(typ) + QStringLiteral(". element");
}

TEST(GfxEgenskaperModelTest, OkStoresThePointsAsEachTypeKeepsThem)
{
    struct Case {
        const char* name;
        int typ;
        std::array<double, 6> points; // millimetres as entered
        std::array<qint32, 6> stored; // world units after OK
    };
    const Case cases[] = {
        { "a rectangle's corners are ordered", 1, { 30, 20, 10, 5, 7, 7 },
            { 100000, 50000, 300000, 200000, 0, 0 } },
        { "an ellipse's radii become its second point", 3, { 50, 50, 10, 5, 0, 0 },
            { 500000, 500000, 600000, 550000, 0, 0 } },
        { "an arrow's end becomes absolute", 7, { 10, 10, -5, 5, 0, 0 },
            { 100000, 100000, 50000, 150000, 0, 0 } },
        { "five decimals round to the nearest unit", 2, { 1.00006, 0, 2.00004, 0, 0, 0 },
            { 10001, 0, 20000, 0, 0, 0 } },
        { "an arc keeps its third point", 18, { 0, 0, 1, 1, 3, 4 }, { 0, 0, 10000, 10000, 30000, 40000 } },
    };
    for (const Case& c : cases) {
        TgfxEgenskaperModel d;
        ASSERT_TRUE(d.accept(c.points, typeItem(c.typ), 0, 0, true)) << c.name;
        EXPECT_EQ(d.res_typ, c.typ) << c.name;
        const std::array<qint32, 6> got { d.res_x1, d.res_y1, d.res_x2, d.res_y2, d.res_x3, d.res_y3 };
        EXPECT_EQ(got, c.stored) << c.name;
    }
    TgfxEgenskaperModel d;
    EXPECT_FALSE(d.accept({}, QStringLiteral("4. unknown"), 0, 0, true));
}

TEST(GfxEgenskaperModelTest, TheComputedValueAndTheLineTypeAndDipChoices)
{
    EXPECT_DOUBLE_EQ(TgfxEgenskaperModel::computed_value(18, { 0, 0, 9, 9, 3, 4 }), 5.0);
    EXPECT_DOUBLE_EQ(TgfxEgenskaperModel::computed_value(8, { 0, 0, 6, 8, 0, 0 }), 10.0);
    EXPECT_LT(TgfxEgenskaperModel::computed_value(1, { 0, 0, 6, 8, 0, 0 }), 0);

    TgfxEgenskaperModel d;
    d.lineTypeItems = { QStringLiteral("0. Solid"), QStringLiteral("3. Dashed") };
    d.utseende = 2;
    d.dipItems = { QStringLiteral("0. None"), QStringLiteral("4. S1") };
    ASSERT_TRUE(d.accept({ 0, 0, 1, 1, 0, 0 }, typeItem(2), 1, 1, false));
    EXPECT_EQ(d.res_line_type, 3);
    EXPECT_EQ(d.res_filID, 4);
    EXPECT_EQ(d.res_refID, 1);
    // With no DIP switch chosen the element shows no state, whatever the buttons say.
    ASSERT_TRUE(d.accept({ 0, 0, 1, 1, 0, 0 }, typeItem(2), 1, 0, true));
    EXPECT_EQ(d.res_refID, 0);
}

TEST(EditBitmapModelTest, ThePictureIsChosenFromTheFolderByName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TeditBitmapModel d;
    d.folder = dir.path() + QStringLiteral("/");
    EXPECT_TRUE(d.files().isEmpty());
    EXPECT_TRUE(d.preselected(d.files()).isEmpty());
    for (const char* name : { "logo.png", "b.JPG", "a.bmp", "notes.txt" }) {
        QFile f(d.folder + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QStringList files = d.files();
    EXPECT_EQ(files,
        (QStringList { QStringLiteral("a.bmp"), QStringLiteral("b.JPG"), QStringLiteral("logo.png") }));
    d.bitmap_selected = QStringLiteral("logo.png");
    EXPECT_EQ(d.preselected(files), QStringLiteral("logo.png"));
    d.bitmap_selected = QStringLiteral("gone.png");
    EXPECT_EQ(d.preselected(files), QStringLiteral("a.bmp"));
    EXPECT_FALSE(d.accept(QString()));
    ASSERT_TRUE(d.accept(d.folder + QStringLiteral("logo.png")));
    EXPECT_EQ(d.bitmap_selected, QStringLiteral("logo.png"));
    // A file from another folder, even one whose name the folder holds, and a file of the folder
    // that is no picture are refused: the page could not draw them.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QFile outside(elsewhere.path() + QStringLiteral("/a.bmp"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    EXPECT_FALSE(d.accept(outside.fileName()));
    EXPECT_FALSE(d.accept(d.folder + QStringLiteral("notes.txt")));
    EXPECT_EQ(d.bitmap_selected, QStringLiteral("logo.png"));
}

} // namespace
