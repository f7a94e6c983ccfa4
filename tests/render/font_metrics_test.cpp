// The project font's metric tables: measured once and cached in their file, read back from it,
// rebuilt when it is damaged, looked up per text height, and line widths measured in ink.
#include "formats/font_metric_file.h"
#include "formats/line_ink_file.h"
#include "model/project_document.h"
#include "platform/fonts.h"
#include "render/font_metrics.h"
#include "render/output_modes.h"
#include "support/file_bytes.h"
#include "support/font_metric_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QtEndian>
#include <gtest/gtest.h>

namespace
{

// The project font's line ink file in the user's cache.
QString keptLinesFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/fontMetrics/")
        + lineInkFileName(kDefaultProjectFont);
}

// The stamp the line ink file `bytes` was written under: a count of UTF-16 units after the start
// magic number, and the units; empty when the file holds none.
QString stampOf(const QByteArray& bytes)
{
    if (bytes.size() <= 8)
        return {};
    const qint32 units = qFromLittleEndian<qint32>(bytes.constData() + 4);
    if (units <= 0 || 8 + 2 * qint64(units) >= bytes.size())
        return {};
    return QString(reinterpret_cast<const QChar*>(bytes.constData() + 8), units);
}

class FontMetricsTest : public FontMetricFixture
{
protected:
    FontMetricsTest()
        : FontMetricFixture(outputMode_screen)
    {
    }
    void SetUp() override
    {
        FontMetricFixture::SetUp();
        renderState().zoomFactor = 1000; // 1 pixel = 0.1 mm
    }
};

TEST_F(FontMetricsTest, MeasuresOnceWritesTheFileAndKeepsTheStoredFontName)
{
    doc().projectSetting.font = kDefaultProjectFont;
    ASSERT_TRUE(textout_create_font_table(false));
    const QString path = m_dir.filePath(QStringLiteral("Tahoma"));
    EXPECT_EQ(fontMetricTableFile(), path);
    EXPECT_EQ(QFileInfo(path).size(), kFontMetricFileSize);
    EXPECT_EQ(measuredFontName(), QStringLiteral("Tahoma"));
    EXPECT_EQ(textFont(20).family(), installedFontFamily(QStringLiteral("Tahoma")));
    // The tables: small ink heights use cell height 1, larger ones grow with the ink.
    ASSERT_GT(fontTables().filled, 1000);
    EXPECT_EQ(fontTables().height[0], 1);
    for (int k = 1; k < fontTables().filled; ++k)
        ASSERT_GE(fontTables().height[size_t(k)], fontTables().height[size_t(k - 1)]) << k;
    FontMetricTable written;
    ASSERT_TRUE(read_font_metric_file(path, written));
    EXPECT_EQ(written.filled, std::min(fontTables().filled, kFontMetricFileEntries));
    EXPECT_EQ(written.cellHeight[500], fontTables().height[500]);

    // The same font again changes nothing, not even a deleted file.
    QFile::remove(path);
    EXPECT_TRUE(textout_create_font_table(false));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(FontMetricsTest, ReadsTheFileOfAFontAndRebuildsADamagedOne)
{
    FontMetricTable stored;
    stored.filled = 50;
    for (int k = 0; k < stored.filled; ++k) {
        stored.cellHeight[size_t(k)] = 1 + k;
        stored.top[size_t(k)] = k / 4;
    }
    doc().projectSetting.font = QStringLiteral("Stored Font");
    ASSERT_TRUE(write_font_metric_file(fontMetricTableFile(), stored));
    ASSERT_TRUE(textout_create_font_table(false));
    EXPECT_EQ(fontTables().filled, 50);
    EXPECT_EQ(fontTables().height[49], 50);
    EXPECT_EQ(fontTables().top[49], 12);

    // Lookup: heights off the table give cell height 1; heights above the filled range the last
    // filled entry.
    const struct {
        int height;
        int fontHeight;
        int top;
    } cases[] = { { 0, 1, 0 }, { -1000, 1, 0 }, { 1000, 2, 0 }, { 20000, 21, 5 }, { 49000, 50, 12 },
        { 60000, 50, 12 }, { 10000000, 50, 12 }, { 10001000, 1, 0 } };
    for (const auto& c : cases) {
        int fontHeight = -1;
        int top = -1;
        textout_lookup_font(c.height, fontHeight, top);
        EXPECT_EQ(fontHeight, c.fontHeight) << c.height;
        EXPECT_EQ(top, c.top) << c.height;
    }

    // A damaged file is measured again and rewritten.
    QFile file(fontMetricTableFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(12);
    file.write("\0\0\0\0", 4);
    file.close();
    doc().projectSetting.font = QStringLiteral("Other Font"); // another font in between
    ASSERT_TRUE(write_font_metric_file(fontMetricTableFile(), stored));
    ASSERT_TRUE(textout_create_font_table(false));
    doc().projectSetting.font = QStringLiteral("Stored Font");
    ASSERT_TRUE(textout_create_font_table(false));
    EXPECT_GT(fontTables().filled, 1000);
    FontMetricTable rewritten;
    EXPECT_TRUE(read_font_metric_file(fontMetricTableFile(), rewritten));
}

// Freed, the measuring keeps nothing of the font it measured: a text then measures as before the
// first font was, not with that font's tables in another family.
TEST_F(FontMetricsTest, FreedItMeasuresAsBeforeTheFirstFont)
{
    const QString text = QStringLiteral("L2 -X0");
    const int fresh = textout_get_textWidth(35000, text);
    doc().projectSetting.font = QStringLiteral("Stored Font");
    FontMetricTable stored;
    stored.filled = 500;
    for (int k = 0; k < stored.filled; ++k)
        stored.cellHeight[size_t(k)] = 1 + k / 10;
    ASSERT_TRUE(write_font_metric_file(fontMetricTableFile(), stored));
    ASSERT_TRUE(textout_create_font_table(false));
    ASSERT_NE(textout_get_textWidth(35000, text), fresh);

    textout_free_FontBitmap();
    EXPECT_EQ(fontTables().filled, 0);
    EXPECT_EQ(textout_get_textWidth(35000, text), fresh);
}

TEST_F(FontMetricsTest, MeasuresTheInkOfALine)
{
    // The table file the text drawing tests keep beside the test program.
    setFontMetricFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/font_metrics"));
    doc().projectSetting.font = kDefaultProjectFont;
    ASSERT_TRUE(textout_create_font_table(false));
    int width = -1;
    int start = -1;
    textout_getFont_width(30, QStringLiteral("   "), width, start);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(start, 0);
    int one = 0;
    textout_getFont_width(30, QStringLiteral("M"), one, start);
    int three = 0;
    textout_getFont_width(30, QStringLiteral("MMM"), three, start);
    EXPECT_GT(one, 5);
    EXPECT_GT(three, 2 * one);
    EXPECT_LT(three, 4 * one);
    // World width: device width times the screen's scale.
    int fontHeight = 0;
    int top = 0;
    textout_lookup_font(35000, fontHeight, top);
    textout_getFont_width(fontHeight, QStringLiteral("MMM"), width, start);
    EXPECT_EQ(textout_get_textWidth(35000, QStringLiteral("MMM")), width * 1000);
}

// The ink of a line is found by drawing its cell's edges alone: its columns are those a picture
// of the whole cell shows, for short and long lines, lines that start or end with spaces, ink
// only in the middle of a wide cell, and at a screen's and a printer's cell heights.
TEST_F(FontMetricsTest, TheInkFoundAtTheCellsEdgesIsTheInkOfTheWholeCell)
{
    setFontMetricFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/font_metrics"));
    doc().projectSetting.font = kDefaultProjectFont;
    ASSERT_TRUE(textout_create_font_table(false));
    // The first and last inked columns of the whole cell drawn as the printer draws it.
    const auto wholeCellInk = [](int cellHeight, const QString& text) -> std::pair<int, int> {
        const QFont font = textFont(cellHeight);
        const QFontMetrics metrics(font);
        const int w = metrics.horizontalAdvance(text);
        const int h = metrics.height();
        if (w <= 0 || h <= 0)
            return { 1, 0 };
        QImage image(w, h, QImage::Format_Alpha8);
        image.fill(0);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::white);
            draw_text_cell(painter, 0, 0, 0, text);
        }
        int first = -1;
        int last = -1;
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                if (image.constScanLine(y)[x] != 0) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        return first < 0 ? std::pair { 1, 0 } : std::pair { last - first + 1, first };
    };
    const QString texts[] = {
        QStringLiteral("-K12"),
        QStringLiteral("W"),
        QStringLiteral("j"),
        QStringLiteral("Main switch -Q1 / 400 V 3~ 50 Hz, motor protection and wiring"),
        QStringLiteral("      -X1:14"),
        QStringLiteral("-X1:14      "),
        QStringLiteral("                    .                    "),
        QStringLiteral("\u00c5rsta \u00e4ndring \u00f6ver -F3.2"),
        QStringLiteral("fff///jjj"),
        QStringLiteral("   "),
    };
    for (const int cellHeight : { 12, 30, 118, 240, 480 }) {
        for (const QString& text : texts) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(text).arg(cellHeight).toStdString());
            int width = -1;
            int start = -1;
            textout_getFont_width(cellHeight, text, width, start);
            const auto [wholeWidth, wholeStart] = wholeCellInk(cellHeight, text);
            EXPECT_EQ(width, wholeWidth);
            EXPECT_EQ(start, wholeStart);
        }
    }
    // The printer's lines measured here are not left in the cache for the tests after it.
    textout_forget_measured_lines();
    QFile::remove(keptLinesFile());
}

// The lines a print measured at a printer's cell heights are kept in the user's cache when the
// project closes, and the next run takes their ink from there instead of measuring them; a file
// written under another stamp (program, Qt, font file or rendering) is measured afresh.
TEST_F(FontMetricsTest, PrintedLinesAreKeptForTheNextRunUnderTheirStamp)
{
    doc().projectSetting.font = kDefaultProjectFont;
    ASSERT_TRUE(textout_create_font_table(false));
    const QString printed = QStringLiteral("W\u00c4rme 3 x 400 V");
    int width = 0;
    int start = 0;
    textout_getFont_width(240, printed, width, start);
    int small = 0;
    textout_getFont_width(30, printed, small, start);
    textout_forget_measured_lines();
    const QString kept = keptLinesFile();
    const QString stamp = stampOf(readAll(kept));
    ASSERT_FALSE(stamp.isEmpty());
    std::vector<LineInk> lines;
    ASSERT_TRUE(read_line_ink_file(kept, stamp, lines));
    // Only the printer's cell height is kept: the screen's costs no more to measure than to read.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].cellHeight, 240);
    EXPECT_EQ(lines[0].text, printed);
    EXPECT_EQ(lines[0].width, width);

    lines[0].width = width + 7;
    struct Case {
        const char* name;
        QString stamp;
        int expected;
    };
    const Case cases[] = { { "kept", stamp, width + 7 }, { "stale", stamp + u'x', width } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(write_line_ink_file(kept, c.stamp, lines));
        // The next run: the font taken afresh.
        textout_free_FontBitmap();
        ASSERT_TRUE(textout_create_font_table(false));
        int again = 0;
        textout_getFont_width(240, printed, again, start);
        EXPECT_EQ(again, c.expected);
        textout_forget_measured_lines();
    }
}

} // namespace

// A print of a large project measures more lines than the run keeps at once: once the cache is
// emptied, a line of a printer's cell height measured before comes back from the line ink file
// instead of being measured again (the file's width, changed here, tells where it came from).
TEST_F(FontMetricsTest, PrintedLinesOutliveTheMeasuredLinesBeingEmptied)
{
    doc().projectSetting.font = kDefaultProjectFont;
    ASSERT_TRUE(textout_create_font_table(false));
    const QString printed = QStringLiteral("-K12 3 x 400 V");
    int width = 0;
    int start = 0;
    textout_getFont_width(240, printed, width, start);
    textout_forget_measured_lines();
    const QString kept = keptLinesFile();
    const QString stamp = stampOf(readAll(kept));
    ASSERT_FALSE(stamp.isEmpty());
    ASSERT_TRUE(write_line_ink_file(kept, stamp, { LineInk { 240, width + 7, start, printed } }));
    textout_free_FontBitmap();
    ASSERT_TRUE(textout_create_font_table(false));
    int again = 0;
    textout_getFont_width(240, printed, again, start);
    ASSERT_EQ(again, width + 7);

    // Screen lines, cheap to measure, until the cache is emptied.
    int small = 0;
    for (qsizetype i = 0; i <= kMeasuredLinesBound; ++i)
        textout_getFont_width(1, QString::number(i), small, start);
    textout_getFont_width(240, printed, again, start);
    EXPECT_EQ(again, width + 7);

    textout_forget_measured_lines();
    QFile::remove(kept);
}
