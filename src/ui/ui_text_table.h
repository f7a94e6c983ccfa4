// The texts of one window's controls by text number: each is put on its control when it is
// named here and again by every user-interface language pass, so that a window made once keeps
// speaking the interface language after the user switches it.
#pragma once

#include "ui/shell/ui_language.h"

#include <QLabel> // label() gives a label its callers put in their layouts
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>

class QAbstractItemView;
class QComboBox;
class QTabWidget;
class QWidget;

// Puts `text` on a control as a user sees it: the title of a menu or a group box, the text of
// an action, a button or a label, else the window title.
void set_ui_caption(QObject* control, const QString& text);

class UiTextTable : public QObject
{
public:
    // A table of the window `window`, whose form class is `formName` (its place in the order of
    // the language pass); it lives as long as the window.
    UiTextTable(QWidget* window, const QString& formName);

    // `control` shows text n; returns the control.
    template <typename Control> Control* caption(Control* control, int n)
    {
        add([control = QPointer<Control>(control), n](const UiTexts& t) {
            if (control)
                set_ui_caption(control, t(n));
        });
        return control;
    }
    // `control` shows what `make` builds from the texts.
    template <typename Control>
    Control* caption(Control* control, std::function<QString(const UiTexts&)> make)
    {
        add([control = QPointer<Control>(control), make = std::move(make)](const UiTexts& t) {
            if (control)
                set_ui_caption(control, make(t));
        });
        return control;
    }
    // A new label of `parent` showing text n.
    QLabel* label(int n, QWidget* parent);
    // The hint (tool tip) of `control` is text n.
    void hint(QWidget* control, int n);
    // The tab of `page` in `tabs` shows text n.
    void tab(QTabWidget* tabs, QWidget* page, int n);
    // The column headings of a grid from column `first` on; 0 leaves a heading empty.
    void headings(QAbstractItemView* grid, int first, std::initializer_list<int> texts);
    // The items of a list, in order; the chosen item stays chosen.
    void items(QComboBox* list, std::initializer_list<int> texts);
    // Anything else the window shows from the texts.
    void other(UiLanguageRetranslate apply);

    // Puts every text of the table on its control, in the interface language now.
    void apply() const;

private:
    // Puts the text on now and keeps it for the passes.
    void add(UiLanguageRetranslate apply);

    QList<UiLanguageRetranslate> m_texts;
};
