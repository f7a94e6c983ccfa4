// The undo and redo engines: for every undo kind an edit is recorded, undone and redone, and
// the store is compared family by family, row by row, with its state before and after the
// edit; the header bookkeeping of the steps.
#include "editor/object_at_point.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/selection_copy.h"
#include "editor/undo_engine.h"
#include "editor/undo_recreate.h"
#include "editor/undo_restores.h"
#include "editor/undo_steps.h"
#include "editor/wire_edit_spec_model.h"
#include "model/circuit_analysis_service.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/open_page.h"
#include "model/open_page_writers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/undo_list.h"
#include "support/copy_tables_fixture.h"
#include "support/recorded_messages.h"

#include <QPoint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace
{

constexpr qint32 kPage = 1;

template <class R> std::map<int, R> activeRows()
{
    std::map<int, R> rows;
    forEachActiveRow<R>([&](int row, const R& r) { rows.emplace(row, r); });
    return rows;
}

// The active rows of every family an edit of the page can touch.
using StoreState = std::tuple<std::map<int, pageGrafik>, std::map<int, pageText>,
    std::map<int, pageSymbol_Memory>, std::map<int, pageKabelPart>, std::map<int, daraCable>,
    std::map<int, crossRefSymbol>, std::map<int, pageConnection>, std::map<int, pageLogic>,
    std::map<int, pageWire>, std::map<int, pageWireSpec>, std::map<int, pageSkena>, std::map<int, pageKanal>,
    std::map<int, pageMacroLayoutTyp>, std::map<int, pageMattsattningTyp>, std::map<int, revRefSymbol>,
    std::map<int, IOlistTyp>, std::map<int, symbolGravyrTyp_v2>>;
constexpr const char* kFamilyNames[]
    = { "pageGrafik", "pageText", "pageSymbol_Memory", "pageKabelPart", "daraCable", "crossRefSymbol",
          "pageConnection", "pageLogic", "pageWire", "pageWireSpec", "pageSkena", "pageKanal",
          "pageMacroLayoutTyp", "pageMattsattningTyp", "revRefSymbol", "IOlistTyp", "symbolGravyrTyp_v2" };

StoreState storeState()
{
    return std::apply(
        [](auto... maps) { return StoreState { activeRows<typename decltype(maps)::mapped_type>()... }; },
        StoreState {});
}

// Every column of a record as "field[element/slot]=value", to name the fields two rows differ in.
class ColumnTexts : public ColumnVisitor<ColumnTexts>
{
public:
    std::vector<std::string> columns;
    void intColumn(const char* f, qint32& v, int e) { add(f, e, -1, QString::number(v)); }
    void boolColumn(const char* f, bool& v, int e) { add(f, e, -1, v ? "1" : "0"); }
    void textColumn(const char* f, QString& v, int e, int s) { add(f, e, s, v); }
    void pageNumberColumn(const char* f, qint32& v) { add(f, 0, -1, QString::number(v)); }
    void dateTimeColumn(const char* f, QDateTime& v) { add(f, 0, -1, v.toString()); }
    void notInRecordColumn(const char*, qint32) { }

private:
    void add(const char* f, int e, int s, const QString& v)
    {
        columns.push_back(
            std::string(f) + "[" + std::to_string(e) + "/" + std::to_string(s) + "]=" + v.toStdString());
    }
};

template <class R> std::string fieldDifferences(R want, R got)
{
    ColumnTexts a, b;
    visitColumns(want, a);
    visitColumns(got, b);
    std::string out;
    for (std::size_t i = 0; i < a.columns.size() && i < b.columns.size(); ++i)
        if (a.columns[i] != b.columns[i])
            out += " (" + a.columns[i] + " is " + b.columns[i] + ")";
    return out;
}

// The families whose active rows differ, with the rows and fields that differ.
std::string differences(const StoreState& expected, const StoreState& actual)
{
    std::string out;
    int family = 0;
    std::apply(
        [&](const auto&... e) {
            std::apply(
                [&](const auto&... a) {
                    auto compare = [&](const auto& want, const auto& got) {
                        for (const auto& [row, r] : want)
                            if (!got.contains(row) || !(got.at(row) == r))
                                out += std::string(kFamilyNames[family]) + " row " + std::to_string(row)
                                    + (got.contains(row) ? fieldDifferences(r, got.at(row)) : "") + "; ";
                        for (const auto& [row, r] : got)
                            if (!want.contains(row))
                                out += std::string(kFamilyNames[family]) + " extra row " + std::to_string(row)
                                    + "; ";
                        ++family;
                    };
                    (compare(e, a), ...);
                },
                actual);
        },
        expected);
    return out;
}

// Every wire label stands on a horizontal wire.
class HorizontalWires : public CircuitAnalysis
{
public:
    bool analyseOpenCircuitPage(bool, bool, bool) override { return true; }
    int wireAtPoint(int, int) override { return 2; }
};

class UndoEngineTest : public CopyTablesFixture
{
protected:
    void SetUp() override
    {
        CopyTablesFixture::SetUp();
        m_analysisBefore = installCircuitAnalysis(&m_wires);
        doc().pageSetting.ref_nuSida = kPage;
        doc().pageSetting.undoFile = programSettings().undoFileName;
        reset_undoList();
        // Row 0 of every family is never an object.
        addRecord(pageGrafik {}, false);
        addRecord(pageText {}, false);
        addRecord(pageSymbol_Memory {}, false);
        addRecord(pageKabelPart {}, false);
        addRecord(daraCable {}, false);
        addRecord(crossRefSymbol {}, false);
        addRecord(pageSkena {}, false);
        addRecord(pageMacroLayoutTyp {}, false);
        addRecord(pageMattsattningTyp {}, false);
        addRecord(pageWire {}, false);
        addRecord(instSummary {}, false);
        addRecord(locSummary {}, false);
    }

    void TearDown() override
    {
        installCircuitAnalysis(m_analysisBefore);
        CopyTablesFixture::TearDown();
    }

    // Runs `edit` as one committed undo step.
    static void step(const std::function<void()>& edit)
    {
        doc().pageSetting.loggNr = begin_undoStep();
        edit();
        commit_undoStep();
    }
    static QString undoTarget() { return doc().pageSetting.undoFile; }

private:
    HorizontalWires m_wires;
    CircuitAnalysis* m_analysisBefore = nullptr;
};

int addGraphic(qint32 x)
{
    return addRecord(pageGrafik { true, kPage, 2, x, 1000000, x + 500000, 1200000, 0, 0, 0, 0 }, false);
}

int addText(const QString& text, qint32 undoId)
{
    pageText t;
    t.aktiv = true;
    t.page_Ref = kPage;
    t.typ = 1;
    t.x1 = 400000;
    t.y1 = 500000;
    t.text[0] = text;
    t.textH = 25000;
    t.textJust = 7;
    t.textUndoID = undoId;
    t.guid = QStringLiteral("{text-%1}").arg(undoId);
    return addRecord(t, false);
}

// A terminal-free contact with an installation and a location.
int addSymbol(const QString& id, qint32 undoId)
{
    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = 141;
    s.page_Ref = kPage;
    s.x1 = 2000000;
    s.y1 = 1500000;
    s.symbolID = id;
    s.symbolUndoID = undoId;
    s.guid = QStringLiteral("{sym-%1}").arg(undoId);
    instSummary plant;
    plant.aktiv = true;
    plant.installation = QStringLiteral("PLANT");
    s.inst_Ref = addRecord(plant, false);
    locSummary room;
    room.aktiv = true;
    room.location = QStringLiteral("ROOM");
    s.loc_Ref = addRecord(room, false);
    return addRecord(s, false);
}

int addDimension()
{
    pageMattsattningTyp d;
    d.aktiv = true;
    d.typ = 221;
    d.page_ref = kPage;
    d.x1 = 100000;
    d.y1 = 900000;
    d.langd = 600000;
    d.pilUtseende = 7;
    d.pilar = 2;
    d.pil_Pos[0] = 200000;
    d.pil_Pos[1] = 400000;
    d.mainTextAuto = true;
    d.mainTextX = 10;
    d.mainTextY = 20;
    d.mattsattningUndoID = 31;
    return addRecord(d, false);
}

// A dimension entry as the handle drags record it: the values before in x1, y1 and after in
// x2, y2; the dimension takes the after values.
void dimensionDrag(qint32 undoTyp, qint32 part, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    const pageMattsattningTyp d = getRecord<pageMattsattningTyp>(1);
    copyRecord_Memory r;
    r.aktiv = true;
    r.typ = d.typ;
    r.loggNr = doc().pageSetting.loggNr;
    r.undoTyp = undoTyp;
    r.undoFilID = 1;
    r.symbolUndoID = d.mattsattningUndoID;
    r.textH = part;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    put_undoRecord(-1, r);
}

// An IO symbol with everything a symbol owns, stored as the symbol dialog stores it: two
// connections, an IO parent row and an IO connection (with its logic row), a group of one name,
// an editable text, an engraving and a component.
int addSymbolWithRows()
{
    const int row = addSymbol(QStringLiteral("A1"), 12);
    pageSymbol_Memory s = getRecord<pageSymbol_Memory>(row);
    s.typ = 148;
    s.connections = 2;
    s.groups = 1;
    s.groupAntal[0] = 1;
    s.editableText = 1;
    s.ioPunkter2 = 1;
    s.ioAnslutningar = 1;
    s.kompLista[0] = 501;
    s.kompAntal[0] = 2;
    s.spareAntal[0] = 1;

    pageText text;
    text.aktiv = true;
    text.typ = 146;
    text.text[0] = QStringLiteral("24 V");
    text.symbol_Ref = row;
    const int textRow = addRecord(text, false);

    auto logic = [&](qint32 typ, const QString& name, qint32 group, qint32 connectionRef) {
        pageLogic l;
        l.aktiv = true;
        l.symbol_Ref = row;
        l.typ = typ;
        l.text = name;
        l.group = group;
        l.connectionRef = connectionRef;
        return addRecord(l, false);
    };
    addRecord(pageLogic {}, false);
    s.logicStart = logic(120, QStringLiteral("L+"), 1, 0);
    logic(121, QStringLiteral("M"), 2, 0);
    logic(120, QStringLiteral("X1:3"), 3, 0);
    logic(112, QStringLiteral("CH1"), 1, 0);
    logic(146, QString(), 1, textRow);

    addRecord(IOlistTyp {}, false);
    IOlistTyp parent;
    parent.aktiv = true;
    parent.parent = true;
    parent.ref_EDS = row;
    parent.IOplc = QStringLiteral("%I0.0");
    parent.IObeskrivning[0] = QStringLiteral("start");
    s.IOStart = addRecord(parent, false);
    IOlistTyp io;
    io.aktiv = true;
    io.ref_EDS = row;
    io.IOplint = QStringLiteral("X1:3");
    io.IOsymbol = QStringLiteral("S1");
    addRecord(io, false);

    addRecord(symbolGravyrTyp_v2 {}, false);
    symbolGravyrTyp_v2 g;
    g.aktiv = true;
    g.symbol_Ref = row;
    g.antal2 = 3;
    g.gravyrID = 601;
    g.gravyrKommentar[0] = QStringLiteral("front");
    g.guid = QStringLiteral("{engraving-1}");
    s.gravyrID[0] = addRecord(g, false);
    putRecord(row, s);
    return row;
}

// A black box with its frame corner, a component and an engraving, its labels placed by hand or
// automatically, as the black-box dialog stores it. A run of labels placed by hand carries no
// spacing and no designation mode, one of automatic labels their sizes only: the fixture holds
// what each run carries (the designation mode the dialog gives when the run has none).
int addBlackBox(bool placedLabels)
{
    const int row = addSymbol(QStringLiteral("A7"), 16);
    pageSymbol_Memory s = getRecord<pageSymbol_Memory>(row);
    s.typ = 10;
    // No library object: the black-box tool stores variant 1.
    s.symbol_bibID = 0;
    s.symbol_bibID_ID = 1;
    s.guid.clear();
    s.visaKorsreferens = false;
    s.bbChild = false;
    auto element = [&s](int e) -> qint32& { return s.groupAntal[size_t(e - 1)]; };
    element(1) = 2600000; // the second corner
    element(2) = 1900000;
    element(3) = placedLabels ? 1 : 0;
    element(4) = placedLabels ? 0 : 20000;
    for (int first : { 5, 10, 15, 25 }) {
        element(first) = 25000;
        element(first + 1) = placedLabels ? 2 : 0;
        element(first + 2) = placedLabels ? 90 : 0;
        element(first + 3) = placedLabels ? first * 1000 : 0;
        element(first + 4) = placedLabels ? first * 2000 : 0;
    }
    element(20) = placedLabels ? 1 : 3;
    s.kompLista[0] = 502;
    s.kompAntal[0] = 1;
    addRecord(symbolGravyrTyp_v2 {}, false);
    symbolGravyrTyp_v2 g;
    g.aktiv = true;
    g.symbol_Ref = row;
    g.antal2 = 1;
    g.gravyrID = 602;
    g.gravyrKommentar[0] = QStringLiteral("door");
    g.guid = QStringLiteral("{engraving-2}");
    s.gravyrID[0] = addRecord(g, false);
    putRecord(row, s);
    return row;
}

// A part on core 2 of a typed cable with two texts, as the cable dialog stores it.
void addCablePartWithTexts()
{
    daraCable c;
    c.aktiv = true;
    c.symbolID = QStringLiteral("W5");
    c.kabel_bibID = 7;
    c.kabel_bibID_ID = 1;
    c.length = 250;
    c.kabellista = true;
    c.kommentar[0] = QStringLiteral("feed");
    c.guid = QStringLiteral("{cable-5}");
    const int cable = addRecord(c, false);
    pageKabelPart p;
    p.aktiv = true;
    p.visaKabelnamn = true;
    p.page_Ref = kPage;
    p.x1 = 700000;
    p.y1 = 300000;
    p.cable_Ref = cable;
    p.core = 2;
    p.editableAntal = 2;
    p.editableStart = 1;
    p.symbol_bibID = 9;
    p.symbol_bibID_ID = 1;
    p.symbolUndoID = 4;
    const int part = addRecord(p, false);
    for (const char* name : { "A", "B" }) {
        pageText t;
        t.aktiv = true;
        t.typ = 144;
        t.symbol_Ref = part;
        t.text[0] = QString::fromLatin1(name);
        t.guid = QStringLiteral("{texts-4}");
        addRecord(t, false);
    }
}

struct UndoCase {
    const char* name;
    std::function<void()> setup;
    std::function<void(const QString& target)> edit;
};

TEST_F(UndoEngineTest, UndoRestoresTheStoreBeforeAndRedoTheStoreAfterForEveryUndoKind)
{
    const std::vector<UndoCase> cases {
        { "1000 created graphic element", [] {},
            [](const QString& t) { copy_pageGrafik(t, addGraphic(300000), 0, 0, undoTyp_created); } },
        { "1001 moved graphic element and symbol",
            [] {
                addGraphic(300000);
                addSymbol(QStringLiteral("K1"), 5);
            },
            [](const QString& t) {
                copy_pageGrafik(t, 1, 0, 0, undoTyp_moved);
                undo_save_designation(141, 1, undoTyp_moved);
                pageGrafik g = getRecord<pageGrafik>(1);
                g.x1 += 70000;
                g.x2 += 70000;
                putRecord(1, g);
                store_moved_position<pageSymbol_Memory>(1, 2100000, 1600000);
                copy_pageGrafik(t, 1, 0, 0, undoTyp_moved + kUndoAfterChange);
                undo_save_designation(141, 1, undoTyp_moved + kUndoAfterChange);
            } },
        { "1002 changed text", [] { addText(QStringLiteral("before"), 7); },
            [](const QString& t) {
                copy_pageText(t, 1, 0, 0, undoTyp_changed);
                pageText x = getRecord<pageText>(1);
                x.text[0] = QStringLiteral("after");
                x.textH = 35000;
                putRecord(1, x);
                copy_pageText(t, 1, 0, 0, undoTyp_changed + kUndoAfterChange);
            } },
        { "1002 changed symbol", [] { addSymbol(QStringLiteral("K2"), 6); },
            [](const QString& t) {
                copy_pageSymbol(t, 1, 0, 0, undoTyp_changed, 0);
                pageSymbol_Memory s = getRecord<pageSymbol_Memory>(1);
                s.visaSymbolID = !s.visaSymbolID;
                s.x1 += 100000;
                putRecord(1, s);
                copy_pageSymbol(t, 1, 0, 0, undoTyp_changed + kUndoAfterChange, 0);
            } },
        { "1003 deleted text and DIN rail",
            [] {
                addText(QStringLiteral("gone"), 8);
                addRecord(pageSkena { true, 210, kPage, 7, 600000, 700000, 900000, 0, 12 }, false);
            },
            [](const QString& t) {
                copy_pageText(t, 1, 0, 0, undoTyp_deleted);
                clear_pageText_row(1);
                copy_pageSkena(t, 1, 0, 0, undoTyp_deleted);
                pageSkena r = getRecord<pageSkena>(1);
                r.aktiv = false;
                putRecord(1, r);
            } },
        { "1004 cable rename",
            [] {
                daraCable c;
                c.aktiv = true;
                c.symbolID = QStringLiteral("W1");
                const int cable = addRecord(c, false);
                pageKabelPart p;
                p.aktiv = true;
                p.page_Ref = kPage;
                p.cable_Ref = cable;
                p.symbolUndoID = 4;
                addRecord(p, false);
            },
            [](const QString&) {
                undo_save_designation(144, 1, undoTyp_cable);
                daraCable c = getRecord<daraCable>(1);
                c.symbolID = QStringLiteral("W9");
                putRecord(1, c);
                undo_save_designation(144, 1, undoTyp_cable + kUndoAfterChange);
            } },
        { "1005 layout symbol text drag",
            [] {
                pageMacroLayoutTyp m;
                m.aktiv = true;
                m.typ = 200;
                m.page_Ref = kPage;
                m.x1 = 500000;
                m.y1 = 500000;
                m.makroUndoID = 3;
                const int row = addRecord(m, false);
                objektRecord e;
                e.aktiv = true;
                e.typ = 200;
                e.filID = row;
                append_objektRecord(e);
                textRecord text;
                text.Aktiv = true;
                text.RefID = 0;
                append_textRecord(text);
            },
            [](const QString&) {
                editorState().dragPoint = { 560000, 530000 };
                undo_save_macroLayout_position(3, 0, undoTyp_macroLayout_position);
                restore_macroLayout_position(3, 1, 60000, 1, 30000);
            } },
        { "1006 dimension text drag", [] { addDimension(); },
            [](const QString&) {
                undo_save_mattsattning_point(1, 0, 77, 88);
                restore_mattsattning_point(1, 0, 77, 0, 88);
            } },
        { "1007 dimension arrow drag", [] { addDimension(); },
            [](const QString&) {
                dimensionDrag(1007, 1, 200000, 400000, 250000, 380000);
                restore_mattsattning_arrow(1, 1, 250000, 380000);
            } },
        { "1008 dimension end drag", [] { addDimension(); },
            [](const QString&) {
                dimensionDrag(1008, 3, 600000, 400000, 650000, 450000);
                restore_mattsattning_end(1, 3, 650000, 450000);
            } },
        { "1009 dimension end lines", [] { addDimension(); },
            [](const QString&) {
                dimensionDrag(1009, 0, 0, 0, 30000, 40000);
                restore_mattsattning_endlinjer(1, 30000, 40000);
            } },
        { "1000 created wire name", [] {},
            [](const QString& t) {
                pageWire w;
                w.aktiv = true;
                w.typ = 160;
                w.page_Ref = kPage;
                w.x1 = 800000;
                w.y1 = 900000;
                w.wireNumber = QStringLiteral("L1");
                w.symbol_bibID_ID = 2; // on a horizontal wire
                w.symbolUndoID = 14;
                copy_pageWire(t, addRecord(w, false), 0, 0, undoTyp_created);
            } },
        { "1003 deleted wire name",
            [] {
                pageWire w;
                w.aktiv = true;
                w.typ = 160;
                w.page_Ref = kPage;
                w.x1 = 800000;
                w.y1 = 900000;
                w.wireNumber = QStringLiteral("L2");
                w.wireNameDef = 3;
                w.symbol_bibID = 77;
                w.symbol_bibID_ID = 2;
                w.symbolUndoID = 15;
                addRecord(w, false);
            },
            [](const QString& t) {
                copy_pageWire(t, 1, 0, 0, undoTyp_deleted);
                pageWire w = getRecord<pageWire>(1);
                w.aktiv = false;
                putRecord(1, w);
            } },
        // The installation and location come back by name; an erased name that was offline
        // stays offline.
        { "1003 deleted offline wire name with installation and location",
            [] {
                doc().projectSetting.useInstLocWirename = true;
                const int symbol = addSymbol(QStringLiteral("K9"), 17);
                const pageSymbol_Memory s = getRecord<pageSymbol_Memory>(symbol);
                pageWire w;
                w.aktiv = true;
                w.offline = true;
                w.typ = 160;
                w.page_Ref = kPage;
                w.x1 = 800000;
                w.y1 = 900000;
                w.wireNumber = QStringLiteral("L3");
                w.inst_Ref = s.inst_Ref;
                w.loc_Ref = s.loc_Ref;
                w.symbol_bibID_ID = 2;
                w.symbolUndoID = 18;
                addRecord(w, false);
            },
            [](const QString& t) {
                copy_pageWire(t, 1, 0, 0, undoTyp_deleted);
                pageWire w = getRecord<pageWire>(1);
                w.aktiv = false;
                putRecord(1, w);
            } },
        { "1010 dimension arrow added", [] { addDimension(); },
            [](const QString&) {
                add_mattsattning_arrow(1, 150000);
                undo_save_mattsattning_value(1);
            } },
        { "1011 cross-reference rename",
            [] {
                crossRefSymbol c;
                c.aktiv = true;
                c.typ = 150;
                c.page_Ref = kPage;
                c.symbolID = QStringLiteral("X1");
                c.symbolUndoID = 9;
                addRecord(c, false);
            },
            [](const QString& t) {
                copy_crossRefSymbol(t, 1, 0, 0, undoTyp_crossRef_record);
                crossRefSymbol c = getRecord<crossRefSymbol>(1);
                c.symbolID = QStringLiteral("X2");
                putRecord(1, c);
                copy_crossRefSymbol(t, 1, 0, 0, undoTyp_crossRef_record + kUndoAfterChange);
            } },
        // Undo of a delete gives the symbol back with every row it owned, redo removes them all.
        { "1003 deleted symbol with its rows", [] { addSymbolWithRows(); },
            [](const QString& t) {
                copy_pageSymbol(t, 1, 0, 0, undoTyp_deleted, 0);
                delete_pageSymbol(1, false);
            } },
        // A black box comes back through the black-box store with its frame, labels, component
        // and engraving; redo removes them again.
        { "1003 deleted black box with labels placed by hand", [] { addBlackBox(true); },
            [](const QString& t) {
                copy_pageSymbol(t, 1, 0, 0, undoTyp_deleted, 0);
                delete_pageSymbol(1, false);
            } },
        { "1002 changed black box with automatic labels", [] { addBlackBox(false); },
            [](const QString& t) {
                copy_pageSymbol(t, 1, 0, 0, undoTyp_changed, 0);
                pageSymbol_Memory s = getRecord<pageSymbol_Memory>(1);
                s.x1 -= 100000;
                s.groupAntal[0] += 300000;
                putRecord(1, s);
                copy_pageSymbol(t, 1, 0, 0, undoTyp_changed + kUndoAfterChange, 0);
            } },
        // Undo of a delete gives the part back with its texts through the cable store, on its
        // cable; redo removes the texts with the part.
        { "1003 deleted cable part with its texts", [] { addCablePartWithTexts(); },
            [](const QString& t) {
                copy_pageKabelPart(t, 1, 0, 0, undoTyp_deleted);
                delete_kabelPart(1);
            } },
        // The erase command removes a wire name whole, as the undo of its creation does.
        { "1003 erased wire name through the erase command",
            [] {
                pageWire w;
                w.aktiv = true;
                w.typ = 160;
                w.page_Ref = kPage;
                w.x1 = 800000;
                w.y1 = 900000;
                w.wireNumber = QStringLiteral("L4");
                w.symbol_bibID_ID = 2;
                w.symbolUndoID = 19;
                objektRecord e;
                e.aktiv = true;
                e.selekt = true;
                e.typ = 160;
                e.filID = addRecord(w, false);
                append_objektRecord(e);
            },
            [](const QString&) {
                take_selection(
                    false, true, true, CopyDestination::BufferA, QString(), SelectionScope::All, 0, false);
            } },
        // The engraving of a placed symbol given another definition from another page: the
        // record before and after, with the symbol and its engraving number as owner.
        { "1013 symbol engraving relinked", [] { addSymbolWithRows(); },
            [](const QString&) {
                const int record = getRecord<pageSymbol_Memory>(1).gravyrID[0];
                copiedGravyr c;
                c.placement.typ = 253;
                c.placement.symbol_Ref = 1;
                c.placement.value1 = 1;
                c.engraving = getRecord<symbolGravyrTyp_v2>(record);
                undo_save_gravyr_record(c, record, undoTyp_gravyr_record);
                c.engraving.gravyrID = 777;
                putRecord(record, c.engraving);
                undo_save_gravyr_record(c, record, undoTyp_gravyr_record + kUndoAfterChange);
            } },
        // The references of a symbol stand in the switch record of its run; a rename of a symbol
        // with an installation and a location must be found by them.
        { "1012 symbol with installation and location renamed", [] { addSymbol(QStringLiteral("K3"), 10); },
            [](const QString& t) {
                copy_pageSymbol(t, 1, 0, 0, undoTyp_symbol_record, 0);
                pageSymbol_Memory s = getRecord<pageSymbol_Memory>(1);
                s.symbolID = QStringLiteral("K4");
                putRecord(1, s);
                copy_pageSymbol(t, 1, 0, 0, undoTyp_symbol_record + kUndoAfterChange, 0);
            } },
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.setup();
        const StoreState before = storeState();
        step([&] { c.edit(undoTarget()); });
        const StoreState after = storeState();
        ASSERT_NE(differences(before, after), "") << "the edit changed nothing";
        undo_lastStep();
        EXPECT_EQ(differences(before, storeState()), "");
        redo_nextStep();
        EXPECT_EQ(differences(after, storeState()), "");
        undo_lastStep();
        EXPECT_EQ(differences(before, storeState()), "");
    }
}

TEST_F(UndoEngineTest, HeaderNamesTheLowerStepAfterUndoAndTheNextStepAfterRedo)
{
    addGraphic(100000);
    step([] { copy_pageGrafik(undoTarget(), addGraphic(200000), 0, 0, undoTyp_created); });
    const int firstOfStep2 = undoRecordCount();
    step([] { copy_pageGrafik(undoTarget(), addGraphic(300000), 0, 0, undoTyp_created); });
    undo_lastStep();
    undo_lastStep();
    copyRecord_Memory header;
    get_undoRecord(0, header);
    EXPECT_EQ(header.y1, 0);
    EXPECT_EQ(header.x2, 1);
    redo_nextStep();
    get_undoRecord(0, header);
    EXPECT_EQ(header.y1, 1);
    EXPECT_EQ(header.x2, firstOfStep2);
    EXPECT_EQ(header.y2, 1);
    redo_nextStep();
    get_undoRecord(0, header);
    EXPECT_EQ(header.y1, 2);
    EXPECT_EQ(header.x2, 0);
    EXPECT_EQ(header.y2, firstOfStep2);
}

// The analysis of the page reopened after an edit renames a wire name (its potential met another
// name's): the edit's step takes the rename, undo gives the name its designation back and redo
// the new one again. Undo and redo reopen the page too; a rename then is no edit's and is not
// recorded.
TEST_F(UndoEngineTest, AWireNameTheAnalysisRenamedAfterAnEditIsTakenBackAndRedoneWithIt)
{
    pageWire name;
    name.aktiv = true;
    name.typ = 160;
    name.page_Ref = kPage;
    name.x1 = 500000;
    name.y1 = 700000;
    name.wireNumber = QStringLiteral("L12");
    name.symbolUndoID = 2;
    const int row = addRecord(name, false);
    const auto rename = [row](const QString& number) {
        pageWire renamed = getRecord<pageWire>(row);
        renamed.wireNumber = number;
        undo_save_wireName_rename(row, getRecord<pageWire>(row), renamed);
        putRecord(row, renamed, false);
    };
    step([] { copy_pageGrafik(undoTarget(), addGraphic(200000), 0, 0, undoTyp_created); });
    rename(QStringLiteral("01"));

    undo_lastStep();
    EXPECT_EQ(getRecord<pageWire>(row).wireNumber, QStringLiteral("L12"));
    const int entries = undoRecordCount();
    rename(QStringLiteral("L12"));
    EXPECT_EQ(undoRecordCount(), entries);

    redo_nextStep();
    EXPECT_EQ(getRecord<pageWire>(row).wireNumber, QStringLiteral("01"));
    EXPECT_EQ(activeRows<pageGrafik>().size(), 1u);
    undo_lastStep();
    EXPECT_EQ(getRecord<pageWire>(row).wireNumber, QStringLiteral("L12"));
}

// The analysis renames one name twice after an edit (an offline name reconnected with a temporary
// number, then given its potential's): undo gives it the designation it had before the first
// rename, redo the one after the last.
TEST_F(UndoEngineTest, AWireNameTheAnalysisRenamedTwiceAfterAnEditGetsItsFirstDesignationBack)
{
    pageWire name;
    name.aktiv = true;
    name.typ = 160;
    name.page_Ref = kPage;
    name.wireNumber = QStringLiteral("L12");
    name.offline = true;
    name.symbolUndoID = 2;
    const int row = addRecord(name, false);
    const auto rename = [row](const QString& number) {
        pageWire renamed = getRecord<pageWire>(row);
        renamed.wireNumber = number;
        renamed.offline = false;
        undo_save_wireName_rename(row, getRecord<pageWire>(row), renamed);
        putRecord(row, renamed, false);
    };
    step([] { copy_pageGrafik(undoTarget(), addGraphic(200000), 0, 0, undoTyp_created); });
    rename(QStringLiteral("?_1"));
    rename(QStringLiteral("L11"));

    undo_lastStep();
    EXPECT_EQ(getRecord<pageWire>(row).wireNumber, QStringLiteral("L12"));
    EXPECT_TRUE(getRecord<pageWire>(row).offline);
    redo_nextStep();
    EXPECT_EQ(getRecord<pageWire>(row).wireNumber, QStringLiteral("L11"));
    EXPECT_FALSE(getRecord<pageWire>(row).offline);
}

// A moved wire name is taken away and placed again by undo and redo. The analysis after the move
// gave it the number of the name its potential carries (the move numbered it by its new column):
// redo gives it that number again, not the one the move alone gave it, which left two numbers on
// one potential and the next analysis choosing between them.
TEST_F(UndoEngineTest, RedoOfAMovedWireNameGivesItTheNumberTheAnalysisGaveItAfterTheMove)
{
    pageWire name;
    name.aktiv = true;
    name.typ = 161;
    name.page_Ref = kPage;
    name.x1 = 500000;
    name.y1 = 700000;
    name.wireNumber = QStringLiteral("L11");
    name.symbol_bibID = 100000009;
    name.symbol_bibID_ID = 1;
    name.symbolUndoID = 2;
    const int row = addRecord(name, false);
    step([&] {
        copy_pageWire(undoTarget(), row, 0, 0, undoTyp_moved);
        store_moved_pageWire(row, 900000, 700000);
        pageWire moved = getRecord<pageWire>(row);
        moved.wireNumber = QStringLiteral("L12"); // the number its new place gave it
        putRecord(row, moved, false);
        copy_pageWire(undoTarget(), row, 0, 0, undoTyp_moved + kUndoAfterChange);
    });
    // The analysis after the move: the name agrees with its potential's.
    pageWire agreed = getRecord<pageWire>(row);
    agreed.wireNumber = QStringLiteral("L17");
    undo_save_wireName_rename(row, getRecord<pageWire>(row), agreed);
    putRecord(row, agreed, false);

    undo_lastStep();
    const pageWire back = getRecord<pageWire>(row);
    EXPECT_EQ(QPoint(back.x1, back.y1), QPoint(500000, 700000));
    EXPECT_EQ(back.wireNumber, QStringLiteral("L11"));
    redo_nextStep();
    const pageWire again = getRecord<pageWire>(row);
    EXPECT_EQ(QPoint(again.x1, again.y1), QPoint(900000, 700000));
    EXPECT_EQ(again.wireNumber, QStringLiteral("L17"));
    undo_lastStep();
    EXPECT_EQ(getRecord<pageWire>(row).wireNumber, QStringLiteral("L11"));
}

TEST_F(UndoEngineTest, RenameUndoChangesNothingWhenTheOldDesignationIsTakenMeanwhile)
{
    addSymbol(QStringLiteral("K3"), 10);
    step([] {
        copy_pageSymbol(undoTarget(), 1, 0, 0, undoTyp_symbol_record, 0);
        pageSymbol_Memory s = getRecord<pageSymbol_Memory>(1);
        s.symbolID = QStringLiteral("K4");
        putRecord(1, s);
        copy_pageSymbol(undoTarget(), 1, 0, 0, undoTyp_symbol_record + kUndoAfterChange, 0);
    });
    pageSymbol_Memory other = getRecord<pageSymbol_Memory>(1);
    other.symbolID = QStringLiteral("K3");
    other.symbolUndoID = 11;
    const int otherRow = addRecord(other, false);
    undo_lastStep();
    EXPECT_EQ(getRecord<pageSymbol_Memory>(1).symbolID, QStringLiteral("K4"));
    EXPECT_EQ(getRecord<pageSymbol_Memory>(otherRow).symbolID, QStringLiteral("K3"));
}

} // namespace

namespace
{

// Taking back a created wire name or wire specification removes it: the specification's row is
// emptied, the name's made inactive, and the logic rows the analysis linked it to point at it no
// more: the row of its own page, which keeps the link that another page's label wrote into it,
// and the row of another page that its potential reached, which keeps that page's own label.
TEST_F(UndoEngineTest, UndoOfACreatedWireLabelRemovesItAndUnlinksItsLogicRow)
{
    for (const qint32 kind : { 160, 162 }) {
        SCOPED_TRACE(kind);
        TearDown();
        SetUp();
        addRecord(pageWireSpec {}, false);
        addRecord(pageLogic {}, false);
        const bool name = kind == 160;
        step([&] {
            int row = 0;
            if (name) {
                pageWire w;
                w.aktiv = true;
                w.typ = kind;
                w.page_Ref = kPage;
                w.wireNumber = QStringLiteral("L7");
                row = addRecord(w, false);
                copy_pageWire(undoTarget(), row, 0, 0, undoTyp_created);
            } else {
                pageWireSpec s;
                s.aktiv = true;
                s.typ = kind;
                s.page_Ref = kPage;
                s.guid = QStringLiteral("{spec}");
                row = addRecord(s, false);
                copy_pageWireSpec(undoTarget(), row, 0, 0, undoTyp_created);
            }
            // Row 1 of the label's page, reached by label 5 of another page; row 2 of that other
            // page, labelled there by 5 and reached by this label.
            for (const auto& [own, subPage] : { std::pair { row, 5 }, std::pair { 5, row } }) {
                pageLogic l;
                l.aktiv = true;
                (name ? l.wireRef : l.wireSpecRef) = own;
                (name ? l.wireRef_subPage : l.wireSpecRef_subPage) = subPage;
                addRecord(l, false);
            }
        });
        undo_lastStep();
        if (name)
            EXPECT_FALSE(getRecord<pageWire>(1).aktiv);
        else
            EXPECT_EQ(getRecord<pageWireSpec>(1), pageWireSpec {});
        for (const auto& [row, own, subPage] : { std::tuple { 1, 0, 5 }, std::tuple { 2, 5, 0 } }) {
            SCOPED_TRACE(row);
            const pageLogic l = getRecord<pageLogic>(row);
            EXPECT_TRUE(l.aktiv);
            EXPECT_EQ(name ? l.wireRef : l.wireSpecRef, own);
            EXPECT_EQ(name ? l.wireRef_subPage : l.wireSpecRef_subPage, subPage);
        }
    }
}

} // namespace

namespace
{

// A page on which no wire runs anywhere.
class NoWires : public CircuitAnalysis
{
public:
    bool analyseOpenCircuitPage(bool, bool, bool) override { return true; }
};

// A wire name that stood where no wire runs (the user moved it off its wire) comes back by redo
// as it stood: on the page, not offline, its way and its number.
TEST_F(UndoEngineTest, RedoOfAWireNameWhereNoWireRunsBringsItBackAsItStood)
{
    step([] {
        pageWire w;
        w.aktiv = true;
        w.typ = 160;
        w.page_Ref = kPage;
        w.x1 = 800000;
        w.y1 = 900000;
        w.wireNumber = QStringLiteral("L9");
        w.symbol_bibID_ID = 2;
        w.symbolUndoID = 21;
        copy_pageWire(undoTarget(), addRecord(w, false), 0, 0, undoTyp_created);
    });
    undo_lastStep();
    ASSERT_FALSE(getRecord<pageWire>(1).aktiv);
    NoWires none;
    CircuitAnalysis* before = installCircuitAnalysis(&none);
    redo_nextStep();
    installCircuitAnalysis(before);
    const pageWire w = getRecord<pageWire>(1);
    EXPECT_TRUE(w.aktiv);
    EXPECT_FALSE(w.offline);
    EXPECT_EQ(w.symbol_bibID_ID, 2);
    EXPECT_EQ(w.wireNumber, QStringLiteral("L9"));
    EXPECT_EQ(w.symbolUndoID, 21);
}

// A wire specification brought back by redo where no wire runs any more stays on the page too,
// upright, with its identity, wire type, length and comments.
TEST_F(UndoEngineTest, RedoOfAWireSpecificationWhereNoWireRunsKeepsIt)
{
    addRecord(pageWireSpec {}, false);
    doc().projectSetting.translationLang[1] = 4; // the comments come in two languages
    pageWireSpec s;
    s.aktiv = true;
    s.typ = 162;
    s.page_Ref = kPage;
    s.x1 = 800000;
    s.y1 = 900000;
    s.guid = QStringLiteral("{spec-7}");
    s.wire_bibID = 41;
    s.wire_bibID_ID = 3;
    s.wireLength = 125;
    s.wireKommentar[0] = QStringLiteral("Skärmad");
    s.wireKommentar[1] = QStringLiteral("Shielded");
    s.symbol_bibID_ID = 2;
    s.symbolUndoID = 22;
    step([&] { copy_pageWireSpec(undoTarget(), addRecord(s, false), 0, 0, undoTyp_created); });
    undo_lastStep();
    ASSERT_EQ(getRecord<pageWireSpec>(1), pageWireSpec {});
    NoWires none;
    CircuitAnalysis* before = installCircuitAnalysis(&none);
    ScopedMessageWindows messages;
    redo_nextStep();
    installCircuitAnalysis(before);
    const pageWireSpec back = getRecord<pageWireSpec>(1);
    EXPECT_EQ(messages.errors, QList<int>());
    EXPECT_TRUE(back.aktiv);
    EXPECT_EQ(back.typ, 162);
    EXPECT_EQ(back.symbol_bibID_ID, 1);
    EXPECT_EQ(std::tie(back.x1, back.y1), std::tie(s.x1, s.y1));
    EXPECT_EQ(back.guid, s.guid);
    EXPECT_EQ(back.symbolUndoID, 22);
    EXPECT_EQ(back.wire_bibID, 41);
    EXPECT_EQ(back.wire_bibID_ID, 3);
    EXPECT_EQ(back.wireLength, 125);
    EXPECT_EQ(back.wireKommentar, s.wireKommentar);
    // The identity went back with the specification: a new one made afterwards gets its own.
    EXPECT_TRUE(wireEditSpec().recreate_guid.isEmpty());
}

} // namespace
