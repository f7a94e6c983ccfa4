// The component dialog and its new and edit commands.
#include "ui/library/component_form.h"

#include "components/component_dialog_check.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_search_lists.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "session/symbib_session.h"
#include "ui/control_names.h"
#include "ui/first_use_form.h"
#include "ui/layout/select_komp.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_object_form.h"
#include "ui/library/library_reference_field.h"
#include "ui/number_edit.h"
#include "ui/translation_mark.h"
#include "ui/ui_text_table.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace
{

// Shows one component in a modal dialog and carries the result between the library and the form. A
// command fills a komponentRecord, run() puts it in the controls, okClick() checks the typed text
// and moves the accepted numbers into m_rec, and run() then joins m_rec with the remaining fields
// for komponent_spara() to store. References are kept as ids in m_rec while their edits show
// names, so the set methods must change both together; the currency id is kept apart in
// m_currencyShown. The same form serves each call, so whatever run() does not overwrite carries
// over from the call before.
constexpr int kLibrary = 1;

// Prices and discounts are stored as whole hundredths: 1250 is divided to 12.5 and shown with two
// decimals.
QString hundredths(qint32 v)
{
    return shown_number_text(v / 100.0, 'f', 2);
}

// Reads the language slot that run() later writes back to, so both must use symbib_useTranslation
// or a text would move to another language.
QString shownSlotText(const symbibTexts16& texts)
{
    return texts[size_t(symbib_useTranslation)];
}

// A function-local static is built at the first call, so the holder does not depend on the order
// in which globals of different files are initialised.
FirstUseForm<TeditKomponent>& formHolder()
{
    static FirstUseForm<TeditKomponent> form;
    return form;
}

} // namespace

TeditKomponent& editKomponent()
{
    return formHolder().get();
}

// Lets the form go before the static holder itself is destroyed at program exit, since a QWidget
// must not outlive the QApplication.
void destroyComponentForms()
{
    formHolder().destroy();
}

// Builds the controls once; run() fills them for each showing. The object names are more than
// labels, because enableByStatus() finds a button by its name. Signals are connected at the end,
// when the controls their handlers touch exist.
TeditKomponent::TeditKomponent(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TeditKomponent"));
    m_language = programSettings().languageIndex;
    helpContext = 2810;
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pc1"));

    // A maxLength of 0 leaves the edit at Qt's own limit.
    auto line = [this](const char* name, int maxLength = 0) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        return e;
    };
    auto button = [this](const char* name, const char* caption) {
        return library_dialog_button(this, QString::fromLatin1(name), QString::fromLatin1(caption));
    };
    // A nullptr in place of a button means that the row goes without it, as for symbols, which
    // cannot be created from here.
    auto reference = [this](QLineEdit* edit, QPushButton* pick, QPushButton* clear, QPushButton* create) {
        return library_reference_row(this, edit, { pick, clear, create });
    };
    const char* pickText = library_pick_caption;
    const char* clearText = library_clear_caption;
    const char* newText = library_new_caption;

    // Page 1: texts and companies.
    auto* p1 = new QWidget(this);
    auto* f1 = new QFormLayout(p1);
    m_description = line("beskrivning");
    m_order = line("ordernummer");
    m_partNumber = line("partNummer");
    m_tech1 = line("tech1");
    m_tech2 = line("tech2");
    // The description and the two technical texts are kept per language of the library.
    const char* markNames[] = { "sh_t1", "sh_t2", "sh_t3" };
    // The loop runs over the marks, so markNames needs at least as many entries as
    // m_translationMarks has.
    for (size_t n = 0; n < m_translationMarks.size(); ++n)
        m_translationMarks[n] = new_translation_mark(this, markNames[n]);
    f1->addRow(uiTexts().label(1321, this), translation_marked_row(m_description, m_translationMarks[0]));
    f1->addRow(uiTexts().label(1322, this), m_order);
    f1->addRow(uiTexts().label(1323, this), m_partNumber);
    f1->addRow(
        uiTexts().caption(new QLabel(this), [](const UiTexts& t) { return t(1324) + QStringLiteral(" 1"); }),
        translation_marked_row(m_tech1, m_translationMarks[1]));
    f1->addRow(
        uiTexts().caption(new QLabel(this), [](const UiTexts& t) { return t(1324) + QStringLiteral(" 2"); }),
        translation_marked_row(m_tech2, m_translationMarks[2]));
    m_maker = line("tillverkare");
    m_supplier = line("leverantor");
    m_group = line("grupp");
    auto* makerPick = button("tillvBB", pickText);
    auto* makerClear = button("tillvRad", clearText);
    auto* makerNew = button("BitBtn4", newText);
    auto* supplierPick = button("levMb", pickText);
    auto* supplierClear = button("levRad", clearText);
    auto* supplierNew = button("BitBtn5", newText);
    auto* groupPick = button("bbGroup", pickText);
    auto* groupClear = button("BitBtn2", clearText);
    auto* groupNew = button("BitBtn3", newText);
    f1->addRow(uiTexts().label(1325, this), reference(m_maker, makerPick, makerClear, makerNew));
    f1->addRow(uiTexts().label(1326, this), reference(m_supplier, supplierPick, supplierClear, supplierNew));
    f1->addRow(uiTexts().label(220, this), reference(m_group, groupPick, groupClear, groupNew));
    m_pages->addTab(p1, QString());
    uiTexts().tab(m_pages, p1, 1320);

    // Page 2: sizes and the symbols that draw the component.
    auto* p2 = new QWidget(this);
    auto* f2 = new QFormLayout(p2);
    // Gives back the editor, which becomes a member, and the row that goes into the layout. The
    // unit label comes out through the reference parameter because run() sets its text each time.
    auto number = [this](const char* name, QLabel*& unit) {
        auto* s = new NumberEdit(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setDecimals(4);
        // Values are stored as ten-thousandths in a qint32: the four decimals match that step, and
        // the upper limit gives 210000000, well inside the type.
        s->setRange(0, 21000);
        unit = new QLabel(this);
        auto* row = new QWidget(this);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(s, 1);
        h->addWidget(unit);
        return std::pair { s, row };
    };
    auto [sx, sxRow] = number("sizeX", m_xUnit);
    auto [sy, syRow] = number("sizeY", m_yUnit);
    auto [w, wRow] = number("vikt", m_weightUnit);
    m_sizeX = sx;
    m_sizeY = sy;
    m_weight = w;
    f2->addRow(uiTexts().label(1328, this), sxRow);
    f2->addRow(uiTexts().label(1329, this), syRow);
    f2->addRow(uiTexts().label(1330, this), wRow);
    m_symbol = line("symbolNamn");
    m_layout = line("layoutNamn");
    auto* symbolPick = button("sMB", pickText);
    auto* symbolClear = button("logikRad", clearText);
    auto* layoutPick = button("BitBtn1", pickText);
    auto* layoutClear = button("symRadera", clearText);
    f2->addRow(uiTexts().label(1331, this), reference(m_symbol, symbolPick, symbolClear, nullptr));
    f2->addRow(uiTexts().label(1332, this), reference(m_layout, layoutPick, layoutClear, nullptr));
    m_pages->addTab(p2, QString());
    uiTexts().tab(m_pages, p2, 1327);

    // Page 3: price.
    auto* p3 = new QWidget(this);
    auto* f3 = new QFormLayout(p3);
    m_pack = line("pack", 8);
    // QLineEdit also cuts text set by code to this length. The largest price a qint32 of
    // hundredths can hold, 21474836.47, has exactly 11 characters.
    m_price = line("pris", 11);
    m_discount = line("rabatt", 8);
    f3->addRow(uiTexts().label(1334, this), m_pack);
    f3->addRow(uiTexts().label(1335, this), m_price);
    f3->addRow(
        uiTexts().caption(new QLabel(this), [](const UiTexts& t) { return t(1336) + QStringLiteral(" %"); }),
        m_discount);
    m_currency = line("valuta");
    auto* currencyPick = button("bbValuta", pickText);
    // There is no clear button here because setCurrency() turns id 0 into the default currency, so
    // clearing would not leave the field empty.
    f3->addRow(uiTexts().label(219, this), reference(m_currency, currencyPick, nullptr, nullptr));
    m_unitPriceTitle = new QLabel(this);
    m_unitPriceTitle->setObjectName(QStringLiteral("L20"));
    m_unitPrice = new QLabel(this);
    m_unitPrice->setObjectName(QStringLiteral("utrakning"));
    m_defaultUnitPriceTitle = new QLabel(this);
    m_defaultUnitPriceTitle->setObjectName(QStringLiteral("l1"));
    m_defaultUnitPrice = new QLabel(this);
    m_defaultUnitPrice->setObjectName(QStringLiteral("styckpris2"));
    f3->addRow(m_unitPriceTitle, m_unitPrice);
    f3->addRow(m_defaultUnitPriceTitle, m_defaultUnitPrice);
    m_pages->addTab(p3, QString());
    uiTexts().tab(m_pages, p3, 1333);

    // Page 4: status and alternative.
    auto* p4 = new QWidget(this);
    auto* f4 = new QFormLayout(p4);
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("statusCB"));
    // The position of an item is the status value that gets stored, and enableByStatus() tests
    // positions 1 and 2, so the order must not change.
    uiTexts().items(m_status, { 1280, 1281, 1282 });
    f4->addRow(uiTexts().label(1283, this), m_status);
    m_alternative = line("altSymbol", 20);
    auto* altPick = button("altKomp", pickText);
    f4->addRow(uiTexts().label(1337, this), reference(m_alternative, altPick, nullptr, nullptr));
    // The alternative may be typed as well as picked. No id is kept while editing;
    // komponent_ok_check() receives the text and okClick() takes the id from its result.
    m_alternative->setReadOnly(false);
    m_pages->addTab(p4, QString());
    uiTexts().tab(m_pages, p4, 1283);

    // Page 5: the dates, shown only: the store sets them.
    auto* p5 = new QWidget(this);
    p5->setObjectName(QStringLiteral("ts5"));
    auto* f5 = new QFormLayout(p5);
    m_created = line("created");
    m_modified = line("modified");
    m_priceDate = line("priceMod");
    for (QLineEdit* date : { m_created, m_modified, m_priceDate })
        date->setReadOnly(true);
    f5->addRow(uiTexts().label(5263, this), m_created);
    f5->addRow(uiTexts().label(5264, this), m_modified);
    f5->addRow(uiTexts().label(1287, this), m_priceDate);
    m_pages->addTab(p5, QString());
    uiTexts().tab(m_pages, p5, 1284);

    auto* v = new QVBoxLayout(this);
    v->addWidget(m_pages);
    v->addLayout(buttonRow());
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_controls({ { m_xUnit, "xEnhet" }, { m_yUnit, "yEnhet" }, { m_weightUnit, "viktEnhet1" } });

    // The pick and clear buttons are locals of this constructor, so this list is what keeps hold
    // of them for enableByStatus(). A new control that should lock with status 2 has to be added
    // here.
    m_withdrawnOff = { m_description, m_partNumber, m_group, m_tech1, m_tech2, m_price, m_discount, m_pack,
        m_weight, m_sizeX, m_sizeY, groupPick, groupClear, makerPick, makerClear, supplierPick, supplierClear,
        symbolPick, symbolClear, layoutPick, layoutClear, currencyPick };

    // A cancelled picker or new-object dialog (0) keeps the reference the dialog had.
    const auto chosen = [this](qint32 id, void (TeditKomponent::*set)(qint32)) {
        if (id > 0)
            (this->*set)(id);
    };
    // The member pointer is read when the button is clicked, so the picker gets the reference of
    // that moment rather than the one at construction. The lambdas capture by value because they
    // outlive this constructor.
    const auto pick = [this](QPushButton* button, int category, qint32 komponentRecord::*current,
                          void (TeditKomponent::*set)(qint32)) {
        library_connect_pick(
            button, category, [this, current] { return m_rec.*current; },
            [this, set](qint32 id) { (this->*set)(id); });
    };
    pick(makerPick, librarySearch::company, &komponentRecord::maker, &TeditKomponent::setMaker);
    pick(supplierPick, librarySearch::company, &komponentRecord::supplier, &TeditKomponent::setSupplier);
    pick(groupPick, librarySearch::componentGroup, &komponentRecord::group, &TeditKomponent::setGroup);
    pick(symbolPick, librarySearch::symbol, &komponentRecord::symbol, &TeditKomponent::setSymbol);
    pick(layoutPick, librarySearch::layoutSymbol, &komponentRecord::layoutSymbol,
        &TeditKomponent::setLayoutSymbol);
    // The currency cannot go through the helper above: its id lives in m_currencyShown, not in a
    // field of m_rec.
    library_connect_pick(
        currencyPick, librarySearch::currency, [this] { return m_currencyShown; },
        [this](qint32 id) { setCurrency(id); });
    // Id 0 passes the setters' checks for negative ids and leaves 0 in m_rec whether or not a name
    // is found.
    connect(makerClear, &QPushButton::clicked, this, [this] { setMaker(0); });
    connect(supplierClear, &QPushButton::clicked, this, [this] { setSupplier(0); });
    connect(groupClear, &QPushButton::clicked, this, [this] { setGroup(0); });
    connect(symbolClear, &QPushButton::clicked, this, [this] { setSymbol(0); });
    connect(layoutClear, &QPushButton::clicked, this, [this] { setLayoutSymbol(0); });
    // Companies and groups made here are stored at once, whatever happens to the component.
    auto createNew = [](qint32 typ) { return symbibPop_addClick(symbib_object_kind(typ)->treeGroup); };
    connect(makerNew, &QPushButton::clicked, this,
        [createNew, chosen] { chosen(createNew(symbibTyp_company), &TeditKomponent::setMaker); });
    connect(supplierNew, &QPushButton::clicked, this,
        [createNew, chosen] { chosen(createNew(symbibTyp_company), &TeditKomponent::setSupplier); });
    connect(groupNew, &QPushButton::clicked, this,
        [createNew, chosen] { chosen(createNew(symbibTyp_componentGroup), &TeditKomponent::setGroup); });
    // Accepts a named component other than the one being edited. The test against its own id needs
    // m_rec.id above 0, since a new component has no id to compare with. A refused choice leaves
    // the earlier text in place.
    connect(altPick, &QPushButton::clicked, this, [this] {
        const qint32 id = selectKomp_pick(0);
        if (id <= 0)
            return;
        const symbolBib_v200 h = symbib_get_symbolBib(kLibrary, id);
        if (h.typ != symbibTyp_component || h.symbolNamn.isEmpty())
            errorMsg().visa(613);
        else if (m_rec.id > 0 && id == m_rec.id)
            errorMsg().visa(614);
        else
            m_alternative->setText(h.symbolNamn);
    });
    // textChanged, unlike textEdited, also fires when run() fills these edits, so showPrice() has
    // to cope with a form that is not shown yet.
    for (QLineEdit* e : { m_price, m_discount, m_pack })
        connect(e, &QLineEdit::textChanged, this, [this] { showPrice(); });
    // Must come after the pages are built: filling a combo box can emit this signal, and
    // enableByStatus() uses the altKomp button without testing that it was found.
    connect(m_status, &QComboBox::currentIndexChanged, this, [this] { enableByStatus(); });
}

// A negative id changes nothing. An id without a company name clears the field and stores 0, so
// m_rec does not keep a reference that the user cannot see.
void TeditKomponent::setMaker(qint32 id)
{
    if (id < 0)
        return;
    const QString name = library_company_name(id);
    m_rec.maker = name.isEmpty() ? 0 : id;
    m_maker->setText(name);
}

// Follows the same rule as setMaker() and uses the same company lookup, so one company can be both
// maker and supplier.
void TeditKomponent::setSupplier(qint32 id)
{
    if (id < 0)
        return;
    const QString name = library_company_name(id);
    m_rec.supplier = name.isEmpty() ? 0 : id;
    m_supplier->setText(name);
}

// Checks the type as well as the name, so the id of some other kind of object ends as no group.
// Unlike in setMaker(), a negative id clears the field.
void TeditKomponent::setGroup(qint32 id)
{
    const symbolBib_v200 h = id > 0 ? symbib_get_symbolBib(kLibrary, id) : symbolBib_v200 {};
    const bool ok = h.typ == symbibTyp_componentGroup && !h.symbolNamn.isEmpty();
    m_rec.group = ok ? id : 0;
    m_group->setText(ok ? h.symbolNamn : QString());
}

// Keeps id and name in step. If the record names symbol 57 and no name is found for it, the edit
// is empty, m_rec.symbol becomes 0, and OK then returns the component without a symbol.
void TeditKomponent::setSymbol(qint32 id)
{
    const QString name = id > 0 ? symbib_get_objekt_name_of_typ(kLibrary, id, 0, 0) : QString();
    m_rec.symbol = name.isEmpty() ? 0 : id;
    m_symbol->setText(name);
}

// Clears on a missing name as setSymbol() does, but asks the lookup for the layout symbol type
// instead of passing 0.
void TeditKomponent::setLayoutSymbol(qint32 id)
{
    const QString name
        = id > 0 ? symbib_get_objekt_name_of_typ(kLibrary, id, symbibTyp_layoutSymbol, 0) : QString();
    m_rec.layoutSymbol = name.isEmpty() ? 0 : id;
    m_layout->setText(name);
}

// Chooses the currency, its rate and the price lines to show. An id of 0 or less means the
// library's default; a currency whose texts cannot be read ends as 0 with an empty field and rate
// 1. m_rec.currency is left alone, and run() returns m_currencyShown instead.
void TeditKomponent::setCurrency(qint32 id)
{
    const qint32 defaultCurrency = symbib_get_default_valuta(kLibrary);
    m_currencyShown = id > 0 ? id : defaultCurrency;
    QString name, text;
    if (m_currencyShown <= 0 || !symbib_currency_texts(kLibrary, m_currencyShown, name, text)
        || name.isEmpty())
        m_currencyShown = 0;
    m_currency->setText(m_currencyShown > 0 ? text : QString());
    m_rate = m_currencyShown > 0 ? valuta_get_rate(kLibrary, m_currencyShown) : 1;
    // Compared after a failed lookup has been set to 0. With no default currency (0) and none
    // chosen, both sides are 0 and the second price line stays hidden.
    const bool isDefault = m_currencyShown == defaultCurrency;
    m_defaultUnitPriceTitle->setVisible(!isDefault);
    m_defaultUnitPrice->setVisible(!isDefault);
    if (isDefault) {
        m_unitPriceTitle->setText(lang_get_text(1338, m_language));
    } else {
        // With two price lines each title carries its currency's name to tell them apart; the
        // single line above uses a text without one.
        QString defaultName, defaultText;
        symbib_currency_texts(kLibrary, defaultCurrency, defaultName, defaultText);
        m_unitPriceTitle->setText(lang_get_text_params(1339, m_language, name, {}, {}, {}));
        m_defaultUnitPriceTitle->setText(lang_get_text_params(1339, m_language, defaultName, {}, {}, {}));
    }
    // Has to follow the visibility changes, because showPrice() decides from the hidden state of
    // the second label whether to compute it.
    showPrice();
}

// Works from the typed texts, not from m_rec, so the unit price follows each keystroke. The first
// line uses factor 1 and stays in the component's own currency; the second is converted with
// m_rate.
void TeditKomponent::showPrice()
{
    // run() fills the edits one by one before the form is shown, when price, discount and pack may
    // still belong to different components. showEvent() computes the price once they are complete.
    if (!isVisible()) {
        m_unitPrice->setText(QStringLiteral("?"));
        return;
    }
    m_unitPrice->setText(komponent_unit_price_text(m_price->text(), m_discount->text(), m_pack->text(), 1));
    // Shown on the price page whenever the currency is not the default one, also while another
    // page is in front.
    if (!m_defaultUnitPrice->isHidden())
        m_defaultUnitPrice->setText(
            komponent_unit_price_text(m_price->text(), m_discount->text(), m_pack->text(), m_rate));
}

// Status 0 closes the alternative, 1 opens it, and 2 opens it while locking the controls in
// m_withdrawnOff. Text in a disabled alternative is not cleared and still goes to the check on OK.
void TeditKomponent::enableByStatus()
{
    const bool withdrawn = m_status->currentIndex() == 2;
    for (QWidget* w : m_withdrawnOff)
        w->setEnabled(!withdrawn);
    const bool alternative = m_status->currentIndex() == 1 || m_status->currentIndex() == 2;
    m_alternative->setEnabled(alternative);
    // Found by the object name given in the constructor; renaming the button there without
    // changing this line would make it call through a null pointer.
    findChild<QPushButton*>(QStringLiteral("altKomp"))->setEnabled(alternative);
}

// Qt marks the widget visible before it delivers this event, so showPrice() now gets past its
// visibility test and replaces the question mark.
void TeditKomponent::showEvent(QShowEvent* event)
{
    FormBase::showEvent(event);
    showPrice();
}

// Fills the controls, waits in showCentred() until the dialog closes, then builds the result. On
// any ending other than OK, `record` and `priceChanged` are left untouched. For New, the maker is
// the one field of `record` that reaches the dialog.
bool TeditKomponent::run(komponentRecord& record, Mode mode, bool& priceChanged)
{
    // A pasted component counts as new, so okClick() sends 0 instead of an id to the check.
    const bool isNew = mode != Mode::Edit;
    // Read again for each showing, since the form lives on while the program's language may
    // change.
    m_language = programSettings().languageIndex;
    applyButtonTexts();
    m_isNew = isNew;
    const QString kindName = lang_get_text(218, m_language);
    const int title = mode == Mode::New ? 1200 : mode == Mode::Paste ? 1201 : 1202;
    setWindowTitle(lang_get_text_params(title, m_language, kindName, {}, {}, {}));
    for (QLabel* mark : m_translationMarks)
        show_translation_mark(mark, TranslatedIn::Library);
    if (mode == Mode::New) {
        // A new component starts from what the dialog showed last: only its identity, status
        // and the maker asked for are set.
        m_rec.id = 0;
        m_rec.status = 0;
        m_rec.alternative = 0;
        m_status->setCurrentIndex(0);
        m_alternative->clear();
        // Without a maker given, the one from the previous showing stays, both in m_rec and in the
        // field.
        if (record.maker > 0)
            setMaker(record.maker);
        m_created->clear();
        m_modified->clear();
        m_priceDate->clear();
    } else {
        // Comes before the setters, which replace its reference ids by 0 where no name is found.
        // It also brings along the values that have no control here, so that they are still in the
        // result.
        m_rec = record;
        m_description->setText(shownSlotText(record.description));
        m_order->setText(record.orderNumber);
        m_partNumber->setText(record.partNumber);
        m_tech1->setText(shownSlotText(record.tech1));
        m_tech2->setText(shownSlotText(record.tech2));
        setMaker(record.maker);
        setSupplier(record.supplier);
        setGroup(record.group);
        setSymbol(record.symbol);
        setLayoutSymbol(record.layoutSymbol);
        m_price->setText(hundredths(record.price));
        m_discount->setText(hundredths(record.discount));
        m_pack->setText(QString::number(record.pack));
        // Weight and sizes are stored as ten-thousandths, so 12500 shows as 1.25, unlike the
        // hundredths of the price.
        m_weight->setValue(record.weight / 10000.0);
        m_sizeX->setValue(record.sizeX / 10000.0);
        m_sizeY->setValue(record.sizeY / 10000.0);
        // A stored status outside the three items would leave the box without a selection; a 5
        // becomes 2.
        m_status->setCurrentIndex(std::clamp(record.status, 0, 2));
        m_alternative->setText(record.alternative > 0
                ? symbib_get_symbolBib(kLibrary, record.alternative).symbolNamn
                : QString());
        m_created->setText(library_date_text(record.created));
        m_modified->setText(library_date_text(record.modified));
        m_priceDate->setText(library_date_text(record.extra_datum));
    }
    // The first New on a fresh form has no earlier pack size to keep.
    if (m_pack->text().isEmpty())
        m_pack->setText(QStringLiteral("1"));
    // Taken from the box rather than the record, so the check compares two values that have both
    // been limited to 0 to 2.
    m_statusBefore = m_status->currentIndex();
    m_xUnit->setText(symbib_get_default_enhet_name(kLibrary));
    m_yUnit->setText(symbib_get_default_enhet_name(kLibrary));
    const QString weightUnit = symbib_get_default_enhet2_name(kLibrary);
    m_weightUnit->setText(weightUnit.isEmpty() ? QStringLiteral("?") : weightUnit);
    // A new component starts in the library's default currency (0 shows it); its other fields
    // keep what the dialog showed last.
    setCurrency(mode == Mode::New ? 0 : record.currency);
    // Called directly because the combo box emits no signal when the index it is given is the one
    // it already had.
    enableByStatus();
    m_pages->setCurrentIndex(0);
    // The value 1 comes from done(1) in okClick(), which is reached once the check has passed.
    if (showCentred() != 1)
        return false;
    priceChanged = m_priceChanged;
    komponentRecord entered = m_rec;
    // m_rec may still hold the texts of an earlier component in all languages. They are emptied so
    // that a new one starts with nothing but the shown language filled.
    if (mode == Mode::New) {
        entered.description = {};
        entered.tech1 = {};
        entered.tech2 = {};
    }
    // For an edited or pasted component the other language slots keep what the record brought.
    const size_t shown = size_t(symbib_useTranslation);
    entered.description[shown] = m_description->text();
    entered.tech1[shown] = m_tech1->text();
    entered.tech2[shown] = m_tech2->text();
    entered.orderNumber = m_order->text();
    entered.partNumber = m_partNumber->text();
    entered.currency = m_currencyShown;
    // Rounded, not cut off: a four-decimal value often has no exact double, and the product can
    // land just below the whole number. 1.25 gives 12500.
    entered.weight = qint32(std::lround(m_weight->value() * 10000));
    entered.sizeX = qint32(std::lround(m_sizeX->value() * 10000));
    entered.sizeY = qint32(std::lround(m_sizeY->value() * 10000));
    entered.id = record.id;
    record = entered;
    return true;
}

// Gathers the typed text, lets komponent_ok_check() judge it, shows its messages and closes the
// dialog if it passed. Price, discount, pack, status and alternative reach m_rec here; the other
// entries are read from the controls by run() after closing.
void TeditKomponent::okClick()
{
    komponentDialogInput in;
    in.bibID = m_isNew ? 0 : m_rec.id;
    in.description = m_description->text();
    in.orderNumber = m_order->text();
    in.partNumber = m_partNumber->text();
    in.tech1 = m_tech1->text();
    in.tech2 = m_tech2->text();
    in.price = m_price->text();
    in.discount = m_discount->text();
    in.pack = m_pack->text();
    in.currency = m_currencyShown;
    in.maker = m_rec.maker;
    in.status = m_status->currentIndex();
    in.statusBefore = m_statusBefore;
    in.alternative = m_alternative->text();
    // The values from before go along with the typed texts, so that a change of price can be
    // recognised; the answer returns in r.priceChanged.
    in.res_pris = m_rec.price;
    in.res_rabatt = m_rec.discount;
    in.res_pack = m_rec.pack;
    // The check asks its questions through this callback. The number must be set before the
    // message is shown, and the answer can be read once the modal message has closed.
    const komponentCheckResult r = komponent_ok_check(kLibrary, in, [](int question) {
        eMessage().questionNr = question;
        eMessage().visashowmodal();
        return eMessage().svar;
    });
    for (const komponentCheckMessage& m : r.messages) {
        if (m.error == 0)
            continue;
        // Set before visa(), so the field's name is in place when the message is shown.
        if (m.fieldText > 0)
            errorMsg().text1 = lang_get_text(m.fieldText, m_language);
        errorMsg().visa(m.error);
    }
    // Written back even when the check failed: the edits then hold the texts as the check left
    // them, and those are what run() reads.
    m_description->setText(in.description);
    m_order->setText(in.orderNumber);
    m_partNumber->setText(in.partNumber);
    m_tech1->setText(in.tech1);
    m_tech2->setText(in.tech2);
    m_alternative->setText(in.alternative);
    // Leaves without done(), so the dialog stays open with the entries for another try.
    if (!r.ok)
        return;
    // Changed after the check has passed, so after a failed try the next one still compares with
    // the earlier price, discount and pack.
    m_rec.price = r.price;
    m_rec.discount = r.discount;
    m_rec.pack = r.pack;
    m_rec.status = in.status;
    m_rec.alternative = r.alternative;
    m_priceChanged = r.priceChanged;
    done(1);
}

// Passes object number 0 to komponent_spara() so that a new component is stored. The library is
// marked as changed and the tree updated when a positive number comes back.
qint32 komponent_ny(qint32 maker)
{
    komponentRecord record;
    record.maker = maker;
    bool priceChanged = false;
    if (!editKomponent().run(record, TeditKomponent::Mode::New, priceChanged))
        return 0;
    const qint32 id = komponent_spara(kLibrary, 0, record, priceChanged, true, QDateTime::currentDateTime());
    if (id > 0) {
        symbib_set_changed(true);
        symbib_tree_show_object(id);
    }
    return id;
}

// A component that cannot be loaded gives 0 before the dialog opens, the same result as a cancel.
// The tree shows the number returned by the store, not the one passed in.
qint32 komponent_edit(qint32 id)
{
    komponentRecord record;
    if (!komponent_load(kLibrary, id, record))
        return 0;
    bool priceChanged = false;
    if (!editKomponent().run(record, TeditKomponent::Mode::Edit, priceChanged))
        return 0;
    const qint32 stored
        = komponent_spara(kLibrary, id, record, priceChanged, true, QDateTime::currentDateTime());
    if (stored > 0) {
        symbib_set_changed(true);
        symbib_tree_show_object(stored);
    }
    return stored;
}

bool komponent_copy_command(qint32 id)
{
    // Here 0 means success, the reverse of the object numbers the other commands return.
    if (komponent_copy(kLibrary, id) == 0)
        return true;
    errorMsg().text1 = lang_get_text(218, programSettings().languageIndex);
    errorMsg().visa(921);
    return false;
}

qint32 komponent_paste_command()
{
    komponentRecord record;
    if (!komponent_paste_read(kLibrary, record))
        return 0;
    bool priceChanged = false;
    if (!editKomponent().run(record, TeditKomponent::Mode::Paste, priceChanged))
        return 0;
    // The flag from run() is set aside and true passed, so the price counts as changed even if the
    // pasted one was left as it was.
    const qint32 id = komponent_spara(kLibrary, 0, record, true, true, QDateTime::currentDateTime());
    if (id > 0) {
        symbib_set_changed(true);
        symbib_tree_show_object(id);
    }
    return id;
}
