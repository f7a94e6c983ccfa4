// Designation texts. A designation part (installation, location, function) is written as its
// sign followed by its name; a reference of 0 means none.
#include "model/designations.h"

#include "model/bib_id.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/e_global.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/text_helpers.h"

#include <optional>

namespace
{

// Builds designation texts by joining signs from the project settings with looked-up names and an
// identifier or page number. For objects, get_objekt_designation picks the source record and
// get_place_designation passes its references to writePlaceParts, which decides what a reference
// page makes redundant. The names written there also stay in the document's designationInstText
// and designationLocText, so a caller must read them before the next such call replaces them. Page
// texts are put together separately, through pagePart.
constexpr qint32 kTerminalTyp = 142;

// writePlaceParts reads only the two references; its callers add the identifier, because a cross
// reference puts a sign before it only in some cases.
struct PlaceAndIdentifier {
    qint32 instRef = 0;
    qint32 locRef = 0;
    QString identifier;
};

QString breakAfter(bool lineBreaks)
{
    return lineBreaks ? QString(kLineBreakMarker) : QString();
}

// The page a designation is seen from: only its installation and location are read.
std::optional<pageSummary> referencePageOf(qint32 referencePageRow)
{
    if (referencePageRow <= 0)
        return std::nullopt;
    return get_pageSummary_numbers(referencePageRow);
}

// The installation and location parts of an object's designation, and whether any was
// written. Without a reference page every part with a reference is written; with one, only
// the parts that differ from the page's.
bool writePlaceParts(
    const PlaceAndIdentifier& place, const pageSummary* referencePage, bool lineBreaks, QString& text)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    const QString instName = get_instSummary_name(place.instRef);
    const QString locName = get_locSummary_name(place.locRef);
    bool instWritten = false;
    bool locWritten = false;
    // Take an object at installation 2, location 5. Seen from a page at 1/5 both parts are
    // written, from 2/6 only the location, and from 2/5 neither.
    if (!referencePage) {
        instWritten = place.instRef > 0;
        locWritten = place.locRef > 0;
    } else if (place.instRef > 0 && place.instRef != referencePage->inst_Ref) {
        instWritten = true;
        // Once the installation differs, the location is written even if it equals the page's,
        // since the same location under another installation is a different place. The test here
        // is on the name, so a nameless location adds no bare sign.
        locWritten = !locName.isEmpty();
    } else {
        locWritten = place.locRef > 0 && place.locRef != referencePage->loc_Ref;
    }
    // Only a written part sets its shared text, so callers clear both fields first; otherwise a
    // name from an earlier object would remain.
    if (instWritten) {
        text += ps.sign_inst + instName + breakAfter(lineBreaks);
        doc().designationInstText = instName;
    }
    if (locWritten) {
        text += ps.sign_loc + locName + breakAfter(lineBreaks);
        doc().designationLocText = locName;
    }
    return instWritten || locWritten;
}

QString pagePart(bool written, bool dashes, const QString& sign, const QString& name)
{
    if (!written)
        return QString();
    return (dashes ? QStringLiteral("-") : sign) + name;
}

} // namespace

// Writes the full designation whatever page it is seen from, and empty text for an inactive
// symbol. With signs "=", "+" and "-", names A1 and B2 and identifier K3 it gives "=A1+B2-K3"; a
// terminal gets its sign and number after that.
QString get_pageSymbol_designation(qint32 symbolRow)
{
    const pageSymbol_Memory s = get_pageSymbol_Memory(symbolRow);
    if (!s.aktiv)
        return QString();
    const projectSetting_Memory& ps = doc().projectSetting;
    QString text;
    if (s.inst_Ref > 0)
        text += ps.sign_inst + get_instSummary_name(s.inst_Ref);
    if (s.loc_Ref > 0)
        text += ps.sign_loc + get_locSummary_name(s.loc_Ref);
    text += ps.sign_sID + s.symbolID;
    if (s.typ == kTerminalTyp)
        text += ps.sign_term + s.plintNr;
    return text;
}

QString get_cable_designation(qint32 cableRow)
{
    if (cableRow <= 0)
        return QString();
    const daraCable c = get_daraCable(cableRow);
    const projectSetting_Memory& ps = doc().projectSetting;
    QString text;
    if (c.inst_Ref > 0)
        text += ps.sign_inst + get_instSummary_name(c.inst_Ref);
    if (c.loc_Ref > 0)
        text += ps.sign_loc + get_locSummary_name(c.loc_Ref);
    return text + ps.sign_sID + c.symbolID;
}

QString get_terminal_plintNr(qint32 symbolRow)
{
    const pageSymbol_Memory s = get_pageSymbol_Memory(symbolRow);
    return s.aktiv && s.typ == kTerminalTyp ? s.plintNr : QString();
}

QString get_objekt_designation(
    qint32 symbolRow, qint32 cableRow, qint32 layoutRow, qint32 referencePageRow, bool lineBreaks)
{
    PlaceAndIdentifier place;
    if (symbolRow > 0) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(symbolRow);
        place = { s.inst_Ref, s.loc_Ref, s.symbolID };
    } else if (layoutRow > 0) {
        // A layout object takes its place from the page it lies on. An inactive page leaves both
        // references at 0, so only the identifier part is written.
        const pageSummary page = get_pageSummary(get_pageMacroLayoutTyp(layoutRow).page_Ref);
        if (page.aktiv) {
            place.instRef = page.inst_Ref;
            place.locRef = page.loc_Ref;
        }
        place.identifier = doc().projectSetting.layoutListnamn + QString::number(page.sidnummer);
    } else if (cableRow > 0) {
        const daraCable c = get_daraCable(cableRow);
        place = { c.inst_Ref, c.loc_Ref, c.symbolID };
    } else {
        // With no source row, get_place_designation is never reached, so the shared texts are
        // cleared here.
        doc().designationInstText.clear();
        doc().designationLocText.clear();
        return QString();
    }
    // The optional must stay a named local, because the call below receives a pointer into it.
    const std::optional<pageSummary> referencePage = referencePageOf(referencePageRow);
    return get_place_designation(place.instRef, place.locRef, place.identifier,
        referencePage ? &*referencePage : nullptr, lineBreaks);
}

QString get_place_designation(qint32 instRef, qint32 locRef, const QString& identifier,
    const pageSummary* referencePage, bool lineBreaks)
{
    doc().designationInstText.clear();
    doc().designationLocText.clear();
    QString text;
    writePlaceParts({ instRef, locRef, identifier }, referencePage, lineBreaks, text);
    return text + doc().projectSetting.sign_sID + identifier;
}

QString get_crossRefSymbol_designation(qint32 crossRefRow, qint32 referencePageRow, bool lineBreaks)
{
    doc().designationInstText.clear();
    doc().designationLocText.clear();
    const crossRefSymbol c = get_crossRefSymbol(crossRefRow);
    const std::optional<pageSummary> referencePage = referencePageOf(referencePageRow);
    QString text;
    // Despite their names, these two reference fields decide the place parts. The identifier sign
    // only separates it from a preceding part: a lone X1 stays "X1", while installation A gives
    // "=A-X1" with signs "=" and "-", before the prefix and suffix go around the whole.
    if (writePlaceParts({ c.inst_Ref_not_used, c.loc_Ref_not_used, c.symbolID },
            referencePage ? &*referencePage : nullptr, lineBreaks, text))
        text += doc().projectSetting.sign_sID;
    return doc().projectSetting.crossID_prefix + text + c.symbolID + doc().projectSetting.crossID_suffix;
}

QString get_page_designation(qint32 pageRow, qint32 listPage, qint32 listSubPage, bool dashes)
{
    const pageSummary page = get_pageSummary(pageRow);
    const projectSetting_Memory& ps = doc().projectSetting;
    const QString inst = page.inst_Ref > 0 ? get_instSummary_name(page.inst_Ref) : QString();
    const QString loc = page.loc_Ref > 0 ? get_locSummary_name(page.loc_Ref) : QString();
    const QString func = page.func_Ref > 0 ? get_funcSummary_name(page.func_Ref) : QString();
    // Parts are chosen by name here, so a reference whose name is empty adds neither sign nor
    // dash.
    QString text = pagePart(!inst.isEmpty(), dashes, ps.sign_inst, inst)
        + pagePart(!loc.isEmpty(), dashes, ps.sign_loc, loc)
        + pagePart(!func.isEmpty(), dashes, ps.sign_func, func);
    // The separator is needed only after a part: page 12 without any is just "12", while A1 and B2
    // give "=A1+B2/12" with signs "=", "+" and "/", or "-A1-B2-12" with dashes.
    if (!text.isEmpty())
        text += dashes ? QStringLiteral("-") : ps.sign_page;
    text += QString::number(page.sidnummer);
    // The list page signs come from the settings even when dashes are asked for. A sub page of 0
    // or less is left out.
    if (listPage != -1) {
        text += ps.sign_listPage1 + QString::number(listPage);
        if (listSubPage > 0)
            text += ps.sign_listPage2 + QString::number(listSubPage);
    }
    return text;
}

QString get_page_designation_relative(qint32 instRef, qint32 locRef, qint32 funcRef, qint32 pageRow)
{
    const pageSummary page = get_pageSummary(pageRow);
    const projectSetting_Memory& ps = doc().projectSetting;
    const bool instShown = page.inst_Ref > 0 && page.inst_Ref != instRef;
    // A shown part brings in the one below it. A page at 2/5/7 seen from 1/5/7 shows all three
    // parts although only the installation differs; seen from 2/5/7 it shows only the page sign
    // and number.
    const bool locShown = page.loc_Ref > 0 && (page.loc_Ref != locRef || instShown);
    const bool funcShown = page.func_Ref > 0 && (page.func_Ref != funcRef || locShown);
    return pagePart(instShown, false, ps.sign_inst, get_instSummary_name(page.inst_Ref))
        + pagePart(locShown, false, ps.sign_loc, get_locSummary_name(page.loc_Ref))
        + pagePart(funcShown, false, ps.sign_func, get_funcSummary_name(page.func_Ref)) + ps.sign_page
        + QString::number(page.sidnummer);
}

QString strip_underscore_text(const QString& text)
{
    QString result = text;
    result.remove(QLatin1Char('_'));
    // With this setting on, everything from the first comma is dropped as well: "A_1,Main" becomes
    // "A1", and a leading comma leaves empty text.
    if (programSettings().computerSetting.show_PageDesc) {
        const qsizetype comma = result.indexOf(QLatin1Char(','));
        if (comma >= 0)
            result.truncate(comma);
    }
    return result;
}

QString make_symbolID_name(qint32 symbolBibID, qint32 x)
{
    qint32 library = 0, record = 0;
    QString letters;
    qint32 typ = 0;
    // An invalid library ID falls back to the black box letters and leaves typ at 0. A valid one
    // whose header type is not above 0 leaves the letters empty.
    if (!bibID_valid(symbolBibID, library, record)) {
        letters = doc().projectSetting.blackBox_forvaldSymbolBokstav;
    } else {
        const symbolBib_v200 h = symbib_get_header_by_id(symbolBibID);
        typ = h.typ;
        if (h.typ > 0)
            letters = h.info_symbolID;
    }
    if (symbib_is_crossRef_kind(typ))
        return letters;
    const QString page = QString::number(doc().pageSetting.nuSida);
    // With letters K, open page 12 and column label 4, setting 1 gives "12K4" and setting 2 gives
    // "K124". A value outside 0 to 2 proposes no name at all.
    switch (doc().projectSetting.sdNameDef) {
    case 0:
        return letters;
    case 1:
        return page + letters + get_page_column_label(x);
    case 2:
        return letters + page + get_page_column_label(x);
    default:
        return QString();
    }
}

QString get_layout_fieldCode_text(qint32 fieldCode, qint32 instRef, qint32 locRef, qint32 symbolRow,
    const QString& text, qint32 referencePageRow)
{
    switch (fieldCode) {
    case 130:
        return get_instSummary_name(instRef);
    case 131:
        return get_locSummary_name(locRef);
    case 132:
        return doc().projectSetting.sign_sID + text;
    // Codes 133 to 136 combine two choices: 133 and 135 leave out what the reference page already
    // says, while 134 and 136 pass page 0 to get the full text; 135 and 136 add the line break
    // markers. All four also replace the shared name texts.
    case 133:
        return get_objekt_designation(symbolRow, 0, 0, referencePageRow, false);
    case 134:
        return get_objekt_designation(symbolRow, 0, 0, 0, false);
    case 135:
        return get_objekt_designation(symbolRow, 0, 0, referencePageRow, true);
    case 136:
        return get_objekt_designation(symbolRow, 0, 0, 0, true);
    case 142:
        return get_terminal_plintNr(symbolRow);
    case 204:
        return get_crossRef_address(symbolRow, 0, referencePageRow, 0, 0, 0);
    default:
        return QString();
    }
}
