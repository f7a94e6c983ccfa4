// Reading a paste source into the paste tool's staged entries, and the paste drop that stores
// the pasted objects with their designations.
#include "editor/paste_source.h"

#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_properties.h"
#include "editor/edit_symbol_store.h"
#include "editor/editor_commands.h"
#include "editor/layout_object_stores.h"
#include "editor/object_at_point.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/page_copy.h"
#include "editor/placement_entry_points.h"
#include "editor/undo_recreate.h"
#include "editor/undo_steps.h"
#include "formats/copy_record_files.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "model/annotation_service.h"
#include "model/bib_id.h"
#include "model/copy_buffer_a.h"
#include "model/designation_lookups.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/list_service.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/open_page_writers.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/store_row_helpers.h"
#include "model/store_rows.h"
#include "platform/files.h"
#include "render/page_frame.h"
#include "render/page_open.h"
#include "render/status_panels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <optional>
#include <tuple>

namespace
{

constexpr qint32 kNothingToPasteError = 200;
constexpr qint32 kRefusedOnPageTypeError = 206;
constexpr qint32 kFileNotWrittenError = 57;
constexpr qint32 kPictureUnreadableError = 958;
constexpr qint32 kPasteProgressJob = 5;
constexpr int kPastedOfflineText = 4240;
constexpr int kOnePastedOfflineText = 12603;
constexpr qint32 kCircuitPage = 1;
constexpr qint32 kLayoutPage = 2;

bool inRange(qint32 value, qint32 first, qint32 last)
{
    return value >= first && value <= last;
}

bool isFreeGraphic(qint32 typ)
{
    return inRange(typ, 1, 3) || typ == 5 || typ == 7 || typ == 8 || typ == 18;
}

// The graphic elements a paste stores as they are (kind 6 is a text).
bool isPastedGraphic(qint32 typ)
{
    return isFreeGraphic(typ) || typ == 4 || typ == 9;
}

bool isPastedSymbol(qint32 typ)
{
    return inRange(typ, 140, 143) || typ == 145 || typ == 148 || typ == 149;
}

bool isPastedCrossRef(qint32 typ)
{
    return inRange(typ, 150, 157);
}

constexpr qint32 kRailKind = 210;
constexpr qint32 kDuctKind = 217;
constexpr qint32 kEngravingKind = 253;

// One object of the paste source: where its run starts and its kind.
struct PastedRun {
    size_t index = 0;
    qint32 typ = 0;
    QPoint at; // the object's point relative to the copy origin
};

// The paste that waits for its drop: the records it was read from and its objects in order.
struct PendingPaste {
    bool armed = false;
    qint32 librarySlot = 0;
    std::vector<copyRecord_Memory> records;
    std::vector<PastedRun> runs;
};

PendingPaste& pending()
{
    static PendingPaste p;
    return p;
}

// A 32-bit value times 1000, when it fits.
std::optional<qint32> scaled(qint32 value)
{
    const qint64 v = qint64(value) * 1000;
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(v);
}

// Snaps an angle to the nearest quarter turn.
qint32 snapQuarter(qint32 angle)
{
    const qint32 a = ((angle % 360) + 360) % 360;
    return ((a + 45) / 90 % 4) * 90;
}

// The library reference of a macro file relative to its library slot.
qint32 libraryReference(qint32 reference)
{
    const qint32 slot = pending().librarySlot;
    return slot > 0 ? bibID_make(slot, reference) : reference;
}

pageGrafik readGrafik(size_t index, QPoint at)
{
    CopyRunSource source { pending().records, index, at.x(), at.y(), pending().librarySlot };
    pageGrafik g;
    read_pageGrafik(source, g);
    return g;
}

// The staged entry of a free graphic element, relative to the copy origin.
void stageGraphic(const PastedRun& run)
{
    OpenPageState& p = doc().openPage;
    const pageGrafik g = readGrafik(run.index, QPoint());
    objektRecord e;
    e.typ = g.typ;
    e.x1 = g.x1;
    e.y1 = g.y1;
    e.x2 = g.x2;
    e.y2 = g.y2;
    e.x3 = g.x3;
    e.y3 = g.y3;
    if (p.e_gfx.inRange(p.objektInserted))
        p.e_gfx[p.objektInserted++] = e;
}

// The staged frame of a pasted black box, relative to the copy origin; false when its run cannot
// be read.
bool stageBlackBox(const PastedRun& run)
{
    CopyRunSource source { pending().records, run.index, 0, 0, pending().librarySlot };
    copiedSymbol c;
    if (!read_pageSymbol(source, c))
        return false;
    OpenPageState& p = doc().openPage;
    objektRecord e;
    e.typ = 10;
    e.x1 = c.symbol.x1;
    e.y1 = c.symbol.y1;
    // The far corner stands in the first two elements of the black box's settings.
    e.x2 = c.symbol.groupAntal[0];
    e.y2 = c.symbol.groupAntal[1];
    if (p.e_gfx.inRange(p.objektInserted))
        p.e_gfx[p.objektInserted++] = e;
    return true;
}

// Builds the staged entries of one run; false when its kind does not belong on this page.
bool stageRun(const PastedRun& run, int pageType)
{
    const copyRecord_Memory& r = pending().records[run.index];
    const qint32 typ = r.typ;
    OpenPageState& p = doc().openPage;
    if (isPastedGraphic(typ)) {
        stageGraphic(run);
        return true;
    }
    if (typ == 6) {
        textRecord t;
        t.typ = 1;
        t.X1 = r.x1;
        t.Y1 = r.y1;
        t.Size = r.textH;
        t.Rot = r.textRot;
        t.Just = r.textJust;
        t.Text[0] = r.text;
        if (p.e_txt.inRange(p.textInserted))
            p.e_txt[p.textInserted++] = t;
        return true;
    }
    if (typ == 11) {
        // The picture shows by its frame until it is dropped.
        objektRecord e;
        e.typ = 3;
        e.x1 = r.x1;
        e.y1 = r.y1;
        e.x2 = r.x1 + r.textH;
        e.y2 = r.y1 + r.textRot;
        if (p.e_gfx.inRange(p.objektInserted))
            p.e_gfx[p.objektInserted++] = e;
        return true;
    }
    if (typ == 164) {
        // A revision mark shows by its library symbol, on any drawing page.
        if (pageType < 1 || pageType > 9)
            return false;
        add_libSymbol_graphics(false, r.x1, r.y1, 1, 0, libraryReference(r.objektNr));
        return true;
    }
    if (typ == 200 || typ == 205)
        return pageType == kLayoutPage
            && layoutObjectStores().read_macroLayout_from_copy(
                pending().records, run.index, pending().librarySlot);
    if (typ == 221 || typ == 224) {
        // A dimension belongs on a layout page; it shows without its texts.
        AnnotationService* annotations = annotationService();
        CopyRunSource source { pending().records, run.index, 0, 0, pending().librarySlot };
        pageMattsattningTyp dimension;
        if (pageType != kLayoutPage || !annotations || !read_pageMattsattning(source, dimension))
            return false;
        annotations->stagePastedDimension(dimension);
        return true;
    }
    if (typ == kRailKind || typ == kDuctKind || typ == kEngravingKind)
        return pageType == kLayoutPage
            && layoutObjectStores().read_pastedLayoutObject(
                pending().records, run.index, pending().librarySlot);
    if (pageType != kCircuitPage)
        return false;
    if (typ == 10)
        return stageBlackBox(run);
    if (inRange(typ, 80, 83) || typ == 144) {
        // A black-box connection or a cable part shows by its library symbol.
        add_libSymbol_graphics(false, r.x1, r.y1, r.specialInfo, 0, libraryReference(r.objektNr));
        return true;
    }
    if (isPastedCrossRef(typ)) {
        // A cross reference shows by its library symbol with its arrow.
        add_libSymbol_graphics(false, r.x1, r.y1, r.x2, 0, libraryReference(r.objektNr));
        return true;
    }
    if (inRange(typ, 32, 54)) {
        objektRecord e;
        e.typ = typ;
        e.x1 = r.x1;
        e.y1 = r.y1;
        e.x2 = r.x2;
        e.y2 = r.y2;
        if (p.e_gfx.inRange(p.objektInserted))
            p.e_gfx[p.objektInserted++] = e;
        return true;
    }
    if (inRange(typ, 160, 163)) {
        // A wire name or specification shows by its library symbol.
        add_libSymbol_graphics(false, r.x1, r.y1, 1, 0, libraryReference(r.textJust));
        return true;
    }
    if (isPastedSymbol(typ)) {
        // The symbol's library drawing at its point.
        add_libSymbol_graphics(false, r.x1, r.y1, r.specialInfo, 0, libraryReference(r.objektNr));
        return true;
    }
    return false;
}

// The kinds whose objects the paste stores; the others are read past.
bool pastedKind(qint32 typ)
{
    return isPastedGraphic(typ) || typ == 6 || typ == 10 || typ == 11 || inRange(typ, 32, 54)
        || inRange(typ, 80, 83) || typ == 144 || isPastedCrossRef(typ) || inRange(typ, 160, 164) || typ == 200
        || typ == 205 || typ == kRailKind || typ == kDuctKind || typ == 221 || typ == 224
        || typ == kEngravingKind || isPastedSymbol(typ);
}

// Reads past the run at `index` and gives the index of the next one: the next record for a kind
// that has no run; none when the run of a kind that has one cannot be read (the records end
// inside it or it carries impossible counts), so that nothing after it is taken for a run.
std::optional<size_t> nextRun(const std::vector<copyRecord_Memory>& records, size_t index)
{
    CopyRunSource source { records, index, 0, 0, pending().librarySlot };
    const qint32 typ = records[index].typ;
    bool ok = false;
    bool hasRun = true;
    if (isPastedGraphic(typ)) {
        pageGrafik g;
        ok = read_pageGrafik(source, g);
    } else if (typ == 6) {
        pageText t;
        ok = read_pageText(source, t);
    } else if (typ == 11) {
        pageText t;
        ok = read_pageText_bitmap(source, t);
    } else if (inRange(typ, 32, 54) || inRange(typ, 80, 83)) {
        pageConnection c;
        ok = read_pageConnection(source, c);
    } else if (isPastedSymbol(typ) || typ == 10) {
        copiedSymbol s;
        ok = read_pageSymbol(source, s);
    } else if (typ == 144) {
        copiedKabelPart k;
        ok = read_pageKabelPart(source, k);
    } else if (inRange(typ, 150, 158)) {
        crossRefSymbol c;
        ok = read_crossRefSymbol(source, c);
    } else if (typ == 160 || typ == 161) {
        pageWire w;
        ok = read_pageWire(source, w);
    } else if (typ == 162 || typ == 163) {
        pageWireSpec w;
        ok = read_pageWireSpec(source, w);
    } else if (typ == 164) {
        revRefSymbol v;
        ok = read_revRefSymbol(source, v);
    } else if (typ == 200 || typ == 205) {
        pageMacroLayoutTyp m;
        ok = read_pageMacroLayout(source, m);
    } else if (typ == 210) {
        pageSkena s;
        ok = read_pageSkena(source, s);
    } else if (typ == 217) {
        pageKanal k;
        ok = read_pageKanal(source, k);
    } else if (typ == 221 || typ == 224) {
        pageMattsattningTyp m;
        ok = read_pageMattsattning(source, m);
    } else if (typ == 253) {
        copiedGravyr g;
        ok = read_pageGravyr(source, g);
    } else {
        hasRun = false;
    }
    if (!hasRun)
        return index + 1;
    if (!ok)
        return std::nullopt;
    return std::max(source.index, index + 1);
}

bool pointTaken(QPoint at, int kind)
{
    return find_object_at_point(at.x(), at.y(), kind) != 0;
}

// True when the pasted symbol's designation clashes with an online symbol of the project, as
// the symbol dialog judges it for the symbol's kind: a contact may share its main symbol's
// designation, a second main symbol may not. The dialog is loaded with the library symbol and,
// for contacts and main symbols with contacts, with the copy's connection and group names.
bool designationTaken(const copiedSymbol& c)
{
    const pageSymbol_Memory& s = c.symbol;
    if (s.typ == 145 || s.symbolID.isEmpty())
        return false;
    TeditSymbolModel d;
    d.edit_nySymbol = editSymbol_paste;
    d.edit_symbolTyp = s.typ;
    d.symbol_bibID = s.symbol_bibID;
    d.symbol_bibID_ID = std::max(s.symbol_bibID_ID, 1);
    d.reset_All(false);
    if (d.ladda_symbol_Header()) {
        d.nySymbol_hamtaFromSymbolbibliotek();
        if (s.typ == 141 || s.typ == 143)
            d.vidPaste_Connection(c);
        if (s.typ == 143 && d.symbol_Header.info_groups > 0)
            d.vidPaste_Child(c);
    }
    // The test names the clashing symbol for an error window that a paste does not show.
    const QString shown = errorMsg().text1;
    const bool taken = kontrolleraFinnsInnan(d, s.typ, s.inst_Ref, 0, s.plintNr, s.symbolID, s.loc_Ref) > 0;
    errorMsg().text1 = shown;
    return taken;
}

// The counts the page check compares with the library: from the logic rows the run carries, or,
// where it carries none (a terminal's connections), the library symbol's own. A black box keeps
// its frame in the fields where symbols with groups keep their sizes.
void takeCounts(copiedSymbol& c)
{
    pageSymbol_Memory& s = c.symbol;
    if (s.typ == 10)
        return;
    // The kinds whose group sizes stand in `groupAntal`.
    const bool withGroups = s.typ == 140 || s.typ == 143 || s.typ == 148;
    if (c.logic.empty()) {
        qint32 library = 0;
        qint32 record = 0;
        if (!bibID_valid(s.symbol_bibID, library, record))
            return;
        const symbolBib_v200 h = symbib_get_symbolBib(library, record);
        s.connections = h.info_connections;
        s.groups = h.info_groups;
        for (size_t g = 0; withGroups && g + 1 < h.info_groupAntal.size() && g < s.groupAntal.size(); ++g)
            s.groupAntal[g] = h.info_groupAntal[g + 1];
        s.editableText = h.info_editable;
        return;
    }
    const SymbolRunCounts counts = symbol_run_counts(c.logic);
    s.connections = counts.connections;
    s.groups = counts.groups;
    for (size_t g = 0; withGroups && g + 1 < counts.groupSize.size() && g < s.groupAntal.size(); ++g)
        s.groupAntal[g] = counts.groupSize[g + 1];
    s.editableText = counts.editable;
}

// A terminal's run carries no logic rows: one per connection point of its library symbol, in
// the library's order, named by the terminal number; a side the terminal keeps closed is of
// kind 124.
void addTerminalLogic(copiedSymbol& c)
{
    const pageSymbol_Memory& s = c.symbol;
    const int variant = std::max(s.symbol_bibID_ID, 1);
    int slot = symbolGraphicsCache_find(s.symbol_bibID, variant);
    if (slot == 0)
        slot = symbolGraphicsCache_load(s.symbol_bibID, variant, 0);
    if (slot <= 0)
        return;
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    const std::array<bool, 4> open { s.plint120, s.plint121, s.plint122, s.plint123 };
    for (int k = 0; k < cached.elementCount && k < int(cached.elements.size()); ++k) {
        const qint32 typ = cached.elements[size_t(k)].typ;
        if (typ < 120 || typ > 124 || cached.elements[size_t(k)].ref_ID != 0)
            continue;
        copiedSymbolLogic l;
        l.typ = typ <= 123 && open[size_t(typ - 120)] ? typ : 124;
        l.text = s.plintNr;
        c.logic.push_back(l);
    }
}

// The IO rows of a pasted IO symbol, stored at a free run of the IO list by the numbers the run
// gives them and owned by symbol `row`; they link to their module or IO point only through the
// relink after the store, never through the links the copy carried.
void storeSymbolIO(copiedSymbol& c, int row)
{
    pageSymbol_Memory& s = c.symbol;
    const int rows = std::clamp(s.ioPunkter2 + s.ioAnslutningar, 0, kSymbolIoRows);
    s.IOStart = 0;
    if (rows == 0)
        return;
    s.IOStart = next_free_IOlistTyp_run(rows);
    if (s.IOStart <= 0)
        s.IOStart = familyRowCount<IOlistTyp>();
    std::vector<IOlistTyp> written(static_cast<size_t>(rows));
    for (const copiedSymbolIO& io : c.io) {
        if (io.number >= 1 && io.number <= rows)
            written[size_t(io.number - 1)] = io.row;
    }
    for (int k = 0; k < rows; ++k) {
        IOlistTyp& io = written[size_t(k)];
        io.aktiv = true;
        io.ref_EDS = row;
        io.refIO_EDS = 0;
        io.refIO_EDO = 0;
        writeRecordAt(s.IOStart + k, io);
    }
}

// Stores a pasted symbol read from its run at the drop point with its logic and IO rows; the row.
int storeSymbol(copiedSymbol& c)
{
    pageSymbol_Memory& s = c.symbol;
    const int page = doc().pageSetting.ref_nuSida;
    s.aktiv = true;
    s.page_Ref = page;
    s.inst_Ref = c.installation.isEmpty() ? 0 : std::max(0, find_instSummary(c.installation));
    s.loc_Ref = c.location.isEmpty() ? 0 : std::max(0, find_locSummary(c.location));
    s.IOStart = 0;
    s.gravyrID = {};
    s.guid = new_guid_text();
    // A new object with an identity of its own, which undo and redo give back.
    s.symbolUndoID = take_symbolUndoID();
    // A designation in use elsewhere keeps the copy's designation but leaves it out of the
    // designation checks until the user gives it a free one.
    s.offline = designationTaken(c);
    takeCounts(c);
    if (s.typ == 142 && c.logic.empty())
        addTerminalLogic(c);
    const int row = putIntoFreeRowOrAdd(s);
    s.logicStart = 0;
    const auto add = [&s](const pageLogic& logic) {
        const int logicRow = addRecord(logic);
        if (s.logicStart == 0)
            s.logicStart = logicRow;
    };
    // The run does not carry the numbers of the connections: they are numbered in their order.
    // Nor does it carry the IO connections, whose rows follow the connections as the symbol
    // dialog stores them.
    qint32 connection = 0;
    bool ioWritten = false;
    for (const copiedSymbolLogic& l : c.logic) {
        const bool numbered = l.typ >= 120 && l.typ <= 124;
        if (!numbered && !ioWritten) {
            for (const pageLogic& io : pasted_io_connection_logic(c, row, connection + 1))
                add(io);
            ioWritten = true;
        }
        pageLogic logic;
        logic.aktiv = true;
        logic.symbol_Ref = row;
        logic.typ = l.typ;
        logic.text = l.text;
        logic.group = numbered ? ++connection : l.group;
        add(logic);
    }
    if (!ioWritten)
        for (const pageLogic& io : pasted_io_connection_logic(c, row, connection + 1))
            add(io);
    storeSymbolIO(c, row);
    // The copy's engravings in rows of their own, owned by the new symbol.
    if (s.typ == 140 || s.typ == 142 || s.typ == 148)
        store_pasted_gravyr(c, s, row);
    putRecord(row, s);
    return row;
}

// The installation and location rows named by the two designation records after a pasted wire
// name's record, found or (when wire names carry designations) created by name; 0 for none.
std::pair<qint32, qint32> pastedWireDesignation(const PastedRun& run)
{
    const std::vector<copyRecord_Memory>& records = pending().records;
    const auto designation = [&records](size_t i) {
        return i < records.size() && records[i].typ == 0 && records[i].x1 == -11 && records[i].y1 == -12;
    };
    if (!doc().projectSetting.useInstLocWirename || !designation(run.index + 1)
        || !designation(run.index + 2))
        return { 0, 0 };
    return { instRowOf(records[run.index + 1].text.trimmed()),
        locRowOf(records[run.index + 2].text.trimmed()) };
}

// Places a pasted wire name or wire specification at its point the way the insert tool places
// one, without asking: a wire name on a potential that an earlier one already names becomes its
// copy, one where no wire runs is kept offline. A specification where no wire runs is kept
// when `keepWithoutWire` says the paste may hide its wire (a whole page, or symbols stored
// offline, whose wires the analysis leaves out until they get free designations). A stored one
// is recorded as created and the page is reloaded, so that the next one finds it on its
// potential.
void storeWire(const PastedRun& run, QPoint at, bool keepWithoutWire, const QString& undo)
{
    const PendingPaste& p = pending();
    CopyRunSource source { p.records, run.index, at.x(), at.y(), p.librarySlot };
    qint32 row = 0;
    if (run.typ <= 161) {
        pageWire w;
        if (!read_pageWire(source, w))
            return;
        WireNamePlacement name;
        name.mode = WireNameMode::Pasted;
        name.x = w.x1;
        name.y = w.y1;
        const qint32 projectDefault = doc().projectSetting.wireNameDef;
        name.wireNameDef = w.wireNameDef == 0 && projectDefault > 0 ? projectDefault : w.wireNameDef;
        name.bibID = w.symbol_bibID;
        name.number = w.wireNumber;
        std::tie(name.instRef, name.locRef) = pastedWireDesignation(run);
        row = place_wireName(name);
        if (row > 0)
            copy_pageWire(undo, row, 0, 0, undoTyp_created);
    } else {
        pageWireSpec w;
        if (!read_pageWireSpec(source, w))
            return;
        row = place_storedWireSpec(w, keepWithoutWire, false);
        if (row > 0)
            copy_pageWireSpec(undo, row, 0, 0, undoTyp_created);
    }
    if (row > 0)
        oppnaSidaIgen(false);
}

// Stores a pasted layout symbol at the drop and records it as created.
void storeLayoutSymbol(const PastedRun& run, QPoint drop, const QString& undo)
{
    const PendingPaste& p = pending();
    const int row
        = layoutObjectStores().insert_macroLayout_from_copy(p.records, run.index, drop, p.librarySlot);
    if (row > 0)
        copy_pageMacroLayout(undo, row, 0, 0, undoTyp_created);
}

// A pasted rail, duct or engraving stored at the drop and recorded as created.
void storeLayoutObject(const PastedRun& run, QPoint drop, const QString& undo)
{
    const PendingPaste& p = pending();
    const int row = layoutObjectStores().insert_pastedLayoutObject(p.records, run.index, drop, p.librarySlot);
    if (row <= 0)
        return;
    if (run.typ == kRailKind)
        copy_pageSkena(undo, row, 0, 0, undoTyp_created);
    else if (run.typ == kDuctKind)
        copy_pageKanal(undo, row, 0, 0, undoTyp_created);
    else
        copy_pageGravyr(undo, row, 0, 0, undoTyp_created);
}

// The text of record `index` of the paste source, trimmed: the installation or location name a
// run carries; empty past the end.
QString runName(size_t index)
{
    const std::vector<copyRecord_Memory>& records = pending().records;
    return index < records.size() ? records[index].text.trimmed() : QString();
}

// How a pasted cross reference or cable part is designated: by the names its run carries after
// its main and designation records.
RunDesignation pastedDesignation(const PastedRun& run, bool pagePaste)
{
    RunDesignation how;
    how.paste = true;
    how.pagePaste = pagePaste;
    how.installation = runName(run.index + 2);
    how.location = runName(run.index + 3);
    return how;
}

// A pasted cross reference or cable part (`Object` as read by `read`) stored through `store`
// at the drop and recorded as created by `copy`.
template <class Object>
void storeDesignated(const PastedRun& run, QPoint drop, bool pagePaste, const QString& undo,
    bool (*read)(CopyRunSource&, Object&), int (*store)(const Object&, const RunDesignation&),
    void (*copy)(const QString&, int, qint32, qint32, qint32))
{
    const PendingPaste& p = pending();
    CopyRunSource source { p.records, run.index, drop.x(), drop.y(), p.librarySlot };
    Object object;
    if (!read(source, object))
        return;
    const int row = store(object, pastedDesignation(run, pagePaste));
    if (row > 0)
        copy(undo, row, 0, 0, undoTyp_created);
}

// A picture copied in another project carries its file's full path in the record after its
// own: the file is copied into this project's picture folder when that has none of the name.
// False, with a message, when the picture cannot be had: the paste drops it.
bool fetchPastedPicture(const std::vector<copyRecord_Memory>& records, size_t index, const QString& name)
{
    const size_t next = index + 1;
    if (records[index].x2 != kPictureFullPathMark || next >= records.size() || records[next].typ != 0)
        return true;
    const QString folder = doc().projectSetting.nuBibliotek + QStringLiteral("Bitmap/");
    const QString target = folder + name;
    if (QFileInfo::exists(target))
        return true;
    QString source = records[next].text;
    source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QFileInfo(source).isFile()) {
        errorMsg().text1 = source;
        errorMsg().visa(kPictureUnreadableError);
        return false;
    }
    // A link of that name (one that points nowhere) is no picture; it is never written through.
    int error = 0;
    if (!createFolders(folder, &error) || !copyFileNoReplace(source, target, &error)) {
        errorMsg().text1 = target;
        errorMsg().text2 = file_failure_reason(error != 0 ? error : errno);
        errorMsg().visa(kFileNotWrittenError);
        return false;
    }
    return true;
}

} // namespace

QString plain_picture_name(const QString& name)
{
    QString plain = name;
    plain.replace(QLatin1Char('\\'), QLatin1Char('/'));
    plain = plain.mid(plain.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    if (plain == QStringLiteral(".") || plain == QStringLiteral(".."))
        return {};
    return plain;
}

bool scale_record_format_units(copyRecord_Memory& record)
{
    copyRecord_Memory converted = record;
    std::vector<qint32*> values;
    const qint32 typ = record.typ;
    if (inRange(typ, 1, 5) || inRange(typ, 7, 9) || typ == 53 || typ == 54)
        values = { &converted.x1, &converted.y1, &converted.x2, &converted.y2 };
    else if (typ == 10)
        values = { &converted.x1, &converted.y1, &converted.objektNr, &converted.specialInfo };
    else if (typ == 11 || inRange(typ, 32, 52) || inRange(typ, 80, 83) || inRange(typ, 140, 145) || typ == 148
        || typ == 149 || inRange(typ, 150, 157) || typ == 164 || typ == 200 || typ == 205 || typ == 253)
        values = { &converted.x1, &converted.y1 };
    else if (typ == 6)
        values = { &converted.x1, &converted.y1, &converted.textH };
    else if (typ == 210 || typ == 217)
        values = { &converted.x1, &converted.y1, &converted.y2 };
    // Wire names and specifications (160 to 163) were scaled when the record was decoded.
    for (qint32* value : values) {
        const std::optional<qint32> v = scaled(*value);
        if (!v)
            return false;
        *value = *v;
    }
    if (typ == 6)
        converted.textRot = snapQuarter(record.textRot);
    record = converted;
    return true;
}

bool scale_layout_run_units(std::vector<copyRecord_Memory>& records, size_t head)
{
    std::vector<qint32*> values;
    size_t i = head + 1;
    if (i < records.size())
        values = { &records[i].x1, &records[i].y1 };
    ++i;
    for (int k = 0; k < kMacroTexts && i < records.size(); ++k) {
        const qint32 translations = std::clamp(records[i].specialInfo, 0, kTranslationSlots - 1);
        for (size_t j = i; j <= i + size_t(translations) && j < records.size(); ++j)
            values.insert(values.end(), { &records[j].x1, &records[j].y1, &records[j].textH });
        i += 1 + size_t(translations);
    }
    std::vector<qint32> converted;
    for (const qint32* value : values) {
        const std::optional<qint32> v = scaled(*value);
        if (!v)
            return false;
        converted.push_back(*v);
    }
    for (size_t k = 0; k < values.size(); ++k)
        *values[k] = converted[k];
    return true;
}

bool load_paste_records(const QString& target, std::vector<copyRecord_Memory>& records)
{
    records.clear();
    const CopyRecordTables& tables = copyRecordTables();
    switch (copyDestinationOf(target)) {
    case CopyDestination::BufferA:
        records = tables.bufferA;
        return true;
    case CopyDestination::BufferB:
        records = tables.bufferB;
        return true;
    default:
        break;
    }
    // A file is only read: the paste never writes into the user's macro file.
    QFile file(target);
    if (!openRegularFile(file))
        return false;
    const QByteArray bytes = file.readAll();
    const copyRecordFormat format = copyRecord_format_of(bytes);
    if (format == copyRecordFormat_refused)
        return false;
    const qint64 start = read_makro_header(target);
    if (start < 0)
        return false;
    std::vector<copyRecord_Memory> read;
    read_copyRecord_file_all(bytes, start, read);
    for (copyRecord_Memory& r : read) {
        if (format == copyRecordFormat_record && !scale_record_format_units(r))
            continue;
        records.push_back(std::move(r));
    }
    for (size_t i = 0; format == copyRecordFormat_record && i < records.size(); ++i) {
        // A layout symbol whose values do not fit is not pasted: its head is read past.
        if ((records[i].typ == 200 || records[i].typ == 205) && !scale_layout_run_units(records, i))
            records[i].typ = -1;
    }
    return true;
}

bool paste_pending()
{
    return pending().armed && editorState().toolMode == 21;
}

namespace
{

// Lays the pending records' runs out as the open page's staged entries; true when some records
// do not belong on a page of `pageType`.
bool stagePendingRuns(PendingPaste& p, int pageType)
{
    OpenPageState& page = doc().openPage;
    page.objektInserted = page.objektNasta;
    page.textInserted = page.textNasta;
    page.bmpInserted = page.bmpNasta;
    bool refused = false;
    for (size_t i = 0; i < p.records.size();) {
        // A run cut short or damaged pastes nothing of itself, and what follows it cannot be
        // told apart from its remains.
        const std::optional<size_t> next = nextRun(p.records, i);
        if (!next)
            break;
        const PastedRun run { i, p.records[i].typ, QPoint(p.records[i].x1, p.records[i].y1) };
        if (pastedKind(run.typ)) {
            if (stageRun(run, pageType))
                p.runs.push_back(run);
            else
                refused = true;
        } else if (run.typ != 0) {
            // Kinds that no project page takes (library elements, page records, a generic cross
            // reference symbol, the remains of a run).
            refused = true;
        }
        i = *next;
    }
    return refused;
}

// Creates a page from every page block of copy buffer A and stores the objects copied behind a
// drawing page's block onto the new page, where they were (they were copied with absolute
// positions). Opens the last page created.
void paste_copied_pages()
{
    const std::vector<copyRecord_Memory> records = copyBufferA();
    const qint32 pages = records.empty() ? 0 : records.front().x1;
    // The page open now is opened again afterwards; each pasted page is opened to build it.
    const pageSetting_Memory& open = doc().pageSetting;
    const qint32 openPage = open.ref_nuSida;
    const qint32 openList = open.ref_NuLista;
    const qint32 openListId = open.ref_NuListaID;
    // More than one page shows the progress; its cancel button ends the paste after the page
    // in hand, and the pages pasted so far stay.
    TutskriftProgress& progress = utskriftProgress();
    if (pages > 1) {
        progress.utskriftTyp = kPasteProgressJob;
        progress.visaForm();
        progress.setMaximum(ProgressBar::prep1, pages);
    }
    int last = 0;
    for (size_t i = 1; i < records.size(); ++i) {
        if (records[i].typ != kPageCopyPageTyp)
            continue;
        if (pages > 1 && progress.isCancelled())
            break;
        if (pages > 1)
            progress.prep1_new_stepIt(1);
        int type = 0;
        const int row = paste_page(static_cast<int>(i), type);
        if (row <= 0)
            continue;
        last = row;
        // A list page is filled from this project's data, not copied.
        if (is_lista_type(type)) {
            if (ListService* lists = listService())
                lists->generateLista(0, row);
            continue;
        }
        const size_t objects = std::min(records.size(), i + kPageCopyBlockRecords);
        size_t end = objects;
        while (end < records.size() && records[end].typ != kPageCopyPageTyp)
            ++end;
        if (type < 1 || type > 9 || end == objects)
            continue;
        oppnaSida(0, 0, 0, 0, 0, row, 0);
        if (doc().pageSetting.ref_nuSida != row)
            continue;
        PendingPaste& p = pending();
        p = PendingPaste {};
        p.records.assign(records.begin() + static_cast<std::ptrdiff_t>(objects),
            records.begin() + static_cast<std::ptrdiff_t>(end));
        stagePendingRuns(p, type);
        if (p.runs.empty())
            continue;
        p.armed = true;
        place_paste_at_click(0, 0, true);
    }
    if (pages > 1)
        progress.taBortForm();
    if (openPage > 0)
        oppnaSida(1, 0, 1, openList, openListId, openPage, 1);
    else if (last > 0)
        oppnaSida(1, 0, 1, 0, 0, last, 1);
}

} // namespace

void paste_from_source(PasteSource source, const QString& macroFile, qint32 macroSlot)
{
    cancel_tool();
    switch (source) {
    case PasteSource::BufferA:
        set_currentCopyTarget(programSettings().copyBufferAFileName);
        break;
    case PasteSource::BufferB:
        set_currentCopyTarget(programSettings().duplicateFileName);
        break;
    case PasteSource::MacroFile:
        set_currentCopyTarget(macroFile);
        break;
    }
    PendingPaste& p = pending();
    p = PendingPaste {};
    p.librarySlot = source == PasteSource::MacroFile ? macroSlot : 0;
    if (source == PasteSource::BufferA) {
        qint32 typ = 0;
        qint32 id = 0;
        get_copyBufferA_libObject(typ, id);
        // Copied pages become new pages; library objects are not pasted onto a page here.
        if (typ == kPageCopyHeaderTyp)
            paste_copied_pages();
        if (typ != 0)
            return;
    }
    if (!load_paste_records(currentCopyTarget(), p.records))
        return;
    const int pageType = doc().pageSetting.nuSidaTyp;
    if (pageType < 1 || pageType > 9)
        return;
    const bool refused = stagePendingRuns(p, pageType);
    if (p.runs.empty()) {
        errorMsg().visa(kNothingToPasteError);
        return;
    }
    p.armed = true;
    arm_paste_tool();
    if (refused)
        errorMsg().visa(kRefusedOnPageTypeError);
}

bool paste_read_objects(const QString& fileName, qint32 librarySlot)
{
    // A paste armed once but whose tool ended since (Escape, another tool, a page opened) no
    // longer waits: only a waiting one keeps its records.
    if (paste_pending())
        return false;
    const int pageType = doc().pageSetting.nuSidaTyp;
    PendingPaste& p = pending();
    p = PendingPaste {};
    p.librarySlot = librarySlot;
    bool staged = false;
    if (pageType >= 1 && pageType <= 9 && load_paste_records(fileName, p.records)) {
        stagePendingRuns(p, pageType);
        staged = !p.runs.empty();
    }
    p = PendingPaste {};
    return staged;
}

void place_paste_at_click(int x, int y, bool pagePaste)
{
    PendingPaste& p = pending();
    if (!p.armed)
        return;
    doc().pageSetting.loggNr = begin_undoStep();
    if (doc().pageSetting.loggNr < 1)
        return;
    editorState().dragPoint = QPoint(x, y);
    const QString undo = doc().pageSetting.undoFile;
    const int page = doc().pageSetting.ref_nuSida;
    const QPoint at(x, y);
    std::vector<const PastedRun*> designated;
    for (const PastedRun& run : p.runs) {
        CopyRunSource source { p.records, run.index, x, y, p.librarySlot };
        if (isPastedGraphic(run.typ)) {
            pageGrafik g;
            read_pageGrafik(source, g);
            g.aktiv = true;
            g.page_Ref = page;
            const int row = putIntoFreeRowOrAdd(g);
            copy_pageGrafik(undo, row, 0, 0, undoTyp_created);
        } else if (run.typ == 6 || run.typ == 11) {
            pageText t;
            if (run.typ == 6) {
                read_pageText(source, t);
                // The text table keeps every free text as kind 1, on a layout page too: the
                // page shows it as a layout text (5) when it loads it, and loads no other kind.
                t.typ = 1;
            } else {
                read_pageText_bitmap(source, t);
                t.typ = 11;
                // The picture is looked up in the project's picture folder by its plain name
                // only: a name from a clipboard or macro file never reaches another folder.
                t.text[0] = plain_picture_name(t.text[0]);
                if (t.text[0].isEmpty() || !fetchPastedPicture(p.records, run.index, t.text[0]))
                    continue;
            }
            t.aktiv = true;
            t.page_Ref = page;
            t.symbol_Ref = 0;
            t.guid = new_guid_text();
            // A new object with an identity of its own, not the one of the text it copies.
            t.textUndoID = take_textUndoID();
            const int row = putIntoFreeRowOrAdd(t);
            if (run.typ == 6)
                copy_pageText(undo, row, 0, 0, undoTyp_created);
            else
                copy_pageText_bitmap(undo, row, 0, 0, undoTyp_created);
        } else if (inRange(run.typ, 32, 52)) {
            const QPoint point = run.at + at;
            const int found = find_object_at_point(point.x(), point.y(), 32);
            if (found > 0) {
                copy_pageConnection(undo, found, 0, 0, undoTyp_deleted);
                delete_connectionGraphic(found);
            } else if (found < 0) {
                continue;
            }
            const int row = create_connectionGraphic(0, run.typ, point.x(), 0, point.y());
            if (row > 0)
                copy_pageConnection(undo, row, 0, 0, undoTyp_created);
        } else if (run.typ == 164 || run.typ == 221 || run.typ == 224) {
            AnnotationService* annotations = annotationService();
            if (!annotations)
                continue;
            if (run.typ == 164) {
                const QPoint point = run.at + at;
                const int row = annotations->storePastedRevision(
                    p.records, run.index, point.x(), point.y(), p.librarySlot);
                if (row > 0)
                    copy_revRefSymbol(undo, row, 0, 0, undoTyp_created);
                continue;
            }
            // A dimension whose records cannot all be read is not stored at all.
            pageMattsattningTyp dimension;
            if (!read_pageMattsattning(source, dimension))
                continue;
            const int row = annotations->storePastedDimension(dimension);
            if (row > 0)
                copy_pageMattsattning(undo, row, 0, 0, undoTyp_created);
        } else if (run.typ == 200 || run.typ == 205) {
            storeLayoutSymbol(run, at, undo);
        } else if (run.typ == kRailKind || run.typ == kDuctKind || run.typ == kEngravingKind) {
            storeLayoutObject(run, at, undo);
        } else if (inRange(run.typ, 80, 83)) {
            // A black-box connection is not put where any object stands.
            const QPoint point = run.at + at;
            if (pointTaken(point, 80))
                continue;
            pageConnection c;
            if (!read_pageConnection(source, c))
                continue;
            const int row = store_connectionGraphic(
                0, c.typ, c.x1, c.value2, c.value1, 0, p.records[run.index].text, c.y1);
            if (row > 0)
                copy_pageConnection(undo, row, 0, 0, undoTyp_created);
        } else if (run.typ == 53 || run.typ == 54) {
            pageConnection c;
            read_pageConnection(source, c);
            const QPoint first = run.at + at;
            if (find_object_at_point(first.x(), first.y(), 53) > 0)
                continue;
            const int row = create_connectionLine(0, first, QPoint(c.value1, c.value2), 0);
            if (row > 0)
                copy_pageConnection(undo, row, 0, 0, undoTyp_created);
        } else {
            designated.push_back(&run);
        }
    }
    // The designated objects go in from left to right, then top to bottom, so that designations
    // given in order follow the drawing; every one of them is taken wherever it lies.
    std::stable_sort(designated.begin(), designated.end(), [](const PastedRun* a, const PastedRun* b) {
        return a->at.x() != b->at.x() ? a->at.x() < b->at.x() : a->at.y() < b->at.y();
    });
    // Wire names are numbered in the order they are found (1, 2, 3 ...) and inserted in that
    // order after the symbols. The numbers live in the records read into memory: the paste
    // source itself, a user's macro file among them, is never written.
    std::vector<const PastedRun*> wires;
    qint32 wireNumber = 0;
    int offline = 0;
    for (const PastedRun* run : designated) {
        const QPoint point = run->at + at;
        if (inRange(run->typ, 160, 163)) {
            if (pointTaken(point, run->typ >= 162 ? 162 : 160))
                continue;
            if (run->typ <= 161)
                p.records[run->index].textH = ++wireNumber;
            wires.push_back(run);
            continue;
        }
        if (run->typ == 144 || isPastedCrossRef(run->typ)) {
            // Cable parts and cross references are not put where any object stands.
            if (pointTaken(point, run->typ == 144 ? 144 : 150))
                continue;
            if (run->typ == 144)
                storeDesignated(*run, at, pagePaste, undo, read_pageKabelPart, store_cablePart_from_run,
                    copy_pageKabelPart);
            else
                storeDesignated(*run, at, pagePaste, undo, read_crossRefSymbol, store_crossRef_from_run,
                    copy_crossRefSymbol);
            continue;
        }
        if (!pagePaste && pointTaken(point, 140))
            continue;
        CopyRunSource source { p.records, run->index, x, y, p.librarySlot };
        if (run->typ == 10) {
            // A black box goes through its dialog's store, with its components, engravings and
            // the dialog's designation rules.
            const int row = run_editSymbol_blackBox_pasted(
                pagePaste ? BlackBoxPaste::PagePaste : BlackBoxPaste::Pasted, source);
            if (row > 0)
                copy_pageSymbol(undo, row, 0, 0, undoTyp_created, 0);
            continue;
        }
        copiedSymbol c;
        if (!read_pageSymbol(source, c))
            continue;
        const int row = storeSymbol(c);
        offline += c.symbol.offline ? 1 : 0;
        copy_pageSymbol(undo, row, 0, 0, undoTyp_created, 0);
        // A pasted contact or IO point links to its main symbol or module as a placed one does.
        rebuild_parentChild_links(row);
        if (c.symbol.typ == 148 || c.symbol.typ == 149)
            rebuild_IOlist_links(row, c.symbol.typ == 149);
    }
    std::stable_sort(wires.begin(), wires.end(), [&p](const PastedRun* a, const PastedRun* b) {
        const bool aName = a->typ <= 161;
        const bool bName = b->typ <= 161;
        if (aName != bName)
            return aName;
        return aName && p.records[a->index].textH < p.records[b->index].textH;
    });
    // The wire names and specifications find the wires that the objects pasted before them draw.
    if (!wires.empty())
        oppnaSidaIgen(false);
    for (const PastedRun* run : wires)
        storeWire(*run, at, pagePaste || offline > 0, undo);
    p = PendingPaste {};
    OpenPageState& pageState = doc().openPage;
    pageState.objektInserted = pageState.objektNasta;
    pageState.textInserted = pageState.textNasta;
    pageState.bmpInserted = pageState.bmpNasta;
    editorState().toolMode = 0;
    doc().pageModified = true;
    commit_undoStep();
    oppnaSidaIgen(true);
    // The arrow the page shows at such a symbol is explained where the user looks next.
    if (offline > 0)
        statusPanels().setText(5,
            lang_get_text_params(offline == 1 ? kOnePastedOfflineText : kPastedOfflineText,
                programSettings().languageIndex, QString::number(offline)));
}
