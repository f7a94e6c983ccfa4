// TeditInstLocFunc: the designation editor. One grid per kind (installations, locations,
// functions) where the user renames designations and edits their descriptions; giving a
// designation the name of another of its kind merges the two into the lower row.
#pragma once

#include "model/designation_merge.h"
#include "ui/form_base.h"

#include <QString>
#include <array>
#include <vector>

class QTableWidget;
class QTabWidget;

class TeditInstLocFunc : public FormBase
{
    Q_OBJECT
public:
    // Grid columns: the designation's row (hidden), its merge target (hidden), name,
    // description in the slot in use, and whether anything refers to it.
    enum Column { RowColumn = 0, TargetColumn, NameColumn, DescriptionColumn, UsedColumn, ColumnCount };

    explicit TeditInstLocFunc(QWidget* parent = nullptr);
    ~TeditInstLocFunc() override;

    bool changed = false; // a cell was edited since the dialog was shown
    bool updateTreeView = false; // designations were written or a merge was refused
    bool updateCurrentPage = false;

    // Fills the three grids from the project and clears the flags.
    void FormShow();
    QTableWidget* grid(DesignationKind kind) const { return m_grids[size_t(kind)]; }

    void okClick() override;
    void cancelClick() override;
    bool holdsChanges() const override;

    void applyTexts();

private:
    void fillGrid(DesignationKind kind);
    // Trims the names of the grid; false when one is empty.
    bool trimNames(DesignationKind kind);
    std::vector<DesignationEditRow> gridRows(DesignationKind kind) const;

    QTabWidget* m_tabs = nullptr;
    std::array<QTableWidget*, 3> m_grids {};
    bool m_filling = false;
};

// The one designation editor of the program, created on first use.
TeditInstLocFunc& editInstLocFunc();
