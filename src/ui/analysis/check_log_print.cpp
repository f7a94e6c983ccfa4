// The check log print: the head, the columns and 27 lines a page, scaled to the printer's page.
#include "ui/analysis/check_log_print.h"

#include "model/check_log.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace
{

// Paints the check log as a three-column table on a paged device. All positions are given on a
// fixed sheet of 2970 by 2100 units, which SheetPainter turns into pixels with the factor from
// logPrintScale. printCheckLogLines draws a head, fills the page line by line and starts the next
// page with a new head. Code and page texts shrink to fit their columns through
// check_log_fitted_pixel_size, while messages keep their size.
constexpr double kSheetWidth = 2970;
constexpr double kSheetHeight = 2100;

// Draws in sheet units on the device.
class SheetPainter
{
public:
    SheetPainter(QPainter& painter, double scale)
        : m_painter(painter)
        , m_scale(scale)
    {
    }

    // The scale is sheet units per pixel, hence the division: at scale 2, 200 units become 100
    // pixels.
    int px(double sheet) const { return int(std::lround(sheet / m_scale)); }

    void line(double x1, double y, double x2, double width)
    {
        QPen pen(Qt::black);
        // A thin rule that rounds to 0 pixels on a coarse device is still drawn one pixel wide.
        pen.setWidth(std::max(1, px(width)));
        m_painter.setPen(pen);
        m_painter.drawLine(px(x1), px(y), px(x2), px(y));
    }

    // A text whose top lies at y; `rightAligned` ends it at x. With a `width`, a text wider than
    // it is drawn smaller, so that it does not run into the next column.
    void text(double x, double y, double height, const QString& s, bool rightAligned = false, double width = 0)
    {
        // The painter keeps the font of the previous text, so the size is set anew each time and
        // an earlier shrinking does not carry over.
        QFont font = m_painter.font();
        font.setPixelSize(std::max(1, px(height)));
        if (width > 0)
            font.setPixelSize(check_log_fitted_pixel_size(font, s, px(width)));
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        // Right-aligned text gets the box from the left edge to x, other text the box from x to
        // the sheet's right edge.
        const QRect box(
            px(rightAligned ? 0 : x), px(y), px(rightAligned ? x : kSheetWidth - x), px(height * 1.5));
        m_painter.drawText(box, (rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, s);
    }

private:
    QPainter& m_painter;
    double m_scale;
};

void printHead(SheetPainter& sheet, const CheckLogPrintHead& head, int page, int pages)
{
    QString pageOf = head.pageOfPages;
    pageOf.replace(QStringLiteral("##1"), QString::number(page))
        .replace(QStringLiteral("##2"), QString::number(pages));
    sheet.text(2850, 200, 50, pageOf, true);
    sheet.text(200, 180, 50, head.title);
    sheet.text(200, 250, 40, head.projectLine);
    sheet.text(200, 310, 40, head.dateLine);
    if (!head.languageLine.isEmpty())
        sheet.text(200, 370, 40, head.languageLine);
    sheet.line(200, 440, 2850, 3);
    const double columns[] = { 200, 400, 800 };
    for (int c = 0; c < 3 && c < head.columnTitles.size(); ++c)
        sheet.text(columns[c], 480, 40, head.columnTitles.at(c));
    sheet.line(200, 550, 2850, 1);
}

} // namespace

int check_log_fitted_pixel_size(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    // A font sized in points reports -1 here and would come out as 1, so callers set a pixel size
    // first.
    int size = std::max(1, font.pixelSize());
    fitted.setPixelSize(size);
    while (size > 1 && QFontMetrics(fitted).horizontalAdvance(text) > width)
        fitted.setPixelSize(--size);
    return size;
}

double logPrintScale(int width, int height)
{
    // For 2971 x 1051 pixels the factors are 1 and 2; the result 2 makes the sheet 1485 pixels
    // wide and 1050 high. The lower bound of 1 avoids dividing by zero.
    const double byWidth = kSheetWidth / std::max(1, width - 1);
    const double byHeight = kSheetHeight / std::max(1, height - 1);
    return std::max(byWidth, byHeight);
}

int printCheckLogLines(
    QPagedPaintDevice& device, const CheckLogPrintHead& head, const std::vector<CheckLogPrintLine>& lines)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    SheetPainter sheet(painter, logPrintScale(device.width(), device.height()));
    // The grid holds its title row and at least one line.
    const int gridRows = std::max<int>(2, int(lines.size()) + 1);
    const int pages = logg_print_page_count(gridRows);
    int page = 1;
    printHead(sheet, head, page, pages);
    int n = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Tested before a line is drawn, so a log of exactly 27 lines does not leave an empty
        // second page.
        if (n == kLogPrintLinesPerPage) {
            sheet.line(200, 1950, 2850, 1);
            device.newPage();
            printHead(sheet, head, ++page, pages);
            n = 0;
        }
        ++n;
        // n is already 1 for the first line: it lies at 540 and the 27th at 1840, above the
        // closing rule at 1950.
        const double y = 530 + 50 * n - 40;
        // The width of 190 leaves 10 units free before the next column at 400.
        sheet.text(200, y, 40, lines[i].code, false, 190);
        sheet.text(400, y, 40, lines[i].page, false, 390);
        sheet.text(800, y, 40, lines[i].message);
    }
    sheet.line(200, 1950, 2850, 1);
    painter.end();
    // An empty log still prints one page with its head and closing rule, and returns 1.
    return page;
}
