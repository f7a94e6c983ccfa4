// The placed-symbol picker.
#include "ui/layout/select_komp_layout.h"

#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "session/symbib_session.h"
#include "ui/column_widths.h"
#include "ui/dialog_keys.h"
#include "ui/first_use_form.h"
#include "ui/shell/ui_language.h"
#include "ui/window_fit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// Lets the user narrow a list of placed symbols and pick one, with or without a row of its
// details. run() sets the mode, the captions and the symbol to mark, then shows the dialog; the
// radio buttons, the patterns and the delay timer all end in fillSymbols(), which rebuilds
// m_shown, the symbol grid, the selection and the details in that order. Row r of a grid stands
// for element r of m_shown or m_detailRows, so a vector and its grid must be replaced together.
// okClick() and symbolDoubleClick() leave the result in valdSymbolID and kompID before they close
// with 1.
constexpr int kFilterDelayMs = 500;
// The leading 0 belongs to the hidden column 0, for which setHeaders() writes an empty heading.
constexpr std::array<int, kPickerSymbolColumns> kSymbolHeaders { 0, 1104, 1105, 2294, 2295, 2288 };
constexpr std::array<int, kPickerDetailColumns> kComponentHeaders { 0, 2288, 2289, 1321, 1323, 1322, 1325,
    2290, 2287 };
// Placed, engraving, size, plate colour, text colour, font, description, note.
constexpr std::array<int, kPickerDetailColumns> kEngravingHeaders { 0, 2288, 1409, 1411, 1412, 1413, 1403,
    1407, 1393 };

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

FirstUseForm<TselectKompLayout>& instance()
{
    static FirstUseForm<TselectKompLayout> form;
    return form;
}

// Column 0 is hidden in all three grids, which is why the loops over patterns and widths start at
// column 1.
QTableWidget* makeGrid(int rows, int columns, const char* name, QWidget* parent)
{
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->verticalHeader()->hide();
    grid->setColumnHidden(0, true);
    return grid;
}

void setHeaders(QTableWidget* grid, const int* numbers, int count)
{
    QStringList headers;
    for (int c = 0; c < count; ++c)
        headers.append(numbers[c] > 0 ? text(numbers[c]) : QString());
    grid->setHorizontalHeaderLabels(headers);
}

// A list that is read, never edited, chosen by whole rows.
void makeList(QTableWidget* grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The "not used" choice counts only in component mode: if its button is still checked in engraving
// mode, the result is All.
PickerRadio radioOf(PickerMode mode, const QRadioButton* withItems, const QRadioButton* notUsed)
{
    if (withItems->isChecked())
        return PickerRadio::WithItems;
    if (notUsed->isChecked() && mode == PickerMode::Components)
        return PickerRadio::NotUsed;
    return PickerRadio::All;
}

} // namespace

TselectKompLayout::TselectKompLayout(QWidget* parent)
    : FormBase(parent)
    , m_all(new QRadioButton(this))
    , m_withItems(new QRadioButton(this))
    , m_notUsed(new QRadioButton(this))
    , m_filter(makeGrid(1, kPickerSymbolColumns, "searchDB", this))
    , m_symbols(makeGrid(0, kPickerSymbolColumns, "symbolDB", this))
    , m_details(makeGrid(0, kPickerDetailColumns, "kompDB", this))
    , m_timer(new QTimer(this))
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    setObjectName(QStringLiteral("TselectKompLayout"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    setWindowFlag(Qt::Tool);
    m_all->setObjectName(QStringLiteral("rb_all"));
    m_withItems->setObjectName(QStringLiteral("rb_med_komp"));
    m_notUsed->setObjectName(QStringLiteral("rb_not_used"));
    m_all->setChecked(true);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(kFilterDelayMs);
    // The patterns are filled in before itemChanged is connected below, so they do not start the
    // filter timer.
    for (int c = 0; c < kPickerSymbolColumns; ++c)
        m_filter->setItem(0, c, new QTableWidgetItem(c == 0 ? QString() : QStringLiteral("*")));
    // The fixed height leaves room for the heading and the single pattern row.
    m_filter->setFixedHeight(m_filter->horizontalHeader()->sizeHint().height() + m_filter->rowHeight(0) + 4);
    m_filter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The headings of the filter grid serve this list too, so column widths and horizontal
    // scrolling are mirrored between the two grids further down.
    m_symbols->horizontalHeader()->hide();
    makeList(m_symbols);
    makeList(m_details);
    keep_columns_as_wide_as_headings(m_details);

    auto* radios = new QHBoxLayout;
    radios->addWidget(m_all);
    radios->addWidget(m_withItems);
    radios->addWidget(m_notUsed);
    radios->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radios);
    layout->addWidget(m_filter);
    layout->addWidget(m_symbols, 3);
    layout->addWidget(m_details, 2);
    layout->addLayout(buttonRow());
    setMinimumSize(550, 380);
    resize(594, 516);

    // A change of choice toggles two buttons, one off and one on; testing `on` gives one refill
    // instead of two. Changes made while the dialog is hidden, such as setCaptions() checking
    // m_all, are left to the fill in run().
    for (QRadioButton* radio : { m_all, m_withItems, m_notUsed })
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on && isVisible())
                fillSymbols();
        });
    connect(m_filter, &QTableWidget::itemChanged, this, [this] {
        // A filter cell that changed starts the delay again.
        QString value;
        // The zero character after each pattern keeps the column borders: "ab" and "c" give
        // another value than "a" and "bc". Comparing the joined text also ignores item changes
        // that leave all patterns as they were.
        for (int c = 1; c < kPickerSymbolColumns; ++c)
            value += (m_filter->item(0, c) ? m_filter->item(0, c)->text() : QString()) + QChar(0);
        if (value != filterValue) {
            filterValue = value;
            m_timer->start();
        }
    });
    connect(m_timer, &QTimer::timeout, this, [this] { fillSymbols(); });
    // Each key typed into a pattern restarts the delay; Enter that ends the edit filters at once.
    ok_on_enter_in_cells(
        m_filter,
        [this] {
            // Without the stop, a delay still running would fill the list a second time.
            m_timer->stop();
            fillSymbols();
        },
        true);
    connect(m_filter->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int column) { sortClick(column); });
    connect(m_filter->horizontalHeader(), &QHeaderView::sectionResized, this,
        [this](int column, int, int width) { m_symbols->setColumnWidth(column, width); });
    // The two scroll bars drive each other. This does not loop, because setValue() with the value
    // a bar already has emits no signal.
    connect(m_filter->horizontalScrollBar(), &QScrollBar::valueChanged, m_symbols->horizontalScrollBar(),
        &QScrollBar::setValue);
    connect(m_symbols->horizontalScrollBar(), &QScrollBar::valueChanged, m_filter->horizontalScrollBar(),
        &QScrollBar::setValue);
    // Moving sideways within a row keeps the symbol, so the details and the row chosen in them
    // stay.
    connect(m_symbols, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous)
            fillDetails();
    });
    connect(m_symbols, &QTableWidget::cellDoubleClicked, this, [this] { symbolDoubleClick(); });
    connect(m_details, &QTableWidget::cellDoubleClicked, this, [this] { okClick(); });
    setCaptions();
    // The captions follow a change of the interface language also while the picker stands.
    register_ui_language_window(
        QStringLiteral("TselectKompLayout"), this, [this](const UiTexts&) { setCaptions(); });
}

// Only the value 2 means engravings; any other value falls to component mode.
PickerMode TselectKompLayout::mode() const
{
    return layoutVisaTyp == 2 ? PickerMode::Engravings : PickerMode::Components;
}

// Runs at construction, at each run() and when the interface language changes. It also adapts the
// dialog to the mode, so layoutVisaTyp must be set before the call. The words put into `texts` are
// handed to the row builders, so they must be set before a fill.
void TselectKompLayout::setCaptions()
{
    applyButtonTexts();
    const bool components = mode() == PickerMode::Components;
    setWindowTitle(text(components ? 2291 : 2293));
    m_all->setText(text(2280));
    m_withItems->setText(text(components ? 2281 : 2292));
    m_notUsed->setText(text(2282));
    m_notUsed->setVisible(components);
    // After a component run that ended with "not used" checked, an engraving run would otherwise
    // start with its checked button hidden.
    if (!components && m_notUsed->isChecked())
        m_all->setChecked(true);
    setHeaders(m_filter, kSymbolHeaders.data(), kPickerSymbolColumns);
    setHeaders(m_details, (components ? kComponentHeaders : kEngravingHeaders).data(), kPickerDetailColumns);
    texts.missing = text(2286);
    texts.yes = text(2285);
    texts.no = text(2284);
    texts.times = text(2283);
}

// kompID is cleared at the start and valdSymbolID is left alone, so after a cancel the caller
// finds kompID 0 and the symbol it passed in.
int TselectKompLayout::run(PickerMode pickMode, int help)
{
    layoutVisaTyp = pickMode == PickerMode::Engravings ? 2 : 1;
    helpContext = help;
    kompID = 0;
    symbib_check_symbib_revision();
    setCaptions();
    // fillSymbols() reads this as the row to mark. The dialog is still hidden at this point, so
    // the fill does not replace it with the current row left from the last showing.
    selected_filID = valdSymbolID;
    fillSymbols();
    fit_filter_columns(*m_filter, *m_symbols);
    return showCentred();
}

// The answer comes from m_shown by position, not from a cell's text, and is -1 when no row is
// current.
qint32 TselectKompLayout::currentSymbol() const
{
    const int r = m_symbols->currentRow();
    return r >= 0 && size_t(r) < m_shown.size() ? m_shown[size_t(r)].row : -1;
}

void TselectKompLayout::fillSymbols()
{
    // While the dialog is open, the symbol the user stands on is remembered before the list is
    // rebuilt. If a pattern hides symbol 7, the current symbol becomes -1 and selected_filID stays
    // 7, so 7 is marked again once a wider pattern lets it through, unless another symbol was
    // chosen meanwhile.
    if (isVisible()) {
        const qint32 current = currentSymbol();
        if (current > 0)
            selected_filID = current;
    }
    std::array<QString, kPickerSymbolColumns> patterns;
    for (int c = 1; c < kPickerSymbolColumns; ++c)
        patterns[size_t(c)] = m_filter->item(0, c) ? m_filter->item(0, c)->text() : QString();
    // After a descending sort sortKolumn is 0, so a refill then keeps the order in which the rows
    // come from here.
    m_shown = placed_symbol_rows(mode(), radioOf(mode(), m_withItems, m_notUsed), patterns, texts);
    // A refill sorts again by the remembered column, ascending.
    if (sortKolumn > 0)
        placed_symbol_sort(m_shown, sortKolumn, false);
    showSymbols();
    selectSymbol(selected_filID);
    fillDetails();
}

// Signals are blocked because changing the row count can move the current cell and start
// fillDetails() on a half-built list. Callers therefore select a symbol afterwards.
void TselectKompLayout::showSymbols()
{
    const QSignalBlocker block(m_symbols);
    m_symbols->setRowCount(int(m_shown.size()));
    for (size_t r = 0; r < m_shown.size(); ++r)
        for (int c = 0; c < kPickerSymbolColumns; ++c)
            m_symbols->setItem(int(r), c, new QTableWidgetItem(m_shown[r].cells[size_t(c)]));
    for (int c = 1; c < kPickerSymbolColumns; ++c)
        m_symbols->setColumnWidth(c, m_filter->columnWidth(c));
}

// Marks the symbol by its row number in the project, since its position changes with filter and
// sort. With signals blocked the details do not follow, so a caller that may change the symbol
// calls fillDetails() itself.
void TselectKompLayout::selectSymbol(qint32 row)
{
    const QSignalBlocker block(m_symbols);
    for (size_t r = 0; r < m_shown.size(); ++r) {
        if (m_shown[r].row == row) {
            m_symbols->setCurrentCell(int(r), 1);
            m_symbols->selectRow(int(r));
            return;
        }
    }
    // A symbol that is not listed leaves no current cell; currentSymbol() then gives -1 and
    // fillDetails() turns OK off.
    m_symbols->setCurrentCell(-1, -1);
}

// A first click on column 2 sorts ascending and sets sortKolumn to 2; the next click finds the 2,
// sorts descending and sets it to 0; a third sorts ascending again. The current symbol is read
// before the rows move and marked afterwards. It stays the same symbol, so the details need no
// refill.
void TselectKompLayout::sortClick(int column)
{
    if (column < 1 || column >= kPickerSymbolColumns)
        return;
    const qint32 current = currentSymbol();
    const bool descending = sortKolumn == column && sortOnce == column;
    bool moved = placed_symbol_sort(m_shown, column, descending);
    sortOnce = column;
    sortKolumn = descending ? 0 : column;
    // A column already in ascending order turns descending at the first click.
    if (!moved && !descending) {
        moved = placed_symbol_sort(m_shown, column, true);
        sortKolumn = 0;
    }
    showSymbols();
    selectSymbol(current);
}

// Must follow every change of the current symbol that was made with signals blocked, as it also
// decides whether OK can be pressed.
void TselectKompLayout::fillDetails()
{
    const qint32 symbol = currentSymbol();
    // Nothing to choose until a symbol is: OK stays off rather than doing nothing.
    okButton()->setEnabled(symbol > 0);
    m_detailRows
        = symbol > 0 ? placed_symbol_detail_rows(mode(), symbol, texts) : std::vector<PickerDetailRow> {};
    const QSignalBlocker block(m_details);
    m_details->setRowCount(0);
    // The grid gets one placeholder row while m_detailRows stays empty, so okClick() finds no
    // element for the current row and treats it as no detail picked.
    if (m_detailRows.empty()) {
        m_details->setRowCount(1);
        m_details->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0")));
        m_details->setItem(0, 1, new QTableWidgetItem(texts.missing));
        m_details->setCurrentCell(0, 1);
        return;
    }
    m_details->setRowCount(int(m_detailRows.size()));
    int current = 0;
    for (size_t r = 0; r < m_detailRows.size(); ++r) {
        const PickerDetailRow& row = m_detailRows[r];
        for (int c = 0; c < kPickerDetailColumns; ++c)
            m_details->setItem(int(r), c, new QTableWidgetItem(row.cells[size_t(c)]));
        // The test for a positive layout_bibID keeps rows with layout symbol 0 from matching when
        // the caller gave none. The loop does not stop at a match, so the last matching row is
        // marked, and row 0 if none matches.
        const bool wanted = mode() == PickerMode::Components
            ? row.layoutSymbol == layout_bibID && layout_bibID > 0
            : row.id == gravyrID;
        if (wanted)
            current = int(r);
    }
    m_details->setCurrentCell(current, 1);
    m_details->selectRow(current);
}

void TselectKompLayout::okClick()
{
    const qint32 symbol = currentSymbol();
    if (symbol <= 0)
        return;
    // The grid row is checked against m_detailRows, not the row count, because the placeholder row
    // has no element behind it.
    const int r = m_details->currentRow();
    const PickerDetailRow* picked
        = r >= 0 && size_t(r) < m_detailRows.size() ? &m_detailRows[size_t(r)] : nullptr;
    // A number other than 0 is shown as an error and the dialog stays open with its choice
    // unchanged.
    if (const int error = placed_symbol_pick_error(mode(), picked)) {
        errorMsg().visa(error);
        return;
    }
    valdSymbolID = symbol;
    kompID = picked ? picked->id : 0;
    done(1);
}

// Takes the symbol without any of its components, whatever row is current in the details; the 0 in
// kompID tells the caller so. In engraving mode a double click has no effect.
void TselectKompLayout::symbolDoubleClick()
{
    const qint32 symbol = currentSymbol();
    if (mode() != PickerMode::Components || symbol <= 0)
        return;
    valdSymbolID = symbol;
    kompID = 0;
    layout_bibID = 0;
    done(1);
}

void TselectKompLayout::keyPressEvent(QKeyEvent* event)
{
    // Enter in the filter row applies the filter at once instead of choosing.
    if (is_enter_in(event, m_filter)) {
        // The fill below covers the pending change, so the delay is dropped.
        m_timer->stop();
        fillSymbols();
        return;
    }
    FormBase::keyPressEvent(event);
}

TselectKompLayout& selectKompLayout()
{
    return instance().get();
}

void destroySelectKompLayout()
{
    instance().destroy();
}
