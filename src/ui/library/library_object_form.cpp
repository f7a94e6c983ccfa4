// The dialog the library object kinds share, and the single instance of each kind's dialog.
#include "ui/library/library_object_form.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_search_lists.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "model/time_stamps.h"
#include "ui/dialogs/component_assignment_form.h"
#include "ui/library/cable_wire_type_forms.h"
#include "ui/library/component_form.h"
#include "ui/library/component_table_form.h"
#include "ui/library/layout_variant_text_form.h"
#include "ui/library/library_kind_forms.h"
#include "ui/library/picture_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"
#include "ui/translation_mark.h"
#include "ui/ui_text_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <memory>

namespace
{

// The largest number the number fields take.
constexpr double kLargestShownValue = 99999999.0;
// The alternative's name, its label and its errors.
constexpr int kAlternativeNameLength = 20;
constexpr int kAlternativeLabelText = 2409;
constexpr int kAlternativeUnknownError = 613;
constexpr int kAlternativeIsItselfError = 614;

// The status is the index in the status list. An object with status 0 has no alternative;
// enableAlternative and takeAlternativeField share this test, so the field is disabled in exactly
// the cases where its text is ignored.
bool alternativeAllowed(int status)
{
    return status == 1 || status == 2;
}

} // namespace

QString library_date_text(double dayCount)
{
    // A day count of 0 stands for no date and gives an empty text instead of the calendar's first
    // day.
    return dayCount == 0 ? QString() : date_time_text(symbib_dateTime(dayCount));
}

LibraryObjectForm::LibraryObjectForm(qint32 typ, QWidget* parent)
    : FormBase(parent)
    , m_kind(symbib_object_kind(typ))
    , m_form(new QFormLayout)
{
    // Taken again in run, since the dialog is kept between showings and the language may change
    // meanwhile.
    m_language = programSettings().languageIndex;
    helpContext = m_kind->helpContext;
    // These tables are indexed by the kind's own field numbers. An entry stays null until a row is
    // added for it, so a field without a control is skipped by the code that fills and reads the
    // form. A value has its control in one of m_values, m_choices and m_checks.
    m_texts.resize(m_kind->texts.size(), nullptr);
    m_values.resize(m_kind->values.size(), nullptr);
    m_choices.resize(m_kind->values.size(), nullptr);
    m_checks.resize(m_kind->values.size(), nullptr);
    m_textLabels.resize(m_kind->texts.size(), 0);
    m_record = symbib_object_empty_record(*m_kind);
}

void LibraryObjectForm::addTextRow(int field, int labelText, bool multiLine)
{
    QWidget* edit = nullptr;
    if (multiLine) {
        edit = new QPlainTextEdit(this);
    } else {
        auto* line = new QLineEdit(this);
        // A maximum of 0 or less means no limit. The multi-line field has no limit set here at
        // all.
        if (const int maxLength = m_kind->texts[size_t(field)].maxLength; maxLength > 0)
            line->setMaxLength(maxLength);
        edit = line;
    }
    edit->setObjectName(QStringLiteral("text%1").arg(field));
    // The text row added first gets the cursor when the dialog opens, so the order of the calls in
    // a kind's constructor matters.
    if (!m_firstField)
        m_firstField = edit;
    m_texts[size_t(field)] = edit;
    // Kept because okClick names the key field by its label in error messages.
    m_textLabels[size_t(field)] = labelText;
    // A text kept per language of the library carries the mark of a translated text.
    if (m_kind->translated && m_kind->texts[size_t(field)].place != symbibTextPlace::Name) {
        // The marks are numbered in the order they are made, starting with sh_t1, so inserting a
        // translated row renumbers those after it.
        const QByteArray name = "sh_t" + QByteArray::number(int(m_translationMarks.size()) + 1);
        QLabel* mark = new_translation_mark(this, name.constData());
        m_translationMarks.push_back(mark);
        m_form->addRow(uiTexts().label(labelText, this), translation_marked_row(edit, mark));
        return;
    }
    m_form->addRow(uiTexts().label(labelText, this), edit);
}

void LibraryObjectForm::addValueRow(int value, int labelText, double minimum, double initial, QLabel* unit)
{
    addValueRow(value, uiTexts().label(labelText, this), minimum, initial, unit);
}

void LibraryObjectForm::addValueRow(int value, QLabel* label, double minimum, double initial, QLabel* unit)
{
    auto* edit = new NumberEdit(this);
    edit->setObjectName(QStringLiteral("value%1").arg(value));
    // Set before the range: a spin box rounds its limits to its decimals, and with Qt's default of
    // two a minimum of 0.001 would become 0.
    edit->setDecimals(4);
    edit->setRange(minimum, kLargestShownValue);
    edit->setValue(initial);
    m_values[size_t(value)] = edit;
    if (unit) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(unit);
        m_form->addRow(label, row);
    } else {
        m_form->addRow(label, edit);
    }
}

QLabel* LibraryObjectForm::lengthUnitLabel(const QString& objectName)
{
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    // Remembered so that run can write the library's unit into each of them at every showing;
    // until then the label is empty.
    m_lengthUnits.push_back(label);
    return label;
}

void LibraryObjectForm::addChoiceRow(int value, int labelText, const std::vector<int>& itemTexts)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("value%1").arg(value));
    // Each callback knows its item's position. The first call finds no such item and adds it; a
    // later call rewrites the text in place, which keeps the user's choice. The QPointer turns
    // null if the box is deleted, so a late call does nothing.
    for (int text : itemTexts)
        uiTexts().other([box = QPointer<QComboBox>(box), text, item = box->count()](const UiTexts& t) {
            if (box && item < box->count())
                box->setItemText(item, t(text));
            else if (box)
                box->addItem(t(text));
        });
    box->setCurrentIndex(0);
    m_choices[size_t(value)] = box;
    m_form->addRow(uiTexts().label(labelText, this), box);
}

void LibraryObjectForm::addCheckRow(int value, int captionText, bool ticked)
{
    auto* box = uiTexts().caption(new QCheckBox(this), captionText);
    box->setObjectName(QStringLiteral("value%1").arg(value));
    box->setChecked(ticked);
    m_checks[size_t(value)] = box;
    m_form->addRow(QString(), box);
}

void LibraryObjectForm::addPage(int captionText)
{
    // The tab widget is made with the first page. A form that adds no page stays a single column,
    // and the tests of m_pages elsewhere tell the two layouts apart.
    if (!m_pages) {
        m_pages = new QTabWidget(this);
        m_pages->setObjectName(QStringLiteral("pc1"));
    }
    auto* page = new QWidget(m_pages);
    // From here on the add-row methods put their rows on this page, because they all write to
    // m_form.
    m_form = new QFormLayout(page);
    m_pages->addTab(page, QString());
    uiTexts().tab(m_pages, page, captionText);
}

void LibraryObjectForm::addStatusAndDates()
{
    // In a form with tabs the status gets a page of its own, remembered by its widget because
    // showStatusAndDates hides it for objects not yet stored. Without tabs the rows join the
    // single column.
    if (m_pages) {
        addPage(1283);
        m_statusPage = m_pages->widget(m_pages->count() - 1);
    }
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("statusCB"));
    uiTexts().items(m_status, { 1280, 1281, 1282 });
    // Connected after the items are in, so filling the list does not reach statusChanged while the
    // constructor is still running.
    connect(m_status, &QComboBox::currentIndexChanged, this, [this](int index) {
        enableAlternative(index);
        statusChanged(index);
    });
    m_form->addRow(uiTexts().label(5262, this), m_status);
    // Reads the category at this moment, so a kind must set it before calling this method;
    // otherwise m_altSymbol stays null and the form treats the kind as having no alternative.
    if (m_altCategory != 0) {
        m_altSymbol = new QLineEdit(this);
        m_altSymbol->setObjectName(QStringLiteral("altSymbol"));
        m_altSymbol->setMaxLength(kAlternativeNameLength);
        m_altClick = new QPushButton(QStringLiteral("..."), this);
        m_altClick->setObjectName(QStringLiteral("altClick"));
        m_altClick->setAutoDefault(false);
        connect(m_altClick, &QPushButton::clicked, this, [this] { altClickClick(); });
        auto* row = new QHBoxLayout;
        row->addWidget(m_altSymbol);
        row->addWidget(m_altClick);
        m_form->addRow(uiTexts().label(kAlternativeLabelText, this), row);
    }
    m_created = new QLabel(this);
    m_created->setObjectName(QStringLiteral("created"));
    m_modified = new QLabel(this);
    m_modified->setObjectName(QStringLiteral("modified"));
    if (m_pages) {
        addPage(1284);
        m_datesPage = m_pages->widget(m_pages->count() - 1);
    }
    m_form->addRow(uiTexts().label(5263, this), m_created);
    m_form->addRow(uiTexts().label(5264, this), m_modified);
}

void LibraryObjectForm::showStatusAndDates(bool shown)
{
    // Needs a form with pages, which run tests first. A hidden tab keeps its controls and their
    // values, so takeFields still reads the status from it.
    m_pages->setTabVisible(m_pages->indexOf(m_statusPage), shown);
    m_pages->setTabVisible(m_pages->indexOf(m_datesPage), shown);
}

void LibraryObjectForm::finishLayout()
{
    auto* layout = new QVBoxLayout(this);
    if (m_pages)
        layout->addWidget(m_pages);
    else
        layout->addLayout(m_form);
    layout->addLayout(buttonRow());
    // The snapshot that showFields restores for a new object. It has to be taken last, when each
    // row exists and holds its initial value.
    m_builtFields = currentFields();
}

LibraryObjectForm::BuiltFields LibraryObjectForm::currentFields() const
{
    BuiltFields fields;
    for (size_t f = 0; f < m_texts.size(); ++f)
        fields.texts.push_back(fieldText(int(f)));
    // Each value gets an entry in all three lists, with 0, -1 or false where it has no such
    // control, so that the positions keep matching the field numbers.
    for (size_t v = 0; v < m_values.size(); ++v) {
        fields.numbers.push_back(m_values[v] ? m_values[v]->value() : 0.0);
        fields.choices.push_back(m_choices[v] ? m_choices[v]->currentIndex() : -1);
        fields.ticks.push_back(m_checks[v] && m_checks[v]->isChecked());
    }
    return fields;
}

void LibraryObjectForm::showFields(const BuiltFields& fields)
{
    // Fills in the same controls currentFields read. Changing them sends their signals, so the
    // handlers of a kind must cope with being called before the dialog is visible.
    for (size_t f = 0; f < m_texts.size() && f < fields.texts.size(); ++f)
        setFieldText(int(f), fields.texts[f]);
    for (size_t v = 0; v < m_values.size() && v < fields.numbers.size(); ++v) {
        if (m_values[v])
            m_values[v]->setValue(fields.numbers[v]);
        if (m_choices[v])
            m_choices[v]->setCurrentIndex(fields.choices[v]);
        if (m_checks[v])
            m_checks[v]->setChecked(fields.ticks[v]);
    }
}

size_t LibraryObjectForm::shownSlot() const
{
    // Slot 0 is the base language. It also serves kinds without translations and a language
    // setting outside the available slots, so the result can be used as an index without a further
    // test.
    if (!m_kind->translated || symbib_useTranslation < 0 || symbib_useTranslation >= symbib_translation_slots)
        return 0;
    return size_t(symbib_useTranslation);
}

QString LibraryObjectForm::fieldText(int field) const
{
    // A field without a control gives null here; both casts then fail and the text is empty.
    QWidget* w = m_texts[size_t(field)];
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    return QString();
}

void LibraryObjectForm::setFieldText(int field, const QString& text)
{
    QWidget* w = m_texts[size_t(field)];
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->setPlainText(text);
}

void LibraryObjectForm::fillFields(const symbibObjectRecord& record)
{
    const size_t slot = shownSlot();
    for (size_t f = 0; f < m_texts.size(); ++f) {
        // The name alone shows the base language's text when the shown language has none.
        QString text = record.texts[f][slot];
        // For example, a name held only in slot 0 is shown while slot 2 is in use, but a missing
        // description stays empty so that it is seen to lack a translation.
        if (int(f) == m_kind->keyField && text.isEmpty())
            text = record.texts[f][0];
        setFieldText(int(f), text);
    }
    for (size_t v = 0; v < m_values.size(); ++v) {
        // The choice box shows a position, not the stored number, so the value is translated here
        // and translated back in takeFields. A value without any control is left alone.
        if (m_choices[v])
            m_choices[v]->setCurrentIndex(symbib_choice_item(m_kind->values[v], record.values[v]));
        else if (m_checks[v])
            m_checks[v]->setChecked(record.values[v] == m_kind->values[v].ticked);
        else if (m_values[v])
            m_values[v]->setValue(shownValue(record.values[v]));
    }
}

bool LibraryObjectForm::run(symbibObjectRecord& record, LibraryObjectMode mode)
{
    m_language = programSettings().languageIndex;
    applyButtonTexts();
    // The dialog works on its own copy. The caller's record is written after OK alone, so Cancel
    // leaves it as it was.
    m_record = record;
    // A new object takes the constructor's values if its kind asks for that; otherwise the fields
    // keep what they hold, which can be the contents of the last showing.
    if (mode != LibraryObjectMode::New)
        fillFields(record);
    else if (newStartsFromDefaults())
        showFields(m_builtFields);
    // Kept for symbib_object_check, which gets both the old status and the one chosen.
    m_statusBefore = record.status;
    // A status outside 0 to 2 is shown as 0, and OK then stores 0.
    m_status->setCurrentIndex(record.status >= 0 && record.status <= 2 ? int(record.status) : 0);
    if (m_altSymbol)
        m_altSymbol->setText(record.alternativ >= 1
                ? symbib_get_objekt_name(programSettings().computerSetting.showSID, record.alternativ)
                : QString());
    // Called directly because setting the box to the index it already has sends no signal, and the
    // fields would keep the state of the object shown before.
    enableAlternative(m_status->currentIndex());
    statusChanged(m_status->currentIndex());
    const int title = mode == LibraryObjectMode::New ? newTitleText()
        : mode == LibraryObjectMode::Paste           ? 1201
                                                     : 1202;
    setWindowTitle(lang_get_text_params(title, m_language, lang_get_text(m_kind->nameTextNr, m_language)));
    const bool stored = mode == LibraryObjectMode::Edit;
    m_created->setText(stored ? library_date_text(record.created) : QString());
    m_modified->setText(stored ? library_date_text(record.modified) : QString());
    const QString unit = library_length_unit_name(1);
    // Done at each showing, since the library and with it the unit can differ from the last time.
    for (QLabel* label : m_lengthUnits)
        label->setText(unit);
    for (QLabel* mark : m_translationMarks)
        show_translation_mark(mark, TranslatedIn::Library);
    if (m_pages) {
        // A new or pasted object has no status or dates yet: their pages show for a stored one.
        showStatusAndDates(stored);
        m_pages->setCurrentIndex(stored ? m_editPage : 0);
    }
    // Despite its name this comes before the window appears, with the fields, title and dates
    // already in place, so a kind can overrule any of them.
    afterShow(record, mode);
    // The cursor stands in the first field (the name, for most kinds), so that typing fills it.
    if (m_firstField && m_firstField->isVisibleTo(this))
        m_firstField->setFocus();
    // okClick closes with 1 once all checks have passed; any other result counts as cancelled.
    if (showCentred() != 1)
        return false;
    record = m_record;
    return true;
}

bool LibraryObjectForm::takeFields()
{
    const size_t slot = shownSlot();
    for (size_t f = 0; f < m_texts.size(); ++f) {
        // Names placed outside the translations go to slot 0, the rest to the language shown; the
        // texts in the other languages remain as they came with the record.
        const size_t k = m_kind->texts[f].place == symbibTextPlace::Name ? 0 : slot;
        m_record.texts[f][k] = fieldText(int(f));
        // Lookups by name, the duplicate test and the imports read the base language's name: a
        // name typed in another language stands there too while the base has none.
        if (int(f) == m_kind->keyField && k != 0 && m_record.texts[f][0].trimmed().isEmpty())
            m_record.texts[f][0] = m_record.texts[f][k];
    }
    for (size_t v = 0; v < m_values.size(); ++v) {
        if (m_choices[v]) {
            // Turns the position in the list back into the stored number, the reverse of
            // symbib_choice_item in fillFields.
            m_record.values[v] = symbib_choice_value(m_kind->values[v], m_choices[v]->currentIndex());
            continue;
        }
        if (m_checks[v]) {
            const int ticked = m_kind->values[v].ticked;
            // Some kinds store a tick as 1, others as 0. With ticked = 0 a ticked box gives 0 and
            // an empty one 1 - 0 = 1.
            m_record.values[v] = m_checks[v]->isChecked() ? ticked : 1 - ticked;
            continue;
        }
        // A kept number is no field: the record keeps what it was shown with.
        if (!m_values[v])
            continue;
        // Scales the typed number into the record and returns an error number, or 0 when it fits.
        // A failure leaves m_record partly updated, which does no harm: the caller's record is
        // untouched and the next OK reads every field again.
        if (const int error
            = symbib_scale_value(m_kind->values[v], m_values[v]->value(), m_record.values[v])) {
            errorMsg().visa(error);
            return false;
        }
    }
    m_record.status = m_status->currentIndex();
    return true;
}

void LibraryObjectForm::okClick()
{
    if (!takeFields())
        return;
    // Works on m_record and may change it, so it has to run after takeFields and before the texts
    // are compared with the fields below.
    const symbibObjectCheck check = symbib_object_check(1, m_record, int(shownSlot()), m_statusBefore);
    // The check trims the texts; the fields show what will be stored.
    for (size_t f = 0; f < m_texts.size(); ++f) {
        const size_t k = m_kind->texts[f].place == symbibTextPlace::Name ? 0 : shownSlot();
        // Written only when different, because setting the text moves the cursor.
        if (fieldText(int(f)) != m_record.texts[f][k])
            setFieldText(int(f), m_record.texts[f][k]);
    }
    if (check.error != 0) {
        // Errors about the key name its field's label and what was typed.
        const size_t key = size_t(m_kind->keyField);
        errorMsg().text1 = lang_get_text(m_textLabels[key], m_language);
        errorMsg().text2 = fieldText(int(key));
        errorMsg().visa(check.error);
        return;
    }
    // The alternative is tested first, and kindCheck is skipped if it fails, so the user is not
    // given errors of both at once.
    if (!takeAlternativeField() || !kindCheck())
        return;
    // Asked last, when nothing else stands in the way of closing. Any answer but 1 returns to the
    // dialog with the fields as they are.
    if (check.question != 0) {
        eMessage().questionNr = check.question;
        eMessage().visashowmodal();
        if (eMessage().svar != 1)
            return;
    }
    done(1);
}

void LibraryObjectForm::enableAlternative(int status)
{
    if (!m_altSymbol)
        return;
    m_altSymbol->setEnabled(alternativeAllowed(status));
    m_altClick->setEnabled(alternativeAllowed(status));
}

bool LibraryObjectForm::takeAlternativeField()
{
    // A kind without an alternative keeps what its header holds.
    if (!m_altSymbol)
        return true;
    // Cleared before anything else: with a status that allows no alternative, or an empty field,
    // OK removes a reference the object had.
    m_record.alternativ = 0;
    m_altSymbol->setText(m_altSymbol->text().trimmed());
    if (!alternativeAllowed(m_status->currentIndex()) || m_altSymbol->text().isEmpty())
        return true;
    // The lookup is made with the name in capitals, and the field shows it that way too, also when
    // it is then refused.
    m_altSymbol->setText(m_altSymbol->text().toUpper());
    const QString name = m_altSymbol->text();
    const qint32 found = symbib_find_objekt_by_name(1, name, m_kind->typ);
    if (found <= 0) {
        errorMsg().visa(kAlternativeUnknownError);
        return false;
    }
    // Compares with the base language's name, which takeFields has just filled in, so an object
    // renamed in this showing is compared by its new name.
    if (name == m_record.texts[size_t(m_kind->keyField)][0]) {
        errorMsg().visa(kAlternativeIsItselfError);
        return false;
    }
    m_record.alternativ = found;
    return true;
}

bool LibraryObjectForm::takeAlternative(qint32 chosen)
{
    const QString name = symbib_get_objekt_name_of_typ(1, chosen, m_kind->typ, 0);
    if (name.isEmpty()) {
        errorMsg().visa(kAlternativeUnknownError);
        return false;
    }
    // Compares with the name as it now stands in the field, regardless of case, because m_record
    // is not brought up to date until OK.
    if (name.compare(fieldText(m_kind->keyField).trimmed(), Qt::CaseInsensitive) == 0) {
        errorMsg().visa(kAlternativeIsItselfError);
        return false;
    }
    // Writes the name alone. The object number is looked up from it when OK is pressed, so a
    // picked and a typed alternative go the same way.
    if (m_altSymbol)
        m_altSymbol->setText(name);
    return true;
}

void LibraryObjectForm::altClickClick()
{
    if (!m_altSymbol)
        return;
    const QString name = m_altSymbol->text().trimmed().toUpper();
    m_altSymbol->setText(name);
    // An unknown name gives 0, and the search opens without a preselected object.
    const qint32 preselected
        = name.isEmpty() ? 0 : std::max(0, symbib_find_objekt_by_name(1, name, m_kind->typ));
    // Makes the search build its lists anew, so that objects added or renamed since the last
    // search are found.
    searchSymbib_invalidate_lists();
    TsearchSymbib& search = searchSymbib();
    if (search.pick(m_altCategory, preselected) == 1 && search.bibID > 0)
        takeAlternative(search.bibID);
}

namespace
{

std::map<qint32, std::unique_ptr<LibraryObjectForm>>& forms()
{
    // Made at the first use and kept until destroyLibraryObjectForms, so each kind has one dialog
    // that is reused with its contents.
    static std::map<qint32, std::unique_ptr<LibraryObjectForm>> held;
    return held;
}

std::unique_ptr<LibraryObjectForm> makeForm(qint32 typ)
{
    switch (typ) {
    case symbibTyp_company:
        return std::make_unique<TeditForetag>();
    case symbibTyp_currency:
        return std::make_unique<TeditValuta>();
    case symbibTyp_componentGroup:
        return std::make_unique<TeditKompGroup>();
    case symbibTyp_unit:
        return std::make_unique<TeditEnhet>();
    case symbibTyp_pageFormat:
        return std::make_unique<TeditPFormat>();
    case symbibTyp_dinRail:
        return std::make_unique<TskenaEgenskaper>();
    case symbibTyp_cableDuct:
        return std::make_unique<TkanalEgenskaper>();
    case symbibTyp_engraving:
        return std::make_unique<TgravyrEgenskaper>();
    default:
        return nullptr;
    }
}

} // namespace

LibraryObjectForm* library_object_form(qint32 typ)
{
    // An object type without a dialog here gets a null entry, and null is returned each time it is
    // asked for.
    std::unique_ptr<LibraryObjectForm>& form = forms()[typ];
    if (!form)
        form = makeForm(typ);
    return form.get();
}

void destroyLibraryObjectForms()
{
    // Deletes the dialogs, so pointers from library_object_form must not be kept across this call;
    // the next request makes a new one.
    forms().clear();
    destroyTypeObjectForms();
    destroyEditSymLayoutU();
    destroyComponentForms();
    destroyComponentTableForm();
    destroyCompEditingForm();
    destroyPictureForm();
}

symbibObjectDialog library_object_dialog(qint32 typ, LibraryObjectMode mode)
{
    // The dialog is looked up when the function is called, not when it is made, so it stays usable
    // after the dialogs were destroyed. A type without a dialog gives false, the same as Cancel.
    return [typ, mode](symbibObjectRecord& record) {
        LibraryObjectForm* form = library_object_form(typ);
        return form && form->run(record, mode);
    };
}
