// The installed main-window hooks.
#include "model/main_window_hooks.h"

namespace
{

MainWindowHooks& hooks()
{
    // Constructed on the first call with its functions empty, so the accessors below work before
    // anything is installed.
    static MainWindowHooks installed;
    return installed;
}

} // namespace

void installMainWindowHooks(MainWindowHooks h)
{
    hooks() = std::move(h);
}

QWidget* mainWindowWidget()
{
    // Calling an empty std::function throws std::bad_function_call, hence the test first.
    return hooks().mainWindow ? hooks().mainWindow() : nullptr;
}

void disable_all_objects()
{
    if (hooks().disableAllObjects)
        hooks().disableAllObjects();
}

void reset_all_objects()
{
    if (hooks().resetAllObjects)
        hooks().resetAllObjects();
}
