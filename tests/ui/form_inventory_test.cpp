// The form inventory: each form listed in tests/ui/form_inventory/*.txt is built offscreen in
// English and in Swedish, through the program's own interface language switch, and every entry
// is checked: the pages with their tab captions, every control present by its object name, of its
// kind, on its page, captioned with its text, with its grid headings, in its state, and the
// buttons Enter and Escape run. The data files say what each line holds (README in that folder).
#include "form_inventory.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "support/shipped_language.h"
#include "ui/form_base.h"
#include "ui/shell/ui_language.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>
#include <vector>

// ---- The factories' registry ----

namespace
{

std::map<std::string, InventoryFormMaker>& factories()
{
    static std::map<std::string, InventoryFormMaker> all;
    return all;
}

std::map<std::string, int>& duplicateFactories()
{
    static std::map<std::string, int> all;
    return all;
}

} // namespace

InventoryFormRegistrar::InventoryFormRegistrar(
    const char* className, InventoryFormFactory make, InventoryFormShow show)
{
    if (!factories().emplace(className, InventoryFormMaker { make, show }).second)
        ++duplicateFactories()[className];
}

const std::map<std::string, InventoryFormMaker>& inventory_form_factories()
{
    return factories();
}

const std::map<std::string, int>& inventory_duplicate_factories()
{
    return duplicateFactories();
}

namespace
{

// ---- The data ----

enum class State { ReadOnly = 1, Hidden = 2, Disabled = 4 };

struct Place {
    QString file;
    int line = 0;
    std::string where() const { return QStringLiteral("%1:%2").arg(file).arg(line).toStdString(); }
};

struct PageEntry {
    Place place;
    QString tabs;
    int index = 0;
    int text = 0;
    QString deviation;
};

struct ControlEntry {
    Place place;
    QString name;
    QString kind;
    QString pageTabs; // empty: anywhere in the form
    int pageIndex = 0;
    int text = 0;
    QList<int> columns;
    bool hasColumns = false;
    int state = 0;
    QString deviation;
};

struct FormEntry {
    Place place;
    QString className;
    QString codeClass; // the class the code makes it of, where one class serves several forms
    int caption = 0;
    QString defaultButton;
    QString cancelButton;
    QString deviation;
    std::vector<PageEntry> pages;
    std::vector<ControlEntry> controls;
};

struct Inventory {
    std::vector<FormEntry> forms;
    QStringList errors; // lines that could not be read
};

template <typename... Widget> bool isAny(const QWidget* w)
{
    return (qobject_cast<const Widget*>(w) || ...);
}

// The widgets each kind stands for; a picture (image) and a panel take any other widget.
const std::pair<const char*, bool (*)(const QWidget*)> kKindTests[] = {
    { "button", isAny<QPushButton, QToolButton> },
    { "check", isAny<QCheckBox> },
    { "radio", isAny<QRadioButton> },
    { "edit", isAny<QLineEdit> },
    { "memo", isAny<QPlainTextEdit, QTextEdit> },
    { "number", isAny<QAbstractSpinBox> },
    { "combo", isAny<QComboBox> },
    { "list", isAny<QListView> },
    { "grid", isAny<QTableView> },
    { "tree", isAny<QTreeView> },
    { "label", isAny<QLabel> },
    { "group", isAny<QGroupBox> },
    { "tabs", isAny<QTabWidget, QTabBar> },
    { "progress", isAny<QProgressBar> },
    { "slider", isAny<QAbstractSlider> },
};

// A kind the data may name.
bool knownKind(const QString& kind)
{
    for (const auto& [name, test] : kKindTests)
        if (kind == QLatin1String(name))
            return true;
    return kind == QLatin1String("image") || kind == QLatin1String("panel");
}

QString inventoryFolder()
{
    return QStringLiteral(QUELT_SOURCE_DIR "/tests/ui/form_inventory");
}

// A text number of a field: a whole number above 0 (0 too where `zeroAllowed`).
bool readNumber(const QString& value, int& number, bool zeroAllowed = false)
{
    bool ok = false;
    number = value.toInt(&ok);
    return ok && (number > 0 || (zeroAllowed && number == 0));
}

// Splits "key=value" fields off the words of a line; the words before the first field stay.
bool splitFields(const QStringList& words, int firstField, std::map<QString, QString>& fields, QString& error)
{
    for (int i = firstField; i < words.size(); ++i) {
        const qsizetype eq = words[i].indexOf(QLatin1Char('='));
        if (eq <= 0) {
            error = QStringLiteral("not a field: ") + words[i];
            return false;
        }
        const QString key = words[i].left(eq);
        if (fields.count(key)) {
            error = QStringLiteral("field given twice: ") + key;
            return false;
        }
        fields[key] = words[i].mid(eq + 1);
    }
    return true;
}

bool takeDeviation(std::map<QString, QString>& fields, QString& deviation, QString& error)
{
    const auto it = fields.find(QStringLiteral("deviation"));
    if (it == fields.end())
        return true;
    deviation = it->second;
    fields.erase(it);
    static const QRegularExpression word(QStringLiteral("^[a-z]+$"));
    if (!word.match(deviation).hasMatch()) {
        error = QStringLiteral("a deviation is one word in lower case: ") + deviation;
        return false;
    }
    return true;
}

bool noFieldsLeft(const std::map<QString, QString>& fields, QString& error)
{
    if (fields.empty())
        return true;
    error = QStringLiteral("unknown field: ") + fields.begin()->first;
    return false;
}

bool readForm(const QStringList& words, FormEntry& form, QString& error)
{
    std::map<QString, QString> fields;
    if (words.size() < 2)
        return error = QStringLiteral("form <FormClass> ..."), false;
    if (!splitFields(words, 2, fields, error) || !takeDeviation(fields, form.deviation, error))
        return false;
    form.className = words[1];
    form.codeClass = form.className;
    for (auto it = fields.begin(); it != fields.end();) {
        if (it->first == QLatin1String("caption")) {
            if (!readNumber(it->second, form.caption))
                return error = QStringLiteral("caption= takes a text number"), false;
        } else if (it->first == QLatin1String("default")) {
            form.defaultButton = it->second;
        } else if (it->first == QLatin1String("cancel")) {
            form.cancelButton = it->second;
        } else if (it->first == QLatin1String("class")) {
            form.codeClass = it->second;
        } else {
            ++it;
            continue;
        }
        it = fields.erase(it);
    }
    return noFieldsLeft(fields, error);
}

bool readPage(const QStringList& words, PageEntry& page, QString& error)
{
    std::map<QString, QString> fields;
    if (words.size() < 4)
        return error = QStringLiteral("page <tabs> <index> <text> ..."), false;
    if (!splitFields(words, 4, fields, error))
        return false;
    page.tabs = words[1];
    if (!readNumber(words[2], page.index, true) || !readNumber(words[3], page.text))
        return error = QStringLiteral("page <tabs> <index> <text>: numbers expected"), false;
    return takeDeviation(fields, page.deviation, error) && noFieldsLeft(fields, error);
}

bool readControl(const QStringList& words, ControlEntry& control, QString& error)
{
    std::map<QString, QString> fields;
    if (words.size() < 3)
        return error = QStringLiteral("ctl <objectName> <kind> ..."), false;
    if (!splitFields(words, 3, fields, error))
        return false;
    control.name = words[1];
    control.kind = words[2];
    if (!knownKind(control.kind))
        return error = QStringLiteral("unknown kind: ") + control.kind, false;
    if (!takeDeviation(fields, control.deviation, error))
        return false;
    for (auto it = fields.begin(); it != fields.end();) {
        const QString& value = it->second;
        if (it->first == QLatin1String("page")) {
            const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
            if (colon <= 0 || !readNumber(value.mid(colon + 1), control.pageIndex, true))
                return error = QStringLiteral("page=<tabs>:<index>"), false;
            control.pageTabs = value.left(colon);
        } else if (it->first == QLatin1String("text")) {
            if (!readNumber(value, control.text))
                return error = QStringLiteral("text= takes a text number"), false;
        } else if (it->first == QLatin1String("cols")) {
            control.hasColumns = true;
            for (const QString& n : value.split(QLatin1Char(','))) {
                int number = 0;
                if (!readNumber(n, number, true))
                    return error = QStringLiteral("cols= takes text numbers separated by commas"), false;
                control.columns.append(number);
            }
        } else if (it->first == QLatin1String("state")) {
            for (const QString& s : value.split(QLatin1Char(','))) {
                if (s == QLatin1String("ro"))
                    control.state |= int(State::ReadOnly);
                else if (s == QLatin1String("hidden"))
                    control.state |= int(State::Hidden);
                else if (s == QLatin1String("disabled"))
                    control.state |= int(State::Disabled);
                else
                    return error = QStringLiteral("unknown state: ") + s, false;
            }
        } else {
            ++it;
            continue;
        }
        it = fields.erase(it);
    }
    return noFieldsLeft(fields, error);
}

void readFile(const QString& path, Inventory& inventory)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        inventory.errors.append(name + QStringLiteral(": cannot be read"));
        return;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const Place place { name, i + 1 };
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString error;
        if (words[0] == QLatin1String("form")) {
            FormEntry form;
            form.place = place;
            if (readForm(words, form, error))
                inventory.forms.push_back(form);
        } else if (inventory.forms.empty() || inventory.forms.back().place.file != name) {
            error = QStringLiteral("an entry before the first form of the file");
        } else if (words[0] == QLatin1String("page")) {
            PageEntry page;
            page.place = place;
            if (readPage(words, page, error))
                inventory.forms.back().pages.push_back(page);
        } else if (words[0] == QLatin1String("ctl")) {
            ControlEntry control;
            control.place = place;
            if (readControl(words, control, error))
                inventory.forms.back().controls.push_back(control);
        } else {
            error = QStringLiteral("a line starts with form, page, ctl or #");
        }
        if (!error.isEmpty())
            inventory.errors.append(QString::fromStdString(place.where()) + QStringLiteral(": ") + error);
    }
}

const Inventory& inventory()
{
    static const Inventory all = [] {
        Inventory read;
        const QDir folder(inventoryFolder());
        const QStringList files = folder.entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name);
        if (files.isEmpty())
            read.errors.append(inventoryFolder() + QStringLiteral(" holds no data file"));
        for (const QString& file : files)
            readFile(folder.filePath(file), read);
        return read;
    }();
    return all;
}

// ---- Reading the form ----

// A caption as the user reads it: without the underline marks of access keys, line breaks
// (and the line-break marker) as blanks, blanks simplified.
QString readable(QString text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out.append(text.at(i));
    }
    out.replace(QChar(0x00A4), QLatin1Char(' '));
    return out.simplified();
}

// The caption shows text `expected` when it holds it (a caption may add to the text: the
// program's name before a window caption, a colon after a label); the places ##1 to ##4 of a
// text stand for whatever was put there.
bool shows(const QString& caption, const QString& expected)
{
    const QString want = readable(expected);
    if (want.isEmpty())
        return false;
    static const QRegularExpression place(QStringLiteral("##[1-4]"));
    QStringList pieces;
    for (const QString& piece : want.split(place))
        pieces.append(QRegularExpression::escape(piece));
    const QRegularExpression pattern(
        pieces.join(QStringLiteral(".*")), QRegularExpression::CaseInsensitiveOption);
    return pattern.match(readable(caption)).hasMatch();
}

// The labels that stand for `control`: labels whose buddy it is, the label of its row in a form
// layout, labels beside it in a row of a box or grid layout (and the one right above it in a
// grid column or a vertical box, and the heading atop its grid column), looked for at its own level and at
// the level of the layout that holds it; the title of the group box it stands in comes last.
QList<QString> captionsBeside(QWidget* form, QWidget* control)
{
    QList<QString> captions;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy() == control)
            captions.append(label->text());

    // The layout that holds `item` (a widget or a layout) among `layout` and its inner layouts.
    std::function<QLayout*(QLayout*, QLayoutItem*)> holder;
    const auto sameItem = [](QLayoutItem* a, QLayoutItem* b) {
        return a == b || (a->widget() && a->widget() == b->widget())
            || (a->layout() && a->layout() == b->layout());
    };
    holder = [&](QLayout* layout, QLayoutItem* item) -> QLayout* {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* inner = layout->itemAt(i);
            if (sameItem(inner, item))
                return layout;
            if (inner->layout())
                if (QLayout* found = holder(inner->layout(), item))
                    return found;
        }
        return nullptr;
    };
    const auto labelText = [](QLayoutItem* item) -> std::optional<QString> {
        if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr)
            return label->text();
        return std::nullopt;
    };
    QWidget* parent = control->parentWidget();
    QLayout* top = parent ? parent->layout() : nullptr;
    QWidgetItem controlItem(control);
    QLayoutItem* item = &controlItem;
    for (int level = 0; top && level < 3; ++level) {
        QLayout* layout = holder(top, item);
        if (!layout)
            break;
        int index = -1;
        for (int i = 0; i < layout->count(); ++i)
            if (sameItem(layout->itemAt(i), item))
                index = i;
        if (auto* formLayout = qobject_cast<QFormLayout*>(layout)) {
            int row = -1;
            QFormLayout::ItemRole role {};
            formLayout->getItemPosition(index, &row, &role);
            if (row >= 0)
                if (const auto text = labelText(formLayout->itemAt(row, QFormLayout::LabelRole)))
                    captions.append(*text);
        } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            for (int c = 0; c < grid->columnCount(); ++c)
                if (const auto text = labelText(grid->itemAtPosition(row, c)))
                    captions.append(*text);
            if (row > 0)
                if (const auto text = labelText(grid->itemAtPosition(row - 1, column)))
                    captions.append(*text);
            // The heading of its column in a table of fields.
            if (row > 1)
                if (const auto text = labelText(grid->itemAtPosition(0, column)))
                    captions.append(*text);
        } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
            const bool row
                = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
            if (row) {
                for (int i = 0; i < box->count(); ++i)
                    if (const auto text = labelText(box->itemAt(i)))
                        captions.append(*text);
            } else if (index > 0) {
                if (const auto text = labelText(box->itemAt(index - 1)))
                    captions.append(*text);
            }
        }
        item = layout;
    }
    for (QWidget* w = parent; w && w != form; w = w->parentWidget())
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            captions.append(group->title());
            break;
        }
    return captions;
}

// The captions a control shows of itself (a button's text, a group's title) or, for a field or
// a panel, the labels that stand for it (and a panel's own labels).
QList<QString> captionsOf(QWidget* form, QWidget* control, const QString& kind)
{
    static const QStringList ownCaption = { QStringLiteral("button"), QStringLiteral("check"),
        QStringLiteral("radio"), QStringLiteral("group"), QStringLiteral("label") };
    if (ownCaption.contains(kind)) {
        // A button or check box without a caption of its own has a label beside it.
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            return button->text().isEmpty() ? captionsBeside(form, control)
                                            : QList<QString> { button->text() };
        if (auto* group = qobject_cast<QGroupBox*>(control))
            return { group->title() };
        // A label shows its own text; one that shows a value (a date, a unit) stands in a row
        // whose label names it.
        if (auto* label = qobject_cast<QLabel*>(control))
            return QList<QString> { label->text() } + captionsBeside(form, control);
    }
    QList<QString> captions = captionsBeside(form, control);
    // A panel that acts as a button shows its caption in a label of its own.
    if (kind == QLatin1String("panel"))
        for (QLabel* label : control->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            captions.append(label->text());
    return captions;
}

bool isKind(QWidget* w, const QString& kind)
{
    for (const auto& [name, test] : kKindTests)
        if (kind == QLatin1String(name))
            return test(w);
    if (kind == QLatin1String("image")) {
        // A picture: a label showing one, or a widget that paints its own.
        for (const auto& [name, test] : kKindTests)
            if (qstrcmp(name, "label") != 0 && test(w))
                return false;
        return true;
    }
    return kind == QLatin1String("panel");
}

// The control takes no input of the user: its read-only flag, an item view that edits nothing,
// or, for a control without such a flag, disabled.
bool isReadOnly(QWidget* w)
{
    if (!w->isEnabled())
        return true;
    // Line edits, number fields and multi-line edits carry the flag as a property.
    if (const QVariant flag = w->property("readOnly"); flag.isValid())
        return flag.toBool();
    if (auto* view = qobject_cast<QAbstractItemView*>(w))
        return view->editTriggers() == QAbstractItemView::NoEditTriggers;
    return false;
}

// Kinds whose read-only state is a flag of their own: the inventory says when it is set, and a
// field it does not mark read-only must take input.
bool readOnlyIsChecked(const QString& kind)
{
    return kind == QLatin1String("edit") || kind == QLatin1String("memo") || kind == QLatin1String("number");
}

// Not shown when the form is shown: the control or a widget between it and the form was hidden.
// The pages of a tab widget other than the current one count as shown: they are there to be
// chosen.
bool isHiddenInForm(QWidget* form, QWidget* w)
{
    for (; w && w != form; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        const bool tabPage = stack && qobject_cast<QTabWidget*>(stack->parentWidget());
        if (!tabPage && w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
    }
    return false;
}

// The headings of the shown columns of a grid or tree, in the order the user sees them.
QStringList headingsOf(QAbstractItemView* view)
{
    QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<QTableView*>(view))
        header = table->horizontalHeader();
    else if (auto* tree = qobject_cast<QTreeView*>(view))
        header = tree->header();
    QStringList headings;
    // A grid whose header row is hidden shows no headings.
    if (!header || header->isHidden() || !view->model())
        return headings;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            headings.append(view->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    return headings;
}

QString languageName(int column)
{
    return column == 1 ? QStringLiteral("Swedish") : QStringLiteral("English");
}

// The one widget of the form named `name`, or null; `count` says how many there are. Windows of
// their own that the form owns (a floating tool window of the main window) are not the form's.
QWidget* named(QWidget* form, const QString& name, int& count)
{
    QList<QWidget*> found = form->findChildren<QWidget*>(name);
    found.removeIf([form](const QWidget* w) { return w->window() != form; });
    if (form->objectName() == name)
        found.prepend(form);
    count = int(found.size());
    return count == 1 ? found.front() : nullptr;
}

struct Checker {
    QWidget* form;
    const FormEntry& entry;
    int language;
    bool reportDeviations = false; // tells what each deviation consists of (once per form)

    QString text(int n) const { return lang_get_text(n, language); }
    std::string in(const Place& place) const
    {
        return place.where() + " " + entry.className.toStdString() + " in "
            + languageName(language).toStdString();
    }

    QWidget* page(const QString& tabsName, int index, const Place& place) const
    {
        int count = 0;
        auto* tabs = qobject_cast<QTabWidget*>(named(form, tabsName, count));
        if (!tabs) {
            ADD_FAILURE() << in(place) << ": no tab widget " << tabsName.toStdString() << " (" << count
                          << " widgets of that name)";
            return nullptr;
        }
        if (index >= tabs->count()) {
            ADD_FAILURE() << in(place) << ": " << tabsName.toStdString() << " has " << tabs->count()
                          << " pages, no page " << index;
            return nullptr;
        }
        return tabs->widget(index);
    }

    void checkForm() const
    {
        if (entry.caption) {
            EXPECT_TRUE(shows(form->windowTitle(), text(entry.caption)))
                << in(entry.place) << ": the caption is \"" << form->windowTitle().toStdString()
                << "\", not text " << entry.caption << " \"" << text(entry.caption).toStdString() << "\"";
        }
        const auto button = [this](const QString& name, QPushButton* expected, const char* key) {
            if (name.isEmpty())
                return;
            int count = 0;
            auto* found = qobject_cast<QPushButton*>(named(form, name, count));
            if (!found) {
                ADD_FAILURE() << in(entry.place) << ": no push button " << name.toStdString() << " for "
                              << key;
                return;
            }
            // The form base runs its OK and Cancel buttons' handlers for Enter and Escape; another
            // dialog runs its default button for Enter.
            if (expected) {
                EXPECT_EQ(found, expected)
                    << in(entry.place) << ": " << key << " runs " << expected->objectName().toStdString()
                    << ", not " << name.toStdString();
            }
        };
        auto* base = qobject_cast<FormBase*>(form);
        QPushButton* enter = base ? base->okButton() : nullptr;
        if (!base)
            for (QPushButton* b : form->findChildren<QPushButton*>())
                if (b->isDefault())
                    enter = b;
        button(entry.defaultButton, enter, "Enter");
        button(entry.cancelButton, base ? base->cancelButton() : nullptr, "Escape");
    }

    void checkPage(const PageEntry& p) const
    {
        QWidget* w = page(p.tabs, p.index, p.place);
        if (!w)
            return;
        auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
        const QString caption = tabs->tabText(p.index);
        if (p.deviation == QLatin1String("absent")) {
            EXPECT_FALSE(shows(caption, text(p.text))) << in(p.place) << ": the page is there";
            return;
        }
        if (p.deviation.isEmpty()) {
            EXPECT_TRUE(shows(caption, text(p.text)))
                << in(p.place) << ": page " << p.index << " is captioned \"" << caption.toStdString()
                << "\", not text " << p.text << " \"" << text(p.text).toStdString() << "\"";
        }
    }

    void checkControl(const ControlEntry& c) const
    {
        int count = 0;
        QWidget* w = named(form, c.name, count);
        if (c.deviation == QLatin1String("absent")) {
            EXPECT_EQ(count, 0) << in(c.place) << ": " << c.name.toStdString() << " is there";
            return;
        }
        if (!w) {
            ADD_FAILURE() << in(c.place) << ": " << (count ? "several controls named " : "no control ")
                          << c.name.toStdString();
            return;
        }
        const std::string at = in(c.place) + ": " + c.name.toStdString();
        if (!c.pageTabs.isEmpty()) {
            if (QWidget* p = page(c.pageTabs, c.pageIndex, c.place)) {
                EXPECT_TRUE(p->isAncestorOf(w))
                    << at << " is not on page " << c.pageIndex << " of " << c.pageTabs.toStdString();
            }
        }
        // What differs from the entry: a failure, or for a deviation what it consists of.
        std::vector<std::string> differences;
        const auto differs = [&differences](const std::string& what) { differences.push_back(what); };
        if (!isKind(w, c.kind))
            differs(std::string("is a ") + w->metaObject()->className() + ", not a " + c.kind.toStdString());
        if (c.text) {
            const QList<QString> captions = captionsOf(form, w, c.kind);
            bool found = false;
            for (const QString& caption : captions)
                found = found || shows(caption, text(c.text));
            if (!found)
                differs("is not captioned with text " + std::to_string(c.text) + " \""
                    + text(c.text).toStdString() + "\"; it shows \""
                    + QStringList(captions).join(QStringLiteral("\" / \"")).toStdString() + "\"");
        }
        if (c.hasColumns) {
            auto* view = qobject_cast<QAbstractItemView*>(w);
            const QStringList headings = view ? headingsOf(view) : QStringList();
            QStringList expected;
            for (int n : c.columns)
                expected.append(n ? text(n) : QString());
            bool same = headings.size() == expected.size();
            for (qsizetype i = 0; same && i < headings.size(); ++i)
                same = expected[i].isEmpty() ? readable(headings[i]).isEmpty()
                                             : shows(headings[i], expected[i]);
            if (!same)
                differs("has the headings \"" + headings.join(QStringLiteral("|")).toStdString()
                    + "\", not \"" + expected.join(QStringLiteral("|")).toStdString() + "\"");
        }
        const bool hidden = isHiddenInForm(form, w);
        if (hidden != bool(c.state & int(State::Hidden)))
            differs(hidden ? "is hidden when the form opens" : "is shown when the form opens");
        const bool disabled = !w->isEnabled();
        if (disabled != bool(c.state & int(State::Disabled)))
            differs(disabled ? "is disabled when the form opens" : "is enabled when the form opens");
        const bool readOnly = isReadOnly(w);
        if ((c.state & int(State::ReadOnly)) && !readOnly)
            differs("takes input");
        else if (!(c.state & int(State::ReadOnly)) && readOnlyIsChecked(c.kind) && !disabled && readOnly)
            differs("is read-only");

        if (c.deviation.isEmpty()) {
            for (const std::string& d : differences)
                ADD_FAILURE() << at << " " << d;
            return;
        }
        // A deviation keeps the control and its page; what differs is told, not failed.
        if (!reportDeviations)
            return;
        std::cout << "[ deviation] " << c.place.where() << " " << entry.className.toStdString() << " "
                  << c.name.toStdString() << " (" << c.deviation.toStdString() << "): ";
        if (differences.empty())
            std::cout << "nothing differs from the entry";
        for (size_t i = 0; i < differences.size(); ++i)
            std::cout << (i ? "; " : "") << differences[i];
        std::cout << '\n';
    }

    void checkAll() const
    {
        checkForm();
        for (const PageEntry& p : entry.pages)
            checkPage(p);
        for (const ControlEntry& c : entry.controls)
            checkControl(c);
    }
};

// The class of a form as the code names it (a form without its own meta-object too).
QString classNameOf(const QWidget& form)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? QString::fromLatin1(name.get()) : QString::fromLatin1(typeid(form).name());
}

// Every text number the entries of a form use.
QList<int> textNumbers(const FormEntry& form)
{
    QList<int> numbers;
    if (form.caption)
        numbers.append(form.caption);
    for (const PageEntry& p : form.pages)
        numbers.append(p.text);
    for (const ControlEntry& c : form.controls) {
        if (c.text)
            numbers.append(c.text);
        for (int n : c.columns)
            if (n)
                numbers.append(n);
    }
    return numbers;
}

// ---- The tests ----

class FormInventory : public ShippedLanguage
{
protected:
    void SetUp() override
    {
        ShippedLanguage::SetUp();
        useLanguage(2);
    }
    void TearDown() override
    {
        useLanguage(2);
        ShippedLanguage::TearDown();
    }
    // The program's own switch of the interface language, as the computer settings make it.
    static void useLanguage(int column)
    {
        programSettings().languageIndex = column;
        ASSERT_TRUE(apply_ui_language(column, false));
    }
};

// The data can be read; every form has a factory and every factory a form; every text number has
// an English and a Swedish text. Prints what the form tests check.
TEST_F(FormInventory, DataAndFactoriesAgree)
{
    const Inventory& all = inventory();
    for (const QString& error : all.errors)
        ADD_FAILURE() << error.toStdString();
    std::set<std::string> listed;
    int pages = 0, controls = 0, columns = 0;
    QStringList deviations;
    ASSERT_TRUE(lang_open_files());
    for (const FormEntry& form : all.forms) {
        const std::string name = form.className.toStdString();
        if (!listed.insert(name).second)
            ADD_FAILURE() << form.place.where() << ": " << name << " is listed twice";
        const bool made = inventory_form_factories().count(name) > 0;
        if (form.deviation == QLatin1String("absent")) {
            EXPECT_FALSE(made) << form.place.where() << ": " << name << " is marked absent but has a factory";
            EXPECT_TRUE(form.pages.empty() && form.controls.empty())
                << form.place.where() << ": an absent form lists pages or controls";
        } else {
            EXPECT_TRUE(made) << form.place.where() << ": no factory makes " << name;
        }
        for (int n : textNumbers(form))
            for (int column : { 1, 2 }) {
                const QString t = lang_get_text_opened_exact(n, column);
                EXPECT_FALSE(t.isEmpty() || t.startsWith(QLatin1Char('?')))
                    << form.place.where() << ": " << name << " uses text " << n << ", which has no "
                    << languageName(column).toStdString() << " text";
            }
        pages += int(form.pages.size());
        controls += int(form.controls.size());
        const auto deviation = [&](const Place& place, const QString& what, const QString& word) {
            if (!word.isEmpty())
                deviations.append(
                    QStringLiteral("%1 %2 %3: %4")
                        .arg(QString::fromStdString(place.where()), form.className, what, word));
        };
        deviation(form.place, QStringLiteral("(form)"), form.deviation);
        for (const PageEntry& p : form.pages)
            deviation(p.place, QStringLiteral("page %1:%2").arg(p.tabs).arg(p.index), p.deviation);
        for (const ControlEntry& c : form.controls) {
            columns += int(c.columns.size());
            deviation(c.place, c.name, c.deviation);
        }
    }
    lang_close_files();
    for (const auto& [name, count] : inventory_duplicate_factories())
        ADD_FAILURE() << name << " has " << count + 1 << " factories";
    for (const auto& [name, maker] : inventory_form_factories())
        EXPECT_TRUE(listed.count(name))
            << "the factory of " << name << " makes a form the inventory does not list";
    std::cout << "[ inventory] " << all.forms.size() << " forms, " << pages << " pages, " << controls
              << " controls, " << columns << " columns, " << deviations.size() << " deviations\n";
    for (const QString& d : deviations)
        std::cout << "[ deviation] " << d.toStdString() << '\n';
}

class FormInventoryForm : public FormInventory, public ::testing::WithParamInterface<size_t>
{
};

// One form: made in English and checked, checked again after the switch to Swedish; made anew in
// Swedish and checked, checked again after the switch back to English.
TEST_P(FormInventoryForm, HoldsItsEntriesInEnglishAndSwedish)
{
    const FormEntry& entry = inventory().forms[GetParam()];
    const auto it = inventory_form_factories().find(entry.className.toStdString());
    ASSERT_NE(it, inventory_form_factories().end()) << "no factory makes " << entry.className.toStdString();
    for (const auto& [first, second] : { std::pair { 2, 1 }, std::pair { 1, 2 } }) {
        useLanguage(first);
        std::unique_ptr<QWidget> form(it->second.make());
        ASSERT_TRUE(form) << entry.className.toStdString();
        EXPECT_EQ(classNameOf(*form), entry.codeClass);
        Checker { form.get(), entry, first, first == 2 }.checkAll();
        useLanguage(second);
        if (it->second.show)
            it->second.show(form.get());
        Checker { form.get(), entry, second }.checkAll();
    }
}

// The forms that are built (an absent one is checked by DataAndFactoriesAgree to have no factory).
std::vector<size_t> formIndexes()
{
    std::vector<size_t> indexes;
    for (size_t i = 0; i < inventory().forms.size(); ++i)
        if (inventory().forms[i].deviation != QLatin1String("absent"))
            indexes.push_back(i);
    return indexes;
}

std::string formTestName(const ::testing::TestParamInfo<size_t>& info)
{
    // The class name, made unique where the data lists a class twice (that fails elsewhere).
    const QString name = inventory().forms[info.param].className;
    QString safe;
    for (QChar c : name)
        safe.append(c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_'));
    return QStringLiteral("%1_%2").arg(safe).arg(info.param).toStdString();
}

INSTANTIATE_TEST_SUITE_P(FormInventory, FormInventoryForm, ::testing::ValuesIn(formIndexes()), formTestName);

} // namespace
