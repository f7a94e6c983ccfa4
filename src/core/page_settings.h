// The pageSetting_Memory record and its program-wide instance `pageSetting`.
#pragma once

struct pageSetting_Memory {
};

extern pageSetting_Memory pageSetting;
