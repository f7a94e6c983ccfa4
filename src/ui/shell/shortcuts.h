// Keyboard shortcuts of the command list: the text form "SHIFT+CTRL+ALT+key", the lookup that
// turns a key press into a command, the shortcuts shown on the main menu, and the main
// window's key handling (shortcuts, the pause of mouse moves after each key, the layout reset).
#pragma once

#include "model/computer_settings.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTimer;
class TMain_form;

struct ShortcutParts {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    QString keyName;
};

// Parses the text form. Each modifier word is recognised once, in upper case only, wherever it
// stands; every "+" is dropped and what remains is the key name.
ShortcutParts shortcut_split(const QString& text);

// The command of the first entry 1..commandAntal whose shortcut names this key with exactly
// these modifiers; 0 when none does.
qint32 shortcut_find_command(
    const computerSettingRecord_Memory& settings, bool shift, bool ctrl, bool alt, quint16 key);
qint32 shortcut_find_command(bool shift, bool ctrl, bool alt, quint16 key);

// The menu shortcut of command-list entry `entry` (1-based); empty for none.
QKeySequence shortcut_menu_value(const computerSettingRecord_Memory& settings, int entry);

// The command whose shortcut a control with command number `tag` shows: the layout page's
// copies of the macro and revision-mark commands (10631, 10651) show the circuit's (1063, 1065).
qint32 shortcut_command_of(qint32 tag);
// The shortcut that runs `command`: that of the first command-list entry of the command whose
// shortcut names a key; empty for none.
QKeySequence command_shortcut(const computerSettingRecord_Memory& settings, qint32 command);

// Gives the main-menu items the shortcuts of entries 1 to 139 of the command list. The items
// show them; the key handler runs them.
void apply_shortcuts_to_menus(TMain_form& form);

// The main window's key handling. It sees every key of the main window and of the floating
// project tree and log windows before their controls do.
class MainFormKeys : public QObject
{
    Q_OBJECT
public:
    explicit MainFormKeys(TMain_form& form);

    // The key handling proper; returns whether the key was handled (and is to be swallowed).
    bool formKeyDownPress(quint16 key, bool ctrl, bool alt, bool shift);

    // Ctrl+Alt+R: puts the window layout back to its defaults.
    std::function<void()> resetWindowLayout;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindowOf(QWidget* widget);
    // The key goes to one of the project trees: the watched window's focus is on it.
    bool projectTreeHasFocus(QObject* watchedWindow) const;
    // Page Up or Page Down (`code`) turns the page although the tree has the focus: the user
    // clicked a page in it last.
    bool keyTurnsPageFromTree(quint16 code, QObject* watchedWindow) const;

    QPointer<TMain_form> m_form;
};

// Installs the key handling on `form` (once); the object lives as long as the form.
MainFormKeys& install_main_form_keys(TMain_form& form);
