// A command lock for tests: counts how often the commands were locked and given back.
#pragma once

#include "model/command_lock.h"

class CountingCommandLock final : public CommandLock
{
public:
    void disableAllObjects() override { ++disabled; }
    void resetAllObjects() override { ++enabled; }

    int disabled = 0;
    int enabled = 0;
};
