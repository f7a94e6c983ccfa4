// The pictures of the connection-graphic tools: the ribbon button of each kind and the chooser's
// button show the shape that the kind places, with a stroke towards each of its connection ends
// and none where it has no end.
#include "editor/object_operations.h"
#include "ui/dialogs/conn_form.h"
#include "ui/shell/shell_pictures.h"

#include <QImage>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

namespace
{

// Whether the picture has ink within a pixel of (x, y).
bool inkNear(const QImage& image, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (qAlpha(image.pixel(x + dx, y + dy)) > 0)
                return true;
    return false;
}

QImage imageOf(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(ConnectionPictures, EachKindShowsAStrokeTowardsEachOfItsEndsOnly)
{
    // The edge points of the directions up (120), right (121), down (122) and left (123).
    const QPoint edge[] = { { 8, 2 }, { 14, 8 }, { 8, 14 }, { 2, 8 } };
    for (int kind = 32; kind <= 51; ++kind) {
        SCOPED_TRACE(kind);
        const QImage picture = imageOf(ribbonPicture(QStringLiteral("insert_C%1").arg(kind)));
        bool hasEnd[4] = {};
        for (const ConnectionEnd& end : connection_ends(kind))
            hasEnd[end.typ - 120] = true;
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(inkNear(picture, edge[d].x(), edge[d].y()), hasEnd[d]) << "direction " << 120 + d;
    }
}

TEST(ConnectionPictures, TheRibbonAndTheChooserShowOneDistinctPicturePerKind)
{
    TconnForm& chooser = connForm();
    std::set<QByteArray> seen;
    const QImage choosersOwn = imageOf(ribbonPicture(QStringLiteral("insert_Cxx")));
    for (int kind = 32; kind <= 52; ++kind) {
        SCOPED_TRACE(kind);
        const QImage ribbon = imageOf(ribbonPicture(QStringLiteral("insert_C%1").arg(kind)));
        EXPECT_EQ(imageOf(chooser.button(kind)->icon().pixmap(16, 16)), ribbon);
        EXPECT_NE(ribbon, choosersOwn);
        seen.insert(QByteArray(reinterpret_cast<const char*>(ribbon.constBits()), int(ribbon.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 21U);
}
