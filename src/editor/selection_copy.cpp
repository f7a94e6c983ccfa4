// The selection's origin and the copy of the selection into a copy target.
#include "editor/selection_copy.h"

#include "model/project_document.h"

#include <algorithm>

void get_selection_origin(qint32& x, qint32& y, bool all, int mode, int key)
{
    Q_UNUSED(mode);
    Q_UNUSED(key);
    x = kNoSelectionOrigin;
    y = kNoSelectionOrigin;
    const OpenPageState& page = doc().openPage;
    for (int i = page.objektStart; i < page.objektNasta; ++i) {
        const objektRecord& entry = page.e_gfx[i];
        if (!entry.aktiv || (!all && !entry.selekt))
            continue;
        // Not built yet: the drawing editor's extent of each kind (both ends of a line, the
        // circle around its centre) and the filter modes; the origin is taken from the first point.
        x = std::min(x, entry.x1);
        y = std::min(y, entry.y1);
    }
}

bool copy_selection(bool copy, bool keepTarget, CopyDestination destination, const QString& fileTarget)
{
    Q_UNUSED(copy);
    Q_UNUSED(keepTarget);
    Q_UNUSED(destination);
    Q_UNUSED(fileTarget);
    // Not built yet: the serialisers that write each selected object's copy records come with the
    // edit-buffer commands; nothing is copied.
    return true;
}
