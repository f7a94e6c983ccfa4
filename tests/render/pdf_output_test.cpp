// Tests of the PDF back end: page sizes, connected line paths, texts, the picture table,
// links only to exported pages, outlines; the written file is checked with qpdf and
// pdftotext where they are installed.
#include "render/pdf_output.h"
#include "render/shape_primitives.h"
#include "support/external_tools.h"

#include <QFile>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

constexpr int kA3Width = 4200000; // 420 mm in world units
constexpr int kA3Height = 2970000;

// The decompressed content of a saved document (qpdf's QDF form); empty without qpdf.
QString uncompressed(const QString& path, const QTemporaryDir& dir)
{
    const QString qdf = dir.filePath("qdf.pdf");
    if (!runTool("qpdf", { "--qdf", "--object-streams=disable", path, qdf }).ran)
        return {};
    QFile file(qdf);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

TEST(PdfOutputTest, PageSizeInPoints)
{
    struct Case {
        const char* name;
        int width, height;
        long double layoutScale;
    };
    const Case cases[] = {
        { "A3 landscape", kA3Width, kA3Height, 1 },
        { "layout page at scale 1:2", 2 * kA3Width, 2 * kA3Height, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdfDocument pdf;
        PdfOutput out(pdf, false);
        out.newPage(c.width, c.height, c.layoutScale);
        EXPECT_EQ(pdf.pageWidth(), 1191);
        EXPECT_EQ(pdf.pageHeight(), 842);
        // Device (0, 0) is the page's top left corner; PDF's y axis points up.
        EXPECT_DOUBLE_EQ(out.pointX(0), 0);
        EXPECT_NEAR(out.pointY(0), 842, 0.5);
    }
}

TEST(PdfOutputTest, ConnectedLinesFormOnePathAndAFilledArrowheadIsFilled)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("paths.pdf");
    PdfDocument pdf;
    PdfOutput out(pdf, false);
    out.newPage(kA3Width, kA3Height);
    out.line(100000, 100000, 500000, 100000);
    out.line(500000, 100000, 500000, 900000); // continues the path
    out.line(600000, 600000, 700000, 600000); // starts a second path
    draw_filled_arrowhead(out, 1000000, 1000000, 1100000, 1050000);
    EXPECT_EQ(out.finish(), 0);
    ASSERT_TRUE(pdf.save(path));
    const QString content = uncompressed(path, dir);
    if (content.isEmpty())
        FAIL() << "qpdf is not installed (tools/setup.sh installs it): content not read";
    EXPECT_EQ(content.count(QStringLiteral(" m\n")), 3);
    EXPECT_EQ(content.count(QStringLiteral(" l\n")), 5);
    EXPECT_EQ(content.count(QStringLiteral("\nS\n")), 2);
    EXPECT_EQ(content.count(QStringLiteral("\nb\n")), 1);
}

TEST(PdfOutputTest, ExportOfTwoPagesWithTextsPictureOutlinesAndLinksIsValid)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("logo.png");
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(qRgb(10, 120, 10));
    ASSERT_TRUE(image.save(picture));
    const QString path = dir.filePath("export.pdf");

    PdfDocument pdf(true);
    PdfOutput out(pdf, true);
    out.setFont("Tahoma");
    for (int page = 1; page <= 2; ++page) {
        out.newPage(kA3Width, kA3Height);
        out.addPageBookmark(page, 0, 0);
        out.addOutline(QStringLiteral("Page %1").arg(page), page);
        out.line(0, 0, kA3Width, kA3Height);
        out.text(50000, 0, QStringLiteral("First line\u00a4Second line"), 1000000, 1000000, 7);
        // A text whose font size rounds to a point or less is left out.
        out.text(3, 0, QStringLiteral("Invisible"), 1000000, 2000000, 1);
        EXPECT_TRUE(out.registerImage("logo", picture));
        out.drawImage("logo", 2000000, 1000000, 400000, 200000, 0);
        out.addTextLink(50000, 0, QStringLiteral("To page 2"), 1000000, 1500000, 1, 2, 0, 0);
        out.addTextLink(50000, 0, QStringLiteral("To page 9"), 1000000, 1700000, 1, 9, 0, 0);
        out.text(50000, 0, QStringLiteral("To page 2"), 1000000, 1500000, 1);
    }
    // Page 2 exists for both pages' links; page 9 is not part of the export.
    EXPECT_EQ(out.finish(), 2);
    ASSERT_TRUE(pdf.save(path));

    const ToolRun check = runTool("qpdf", { "--check", path });
    if (!check.ran)
        FAIL() << "qpdf is not installed (tools/setup.sh installs it): PDF not checked";
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_FALSE(check.output.contains("WARNING", Qt::CaseInsensitive)) << check.output.toStdString();
    // Each line of text is one text object of its own, with nothing written around it.
    const QString content = uncompressed(path, dir);
    EXPECT_EQ(content.count(QRegularExpression(QStringLiteral("(^|\\n)BT\\n"))), 6);
    EXPECT_EQ(content.count(QRegularExpression(QStringLiteral("(^|\\n)ET\\n"))), 6);
    const ToolRun json = runTool("qpdf", { "--json", "--json-key=outlines", path });
    EXPECT_TRUE(json.output.contains("Page 1")) << json.output.toStdString();
    EXPECT_TRUE(json.output.contains("Page 2")) << json.output.toStdString();

    const ToolRun text = runTool("pdftotext", { "-layout", path, "-" });
    if (!text.ran)
        FAIL() << "pdftotext is not installed (tools/setup.sh installs it): text not checked";
    const QString words = text.output;
    EXPECT_EQ(words.count("First line"), 2) << words.toStdString();
    EXPECT_LT(words.indexOf("First line"), words.indexOf("Second line"));
    EXPECT_FALSE(words.contains("Invisible"));
}

TEST(PdfOutputTest, JustifiedBottomTextEndsOnItsAnchor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("anchor.pdf");
    PdfDocument pdf;
    PdfOutput out(pdf, false);
    out.setFont("Tahoma");
    out.newPage(kA3Width, kA3Height);
    // 5 mm capitals, justified bottom left: the last line's baseline lies on the anchor.
    out.text(50000, 0, QStringLiteral("TOP\u00a4BOTTOM"), 1000000, 1000000, 7);
    out.finish();
    ASSERT_TRUE(pdf.save(path));
    const ToolRun box = runTool("pdftotext", { "-bbox", path, "-" });
    if (!box.ran)
        FAIL() << "pdftotext is not installed (tools/setup.sh installs it): not measured";
    // -bbox gives each word's box in points from the page's top left.
    const auto word = [&](const QString& text) {
        const QRegularExpression re(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">%1<")
                .arg(text));
        const auto m = re.match(box.output);
        return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
                            : QRectF();
    };
    const QRectF top = word("TOP");
    const QRectF bottom = word("BOTTOM");
    ASSERT_FALSE(bottom.isNull()) << box.output.toStdString();
    const double scale = 1191.0 / kA3Width;
    const double anchor = 1000000 * scale;
    const double capital = 50000 * scale;
    EXPECT_NEAR(bottom.left(), anchor, 1.0);
    // The box reaches from the font's ascent to its descent around the baseline.
    EXPECT_GT(bottom.bottom(), anchor);
    EXPECT_LT(bottom.bottom(), anchor + 0.5 * capital);
    EXPECT_LT(bottom.top(), anchor - capital);
    EXPECT_NEAR(bottom.top() - top.top(), 1.5 * capital, 0.5);
}

TEST(PdfOutputTest, PictureTableGrowsBeyondAThousandPictures)
{
    QTemporaryDir dir;
    PdfDocument pdf;
    PdfOutput out(pdf, false);
    out.newPage(kA3Width, kA3Height);
    constexpr int kPictures = 1100;
    QImage image(1, 1, QImage::Format_RGB32);
    for (int i = 0; i < kPictures; ++i) {
        image.fill(qRgb(i % 256, i / 256, 0));
        const QString path = dir.filePath(QStringLiteral("p%1.bmp").arg(i));
        ASSERT_TRUE(image.save(path));
        ASSERT_TRUE(out.registerImage(QStringLiteral("$%1").arg(i), path)) << i;
    }
    EXPECT_TRUE(out.hasImage("$0"));
    EXPECT_TRUE(out.hasImage(QStringLiteral("$%1").arg(kPictures - 1)));
    // Registering the same key again is no new image; a file of another kind is none.
    EXPECT_TRUE(out.registerImage("$0", dir.filePath("p0.bmp")));
    const QString other = dir.filePath("notes.txt");
    QFile(other).open(QIODevice::WriteOnly);
    EXPECT_FALSE(out.registerImage("notes", other));
    EXPECT_FALSE(out.hasImage("notes"));
}

TEST(PdfOutputTest, BookmarkNames)
{
    EXPECT_EQ(PdfOutput::bookmarkName(12, 0, 0), "S12");
    EXPECT_EQ(PdfOutput::bookmarkName(40, 3, 2), "S40-3-2");
    EXPECT_EQ(PdfOutput::bookmarkName(40, -1, 2), "S40-2");
}

} // namespace
