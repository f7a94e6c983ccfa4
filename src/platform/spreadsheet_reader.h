// Reading the cells of a spreadsheet file (BIFF ".xls") as texts, for the component import.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct SpreadsheetCells {
    bool ok = false;
    // The first worksheet's cells from A1 to the last used cell, row by row; every row has as
    // many cells as the widest used row.
    QList<QStringList> rows;
    // What went wrong, for the message the caller shows; empty when ok.
    QString error;
};

// Reads the first worksheet of the file at `path`. Numbers become their shortest decimal text
// ("12.5"), dates and times "YYYY-MM-DD", "YYYY-MM-DD hh:mm:ss" and "hh:mm:ss", empty cells empty
// texts. Any file that is not a readable spreadsheet gives ok false, never a crash.
SpreadsheetCells read_spreadsheet_cells(const QString& path);
