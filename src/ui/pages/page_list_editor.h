// TeditPages: the page list editor. The project's pages in tree order as one table whose
// designations, page numbers and descriptions the user edits, renumbers and pastes; OK writes
// the page rows back, creating designations that do not exist yet.
#pragma once

#include "ui/form_base.h"
#include "ui/grid_rows_model.h"

#include <QSet>

class GridTableView;
class QMenu;

// The editor's working copy: one row per listed page, its store row the page's row in the page
// table; columns 1-3 installation, location and function names, 4 the page number, 5-6 the two
// descriptions. Nothing reaches the store before store().
class PageListModel : public GridRowsModel
{
    Q_OBJECT
public:
    static constexpr int kColumns = 7;

    explicit PageListModel(QObject* parent);

    // Red rows and yellow names on top of the texts.
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The active pages of the project tree from top to bottom; with `onlyMarked` the marked
    // ones alone. A list page with several sheets is one row.
    void fill(bool onlyMarked);
    // New rows, no row red or yellow.
    void setPageRows(const QList<Row>& rows);

    // Marks red every row that would give two pages the same designation and page number (as
    // OK would store them: trimmed names, the page number's value), that collides with a page
    // not listed, or whose page number does not fit in 32 bits. True when any row is red.
    bool duplicateCheck();
    bool isRed(int row) const { return m_red.contains(row); }
    // Marks yellow the names of `column` (1-3) that are not a designation yet.
    void columnCheck(int column);
    bool isYellow(int row, int column) const { return m_yellow.contains({ row, column }); }
    // A typed cell: trimmed, and a page number reduced to its leading number; then the checks.
    void typedChange(int row, int column);
    // Page numbers of rows top..bottom become n, n + 1, ... from the value of the top one.
    void renumber(int top, int bottom);
    // Writes every listed page (designations found or created, number, descriptions in the
    // translation slot in use, stamped as modified now). Refuses, writing nothing, while a row
    // is red.
    bool store();

private:
    QSet<int> m_red;
    QSet<QPair<int, int>> m_yellow;
};

class TeditPages : public FormBase
{
    Q_OBJECT
public:
    explicit TeditPages(QWidget* parent = nullptr);

    // Set by the opener: list only the marked pages.
    bool only_selected = false;

    PageListModel* model() const { return m_model; }
    GridTableView* pageGrid() const { return m_grid; }

    // Fills the table from the project tree and the designation pickers.
    void FormShow();
    // Stores and closes with 1; stays open while a row is red.
    void okClick() override;
    // The size the dialog opens with; the table grows with it.
    QSize sizeHint() const override { return { 684, 511 }; }
    // The popup's commands on the current selection.
    void renumberSelection();
    void showPicker(int column);

private:
    void afterPasteOrClear(int column);
    void showPopup(const QPoint& pos);

    PageListModel* m_model = nullptr;
    GridTableView* m_grid = nullptr;
    QMenu* m_popup = nullptr;
};

// The program's one page list editor, created at its first use.
TeditPages& editPages();
