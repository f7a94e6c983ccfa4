// The object ID search window: the listing per show mode, its wildcard filter and sorting, and
// the double click that opens the object's page or hands its designation to the opening dialog.
#include "ui/dialogs/symbol_id_search_form.h"

#include "editor/symbol_details.h"
#include "formats/library/search_table.h"
#include "formats/library/symbol_id_search.h"
#include "model/filters.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/text_helpers.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "ui/control_names.h"
#include "ui/dialog_keys.h"
#include "ui/form_base.h"
#include "ui/main_window_widget.h"
#include "ui/shell/ui_language.h"
#include "ui/tab_pages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace
{

// Lists the project's objects in a window with one listing per show mode. rebuild fills the shared
// search table, and apply_filter copies the rows of the current mode that match the typed patterns
// into the data grid. The grid's hidden first column holds each row's place in the table, counted
// from 1. Selection, details and double click go back to the table through that number, so the
// grid may be sorted freely but must be refilled when the table changes. A double click opens the
// object's page or, in a picker, hands over the designation and hides the window.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// A cell of the listing. Two whole numbers (page numbers, counts) sort by their values, so 2 comes
// before 10; any other texts by their characters.
class ListedCell : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override
    {
        // Blanks around a number do not matter. An empty cell does not count as a number, so it is
        // compared as text.
        bool leftNumber = false;
        bool rightNumber = false;
        const qlonglong left = text().trimmed().toLongLong(&leftNumber);
        const qlonglong right = other.text().trimmed().toLongLong(&rightNumber);
        if (leftNumber && rightNumber)
            return left < right;
        return text() < other.text();
    }
};

// Gives a window a new parent where it stands: a window given a parent is placed anew.
void reparentInPlace(QWidget& window, QWidget* parent)
{
    const QPoint at = window.pos();
    // The flags are passed on because setParent without them would turn the window into a plain
    // child widget inside the parent. setParent also hides the window, so a caller that wants it
    // visible must show it afterwards.
    window.setParent(parent, window.windowFlags());
    window.move(at);
}

// Per show mode: the caption text, the text inserted into it (0: none), the headings of the
// filter columns and the column sorted after a rebuild.
struct ModeLayout {
    int caption;
    int inserted;
    std::vector<int> headings;
    int sortColumn;
};

// The place in this array is the show mode, which is also the kind of the table rows listed and
// the index in showCombo. sortColumn counts the data grid's columns, where 0 is the hidden number:
// the 3 of mode 0 means its third heading, 1107.
const std::array<ModeLayout, TsymbolIDsearch::kShowModes>& modeLayouts()
{
    static const std::array<ModeLayout, TsymbolIDsearch::kShowModes> layouts { {
        { 2420, 0, { 1104, 1105, 1107, 2401, 5204 }, 3 },
        { 1204, 211, { 1104, 1105, 1253, 5204, 5205 }, 3 },
        { 1204, 1541, { 1104, 1105, 1106, 1205, 1542, 1675 }, 4 },
        { 1204, 1470, { 1104, 1105, 1470, 5204, 2401 }, 1 },
        { 1204, 5206, { 1104, 1105, 5203, 5207, 5204, 222, 5208 }, 3 },
        { 1204, 5209, { 5204, 1473, 1479, 5210, 1325 }, 1 },
        { 2422, 0, { 1107, 5204, 1321, 1323, 1322, 1325 }, 1 },
        { 2423, 0, { 5211, 5204 }, 1 },
    } };
    return layouts;
}

QString captionOf(int mode)
{
    const ModeLayout& m = modeLayouts()[size_t(mode)];
    QString caption = text(m.caption);
    return m.inserted ? caption.replace(QStringLiteral("##1"), text(m.inserted)) : caption;
}

// The filler of each show mode's rows.
void addRowsOf(int mode)
{
    // Mode 0 has no case here, because rebuild adds the symbol rows itself.
    switch (mode) {
    case 1:
        symbolIDsearch_add_crossRefs();
        break;
    case 2:
        symbolIDsearch_add_pages();
        break;
    case 3:
        symbolIDsearch_add_wires();
        break;
    case 4:
        symbolIDsearch_add_cables();
        break;
    case 5:
        symbolIDsearch_add_wireSpecs();
        break;
    case 6:
        symbolIDsearch_add_components();
        break;
    case 7:
        symbolIDsearch_add_libraryUses();
        break;
    default:
        break;
    }
}

// The detail tabs: their captions and the headings of their grids.
struct DetailLayout {
    int caption;
    std::vector<int> headings;
};
const std::array<DetailLayout, kSymbolDetailTabs>& detailLayouts()
{
    static const std::array<DetailLayout, kSymbolDetailTabs> layouts { {
        { 1382, { 1407, 1408 } },
        { 1383, { 204, 1419, 1420 } },
        { 1384, { 1240, 1241 } },
        { 1385, { 1421, 1443, 1321, 1323, 1322, 1325 } },
        { 1386, { 1419, 1415, 1416, 1417, 1418 } },
        { 1387, { 1392, 1410, 1393 } },
    } };
    return layouts;
}

// The text shown in a detail grid with nothing to list.
constexpr int kMissingText = 1288;
// The filter column of the kind in show mode 0, and the kinds its popup offers.
constexpr int kKindFilterColumn = 3;
constexpr std::array<qint32, 7> kFilterKinds { 140, 141, 142, 143, 148, 149, 10 };

// The library-use kinds whose families the other listings share.
constexpr qint32 kUseSymbol = 1;
// These numbers are not show modes: cross references are listed in mode 1 but have use kind 6.
// They go to symbolIDsearch_use_place, and the rows of listing 7 carry such a number in their
// extra field.
constexpr qint32 kUseWireName = 2;
constexpr qint32 kUseWireSpec = 3;
constexpr qint32 kUsePage = 5;
constexpr qint32 kUseCrossRef = 6;
constexpr qint32 kUseCablePart = 7;

// Opens `page` with the marker at (x, y), or without a point when x is below 0.
void openAt(qint32 page, qint32 x, qint32 y)
{
    if (page <= 0)
        return;
    // The marker is set before the page is opened, so it is in place when the page comes up. A
    // page number of 0 or less has already returned and left the marker alone.
    logMarkerPoint.x = x;
    logMarkerPoint.y = y;
    oppnaSida(1, 0, 1, -1, -1, page, 1);
}

std::unique_ptr<TsymbolIDsearch> window;

} // namespace

SymbolIDPick symbolIDsearch_pick_of(const SearchTableRow& row)
{
    SymbolIDPick pick;
    pick.installation = row.col[1].trimmed();
    pick.location = row.col[2].trimmed();
    // Kind 4 is the cable listing, where column 4 holds the conductor. For other kinds the
    // conductor stays unset.
    if (row.kind == 4)
        pick.conductor = row.col[4];
    // A lone "-" stands for an object without a designation. The pick then says so through
    // symbolIDSet and carries only the installation and location.
    if (row.col[3] == QStringLiteral("-")) {
        pick.symbolIDSet = false;
        return pick;
    }
    pick.symbolID = text_before_sign_term(row.col[3]).trimmed();
    pick.plintNummer = text_after_sign_term(row.col[3]).trimmed();
    return pick;
}

// Returns indexes into the search table, counted from 0 and in table order. apply_filter adds 1
// when it writes them to the grid.
std::vector<int> symbolIDsearch_filtered(int mode, const std::vector<QString>& patterns)
{
    std::vector<int> rows;
    const std::vector<SearchTableRow>& table = searchTable().rows;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].kind != mode)
            continue;
        bool passes = true;
        // Pattern c tests column c + 1, so the first pattern is held against col[1]. A pattern
        // beyond the row's last column lets the row pass, and the first mismatch ends the loop.
        for (size_t c = 0; c < patterns.size() && passes; ++c)
            passes = c + 1 >= table[i].col.size() || match_wildcard(table[i].col[c + 1], patterns[c]);
        if (passes)
            rows.push_back(int(i));
    }
    return rows;
}

TsymbolIDsearch::TsymbolIDsearch(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TsymbolIDsearch"));
    close_with_dialog(*this);
    setMinimumSize(450, 400);
    // Each mode keeps its own patterns, one per heading, starting with "*" to let everything
    // through. setupColumns relies on these sizes when it fills the pattern row.
    for (int m = 0; m < kShowModes; ++m)
        m_patterns[size_t(m)].assign(modeLayouts()[size_t(m)].headings.size(), QStringLiteral("*"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    showCombo = new QComboBox(this);
    bUpdate = new QPushButton(this);
    top->addWidget(showCombo, 1);
    top->addWidget(bUpdate);
    layout->addLayout(top);
    filterGrid = new QTableWidget(1, 1, this);
    filterGrid->verticalHeader()->setVisible(false);
    // The pattern row shows whole at any width: the grid has no scroll bars of its own and
    // scrolls sideways with the data grid.
    filterGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    filterGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    filterGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The height is that of the heading, one row and the frame above and below.
    filterGrid->setFixedHeight(filterGrid->horizontalHeader()->sizeHint().height()
        + filterGrid->verticalHeader()->defaultSectionSize() + 2 * filterGrid->frameWidth());
    layout->addWidget(filterGrid);
    dataGrid = new QTableWidget(this);
    dataGrid->verticalHeader()->setVisible(false);
    dataGrid->horizontalHeader()->setVisible(false);
    dataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    dataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    dataGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    layout->addWidget(dataGrid, 1);
    visaDetalj = new QCheckBox(this);
    layout->addWidget(visaDetalj);
    pageControl = new QTabWidget(this);
    for (int t = 0; t < kSymbolDetailTabs; ++t) {
        QTableWidget* grid
            = new QTableWidget(0, int(detailLayouts()[size_t(t)].headings.size()), pageControl);
        grid->verticalHeader()->setVisible(false);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->horizontalHeader()->setStretchLastSection(true);
        detailGrids[size_t(t)] = grid;
        pageControl->addTab(grid, QString());
    }
    pageControl->setVisible(false);
    layout->addWidget(pageControl, 1);
    pop1 = new QMenu(this);
    // The details depend on both the check box and the current row, so a change of either
    // refreshes them.
    connect(visaDetalj, &QCheckBox::toggled, this, [this] { refreshDetails(); });
    connect(dataGrid, &QTableWidget::currentCellChanged, this, [this] { refreshDetails(); });
    connect(filterGrid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (m_mode == 0 && row == 0 && column == kKindFilterColumn)
            pop1->popup(QCursor::pos());
    });
    // Filtering waits until half a second has passed without a change. The -1 passed to
    // apply_filter keeps the sorting the user has chosen.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { apply_filter(-1); });
    // Starting a running timer begins its wait again, so several quick changes give one filtering.
    // Code that sets patterns itself blocks this signal.
    connect(filterGrid, &QTableWidget::cellChanged, this, [this](int, int) { Timer1->start(); });
    // Each key typed into a pattern restarts the delay; Enter that ends the edit filters at once.
    ok_on_enter_in_cells(
        filterGrid,
        [this] {
            Timer1->stop();
            apply_filter(-1);
        },
        true);
    // The data grid has the hidden number column in front, so filter column 0 is data column 1.
    connect(filterGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int column) { sortBy(column + 1); });
    // The data columns follow the widths of the filter columns and their horizontal scroll.
    connect(filterGrid->horizontalHeader(), &QHeaderView::sectionResized, this,
        [this](int column, int, int width) { dataGrid->setColumnWidth(column + 1, width); });
    // The two grids drive each other's scroll bars. This does not go round in circles, because
    // setting a scroll bar to the value it already has sends no signal.
    connect(filterGrid->horizontalScrollBar(), &QScrollBar::valueChanged, dataGrid->horizontalScrollBar(),
        &QScrollBar::setValue);
    connect(dataGrid->horizontalScrollBar(), &QScrollBar::valueChanged, filterGrid->horizontalScrollBar(),
        &QScrollBar::setValue);
    connect(dataGrid, &QTableWidget::cellDoubleClicked, this, &TsymbolIDsearch::activateRow);
    connect(bUpdate, &QPushButton::clicked, this, &TsymbolIDsearch::rebuild);
    // This signal comes only from a choice by the user, so setting the index in setMode or
    // applyTexts does not start a rebuild.
    connect(showCombo, &QComboBox::activated, this, [this](int mode) {
        setMode(mode);
        rebuild();
    });
    resize(720, 480);
    name_controls({ { showCombo, "showCombo" }, { bUpdate, "bUpdate" }, { filterGrid, "filterGrid" },
        { dataGrid, "dataGrid" }, { visaDetalj, "visaDetalj" }, { pageControl, "pageControl" },
        { detailGrids[0], "anslutningGrid" }, { detailGrids[1], "spegelGrid" },
        { detailGrids[2], "texterGrid" }, { detailGrids[3], "kompGrid" }, { detailGrids[4], "editModule" },
        { detailGrids[5], "gravyrGrid" } });
    applyTexts();
    register_ui_language_window(
        QStringLiteral("TsymbolIDsearch"), this, [this](const UiTexts&) { applyTexts(); });
}

TsymbolIDsearch::~TsymbolIDsearch() = default;

void TsymbolIDsearch::applyTexts()
{
    bUpdate->setText(text(670));
    visaDetalj->setText(text(2421));
    for (int t = 0; t < kSymbolDetailTabs; ++t) {
        const DetailLayout& d = detailLayouts()[size_t(t)];
        pageControl->setTabText(t, text(d.caption));
        QStringList headings;
        for (int h : d.headings)
            headings << text(h);
        detailGrids[size_t(t)]->setHorizontalHeaderLabels(headings);
    }
    pop1->clear();
    const auto addKind = [this](const QString& name, qint32 kind) {
        connect(pop1->addAction(name), &QAction::triggered, this, [this, kind] { filterKind(kind); });
    };
    // Kind 0 stands for all kinds: filterKind turns it into the pattern "*".
    addKind(text(265), 0);
    for (const qint32 kind : kFilterKinds)
        addKind(symbolIDsearch_type_name(kind), kind);
    showCombo->clear();
    for (int m = 0; m < kShowModes; ++m)
        showCombo->addItem(captionOf(m));
    // Refilling the list has moved its selection, so the current mode is selected again.
    showCombo->setCurrentIndex(m_mode);
    // With -1 no mode counts as set up, so setupColumns writes the headings and the window title
    // again in the new language.
    m_lastSearchObject = -1;
    setupColumns();
}

// Brings the mode into range, so that -3 gives the first mode and a number too high the last. The
// grids still show the old listing until rebuild is called.
void TsymbolIDsearch::setMode(int mode)
{
    m_mode = std::clamp(mode, 0, kShowModes - 1);
    showCombo->setCurrentIndex(m_mode);
}

void TsymbolIDsearch::showFixed(int mode, bool picker, SymbolIDPickReceiver receiver)
{
    // A modal dialog that opens the window as its picker lets only its own windows take input:
    // the window becomes one of them while it picks.
    if (QWidget* modal = QApplication::activeModalWidget(); picker && modal && modal != this)
        reparentInPlace(*this, modal);
    // The picker state must be set before rebuild, which uses it to decide which rows to add.
    m_picker = picker;
    // A receiver given without picker is dropped, and one left from an earlier opening is
    // replaced.
    m_receiver = picker ? std::move(receiver) : nullptr;
    setMode(mode);
    // The mode stays locked until showAsSearch enables the list again.
    showCombo->setEnabled(false);
    rebuild();
    show();
    raise();
}

// The window opens in the mode it had last, even if showFixed set that mode.
void TsymbolIDsearch::showAsSearch()
{
    m_picker = false;
    m_receiver = nullptr;
    showCombo->setEnabled(true);
    rebuild();
    show();
    raise();
}

// The table changes under the grid here. The numbers in the grid's hidden column hold again only
// once apply_filter has refilled it, so that call must come last.
void TsymbolIDsearch::rebuild()
{
    searchTable_delete_kind(-1);
    // A picker gets the symbol rows only when it lists them. The plain search window gets them in
    // every mode, and the test of the row kind in symbolIDsearch_filtered keeps them out of the
    // other listings.
    if (!m_picker || m_mode == 0)
        symbolIDsearch_add_symbols(false);
    addRowsOf(m_mode);
    apply_filter(modeLayouts()[size_t(m_mode)].sortColumn);
}

// Prepares both grids for the current mode and empties the data grid. The pattern row is rebuilt
// only when the mode has changed or applyTexts asks for it, so ordinary filtering leaves the typed
// patterns in place.
void TsymbolIDsearch::setupColumns()
{
    const ModeLayout& layout = modeLayouts()[size_t(m_mode)];
    const int filters = int(layout.headings.size());
    // The patterns of the mode being left are saved first, because the new column count and items
    // below overwrite them.
    if (m_lastSearchObject >= 0 && m_lastSearchObject != m_mode)
        for (int c = 0; c < filterGrid->columnCount(); ++c)
            if (size_t(c) < m_patterns[size_t(m_lastSearchObject)].size() && filterGrid->item(0, c))
                m_patterns[size_t(m_lastSearchObject)][size_t(c)] = filterGrid->item(0, c)->text();
    if (m_lastSearchObject != m_mode) {
        // Without the block, each item set here would count as typing and start the filter delay.
        const QSignalBlocker block(filterGrid);
        filterGrid->setColumnCount(filters);
        QStringList headings;
        for (int h : layout.headings)
            headings << text(h);
        filterGrid->setHorizontalHeaderLabels(headings);
        for (int c = 0; c < filters; ++c)
            filterGrid->setItem(0, c, new QTableWidgetItem(m_patterns[size_t(m_mode)][size_t(c)]));
        setWindowTitle(captionOf(m_mode));
        m_lastSearchObject = m_mode;
    }
    visaDetalj->setVisible(m_mode == 0);
    dataGrid->setRowCount(0);
    dataGrid->setColumnCount(filters + 1);
    dataGrid->setColumnHidden(0, true);
    for (int c = 0; c < filters; ++c)
        dataGrid->setColumnWidth(c + 1, filterGrid->columnWidth(c));
}

// Gives the selected row's place in the search table, counted from 1, or 0 when nothing is
// selected.
int TsymbolIDsearch::selectedNumber() const
{
    const int row = dataGrid->currentRow();
    const QTableWidgetItem* item = row >= 0 ? dataGrid->item(row, 0) : nullptr;
    return item ? item->text().toInt() : 0;
}

void TsymbolIDsearch::apply_filter(int sortColumn)
{
    // The selection is read before setupColumns empties the grid. With nothing selected the older
    // number stays, so a row that a pattern filtered away is selected again when it comes back.
    if (const int number = selectedNumber(); number > 0)
        m_lastSelected = number;
    setupColumns();
    std::vector<QString> patterns;
    for (int c = 0; c < filterGrid->columnCount(); ++c)
        patterns.push_back(filterGrid->item(0, c) ? filterGrid->item(0, c)->text() : QStringLiteral("*"));
    const std::vector<int> rows = symbolIDsearch_filtered(m_mode, patterns);
    const std::vector<SearchTableRow>& table = searchTable().rows;
    // With sorting on, the grid could move a row as soon as one cell is set, and the row's
    // remaining cells would land in another row.
    dataGrid->setSortingEnabled(false);
    dataGrid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const SearchTableRow& row = table[size_t(rows[size_t(r)])];
        // The first table row gets number 1, which leaves 0 free to mean no selection.
        dataGrid->setItem(r, 0, new ListedCell(QString::number(rows[size_t(r)] + 1)));
        // The row must have a text for each shown column: the seven headings of mode 4 read col[1]
        // to col[7].
        for (int c = 1; c < dataGrid->columnCount(); ++c)
            dataGrid->setItem(r, c, new ListedCell(row.col[size_t(c)]));
    }
    // A column of 0 or more starts a fresh ascending sort, as after a rebuild. With -1 the last
    // column and direction stay.
    if (sortColumn >= 0) {
        m_sortKolumn = sortColumn;
        m_order = Qt::AscendingOrder;
    }
    dataGrid->sortItems(m_sortKolumn, m_order);
    // The search for the remembered row comes after the sort, which has moved the rows. If the row
    // is no longer listed, nothing is selected here.
    for (int r = 0; r < dataGrid->rowCount(); ++r)
        if (dataGrid->item(r, 0)->text().toInt() == m_lastSelected)
            dataGrid->selectRow(r);
    // Called directly as well, since selecting a row refreshes the details only when the current
    // cell changes.
    refreshDetails();
}

void TsymbolIDsearch::filterKind(qint32 kind)
{
    // The number of filter columns differs between modes, so the column must exist before it is
    // written.
    if (kKindFilterColumn >= filterGrid->columnCount())
        return;
    // The kind's name itself serves as the pattern, matched against the kind column like typed
    // text.
    const QString pattern = kind == 0 ? QStringLiteral("*") : symbolIDsearch_type_name(kind);
    {
        // The pattern is applied here at once, not after the typing delay.
        const QSignalBlocker block(filterGrid);
        filterGrid->setItem(0, kKindFilterColumn, new QTableWidgetItem(pattern));
    }
    apply_filter(-1);
}

void TsymbolIDsearch::refreshDetails()
{
    const int number = selectedNumber();
    const std::vector<SearchTableRow>& table = searchTable().rows;
    // The number is checked against the table before use, and only rows of kind 0 are symbols with
    // details.
    const bool symbol = number >= 1 && size_t(number) <= table.size() && table[size_t(number - 1)].kind == 0;
    const bool show = m_mode == 0 && visaDetalj->isChecked() && symbol;
    pageControl->setVisible(show);
    if (!show)
        return;
    // The details are looked up by the row's own object index, not by its place in the search
    // table.
    const SymbolDetails details = symbol_details(table[size_t(number - 1)].index, text(kMissingText));
    for (int t = 0; t < kSymbolDetailTabs; ++t) {
        set_tab_visible(*pageControl, t, details.shown[size_t(t)]);
        QTableWidget* grid = detailGrids[size_t(t)];
        const std::vector<QStringList>& rows = details.rows[size_t(t)];
        grid->setRowCount(int(rows.size()));
        // A row with fewer texts than the grid has columns gets empty cells, so nothing from the
        // symbol shown before remains.
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                grid->setItem(
                    r, c, new QTableWidgetItem(c < rows[size_t(r)].size() ? rows[size_t(r)][c] : QString()));
    }
}

// The column counts the data grid's columns. A first click on a heading sorts ascending, a second
// on the same heading descending, and a click on another heading starts ascending again.
void TsymbolIDsearch::sortBy(int column)
{
    const int number = selectedNumber();
    m_order
        = column == m_sortKolumn && m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortKolumn = column;
    dataGrid->sortItems(column, m_order);
    for (int r = 0; r < dataGrid->rowCount(); ++r)
        if (number > 0 && dataGrid->item(r, 0)->text().toInt() == number)
            dataGrid->selectRow(r);
}

void TsymbolIDsearch::activateRow(int row, int column)
{
    const QTableWidgetItem* item = dataGrid->item(row, 0);
    const int number = item ? item->text().toInt() : 0;
    const std::vector<SearchTableRow>& table = searchTable().rows;
    // A row without a valid number leads nowhere, neither to a pick nor to a page.
    if (number < 1 || size_t(number) > table.size())
        return;
    const SearchTableRow& r = table[size_t(number - 1)];
    if (m_picker) {
        // The designation goes to the dialog that opened the window, and to no other.
        if (m_receiver)
            m_receiver(symbolIDsearch_pick_of(r));
        // The window hides even when there is no receiver. Hiding also runs hideEvent, which gives
        // the window back to the main window.
        hide();
        return;
    }
    // Each listing kind names its object as the library-use kind of the same family does.
    std::optional<LibraryUsePlace> place;
    switch (r.kind) {
    case 0:
    case 6:
        place = symbolIDsearch_use_place(kUseSymbol, r.index);
        break;
    case 1:
        // A double click in column 5 follows the record whose index is kept in col[6], a column
        // this listing does not show. The other columns lead to the row's own cross reference.
        place = symbolIDsearch_use_place(kUseCrossRef, column == 5 ? r.col[6].toInt() : r.index);
        break;
    case 2:
        place = symbolIDsearch_use_place(kUsePage, r.index);
        break;
    case 3:
        place = symbolIDsearch_use_place(kUseWireName, r.index);
        break;
    case 4:
        place = symbolIDsearch_use_place(kUseCablePart, r.index);
        break;
    case 5:
        place = symbolIDsearch_use_place(kUseWireSpec, r.index);
        break;
    case 7:
        // Rows of this listing cover several families, so each brings its own use kind in extra.
        place = symbolIDsearch_use_place(r.extra, r.index);
        break;
    default:
        break;
    }
    // An object without a place opens nothing, and the search window stays open in either case.
    if (place)
        openAt(place->page, place->x, place->y);
}

void TsymbolIDsearch::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // After serving a modal dialog the window goes back to the main window. If it stayed a child
    // of that dialog, it would be destroyed together with it.
    if (parentWidget() != mainWindowWidget())
        reparentInPlace(*this, mainWindowWidget());
}

void TsymbolIDsearch::keyPressEvent(QKeyEvent* event)
{
    // Escape only hides the window, so its mode and patterns are there at the next opening.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

TsymbolIDsearch& symbolIDsearch()
{
    if (!window) {
        window = std::make_unique<TsymbolIDsearch>(mainWindowWidget());
        // A parent that goes first takes the window with it.
        QObject::connect(window.get(), &QObject::destroyed, [] { (void)window.release(); });
    }
    return *window;
}

// Gives null before the first use and after the window is destroyed, for callers that must not
// create it.
TsymbolIDsearch* symbolIDsearchIfCreated()
{
    return window.get();
}

void destroySymbolIDsearch()
{
    // reset clears the pointer before it deletes the window. The release in the destroyed handler
    // then finds nothing, and the window is deleted once.
    window.reset();
}
