// The project check's findings about wire names and wire specifications: each damaged name or
// specification of the open page with the finding it logs, and none without logging.
#include "analysis/wire_checks.h"
#include "analysis_page.h"
#include "editor/symbol_new.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"
#include "support/shown_numbers.h"

#include <QLine>
#include <gtest/gtest.h>

namespace
{

// Puts wire name and wire specification rows on the open page, runs analyse_page_wireNames or
// analyse_page_wireSpecs over them, and compares what comes out. With true the analysis logs
// findings, which the tests read from the log; with false it shows messages, which
// ScopedMessageWindows records, and fills the page arrays with graphics and texts. The static
// helpers store types and symbols in library 1, and the rows refer to them by record number. Rows
// stay on the page for the whole test, so a loop over cases has to deactivate its row before the
// next case.
class WireChecksTest : public AnalysisLibraryLogTest
{
protected:
    void SetUp() override
    {
        AnalysisLibraryLogTest::SetUp();
        m_specSymbol = wireSymbol(162);
    }
    // Library record of the specification symbol that spec() puts on each row; SetUp creates it
    // anew for every test.
    qint32 m_specSymbol = 0;

    // A wire type of library 1 with one row (number 1) of size `rowSize` (hundredths) in unit
    // `unit`, sold by the length in unit `lengthUnit`.
    static qint32 wireType(const char* name, qint32 status, qint32 alternative, qint32 rowSize = 150,
        qint32 unit = 1, qint32 lengthUnit = 1)
    {
        symbibTypeObject t;
        t.typ = symbibTyp_wireType;
        t.name = QString::fromLatin1(name);
        t.status = status;
        t.alternative = alternative;
        // The row number, 1, is what spec() stores in wire_bibID_ID, so a placed specification
        // finds its size through this row. The size is in hundredths: 150 is shown as 1.5.
        wireRowRecord row;
        row.c0_rowId = 1;
        row.c1_x100 = rowSize;
        row.c2_unit = unit;
        row.c3_text = QStringLiteral("BK");
        row.c4_text = QStringLiteral("black");
        row.c5_text = QStringLiteral("W-150");
        row.c7_unit = lengthUnit;
        t.wireRows.push_back(row);
        t.highestRow = 1;
        // The result is the record number alone; bibID_make(1, record) turns it into the reference
        // that a placed specification holds.
        return symbib_type_object_store(1, 0, t, false, fixedNow());
    }

    // A specification drawn with the library's specification symbol on a vertical wire.
    int spec(qint32 typeRecord, int x)
    {
        pageWireSpec s;
        s.aktiv = true;
        s.typ = 162;
        s.page_Ref = kPage;
        // Tests that log findings give each specification its own x, because findings() returns x
        // beside the code and so tells which row a finding belongs to.
        s.x1 = x;
        s.y1 = 100000;
        s.wire_bibID = bibID_make(1, typeRecord);
        s.wire_bibID_ID = 1;
        // The size and unit are the specification's own copy of the library row. The checks
        // compare the two, so a wireType() made with another rowSize counts as resized, or as a
        // successor that does not fit.
        s.info_storlek = 150;
        s.info_storlek_enhet = 1;
        s.symbol_bibID = m_specSymbol;
        s.symbol_bibID_ID = 1;
        return add_pageWireSpec(s);
    }

    // A library symbol of `kind` (160 wire name, 162 wire specification) with the graphics a new
    // one gets: variant 1 for a vertical wire, variant 2 for a horizontal one.
    static qint32 wireSymbol(qint32 kind)
    {
        symbibNewSymbolValues v;
        v.res_symboltyp = kind;
        v.res_symbolNamn = QStringLiteral("WIRE");
        return symbib_new_symbol(1, 0, v, fixedNow());
    }

    // The e_gfx entries and texts owned by display object `owner`.
    static std::vector<objektRecord> ownedObjects(int owner)
    {
        std::vector<objektRecord> out;
        // The owner is skipped by index because its own refID may equal that index, for example 0
        // for the first object on an emptied page; it would then be counted among its own
        // graphics.
        for (int i = 0; i < page().objektNasta; ++i)
            if (i != owner && page().e_gfx[i].aktiv && page().e_gfx[i].refID == owner)
                out.push_back(page().e_gfx[i]);
        return out;
    }
    static std::vector<textRecord> ownedTexts(int owner)
    {
        std::vector<textRecord> out;
        for (int i = 0; i < page().textNasta; ++i)
            if (page().e_txt[i].Aktiv && page().e_txt[i].RefID == owner)
                out.push_back(page().e_txt[i]);
        return out;
    }
    // The display object of store row `row` of `kind`; -1 when none.
    static int mainObject(int kind, int row)
    {
        // Both kind and row must match, since wire names and specifications are stored in separate
        // tables and the same row number can occur in each.
        for (int i = 0; i < page().objektNasta; ++i)
            if (page().e_gfx[i].aktiv && page().e_gfx[i].typ == kind && page().e_gfx[i].filID == row)
                return i;
        return -1;
    }

    static std::vector<std::pair<qint32, qint32>> findings()
    {
        std::vector<std::pair<qint32, qint32>> all;
        for (const CheckFinding& f : logg_findings())
            all.emplace_back(f.code, f.x);
        return all;
    }
};

} // namespace

TEST_F(WireChecksTest, WireNamesLogTheirFindings)
{
    // A default summary goes in first so that the blank but active one is not the first row added;
    // the other cases leave their reference at 0.
    instSummary none;
    add_instSummary(none);
    instSummary blank;
    blank.aktiv = true;
    const int blankInstallation = add_instSummary(blank);
    struct Case {
        qint32 typ;
        QString number;
        int x;
        int inst;
        bool offline;
        std::vector<qint32> codes;
    };
    // Each damaged row has one fault, so one code: a number starting with "?" gives 2110, a blank
    // installation 2115, x of -1 gives 2242 and offline 2247. The last row combines three of these
    // faults but has kind 159, which logs nothing.
    const Case cases[] = {
        { 160, "W1", 1000, 0, false, {} },
        { 160, "?3", 1000, 0, false, { 2110 } },
        { 161, "W2", 1000, blankInstallation, false, { 2115 } },
        { 160, "W4", -1, 0, false, { 2242 } },
        { 160, "W5", 1000, 0, true, { 2247 } },
        { 159, "?6", -1, 0, true, {} },
    };
    for (const Case& c : cases) {
        logg_clear();
        pageWire w = wireNameRecord(kPage, c.x, 1000, c.number);
        w.typ = c.typ;
        w.inst_Ref = c.inst;
        w.offline = c.offline;
        const int row = add_pageWire(w);
        ScopedMessageWindows shown;
        // The run without logging comes first, while the log is still empty from logg_clear(). The
        // codes compared below can then only come from the second run.
        analyse_page_wireNames(false);
        EXPECT_TRUE(logg_findings().empty());
        analyse_page_wireNames(true);
        EXPECT_EQ(loggedCodes(), c.codes) << c.number.toStdString();
        // Left active, this row would be analysed again with the next case: the 2110 of "?3" would
        // turn up among the codes expected for "W2".
        w.aktiv = false;
        put_pageWire(row, w);
    }
}

TEST_F(WireChecksTest, WithdrawnWireTypesAreReportedAndAnUnloadableOneIsNot)
{
    // Successors are stored before the types that name them, because a type's alternative is the
    // successor's record number.
    const qint32 successor = wireType("New", 0, 0);
    const qint32 otherSize = wireType("Thin", 0, 0, 75);
    const qint32 replaced = wireType("Old", 2, successor);
    const qint32 noFit = wireType("Older", 2, otherSize);
    const qint32 gone = wireType("Gone", 2, 0);
    const qint32 phasing = wireType("Phasing", 1, 0);
    ASSERT_GT(phasing, 0);
    spec(replaced, 1);
    spec(noFit, 2);
    spec(gone, 3);
    // A type that cannot be loaded, right after a withdrawn one: nothing of that one is reused.
    spec(999, 4);
    spec(phasing, 5);
    spec(successor, 6);
    analyse_page_wireSpecs(true);
    // Status 2 gives 2113 when the successor has the size 150, but 1119 when it only has 75 or
    // when there is no successor; status 1 gives 2114. The types at x 4 and x 6, one not loadable
    // and one current, add nothing.
    const std::vector<std::pair<qint32, qint32>> expected
        = { { 2113, 1 }, { 1119, 2 }, { 1119, 3 }, { 2114, 5 } };
    EXPECT_EQ(findings(), expected);
    EXPECT_FALSE(find_wireType(pageWireSpec {}).found);
}

TEST_F(WireChecksTest, WireNamesAreDrawnFromTheirLibrarySymbolOrAsAMarkedPlaceholder)
{
    const qint32 symbol = wireSymbol(160);
    ASSERT_GT(symbol, 0);
    struct Case {
        const char* name;
        qint32 symbol;
        qint32 variant;
        bool offline;
        // Offsets are relative to the name's point (500000, 400000). On a vertical wire the text
        // therefore lands at (480000, 400000), and the stroke runs from (480000, 420000) to
        // (520000, 380000).
        QPoint textAt; // of the number, from the name's point
        qint32 textSize;
        QLine line; // the symbol's stroke, from the name's point
        size_t objects; // owned graphics: the stroke, and the check arrow of an offline name
        QList<int> errors;
    };
    // The placeholder's stroke is half as long in each direction as the symbol's and comes with
    // error 600. A symbol that exists but is of kind 162 is treated just like a missing one.
    const Case cases[] = {
        { "on a vertical wire", symbol, 1, false, { -20000, 0 }, 20000, { -20000, 20000, 20000, -20000 }, 1,
            {} },
        { "on a horizontal wire", symbol, 2, false, { 0, -20000 }, 20000, { -20000, 20000, 20000, -20000 }, 1,
            {} },
        { "offline", symbol, 1, true, { -20000, 0 }, 20000, { -20000, 20000, 20000, -20000 }, 2, {} },
        { "without a symbol", 0, 1, false, { -5000, -5000 }, 20000, { -10000, 10000, 10000, -10000 }, 1,
            { 600 } },
        { "with a symbol of another kind", wireSymbol(162), 1, false, { -5000, -5000 }, 20000,
            { -10000, 10000, 10000, -10000 }, 1, { 600 } },
    };
    const QPoint at(500000, 400000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying both arrays removes the previous case's graphics and texts, so the owner lookup
        // and the counts below see this case alone.
        page().objektNasta = 0;
        page().textNasta = 0;
        pageWire w = wireNameRecord(kPage, at.x(), at.y(), QStringLiteral("101"));
        w.symbol_bibID = c.symbol;
        w.symbol_bibID_ID = c.variant;
        w.offline = c.offline;
        // An arbitrary value that must reappear in x2 of the name's main object.
        w.symbolUndoID = 17;
        const int row = add_pageWire(w);
        ScopedMessageWindows shown;
        analyse_page_wireNames(false);
        EXPECT_EQ(shown.errors, c.errors);
        const int owner = mainObject(160, row);
        ASSERT_GE(owner, 0);
        const objektRecord& main = page().e_gfx[owner];
        EXPECT_EQ(QPoint(main.x1, main.y1), at);
        EXPECT_EQ(main.x2, 17);
        EXPECT_EQ(main.y2, 1);
        const std::vector<textRecord> texts = ownedTexts(owner);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Text[0], QStringLiteral("101"));
        EXPECT_EQ(texts[0].typ, 3);
        EXPECT_EQ(QPoint(texts[0].X1, texts[0].Y1), at + c.textAt);
        EXPECT_EQ(texts[0].Size, c.textSize);
        const std::vector<objektRecord> objects = ownedObjects(owner);
        // The count is asserted before objects[0] is read. The stroke comes first also for an
        // offline name, where the arrow is the second object.
        ASSERT_EQ(objects.size(), c.objects);
        EXPECT_EQ(objects[0].typ, 2);
        EXPECT_EQ(QLine(objects[0].x1, objects[0].y1, objects[0].x2, objects[0].y2), c.line.translated(at));
        w.aktiv = false;
        put_pageWire(row, w);
    }
}

TEST_F(WireChecksTest, SpecificationFieldsShowTheWireType)
{
    // Units are library objects of their own, and the wire type holds their record numbers; the
    // field texts show the names "mm2" and "m" found through them.
    const qint32 unit = addObject(1, newHeader(196, QStringLiteral("mm2")));
    const qint32 metre = addObject(1, newHeader(196, QStringLiteral("m")));
    ASSERT_GT(metre, 0);
    const qint32 type = wireType("H07V-K", 0, 0, 150, unit, metre);
    pageWireSpec s = get_pageWireSpec(spec(type, 1));
    // The length is in tenths, unlike the size in hundredths: 125 is shown as 12.5, followed by
    // the type's length unit.
    s.wireLength = 125;
    s.wireKommentar[0] = QStringLiteral("to the motor");
    const WireTypeInfo found = find_wireType(s);
    ASSERT_TRUE(found.found);
    // The texts of an unknown type in English.
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    WireTypeInfo unknown;
    fill_unknown_wireType(unknown);
    // The unknown type already holds its English texts, so the language settings can be put back
    // before the field texts are compared.
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
    // Without a size and unit, the fields for size (23), unit (27) and both together (31) fall
    // back to the row's text "BK", and field 30 becomes "H07V-K BK".
    WireTypeInfo noUnit = found;
    noUnit.size = 0;
    noUnit.sizeUnit = 0;
    struct Case {
        qint32 element;
        const WireTypeInfo* type;
        QString text;
    };
    // An unknown type has no length unit, so element 10 shows the bare 12.5. Element 12 gives an
    // empty text here.
    const Case cases[] = {
        { 10, &found, shown_decimals(QStringLiteral("12.5m")) },
        { 11, &found, QStringLiteral("to the motor") },
        { 20, &found, QStringLiteral("H07V-K") },
        { 21, &found, QStringLiteral("BK") },
        { 22, &found, QStringLiteral("black") },
        { 23, &found, shown_decimals(QStringLiteral("1.5")) },
        { 26, &found, QStringLiteral("W-150") },
        { 27, &found, QStringLiteral("mm2") },
        { 30, &found, shown_decimals(QStringLiteral("H07V-K 1.5mm2")) },
        { 31, &found, shown_decimals(QStringLiteral("1.5mm2")) },
        { 23, &noUnit, QStringLiteral("BK") },
        { 27, &noUnit, QStringLiteral("BK") },
        { 30, &noUnit, QStringLiteral("H07V-K BK") },
        { 31, &noUnit, QStringLiteral("BK") },
        { 20, &unknown, QStringLiteral("Unknown wire type") },
        { 21, &unknown, QStringLiteral("(unknown)") },
        { 24, &unknown, QStringLiteral("(unknown)") },
        { 10, &unknown, shown_decimals(QStringLiteral("12.5")) },
        { 12, &found, QString() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(wireSpec_field_text(c.element, s, *c.type), c.text) << c.element;
}

TEST_F(WireChecksTest, AWithdrawnWireTypeMovesToItsSuccessorWhenThePageOpens)
{
    const qint32 successor = wireType("New", 0, 0);
    const qint32 otherSize = wireType("Thin", 0, 0, 75);
    struct Case {
        const char* name;
        qint32 type;
        qint32 rowSize; // in the library, against 150 in the specification
        QList<int> errors;
        bool movesToSuccessor;
        qint32 sizeAfter;
    };
    // Only a successor that has the size 150 is taken over. With 75 the specification stays on its
    // old type and error 626 is shown; without a successor the error is 625, and for a type
    // missing from the library 601.
    const Case cases[] = {
        { "withdrawn with a successor of the same size", wireType("Old", 2, successor), 150, {}, true, 150 },
        { "withdrawn, the successor lacks the size", wireType("Older", 2, otherSize), 150, { 626 }, false,
            150 },
        { "withdrawn without a successor", wireType("Gone", 2, 0), 150, { 625 }, false, 150 },
        { "not in the library", 999, 150, { 601 }, false, 150 },
        { "resized in the library", wireType("Grown", 0, 0, 250), 250, {}, false, 250 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = spec(c.type, 10);
        // The project check moves nothing and shows nothing; a size changed in the library is
        // followed in both modes.
        for (const bool log : { true, false }) {
            // The modified flag is reset before each pass, so it tells what that pass alone
            // changed. The logging pass has to run first: after the other one the row would
            // already be on its successor.
            projektChanged(false);
            ScopedMessageWindows shown;
            analyse_page_wireSpecs(log);
            const pageWireSpec after = get_pageWireSpec(row);
            const bool moved = !log && c.movesToSuccessor;
            // In the "Grown" case the logging pass changes 150 to 250 and marks the project
            // modified. The second pass finds 250 on both sides and changes nothing, so the flag
            // stays false.
            const bool resized = log && c.sizeAfter != 150;
            EXPECT_EQ(shown.errors, log ? QList<int>() : c.errors) << log;
            EXPECT_EQ(after.wire_bibID, bibID_make(1, moved ? successor : c.type)) << log;
            EXPECT_EQ(after.info_storlek, c.sizeAfter) << log;
            EXPECT_EQ(doc().modified, moved || resized) << log;
        }
        pageWireSpec s = get_pageWireSpec(row);
        // The specification is taken out and the log emptied, so that neither this row nor the
        // findings of its logging pass reach the next case.
        s.aktiv = false;
        put_pageWireSpec(row, s);
        logg_clear();
    }
}
