// The print of the check log: a landscape sheet laid out in tenths of a millimetre of a
// 297 x 210 mm page, scaled to fit the printer's page, with a head on every page and 27
// findings per page.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QFont;
class QPagedPaintDevice;

// The texts of the head of every printed page.
struct CheckLogPrintHead {
    QString title; // above the project line
    QString projectLine; // the project folder
    QString dateLine; // when it was printed
    QString languageLine; // the translation language in use; empty when none
    QStringList columnTitles; // kind, page, message
    QString pageOfPages; // ##1 = page number, ##2 = pages
};

// One printed line: code, page text and message.
struct CheckLogPrintLine {
    QString code;
    QString page;
    QString message;
};

// The pixel size, at most `font`'s own, at which `text` is no wider than `width` pixels (1 at
// the least).
int check_log_fitted_pixel_size(const QFont& font, const QString& text, int width);

// Sheet units per device pixel for a page of `width` x `height` pixels: the larger of the two
// axes' factors, so the whole 2970 x 2100 sheet fits the page with its aspect kept.
double logPrintScale(int width, int height);

// Prints `lines` on `device` (already set to landscape), starting a new page after every 27
// lines. Returns the number of pages printed; 0 when painting could not start.
int printCheckLogLines(
    QPagedPaintDevice& device, const CheckLogPrintHead& head, const std::vector<CheckLogPrintLine>& lines);
