// The graphic element dialog over TgfxEgenskaperModel.
#include "ui/dialogs/gfx_egenskaper_form.h"

#include "editor/graphic_object_edit.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "ui/control_names.h"
#include "ui/first_use_form.h"
#include "ui/main_window_widget.h"
#include "ui/number_edit.h"
#include "ui/shell/open_document_ui.h"
#include "ui/shell/ui_language.h"
#include "ui/ui_text_table.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

// The numbers in this group are looked up in the language text table when a text is shown, so
// changing one changes the wording in every language.
constexpr int kCaption = 4440;
constexpr int kTypeLabel = 4441;
// Item n of the kind list takes text 4430 + n, so the third item reads text 4432. The texts of the
// kinds have to stay consecutive and in the order of `kTypes`.
constexpr int kFirstTypeItem = 4430;
constexpr int kDipLabel = 4443;
constexpr int kLineTypeLabel = 4456;
constexpr int kUnitText = 1219;

// Looks the text up at the moment of the call. `editChange` uses it for the unit, because it
// rewrites the computed value outside the language pass.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

FirstUseForm<TgfxEgenskaper> form;

} // namespace

TgfxEgenskaper::TgfxEgenskaper(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TgfxEgenskaper"));
    uiTexts().caption(this, kCaption);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(uiTexts().label(kTypeLabel, this), 0, 0);
    typ_CB = new QComboBox(this);
    typ_CB->setObjectName(QStringLiteral("typ_CB"));
    // The items start blank, one for each entry of `kTypes` and in that order. `showModel` relies
    // on this when it uses a position in `kTypes` as the combo index.
    for (size_t n = 0; n < TgfxEgenskaperModel::kTypes.size(); ++n)
        typ_CB->addItem(QString());
    uiTexts().other([this](const UiTexts& t) {
        for (int n = 0; n < typ_CB->count(); ++n)
            typ_CB->setItemText(n, t(kFirstTypeItem + n));
    });
    grid->addWidget(typ_CB, 0, 1, 1, 3);
    // Connected only after the items are in: the first item added to an empty combo changes the
    // current index, and `typ_CBChange` would then run while the labels and fields are still null.
    connect(typ_CB, &QComboBox::currentIndexChanged, this, &TgfxEgenskaper::typ_CBChange);
    const char* const names[] = { "x1_edit", "y1_edit", "x2_edit", "y2_edit", "x3_edit", "y3_edit" };
    for (int n = 0; n < 6; ++n) {
        labels[size_t(n)] = new QLabel(this);
        edits[size_t(n)] = new NumberEdit(this);
        edits[size_t(n)]->setObjectName(QString::fromLatin1(names[n]));
        // `showModel` reads the coordinates from 32-bit integers in ten-thousandths. 214748 times
        // 10000 is 2147480000, just below the limit of 2147483647, so a value within this range
        // still fits that form.
        edits[size_t(n)]->setRange(-214748, 214748);
        edits[size_t(n)]->setDecimals(4);
        uiTexts().other([edit = edits[size_t(n)]](
                            const UiTexts& t) { edit->setSuffix(QLatin1Char(' ') + t(kUnitText)); });
        connect(edits[size_t(n)], &NumberEdit::valueChanged, this, &TgfxEgenskaper::editChange);
        // Two coordinates share a grid row, x on the left and y on the right. For n = 3 (y2) the
        // label goes to row 2, column 2, and the field to column 3.
        grid->addWidget(labels[size_t(n)], 1 + n / 2, (n % 2) * 2);
        grid->addWidget(edits[size_t(n)], 1 + n / 2, (n % 2) * 2 + 1);
    }
    d0 = new QLabel(this);
    infoValue = new QLabel(this);
    infoValue->setObjectName(QStringLiteral("infoValue"));
    grid->addWidget(d0, 4, 0);
    grid->addWidget(infoValue, 4, 1);
    // The point rows' labels follow the chosen kind; the language pass names them again.
    uiTexts().other([this](const UiTexts& t) { showRowLabels(t); });
    grid->addWidget(uiTexts().label(kLineTypeLabel, this), 5, 0);
    lt_combo = new QComboBox(this);
    lt_combo->setObjectName(QStringLiteral("lt_combo"));
    grid->addWidget(lt_combo, 5, 1, 1, 3);
    dipLabel = uiTexts().label(kDipLabel, this);
    grid->addWidget(dipLabel, 6, 0);
    DIP_combo = new QComboBox(this);
    DIP_combo->setObjectName(QStringLiteral("DIP_combo"));
    grid->addWidget(DIP_combo, 6, 1);
    DIP_rb_ON = uiTexts().caption(new QRadioButton(this), 4444);
    DIP_rb_OFF = uiTexts().caption(new QRadioButton(this), 4445);
    DIP_rb_ON->setChecked(true);
    grid->addWidget(DIP_rb_ON, 6, 2);
    grid->addWidget(DIP_rb_OFF, 6, 3);
    connect(DIP_combo, &QComboBox::currentIndexChanged, this, &TgfxEgenskaper::DIP_comboChange);
    layout->addLayout(grid);
    layout->addLayout(buttonRow());
    setButtonNames(QStringLiteral("OK"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_controls({ { d0, "d0" }, { DIP_rb_ON, "DIP_rb_ON" }, { DIP_rb_OFF, "DIP_rb_OFF" } });
    applyButtonTexts();
}

// The kind comes from the number in the shown text, not from the combo index. A translated item
// therefore has to keep the number of its kind, or the row rules and the computed value are taken
// for another kind.
int TgfxEgenskaper::selectedType() const
{
    return get_number_before_point(typ_CB->currentText());
}

std::array<double, 6> TgfxEgenskaper::points() const
{
    std::array<double, 6> p {};
    for (size_t n = 0; n < p.size(); ++n)
        p[n] = edits[n]->value();
    return p;
}

// Sets texts only; showing and hiding is left to `typ_CBChange`. A text number of 0 or less marks
// a row the kind doesn't use, and its label is emptied.
void TgfxEgenskaper::showRowLabels(const UiTexts& t)
{
    const TgfxEgenskaperModel::Rows r = TgfxEgenskaperModel::rows_for(selectedType());
    const int label[] = { r.firstX, r.firstY, r.secondX, r.secondY, r.thirdX, r.thirdY };
    for (int n = 0; n < 6; ++n)
        labels[size_t(n)]->setText(label[n] > 0 ? t(label[n]) : QString());
    d0->setText(r.computed > 0 ? t(r.computed) : QString());
}

// Fits the dialog to the chosen kind. Fields the kind doesn't use are hidden but keep their
// numbers, so `points` still hands them on.
void TgfxEgenskaper::typ_CBChange()
{
    const TgfxEgenskaperModel::Rows r = TgfxEgenskaperModel::rows_for(selectedType());
    const int label[] = { r.firstX, r.firstY, r.secondX, r.secondY, r.thirdX, r.thirdY };
    showRowLabels(current_ui_texts());
    for (int n = 0; n < 6; ++n) {
        labels[size_t(n)]->setVisible(label[n] > 0);
        edits[size_t(n)]->setVisible(label[n] > 0);
    }
    d0->setVisible(r.computed > 0);
    infoValue->setVisible(r.computed > 0);
    lt_combo->setEnabled(r.lineType);
    // A kind without a line type goes back to the first entry, so that `okClick` doesn't pass on a
    // choice left from the kind before.
    if (!r.lineType)
        lt_combo->setCurrentIndex(0);
    // The same points can give another computed value under the new kind.
    editChange();
}

void TgfxEgenskaper::editChange()
{
    const double v = TgfxEgenskaperModel::computed_value(selectedType(), points());
    // Written as the length fields beside it show theirs: the project's decimals, the
    // desktop's decimal separator.
    if (v >= 0)
        infoValue->setText(shown_number_text(v, 'f', edit_decimals()) + QLatin1Char(' ') + text(kUnitText));
}

// The ON and OFF buttons show only for a model with `utseende` 2 and an entry after the first.
// `m_model` is null outside `showModel`, hence the test.
void TgfxEgenskaper::DIP_comboChange()
{
    const bool show = m_model && m_model->utseende == 2 && DIP_combo->currentIndex() > 0;
    DIP_rb_ON->setVisible(show);
    DIP_rb_OFF->setVisible(show);
}

// Fills the controls, runs the dialog and returns 1 for OK and 2 for any other way of closing. The
// model is only borrowed: the pointer is dropped on return, so the model has to live as long as
// the call.
int TgfxEgenskaper::showModel(TgfxEgenskaperModel& d)
{
    m_model = &d;
    const qint32 values[] = { d.res_x1, d.res_y1, d.res_x2, d.res_y2, d.res_x3, d.res_y3 };
    for (int n = 0; n < 6; ++n) {
        // Signals are held back so that `editChange` doesn't compute from a mix of old and new
        // points; `typ_CBChange` below does it once all six are in. A stored 125000 shows as 12.5.
        const QSignalBlocker block(edits[size_t(n)]);
        show_edit_decimals(edits[size_t(n)]);
        edits[size_t(n)]->setValue(values[n] / 10000.0);
    }
    lt_combo->clear();
    for (const QString& item : d.lineTypeItems)
        lt_combo->addItem(item);
    lt_combo->setCurrentIndex(d.lineTypeIndex);
    DIP_combo->clear();
    for (const QString& item : d.dipItems)
        DIP_combo->addItem(item);
    const auto& types = TgfxEgenskaperModel::kTypes;
    // A kind that isn't in `kTypes` leaves the combo on the item it had.
    const auto at = std::find(types.begin(), types.end(), d.res_typ);
    if (at != types.end())
        typ_CB->setCurrentIndex(int(at - types.begin()));
    // Called directly because setting the combo to the index it already has sends no signal, and
    // the rows and the computed value would stay those of the previous element.
    typ_CBChange();
    const bool dip = d.utseende == 2;
    dipLabel->setVisible(dip);
    DIP_combo->setVisible(dip);
    if (dip) {
        DIP_combo->setCurrentIndex(d.res_filID);
        DIP_rb_ON->setChecked(d.res_refID == 2);
        DIP_rb_OFF->setChecked(d.res_refID != 2);
    }
    // Set here as well, since `DIP_comboChange` doesn't run when the index stays the same, as with
    // two elements in a row that use entry 0.
    DIP_rb_ON->setVisible(dip && d.res_filID > 0);
    DIP_rb_OFF->setVisible(dip && d.res_filID > 0);
    const int result = showCentred();
    m_model = nullptr;
    return result == 1 ? 1 : 2;
}

// The model decides whether the entries stand. When `accept` returns false the dialog stays open
// with the entries in place; otherwise `done(1)` becomes the result that `showModel` returns.
void TgfxEgenskaper::okClick()
{
    if (m_model
        && m_model->accept(points(), typ_CB->currentText(), lt_combo->currentIndex(),
            DIP_combo->currentIndex(), DIP_rb_ON->isChecked()))
        done(1);
}

TgfxEgenskaper& gfxEgenskaperForm()
{
    return form.get(mainWindowWidget());
}

void destroyGfxEgenskaperForm()
{
    form.destroy();
}
