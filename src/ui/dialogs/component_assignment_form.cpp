// The component assignment window.
#include "ui/dialogs/component_assignment_form.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "model/record_families_pages.h"
#include "render/page_open.h"
#include "render/page_view_services.h"
#include "ui/dialog_keys.h"
#include "ui/first_use_form.h"
#include "ui/layout/select_komp.h"
#include "ui/ui_text_table.h"
#include "ui/window_fit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// Shows the rows of the shared editing model in a six-column grid under a one-row grid of filter
// patterns, and turns buttons, menus, keys and cell edits into calls on that model. After a
// command that changes the rows, refreshGrid rebuilds the cells from the model, so the grid is a
// view and not a second store. run hands the filter patterns to the model before the model's show,
// and fills the grid after it. OK and Cancel set m_okButton before they end the dialog, which
// tells closeEvent that the closing question is already settled.
constexpr int kColumns = 6;
const QColor kSymbolRowColour(0xA0, 0xA0, 0xA4); // the grey of symbol rows

FirstUseForm<TcompEditing>& formHolder()
{
    static FirstUseForm<TcompEditing> form;
    return form;
}

int language()
{
    return programSettings().languageIndex;
}

TcompEditingModel& model()
{
    return compEditingModel();
}

} // namespace

TcompEditing& compEditing()
{
    return formHolder().get();
}

void destroyCompEditingForm()
{
    formHolder().destroy();
}

// Fills the shared question window, shows it modally and returns its answer. The inserts are read
// with value(), so a list of fewer than four gives empty strings, and all four are written each
// time so that no insert of an earlier question stays behind.
int compEditing_ask(int question, const QStringList& inserts)
{
    TeMessage& q = eMessage();
    q.questionNr = question;
    q.str1 = inserts.value(0);
    q.str2 = inserts.value(1);
    q.str3 = inserts.value(2);
    q.str4 = inserts.value(3);
    q.visashowmodal();
    return q.svar;
}

TcompEditing::TcompEditing(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TcompEditing"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    helpContext = 572;
    // Cancel asks its own question (47, whether to keep the changes made): the general question
    // before discarding would ask the opposite right before it.
    asksBeforeDiscarding = false;
    auto* top = new QHBoxLayout;
    auto* copyButton = uiTexts().caption(new QPushButton(this), 1171);
    copyButton->setObjectName(QStringLiteral("Button1"));
    auto* removeButton = uiTexts().caption(new QPushButton(this), 1172);
    removeButton->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : { copyButton, removeButton }) {
        b->setAutoDefault(false);
        top->addWidget(b);
    }
    top->addStretch();

    m_filters = new QTableWidget(1, 5, this);
    m_filters->setObjectName(QStringLiteral("filterGrid"));
    m_filters->verticalHeader()->hide();
    m_filters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_filters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One row of 24 pixels under the heading; both scroll bars are off, so the height has to fit
    // that row exactly.
    m_filters->setFixedHeight(m_filters->horizontalHeader()->sizeHint().height() + 24);
    const int titles[] = { 1104, 1105, 1107, 2401, 1419 };
    for (int c = 0; c < 5; ++c)
        m_filters->setItem(0, c, new QTableWidgetItem(QStringLiteral("*")));
    uiTexts().headings(m_filters, 0, { titles[0], titles[1], titles[2], titles[3], titles[4] });
    m_grid = new QTableWidget(0, kColumns, this);
    m_grid->setObjectName(QStringLiteral("dataGrid"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setDefaultSectionSize(19);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);

    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(m_filters);
    v->addWidget(m_grid, 1);
    v->addLayout(buttonRow());
    setMinimumSize(760, 480);

    m_filterTimer = new QTimer(this);
    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(500);
    // Connected after the cells got their "*", so filling them does not start the timer. The
    // column of the cell, 0 to 4, is the index of the pattern in the model.
    connect(m_filters, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        model().filters[size_t(item->column())] = item->text();
        m_filterTimer->start();
    });
    connect(m_filterTimer, &QTimer::timeout, this, [this] {
        model().refresh();
        refreshGrid();
    });
    // Each key typed into a pattern restarts the delay; Enter that ends the edit filters at once.
    ok_on_enter_in_cells(
        m_filters,
        [this] {
            m_filterTimer->stop();
            model().refresh();
            refreshGrid();
        },
        true);
    connect(m_filters->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        // The model counts its columns from 1: a click on the first heading, c = 0, sorts by
        // column 1. The refresh after it rebuilds the rows in the new order before the grid is
        // filled.
        model().sort(c + 1);
        model().refresh();
        refreshGrid();
    });
    connect(m_filters->horizontalHeader(), &QHeaderView::sectionResized, this,
        [this](int c, int, int width) { m_grid->setColumnWidth(c, width); });
    // The filter grid has no visible scroll bar, so its hidden one follows the data grid and keeps
    // the patterns over their columns.
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, m_filters->horizontalScrollBar(),
        &QScrollBar::setValue);
    // A quantity is written when its cell editor closes.
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // itemChanged also fires for cells the program writes. m_filling shuts those out, and
        // columns other than 0 and 1 hold no quantity.
        if (m_filling || (item->column() != 0 && item->column() != 1))
            return;
        // The second argument tells the two quantities apart: false for column 0, true for column
        // 1.
        model().setQuantity(item->row(), item->column() == 1, item->text());
        m_filling = true;
        // The cell shows what the model holds after the call, not what was typed. Model columns
        // count from 1, so an edit in grid column 1 reads column 2 back. m_filling keeps this
        // setText from being taken for another edit.
        item->setText(model().text(item->row(), item->column() + 1));
        m_filling = false;
    });
    connect(m_grid, &QTableWidget::customContextMenuRequested, this, &TcompEditing::popup);
    m_grid->installEventFilter(this);
    // On a symbol row a double click opens the symbol's page. On a component row it opens the
    // component picker from column 2 on, while columns 0 and 1 are left to the cell editor that
    // the same double click opens.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (model().rows()[size_t(r)].symbolRow)
            gotoSymbol(r);
        else if (c >= 2)
            changeComponent(r);
    });
    connect(copyButton, &QPushButton::clicked, this, [this] {
        int first, last;
        selectedRange(first, last);
        model().copyRows(first, last);
    });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        int first, last;
        selectedRange(first, last);
        model().removeRows(first, last);
        refreshGrid();
    });
}

int TcompEditing::run()
{
    applyButtonTexts();
    setWindowTitle(lang_get_text(1170, language()));
    // The form is kept between runs, so the flag of the previous run has to be cleared, or
    // closeEvent would skip its question.
    m_okButton = false;
    // The patterns stay in the filter cells from one run to the next, and the model takes them
    // from there before it builds its rows.
    for (int c = 0; c < 5; ++c)
        model().filters[size_t(c)] = m_filters->item(0, c)->text();
    model().show();
    refreshGrid();
    fit_filter_columns(*m_filters, *m_grid);
    return showCentred();
}

// Rebuilds every cell from the model. The current row is read first, because changing the row
// count can move it, and m_filling is set throughout so that the new items are not written back as
// quantities. setItem hands each item to the table, which deletes the one it replaces.
void TcompEditing::refreshGrid()
{
    const int current = m_grid->currentRow();
    m_filling = true;
    const auto& rows = model().rows();
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const bool symbol = rows[size_t(r)].symbolRow;
        for (int c = 0; c < kColumns; ++c) {
            // Symbol rows leave the last column, c = 5, blank. The other cells ask the model for
            // column c + 1.
            auto* item = new QTableWidgetItem(symbol && c == 5 ? QString() : model().text(r, c + 1));
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (!symbol && c < 2)
                f |= Qt::ItemIsEditable;
            item->setFlags(f);
            if (symbol)
                item->setBackground(kSymbolRowColour);
            m_grid->setItem(r, c, item);
        }
    }
    // The current row is restored by its number, not by its content: after a removal above it, the
    // same number can be another component. If the list has become shorter than that number,
    // nothing is set here.
    if (current >= 0 && current < m_grid->rowCount())
        m_grid->setCurrentCell(current, m_grid->currentColumn() >= 0 ? m_grid->currentColumn() : 0);
    m_filling = false;
}

// Gives one closed span from the topmost to the bottommost selected row, starting from the current
// row. With row 4 current and rows 2-3 and 6-7 selected it gives 2 to 7, so the unselected row 5
// is inside as well. With no current row and no selection both ends are -1.
void TcompEditing::selectedRange(int& first, int& last) const
{
    first = last = m_grid->currentRow();
    for (const QTableWidgetSelectionRange& range : m_grid->selectedRanges()) {
        first = std::min(first < 0 ? range.topRow() : first, range.topRow());
        last = std::max(last, range.bottomRow());
    }
}

void TcompEditing::popup(const QPoint& at)
{
    const int r = m_grid->rowAt(at.y());
    if (r < 0 || size_t(r) >= model().rows().size())
        return;
    // Selecting the row shows which one the menu is about. The actions carry their own copy of r
    // and do not read the selection again.
    m_grid->selectRow(r);
    const int L = language();
    QMenu menu(this);
    if (model().rows()[size_t(r)].symbolRow) {
        menu.setObjectName(QStringLiteral("popLogik"));
        menu.addAction(lang_get_text(1173, L), this, [this, r] { addComponentTo(r); });
        QAction* paste = menu.addAction(lang_get_text(1174, L), this, [this, r] {
            model().paste(r, compEditing_ask);
            refreshGrid();
        });
        paste->setEnabled(model().canPaste());
    } else {
        menu.setObjectName(QStringLiteral("popKomp"));
        menu.addAction(lang_get_text(1175, L), this, [this, r] {
            model().removeRows(r, r);
            refreshGrid();
        });
        menu.addAction(lang_get_text(1176, L), this, [this, r] { changeComponent(r); });
        menu.addAction(lang_get_text(1177, L), this, [r] { model().copyRows(r, r); });
    }
    menu.exec(m_grid->viewport()->mapToGlobal(at));
}

// Takes symbol rows and ignores any other row or a row out of range. A symbol that already has
// kMaxComponents is turned away before the picker opens, so that the user does not choose a
// component in vain.
void TcompEditing::addComponentTo(int r)
{
    if (r < 0 || size_t(r) >= model().rows().size() || !model().rows()[size_t(r)].symbolRow)
        return;
    if (TcompEditingModel::countComponents(model().symbolOf(r)) >= TcompEditingModel::kMaxComponents) {
        model().addComponent(r, 0, 1, 0, compEditing_ask); // shows error 320
        return;
    }
    const qint32 bibID = selectKomp_pick(0);
    // A picker result of 0 or less adds nothing; the grid is refilled in either case.
    if (bibID > 0)
        model().addComponent(r, bibID, 1, 0, compEditing_ask);
    refreshGrid();
}

// entryOf gives the place of the row's component within its symbol, counted from 1, and a value
// below 1 ends the command. Entry 3 is therefore read from kompLista[2]. The picker starts on the
// component found there, and the grid is refilled once the model reports the replacement.
void TcompEditing::changeComponent(int r)
{
    const int n = model().entryOf(r);
    if (n < 1)
        return;
    const pageSymbol_Memory s = get_pageSymbol_Memory(model().symbolOf(r));
    const qint32 current = s.aktiv ? s.kompLista[size_t(n - 1)] : 0;
    if (current <= 0)
        return;
    const qint32 bibID = selectKomp_pick(current);
    if (bibID > 0 && model().replaceComponent(r, bibID))
        refreshGrid();
}

void TcompEditing::gotoSymbol(int r)
{
    const pageSymbol_Memory s = get_pageSymbol_Memory(model().symbolOf(r));
    if (!s.aktiv || s.page_Ref <= 0)
        return;
    // The marker point takes the symbol's own position and is set before the page is opened, so
    // that it is in place by the time the page comes up.
    logMarkerPoint.x = s.x1;
    logMarkerPoint.y = s.y1;
    oppnaSida(1, 0, 1, 0, -1, s.page_Ref, 1);
}

void TcompEditing::okClick()
{
    // Set before done, so that closeEvent does not ask the model's question if the closing passes
    // through it.
    m_okButton = true;
    done(1);
}

void TcompEditing::cancelClick()
{
    // The model asks its question here. A false answer leaves the window open with nothing changed
    // in the flag, so a later attempt to close asks again.
    if (!model().closeCheck(compEditing_ask))
        return;
    m_okButton = true;
    done(2);
}

void TcompEditing::closeEvent(QCloseEvent* event)
{
    // Reached with the flag unset when the window is closed by other means than OK or Cancel. The
    // model then decides, and ignoring the event keeps the window open.
    if (!m_okButton && !model().closeCheck(compEditing_ask)) {
        event->ignore();
        return;
    }
    FormBase::closeEvent(event);
}

// Returns true for a key it takes, which stops eventFilter and keyPressEvent from passing it on.
// Ctrl+V on a component row pastes nothing but still counts as taken, so the grid does not act on
// it either.
bool TcompEditing::commandKey(QKeyEvent* event)
{
    int first, last;
    selectedRange(first, last);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_C) {
        model().copyRows(first, last);
    } else if (ctrl && event->key() == Qt::Key_X) {
        // Copying comes before removing, since the rows are gone from the model afterwards.
        model().copyRows(first, last);
        model().removeRows(first, last);
        refreshGrid();
    } else if (ctrl && event->key() == Qt::Key_V) {
        const int r = m_grid->currentRow();
        if (r >= 0 && size_t(r) < model().rows().size() && model().rows()[size_t(r)].symbolRow) {
            model().paste(r, compEditing_ask);
            refreshGrid();
        }
    } else if (event->key() == Qt::Key_Delete) {
        model().removeRows(first, last);
        refreshGrid();
    } else {
        return false;
    }
    event->accept();
    return true;
}

bool TcompEditing::eventFilter(QObject* watched, QEvent* event)
{
    // The grid would take Ctrl+C itself and copy the current cell's text: the keys of the
    // component commands are the window's.
    if (watched == m_grid && event->type() == QEvent::KeyPress && commandKey(static_cast<QKeyEvent*>(event)))
        return true;
    return FormBase::eventFilter(watched, event);
}

void TcompEditing::keyPressEvent(QKeyEvent* event)
{
    // Keys typed into an open cell editor are the editor's.
    QWidget* focus = focusWidget();
    if (focus && focus != m_grid && m_grid->isAncestorOf(focus)) {
        FormBase::keyPressEvent(event);
        return;
    }
    if (commandKey(event))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept(); // Enter never closes the window
    else
        FormBase::keyPressEvent(event);
}
