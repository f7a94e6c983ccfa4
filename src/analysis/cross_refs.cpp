// Cross references of the open circuit page, rebuilt from their library symbols at every
// analysis.
#include "analysis/cross_refs.h"

#include "analysis/display_objects.h"
#include "analysis/library_texts.h"
#include "model/check_log.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/open_page.h"
#include "model/open_page_rows.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "render/check_display.h"
#include "render/page_open.h"

namespace
{

// A point exactly on the frame's edge counts as inside, since both comparisons are strict.
bool outsideFrame(qint32 x, qint32 y)
{
    const pageSetting_Memory& p = doc().pageSetting;
    return x < 0 || x > p.ritningsHuvudX || y < 0 || y > p.ritningsHuvudY;
}

// The same ranges serve for the typ of a cross reference row and for the typ of a library element.
bool outgoing(qint32 typ)
{
    return typ >= 150 && typ <= 153;
}

bool incoming(qint32 typ)
{
    return typ >= 154 && typ <= 157;
}

bool isElementGraphic(qint32 typ)
{
    return (typ >= 1 && typ <= 5) || (typ >= 7 && typ <= 9) || typ == 18;
}

QString framedID(const crossRefSymbol& c)
{
    const projectSetting_Memory& s = doc().projectSetting;
    return s.crossID_prefix + c.symbolID + s.crossID_suffix;
}

// The text a field element (130-136) of cross reference `row` shows.
QString fieldText(qint32 typ, int row, const crossRefSymbol& c)
{
    const qint32 page = doc().pageSetting.ref_nuSida;
    // The codes 133 and 135 pass the open page, 134 and 136 pass 0; the last argument separates
    // the first pair from the second.
    switch (typ) {
    case 130:
        // In spite of its name the field is read here, as is its location counterpart in the next
        // case.
        return get_instSummary_name(c.inst_Ref_not_used);
    case 131:
        return get_locSummary_name(c.loc_Ref_not_used);
    case 132:
        return framedID(c);
    case 133:
        return get_crossRefSymbol_designation(row, page, false);
    case 134:
        return get_crossRefSymbol_designation(row, 0, false);
    case 135:
        return get_crossRefSymbol_designation(row, page, true);
    default:
        return get_crossRefSymbol_designation(row, 0, true);
    }
}

// The connection point: the partner's address, and the end that continues the wire.
void addConnectionPoint(const symbolFil& e, const crossRefSymbol& c, bool log)
{
    const pageLogic l = c.logicStart > 0 ? get_pageLogic(c.logicStart) : pageLogic();
    const int partnerRow = l.info_RefID;
    // The row number comes from the stored logic row, so it is held against the table's size
    // before the partner is read.
    const bool hasPartner
        = partnerRow > 0 && partnerRow < doc().store.table(StoreFamily::crossRefSymbol).rowCount();
    if (hasPartner) {
        const crossRefSymbol partner = get_crossRefSymbol(partnerRow);
        const int i = add_textObject(12,
            get_crossRef_address(
                0, partner.page_Ref, doc().pageSetting.ref_nuSida, partner.x1, partner.y1, 0),
            c.x1 + e.x2, c.y1 + e.y2, e.textH, e.textJust, e.textRot);
        // The target fields make the address text lead to the partner's page and point; they are
        // set only when the text really got an entry.
        if (i >= 0) {
            textRecord& t = doc().openPage.e_txt[i];
            t.refSida = partner.page_Ref;
            t.refLista = 0;
            t.refX = partner.x1;
            t.refY = partner.y1;
        }
        // A pair needs one outgoing and one incoming side. Two of the same sort are logged, but
        // the address is still shown.
        if (log && ((outgoing(partner.typ) && outgoing(c.typ)) || (incoming(partner.typ) && incoming(c.typ))))
            logg_add(2103, c.page_Ref, c.x1, c.y1, c.symbolID);
    } else if (log && !c.offline) {
        // An offline reference is left out here; analyseCrossRef logs it under a number of its
        // own.
        logg_add(2100, c.page_Ref, c.x1, c.y1, c.symbolID);
    }
    // Without an active logic row the address text stands alone: no end is added for a wire to
    // meet.
    if (c.offline || c.logicStart <= 0)
        return;
    connEndRecord end;
    end.logicRef = c.logicStart;
    end.x = end.originX = c.x1 + e.x1;
    end.y = end.originY = c.y1 + e.y1;
    // Both ranges map to the direction characters 120-123 (x, y, z, {): 151 - 30 and 155 - 34 both
    // give 121, 'y', an end looking right.
    end.direction = char16_t(e.typ - (e.typ <= 153 ? 30 : 34));
    end.partnerRow = l.connectionRef;
    end.lineType = l.line_type_connection;
    append_connEndRecord(end);
}

void layElements(int slot, int row, const crossRefSymbol& c, bool changed, bool log)
{
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    const int library = bibID_get_library(c.symbol_bibID);
    const MissingTranslationReport report
        = missing_translation_report(2137, cached, library, log, c.x1, c.y1);
    // Set by analyseCrossRef just before the call, so the graphics and the texts get the same
    // owner.
    const int owner = doc().openPage.currentOwnerRefID;
    for (int k = 0; k < cached.elementCount; ++k) {
        const symbolFil& e = cached.elements[size_t(k)];
        if (e.typ >= 130 && e.typ <= 136) {
            add_textObject(
                2, fieldText(e.typ, row, c), c.x1 + e.x1, c.y1 + e.y1, e.textH, e.textJust, e.textRot);
        } else if (isElementGraphic(e.typ) && e.ref_ID == 0) {
            // Only graphics with ref_ID 0 are drawn; one with another value matches none of the
            // branches and is passed over.
            append_library_graphic(e, QPoint(c.x1, c.y1), owner, row);
        } else if (!changed && (outgoing(e.typ) || incoming(e.typ))) {
            // A symbol of another kind still shows its graphics and texts, but gets neither
            // partner address nor wire end.
            addConnectionPoint(e, c, log);
        } else if (e.typ == 6) {
            add_textObject(2, library_text_in_use(cached, k, library, &report), c.x1 + e.x1, c.y1 + e.y1,
                e.textH, e.textJust, e.textRot);
        }
    }
}

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// One cross reference; false when its library symbol is of another kind.
bool analyseCrossRef(int row, const crossRefSymbol& c, bool log)
{
    const int slot = find_or_load_symbol(c.symbol_bibID, c.symbol_bibID_ID);
    const bool found = slot > 0;
    bool changed = false;
    qint32 variant = 1;
    if (found) {
        const qint32 libraryKind = symbolGraphicsCache().slots[size_t(slot)].header.typ;
        // Library kind 158 fits a row of whatever typ, and the row then picks the variant. A row
        // of typ 151 with library kind 153 counts as changed and takes variant 1.
        changed = libraryKind != c.typ && libraryKind != 158;
        variant = libraryKind == 158 ? c.symbol_bibID_ID : 1;
    }
    const int owner = append_owning_object(c.typ, QPoint(c.x1, c.y1), variant, row, changed);
    // With no display object there is nothing to own texts, so the rest is skipped, yet the kind
    // check's result still reaches the caller.
    if (owner < 0)
        return !changed;
    OpenPageState& open = doc().openPage;
    // The texts made here belong to the cross reference's own row and main object.
    open.currentOwnerFilID = row;
    open.currentOwnerRefID = owner;
    TerrorMsg& msg = errorMsg();
    if (!found) {
        msg.text1 = c.symbolID;
        msg.text2 = open_page_position_text(c.x1, c.y1);
        msg.visa(600, c.symbol_bibID);
        add_checkArrow(c.x1, c.y1, owner, row);
        if (!c.symbolID.isEmpty())
            add_textObject(2, framedID(c), c.x1, c.y1, 20, 6, 0);
        // Together with the framed ID, if there is one, this line stands in for the missing symbol
        // and names its library number.
        add_textObject(2, text(1434) + u' ' + QString::number(c.symbol_bibID) + u' ' + text(1435), c.x1,
            c.y1 + 30, 20, 6, 0);
    } else {
        layElements(slot, row, c, changed, log);
        if (c.offline)
            add_checkArrow(c.x1, c.y1, owner, row);
        if (changed) {
            msg.text1 = c.symbolID;
            msg.text2 = logg_position_pair(c.x1, c.y1);
            msg.text3 = symbib_get_objekt_name(programSettings().computerSetting.showSID, c.symbol_bibID);
            msg.visa(605, 0);
        }
    }
    if (log && outsideFrame(c.x1, c.y1))
        logg_add(2243, c.page_Ref, c.x1, c.y1, framedID(c));
    // Outside a logging run the first reference beyond the frame is remembered by its display
    // object; later ones do not replace it.
    if (!log && found && pageOpenState().objectOutsidePage == 0 && outsideFrame(c.x1, c.y1))
        pageOpenState().objectOutsidePage = owner;
    if (log && found && c.offline)
        logg_add(2245, c.page_Ref, c.x1, c.y1, framedID(c));
    // A missing symbol leaves `changed` false, so it is reported above but does not make the
    // page's result false.
    return !changed;
}

} // namespace

bool analyse_page_crossRefs(bool log)
{
    bool result = true;
    forEachOnOpenPage<crossRefSymbol>([&result, log](int row, const crossRefSymbol& c) {
        // The call stands left of && so that each reference is still analysed after an earlier one
        // gave false.
        result = analyseCrossRef(row, c, log) && result;
    });
    // Cleared so that texts added after this pass are not tied to the last cross reference.
    doc().openPage.currentOwnerFilID = 0;
    doc().openPage.currentOwnerRefID = 0;
    return result;
}
