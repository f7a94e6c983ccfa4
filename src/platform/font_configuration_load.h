// Loads the desktop's font configuration on a helper thread while the program's start does
// other work: the first text the splash draws needs it, and reading it costs a good part of a
// start. The font library publishes its configuration atomically, so Qt asking for it at the
// same time stays safe; it then merely waits or loads a copy it throws away.
#pragma once

#include <thread>

class FontConfigurationLoad
{
public:
    // Starts the load on a thread of its own.
    FontConfigurationLoad();
    // Waits for the load, when nobody waited yet.
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    // Returns once the configuration is loaded.
    void wait();

private:
    std::thread m_thread;
};
