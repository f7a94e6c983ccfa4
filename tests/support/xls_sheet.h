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

// Has the spreadsheet program read each file and write its first sheet as tab-separated text
// into `folder` (the file's base name with ".csv"); its own profile folder lives there too, so
// that no other run of it shares or locks the profile. False when it did not end in time.
inline bool spreadsheet_to_csv(const QStringList& files, const QString& folder)
{
    QProcess calc;
    calc.start(spreadsheet_program(),
        QStringList { QStringLiteral("--headless"),
            QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(folder + QStringLiteral("/profile")).toString(),
            QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76"),
            QStringLiteral("--outdir"), folder }
            + files);
    return calc.waitForFinished(180000);
}

// The rows of a csv file the spreadsheet program wrote, each its cells with the quotes it adds
// taken off.
inline XlsSheet read_spreadsheet_csv(const QString& path)
{
    QFile csv(path);
    if (!csv.open(QIODevice::ReadOnly))
        return {};
    XlsSheet rows;
    for (QString line : QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        QStringList cells = line.split(QLatin1Char('\t'));
        for (QString& cell : cells)
            if (cell.size() >= 2 && cell.startsWith(QLatin1Char('"')) && cell.endsWith(QLatin1Char('"')))
                cell = cell.mid(1, cell.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        rows.append(cells);
    }
    return rows;
}
