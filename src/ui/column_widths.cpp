// Column widths and window sizes of the settings file, given to their grids and windows when
// they show and taken back when they hide.
#include "ui/column_widths.h"

#include "ui/window_fit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QObject>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>

namespace
{

// Runs `shown` when the watched widget shows and `hidden` when it hides.
class ShowHideWatch : public QObject
{
public:
    ShowHideWatch(QWidget* watched, std::function<void()> shown, std::function<void()> hidden)
        : QObject(watched)
        , m_shown(std::move(shown))
        , m_hidden(std::move(hidden))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_shown();
        else if (event->type() == QEvent::Hide)
            m_hidden();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_shown;
    std::function<void()> m_hidden;
};

} // namespace

void on_show_and_hide(QWidget* widget, std::function<void()> shown, std::function<void()> hidden)
{
    new ShowHideWatch(widget, std::move(shown), std::move(hidden));
}

namespace
{

// The width a column shows for the stored `width`: a column still at its default (one the user
// never sized) is at least as wide as its heading in the interface language, so that a first
// start does not show headings cut; a width the user chose is shown as it is.
int shown_width(
    const QHeaderView& header, int column, qint32 width, std::span<const qint32> defaults, size_t k)
{
    if (k < defaults.size() && width == defaults[k])
        return std::max(int(width), header.sectionSizeHint(column));
    return width;
}

} // namespace

void give_column_widths(QAbstractItemView& grid, int firstColumn, std::span<const qint32> widths,
    std::span<const qint32> defaults)
{
    auto* table = qobject_cast<QTableView*>(&grid);
    if (!table)
        return;
    const QHeaderView* header = table->horizontalHeader();
    for (size_t k = 0; k < widths.size(); ++k) {
        const int column = firstColumn + int(k);
        if (widths[k] > 0 && column < header->count())
            table->setColumnWidth(column, shown_width(*header, column, widths[k], defaults, k));
    }
}

void fit_heading_to_texts(QTableWidget& grid, int column, const QStringList& texts)
{
    QTableWidgetItem* heading = grid.horizontalHeaderItem(column);
    if (!heading)
        return;
    const QHeaderView* header = grid.horizontalHeader();
    heading->setData(Qt::SizeHintRole, QVariant());
    int width = header->sectionSizeHint(column);
    // Each text is measured as the grid's cells draw it, in a cell of its own.
    QStandardItemModel probe(1, 1);
    const QModelIndex cell = probe.index(0, 0);
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.font = grid.font();
    const int gridLine = grid.showGrid() ? 1 : 0;
    for (const QString& text : texts) {
        probe.setData(cell, text);
        width = std::max(width, grid.itemDelegate()->sizeHint(option, cell).width() + gridLine);
    }
    heading->setSizeHint(QSize(width, header->sizeHint().height()));
}

void keep_columns_as_wide_as_headings(QTableView* grid)
{
    // Sized through the header alone: a model deleted with its grid still signals, after the
    // grid's header has gone.
    QHeaderView* header = grid->horizontalHeader();
    const auto widen = [guarded = QPointer<QHeaderView>(header)] {
        if (!guarded)
            return;
        for (int column = 0; column < guarded->count(); ++column)
            if (!guarded->isSectionHidden(column))
                guarded->resizeSection(
                    column, std::max(guarded->sectionSize(column), guarded->sectionSizeHint(column)));
    };
    QObject::connect(header, &QHeaderView::sectionCountChanged, header, widen);
    if (QAbstractItemModel* model = grid->model()) {
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, header, widen);
        QObject::connect(model, &QAbstractItemModel::modelReset, header, widen);
    }
    widen();
}

void take_column_widths(const QAbstractItemView& grid, int firstColumn, std::span<qint32> widths,
    std::span<const qint32> defaults)
{
    const auto* table = qobject_cast<const QTableView*>(&grid);
    if (!table)
        return;
    const QHeaderView* header = table->horizontalHeader();
    for (size_t k = 0; k < widths.size(); ++k) {
        const int column = firstColumn + int(k);
        if (column >= header->count() || header->isSectionHidden(column))
            continue;
        // A default column widened to its heading and left so stays unsized by the user.
        const int size = header->sectionSize(column);
        if (widths[k] > 0 && size != widths[k]
            && size == shown_width(*header, column, widths[k], defaults, k))
            continue;
        widths[k] = size;
    }
}

void keep_column_widths(
    QAbstractItemView* grid, int firstColumn, std::span<qint32> widths, std::span<const qint32> defaults)
{
    on_show_and_hide(
        grid,
        [grid, firstColumn, widths, defaults] { give_column_widths(*grid, firstColumn, widths, defaults); },
        [grid, firstColumn, widths, defaults] { take_column_widths(*grid, firstColumn, widths, defaults); });
}

void keep_all_column_widths(QAbstractItemView* grid, std::optional<std::vector<qint32>>& widths)
{
    on_show_and_hide(
        grid,
        [grid, &widths] {
            if (widths)
                give_column_widths(*grid, 0, *widths);
        },
        [grid, &widths] {
            const auto* table = qobject_cast<const QTableView*>(grid);
            if (!table)
                return;
            std::vector<qint32> taken(size_t(table->horizontalHeader()->count()), 0);
            for (size_t k = 0; k < taken.size() && widths && k < widths->size(); ++k)
                taken[k] = (*widths)[k];
            take_column_widths(*grid, 0, taken);
            // A stretched last column is as wide as the window leaves it, not as the user chose:
            // kept, that width would push the columns after it out of view where the grid next
            // shows more columns (another project's or library's languages).
            if (!taken.empty() && table->horizontalHeader()->stretchLastSection())
                taken.back() = 0;
            widths = std::move(taken);
        });
}

void keep_window_size(QWidget* window, std::optional<qint32>& width, std::optional<qint32>& height)
{
    on_show_and_hide(
        window,
        [window, &width, &height] {
            if (width && height && *width > 0 && *height > 0)
                window->resize(QSize(*width, *height).boundedTo(screen_area_of(*window)));
        },
        [window, &width, &height] {
            width = window->width();
            height = window->height();
        });
}
