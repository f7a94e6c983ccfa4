// The dialogs of companies, currencies, component groups, units, page formats, DIN rails,
// cable ducts and engravings.
#include "ui/library/library_kind_forms.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_lookups.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "ui/control_names.h"
#include "ui/library/preview_form.h"
#include "ui/ui_text_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

// Search categories of the alternative pickers.
constexpr int kRailSearch = 13;
// The three search numbers go to withAlternative and end up as the category the search dialog is
// opened with when the user presses the "..." button.
constexpr int kDuctSearch = 14;
constexpr int kEngravingSearch = 15;
// toWorld makes 2,100,000,000 of this, just under the 2,147,483,647 that a qint32 holds, so a duct
// size at the limit still reaches the preview without being clamped.
constexpr double kLargestDuctSize = 210000.0;
constexpr int kPreviewButtonText = 1103;
// The layout scale a duct being defined is previewed at.
constexpr double kDuctDefinitionLayoutScale = 6.0;

// A length typed in millimetres, in world units.
qint32 toWorld(double millimetres)
{
    // One millimetre is 10000 world units, so 35.0 gives 350000. The rounding is done in 64 bits
    // and clamped before the cast: the fields accept numbers up to 99999999, and anything above
    // about 214748 mm would not fit in 32 bits.
    return qint32(std::clamp(std::llround(millimetres * 10000.0), (long long)INT_MIN, (long long)INT_MAX));
}

// The preview turned as the rotation list's item says (0, 90, 180, 270); another item leaves it.
void setPreviewRotation(TPreview& preview, int item)
{
    // The item is the index in the combo box, so the rotation lists must keep the order 0, 90,
    // 180, 270; item 3 gives 270. An empty selection, index -1, falls outside the range.
    if (item >= 0 && item <= 3)
        preview.rotation = item * 90;
}

void hidePreview()
{
    // Asks for an existing window and accepts null, so that closing a dialog whose preview was not
    // opened does nothing.
    if (TPreview* preview = previewFormIfCreated(); preview && preview->isVisible())
        preview->hide();
}

// The preview button, put in the button row `row` before the help button.
QPushButton* addPreviewButton(LibraryObjectForm& form, QHBoxLayout* row)
{
    auto* button = form.uiTexts().caption(new QPushButton(&form), kPreviewButtonText);
    button->setObjectName(QStringLiteral("fg"));
    // Without this, Enter in a field could press the preview button instead of OK, since push
    // buttons in a dialog are auto-default in Qt.
    button->setAutoDefault(false);
    // Inserting at the help button's index pushes help one place to the right, so the button row
    // must already hold it.
    row->insertWidget(row->indexOf(form.helpButton()), button);
    return button;
}

} // namespace

QString library_length_unit_name(int slot)
{
    const QString name = symbib_get_default_enhet_name(slot);
    return name.isEmpty() ? QStringLiteral("?") : name;
}

TeditForetag::TeditForetag(QWidget* parent)
    : LibraryObjectForm(symbibTyp_company, parent)
{
    using namespace companyField;
    // Each pair is a field and its label's text number. The rows appear in the order of this
    // table, while the fields are stored by their number, so the table may be reordered without
    // touching the data.
    const std::pair<int, int> rows[]
        = { { name, 5251 }, { phone, 5252 }, { fax, 5253 }, { web, 5254 }, { contact, 5255 }, { email, 5256 },
              { contactPhone, 5257 }, { address1, 5258 }, { address2, 5259 }, { address3, 5260 } };
    for (auto [field, label] : rows)
        addTextRow(field, label);
    addStatusAndDates();
    // Added after the status and date rows so that the tall multi-line field comes last; rows
    // appear in the order of the calls.
    addTextRow(other, 5261, true);
    finishLayout();
    setButtonNames(QStringLiteral("OK"), QStringLiteral("av"), QStringLiteral("hlp"));
    const char* const names[] = { "foretagNamn", "telefonForetag", "faxForetag", "webAdress", "kontaktPers",
        "email", "telefonPers", "adress1", "adress2", "adress3", "ovrigt" };
    // The names are picked by `field - name`, so the array must follow the numbering of the fields
    // from `name` to `other` without gaps. A field added between them needs its name at the same
    // place here.
    for (int field = name; field <= other; ++field)
        name_row(textWidget(field), QLatin1String(names[field - name]), {});
}

void TeditForetag::statusChanged(int status)
{
    // A withdrawn company is stored without its body: only the name and phone remain.
    using namespace companyField;
    // Relies on name and phone being numbered before fax. The texts are left in the disabled
    // fields, so going back to another status makes them editable again as they were.
    for (int field = fax; field < count; ++field)
        textWidget(field)->setEnabled(status != 2);
}

TeditValuta::TeditValuta(QWidget* parent)
    : LibraryObjectForm(symbibTyp_currency, parent)
{
    addTextRow(currencyField::shortName, 5265);
    addTextRow(currencyField::name, 5267);
    // Passed as the unit of the amount row but not made with lengthUnitLabel, so run does not
    // write the length unit into it; afterShow fills it instead.
    auto* defaultName = new QLabel(this);
    defaultName->setObjectName(QStringLiteral("l5"));
    // The minimum is the smallest step the four decimals can show, which keeps both amounts of the
    // ratio above zero.
    addValueRow(currencyField::defaultAmount, 1462, 0.0001, 1.0, defaultName);
    addValueRow(currencyField::amount, 219, 0.0001, 1.0);
    addStatusAndDates();
    m_rateDate = new QLabel(this);
    m_rateDate->setObjectName(QStringLiteral("priceMod"));
    form()->addRow(uiTexts().label(5268, this), m_rateDate);
    finishLayout();
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_row(textWidget(currencyField::shortName), QStringLiteral("valutaShort"), {});
    name_row(textWidget(currencyField::name), QStringLiteral("valutaEdit"), {});
    name_row(valueEdit(currencyField::defaultAmount), QStringLiteral("antalSEK"), {});
    name_row(valueEdit(currencyField::amount), QStringLiteral("factor"), {});
}

// Runs at each showing, after the fields are filled and before the window appears, so a changed
// default currency is picked up. The label is found by the object name the constructor gave it, so
// the two must stay the same.
void TeditValuta::afterShow(const symbibObjectRecord& record, LibraryObjectMode mode)
{
    // The rate row reads: the amount in the default currency "=" the amount in this one.
    findChild<QLabel*>(QStringLiteral("l5"))
        ->setText(symbib_get_default_valuta_text(false, 1) + QStringLiteral(" ="));
    // A new or pasted currency has no rate date of its own yet, so the label is emptied; the
    // dialog is reused and would otherwise keep the date of the previous object.
    m_rateDate->setText(mode == LibraryObjectMode::Edit ? library_date_text(record.extra_datum) : QString());
}

TeditKompGroup::TeditKompGroup(QWidget* parent)
    : LibraryObjectForm(symbibTyp_componentGroup, parent)
{
    addTextRow(groupField::shortName, 5265);
    addTextRow(groupField::description, 5266);
    addStatusAndDates();
    finishLayout();
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_row(textWidget(groupField::shortName), QStringLiteral("kortNamn"), {});
    name_row(textWidget(groupField::description), QStringLiteral("beskrivning"), {});
}

TeditEnhet::TeditEnhet(QWidget* parent)
    : LibraryObjectForm(symbibTyp_unit, parent)
{
    addTextRow(unitField::shortName, 5265);
    m_up2 = new QPushButton(QStringLiteral("²"), this);
    m_up2->setObjectName(QStringLiteral("up2"));
    m_up3 = new QPushButton(QStringLiteral("³"), this);
    m_up3->setObjectName(QStringLiteral("up3"));
    auto* superscripts = new QHBoxLayout;
    superscripts->addStretch();
    for (QPushButton* b : { m_up2, m_up3 }) {
        b->setAutoDefault(false);
        superscripts->addWidget(b);
        // The superscript goes at the end of the text, wherever the cursor stands: "m" becomes
        // "m²". The sign is taken from the button's caption, so changing the caption changes what
        // is inserted.
        connect(b, &QPushButton::clicked, this, [this, b] {
            // The cast holds because addTextRow makes a QLineEdit unless it is asked for several
            // lines.
            auto* edit = static_cast<QLineEdit*>(textWidget(unitField::shortName));
            // A text already at the field's maximum length stays as it is, since QLineEdit cuts
            // what passes the limit.
            edit->setText(edit->text() + b->text());
        });
    }
    form()->addRow(QString(), superscripts);
    addTextRow(unitField::description, 5266);
    addStatusAndDates();
    finishLayout();
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_row(textWidget(unitField::shortName), QStringLiteral("kortNamn"), {});
    name_row(textWidget(unitField::description), QStringLiteral("beskrivning"), {});
}

TeditPFormat::TeditPFormat(QWidget* parent)
    : LibraryObjectForm(symbibTyp_pageFormat, parent)
{
    addTextRow(pageFormatField::shortName, 5265);
    addTextRow(pageFormatField::description, 5266);
    // The smallest size the dialog takes is the smallest a page format may be stored with.
    const double smallest = kind().values[pageFormatField::width].minimum / 10000.0;
    // The kind's minimum is stored in ten-thousandths of the number typed, so a stored 5000 would
    // become 0.5 in the field. Reading it from the kind keeps the dialog and the storage rule from
    // drifting apart.
    addValueRow(pageFormatField::width, 5269, smallest, 297.0, lengthUnitLabel(QStringLiteral("l5")));
    addValueRow(pageFormatField::height, 5270, smallest, 210.0, lengthUnitLabel(QStringLiteral("l6")));
    addStatusAndDates();
    finishLayout();
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_controls({ { textWidget(pageFormatField::shortName), "kortNamn" },
        { textWidget(pageFormatField::description), "beskrivning" },
        { valueEdit(pageFormatField::width), "bredd" }, { valueEdit(pageFormatField::height), "hojd" } });
}

namespace
{

// Names the controls the rail and the duct definition dialogs share as their code knows them.
void nameDefinitionControls(
    LibraryObjectForm& form, int nameField, int descriptionField, int width, int length, int rotation)
{
    // The field numbers come from the caller because textWidget, valueEdit and choiceBox look them
    // up in the tables of the form's own kind.
    form.setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_row(form.textWidget(nameField), QStringLiteral("snamn"), QStringLiteral("l2"));
    name_row(form.textWidget(descriptionField), QStringLiteral("sBesk"), QStringLiteral("l3"));
    name_row(form.valueEdit(width), QStringLiteral("bredd"), {});
    name_row(form.valueEdit(length), QStringLiteral("langd"), {});
    name_row(form.choiceBox(rotation), QStringLiteral("rotationCombo"), {});
}

} // namespace

TskenaEgenskaper::TskenaEgenskaper(QWidget* parent)
    : LibraryObjectForm(symbibTyp_dinRail, parent)
{
    // Rows go to the page added last, so the order of the addPage and add-row calls decides which
    // tab holds a field: first the texts, then the sizes, and then the status and date pages from
    // addStatusAndDates.
    addPage(2360);
    addTextRow(dinRailField::name, 2361);
    addTextRow(dinRailField::description, 2362);
    addPage(2363);
    // A stored rail opens on the second tab, its sizes; a new or pasted one opens on the first,
    // where its name is typed.
    setEditPage(1);
    addValueRow(dinRailField::width, 2364, 0.001, 35.0, lengthUnitLabel(QStringLiteral("l4")));
    addValueRow(dinRailField::length, 2365, 0.001, 400.0, lengthUnitLabel(QStringLiteral("l6")));
    // The first two lines lie 5 from either edge of the default width: 5.0, and 35.0 - 30.0 = 5.0.
    // The other four start at 0, which the line check accepts.
    const double lineDefaults[] = { 5.0, 30.0, 0.0, 0.0, 0.0, 0.0 };
    for (int line = dinRailField::line1; line <= dinRailField::line6; ++line)
        addValueRow(line,
            uiTexts().caption(new QLabel(this),
                [line](const UiTexts& t) {
                    // Lines are numbered from 1 in the texts, so line1 gives 1 and line6 gives 6;
                    // lineLabel counts the same way for the error messages.
                    return t.params(2366, QString::number(line - dinRailField::line1 + 1));
                }),
            0.0, lineDefaults[line - dinRailField::line1],
            lengthUnitLabel(QStringLiteral("k%1").arg(line - dinRailField::line1 + 1)));
    // The order of the items is the order setPreviewRotation expects, one quarter turn per item.
    addChoiceRow(dinRailField::rotation, 2367, { 2350, 2351, 2352, 2353 });
    // Must come before addStatusAndDates, which builds the alternative's row there and then if a
    // category is set.
    withAlternative(kRailSearch);
    addStatusAndDates();
    // Takes the present contents as the defaults a new rail starts from, so every row with its
    // initial value has to be added before this call.
    finishLayout();
    m_fg = addPreviewButton(*this, buttonRow());
    connect(m_fg, &QPushButton::clicked, this, [this] { showPreview(true); });
    // Wires the fields numbered from length to line6; a field numbered outside that range does not
    // refresh the preview. editingFinished comes on Enter or when the focus leaves, so half-typed
    // positions are not checked.
    for (int value = dinRailField::length; value <= dinRailField::line6; ++value)
        connect(valueEdit(value), &QDoubleSpinBox::editingFinished, this, [this] { showPreview(false); });
    // run also changes this box while it fills the fields, but the dialog is not visible then and
    // showPreview returns at once.
    connect(choiceBox(dinRailField::rotation), &QComboBox::currentIndexChanged, this,
        [this] { showPreview(false); });
    namespace F = dinRailField;
    nameDefinitionControls(*this, F::name, F::description, F::width, F::length, F::rotation);
    for (int line = 1; line <= 6; ++line)
        name_row(valueEdit(F::line1 + line - 1), QStringLiteral("li%1").arg(line),
            QStringLiteral("j%1").arg(line));
}

qint32 TskenaEgenskaper::getLinje(int i) const
{
    if (i < 1 || i > 6)
        return 0;
    // Counts from 1 like the labels, so i = 1 reads line1 and i = 6 reads line6.
    return toWorld(valueEdit(dinRailField::line1 + i - 1)->value());
}

PreviewRail TskenaEgenskaper::previewRail() const
{
    PreviewRail rail;
    // Rounded before the conversion: 400.4 gives 4000000, not 4004000. The line positions below
    // are not rounded and keep their decimals.
    rail.length = toWorld(std::round(valueEdit(dinRailField::length)->value()));
    rail.width = toWorld(std::round(valueEdit(dinRailField::width)->value()));
    for (int i = 1; i <= 6; ++i)
        rail.lines[size_t(i - 1)] = getLinje(i);
    // A line at position 0 is a valid line on the rail's edge while the rail is being defined, so
    // it is asked to be drawn too.
    rail.drawZeroLines = true;
    return rail;
}

void TskenaEgenskaper::showPreview(bool forced)
{
    // A field left on the way out (the dialog closing, or Cancel taking the focus) is not
    // taken, so its lines are not checked again. A closing dialog is marked hidden before its
    // field loses the focus.
    if (!forced && (isHidden() || !isVisible() || QApplication::focusWidget() == cancelButton()))
        return;
    // An error window of the check takes the focus from the field the user went to, which
    // ends that field's editing too: the check runs once, each bad line in its own window.
    if (m_checking)
        return;
    // Cleared by its destructor on every way out, including the early return after a failed check;
    // a flag left set would stop all later previews.
    const QScopedValueRollback checking(m_checking, true);
    TPreview& preview = previewForm();
    preview.sizeX = toWorld(valueEdit(dinRailField::length)->value());
    preview.sizeY = toWorld(valueEdit(dinRailField::width)->value());
    // The check stands first in the condition on purpose: a finished edit has its lines checked
    // even when the preview window is not open. Only then does the visibility decide whether
    // anything is drawn.
    if (!kindCheck() || (!forced && !preview.isVisible()))
        return;
    setPreviewRotation(preview, choiceBox(dinRailField::rotation)->currentIndex());
    preview.selectSkenaEgenskaperID = 1;
    // The window is shown first and then told to redraw from the sizes and rotation set above.
    preview_show_for(this);
    preview.selectSkenaEgenskaperUppdatera();
}

void TskenaEgenskaper::hideEvent(QHideEvent* event)
{
    // The preview belongs to the rail being edited, so it goes away together with the dialog,
    // whether that was closed by OK or Cancel.
    hidePreview();
    LibraryObjectForm::hideEvent(event);
}

QString TskenaEgenskaper::lineLabel(int line) const
{
    // Uses the same text number as the labels in the constructor, so the message names the line as
    // the user sees it, in the language run took at the showing.
    return lang_get_text_params(2366, m_language, QString::number(line - dinRailField::line1 + 1));
}

bool TskenaEgenskaper::kindCheck()
{
    // Kept as a flag rather than returning at the first bad line, so that each one is reported.
    // okClick calls this too, and false keeps the dialog open.
    bool ok = true;
    const double railWidth = valueEdit(dinRailField::width)->value();
    for (int line = dinRailField::line1; line <= dinRailField::line6; ++line) {
        const double position = valueEdit(line)->value();
        // The width itself is outside: on a rail 35 wide, 0 and 34.9999 pass and 35 is reported.
        // Narrowing the rail can therefore make lines fail that passed before.
        if (position < 0 || position >= railWidth) {
            errorMsg().text1 = lineLabel(line);
            errorMsg().visa(292);
            ok = false;
        }
    }
    return ok;
}

TkanalEgenskaper::TkanalEgenskaper(QWidget* parent)
    : LibraryObjectForm(symbibTyp_cableDuct, parent)
{
    addPage(1600);
    addTextRow(cableDuctField::name, 1601);
    addTextRow(cableDuctField::description, 1602);
    addPage(1613);
    setEditPage(1);
    addValueRow(cableDuctField::width, 1603, 0.1, 40.0, lengthUnitLabel(QStringLiteral("m1")));
    addValueRow(cableDuctField::height, 1604, 0.1, 40.0, lengthUnitLabel(QStringLiteral("m2")));
    addValueRow(cableDuctField::length, 1605, 0.1, 400.0, lengthUnitLabel(QStringLiteral("m3")));
    addValueRow(cableDuctField::textHeight, 1606, 0.1, 2.0, lengthUnitLabel(QStringLiteral("m4")));
    // A duct is drawn on a page: none of its sizes passes 21 metres.
    for (int value :
        { cableDuctField::width, cableDuctField::height, cableDuctField::length, cableDuctField::textHeight })
        valueEdit(value)->setMaximum(kLargestDuctSize);
    // What is stored follows from the item's position, through the kind's choice table, so the
    // order here must agree with that table.
    addChoiceRow(cableDuctField::ductLook, 1607, { 1640, 1642, 1643, 1644, 1645, 1646, 1647 });
    addChoiceRow(cableDuctField::textLook, 1608, { 1630, 1632, 1633, 1634, 1635 });
    addChoiceRow(cableDuctField::rotation, 1609, { 1620, 1621, 1622, 1623 });
    // As for the rail, this has to precede addStatusAndDates, and the rows have to precede
    // finishLayout.
    withAlternative(kDuctSearch);
    addStatusAndDates();
    finishLayout();
    m_fg = addPreviewButton(*this, buttonRow());
    connect(m_fg, &QPushButton::clicked, this, [this] { showPreview(true); });
    for (int value :
        { cableDuctField::width, cableDuctField::height, cableDuctField::length, cableDuctField::textHeight })
        connect(valueEdit(value), &QDoubleSpinBox::editingFinished, this, [this] { showPreview(false); });
    for (int choice : { cableDuctField::rotation, cableDuctField::ductLook, cableDuctField::textLook })
        connect(choiceBox(choice), &QComboBox::currentIndexChanged, this, [this] { showPreview(false); });
    namespace F = cableDuctField;
    nameDefinitionControls(*this, F::name, F::description, F::width, F::length, F::rotation);
    name_row(valueEdit(F::height), QStringLiteral("hojd"), {});
    name_row(valueEdit(F::textHeight), QStringLiteral("textHojd"), {});
    name_row(choiceBox(F::ductLook), QStringLiteral("kanalUtseende"), {});
    name_row(choiceBox(F::textLook), QStringLiteral("textUtseende"), {});
}

// Unlike the rail there is no check with error windows here, so no guard against being called
// again is needed.
void TkanalEgenskaper::showPreview(bool forced)
{
    namespace F = cableDuctField;
    TPreview& preview = previewForm();
    const qint32 ductLook
        = symbib_choice_value(kind().values[size_t(F::ductLook)], choiceBox(F::ductLook)->currentIndex());
    const qint32 textLook
        = symbib_choice_value(kind().values[size_t(F::textLook)], choiceBox(F::textLook)->currentIndex());
    // Must come before the test for 90 and 270 below, which reads the rotation back from the
    // preview.
    setPreviewRotation(preview, choiceBox(F::rotation)->currentIndex());
    const qint32 L = toWorld(valueEdit(F::length)->value());
    const qint32 B = toWorld(valueEdit(F::width)->value());
    // A duct turned a quarter swaps its sides on screen: length 400 and width 40 at 90 degrees
    // give a preview 40 across and 400 high.
    const bool across = preview.rotation == 90 || preview.rotation == 270;
    preview.sizeX = across ? B : L;
    preview.sizeY = across ? L : B;
    // The sizes and the rotation are already set when this returns early; the window is neither
    // opened nor redrawn.
    if (preview.sizeX <= 0 || preview.sizeY <= 0 || (!forced && !preview.isVisible()))
        return;
    preview.selectKanalEgenskaperID = 1;
    preview_show_for(this);
    // Length and width are handed over unturned; the swap above concerns the size of the preview
    // alone. All these values must be in place before the update at the end.
    preview.kanalEgenskaper_res_langd = L;
    preview.kanalEgenskaper_res_bredd = B;
    preview.kanalEgenskaper_res_hojd = toWorld(valueEdit(F::height)->value());
    preview.kanalEgenskaper_res_textHojd = toWorld(valueEdit(F::textHeight)->value());
    preview.kanalEgenskaper_res_kanalUtseende = ductLook;
    preview.kanalEgenskaper_res_textUtseende = textLook;
    // A duct being defined is drawn as on a layout page, whatever the symbol editor shows.
    preview.kanalEgenskaper_layoutScale = kDuctDefinitionLayoutScale;
    preview.selectKanalEgenskaperUppdatera();
}

void TkanalEgenskaper::hideEvent(QHideEvent* event)
{
    hidePreview();
    LibraryObjectForm::hideEvent(event);
}

TgravyrEgenskaper::TgravyrEgenskaper(QWidget* parent)
    : LibraryObjectForm(symbibTyp_engraving, parent)
{
    using namespace engravingField;
    // The plate: its texts, size and look.
    addPage(1520);
    addTextRow(name, 2361);
    addTextRow(description, 2362);
    addValueRow(plateWidth, 1533, 0.1, 60.0, lengthUnitLabel(QStringLiteral("m1")));
    addValueRow(plateHeight, 1535, 0.1, 40.0, lengthUnitLabel(QStringLiteral("m2")));
    addTextRow(plateColour, 1530);
    addTextRow(textColour, 1531);
    addTextRow(textFont, 1532);
    addCheckRow(plateOutline, 1534, true);
    // The drawing area the plate is drawn in.
    addPage(1528);
    addCheckRow(gridShown, 1529, true);
    // The default area of 100 by 100 holds the default plate of 60 by 40, so an untouched form
    // passes kindCheck.
    addValueRow(drawingWidth, 1536, 0.1, 100.0, lengthUnitLabel(QStringLiteral("m3")));
    addValueRow(drawingHeight, 1537, 0.1, 100.0, lengthUnitLabel(QStringLiteral("m4")));
    addValueRow(gridStep, 1538, 0.1, 2.5, lengthUnitLabel(QStringLiteral("m5")));
    withAlternative(kEngravingSearch);
    addStatusAndDates();
    finishLayout();
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_controls({ { textWidget(name), "snamn" }, { textWidget(description), "sBesk" },
        { textWidget(plateColour), "skyltFarg" }, { textWidget(textColour), "textFarg" },
        { textWidget(textFont), "textFont" }, { valueEdit(plateWidth), "bredd" },
        { valueEdit(plateHeight), "hojd" }, { checkBox(plateOutline), "cb1" },
        { checkBox(gridShown), "gridOn" }, { valueEdit(drawingWidth), "xSize" },
        { valueEdit(drawingHeight), "ySize" }, { valueEdit(gridStep), "gridS" } });
}

void TgravyrEgenskaper::afterShow(const symbibObjectRecord& record, LibraryObjectMode mode)
{
    // Empties the name whatever run left in the field, while the other fields stay as run set
    // them.
    if (mode == LibraryObjectMode::New)
        setFieldText(engravingField::name, QString());
    // Goes by the status the object was opened with, not by the one in the box: a removal chosen
    // in this showing can still be taken back, one already stored cannot.
    statusBox()->setEnabled(record.status != 2);
}

void TgravyrEgenskaper::statusChanged(int status)
{
    using namespace engravingField;
    // The position in this list is also the position in m_lookBeforeRemoval, which holds three
    // texts; saving and giving back both rely on it.
    const int look[] = { plateColour, textColour, textFont };
    // Only a choice made in the shown dialog is taken back; a new showing starts afresh.
    if (!isVisible())
        m_lookBeforeRemoval.reset();
    const bool removed = status == 2;
    // The second condition protects the saved texts: another call with status 2 in the same
    // showing would otherwise save the emptied fields over them.
    if (removed && !m_lookBeforeRemoval) {
        m_lookBeforeRemoval.emplace();
        for (size_t k = 0; k < std::size(look); ++k) {
            (*m_lookBeforeRemoval)[k] = fieldText(look[k]);
            setFieldText(look[k], QString());
        }
    } else if (!removed && m_lookBeforeRemoval) {
        for (size_t k = 0; k < std::size(look); ++k)
            setFieldText(look[k], (*m_lookBeforeRemoval)[k]);
        // Dropping the saved texts lets a later removal in the same showing save what the fields
        // hold by then.
        m_lookBeforeRemoval.reset();
    }
    // Outside the branches above, because run calls this at each showing and the fields must be
    // enabled again after a removed engraving was shown.
    for (const int field : look)
        textWidget(field)->setEnabled(!removed);
}

bool TgravyrEgenskaper::kindCheck()
{
    using namespace engravingField;
    // Equality is enough, so a plate of 60 by 40 fits an area of exactly 60 by 40. Width is
    // compared with width and height with height; a plate that would fit only when turned is
    // refused.
    if (valueEdit(drawingWidth)->value() >= valueEdit(plateWidth)->value()
        && valueEdit(drawingHeight)->value() >= valueEdit(plateHeight)->value())
        return true;
    errorMsg().visa(627);
    return false;
}
