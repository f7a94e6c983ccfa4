// The computerSettingRecord_Memory record and its program-wide instance `computerSetting`.
#pragma once

struct computerSettingRecord_Memory {
};

extern computerSettingRecord_Memory computerSetting;
