// Sizing windows and list columns to their content.
#include "ui/window_fit.h"

#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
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

QSize client_area_of(const QWidget& window)
{
    QSize frame = window.frameGeometry().size() - window.geometry().size();
    if (frame.isNull()) {
        // Not framed yet: a title bar and a border on each side, as the style draws them.
        const QStyle* style = window.style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
        const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
        frame = QSize(2 * border, title + 2 * border);
    }
    return screen_area_of(window) - frame;
}

void fit_window_to_content(QWidget& window)
{
    const QSize area = client_area_of(window);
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

void fit_line_edit_to_texts(QLineEdit& edit, const QStringList& texts)
{
    const QFontMetrics metrics(edit.font());
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // Measured as the edit measures its own size: the text with the edit's fixed margin of 2 on
    // each side, its text and contents margins, a character for the cursor, then the frame.
    const QMargins text = edit.textMargins();
    const QMargins contents = edit.contentsMargins();
    const int inner = widest + 2 * 2 + text.left() + text.right() + contents.left() + contents.right()
        + metrics.averageCharWidth();
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QSize size = edit.style()->sizeFromContents(
        QStyle::CT_LineEdit, &option, QSize(inner, edit.sizeHint().height()), &edit);
    edit.setMinimumWidth(std::max(edit.minimumWidth(), size.width()));
}
