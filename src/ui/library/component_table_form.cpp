// The component table window.
#include "ui/library/component_table_form.h"

#include "formats/library/symbib_search_lists.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "session/symbib_session.h"
#include "ui/first_use_form.h"
#include "ui/library/component_form.h"
#include "ui/library/library_commands.h"
#include "ui/shell/project_commands.h"
#include "ui/ui_text_table.h"
#include "ui/window_fit.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <map>

namespace
{

// Runs the modal window that lists the open library's components for filtering, editing, copying
// and export. The rows live in m_table; ComponentTableModel hands them to the lower view, while a
// one-row grid above supplies the titles and filter texts. A cell change goes to m_table first,
// which answers with a stored flag and an error number; the window then shows the message, marks
// the library changed and has the view read the row again. Adding or reordering rows resets the
// model instead, which also clears the view's current cell.
constexpr int kCloseText = 1099;

FirstUseForm<TeditExtDBcomp>& formHolder()
{
    static FirstUseForm<TeditExtDBcomp> form;
    return form;
}

int language()
{
    return programSettings().languageIndex;
}

} // namespace

TeditExtDBcomp& editExtDBcomp()
{
    return formHolder().get();
}

void destroyComponentTableForm()
{
    formHolder().destroy();
}

ComponentTableModel::ComponentTableModel(ComponentTable& table, QObject* parent)
    : QAbstractTableModel(parent)
    , m_table(table)
{
}

// A valid parent is a cell, and cells have no child rows in a flat table, so Qt must get 0 for it.
int ComponentTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.rowCount();
}

int ComponentTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : extDBcomp_columns;
}

QVariant ComponentTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_table.text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && extDBcomp_column_numeric(index.column()))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ComponentTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return lang_get_text(extDBcomp_title_text(section), language());
}

Qt::ItemFlags ComponentTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && extDBcomp_column_typed(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ComponentTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    int error = 0;
    const bool stored
        = m_table.setText(index.row(), index.column(), value.toString(), QDateTime::currentDateTime(), error);
    if (error != 0) {
        // Error 350 names the component by its column 1 text, other errors name the column by its
        // title; column 2 goes along in both cases.
        errorMsg().text1 = error == 350 ? m_table.text(index.row(), 1)
                                        : lang_get_text(extDBcomp_title_text(index.column()), language());
        errorMsg().text2 = m_table.text(index.row(), 2);
        errorMsg().visa(error);
    }
    if (stored)
        symbib_set_changed(true);
    // The whole row: a stored price also shows its new price date.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), extDBcomp_columns - 1));
    // The signal above is sent after a refused edit too, so the view repaints from what m_table
    // holds, not from the typed text.
    return stored;
}

// The order argument is ignored: m_table gets the column alone and settles the direction itself.
// Sort and refresh both run inside the reset, because rows change place and indexes held by the
// view would point at other components.
void ComponentTableModel::sort(int column, Qt::SortOrder)
{
    beginResetModel();
    m_table.sort(column);
    m_table.refresh();
    endResetModel();
}

// Touches no data, so m_table must already hold its new rows. Views drop their current cell here;
// a caller that needs the current row has to read it first.
void ComponentTableModel::reset()
{
    beginResetModel();
    endResetModel();
}

TeditExtDBcomp::TeditExtDBcomp(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TeditExtDBcomp"));
    // The table stores each change as it is made: its one closing button says Close.
    setButtonNames(QStringLiteral("close"), QStringLiteral("av"), QStringLiteral("hlp"));
    helpContext = 2050;
    auto* top = new QHBoxLayout;
    auto button = [&](const char* name, int text) {
        auto* b = uiTexts().caption(new QPushButton(this), text);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        top->addWidget(b);
        return b;
    };
    auto* insB = button("insB", 4480);
    m_kopB = button("kopB", 4484);
    m_pasK = button("pasK", 4485);
    auto* editB = button("editK", 4488);
    auto* expExcel = button("expExcel", 4487);
    top->addStretch();

    m_filters = new QTableWidget(1, extDBcomp_columns, this);
    m_filters->setObjectName(QStringLiteral("filterGrid"));
    // The grid is just titles and one filter row: the view below scrolls it, and its height is the
    // header's plus 24 pixels for that row.
    m_filters->verticalHeader()->hide();
    m_filters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_filters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_filters->setFixedHeight(m_filters->horizontalHeader()->sizeHint().height() + 24);
    // These items are set before itemChanged is connected further down, so building the window
    // does not reach the filter timer, which does not exist yet.
    for (int c = 0; c < extDBcomp_columns; ++c)
        m_filters->setItem(0, c, new QTableWidgetItem(QStringLiteral("*")));
    // The QPointer turns null when the window is destroyed, so a later call of this callback ends
    // the loop at its first test.
    uiTexts().other([filters = QPointer<QTableWidget>(m_filters)](const UiTexts& t) {
        for (int c = 0; filters && c < extDBcomp_columns; ++c)
            filters->setHorizontalHeaderItem(c, new QTableWidgetItem(t(extDBcomp_title_text(c))));
    });
    m_model = new ComponentTableModel(m_table, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("dataGrid"));
    // The selection model connected below exists only once the view has a model, so this comes
    // first.
    m_view->setModel(m_model);
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(19);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);

    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(m_filters);
    v->addWidget(m_view, 1);
    v->addLayout(buttonRow());
    cancelButton()->hide();
    setOkCaption(kCloseText);
    setMinimumSize(800, 480);

    // A filter change restarts the timer, so the table is refreshed 500 ms after the last one:
    // changes at 0 and 300 ms give one refresh at 800 ms.
    m_filterTimer = new QTimer(this);
    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(500);
    connect(m_filters, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        m_table.filters[size_t(item->column())] = item->text();
        m_filterTimer->start();
    });
    connect(m_filterTimer, &QTimer::timeout, this, [this] {
        m_table.refresh();
        m_model->reset();
    });
    // A click on a title sorts by that column; a second click on the same one sorts descending.
    connect(m_filters->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int c) { m_model->sort(c, Qt::AscendingOrder); });
    // The two grids keep their columns the same width and scroll together.
    connect(m_filters->horizontalHeader(), &QHeaderView::sectionResized, this,
        [this](int c, int, int width) { m_view->setColumnWidth(c, width); });
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_filters->horizontalScrollBar(),
        &QScrollBar::setValue);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QTableView::customContextMenuRequested, this, &TeditExtDBcomp::popup);
    connect(insB, &QPushButton::clicked, this, [this] { newComponent(); });
    connect(m_kopB, &QPushButton::clicked, this, [this] { copyComponent(m_view->currentIndex().row()); });
    connect(m_pasK, &QPushButton::clicked, this, [this] { pasteComponent(m_view->currentIndex().row()); });
    connect(
        m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { showCopyState(); });
    // On a model reset the selection model clears itself without sending currentChanged, so the
    // buttons need this second connection to follow.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { showCopyState(); });
    connect(editB, &QPushButton::clicked, this, [this] { editComponent(); });
    // A double click on a reference opens the library picker of its kind.
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const int c = index.column();
        if (!ComponentTable::isReferenceColumn(c) || m_table.objectId(index.row()) <= 0)
            return;
        // Maps table column to picker mode: columns 4 and 5 both open mode 3, column 9 opens mode
        // 1. at() throws for a column not listed, so a new reference column needs an entry here
        // and in the lists of popup().
        static const std::map<int, int> modes { { 0, 2 }, { 4, 3 }, { 5, 3 }, { 9, 1 }, { 13, 11 },
            { 14, 12 } };
        searchSymbib_invalidate_lists();
        // A result of 0 or less must not be passed on: pickReference() would take 0 as the new
        // reference, as the popup's first item does.
        const qint32 id = searchSymbib_choose(modes.at(c), m_table.referenceId(index.row(), c), 0);
        if (id > 0)
            pickReference(index.row(), c, id);
    });
    connect(expExcel, &QPushButton::clicked, this, [this] { exportClick(); });
}

bool TeditExtDBcomp::run()
{
    applyButtonTexts();
    setWindowTitle(lang_get_text(1170, language()));
    // The filter row keeps its texts from the last showing; they are handed over before show(), so
    // the first fill already uses them.
    for (int c = 0; c < extDBcomp_columns; ++c)
        m_table.filters[size_t(c)] = m_filters->item(0, c)->text();
    m_table.show();
    m_copied = 0;
    m_model->reset();
    showCopyState();
    fit_filter_columns(*m_filters, *m_view);
    showCentred();
    return m_table.databaseChanged();
}

// Serves double click and popup alike. The whole row is announced as changed, stored or not, so
// the view matches m_table.
bool TeditExtDBcomp::pickReference(int r, int c, qint32 id)
{
    int error = 0;
    const bool stored = m_table.setReference(r, c, id, QDateTime::currentDateTime(), error);
    if (error != 0) {
        errorMsg().text1 = m_table.text(r, 1);
        errorMsg().text2 = m_table.text(r, 2);
        errorMsg().visa(error);
    }
    if (stored)
        symbib_set_changed(true);
    Q_EMIT m_model->dataChanged(m_model->index(r, 0), m_model->index(r, extDBcomp_columns - 1));
    return stored;
}

// Remembers the object id, not the contents; the library changes only at pasteComponent(). A row
// without a stored component leaves the earlier copy in place.
void TeditExtDBcomp::copyComponent(int r)
{
    if (m_table.objectId(r) <= 0)
        return;
    // One thing is copied at a time: a component or a cell's value.
    m_copied = m_table.objectId(r);
    m_table.forgetCopiedValue();
    showCopyState();
}

// m_table keeps the copied value. The copied component is given up only when the value was taken,
// so a refused copy leaves it ready to paste.
void TeditExtDBcomp::copyValue(int r, int c)
{
    if (m_table.copyValue(r, c))
        m_copied = 0;
    showCopyState();
}

// Without a current cell the row is -1, and objectId() has to answer 0 or less for it; popup()
// relies on the same below the last row. The paste button follows a copied component alone, not a
// copied value.
void TeditExtDBcomp::showCopyState()
{
    m_kopB->setEnabled(m_table.objectId(m_view->currentIndex().row()) > 0);
    m_pasK->setEnabled(m_copied > 0);
}

void TeditExtDBcomp::pasteValue(int r, int c)
{
    int error = 0;
    const bool stored = m_table.pasteValue(r, c, QDateTime::currentDateTime(), error);
    if (error != 0) {
        errorMsg().text1 = m_table.text(r, 1);
        errorMsg().text2 = m_table.text(r, 2);
        errorMsg().visa(error);
    }
    if (stored)
        symbib_set_changed(true);
    Q_EMIT m_model->dataChanged(m_model->index(r, 0), m_model->index(r, extDBcomp_columns - 1));
}

// The first reset makes the view let go of its current cell and any open editor before rows move;
// the second shows the inserted row. A paste on row 4 makes row 5, column 2 current.
void TeditExtDBcomp::pasteComponent(int r)
{
    if (m_copied <= 0)
        return;
    m_model->reset();
    if (m_table.pasteComponent(r, m_copied, QDateTime::currentDateTime()) > 0) {
        symbib_set_changed(true);
        m_model->reset();
        m_view->setCurrentIndex(m_model->index(r + 1, 2));
    }
}

namespace
{

// The popup item shows the key that does the same in the table; the key itself is handled by
// the form, so the item does not take it.
void showShortcut(QAction* action, const QKeySequence& keys)
{
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
}

} // namespace

// Builds the menu for the cell under the pointer; where there is none, r and c are -1 and items
// that need a component are left out or disabled. New and edit work from the view's current cell,
// the others from r and c.
void TeditExtDBcomp::popup(const QPoint& at)
{
    const QModelIndex index = m_view->indexAt(at);
    const int r = index.row();
    const int c = index.column();
    const int L = language();
    const bool onComponent = m_table.objectId(r) > 0;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("dbPop"));
    if (onComponent && ComponentTable::isReferenceColumn(c) && !m_table.text(r, c).isEmpty())
        menu.addAction(lang_get_text(4481, L) + QStringLiteral(" (") + m_table.text(r, c) + QLatin1Char(')'),
            this, [this, r, c] { pickReference(r, c, 0); });
    // A single cell's value, copied and pasted into another row.
    if (r >= 0 && c >= 0) {
        QAction* copyVal = menu.addAction(
            lang_get_text(4482, L) + QStringLiteral(" (") + m_table.text(r, c) + QLatin1Char(')'), this,
            [this, r, c] { copyValue(r, c); });
        showShortcut(copyVal, QKeySequence::Copy);
        const CopiedCellValue& copied = m_table.copiedValue();
        if (copied.kind >= 0)
            menu.addAction(lang_get_text(4483, L) + QStringLiteral(" (") + copied.text + QLatin1Char(')'),
                    this, [this, r, c] { pasteValue(r, c); })
                ->setEnabled(onComponent && m_table.canPasteValue(c));
        menu.addSeparator();
    }
    menu.addAction(lang_get_text(4480, L), this, [this] { newComponent(); });
    const QString order
        = onComponent ? QStringLiteral(" (") + m_table.text(r, 2) + QLatin1Char(')') : QString();
    menu.addAction(lang_get_text(4484, L) + order, this, [this, r] { copyComponent(r); })
        ->setEnabled(onComponent);
    // Only a copied component can be pasted; without one the item is not offered.
    if (m_copied > 0)
        showShortcut(menu.addAction(lang_get_text(4485, L), this, [this, r] { pasteComponent(r); }),
            QKeySequence(Qt::CTRL | Qt::Key_P));
    menu.addAction(lang_get_text(4488, L) + order, this, [this] { editComponent(); })
        ->setEnabled(onComponent);
    // The values in use in a reference column, to pick from.
    if (onComponent && ComponentTable::isReferenceColumn(c)) {
        const ExtDBcompFilterValues& v = extDBcomp_filter_values();
        // Indexed by table column, null where a column has no list: column 9 gives the currencies.
        // The array ends at column 14, so a reference column beyond that needs more entries before
        // lists[c] is read.
        const SearchFilterValues* lists[] = { &v.groups, nullptr, nullptr, nullptr, &v.makers, &v.suppliers,
            nullptr, nullptr, nullptr, &v.currencies, nullptr, nullptr, nullptr, &v.symbols, &v.layouts };
        const SearchFilterValues* list = lists[c];
        if (list && !list->ids.empty()) {
            menu.addSeparator();
            for (size_t i = 0; i < list->ids.size(); ++i) {
                const qint32 id = list->ids[i];
                menu.addAction(list->names[i], this, [this, r, c, id] { pickReference(r, c, id); });
            }
        }
    }
    menu.exec(m_view->viewport()->mapToGlobal(at));
}

void TeditExtDBcomp::keyPressEvent(QKeyEvent* event)
{
    // Enter ends a cell's edit in the table; it never closes the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // Ctrl+C copies the current cell's value; Ctrl+V pastes a copied component below the current
    // row, or a copied value into the current cell; Ctrl+P, as the popup shows, pastes the
    // component.
    const QModelIndex current = m_view->currentIndex();
    if (event->modifiers() == Qt::ControlModifier && current.isValid() && event->key() == Qt::Key_P) {
        pasteComponent(current.row());
        event->accept();
        return;
    }
    // A copied component and a copied value exclude each other, as copying one drops the other, so
    // m_copied alone decides which paste Ctrl+V means.
    if (event->modifiers() == Qt::ControlModifier && current.isValid()
        && (event->key() == Qt::Key_C || event->key() == Qt::Key_V)) {
        if (event->key() == Qt::Key_C)
            copyValue(current.row(), current.column());
        else if (m_copied > 0)
            pasteComponent(current.row());
        else
            pasteValue(current.row(), current.column());
        event->accept();
        return;
    }
    FormBase::keyPressEvent(event);
}

// The row is read first, because the reset clears the current cell; without one, -1 becomes 0 and
// the new component goes to the top. It takes row r itself, while a pasted one goes to r + 1: from
// row 3 they land on rows 3 and 4.
void TeditExtDBcomp::newComponent()
{
    const int r = std::max(m_view->currentIndex().row(), 0);
    m_model->reset();
    if (m_table.newComponent(r, QDateTime::currentDateTime()) > 0) {
        symbib_set_changed(true);
        m_model->reset();
        m_view->setCurrentIndex(m_model->index(r, 2));
        m_view->setFocus();
    }
}

// A dialog result of 0 or less leaves the table alone. Otherwise just this row is read again,
// without a new sort or filter run, so the component keeps its place until the next refresh.
void TeditExtDBcomp::editComponent()
{
    const int r = m_view->currentIndex().row();
    const qint32 id = m_table.objectId(r);
    if (id <= 0 || komponent_edit(id) <= 0)
        return;
    extDBcomp_update_row(id, m_table.tableRow(r));
    Q_EMIT m_model->dataChanged(m_model->index(r, 0), m_model->index(r, extDBcomp_columns - 1));
}

// A negative count is a failure, shown with its reason as message 57; 0 ends without a notice; a
// positive count is shown in message 113.
void TeditExtDBcomp::exportTo(const QString& chosen)
{
    const QString path = extDBcomp_export_name(chosen);
    int error = 0;
    const int written = m_table.exportXls(path, language(), &error);
    errorMsg().text1 = path;
    if (written < 0) {
        errorMsg().text2 = file_failure_reason(error);
        errorMsg().visa(57);
        return;
    }
    if (written == 0)
        return;
    errorMsg().text2 = QString::number(written);
    errorMsg().visa(113);
}

// Without a component in the first row there is nothing to export, so no file dialog opens.
void TeditExtDBcomp::exportClick()
{
    if (m_table.objectId(0) <= 0)
        return;
    QFileDialog dialog(this, lang_get_text(47, language()));
    dialog.setNameFilter(file_dialog_filter(17, QStringLiteral(".xls")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString chosen = run_file_dialog(dialog);
    raise();
    if (!chosen.isEmpty())
        exportTo(chosen);
}
