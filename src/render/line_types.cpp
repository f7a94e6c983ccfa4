// The line type tables and the lengths of a line type code.
#include "render/line_types.h"

#include "render/output_modes.h"
#include "render/transforms.h"

// Keeps one program-wide set of line type tables and turns a line type code into lengths: project
// types and the short dash are read as stored, while library types are scaled and converted to
// device units at each call.
LineTypeTables& lineTypeTables()
{
    static LineTypeTables tables;
    return tables;
}

DashPattern dash_pattern_of(int lineType, const LineTypeTables& t)
{
    if (lineType >= 1 && lineType <= kLineTypeCount)
        return { t.lineTypeDash1[lineType], t.lineTypeGap[lineType], t.lineTypeDash2[lineType] };
    if (lineType == lineType_shortDash)
        return { static_cast<long double>(t.dashedLineDash), static_cast<long double>(t.dashedLineGap), 0 };
    // Code 203 gives library 2, type 3; 100 has index 0 and 15 has library 0, so both end as the
    // all-zero, solid pattern.
    const int library = lineType / 100;
    const int index = lineType % 100;
    if (library < 1 || library > kLibraryCount || index < 1 || index > kLineTypeCount)
        return {};
    const long double scale = t.layoutPage ? renderState().layoutScale : 1;
    const auto& world = t.symbibLineTypes[library][index];
    return { static_cast<long double>(world_to_device_length(world[0] * scale)),
        static_cast<long double>(world_to_device_length(world[1] * scale)),
        static_cast<long double>(world_to_device_length(world[2] * scale)) };
}
