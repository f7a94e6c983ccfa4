// The texts of one window's controls by text number, put on again by each language pass.
#include "ui/ui_text_table.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>

// The order of the casts matters: menus, buttons, labels and group boxes are widgets too, so the
// plain widget case must come last or they would get a window title instead of their visible text.
// A null control, or an object of another kind, is left alone.
void set_ui_caption(QObject* control, const QString& text)
{
    if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setWindowTitle(text);
}

UiTextTable::UiTextTable(QWidget* window, const QString& formName)
    : QObject(window)
{
    // The pass walks m_texts as it is at that time, so texts added after the construction are
    // included.
    register_ui_language_window(formName, this, [this](const UiTexts& t) {
        for (const UiLanguageRetranslate& text : m_texts)
            text(t);
    });
}

QLabel* UiTextTable::label(int n, QWidget* parent)
{
    return caption(new QLabel(parent), n);
}

void UiTextTable::hint(QWidget* control, int n)
{
    // The entry stays in the table after its control is deleted; the guarded pointer then turns
    // null and the entry does nothing.
    add([control = QPointer<QWidget>(control), n](const UiTexts& t) {
        if (control)
            control->setToolTip(t(n));
    });
}

void UiTextTable::tab(QTabWidget* tabs, QWidget* page, int n)
{
    // The tab's index is looked up on each pass, so tabs may be moved or removed in between. The
    // page must be in the tabs before this call to get its text at once.
    add([tabs = QPointer<QTabWidget>(tabs), page, n](const UiTexts& t) {
        if (tabs && tabs->indexOf(page) >= 0)
            tabs->setTabText(tabs->indexOf(page), t(n));
    });
}

void UiTextTable::headings(QAbstractItemView* grid, int first, std::initializer_list<int> texts)
{
    // The numbers are copied into a list because the initializer list's own array does not outlive
    // the call. A grid without a model gets no headings until a later pass finds one.
    add([grid = QPointer<QAbstractItemView>(grid), first, numbers = QList<int>(texts)](const UiTexts& t) {
        if (!grid || !grid->model())
            return;
        // A table widget keeps a heading only in a heading item: without one its model refuses
        // the text and the column shows its number.
        auto* table = qobject_cast<QTableWidget*>(grid.data());
        // With first 2 and three numbers, columns 2, 3 and 4 are set.
        for (int k = 0; k < numbers.size(); ++k) {
            if (table && first + k < table->columnCount() && !table->horizontalHeaderItem(first + k))
                table->setHorizontalHeaderItem(first + k, new QTableWidgetItem);
            grid->model()->setHeaderData(
                first + k, Qt::Horizontal, numbers[k] > 0 ? t(numbers[k]) : QString());
        }
    });
}

void UiTextTable::items(QComboBox* list, std::initializer_list<int> texts)
{
    add([list = QPointer<QComboBox>(list), numbers = QList<int>(texts)](const UiTexts& t) {
        if (!list)
            return;
        // Adding to an empty combo box selects its first item by itself. The index kept here is -1
        // in that case, and putting it back leaves nothing chosen.
        const int chosen = list->currentIndex();
        for (int k = 0; k < numbers.size(); ++k) {
            // Existing items are renamed in place and missing ones appended, so a repeated pass
            // adds no duplicates; items beyond the numbers keep their text.
            if (k < list->count())
                list->setItemText(k, t(numbers[k]));
            else
                list->addItem(t(numbers[k]));
        }
        list->setCurrentIndex(chosen < list->count() ? chosen : -1);
    });
}

// The function runs at once and again on each pass, so it must bear repeating and must itself
// guard what it captures.
void UiTextTable::other(UiLanguageRetranslate apply)
{
    add(std::move(apply));
}

void UiTextTable::apply() const
{
    const UiTexts t = current_ui_texts();
    for (const UiLanguageRetranslate& text : m_texts)
        text(t);
}

void UiTextTable::add(UiLanguageRetranslate apply)
{
    // Called before the move below, which would leave nothing to call.
    apply(current_ui_texts());
    m_texts.append(std::move(apply));
}
