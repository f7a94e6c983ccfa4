// The project check's findings about the wire names and wire specifications of the open page.
#include "analysis/wire_checks.h"

#include "analysis/check_log.h"
#include "analysis/open_page_rows.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_lookups.h"
#include "model/bib_id.h"
#include "model/project_document.h"

namespace
{

bool outsideDrawing(qint32 x, qint32 y)
{
    const pageSetting_Memory& p = doc().pageSetting;
    return x < 0 || x > p.ritningsHuvudX || y < 0 || y > p.ritningsHuvudY;
}

} // namespace

WireTypeInfo find_wireType(const pageWireSpec& spec)
{
    WireTypeInfo info;
    symbibTypeObject type;
    if (spec.wire_bibID == 0
        || !symbib_type_object_load(
            bibID_get_library(spec.wire_bibID), symbibTyp_wireType, bibID_get_record(spec.wire_bibID), type))
        return info;
    info.found = true;
    info.name = type.name;
    info.status = type.status;
    info.alternative = type.alternative;
    return info;
}

void analyse_page_wireNames(bool log)
{
    if (!log)
        return;
    forEachOnOpenPage<pageWire>([](int, const pageWire& w) {
        if (w.typ != 160 && w.typ != 161)
            return;
        auto add = [&w](qint32 code) { logg_add(code, w.page_Ref, w.x1, w.y1, w.wireNumber); };
        if (w.wireNumber.startsWith(QLatin1Char('?')))
            add(2110);
        if (w.inst_Ref > 0 && get_instSummary(w.inst_Ref).installation.isEmpty())
            add(2115);
        if (w.loc_Ref > 0 && get_locSummary(w.loc_Ref).location.isEmpty())
            add(2116);
        if (outsideDrawing(w.x1, w.y1))
            add(2242);
        if (w.offline)
            add(2247);
    });
    // Not built yet: the wire names' display objects from their library symbols; the names are
    // drawn by the page's own objects only.
}

void analyse_page_wireSpecs(bool log)
{
    if (!log)
        return;
    forEachOnOpenPage<pageWireSpec>([](int, const pageWireSpec& s) {
        if (s.typ != 162 && s.typ != 163)
            return;
        // Each specification's type is looked up afresh: the statuses start as unknown.
        const WireTypeInfo type = find_wireType(s);
        if (type.status == 2) {
            const int library = bibID_get_library(s.wire_bibID);
            const bool successorFits = type.alternative > 0
                && wireDB_find_row(library, type.alternative, s.info_storlek, s.info_storlek_enhet) > 0;
            logg_add(successorFits ? 2113 : 1119, s.page_Ref, s.x1, s.y1, type.name);
        } else if (type.status == 1) {
            logg_add(2114, s.page_Ref, s.x1, s.y1, type.name);
        }
    });
    // Not built yet: the specifications' display objects and field texts, and the automatic move
    // of a withdrawn wire type to its successor during normal work.
}
