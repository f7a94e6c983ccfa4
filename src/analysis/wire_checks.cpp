// The wire names and wire specifications of the open circuit page as drawn from their library
// symbols, and what the project check reports of them.
#include "analysis/wire_checks.h"

#include "analysis/display_objects.h"
#include "analysis/library_texts.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_type_caches.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/open_page_rows.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"
#include "render/check_display.h"
#include "render/page_open.h"

namespace
{

// Points exactly on the edge count as inside, so x may run from 0 up to and including
// ritningsHuvudX.
bool outsideDrawing(qint32 x, qint32 y)
{
    const pageSetting_Memory& p = doc().pageSetting;
    return x < 0 || x > p.ritningsHuvudX || y < 0 || y > p.ritningsHuvudY;
}

// These texts follow the program's language setting, not the project's translation slot that
// wireSpec_field_text uses for comments.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The slot of the wire type cache holding the specification's type and row, loading it when
// absent; 0 when it cannot be loaded.
int wireTypeSlot(const pageWireSpec& spec)
{
    // A specification without a wire type gives 0 here, before the cache is searched or loaded.
    if (spec.wire_bibID == 0)
        return 0;
    const int slot = wireDB_cache_find(spec.wire_bibID, spec.wire_bibID_ID);
    if (slot > 0 && slot <= typeCache_scratch)
        return slot;
    if (!wireDB_cache_load(spec.wire_bibID, spec.wire_bibID_ID, 0))
        return 0;
    // The load tells only whether it succeeded; the slot it filled is read from `current` and must
    // lie in 1 to typeCache_scratch before it is used as an index.
    const int loaded = wireDBCache().current;
    return loaded > 0 && loaded <= typeCache_scratch ? loaded : 0;
}

// The cached library symbol variant of a wire name (160) or specification (162), loaded when
// absent; 0 when there is none or its first element is not of that kind.
int wireSymbolSlot(qint32 bibID, qint32 variant, qint32 kind)
{
    if (bibID == 0)
        return 0;
    int slot = symbolGraphicsCache_find(bibID, variant);
    if (slot == 0)
        slot = symbolGraphicsCache_load(bibID, variant, 0);
    if (slot <= 0 || slot > symbolGraphicsCache_scratch)
        return 0;
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    // Checking the first element keeps a symbol of another kind from being laid here: a name needs
    // 160 and a specification 162. A result of 0 sends the caller to its plain substitute drawing.
    return cached.elementCount > 0 && cached.elements[0].typ == kind ? slot : 0;
}

bool isElementGraphic(qint32 typ)
{
    return (typ >= 1 && typ <= 5) || (typ >= 7 && typ <= 9) || typ == 18;
}

// The object a wire name or specification is hit, selected and moved by; its own texts and
// graphics name it as their owner.
int appendMainObject(qint32 kind, qint32 x, qint32 y, qint32 x2, qint32 y2, int row)
{
    objektRecord g;
    g.aktiv = true;
    g.typ = kind;
    g.x1 = x;
    g.y1 = y;
    // x2 and y2 hold no second corner. A wire name passes its symbolUndoID and wireNameDef, a
    // specification its symbol variant and -1.
    g.x2 = x2;
    g.y2 = y2;
    g.filID = row;
    return append_objektRecord(g);
}

// A locked text of `kind` owned by display object `owner`.
void appendText(qint32 kind, const QString& t, qint32 x, qint32 y, const symbolFil& look, int owner)
{
    textRecord r;
    r.Aktiv = true;
    r.Lock = true;
    r.typ = kind;
    r.X1 = x;
    r.Y1 = y;
    r.Text[0] = t;
    r.Size = look.textH;
    r.Just = look.textJust;
    r.Rot = look.textRot;
    // The owner is the index appendMainObject returned, so the main object has to be appended
    // before its texts and graphics.
    r.RefID = owner;
    append_textRecord(r);
}

void appendGraphic(qint32 kind, QPoint p1, QPoint p2, QPoint p3, int owner)
{
    objektRecord g;
    g.aktiv = true;
    g.lock = true;
    g.typ = kind;
    set_object_points(g, p1, p2, p3);
    g.refID = owner;
    append_objektRecord(g);
}

// The graphics (1-5, 7-9, 18) and translated texts (6) of a wire symbol at `at`; the other
// elements are left to the caller's `field`, which gives false for an element it does not use.
template <class Field>
void layWireSymbol(
    int slot, qint32 bibID, QPoint at, int owner, const MissingTranslationReport& report, Field field)
{
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    const int library = bibID_get_library(bibID);
    for (int k = 0; k < cached.elementCount; ++k) {
        const symbolFil& e = cached.elements[size_t(k)];
        if (isElementGraphic(e.typ)) {
            append_library_graphic(e, at, owner, 0);
        } else if (e.typ == 6) {
            // A library text sits at the element's x1, y1 counted from the insertion point: an
            // element at 2000 in a symbol placed at 50000 gives 52000.
            appendText(
                2, library_text_in_use(cached, k, library, &report), at.x() + e.x1, at.y() + e.y1, e, owner);
        } else {
            // For a wire name the callback picks out the 160 element, for a specification the
            // kinds in isSpecField. Elements of other kinds draw nothing.
            field(e);
        }
    }
}

void showMissingSymbol(qint32 bibID, const QString& what, qint32 x, qint32 y, const char* gap)
{
    // The message object is shared, so both texts are set before visa is called with the symbol's
    // id.
    TerrorMsg& msg = errorMsg();
    msg.text1 = what;
    msg.text2 = open_page_position_text(x, y, QLatin1String(gap));
    msg.visa(600, bibID);
}

void layWireName(int row, const pageWire& w, bool log)
{
    const int owner = appendMainObject(w.typ, w.x1, w.y1, w.symbolUndoID, w.wireNameDef, row);
    // Without a main object there is no owner for the parts, so nothing more of this name is
    // drawn.
    if (owner < 0)
        return;
    const QPoint at(w.x1, w.y1);
    const int slot = wireSymbolSlot(w.symbol_bibID, w.symbol_bibID_ID, 160);
    if (slot > 0) {
        const MissingTranslationReport report = missing_translation_report(2141,
            symbolGraphicsCache().slots[size_t(slot)], bibID_get_library(w.symbol_bibID), log, w.x1, w.y1);
        // The number is placed by the element's x2, y2, unlike specification fields, which use x1,
        // y1. With w.x1 = 50000 and e.x2 = 3000 the text lands at x = 53000.
        layWireSymbol(slot, w.symbol_bibID, at, owner, report, [&](const symbolFil& e) {
            if (e.typ == 160)
                appendText(3, w.wireNumber, w.x1 + e.x2, w.y1 + e.y2, e, owner);
        });
    } else {
        // Without a usable symbol the name still appears, as its number beside a diagonal stroke.
        // For a name at (50000, 40000) the text goes to (45000, 35000) and the stroke runs from
        // (40000, 50000) to (60000, 30000).
        showMissingSymbol(w.symbol_bibID, w.wireNumber, w.x1, w.y1, " ");
        symbolFil look;
        look.textH = 20000;
        look.textJust = 9;
        appendText(3, w.wireNumber, w.x1 - 5000, w.y1 - 5000, look, owner);
        appendGraphic(2, at + QPoint(-10000, 10000), at + QPoint(10000, -10000), {}, owner);
    }
    if (w.offline)
        add_checkArrow(w.x1, w.y1, owner, row);
    // The zero test keeps the first object found outside the drawing; later ones do not replace
    // it. With logging, logWireName reports the position as 2242 instead.
    if (!log && pageOpenState().objectOutsidePage == 0 && outsideDrawing(w.x1, w.y1))
        pageOpenState().objectOutsidePage = owner;
}

void logWireName(const pageWire& w)
{
    // The checks below are independent, so one name can give several entries, all carrying its
    // page, position and number.
    auto add = [&w](qint32 code) { logg_add(code, w.page_Ref, w.x1, w.y1, w.wireNumber); };
    if (w.wireNumber.startsWith(QLatin1Char('?')))
        add(2110);
    // A reference of 0 means no installation is set and passes; a positive one whose summary row
    // has an empty name is reported. The location check works the same way.
    if (w.inst_Ref > 0 && get_instSummary(w.inst_Ref).installation.isEmpty())
        add(2115);
    if (w.loc_Ref > 0 && get_locSummary(w.loc_Ref).location.isEmpty())
        add(2116);
    if (outsideDrawing(w.x1, w.y1))
        add(2242);
    if (w.offline)
        add(2247);
}

// The row of the successor of a withdrawn wire type with the specification's size and unit; 0
// when there is none.
qint32 successorRow(const pageWireSpec& s, const WireTypeInfo& type)
{
    if (type.alternative <= 0)
        return 0;
    // The match uses the size and unit stored in the specification, not those of the withdrawn
    // type, so it has to run before layWireSpec overwrites them.
    return wireDB_find_row(type.library, type.alternative, s.info_storlek, s.info_storlek_enhet);
}

// Without logging: a withdrawn wire type is replaced by its successor's row of the same size,
// or reported. False when the specification is skipped (its size is then left alone).
bool replaceWithdrawn(int row, pageWireSpec& s, WireTypeInfo& type)
{
    // Any status but 2 passes unchanged, including status 1, which is reported only when logging.
    if (type.status != 2)
        return true;
    TerrorMsg& msg = errorMsg();
    const QString position = logg_position_pair(s.x1, s.y1);
    if (type.alternative <= 0) {
        msg.text1 = type.name;
        msg.text2 = position;
        msg.visa(625);
        return false;
    }
    const qint32 newRow = successorRow(s, type);
    if (newRow <= 0) {
        msg.text1 = type.name;
        msg.text2 = position;
        msg.visa(626);
        return false;
    }
    // The successor is taken from the same library as the withdrawn type; only the type number and
    // the row change.
    s.wire_bibID = bibID_make(type.library, type.alternative);
    s.wire_bibID_ID = newRow;
    put_pageWireSpec(row, s);
    // The type is read again because its name, size and texts still describe the withdrawn one.
    // Both parameters are references, so layWireSpec goes on with the successor.
    type = find_wireType(s, false);
    return true;
}

void logWireSpec(const pageWireSpec& s, const WireTypeInfo& type)
{
    // Logging only reports and replaces nothing: 2113 when a successor row of the same size
    // exists, 1119 when none does.
    if (type.status == 2)
        logg_add(successorRow(s, type) > 0 ? 2113 : 1119, s.page_Ref, s.x1, s.y1, type.name);
    else if (type.status == 1)
        logg_add(2114, s.page_Ref, s.x1, s.y1, type.name);
}

bool isSpecField(qint32 typ)
{
    // These are the kinds wireSpec_field_text has a case for. A kind added only there would not be
    // laid, and one added only here would give an empty text.
    return typ == 10 || typ == 11 || (typ >= 20 && typ <= 27) || typ == 30 || typ == 31;
}

// The specification is taken by value because a replaced type or a corrected size changes it while
// it is being laid.
void layWireSpec(int row, pageWireSpec s, bool log)
{
    const int owner = appendMainObject(s.typ, s.x1, s.y1, s.symbol_bibID_ID, -1, row);
    if (owner < 0)
        return;
    WireTypeInfo type = find_wireType(s, log);
    const bool found = type.found;
    // Stays false when logging, since only replaceWithdrawn can skip a specification.
    bool skipped = false;
    if (log)
        logWireSpec(s, type);
    else if (found)
        skipped = !replaceWithdrawn(row, s, type);
    if (found && !skipped) {
        // The stored size and unit follow the type's row, and the record is written only when they
        // differ: a stored 150 against a row of 250 becomes 250. A skipped specification keeps its
        // old size, by which a successor can still be matched later.
        if (type.size != s.info_storlek || type.sizeUnit != s.info_storlek_enhet) {
            s.info_storlek = type.size;
            s.info_storlek_enhet = type.sizeUnit;
            put_pageWireSpec(row, s);
        }
    } else if (!found) {
        fill_unknown_wireType(type);
    }
    const QPoint at(s.x1, s.y1);
    const int slot = wireSymbolSlot(s.symbol_bibID, s.symbol_bibID_ID, 162);
    if (slot > 0) {
        MissingTranslationReport report = missing_translation_report(2138,
            symbolGraphicsCache().slots[size_t(slot)], bibID_get_library(s.symbol_bibID), log, s.x1, s.y1);
        // A skipped specification has already had its own message, so its missing translations are
        // not reported as well.
        report.report = report.report && !skipped;
        layWireSymbol(slot, s.symbol_bibID, at, owner, report, [&](const symbolFil& e) {
            if (isSpecField(e.typ))
                appendText(4, wireSpec_field_text(e.typ, s, type), s.x1 + e.x1, s.y1 + e.y1, e, owner);
        });
        return;
    }
    // The question mark is spelled out because fill_unknown_wireType has already replaced the name
    // of a type not found.
    showMissingSymbol(s.symbol_bibID, found ? type.name : QStringLiteral("?"), s.x1, s.y1, "  ");
    const QString sizeText = shown_decimal_text(type.size / 100.0);
    const QString unitText = wireType_unit_text(type, type.sizeUnit);
    symbolFil look;
    look.textH = 10;
    look.textJust = 6;
    appendText(4, type.name + u' ' + sizeText + u' ' + unitText, s.x1 - 5, s.y1 - 10, look, owner);
    appendText(4, type.texts[1] + QStringLiteral(", ") + type.texts[0], s.x1 - 5, s.y1 + 10, look, owner);
    // Variant 1 gets a horizontal stroke, the other variants a vertical one, reaching 15000 to
    // each side of the insertion point.
    if (s.symbol_bibID_ID == 1)
        appendGraphic(2, at + QPoint(-15000, 0), at + QPoint(15000, 0), {}, owner);
    else
        appendGraphic(2, at + QPoint(0, -15000), at + QPoint(0, 15000), {}, owner);
}

} // namespace

WireTypeInfo find_wireType(const pageWireSpec& spec, bool log)
{
    WireTypeInfo info;
    const int slot = wireTypeSlot(spec);
    if (slot == 0) {
        // With logging the failure stays silent here. The caller tells it by `found`, not by the
        // name.
        if (!log) {
            TerrorMsg& msg = errorMsg();
            msg.text1 = logg_position_pair(spec.x1, spec.y1);
            msg.visa(601);
        }
        info.name = QStringLiteral("?");
        return info;
    }
    const wireDBCacheSlot& cached = wireDBCache().slots[size_t(slot)];
    info.found = true;
    info.library = bibID_get_library(spec.wire_bibID);
    info.name = cached.header.symbolNamn;
    info.status = cached.header.status;
    info.alternative = cached.header.alternativ;
    // Sizes are kept in hundredths, so 150 is shown as 1.5.
    info.size = cached.currentRow.c1_x100;
    info.sizeUnit = cached.currentRow.c2_unit;
    info.lengthUnit = cached.currentRow.c7_unit;
    info.texts = { cached.currentRow.c3_text, cached.currentRow.c4_text, cached.currentRow.c5_text };
    // The order matters: wireSpec_field_text reads index 0 for element 24 and index 1 for element
    // 25.
    info.companies = { cached.tillverkare, cached.leverantor };
    return info;
}

void fill_unknown_wireType(WireTypeInfo& type)
{
    type.name = text(34);
    // A zero size and unit make elements 23, 27, 30 and 31 fall back to the first text, which is
    // the unknown text set below.
    type.size = 0;
    type.sizeUnit = 0;
    const QString unknown = text(35);
    type.texts.fill(unknown);
    for (symbibTexts16& company : type.companies)
        company.fill(unknown);
}

QString wireType_unit_text(const WireTypeInfo& type, qint32 unit)
{
    // Units are numbered within a library, so without a library or a positive unit the text is
    // empty.
    return unit > 0 && type.library > 0 ? enhet_get_text(false, type.library, unit) : QString();
}

QString wireSpec_field_text(qint32 element, const pageWireSpec& spec, const WireTypeInfo& type)
{
    auto unitText = [&type](qint32 unit) { return wireType_unit_text(type, unit); };
    auto company = [&type](int i) {
        const symbibTexts16& names = type.companies[size_t(i)];
        // A type without a library has no language to look up, so the first stored name is used.
        return type.library > 0 ? translation_get_text(type.library, -1, names) : names[0];
    };
    const QString size = shown_decimal_text(type.size / 100.0);
    const QString& first = type.texts[0];
    switch (element) {
    case 10:
        // The length is kept in tenths: 125 is shown as 12.5, followed directly by the unit.
        return shown_decimal_text(spec.wireLength / 10.0) + unitText(type.lengthUnit);
    case 11:
        return spec.wireKommentar[size_t(projectTranslationSlot())];
    case 20:
        return type.name;
    case 21:
        return first;
    case 22:
        return type.texts[1];
    case 23:
        return type.size > 0 ? size : first;
    case 24:
        return company(0);
    case 25:
        return company(1);
    case 26:
        return type.texts[2];
    case 27:
        return type.sizeUnit > 0 ? unitText(type.sizeUnit) : first;
    case 30:
        // With size 150 and a unit this gives the name, a space, then 1.5 and the unit joined.
        // Without a unit the first text takes the place of the size.
        return type.name + u' ' + (type.sizeUnit > 0 ? size + unitText(type.sizeUnit) : first);
    case 31:
        return type.sizeUnit > 0 ? size + unitText(type.sizeUnit) : first;
    default:
        return QString();
    }
}

void analyse_page_wireNames(bool log)
{
    forEachOnOpenPage<pageWire>([log](int row, const pageWire& w) {
        if (w.typ != 160 && w.typ != 161)
            return;
        // The name is laid whether or not logging is on; the log entries come in addition.
        layWireName(row, w, log);
        if (log)
            logWireName(w);
    });
}

void analyse_page_wireSpecs(bool log)
{
    forEachOnOpenPage<pageWireSpec>([log](int row, const pageWireSpec& s) {
        if (s.typ == 162 || s.typ == 163)
            layWireSpec(row, s, log);
    });
}
