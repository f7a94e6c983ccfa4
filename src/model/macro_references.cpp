// Library references in macro files, reduced on writing and restored on reading.
#include "model/macro_references.h"

#include "model/bib_id.h"
#include "model/e_global.h"

bool copyTarget_is_macro(const QString& target)
{
    const qsizetype dot = target.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    // The compared text keeps its dot, so macroExtension can match only if it begins with one.
    return target.mid(dot).compare(macroExtension, Qt::CaseInsensitive) == 0;
}

qint32 copyTarget_bibID(const QString& target, qint32 bibID)
{
    return copyTarget_is_macro(target) ? bibID_get_record(bibID) : bibID;
}

qint32 macro_bibID_in_project(qint32 slot, qint32 reference)
{
    if (slot <= 0 || reference <= 0)
        return reference;
    // Counterpart of copyTarget_bibID: the bare record number gets the slot the caller passes,
    // which may differ from the one dropped on writing.
    return bibID_make(slot, reference);
}
