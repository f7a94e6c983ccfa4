// The plain message, shown by the installed window or written to stderr.
#include "model/plain_message_service.h"

#include <QDebug>
#include <utility>

namespace
{

PlainMessageWindow& installedWindow()
{
    static PlainMessageWindow window;
    return window;
}

} // namespace

PlainMessageWindow installPlainMessageWindow(PlainMessageWindow window)
{
    return std::exchange(installedWindow(), std::move(window));
}

bool isPlainMessageWindowInstalled()
{
    return bool(installedWindow());
}

void showPlainMessage(const QString& title, const QString& text)
{
    if (const PlainMessageWindow& window = installedWindow())
        window(title, text);
    else
        qWarning().noquote() << title + QStringLiteral(": ") + text;
}
