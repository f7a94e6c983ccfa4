// The system clipboard's text through QClipboard.
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Clipboard
{

QString text()
{
    // The cast is null both with no application object and with a plain QCoreApplication.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return QGuiApplication::clipboard()->text();
}

bool setText(const QString& text)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QGuiApplication::clipboard()->setText(text);
    // True means the text was handed over; nothing is read back.
    return true;
}

} // namespace Clipboard
