// The installed command lock.
#include "model/command_lock.h"

#include <utility>

namespace
{

CommandLock* installed = nullptr;

} // namespace

CommandLock* installCommandLock(CommandLock* lock)
{
    // Stores the new pointer and hands back the old one in a single step, so a caller can
    // reinstall the previous lock afterwards.
    return std::exchange(installed, lock);
}

bool commandLockInstalled()
{
    return installed != nullptr;
}

void disable_all_objects()
{
    if (installed)
        installed->disableAllObjects();
}

void reset_all_objects()
{
    if (installed)
        installed->resetAllObjects();
}
