// Shortcut texts, the shortcut lookup, menu shortcuts and the main window's key handler.
#include "ui/shell/shortcuts.h"

#include "model/program_settings.h"
#include "platform/key_codes.h"
#include "platform/pending_events.h"
#include "ui/analysis/logg_form.h"
#include "ui/pages/project_tree_view.h"
#include "ui/pages/ptree_form.h"
#include "ui/shell/command_dispatch.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/main_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>

namespace
{

void takeWord(QString& text, QLatin1String word, bool& flag)
{
    const qsizetype at = text.indexOf(word);
    if (at < 0)
        return;
    flag = true;
    text.remove(at, word.size());
}

// Entries 1 to 139 are shown on the menus; the later entries work through the key handler only.
constexpr int kMenuShortcutEntries = 139;
// The erase command (ribbon, menu and the Delete key).
constexpr qint32 kEraseCommand = 1006;

// The keys a focused project tree moves its selection with (Page Up and Down, the arrows). The
// shipped shortcuts give them to the drawing's cursor and page commands; while the user is in
// the tree they are the tree's. Home and End are not among them: the tree ignores them.
bool isTreeNavigationKey(quint16 code, Qt::KeyboardModifiers mods)
{
    if (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    return code == KeyCodes::kPageUp || code == KeyCodes::kPageDown || (code >= 37 && code <= 40);
}

} // namespace

ShortcutParts shortcut_split(const QString& text)
{
    ShortcutParts parts;
    QString rest = text;
    takeWord(rest, QLatin1String("SHIFT"), parts.shift);
    takeWord(rest, QLatin1String("CTRL"), parts.ctrl);
    takeWord(rest, QLatin1String("ALT"), parts.alt);
    rest.remove(QLatin1Char('+'));
    parts.keyName = rest;
    return parts;
}

qint32 shortcut_find_command(
    const computerSettingRecord_Memory& settings, bool shift, bool ctrl, bool alt, quint16 key)
{
    const int count = std::clamp(settings.commandAntal, 0, kCommandListSize);
    for (int i = 1; i <= count; ++i) {
        if (settings.commandShortcut[i].isEmpty())
            continue;
        const ShortcutParts p = shortcut_split(settings.commandShortcut[i]);
        const quint16 code = key_name_to_code(p.keyName);
        if (code != 0 && code == key && p.shift == shift && p.ctrl == ctrl && p.alt == alt)
            return settings.commandID[i];
    }
    return 0;
}

qint32 shortcut_find_command(bool shift, bool ctrl, bool alt, quint16 key)
{
    return shortcut_find_command(programSettings().computerSetting, shift, ctrl, alt, key);
}

QKeySequence shortcut_menu_value(const computerSettingRecord_Memory& settings, int entry)
{
    if (entry < 1 || entry > kCommandListSize || settings.commandShortcut[entry].isEmpty())
        return {};
    const ShortcutParts p = shortcut_split(settings.commandShortcut[entry]);
    const int qtKey = KeyCodes::toQtKey(key_name_to_code(p.keyName));
    if (qtKey == 0)
        return {};
    Qt::KeyboardModifiers mods;
    mods.setFlag(Qt::ShiftModifier, p.shift);
    mods.setFlag(Qt::ControlModifier, p.ctrl);
    mods.setFlag(Qt::AltModifier, p.alt);
    return QKeySequence(QKeyCombination(mods, Qt::Key(qtKey)));
}

qint32 shortcut_command_of(qint32 tag)
{
    switch (tag) {
    case 10631:
        return 1063;
    case 10651:
        return 1065;
    default:
        return tag;
    }
}

QKeySequence command_shortcut(const computerSettingRecord_Memory& settings, qint32 command)
{
    const int count = std::clamp(settings.commandAntal, 0, kCommandListSize);
    for (int i = 1; i <= count; ++i) {
        if (settings.commandID[i] != command)
            continue;
        const QKeySequence keys = shortcut_menu_value(settings, i);
        if (!keys.isEmpty())
            return keys;
    }
    return {};
}

void apply_shortcuts_to_menus(TMain_form& form)
{
    const auto setShortcut = [&form](const char* name, const QKeySequence& keys) {
        if (auto* action = form.controlAs<QAction>(QString::fromLatin1(name))) {
            action->setShortcut(keys);
            // Shown on the menu only: the key handler runs the command, behind its guard.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    };
    const int last = std::min(programSettings().computerSetting.commandAntal, kMenuShortcutEntries);
    for (int i = 1; i <= last; ++i) {
        const qint32 command = programSettings().computerSetting.commandID[i];
        if (command <= 0 || (command >= 501 && command <= 508))
            continue;
        const QKeySequence keys = shortcut_menu_value(programSettings().computerSetting, i);
        for (const MenuItemDef& item : mainMenuItems())
            if (!item.submenu && item.command == command)
                setShortcut(item.name, keys);
    }
    // The layout page's copies of the macro and revision commands show the circuit's keys.
    if (auto* makro = form.controlAs<QAction>(QStringLiteral("menuBar_Makro")))
        setShortcut("menuBar_Makro2", makro->shortcut());
    if (auto* rev = form.controlAs<QAction>(QStringLiteral("menuBar_164")))
        setShortcut("menuBar_revMenu", rev->shortcut());
}

MainFormKeys::MainFormKeys(TMain_form& form)
    : QObject(&form)
    , m_form(&form)
{
    watchWindowOf(&form);
    if (form.treeForm())
        watchWindowOf(form.treeForm());
    if (form.logForm())
        watchWindowOf(form.logForm());
}

void MainFormKeys::watchWindowOf(QWidget* widget)
{
    // Keys reach a window's QWindow before any of its widgets: watching it there is the key
    // preview of the whole window.
    widget->winId();
    if (QWindow* window = widget->windowHandle())
        window->installEventFilter(this);
}

bool MainFormKeys::formKeyDownPress(quint16 key, bool ctrl, bool alt, bool shift)
{
    // A lone Ctrl neither pauses mouse moves nor looks anything up.
    if (key == KeyCodes::kControl && ctrl && !alt && !shift)
        return false;
    // Every key pauses the drawing area's mouse moves for 500 ms (the main form's timer).
    if (MainFormTimers* timers = mainFormTimers())
        timers->pauseMouseMoves(500);
    else
        mainFormState.mouseMoveIgnore = true;
    processPendingEvents();
    if (!m_form || !m_form->quelt_program_started)
        return true;
    // Ctrl+Alt+R and Ctrl+Alt+F3 reset the layout (both are reserved for it: the shortcut
    // settings refuse them); the key still goes on to the lookup.
    if (ctrl && alt && (key == 'R' || key == KeyCodes::kF3) && resetWindowLayout)
        resetWindowLayout();
    qint32 command = shortcut_find_command(shift, ctrl, alt, key);
    // Delete erases the selection unless the user gave the key to another command.
    if (command <= 0 && key == KeyCodes::kDelete && !ctrl && !alt && !shift)
        command = kEraseCommand;
    if (command <= 0)
        return false;
    command_execute(command);
    return true;
}

bool MainFormKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    const quint16 code = KeyCodes::fromKeyEvent(*key);
    if (isTreeNavigationKey(code, mods) && projectTreeHasFocus(watched) && !keyTurnsPageFromTree(code, watched))
        return false;
    if (formKeyDownPress(code, mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier),
            mods.testFlag(Qt::ShiftModifier)))
        return true;
    if (!m_form || watched != m_form->windowHandle())
        return false;
    // Tab moves no focus between the main window's controls (the log's check boxes and buttons,
    // the tree, the drawing): a key without a command does nothing there.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return true;
    // Typed characters reach no control of the main window: all its keyboard work goes through
    // key codes. Keys without a character (arrows, Delete, ...) still reach the focused control.
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool MainFormKeys::projectTreeHasFocus(QObject* watchedWindow) const
{
    auto* window = qobject_cast<QWindow*>(watchedWindow);
    if (!m_form || !window)
        return false;
    // The window passes its keys on to its focus object, whether or not it is the active one.
    const QObject* focus = window->focusObject();
    if (!focus)
        return false;
    if (focus == m_form->control(QStringLiteral("projektMMTree")))
        return true;
    return m_form->treeForm() && focus == m_form->treeForm()->projektMMTree;
}

bool MainFormKeys::keyTurnsPageFromTree(quint16 code, QObject* watchedWindow) const
{
    if (code != KeyCodes::kPageUp && code != KeyCodes::kPageDown)
        return false;
    auto* window = qobject_cast<QWindow*>(watchedWindow);
    const QObject* tree = window ? window->focusObject() : nullptr;
    const auto* view = tree ? tree->findChild<ProjectTreeView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return view && view->pageKeysTurnPages();
}

MainFormKeys& install_main_form_keys(TMain_form& form)
{
    if (auto* existing = form.findChild<MainFormKeys*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new MainFormKeys(form);
}
