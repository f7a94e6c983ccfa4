// Test helper of the ui tests: the session services as the windows give them (the symbol being
// edited stored through them, the symbol editor closed with the document) installed while it
// lives, as start-up installs them.
#pragma once

#include "session/session_services.h"
#include "ui/shell/session_services_ui.h"

class ScopedUiSessionServices
{
public:
    ScopedUiSessionServices() { installSessionServices(&sessionServicesUi()); }
    ~ScopedUiSessionServices() { installSessionServices(nullptr); }
    ScopedUiSessionServices(const ScopedUiSessionServices&) = delete;
    ScopedUiSessionServices& operator=(const ScopedUiSessionServices&) = delete;
};
