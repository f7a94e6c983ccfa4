// A plain message with fixed text and an OK button, for the few messages that must work
// without the language files. The window the ui installs shows it; without one (tests of the
// layers below the ui) the text goes to stderr.
#pragma once

#include <QString>
#include <functional>

// Shows a plain message until the user closes it; the ui implements it.
using PlainMessageWindow = std::function<void(const QString& title, const QString& text)>;

// Installs the window (an empty function: none); returns the one before.
PlainMessageWindow installPlainMessageWindow(PlainMessageWindow window);
bool isPlainMessageWindowInstalled();

void showPlainMessage(const QString& title, const QString& text);
