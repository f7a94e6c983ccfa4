// The symbol dialog window over the editor's symbol dialog model, and the object dialogs the
// editor reaches through ObjectDialogView.
#include "ui/dialogs/edit_symbol_form.h"

#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_store.h"
#include "editor/io_grid_clipboard.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "ui/dialogs/object_property_forms.h"
#include "ui/dialogs/text_grid_table.h"
#include "ui/library/search_symbib_form.h"
#include "ui/main_window_widget.h"
#include "ui/projectsetup/designation_combos.h"
#include "ui/shell/main_window.h"
#include "ui/shell/ui_language.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

namespace
{

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// Help contexts of the symbol kinds.
int helpContextOf(int kind)
{
    switch (kind) {
    case 10:
        return 5100;
    case 140:
        return 5000;
    case 141:
        return 5010;
    case 142:
        return 5080;
    case 143:
        return 5090;
    case 145:
        return 5050;
    case 148:
        return 5060;
    case 149:
        return 5070;
    default:
        return 460;
    }
}

std::unique_ptr<TeditSymbol> form;

class ObjectDialogsUi : public ObjectDialogView
{
public:
    int showEditSymbol() override
    {
        TeditSymbolModel& d = editSymbol();
        TeditSymbol& f = editSymbolForm();
        f.helpContext = helpContextOf(d.edit_symbolTyp);
        d.FormShow();
        f.loadFromModel(d);
        const int result = f.showCentred();
        return result == 1 ? 1 : 2;
    }
    int showEditCrossRef() override { return showEditCrossRefForm(); }
    int showEditCable() override { return showEditCableForm(); }
    int showWireEditSpec() override { return showWireEditSpecForm(); }
    int showBlackBoxAnslutning() override { return showBlackBoxAnslutningForm(); }
    void refillDesignationCombos() override { fill_instLocFunc_combos(); }
    void hideLibrarySearch() override
    {
        if (TsearchSymbib* search = searchSymbibIfCreated())
            search->check_visible_state(mainWindowWidget());
    }
    void showEditPointer(qint32, qint32) override
    {
        // Not built yet: the edit pointer of the drawing area at an object; the dialog opens
        // without it.
    }
    void updateQuickInsertPanels() override
    {
        // Each quick-insert button is usable when the project has its default library object;
        // the buttons are only touched while the symbol ribbon page shows them.
        const auto* form = qobject_cast<TMain_form*>(mainWindowWidget());
        QWidget* symbols = form ? form->controlAs<QWidget>(Control::insert_symbol_panel) : nullptr;
        if (!symbols || !symbols->isVisible())
            return;
        const projectSetting_Memory& p = doc().projectSetting;
        const std::pair<Control, qint32> panels[] = { { Control::wireName_panel, p.wireName_symbol_bibID },
            { Control::wireSpec_panel, p.wireSpec_symbol_bibID },
            { Control::insertCable_panel, p.cable_symbol_bibID },
            { Control::insertTerminal_panel, p.terminal_symbol_bibID },
            { Control::insertBBterminal_panel, p.blackbox_symbol_bibID },
            { Control::insertCrossRef_panel, p.crossRef_symbol_bibID } };
        for (const auto& [control, bibID] : panels)
            if (QWidget* panel = form->controlAs<QWidget>(control))
                panel->setEnabled(bibID > 0);
    }
};

ObjectDialogsUi objectDialogs;

} // namespace

TeditSymbol::TeditSymbol(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TeditSymbol"));
    auto* layout = new QVBoxLayout(this);
    auto* upper = new QGridLayout;
    installation = new QComboBox(this);
    installation->setEditable(true);
    location = new QComboBox(this);
    location->setEditable(true);
    register_instLocFunc_combo(DesignationKind::Installation, installation);
    register_instLocFunc_combo(DesignationKind::Location, location);
    symbolID = new QLineEdit(this);
    plintNummer = new QLineEdit(this);
    symBibEdit = new QLineEdit(this);
    symBibEdit->setReadOnly(true);
    visaSymbolID = new QCheckBox(this);
    visaKorsreferens = new QCheckBox(this);
    bbChild = new QCheckBox(this);
    auto* sides = new QHBoxLayout;
    for (int k = 0; k < 4; ++k) {
        plintSides[size_t(k)] = new QCheckBox(QString::number(120 + k), this);
        sides->addWidget(plintSides[size_t(k)]);
    }
    openSDB = new QPushButton(QStringLiteral("..."), this);
    connect(openSDB, &QPushButton::clicked, this, &TeditSymbol::openSDB_click);
    auto* nastaLediga = new QPushButton(QStringLiteral("+"), this);
    connect(nastaLediga, &QPushButton::clicked, this, &TeditSymbol::nastaLediga_click);
    upper->addWidget(new QLabel(this), 0, 0);
    upper->addWidget(installation, 0, 1);
    upper->addWidget(new QLabel(this), 1, 0);
    upper->addWidget(location, 1, 1);
    upper->addWidget(new QLabel(this), 2, 0);
    upper->addWidget(symbolID, 2, 1);
    upper->addWidget(nastaLediga, 2, 2);
    plintText = new QLabel(this);
    upper->addWidget(plintText, 3, 0);
    upper->addWidget(plintNummer, 3, 1);
    upper->addLayout(sides, 4, 1);
    upper->addWidget(visaSymbolID, 5, 1);
    upper->addWidget(visaKorsreferens, 6, 1);
    upper->addWidget(bbChild, 7, 1);
    symBibLabel = new QLabel(this);
    upper->addWidget(symBibLabel, 8, 0);
    upper->addWidget(symBibEdit, 8, 1);
    upper->addWidget(openSDB, 8, 2);
    layout->addLayout(upper);

    pageControl = new QTabWidget(this);
    connectionGrid = newGrid(this);
    grid1 = newGrid(this);
    symbolTextGrid = newGrid(this);
    kompLista = newGrid(this);
    editModule = newGrid(this);
    editModule->installEventFilter(this);
    gravyrSelekt = newGrid(this);
    DIP_grid = newGrid(this);
    auto* components = new QWidget(this);
    auto* componentLayout = new QVBoxLayout(components);
    componentLayout->addWidget(kompLista);
    addK = new QPushButton(components);
    delK = new QPushButton(components);
    connect(addK, &QPushButton::clicked, this, &TeditSymbol::addK_click);
    connect(delK, &QPushButton::clicked, this, &TeditSymbol::delK_click);
    componentLayout->addWidget(addK);
    componentLayout->addWidget(delK);
    auto* engravings = new QWidget(this);
    auto* engravingLayout = new QVBoxLayout(engravings);
    engravingLayout->addWidget(gravyrSelekt);
    pb_add_gravyr = new QPushButton(engravings);
    connect(pb_add_gravyr, &QPushButton::clicked, this, &TeditSymbol::pb_add_gravyr_click);
    engravingLayout->addWidget(pb_add_gravyr);
    auto* placement = new QWidget(this);
    placementLayout = new QFormLayout(placement);
    rb_auto = new QRadioButton(placement);
    rb_man = new QRadioButton(placement);
    designationMode = new QSpinBox(placement);
    designationMode->setRange(1, 21);
    auto_mellan = new QDoubleSpinBox(placement);
    auto_mellan->setDecimals(4);
    auto_mellan->setRange(-100000, 100000);
    lt_combo = new QComboBox(placement);
    placementLayout->addRow(rb_auto);
    placementLayout->addRow(rb_man);
    placementLayout->addRow(new QLabel(placement), designationMode);
    placementLayout->addRow(new QLabel(placement), auto_mellan);
    placementLayout->addRow(new QLabel(placement), lt_combo);
    manualPlacement = new QTableWidget(4, 5, placement);
    placementLayout->addRow(manualPlacement);
    connect(rb_man, &QRadioButton::toggled, this, &TeditSymbol::show_manual_placement);
    // A rotation snaps to a right angle as soon as it is typed.
    connect(manualPlacement, &QTableWidget::cellChanged, this, [this](int row, int col) {
        QTableWidgetItem* item = manualPlacement->item(row, col);
        if (col != 2 || !item)
            return;
        const QString snapped = QString::number(TeditSymbolModel::snapRotation(item->text().toDouble()));
        if (item->text() != snapped)
            item->setText(snapped);
    });
    QWidget* tabs[kEditSymbolTabs]
        = { connectionGrid, grid1, symbolTextGrid, components, editModule, engravings, placement, DIP_grid };
    for (QWidget* tab : tabs)
        pageControl->addTab(tab, QString());
    layout->addWidget(pageControl, 1);
    layout->addLayout(buttonRow());
    // DIP switches change by double click: on becomes off, anything else on.
    connect(DIP_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        QTableWidgetItem* item = DIP_grid->item(row, col);
        if (col != 1 || !item)
            return;
        const TeditSymbolModel& d = editSymbol();
        item->setText(item->text() == d.text_DIP_on ? d.text_DIP_off : d.text_DIP_on);
    });
    DIP_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The right button on a setting offers on and off.
    DIP_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DIP_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTableWidgetItem* item = DIP_grid->itemAt(at);
        if (!item || item->column() != 1)
            return;
        DIP_grid->selectRow(item->row());
        const TeditSymbolModel& d = editSymbol();
        QMenu DIP_popup(this);
        QAction* set_on = DIP_popup.addAction(d.text_DIP_on);
        QAction* set_off = DIP_popup.addAction(d.text_DIP_off);
        const QAction* chosen = DIP_popup.exec(DIP_grid->viewport()->mapToGlobal(at));
        if (chosen == set_on)
            item->setText(d.text_DIP_on);
        else if (chosen == set_off)
            item->setText(d.text_DIP_off);
    });
    connect(editModule, &QTableWidget::cellDoubleClicked, this, [this](int, int col) {
        if (col == 3 && editSymbol().edit_symbolTyp == 149) {
            // Not built yet: the IO terminal picker (TselectIOplint) that fills an IO list row
            // from another symbol's IO rows; the row stays as it is.
        }
    });
    resize(640, 560);
    applyTexts();
    register_ui_language_form(QStringLiteral("TeditSymbol"), [this](const UiTexts&) {
        applyTexts();
        editSymbol().applyLanguageTexts();
    });
}

TeditSymbol::~TeditSymbol()
{
    unregister_ui_language_form(QStringLiteral("TeditSymbol"));
}

void TeditSymbol::applyTexts()
{
    applyButtonTexts();
    const int tabTexts[kEditSymbolTabs] = { 1382, 1383, 1384, 1385, 1386, 1387, 1394, 1438 };
    for (int t = 0; t < kEditSymbolTabs; ++t)
        pageControl->setTabText(t, text(tabTexts[t]));
    visaSymbolID->setText(text(1446));
    visaKorsreferens->setText(text(1447));
    bbChild->setText(text(1449));
    rb_auto->setText(text(1395));
    addK->setText(text(1432));
    delK->setText(text(1433));
    pb_add_gravyr->setText(text(1388));
    manualPlacement->setVerticalHeaderLabels({ text(1104), text(1105), text(1107), text(1397) });
    manualPlacement->setHorizontalHeaderLabels(
        { text(1411), text(1398), text(1399), text(1400), text(1401) });
    rb_man->setText(text(1396));
    const QList<QLabel*> labels = findChildren<QLabel*>();
    const int labelTexts[] = { 1104, 1105, 1107, 1380, 200, 1437, 1402, 4456 };
    for (int k = 0; k < labels.size() && k < int(std::size(labelTexts)); ++k)
        labels[k]->setText(text(labelTexts[k]));
}

void TeditSymbol::loadFromModel(const TeditSymbolModel& d)
{
    setWindowTitle(d.caption);
    installation->setCurrentText(d.installation);
    location->setCurrentText(d.location);
    symbolID->setText(d.symbolID);
    plintNummer->setText(d.plintNummer);
    plintNummer->setVisible(d.showTerminalControls);
    plintText->setVisible(d.showTerminalControls);
    for (int k = 0; k < 4; ++k) {
        plintSides[size_t(k)]->setChecked(d.plintSides[size_t(k)]);
        plintSides[size_t(k)]->setVisible(d.showTerminalControls);
    }
    visaSymbolID->setChecked(d.visaSymbolID);
    visaSymbolID->setVisible(d.showVisaSymbolID);
    visaKorsreferens->setChecked(d.visaKorsreferens);
    visaKorsreferens->setVisible(d.showVisaKorsreferens);
    bbChild->setChecked(d.bbChild);
    bbChild->setVisible(d.showBbChild);
    symBibEdit->setText(d.symBibEdit);
    symBibEdit->setVisible(d.showSymBibEdit);
    symBibLabel->setVisible(d.showSymBibEdit);
    openSDB->setVisible(d.showSymBibEdit);
    gridToTable(d.connectionGrid, connectionGrid, { 0, 1 }, 3);
    gridToTable(d.grid1, grid1, { 0 }, 3);
    gridToTable(d.symbolTextGrid, symbolTextGrid, { 0 }, 2);
    gridToTable(d.kompLista, kompLista, {}, 1);
    gridToTable(d.editModule, editModule, { 0, 1, 2 }, 4);
    gridToTable(d.gravyrSelekt, gravyrSelekt, { 0 }, d.gravyrSelekt.colCount());
    gridToTable(d.DIP_grid, DIP_grid, {});
    rb_auto->setChecked(!d.manualPlacement);
    rb_man->setChecked(d.manualPlacement);
    designationMode->setValue(d.designationMode);
    auto_mellan->setValue(d.autoSpacing);
    lt_combo->clear();
    for (const QString& entry : d.lineTypeEntries)
        lt_combo->addItem(entry);
    lt_combo->setCurrentIndex(d.lineTypeIndex);
    for (int t = 0; t < 4; ++t) {
        const BlackBoxTextPlacement& p = d.placement[size_t(t)];
        const QString cells[] = { QString::number(p.size), QString::number(p.justIndex),
            QString::number(p.rotation), QString::number(p.x), QString::number(p.y) };
        for (int c = 0; c < 5; ++c)
            manualPlacement->setItem(t, c, new QTableWidgetItem(cells[c]));
    }
    show_manual_placement(d.manualPlacement);
    for (int t = 0; t < kEditSymbolTabs; ++t)
        pageControl->setTabVisible(t, d.tabVisible[size_t(t)]);
    pageControl->setCurrentIndex(d.activeTab);
}

void TeditSymbol::storeToModel(TeditSymbolModel& d) const
{
    d.installation = installation->currentText();
    d.location = location->currentText();
    d.symbolID = symbolID->text();
    d.plintNummer = plintNummer->text();
    for (int k = 0; k < 4; ++k)
        d.plintSides[size_t(k)] = plintSides[size_t(k)]->isChecked();
    d.visaSymbolID = visaSymbolID->isChecked();
    d.visaKorsreferens = visaKorsreferens->isChecked();
    d.bbChild = bbChild->isChecked();
    tableToGrid(connectionGrid, d.connectionGrid);
    tableToGrid(grid1, d.grid1);
    tableToGrid(symbolTextGrid, d.symbolTextGrid);
    tableToGrid(kompLista, d.kompLista);
    tableToGrid(editModule, d.editModule);
    tableToGrid(DIP_grid, d.DIP_grid);
    d.manualPlacement = rb_man->isChecked();
    d.designationMode = designationMode->value();
    d.autoSpacing = auto_mellan->value();
    d.lineTypeIndex = std::max(lt_combo->currentIndex(), 0);
    for (int t = 0; t < 4; ++t) {
        BlackBoxTextPlacement& p = d.placement[size_t(t)];
        const auto cell = [&](int c) {
            return manualPlacement->item(t, c) ? manualPlacement->item(t, c)->text() : QString();
        };
        p.size = cell(0).toDouble();
        p.justIndex = cell(1).toInt();
        p.rotation = TeditSymbolModel::snapRotation(cell(2).toDouble());
        p.x = cell(3).toDouble();
        p.y = cell(4).toDouble();
    }
    d.activeTab = pageControl->currentIndex();
}

void TeditSymbol::okClick()
{
    TeditSymbolModel& d = editSymbol();
    storeToModel(d);
    // A failed store leaves the dialog open with the user's entries.
    if (tryckOK(d))
        done(1);
}

void TeditSymbol::cancelClick()
{
    editSymbol().add_komponent_bibID = 0;
    editSymbol().symbolUndoID = 0;
    editSymbol().modalResult = 2;
    done(2);
}

void TeditSymbol::show_manual_placement(bool manual)
{
    placementLayout->setRowVisible(designationMode, !manual);
    placementLayout->setRowVisible(auto_mellan, !manual);
    placementLayout->setRowVisible(manualPlacement, manual);
}

void TeditSymbol::addK_click()
{
    // Not built yet: the component picker (TselectKomp) that adds a component row; the list
    // stays as it is.
}

void TeditSymbol::delK_click()
{
    // Not built yet: removing the selected component row with the component tab's rules.
}

void TeditSymbol::pb_add_gravyr_click()
{
    // Not built yet: the engraving picker and the engraving rows editor of the engravings tab.
}

void TeditSymbol::nastaLediga_click()
{
    // Not built yet: the designation buttons (lowest free number and its neighbours) of the
    // symbol ID field.
}

void TeditSymbol::openSDB_click()
{
    // Not built yet: choosing another library symbol for the placed symbol.
}

bool TeditSymbol::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+C and Ctrl+V on the IO grid copy and paste tab-separated text; while a cell editor
    // is open the keys go to the editor, not to the grid.
    if (watched == editModule && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Delete empties every editable cell of the selection.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            for (QTableWidgetItem* item : editModule->selectedItems())
                if (item->flags() & Qt::ItemIsEditable)
                    item->setText(QString());
            return true;
        }
        const bool ctrl = key->modifiers() == Qt::ControlModifier;
        if (ctrl && (key->key() == Qt::Key_C || key->key() == Qt::Key_V)) {
            TeditSymbolModel& d = editSymbol();
            tableToGrid(editModule, d.editModule);
            const QList<QTableWidgetSelectionRange> ranges = editModule->selectedRanges();
            const int top = ranges.isEmpty() ? editModule->currentRow() : ranges.first().topRow();
            const int left = ranges.isEmpty() ? editModule->currentColumn() : ranges.first().leftColumn();
            if (key->key() == Qt::Key_C) {
                const int bottom = ranges.isEmpty() ? top : ranges.first().bottomRow();
                const int right = ranges.isEmpty() ? left : ranges.first().rightColumn();
                QApplication::clipboard()->setText(
                    ioGridCopyText(d.editModule, top + 1, left, bottom + 1, right));
            } else {
                ioGridPaste(d.editModule, top + 1, left, QApplication::clipboard()->text());
                for (int r = 1; r < d.editModule.rowCount(); ++r)
                    for (int c = 4; c < d.editModule.colCount(); ++c)
                        if (QTableWidgetItem* item = editModule->item(r - 1, c))
                            item->setText(d.editModule.cell(r, c));
            }
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

TeditSymbol& editSymbolForm()
{
    if (!form)
        form = std::make_unique<TeditSymbol>(mainWindowWidget());
    return *form;
}

TeditSymbol* editSymbolFormIfCreated()
{
    return form.get();
}

void destroyEditSymbolForm()
{
    form.reset();
}

ObjectDialogView& objectDialogsUi()
{
    return objectDialogs;
}
