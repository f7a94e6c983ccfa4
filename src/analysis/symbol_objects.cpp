// Connection ends and texts of placed symbols, rebuilt from the library symbol's elements at
// every analysis of a circuit page.
#include "analysis/symbol_objects.h"

#include "analysis/component_blocks.h"
#include "analysis/contact_mirror.h"
#include "analysis/display_objects.h"
#include "analysis/library_texts.h"
#include "formats/library/symbib_graphics_cache.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/contact_mirror_option.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/text_helpers.h"
#include "model/translation_slots.h"
#include "render/check_display.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace
{

// Rule 1: the text a field element (130-136) shows.
QString fieldText(int typ, const pageSymbol_Memory& s, int row)
{
    const int page = doc().pageSetting.ref_nuSida;
    switch (typ) {
    case 130:
        return get_instSummary_name(s.inst_Ref);
    case 131:
        return get_locSummary_name(s.loc_Ref);
    case 132:
        return doc().projectSetting.sign_sID + s.symbolID;
    case 133:
        return get_objekt_designation(row, 0, 0, page, false);
    case 134:
        return get_objekt_designation(row, 0, 0, 0, false);
    case 135:
        return get_objekt_designation(row, 0, 0, page, true);
    case 136:
        return get_objekt_designation(row, 0, 0, 0, true);
    default:
        return QString();
    }
}

// Whether a terminal shows its connection point looking in `typ` (120-123).
bool terminalPointShown(const pageSymbol_Memory& s, int typ)
{
    switch (typ) {
    case 120:
        return s.plint120;
    case 121:
        return s.plint121;
    case 122:
        return s.plint122;
    default:
        return s.plint123;
    }
}

// A translated page text: the slot in use, else the missing-translation text of slot 0.
QString textInUse(const translationArray15& text)
{
    const int slot = doc().projectSetting.useTranslation;
    const QString& own = text[size_t(qBound(0, slot, kTranslationSlots - 1))];
    if (own.isEmpty() && slot > 0 && !text[0].isEmpty())
        return select_missing_translation(text[0]);
    return own;
}

// Rule 12: the text of a logic text element, placed by its element as the table of kinds says.
void addLogicText(const symbolFil& e, const pageSymbol_Memory& s, int row, int ownerIndex)
{
    const columnTable& logic = doc().store.table(StoreFamily::pageLogic);
    for (int r = std::max(s.logicStart, 1); r < logic.rowCount(); ++r) {
        if (!logic.isActiveRecord(r))
            continue;
        const pageLogic l = get_pageLogic(r);
        if (l.symbol_Ref != row || (l.typ != 146 && l.typ != 147) || l.group != e.x2)
            continue;
        const pageSetting_Memory& p = doc().pageSetting;
        textRecord t;
        t.Aktiv = true;
        t.Lock = true;
        t.RefID = ownerIndex;
        t.FilID = row;
        t.Text[0] = textInUse(get_pageText(l.connectionRef).text);
        t.Size = e.textH;
        t.Just = e.textJust;
        t.Rot = e.textRot;
        t.typ = 2;
        if (e.typ == 146) {
            t.X1 = s.x1 + e.x1;
            t.Y1 = s.y1 + e.y1;
        } else if (e.y2 == 0 || e.y2 == 2) {
            t.typ = 14;
            t.X1 = s.x1;
            t.Y1 = e.y2 == 0 ? e.y1 : p.ritningsHuvudY - e.y1;
        } else if (e.y2 == 1 || e.y2 == 3) {
            t.typ = 13;
            t.X1 = e.y2 == 1 ? p.ritningsHuvudX - e.x1 : e.x1;
            t.Y1 = s.y1;
        } else {
            t.Aktiv = false;
        }
        append_textRecord(t);
        return;
    }
}

// What the project check reports of a placed symbol once the page's ends are paired: the logic
// rows of the connection points that gave an end, whether a shown point has no name, and what
// its IO elements found linked and unlinked.
struct SymbolConnections {
    int row = 0;
    pageSymbol_Memory symbol;
    bool seen = false;
    bool nameless = false;
    std::vector<qint32> endRows;
    // The IO channels (110): met, one linked to a symbol, one linked to none.
    bool io110Seen = false;
    bool io110Linked = false;
    bool io110Unlinked = false;
    // The IO logic texts (112): met, one empty.
    bool io112Seen = false;
    bool io112Empty = false;
    // The IO list entries (114) and their EDS references (118): met, one linked, one not.
    bool io114Seen = false;
    bool io118Linked = false;
    bool io118Unlinked = false;
};

std::vector<SymbolConnections>& pendingConnectionChecks()
{
    static std::vector<SymbolConnections> pending;
    return pending;
}

// The logic row of an IO element: the rows after the symbol's connections and IO connections,
// past the entries of the groups before `group` (groups count from 1), plus `offset`. A symbol
// stored without logic rows has none.
pageLogic ioLogicRow(const pageSymbol_Memory& s, const symbolBib_v200& header, int group, int offset)
{
    if (s.logicStart < 1)
        return pageLogic();
    qint64 row = qint64(header.info_connections) + s.logicStart + header.info_ioAnslutningar + offset;
    for (int g = 1; g < std::min(group, int(s.groupAntal.size()) + 1); ++g)
        row += s.groupAntal[size_t(g - 1)];
    return row >= 1 && row <= INT_MAX ? get_pageLogic(int(row)) : pageLogic();
}

// The IO list row `entry` (counted from 1) of a symbol; none when the symbol has no IO rows.
IOlistTyp ioListRow(const pageSymbol_Memory& s, int entry)
{
    const qint64 row = qint64(s.IOStart) + entry - 1;
    return s.IOStart >= 1 && row >= 1 && row <= INT_MAX ? get_IOlistTyp(int(row)) : IOlistTyp();
}

// The texts of IO list row `io` shown by the elements after element `k` that belong to the same
// entry (115 to 118 with k's `ref_ID`): its PLC address, symbol and translated description at
// their elements, and at a 118 element where the symbol `partner` lies (none when 0). With
// `flags` (an IO list entry of the symbol itself) a 118 element records whether the entry is
// linked, and `markersToSpaces` shows the description on one line. Gives the index of the last
// element taken.
int addIoTexts(const symbolGraphicsCacheSlot& cached, int k, const pageSymbol_Memory& s, const IOlistTyp& io,
    qint32 partner, bool markersToSpaces, SymbolConnections* flags)
{
    const qint32 entry = cached.elements[size_t(k)].ref_ID;
    while (k + 1 < cached.elementCount) {
        const symbolFil& e = cached.elements[size_t(k + 1)];
        if (e.typ < 115 || e.typ > 118 || e.ref_ID != entry)
            break;
        ++k;
        const QPoint at(s.x1 + e.x1, s.y1 + e.y1);
        QString text;
        if (e.typ == 115) {
            text = io.IOplc;
        } else if (e.typ == 116) {
            text = io.IOsymbol;
        } else if (e.typ == 117) {
            text = textInUse(io.IObeskrivning);
            if (markersToSpaces)
                text = text_marker_to_space(text);
        } else {
            if (flags)
                (partner > 0 ? flags->io118Linked : flags->io118Unlinked) = true;
            if (partner > 0)
                add_symbol_crossRef_text(partner, at, e);
            continue;
        }
        add_textObject(2, text, at.x(), at.y(), e.textH, e.textJust, e.textRot);
    }
    return k;
}

bool isSymbolGraphic(int typ)
{
    return (typ >= 1 && typ <= 5) || (typ >= 7 && typ <= 9) || typ == 18;
}

void addSymbolGraphic(const symbolFil& e, const pageSymbol_Memory& s, int row, int ownerIndex)
{
    append_library_graphic(e, QPoint(s.x1, s.y1), ownerIndex, row);
}

} // namespace

void add_symbol_crossRef_text(qint32 symbolRow, QPoint at, const symbolFil& e)
{
    const pageSymbol_Memory target = get_pageSymbol_Memory(symbolRow);
    const int i = add_textObject(12,
        get_crossRef_address(0, target.page_Ref, doc().pageSetting.ref_nuSida, target.x1, target.y1, 0),
        at.x(), at.y(), e.textH, e.textJust, e.textRot);
    if (i < 0)
        return;
    textRecord& t = doc().openPage.e_txt[i];
    t.refSida = target.page_Ref;
    t.refLista = 0;
    t.refX = target.x1;
    t.refY = target.y1;
}

bool isConnectedSymbol(int typ)
{
    return (typ >= 140 && typ <= 143) || typ == 145 || typ == 148 || typ == 149;
}

void add_symbol_objects(int row, const pageSymbol_Memory& s, int ownerIndex, int slot, bool log)
{
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    OpenPageState& open = doc().openPage;
    open.currentOwnerFilID = row;
    open.currentOwnerRefID = ownerIndex;
    const MissingTranslationReport report
        = missing_translation_report(2135, cached, bibID_get_library(s.symbol_bibID), log, s.x1, s.y1);
    int counter = 0;
    SymbolConnections connections;
    connections.row = row;
    connections.symbol = s;
    for (int k = 0; k < cached.elementCount; ++k) {
        const symbolFil& e = cached.elements[size_t(k)];
        const int x = s.x1 + e.x1;
        const int y = s.y1 + e.y1;
        if (e.typ >= 130 && e.typ <= 136) {
            if (s.visaSymbolID)
                add_textObject(2, fieldText(e.typ, s, row), x, y, e.textH, e.textJust, e.textRot);
        } else if (e.typ == 12 && e.ref_ID > 0) {
            append_library_picture(e, QPoint(s.x1, s.y1), s.symbol_bibID, ownerIndex);
        } else if (isSymbolGraphic(e.typ) && e.ref_ID == 0 && e.textH >= 1 && e.textH <= 50
            && e.textJust > 0) {
            // A DIP switch's graphics: drawn for the switch's setting, on (2) or off (1).
            if (s.DIP_setting[size_t(e.textH - 1)] == (e.textJust == 2))
                addSymbolGraphic(e, s, row, ownerIndex);
        } else if (e.typ == 141) {
            // A coil shows where its contacts lie and a contact where its coil lies; a symbol
            // that shows such a text but is linked to nothing is reported. One whose cross
            // reference is hidden shows nothing and is not.
            const pageLogic l = s.logicStart >= 1 ? get_pageLogic(s.logicStart) : pageLogic();
            if (l.aktiv && l.info_RefID > 0 && s.visaKorsreferens)
                add_symbol_crossRef_text(l.info_RefID, QPoint(s.x1 + e.x2, s.y1 + e.y2), e);
            else if (l.aktiv && l.info_RefID == 0 && s.visaKorsreferens && log)
                logg_add(2101, s.page_Ref, s.x1, s.y1, get_objekt_designation(row, 0, 0, 0, false));
        } else if (e.typ == 143 && e.textH > 0 && s.gravyrID[0] > 0) {
            add_symbol_crossRef_text(s.gravyrID[0], QPoint(x, y), e);
        } else if (e.typ >= 120 && e.typ <= 123) {
            // A connection point: its logic row in order (an IO symbol's by its element), an end
            // unless the symbol is offline or a terminal hides the point, and its name.
            const bool shown = s.typ != 142 || terminalPointShown(s, e.typ);
            const qint32 logicRow = (s.typ == 148 || s.typ == 149) && e.ref_ID >= 1
                ? cached.header.info_connections + s.logicStart + e.ref_ID - 1
                : s.logicStart + counter;
            // Each point reads its own row, hidden or not, so a hidden terminal point never
            // takes the name or group of the point before it. A symbol stored without logic
            // rows has none: counting from row 0 would reach other objects' rows.
            const bool hasRow = s.logicStart >= 1;
            pageLogic l = hasRow ? get_pageLogic(logicRow) : pageLogic();
            connections.seen = true;
            if (shown && hasRow) {
                connections.nameless = connections.nameless || l.text.isEmpty();
                if (!s.offline)
                    connections.endRows.push_back(logicRow);
                if (l.typ != e.typ && l.aktiv) {
                    l.typ = e.typ;
                    put_pageLogic(logicRow, l);
                }
                if (!s.offline) {
                    connEndRecord end;
                    end.logicRef = logicRow;
                    end.direction = char16_t(l.typ & 0xff);
                    end.x = end.originX = x;
                    end.y = end.originY = y;
                    end.partnerRow = l.connectionRef;
                    end.lineType = l.line_type_connection;
                    append_connEndRecord(end);
                }
            }
            if (s.typ == 142) {
                if (counter == 0)
                    add_textObject(2, s.plintNr, s.x1 + e.x2, s.y1 + e.y2, e.textH, e.textJust, e.textRot);
            } else if (s.typ != 145) {
                add_textObject(2, l.text, s.x1 + e.x2, s.y1 + e.y2, e.textH, e.textJust, e.textRot);
            }
            if (l.group >= 1 && (s.typ == 148 || s.typ == 149) && e.ref_ID >= 1) {
                // An IO connection point shows its IO list entry and does not count in the
                // connection numbering. The other side of a linked IO (149) shows its partner's
                // entry and where the partner's symbol lies.
                IOlistTyp io = ioListRow(s, e.ref_ID);
                qint32 partner = 0;
                if (s.typ == 149 && io.refIO_EDO > 0) {
                    partner = io.refIO_EDS;
                    io = get_IOlistTyp(io.refIO_EDO);
                }
                k = addIoTexts(cached, k, s, io, partner, false, nullptr);
            } else {
                ++counter;
            }
        } else if (e.typ == 110) {
            // An IO channel shows where the symbol linked to it lies.
            connections.io110Seen = true;
            const pageLogic l = ioLogicRow(s, cached.header, e.x2, 0);
            if (l.info_RefID > 0) {
                connections.io110Linked = true;
                add_symbol_crossRef_text(l.info_RefID, QPoint(x, y), e);
            } else if (log) {
                connections.io110Unlinked = true;
            }
        } else if (e.typ == 112) {
            connections.io112Seen = true;
            const pageLogic l = ioLogicRow(s, cached.header, e.ref_ID, e.x2 - 1);
            if (l.text.isEmpty())
                connections.io112Empty = true;
            else
                add_textObject(2, l.text, x, y, e.textH, e.textJust, e.textRot);
        } else if (e.typ == 114) {
            // An IO list entry: its terminal, then the texts of the elements that follow.
            connections.io114Seen = true;
            const IOlistTyp io = ioListRow(s, e.ref_ID);
            add_textObject(2, io.IOplint, x, y, e.textH, e.textJust, e.textRot);
            k = addIoTexts(
                cached, k, s, io, io.refIO_EDS, cached.header.IO_parent_suppress_info_text, &connections);
        } else if (e.typ == 6) {
            add_textObject(2, library_text_in_use(cached, k, bibID_get_library(s.symbol_bibID), &report), x,
                y, e.textH, e.textJust, e.textRot);
        } else if (e.typ == 146 || e.typ == 147) {
            addLogicText(e, s, row, ownerIndex);
        }
    }
    // A main symbol with contact groups shows below itself the contacts it drives, when the
    // project asks for it.
    if (contact_mirrors_shown(doc().projectSetting) && !s.offline && s.groups > 0
        && (s.typ == 140 || s.typ == 143 || s.typ == 148))
        add_contact_mirror(row, s, cached, ownerIndex);
    // An offline symbol takes no part in the wiring; the arrow shows the user where it lies.
    if (s.offline)
        add_checkArrow(s.x1, s.y1, ownerIndex, row);
    add_symbol_fieldTexts(slot, s);
    if (log)
        pendingConnectionChecks().push_back(std::move(connections));
}

void report_symbol_connections()
{
    for (const SymbolConnections& c : pendingConnectionChecks()) {
        bool connected = false;
        bool unconnected = false;
        for (const qint32 r : c.endRows)
            (get_pageLogic(r).connectionRef != 0 ? connected : unconnected) = true;
        const pageSymbol_Memory& s = c.symbol;
        const QString designation = get_objekt_designation(c.row, 0, 0, 0, false);
        if (s.typ == 140 || s.typ == 148) {
            if (c.io110Seen && c.io110Unlinked && c.io110Linked)
                logg_add(3100, s.page_Ref, s.x1, s.y1, designation);
            if (c.io110Seen && !c.io110Linked)
                logg_add(2102, s.page_Ref, s.x1, s.y1, designation);
        }
        if (c.seen && unconnected && s.typ != 142)
            logg_add(3103, s.page_Ref, s.x1, s.y1, designation);
        if (!connected && !s.offline && s.typ == 142)
            logg_add(2104, s.page_Ref, s.x1, s.y1, designation);
        if (c.seen && c.nameless)
            logg_add(3104, s.page_Ref, s.x1, s.y1, designation);
        if (c.io112Seen && c.io112Empty)
            logg_add(3105, s.page_Ref, s.x1, s.y1, designation);
        if (c.io114Seen && c.io118Unlinked && c.io118Linked)
            logg_add(3106, s.page_Ref, s.x1, s.y1, designation);
        if (c.io114Seen && !c.io118Linked)
            logg_add(2105, s.page_Ref, s.x1, s.y1, designation);
    }
    pendingConnectionChecks().clear();
}

void add_page_symbol_objects(bool log)
{
    pendingConnectionChecks().clear();
    // The main object of each placed symbol, laid by the symbol step: it owns itself.
    OpenPageState& open = doc().openPage;
    // By symbol row, the first main object laid for it; the symbols are visited in row order
    // from this list rather than by a walk over every placed symbol of the project.
    std::vector<std::pair<qint32, int>> mainObject;
    for (int i = open.objektStart; i < open.objektNasta; ++i) {
        const objektRecord& g = open.e_gfx[i];
        if (g.aktiv && g.refID == i && isConnectedSymbol(g.typ) && g.filID > 0)
            mainObject.emplace_back(g.filID, i);
    }
    std::stable_sort(mainObject.begin(), mainObject.end(),
        [](const std::pair<qint32, int>& a, const std::pair<qint32, int>& b) { return a.first < b.first; });
    const columnTable& symbols = doc().store.table(StoreFamily::pageSymbol_Memory);
    const int page = doc().pageSetting.ref_nuSida;
    for (size_t k = 0; k < mainObject.size(); ++k) {
        const auto [row, object] = mainObject[k];
        if ((k > 0 && mainObject[k - 1].first == row) || !symbols.isActiveRecord(row))
            continue;
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (s.page_Ref != page)
            continue;
        const int variant = std::max(s.symbol_bibID_ID, 1);
        int slot = symbolGraphicsCache_find(s.symbol_bibID, variant);
        if (slot == 0)
            slot = symbolGraphicsCache_load(s.symbol_bibID, variant, 0);
        if (slot > 0)
            add_symbol_objects(row, s, object, slot, log);
    }
    open.currentOwnerFilID = 0;
    open.currentOwnerRefID = 0;
}
