// The project check's findings about wire names and wire specifications: each damaged name or
// specification of the open page with the finding it logs, and none without logging.
#include "analysis/check_log.h"
#include "analysis/wire_checks.h"
#include "analysis_page.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "model/bib_id.h"

#include <gtest/gtest.h>

namespace
{

class WireChecksTest : public AnalysisLibraryLogTest
{
protected:
    // A wire type of library 1 with one row of size 150 (hundredths) in unit 1.
    static qint32 wireType(const char* name, qint32 status, qint32 alternative, qint32 rowSize = 150)
    {
        symbibTypeObject t;
        t.typ = symbibTyp_wireType;
        t.name = QString::fromLatin1(name);
        t.status = status;
        t.alternative = alternative;
        wireRowRecord row;
        row.c0_rowId = 1;
        row.c1_x100 = rowSize;
        row.c2_unit = 1;
        t.wireRows.push_back(row);
        t.highestRow = 1;
        return symbib_type_object_store(1, 0, t, false, fixedNow());
    }

    static void spec(qint32 typeRecord, int x)
    {
        pageWireSpec s;
        s.aktiv = true;
        s.typ = 162;
        s.page_Ref = kPage;
        s.x1 = x;
        s.y1 = 100000;
        s.wire_bibID = bibID_make(1, typeRecord);
        s.info_storlek = 150;
        s.info_storlek_enhet = 1;
        add_pageWireSpec(s);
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
        analyse_page_wireNames(false);
        EXPECT_TRUE(logg_findings().empty());
        analyse_page_wireNames(true);
        std::vector<qint32> codes;
        for (const CheckFinding& f : logg_findings())
            codes.push_back(f.code);
        EXPECT_EQ(codes, c.codes) << c.number.toStdString();
        w.aktiv = false;
        put_pageWire(row, w);
    }
}

TEST_F(WireChecksTest, WithdrawnWireTypesAreReportedAndAnUnloadableOneIsNot)
{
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
    const std::vector<std::pair<qint32, qint32>> expected
        = { { 2113, 1 }, { 1119, 2 }, { 1119, 3 }, { 2114, 5 } };
    EXPECT_EQ(findings(), expected);
    EXPECT_FALSE(find_wireType(pageWireSpec {}).found);
}
