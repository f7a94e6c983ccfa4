// The dimension dialog: fields, look buttons, text settings and the table of further arrows,
// each change checked by the layout layer's dimension form rules.
#include "ui/layout/dimension_form.h"

#include "formats/settings_file.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "ui/column_widths.h"
#include "ui/shell/open_document_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

namespace
{

// The table's visible columns: name, position, distance, automatic, text x, text y.
enum Column { Name, Position, Distance, Auto, TextX, TextY, Columns };

// Read anew at each call, so captions set later by showFields and showTable follow the language
// setting of that moment.
int L()
{
    return programSettings().languageIndex;
}

// A length as the dialog shows it: with the project's decimals and the user's decimal
// separator, as the program writes every number.
QString number(double v)
{
    return shown_number_text(v, 'f', edit_decimals());
}

// A length as the user typed it, within what a stored length can hold.
bool parse(const QString& text, double& value)
{
    // Text that is no number sets value to 0 and gives false, so a caller must look at the result
    // before it uses value. Both limits are included: 214748 is taken, while 214749 gives false
    // although value then holds it.
    const std::optional<double> typed = typed_number(text);
    value = typed.value_or(0);
    return typed && value >= -214748 && value <= 214748;
}

// Whether `field` still shows `value` as the dialog wrote it: the project's decimals round
// only what is shown, so an untouched field keeps the exact value.
bool untouched(const QLineEdit* field, double value)
{
    // The texts are compared, not the numbers. With two decimals a stored 12.3456 shows as 12.35;
    // while the field reads 12.35 it counts as untouched and 12.3456 stays in the form, but 12.350
    // typed over it counts as a change.
    return field->text() == number(value);
}

// No validator and no length limit are set, so the field takes any text; parse decides about it
// when the field is left or OK is pressed.
QLineEdit* numberField(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

void showError(int nr)
{
    errorMsg().visa(nr);
}

// Gives mattsattning_form_set_line the signature that fieldLeft takes as its check. The 0 means no
// error, so a line position is accepted as soon as it parses.
int setLine(TmattsattningForm& f, double v)
{
    mattsattning_form_set_line(f, v);
    return 0;
}

// What the layout layer calls through DimensionDialogView. Each call builds a new widget over the
// caller's form, which must live until the call returns. FormShow has to come before showCentred,
// because the constructor leaves labels, lists and fields empty. okClick closes with 1.
class DimensionDialogUi : public DimensionDialogView
{
public:
    int showDimensionDialog(TmattsattningForm& form) override
    {
        TmattsattningFormWidget dialog(form);
        dialog.FormShow();
        return dialog.showCentred();
    }
};

} // namespace

// Creates the widgets, their layout and the connections; captions and values come later, in
// FormShow. The form is held by reference, so accepted edits reach the caller's data while the
// dialog is still open, not just at OK.
TmattsattningFormWidget::TmattsattningFormWidget(TmattsattningForm& form, QWidget* parent)
    : FormBase(parent)
    , m_form(form)
{
    setObjectName(QStringLiteral("mattsattningForm"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    helpContext = 680;
    for (QLabel*& label : m_labels)
        label = new QLabel(this);
    absStart = numberField(this, "absStart");
    absSlut = numberField(this, "absSlut");
    relSlut = numberField(this, "relSlut");
    posY = numberField(this, "posY");
    startEndlinje = numberField(this, "startEndlinje");
    stoppEndlinje = numberField(this, "stoppEndlinje");
    textX = numberField(this, "textX");
    textY = numberField(this, "textY");
    textSize = numberField(this, "textSize");
    // The place in this list gives the look: entry i is look i + 1. Looks 1 and 5 share a text, as
    // do 4 and 6; the column each button stands in tells them apart.
    static const char* const looks[] = { "<--------->", "<----------", "----------->", "------------",
        "<--------->", "------------", "<----><-----><---->" };
    for (size_t i = 0; i < pil.size(); ++i) {
        pil[i] = new QRadioButton(QLatin1String(looks[i]), this);
        pil[i]->setObjectName(QStringLiteral("pil%1").arg(i));
        // The signal is clicked, not toggled, because showFields checks a button with setChecked.
        // That raises toggled but not clicked, so refreshing the dialog does not set the look
        // again.
        connect(pil[i], &QRadioButton::clicked, this, [this, i] {
            mattsattning_form_set_look(m_form, int(i) + 1);
            showFields();
        });
    }
    pilStorlek = new QComboBox(this);
    autoText = new QCheckBox(this);
    justX = new QComboBox(this);
    justY = new QComboBox(this);
    textPosition = new QComboBox(this);
    textRot = new QComboBox(this);
    positionerXY = new QTableWidget(this);
    positionerXY->setObjectName(QStringLiteral("positionerXY"));
    positionerXY->setColumnCount(Columns);
    positionerXY->verticalHeader()->hide();
    // The settings file keeps six widths, for these six columns in order.
    keep_column_widths(positionerXY, 0, settingsFileState.windowLayout.columns.positionerXY,
        kDefaultGridColumnWidths.positionerXY);
    addRow = new QPushButton(this);
    sorteraKnapp = new QPushButton(this);
    removeRow = new QPushButton(this);
    const std::pair<QWidget*, const char*> names[] = { { pilStorlek, "pilStorlek" }, { autoText, "autoText" },
        { justX, "justX" }, { justY, "justY" }, { textPosition, "textPosition" }, { textRot, "textRot" },
        { addRow, "BitBtn2" }, { sorteraKnapp, "sorteraKnapp" }, { removeRow, "BitBtn1" } };
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));

    // The five frames: the line's position, the end lines, the arrows, the main text and the
    // table of further arrows.
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i] = new QGroupBox(this);
        frames[i]->setObjectName(QStringLiteral("g%1").arg(i));
    }
    // The labels are numbered on through the frames: 0 to 3 here, 4 and 5 for the end lines, 6 to
    // 8 for the arrows, 9 to 16 for the main text. The captions in FormShow follow the same order,
    // so a label put in between moves all the later numbers in both places.
    auto* g0 = new QGridLayout(frames[0]);
    const std::array<QWidget*, 4> positionFields { absStart, absSlut, relSlut, posY };
    for (int i = 0; i < 4; ++i) {
        g0->addWidget(m_labels[size_t(i)], i, 0);
        g0->addWidget(positionFields[size_t(i)], i, 1);
    }
    auto* g1 = new QGridLayout(frames[1]);
    const std::array<QWidget*, 2> endLineFields { startEndlinje, stoppEndlinje };
    for (int i = 0; i < 2; ++i) {
        g1->addWidget(m_labels[size_t(4 + i)], i, 0);
        g1->addWidget(endLineFields[size_t(i)], i, 1);
    }
    auto* g2 = new QGridLayout(frames[2]);
    g2->addWidget(m_labels[6], 0, 0);
    g2->addWidget(m_labels[7], 0, 1);
    // Arrow columns: looks 1, 3, 4, 7 measure from the start, 2, 5, 6 to the end.
    const int leftColumn[] = { 0, 2, 3, 6 };
    // Both arrays hold indexes into pil, one less than the look: 4, 1, 5 here are looks 5, 2 and
    // 6.
    const int rightColumn[] = { 4, 1, 5 };
    for (int r = 0; r < 4; ++r)
        g2->addWidget(pil[size_t(leftColumn[r])], r + 1, 0);
    for (int r = 0; r < 3; ++r)
        g2->addWidget(pil[size_t(rightColumn[r])], r + 1, 1);
    g2->addWidget(m_labels[8], 5, 0);
    g2->addWidget(pilStorlek, 5, 1);
    auto* g3 = new QGridLayout(frames[3]);
    const std::array<QWidget*, 8> textFields { autoText, textX, textY, textSize, justX, justY, textPosition,
        textRot };
    for (int i = 0; i < 8; ++i) {
        g3->addWidget(m_labels[size_t(9 + i)], i, 0);
        g3->addWidget(textFields[size_t(i)], i, 1);
    }
    auto* lineFrames = new QVBoxLayout;
    lineFrames->addWidget(frames[0]);
    lineFrames->addWidget(frames[1]);
    lineFrames->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(lineFrames);
    top->addWidget(frames[2], 0, Qt::AlignTop);
    top->addWidget(frames[3], 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addRow);
    buttons->addWidget(sorteraKnapp);
    buttons->addWidget(removeRow);
    buttons->addStretch();
    auto* g4 = new QVBoxLayout(frames[4]);
    g4->addWidget(positionerXY);
    g4->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The stretch of 1 gives the spare height of a larger dialog to the table's frame.
    layout->addWidget(frames[4], 1);
    layout->addLayout(buttonRow());

    // The form's value is read when the signal comes, not when it is connected, so the text is
    // compared with the value in force. After an accepted change fieldLeft refreshes the whole
    // dialog, so start, end and length show together what the form then holds.
    connect(absStart, &QLineEdit::editingFinished, this,
        [this] { fieldLeft(absStart, m_form.absStart, mattsattning_form_set_start); });
    connect(absSlut, &QLineEdit::editingFinished, this,
        [this] { fieldLeft(absSlut, m_form.absSlut, mattsattning_form_set_end); });
    connect(relSlut, &QLineEdit::editingFinished, this,
        [this] { fieldLeft(relSlut, m_form.relSlut, mattsattning_form_set_length); });
    connect(posY, &QLineEdit::editingFinished, this, [this] { fieldLeft(posY, m_form.posY, setLine); });
    connect(autoText, &QCheckBox::toggled, this, [this](bool on) {
        // showFields sets this box from the form, which can raise toggled as well; without the
        // test that would run the handler in the middle of a refresh.
        if (m_filling)
            return;
        m_form.autoText = on;
        // Turning automatic text on puts both alignments back to 1, the second entry of their
        // lists. Turning it off leaves them as they are and lets enableText open the fields.
        if (on) {
            m_form.justX = 1;
            m_form.justY = 1;
        }
        showFields();
    });
    connect(addRow, &QPushButton::clicked, this, [this] {
        mattsattning_form_add_row(m_form);
        showFields();
    });
    connect(removeRow, &QPushButton::clicked, this, [this] {
        const int row = positionerXY->currentRow();
        // Without a current cell the row is -1, which would become a huge index as size_t.
        if (row >= 0)
            mattsattning_form_remove_row(m_form, size_t(row));
        showFields();
    });
    connect(sorteraKnapp, &QPushButton::clicked, this, [this] {
        mattsattning_form_sort(m_form);
        showFields();
    });
    connect(positionerXY, &QTableWidget::cellChanged, this, [this](int row, int column) {
        // showTable raises cellChanged for the cells it writes; the flag keeps those from being
        // taken as typed values.
        if (!m_filling)
            cellEdited(row, column);
    });
    connect(positionerXY, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // The Auto cells cannot be edited, so a double click switches them instead. The table is
        // drawn again because the switch also decides whether the row's text x and y can be typed.
        if (column != Auto)
            return;
        mattsattning_form_toggle_auto(m_form, size_t(row));
        showTable();
    });
}

// Sets the texts in the current language and fills the lists before it calls showFields, which
// picks list entries by index and so needs them in place.
void TmattsattningFormWidget::FormShow()
{
    const int language = L();
    setWindowTitle(lang_get_text(2053, language));
    // One text number for each label, in the order of m_labels. The fourth depends on the
    // direction of the dimension, as do the two choices of textPosition further down.
    const int captions[] = { 2011, 2012, 2013, m_form.horizontal ? 2014 : 2015, 2017, 2018, 2020, 2021, 2022,
        2024, 2041, 2042, 2025, 2026, 2028, 2027, 2029 };
    for (size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(lang_get_text(captions[i], language));
    const int groupCaptions[] = { 2010, 2016, 2019, 2023, 2030 };
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i]->setTitle(lang_get_text(groupCaptions[i], language));
    addRow->setText(lang_get_text(2031, language));
    sorteraKnapp->setText(lang_get_text(2032, language));
    removeRow->setText(lang_get_text(2033, language));
    m_filling = true;
    pilStorlek->clear();
    const projectSetting_Memory& project = doc().projectSetting;
    // The sizes end at the first entry whose pilStorlekX is 0, or at the end of the array. Nothing
    // is skipped, so the index in the list equals the index in the project settings, and the first
    // entry is shown as "0: " and its name.
    for (size_t i = 0; i < project.pilStorlekX.size() && project.pilStorlekX[i] != 0; ++i)
        pilStorlek->addItem(QString::number(i) + QStringLiteral(": ") + project.pilNamn[i]);
    justX->clear();
    justY->clear();
    textPosition->clear();
    textRot->clear();
    for (int n : { 2054, 2055, 2056 })
        justX->addItem(lang_get_text(n, language));
    for (int n : { 2057, 2058, 2059 })
        justY->addItem(lang_get_text(n, language));
    for (int n : m_form.horizontal ? std::array { 2045, 2046 } : std::array { 2047, 2048 })
        textPosition->addItem(lang_get_text(n, language));
    for (int n : { 2049, 2050, 2051, 2052 })
        textRot->addItem(lang_get_text(n, language));
    // This creates the heading items. showFields changes the text of the Distance heading through
    // horizontalHeaderItem, which gives null while no item is set, so the headings must be made
    // first.
    positionerXY->setHorizontalHeaderLabels(
        { lang_get_text(2038, language), lang_get_text(2039, language), lang_get_text(2034, language),
            lang_get_text(2040, language), lang_get_text(2041, language), lang_get_text(2042, language) });
    m_filling = false;
    applyButtonTexts();
    showFields();
}

// Writes the whole form into the widgets after a change, not just the edited field, so that a
// value the form rules changed along with it shows too. m_filling is up meanwhile, which makes the
// handlers of the check box and the table ignore the program's own changes.
void TmattsattningFormWidget::showFields()
{
    m_filling = true;
    const TmattsattningForm& f = m_form;
    absStart->setText(number(f.absStart));
    absSlut->setText(number(f.absSlut));
    relSlut->setText(number(f.relSlut));
    posY->setText(number(f.posY));
    startEndlinje->setText(number(f.startEndlinje));
    stoppEndlinje->setText(number(f.stoppEndlinje));
    // The look is kept within 1 to 7 before it becomes an index: 7 gives pil[6], and a 0 gives
    // pil[0].
    pil[size_t(std::clamp(f.look, 1, 7) - 1)]->setChecked(true);
    // A size past the end of the list shows the last entry: with three entries a stored 5 gives
    // index 2. An empty list gives -1, no choice, which okClick turns into 0.
    pilStorlek->setCurrentIndex(std::min(f.pilStorlek, pilStorlek->count() - 1));
    autoText->setChecked(f.autoText);
    textX->setText(number(f.textX));
    textY->setText(number(f.textY));
    textSize->setText(number(f.textSize));
    justX->setCurrentIndex(f.justX);
    justY->setCurrentIndex(f.justY);
    textPosition->setCurrentIndex(f.textPosition ? 1 : 0);
    textRot->setCurrentIndex(f.textRot);
    // Look 7 is the chain. Its length and automatic text cannot be changed, the sort button is
    // hidden and the distance column has another heading; showTable also locks the positions.
    const bool chain = f.look == 7;
    relSlut->setEnabled(!chain);
    autoText->setEnabled(!chain);
    sorteraKnapp->setVisible(!chain);
    positionerXY->horizontalHeaderItem(Distance)->setText(lang_get_text(chain ? 2035 : 2034, L()));
    // The flag goes down before showTable, which raises and lowers it again for its own cells.
    m_filling = false;
    enableText();
    showTable();
}

// Text place and alignment can be changed just while automatic text is off; size, text position
// and rotation stay open in both cases.
void TmattsattningFormWidget::enableText()
{
    const bool manual = !m_form.autoText;
    for (QWidget* w : std::initializer_list<QWidget*> { textX, textY, justX, justY })
        w->setEnabled(manual);
}

void TmattsattningFormWidget::showTable()
{
    m_filling = true;
    const TmattsattningForm& f = m_form;
    const bool chain = f.look == 7;
    // One row is shown even when the form has no arrows. It holds no items and has nothing behind
    // it in the form, so cellEdited ignores what is typed there.
    positionerXY->setRowCount(int(std::max<size_t>(f.rows.size(), 1)));
    positionerXY->clearContents();
    const QString name = lang_get_text(chain ? 2036 : 2043, L());
    for (size_t i = 0; i < f.rows.size(); ++i) {
        const DimensionArrowRow& r = f.rows[i];
        const int row = int(i);
        // The table owns the new item, and clearContents above has deleted the old ones. A cell
        // that is not editable still shows its value and can be selected.
        const auto put = [&](int column, const QString& text, bool editable) {
            auto* item = new QTableWidgetItem(text);
            if (!editable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            positionerXY->setItem(row, column, item);
        };
        put(Name, name + QLatin1Char(' ') + QString::number(i + 1), false);
        // In a chain the position is shown but cannot be typed, while the distance can be typed
        // with every look.
        put(Position, number(r.position), !chain);
        put(Distance, number(r.distance), true);
        put(Auto, lang_get_text(r.automatic ? 2037 : 2044, L()), false);
        // An automatic row shows the place of its text but does not let it be typed; a double
        // click in the Auto column opens both cells.
        put(TextX, number(r.textX), !r.automatic);
        put(TextY, number(r.textY), !r.automatic);
    }
    m_filling = false;
}

void TmattsattningFormWidget::fieldLeft(
    QLineEdit* field, double shown, int (*check)(TmattsattningForm&, double))
{
    if (m_filling || untouched(field, shown))
        return;
    double value = 0;
    // Text that does not parse gives error 279 and the check is not called. Otherwise the check
    // puts the value into the form and answers 0, or answers the number of the error to show.
    int error = parse(field->text(), value) ? check(m_form, value) : 279;
    if (error != 0) {
        // okClick may be the reason this field is being left; the flag tells it to keep the dialog
        // open.
        m_finishOk = false;
        showError(error);
    }
    // Runs after an error too: the form's value is then written over the refused text.
    showFields();
}

void TmattsattningFormWidget::cellEdited(int row, int column)
{
    // The empty row of a form without arrows ends here, since its index 0 is not below a size of
    // 0.
    if (row < 0 || size_t(row) >= m_form.rows.size())
        return;
    double value = 0;
    // Unreadable text changes nothing in the form; drawing the table again brings the stored value
    // back into the cell.
    if (!parse(positionerXY->item(row, column)->text(), value)) {
        m_finishOk = false;
        showError(279);
        showTable();
        return;
    }
    DimensionArrowRow& r = m_form.rows[size_t(row)];
    int error = 0;
    // The form rule counts columns in its own way: Position, column 1 here, is its 4, and
    // Distance, column 2, is its 5. The text places have no rule and go straight into the row.
    if (column == Position || column == Distance)
        error = mattsattning_form_set_cell(m_form, size_t(row), column == Position ? 4 : 5, value);
    else if (column == TextX)
        r.textX = value;
    else if (column == TextY)
        r.textY = value;
    if (error != 0) {
        m_finishOk = false;
        showError(error);
    }
    showFields();
}

void TmattsattningFormWidget::okClick()
{
    // The field being left is checked first; a failed check keeps the dialog open.
    m_finishOk = true;
    // Moving the focus makes the field being left raise editingFinished, and fieldLeft runs before
    // this call returns. The flag therefore has to be set to true before this line and looked at
    // after it.
    okButton()->setFocus();
    double value = 0;
    TmattsattningForm& f = m_form;
    // Takes over a field that has no check of its own when left. Unchanged text keeps the exact
    // stored value, and unreadable text leaves the target alone and keeps the dialog open.
    const auto take = [&](QLineEdit* field, double& target) {
        if (untouched(field, target))
            return;
        if (parse(field->text(), value))
            target = value;
        else
            m_finishOk = false;
    };
    take(startEndlinje, f.startEndlinje);
    take(stoppEndlinje, f.stoppEndlinje);
    take(textSize, f.textSize);
    // The text size stays above zero: a typed 0 or -3 becomes 0.0001.
    f.textSize = std::max(f.textSize, 0.0001);
    // With automatic text both fields are disabled, and the form keeps the places it has.
    if (!f.autoText) {
        take(textX, f.textX);
        take(textY, f.textY);
    }
    // An empty list has index -1, which is stored as 0.
    f.pilStorlek = std::max(pilStorlek->currentIndex(), 0);
    f.justX = justX->currentIndex();
    f.justY = justY->currentIndex();
    f.textPosition = textPosition->currentIndex() == 1;
    f.textRot = std::max(textRot->currentIndex(), 0);
    if (m_finishOk)
        done(1);
}

void install_dimension_dialog()
{
    // The view is static because the layout layer is handed a pointer to it, which has to stay
    // valid after this function returns.
    static DimensionDialogUi view;
    installDimensionDialogView(&view);
}
