// The keys that every form previews: Enter acts as its OK button and Esc as its Cancel button.
#pragma once

#include <functional>

class QKeyEvent;

// Runs `ok` for Enter or Return and `cancel` for Esc and accepts the event; false (the event
// untouched) for any other key.
bool take_ok_cancel_key(
    QKeyEvent* event, const std::function<void()>& ok, const std::function<void()>& cancel);
