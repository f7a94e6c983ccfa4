// The system clipboard's text: read and replaced as a whole. Without a running Gui application
// (command-line tools) there is no clipboard: reading gives the empty text, writing fails.
#pragma once

#include <QString>

namespace Clipboard
{
QString text();
bool setText(const QString& text);
} // namespace Clipboard
