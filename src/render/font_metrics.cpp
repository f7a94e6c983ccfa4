// Measuring the project font: the metric tables, their cache file and the line widths.
#include "render/font_metrics.h"

#include "formats/font_metric_file.h"
#include "formats/line_ink_file.h"
#include "model/progress_service.h"
#include "model/program_version.h"
#include "model/project_document.h"
#include "platform/fonts.h"
#include "platform/pdf_document.h"
#include "render/transforms.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QStandardPaths>
#include <QStaticText>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// Line measurements of the measured font by cell height and text; emptied when the font
// changes, and when it grows past its bound (a long session on many texts).
struct WidthKey {
    int cellHeight;
    QString text;
    bool operator==(const WidthKey&) const = default;
};
size_t qHash(const WidthKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.cellHeight, key.text);
}
struct Width {
    int width;
    int start;
};
// A line laid out once in a text font, when first drawn. A painter of the raster engine keeps a
// static text's glyphs; a PDF engine (a printer's) would lay a static text out anew on every
// draw, so there the line's glyph runs are drawn instead.
struct LaidOutLine {
    std::optional<QStaticText> staticText;
    std::optional<QList<QGlyphRun>> glyphRuns;
};
constexpr qsizetype kWidthCacheBound = kMeasuredLinesBound;
// Lines of a larger cell height (a printer's) are drawn from the glyphs' outlines when measured,
// not from cached glyph pictures: measuring them costs many times their drawing. Those are kept
// in the line ink file between runs, so that a first print measures only the lines no earlier
// run measured.
constexpr int kKeptCellHeight = 64;

// The text measuring of this run: the tables, the font they belong to (empty when none, which
// no font name matches), the folder of the table files when not the cache folder, and the
// measured lines.
struct TextMeasuring {
    FontTables tables;
    QString fontName;
    QString family; // the installed family fontName is drawn with
    QString folder;
    QHash<WidthKey, Width> widths;
    QHash<int, QFont> fonts; // textFont by cell height
    // Laid-out lines of the measured font: a redraw draws the same lines again and again, and
    // laying a line out costs more than drawing it.
    QHash<WidthKey, LaidOutLine> layouts;
    // The lines of large cell heights, read from the line ink file or measured: apart from
    // `widths`, so that emptying that at its bound loses none of them (a print of a large
    // project passes it, and would measure every line again).
    QHash<WidthKey, Width> keptLines;
    // The line ink file was read for this font, and lines were measured since that are not
    // in it.
    bool keptLinesRead = false;
    bool keptLinesChanged = false;
};
TextMeasuring measuring;

QFont makeTextFont(const QString& family, int cellHeight)
{
    QFont font(family);
    font.setPixelSize(cellHeight);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void keepMeasuredLines();

QString userFontMetricFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/fontMetrics");
}

void setMeasuredFont(const QString& name)
{
    keepMeasuredLines();
    measuring.keptLinesRead = false;
    measuring.keptLines.clear();
    measuring.fontName = name;
    const QString installed = installedFontFamily(name);
    measuring.family = installed.isEmpty() ? name : installed;
    measuring.widths.clear();
    measuring.fonts.clear();
    measuring.layouts.clear();
}

void applyTable(const FontMetricTable& table)
{
    std::copy(
        table.cellHeight.begin(), table.cellHeight.begin() + table.filled, measuring.tables.height.begin());
    std::copy(table.top.begin(), table.top.begin() + table.filled, measuring.tables.top.begin());
    measuring.tables.filled = table.filled;
}

FontMetricTable currentTable()
{
    FontMetricTable table;
    table.filled = std::min(measuring.tables.filled, kFontMetricFileEntries);
    std::copy(measuring.tables.height.begin(), measuring.tables.height.begin() + table.filled,
        table.cellHeight.begin());
    std::copy(measuring.tables.top.begin(), measuring.tables.top.begin() + table.filled, table.top.begin());
    return table;
}

// Measures the capital "M" at every cell height: the true cell size is asked every 100 steps
// and grown by rule in between; only the glyph's left half is drawn and scanned (the letter
// is symmetric).
void buildTables(bool showProgress)
{
    if (showProgress)
        utskriftProgress().setMaximum(ProgressBar::progress1, kFontMetricMaxCellHeight);
    const QString letter = QStringLiteral("M");
    int next = 0;
    int w = 0;
    int h = 0;
    int countdown = 0;
    int counter = 0;
    // One buffer for every size: the bitmap only grows, so it is allocated a few times, not
    // once per size.
    std::vector<uchar> buffer;
    for (int c = 1; c <= kFontMetricMaxCellHeight; ++c) {
        // Not kept in the font cache: holding 3000 sizes would slow every later font lookup.
        const QFont cellFont = makeTextFont(measuring.family, c);
        if (countdown == 0) {
            const QFontMetrics metrics(cellFont);
            w = metrics.horizontalAdvance(letter);
            h = metrics.height();
            countdown = 100;
        } else {
            if (countdown % 2 == 1)
                ++w;
            ++h;
            --countdown;
        }
        int top = 0;
        int bottom = 0;
        const int columns = w / 2 + 1;
        if (h > 0) {
            const qsizetype rowBytes = (columns + 3) & ~3;
            if (qsizetype(buffer.size()) < rowBytes * h)
                buffer.resize(size_t(rowBytes * h * 5 / 4));
            std::fill_n(buffer.begin(), rowBytes * h, uchar(0));
            QImage image(buffer.data(), columns, h, rowBytes, QImage::Format_Alpha8);
            {
                QPainter painter(&image);
                painter.setFont(cellFont);
                painter.setPen(Qt::white);
                // Drawn without keeping its layout: the letter is not drawn again at these sizes.
                painter.drawText(0, QFontMetrics(cellFont).ascent(), letter);
            }
            auto rowHasInk = [&](int y) {
                const uchar* row = image.constScanLine(y);
                for (int x = 0; x < columns; ++x)
                    if (row[x] != 0)
                        return true;
                return false;
            };
            top = -1;
            for (int y = 0; y < h && top < 0; ++y)
                if (rowHasInk(y))
                    top = y;
            if (top < 0) {
                top = 0;
            } else {
                for (bottom = h - 1; bottom > top && !rowHasInk(bottom); --bottom) { }
            }
        }
        const int ink = bottom - top + 1;
        for (int k = next; k <= ink && k < kFontTableSize; ++k) {
            measuring.tables.height[size_t(k)] = c;
            measuring.tables.top[size_t(k)] = top;
        }
        next = std::max(next, ink + 1);
        if (showProgress && ++counter == 100) {
            utskriftProgress().progress1_new_stepIt(counter);
            counter = 0;
        }
    }
    if (showProgress && counter > 0)
        utskriftProgress().progress1_new_stepIt(counter);
    measuring.tables.filled = std::min(next, kFontTableSize);
}

} // namespace

void textout_initiate_FontBitmap()
{
    textout_free_FontBitmap();
}

void textout_free_FontBitmap()
{
    // Nothing measured stays behind: the tables of the font freed, taken with whatever font
    // comes next, would size its texts wrongly.
    setMeasuredFont(QString());
    measuring.tables = {};
}

void textout_forget_measured_lines()
{
    keepMeasuredLines();
    // Swapped with empty ones: a cleared hash keeps its buckets.
    decltype(measuring.widths)().swap(measuring.widths);
    decltype(measuring.keptLines)().swap(measuring.keptLines);
    measuring.keptLinesRead = false;
    decltype(measuring.fonts)().swap(measuring.fonts);
    decltype(measuring.layouts)().swap(measuring.layouts);
}

const FontTables& fontTables()
{
    return measuring.tables;
}

QString measuredFontName()
{
    return measuring.fontName;
}

QString fontMetricFolder()
{
    return measuring.folder.isEmpty() ? userFontMetricFolder() : measuring.folder;
}

void setFontMetricFolder(const QString& folder)
{
    measuring.folder = folder;
}

QString fontMetricTableFile()
{
    return fontMetricFolder() + u'/' + fontMetricFileName(doc().projectSetting.font);
}

bool textout_read_font_table_file()
{
    FontMetricTable table;
    if (!read_font_metric_file(fontMetricTableFile(), table))
        return false;
    applyTable(table);
    return true;
}

bool textout_write_font_table_file()
{
    QDir().mkpath(fontMetricFolder());
    return write_font_metric_file(fontMetricTableFile(), currentTable());
}

bool textout_create_font_table(bool showProgress)
{
    const QString font = doc().projectSetting.font;
    if (!measuring.fontName.isNull() && measuring.fontName == font)
        return true;
    if (textout_read_font_table_file()) {
        setMeasuredFont(font);
        return true;
    }
    setMeasuredFont(font);
    buildTables(showProgress);
    textout_write_font_table_file();
    return true;
}

namespace
{

// The font of a text `k` device pixels high in ink.
void fontOfInkHeight(int k, int& fontHeight, int& topOffset)
{
    if (k < 1 || k > kFontTableSize - 1 || measuring.tables.filled == 0) {
        fontHeight = 1;
        topOffset = 0;
        return;
    }
    k = std::min(k, measuring.tables.filled - 1);
    fontHeight = measuring.tables.height[size_t(k)];
    topOffset = measuring.tables.top[size_t(k)];
}

} // namespace

void textout_lookup_font(int height, int& fontHeight, int& topOffset)
{
    fontOfInkHeight(world_to_device_length(height), fontHeight, topOffset);
}

namespace
{

void drawCellAtOrigin(QPainter& painter, const QString& text, LaidOutLine* layout);
LaidOutLine* layoutOf(const QFont& font, const QString& text);

// The first and last inked columns of the line's cell drawn at the origin (with `layout` when
// given, else with drawText), looked for in the cell's columns [from, from + columns) only: the
// cell is drawn into a picture of those columns alone. {-1, -1} when they hold no ink.
std::pair<int, int> inkedColumns(
    const QFont& font, const QString& text, LaidOutLine* layout, int from, int columns, int height)
{
    QImage image(columns, height, QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.translate(-from, 0);
        drawCellAtOrigin(painter, text, layout);
    }
    const auto inked = [&image, height](int x) {
        for (int y = 0; y < height; ++y)
            if (image.constScanLine(y)[x] != 0)
                return true;
        return false;
    };
    int first = 0;
    while (first < columns && !inked(first))
        ++first;
    if (first == columns)
        return { -1, -1 };
    int last = columns - 1;
    while (!inked(last))
        --last;
    return { from + first, from + last };
}

// Columns drawn at each edge of a line's cell to find its ink: a line's ink starts and ends
// within a few columns of its cell's edges, and a picture of the whole cell (at a printer's
// resolution, megapixels for each line) costs a print of a large project most of its time
// when its lines are first measured.
constexpr int kEdgeColumns = 64;

// The line's ink in `font`: its first and last inked columns of the cell drawn at the origin
// (with `layout` when given, else with drawText), as width and start. Drawn at the two edges of
// the cell alone, and whole only when an edge holds no ink (a line that starts or ends with
// spaces): the columns found are the same.
Width measureInk(const QFont& font, const QString& text, LaidOutLine* layout)
{
    const QFontMetrics metrics(font);
    const int w = std::max(metrics.horizontalAdvance(text), 0);
    const int h = std::max(metrics.height(), 0);
    std::pair<int, int> ink { -1, -1 };
    if (w > 0 && h > 0) {
        if (w > 2 * kEdgeColumns) {
            ink.first = inkedColumns(font, text, layout, 0, kEdgeColumns, h).first;
            if (ink.first >= 0)
                ink.second = inkedColumns(font, text, layout, w - kEdgeColumns, kEdgeColumns, h).second;
        }
        if (ink.first < 0 || ink.second < 0)
            ink = inkedColumns(font, text, layout, 0, w, h);
    }
    if (ink.first < 0)
        ink = { 0, 0 };
    return { ink.second - ink.first + 1, ink.first };
}

QHash<WidthKey, Width>::const_iterator rememberWidth(const WidthKey& key, Width width)
{
    if (measuring.widths.size() >= kWidthCacheBound)
        measuring.widths.clear();
    return measuring.widths.insert(key, width);
}

// What the kept lines' ink depends on besides their cell height: the program, the Qt that draws
// them, the font file, and the ink of a probe line at a few sizes (which also tells a changed
// rendering of the same file).
QString keptLinesStamp()
{
    QString stamp = programVersionText() + u' ' + QString::fromLatin1(qVersion()) + u' ' + measuring.family;
    const QFileInfo file(trueTypeFileOfFamily(measuring.family));
    if (file.exists())
        stamp += QStringLiteral(" %1 %2 %3")
                     .arg(file.absoluteFilePath())
                     .arg(file.size())
                     .arg(file.lastModified().toMSecsSinceEpoch());
    const QString probe = QStringLiteral("-K12 W\u00c4rme");
    for (const int cellHeight : { 12, 118, 480 }) {
        const Width ink = measureInk(makeTextFont(measuring.family, cellHeight), probe, nullptr);
        stamp += QStringLiteral(" %1:%2,%3").arg(cellHeight).arg(ink.width).arg(ink.start);
    }
    return stamp;
}

// The user's own cache folder, also where a folder of table files is given instead: the lines
// of a run never go beside the program.
QString keptLinesFile()
{
    return userFontMetricFolder() + u'/' + lineInkFileName(measuring.fontName);
}

// Takes in the lines earlier runs measured in the font, once per font.
void readKeptLines()
{
    measuring.keptLinesRead = true;
    if (measuring.fontName.isEmpty())
        return;
    std::vector<LineInk> lines;
    if (!read_line_ink_file(keptLinesFile(), keptLinesStamp(), lines))
        return;
    for (const LineInk& line : lines) {
        if (line.cellHeight > kKeptCellHeight && measuring.keptLines.size() < kWidthCacheBound)
            measuring.keptLines.insert({ line.cellHeight, line.text }, { line.width, line.start });
    }
}

// Writes the lines of large cell heights to the font's line ink file when lines were measured
// that it lacks: those it held are among them, as they were read.
void keepMeasuredLines()
{
    if (!measuring.keptLinesChanged || measuring.fontName.isEmpty())
        return;
    measuring.keptLinesChanged = false;
    std::vector<LineInk> lines;
    for (auto it = measuring.keptLines.cbegin(); it != measuring.keptLines.cend(); ++it)
        lines.push_back({ it.key().cellHeight, it->width, it->start, it.key().text });
    QDir().mkpath(userFontMetricFolder());
    write_line_ink_file(keptLinesFile(), keptLinesStamp(), lines);
}

// The ink of a line measured in the text font of its cell height.
Width measuredLine(const WidthKey& key)
{
    const QFont font = textFont(key.cellHeight);
    return measureInk(font, key.text, layoutOf(font, key.text));
}

// The ink of a line: a line of a large cell height from the kept lines (the line ink file read
// at the first), measured and kept there when missing, and looked for nowhere else while they
// have room; any other line from the cache, measured when missing.
const Width& lineInk(const WidthKey& key)
{
    if (key.cellHeight > kKeptCellHeight) {
        if (!measuring.keptLinesRead)
            readKeptLines();
        const auto found = measuring.keptLines.constFind(key);
        if (found != measuring.keptLines.cend())
            return *found;
        if (measuring.keptLines.size() < kWidthCacheBound) {
            measuring.keptLinesChanged = true;
            return *measuring.keptLines.insert(key, measuredLine(key));
        }
    }
    auto found = measuring.widths.constFind(key);
    if (found == measuring.widths.cend())
        found = rememberWidth(key, measuredLine(key));
    return *found;
}

} // namespace

void textout_getFont_width(int fontHeight, const QString& text, int& width, int& start)
{
    const Width& ink = lineInk({ fontHeight, text });
    width = ink.width;
    start = ink.start;
}

int textout_get_textWidth(int height, const QString& text)
{
    int fontHeight = 0;
    int topOffset = 0;
    textout_lookup_font(height, fontHeight, topOffset);
    int width = 0;
    int start = 0;
    textout_getFont_width(fontHeight, text, width, start);
    return round_half_even(device_to_world_length(width));
}

int textout_get_textWidth_at(int worldPerPixel, int height, const QString& text)
{
    worldPerPixel = std::max(worldPerPixel, 1);
    int fontHeight = 0;
    int topOffset = 0;
    fontOfInkHeight(round_half_even((long double)height / worldPerPixel), fontHeight, topOffset);
    int width = 0;
    int start = 0;
    textout_getFont_width(fontHeight, text, width, start);
    return int(std::min<qint64>(qint64(width) * worldPerPixel, std::numeric_limits<int>::max()));
}

QFont textFont(int cellHeight)
{
    cellHeight = std::max(cellHeight, 1);
    if (const auto found = measuring.fonts.constFind(cellHeight); found != measuring.fonts.cend())
        return *found;
    const QFont font = makeTextFont(measuring.family, cellHeight);
    measuring.fonts.insert(cellHeight, font);
    return font;
}

namespace
{

// The line laid out once in the painter's font when that is a text font of the measured font;
// nullptr for any other font.
LaidOutLine* layoutOf(const QFont& font, const QString& text)
{
    if (font.family() != measuring.family || font.pixelSize() < 1)
        return nullptr;
    const WidthKey key { font.pixelSize(), text };
    auto found = measuring.layouts.find(key);
    if (found == measuring.layouts.end()) {
        if (measuring.layouts.size() >= kWidthCacheBound)
            measuring.layouts.clear();
        found = measuring.layouts.insert(key, LaidOutLine {});
    }
    return &*found;
}

// The glyphs of the line in `font` as a static text lays them out: one line as wide as it
// needs, its top at the origin.
QList<QGlyphRun> glyphRunsOf(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::numeric_limits<int>::max() / 256);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    return layout.glyphRuns();
}

// Draws the line with its cell's top left corner at the painter's origin: with `layout`, the
// line laid out in the painter's font, when there is one.
void drawCellAtOrigin(QPainter& painter, const QString& text, LaidOutLine* layout)
{
    if (!layout) {
        painter.drawText(0, QFontMetrics(painter.font()).ascent(), text);
        return;
    }
    // A PDF engine (a print to a file or a queue) lays a static text out again at every draw:
    // it gets the glyphs laid out once. A drawing (SVG) keeps its texts as texts.
    if (painter.paintEngine()->type() == QPaintEngine::Pdf) {
        if (!layout->glyphRuns)
            layout->glyphRuns = glyphRunsOf(text, painter.font());
        for (const QGlyphRun& run : *layout->glyphRuns)
            painter.drawGlyphRun(QPointF(0, 0), run);
        return;
    }
    if (!layout->staticText) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), painter.font());
        layout->staticText = laidOut;
    }
    painter.drawStaticText(0, 0, *layout->staticText);
}

} // namespace

void draw_text_cell(QPainter& painter, int x, int y, int rotation, const QString& text)
{
    painter.save();
    painter.translate(x, y);
    if (rotation != 0)
        painter.rotate(-rotation);
    drawCellAtOrigin(painter, text, layoutOf(painter.font(), text));
    painter.restore();
}
