// Tests of the DXF back end: the redraw's lines and texts as entities, the text heights of
// layout pages, and a file that cannot be written reported as error 700.
#include "render/dxf_output.h"
#include "render/shape_primitives.h"
#include "support/recorded_messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Each test draws on this one page and compares exact text heights or entity counts.
const DxfPage kPage { 4200000, 2970000, 2970000, 25000, QStringLiteral("Tahoma") };

// The height written for the one MTEXT of a file.
QString writtenHeight(const DxfOutput& out)
{
    const QStringList lines = QString::fromLatin1(out.writer().bytes()).split("\r\n");
    const int at = lines.indexOf("AcDbMText");
    return at >= 0 ? lines.value(lines.indexOf("40", at) + 1) : QString();
}

TEST(DxfOutputTest, LayoutPageTextsAreScaledExceptTheFramesTexts)
{
    struct Case {
        const char* name;
        bool layoutPage;
        int typ;
        const char* height;
    };
    // The third constructor argument, 2, is the scale: 35000 becomes 70000 for typ 5 on a layout
    // page. Typ 900, 1 and 12 keep 35000 there, and so does typ 5 once the page is not a layout
    // page.
    const Case cases[] = {
        { "object text on a layout page", true, 5, "70000" },
        { "frame field text", true, 900, "35000" },
        { "page text kind 1", true, 1, "35000" },
        { "page text kind 12", true, 12, "35000" },
        { "object text on a circuit page", false, 5, "35000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh output per case keeps one MTEXT in the file, which writtenHeight relies on.
        DxfOutput out(kPage, c.layoutPage, 2);
        out.text(100000, 100000, 35000, 1, 0, c.typ, QStringLiteral("X1"));
        EXPECT_EQ(writtenHeight(out), c.height);
    }
}

TEST(DxfOutputTest, PrimitivesBecomeLinesAndPixelsAreLeftOut)
{
    DxfOutput out(kPage);
    out.line(0, 0, 100, 100);
    out.pixel(5, 5);
    draw_filled_arrowhead(out, 1000, 1000, 1100, 1050);
    // One entity comes from the line and none from the pixel, so the arrowhead accounts for the
    // other three.
    EXPECT_EQ(out.writer().entityCount(), 4);
}

TEST(DxfOutputTest, FileThatCannotBeWrittenIsReportedAsError700)
{
    QTemporaryDir dir;
    ScopedMessageWindows messages;
    DxfOutput out(kPage);
    out.line(0, 0, 100, 100);
    const QString good = dir.filePath("-A1-12.DXF");
    EXPECT_TRUE(out.save(good));
    EXPECT_TRUE(QFile::exists(good));
    EXPECT_TRUE(messages.errors.isEmpty());

    // The folder "missing" is never created inside the temporary directory, so the file cannot be
    // opened for writing.
    const QString bad = dir.filePath("missing/-A1-12.DXF");
    EXPECT_FALSE(out.save(bad));
    // The whole list is compared, so the failed save must report exactly once; the good save
    // before it left the list empty.
    EXPECT_EQ(messages.errors, QList<int> { 700 });
    EXPECT_EQ(errorMsg().text1, bad);
}

} // namespace
