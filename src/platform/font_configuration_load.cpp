// The font configuration loaded on a helper thread.
#include "platform/font_configuration_load.h"

#include <fontconfig/fontconfig.h>

FontConfigurationLoad::FontConfigurationLoad()
    : m_thread([] { FcInit(); })
{
}

FontConfigurationLoad::~FontConfigurationLoad()
{
    wait();
}

void FontConfigurationLoad::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
