// The IO terminal picker and the terminal strip window.
#include "ui/dialogs/io_terminal_forms.h"

#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"
#include "ui/first_use_form.h"
#include "ui/form_base.h"
#include "ui/main_window_widget.h"
#include "ui/shell/ui_language.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// Looks the text up in the user-interface language at the moment of the call, so a language change
// takes effect once the text is fetched again.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// Makes a read-only list in which one whole row is selected at a time. selectedRow relies on this:
// there is at most one selected range and its top row is the choice.
QTableWidget* newList(QWidget* parent, int columns)
{
    auto* grid = new QTableWidget(0, columns, parent);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

FirstUseForm<TselectIOplint> picker;
FirstUseForm<TplintFormVisa> strip;

} // namespace

TselectIOplint::TselectIOplint(QWidget* parent)
    : FormBase(parent)
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    setObjectName(QStringLiteral("TselectIOplint"));
    auto* layout = new QVBoxLayout(this);
    ioPlintGrid = newList(this, 9);
    ioPlintGrid->setObjectName(QStringLiteral("ioPlintGrid"));
    // Column 0 holds the running number that fill writes, counted from 1. It stays hidden but
    // still takes a place in the headings and the cells.
    ioPlintGrid->setColumnHidden(0, true);
    layout->addWidget(ioPlintGrid, 1);
    layout->addLayout(buttonRow());
    // The cell clicked is ignored. okClick reads the selection, so a double-click passes the same
    // row check as the button.
    connect(ioPlintGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { okClick(); });
    // OK takes the selected terminal: without one there is nothing to take.
    connect(ioPlintGrid, &QTableWidget::itemSelectionChanged, this,
        [this] { okButton()->setEnabled(selectedRow() >= 0); });
    setMinimumWidth(350);
    resize(760, 360);
    setButtonNames(QStringLiteral("OK"), QStringLiteral("AV"), QStringLiteral("hlp"));
    applyTexts();
    register_ui_language_window(
        QStringLiteral("TselectIOplint"), this, [this](const UiTexts&) { applyTexts(); });
}

void TselectIOplint::applyTexts()
{
    applyButtonTexts();
    setWindowTitle(text(2250));
    // Nine headings matched to the columns by position, the first blank for the hidden number.
    // Their order must follow the order of `cells` in fill.
    ioPlintGrid->setHorizontalHeaderLabels({ QString(), text(1104), text(1105), text(1107), text(1415),
        text(2251), text(1416), text(1417), text(1418) });
}

// The preset fields inst_Ref, loc_Ref, symbolID and IOplint must be set before this call, as they
// are read here. The result of the last use is reset first, so leaving without a choice reports
// row 0.
void TselectIOplint::fill()
{
    rowSelected = 0;
    chosen = {};
    // The list is replaced before the grid is touched, because selection changes during the refill
    // run selectedRow, which checks its row against this list.
    m_choices = collect_io_terminals(doc().pageSetting.ref_nuSida);
    const size_t slot = size_t(projectTranslationSlot());
    ioPlintGrid->setRowCount(int(m_choices.size()));
    for (int r = 0; r < int(m_choices.size()); ++r) {
        const IoTerminalChoice& c = m_choices[size_t(r)];
        const QString cells[] = { QString::number(r + 1), c.installation, c.location, c.symbolID, c.IOplint,
            c.linkedTo, c.IOplc, c.IOsymbol, c.description[slot] };
        for (int col = 0; col < 9; ++col)
            ioPlintGrid->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    // A row chosen at an earlier opening is not this one's choice.
    ioPlintGrid->clearSelection();
    // Clearing the selection leaves the current cell in place, so that is dropped too. Without a
    // preset the list then opens with nothing chosen.
    ioPlintGrid->setCurrentCell(-1, -1);
    const int preset = preselected_io_terminal(m_choices, inst_Ref, loc_Ref, symbolID, IOplint);
    if (preset >= 0)
        ioPlintGrid->selectRow(preset);
    // Set directly as well as by the selection signal, which is not sent when the selection stays
    // empty, as at a first opening without a preset.
    okButton()->setEnabled(selectedRow() >= 0);
}

// A grid row without an entry in m_choices counts as no selection: with 3 choices rows 0 to 2 are
// returned, and row 3 gives -1.
int TselectIOplint::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = ioPlintGrid->selectedRanges();
    const int row = ranges.isEmpty() ? -1 : ranges.first().topRow();
    return row < int(m_choices.size()) ? row : -1;
}

void TselectIOplint::okClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // Grid rows count from 0 and the result from 1, so the top row gives 1 and 0 stays free for
    // "none".
    rowSelected = row + 1;
    chosen = m_choices[size_t(row)];
    done(1);
}

void TselectIOplint::cancelClick()
{
    rowSelected = 0;
    done(2);
}

TplintFormVisa::TplintFormVisa(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("TplintFormVisa"));
    close_with_dialog(*this);
    auto* layout = new QVBoxLayout(this);
    plintGrid = newList(this, 2);
    plintGrid->setObjectName(QStringLiteral("plintGrid"));
    layout->addWidget(plintGrid);
    resize(320, 400);
}

// Set inst_Ref, loc_Ref and symbolID first; the strip is looked up from them at each call, so
// calling again refreshes an open window.
void TplintFormVisa::uppdatera()
{
    plintGrid->setHorizontalHeaderLabels({ text(2090), text(2091) });
    const std::vector<StripTerminal> terminals = terminal_strip(inst_Ref, loc_Ref, symbolID);
    // One row is kept even for an empty strip. It carries text 1288 and a blank page cell instead
    // of leaving the list bare.
    plintGrid->setRowCount(std::max(int(terminals.size()), 1));
    if (terminals.empty()) {
        plintGrid->setItem(0, 0, new QTableWidgetItem(text(1288)));
        plintGrid->setItem(0, 1, new QTableWidgetItem());
    }
    for (int r = 0; r < int(terminals.size()); ++r) {
        plintGrid->setItem(r, 0, new QTableWidgetItem(terminals[size_t(r)].plintNr));
        plintGrid->setItem(r, 1, new QTableWidgetItem(terminals[size_t(r)].page));
    }
    if (isHidden())
        show();
}

TselectIOplint& selectIOplint()
{
    return picker.get(mainWindowWidget());
}

TplintFormVisa& plintFormVisa()
{
    return strip.get(mainWindowWidget());
}

TplintFormVisa* plintFormVisaIfCreated()
{
    return strip.ifMade();
}

void destroyIoTerminalForms()
{
    picker.destroy();
    strip.destroy();
}
