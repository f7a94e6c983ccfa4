// The list page file: the rows of one list page (or of a cable list's sub-table) in the
// project's Data folder, read into and written from the list data table.
#pragma once

#include "model/lista_table.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

// Called now and then while a long list page file is read, encoded or written (once per row and
// once per piece written): a progress window's step.
using ListaFileStep = std::function<void()>;

// Magics: in which layout a file's rows are stored.
inline constexpr qint32 listaMagic_oneLang = 0x4ED7EC2; // every translated field one text
inline constexpr qint32 listaMagic_translated = 0x4ED7EC3; // every translated field 16 texts
inline constexpr qint32 listaMagic_pages = 0x4ED7EC4; // the table of pages, translated layout
inline constexpr qint32 listaFile_endMark = 0x35BBB8A;

// List ids of the cable list's sub-tables; every other list id is a list page type.
inline constexpr qint32 kListaIdCableA = 12001;
inline constexpr qint32 kListaIdCableB = 12002;

// The most rows a list page file may hold (both kinds together), and the most bytes: a list
// of a large project has some tens of thousands of rows at about 100 bytes each. A file past
// either is refused before its rows are read; its rows would take gigabytes.
inline constexpr qint32 kListaMaxRows = 250'000;
inline constexpr qint64 kListaMaxFileBytes = qint64(256) << 20;
// The message "The list file ##1 is not read: it holds more than ##2 rows or ##3 MB".
inline constexpr qint32 kListFileTooLargeError = 82;

// Data/P<page><suffix>.qlp21 in the open project's folder: suffix "A" for sub-table A and the
// table of pages, "B" for sub-table B. Empty without an open project.
QString lista_file_name(qint32 page, qint32 listId);

// Loads the file of list `listId` of page `page` into listaTable and returns the number of rows
// of the first (or only) kind; 0 when nothing was loaded, and then the rows of the failed load
// are taken back (a sub-table B read keeps the A rows ahead of it). `magic` receives the file's
// magic, or 0. When listaTable already holds that page's rows of that list, no file is read.
qint32 read_lista_file(qint32 page, qint32 listId, qint32& magic, const ListaFileStep& step = {});
// Rows of a list page read for one sheet: the list's row count, and the table row that holds
// the first row asked for.
struct ListaSheetRows {
    qint32 count = 0;
    int at = 0;
};
// Reads rows `first` to before `first + rows` of list `listId` of page `page` (a list of one
// row kind) into listaTable, as read_lista_file reads the file, but keeps only those rows: the
// others are read past, so a sheet of a list of hundreds of thousands of rows costs the memory
// of its own rows. When listaTable holds that page's rows already, they are used as they stand.
ListaSheetRows read_lista_sheet_rows(qint32 page, qint32 listId, qint32 first, qint32 rows);
// Writes listaTable as the file of list `listId` of page `page`; `count` is the first count to
// declare, -1 for the table's row count. The file is replaced atomically: on any failure the
// previous file stays as it was.
bool write_lista_file(qint32 page, qint32 listId, qint32 count, const ListaFileStep& step = {});
// Writes listaTable73 as the table of pages' "A" file of page `page`.
bool write_lista73_file(qint32 page, qint32 count, const ListaFileStep& step = {});

// The bytes of a list page file of `table` for `listId` with project identity `projID`; nullopt
// when a row cannot be stored (a text over 65,535 UTF-16 units, a decimal column that holds no
// number).
std::optional<QByteArray> encode_lista_file(
    const ListaTable& table, qint32 listId, qint32 count, qint32 projID, const ListaFileStep& step = {});
// Parses the bytes of a list page file of `listId` for the project `projID` and appends its rows
// to listaTable; the first count, or 0 when the bytes are not such a file or claim more than
// kListaMaxRows rows (`tooLarge`, when given, says so) (the rows appended are taken back then).
// `magic` receives the file's magic, or 0.
qint32 decode_lista_file(const QByteArray& bytes, qint32 listId, qint32 projID, qint32& magic,
    const ListaFileStep& step = {}, bool* tooLarge = nullptr);
