// Rows of cell texts for the grid editors' table views.
#include "ui/grid_rows_model.h"

#include "model/language_texts.h"
#include "model/program_settings.h"

#include <algorithm>

// Serves a list of rows to table views as texts. setRows swaps the whole list under a model reset,
// data reads from it, and setCell changes one text and announces it. The base class's setData
// refuses every write, so a subclass has to override it, and can store through setCell, before
// typed text is kept.
GridRowsModel::GridRowsModel(QList<int> titles, QObject* parent)
    : QAbstractTableModel(parent)
    , m_titles(std::move(titles))
{
}

int GridRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GridRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant GridRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const Row& row = m_rows[index.row()];
    // A row with fewer cells than there are titles gives empty text in the columns it lacks.
    return index.column() == 0 ? QString::number(row.storeRow) : row.cells.value(index.column());
}

QVariant GridRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The position in the view counted from 1, not the store row: row 0 shows 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    const int title = m_titles.value(section);
    return title > 0 ? lang_get_text(title, programSettings().languageIndex) : QString();
}

Qt::ItemFlags GridRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() >= m_firstEditable ? base | Qt::ItemIsEditable : base;
}

void GridRowsModel::setRows(const QList<Row>& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

bool GridRowsModel::setCell(const QModelIndex& index, const QString& value)
{
    // Column 0 is refused because its text comes from storeRow, not from cells.
    if (!index.isValid() || index.column() < 1 || index.row() >= m_rows.size())
        return false;
    m_rows[index.row()].cells[index.column()] = value;
    Q_EMIT dataChanged(index, index);
    return true;
}

void GridRowsModel::backgroundsChanged(int first, int last)
{
    // Without rows the last index would be for row -1, which is invalid.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, first), index(int(m_rows.size()) - 1, last), { Qt::BackgroundRole });
}
