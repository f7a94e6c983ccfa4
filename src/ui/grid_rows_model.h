// The table model of the grid editors: rows of cell texts, each row tied to a row of a store
// table (0 for none), column 0 showing that row and the titles taken from the language texts.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class GridRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Row {
        int storeRow = 0;
        QStringList cells; // one text per column; cell 0 is unused
    };

    // `titles`: one language text number per column (0 for an untitled column).
    GridRowsModel(QList<int> titles, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display and edit texts; column 0 is the store row.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Columns from `firstEditable` on can be typed into.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setRows(const QList<Row>& rows);
    const QList<Row>& rows() const { return m_rows; }
    QString cell(int row, int column) const { return m_rows[row].cells[column]; }

protected:
    // Writes a cell of columns 1 and up; false for any other index.
    bool setCell(const QModelIndex& index, const QString& value);
    // Tells the views that the background of column range first..last changed in every row.
    void backgroundsChanged(int first, int last);

    QList<Row> m_rows;
    int m_firstEditable = 1;

private:
    QList<int> m_titles;
};
