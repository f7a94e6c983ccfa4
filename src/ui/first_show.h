// Work put off until a widget is first shown: pictures of windows and buttons that most runs
// never show, so that start-up does not wait for them.
#pragma once

#include <functional>

class QWidget;

// Runs `action` once, as `widget` is first shown (before it paints); at once when the widget is
// visible already.
void on_first_show(QWidget& widget, std::function<void()> action);
