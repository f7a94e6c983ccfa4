// Tests of PdfContentStream against libharu itself: every operator the document draws with is
// written byte for byte as libharu's page operators write it, and every real as libharu's
// number writer writes it, so that pages look exactly as they did when libharu wrote them.
#include "platform/pdf_content.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <hpdf.h>
#include <hpdf_pages.h>
#include <hpdf_utils.h>

namespace
{

// writeReal returns the end of what it wrote, so subtracting the buffer's start gives the length
// and no terminating zero is needed.
QByteArray ourReal(float value)
{
    char buffer[32];
    return QByteArray(buffer, PdfContentStream::writeReal(buffer, value) - buffer);
}

// HPDF_FToA takes the last address it may use, not a size, and also returns the end of its text.
// Passing one less than the buffer's end keeps it within the array.
QByteArray libharuReal(float value)
{
    char buffer[HPDF_TMP_BUF_SIZ] = {};
    return QByteArray(buffer, HPDF_FToA(buffer, value, buffer + sizeof buffer - 1) - buffer);
}

// A page of a libharu document without compression, drawn by libharu's own operators.
class LibharuPage
{
public:
    // Without an error handler libharu records an error in the document and returns, so a refused
    // call shows up only through failed().
    LibharuPage()
        : m_doc(HPDF_New(nullptr, nullptr))
    {
        page = HPDF_AddPage(m_doc);
        font = HPDF_GetFont(m_doc, "Helvetica", "WinAnsiEncoding");
        // One RGB pixel of 8 bits a channel is exactly these three bytes. Their values never reach
        // the compared stream, which only refers to the picture by name.
        const HPDF_BYTE pixels[3] = { 10, 20, 30 };
        image = HPDF_LoadRawImageFromMem(m_doc, pixels, 1, 1, HPDF_CS_DEVICE_RGB, 8);
    }
    // The page, font and image belong to the document and go with it, so none of them may be used
    // after this.
    ~LibharuPage() { HPDF_Free(m_doc); }
    // A copy would hold the same document and free it a second time.
    LibharuPage(const LibharuPage&) = delete;
    LibharuPage& operator=(const LibharuPage&) = delete;

    // What the page's content stream holds.
    QByteArray content() const
    {
        HPDF_Stream stream = static_cast<HPDF_PageAttr>(page->attr)->stream;
        QByteArray bytes(qsizetype(HPDF_Stream_Size(stream)), Qt::Uninitialized);
        // Goes in as the room available and comes back as the number of bytes read, which is why
        // the array is resized to it afterwards.
        HPDF_UINT size = HPDF_UINT(bytes.size());
        // Reading continues from the stream's read position, so it is set to the start first.
        HPDF_Stream_Seek(stream, 0, HPDF_SEEK_SET);
        HPDF_Stream_Read(stream, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
        bytes.resize(size);
        return bytes;
    }
    bool failed() const { return HPDF_GetError(m_doc) != HPDF_OK; }

    HPDF_Page page = nullptr;
    HPDF_Font font = nullptr;
    HPDF_Image image = nullptr;

private:
    HPDF_Doc m_doc;
};

} // namespace

TEST(PdfContentStreamTest, RealsAreWrittenAsLibharuWritesThem)
{
    // Whole numbers, the rounding edges of the fifth decimal, tiny and negative values and
    // values beyond the limit, then a sweep over the range of page coordinates and sizes.
    std::vector<float> values = { 0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 0.000004f, 0.000005f, 0.000006f, -0.000004f,
        0.1f, 0.25f, 1.999995f, 1.999996f, 2.999997f, 9.72467f, 37.30042f, 806.35577f, 1190.55f, 32766.99999f,
        32767.0f, 32768.0f, 1e9f, -32767.0f, -40000.0f, 1e-20f, 123.456789f, 99999.5f };
    // A fixed seed gives the same values on every run, so a difference found once can be found
    // again.
    QRandomGenerator random(505);
    for (int i = 0; i < 200000; ++i) {
        // Gives -200 up to 2200; the next line gives -35000 up to 35000, crossing 32767 on both
        // sides.
        values.push_back(float(random.bounded(2400.0) - 200.0));
        values.push_back(float(random.bounded(70000.0) - 35000.0));
        values.push_back(float(random.bounded(1.0)));
        values.push_back(float(random.bounded(10000)) / 1000.0f); // coordinates of whole tenths of a point
    }
    int differing = 0;
    for (float value : values) {
        if (ourReal(value) == libharuReal(value))
            continue;
        // Only the first ten differences are printed, but all are counted, so the final check
        // still reports the total.
        if (++differing <= 10)
            ADD_FAILURE() << "value " << value << ": " << ourReal(value).constData() << " against "
                          << libharuReal(value).constData();
    }
    EXPECT_EQ(differing, 0);
}

TEST(PdfContentStreamTest, EveryOperatorIsWrittenAsLibharuWritesIt)
{
    // Each case draws the same thing twice, once per writer. std::function is needed because the
    // text case's lambdas capture locals, which a plain function pointer cannot hold.
    struct Case {
        const char* name;
        std::function<void(PdfContentStream&)> ours;
        std::function<void(LibharuPage&)> libharu;
    };
    // Holds no zero byte, since libharu takes it as a C string and would stop there. The three
    // bytes above 127 are single WinAnsi characters.
    const QByteArray text = QByteArray("Motor (M1) 50% \\ #/<>[]{} \xe5\xe4\xf6 ~");
    // Both the sine and the cosine of 45 degrees, so one value fills the whole rotation part of
    // the matrix.
    const float turn = 0.7071068f;
    const Case cases[] = {
        { "a line width and an open path stroked",
            [](PdfContentStream& c) {
                c.lineWidth(0.5f);
                c.moveTo(37.30042f, 813.44507f);
                c.lineTo(54.3147f, 813.44507f);
                // Far off the page on purpose: a negative and a very large coordinate must match
                // when written through an operator too.
                c.lineTo(-12.25f, 40000.0f);
                c.stroke();
            },
            [](LibharuPage& p) {
                HPDF_Page_SetLineWidth(p.page, 0.5f);
                HPDF_Page_MoveTo(p.page, 37.30042f, 813.44507f);
                HPDF_Page_LineTo(p.page, 54.3147f, 813.44507f);
                HPDF_Page_LineTo(p.page, -12.25f, 40000.0f);
                HPDF_Page_Stroke(p.page);
            } },
        { "a triangle closed, filled and stroked",
            [](PdfContentStream& c) {
                c.moveTo(34.4647f, 802.10217f);
                c.lineTo(31.62899f, 803.52008f);
                c.lineTo(31.62899f, 800.68433f);
                // Only two sides are drawn; closing the path adds the third, back to the starting
                // point.
                c.closeFillStroke();
            },
            [](LibharuPage& p) {
                HPDF_Page_MoveTo(p.page, 34.4647f, 802.10217f);
                HPDF_Page_LineTo(p.page, 31.62899f, 803.52008f);
                HPDF_Page_LineTo(p.page, 31.62899f, 800.68433f);
                HPDF_Page_ClosePathFillStroke(p.page);
            } },
        { "a turned text with characters to escape",
            [&](PdfContentStream& c) {
                c.beginText();
                c.fontAndSize("F1", 9.72467f);
                c.textMatrix(turn, turn, -turn, turn, 55.73256f, 806.35577f);
                c.showText(text);
                c.endText();
            },
            [&](LibharuPage& p) {
                // libharu accepts text operators only between begin and end, and showing text
                // needs a font set first, so the order matters.
                HPDF_Page_BeginText(p.page);
                HPDF_Page_SetFontAndSize(p.page, p.font, 9.72467f);
                HPDF_Page_SetTextMatrix(p.page, turn, turn, -turn, turn, 55.73256f, 806.35577f);
                HPDF_Page_ShowText(p.page, text.constData());
                HPDF_Page_EndText(p.page);
            } },
        { "a picture placed and scaled",
            [](PdfContentStream& c) { c.drawImage("X1", 300.5f, 500.25f, 80.125f, 60.0f); },
            [](LibharuPage& p) { HPDF_Page_DrawImage(p.page, p.image, 300.5f, 500.25f, 80.125f, 60.0f); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdfContentStream ours;
        c.ours(ours);
        // A new document for each case starts with default graphics state and resource names
        // counted from one, which is what makes the fixed "F1" and "X1" match.
        LibharuPage page;
        c.libharu(page);
        // Checked before comparing, because a call libharu refused would leave its stream
        // incomplete and the comparison meaningless.
        ASSERT_FALSE(page.failed());
        EXPECT_EQ(ours.bytes(), page.content());
    }
}
