// The list page properties dialog: its layout, filling from the page row, the page number
// buttons and the checks and store of OK.
#include "ui/pages/list_page_properties_form.h"

#include "lists/lista_sort.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/page_numbers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/text_helpers.h"
#include "model/time_stamps.h"
#include "model/project_settings.h"
#include "model/translation_slots.h"
#include "ui/dialog_keys.h"
#include "ui/main_window_widget.h"
#include "ui/pages/page_header_row.h"
#include "ui/pages/page_number_row.h"
#include "ui/projectsetup/designation_combos.h"
#include "ui/translation_mark.h"
#include "ui/ui_text_table.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The language index is read on each call, so texts fetched in FormShow follow the program
// language in force at that moment.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The names of a list type's sort keys: `count` texts from `first`, key n being text
// first + n - 1, and, where `inOrder` is given, one more key after them with that text (the key
// that orders designations with their numbers by value).
struct SortKeyTexts {
    int type;
    int first;
    int count;
    int inOrder = 0;
};

// Finds the sort key texts by list type. Type 12 gives texts 1720 to 1730 as keys 1 to 11, then
// text 14853 as key 12. A type that is not in the table gets a count of 0, which leaves a sort box
// with its first item alone.
SortKeyTexts sortKeyTexts(int type)
{
    // Types 74 and 75 share texts 1745 to 1749, which also lie inside the range of type 13, so
    // rewording one of them changes several lists.
    static const SortKeyTexts kKeys[] = { { 10, 1690, 8 }, { 11, 1700, 15 }, { 12, 1720, 11, 14853 },
        { 13, 1740, 12 }, { 14, 1870, 7 }, { 15, 1770, 5 }, { 16, 1780, 13, 14852 }, { 17, 1800, 4 },
        { 18, 1810, 9 }, { 19, 1830, 6 }, { 70, 1840, 5 }, { 71, 1850, 4 }, { 72, 1860, 5 }, { 73, 1760, 7 },
        { 74, 1745, 5 }, { 75, 1745, 5 } };
    // The extra key's number follows from the count in the table: 11 named cable keys make it 12,
    // and 13 named terminal keys make it 14. Adding a named key to either type means moving the
    // constant too, since page rows store these numbers.
    static_assert(kListaSortKeyCablesInOrder == 11 + 1 && kListaSortKeyTerminalsInOrder == 13 + 1,
        "the key after a list type's named keys");
    for (const SortKeyTexts& k : kKeys) {
        if (k.type == type)
            return k;
    }
    return { type, 0, 0 };
}

// An invalid time gives an empty text, so a date that was never set shows as a blank field.
QString dateTimeText(const QDateTime& at)
{
    return at.isValid() ? date_text(at) + QLatin1Char(' ') + at.time().toString(QStringLiteral("HH:mm"))
                        : QString();
}

QLineEdit* dateField(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setMaxLength(50);
    return edit;
}

} // namespace

// Creates the widgets and connections but loads no page data. The opener sets pageFilID and, with
// listTyp filled by fillListTypes, calls FormShow; on an empty listTyp no type could be selected
// and okClick would refuse with message 347.
TlistaEgenskaper::TlistaEgenskaper(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("listaEgenskaper"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("pc1"));
    auto* page = new QWidget(tabs);
    auto* form = new QFormLayout(page);

    installation = new_designation_combo(page, "installation", DesignationKind::Installation);
    location = new_designation_combo(page, "location", DesignationKind::Location);
    funcCombo = new_designation_combo(page, "funcCombo", DesignationKind::Function);
    form->addRow(uiTexts().label(1104, this), designation_sign_row(page, A1, "A1", installation));
    form->addRow(uiTexts().label(1105, this), designation_sign_row(page, A2, "A2", location));
    form->addRow(uiTexts().label(1106, this), designation_sign_row(page, A3, "A3", funcCombo));

    listTyp = new QComboBox(page);
    listTyp->setObjectName(QStringLiteral("listTyp"));
    // Keeps list_typ in step with the box, because bb0Click hands it to the header picker while
    // the dialog is still open.
    connect(listTyp, &QComboBox::currentIndexChanged, this, [this](int i) { list_typ = listTypeOfItem(i); });
    form->addRow(uiTexts().label(1681, this), listTyp);

    sidStart = new QSpinBox(page);
    sidStart->setObjectName(QStringLiteral("sidStart"));
    sidStart->setRange(0, 99999999);
    const PageNumberRow numberRow = make_page_number_row(page, sidStart, uiTexts());
    nastaLediga = numberRow.nastaLediga;
    sistaID = numberRow.sistaID;
    connect(nastaLediga, &QToolButton::clicked, this, [this] { nastaLedigaClick(); });
    connect(sistaID, &QToolButton::clicked, this, [this] { sistaIDClick(); });
    form->addRow(uiTexts().label(1205, this), numberRow.layout);

    const PageHeaderRow headRow = make_page_header_row(page, uiTexts());
    ph_bibIDcap = headRow.ph_bibIDcap;
    bb0 = headRow.bb0;
    bb1 = headRow.bb1;
    connect(bb0, &QToolButton::clicked, this, [this] { bb0Click(); });
    connect(bb1, &QToolButton::clicked, this, [this] { setHead(0); });
    form->addRow(uiTexts().label(1684, this), headRow.layout);

    for (size_t k = 0; k < sortBox.size(); ++k) {
        sortBox[k] = new QComboBox(page);
        sortBox[k]->setObjectName(QStringLiteral("sortBox%1").arg(k + 1));
        sortBox[k]->setMaxVisibleItems(15);
        if (k == 0)
            form->addRow(uiTexts().label(1682, this), sortBox[k]);
        else
            form->addRow(QString(), sortBox[k]);
    }

    description1 = new QLineEdit(page);
    description1->setObjectName(QStringLiteral("description1"));
    description2 = new QLineEdit(page);
    description2->setObjectName(QStringLiteral("description2"));
    // The descriptions and the own texts are kept per translation language.
    sh_t1 = new_translation_mark(page, "sh_t1");
    sh_t2 = new_translation_mark(page, "sh_t2");
    sh_t3 = new_translation_mark(tabs, "sh_t3");
    form->addRow(uiTexts().label(1675, this), translation_marked_row(description1, sh_t1));
    form->addRow(uiTexts().label(1676, this), translation_marked_row(description2, sh_t2));

    created = dateField(page, "created");
    modified = dateField(page, "modified");
    generated = dateField(page, "generated");
    form->addRow(uiTexts().label(1683, this), created);
    form->addRow(uiTexts().label(1286, this), modified);
    form->addRow(uiTexts().label(1679, this), generated);
    tabs->addTab(page, QString());
    uiTexts().tab(tabs, page, 1680);

    egnaTexter = new QStandardItemModel(kPageOwnTexts, 1, this);
    uiTexts().other(
        [this](const UiTexts& t) { egnaTexter->setHorizontalHeaderLabels({ t(2074).trimmed() }); });
    for (int k = 0; k < kPageOwnTexts; ++k)
        egnaTexter->setVerticalHeaderItem(k, new QStandardItem(QString::number(k + 1)));
    m_texts = new QTableView(tabs);
    m_texts->setObjectName(QStringLiteral("egnaTexter"));
    m_texts->setModel(egnaTexter);
    m_texts->horizontalHeader()->setStretchLastSection(true);
    // Enter inside the table confirms the dialog, as it can't be left to the cell alone to pass
    // the key on.
    ok_on_enter_in_cells(m_texts, [this] { okClick(); });
    QWidget* texts = translation_marked_grid(tabs, m_texts, sh_t3);
    tabs->addTab(texts, QString());
    uiTexts().tab(tabs, texts, 2073);

    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs);
    column->addLayout(buttonRow());
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    helpContext = 260;
}

// Types 20 to 69 have no item, hence the two ranges: item 9 is type 19 and item 10 is type 70. An
// index of -1, which the combo box reports when nothing is selected, gives 0.
int TlistaEgenskaper::listTypeOfItem(int index)
{
    if (index >= 0 && index <= 9)
        return 10 + index;
    if (index >= 10 && index <= 15)
        return 60 + index;
    return 0;
}

// The inverse of listTypeOfItem; both must change together. Type 72 gives item 12, and a type
// without an item gives -1, which clears the combo box's selection.
int TlistaEgenskaper::itemOfListType(int type)
{
    if (type >= 10 && type <= 19)
        return type - 10;
    if (type >= 70 && type <= 75)
        return type - 60;
    return -1;
}

void TlistaEgenskaper::fillListTypes()
{
    // Clearing the box and adding its first item both change the current index. Unblocked, those
    // signals would overwrite list_typ with 0 and then 10. Filling leaves the first item current,
    // so the page's own type has to be selected afterwards, as FormShow does.
    const QSignalBlocker block(listTyp);
    listTyp->clear();
    for (int i = 0; i <= 15; ++i)
        listTyp->addItem(page_type_name(listTypeOfItem(i)));
}

// Loads the page row into the fields and then keeps the values that okClick compares against. When
// the row is refused, the fields and the kept values still belong to the page shown before.
bool TlistaEgenskaper::FormShow()
{
    sortNeed = false;
    const pageSummary page = get_pageSummary(pageFilID);
    if (pageFilID < 1 || !page.aktiv)
        return false;
    const int slot = projectTranslationSlot();
    show_designation_sign(A1, DesignationSign::Installation);
    show_designation_sign(A2, DesignationSign::Location);
    show_designation_sign(A3, DesignationSign::Function);
    installation->setCurrentText(get_instSummary_name(page.inst_Ref));
    location->setCurrentText(get_locSummary_name(page.loc_Ref));
    funcCombo->setCurrentText(get_funcSummary_name(page.func_Ref));
    sidStart->setValue(page.sidnummer);
    setHead(page.header_bibID);
    // Set directly as well, since the combo box sends no signal when the page's type is already
    // its current item.
    list_typ = page.typ;
    listTyp->setCurrentIndex(itemOfListType(page.typ));
    // Item n of a sort box is the list type's key n; the stored key is the item's index.
    const std::array<int, 4> sorts
        = { page.lista_Sort_1, page.lista_Sort_2, page.lista_Sort_3, page.lista_Sort_4 };
    const SortKeyTexts keys = sortKeyTexts(page.typ);
    for (size_t k = 0; k < sortBox.size(); ++k) {
        sortBox[k]->clear();
        sortBox[k]->addItem(text(1689));
        for (int n = 0; n < keys.count; ++n)
            sortBox[k]->addItem(text(keys.first + n));
        if (keys.inOrder > 0)
            sortBox[k]->addItem(text(keys.inOrder));
        // A stored key beyond the box's items falls back to item 0. Type 17 has four keys and so
        // five items, 0 to 4; a stored 7 shows as item 0.
        sortBox[k]->setCurrentIndex(sorts[k] >= 0 && sorts[k] < sortBox[k]->count() ? sorts[k] : 0);
    }
    for (QLabel* mark : { sh_t1, sh_t2, sh_t3 })
        show_translation_mark(mark, TranslatedIn::Project);
    description1->setText(page.beskrivning1[size_t(slot)]);
    description2->setText(page.beskrivning2[size_t(slot)]);
    // The model owns its items and deletes the old one when setItem replaces it.
    for (int k = 0; k < kPageOwnTexts; ++k)
        egnaTexter->setItem(k, 0, new QStandardItem(page.sidTexter[size_t(k)][size_t(slot)]));
    created->setText(dateTimeText(page.created));
    modified->setText(dateTimeText(page.modified));
    generated->setText(dateTimeText(page.list_created));
    m_inst = page.inst_Ref;
    m_loc = page.loc_Ref;
    m_func = page.func_Ref;
    m_type = page.typ;
    // Taken after setHead and from ph_bibID, not from the row, so that okClick compares two values
    // that both came from show_page_header.
    m_head = ph_bibID;
    // These are the stored keys, not the indexes shown. A key that fell back to item 0 therefore
    // counts as changed at OK and asks for a new sort even if the user touched nothing.
    m_sort = sorts;
    return true;
}

// The one place that changes ph_bibID, so the id and the caption beside it stay in step. The id
// kept is the one show_page_header returns; 0 means no header.
void TlistaEgenskaper::setHead(int bibID)
{
    ph_bibID = show_page_header(ph_bibIDcap, bibID);
}

// The header changes only when the picker reports a choice; otherwise the present one stays.
void TlistaEgenskaper::bb0Click()
{
    qint32 picked = 0;
    if (pick_page_header(list_typ, ph_bibID, picked))
        setHead(picked);
}

void TlistaEgenskaper::designationRefs(int& inst, int& loc, int& fn) const
{
    designation_combo_refs(installation, location, funcCombo, inst, loc, fn);
}

// Differs from sistaIDClick only in the first argument to proposed_page_number. The designations
// are read from the boxes as they stand now, not from the stored page, and the number field is
// left alone when no number is proposed. A proposal above 99999999 is cut to that limit.
void TlistaEgenskaper::nastaLedigaClick()
{
    int inst = 0, loc = 0, fn = 0;
    designationRefs(inst, loc, fn);
    qint32 number = 0;
    if (proposed_page_number(false, inst, loc, fn, number))
        sidStart->setValue(std::min(number, sidStart->maximum()));
}

void TlistaEgenskaper::sistaIDClick()
{
    int inst = 0, loc = 0, fn = 0;
    designationRefs(inst, loc, fn);
    qint32 number = 0;
    if (proposed_page_number(true, inst, loc, fn, number))
        sidStart->setValue(std::min(number, sidStart->maximum()));
}

// Works in three stages: all checks, then creating new designations, then writing the row. Each
// refusal shows a message and returns with the dialog open and nothing stored. The two result
// flags are meant to be read only after the dialog has closed with 1, because skapaNeed can
// already be set when the header check refuses.
void TlistaEgenskaper::okClick()
{
    const qint32 number = sidStart->value();
    const QString names[3] = { installation->currentText().trimmed(), location->currentText().trimmed(),
        funcCombo->currentText().trimmed() };
    // A reference of 0 means either an empty box or a name not known yet; the names are kept
    // beside the references to tell the two apart.
    int inst = 0, loc = 0, fn = 0;
    designationRefs(inst, loc, fn);
    // A name that is not a designation yet is created only once every check has passed, so a
    // refused OK leaves no stray designation behind.
    const bool allKnown = (names[0].isEmpty() || inst > 0) && (names[1].isEmpty() || loc > 0)
        && (names[2].isEmpty() || fn > 0);
    const int type = listTypeOfItem(listTyp->currentIndex());
    if (type == 0) {
        errorMsg().visa(347);
        return;
    }
    sortNeed = false;
    skapaNeed = false;
    // A designation about to be created has no pages yet, so only known ones can collide.
    if (allKnown && find_page_by_sidnummer(inst, loc, fn, number, pageFilID) > 0) {
        errorMsg().visa(26);
        return;
    }
    // A changed designation or type means a new list, and the place must not already hold a list
    // of that type. For example, moving a type 12 list to a designation that has one is refused
    // with message 41. The check isn't told which page is being edited, so it runs only after a
    // change; otherwise the page could be found as its own duplicate.
    if (!allKnown || inst != m_inst || loc != m_loc || fn != m_func || type != m_type) {
        if (allKnown && exists_page_of_typ(inst, loc, fn, type)) {
            errorMsg().text1 = page_type_name(type);
            errorMsg().visa(41);
            return;
        }
        skapaNeed = true;
    }
    // The header must still exist and belong to the chosen type. This catches a type changed after
    // the header was picked: a header of type 11 on a list now set to type 12 is refused with
    // message 222.
    if (ph_bibID > 0) {
        qint32 headType = 0;
        QString headName;
        ritHuvud_get_name(1, ph_bibID, headType, headName);
        if (headName.isEmpty() || headType != type) {
            errorMsg().text1 = listTyp->currentText();
            errorMsg().text2 = headName;
            errorMsg().visa(222);
            return;
        }
    }
    if (ph_bibID != m_head)
        skapaNeed = true;

    // From here on nothing refuses, so designations can be created. An empty name stays 0 and
    // creates nothing.
    if (inst == 0 && !names[0].isEmpty())
        inst = create_installation_by_name(names[0]);
    if (loc == 0 && !names[1].isEmpty())
        loc = create_location_by_name(names[1]);
    if (fn == 0 && !names[2].isEmpty())
        fn = create_function_by_name(names[2]);
    // The row is read again and only the dialog's fields are replaced, which keeps its other
    // values and the texts in the other translation slots.
    pageSummary page = get_pageSummary(pageFilID);
    // Compares with the row as stored now, whereas the earlier test used the type seen at
    // FormShow.
    if (page.typ != type) {
        page.lista_Antal = 0;
        skapaNeed = true;
    }
    list_typ = type;
    const int slot = projectTranslationSlot();
    page.inst_Ref = inst;
    page.loc_Ref = loc;
    page.func_Ref = fn;
    page.sidnummer = number;
    page.header_bibID = ph_bibID;
    page.modified = QDateTime::currentDateTime();
    page.modified_anvandare_initialer = programSettings().computerSetting.anvandare_initialer;
    page.beskrivning1[size_t(slot)] = description1->text();
    page.beskrivning2[size_t(slot)] = description2->text();
    for (int k = 0; k < kPageOwnTexts; ++k) {
        // A table cell may have no item at all; it is stored as an empty text.
        const QStandardItem* item = egnaTexter->item(k, 0);
        page.sidTexter[size_t(k)][size_t(slot)] = item ? item->text().trimmed() : QString();
    }
    page.typ = type;
    const std::array<int, 4> sorts = { sortBox[0]->currentIndex(), sortBox[1]->currentIndex(),
        sortBox[2]->currentIndex(), sortBox[3]->currentIndex() };
    page.lista_Sort_1 = sorts[0];
    page.lista_Sort_2 = sorts[1];
    page.lista_Sort_3 = sorts[2];
    page.lista_Sort_4 = sorts[3];
    // Must come after the last change to skapaNeed, so that at most one flag is set. Changing the
    // first key from 2 to 3 alone sets sortNeed; with a new header as well, only skapaNeed is set.
    if (sorts != m_sort && !skapaNeed)
        sortNeed = true;
    // The row is written before the dialog closes, so whoever acts on the result finds the new
    // values in place.
    put_pageSummary(pageFilID, page, true);
    done(1);
}

void TlistaEgenskaper::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl; with Shift added, the key goes to the base class.
    const bool ctrlEnter = event->modifiers() == Qt::ControlModifier
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    // The marker goes in at the cursor and replaces any selected text. Returning here keeps the
    // base class from handling the same key press.
    if (ctrlEnter && (description1->hasFocus() || description2->hasFocus())) {
        (description1->hasFocus() ? description1 : description2)->insert(QString(kLineBreakMarker));
        return;
    }
    FormBase::keyPressEvent(event);
}

TlistaEgenskaper& listaEgenskaper()
{
    // The QPointer becomes null if the form is destroyed, so the static never holds a dangling
    // pointer.
    static QPointer<TlistaEgenskaper> form;
    return mainWindowDialog(form);
}
