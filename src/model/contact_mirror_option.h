// The project's contact mirror option: whether each main symbol with contact groups shows the
// contacts it drives below itself. It is kept in the lowest bit of the settings' reserved
// integer, which every version of the project file saves and reads: files written before the
// option hold 0 there and so read as off, without a new file version.
#pragma once

#include "model/project_settings.h"

inline constexpr qint32 kContactMirrorsBit = 1;

inline bool contact_mirrors_shown(const projectSetting_Memory& s)
{
    return (s.spare125_4 & kContactMirrorsBit) != 0;
}

inline void set_contact_mirrors_shown(projectSetting_Memory& s, bool shown)
{
    s.spare125_4 = shown ? s.spare125_4 | kContactMirrorsBit : s.spare125_4 & ~kContactMirrorsBit;
}
