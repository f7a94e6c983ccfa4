// The installed editing of placed objects.
#include "model/placed_object_editing.h"

#include <utility>

namespace
{
// Holds one program-wide pointer, null until installed; installing returns the previous one so
// that callers can restore it.
PlacedObjectEditing* installed = nullptr;
}

PlacedObjectEditing* placedObjectEditing()
{
    return installed;
}

PlacedObjectEditing* installPlacedObjectEditing(PlacedObjectEditing* editing)
{
    return std::exchange(installed, editing);
}
