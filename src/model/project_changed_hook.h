// The report of every write of project data. Core code calls reportProjektChanged; the shell
// installs its projektChanged (modified flag, Save controls) as the hook at start-up, so core
// runs in tests without a main window.
#pragma once

#include <functional>

using ProjektChangedHook = std::function<void(bool modified)>;

// Installs the hook; an empty hook makes reports do nothing (the state before the shell starts).
void setProjektChangedHook(ProjektChangedHook hook);

// Passes a change report to the installed hook.
void reportProjektChanged(bool modified);

// Installs a hook for the lifetime of the object and restores the previous one (tests).
class ScopedProjektChangedHook
{
public:
    explicit ScopedProjektChangedHook(ProjektChangedHook hook);
    ~ScopedProjektChangedHook();
    ScopedProjektChangedHook(const ScopedProjektChangedHook&) = delete;
    ScopedProjektChangedHook& operator=(const ScopedProjektChangedHook&) = delete;

private:
    ProjektChangedHook m_previous;
};
