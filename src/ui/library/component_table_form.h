// The component table window `TeditExtDBcomp`: the components of the library open for editing
// in a model/view table with a filter row, sorting by a column title, typed editing stored when
// the cell editor closes, new components, the full component dialog and the export.
#pragma once

#include "components/component_table.h"
#include "ui/form_base.h"

#include <QAbstractTableModel>

class QTableView;
class QTableWidget;
class QPushButton;
class QTimer;

// The table's model over ComponentTable: a cell's edit reaches the library only through setData,
// which the view calls when its editor closes with a commit; Esc closes the editor without one,
// so what is shown and what is stored stay the same.
class ComponentTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ComponentTableModel(ComponentTable& table, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;
    // Rebuilds the rows after the table changed underneath.
    void reset();

private:
    ComponentTable& m_table;
};

class TeditExtDBcomp : public FormBase
{
    Q_OBJECT
public:
    explicit TeditExtDBcomp(QWidget* parent = nullptr);

    // Fills the table from the library and shows it modally; true when the library was changed.
    bool run();

    ComponentTable& table() { return m_table; }
    ComponentTableModel* model() const { return m_model; }
    QTableView* view() const { return m_view; }
    QTableWidget* filterGrid() const { return m_filters; }
    // Exports to `path` (the extension added as the export adds it) and shows the notice.
    void exportTo(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

public:
    // The reference of cell (r, c) set to object `id` as a pick does; true when stored.
    bool pickReference(int r, int c, qint32 id);
    // Copies the component of row r; pastes the copied one as a new row after r.
    void copyComponent(int r);
    void pasteComponent(int r);
    // A single cell value: copied from row r, column c, and pasted into one.
    void copyValue(int r, int c);
    void pasteValue(int r, int c);

private:
    void popup(const QPoint& at);
    void newComponent();
    void editComponent();
    void exportClick();
    // Copy and paste of the top panel as the current row and what was copied allow them.
    void showCopyState();

    ComponentTable m_table;
    ComponentTableModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QTableWidget* m_filters = nullptr;
    QTimer* m_filterTimer = nullptr;
    QPushButton* m_kopB = nullptr;
    QPushButton* m_pasK = nullptr;
    qint32 m_copied = 0; // the component copied in this showing; 0 none
};

TeditExtDBcomp& editExtDBcomp();
void destroyComponentTableForm();
