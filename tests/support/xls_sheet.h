// Test helpers for the spreadsheet export: the cells of an export file as the program wrote them,
// and the cells a spreadsheet program (LibreOffice Calc, headless) reads from the same file.
#pragma once

#include "formats/xls_html_document.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

using XlsSheet = QList<QStringList>;

inline QString xls_unescape(QString text)
{
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The table rows of an export file, each the texts of its cells.
inline XlsSheet read_xls_sheet(const QString& path, QString* raw = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll().mid(3));
    if (raw)
        *raw = text;
    XlsSheet rows;
    bool inTable = false;
    const QString cellStart = QLatin1String(kXlsTextCellStart);
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line == QStringLiteral("<table x:str>"))
            inTable = true;
        else if (inTable && line == QStringLiteral("  <tr>"))
            rows.append(QStringList());
        else if (inTable && line.startsWith(cellStart) && line.endsWith(QStringLiteral("</td>")))
            rows.last().append(xls_unescape(line.mid(cellStart.size(), line.size() - cellStart.size() - 5)));
    }
    return rows;
}

// The spreadsheet program, or empty when none is installed.
inline QString spreadsheet_program()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// The csv options of the spreadsheet program's export: tab-separated, quoted with '"', UTF-8.
inline constexpr char kCsvTabsUtf8[] = "9,34,76";
// The same with every text cell quoted (and no other) and every number cell written as its full
// value, not as its format shows it, so that a reader tells a number cell from a text cell.
inline constexpr char kCsvTextCellsQuoted[] = "9,34,76,1,,0,true,true,false,false,false";

// Has the spreadsheet program read each file and write its first sheet as tab-separated text
// into `folder` (the file's base name with ".csv"), with the csv `options`; its own profile folder
// lives there too, so that no other run of it shares or locks the profile. False when it did not
// end in time.
inline bool spreadsheet_to_csv(
    const QStringList& files, const QString& folder, const char* options = kCsvTabsUtf8)
{
    QProcess calc;
    calc.start(spreadsheet_program(),
        QStringList { QStringLiteral("--headless"),
            QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
            QStringLiteral("--convert-to"),
            QStringLiteral("csv:Text - txt - csv (StarCalc):") + QLatin1String(options),
            QStringLiteral("--outdir"), folder }
            + files);
    return calc.waitForFinished(180000);
}

// A cell of a csv file the spreadsheet program wrote with kCsvTextCellsQuoted: its text without
// the quotes, and whether it was quoted (a text cell) or not (a number, a date or an empty cell).
struct CsvCell {
    QString text;
    bool quoted = false;
};

inline QList<QList<CsvCell>> read_spreadsheet_csv_cells(const QString& path)
{
    QList<QList<CsvCell>> rows;
    QFile csv(path);
    if (!csv.open(QIODevice::ReadOnly))
        return rows;
    for (QString line : QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        QList<CsvCell> cells;
        for (const QString& cell : line.split(QLatin1Char('\t'))) {
            const bool quoted
                = cell.size() >= 2 && cell.startsWith(QLatin1Char('"')) && cell.endsWith(QLatin1Char('"'));
            cells.append(
                { quoted ? cell.mid(1, cell.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""))
                         : cell,
                    quoted });
        }
        rows.append(cells);
    }
    return rows;
}

// The rows of a csv file the spreadsheet program wrote, each its cells with the quotes it adds
// taken off.
inline XlsSheet read_spreadsheet_csv(const QString& path)
{
    XlsSheet rows;
    for (const QList<CsvCell>& cells : read_spreadsheet_csv_cells(path)) {
        QStringList texts;
        for (const CsvCell& cell : cells)
            texts << cell.text;
        rows.append(texts);
    }
    return rows;
}
