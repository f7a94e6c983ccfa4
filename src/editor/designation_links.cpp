// The designation links, rebuilt after an object of a designation changed.
#include "editor/designation_links.h"

void link_crossRef_partners(qint32, qint32, const QString&)
{
    // Not built yet: the partner pairing of cross references by designation; the cross
    // references keep the links they have (a deleted one's logic rows are unlinked already).
}

void rebuild_parentChild_links(qint32, qint32, const QString&)
{
    // Not built yet: the black-box parent and child links of a designation; the symbols keep the
    // links they have.
}

void rebuild_IOlist_links(qint32, qint32, const QString&, bool)
{
    // Not built yet: the IO list links of a designation; the IO rows keep the links they have.
}
