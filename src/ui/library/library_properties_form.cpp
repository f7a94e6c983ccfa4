// The library properties dialog `TsymBibProp`.
#include "ui/library/library_properties_form.h"

#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/fonts.h"
#include "ui/first_use_form.h"
#include "ui/font_family_dialog.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_object_form.h"
#include "ui/library/search_symbib_form.h"
#include "ui/modal_runner.h"
#include "ui/number_edit.h"
#include "ui/projectsetup/translation_languages.h"
#include "ui/tab_pages.h"
#include "ui/ui_text_table.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

namespace
{

// Shows and edits a library's description, default font, default references, line types and
// translation languages in one reusable tabbed dialog. The caller sets the mode first and then
// calls run, which works on a copy of the caller's data: the copy is prepared, spread over the
// fields, and gathered again on OK. The accept step decides whether the dialog closes, and only
// then does the copy go back to the caller. References are the exception to gathering, as a pick
// goes straight into the copy. A single instance lives in a holder at the end and is reached
// through free functions.
constexpr int kErrorFontMissing = 547;
constexpr int kFontPixelHeight = 16;
constexpr int kLibraryText = 54;
constexpr int kTranslationSlotText = 2124;
// The pages in order: description, defaults, line types, translations, dates; a new library has
// no dates yet.
constexpr int kDatesPage = 4;

QString text(int nr)
{
    return lang_get_text(nr, programSettings().languageIndex);
}

// The reference rows in the order of symBibProp_references: controls and label texts.
struct ReferenceRow {
    // The first three members are Qt object names, given to the row's widgets by the constructor;
    // labelText is a language text number.
    const char* label;
    const char* edit;
    const char* button;
    int labelText;
};
// The position in this table is the k used everywhere for a reference: in m_references,
// m_referenceRows, m_dialog.references and symBibProp_references. Reordering one of them alone
// would put a picked object under the wrong label.
constexpr ReferenceRow kReferenceRows[] = {
    { "n1", "valuta", "bbValuta", 2383 },
    { "n2", "enhet", "bbEnhet", 2384 },
    { "n3", "pFormat", "bbPFormat", 2385 },
    { "n4", "vikt", "bbVikt", 2386 },
    { "n5", "k1", "bbk1", 2375 },
    { "n6", "k2", "bbk2", 2376 },
    { "n7", "k3", "bbk3", 2377 },
};

QDoubleSpinBox* lineValueEdit(QWidget* parent, const QString& name, double minimum)
{
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setDecimals(4);
    edit->setRange(minimum, symBibProp_lineMaximum);
    edit->setSingleStep(0.1);
    return edit;
}

} // namespace

// Builds the widgets only; no library data is shown until run fills the fields. The pages must be
// added in the order that kDatesPage counts on.
TsymBibProp::TsymBibProp(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TsymBibProp"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    setWindowFlag(Qt::Tool);
    resize(495, 499);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pc1"));

    // Description.
    auto* descriptionPage = new QWidget(m_tabs);
    auto* descriptionLayout = new QVBoxLayout(descriptionPage);
    m_description = new QPlainTextEdit(descriptionPage);
    m_description->setObjectName(QStringLiteral("e_Besk"));
    // Cuts text beyond the limit, pasted text included, from its end. setPlainText raises
    // textChanged again, but the nested call finds the text exactly at the limit and stops there.
    // Replacing the text also sends the cursor to the start, so it is moved back to the end for
    // typing to go on.
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        const QString shown = m_description->toPlainText();
        if (shown.size() > symBibProp_descriptionLength) {
            m_description->setPlainText(shown.left(symBibProp_descriptionLength));
            m_description->moveCursor(QTextCursor::End);
        }
    });
    descriptionLayout->addWidget(m_description);
    m_tabs->addTab(descriptionPage, QString());
    uiTexts().tab(m_tabs, descriptionPage, 2380);

    // Defaults: the font and the seven references.
    auto* defaultsPage = new QWidget(m_tabs);
    auto* defaults = new QGridLayout(defaultsPage);
    // Builds one row of label, field and "..." button for the font and the references alike. The
    // field is read-only, so its content changes only through code that has checked the choice.
    const auto pickerRow
        = [&](int row, const char* labelName, const char* editName, const char* buttonName, int labelText) {
              auto* label = uiTexts().caption(new QLabel(defaultsPage), labelText);
              label->setObjectName(QString::fromLatin1(labelName));
              auto* edit = new QLineEdit(defaultsPage);
              edit->setObjectName(QString::fromLatin1(editName));
              edit->setReadOnly(true);
              auto* button = new QPushButton(QStringLiteral("..."), defaultsPage);
              button->setObjectName(QString::fromLatin1(buttonName));
              defaults->addWidget(label, row, 0);
              defaults->addWidget(edit, row, 1);
              defaults->addWidget(button, row, 2);
              return std::tuple { label, edit, button };
          };
    int row = 0;
    const auto [fontLabel, font, fontButton] = pickerRow(row++, "n0", "fontEdit", "bbFont", 2382);
    m_font = font;
    connect(fontButton, &QPushButton::clicked, this, [this] { bbFontClick(); });
    // The font took grid row 0, so reference k lands in row k + 1: the seven references fill rows
    // 1 to 7, and row 8 takes the spare height.
    for (int k = 0; k < int(std::size(kReferenceRows)); ++k) {
        const ReferenceRow& r = kReferenceRows[k];
        const auto [label, edit, button] = pickerRow(row++, r.label, r.edit, r.button, r.labelText);
        m_references[size_t(k)] = edit;
        // Keeps the whole row together so that symbib_prop_set_mode can hide label, field and
        // button at once. The font row is not kept here and therefore stays visible in both modes.
        m_referenceRows[size_t(k)] = { label, edit, button };
        // k is captured by value, because the loop variable is gone by the time the button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, k] { referenceClick(k); });
    }
    defaults->setRowStretch(row, 1);
    m_tabs->addTab(defaultsPage, QString());
    uiTexts().tab(m_tabs, defaultsPage, 2381);

    // Line types.
    auto* linePage = new QWidget(m_tabs);
    auto* lines = new QGridLayout(linePage);
    for (int c = 0; c < 4; ++c)
        lines->addWidget(uiTexts().caption(new QLabel(linePage), 11120 + c), 0, c + 1);
    // Line types count from 1, in the member arrays as well as in the grid, where row 0 holds the
    // captions. Column 0 shows the number, column 1 the name, and columns 2 to 4 the values A, B
    // and C.
    for (int i = 1; i <= symBibProp_lineTypes; ++i) {
        lines->addWidget(new QLabel(QString::number(i) + QLatin1Char('.'), linePage), i, 0);
        auto* name = new QLineEdit(linePage);
        name->setObjectName(QStringLiteral("line%1_text").arg(i));
        m_lineText[size_t(i)] = name;
        lines->addWidget(name, i, 1);
        // B has a lower limit of its own, the gap minimum; A and C share the line minimum.
        const double minimum[] = { symBibProp_lineMinimum, symBibProp_gapMinimum, symBibProp_lineMinimum };
        const char* suffix[] = { "A", "B", "C" };
        for (int c = 0; c < 3; ++c) {
            QDoubleSpinBox* edit = lineValueEdit(
                linePage, QStringLiteral("line%1_%2").arg(i).arg(QLatin1String(suffix[c])), minimum[c]);
            m_lineValues[size_t(i)][size_t(c)] = edit;
            lines->addWidget(edit, i, c + 2);
        }
    }
    lines->setRowStretch(symBibProp_lineTypes + 1, 1);
    m_tabs->addTab(linePage, QString());
    uiTexts().tab(m_tabs, linePage, 11124);

    // Translation languages: list 1 the base language, lists 2 to 16 the further ones.
    m_translationsPage = new QWidget(m_tabs);
    auto* translations = new QGridLayout(m_translationsPage);
    for (int n = 1; n <= symbib_translation_slots; ++n) {
        // The base language, then "Translation slot 1" to "Translation slot 15", as the project
        // settings name their slots.
        auto* label = uiTexts().caption(new QLabel(m_translationsPage), [n](const UiTexts& t) {
            return n == 1 ? t(11093) : t.params(kTranslationSlotText, QString::number(n - 1));
        });
        label->setObjectName(QStringLiteral("translate%1").arg(n));
        auto* combo = new QComboBox(m_translationsPage);
        combo->setObjectName(QStringLiteral("transBox%1").arg(n));
        translation_register_combo(combo);
        // Three counts meet here: the widget transBox2 is stored at index 1 and captioned as
        // translation slot 1.
        m_transBox[size_t(n - 1)] = combo;
        translations->addWidget(label, n - 1, 0);
        translations->addWidget(combo, n - 1, 1);
    }
    m_tabs->addTab(m_translationsPage, QString());
    uiTexts().tab(m_tabs, m_translationsPage, 11092);

    // Dates.
    auto* datesPage = new QWidget(m_tabs);
    auto* dates = new QFormLayout(datesPage);
    m_created = new QLabel(datesPage);
    m_created->setObjectName(QStringLiteral("created"));
    m_modified = new QLabel(datesPage);
    m_modified->setObjectName(QStringLiteral("modified"));
    dates->addRow(uiTexts().label(1285, this), m_created);
    dates->addRow(uiTexts().label(1286, this), m_modified);
    // This is the fifth page, index 4, as kDatesPage says. A page inserted before it would make
    // symbib_prop_set_mode show and hide the wrong tab.
    m_tabs->addTab(datesPage, QString());
    uiTexts().tab(m_tabs, datesPage, 1284);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttonRow());
}

// Must be called before run, which copies m_mode into the data. Mode 1 alone shows the dates page
// and the reference rows; mode 0 takes title text 1200, any other value 1202. The title is
// composed here, in the language set at the time of the call.
void TsymBibProp::symbib_prop_set_mode(int mode)
{
    m_mode = mode;
    setWindowTitle(
        lang_get_text_params(mode == 0 ? 1200 : 1202, programSettings().languageIndex, text(kLibraryText)));
    set_tab_visible(*m_tabs, kDatesPage, mode == 1);
    for (const QList<QWidget*>& controls : m_referenceRows) {
        for (QWidget* w : controls)
            w->setVisible(mode == 1);
    }
}

// Gives true only after an accepted OK. On any other way out the caller's data stays untouched,
// since all editing happens in m_dialog.
bool TsymBibProp::run(symBibPropDialog& dialog)
{
    applyButtonTexts();
    m_dialog = dialog;
    // The mode set on the form overrides whatever mode the caller's data carried, and it has to be
    // in place before symBibProp_show gets the data.
    m_dialog.mode = m_mode;
    symBibProp_show(m_dialog);
    showFields();
    m_tabs->setCurrentIndex(0);
    // Typing starts in the description, so a first key never presses a button by accident.
    m_description->setFocus();
    // The form is kept between uses, so the 1 left by an earlier OK is cleared before it is shown
    // again.
    setResult(0);
    if (showCentred() != 1)
        return false;
    dialog = m_dialog;
    return true;
}

void TsymBibProp::showFields()
{
    const symBibPropDialog& d = m_dialog;
    m_description->setPlainText(d.e_Besk);
    m_font->setText(d.fontEdit);
    // The field's text is the stored name as it stands, while the typeface it is drawn in comes
    // from installedFontFamily, so the two can differ.
    QFont shownFont(installedFontFamily(d.fontEdit));
    shownFont.setPixelSize(kFontPixelHeight);
    m_font->setFont(shownFont);
    for (int k = 0; k < int(m_references.size()); ++k)
        showReference(k);
    for (int i = 1; i <= symBibProp_lineTypes; ++i) {
        m_lineText[size_t(i)]->setText(d.lineText[size_t(i)]);
        // The spin box keeps its value within its range and at four decimals, and takeFields reads
        // back what the box holds. A stored 0.12346 within the range is shown, and returned on OK,
        // as 0.1235.
        m_lineValues[size_t(i)][0]->setValue(d.lineA[size_t(i)]);
        m_lineValues[size_t(i)][1]->setValue(d.lineB[size_t(i)]);
        m_lineValues[size_t(i)][2]->setValue(d.lineC[size_t(i)]);
    }
    for (size_t n = 0; n < m_transBox.size(); ++n)
        translation_combo_select(*m_transBox[n], d.transBox[n]);
    m_created->setText(library_date_text(d.created));
    m_modified->setText(library_date_text(d.modified));
}

void TsymBibProp::showReference(int k)
{
    m_references[size_t(k)]->setText(symBibProp_reference_name(k, m_dialog.references[size_t(k)]));
}

// Leaves out the references, which referenceClick has already written to m_dialog, and the dates,
// which are only shown.
void TsymBibProp::takeFields()
{
    symBibPropDialog& d = m_dialog;
    d.e_Besk = m_description->toPlainText();
    d.fontEdit = m_font->text();
    for (int i = 1; i <= symBibProp_lineTypes; ++i) {
        d.lineText[size_t(i)] = m_lineText[size_t(i)]->text();
        d.lineA[size_t(i)] = m_lineValues[size_t(i)][0]->value();
        d.lineB[size_t(i)] = m_lineValues[size_t(i)][1]->value();
        d.lineC[size_t(i)] = m_lineValues[size_t(i)][2]->value();
    }
    for (size_t n = 0; n < m_transBox.size(); ++n)
        d.transBox[n] = translation_combo_language(*m_transBox[n]);
}

// Closes with 1, the result run tests for, only when symBibProp_accept agrees. Otherwise the
// dialog stays open with the entries still in m_dialog.
void TsymBibProp::okClick()
{
    takeFields();
    const bool accepted = symBibProp_accept(m_dialog);
    // The dialog shows the trimmed texts whether or not it closes.
    m_description->setPlainText(m_dialog.e_Besk);
    // The names come from res_lineTypes, not from the lineText that takeFields filled, so that
    // array must hold them after a refusal too; otherwise the user's entries would be overwritten
    // here.
    for (int i = 1; i <= symBibProp_lineTypes; ++i)
        m_lineText[size_t(i)]->setText(m_dialog.res_lineTypes[size_t(i)].name);
    if (accepted)
        done(1);
}

void TsymBibProp::referenceClick(int k)
{
    const symBibPropReference& r = symBibProp_references[size_t(k)];
    searchSymbib_invalidate_lists();
    const qint32 chosen = searchSymbib_choose(r.searchMode, m_dialog.references[size_t(k)], 0);
    // A result of 0 or less, or an object for which no name is found, leaves the earlier reference
    // in place.
    if (chosen <= 0 || symBibProp_reference_name(k, chosen).isEmpty())
        return;
    m_dialog.references[size_t(k)] = chosen;
    showReference(k);
}

// A family that is not installed gives error 547 and leaves the field as it was. An accepted one
// changes only the field; takeFields carries it into m_dialog on OK.
void TsymBibProp::takeFont(const QString& family)
{
    if (!fontInstalled(family)) {
        errorMsg().text1 = family;
        errorMsg().visa(kErrorFontMissing);
        return;
    }
    m_font->setText(family);
    QFont shownFont(installedFontFamily(family));
    shownFont.setPixelSize(kFontPixelHeight);
    m_font->setFont(shownFont);
}

void TsymBibProp::bbFontClick()
{
    QFontDialog dialog(QFont(installedFontFamily(m_font->text())), this);
    // A native font dialog has no Qt child widgets to hide, so Qt's own is used for the next call
    // to work on.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    hide_font_dialog_non_family_choices(dialog);
    if (ModalRunner::exec(dialog) != QDialog::Accepted)
        return;
    // Only the family is used; size and style from the dialog are ignored.
    takeFont(dialog.selectedFont().family());
}

namespace
{
FirstUseForm<TsymBibProp>& formHolder()
{
    // Created at the first call and shared by the three functions below, so they all act on the
    // same form.
    static FirstUseForm<TsymBibProp> form;
    return form;
}
} // namespace

TsymBibProp& symBibProp()
{
    return formHolder().get();
}

TsymBibProp* symBibPropIfCreated()
{
    return formHolder().ifMade();
}

// Widgets must be gone before the application object, whereas the static holder itself lasts until
// after main returns; hence this explicit call.
void destroyLibraryPropertiesForm()
{
    formHolder().destroy();
}
