// The hook through which core reports project changes to the shell.
#include "model/project_changed_hook.h"

#include <utility>

// Keeps one hook in a function-local static, built on first use, that reports call and the setter
// or a scoped object replaces.
static ProjektChangedHook& installedHook()
{
    static ProjektChangedHook hook;
    return hook;
}

void setProjektChangedHook(ProjektChangedHook hook)
{
    installedHook() = std::move(hook);
}

void reportProjektChanged(bool modified)
{
    if (installedHook())
        installedHook()(modified);
}

// Nested scopes must end in reverse order, since each puts back the hook it displaced.
ScopedProjektChangedHook::ScopedProjektChangedHook(ProjektChangedHook hook)
    : m_previous(std::exchange(installedHook(), std::move(hook)))
{
}

ScopedProjektChangedHook::~ScopedProjektChangedHook()
{
    installedHook() = std::move(m_previous);
}
