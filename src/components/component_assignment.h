// The assignment of library components to the symbols placed in the open project: the working
// table of symbol rows each followed by its component rows, filtered and sorted, and the
// changes of the component lists (add, merge, remove, replace, quantities, copy and paste),
// each written to the project store at once. A backup taken when the editing starts lets Cancel
// put every list back.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <vector>

// How a question of the editing is asked: the question number with its inserts; the answer,
// 1 = the left button.
using compEditingAsk = std::function<int(int question, const QStringList& inserts)>;

class TcompEditingModel
{
public:
    static constexpr int kMaxComponents = 20;
    static constexpr int kFilters = 5;

    // One shown row: the working-table row it stands for and whether it is a symbol row.
    struct GridRow {
        int tableRow = 0;
        bool symbolRow = false;
    };

    // Takes the backup, forgets the changes, fills the working table from the project, sorts
    // by designation and shows it.
    void show();
    // Shows the symbol rows of kinds 10, 140, 142, 143 and 148 that pass the filters, each
    // followed by all its component rows.
    void refresh();
    // Sorts the symbol rows by working column c (1 to 5): ascending, or descending when c was
    // the last column sorted ascending. Component rows stay with their symbol.
    void sort(int c);

    const std::vector<GridRow>& rows() const { return m_rows; }
    // Text of working column c (1 to 7) of shown row r.
    QString text(int r, int c) const;
    // Placed-symbol row of shown row r (its own or the one its component belongs to); 0 for none.
    qint32 symbolOf(int r) const;
    // Entry number 1 to 20 of a component row; 0 for a symbol row.
    int entryOf(int r) const;
    std::array<QString, kFilters> filters { "*", "*", "*", "*", "*" };
    bool dataChanged() const { return m_dataChanged; }

    // The number of components of a placed symbol.
    static int countComponents(qint32 symbol);

    // Adds component bibID to the placed symbol of shown row r (a symbol row) with the
    // quantities given: error 320 when it holds 20 already. When the symbol holds the component,
    // question 48 asks to add the quantity to it. 0, or the error shown.
    int addComponent(int r, qint32 bibID, qint32 qty, qint32 spare, const compEditingAsk& ask);
    // Removes the component rows among shown rows first to last.
    void removeRows(int first, int last);
    // Puts component bibID into the entry of component row r, keeping its quantities.
    bool replaceComponent(int r, qint32 bibID);
    // Sets the quantity (or with `spare` the spare quantity) of component row r from a typed text:
    // its first run of digits.
    void setQuantity(int r, bool spare, const QString& typed);
    // Copies the components of the component rows among first to last; false when there are none
    // (the copy buffer keeps what it held).
    bool copyRows(int first, int last);
    // Adds the copied components to the symbol of symbol row r: error 321 when they would not fit.
    int paste(int r, const compEditingAsk& ask);
    bool canPaste() const { return !m_copy.empty(); }

    // Whether the editing may close by Cancel: yes without changes; else question 47 answered 1
    // keeps the changes, 2 restores the backup (error 60 and no when that fails).
    bool closeCheck(const compEditingAsk& ask);
    // Writes the backed-up lists back to the eligible symbols; false when the symbols no longer
    // match the backup.
    bool restore();

private:
    struct Backup {
        std::array<qint32, kMaxComponents> kompLista {}, kompAntal {}, spareAntal {};
    };
    struct Copied {
        qint32 bibID = 0, qty = 0, spare = 0;
    };

    void backup();
    int addToSymbol(
        qint32 symbol, int gridRow, qint32 bibID, qint32 qty, qint32 spare, const compEditingAsk& ask);
    void removeEntry(qint32 symbol, int entry);

    std::vector<Backup> m_backup;
    std::vector<GridRow> m_rows;
    std::vector<Copied> m_copy; // kept from one editing to the next
    int m_sortKolumn = 0;
    bool m_dataChanged = false;
};

// The one editing model of the program run.
TcompEditingModel& compEditingModel();
