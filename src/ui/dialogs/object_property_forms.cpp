// The windows of the cable, cross-reference, wire name and specification and black-box connection
// dialogs over the editor's models: each puts the model's fields on its controls, takes them back
// for OK and lets the model check and store.
#include "ui/dialogs/object_property_forms.h"

#include "editor/black_box_connection_model.h"
#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/wire_edit_spec_model.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/symbib_types.h"
#include "ui/control_names.h"
#include "ui/dialogs/search_commands.h"
#include "ui/dialogs/symbol_id_search_form.h"
#include "ui/dialogs/text_grid_table.h"
#include "ui/first_use_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/main_window_widget.h"
#include "ui/message_layout.h"
#include "ui/number_edit.h"
#include "ui/projectsetup/designation_combos.h"
#include "ui/shell/ui_language.h"
#include "ui/tab_pages.h"
#include "ui/translation_mark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// Goes from a library object kind to its text number and from there to the text in the
// user-interface language. pickInLibrary hands the result to the search window as its sorting
// text.
QString kindName(qint32 kind)
{
    return text(get_symbibObjekt_typ_name_textNr(kind));
}

// Ctrl+Enter in a one-line field that may hold line breaks inserts the line-break marker.
class LineBreakMarker : public QObject
{
public:
    using QObject::QObject;
    // Returning true swallows the key, so Ctrl+Enter does not travel on to the dialog, where Enter
    // means OK. Enter without Ctrl passes through unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
                edit->insert(QString(QChar(0x00A4)));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The filter is made a child of the field it watches, so Qt deletes it together with the field and
// nobody else has to keep it.
void allowLineBreakMarker(QLineEdit* edit)
{
    edit->installEventFilter(new LineBreakMarker(edit));
}

QPushButton* glyphButton(const QString& glyph, QWidget* parent)
{
    auto* b = new QPushButton(glyph, parent);
    b->setMaximumWidth(32);
    // Enter runs the dialog's OK, also while one of these buttons has the focus.
    b->setAutoDefault(false);
    return b;
}

// NoInsert keeps a typed designation in the edit line without adding it to the drop-down list,
// whose entries come from elsewhere.
QComboBox* designationCombo(DesignationKind kind, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    register_instLocFunc_combo(kind, combo);
    return combo;
}

// Lengths have one decimal and cannot be negative. A value of 12.34 put into the field is held as
// 12.3, and that rounded value is what storeToModel reads back.
QDoubleSpinBox* lengthEdit(QWidget* parent)
{
    auto* e = new NumberEdit(parent);
    e->setDecimals(1);
    e->setRange(0, 99999999);
    return e;
}

// The library search window as a modal picker: the picked bibID (and row in `row`), 0 when
// cancelled.
qint32 pickInLibrary(
    int category, qint32 preselected, qint32 preselectedRow, qint32 kind, qint32* row = nullptr)
{
    TsearchSymbib& search = searchSymbib();
    search.visaOK = true;
    // Written at each call, also when empty: a sorting text left by an earlier pick would
    // otherwise still apply. Cable and wire types pass kind 0 and so get no sorting text.
    search.logiksymbolTypSortering = kind > 0 ? kindName(kind) : QString();
    // A cancelled search leaves `row` untouched, which is why callers that pass it start it at 0
    // and test the returned bibID before using it.
    if (search.pick(category, preselected, preselectedRow) != 1)
        return 0;
    if (row)
        *row = search.ID;
    return search.bibID;
}

// The captions of the data and price labels of a type, in the order the models' texts follow.
void setTypeInfo(std::array<QLabel*, 13>& labels, const TypeInfoTexts& i)
{
    // The position is the contract with both dialogs: 0 to 4 are the data labels, 5 the
    // description and 6 to 12 the prices, with the converted unit price at 10 and the total at 12.
    // A change of order here must be made in their constructors as well.
    const QString values[] = { i.order, i.size, i.maker, i.supplier, i.outer, i.description, i.pack, i.price,
        i.discount, i.unitPrice, i.unitPriceConverted, i.priceDate, i.total };
    for (size_t k = 0; k < labels.size(); ++k)
        labels[k]->setText(values[k]);
    // The converted unit price is a row of its own only where a conversion took place: the
    // type's currency is not its library's default one.
    QLabel* converted = labels[10];
    // Hides the whole form row, so the caption goes with the value. The label must already stand
    // in its form layout; where its parent has another kind of layout, nothing is hidden.
    if (auto* rows = qobject_cast<QFormLayout*>(converted->parentWidget()->layout()))
        rows->setRowVisible(converted, i.convertedShown);
}

// Names the data and price labels of a type as the cable and the wire dialog know them.
void nameTypeInfo(std::array<QLabel*, 13>& labels)
{
    const char* const names[] = { "ordernummer", "storlek", "tillv", "lev", "ytter", "tech", "pack", "pris",
        "rabatt", "styckpris", "styckprisSek", "prisDatum", "totalPris" };
    for (size_t k = 0; k < labels.size(); ++k)
        labels[k]->setObjectName(QLatin1String(names[k]));
}

// A dialog that grew while it shows (the cable type's grids appear) is fitted again and moved up
// so that its buttons stay on the screen.
void keepOnScreen(QWidget& form)
{
    // A first load runs before the dialog is shown, and its place is chosen by the show call.
    // Moving it matters just for a reload while it is open.
    if (!form.isVisible())
        return;
    // The size is settled first because the frame measured below decides how far the window has to
    // move.
    form.adjustSize();
    const QScreen* screen = form.screen();
    if (!screen)
        return;
    form.move(place_within(form.frameGeometry(), screen->availableGeometry()));
}

// One holder for each dialog. The accessor functions and destroyObjectPropertyForms at the end of
// the file work on these.
FirstUseForm<TeditCrossRef> crossRefForm;
FirstUseForm<TeditCable> cableForm;
FirstUseForm<TwireEditSpec> wireForm;
FirstUseForm<TblackBoxAnslutning> blackBoxForm;

// The kinds of the arrow buttons in the order they stand: outgoing then incoming, each
// down, left, up, right.
constexpr std::array<qint32, 8> kArrowKinds { 150, 151, 152, 153, 154, 155, 156, 157 };
// Runs parallel to kArrowKinds: index 5 is kind 155 and is named "pilVanster_In". The names become
// the object names of the buttons.
constexpr std::array<const char*, 8> kArrowNames { "pilNer_Ut", "pilVanster_Ut", "pilUpp_Ut", "pilHoger_Ut",
    "pilNer_In", "pilVanster_In", "pilUpp_In", "pilHoger_In" };

// A line edit whose text is not selected when it takes the focus by the keyboard or as its
// window is shown: the caret goes after the last character, so that a typed key adds to the
// text instead of replacing it.
class NoAutoSelectEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    // QLineEdit selects its text while it handles these focus reasons, so the base call has to
    // come first and the selection is undone after it. A click with the mouse keeps the caret
    // where it was placed.
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        const Qt::FocusReason reason = event->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
            deselect();
            end(false);
        }
    }
};

} // namespace

// ---------------------------------------------------------------- cross reference

TeditCrossRef::TeditCrossRef(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TeditCrossRef"));
    helpContext = 5030;
    auto* layout = new QVBoxLayout(this);
    // The eight radio buttons share this box as their parent, which makes them exclusive across
    // both crosses: one arrow in total, not one per cross. loadFromModel can also disable them
    // together through the box.
    rk = new QGroupBox(this);
    auto* crosses = new QGridLayout(rk);
    // Each button shows the arrow its symbol draws. The names go by the side the wire comes
    // from: an outgoing arrow points away from its wire, an incoming one the other way, so
    // the incoming "down" draws its arrow up.
    const char16_t glyphs[] = { u'\u2193', u'\u2190', u'\u2191', u'\u2192' };
    for (size_t k = 0; k < arrows.size(); ++k) {
        // Outgoing arrows keep their own glyph; incoming ones are turned half round. Index 4,
        // incoming "down", gives (4 + 2) % 4 = 2, the up glyph, and index 5, incoming "left",
        // gives 3, the right glyph.
        const size_t drawn = k < 4 ? k : (k + 2) % 4;
        arrows[k] = new QRadioButton(QString(QChar(glyphs[drawn])), rk);
        arrows[k]->setObjectName(QString::fromLatin1(kArrowNames[k]));
    }
    // Two crosses of four under their captions, each button where its arrow points: up at the
    // top, left and right beside, down below.
    const auto place = [&](int family, int column) {
        const size_t base = size_t(family * 4);
        // Finds the button that draws a given direction, the reverse of the step above. For the
        // incoming cross, up is direction 2, so the index is 4 + (2 + 2) % 4 = 4, the button whose
        // glyph points up. Turning by two of four steps is its own inverse, so the same formula
        // serves both ways.
        const auto pointing = [&](size_t direction) {
            return arrows[base + (family == 0 ? direction : (direction + 2) % 4)];
        };
        auto* caption = new QLabel(rk);
        // The name carries the text number, giving L1251 for the outgoing cross and L1252 for the
        // incoming one. applyTexts reads it from there.
        caption->setObjectName(QStringLiteral("L%1").arg(1251 + family));
        caption->setAlignment(Qt::AlignCenter);
        crosses->addWidget(caption, 0, column, 1, 3);
        crosses->addWidget(pointing(2), 1, column + 1); // up
        crosses->addWidget(pointing(1), 2, column); // left
        crosses->addWidget(pointing(3), 2, column + 2); // right
        crosses->addWidget(pointing(0), 3, column + 1); // down
    };
    place(0, 0);
    place(1, 4);
    // The crosses fill columns 0 to 2 and 4 to 6. Column 3 is empty, and this width, one text
    // line's height, keeps them apart.
    crosses->setColumnMinimumWidth(3, fontMetrics().height());
    layout->addWidget(rk);
    auto* fields = new QGridLayout;
    installation = designationCombo(DesignationKind::Installation, this);
    location = designationCombo(DesignationKind::Location, this);
    symbolID = new NoAutoSelectEdit(this);
    clearSymbolID = glyphButton(QStringLiteral("X"), this);
    lastID = glyphButton(QStringLiteral("<"), this);
    nastaLediga = glyphButton(QStringLiteral("+"), this);
    sistaID = glyphButton(QStringLiteral(">"), this);
    openDB = glyphButton(QStringLiteral("..."), this);
    symBibEdit = new QLineEdit(this);
    symBibEdit->setReadOnly(true);
    openSDB = glyphButton(QStringLiteral("..."), this);
    auto* instLabel = new QLabel(this);
    auto* locLabel = new QLabel(this);
    instLabel->setObjectName(QStringLiteral("L1104"));
    locLabel->setObjectName(QStringLiteral("L1105"));
    // Captions and fields are kept together so that loadFromModel can hide the two rows completely
    // when the designations are not in use.
    m_instLocRow = { instLabel, installation, locLabel, location };
    fields->addWidget(instLabel, 0, 0);
    fields->addWidget(installation, 0, 1, 1, 5);
    fields->addWidget(locLabel, 1, 0);
    fields->addWidget(location, 1, 1, 1, 5);
    auto* idLabel = new QLabel(this);
    idLabel->setObjectName(QStringLiteral("L1253"));
    fields->addWidget(idLabel, 2, 0);
    fields->addWidget(symbolID, 2, 1);
    fields->addWidget(clearSymbolID, 2, 2);
    fields->addWidget(lastID, 2, 3);
    fields->addWidget(nastaLediga, 2, 4);
    fields->addWidget(sistaID, 2, 5);
    fields->addWidget(openDB, 2, 6);
    auto* symLabel = new QLabel(this);
    symLabel->setObjectName(QStringLiteral("L200"));
    fields->addWidget(symLabel, 3, 0);
    fields->addWidget(symBibEdit, 3, 1, 1, 5);
    fields->addWidget(openSDB, 3, 6);
    layout->addLayout(fields);
    layout->addLayout(buttonRow());

    // Runs a model action on what is on the screen now. Storing first is essential: the action
    // works on the model, and the reload after it would overwrite typed text that had not been
    // stored.
    const auto buttonAction = [this](void (TeditCrossRefModel::*action)()) {
        TeditCrossRefModel& d = editCrossRef();
        storeToModel(d);
        (d.*action)();
        loadFromModel(d);
        symbolID->setFocus();
        symbolID->end(false);
    };
    connect(clearSymbolID, &QPushButton::clicked, this,
        [=, this] { buttonAction(&TeditCrossRefModel::clearSymbolID); });
    connect(lastID, &QPushButton::clicked, this, [=, this] { buttonAction(&TeditCrossRefModel::lastID); });
    connect(nastaLediga, &QPushButton::clicked, this,
        [=, this] { buttonAction(&TeditCrossRefModel::nastaLediga); });
    connect(sistaID, &QPushButton::clicked, this,
        [=, this] { buttonAction(&TeditCrossRefModel::hamtaNastaNummer); });
    // The project's cross references in the object ID search window; a pick fills the designation.
    connect(openDB, &QPushButton::clicked, this, [this] {
        // The pick changes the controls and not the model, which gets the values at the next
        // storeToModel. A pick without an object ID empties the field and does not keep the old
        // one.
        show_modeEditSymbol(1, true, [this](const SymbolIDPick& pick) {
            installation->setCurrentText(pick.installation);
            location->setCurrentText(pick.location);
            symbolID->setText(pick.symbolIDSet ? pick.symbolID : QString());
        });
    });
    connect(openSDB, &QPushButton::clicked, this, [this] {
        TeditCrossRefModel& d = editCrossRef();
        storeToModel(d);
        // A cancelled search passes 0 on to takeLibrarySymbol. The controls are reloaded just when
        // that call returns true. Kind 150 is used whichever arrow is checked.
        if (d.takeLibrarySymbol(pickInLibrary(11, d.symbol_bibID, -1, 150)))
            loadFromModel(d);
    });
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_controls({ { installation, "installation" }, { location, "location" }, { symbolID, "symbolID" },
        { clearSymbolID, "clearSymbolID" }, { lastID, "lastID" }, { nastaLediga, "nastaLediga" },
        { sistaID, "sistaID" }, { openDB, "openDB" }, { rk, "rk" }, { symBibEdit, "symBibEdit" },
        { openSDB, "openSDB" } });
    applyTexts();
    // The registered callback holds `this`, so it must not outlive the form; the destructor takes
    // it out again under the same name.
    register_ui_language_form(QStringLiteral("TeditCrossRef"), [this](const UiTexts&) { applyTexts(); });
}

TeditCrossRef::~TeditCrossRef()
{
    // Without this a later language change would call applyTexts on a deleted form.
    unregister_ui_language_form(QStringLiteral("TeditCrossRef"));
}

void TeditCrossRef::applyTexts()
{
    applyButtonTexts();
    rk->setTitle(text(1250));
    // A caption's text number is read from its object name: "L1104" shows text 1104. A label whose
    // name starts with a capital L must therefore have a number after it, because anything else
    // converts to 0 and would show text 0.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1Char('L')))
            label->setText(text(label->objectName().mid(1).toInt()));
    // A screen reader names each arrow by its family and its glyph.
    for (size_t k = 0; k < arrows.size(); ++k)
        arrows[k]->setAccessibleName(text(k < 4 ? 1251 : 1252) + QLatin1Char(' ') + arrows[k]->text());
    const std::pair<QPushButton*, int> hints[] = { { clearSymbolID, 1254 }, { lastID, 1255 },
        { nastaLediga, 1256 }, { sistaID, 1257 }, { openDB, 1258 }, { openSDB, 1259 } };
    for (const auto& [button, nr] : hints)
        button->setToolTip(text(nr));
}

// Copies the model to the controls and puts the caret behind the object ID. It overwrites what has
// been typed, so callers in an open dialog store first.
void TeditCrossRef::loadFromModel(const TeditCrossRefModel& d)
{
    setWindowTitle(d.caption);
    helpContext = d.helpContext;
    // Hidden rows are still filled below, so storeToModel hands their values back unchanged and
    // does not blank them.
    const bool instLoc = TeditCrossRefModel::usesInstLoc();
    for (QWidget* w : m_instLocRow)
        w->setVisible(instLoc);
    installation->setCurrentText(d.installation);
    location->setCurrentText(d.location);
    symbolID->setText(d.symbolID);
    symBibEdit->setText(d.symBibEdit);
    // In an exclusive group a checked button cannot be unchecked directly. An earlier arrow gives
    // way when the loop checks the one that matches the model.
    for (size_t k = 0; k < arrows.size(); ++k)
        arrows[k]->setChecked(kArrowKinds[k] == d.checkedArrow);
    rk->setEnabled(d.arrowsEnabled);
    symbolID->setFocus();
    symbolID->end(false);
}

// The library symbol is not taken back from the controls: its field is read-only and shows what
// the model has chosen through takeLibrarySymbol.
void TeditCrossRef::storeToModel(TeditCrossRefModel& d) const
{
    d.installation = installation->currentText();
    d.location = location->currentText();
    d.symbolID = symbolID->text();
    // Stays 0 when no arrow is checked. Otherwise the index gives the kind, so index 2 stores 152.
    d.checkedArrow = 0;
    for (size_t k = 0; k < arrows.size(); ++k)
        if (arrows[k]->isChecked())
            d.checkedArrow = kArrowKinds[k];
}

void TeditCrossRef::okClick()
{
    TeditCrossRefModel& d = editCrossRef();
    storeToModel(d);
    // `visible` is true just while tryckOK runs and is cleared straight after, whether the model
    // stored or refused.
    d.visible = true;
    const bool stored = d.tryckOK(false);
    d.visible = false;
    // Reloaded on refusal as well, so that whatever the model changed during its check shows in
    // the dialog, which then stays open.
    loadFromModel(d);
    if (stored)
        done(1);
}

// ---------------------------------------------------------------- cable

TeditCable::TeditCable(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TeditCable"));
    helpContext = 5040;
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    installation = designationCombo(DesignationKind::Installation, this);
    location = designationCombo(DesignationKind::Location, this);
    kabelID = new QComboBox(this);
    kabelID->setEditable(true);
    kabelID->setInsertPolicy(QComboBox::NoInsert);
    clearSymbolID = glyphButton(QStringLiteral("X"), this);
    lastID = glyphButton(QStringLiteral("<"), this);
    nastaLediga = glyphButton(QStringLiteral("+"), this);
    sistaID = glyphButton(QStringLiteral(">"), this);
    openDB = glyphButton(QStringLiteral("..."), this);
    // `sign` is a reference to the member pointer, so A1, A2 and A3 themselves are handed to
    // designation_sign_row and not copies that are still null.
    struct DesignationRow {
        QWidget* field;
        int caption;
        QLabel*& sign;
        const char* signName;
    };
    const DesignationRow rows[]
        = { { installation, 1104, A1, "A1" }, { location, 1105, A2, "A2" }, { kabelID, 1107, A3, "A3" } };
    int r = 0;
    for (const DesignationRow& row : rows) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("L%1").arg(row.caption));
        fields->addWidget(label, r, 0);
        // The first two rows span six columns. The cable ID in row 2 takes one, which leaves
        // columns 2 to 6 free for its five buttons.
        fields->addLayout(
            designation_sign_row(this, row.sign, row.signName, row.field), r, 1, 1, r == 2 ? 1 : 6);
        ++r;
    }
    fields->addWidget(clearSymbolID, 2, 2);
    fields->addWidget(lastID, 2, 3);
    fields->addWidget(nastaLediga, 2, 4);
    fields->addWidget(sistaID, 2, 5);
    fields->addWidget(openDB, 2, 6);
    visaKabelnamn = new QCheckBox(this);
    fields->addWidget(visaKabelnamn, 3, 1, 1, 6);
    symBibEdit = new QLineEdit(this);
    symBibEdit->setReadOnly(true);
    openSDB = glyphButton(QStringLiteral("..."), this);
    cabLength = lengthEdit(this);
    enhet2 = new QLabel(this);
    kLista = new QCheckBox(this);
    beskrivning = new QLineEdit(this);
    allowLineBreakMarker(beskrivning);
    kabelnamn = new QLabel(this);
    kabeltyp = new QLabel(this);
    cabtyp = glyphButton(QStringLiteral("..."), this);
    // Grid row, text number, field and the button at its end. Row 7, the description, has no
    // button here because the translation mark takes that cell further down.
    const std::tuple<int, int, QWidget*, QWidget*> more[]
        = { { 4, 200, symBibEdit, openSDB }, { 5, 1900, cabLength, enhet2 }, { 6, 1901, kLista, nullptr },
              { 7, 1902, beskrivning, nullptr }, { 8, 1905, kabelnamn, cabtyp } };
    for (const auto& [row, nr, w, button] : more) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("L%1").arg(nr));
        fields->addWidget(label, row, 0);
        fields->addWidget(w, row, 1, 1, 5);
        if (button)
            fields->addWidget(button, row, 6);
    }
    fields->addWidget(kabeltyp, 9, 1, 1, 5);
    sh_t1 = new_translation_mark(this, "sh_t1");
    fields->addWidget(sh_t1, 7, 6);
    layout->addLayout(fields);
    pc1 = new QTabWidget(this);
    partSelekt = newGrid(this);
    partSelekt->setSelectionBehavior(QAbstractItemView::SelectRows);
    partSelekt->setSelectionMode(QAbstractItemView::SingleSelection);
    partSelekt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stGrid = newGrid(this);
    pc1->addTab(partSelekt, QString());
    pc1->addTab(stGrid, QString());
    layout->addWidget(pc1, 1);
    pc2 = new QTabWidget(this);
    auto* data = new QWidget(this);
    auto* dataLayout = new QFormLayout(data);
    auto* description = new QWidget(this);
    auto* descriptionLayout = new QVBoxLayout(description);
    auto* prices = new QWidget(this);
    auto* priceLayout = new QFormLayout(prices);
    // The labels are made before their pages are laid out and get their final parent when they are
    // added to a layout there.
    for (QLabel*& l : m_info)
        l = new QLabel(this);
    // A second name for the label at index 12, so that a change of length can update the total
    // without a full reload.
    totalPris = m_info[12];
    const int dataTexts[] = { 1907, 1908, 1909, 1910, 1911 };
    for (size_t k = 0; k < 5; ++k) {
        auto* label = new QLabel(data);
        label->setObjectName(QStringLiteral("L%1").arg(dataTexts[k]));
        dataLayout->addRow(label, m_info[k]);
    }
    m_info[5]->setWordWrap(true);
    descriptionLayout->addWidget(m_info[5]);
    const int priceTexts[] = { 1914, 1915, 1916, 1917, 1918, 1919, 1920 };
    for (size_t k = 0; k < 7; ++k) {
        auto* label = new QLabel(prices);
        label->setObjectName(QStringLiteral("L%1").arg(priceTexts[k]));
        priceLayout->addRow(label, m_info[6 + k]);
    }
    pc2->addTab(data, QString());
    pc2->addTab(description, QString());
    pc2->addTab(prices, QString());
    layout->addWidget(pc2);
    layout->addLayout(buttonRow());

    // Stores the controls, runs the action and shows the result. The action gets the current
    // entries, and typed text that has not been stored yet survives the reload.
    const auto refresh = [this](auto action) {
        TeditCableModel& d = editCable();
        storeToModel(d);
        action(d);
        loadFromModel(d);
    };
    connect(clearSymbolID, &QPushButton::clicked, this, [=, this] {
        refresh([](TeditCableModel& d) { d.clearSymbolIDClick(); });
        kabelID->setFocus();
    });
    connect(lastID, &QPushButton::clicked, this, [=, this] {
        refresh([](TeditCableModel& d) { d.lastIDClick(); });
        kabelID->setFocus();
    });
    connect(nastaLediga, &QPushButton::clicked, this,
        [=, this] { refresh([](TeditCableModel& d) { d.nastaLediga(); }); });
    connect(sistaID, &QPushButton::clicked, this,
        [=, this] { refresh([](TeditCableModel& d) { d.sistaIDhamta(); }); });
    // The project's cables in the object ID search window; a pick takes that cable.
    connect(openDB, &QPushButton::clicked, this, [=, this] {
        show_modeEditSymbol(4, true, [=, this](const SymbolIDPick& pick) {
            installation->setCurrentText(pick.installation);
            location->setCurrentText(pick.location);
            kabelID->setCurrentText(pick.symbolIDSet ? pick.symbolID : QString());
            // Has to follow the three fields, because refresh stores them before the model looks
            // the cable up.
            refresh([](TeditCableModel& d) { d.kabelNamnAndrat(true); });
            // Comes after refresh, since the reload rebuilds the conductor grid and a row selected
            // earlier would be lost.
            if (!pick.conductor.isEmpty())
                selectConductor(pick.conductor);
        });
    });
    const auto designationChanged
        = [=, this] { refresh([](TeditCableModel& d) { d.kabelNamnAndrat(true); }); };
    // A designation picked from the list or typed: the ID list and the cable follow it.
    for (QComboBox* field : { installation, location }) {
        connect(field, &QComboBox::activated, this, designationChanged);
        connect(field->lineEdit(), &QLineEdit::editingFinished, this, designationChanged);
    }
    // Here the ID itself changed, so the flag is false. A changed installation or location passes
    // true, as does a pick from the search window, which sets all three.
    connect(kabelID, &QComboBox::activated, this,
        [=, this] { refresh([](TeditCableModel& d) { d.kabelNamnAndrat(false); }); });
    connect(kabelID->lineEdit(), &QLineEdit::editingFinished, this,
        [=, this] { refresh([](TeditCableModel& d) { d.kabelNamnAndrat(false); }); });
    // Updates the total alone. A full reload would rewrite the length field while the user is
    // still typing in it.
    connect(cabLength, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        TeditCableModel& d = editCable();
        d.cabLength = v;
        d.update_total_price();
        totalPris->setText(d.info.total);
    });
    connect(cabtyp, &QPushButton::clicked, this, [=, this] {
        TeditCableModel& d = editCable();
        storeToModel(d);
        qint32 row = 0;
        const qint32 bibID = pickInLibrary(5, d.vald_kabel_bibID, d.vald_kabel_bibID_ID, 0, &row);
        // Cancelling gives bibID 0, and takeCableType is then not called, so the cable keeps its
        // type. `row` has a meaning just after an accepted pick.
        if (bibID > 0 && d.takeCableType(bibID, row))
            loadFromModel(d);
    });
    connect(openSDB, &QPushButton::clicked, this, [=, this] {
        TeditCableModel& d = editCable();
        storeToModel(d);
        if (d.takeLibrarySymbol(pickInLibrary(11, d.symbol_bibID, -1, 144)))
            loadFromModel(d);
    });
    partSelekt->setMinimumHeight(160);
    setMinimumWidth(520);
    setButtonNames(QStringLiteral("OK"), QStringLiteral("AV"), QStringLiteral("hlp"));
    name_controls({ { installation, "installation" }, { location, "location" }, { kabelID, "kabelID" },
        { clearSymbolID, "clearSymbolID" }, { lastID, "lastID" }, { nastaLediga, "nastaLediga" },
        { sistaID, "sistaID" }, { openDB, "openDB" }, { visaKabelnamn, "visaKabelnamn" },
        { symBibEdit, "symBibEdit" }, { openSDB, "openSDB" }, { cabLength, "cabLength" },
        { enhet2, "enhet2" }, { kLista, "kLista" }, { beskrivning, "beskrivning" },
        { kabelnamn, "kabelnamn" }, { kabeltyp, "kabeltyp" }, { cabtyp, "cabtyp" }, { pc1, "pc1" },
        { partSelekt, "partSelekt" }, { stGrid, "stGrid" }, { pc2, "pc2" } });
    nameTypeInfo(m_info);
    applyTexts();
    register_ui_language_form(QStringLiteral("TeditCable"), [this](const UiTexts&) { applyTexts(); });
}

TeditCable::~TeditCable()
{
    unregister_ui_language_form(QStringLiteral("TeditCable"));
}

void TeditCable::applyTexts()
{
    applyButtonTexts();
    // The test is case-sensitive, which matters here: the type label named "lev" starts with a
    // small l and keeps its value, while "L1910" is treated as a caption.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1Char('L')))
            label->setText(text(label->objectName().mid(1).toInt()));
    visaKabelnamn->setText(text(1108));
    pc1->setTabText(0, text(1903));
    pc1->setTabText(1, text(1904));
    pc2->setTabText(0, text(1906));
    pc2->setTabText(1, text(1912));
    pc2->setTabText(2, text(1913));
    const std::pair<QPushButton*, int> hints[] = { { clearSymbolID, 1921 }, { lastID, 1922 },
        { nastaLediga, 1923 }, { sistaID, 1924 }, { openDB, 1925 }, { openSDB, 1926 }, { cabtyp, 1496 } };
    for (const auto& [button, nr] : hints)
        button->setToolTip(text(nr));
}

// Takes effect on the grid as it is filled now. storeToModel later turns the selected row into
// partSelektRow.
void TeditCable::selectConductor(const QString& label)
{
    // The conductors are told apart by their marking, or by their number where the type has no
    // markings; the first row when none is the picked one.
    const int column = partSelekt->isColumnHidden(1) ? 0 : 1;
    int row = 0;
    for (int r = 0; r < partSelekt->rowCount(); ++r) {
        const QTableWidgetItem* cell = partSelekt->item(r, column);
        if (cell && cell->text() == label) {
            row = r;
            break;
        }
    }
    // With an empty grid, row 0 is not below a row count of 0, so nothing is selected.
    if (row < partSelekt->rowCount())
        partSelekt->selectRow(row);
}

// Shows the values that depend on the cable type. The data and price tabs below are hidden as long
// as the model has no core tabs to show.
void TeditCable::showTypeInfo(const TeditCableModel& d)
{
    kabelnamn->setText(d.info.name);
    kabeltyp->setText(d.info.typeText);
    enhet2->setText(d.info.lengthUnit);
    setTypeInfo(m_info, d.info);
    pc2->setVisible(d.coreTabsVisible);
}

void TeditCable::loadFromModel(const TeditCableModel& d)
{
    setWindowTitle(d.caption);
    helpContext = d.helpContext;
    // Keeps the setValue below from running the length handler, which would write to the model and
    // work out the price in the middle of the load. The block lasts to the end of the method.
    const QSignalBlocker block(cabLength);
    show_designation_sign(A1, DesignationSign::Installation);
    show_designation_sign(A2, DesignationSign::Location);
    show_designation_sign(A3, DesignationSign::ObjectID);
    installation->setCurrentText(d.installation);
    location->setCurrentText(d.location);
    // The order matters: filling an empty combo box makes its first item current, so the model's
    // ID has to be set after the list. It may also be an ID that the list does not hold.
    kabelID->clear();
    kabelID->addItems(d.kabelIDItems);
    kabelID->setCurrentText(d.kabelID);
    visaKabelnamn->setChecked(d.visaKabelnamn);
    kLista->setChecked(d.kLista);
    symBibEdit->setText(d.symBibEdit);
    cabLength->setValue(d.cabLength);
    beskrivning->setText(d.beskrivning);
    show_translation_mark(sh_t1, TranslatedIn::Project);
    // A copy, so that the headings in the user-interface language are written into the copy's row
    // 0 and the model's own grid is left alone.
    TextGrid cores = d.partSelekt;
    cores.setCell(0, 0, text(1927));
    cores.setCell(0, 1, text(1928));
    cores.setCell(0, 2, text(1929));
    gridToTable(cores, partSelekt, {}, 3);
    partSelekt->setColumnHidden(1, !d.markingColumnVisible);
    // The model counts its heading row, the table does not: conductor 1 is table row 0. The value
    // 0 means that no conductor is chosen.
    if (d.partSelektRow > 0)
        partSelekt->selectRow(d.partSelektRow - 1);
    TextGrid texts = d.stGrid;
    texts.setCell(0, 1, text(1240));
    texts.setCell(0, 2, text(1241));
    gridToTable(texts, stGrid, { 0 }, 2);
    pc1->setVisible(d.coreTabsVisible);
    set_tab_visible(*pc1, 1, d.textsTabVisible);
    showTypeInfo(d);
    // Last, because the tabs shown or hidden above decide how tall the dialog becomes.
    keepOnScreen(*this);
}

// Takes back what can be edited. The conductor grid is read-only, so just its chosen row is
// stored, while the text grid is copied whole.
void TeditCable::storeToModel(TeditCableModel& d) const
{
    d.installation = installation->currentText();
    d.location = location->currentText();
    d.kabelID = kabelID->currentText().trimmed();
    d.visaKabelnamn = visaKabelnamn->isChecked();
    d.kLista = kLista->isChecked();
    d.cabLength = cabLength->value();
    d.beskrivning = beskrivning->text();
    const int row = partSelekt->currentRow();
    // Back to the model's count: table row 2 becomes 3, and no current row (-1) becomes 0.
    d.partSelektRow = row >= 0 ? row + 1 : 0;
    tableToGrid(stGrid, d.stGrid);
}

void TeditCable::okClick()
{
    TeditCableModel& d = editCable();
    storeToModel(d);
    // The model sees `visible` as true just for the length of this check. If it refuses, the
    // dialog stays open and the controls keep what was typed.
    d.visible = true;
    const bool stored = d.tryckOK(0, 0, false, false);
    d.visible = false;
    if (stored)
        done(1);
}

// ---------------------------------------------------------------- wire name and specification

TwireEditSpec::TwireEditSpec(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TwireEditSpec"));
    helpContext = 5020;
    auto* layout = new QVBoxLayout(this);
    pc1 = new QTabWidget(this);
    m_nameTab = new QWidget(this);
    auto* nameLayout = new QGridLayout(m_nameTab);
    installation = designationCombo(DesignationKind::Installation, m_nameTab);
    location = designationCombo(DesignationKind::Location, m_nameTab);
    wireNameEdit = new QLineEdit(m_nameTab);
    allowLineBreakMarker(wireNameEdit);
    bb2 = glyphButton(QStringLiteral("..."), m_nameTab);
    wireNameDefEdit = new QComboBox(m_nameTab);
    const std::tuple<int, QWidget*, QWidget*> nameRows[] = { { 1104, installation, nullptr },
        { 1105, location, nullptr }, { 1470, wireNameEdit, bb2 }, { 1472, wireNameDefEdit, nullptr } };
    int r = 0;
    for (const auto& [nr, w, button] : nameRows) {
        auto* label = new QLabel(m_nameTab);
        label->setObjectName(QStringLiteral("L%1").arg(nr));
        nameLayout->addWidget(label, r, 0);
        nameLayout->addWidget(w, r, 1);
        if (button)
            nameLayout->addWidget(button, r, 2);
        // The first two rows are installation and location; their captions and fields are
        // collected so that loadFromModel can hide them together.
        if (r < 2)
            m_instLocRow << label << w;
        ++r;
    }
    // The empty row below the fields takes the spare height, so the fields stay together at the
    // top of the tab.
    nameLayout->setRowStretch(r, 1);
    pc1->addTab(m_nameTab, QString());

    // Fifteen labels here: 0 to 12 follow the order of setTypeInfo, and 13 and 14 are the two
    // colours that showTypeInfo fills itself.
    for (QLabel*& l : m_info)
        l = new QLabel(this);
    totalPris = m_info[12];
    auto* spec = new QWidget(this);
    auto* specLayout = new QFormLayout(spec);
    kabelnamn = new QLabel(spec);
    BitBtn1 = glyphButton(QStringLiteral("..."), spec);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(kabelnamn, 1);
    typeRow->addWidget(BitBtn1);
    descriptionEdit1 = new QLineEdit(spec);
    allowLineBreakMarker(descriptionEdit1);
    wireLengthEdit = lengthEdit(spec);
    // Adds a captioned row whose field may be a widget or a layout, hence the `auto` parameter.
    // The caption is named after its text number, which is how applyTexts finds its text.
    const auto addRow = [](QFormLayout* form, QWidget* owner, int nr, auto field) {
        auto* label = new QLabel(owner);
        label->setObjectName(QStringLiteral("L%1").arg(nr));
        form->addRow(label, field);
    };
    addRow(specLayout, spec, 1473, typeRow);
    sh_t1 = new_translation_mark(spec, "sh_t1");
    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(descriptionEdit1, 1);
    descriptionRow->addWidget(sh_t1);
    addRow(specLayout, spec, 1474, descriptionRow);
    enhet2 = new QLabel(spec);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(wireLengthEdit, 1);
    lengthRow->addWidget(enhet2);
    addRow(specLayout, spec, 1475, lengthRow);
    // Order, size, maker, supplier, outer diameter; then the two colours.
    const int dataTexts[] = { 1480, 1479, 1476, 1478, 1477 };
    for (size_t k = 0; k < 5; ++k)
        addRow(specLayout, spec, dataTexts[k], m_info[k]);
    addRow(specLayout, spec, 1481, m_info[13]);
    addRow(specLayout, spec, 1482, m_info[14]);
    auto* description = new QWidget(this);
    auto* descriptionLayout = new QVBoxLayout(description);
    m_info[5]->setWordWrap(true);
    descriptionLayout->addWidget(m_info[5]);
    descriptionLayout->addStretch(1);
    auto* prices = new QWidget(this);
    auto* priceLayout = new QFormLayout(prices);
    const int priceTexts[] = { 1485, 1486, 1487, 1488, 1489, 1490, 1491 };
    for (size_t k = 0; k < 7; ++k)
        addRow(priceLayout, prices, priceTexts[k], m_info[6 + k]);
    // These become tabs 1 to 3 behind the name tab at 0. applyTexts and loadFromModel address the
    // tabs by these numbers, so the order is fixed.
    m_specTabs = { spec, description, prices };
    for (QWidget* tab : m_specTabs)
        pc1->addTab(tab, QString());
    layout->addWidget(pc1, 1);
    auto* symbolRow = new QHBoxLayout;
    auto* symLabel = new QLabel(this);
    symLabel->setObjectName(QStringLiteral("L200"));
    symBibEdit = new QLineEdit(this);
    symBibEdit->setReadOnly(true);
    BitBtn3 = glyphButton(QStringLiteral("..."), this);
    symbolRow->addWidget(symLabel);
    symbolRow->addWidget(symBibEdit, 1);
    symbolRow->addWidget(BitBtn3);
    layout->addLayout(symbolRow);
    layout->addLayout(buttonRow());

    // A name typed by hand returns the mode list to its first entry. Setting the index from code
    // does not send activated, so the handler below does not run and replace what is being typed.
    connect(wireNameEdit, &QLineEdit::textEdited, this, [this] {
        if (!m_loading)
            wireNameDefEdit->setCurrentIndex(0);
    });
    // Runs when the user picks a mode. The current entries are stored first because the model
    // works on them, and then just the name it produced is written back.
    connect(wireNameDefEdit, &QComboBox::activated, this, [this](int mode) {
        TwireEditSpecModel& d = wireEditSpec();
        storeToModel(d);
        d.wireNameDefEditChange(mode);
        wireNameEdit->setText(d.wireNameEdit);
    });
    // The project's wire names in the object ID search window; a pick takes that wire number.
    connect(bb2, &QPushButton::clicked, this, [this] {
        show_modeEditSymbol(3, true, [this](const SymbolIDPick& pick) {
            installation->setCurrentText(pick.installation);
            location->setCurrentText(pick.location);
            wireNameEdit->setText(pick.symbolIDSet ? pick.symbolID : QString());
        });
    });
    // As in the cable dialog, the new length updates the total label alone, so the field being
    // edited is not rewritten.
    connect(wireLengthEdit, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        TwireEditSpecModel& d = wireEditSpec();
        d.wireLengthEdit = v;
        d.update_wire_total_price();
        totalPris->setText(d.info.total);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        TwireEditSpecModel& d = wireEditSpec();
        storeToModel(d);
        qint32 row = 0;
        const qint32 bibID = pickInLibrary(6, d.vald_wire_bibID, d.vald_wire_bibID_ID, 0, &row);
        // The type is taken just for a real pick; after a cancelled search bibID is 0 and the wire
        // keeps the type it had.
        if (bibID > 0 && d.takeWireType(bibID, row))
            loadFromModel(d);
    });
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        TwireEditSpecModel& d = wireEditSpec();
        storeToModel(d);
        // The kind comes from the model here, while the other dialogs in this file pass a fixed
        // one.
        if (d.takeLibrarySymbol(pickInLibrary(11, d.symbol_bibID, -1, d.symbol_bibID_typ)))
            loadFromModel(d);
    });
    setMinimumWidth(500);
    setButtonNames(QStringLiteral("OK"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_controls({ { pc1, "pc1" }, { installation, "installation" }, { location, "location" },
        { wireNameEdit, "wireNameEdit" }, { bb2, "bb2" }, { wireNameDefEdit, "wireNameDefEdit" },
        { kabelnamn, "kabelnamn" }, { BitBtn1, "BitBtn1" }, { descriptionEdit1, "descriptionEdit1" },
        { wireLengthEdit, "wireLengthEdit" }, { enhet2, "enhet2" }, { m_info[0], "ordernummer" },
        { m_info[1], "storlek" }, { m_info[2], "tillv" }, { m_info[3], "lev" }, { m_info[4], "yttre" },
        { m_info[5], "tech" }, { m_info[6], "pack" }, { m_info[7], "pris" }, { m_info[8], "rabatt" },
        { m_info[9], "styckpris" }, { m_info[10], "styckprisSek" }, { m_info[11], "prisDatum" },
        { m_info[12], "totalPris" }, { m_info[13], "fargS" }, { m_info[14], "fargF" },
        { symBibEdit, "symBibEdit" }, { BitBtn3, "BitBtn3" } });
    applyTexts();
    register_ui_language_form(QStringLiteral("TwireEditSpec"), [this](const UiTexts&) { applyTexts(); });
}

TwireEditSpec::~TwireEditSpec()
{
    unregister_ui_language_form(QStringLiteral("TwireEditSpec"));
}

void TwireEditSpec::applyTexts()
{
    applyButtonTexts();
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1Char('L')))
            label->setText(text(label->objectName().mid(1).toInt()));
    const int tabTexts[] = { 1470, 1471, 1483, 1484 };
    for (int k = 0; k < 4; ++k)
        pc1->setTabText(k, text(tabTexts[k]));
    // The mode texts can be changed just by rebuilding the list, which loses the selection, so the
    // index is kept and set again. At the first call the list is empty and the index is -1, which
    // becomes 0.
    const int current = wireNameDefEdit->currentIndex();
    wireNameDefEdit->clear();
    // Six modes, index 0 to 5. The clamp in loadFromModel has the same bounds and must follow if
    // the list grows.
    for (int n = 4400; n <= 4405; ++n)
        wireNameDefEdit->addItem(text(n));
    wireNameDefEdit->setCurrentIndex(std::max(current, 0));
    bb2->setToolTip(text(1494));
    BitBtn1->setToolTip(text(1495));
    BitBtn3->setToolTip(text(1259));
}

void TwireEditSpec::showTypeInfo(const TwireEditSpecModel& d)
{
    // Without a wire type the name is empty and text 1288 stands in its place.
    kabelnamn->setText(d.info.name.isEmpty() ? text(1288) : d.info.name);
    enhet2->setText(d.info.lengthUnit);
    // setTypeInfo takes exactly 13 labels, so the first 13 pointers are copied into an array of
    // that size. They point to the same labels, so the dialog itself is updated.
    std::array<QLabel*, 13> shared {};
    std::copy_n(m_info.begin(), shared.size(), shared.begin());
    setTypeInfo(shared, d.info);
    m_info[13]->setText(d.info.colour1);
    m_info[14]->setText(d.info.colour2);
}

// Fills the controls from the model, which also decides the tabs shown and the one in front.
// m_loading is set throughout so that the name handler leaves the mode alone.
void TwireEditSpec::loadFromModel(const TwireEditSpecModel& d)
{
    m_loading = true;
    setWindowTitle(d.caption);
    helpContext = d.helpContext;
    // Without the block, setting the length would run its handler and write to the model while it
    // is being shown.
    const QSignalBlocker block(wireLengthEdit);
    const bool instLoc = TwireEditSpecModel::usesInstLoc();
    for (QWidget* w : m_instLocRow)
        w->setVisible(instLoc);
    installation->setCurrentText(d.installation);
    location->setCurrentText(d.location);
    wireNameEdit->setText(d.wireNameEdit);
    // A mode outside the list is brought to its nearest end: 7 becomes 5 and -1 becomes 0.
    wireNameDefEdit->setCurrentIndex(std::clamp(d.wireNameDefEdit, 0, 5));
    descriptionEdit1->setText(d.descriptionEdit1);
    show_translation_mark(sh_t1, TranslatedIn::Project);
    wireLengthEdit->setValue(d.wireLengthEdit);
    symBibEdit->setText(d.symBibEdit);
    set_tab_visible(*pc1, 0, d.nameTabVisible);
    for (int k = 1; k <= 3; ++k)
        set_tab_visible(*pc1, k, d.specTabsVisible);
    pc1->setCurrentIndex(d.specTabActive ? 1 : 0);
    showTypeInfo(d);
    // The caret goes to the end of the name just when its tab is shown; otherwise the focus is not
    // moved here.
    if (d.nameTabVisible) {
        wireNameEdit->setFocus();
        wireNameEdit->end(false);
    }
    m_loading = false;
}

// The length is stored as rounded by its field. The wire type and the library symbol are missing
// here because the model took them at the moment of the pick.
void TwireEditSpec::storeToModel(TwireEditSpecModel& d) const
{
    d.installation = installation->currentText();
    d.location = location->currentText();
    d.wireNameEdit = wireNameEdit->text();
    d.wireNameDefEdit = wireNameDefEdit->currentIndex();
    d.descriptionEdit1 = descriptionEdit1->text();
    d.wireLengthEdit = wireLengthEdit->value();
}

void TwireEditSpec::okClick()
{
    TwireEditSpecModel& d = wireEditSpec();
    storeToModel(d);
    // The model checks and stores in one call. On false the dialog stays open with the entries
    // untouched.
    if (d.store_wireNameSpec())
        done(1);
}

// ---------------------------------------------------------------- black-box connection

TblackBoxAnslutning::TblackBoxAnslutning(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TblackBoxAnslutning"));
    auto* layout = new QVBoxLayout(this);
    nameLabel = new QLabel(this);
    anslutning = new QLineEdit(this);
    // The field stops at the length the model defines, so a longer name cannot be typed.
    anslutning->setMaxLength(TblackBoxAnslutningModel::kNameLength);
    allowLineBreakMarker(anslutning);
    layout->addWidget(nameLabel);
    layout->addWidget(anslutning);
    auto* directionLabel = new QLabel(this);
    directionLabel->setObjectName(QStringLiteral("L1493"));
    layout->addWidget(directionLabel);
    auto* cross = new QGridLayout;
    // The index runs clockwise from the top: 0 up, 1 right, 2 down, 3 left. Adding 124 gives the
    // value kept in the model, so the left button stands for 127, as its object name says.
    for (QRadioButton*& b : directions)
        b = new QRadioButton(this);
    auto* point = new QLabel(QStringLiteral("o"), this);
    point->setAlignment(Qt::AlignCenter);
    cross->addWidget(directions[0], 0, 1);
    cross->addWidget(directions[3], 1, 0);
    cross->addWidget(point, 1, 1);
    cross->addWidget(directions[1], 1, 2);
    cross->addWidget(directions[2], 2, 1);
    // Gives the exclusive group a checked button from the start. Once one is checked, the user can
    // change the direction but not leave it empty.
    directions[0]->setChecked(true);
    layout->addLayout(cross);
    auto* symbolRow = new QHBoxLayout;
    symBibLabel = new QLabel(this);
    symBibLabel->setObjectName(QStringLiteral("L200"));
    symBibEdit = new QLineEdit(this);
    symBibEdit->setReadOnly(true);
    BitBtn3 = glyphButton(QStringLiteral("..."), this);
    symbolRow->addWidget(symBibLabel);
    symbolRow->addWidget(symBibEdit, 1);
    symbolRow->addWidget(BitBtn3);
    layout->addLayout(symbolRow);
    layout->addLayout(buttonRow());
    // When editing ends the model gets the name, works on it in anslutningExit and the result is
    // put back in the field, so the user sees the name as the model holds it.
    connect(anslutning, &QLineEdit::editingFinished, this, [this] {
        TblackBoxAnslutningModel& d = blackBoxAnslutning();
        d.anslutning = anslutning->text();
        d.anslutningExit();
        anslutning->setText(d.anslutning);
    });
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        TblackBoxAnslutningModel& d = blackBoxAnslutning();
        storeToModel(d);
        if (d.takeLibrarySymbol(pickInLibrary(11, d.symbol_bibID, -1, 80)))
            loadFromModel(d);
    });
    setButtonNames(QStringLiteral("OK"), QStringLiteral("AV"), QStringLiteral("hlp"));
    name_controls({ { anslutning, "anslutning" }, { directions[0], "cb124" }, { directions[1], "cb125" },
        { directions[2], "cb126" }, { directions[3], "cb127" }, { symBibEdit, "symBibEdit" },
        { BitBtn3, "BitBtn3" } });
    applyTexts();
    register_ui_language_form(
        QStringLiteral("TblackBoxAnslutning"), [this](const UiTexts&) { applyTexts(); });
}

TblackBoxAnslutning::~TblackBoxAnslutning()
{
    unregister_ui_language_form(QStringLiteral("TblackBoxAnslutning"));
}

void TblackBoxAnslutning::applyTexts()
{
    applyButtonTexts();
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1Char('L')))
            label->setText(text(label->objectName().mid(1).toInt()));
    // This label has no number in its object name, so the loop passes it by and its text is set
    // separately.
    nameLabel->setText(text(1492));
    BitBtn3->setToolTip(text(1926));
}

void TblackBoxAnslutning::loadFromModel(const TblackBoxAnslutningModel& d)
{
    setWindowTitle(d.caption);
    helpContext = d.helpContext;
    // Outside black-box mode the dialog is reduced to the choice of a direction: the name and the
    // library symbol are hidden, though their values are still loaded.
    const bool box = d.blackBoxMode();
    for (QWidget* w :
        std::initializer_list<QWidget*> { nameLabel, anslutning, symBibLabel, symBibEdit, BitBtn3 })
        w->setVisible(box);
    anslutning->setText(d.anslutning);
    symBibEdit->setText(d.symBibEdit);
    // Compares 124 + k with the model, so a checked value of 126 marks index 2, the lower button.
    // Checking it releases the one marked before.
    for (size_t k = 0; k < directions.size(); ++k)
        directions[k]->setChecked(qint32(124 + k) == d.checked);
    if (box) {
        anslutning->setFocus();
        anslutning->selectAll();
    }
    // Fits the window after the fields have been shown or hidden, as the same form serves both
    // modes.
    adjustSize();
}

void TblackBoxAnslutning::storeToModel(TblackBoxAnslutningModel& d) const
{
    d.anslutning = anslutning->text();
    // Remains 0 if no direction is checked; index 1 stores 125.
    d.checked = 0;
    for (size_t k = 0; k < directions.size(); ++k)
        if (directions[k]->isChecked())
            d.checked = qint32(124 + k);
}

void TblackBoxAnslutning::okClick()
{
    TblackBoxAnslutningModel& d = blackBoxAnslutning();
    storeToModel(d);
    // Called here as well as at the end of editing, because OK can come while the name field still
    // has the focus and its handler has not run. It must stand between storing and checking.
    d.anslutningExit();
    if (d.tryckOK())
        done(1);
}

// ---------------------------------------------------------------- the forms

TeditCrossRef& editCrossRefForm()
{
    return crossRefForm.get(mainWindowWidget());
}

TeditCable& editCableForm()
{
    return cableForm.get(mainWindowWidget());
}

TwireEditSpec& wireEditSpecForm()
{
    return wireForm.get(mainWindowWidget());
}

TblackBoxAnslutning& blackBoxAnslutningForm()
{
    return blackBoxForm.get(mainWindowWidget());
}

// Goes through the four holders one by one. A new dialog in this file needs its own line here.
void destroyObjectPropertyForms()
{
    crossRefForm.destroy();
    cableForm.destroy();
    wireForm.destroy();
    blackBoxForm.destroy();
}

// The model has to be filled before this call, as it is loaded into the form just ahead of showing
// it. The result is 1 when okClick stored the changes; whatever else closes the dialog is reported
// as 2.
int showEditCrossRefForm()
{
    TeditCrossRef& f = editCrossRefForm();
    f.loadFromModel(editCrossRef());
    return f.showCentred() == 1 ? 1 : 2;
}

int showEditCableForm()
{
    TeditCable& f = editCableForm();
    f.loadFromModel(editCable());
    return f.showCentred() == 1 ? 1 : 2;
}

int showWireEditSpecForm()
{
    TwireEditSpec& f = wireEditSpecForm();
    f.loadFromModel(wireEditSpec());
    return f.showCentred() == 1 ? 1 : 2;
}

// With a point the dialog opens beside it, otherwise centred. The point is in screen coordinates.
// Loading comes first because it fits the form's size, which the placing can then use.
int showBlackBoxAnslutningForm(const std::optional<QPoint>& besideScreenPoint)
{
    TblackBoxAnslutning& f = blackBoxAnslutningForm();
    f.loadFromModel(blackBoxAnslutning());
    const int result = besideScreenPoint ? f.showBeside(*besideScreenPoint) : f.showCentred();
    return result == 1 ? 1 : 2;
}
