// TeditIOlista: the IO list editor. Every IO row of an active IO symbol as one table row with
// the symbol's designation and position and its terminal, PLC address, symbol text and
// description; OK writes the rows back, Cancel after changes asks whether to store them.
#pragma once

#include "ui/form_base.h"
#include "ui/grid_rows_model.h"

class GridTableView;

// The editor's working copy: the store row is the IO list row; column 1 the designation and 2 the position
// (shown only), 3-6 the texts that OK stores. Nothing reaches the store before store().
class IoListModel : public GridRowsModel
{
    Q_OBJECT
public:
    static constexpr int kColumns = 7;

    explicit IoListModel(QObject* parent);

    // The designation and position columns in the button colour.
    QVariant data(const QModelIndex& index, int role) const override;
    // Any column but 0 takes a pasted text; a text that differs marks the data changed.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;

    // The listed IO rows in row order, sorted by PLC address; an empty list shows one row
    // saying so.
    void fill();
    // Writes the texts of every listed row, trimmed, into its IO row.
    void store() const;

    bool isDataChanged() const { return m_changed; }
    // The column last sorted ascending; 0 when the last sort was descending.
    int sortColumn() const { return m_sortCol; }
    // A click on a column title: ascending, or descending when it was sorted ascending.
    void titleClicked(int column);

private:
    bool m_changed = false;
    int m_sortCol = 0;
};

class TeditIOlista : public FormBase
{
    Q_OBJECT
public:
    explicit TeditIOlista(QWidget* parent = nullptr);

    IoListModel* model() const { return m_model; }
    GridTableView* ioGrid() const { return m_grid; }

    // Fills the table from the project's IO rows.
    void FormShow();
    // Stores every row and closes with 1.
    void okClick() override;
    // The size the dialog opens with; the table grows with it.
    QSize sizeHint() const override { return { 760, 480 }; }
    // Closes with 2; after changes asks first (store and close, discard and close, or stay).
    void cancelClick() override;

private:
    IoListModel* m_model = nullptr;
    GridTableView* m_grid = nullptr;
};

// The program's one IO list editor, created at its first use.
TeditIOlista& editIOlista();
