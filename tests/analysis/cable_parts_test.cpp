// Cable parts of the open page against their cable type and symbol: the findings of the project
// check for each kind of damage, the core names, the replacement of withdrawn cable types and
// symbols (a loop of alternatives stops) and the wire ends a part records.
#include "analysis/cable_parts.h"
#include "analysis/end_pairing.h"
#include "analysis_page.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_type_caches.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace
{

// Checks how analyse_page_cables_texts treats a cable part lying on one vertical wire, and how
// single cores are named. The static helpers store a cable type and a part symbol in library 1,
// then a cable and a part that refer to them by id, so the library records come first. The
// analysis is then run over the open page. Its outcome is read from the check log, the page's
// texts and graphics, the recorded error windows and the stored part and cable rows. Called with
// true, the analysis stands for the project check; called with false, for opening a page.
class CablePartsTest : public AnalysisLibraryLogTest
{
protected:
    static constexpr QPoint kAt { 500000, 300000 };

    void SetUp() override
    {
        AnalysisLibraryLogTest::SetUp();
        // A default cable and a default part go in first, so the records a test adds take later
        // rows than these.
        add_daraCable(daraCable {});
        add_pageKabelPart(pageKabelPart {});
        // A vertical wire through the part's point: an end looking down above it, one looking
        // up below it.
        end(u'z', kAt.x(), 100000);
        end(u'x', kAt.x(), 600000);
        // Pairing needs both ends in the list. The part's y of 300000 lies between them, at 100000
        // and 600000, on the same x.
        pair_connection_ends();
    }
    static int end(char16_t direction, int x, int y)
    {
        connEndRecord e;
        e.direction = direction;
        e.x = x;
        e.y = y;
        // The logic row takes the direction's character code as its type, so 'x' gives 120 and 'z'
        // gives 122.
        e.logicRef = add_pageLogic(logicRecord(0, int(direction), 99999));
        return append_connEndRecord(e);
    }
    // A cable type of library 1 whose row 1 has `cores` cores and an earth core, 1.5 in unit 0.
    static qint32 cableType(
        const char* name, qint32 status = 0, qint32 alternative = 0, bool numbered = true, quint8 cores = 4)
    {
        symbibTypeObject t;
        t.typ = symbibTyp_cableType;
        t.name = QString::fromLatin1(name);
        t.status = status;
        t.alternative = alternative;
        t.numbered = numbered;
        if (!numbered)
            t.conductors = { { QStringLiteral("BN"), QStringLiteral("BK"), QStringLiteral("GY") }, true,
                false, QStringLiteral("GNYE"), QString() };
        cableRowRecord row;
        row.c0_rowId = 1;
        row.c1_text = QStringLiteral("4G1.5");
        row.c3_x100 = 150;
        row.c5_value = cores;
        row.c6_flag = true;
        t.cableRows.push_back(row);
        t.highestRow = 1;
        // The id returned is what part() and the `alternative` of another type take, so a
        // replacement has to be stored before the type that names it.
        return symbib_type_object_store(1, 0, t, false, fixedNow());
    }
    // A cable-part symbol showing the core name and the type name beside a stroke.
    static qint32 partSymbol(const char* name, qint32 status = 0, qint32 alternative = 0)
    {
        symbolBib_v200 h = newHeader(144, QString::fromLatin1(name));
        h.status = status;
        h.alternativ = alternative;
        // The variant block is written under the symbol's id before the symbol itself is added, so
        // the id is taken from the entry count. Nothing may be added to the library between here
        // and addObject.
        const qint32 id = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(
            1, id, 1, h, { element(2, -5000, 0), element(113, 3000, 0), element(450, 3000, 5000) }));
        return addObject(1, h);
    }
    // Every call stores a cable of its own, with core count, earth core and size matching the
    // default row of cableType(), so a changed type in one case doesn't reach another part. The
    // type is packed with its library number by bibID_make, while the symbol is a plain id with
    // the library beside it.
    static int part(qint32 type, qint32 symbol, qint32 core, bool inList = true)
    {
        daraCable c;
        c.aktiv = true;
        c.kabellista = inList;
        c.symbolID = QStringLiteral("W1");
        c.kabel_bibID = bibID_make(1, type);
        c.kabel_bibID_ID = 1;
        c.info_parter = 4;
        c.info_jord_finns = true;
        c.info_storlek = 150;
        pageKabelPart p;
        p.aktiv = true;
        p.page_Ref = kPage;
        p.x1 = kAt.x();
        p.y1 = kAt.y();
        p.cable_Ref = add_daraCable(c);
        p.core = core;
        p.symbol_bibID = symbol;
        p.symbol_bibID_ID = 1;
        return add_pageKabelPart(p);
    }
    static std::vector<qint32> codes()
    {
        std::vector<qint32> out;
        for (const CheckFinding& f : logg_findings())
            out.push_back(f.code);
        return out;
    }
    static QStringList texts()
    {
        QStringList out;
        for (int t = 0; t < page().textNasta; ++t)
            out.append(page().e_txt[t].Text[0]);
        return out;
    }
};

} // namespace

// Each case damages one thing and compares the complete list of codes, so an additional finding
// fails it too. Findings alone do not make the analysis return false.
TEST_F(CablePartsTest, TheProjectCheckReportsEachDamagedPart)
{
    struct Case {
        const char* name;
        const char* typeName;
        qint32 typeStatus;
        qint32 symbolStatus;
        qint32 core;
        bool inList;
        bool symbolMissing;
        bool onWire;
        std::vector<qint32> codes;
        QStringList texts;
    };
    // A numbered type shows core 5 as "5" although it has four cores, but 4711 as "?"; both give
    // 2230.
    const Case cases[] = {
        { "a sound part", "T", 0, 0, 2, true, false, true, {}, { "2", "T" } },
        { "core 5 of four", "T", 0, 0, 5, true, false, true, { 2230 }, { "5", "T" } },
        { "a damaged core number", "T", 0, 0, 4711, true, false, true, { 2230 }, { "?", "T" } },
        { "the earth core", "T", 0, 0, 101, true, false, true, {}, { "PE", "T" } },
        { "the first core of a cable left out of the list", "T", 0, 0, 1, false, false, true, { 3107 },
            { "1", "T" } },
        { "a withdrawn type", "T", 2, 0, 2, true, false, true, { 1117 }, { "2", "T" } },
        { "a type being withdrawn", "T", 1, 0, 2, true, false, true, { 2112 }, { "2", "T" } },
        { "a withdrawn symbol (the library keeps no graphics of it)", "T", 0, 2, 2, true, false, true,
            { 1117 }, {} },
        { "a missing symbol", "T", 0, 0, 2, true, true, true, { 1116 }, {} },
        { "a part on no wire", "T", 0, 0, 2, true, false, false, { 2231 }, { "2", "T" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once, so tearing down first keeps the calls in
        // pairs and gives each case an empty page and library.
        TearDown();
        SetUp();
        // Core 101 of a numbered type shows this project name, hence "PE" in the earth core case.
        doc().projectSetting.namn_Proj_Ground = QStringLiteral("PE");
        const qint32 type = cableType(c.typeName, c.typeStatus);
        const qint32 symbol = c.symbolMissing ? 999 : partSymbol("PART", c.symbolStatus);
        const int row = part(type, symbol, c.core, c.inList);
        if (!c.onWire) {
            pageKabelPart p = get_pageKabelPart(row);
            // Moves the part to x 510000, off the wire at 500000.
            p.x1 += 10000;
            put_pageKabelPart(row, p);
        }
        ScopedMessageWindows shown;
        // The wire ends a part lies on are those the previous analysis recorded.
        analyse_page_cables_texts(true);
        // The first run only serves to record the wire ends; its findings and texts are dropped so
        // that the comparison sees those of the second run alone.
        logg_clear();
        page().textNasta = 0;
        EXPECT_TRUE(analyse_page_cables_texts(true));
        EXPECT_TRUE(shown.errors.isEmpty());
        EXPECT_EQ(codes(), c.codes);
        if (!c.symbolMissing) {
            EXPECT_EQ(texts(), c.texts);
        }
        // A part drawn from its symbol records the wire it lies on; a placeholder none.
        const pageKabelPart after = get_pageKabelPart(row);
        // The withdrawn symbol shows no texts, yet its part is still expected to record both wire
        // ends.
        EXPECT_EQ(after.value1 > 0 && after.value2 > 0, !c.symbolMissing && c.onWire);
        logg_clear();
    }
}

TEST_F(CablePartsTest, CoreNamesOfNamedCoresStopAtTheirList)
{
    const qint32 type = cableType("Named", 0, 0, false);
    daraCable cable;
    cable.kabel_bibID = bibID_make(1, type);
    cable.kabel_bibID_ID = 1;
    ASSERT_TRUE(kabelDB_cache_load(cable.kabel_bibID, 1, 0));
    // The current slot is this type's only after the load has succeeded, hence the ASSERT above.
    const int slot = kabelDBCache().current;
    // The row claims four cores but only three are named, so core 4 gives "?". 101 gives the earth
    // core's name, 102 an empty name from the list, and 103 is unknown again.
    const std::pair<qint32, QString> cases[] = { { 1, "BN" }, { 3, "GY" }, { 4, "?" }, { 0, "?" },
        { -7, "?" }, { 101, "GNYE" }, { 102, "" }, { 103, "?" } };
    for (const auto& [core, name] : cases)
        EXPECT_EQ(cable_core_name(slot, core), name) << core;
}

TEST_F(CablePartsTest, WithdrawnTypesAndSymbolsMoveToTheirAlternativesWhenThePageOpens)
{
    const qint32 newType = cableType("New");
    const qint32 oldType = cableType("Old", 2, newType);
    const qint32 goneType = cableType("Gone", 2, 0);
    // The id A is about to get. A must name B before B exists, so B's id is worked out as first +
    // 1.
    const qint32 first = symbibSlot(1).entryCount();
    // Symbols A -> B -> A loop; C -> D, D in use.
    const qint32 a = partSymbol("A", 2, first + 1);
    const qint32 b = partSymbol("B", 2, first);
    const qint32 d = partSymbol("D");
    const qint32 cSymbol = partSymbol("C", 2, d);
    // Were B stored under another id, A would not lead to it and there would be no loop to test.
    ASSERT_EQ(b, first + 1);
    struct Case {
        const char* name;
        qint32 type;
        qint32 symbol;
        QList<int> errors;
        qint32 typeAfter;
        qint32 symbolAfter;
    };
    // In the loop, A leads to B, whose alternative is A again; the replacement rests at B and
    // error 604 is shown.
    const Case cases[] = {
        { "a withdrawn type with an alternative", oldType, d, {}, newType, d },
        { "a withdrawn type without one", goneType, d, { 604 }, goneType, d },
        { "a withdrawn symbol with an alternative", newType, cSymbol, {}, newType, d },
        { "a loop of alternatives", newType, a, { 604 }, newType, b },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = part(c.type, c.symbol, 2);
        ScopedMessageWindows shown;
        analyse_page_cables_texts(false);
        EXPECT_EQ(shown.errors, c.errors);
        const pageKabelPart after = get_pageKabelPart(row);
        // A new type is written to the cable the part refers to, a new symbol to the part itself.
        EXPECT_EQ(get_daraCable(after.cable_Ref).kabel_bibID, bibID_make(1, c.typeAfter));
        EXPECT_EQ(after.symbol_bibID, c.symbolAfter);
        // The cases share one page, so a finished part is switched off; otherwise the type without
        // an alternative would show its 604 again in the next case, which expects none.
        pageKabelPart off = after;
        off.aktiv = false;
        put_pageKabelPart(row, off);
    }
}

TEST_F(CablePartsTest, APartWhoseSymbolHasOtherEditableTextsIsFlagged)
{
    const qint32 type = cableType("T");
    const int row = part(type, partSymbol("PART"), 2);
    pageKabelPart p = get_pageKabelPart(row);
    // The stored count no longer agrees with the symbol's texts, which makes the analysis return
    // false and show 605.
    p.editableAntal = 2;
    put_pageKabelPart(row, p);
    ScopedMessageWindows shown;
    EXPECT_FALSE(analyse_page_cables_texts(false));
    EXPECT_EQ(shown.errors, QList<int>({ 605 }));
    // Exactly one main object of this part may carry the `move` mark.
    int flagged = 0;
    for (int i = 0; i < page().objektNasta; ++i)
        flagged += page().e_gfx[i].typ == 144 && page().e_gfx[i].filID == row && page().e_gfx[i].move;
    EXPECT_EQ(flagged, 1);
}
