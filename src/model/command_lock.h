// The main window's command lock as every layer reaches it: a long job locks the commands and
// gives them back. The ui installs its implementation once at start-up; without one (tests of the
// layers below) locking does nothing.
#pragma once

class CommandLock
{
public:
    virtual ~CommandLock() = default;
    // Disables every command of the main window, remembering each one's state ...
    virtual void disableAllObjects() = 0;
    // ... and gives each command back the state remembered.
    virtual void resetAllObjects() = 0;
};

// Installs `lock` (nullptr: none); the caller keeps it alive. Returns the previous one.
CommandLock* installCommandLock(CommandLock* lock);
bool commandLockInstalled();

void disable_all_objects();
void reset_all_objects();
