// The library symbol properties dialog `Tsymbib_symbol`.
#include "ui/library/symbol_properties_form.h"

#include "formats/library/symbib_search_lists.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/symbib_types.h"
#include "ui/control_names.h"
#include "ui/first_use_form.h"
#include "ui/library/library_kind_forms.h"
#include "ui/library/library_object_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/number_edit.h"
#include "ui/tab_pages.h"
#include "ui/ui_text_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

int language()
{
    return programSettings().languageIndex;
}

QString text(int nr)
{
    return lang_get_text(nr, language());
}

// The length limit also cuts texts set by the program, so a longer text put in by showFields is
// shortened on screen and read back that way by takeFields.
QLineEdit* lineEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QDoubleSpinBox* lengthEdit(QWidget* parent, const char* name, double minimum)
{
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The decimals must be set before the range: setRange rounds its bounds to the decimals in
    // force, two by default in a QDoubleSpinBox, which would turn a minimum of 0.001 into 0.
    // Values set later are rounded to four decimals and pulled into the range.
    edit->setDecimals(4);
    edit->setRange(minimum, symbibSymbol_maxLength);
    return edit;
}

// Search categories of the alternative picker: library symbols and layout symbols.
constexpr int kSymbolSearch = 11;
constexpr int kLayoutSymbolSearch = 12;

} // namespace

Tsymbib_symbol::Tsymbib_symbol(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("Tsymbib_symbol"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    setWindowFlag(Qt::Tool);
    resize(544, 281);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pc1"));

    auto* general = new QWidget(m_tabs);
    auto* form1 = new QFormLayout(general);
    m_typ = new QComboBox(general);
    m_typ->setObjectName(QStringLiteral("cb_typ"));
    m_typ->setMaxVisibleItems(15);
    form1->addRow(uiTexts().label(2401, this), m_typ);
    // The label is fetched through its field, so this has to follow addRow.
    row_label(m_typ)->setObjectName(QStringLiteral("l1"));
    m_name = lineEdit(general, "snamn", symbibSymbol_nameLength);
    // The captions of name and ID are kept as members because showFields hides them together with
    // their fields.
    m_nameLabel = uiTexts().caption(new QLabel(general), 2402);
    m_nameLabel->setObjectName(QStringLiteral("l2"));
    form1->addRow(m_nameLabel, m_name);
    m_id = lineEdit(general, "sID", symbibSymbol_idLength);
    m_idLabel = uiTexts().caption(new QLabel(general), 2404);
    m_idLabel->setObjectName(QStringLiteral("l4"));
    form1->addRow(m_idLabel, m_id);
    m_description = lineEdit(general, "sBesk", symbibSymbol_descriptionLength);
    form1->addRow(uiTexts().label(2403, this), m_description);
    row_label(m_description)->setObjectName(QStringLiteral("l3"));
    m_plintAllow2 = uiTexts().caption(new QCheckBox(general), 2411);
    m_plintAllow2->setObjectName(QStringLiteral("plintAllow2"));
    form1->addRow(m_plintAllow2);
    m_forceIOtext = uiTexts().caption(new QCheckBox(general), 2412);
    m_forceIOtext->setObjectName(QStringLiteral("forceIOtext"));
    form1->addRow(m_forceIOtext);
    m_tabs->addTab(general, QString());
    uiTexts().tab(m_tabs, general, 2400);

    auto* area = new QWidget(m_tabs);
    auto* grid = new QGridLayout(area);
    m_xSize = lengthEdit(area, "xSize", symbibSymbol_minSize);
    m_ySize = lengthEdit(area, "ySize", symbibSymbol_minSize);
    m_grid = lengthEdit(area, "gridS", symbibSymbol_minGrid);
    // One line per length: caption text number, field, and the object names of the caption and the
    // unit label. The structured binding in the loop depends on this member order.
    const struct {
        int label;
        QDoubleSpinBox* edit;
        const char* labelName;
        const char* unitName;
    } rows[]
        = { { 2406, m_xSize, "l5", "l7" }, { 2407, m_ySize, "l6", "l8" }, { 2408, m_grid, "l9", "l10" } };
    int row = 0;
    for (const auto& [label, edit, labelName, unitName] : rows) {
        QLabel* caption = uiTexts().caption(new QLabel(area), label);
        caption->setObjectName(QLatin1String(labelName));
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
        auto* unit = new QLabel(area);
        unit->setObjectName(QLatin1String(unitName));
        // The unit labels stay empty here; showFields writes the library's length unit into them
        // at each run.
        m_units.append(unit);
        grid->addWidget(unit, row, 2);
        ++row;
    }
    m_gridOn = uiTexts().caption(new QCheckBox(area), 36);
    m_gridOn->setObjectName(QStringLiteral("gridOn"));
    // After three lengths row is 3, so the check box goes below them, and the empty row 4 takes
    // the spare height.
    grid->addWidget(m_gridOn, row, 1);
    grid->setRowStretch(row + 1, 1);
    m_tabs->addTab(area, QString());
    uiTexts().tab(m_tabs, area, 2405);

    m_statusTab = new QWidget(m_tabs);
    auto* form3 = new QFormLayout(m_statusTab);
    m_status = new QComboBox(m_statusTab);
    m_status->setObjectName(QStringLiteral("statusCB"));
    // The position in this list is what statusIndex holds, so the order of the texts matters.
    uiTexts().items(m_status, { 1280, 1281, 1282 });
    form3->addRow(uiTexts().label(1283, this), m_status);
    auto* altRow = new QHBoxLayout;
    m_altSymbol = lineEdit(m_statusTab, "altSymbol", symbibSymbol_nameLength);
    m_altClick = new QPushButton(QStringLiteral("..."), m_statusTab);
    m_altClick->setObjectName(QStringLiteral("altClick"));
    altRow->addWidget(m_altSymbol);
    altRow->addWidget(m_altClick);
    form3->addRow(uiTexts().label(2409, this), altRow);
    row_label(m_altSymbol)->setObjectName(QStringLiteral("m1"));
    m_tabs->addTab(m_statusTab, QString());
    uiTexts().tab(m_tabs, m_statusTab, 1283);

    m_datesTab = new QWidget(m_tabs);
    auto* form4 = new QFormLayout(m_datesTab);
    m_created = new QLabel(m_datesTab);
    m_created->setObjectName(QStringLiteral("created"));
    m_modified = new QLabel(m_datesTab);
    m_modified->setObjectName(QStringLiteral("modified"));
    form4->addRow(uiTexts().label(1285, this), m_created);
    form4->addRow(uiTexts().label(1286, this), m_modified);
    m_tabs->addTab(m_datesTab, QString());
    uiTexts().tab(m_tabs, m_datesTab, 1284);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttonRow());

    // Connected after the widgets are built, so adding the status items above sets off no handler.
    connect(m_typ, &QComboBox::currentIndexChanged, this, [this] { typeChanged(); });
    connect(m_status, &QComboBox::currentIndexChanged, this, [this] { statusChanged(); });
    connect(m_altClick, &QPushButton::clicked, this, [this] { altClickClick(); });
}

// Edits a copy in m_dialog. The caller's dialog is overwritten only after OK, so after cancel it
// is as it was passed in, whatever was typed or picked.
bool Tsymbib_symbol::run(symbibSymbolDialog& dialog, const QString& title)
{
    applyButtonTexts();
    setWindowTitle(title);
    m_dialog = dialog;
    symbib_symbol_show(m_dialog);
    showFields();
    // The form is kept between runs and would otherwise open on the tab last used.
    m_tabs->setCurrentIndex(0);
    if (showCentred() != 1)
        return false;
    dialog = m_dialog;
    return true;
}

void Tsymbib_symbol::showFields()
{
    const symbibSymbolDialog& d = m_dialog;
    const QString unit = library_length_unit_name(1);
    for (QLabel* label : m_units)
        label->setText(unit);
    // The signals must be blocked because d refers to m_dialog, which typeChanged writes to.
    // Refilling a used combo would first store -1 and then, with the first item added, 0, so a
    // typeItem of 3 would be lost before setCurrentIndex reads it.
    m_typ->blockSignals(true);
    m_typ->clear();
    for (qint32 code : symbib_symbol_type_codes(d.info_sort))
        m_typ->addItem(text(get_symbibObjekt_typ_name_textNr(code)));
    m_typ->setCurrentIndex(d.typeItem);
    m_typ->blockSignals(false);
    // Kind 1 shows both name and ID, kind 6 the name alone, and other kinds neither.
    const bool named = d.info_sort == 1 || d.info_sort == 6;
    m_name->setVisible(named);
    m_nameLabel->setVisible(named);
    m_id->setVisible(d.info_sort == 1);
    m_idLabel->setVisible(d.info_sort == 1);
    m_name->setText(d.snamn);
    m_id->setText(d.sID);
    m_description->setText(d.sBesk);
    m_plintAllow2->setChecked(d.plintAllow2);
    m_forceIOtext->setChecked(d.forceIOtext);
    m_xSize->setValue(d.xSize);
    m_ySize->setValue(d.ySize);
    m_grid->setValue(d.gridS);
    m_gridOn->setChecked(d.gridOn);
    m_status->blockSignals(true);
    m_status->setCurrentIndex(d.statusIndex);
    m_status->blockSignals(false);
    // The status can be changed while res_status is 0 or 1; from 2 on the combo only shows it.
    m_status->setEnabled(d.res_status < 2);
    m_altSymbol->setText(d.altSymbol);
    // A new or pasted symbol has neither a status page nor a dates page, and its date labels are
    // cleared so that those of the symbol shown before don't linger.
    const bool stored = !d.res_ny && !d.res_paste;
    set_tab_visible(*m_tabs, m_tabs->indexOf(m_statusTab), stored);
    set_tab_visible(*m_tabs, m_tabs->indexOf(m_datesTab), stored);
    m_created->setText(stored ? library_date_text(d.created) : QString());
    m_modified->setText(stored ? library_date_text(d.modified) : QString());
    // Both handlers are called by hand, since the blocked signals did not run them. They set which
    // check boxes show and whether the alternative can be edited.
    typeChanged();
    statusChanged();
}

// The reverse of showFields. Hidden fields are read too, so a name or ID that is not shown goes
// back as showFields put it in, within the limits of its field.
void Tsymbib_symbol::takeFields()
{
    symbibSymbolDialog& d = m_dialog;
    d.typeItem = m_typ->currentIndex();
    d.snamn = m_name->text();
    d.sID = m_id->text();
    d.sBesk = m_description->text();
    d.plintAllow2 = m_plintAllow2->isChecked();
    d.forceIOtext = m_forceIOtext->isChecked();
    d.xSize = m_xSize->value();
    d.ySize = m_ySize->value();
    d.gridS = m_grid->value();
    d.gridOn = m_gridOn->isChecked();
    d.statusIndex = m_status->currentIndex();
    d.altSymbol = m_altSymbol->text();
}

void Tsymbib_symbol::typeChanged()
{
    // The type is stored first because both questions below are answered from m_dialog. A check
    // box that gets hidden keeps its tick, and takeFields still reads it.
    m_dialog.typeItem = m_typ->currentIndex();
    m_plintAllow2->setVisible(symbib_symbol_offers_plintAllow2(m_dialog));
    m_forceIOtext->setVisible(symbib_symbol_offers_forceIOtext(m_dialog));
}

void Tsymbib_symbol::statusChanged()
{
    // Reads the combo itself, as m_dialog.statusIndex is not brought up to date until takeFields
    // runs.
    const bool enabled = symbib_symbol_alternative_enabled(m_status->currentIndex());
    m_altSymbol->setEnabled(enabled);
    m_altClick->setEnabled(enabled);
}

void Tsymbib_symbol::okClick()
{
    // Accept works on m_dialog, so the fields must be taken over first. If it refuses, the dialog
    // stays open for correction; if it agrees, run copies m_dialog to the caller.
    takeFields();
    const bool accepted = symbib_symbol_accept(m_dialog);
    // The dialog shows the normalised texts whether or not it closes.
    m_name->setText(m_dialog.snamn);
    m_id->setText(m_dialog.sID);
    m_altSymbol->setText(m_dialog.altSymbol);
    if (accepted)
        done(1);
}

void Tsymbib_symbol::altClickClick()
{
    // The type and the alternative text used below must be those on screen, not those of the last
    // takeFields.
    takeFields();
    const qint32 code = symbib_symbol_code_of_item(m_dialog.info_sort, m_dialog.typeItem);
    searchSymbib_invalidate_lists();
    const int category = m_dialog.info_sort == 6 ? kLayoutSymbolSearch : kSymbolSearch;
    // Preselect the object the alternative field names, when it is of the chosen type.
    qint32 preselected = 0;
    qint32 record = 0;
    // The text is looked up trimmed and in capitals, so " ab1 " is searched as "AB1". The header
    // is read only after a result of 2, so record is not used when the search gave something else.
    // An object of another type leaves preselected at 0.
    if (symbib_find_objekt_of_kind(m_dialog.info_sort, 1, m_dialog.altSymbol.trimmed().toUpper(), record) == 2
        && symbib_get_header_by_id(record).typ == code)
        preselected = record;
    TsearchSymbib& search = searchSymbib();
    // The type filter belongs to category 11, so a layout symbol leaves it untouched.
    if (category == kSymbolSearch)
        search.logiksymbolTypSortering = text(get_symbibObjekt_typ_name_textNr(code));
    // The search window is shared and bibID is its member, so it counts only when pick returned 1;
    // a cancel gives 0.
    const qint32 chosen = search.pick(category, preselected) == 1 ? search.bibID : 0;
    // A refused object leaves the field as it was. An accepted one changes only the working copy,
    // so Cancel in this dialog still drops it.
    if (chosen > 0 && symbib_symbol_take_alternative(m_dialog, chosen))
        m_altSymbol->setText(m_dialog.altSymbol);
}

namespace
{
FirstUseForm<Tsymbib_symbol>& formHolder()
{
    // The holder is built at the first call, and both functions below go through it, so the form
    // handed out is the one destroyed.
    static FirstUseForm<Tsymbib_symbol> form;
    return form;
}
} // namespace

Tsymbib_symbol& symbib_symbol_form()
{
    return formHolder().get();
}

void destroySymbolPropertiesForm()
{
    formHolder().destroy();
}
