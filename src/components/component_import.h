// The component import from files: the grid of the file's cells with a field assignment per
// column and an import mark per row, and the run that creates the missing makers, suppliers
// and currencies and then creates or updates one component per marked row of a library slot.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Fields a column can be assigned, in the order of the field chooser's items.
enum ComponentImportField {
    cifNone,
    cifDescription,
    cifOrderNumber,
    cifPartNumber,
    cifMaker,
    cifSupplier,
    cifSizeX,
    cifSizeY,
    cifWeight,
    cifPack,
    cifPrice,
    cifDiscount,
    cifCurrency,
    cifTech1,
    cifTech2,
    cifCount
};

// A caption with every "&" removed.
QString excelImport_caption_text(const QString& caption);
// The header text of a field (its chooser caption without "&"); empty for cifNone.
QString excelImport_field_caption(int field);
// `text` when it is the header text of one of the fields, else empty.
QString excelImport_match_field(const QString& text);

// The grid: cell (c, r) is column c of row r. Row 0 holds the field assignment of each column,
// column 0 the import mark of each row; the file's field k of line i lands in (k, i).
class ComponentImportGrid
{
public:
    ComponentImportGrid() { excelImport_reset_grid(10); }

    int rowCount() const { return int(m_cells.size()); }
    int columnCount() const { return m_columns; }
    QString cell(int c, int r) const;
    // Writes a cell; the grid grows so that it exists.
    void setCell(int c, int r, const QString& text);
    void setColumnCount(int columns);
    void setRowCount(int rows);

    bool isYes(int r) const; // the row is marked for import
    // The same with the mark text `yesText` looked up already (for loops over many rows).
    bool isMarked(int r, const QString& yesText) const;
    void excelImport_set_row_yes(int r);
    void excelImport_set_row_no(int r);
    void toggleMark(int r);
    void insertRow(int r); // an empty row with an empty mark cell before row r
    void appendRow();
    // With two rows and row 1, empties row 1; otherwise removes the row.
    void excelImport_remove_row(int r);
    // Five rows, the header cells from 1 on emptied, `columns` columns, rows 1 to 4 marked no.
    void excelImport_reset_grid(int columns);
    // The rows of a text file or a spreadsheet into the grid (the reset done first), each
    // marked no: field k of a row into column k, as the reader split it. After a text file the
    // grid keeps at least five rows; after a spreadsheet it has one row per sheet row.
    void fillFromTextRows(QList<QStringList> rows);
    void fillFromSpreadsheet(QList<QStringList> rows);
    // Takes row 1 as the column headings: assigns the columns whose row-1 text is a field's
    // header text, and the row leaves the grid's data (it is never marked or imported).
    void excelImport_map_first_row();
    // Marks every row no, or every row that holds data yes (a row without data stays no).
    void markAll(bool yes);
    // Whether row r holds some text besides its mark.
    bool holdsData(int r) const;

private:
    void placeRows(QList<QStringList> rows, int gridRows);

    QList<QStringList> m_cells;
    int m_columns = 0;
};

// The dialog's grid; it keeps its content from one showing to the next.
ComponentImportGrid& componentImportGrid();

// Reads a chosen file into the grid by the last three characters of its name ("xls" or "csv",
// compared case-sensitively). 0 nothing read (another name), 1 read, -1 the file could not be
// read (error 119 shown with the file name; the grid then holds what was read, or is reset).
int excelImport_read_file(ComponentImportGrid& grid, const QString& path);

// What existing components become in a run.
enum class ExistingComponents { Keep = 0, Ask = 1, Overwrite = 2 };

struct ComponentImportResult {
    int created = 0;
    int updated = 0;
    int notImported = 0;
    bool failedRow = false; // some marked row was not stored
};

// Checks the mapping (errors 330, 331) and imports the marked rows into library `slot`, asking
// questions 49, 50 and 51 and showing errors 333 and 335 to 341, then the summary 334. Stored rows
// leave the grid. New objects are dated `now`. Into slot 1, the library open for editing, every
// stored company, currency and component marks the library changed and shows in the library
// tree before the run's next question or message.
ComponentImportResult excelImport_run(
    ComponentImportGrid& grid, ExistingComponents existing, int slot, const QDateTime& now);
