// The cable type and wire type dialogs and the commands that carry an object through them.
#include "ui/library/cable_wire_type_forms.h"

#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "model/bib_id.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "model/time_stamps.h"
#include "ui/column_widths.h"
#include "ui/library/library_reference_field.h"
#include "ui/modal_runner.h"
#include "ui/translation_mark.h"
#include "ui/ui_text_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <memory>

namespace
{

// The library's default references of the cable units (library header `start_E1`[6..8]) and the
// currency (`start_E1`[1]); 0 when the library names none or names no object of that kind.
qint32 defaultReference(int k, qint32 typ)
{
    // Entry 0 holds the library header, so nothing can be read without a valid slot that has it.
    if (!symbib_valid_slot(1) || !symbibSlot(1).hasEntry(0))
        return 0;
    const qint32 id = symbibSlot(1).index[0].start_E1[size_t(k)];
    // Ids below 2 do not count as objects. The type test keeps, for example, a currency from being
    // offered as a unit when the header points to the wrong object.
    return id >= 2 && symbibSlot(1).hasEntry(id) && symbib_get_index_typ(1, id) == typ ? id : 0;
}

// An empty result doubles as the sign that the id names no usable unit; showUnits and the unit
// pick both test for it.
QString unitName(qint32 id)
{
    return id > 0 ? enhet_get_text(false, 1, id) : QString();
}

// A value stored in hundredths, without trailing zeros, with the desktop's decimal separator
// as every number the library dialogs show.
QString hundredthsText(qint32 value)
{
    // For example 250 is shown as 2.5 and 1200 as 12. Dividing by 100.0 keeps the fraction that an
    // integer division would drop.
    return shown_decimal_text(value / 100.0);
}

// Lines without trailing blanks, no leading empty lines, no final line break.
QString trimmedLines(const QString& text)
{
    // Blank lines between texts stay. For example "\n  \nab  \n\ncd\n" becomes "ab\n\ncd".
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // Trailing blanks go first, so a line of spaces counts as empty in the two loops that
        // follow.
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

int typeNameText(qint32 typ)
{
    return typ == symbibTyp_cableType ? 222 : 224;
}

} // namespace

// ---- Row dialog -------------------------------------------------------------------------------

TypeRowForm::TypeRowForm(qint32 typ, QWidget* parent)
    : FormBase(parent)
    , m_typ(typ)
{
    // One class serves both types. Fields that belong to one type alone stay null for the other,
    // and run and okClick test m_name, m_colourCode, m_conductors and m_earth before using them.
    m_language = programSettings().languageIndex;
    helpContext = typ == symbibTyp_cableType ? 3630 : 2430;
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    auto* form = new QFormLayout;
    const auto textEdit = [&](const QString& name, int maxLength, int label) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(maxLength);
        form->addRow(uiTexts().label(label, this), e);
        return e;
    };

    if (typ == symbibTyp_cableType) {
        m_name = textEdit(QStringLiteral("namn"), 30, 1577);
        auto* square = library_dialog_button(this, QStringLiteral("up22"), QStringLiteral("²"));
        // The sign is added at the end of the name, wherever the cursor stands.
        connect(square, &QPushButton::clicked, this,
            [this] { m_name->setText(m_name->text() + QStringLiteral("²")); });
        form->addRow(QString(), square);
    }
    m_order = textEdit(QStringLiteral("ordernummer"), 30, 1578);
    if (typ == symbibTyp_wireType) {
        m_colourCode = textEdit(QStringLiteral("fargS"), 10, 2536);
        m_colourName = textEdit(QStringLiteral("fargF"), 30, 2537);
    }
    const int sizeLength = typ == symbibTyp_cableType ? 8 : 20;
    // addNumber also registers the field in m_numbers together with its member of typeRowValues,
    // so run fills it and okClick reads it back without further code here.
    m_size = addNumber("storlek", 1579, 2, sizeLength, 0.01, &typeRowValues::size);
    form->addRow(uiTexts().label(1579, this), m_size);
    form->addRow(uiTexts().label(1580, this),
        unitRow(m_sizeUnit, QStringLiteral("enhetSize"), QStringLiteral("enhetS"), &typeRowValues::sizeUnit));
    if (typ == symbibTyp_cableType) {
        m_conductors = addNumber("part", 1581, 0, 3, 1, &typeRowValues::conductors);
        m_earth = uiTexts().caption(new QCheckBox(this), 1582);
        m_earth->setObjectName(QStringLiteral("jord"));
        m_screen = uiTexts().caption(new QCheckBox(this), 1583);
        m_screen->setObjectName(QStringLiteral("skarm"));
        auto* row = new QHBoxLayout;
        row->addWidget(m_conductors);
        row->addWidget(new QLabel(QStringLiteral("+"), this));
        row->addWidget(m_earth);
        row->addWidget(new QLabel(QStringLiteral("+"), this));
        row->addWidget(m_screen);
        form->addRow(uiTexts().label(1581, this), row);
    }
    m_pack = addNumber("pack", 1584, 0, 8, 1, &typeRowValues::pack);
    form->addRow(uiTexts().label(1584, this), m_pack);
    form->addRow(uiTexts().label(1592, this),
        unitRow(m_packUnit, QStringLiteral("enhet"), QStringLiteral("enhMb"), &typeRowValues::packUnit));
    m_price = addNumber("pris", 1585, 2, 8, 0, &typeRowValues::price);
    m_discount = addNumber("rabatt", 1586, 2, 8, 0, &typeRowValues::discount);
    // A field followed by the name of the currency it is in.
    const auto inCurrency = [this](QWidget* field, QLabel*& currency, const char* name) {
        // The label is handed back through the reference so that run can set the currency name
        // later. The returned widget wraps the field and the label, which lets a whole line be
        // hidden at once.
        currency = new QLabel(this);
        currency->setObjectName(QString::fromLatin1(name));
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(field, 1);
        layout->addWidget(currency);
        return row;
    };
    form->addRow(uiTexts().label(1585, this), inCurrency(m_price, m_priceCurrency, "valutaPris"));
    form->addRow(
        uiTexts().caption(new QLabel(this), [](const UiTexts& t) { return t(1586) + QStringLiteral(" %"); }),
        m_discount);
    m_unitPrice = new QLabel(this);
    m_unitPrice->setObjectName(QStringLiteral("utrakning"));
    form->addRow(
        uiTexts().label(1593, this), inCurrency(m_unitPrice, m_unitPriceCurrency, "valutaUtrakning"));
    m_defaultUnitPrice = new QLabel(this);
    m_defaultUnitPrice->setObjectName(QStringLiteral("styckprisSEK"));
    // Kept so that run can hide the line when the type is already priced in the library's default
    // currency.
    m_defaultPriceRow = inCurrency(m_defaultUnitPrice, m_defaultCurrency, "valutaStandard");
    form->addRow(QString(), m_defaultPriceRow);
    m_outer
        = addNumber(typ == symbibTyp_cableType ? "ytter" : "yttre", 1589, 2, 8, 0.01, &typeRowValues::outer);
    form->addRow(uiTexts().label(1589, this), m_outer);
    form->addRow(uiTexts().label(1580, this),
        unitRow(m_outerUnit, QStringLiteral("enhetYttre"),
            typ == symbibTyp_cableType ? QStringLiteral("yttreS") : QStringLiteral("enhetY"),
            &typeRowValues::outerUnit));
    // These three fields are the ones the price per unit is computed from, so editing any of them
    // recomputes it.
    for (QLineEdit* e : { m_pack, m_price, m_discount })
        connect(e, &QLineEdit::textChanged, this, [this] { showUnitPrice(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow());
}

// The member pointer says which unit of m_row this line edits, so one function serves the size,
// pack and outer units. The lambdas read m_row when the button is pressed and thus see the row
// loaded by the latest run.
QWidget* TypeRowForm::unitRow(
    QLineEdit*& field, const QString& name, const QString& pickName, qint32 typeRowValues::*unit)
{
    field = new QLineEdit(this);
    field->setObjectName(name);
    QPushButton* pick = library_dialog_button(this, pickName, library_pick_caption);
    // A unit whose text comes out empty is not taken.
    library_connect_pick(
        pick, librarySearch::unit, [this, unit] { return m_row.*unit; },
        [this, unit](qint32 id) {
            if (!unitName(id).isEmpty()) {
                // The pick goes into the working copy m_row at once. Cancelling the dialog still
                // discards it, because run copies m_row back to the caller only after OK.
                m_row.*unit = id;
                showUnits();
            }
        });
    return library_reference_row(this, field, { pick });
}

void TypeRowForm::showUnits()
{
    // An id without a text is set to 0 here, and okClick then reports the unit as missing instead
    // of storing a reference that cannot be shown.
    for (qint32* unit : { &m_row.sizeUnit, &m_row.packUnit, &m_row.outerUnit }) {
        if (unitName(*unit).isEmpty())
            *unit = 0;
    }
    m_sizeUnit->setText(unitName(m_row.sizeUnit));
    m_packUnit->setText(m_row.packUnit > 0 ? enhet_get_text(true, 1, m_row.packUnit) : QString());
    m_outerUnit->setText(unitName(m_row.outerUnit));
}

// The member pointer ties the field to its value in typeRowValues. The entry added to m_numbers
// drives both directions: run writes the value to the field and okClick scales the text back with
// the same decimals and minimum.
QLineEdit* TypeRowForm::addNumber(
    const char* name, int label, int decimals, int maxLength, double minimum, qint32 typeRowValues::*value)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    // Only digits and one decimal separator can be typed; the OK check caps the value.
    const QString pattern
        = decimals > 0 ? QStringLiteral("\\d*([.,]\\d{0,%1})?").arg(decimals) : QStringLiteral("\\d*");
    // With two decimals the pattern accepts "12", "12,34" and ",5" but not "1.234". It also
    // accepts an empty text, so whether a value is required is decided by the scaling in okClick.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    m_numbers.push_back({ e, label, minimum, decimals, value });
    return e;
}

// Works from the texts as they stand while the user types, so a half-typed number is normal here
// and gives a question mark instead of an error message.
void TypeRowForm::showUnitPrice()
{
    qint32 pack = 0;
    qint32 price = 0;
    qint32 discount = 0;
    // A return of 0 from the scaling means success. The minimums and decimals repeat those given
    // to addNumber, so the shown price uses the same integers that OK would store.
    const bool ok = symbib_type_scale_text(m_pack->text(), 1, 0, pack) == 0
        && symbib_type_scale_text(m_price->text(), 0, 2, price) == 0
        && symbib_type_scale_text(m_discount->text(), 0, 2, discount) == 0;
    // In the type's own currency, and converted into the library's default one.
    m_unitPrice->setText(ok ? price_per_unit_text(pack, price, discount, 1.0) : QStringLiteral("?"));
    m_defaultUnitPrice->setText(
        ok ? price_per_unit_text(pack, price, discount, m_factor) : QStringLiteral("?"));
}

// Edits a copy and writes to row after OK alone; on cancel both row and priceChanged are left as
// the caller set them. The form is kept between showings, so everything shown has to be set again
// here.
bool TypeRowForm::run(typeRowValues& row, int titleText, const TypeRowCurrency& currency, bool& priceChanged)
{
    m_language = programSettings().languageIndex;
    applyButtonTexts();
    setWindowTitle(lang_get_text(titleText, m_language));
    m_factor = currency.factor;
    m_priceCurrency->setText(currency.name);
    m_unitPriceCurrency->setText(currency.name);
    m_defaultCurrency->setText(currency.defaultName);
    // An empty default name is the caller's sign that a second price in another currency is not
    // needed.
    m_defaultPriceRow->setVisible(!currency.defaultName.isEmpty());
    m_row = row;
    // A row without a unit starts with the library's default for it. If the library has none the
    // unit stays 0 and OK asks for one.
    if (m_row.sizeUnit == 0)
        m_row.sizeUnit = defaultReference(6, symbibTyp_unit);
    if (m_row.packUnit == 0)
        m_row.packUnit = defaultReference(7, symbibTyp_unit);
    if (m_row.outerUnit == 0)
        m_row.outerUnit = defaultReference(8, symbibTyp_unit);
    showUnits();
    if (m_name)
        m_name->setText(row.name);
    m_order->setText(row.orderNumber);
    if (m_colourCode) {
        m_colourCode->setText(row.colourCode);
        m_colourName->setText(row.colourName);
    }
    // Fields with decimals hold hundredths, so 150 is shown as 1.5, while conductors and pack are
    // plain whole numbers.
    for (const NumberField& n : m_numbers)
        n.edit->setText(n.decimals > 0 ? hundredthsText(row.*n.value) : QString::number(row.*n.value));
    if (m_earth) {
        m_earth->setChecked(row.earth);
        m_screen->setChecked(row.screen);
    }
    // Called even though setting the texts may already have done so: textChanged is not sent for
    // an unchanged text, while the currency factor can differ from the last showing.
    showUnitPrice();
    if (showCentred() != 1)
        return false;
    // Compared before row is overwritten on the next line. The order number, sizes and names do
    // not count as a price change, so editing them leaves the price date alone.
    priceChanged = m_row.price != row.price || m_row.discount != row.discount || m_row.pack != row.pack;
    row = m_row;
    return true;
}

void TypeRowForm::okClick()
{
    // Values are gathered in a copy and m_row is replaced at the very end, so a refused OK leaves
    // the working row as it was.
    typeRowValues entered = m_row;
    bool failed = false;
    for (const NumberField& n : m_numbers) {
        qint32 scaled = 0;
        // The first number that fails stops the check. Its label is put in text1 for the message,
        // and the focus moves to the field to be corrected.
        if (const int error = symbib_type_scale_text(n.edit->text(), n.minimum, n.decimals, scaled)) {
            errorMsg().text1 = lang_get_text(n.label, m_language);
            errorMsg().visa(error);
            n.edit->setFocus();
            return;
        }
        entered.*n.value = scaled;
    }
    // The field takes three digits, so 101 to 999 can be typed and are stopped here. The bound
    // also keeps the number within the quint8 that putRow stores it in.
    if (m_conductors && entered.conductors > 100) {
        errorMsg().text1 = lang_get_text(1581, m_language);
        errorMsg().visa(888);
        return;
    }
    if (m_name)
        entered.name = m_name->text().trimmed();
    entered.orderNumber = m_order->text().trimmed();
    if (m_colourCode) {
        entered.colourCode = m_colourCode->text().trimmed();
        entered.colourName = m_colourName->text().trimmed();
    }
    if (m_earth) {
        entered.earth = m_earth->isChecked();
        entered.screen = m_screen->isChecked();
    }
    const bool isCable = m_typ == symbibTyp_cableType;
    const std::pair<qint32, int> units[] = { { entered.packUnit, isCable ? 271 : 303 },
        { entered.sizeUnit, isCable ? 272 : 304 }, { entered.outerUnit, isCable ? 273 : 305 } };
    // Each missing unit gets its own message, in the order pack, size, outer. The loop does not
    // stop at the first, so the user learns of all of them from one OK.
    for (auto [unit, error] : units) {
        if (unit == 0) {
            errorMsg().visa(error);
            failed = true;
        }
    }
    if (failed)
        return;
    m_row = entered;
    done(1);
}

// ---- Object dialog ----------------------------------------------------------------------------

TypeObjectForm::TypeObjectForm(qint32 typ, QWidget* parent)
    : FormBase(parent)
    , m_typ(typ)
    , m_rowForm(new TypeRowForm(typ, this))
{
    // The row dialog is created together with this one as its child and is reused for each add,
    // duplicate and change.
    m_language = programSettings().languageIndex;
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    helpContext = cable() ? 3620 : 2420;
    auto* form = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("kabelnamn"));
    m_name->setMaxLength(30);
    form->addRow(uiTexts().label(cable() ? 1560 : 2520, this), m_name);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("tech"));
    m_memoMark = new_translation_mark(this, "sh_t1");
    form->addRow(uiTexts().label(1561, this), translation_marked_row(m_memo, m_memoMark));
    m_created = new QLabel(this);
    m_created->setObjectName(QStringLiteral("created"));
    m_modified = new QLabel(this);
    m_modified->setObjectName(QStringLiteral("modified"));
    form->addRow(uiTexts().label(5263, this), m_created);
    form->addRow(uiTexts().label(5264, this), m_modified);

    // The references: maker, supplier and currency each with a pick and a clear button.
    const auto reference
        = [&](QLineEdit*& field, const QString& name, const QString& pickName, const QString& clearName,
              int text, int category, qint32 symbibTypeObject::*id) {
              field = new QLineEdit(this);
              field->setObjectName(name);
              QPushButton* pick = library_dialog_button(this, pickName, library_pick_caption);
              QPushButton* clear = library_dialog_button(this, clearName, library_clear_caption);
              // The member pointer chooses which reference of m_object the buttons act on, and it
              // is followed at the click, so the buttons work on the object loaded last.
              library_connect_pick(
                  pick, category, [this, id] { return m_object.*id; },
                  [this, id](qint32 chosen) { referenceChanged(id, chosen); });
              // Clearing takes the same path as picking, with id 0, so the text, the rate and the
              // row prices are updated alike.
              connect(clear, &QPushButton::clicked, this, [this, id] { referenceChanged(id, 0); });
              form->addRow(uiTexts().label(text, this), library_reference_row(this, field, { pick, clear }));
              return std::pair { pick, clear };
          };
    const auto maker = reference(m_maker, QStringLiteral("tillverkare"), QStringLiteral("tillvClick"),
        QStringLiteral("tillvDel"), 1562, librarySearch::company, &symbibTypeObject::maker);
    const auto supplier = reference(m_supplier, QStringLiteral("leverantor"), QStringLiteral("levMb"),
        QStringLiteral("levDel"), 1563, librarySearch::company, &symbibTypeObject::supplier);
    const auto currency = reference(m_currency, QStringLiteral("valuta"), QStringLiteral("bbValuta"),
        QStringLiteral("valDel"), 219, librarySearch::currency, &symbibTypeObject::currency);
    // A withdrawn object keeps its supplier and currency; its maker can still be picked.
    m_lockedWhenWithdrawn
        = { maker.second, supplier.first, supplier.second, currency.first, currency.second };

    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("statusCB"));
    uiTexts().items(m_status, { 1280, 1281, 1282 });
    // A change of status only shows or hides the alternative here; m_object.status itself is
    // written in okClick.
    connect(m_status, &QComboBox::currentIndexChanged, this, [this] { updateAlternative(); });
    form->addRow(uiTexts().label(5262, this), m_status);
    m_alternative = new QLineEdit(this);
    m_alternative->setObjectName(QStringLiteral("altSymbol"));
    m_alternative->setMaxLength(20);
    m_alternativeLabel = uiTexts().label(1564, this);
    QPushButton* altPick = library_dialog_button(this, QStringLiteral("altClick"), library_pick_caption);
    // The pick stores the id and shows the name, but okClick looks the object up again from the
    // text, since a cable type's alternative can also be typed.
    library_connect_pick(
        altPick, cable() ? librarySearch::cableType : librarySearch::wireType,
        [this] { return m_object.alternative; },
        [this](qint32 id) {
            m_object.alternative = id;
            m_alternative->setText(symbib_get_objekt_name_of_typ(1, id, m_typ, 0));
        });
    // A wire type's alternative is filled by its pick button only.
    m_alternativeRow = library_reference_row(this, m_alternative, { altPick }, cable());
    form->addRow(m_alternativeLabel, m_alternativeRow);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // For a wire type m_numbered and m_conductorGrid stay null, which run and keyPressEvent check
    // before using them.
    if (cable()) {
        m_numbered = uiTexts().caption(new QCheckBox(this), 1566);
        m_numbered->setObjectName(QStringLiteral("nummerKabel"));
        layout->addWidget(uiTexts().label(1565, this));
        layout->addWidget(m_numbered);
        m_conductorGrid = new QTableWidget(0, 2, this);
        m_conductorGrid->setObjectName(QStringLiteral("kabelFarg"));
        uiTexts().headings(m_conductorGrid, 0, { 1590, 1591 });
        m_conductorGrid->verticalHeader()->hide();
        layout->addWidget(m_conductorGrid);
        // Switching numbering off and on keeps the names typed while it was off.
        connect(m_numbered, &QCheckBox::toggled, this, [this](bool numbered) {
            // The names must be read while m_object.numbered is still false, because
            // updateConductors ignores the grid once it is set. The second call then rebuilds the
            // grid with numbers or with the kept names.
            if (numbered)
                updateConductors(true);
            m_object.numbered = numbered;
            updateConductors(false);
        });
    }

    auto* buttons = new QHBoxLayout;
    m_add = uiTexts().caption(library_dialog_button(this, QStringLiteral("b_add"), QString()), 1567);
    m_duplicate = uiTexts().caption(library_dialog_button(this, QStringLiteral("b_dpl"), QString()), 1568);
    m_change = uiTexts().caption(library_dialog_button(this, QStringLiteral("b_chg"), QString()), 1569);
    m_delete = uiTexts().caption(library_dialog_button(this, QStringLiteral("b_del"), QString()), 1570);
    for (QPushButton* b : { m_add, m_duplicate, m_change, m_delete })
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, [this] { addRow(false); });
    connect(m_duplicate, &QPushButton::clicked, this, [this] { addRow(true); });
    connect(m_change, &QPushButton::clicked, this, [this] { changeRow(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { deleteRow(); });

    // These numbers are parallel to the cells built in fillRowGrid, 16 columns for cables and 14
    // for wires. A column added or moved in one place has to follow in the other. The 0 stands for
    // the hidden first column and gives an empty heading.
    const std::vector<int> headers = cable() ? std::vector<int> { 0, 1577, 1578, 1579, 1580, 1581, 1582, 1583,
        1584, 1580, 1585, 1586, 1587, 1588, 1589, 1580 }
                                             : std::vector<int> { 0, 2534, 1580, 2536, 2537, 2538, 2539, 1580,
                                                   2541, 1586, 1587, 1588, 1589, 1580 };
    m_rows = new QTableWidget(0, int(headers.size()), this);
    m_rows->setObjectName(QStringLiteral("kabeltyper"));
    // The guarded pointer turns null when the table is destroyed, so a callback that comes later
    // finds no grid and returns.
    uiTexts().other([grid = QPointer<QTableWidget>(m_rows), headers](const UiTexts& t) {
        if (!grid)
            return;
        QStringList labels;
        for (const int n : headers)
            labels << (n > 0 ? t(n) : QString());
        grid->setHorizontalHeaderLabels(labels);
    });
    // Column 0 holds the row number and is not shown. This is why the current cell is set in
    // column 1 elsewhere.
    m_rows->setColumnHidden(0, true);
    keep_columns_as_wide_as_headings(m_rows);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rows->verticalHeader()->hide();
    connect(m_rows, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });
    connect(m_rows, &QTableWidget::cellDoubleClicked, this, [this] { changeRow(); });
    layout->addWidget(m_rows, 1);
    layout->addLayout(buttonRow());
    setMinimumSize(725, 430);
}

// Gives the description slot that run shows and okClick writes. An index outside the translation
// slots falls back to slot 0, so it can be used on the array without a further check.
size_t TypeObjectForm::displaySlot() const
{
    const int k = symbib_useTranslation;
    return k > 0 && k < symbib_translation_slots ? size_t(k) : 0;
}

size_t TypeObjectForm::rowCount() const
{
    return cable() ? m_object.cableRows.size() : m_object.wireRows.size();
}

// Returns 0 for an index past the end, which covers the placeholder row of an empty object.
// Callers take a number of 0 or less as no row to work on.
qint32 TypeObjectForm::rowNumber(size_t r) const
{
    if (r >= rowCount())
        return 0;
    return cable() ? m_object.cableRows[r].c0_rowId : m_object.wireRows[r].c0_rowId;
}

// Brings both record kinds into one form for the row dialog and the grid. The lists are positional
// and must keep the member order of typeRowValues. The index must be below rowCount(), as it is
// not checked here.
typeRowValues TypeObjectForm::rowValues(size_t r) const
{
    typeRowValues v;
    if (cable()) {
        const cableRowRecord& c = m_object.cableRows[r];
        v = { c.c1_text, c.c2_text, {}, {}, c.c3_x100, c.c5_value, c.c6_flag, c.c7_flag, c.c8_value,
            c.c10_x100, c.c11_x100, c.c14_x100, c.c4_unit, c.c9_unit, c.c15_unit };
    } else {
        // The same value sits in different fields of the two records, for example the order number
        // in c2_text for cables and c5_text for wires. A wire has no name, conductors, earth or
        // screen, so these are filled with empty values.
        const wireRowRecord& w = m_object.wireRows[r];
        v = { {}, w.c5_text, w.c3_text, w.c4_text, w.c1_x100, 0, false, false, w.c6_value, w.c8_x100,
            w.c9_x100, w.c12_x100, w.c2_unit, w.c7_unit, w.c13_unit };
    }
    return v;
}

// The inverse of rowValues. With r equal to rowCount() the list grows by one, which is how addRow
// appends. The row's date is not touched here; rows with a new price are marked in pricedNow
// instead.
void TypeObjectForm::putRow(size_t r, qint32 number, const typeRowValues& v)
{
    if (cable()) {
        if (r >= m_object.cableRows.size())
            m_object.cableRows.resize(r + 1);
        cableRowRecord& c = m_object.cableRows[r];
        c.c0_rowId = number;
        c.c1_text = v.name;
        c.c2_text = v.orderNumber;
        c.c3_x100 = v.size;
        c.c4_unit = v.sizeUnit;
        // The row dialog refuses more than 100 conductors, so the value fits the 8 bits.
        c.c5_value = quint8(v.conductors);
        c.c6_flag = v.earth;
        c.c7_flag = v.screen;
        c.c8_value = v.pack;
        c.c9_unit = v.packUnit;
        c.c10_x100 = v.price;
        c.c11_x100 = v.discount;
        c.c14_x100 = v.outer;
        c.c15_unit = v.outerUnit;
    } else {
        if (r >= m_object.wireRows.size())
            m_object.wireRows.resize(r + 1);
        wireRowRecord& w = m_object.wireRows[r];
        w.c0_rowId = number;
        w.c1_x100 = v.size;
        w.c2_unit = v.sizeUnit;
        w.c3_text = v.colourCode;
        w.c4_text = v.colourName;
        w.c5_text = v.orderNumber;
        w.c6_value = v.pack;
        w.c7_unit = v.packUnit;
        w.c8_x100 = v.price;
        w.c9_x100 = v.discount;
        w.c12_x100 = v.outer;
        w.c13_unit = v.outerUnit;
    }
}

// The index is used unchecked. deleteRow has made sure of it by finding a row number above 0.
void TypeObjectForm::removeRow(size_t r)
{
    if (cable())
        m_object.cableRows.erase(m_object.cableRows.begin() + qsizetype(r));
    else
        m_object.wireRows.erase(m_object.wireRows.begin() + qsizetype(r));
}

void TypeObjectForm::fillRowGrid()
{
    const QString yes = lang_get_text(1572, m_language);
    const QString no = lang_get_text(1573, m_language);
    const QString now = lang_get_text(1574, m_language);
    // Remembered before the grid is emptied, as that loses the current row.
    const int current = m_rows->currentRow();
    m_rows->setRowCount(0);
    const auto set = [this](int row, int column, const QString& text) {
        m_rows->setItem(row, column, new QTableWidgetItem(text));
    };
    if (rowCount() == 0) {
        // The placeholder row of an object without rows.
        m_rows->setRowCount(1);
        set(0, 0, QStringLiteral("0"));
        set(0, 1, lang_get_text(1571, m_language));
    }
    for (size_t r = 0; r < rowCount(); ++r) {
        const int row = m_rows->rowCount();
        m_rows->insertRow(row);
        const typeRowValues v = rowValues(r);
        const qint32 number = rowNumber(r);
        const symbibDateFields d = cable() ? m_object.cableRows[r].c13_date : m_object.wireRows[r].c11_date;
        // A row whose price was entered during this showing has no stored date for it yet, so the
        // text held in now takes the place of the date.
        const QString time = m_object.pricedNow.count(number) > 0
            ? now
            : date_time_text_of_fields(d.year, d.month, d.day, d.hour, d.minute, d.second);
        // Uses m_factor, so setReference has to have set the currency before the grid is filled.
        const QString unitPrice = price_per_unit_text(v.pack, v.price, v.discount, m_factor);
        QStringList cells;
        if (cable()) {
            cells = { QString::number(number), v.name, v.orderNumber, hundredthsText(v.size),
                unitName(v.sizeUnit), QString::number(v.conductors), v.earth ? yes : no, v.screen ? yes : no,
                QString::number(v.pack), unitName(v.packUnit), hundredthsText(v.price),
                hundredthsText(v.discount), unitPrice, time, hundredthsText(v.outer), unitName(v.outerUnit) };
        } else {
            cells = { QString::number(number), hundredthsText(v.size), unitName(v.sizeUnit), v.colourCode,
                v.colourName, v.orderNumber, QString::number(v.pack), unitName(v.packUnit),
                hundredthsText(v.price), hundredthsText(v.discount), unitPrice, time, hundredthsText(v.outer),
                unitName(v.outerUnit) };
        }
        for (int c = 0; c < cells.size(); ++c)
            set(row, c, cells[c]);
    }
    // The former position is restored within the new size: after the last of four rows is deleted,
    // index 3 becomes 2, and a current row of -1 becomes 0. The placeholder guarantees at least
    // one row, so the upper bound is not negative.
    m_rows->setCurrentCell(std::clamp(current, 0, m_rows->rowCount() - 1), 1);
    updateButtons();
}

// Rebuilds the conductor grid from the rows of the object. With readGrid the names in the grid are
// first saved to the list; without it they are dropped, which is what run needs when the grid
// still shows the previous object.
void TypeObjectForm::updateConductors(bool readGrid)
{
    if (!cable())
        return;
    cableColourList& list = m_object.conductors;
    // The user's names of earth and screen, or the column names when the settings give none.
    QString ground = programSettings().computerSetting.namn_Ground;
    QString shield = programSettings().computerSetting.namn_Shield;
    if (ground.isEmpty())
        ground = lang_get_text(1582, m_language);
    if (shield.isEmpty())
        shield = lang_get_text(1583, m_language);
    // While numbering is on the grid shows numbers in place of names, and reading it would
    // overwrite the names kept in the list.
    if (readGrid && !m_object.numbered) {
        for (int r = 0; r < m_conductorGrid->rowCount(); ++r) {
            const QTableWidgetItem* key = m_conductorGrid->item(r, 0);
            const QTableWidgetItem* name = m_conductorGrid->item(r, 1);
            if (!key || !name)
                continue;
            const int kind = key->data(Qt::UserRole).toInt();
            if (kind == -1)
                list.kabelFarger_jord = name->text();
            else if (kind == -2)
                list.kabelFarger_skarm = name->text();
            else if (kind > 0 && size_t(kind) <= list.kabelFarger.size())
                list.kabelFarger[size_t(kind - 1)] = name->text();
        }
    }
    // The list covers every row: the most conductors of any row, earth and screen when any row
    // has them.
    int most = 0;
    bool earth = false;
    bool screen = false;
    for (const cableRowRecord& row : m_object.cableRows) {
        most = std::max(most, int(row.c5_value));
        earth = earth || row.c6_flag;
        screen = screen || row.c7_flag;
    }
    // The list grows but is not shortened here. With five names and at most three conductors,
    // three are shown and the other two are kept in case a later row needs them.
    if (list.kabelFarger.size() < size_t(most))
        list.kabelFarger.resize(size_t(most));
    m_conductorGrid->setRowCount(0);
    const auto add = [this](int kind, const QString& key, const QString& name, bool editable) {
        const int row = m_conductorGrid->rowCount();
        m_conductorGrid->insertRow(row);
        auto* keyItem = new QTableWidgetItem(key);
        keyItem->setData(Qt::UserRole, kind);
        keyItem->setFlags(keyItem->flags() & ~Qt::ItemIsEditable);
        auto* nameItem = new QTableWidgetItem(name);
        if (!editable)
            nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
        m_conductorGrid->setItem(row, 0, keyItem);
        m_conductorGrid->setItem(row, 1, nameItem);
    };
    // Typing is possible only when the names are in use and the object is not withdrawn.
    const bool editable = !m_object.numbered && m_object.status != 2;
    for (int n = 1; n <= most; ++n) {
        const QString number = QString::number(n);
        add(n, number, m_object.numbered ? number : list.kabelFarger[size_t(n - 1)], editable);
    }
    // These flags record whether earth and screen are present, and okClick checks their names only
    // when they are.
    list.kabelFarger_jordFinns = earth;
    list.kabelFarger_skarmFinns = screen;
    // With numbering on, earth and screen show their general names and not a number, as they are
    // outside the numbered conductors.
    if (earth)
        add(-1, ground, m_object.numbered ? ground : list.kabelFarger_jord, editable);
    if (screen)
        add(-2, shield, m_object.numbered ? shield : list.kabelFarger_skarm, editable);
}

void TypeObjectForm::updateButtons()
{
    const bool enabled = m_object.status != 2;
    // Without a current row the index is -1, so it is raised to 0 before the conversion to size_t,
    // which would otherwise turn it into a huge number.
    const qint32 number = rowNumber(size_t(std::max(0, m_rows->currentRow())));
    m_add->setEnabled(enabled);
    m_duplicate->setEnabled(enabled);
    m_change->setEnabled(enabled && number > 0);
    // Row numbers up to the watermark cannot be deleted. With a watermark of 4, rows 1 to 4 can be
    // changed but not removed, while row 5 can be.
    m_delete->setEnabled(enabled && number > m_object.watermark);
}

void TypeObjectForm::updateAlternative()
{
    const bool shown = m_status->currentIndex() == 1 || m_status->currentIndex() == 2;
    m_alternativeRow->setVisible(shown);
    m_alternativeLabel->setVisible(shown);
}

// Stores a reference and shows its text in one step. An id without a text is stored as 0, so the
// field and the object agree that nothing is chosen.
void TypeObjectForm::setReference(qint32 symbibTypeObject::*reference, qint32 id)
{
    const bool currency = reference == &symbibTypeObject::currency;
    const QString text = currency ? library_currency_text(id) : library_company_name(id);
    m_object.*reference = text.isEmpty() ? 0 : id;
    QLineEdit* field = currency ? m_currency : reference == &symbibTypeObject::maker ? m_maker : m_supplier;
    field->setText(text);
    // Without a currency the factor is 1.0 and the prices are shown unconverted. The factor is
    // kept because both the grid and the row dialog use it.
    if (currency)
        m_factor = m_object.currency > 0 ? valuta_get_rate(1, m_object.currency) : 1.0;
}

// Collects what the row dialog needs to show a price in one or two currencies. It is built anew at
// each call, so a currency changed since the last row is taken into account.
TypeRowCurrency TypeObjectForm::rowCurrency() const
{
    const auto nameOf = [](qint32 id) {
        QString name, text;
        return id > 0 && symbib_currency_texts(1, id, name, text) ? name : QString();
    };
    TypeRowCurrency currency;
    currency.name = nameOf(m_object.currency);
    currency.factor = m_factor;
    const qint32 standard = defaultReference(1, symbibTyp_currency);
    // The default currency is named only when it differs from the object's own; otherwise the name
    // stays empty and the row dialog hides its second price.
    if (standard != m_object.currency)
        currency.defaultName = nameOf(standard);
    return currency;
}

void TypeObjectForm::referenceChanged(qint32 symbibTypeObject::*reference, qint32 id)
{
    setReference(reference, id);
    // The prices per unit of the rows follow the currency's rate.
    if (reference == &symbibTypeObject::currency)
        fillRowGrid();
}

void TypeObjectForm::showReferences()
{
    // Setting each reference to its present value looks odd but has effects: it fills the text,
    // drops an id that no longer resolves and sets m_factor. That is why run calls this before
    // fillRowGrid.
    for (qint32 symbibTypeObject::*reference :
        { &symbibTypeObject::maker, &symbibTypeObject::supplier, &symbibTypeObject::currency })
        setReference(reference, m_object.*reference);
}

bool TypeObjectForm::run(symbibTypeObject& object, LibraryObjectMode mode)
{
    m_language = programSettings().languageIndex;
    applyButtonTexts();
    // The dialog works on its own copy, and the caller's object is written after OK alone, so
    // cancelling needs no undoing.
    m_object = object;
    const int title = mode == LibraryObjectMode::New ? (cable() ? 1203 : 1200)
        : mode == LibraryObjectMode::Paste           ? 1201
                                                     : 1202;
    setWindowTitle(lang_get_text_params(title, m_language, lang_get_text(typeNameText(m_typ), m_language)));
    m_name->setText(object.name);
    // A pasted object may lack a description in the language shown. Its slot 0 text is then
    // offered instead of an empty field.
    m_memo->setPlainText(object.descriptions[displaySlot()].isEmpty() && mode == LibraryObjectMode::Paste
            ? object.descriptions[0]
            : object.descriptions[displaySlot()]);
    show_translation_mark(m_memoMark, TranslatedIn::Library);
    // A new or pasted object is not stored yet, so it has no dates of its own to show.
    const bool stored = mode == LibraryObjectMode::Edit;
    m_created->setText(stored ? library_date_text(object.created) : QString());
    m_modified->setText(stored ? library_date_text(object.modified) : QString());
    showReferences();
    // A status outside 0 to 2 has no list entry and is shown as the first one.
    m_status->setCurrentIndex(object.status >= 0 && object.status <= 2 ? int(object.status) : 0);
    m_alternative->setText(object.alternative > 0
            ? symbib_get_objekt_name(false, bibID_make(1, object.alternative))
            : QString());
    // Called directly because the list sends no change signal when the index is the same as at the
    // last showing.
    updateAlternative();
    // A withdrawn object is locked: its rows, conductors, status, memo and references stay.
    const bool enabled = object.status != 2;
    m_status->setEnabled(enabled);
    m_memo->setEnabled(enabled);
    for (QWidget* w : m_lockedWhenWithdrawn)
        w->setEnabled(enabled);
    if (m_numbered) {
        // Without the blocker the toggled handler could run here and read the names still in the
        // grid from the previous object into this one.
        const QSignalBlocker block(m_numbered);
        m_numbered->setChecked(object.numbered);
        m_numbered->setEnabled(enabled);
    }
    fillRowGrid();
    updateConductors(false);
    if (showCentred() != 1)
        return false;
    object = m_object;
    return true;
}

// Moves the fields into m_object, runs the checks and closes with 1 when none fails. Several
// messages can come from one OK, as a conductor error does not keep the tests for name and
// currency from running.
void TypeObjectForm::okClick()
{
    m_object.name = m_name->text().trimmed();
    m_name->setText(m_object.name);
    m_object.descriptions[displaySlot()] = trimmedLines(m_memo->toPlainText());
    m_object.status = m_status->currentIndex();
    // Read before the checks below, so that they see the names as typed in the grid.
    updateConductors(true);
    int error = 0;
    if (cable() && !m_object.numbered) {
        const cableColourList& c = m_object.conductors;
        std::vector<QString> names = c.kabelFarger;
        if (c.kabelFarger_jordFinns)
            names.push_back(c.kabelFarger_jord);
        if (c.kabelFarger_skarmFinns)
            names.push_back(c.kabelFarger_skarm);
        // Blank names are looked for first and the length test runs only without one, so at most
        // one message about conductor names is shown.
        for (const QString& n : names) {
            if (n.trimmed().isEmpty())
                error = 266;
        }
        for (const QString& n : names) {
            // The limit of 10 characters counts the trimmed name, so surrounding blanks do not
            // make a name too long.
            if (error == 0 && n.trimmed().size() > 10)
                error = 267;
        }
        if (error != 0)
            errorMsg().visa(error);
    }
    const auto fail = [&](int number) {
        errorMsg().visa(number);
        error = number;
    };
    if (m_object.name.isEmpty())
        fail(cable() ? 268 : 300);
    // An object with id 0 is not stored yet and must have status 0.
    if (error == 0 && m_object.id == 0 && m_object.status != 0)
        fail(cable() ? 269 : 301);
    if (m_object.currency == 0)
        fail(cable() ? 270 : 302);
    // A duplicate name is a question and not an error: answer 1 continues and another answer
    // returns to the dialog. The object's own id and its maker are part of the search.
    if (error == 0 && symbib_find_duplicate_name(1, m_object.name, m_typ, m_object.id, m_object.maker) > 0) {
        eMessage().questionNr = cable() ? 35 : 37;
        eMessage().str1 = m_object.name;
        eMessage().visashowmodal();
        if (eMessage().svar != 1)
            return;
    }
    const QString alternative = m_alternative->text().trimmed();
    m_alternative->setText(alternative);
    qint32 found = 0;
    // The alternative is optional: an empty text leaves found at 0. A name that is given must
    // belong to an object of the same type and not to the object itself.
    if (error == 0 && (m_object.status == 1 || m_object.status == 2) && !alternative.isEmpty()) {
        found = symbib_find_objekt_by_name(1, alternative, m_typ);
        if (found <= 0)
            fail(613);
        else if (found == m_object.id)
            fail(614);
    }
    if (error != 0)
        return;
    // Status 0 drops an alternative left over from before, while statuses 1 and 2 store the id
    // just found by name.
    m_object.alternative = m_object.status == 0 ? 0 : found;
    done(1);
}

void TypeObjectForm::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    const bool inConductors
        = m_conductorGrid && focus && (focus == m_conductorGrid || m_conductorGrid->isAncestorOf(focus));
    // Enter and Escape that come from the conductor grid are swallowed here, so they do not go on
    // to FormBase and act on the dialog while names are being typed.
    if (inConductors && (enter || event->key() == Qt::Key_Escape)) {
        event->accept();
        return;
    }
    // Enter in the list of rows opens the current row, as a double click does, and is likewise
    // kept from the base class.
    if (enter && focus && (focus == m_rows || m_rows->isAncestorOf(focus))) {
        event->accept();
        changeRow();
        return;
    }
    FormBase::keyPressEvent(event);
}

void TypeObjectForm::addRow(bool duplicate)
{
    if (m_object.status == 2)
        return;
    // A new row starts from the values last confirmed in the row dialog, which saves typing when
    // similar rows are entered one after another.
    typeRowValues values = m_lastRow;
    if (duplicate) {
        const size_t r = size_t(std::max(0, m_rows->currentRow()));
        // With the placeholder row current there is nothing to duplicate.
        if (rowNumber(r) <= 0)
            return;
        values = rowValues(r);
    }
    bool priceChanged = false;
    if (!m_rowForm->run(values, 1575, rowCurrency(), priceChanged))
        return;
    m_lastRow = values;
    // The number comes from a counter that deleteRow does not lower. If rows 1 to 5 exist and 5 is
    // deleted, the next row becomes 6, so a number is not used for two different rows.
    const qint32 number = ++m_object.highestRow;
    putRow(rowCount(), number, values);
    m_object.pricedNow.insert(number);
    fillRowGrid();
    // fillRowGrid has gone back to the row that was current before, so the new last row is
    // selected explicitly.
    m_rows->setCurrentCell(m_rows->rowCount() - 1, 1);
    // The grid is read first, so names typed but not yet saved survive the rebuild that may add
    // conductors.
    updateConductors(true);
}

void TypeObjectForm::changeRow()
{
    // The index is taken once and stays valid, because the row dialog is modal and the rows do not
    // change while it is open.
    const size_t r = size_t(std::max(0, m_rows->currentRow()));
    const qint32 number = rowNumber(r);
    if (m_object.status == 2 || number <= 0)
        return;
    typeRowValues values = rowValues(r);
    bool priceChanged = false;
    if (!m_rowForm->run(values, 1576, rowCurrency(), priceChanged))
        return;
    m_lastRow = values;
    putRow(r, number, values);
    // Only a change of price, discount or pack gives the row a new price time; otherwise the grid
    // goes on showing the stored date.
    if (priceChanged)
        m_object.pricedNow.insert(number);
    fillRowGrid();
    updateConductors(true);
}

void TypeObjectForm::deleteRow()
{
    const size_t r = size_t(std::max(0, m_rows->currentRow()));
    const qint32 number = rowNumber(r);
    // Applies the same rule as updateButtons, so the rows up to the watermark are kept however
    // this method is reached.
    if (m_object.status == 2 || number <= 0 || number <= m_object.watermark)
        return;
    eMessage().questionNr = cable() ? 36 : 38;
    eMessage().visashowmodal();
    if (eMessage().svar != 1)
        return;
    removeRow(r);
    // The mark is removed with the row, so pricedNow holds no number without a row behind it.
    m_object.pricedNow.erase(number);
    fillRowGrid();
    updateConductors(true);
}

// ---- Single instances and commands ------------------------------------------------------------

namespace
{

std::map<qint32, std::unique_ptr<TypeObjectForm>>& typeForms()
{
    static std::map<qint32, std::unique_ptr<TypeObjectForm>> forms;
    return forms;
}

bool runForm(qint32 typ, symbibTypeObject& object, LibraryObjectMode mode)
{
    // The form pointer is null for a type other than cable or wire, and the command then ends as
    // if the user had cancelled.
    TypeObjectForm* form = type_object_form(typ);
    return form && form->run(object, mode);
}

} // namespace

TypeObjectForm* type_object_form(qint32 typ)
{
    if (typ != symbibTyp_cableType && typ != symbibTyp_wireType)
        return nullptr;
    // The type was checked above, so this lookup adds entries for the two known types alone. The
    // reference lets the new form be stored straight into the map.
    std::unique_ptr<TypeObjectForm>& form = typeForms()[typ];
    if (!form) {
        form = std::make_unique<TypeObjectForm>(typ);
        form->setObjectName(typ == symbibTyp_cableType ? QStringLiteral("TkabelDBegenskaper")
                                                       : QStringLiteral("TwireDBegenskaper"));
        form->rowForm()->setObjectName(
            typ == symbibTyp_cableType ? QStringLiteral("TkabelDBtyp") : QStringLiteral("TwireDBtyp"));
    }
    return form.get();
}

void destroyTypeObjectForms()
{
    // Destroying the forms also forgets the last entered rows. A later call of type_object_form
    // builds new ones.
    typeForms().clear();
}

// Returns the result of the store, or 0 when the type is unknown or the dialog was cancelled.
// Nothing reaches the library before OK.
qint32 kabelDB_ny(qint32 typ, qint32 maker)
{
    if (typ != symbibTyp_cableType && typ != symbibTyp_wireType)
        return 0;
    symbibTypeObject object;
    object.typ = typ;
    // A maker id that names no company is dropped, so the dialog starts with an empty field.
    object.maker = library_company_name(maker).isEmpty() ? 0 : maker;
    object.currency = defaultReference(1, symbibTyp_currency);
    if (!runForm(typ, object, LibraryObjectMode::New))
        return 0;
    // Id 0 makes this a new object for the store, and a new object starts with status 0.
    object.id = 0;
    object.status = 0;
    return symbib_type_object_store(1, 0, object, true, QDateTime::currentDateTime());
}

qint32 kabelDB_edit(qint32 typ, qint32 id, bool& treeChanged)
{
    // Set before the first return, so the caller can rely on it when loading fails or the dialog
    // is cancelled.
    treeChanged = false;
    symbibTypeObject object;
    if (!symbib_type_object_load(1, typ, id, object))
        return 0;
    // The dialog writes its result into object, so the former values have to be saved for the
    // comparison after storing.
    const symbibTypeObject before = object;
    if (!runForm(typ, object, LibraryObjectMode::Edit))
        return 0;
    const qint32 stored = symbib_type_object_store(1, id, object, true, QDateTime::currentDateTime());
    // Name, status and maker are the changes the caller is told about. A changed price or
    // description is stored but leaves treeChanged false, as does a store that returns no positive
    // id.
    treeChanged = stored > 0
        && (object.name != before.name || object.status != before.status || object.maker != before.maker);
    return stored;
}

bool kabelDB_copy(qint32 typ, qint32 id)
{
    // Here 0 means success, the reverse of the id-returning functions around it.
    if (symbib_type_object_copy(1, typ, id) == 0)
        return true;
    errorMsg().text1 = lang_get_text(typeNameText(typ), programSettings().languageIndex);
    errorMsg().visa(921);
    return false;
}

qint32 kabelDB_paste()
{
    symbibTypeObject object;
    if (!symbib_type_object_paste_read(1, object))
        return 0;
    // The type comes from the pasted object itself, which decides whether the cable or the wire
    // dialog opens.
    if (!runForm(object.typ, object, LibraryObjectMode::Paste))
        return 0;
    // The paste becomes an object of its own: with id 0 it does not replace the one it was copied
    // from, and it starts with status 0 even if that one was withdrawn.
    object.id = 0;
    object.status = 0;
    return symbib_type_object_store(1, 0, object, true, QDateTime::currentDateTime());
}
