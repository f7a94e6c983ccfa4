// A reference of a library dialog to another object of the library (a maker, a currency, a unit,
// an alternative...): a read-only field that shows the object, with the buttons that pick it in
// the library search window, clear it or make a new object. The library dialogs share these, so
// that every reference is picked, cleared and named the same way.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <initializer_list>

class QLineEdit;
class QPushButton;
class QWidget;

// The captions of the buttons beside a reference.
inline constexpr const char* library_pick_caption = "...";
inline constexpr const char* library_clear_caption = "X";
inline constexpr const char* library_new_caption = "+";

// A button of a library dialog, named `name`, that Enter in the dialog does not press.
QPushButton* library_dialog_button(QWidget* parent, const QString& name, const QString& caption);

// The row of a reference: the field, made read-only unless `editable`, and its buttons (nullptr
// entries are left out), each as narrow as its caption.
QWidget* library_reference_row(
    QWidget* parent, QLineEdit* field, std::initializer_list<QPushButton*> buttons, bool editable = false);

// Makes `pick` open the library search window in `category` with the object current() gives
// preselected; the object chosen goes to take(). A cancelled search leaves the reference as it
// was.
void library_connect_pick(
    QPushButton* pick, int category, std::function<qint32()> current, std::function<void(qint32)> take);

// The name of company `id` of library 1 in the display translation, or in the base language when
// that one has none; empty when `id` names no company.
QString library_company_name(qint32 id);
// "name, description" of currency `id` of library 1; empty when `id` names no currency.
QString library_currency_text(qint32 id);

// Search categories of the library search window that the references pick in.
namespace librarySearch
{
enum : int {
    currency = 1,
    componentGroup = 2,
    company = 3,
    unit = 4,
    cableType = 9,
    wireType = 10,
    symbol = 11,
    layoutSymbol = 12,
    engraving = 15,
};
}
