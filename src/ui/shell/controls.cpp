// The control names and the control table of the main window and the file menu.
#include "ui/shell/controls.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QWidget>

namespace
{

// The # operator turns the enumerator's spelling into a string literal, so upper and lower case in
// the list must match the object names exactly: saveFile_Panel and saveFile_panel are different
// controls.
#define QUELT_CONTROL_NAME(name) #name,
#define QUELT_BUTTON_NAMES(stem) #stem "_panel", #stem "_text", #stem "_pic",
// Position in this array must equal the enumerator's value, so the suffix order here has to be the
// one the enum uses. The explicit size makes a surplus name a compile error.
const char* const kNames[kControlCount] = { QUELT_CONTROLS(QUELT_CONTROL_NAME, QUELT_BUTTON_NAMES) };
#undef QUELT_CONTROL_NAME
#undef QUELT_BUTTON_NAMES

// Used only while the windows are built, to file each named object under its control.
const QHash<QString, Control>& controlsByName()
{
    // Built on the first call and kept for later ones; the initialisation of a local static runs
    // once.
    static const QHash<QString, Control> byName = [] {
        QHash<QString, Control> h;
        for (int i = 0; i < kControlCount; ++i)
            h.insert(QString::fromLatin1(kNames[i]), static_cast<Control>(i));
        return h;
    }();
    return byName;
}

} // namespace

QString controlName(Control c)
{
    return QString::fromLatin1(kNames[controlIndex(c)]);
}

void ControlTable::add(QObject* object)
{
    if (object)
        add(object->objectName(), object);
}

void ControlTable::add(const QString& name, QObject* object)
{
    const auto it = controlsByName().constFind(name);
    // The first object filed under a name stays; a later one with the same name is dropped. A null
    // object leaves the slot open for another add.
    if (it != controlsByName().cend() && !m_objects[controlIndex(*it)])
        m_objects[controlIndex(*it)] = object;
}

void ControlTable::addMissing(const ControlTable& other)
{
    // Slots already filled here win over those of the other table; only the pointers are copied.
    for (int i = 0; i < kControlCount; ++i)
        if (!m_objects[i])
            m_objects[i] = other.m_objects[i];
}

bool ControlTable::isVisible(Control c) const
{
    QObject* o = object(c);
    // QMenu derives from QWidget, so it must be tested before the widget branch, which would
    // otherwise act on the popup itself.
    if (auto* menu = qobject_cast<QMenu*>(o))
        return menu->menuAction()->isVisible();
    if (auto* action = qobject_cast<QAction*>(o))
        return action->isVisible();
    // isHidden() ignores hidden parents, so a control on a hidden tab still reads as visible.
    if (auto* widget = qobject_cast<QWidget*>(o))
        return !widget->isHidden();
    return false;
}

bool ControlTable::isEnabled(Control c) const
{
    QObject* o = object(c);
    if (auto* menu = qobject_cast<QMenu*>(o))
        return menu->menuAction()->isEnabled();
    if (auto* action = qobject_cast<QAction*>(o))
        return action->isEnabled();
    if (auto* widget = qobject_cast<QWidget*>(o))
        return widget->isEnabled();
    return false;
}

void ControlTable::setVisible(Control c, bool visible)
{
    QObject* o = object(c);
    if (auto* menu = qobject_cast<QMenu*>(o))
        menu->menuAction()->setVisible(visible);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setVisible(visible);
    else if (auto* widget = qobject_cast<QWidget*>(o))
        widget->setVisible(visible);
}

void ControlTable::setEnabled(Control c, bool enabled)
{
    QObject* o = object(c);
    if (auto* menu = qobject_cast<QMenu*>(o))
        menu->menuAction()->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(o))
        widget->setEnabled(enabled);
}

QStringList ControlTable::missing() const
{
    QStringList names;
    for (int i = 0; i < kControlCount; ++i)
        if (!m_objects[i])
            names.append(QString::fromLatin1(kNames[i]));
    return names;
}
