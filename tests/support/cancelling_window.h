// A progress window for tests whose user presses cancel as soon as a bar moves, or the first
// time a bar moves while `when` holds.
#pragma once

#include "support/quiet_progress_window.h"

#include <functional>

class CancellingWindow : public QuietProgressWindow
{
public:
    CancellingWindow() = default;
    explicit CancellingWindow(std::function<bool()> when)
        : m_when(std::move(when))
    {
    }
    void showBar(ProgressBar, qint32, qint32, bool) override
    {
        if (!m_when || m_when())
            utskriftProgress().avbrytClick();
    }

private:
    std::function<bool()> m_when;
};
