// The open project and its one instance.
#include "model/project_document.h"

ProjectDocument::ProjectDocument()
{
    for (LibSlotMapRow& row : libSlotMap)
        row.fill(-1);
}

void ProjectDocument::replaceWithFresh()
{
    static_cast<ProjectState&>(*this) = ProjectState {};
    for (LibSlotMapRow& row : libSlotMap)
        row.fill(-1);
}

ProjectDocument& doc()
{
    static ProjectDocument document;
    return document;
}
