// Cable parts of the open circuit page against their cable type and symbol in the library.
#include "analysis/cable_parts.h"

#include "analysis/display_objects.h"
#include "analysis/end_pairing.h"
#include "analysis/library_texts.h"
#include "editor/undo_restores.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_type_caches.h"
#include "model/check_log.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/open_page_rows.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/record_access.h"
#include "model/record_families_pages.h"
#include "model/translation_slots.h"
#include "render/check_display.h"
#include "render/page_open.h"

#include <QSet>

namespace
{

// Points on the frame's border count as inside: x may be 0 or ritningsHuvudX itself, and only a
// value beyond that is outside. The same holds for y.
bool outsideFrame(qint32 x, qint32 y)
{
    const pageSetting_Memory& p = doc().pageSetting;
    return x < 0 || x > p.ritningsHuvudX || y < 0 || y > p.ritningsHuvudY;
}

// Type 6 is left out on purpose: layPart writes it as a library text, while the types accepted
// here become drawn objects with up to three points.
bool isElementGraphic(qint32 typ)
{
    return (typ >= 1 && typ <= 5) || (typ >= 7 && typ <= 9);
}

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

QString objectName(qint32 bibID)
{
    return symbib_get_objekt_name(programSettings().computerSetting.showSID, bibID);
}

// The cable type cache slot of the cable's type and row, loaded when absent; 0 when the type
// cannot be loaded.
int cableTypeSlot(const daraCable& cable)
{
    if (cable.kabel_bibID <= 0)
        return 0;
    // Only slots from 1 to typeCache_scratch are accepted, so 0 stays free to mean "no type" for
    // every caller.
    const int slot = kabelDB_cache_find(cable.kabel_bibID, cable.kabel_bibID_ID);
    if (slot > 0 && slot <= typeCache_scratch)
        return slot;
    if (!kabelDB_cache_load(cable.kabel_bibID, cable.kabel_bibID_ID, 0))
        return 0;
    // The load reports only success or failure; the slot it filled is read from the cache's
    // current index and range-checked like a found one.
    const int loaded = kabelDBCache().current;
    return loaded > 0 && loaded <= typeCache_scratch ? loaded : 0;
}

// Whether the cable type row holds the core.
bool coreExists(const cableRowRecord& row, qint32 core)
{
    // Cores 1 to 100 are numbered conductors, 101 is the earth and 102 the shield. With c5_value
    // 4, cores 1 to 4 exist and 5 does not; 101 and 102 depend only on their flags.
    if (core == 101)
        return row.c6_flag;
    if (core == 102)
        return row.c7_flag;
    return core >= 1 && core <= 100 && core <= row.c5_value;
}

// The state of one cable part through its checks.
struct PartState {
    int row = 0;
    pageKabelPart part;
    daraCable cable;
    int typeSlot = 0; // cable type cache slot; 0 the type was not found
    // Set by a missing or withdrawn type, a missing symbol or a point off any wire. A part that
    // ends with it set has both wire end rows written as 0.
    bool failed = false;
    bool replaced = false;
    // Tells this failure from the others: such a part is still drawn properly, so it can still be
    // reported as lying outside the page.
    bool notOnWire = false;
    // The symbol now holds a different number of editable texts than the part has stored; this
    // alone makes the analysis return false.
    bool changed = false;
    QString designation;
    QString position; // the page's address and the point
    QString coreName = QStringLiteral("?");
    QString coreText() const { return designation + doc().projectSetting.sign_term + coreName; }
    void log(qint32 code, const QString& first, const QString& second = QString()) const
    {
        logg_add(code, part.page_Ref, part.x1, part.y1, first, second);
    }
};

// Call it only with typeSlot above 0. checkCableType and layPart both test this first, since slot
// 0 means that no type was found.
const kabelDBCacheSlot& typeOf(const PartState& p)
{
    return kabelDBCache().slots[size_t(p.typeSlot)];
}

// Steps 1-8: the cable type, its withdrawal and the cable's conductor data.
void checkCableType(PartState& p, bool log)
{
    p.typeSlot = cableTypeSlot(p.cable);
    if (p.typeSlot > 0)
        p.coreName = cable_core_name(p.typeSlot, p.part.core);
    TerrorMsg& msg = errorMsg();
    if (!log && p.typeSlot == 0) {
        msg.text1 = p.designation;
        msg.text2 = p.position;
        msg.visa(622, 0);
    }
    if (p.typeSlot > 0) {
        const symbolBib_v200& header = typeOf(p).header;
        const int library = bibID_get_library(p.cable.kabel_bibID);
        // The header gives the alternative as a number within its own library, so the cable's
        // library is joined to it to form a full bibID.
        const qint32 alternative = header.alternativ > 0 ? bibID_make(library, header.alternativ) : 0;
        const daraCable& c = p.cable;
        // Looks for a row of the alternative with the same conductor count, earth, shield, size
        // and unit as the cable has stored. It is a lambda so that the search runs only for a
        // withdrawn type.
        auto alternativeRow = [&] {
            return alternative > 0 ? kabelDB_find_row(alternative, c.info_parter, c.info_jord_finns,
                       c.info_skarm_finns, c.info_storlek, c.info_storlek_enhett)
                                   : 0;
        };
        // Logging only reports and leaves the cable as it is. The frame test comes last in the
        // chain, so a part whose type has status 1 or 2 gets no entry about the frame here.
        if (log) {
            if (header.status == 2)
                p.log(alternativeRow() > 0 ? 2111 : 1117, p.designation, header.symbolNamn);
            else if (header.status == 1)
                p.log(2112, p.designation, header.symbolNamn);
            else if (outsideFrame(p.part.x1, p.part.y1))
                p.log(2241, p.coreText());
        } else if (header.status == 2) {
            const QString oldName = objectName(p.cable.kabel_bibID);
            const qint32 row = alternativeRow();
            msg.text1 = p.designation;
            msg.text2 = p.position;
            if (alternative == 0) {
                msg.visa(604, p.cable.kabel_bibID);
                p.failed = true;
            } else if (row <= 0) {
                msg.text3 = oldName;
                msg.visa(624, 0);
                p.failed = true;
            } else {
                // Type and row are changed together, because a row number means something only
                // within its own type. The cable record is shared through cable_Ref, so parts of
                // the same cable analysed later read the new type.
                p.cable.kabel_bibID = alternative;
                p.cable.kabel_bibID_ID = row;
                put_daraCable(p.part.cable_Ref, p.cable);
                p.replaced = true;
            }
            // Clearing the slot makes layPart draw the error marking instead of texts from a
            // withdrawn type that has no usable alternative.
            if (p.failed)
                p.typeSlot = 0;
        }
    }
    if (log && !p.failed && p.part.offline)
        p.log(2246, p.coreText());
    msg.text1 = p.designation;
    msg.text2 = p.position;
    if (p.typeSlot == 0)
        return;
    const cableRowRecord& row = typeOf(p).currentRow;
    // After a replacement typeSlot still points at the withdrawn type, so its row says nothing
    // about the new one; the core test and the copying of conductor data below are both skipped.
    if (!p.replaced && !coreExists(row, p.part.core)) {
        if (log)
            p.log(2230, p.designation, p.coreName);
        else
            msg.visa(623, 0);
    }
    if (p.failed)
        return;
    // Tied to core 1 so that the cable's other cores do not repeat the entry.
    if (log && p.part.core == 1 && !p.cable.kabellista)
        p.log(3107, p.designation);
    daraCable& c = p.cable;
    // Keeps the cable's own copy of the conductor data equal to its type row. That copy is what
    // alternativeRow searches with if the type is withdrawn later. The record is written only when
    // a value differs.
    if (!log && !p.replaced
        && (c.info_parter != row.c5_value || c.info_jord_finns != row.c6_flag
            || c.info_skarm_finns != row.c7_flag || c.info_storlek != row.c3_x100
            || c.info_storlek_enhett != row.c4_unit)) {
        c.info_parter = row.c5_value;
        c.info_jord_finns = row.c6_flag;
        c.info_skarm_finns = row.c7_flag;
        c.info_storlek = row.c3_x100;
        c.info_storlek_enhett = row.c4_unit;
        put_daraCable(p.part.cable_Ref, c);
    }
}

// Steps 9-13: the part's symbol; without logging a withdrawn symbol moves along its alternatives
// (never round a loop of them). The slot, or 0 when the symbol failed.
int checkSymbol(PartState& p, bool log)
{
    pageKabelPart& part = p.part;
    int slot = find_or_load_symbol(part.symbol_bibID, part.symbol_bibID_ID);
    TerrorMsg& msg = errorMsg();
    msg.text1 = p.coreText();
    // Row 1 is the fallback, so the question is asked only when a higher row was wanted. The part
    // is changed and stored only on answer 1; otherwise the symbol counts as missing.
    if (!log && slot == 0 && part.symbol_bibID_ID > 1) {
        TeMessage& q = eMessage();
        q.questionNr = 55;
        q.str1 = objectName(part.symbol_bibID);
        q.str2 = p.designation;
        q.str3 = logg_position_pair(part.x1, part.y1);
        q.visashowmodal();
        if (q.svar == 1) {
            part.symbol_bibID_ID = 1;
            put_pageKabelPart(p.row, part);
            slot = find_or_load_symbol(part.symbol_bibID, 1);
        }
    }
    if (slot == 0) {
        if (log) {
            p.log(1116, p.coreText(), objectName(part.symbol_bibID));
        } else {
            msg.text2 = p.position;
            msg.visa(600, part.symbol_bibID);
        }
        return 0;
    }
    if (log) {
        // These are the wire ends stored before this pass, since writeWireEnds runs later in
        // analysePart. An earlier analysis leaves 0 in both when the part failed or lay on no
        // wire.
        if (!part.offline && (part.value1 == 0 || part.value2 == 0))
            p.log(2231, p.coreText());
        const symbolBib_v200& header = symbolGraphicsCache().slots[size_t(slot)].header;
        if (header.status == 2)
            p.log(header.alternativ > 0 ? 2111 : 1117, p.coreText(), objectName(part.symbol_bibID));
        else if (header.status == 1)
            p.log(2112, p.coreText(), objectName(part.symbol_bibID));
        return slot;
    }
    // Example: A is replaced by B, and B names A. The first round stores B; the second finds A
    // already in the set, shows message 604 and returns 0. Each step is stored before the next
    // symbol is examined.
    QSet<qint32> passed;
    for (;;) {
        const symbolBib_v200& header = symbolGraphicsCache().slots[size_t(slot)].header;
        if (header.status != 2)
            return slot;
        passed.insert(part.symbol_bibID);
        const qint32 next
            = header.alternativ > 0 ? bibID_make(bibID_get_library(part.symbol_bibID), header.alternativ) : 0;
        if (next == 0 || passed.contains(next)) {
            msg.text2 = p.position;
            msg.text3.clear();
            msg.visa(604, part.symbol_bibID);
            return 0;
        }
        part.symbol_bibID = next;
        put_pageKabelPart(p.row, part);
        // The row is kept from the old symbol but raised to at least 1.
        slot = find_or_load_symbol(part.symbol_bibID, std::max(part.symbol_bibID_ID, 1));
        if (slot == 0) {
            msg.text2 = p.position;
            msg.visa(600, part.symbol_bibID);
            return 0;
        }
    }
}

// The text of a field element (113, 130-136, 450-469) of the part.
QString fieldText(qint32 typ, const PartState& p)
{
    const daraCable& c = p.cable;
    const projectSetting_Memory& s = doc().projectSetting;
    const qint32 page = doc().pageSetting.ref_nuSida;
    const kabelDBCacheSlot& type = typeOf(p);
    const cableRowRecord& row = type.currentRow;
    const int library = bibID_get_library(c.kabel_bibID);
    // An empty name stays empty, so that no lone sign is drawn for a cable without installation or
    // location.
    auto signed_
        = [](const QString& sign, const QString& name) { return name.isEmpty() ? name : sign + name; };
    switch (typ) {
    case 113:
        return p.coreName;
    case 130:
        return signed_(s.sign_inst, get_instSummary_name(c.inst_Ref));
    case 131:
        return signed_(s.sign_loc, get_locSummary_name(c.loc_Ref));
    case 132:
        return s.sign_sID + c.symbolID;
    case 133:
        return get_objekt_designation(0, p.part.cable_Ref, 0, page, false);
    case 134:
        return get_objekt_designation(0, p.part.cable_Ref, 0, 0, false);
    case 135:
        return get_objekt_designation(0, p.part.cable_Ref, 0, page, true);
    case 136:
        return get_objekt_designation(0, p.part.cable_Ref, 0, 0, true);
    case 450:
        return type.header.symbolNamn;
    case 451:
        return row.c1_text;
    case 452:
        // The size is kept in hundredths: a stored 150 is shown as 1.5. The length below is kept
        // in tenths, so 125 becomes 12.5, followed by its unit when the library is known.
        return shown_decimal_text(row.c3_x100 / 100.0);
    case 453:
        return row.c2_text;
    case 454:
        return translation_get_current_text(c.kommentar, false);
    case 455:
        return translation_get_text(library, -1, type.tillverkare);
    case 456:
        return translation_get_text(library, -1, type.leverantor);
    case 457:
        return shown_decimal_text(c.length / 10.0)
            + (library > 0 ? enhet_get_text(false, library, row.c9_unit) : QString());
    case 458:
        return library > 0 ? enhet_get_text(false, library, row.c4_unit) : QString();
    // layPart also sends types 459 to 469 here, and they end as an empty text.
    default:
        return QString();
    }
}

// An editable text (146, 147): the part's text row for element `k`.
void addEditableText(const symbolFil& e, int k, const PartState& p)
{
    // Rows are counted by the element's index in the whole symbol, not among its editable texts:
    // with editableStart 40, element 7 reads row 47. A start of 0 or less, or a row past the
    // table, draws nothing.
    const qint32 textRow = p.part.editableStart + k;
    if (p.part.editableStart <= 0 || textRow >= doc().store.table(StoreFamily::pageText).rowCount())
        return;
    const pageText stored = get_pageText(textRow);
    const int slot = projectTranslationSlot();
    // A text missing in the project's language falls back on slot 0, passed through
    // select_missing_translation.
    QString t = stored.text[size_t(slot)];
    if (t.isEmpty())
        t = select_missing_translation(stored.text[0]);
    const qint32 x = p.part.x1;
    const qint32 y = p.part.y1;
    const pageSetting_Memory& page = doc().pageSetting;
    if (e.typ == 146) {
        add_textObject(2, t, x + e.x1, y + e.y1, e.textH, e.textJust, e.textRot);
        return;
    }
    // Type 147 keeps to a page edge and follows the part along it. y2 picks the edge: 0 is y = 0,
    // 1 is x = ritningsHuvudX, 2 is y = ritningsHuvudY, 3 is x = 0. For edge 1, a width of 1600
    // and x1 of 20 give x = 1580.
    switch (e.y2) {
    case 0:
        add_textObject(14, t, x, e.y1, e.textH, e.textJust, e.textRot);
        break;
    case 1:
        add_textObject(13, t, page.ritningsHuvudX - e.x1, y, e.textH, e.textJust, e.textRot);
        break;
    case 2:
        add_textObject(14, t, x, page.ritningsHuvudY - e.y1, e.textH, e.textJust, e.textRot);
        break;
    case 3:
        add_textObject(13, t, e.x1, y, e.textH, e.textJust, e.textRot);
        break;
    default:
        break;
    }
}

// Steps 15-17: the display objects.
void layPart(PartState& p, int slot, int owner, bool log)
{
    const qint32 x = p.part.x1;
    const qint32 y = p.part.y1;
    // Without symbol or type there is nothing reliable to draw, so an arrow and two lines of text
    // mark the spot. Setting failed makes analysePart clear the wire ends.
    if (slot == 0 || p.typeSlot == 0) {
        add_checkArrow(x, y, owner, p.row);
        add_textObject(2, p.coreText(), x, y, 20, 6, 0);
        // The symbol is named only when it is the symbol that is missing; for a missing cable type
        // a single space joins the two phrases.
        const QString middle
            = slot == 0 ? u' ' + objectName(p.part.symbol_bibID) + u' ' : QStringLiteral(" ");
        add_textObject(2, text(1594) + middle + text(1595), x, y + 30, 20, 6, 0);
        p.failed = true;
    } else {
        const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
        const int library = bibID_get_library(p.part.symbol_bibID);
        const MissingTranslationReport report = missing_translation_report(2136, cached, library, log, x, y);
        const QPoint at(x, y);
        for (int k = 0; k < cached.elementCount; ++k) {
            const symbolFil& e = cached.elements[size_t(k)];
            // These name fields obey the part's visaKabelnamn; the core name (113) and the type
            // data (450-469) are shown regardless of it.
            const bool fieldOfName = e.typ >= 130 && e.typ <= 136;
            if (isElementGraphic(e.typ)) {
                objektRecord g;
                g.aktiv = true;
                g.lock = true;
                g.typ = e.typ;
                // Element points are relative to the part: (10, -5) in a symbol placed at (200,
                // 300) lands on (210, 295).
                set_object_points(
                    g, at + QPoint(e.x1, e.y1), at + QPoint(e.x2, e.y2), at + QPoint(e.x3, e.y3));
                g.refID = owner;
                g.filID = p.row;
                append_objektRecord(g);
            } else if (e.typ == 113 || (e.typ >= 450 && e.typ <= 469)
                || (fieldOfName && p.part.visaKabelnamn)) {
                add_textObject(2, fieldText(e.typ, p), x + e.x1, y + e.y1, e.textH, e.textJust, e.textRot);
            } else if (e.typ == 6) {
                add_textObject(2, library_text_in_use(cached, k, library, &report), x + e.x1, y + e.y1,
                    e.textH, e.textJust, e.textRot);
            } else if (e.typ == 146 || e.typ == 147) {
                addEditableText(e, k, p);
            }
        }
    }
    if (p.part.offline)
        add_checkArrow(x, y, owner, p.row);
}

// Writes the part's two wire end rows straight into its columns: the analysis derives them. A
// step in progress records the change.
void writeWireEnds(const PartState& p, qint32 a, qint32 b)
{
    // Unchanged ends return early, so repeated analysis of the same page neither writes nor
    // records anything.
    if (p.part.value1 == a && p.part.value2 == b)
        return;
    undo_save_analysed_cablePart(p.row, [&] {
        // The stored row is read again so that just these two fields change.
        pageKabelPart part = get_pageKabelPart(p.row);
        part.value1 = a;
        part.value2 = b;
        putRecord(p.row, part, false);
    });
}

// Order matters: the type check sets the core name used in the symbol's messages, the owner must
// exist before its display objects, and the wire is looked up only for a part that was drawn.
// Returns false only for a changed editable text count.
bool analysePart(int row, const pageKabelPart& stored, bool log)
{
    PartState p;
    p.row = row;
    p.part = stored;
    const int cableRows = doc().store.table(StoreFamily::daraCable).rowCount();
    // A cable_Ref outside the table is not read; the part goes on with a default cable and an
    // empty designation.
    if (p.part.cable_Ref > 0 && p.part.cable_Ref < cableRows)
        p.cable = get_daraCable(p.part.cable_Ref);
    p.designation = p.part.cable_Ref > 0 && p.part.cable_Ref < cableRows
        ? get_objekt_designation(0, p.part.cable_Ref, 0, 0, false)
        : QString();
    p.position = open_page_position_text(p.part.x1, p.part.y1);
    checkCableType(p, log);
    const int slot = checkSymbol(p, log);
    // Only a part drawn from its symbol can differ from it.
    p.changed = slot > 0 && p.typeSlot > 0
        && symbolGraphicsCache().slots[size_t(slot)].header.info_editable != p.part.editableAntal;
    const int owner
        = append_owning_object(144, QPoint(p.part.x1, p.part.y1), p.part.symbol_bibID_ID, row, p.changed);
    // Without an owning object nothing is drawn and the stored wire ends stay as they were.
    if (owner < 0)
        return true;
    OpenPageState& open = doc().openPage;
    // Set before layPart, whose text calls pass no owner themselves; analyse_page_cables_texts
    // clears both after the last part.
    open.currentOwnerFilID = row;
    open.currentOwnerRefID = owner;
    layPart(p, slot, owner, log);
    if (!p.failed) {
        int upper = 0;
        int lower = 0;
        find_wire_at_point(p.part.x1, p.part.y1, upper, lower);
        // A part needs a wire on both sides. What is stored is each connection's logicRef, not its
        // index in e_conn.
        if (upper <= 0 || lower <= 0) {
            p.failed = true;
            p.notOnWire = true;
        } else {
            writeWireEnds(p, open.e_conn[upper].logicRef, open.e_conn[lower].logicRef);
        }
    }
    if (p.failed)
        writeWireEnds(p, 0, 0);
    if (p.changed && !log) {
        TerrorMsg& msg = errorMsg();
        msg.text2 = logg_position_pair(p.part.x1, p.part.y1);
        msg.text3 = objectName(p.part.symbol_bibID);
        msg.visa(605, 0);
    }
    // Only the first object found outside is kept. A part that failed for another reason than
    // lying off a wire is passed over.
    if (!log && (!p.failed || p.notOnWire) && pageOpenState().objectOutsidePage == 0
        && outsideFrame(p.part.x1, p.part.y1))
        pageOpenState().objectOutsidePage = owner;
    return !p.changed;
}

} // namespace

QString cable_core_name(int slot, qint32 core)
{
    if (slot < 1 || slot > typeCache_scratch)
        return QStringLiteral("?");
    const kabelDBCacheSlot& type = kabelDBCache().slots[size_t(slot)];
    // With this flag cores are shown by number and the project's names for earth and shield;
    // otherwise the type's colour list names them. Core 3 gives "3" in the first case and
    // kabelFarger[2] in the second.
    if (type.header.edit_gridOn) {
        if (core == 101)
            return doc().projectSetting.namn_Proj_Ground;
        if (core == 102)
            return doc().projectSetting.namn_Proj_Shield;
        return core >= 1 && core <= 100 ? QString::number(core) : QStringLiteral("?");
    }
    const cableColourList& names = type.conductors;
    if (core == 101)
        return names.kabelFarger_jord;
    if (core == 102)
        return names.kabelFarger_skarm;
    // A damaged core number reads no name past the list.
    if (core < 1 || core > qint32(names.kabelFarger.size()))
        return QStringLiteral("?");
    return names.kabelFarger[size_t(core - 1)];
}

// With log set, findings go to the check log and no cable or symbol is replaced. Display objects
// and wire ends are written in both modes.
bool analyse_page_cables_texts(bool log)
{
    bool result = true;
    forEachOnOpenPage<pageKabelPart>([&result, log](int row, const pageKabelPart& part) {
        // The call stands before && so that every part is analysed even after an earlier one
        // returned false.
        result = analysePart(row, part, log) && result;
    });
    doc().openPage.currentOwnerFilID = 0;
    doc().openPage.currentOwnerRefID = 0;
    return result;
}
