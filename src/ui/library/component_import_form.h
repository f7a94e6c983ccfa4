// The component import dialog `TdBimport`: a file's cells in a grid whose header row takes the
// component field of each column and whose first column marks the rows to import; the run
// imports the marked rows into the library open for editing.
#pragma once

#include "components/component_import.h"
#include "ui/form_base.h"

#include <QAbstractTableModel>

class QComboBox;
class QMenu;
class GridTableView;

// View row r is grid row r + 1; the grid's row 0 is the view's column titles.
class ComponentImportModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ComponentImportModel(ComponentImportGrid& grid, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // Shows the grid again after it changed underneath.
    void reset();

private:
    ComponentImportGrid& m_grid;
};

class TdBimport : public FormBase
{
    Q_OBJECT
public:
    explicit TdBimport(QWidget* parent = nullptr);

    // Set when a run stored a component; the command clears it before each showing.
    bool tree_needs_update = false;

    // Shows the dialog modally; true when components were stored.
    bool run();

    // The handlers, callable by tests.
    void readFile(const QString& path); // what impSel does after the file was chosen
    void importClick(); // mbImp
    void assignField(int column, int field); // kompDB0 to kompDB14 on a column

    ComponentImportModel* model() const { return m_model; }
    GridTableView* grid() const { return m_view; }
    QComboBox* existingChoice() const { return m_cb1; }

private:
    void chooseFile();
    void headerMenu(int column, const QPoint& at);
    void cellMenu(const QPoint& at);

    ComponentImportModel* m_model = nullptr;
    GridTableView* m_view = nullptr;
    QComboBox* m_cb1 = nullptr;
};

TdBimport& dBimport();
// Deletes the dialog; the next dBimport() makes a new one.
void destroyDBimport();
