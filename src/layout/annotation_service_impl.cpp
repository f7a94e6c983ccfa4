// The annotation service: the page open and the editor reach the dimensions and revision marks
// through it.
#include "layout/annotation_service_impl.h"

#include "layout/dimension_commands.h"
#include "layout/dimension_dialog.h"
#include "layout/dimension_geometry.h"
#include "layout/dimension_handles.h"
#include "layout/engravings.h"
#include "layout/layout_symbols.h"
#include "layout/rails_ducts.h"
#include "layout/revision_marks.h"
#include "model/annotation_service.h"
#include "model/open_page.h"
#include "model/project_document.h"

namespace
{

// Passes the calls of the annotation service on to the layout layer's free functions, so that code
// knowing only the interface can draw, check, edit and paste dimensions and revision marks. The
// object holds no state: what a call needs comes from its arguments or from the open page. Two
// methods do more than forward, choosing the function by an entry's kind or by a menu item's
// number.
class AnnotationServiceImpl : public AnnotationService
{
public:
    bool drawPageRevisions(bool checkMode) override { return draw_revision_marks(checkMode); }
    void rebuildDimensions(bool all) override { build_page_dimensions(all); }
    bool drawPageMacroLayout(bool checkMode) override { return draw_page_macroLayout(checkMode); }
    bool checkPageKabelkanal(bool checkMode) override { return check_page_kabelkanal(checkMode); }
    bool checkPageSkena(bool checkMode) override { return check_page_skena(checkMode); }
    bool drawPageGravyr(bool checkMode) override { return draw_page_gravyr(checkMode); }
    qint32 insertRevisionAtPoint(qint32 x, qint32 y, qint32 bibID) override
    {
        return insert_revision_mark(x, y, bibID);
    }
    void editRevision(int row) override { edit_revision_properties(row); }
    bool dimensionHandleHit(const QPoint& pixel) override
    {
        // A handle number from 0 up is a hit; a negative result means that none lies there.
        return mattsattning_hit_handles(pixel.x(), pixel.y(), false) >= 0;
    }
    void storeMoved(int entry) override
    {
        // The entry is read without a range check, so the caller must pass an index of an existing
        // graphic entry. Kinds other than revision marks and dimensions are left alone.
        const objektRecord& e = doc().openPage.e_gfx[entry];
        if (e.typ == revisionMarkKind)
            store_moved_revision(entry);
        else if (e.typ == dimensionKind_horizontal || e.typ == dimensionKind_vertical)
            store_moved_mattsattning(entry);
    }
    void stagePastedDimension(const pageMattsattningTyp& dimension) override
    {
        // The function needs a variable for its changed flag; the value is not handed on to the
        // caller.
        bool changed = false;
        skapaMattsattning_Objekt(0, dimension, true, changed);
    }
    int storePastedDimension(const pageMattsattningTyp& dimension) override
    {
        return insert_pasted_mattsattning(dimension);
    }
    int storePastedRevision(const std::vector<copyRecord_Memory>& records, size_t index, qint32 x, qint32 y,
        qint32 librarySlot) override
    {
        return insert_revision_from_copy(records, index, x, y, librarySlot);
    }
    int buildLibraryDimension(
        const std::vector<symbolFil>& elements, int count, int i, qint32 ox, qint32 oy) override
    {
        return build_library_dimension(elements, count, i, ox, oy);
    }
    void dimensionPopupCommand(int item, int row, int arrow) override
    {
        // Only item 9 uses the arrow number. Item numbers outside 7 to 10 do nothing.
        if (item == 7)
            pop5_7Click(row);
        else if (item == 8)
            pop5_8Click(row);
        else if (item == 9)
            popup_Pil_BortClick(row, arrow);
        else if (item == 10)
            edit_mattsattning_properties(row);
    }
};

} // namespace

void install_annotation_service()
{
    // The installer is given only a pointer, so the object is static and stays alive after this
    // function returns.
    static AnnotationServiceImpl service;
    installAnnotationService(&service);
}
