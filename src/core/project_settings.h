// The projectSetting_Memory record and its program-wide instance `projectSetting`.
#pragma once

struct projectSetting_Memory {
};

extern projectSetting_Memory projectSetting;
