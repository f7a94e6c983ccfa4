// The layout symbol dialog.
#include "ui/layout/select_layout.h"

#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/settings_file.h"
#include "model/bib_id.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/text_helpers.h"
#include "model/translation_slots.h"
#include "render/transforms.h"
#include "ui/column_widths.h"
#include "ui/first_use_form.h"
#include "ui/layout/select_komp.h"
#include "ui/layout/select_komp_layout.h"
#include "ui/library/preview_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/number_edit.h"
#include "ui/shell/open_document_ui.h"
#include "ui/translation_mark.h"
#include "ui/ui_text_table.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace
{

// Lets the user choose what a layout symbol on a page shows, either a variant of a library symbol
// or an outline with a size, and set the place and look of its texts. The choice is held in bibID,
// bibID_ID, komp_bibID and filID_EDS; buttons change these and call refresh(), which derives the
// fields, variants and enabled controls from them. The text grid is itself the store of the texts:
// addRow() writes a row, rowAt() reads it back, and m_kept carries rows over when the symbol
// changes. runNew() and runEdit() load this state before showing the dialog, and input() collects
// the result, with the sizes and rotation that okClick() stored.
constexpr int kSearchLayoutSymbols = 12;
constexpr qint32 kVariantNotANumberError = 290;
constexpr int kHelpLayoutSymbol = 650;
constexpr int kHelpComponentPicker = 5400;
constexpr int kHelpPlacedSymbolPicker = 610;
// Descriptions of texts 1 to 9 when a placed symbol gives them.
constexpr std::array<int, kMacroTexts> kStandardTexts { 1104, 1105, 1107, 2334, 2335, 2336, 2337, 2338,
    2339 };

FirstUseForm<TselectLayout>& instance()
{
    static FirstUseForm<TselectLayout> form;
    return form;
}

// These fields only show names derived from the ids; the buttons beside them change the ids.
QLineEdit* readOnlyEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    return edit;
}

// The columns of the text grid whose cells hold one of a few fixed words, and those words.
struct ChoiceColumn {
    int column;
    int choices[3]; // text numbers, 0 for none
};
// The choices are the same text numbers that addRow() and the cell popups use. Shown and placement
// have two words each, so their third entry is 0 and is skipped when the headings are measured.
constexpr ChoiceColumn kChoiceColumns[]
    = { { TselectLayout::ColShown, { 2330, 2331, 0 } }, { TselectLayout::ColPlacement, { 2332, 2333, 0 } },
          { TselectLayout::ColJustX, { 20, 21, 22 } }, { TselectLayout::ColJustY, { 23, 24, 25 } } };

// Gives the heading of each choice column room for each of the column's words in the interface
// language, so that a column the user never sized does not cut them at a first start.
void fitChoiceHeadings(QTableWidget& grid, const UiTexts& t)
{
    for (const ChoiceColumn& c : kChoiceColumns) {
        QStringList words;
        for (int n : c.choices)
            if (n > 0)
                words << t(n);
        fit_heading_to_texts(grid, c.column, words);
    }
}

// A length of the text grid as the program writes numbers: the user's decimal separator.
QString millimetres(double v)
{
    return shown_number_text(v, 'g', 10);
}

// The text a cell of the text grid was given: a cell that still holds it keeps its value.
constexpr int kWrittenRole = Qt::UserRole + 1;

} // namespace

TselectLayout::TselectLayout(QWidget* parent)
    : FormBase(parent)
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    setObjectName(QStringLiteral("TselectLayout"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    helpContext = kHelpLayoutSymbol;
    m_symbolIDfull = readOnlyEdit("symbolIDfull", this);
    m_layoutSymbolNamn = readOnlyEdit("layoutSymbolNamn", this);
    m_kompRef = readOnlyEdit("kompRef", this);
    m_bb1 = new QPushButton(QStringLiteral("..."), this);
    m_bb1->setObjectName(QStringLiteral("bb1"));
    m_bb1R = new QPushButton(QStringLiteral("X"), this);
    m_bb1R->setObjectName(QStringLiteral("bb1R"));
    m_bb2 = new QPushButton(QStringLiteral("..."), this);
    m_bb2->setObjectName(QStringLiteral("bb2"));
    m_bb2R = new QPushButton(QStringLiteral("X"), this);
    m_bb2R->setObjectName(QStringLiteral("bb2R"));
    m_bb3 = new QPushButton(QStringLiteral("..."), this);
    m_bb3->setObjectName(QStringLiteral("bb3"));
    m_bb3R = new QPushButton(QStringLiteral("X"), this);
    m_bb3R->setObjectName(QStringLiteral("bb3R"));
    m_sizeX = new NumberEdit(this);
    m_sizeY = new NumberEdit(this);
    // Four decimals match the stored unit of a ten-thousandth of a millimetre. The upper limit of
    // 100000 becomes 1000000000 in that unit, which still fits a qint32.
    for (NumberEdit* box : { m_sizeX, m_sizeY }) {
        box->setDecimals(4);
        box->setRange(0, 100000);
    }
    m_sizeX->setObjectName(QStringLiteral("sizeX"));
    m_sizeY->setObjectName(QStringLiteral("sizeY"));
    m_skenaBryt = new QCheckBox(this);
    m_skenaBryt->setObjectName(QStringLiteral("skenaBryt"));
    m_kompCB = new QCheckBox(this);
    m_kompCB->setObjectName(QStringLiteral("komp_CB"));
    m_kompSP = new QCheckBox(this);
    m_kompSP->setObjectName(QStringLiteral("komp_SP"));
    m_rotation = new QComboBox(this);
    m_rotation->setObjectName(QStringLiteral("rotationCombo"));
    // The order matters: the index times 90 is the rotation, so index 3 means 270 degrees.
    uiTexts().items(m_rotation, { 2315, 2316, 2317, 2318 });
    uiTexts().caption(this, [](const UiTexts& t) { return t.params(1202, t(227)); });
    m_midPanel = new QWidget(this);
    m_midPanel->setObjectName(QStringLiteral("midPanel"));
    m_filBeskrivning = readOnlyEdit("filBeskrivning", m_midPanel);
    m_variants = new QTableWidget(0, 2, m_midPanel);
    m_variants->setObjectName(QStringLiteral("layoutGrid"));
    m_variants->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_variants->setSelectionMode(QAbstractItemView::SingleSelection);
    m_variants->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_variants->verticalHeader()->hide();
    m_grid = new QTableWidget(0, ColumnCount, this);
    m_grid->setObjectName(QStringLiteral("manTexter"));
    keep_column_widths(m_variants, 0, settingsFileState.windowLayout.columns.layoutGrid,
        kDefaultGridColumnWidths.layoutGrid);
    keep_column_widths(
        m_grid, 1, settingsFileState.windowLayout.columns.manTexter, kDefaultGridColumnWidths.manTexter);
    // The number is hidden but identifies the row: sorting, m_kept and the stored records all go
    // by it.
    m_grid->setColumnHidden(ColNumber, true);
    uiTexts().headings(m_grid, 1, { 2319, 2320, 2321, 2322, 2323, 2324, 2325, 2326, 2327, 2328 });
    uiTexts().other([this](const UiTexts& t) { fitChoiceHeadings(*m_grid, t); });
    // A change of the interface language forgets the texts kept from the last use.
    uiTexts().other([this](const UiTexts&) { m_kept.clear(); });
    uiTexts().headings(m_variants, 0, { 2313, 2314 });
    uiTexts().caption(m_skenaBryt, 2302);
    uiTexts().caption(m_kompCB, 2306);
    uiTexts().caption(m_kompSP, 2342);
    uiTexts().hint(m_bb1, 2311);
    uiTexts().hint(m_bb1R, 2312);
    uiTexts().hint(m_bb2, 1515);
    uiTexts().hint(m_bb2R, 2308);
    uiTexts().hint(m_bb3, 2309);
    uiTexts().hint(m_bb3R, 2310);
    m_grid->verticalHeader()->hide();

    auto withButtons = [this](QLineEdit* edit, std::initializer_list<QPushButton*> buttons) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        for (QPushButton* b : buttons)
            row->addWidget(b);
        return row;
    };
    auto* form = new QFormLayout;
    form->addRow(uiTexts().label(1107, this), withButtons(m_symbolIDfull, { m_bb2, m_bb2R }));
    form->addRow(uiTexts().label(227, this), withButtons(m_layoutSymbolNamn, { m_bb1, m_bb1R }));
    form->addRow(uiTexts().label(2300, this), withButtons(m_kompRef, { m_bb3, m_bb3R }));
    auto* size = new QHBoxLayout;
    size->addWidget(m_sizeX);
    m_sizeSeparator = new QLabel(QStringLiteral("x"), this);
    m_sizeSeparator->setObjectName(QStringLiteral("L2"));
    size->addWidget(m_sizeSeparator);
    size->addWidget(m_sizeY);
    m_sizeLabel = uiTexts().label(2301, this);
    m_sizeLabel->setObjectName(QStringLiteral("L1"));
    form->addRow(m_sizeLabel, size);
    form->addRow(m_skenaBryt);
    auto* mid = new QFormLayout(m_midPanel);
    mid->setContentsMargins(0, 0, 0, 0);
    mid->addRow(uiTexts().label(2303, this), m_filBeskrivning);
    mid->addRow(uiTexts().label(2304, this), m_variants);
    form->addRow(m_midPanel);
    form->addRow(uiTexts().label(2305, this), m_rotation);
    form->addRow(m_kompCB);
    form->addRow(m_kompSP);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The texts of the grid are kept per translation language: a mark stands over their column.
    auto* markStrip = new QWidget(this);
    m_textMark = new_translation_mark(markStrip, "sh_t1");
    markStrip->setFixedHeight(m_textMark->sizeHint().height());
    layout->addWidget(markStrip);
    layout->addWidget(m_grid, 1);
    keep_translation_mark_over_column(m_textMark, m_grid, ColText);
    m_fg = uiTexts().caption(new QPushButton(this), 1103);
    m_fg->setObjectName(QStringLiteral("fg"));
    QHBoxLayout* buttons = buttonRow();
    buttons->insertWidget(1, m_fg);
    layout->addLayout(buttons);
    resize(760, 560);
    connect(m_fg, &QPushButton::clicked, this, [this] { showPreview(); });

    connect(m_bb1, &QPushButton::clicked, this, [this] { pickLayoutSymbol(); });
    connect(m_bb3, &QPushButton::clicked, this, [this] { pickComponent(); });
    connect(m_bb2, &QPushButton::clicked, this, [this] { pickPlacedSymbol(); });
    // Clears all the references together, since a component or placed symbol left behind could
    // bring a symbol back in refresh().
    connect(m_bb1R, &QPushButton::clicked, this, [this] {
        filID_EDS = komp_bibID = bibID = bibID_ID = 0;
        refresh();
    });
    // The library symbol and component stay, so only the link to the placed symbol is lost and the
    // texts become editable.
    connect(m_bb2R, &QPushButton::clicked, this, [this] {
        filID_EDS = 0;
        refresh();
    });
    // bibID stays as it is, so the symbol that came with the component remains chosen.
    connect(m_bb3R, &QPushButton::clicked, this, [this] {
        komp_bibID = 0;
        refresh();
    });
    connect(m_variants, &QTableWidget::itemSelectionChanged, this, [this] { chooseVariant(); });
    connect(m_variants, &QTableWidget::cellDoubleClicked, this, [this] { okClick(); });
    connect(
        m_grid, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { gridDoubleClicked(r, c); });
    // A value typed into x, y, height or rotation is normalised when the cursor leaves its cell.
    connect(m_grid, &QTableWidget::currentCellChanged, this,
        [this](
            int, int, int previousRow, int previousColumn) { normaliseCell(previousRow, previousColumn); });

    // The cell popups of the text grid.
    const auto popup = [this](const char* name) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    // The action changes the row in m_popupRow, so these menus must be opened through cellPopup(),
    // which sets it.
    const auto item
        = [this](QMenu* menu, const char* name, int caption, std::function<void(LayoutTextRow&)> change) {
              QAction* action = uiTexts().caption(menu->addAction(QString()), caption);
              action->setObjectName(QLatin1String(name));
              connect(action, &QAction::triggered, this, [this, change] { changePopupRow(change); });
              return action;
          };
    m_tjPopX = popup("tjPopX");
    m_tjPopY = popup("tjPopY");
    // Justification runs from 1 to 9: (just - 1) % 3 is the horizontal part and (just - 1) / 3 the
    // vertical one. Each action replaces one part and keeps the other. From 6, the first
    // horizontal choice gives 6 - 2 + 0 = 4, and the third vertical choice gives 1 + 2 + 6 = 9.
    for (int k = 0; k < 3; ++k) {
        const QByteArray x = "tj" + QByteArray::number(k + 1) + 'x';
        const QByteArray y = "tj" + QByteArray::number(k + 1) + 'Y';
        item(m_tjPopX, x.constData(), 20 + k,
            [k](LayoutTextRow& row) { row.just = row.just - (row.just - 1) % 3 + k; });
        item(m_tjPopY, y.constData(), 23 + k,
            [k](LayoutTextRow& row) { row.just = 1 + (row.just - 1) % 3 + 3 * k; });
    }
    m_popVisa = popup("popVisa");
    item(m_popVisa, "pop2330", 2330, [](LayoutTextRow& row) { row.visible = true; });
    item(m_popVisa, "pop2331", 2331, [](LayoutTextRow& row) { row.visible = false; });
    m_popAuto = popup("popAuto");
    item(m_popAuto, "pop2332", 2332, [](LayoutTextRow& row) { row.manual = true; });
    m_pop2333 = item(m_popAuto, "pop2333", 2333, [](LayoutTextRow& row) { row.manual = false; });
    m_rotPopup = popup("rotPopup");
    // The captions follow each other by quarter turn: 180 gives 2315 + 2 = 2317.
    for (int turn : { 0, 90, 180, 270 }) {
        const QByteArray name = "rot" + QByteArray::number(turn);
        item(m_rotPopup, name.constData(), 2315 + turn / 90,
            [turn](LayoutTextRow& row) { row.rotation = turn; });
    }
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, as indexAt() expects, and must be mapped to
    // the screen for the menu. A click outside the cells gives an invalid index and no menu.
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = m_grid->indexAt(at);
        if (QMenu* menu = index.isValid() ? cellPopup(index.row(), index.column()) : nullptr)
            menu->exec(m_grid->viewport()->mapToGlobal(at));
    });
    // A plain click on a manual text's justification or rotation opens its choices too; the
    // visibility and placement menus stay on the right button, where a click only selects.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c != ColJustX && c != ColJustY && c != ColRotation)
            return;
        if (QMenu* menu = cellPopup(r, c)) {
            const QRect cellRect = m_grid->visualRect(m_grid->model()->index(r, c));
            menu->exec(m_grid->viewport()->mapToGlobal(cellRect.bottomLeft()));
        }
    });
}

QString TselectLayout::text(int n) const
{
    return lang_get_text(n, programSettings().languageIndex);
}

void TselectLayout::showSizeDecimals()
{
    for (NumberEdit* box : { m_sizeX, m_sizeY })
        show_edit_decimals(box);
}

// Starts from a library object, a component or a placed symbol, each 0 when not given. Settings
// from an earlier use are reset first, and refresh() comes after the texts are loaded, because it
// works on the rows already in the grid.
int TselectLayout::runNew(qint32 libraryObject, qint32 component, qint32 symbol)
{
    applyButtonTexts();
    showSizeDecimals();
    filID_EDM = 0;
    bibID = libraryObject;
    // -1 means that no variant is chosen yet; fillVariants() replaces it with the first variant
    // the library has. Without a library object there is nothing to choose and it is 0.
    bibID_ID = libraryObject > 0 ? -1 : 0;
    filID_EDS = symbol;
    komp_bibID = component;
    if (symbol > 0)
        bibID_ID = 1;
    rotation = 0;
    m_skenaBryt->setChecked(false);
    m_kompCB->setChecked(true);
    m_kompSP->setChecked(false);
    m_rotation->setCurrentIndex(0);
    m_kept.clear();
    rensaManuellGrid();
    if (bibID > 0)
        layout_makroHamtaTexter(false, bibID, 1);
    refresh();
    show_translation_mark(m_textMark, TranslatedIn::Project);
    return showCentred();
}

// Loads an existing record for editing. An inactive one gives 2, the same answer as Cancel, before
// any of the ids are changed.
int TselectLayout::runEdit(int row)
{
    applyButtonTexts();
    showSizeDecimals();
    const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    if (!m.aktiv)
        return 2;
    filID_EDM = row;
    bibID = m.bibID;
    bibID_ID = m.bibID_ID;
    komp_bibID = m.komp_Ref;
    filID_EDS = m.filID_EDS;
    m_kompCB->setChecked(m.komp_till_lista);
    m_kompSP->setChecked(m.komp_till_spare2);
    m_skenaBryt->setChecked(m.skena_bryt);
    rotation = m.rotation;
    // The clamp keeps the index valid for a stored rotation outside 0 to 270; 180 gives index 2.
    m_rotation->setCurrentIndex(std::clamp(m.rotation / 90, 0, 3));
    m_kept.clear();
    // Without a library symbol the record's own size is used, 250000 becoming 25 mm, and all
    // numbered rows are made blank so that each stored text below finds a row to go into.
    if (bibID < 1) {
        m_sizeX->setValue(m.sizeX / 10000.0);
        m_sizeY->setValue(m.sizeY / 10000.0);
        rensaManuellGrid();
        // Removes the single blank row that rensaManuellGrid() leaves.
        m_grid->setRowCount(0);
        for (int k = 1; k <= kMacroTexts; ++k) {
            LayoutTextRow r;
            r.number = k;
            addRow(r);
        }
    } else {
        layout_makroHamtaTexter(false, bibID, bibID_ID);
    }
    // The order builds up the rows: the library's texts come first, the record's settings replace
    // them, and the placed symbol's texts are written last.
    layout_makroHamtaTexterEDM(row);
    layout_makroHamtaSymbolTexter(filID_EDS);
    // Saves the loaded rows before refresh(), which may rebuild the grid and then takes them from
    // m_kept.
    keepGrid();
    refresh();
    show_translation_mark(m_textMark, TranslatedIn::Project);
    return showCentred();
}

// Leaves one blank row, so that a symbol without texts still shows an empty line. Code that fills
// the grid with real rows clears it first.
void TselectLayout::rensaManuellGrid()
{
    m_grid->setRowCount(0);
    LayoutTextRow empty;
    addRow(empty);
    // addRow() writes a word for both states of a flag, so the words are removed again here.
    m_grid->item(0, ColShown)->setText(QString());
    m_grid->item(0, ColPlacement)->setText(QString());
}

// Appends at the end whatever the row's number, so callers sort the grid or move the row
// afterwards. Whether a cell can be edited is settled here from the row and m_textEditeringOK, so
// a row whose placement changes has to be written again.
void TselectLayout::addRow(const LayoutTextRow& row)
{
    const int r = m_grid->rowCount();
    m_grid->insertRow(r);
    QString justX;
    QString justY;
    textJust_to_texts(row.just, justX, justY);
    // The list follows the order of the column enum, since cell c is taken by index below. The
    // description stays empty while a placed symbol supplies the texts;
    // layout_makroHamtaSymbolTexter() fills it in.
    const QStringList cells { QString::number(row.number),
        m_textEditeringOK ? text(2340) + QLatin1Char(' ') + QString::number(row.number) : QString(), row.text,
        row.visible ? text(2330) : text(2331), row.manual ? text(2332) : text(2333), millimetres(row.x),
        millimetres(row.y), millimetres(row.height), QString::number(row.rotation), justX, justY };
    for (int c = 0; c < ColumnCount; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        // normaliseCell() compares the cell with this copy to tell typed values from given ones.
        item->setData(kWrittenRole, cells[c]);
        // Place, height and rotation can be typed only for a manual text. The words for
        // visibility, placement and justification are never typed; they change through the popups
        // or a double click.
        const bool editable = row.number >= 1
            && ((c == ColText && m_textEditeringOK) || (row.manual && c >= ColX && c <= ColRotation));
        if (!editable)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(r, c, item);
    }
}

// The reverse of addRow(): flags and justification are read from the displayed words, so the words
// compared with must be the ones addRow() writes.
LayoutTextRow TselectLayout::rowAt(int r) const
{
    const auto cell
        = [this, r](int c) { return m_grid->item(r, c) ? m_grid->item(r, c)->text() : QString(); };
    LayoutTextRow row;
    row.number = cell(ColNumber).toInt();
    row.text = cell(ColText);
    row.visible = cell(ColShown) == text(2330);
    row.manual = cell(ColPlacement) == text(2332);
    // A cell that holds no number counts as 0, as normaliseCell writes it.
    const auto number = [&cell](int c) { return typed_number(cell(c)).value_or(0); };
    row.x = number(ColX);
    row.y = number(ColY);
    row.height = number(ColHeight);
    // The typed number is first rounded to a whole one and then snapped, so the row holds only an
    // angle that snap_angle90() gives.
    row.rotation = snap_angle90(round_half_even(number(ColRotation)));
    row.just = texts_to_textJust(cell(ColJustX), cell(ColJustY));
    return row;
}

// Only the numbers present in the grid are overwritten. Text 5 thus survives a change to a symbol
// that has no text 5 and comes back with its settings when a later symbol has one.
void TselectLayout::keepGrid()
{
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const LayoutTextRow row = rowAt(r);
        if (row.number >= 1 && row.number <= kMacroTexts)
            m_kept[row.number] = row;
    }
}

// Rebuilds the grid from the texts in a library symbol's drawing. With `keep` the user's rows are
// saved first and laid over the new ones; without it everything from before is forgotten.
void TselectLayout::layout_makroHamtaTexter(bool keep, qint32 symbol, qint32 variant)
{
    if (keep)
        keepGrid();
    else
        m_kept.clear();
    rensaManuellGrid();
    // A variant of 0 or -1, meaning none chosen, is read as variant 1. The cache is searched
    // before the library is read, and if slot 0 comes back from both, the grid keeps its blank
    // row.
    int slot = symbolGraphicsCache_find(symbol, std::max(variant, 1));
    if (slot == 0)
        slot = symbolGraphicsCache_load(symbol, std::max(variant, 1), 0);
    if (slot == 0)
        return;
    // A copy of the slot, so the loop does not depend on what later happens to the cache.
    const symbolGraphicsCacheSlot cached = symbolGraphicsCache().slots[size_t(slot)];
    std::vector<LayoutTextRow> rows;
    // Bounded by the vector's real size as well as by the count the slot gives.
    for (int i = 0; i < cached.elementCount && i < int(cached.elements.size()); ++i) {
        const symbolFil& e = cached.elements[size_t(i)];
        // Drawing elements that are not one of the numbered texts give 0 and are passed over.
        const int k = layout_text_number(e.typ);
        if (k == 0)
            continue;
        LayoutTextRow row;
        row.number = k;
        row.text = e.text;
        // Drawing lengths are in ten-thousandths of a millimetre: 25000 is shown as 2.5.
        row.x = e.x1 / 10000.0;
        row.y = e.y1 / 10000.0;
        row.height = e.textH / 10000.0;
        row.rotation = e.textRot;
        row.just = e.textJust;
        // A kept text carries over its wording and visibility. Its place, height, rotation and
        // justification carry over only when it was placed by hand; otherwise they follow the new
        // symbol.
        if (const auto kept = m_kept.find(k); kept != m_kept.end()) {
            row.text = kept->second.text;
            row.visible = kept->second.visible;
            if (kept->second.manual)
                row = kept->second;
        }
        rows.push_back(row);
    }
    // The blank row goes only when there are texts to take its place.
    if (!rows.empty())
        m_grid->setRowCount(0);
    for (const LayoutTextRow& row : rows)
        addRow(row);
}

// An outline has no drawing to take places from, so each text gets a row with a place of its own.
// Kept rows retain their values and become manual; the others start hidden at 10, 10 with height
// 2.
void TselectLayout::fillOutlineGrid()
{
    // Must come before the grid is emptied, or values entered since the last save would be lost.
    keepGrid();
    m_grid->setRowCount(0);
    for (int k = 1; k <= kMacroTexts; ++k) {
        LayoutTextRow row;
        row.number = k;
        row.manual = true;
        if (const auto kept = m_kept.find(k); kept != m_kept.end()) {
            row = kept->second;
            row.manual = true;
        } else {
            row.visible = false;
            row.x = 10;
            row.y = 10;
            row.height = 2;
            row.just = 1;
        }
        addRow(row);
    }
}

// Lays the settings of a stored record over the rows already in the grid, so the rows must be
// loaded first. A stored text whose number has no row is skipped. Row 0 and rows past the end of
// the family change nothing.
void TselectLayout::layout_makroHamtaTexterEDM(int row)
{
    if (row <= 0 || row >= familyRowCount<pageMacroLayoutTyp>())
        return;
    const pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
    if (!m.aktiv)
        return;
    for (int k = 1; k <= kMacroTexts; ++k) {
        for (int r = 0; r < m_grid->rowCount(); ++r) {
            LayoutTextRow g = rowAt(r);
            if (g.number != k)
                continue;
            // Texts are numbered from 1 and the record's array from 0, so text 1 is texter[0].
            const macroTextRecord& t = m.texter[size_t(k - 1)];
            // With a placed symbol the wording comes from that symbol, so the stored text is not
            // taken.
            if (m.filID_EDS == 0)
                g.text = translation_get_current_text(t.manText, true);
            g.visible = t.visas;
            // An automatic text keeps the place it got from the library symbol.
            if (t.man) {
                g.manual = true;
                g.x = t.x / 10000.0;
                g.y = t.y / 10000.0;
                g.height = t.textH / 10000.0;
                g.rotation = t.textRot;
                g.just = t.textJust;
            }
            // addRow() can only append, so the row is written at the end and then moved back. With
            // three rows and r = 0, removing leaves two, the new row lands at index 2, and its
            // items go into a fresh row 0. If r was the last row, it is already in place.
            m_grid->removeRow(r);
            const int last = m_grid->rowCount();
            addRow(g);
            if (last != r) {
                // Keep the row where it was.
                QList<QTableWidgetItem*> items;
                // takeItem() hands over ownership; removing the row with the items still in it
                // would delete them. setItem() below gives them back to the grid.
                for (int c = 0; c < ColumnCount; ++c)
                    items.append(m_grid->takeItem(last, c));
                m_grid->removeRow(last);
                m_grid->insertRow(r);
                for (int c = 0; c < ColumnCount; ++c)
                    m_grid->setItem(r, c, items[c]);
            }
            break;
        }
    }
}

// Writes the placed symbol's own values into the description and text columns and leaves
// visibility and placement alone. It has to run again after the rows are rebuilt, because addRow()
// knows nothing of the placed symbol.
void TselectLayout::layout_makroHamtaSymbolTexter(qint32 symbolRow)
{
    if (symbolRow <= 0)
        return;
    const pageSymbol_Memory symbol = get_pageSymbol_Memory(symbolRow);
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const int k = m_grid->item(r, ColNumber)->text().toInt();
        if (k < 1 || k > kMacroTexts)
            continue;
        m_grid->item(r, ColDescription)->setText(text(kStandardTexts[size_t(k - 1)]));
        // Each text number has its field code, worked out for this symbol and the current page.
        m_grid->item(r, ColText)
            ->setText(get_layout_fieldCode_text(kLayoutTextFieldCodes[size_t(k - 1)], symbol.inst_Ref,
                symbol.loc_Ref, symbolRow, symbol.symbolID, doc().pageSetting.ref_nuSida));
    }
}

// Rows already in the grid keep the edit flags they were created with, so these are brought in
// line here after refresh() has set m_textEditeringOK.
void TselectLayout::showTextEditing()
{
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const int k = m_grid->item(r, ColNumber)->text().toInt();
        if (k < 1)
            continue;
        if (m_textEditeringOK)
            m_grid->item(r, ColDescription)->setText(text(2340) + QLatin1Char(' ') + QString::number(k));
        QTableWidgetItem* cell = m_grid->item(r, ColText);
        cell->setFlags(
            m_textEditeringOK ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable);
    }
}

// Lists the variants of the current library symbol and settles bibID_ID if none is chosen. There
// is at least one row afterwards: an outline, an object of another type and a symbol without
// variants each get a row numbered 0, which okClick() reads as no variant.
void TselectLayout::fillVariants()
{
    m_variants->setRowCount(0);
    const auto addVariant = [this](const QString& number, const QString& name) {
        const int r = m_variants->rowCount();
        m_variants->insertRow(r);
        m_variants->setItem(r, 0, new QTableWidgetItem(number));
        m_variants->setItem(r, 1, new QTableWidgetItem(name));
    };
    if (outlineMode()) {
        addVariant(QStringLiteral("0"), text(2341));
        return;
    }
    int slot = 0;
    // The split works on a copy, so bibID keeps its full value for the calls below.
    qint32 id = bibID;
    bibID_split(slot, id);
    const symbolBib_v200 h = symbib_get_symbolBib(slot, id);
    if (h.typ != symbibTyp_layoutSymbol) {
        addVariant(QStringLiteral("0"), text(2329));
        return;
    }
    m_layoutSymbolNamn->setText(
        bibID_prefix_name(programSettings().computerSetting.showSID, bibID, h.symbolNamn));
    m_filBeskrivning->setText(h.beskrivning[0]);
    int selected = 0;
    // Numbers the library does not have are passed over, so a row's position can differ from its
    // variant number.
    for (int v = 1; v <= 8; ++v) {
        if (!symbib_has_variant(bibID, v))
            continue;
        QString name;
        const int cacheSlot = symbolGraphicsCache_load(bibID, v, 0);
        // The name shown is the text of the drawing's first element; it stays empty if the drawing
        // cannot be loaded or has no elements.
        if (cacheSlot > 0 && symbolGraphicsCache().slots[size_t(cacheSlot)].elementCount > 0)
            name = symbolGraphicsCache().slots[size_t(cacheSlot)].elements[0].text;
        // With variants 2 and 5 and bibID_ID 5, row 1 is selected. With bibID_ID -1 the first
        // listed row is selected, and bibID_ID becomes 2 below.
        if (v == bibID_ID || (bibID_ID < 1 && m_variants->rowCount() == 0))
            selected = m_variants->rowCount();
        addVariant(QString::number(v), name);
    }
    if (m_variants->rowCount() == 0)
        addVariant(QStringLiteral("0"), text(2329));
    // Selecting the row must not start chooseVariant(), which would load the texts again when the
    // variant differs.
    const QSignalBlocker block(m_variants);
    m_variants->selectRow(selected);
    if (bibID_ID < 1)
        bibID_ID = m_variants->item(selected, 0)->text().toInt();
}

// Follows a selection made in the variant list. A row numbered 0 and the variant already chosen
// reload nothing.
void TselectLayout::chooseVariant()
{
    const int r = m_variants->currentRow();
    if (r < 0 || !m_variants->item(r, 0))
        return;
    const int v = m_variants->item(r, 0)->text().toInt();
    if (v > 0 && v != bibID_ID) {
        bibID_ID = v;
        // Reloading with `keep` takes the user's settings over to the new variant. The placed
        // symbol's texts and descriptions are then written again, since the rows are new.
        layout_makroHamtaTexter(true, bibID, bibID_ID);
        layout_makroHamtaSymbolTexter(filID_EDS);
    }
    sortGrid();
}

// The numbers are compared as text, which gives the right order because they have one digit.
void TselectLayout::sortGrid()
{
    m_grid->sortItems(ColNumber);
}

// Brings the whole dialog in line with the four ids, and is called after each change of them. The
// ids are settled first, because the component can replace bibID; then the grid gets its final
// rows, then the placed symbol's texts and the edit flags, and last the variants, the enabled
// controls and the preview. Changing this order would leave later steps working on old rows or
// ids.
void TselectLayout::refresh()
{
    // The two component options apply only to a component chosen without a placed symbol; input()
    // reports them as off while they are hidden.
    const bool componentOnly = komp_bibID >= 1 && filID_EDS <= 0;
    m_kompCB->setVisible(componentOnly);
    m_kompSP->setVisible(componentOnly);
    // Set before any row is added below, because addRow() takes the edit flags from it.
    m_textEditeringOK = filID_EDS <= 0;
    m_symbolIDfull->setText(filID_EDS > 0 ? get_objekt_designation(filID_EDS, 0, 0, 0, false) : text(2341));
    bool componentSize = false;
    if (komp_bibID >= 1) {
        const symbolBib_v200 component = komponent_get_refs(0, komp_bibID);
        // An id that does not lead to a component is dropped, and the field then shows the text
        // for none.
        if (component.typ != symbibTyp_component) {
            komp_bibID = 0;
        } else {
            m_kompRef->setText(bibID_prefix_name(
                programSettings().computerSetting.showSID, komp_bibID, component.symbolNamn));
            const qint32 symbol = komponent_get_layoutSymbol_ID(komp_bibID);
            // The component decides the drawing. Its layout symbol is loaded only when it differs
            // from the current one, so an ordinary refresh keeps the chosen variant. A component
            // without a layout symbol gives an outline of the component's own size.
            if (symbol > 0 && symbol != bibID) {
                bibID = symbol;
                bibID_ID = 1;
                layout_makroHamtaTexter(true, bibID, bibID_ID);
            } else if (symbol == 0) {
                bibID = 0;
                componentSize = true;
                m_sizeX->setValue(component.info_groupAntal[5] / 10000.0);
                m_sizeY->setValue(component.info_groupAntal[6] / 10000.0);
            }
        }
    }
    if (komp_bibID < 1)
        m_kompRef->setText(text(2341));
    if (outlineMode()) {
        m_layoutSymbolNamn->setText(text(2341));
        m_filBeskrivning->setText(text(2341));
        // The row count alone does not tell an outline from a library symbol with equally many
        // texts, so a kept row that is not manual also leads to a rebuild.
        const bool outlineGrid = m_grid->rowCount() != kMacroTexts
            || std::any_of(
                std::begin(m_kept), std::end(m_kept), [](const auto& kept) { return !kept.second.manual; });
        if (outlineGrid || m_grid->rowCount() < kMacroTexts)
            fillOutlineGrid();
    }
    layout_makroHamtaSymbolTexter(filID_EDS);
    // Comes after the symbol's texts: where texts can be edited, it puts the numbered descriptions
    // back.
    showTextEditing();
    fillVariants();
    m_midPanel->setVisible(!outlineMode());
    for (QWidget* w :
        std::initializer_list<QWidget*> { m_skenaBryt, m_sizeX, m_sizeY, m_sizeLabel, m_sizeSeparator })
        w->setVisible(outlineMode());
    // A size taken from the component can be seen but not changed.
    m_sizeX->setEnabled(!componentSize);
    m_sizeY->setEnabled(!componentSize);
    // A placed symbol or a component determines the layout symbol, so picking or clearing one
    // directly is possible only when neither is set. A component in turn can be picked only
    // without a placed symbol.
    m_bb1->setEnabled(filID_EDS <= 0 && komp_bibID <= 0);
    m_bb1R->setEnabled(filID_EDS <= 0 && komp_bibID <= 0 && bibID > 0);
    m_bb2R->setEnabled(filID_EDS > 0);
    m_bb3->setEnabled(filID_EDS <= 0);
    m_bb3R->setEnabled(komp_bibID > 0);
    sortGrid();
    refreshPreview();
}

void TselectLayout::pickLayoutSymbol()
{
    // The search window is modal here even when the user keeps it open: its pick belongs to
    // this dialog, not to a new placement.
    const qint32 picked = searchSymbib_pick_modal(kSearchLayoutSymbols, bibID, symbibTyp_layoutSymbol);
    if (picked <= 0)
        return;
    // The component must go too: refresh() would otherwise put its own layout symbol in place of
    // the picked one.
    filID_EDS = 0;
    komp_bibID = 0;
    bibID = picked;
    // fillVariants() turns this into the first variant of the new symbol.
    bibID_ID = -1;
    layout_makroHamtaTexter(true, bibID, 1);
    refresh();
}

void TselectLayout::pickComponent()
{
    // The picker gets the current component to mark, or 0 when the id does not lead to one.
    const bool isComponent = komponent_get_refs(0, komp_bibID).typ == symbibTyp_component;
    TselectKomp& picker = selectKomp();
    if (picker.run(isComponent ? komp_bibID : 0, true, false, kHelpComponentPicker) != 1 || picker.filID <= 0)
        return;
    komp_bibID = picker.filID;
    filID_EDS = 0;
    // With bibID at 0, any layout symbol of the component counts as different in refresh(), so its
    // texts are loaded even if the same symbol was shown before.
    bibID = 0;
    bibID_ID = -1;
    refresh();
}

// bibID goes to the picker so that it can mark the component row with that layout symbol. A
// cancelled pick leaves this dialog unchanged.
void TselectLayout::pickPlacedSymbol()
{
    TselectKompLayout& picker = selectKompLayout();
    picker.valdSymbolID = filID_EDS > 0 ? filID_EDS : -1;
    picker.layout_bibID = bibID;
    if (picker.run(PickerMode::Components, kHelpPlacedSymbolPicker) != 1 || picker.valdSymbolID < 1)
        return;
    filID_EDS = picker.valdSymbolID;
    // A kompID of 0 means the symbol itself was picked; bibID then stays as it was. Otherwise
    // refresh() takes the layout symbol from the component.
    komp_bibID = picker.kompID;
    refresh();
}

// Gives the menu for a cell, or null where there is none: on a blank row, in a column without
// choices, and for justification or rotation of a text that is not manual. It also notes the row
// the menu will act on.
QMenu* TselectLayout::cellPopup(int r, int c)
{
    if (r < 0 || r >= m_grid->rowCount())
        return nullptr;
    const LayoutTextRow row = rowAt(r);
    if (row.number < 1)
        return nullptr;
    QMenu* menu = nullptr;
    if (c == ColShown) {
        menu = m_popVisa;
    } else if (c == ColPlacement) {
        // An outline has no automatic places for its texts.
        m_pop2333->setEnabled(!outlineMode());
        menu = m_popAuto;
    } else if (row.manual) {
        menu = c == ColJustX ? m_tjPopX : c == ColJustY ? m_tjPopY : c == ColRotation ? m_rotPopup : nullptr;
        if (menu == m_rotPopup)
            m_grid->setCurrentCell(r, c);
    }
    if (menu)
        m_popupRow = r;
    return menu;
}

// Reads the row anew when the action fires, applies the change and writes the row back, so an
// action alters only its own field.
void TselectLayout::changePopupRow(const std::function<void(LayoutTextRow&)>& change)
{
    if (m_popupRow < 0 || m_popupRow >= m_grid->rowCount())
        return;
    LayoutTextRow row = rowAt(m_popupRow);
    if (row.number < 1)
        return;
    change(row);
    replaceRow(m_popupRow, row);
}

// Writes the row anew instead of altering cells, so that the edit flags follow a changed
// placement. The description is carried over by hand because addRow() can leave it empty.
void TselectLayout::replaceRow(int r, const LayoutTextRow& row)
{
    const QTableWidgetItem* description = m_grid->item(r, ColDescription);
    const QString kept = description ? description->text() : QString();
    m_grid->removeRow(r);
    addRow(row);
    // The new row is the last one only until sortGrid() moves it, so its description is set before
    // that.
    m_grid->item(m_grid->rowCount() - 1, ColDescription)->setText(kept);
    sortGrid();
    refreshPreview();
}

// Covers x, y, height and rotation of manual texts only. Calls for other cells return at once,
// also the one with -1 that comes when no cell was current before.
void TselectLayout::normaliseCell(int r, int c)
{
    if (r < 0 || r >= m_grid->rowCount() || c < ColX || c > ColRotation)
        return;
    QTableWidgetItem* cell = m_grid->item(r, c);
    const QTableWidgetItem* placement = m_grid->item(r, ColPlacement);
    if (!cell || !placement || placement->text() != text(2332))
        return;
    // Only what the user typed is brought to the project's decimals; a value the dialog was
    // given stays exact.
    if (cell->text() == cell->data(kWrittenRole).toString())
        return;
    // A text that is no number becomes 0.
    const double typed = typed_number(cell->text()).value_or(0);
    QString normal;
    if (c == ColRotation) {
        normal = QString::number(snap_angle90(round_half_even(typed)));
    } else {
        // With a factor of 100, a typed 12.3456 becomes 1234.56, rounds to 1235 and is written as
        // 12.35. Exact halves go to the even neighbour: 0.125 gives 12.5, then 12, and so 0.12.
        const qint32 factor = get_dec_factor();
        normal = millimetres(round_half_even(typed * factor) / double(factor));
    }
    if (cell->text() != normal)
        cell->setText(normal);
}

// okClick() needs this because the cell the cursor still stands in has not been left, and so has
// not been normalised.
void TselectLayout::normaliseRows()
{
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = ColX; c <= ColRotation; ++c)
            normaliseCell(r, c);
}

// A double click steps a cell through its values. Horizontal justification goes 1, 2, 3 and back
// to 1; vertical goes 2, 5, 8 and back to 2, keeping the other part. In an outline the placement
// stays manual, and justification changes only for a manual text.
void TselectLayout::gridDoubleClicked(int r, int c)
{
    LayoutTextRow row = rowAt(r);
    if (row.number < 1)
        return;
    if (c == ColShown)
        row.visible = !row.visible;
    else if (c == ColPlacement && !outlineMode())
        row.manual = !row.manual;
    else if (c == ColJustX && row.manual)
        row.just = (row.just - 1) % 3 == 2 ? row.just - 2 : row.just + 1;
    else if (c == ColJustY && row.manual)
        row.just = row.just > 6 ? row.just - 6 : row.just + 3;
    else
        return;
    replaceRow(r, row);
}

// Sizes, rotation and variant are those okClick() stored, while the check boxes and texts are read
// from the controls as they stand.
LayoutSymbolInput TselectLayout::input() const
{
    LayoutSymbolInput in;
    in.bibID = bibID;
    in.bibID_ID = bibID_ID;
    in.komp_bibID = komp_bibID;
    in.filID_EDS = filID_EDS;
    in.rotation = rotation;
    in.man_sizeX = man_sizeX;
    in.man_sizeY = man_sizeY;
    // isHidden() is true only for a box hidden by itself. isVisible() would not do here, as it is
    // false for every box once the dialog has closed.
    in.kompInList = m_kompCB->isChecked() && !m_kompCB->isHidden();
    in.kompSpare = m_kompSP->isChecked() && !m_kompSP->isHidden();
    in.railBreak = m_skenaBryt->isChecked();
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const LayoutTextRow row = rowAt(r);
        if (row.number >= 1 && row.number <= kMacroTexts)
            in.texts.push_back(row);
    }
    return in;
}

// Stores what the controls show and closes only when there is something to place. The sizes are
// taken over in outline mode only, 12.5 mm becoming 125000.
void TselectLayout::okClick()
{
    // With no row selected the first variant counts.
    const int r = std::max(m_variants->currentRow(), 0);
    bool isNumber = false;
    const int variant = m_variants->item(r, 0) ? m_variants->item(r, 0)->text().toInt(&isNumber) : 0;
    if (!isNumber) {
        errorMsg().visa(kVariantNotANumberError);
        return;
    }
    bibID_ID = variant;
    rotation = std::clamp(m_rotation->currentIndex(), 0, 3) * 90;
    if (outlineMode()) {
        man_sizeX = qint32(std::lround(m_sizeX->value() * 10000));
        man_sizeY = qint32(std::lround(m_sizeY->value() * 10000));
    }
    // A value still being typed into a cell counts.
    if (QWidget* editor = m_grid->indexWidget(m_grid->currentIndex())) {
        Q_EMIT m_grid->itemDelegate()->commitData(editor);
        Q_EMIT m_grid->itemDelegate()->closeEditor(editor);
    }
    normaliseRows();
    // An outline has variant 0, so it needs both sizes above zero; otherwise the dialog stays
    // open.
    if (bibID_ID > 0 || (man_sizeX > 0 && man_sizeY > 0))
        done(1);
}

// A bibID_ID of 0 means no variant, so nothing of the choice is left standing in it.
void TselectLayout::cancelClick()
{
    bibID_ID = 0;
    done(2);
}

// Gives the texts with content that are shown, in tenths of a millimetre: a height of 2.5 becomes
// 25. Placement is not looked at.
std::vector<PreviewBoxText> TselectLayout::shownManualTexts() const
{
    std::vector<PreviewBoxText> texts;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const LayoutTextRow row = rowAt(r);
        if (row.number < 1 || row.text.isEmpty() || !row.visible)
            continue;
        PreviewBoxText t;
        t.x = int(std::lround(row.x * 10));
        t.y = int(std::lround(row.y * 10));
        t.height = int(std::lround(row.height * 10));
        t.rotation = row.rotation;
        t.justification = row.just;
        t.text = row.text;
        texts.push_back(t);
    }
    return texts;
}

// Passes on each row, hidden and empty ones too, with its flags, so the receiver decides what to
// draw. Lengths are in ten-thousandths of a millimetre here, so 2.5 becomes 25000.
std::vector<PreviewSymbolText> TselectLayout::symbolPreviewTexts() const
{
    const auto world = [](double mm) { return int(std::lround(mm * 10000)); };
    std::vector<PreviewSymbolText> texts;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const LayoutTextRow row = rowAt(r);
        PreviewSymbolText t;
        t.number = row.number;
        t.shown = row.visible;
        t.ownPlace = row.manual;
        t.place.x = world(row.x);
        t.place.y = world(row.y);
        t.place.height = world(row.height);
        t.place.rotation = row.rotation;
        t.place.justification = row.just;
        t.place.text = row.text;
        texts.push_back(t);
    }
    return texts;
}

// Shows the controls' present state, not what okClick() last stored, so a rotation appears before
// it is accepted. An outline without both sizes above zero, or a symbol without a variant, opens
// nothing.
void TselectLayout::showPreview()
{
    TPreview& preview = previewForm();
    const int r = std::max(m_variants->currentRow(), 0);
    const int variant = m_variants->item(r, 0) ? m_variants->item(r, 0)->text().toInt() : 0;
    const qint32 turn = std::clamp(m_rotation->currentIndex(), 0, 3) * 90;
    // Selectors of an earlier preview are cleared first, so that only the symbol or only the
    // outline set below is in force.
    preview.clearSelectors();
    preview.rotation = turn;
    if (!outlineMode() && variant > 0) {
        preview.symbolBibID = bibID;
        preview.symbolBibID_ID = variant;
        preview_show_for(this);
        preview.symbolUppdatera();
    } else if (outlineMode() && m_sizeX->value() > 0 && m_sizeY->value() > 0) {
        preview.selectLayoutID = 1;
        preview.sizeX = int(std::lround(m_sizeX->value() * 10));
        preview.sizeY = int(std::lround(m_sizeY->value() * 10));
        preview_show_for(this);
        preview.selectLayoutUppdatera();
    }
}

// Updates a preview the user already has open and never opens one, since refresh() comes here
// after each change.
void TselectLayout::refreshPreview()
{
    if (TPreview* preview = previewFormIfCreated(); preview && preview->isVisible())
        showPreview();
}

// The preview belongs to this dialog's choice and goes away with it. Asking only for an existing
// form avoids creating one just to hide it.
void TselectLayout::hideEvent(QHideEvent* event)
{
    if (TPreview* preview = previewFormIfCreated())
        preview->hide();
    FormBase::hideEvent(event);
}

TselectLayout& selectLayout()
{
    return instance().get();
}

TselectLayout* selectLayoutIfCreated()
{
    return instance().ifMade();
}

void destroySelectLayout()
{
    instance().destroy();
}
