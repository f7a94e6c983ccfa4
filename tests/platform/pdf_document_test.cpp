// Tests of PdfDocument: a document of two pages with paths, a text, pictures, an outline and a
// link is a valid PDF (checked with qpdf and pdftotext where installed); saving never leaves
// a broken file in place of the previous one.
#include "platform/files.h"
#include "platform/pdf_document.h"
#include "support/external_tools.h"
#include "support/resident_memory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace
{

QByteArray jpegBytes()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two A4 pages: lines, a filled triangle, a text, two pictures, page destinations, a link
// from page 1 to page 2 and an outline of both pages.
void fillSample(PdfDocument& pdf)
{
    pdf.setInfo({ "Title", "Subject", "Author", "Keywords", "Quelt", QDateTime::currentDateTime() });
    ASSERT_EQ(pdf.addPage(595, 842), 0);
    pdf.addNamedDestination("S1", 0);
    pdf.setLineWidth(0.5);
    pdf.moveTo(10, 10);
    pdf.lineTo(100, 10);
    pdf.lineTo(100, 100);
    pdf.stroke();
    pdf.moveTo(200, 200);
    pdf.lineTo(220, 210);
    pdf.lineTo(220, 190);
    pdf.closeFillStroke();
    ASSERT_TRUE(pdf.setFont("Tahoma"));
    pdf.text(50, 700, 12, 0, QStringLiteral("Motor M1 \u00e5\u00e4\u00f6"));
    pdf.text(300, 300, 10, 90, QStringLiteral("Turned"));
    const PdfImage jpeg = pdf.addJpeg(jpegBytes());
    ASSERT_GE(jpeg.id, 0);
    EXPECT_EQ(jpeg.pixelWidth, 8);
    EXPECT_EQ(jpeg.pixelHeight, 6);
    pdf.drawImage(jpeg, 300, 500, 80, 60);
    QImage rgb(4, 4, QImage::Format_ARGB32);
    rgb.fill(qRgb(0, 0, 255));
    const PdfImage raw = pdf.addImage(rgb);
    ASSERT_GE(raw.id, 0);
    pdf.drawImage(raw, 400, 500, 40, 40);
    ASSERT_EQ(pdf.addPage(842, 595), 1);
    pdf.addNamedDestination("S2", 1);
    pdf.moveTo(0, 0);
    pdf.lineTo(842, 595);
    pdf.stroke();
    EXPECT_TRUE(pdf.addLink(0, 50, 690, 150, 705, "S2"));
    const int first = pdf.addOutline("Page 1", 0);
    EXPECT_GE(first, 0);
    EXPECT_GE(pdf.addOutline("Page 2", 1, first), 0);
}

TEST(PdfDocumentTest, SampleDocumentIsValidAndHoldsItsText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sample.pdf");
    PdfDocument pdf(true);
    fillSample(pdf);
    ASSERT_TRUE(pdf.save(path));
    EXPECT_FALSE(pdf.failed());
    const QByteArray written = readAll(path);
    EXPECT_TRUE(written.startsWith("%PDF-"));
    // The pages' names are the document's named destinations, in sorted order.
    EXPECT_TRUE(written.contains("/Dests"));
    EXPECT_LT(written.indexOf("(S1)"), written.indexOf("(S2)"));
    EXPECT_GE(written.indexOf("(S1)"), 0);

    const ToolRun check = runTool("qpdf", { "--check", path });
    if (!check.ran)
        FAIL() << "qpdf is not installed (tools/setup.sh installs it): PDF not checked";
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_FALSE(check.output.contains("WARNING", Qt::CaseInsensitive)) << check.output.toStdString();
    const ToolRun pages = runTool("qpdf", { "--show-npages", path });
    EXPECT_EQ(pages.output.trimmed(), "2");

    const ToolRun text = runTool("pdftotext", { path, "-" });
    if (!text.ran)
        FAIL() << "pdftotext is not installed (tools/setup.sh installs it): text not checked";
    EXPECT_TRUE(text.output.contains(QStringLiteral("Motor M1 \u00e5\u00e4\u00f6")))
        << text.output.toStdString();
}

TEST(PdfDocumentTest, LinkToAPageThatIsNotInTheDocumentIsRefused)
{
    PdfDocument pdf;
    pdf.addPage(100, 100);
    pdf.addNamedDestination("S1", 0);
    pdf.addNamedDestination("S7", 3); // no fourth page: not a destination
    EXPECT_TRUE(pdf.hasDestination("S1"));
    EXPECT_FALSE(pdf.hasDestination("S7"));
    EXPECT_FALSE(pdf.addLink(0, 0, 0, 10, 10, "S7"));
    EXPECT_FALSE(pdf.addLink(5, 0, 0, 10, 10, "S1"));
    EXPECT_TRUE(pdf.addLink(0, 0, 0, 10, 10, "S1"));
    EXPECT_EQ(pdf.addOutline("Nowhere", 2), -1);
}

TEST(PdfDocumentTest, LinksOutlinesAndNamesOfAPageShareItsDestination)
{
    // Page 2 is the target of three links, an outline entry and a name; page 1 of an outline
    // entry alone: each page's destination is written once.
    PdfDocument pdf(true);
    ASSERT_EQ(pdf.addPage(100, 100), 0);
    ASSERT_EQ(pdf.addPage(100, 100), 1);
    pdf.addNamedDestination("S2", 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pdf.addLink(0, 10 * i, 0, 10 * i + 5, 5, "S2"));
    EXPECT_GE(pdf.addOutline("Page 1", 0), 0);
    EXPECT_GE(pdf.addOutline("Page 2", 1), 0);
    const QByteArray written = pdf.bytes();
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written.count("/Fit"), 2);
    EXPECT_EQ(written.count("/Subtype /Link"), 3);
}

// A link is an annotation of its page (listed in the page's /Annots, pointing back to it) that
// leads to its target page's destination, has no border, and keeps its rectangle's bottom below
// its top whichever way it was given.
TEST(PdfDocumentTest, ALinkIsAnAnnotationOfItsPageLeadingToTheTargetPage)
{
    PdfDocument pdf;
    ASSERT_EQ(pdf.addPage(842, 595), 0);
    ASSERT_EQ(pdf.addPage(842, 595), 1);
    pdf.addNamedDestination("S2", 1);
    EXPECT_TRUE(pdf.addLink(0, 50.25, 705.5, 150, 690, "S2"));
    const QString written = QString::fromLatin1(pdf.bytes());
    const QRegularExpressionMatch link = QRegularExpression(
        QStringLiteral(
            R"((\d+) 0 obj\s*<<\s*/Rect \[ 50\.25 690 150 705\.5 \]\s*/Type /Annot\s*/Subtype /Link\s*)"
            R"(/Dest (\d+) 0 R\s*/P (\d+) 0 R\s*/Border \[ 0 0 0 \]\s*>>)"))
                                             .match(written);
    ASSERT_TRUE(link.hasMatch()) << written.toStdString();
    const QRegularExpressionMatch kids
        = QRegularExpression(QStringLiteral(R"(/Kids \[ (\d+) 0 R (\d+) 0 R \])")).match(written);
    ASSERT_TRUE(kids.hasMatch());
    EXPECT_EQ(link.captured(3), kids.captured(1));
    EXPECT_TRUE(written.contains(
        QStringLiteral("%1 0 obj\n[ %2 0 R /Fit ]").arg(link.captured(2), kids.captured(2))));
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"((?s)%1 0 obj\s*<<(?:(?!endobj).)*/Annots \[ %2 0 R \])")
                                       .arg(link.captured(3), link.captured(1)))
                    .match(written)
                    .hasMatch());
    EXPECT_FALSE(pdf.failed());
}

TEST(PdfDocumentTest, FailedSaveKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.pdf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("previous");
    }
    struct Case {
        const char* name;
        QString target;
        bool withPage;
    };
    const Case cases[] = {
        { "a document without pages", path, false },
        { "a folder that does not exist", dir.filePath("missing/kept.pdf"), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdfDocument pdf;
        if (c.withPage)
            pdf.addPage(100, 100);
        EXPECT_FALSE(pdf.save(c.target));
        EXPECT_EQ(readAll(path), "previous");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "kept.pdf" });
}

TEST(PdfDocumentTest, EachPageOfAManyPageDocumentHoldsOnlyWhatWasDrawnOnIt)
{
    // More pages than pages compressed at once, so that later pages are written into the room
    // of earlier ones.
    const int pageCount = 3 * int(std::max(1u, std::thread::hardware_concurrency())) + 2;
    QTemporaryDir dir;
    const QString path = dir.filePath("pages.pdf");
    PdfDocument pdf;
    for (int i = 1; i <= pageCount; ++i) {
        ASSERT_EQ(pdf.addPage(300, 200), i - 1);
        ASSERT_TRUE(pdf.setFont("Tahoma"));
        // Earlier pages hold more than later ones, so a page written into an earlier page's
        // room would show what was left there.
        for (int line = 0; line < pageCount - i + 1; ++line)
            pdf.text(20, 180 - 4 * line, 3, 0, QStringLiteral("Page %1").arg(i));
    }
    ASSERT_TRUE(pdf.save(path));
    const ToolRun text = runTool("pdftotext", { path, "-" });
    if (!text.ran)
        FAIL() << "pdftotext is not installed (tools/setup.sh installs it): text not checked";
    const QStringList pages = text.output.split(QChar('\f'));
    ASSERT_GE(pages.size(), pageCount);
    for (int i = 1; i <= pageCount; ++i) {
        SCOPED_TRACE(i);
        const QStringList lines = pages[i - 1].split(QChar('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(lines.size(), pageCount - i + 1);
        EXPECT_EQ(lines.count(QStringLiteral("Page %1").arg(i)), lines.size());
    }
}

TEST(PdfDocumentTest, DamagedJpegIsLeftOutAndTheDocumentStaysSound)
{
    PdfDocument pdf;
    pdf.addPage(100, 100);
    EXPECT_EQ(pdf.addJpeg(QByteArray("\xff\xd8 not a picture", 17)).id, -1);
    EXPECT_FALSE(pdf.failed());
    EXPECT_FALSE(pdf.bytes().isEmpty());
}

// A large document goes into its file as it is written: saving it never holds the whole file in
// memory beside the pages it is made of.
TEST(PdfDocumentTest, SavingALargeDocumentDoesNotHoldTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.pdf");
    PdfDocument pdf(false);
    // Lines between random points: content that compresses little, some 16 MB of file.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0, 800);
    for (int page = 0; page < 60; ++page) {
        ASSERT_EQ(pdf.addPage(842, 595), page);
        for (int line = 0; line < 20000; ++line) {
            pdf.moveTo(coordinate(random), coordinate(random));
            pdf.lineTo(coordinate(random), coordinate(random));
            pdf.stroke();
        }
    }
    if (!resetPeakResidentMemory())
        GTEST_SKIP() << "the system does not let the peak of resident memory be reset";
    const double before = residentKilobytes();
    ASSERT_TRUE(pdf.save(path));
    const double peak = peakResidentKilobytes();
    const double fileKilobytes = double(QFileInfo(path).size()) / 1024;
    ASSERT_GT(fileKilobytes, 8 * 1024);
    EXPECT_LT(peak - before, fileKilobytes / 2) << "file " << fileKilobytes << " kB";
}

// Saving tells its caller of each step up to the file's end, so that a long save keeps a progress
// window alive: each page still being compressed when the save starts, then each piece of the
// file written and pushed to disk, the last call seeing the whole file written, so that only a
// flush of little left remains after it.
TEST(PdfDocumentTest, SavingTellsOfEachStepUpToTheFilesEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.pdf"));
    // Noise does not compress: some 3 MB of picture, and pages of lines between random points.
    QImage noise(1024, 1024, QImage::Format_RGB888);
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y)
        std::generate_n(noise.scanLine(y), noise.bytesPerLine(), [&random] { return uchar(random()); });
    PdfDocument pdf;
    pdf.addPage(842, 595);
    pdf.drawImage(pdf.addImage(noise), 0, 0, 842, 595);
    constexpr int kPages = 20;
    std::uniform_real_distribution<double> coordinate(0, 800);
    for (int page = 1; page < kPages; ++page) {
        pdf.addPage(842, 595);
        for (int line = 0; line < 2000; ++line) {
            pdf.moveTo(coordinate(random), coordinate(random));
            pdf.lineTo(coordinate(random), coordinate(random));
            pdf.stroke();
        }
    }
    // The bytes of the temporary file the document is written into, at each call.
    const QDir folder(dir.path());
    std::vector<qint64> seen;
    ASSERT_TRUE(pdf.save(path, nullptr, [&] {
        const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(files.size(), 1);
        seen.push_back(files.front().size());
    }));
    const qint64 size = QFileInfo(path).size();
    ASSERT_GE(size, 2 << 20);
    // As many pages are compressed at once as the machine has cores.
    const auto beforeTheFirstByte = int(std::count(seen.begin(), seen.end(), 0));
    EXPECT_EQ(beforeTheFirstByte, std::min(kPages, std::max(1, QThread::idealThreadCount())));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), size);
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i] - seen[i - 1], kFileWritePieceBytes) << "call " << i;
}

} // namespace
