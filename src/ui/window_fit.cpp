// Sizing windows and list columns to their content.
#include "ui/window_fit.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace
{

// The dynamic property that keeps the size a window was designed at.
constexpr char kDesignSize[] = "designSize";

// A column is never made wider than this many average characters by fitting.
constexpr int kMaxFittedChars = 48;

QSize designSize(QWidget& window)
{
    QVariant design = window.property(kDesignSize);
    if (!design.isValid()) {
        // A size set in code before the first fitting is the designed one, in pixels at 96 dpi.
        QSize size;
        if (window.testAttribute(Qt::WA_Resized)) {
            const double scale = std::max(1.0, window.logicalDpiX() / 96.0);
            size = window.size() * scale;
        }
        design = size;
        window.setProperty(kDesignSize, design);
    }
    return design.toSize();
}

} // namespace

QSize screen_area_of(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void fit_window_to_content(QWidget& window)
{
    const QSize area = screen_area_of(window);
    // A row of tabs that takes up to two thirds of the screen's width stops scrolling, so the
    // window's minimum width holds every tab's caption; a longer row keeps its scroll buttons.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        const bool fits = tabs->tabBar()->sizeHint().width() <= area.width() * 2 / 3;
        if (tabs->usesScrollButtons() == fits) {
            tabs->setUsesScrollButtons(!fits);
            tabs->updateGeometry(); // the layouts around it measure it again
        }
    }
    window.ensurePolished();
    if (QLayout* layout = window.layout()) {
        layout->invalidate();
        layout->activate();
    }
    QSize size = window.sizeHint().expandedTo(window.minimumSizeHint()).expandedTo(designSize(window));
    // The title bar holds the title, the window's icon and its buttons.
    const QFontMetrics metrics(window.font());
    size.setWidth(
        std::max(size.width(), metrics.horizontalAdvance(window.windowTitle()) + 8 * metrics.height()));
    window.resize(size.boundedTo(area));
}

int fitted_column_width(const QHeaderView& header, const QAbstractItemView& list, int column)
{
    const int limit = list.fontMetrics().averageCharWidth() * kMaxFittedChars;
    return std::max(header.sectionSizeHint(column), std::min(list.sizeHintForColumn(column), limit));
}

void fit_filter_columns(QTableView& filters, const QAbstractItemView& list)
{
    QHeaderView* header = filters.horizontalHeader();
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            header->resizeSection(c, fitted_column_width(*header, list, c));
}
