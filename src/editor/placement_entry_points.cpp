// Stand-ins of the entry points that placing and editing symbols call, until their parts exist.
#include "editor/placement_entry_points.h"

#include "model/annotation_service.h"
#include "model/record_families_pages.h"

qint32 place_blackBoxConnection(qint32 kind, qint32 x, qint32 y, int direction, qint32 bibID)
{
    // Not built yet: the black-box connection dialog and its store; nothing is placed.
    (void)kind, (void)x, (void)y, (void)direction, (void)bibID;
    return 0;
}

qint32 insert_revision_at_point(qint32 x, qint32 y, qint32 bibID)
{
    AnnotationService* annotations = annotationService();
    return annotations ? annotations->insertRevisionAtPoint(x, y, bibID) : 0;
}

qint32 place_wireName(
    bool isNew, qint32 x, qint32 y, qint32 bibID, qint32 instRef, qint32 locRef, qint32 wireNameDef)
{
    // Not built yet: the wire name dialog and its store; nothing is placed.
    (void)isNew, (void)x, (void)y, (void)bibID, (void)instRef, (void)locRef, (void)wireNameDef;
    return 0;
}

qint32 place_wireSpec(bool isNew, qint32 x, qint32 y, qint32 bibID)
{
    // Not built yet: the wire specification dialog and its store; nothing is placed.
    (void)isNew, (void)x, (void)y, (void)bibID;
    return 0;
}

void rebuild_parentChild_links(qint32 row)
{
    const pageSymbol_Memory r = get_pageSymbol_Memory(row);
    rebuild_parentChild_links(r.inst_Ref, r.loc_Ref, r.symbolID);
}

void rebuild_IOlist_links(qint32 row, bool ioList)
{
    const pageSymbol_Memory r = get_pageSymbol_Memory(row);
    rebuild_IOlist_links(row, r.inst_Ref, r.loc_Ref, r.symbolID, ioList);
}
