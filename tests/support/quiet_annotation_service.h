// An annotation service for tests that builds nothing and reports every pass as built; a test
// overrides only the passes it controls or records.
#pragma once

#include "model/annotation_service.h"

class QuietAnnotationService : public AnnotationService
{
public:
    bool drawPageRevisions(bool) override { return true; }
    void rebuildDimensions(bool) override { }
    bool drawPageMacroLayout(bool) override { return true; }
    bool checkPageKabelkanal(bool) override { return true; }
    bool checkPageSkena(bool) override { return true; }
    bool drawPageGravyr(bool) override { return true; }
    qint32 insertRevisionAtPoint(qint32, qint32, qint32) override { return 0; }
    void editRevision(int) override { }
    bool dimensionHandleHit(const QPoint&) override { return false; }
    void storeMoved(int) override { }
    void stagePastedDimension(const pageMattsattningTyp&) override { }
    int storePastedDimension(const pageMattsattningTyp&) override { return 0; }
    int storePastedRevision(const std::vector<copyRecord_Memory>&, size_t, qint32, qint32, qint32) override
    {
        return 0;
    }
    void dimensionPopupCommand(int, int, int) override { }
    int buildLibraryDimension(const std::vector<symbolFil>&, int, int i, qint32, qint32) override
    {
        return i;
    }
};
