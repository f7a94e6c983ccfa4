// The program's visible top-level windows as a test compares them before and after a command:
// class, object name and place on the screen.
#pragma once

#include <QApplication>
#include <QRect>
#include <QStringList>
#include <QWidget>

// One line per visible top-level window, "class name x,y wxh", sorted.
inline QStringList visibleWindows()
{
    QStringList windows;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            const QRect r = w->geometry();
            windows << QStringLiteral("%1 %2 %3,%4 %5x%6")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height());
        }
    windows.sort();
    return windows;
}
