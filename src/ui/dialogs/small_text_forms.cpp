// The component symbol settings dialog and the multi-line text dialog.
#include "ui/dialogs/small_text_forms.h"

#include "editor/symbol_editor_points.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/text_helpers.h"
#include "render/status_panels.h"
#include "ui/control_names.h"
#include "ui/first_use_form.h"
#include "ui/main_window_widget.h"
#include "ui/number_edit.h"
#include "ui/shell/ui_language.h"
#include "ui/ui_text_table.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace
{

// Runs two modal dialogs that are filled from values the caller supplies, shown, and read back
// when OK is pressed. TkompSymbol converts between stored whole numbers and the decimal number
// being edited, with its res_ fields as the step between. TformText turns marked one-line text
// into separate lines and back, from innantext to restext. Both windows come from first-use
// holders, with the main window as parent, until destroySmallTextForms ends them.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

FirstUseForm<TkompSymbol> kompSymbol;
FirstUseForm<TformText> textForm;

} // namespace

TkompSymbol::TkompSymbol(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TkompSymbol"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    avstand = new NumberEdit(this);
    avstand->setDecimals(4);
    // The box keeps its value within this range, so a stored spacing of 0 shows as 0.1 and OK then
    // stores 1000.
    avstand->setRange(0.1, 99999999);
    avstand->setValue(5);
    unitLabel = new QLabel(this);
    auto* spacing = new QHBoxLayout;
    spacing->addWidget(avstand, 1);
    spacing->addWidget(unitLabel);
    kRiktning = new QComboBox(this);
    testRader = new QSpinBox(this);
    testRader->setRange(0, 99);
    testRader->setValue(3);
    // The row labels start empty. applyTexts fills them by their order of creation, so a new row
    // needs its text number at the same place in that list.
    fields->addRow(new QLabel(this), spacing);
    fields->addRow(new QLabel(this), kRiktning);
    fields->addRow(new QLabel(this), testRader);
    fields->addRow(new QLabel(this));
    layout->addLayout(fields);
    layout->addLayout(buttonRow());
    helpContext = 3330;
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    name_controls({ { avstand, "avstand" }, { kRiktning, "kRiktning" }, { testRader, "testRader" } });
    applyTexts();
    register_ui_language_window(
        QStringLiteral("TkompSymbol"), this, [this](const UiTexts&) { applyTexts(); });
}

void TkompSymbol::applyTexts()
{
    applyButtonTexts();
    QList<QLabel*> labels = findChildren<QLabel*>();
    // The unit label shows the project's unit, not a language text. Left in the list, it would
    // come first and shift the other texts by one row.
    labels.removeAll(unitLabel);
    const int texts[] = { 1660, 1661, 1662, 1663 };
    for (int k = 0; k < labels.size() && k < 4; ++k)
        labels[k]->setText(text(texts[k]));
    // Clearing the list loses the selection, so the index is kept across the refill. On the first
    // call the list is empty and its index is -1, which becomes 0.
    const int index = std::max(kRiktning->currentIndex(), 0);
    kRiktning->clear();
    for (int n = 1664; n <= 1667; ++n)
        kRiktning->addItem(text(n));
    kRiktning->setCurrentIndex(index);
}

void TkompSymbol::okClick()
{
    // Stored values count ten-thousandths of the shown unit: 2.5 becomes 25000, and showValues
    // divides by the same 10000. Rounding matters because a product just under a whole number
    // would otherwise lose one.
    res_kompAvstand = qint32(std::lround(avstand->value() * 10000));
    res_antalTestRader = testRader->value();
    res_kompRiktning = kRiktning->currentIndex();
    done(1);
}

int TkompSymbol::showValues(KompSymbolValues& values)
{
    setWindowTitle(values.caption);
    helpContext = values.helpContext;
    avstand->setValue(values.res_kompAvstand / 10000.0);
    // The four directions have indexes 0 to 3. A stored -1 selects the first entry, and OK then
    // writes back 0.
    kRiktning->setCurrentIndex(std::clamp(values.res_kompRiktning, 0, kRiktning->count() - 1));
    testRader->setValue(values.res_antalTestRader);
    unitLabel->setText(projectUnitText);
    // With any result but 1 the caller's values stay as they were.
    if (showCentred() != 1)
        return 2;
    values.res_kompAvstand = res_kompAvstand;
    values.res_kompRiktning = res_kompRiktning;
    values.res_antalTestRader = res_antalTestRader;
    return 1;
}

TformText::TformText(QWidget* parent)
    : FormBase(parent)
{
    setObjectName(QStringLiteral("TformText"));
    auto* layout = new QVBoxLayout(this);
    mtext = new QPlainTextEdit(this);
    // The text field handles Enter itself, so the dialog must see the key before the field does.
    mtext->installEventFilter(this);
    layout->addWidget(mtext, 1);
    layout->addLayout(buttonRow());
    uiTexts().caption(this, 11090);
    resize(420, 260);
    setButtonNames(QStringLiteral("OK"), QStringLiteral("AV"), QStringLiteral("hlp"));
    mtext->setObjectName(QStringLiteral("mtext"));
}

int TformText::edit()
{
    setWindowTitle(text(11090));
    mtext->setPlainText(text_marker_to_crlf(innantext));
    mtext->setFocus();
    return showCentred();
}

void TformText::okClick()
{
    // The memo separates its lines with a line feed alone; the marker stands for CR LF.
    restext = text_crlf_to_marker(mtext->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    done(1);
}

bool TformText::eventFilter(QObject* watched, QEvent* event)
{
    // Enter starts a new line in the text; Ctrl+Enter accepts.
    if (watched == mtext && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && key->modifiers() & Qt::ControlModifier) {
            okClick();
            // Reporting the key as handled keeps it from the text field after the dialog has been
            // accepted.
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

TkompSymbol& kompSymbolForm()
{
    return kompSymbol.get(mainWindowWidget());
}

TformText& formText()
{
    return textForm.get(mainWindowWidget());
}

TformText* formTextIfCreated()
{
    return textForm.ifMade();
}

void destroySmallTextForms()
{
    kompSymbol.destroy();
    textForm.destroy();
}
