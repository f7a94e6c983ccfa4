// Reading the cells of a spreadsheet file (BIFF ".xls") as texts, for the component import.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct SpreadsheetCells {
    bool ok = false;
    // Not ok because the worksheet holds more than a component list may: too many rows or cells,
    // or more text than `maxCharacters`.
    bool tooLarge = false;
    // The first worksheet's cells from A1 to the last used cell, row by row; every row has as
    // many cells as the widest used row.
    QList<QStringList> rows;
    // What went wrong, for the message the caller shows; empty when ok.
    QString error;
};

// The most text a worksheet may give, in characters: as much as the largest text file a list
// may be. A cell's text is stored once in a file and may stand in any number of cells, so a small
// file could otherwise fill the memory with copies of it.
inline constexpr qint64 kSpreadsheetMaxCharacters = qint64(64) << 20;

// Reads the first worksheet of the file at `path`. Numbers become their shortest decimal text
// ("12.5"), dates and times "YYYY-MM-DD", "YYYY-MM-DD hh:mm:ss" and "hh:mm:ss", empty cells empty
// texts. Any file that is not a readable spreadsheet gives ok false, never a crash; a worksheet
// whose cells hold more than `maxCharacters` characters in all is refused as too large as soon
// as its cells read so far show it.
SpreadsheetCells read_spreadsheet_cells(
    const QString& path, qint64 maxCharacters = kSpreadsheetMaxCharacters);
