// Grids whose widths the settings file does not keep show every heading whole: when they are
// made, and again when their headings change (a language switch, new column names).
#include "ui/column_widths.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The columns of `grid` whose heading does not fit, by number.
QList<int> cutHeadings(const QTableView& grid)
{
    QList<int> cut;
    const QHeaderView* header = grid.horizontalHeader();
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c) && grid.columnWidth(c) < header->sectionSizeHint(c))
            cut << c;
    return cut;
}

// A model whose headings change only with a reset of the whole model, as the import grid's do.
class ResetHeadings : public QStandardItemModel
{
public:
    ResetHeadings()
        : QStandardItemModel(2, 3)
    {
    }
    void reset(const QStringList& headings)
    {
        beginResetModel();
        {
            const QSignalBlocker quiet(this);
            setHorizontalHeaderLabels(headings);
        }
        endResetModel();
    }
};

} // namespace

TEST(ColumnWidths, HeadingsStayWholeWhenTheyChange)
{
    const QStringList english { QStringLiteral("Row"), QStringLiteral("Order number"),
        QStringLiteral("Size") };
    const QStringList swedish { QStringLiteral("Rad"), QStringLiteral("Beställningsnummer"),
        QStringLiteral("Ledararea och ledarantal") };

    QTableWidget widgetGrid(2, 3);
    widgetGrid.horizontalHeader()->setDefaultSectionSize(40);
    ResetHeadings model;
    QTableView modelGrid;
    modelGrid.setModel(&model);
    modelGrid.horizontalHeader()->setDefaultSectionSize(40);

    struct Case {
        const char* name;
        QTableView* grid;
        std::function<void(const QStringList&)> setHeadings;
    };
    const Case cases[] = {
        { "a grid of its own items", &widgetGrid,
            [&](const QStringList& h) { widgetGrid.setHorizontalHeaderLabels(h); } },
        { "a grid over a model, whose headings come with a reset", &modelGrid,
            [&](const QStringList& h) { model.reset(h); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setHeadings(english);
        keep_columns_as_wide_as_headings(c.grid);
        EXPECT_EQ(cutHeadings(*c.grid), QList<int>());
        // The user widens a column; a heading change keeps that width.
        c.grid->setColumnWidth(0, 300);
        c.setHeadings(swedish);
        EXPECT_EQ(cutHeadings(*c.grid), QList<int>());
        EXPECT_EQ(c.grid->columnWidth(0), 300);
    }
}
