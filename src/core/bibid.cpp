// Library references and their slot and entry parts.
#include "core/bibid.h"

namespace
{
// Converts between a packed reference and its slot and entry by integer arithmetic: 100000005 /
// 100000000 + 1 gives slot 2, leaving entry 5, and bibID_make(2, 5) yields 100000005 again.
constexpr qint32 kSlotSpan = 100000000;
}

int bibID_get_library(qint32 bibID)
{
    // The higher bound is tested first, since such ids would pass the next test too.
    if (bibID >= 2000000000)
        return 3;
    if (bibID >= 1000000000)
        return 2;
    return bibID / kSlotSpan + 1;
}

qint32 bibID_get_record(qint32 bibID)
{
    if (bibID >= 2000000000)
        return bibID - 2000000000;
    if (bibID >= 1000000000)
        return bibID - 1000000000;
    return bibID - (bibID_get_library(bibID) - 1) * kSlotSpan;
}

void bibID_split(int& slot, qint32& id)
{
    slot = bibID_get_library(id);
    id = qint32(qint64(id) - qint64(slot - 1) * kSlotSpan);
}

qint32 bibID_make(int slot, qint32 id)
{
    return id + (slot - 1) * kSlotSpan;
}

void bibID_add_library(int slot, qint32& id)
{
    id = bibID_make(slot, id);
}
