// The text properties dialog over TtextPropModel.
#include "ui/dialogs/text_prop_form.h"

#include "editor/text_properties.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/text_helpers.h"
#include "ui/control_names.h"
#include "ui/dialogs/zc_label.h"
#include "ui/first_use_form.h"
#include "ui/main_window_widget.h"
#include "ui/number_edit.h"
#include "ui/shell/open_document_ui.h"
#include "ui/translation_mark.h"
#include "ui/ui_text_table.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

// Shows a model's text properties in a dialog and hands the edited values back when the user
// accepts. The constructor builds the controls; showModel fills them, waits for the dialog to
// close and returns 1 for OK, otherwise 2. Meanwhile typBoxChange fits the visible rows to the
// chosen kind, and okClick passes the input to the model, which can refuse it. The model pointer
// is set only while showModel runs, and both methods return at once without it.
constexpr int kUnitText = 1219;
constexpr int kRotations[] = { 0, 90, 180, 270 };

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

FirstUseForm<TtextProp> form;

} // namespace

TtextProp::TtextProp(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TtextProp"));
    auto* layout = new QVBoxLayout(this);
    auto* textLabel = uiTexts().label(2560, this);
    textLabel->setObjectName(QStringLiteral("l1"));
    textEditMemo = new QPlainTextEdit(this);
    textEditMemo->setObjectName(QStringLiteral("textEditMemo"));
    // The filter lets eventFilter see the memo's keys before the memo handles them itself.
    textEditMemo->installEventFilter(this);
    sh_t1 = new_translation_mark(this, "sh_t1");
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(textLabel);
    textRow->addStretch();
    textRow->addWidget(sh_t1);
    layout->addLayout(textRow);
    layout->addWidget(textEditMemo);

    // Kept as a member because typBoxChange hides whole rows through it, label and field together.
    m_rows = new QFormLayout;
    tBesk = new QLineEdit(this);
    m_rows->addRow(uiTexts().label(2561, this), tBesk);
    rel15 = new QListWidget(this);
    m_rows->addRow(uiTexts().label(2562, this), rel15);
    cb_110 = new QComboBox(this);
    cb_110->setObjectName(QStringLiteral("cb_110"));
    L8 = new QLabel(this);
    m_rows->addRow(L8, cb_110);
    typBox = new QComboBox(this);
    typBox->setMaxVisibleItems(30);
    m_rows->addRow(uiTexts().label(2563, this), typBox);
    connect(typBox, &QComboBox::currentIndexChanged, this, &TtextProp::typBoxChange);
    layout->addLayout(m_rows);

    auto* lower = new QHBoxLayout;
    auto* heightBox = new QVBoxLayout;
    QLabel* heightLabel = uiTexts().label(2564, this);
    heightLabel->setObjectName(QStringLiteral("L5"));
    heightBox->addWidget(heightLabel);
    auto* heightRow = new QHBoxLayout;
    heightEdit = new NumberEdit(this);
    heightEdit->setObjectName(QStringLiteral("heightEdit"));
    heightEdit->setDecimals(4);
    // The lower bound 0.0001 is one unit of the model's res_size, which showModel divides by
    // 10000.
    heightEdit->setRange(0.0001, 99999);
    heightEdit->setValue(2);
    m1 = uiTexts().label(kUnitText, this);
    heightRow->addWidget(heightEdit);
    heightRow->addWidget(m1);
    heightBox->addLayout(heightRow);
    heightBox->addStretch();
    lower->addLayout(heightBox);

    auto* justBox = uiTexts().caption(new QGroupBox(this), 2565);
    justBox->setObjectName(QStringLiteral("L6"));
    auto* justGrid = new QGridLayout(justBox);
    auto* justGroup = new QButtonGroup(this);
    // The positions run row by row: n = 5 becomes rb6 with id 6, in row 5 / 3 = 1 and column 5 % 3
    // = 2. The model's res_just uses the same numbers 1 to 9.
    for (int n = 0; n < 9; ++n) {
        rb[size_t(n)] = new QRadioButton(justBox);
        rb[size_t(n)]->setObjectName(QStringLiteral("rb%1").arg(n + 1));
        justGroup->addButton(rb[size_t(n)], n + 1);
        justGrid->addWidget(rb[size_t(n)], n / 3, n % 3);
    }
    rb[4]->setChecked(true);
    lower->addWidget(justBox);

    auto* rotPanel = uiTexts().caption(new QGroupBox(this), 2566);
    rotPanel->setObjectName(QStringLiteral("rotPanel"));
    auto* rotGrid = new QGridLayout(rotPanel);
    auto* rotGroup = new QButtonGroup(this);
    for (int n = 0; n < 4; ++n) {
        rot[size_t(n)] = new QRadioButton(rotPanel);
        rot[size_t(n)]->setObjectName(QStringLiteral("rot%1").arg(kRotations[n]));
        rotGroup->addButton(rot[size_t(n)], kRotations[n]);
        auto* preview = new TZCLabel(rotPanel);
        preview->setCaption(QStringLiteral("Text"));
        preview->setRotate(kRotations[n]);
        preview->setWordWrap(false);
        preview->setAlignmentHorizontal(1);
        preview->setAlignmentVertical(1);
        preview->setFixedSize(40, 40);
        previews[size_t(n)] = preview;
        // A click on the preview picks its rotation too. The lambda copies n, since the loop
        // variable is gone when the click comes.
        connect(preview, &TZCLabel::clicked, this, [this, n] { rot[size_t(n)]->setChecked(true); });
        rotGrid->addWidget(rot[size_t(n)], n, 0);
        rotGrid->addWidget(preview, n, 1);
    }
    rot[0]->setChecked(true);
    lower->addWidget(rotPanel);
    layout->addLayout(lower);
    layout->addLayout(buttonRow());
    name_row(tBesk, QStringLiteral("tBesk"), QStringLiteral("L4"));
    name_row(rel15, QStringLiteral("rel15"), QStringLiteral("l3"));
    name_row(typBox, QStringLiteral("typBox"), QStringLiteral("l2"));
    name_controls({ { L8, "L8" }, { m1, "m1" } });
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    applyButtonTexts();
}

int TtextProp::selectedKind() const
{
    // The kind is not stored with the item but read from its displayed text, so each translation
    // of an item must carry the same number.
    return get_number_before_point(typBox->currentText());
}

void TtextProp::typBoxChange()
{
    if (!m_model)
        return;
    // The model decides per kind which rows apply, so this runs again after each change of kind.
    const TextPropLayout l = m_model->layout(selectedKind());
    const auto shows = [&l](TextPropLayout::Row row) {
        return std::find(l.rows.begin(), l.rows.end(), row) != l.rows.end();
    };
    m_rows->setRowVisible(tBesk, shows(TextPropLayout::Description));
    tBesk->setMaxLength(l.descriptionMaxLength);
    m_rows->setRowVisible(rel15, shows(TextPropLayout::RelativePage));
    m_rows->setRowVisible(cb_110, shows(TextPropLayout::NumberedText));
    // Without a caption number the label keeps its former text.
    if (l.numberedCaption > 0)
        L8->setText(text(l.numberedCaption));
    m_rows->setRowVisible(typBox, shows(TextPropLayout::Kind));
    sh_t1->setVisible(l.translationMark);
    adjustSize();
}

int TtextProp::showModel(TtextPropModel& d)
{
    m_model = &d;
    setWindowTitle(d.caption);
    helpContext = d.helpContext;
    // The memo gets bare \n line ends, the same form in which toPlainText later returns the text
    // to accept.
    textEditMemo->setPlainText(
        text_marker_to_crlf(d.textEdit).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    tBesk->setText(d.tBesk);
    {
        // Clearing and filling the box changes its current index, which would run typBoxChange on
        // a half-filled form. With the signals blocked, it runs once below, when everything is in
        // place.
        const QSignalBlocker block(typBox);
        typBox->clear();
        int selected = 0;
        for (int n : d.kind_items()) {
            const QString item = text(n);
            // The count before addItem is the index the new item will get: a match on the third
            // item gives 2. If no kind matches, the first item is selected.
            if (get_number_before_point(item) == d.textTyp && selected == 0)
                selected = typBox->count();
            typBox->addItem(item);
        }
        typBox->setCurrentIndex(selected);
    }
    cb_110->clear();
    for (const QString& item : d.numberedTexts)
        cb_110->addItem(item);
    // With five items, a stored 9 becomes 4 and a negative index 0. The inner max keeps the upper
    // bound at 0 for an empty list, as std::clamp needs a bound not below the lower one.
    cb_110->setCurrentIndex(std::clamp(d.res_110, 0, std::max(int(cb_110->count()) - 1, 0)));
    rel15->clear();
    for (int n : d.relative_items())
        rel15->addItem(text(n));
    if (d.res_relativ >= 0 && d.res_relativ < rel15->count())
        rel15->setCurrentRow(d.res_relativ);
    show_edit_decimals(heightEdit);
    // The model holds the height in ten-thousandths: 25000 shows as 2.5.
    heightEdit->setValue(d.res_size / 10000.0);
    if (d.res_just >= 1 && d.res_just <= 9)
        rb[size_t(d.res_just - 1)]->setChecked(true);
    // The group is exclusive, so checking the matching button unchecks the former one.
    for (int n = 0; n < 4; ++n)
        rot[size_t(n)]->setChecked(kRotations[n] == d.res_rot);
    // Called by hand because the blocked signals did not do it, and before the dialog shows, so
    // that it opens with the right rows and size.
    typBoxChange();
    textEditMemo->setFocus();
    const int result = showCentred();
    // The form outlives this call, but the model belongs to the caller; clearing the pointer keeps
    // later signals from reaching it.
    m_model = nullptr;
    return result == 1 ? 1 : 2;
}

void TtextProp::okClick()
{
    if (!m_model)
        return;
    int rotation = 270;
    for (int n = 0; n < 4; ++n)
        if (rot[size_t(n)]->isChecked())
            rotation = kRotations[n];
    int just = 0;
    for (int n = 0; n < 9; ++n)
        if (rb[size_t(n)]->isChecked())
            just = n + 1;
    // A hidden list may still have a current row, so -1 is passed for kinds without a relative
    // page. A visible list with no current row gives -1 as well.
    const int relative = m_rows->isRowVisible(rel15) ? rel15->currentRow() : -1;
    const int error = m_model->accept(
        textEditMemo->toPlainText(), heightEdit->value(), rotation, just, selectedKind(), relative);
    // On an error the dialog stays open with the input intact. The description and the numbered
    // text are written to the model only after accept has returned 0.
    if (error != 0) {
        errorMsg().visa(error);
        return;
    }
    m_model->tBesk = tBesk->text();
    m_model->res_110 = cb_110->currentIndex();
    done(1);
}

bool TtextProp::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+Enter in the text accepts; Enter alone starts a new line.
    if (watched == textEditMemo && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & Qt::ControlModifier)) {
            okClick();
            // Returning true stops the event here, so the memo does not handle the same key press
            // as well.
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

TtextProp& textPropForm()
{
    return form.get(mainWindowWidget());
}

void destroyTextPropForm()
{
    form.destroy();
}
