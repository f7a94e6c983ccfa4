// Cross references of the open page rebuilt from their library symbol: the partner's address,
// the connection end, and what the check reports, for each kind of damage.
#include "analysis/cross_refs.h"
#include "analysis_page.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace
{

class CrossRefsTest : public AnalysisLibraryLogTest
{
protected:
    // A library cross reference of `kind` pointing down: its connection point at the origin
    // with the partner's address 2 mm to the right, and a line.
    static qint32 librarySymbol(qint32 kind)
    {
        symbolBib_v200 h = newHeader(kind, QStringLiteral("XREF%1").arg(kind));
        const qint32 id = symbibSlot(1).entryCount();
        symbolFil point = element(150, 0, 0);
        point.x2 = 20000;
        point.textH = 20000;
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, { point, element(2, 0, 0) }));
        return addObject(1, h);
    }
    static int crossRef(qint32 kind, qint32 symbol, QPoint at, bool offline = false, int partner = 0)
    {
        crossRefSymbol c;
        c.aktiv = true;
        c.page_Ref = kPage;
        c.typ = kind;
        c.x1 = at.x();
        c.y1 = at.y();
        c.symbolID = QStringLiteral("7");
        c.symbol_bibID = symbol;
        c.symbol_bibID_ID = 1;
        c.offline = offline;
        const int row = add_crossRefSymbol(c);
        c.logicStart = add_pageLogic(logicRecord(row, 120 + kind % 4, 99998, partner));
        put_crossRefSymbol(row, c);
        return row;
    }
};

} // namespace

TEST_F(CrossRefsTest, EachCrossReferenceGetsItsPartnersAddressEndAndFindings)
{
    const QPoint at(300000, 300000);
    struct Case {
        const char* name;
        qint32 kind;
        bool symbolMissing;
        qint32 partnerKind; // 0: no partner
        QPoint at;
        bool offline;
        bool result;
        QList<int> errors;
        std::vector<qint32> codes;
        int ends;
        int referenceTexts;
    };
    const Case cases[] = {
        { "an outgoing one with an incoming partner", 150, false, 154, at, false, true, {}, {}, 1, 1 },
        { "both outgoing", 150, false, 151, at, false, true, {}, { 2103 }, 1, 1 },
        { "without partner", 150, false, 0, at, false, true, {}, { 2100 }, 1, 0 },
        { "offline without partner", 150, false, 0, at, true, true, {}, { 2245 }, 0, 0 },
        { "outside the page frame", 150, false, 154, QPoint(-10000, 5000), false, true, {}, { 2243 }, 1, 1 },
        { "of another kind than its symbol", 151, false, 154, at, false, false, { 605 }, {}, 0, 0 },
        { "its symbol missing", 150, true, 154, at, false, true, { 600 }, {}, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh page and library.
        TearDown();
        SetUp();
        const qint32 symbol = c.symbolMissing ? 999 : librarySymbol(150);
        int partner = 0;
        if (c.partnerKind > 0)
            partner = crossRef(c.partnerKind, symbol, QPoint(800000, 100000));
        const int row = crossRef(c.kind, symbol, c.at, c.offline, partner);
        if (partner > 0) {
            // Only the cross reference under test is on the page.
            crossRefSymbol p = get_crossRefSymbol(partner);
            p.page_Ref = kPage + 1;
            put_crossRefSymbol(partner, p);
        }
        ScopedMessageWindows shown;
        page().objektNasta = 0;
        page().textNasta = 0;
        page().connEndNasta = 1;
        EXPECT_EQ(analyse_page_crossRefs(true), c.result);
        EXPECT_EQ(shown.errors, c.errors);
        EXPECT_EQ(loggedCodes(), c.codes);
        EXPECT_EQ(page().connEndNasta - 1, c.ends);
        if (c.ends > 0) {
            const connEndRecord& end = page().e_conn[1];
            EXPECT_EQ(end.logicRef, get_crossRefSymbol(row).logicStart);
            EXPECT_EQ(QPoint(end.x, end.y), c.at);
            EXPECT_EQ(end.direction, u'x');
        }
        int referenceTexts = 0;
        for (int t = 0; t < page().textNasta; ++t) {
            const textRecord& text = page().e_txt[t];
            if (text.typ == 12) {
                ++referenceTexts;
                EXPECT_EQ(QPoint(text.refX, text.refY), QPoint(800000, 100000));
                EXPECT_EQ(QPoint(text.X1, text.Y1), c.at + QPoint(20000, 0));
            }
        }
        EXPECT_EQ(referenceTexts, c.referenceTexts);
        // Every text made for it names the cross reference's own row and main object.
        for (int t = 0; t < page().textNasta; ++t) {
            EXPECT_EQ(page().e_txt[t].FilID, row);
            EXPECT_EQ(page().e_txt[t].RefID, 0);
        }
        // The main object owns itself and names the row; a placeholder shows variant 1.
        const objektRecord& main = page().e_gfx[0];
        EXPECT_EQ(main.typ, c.kind);
        EXPECT_EQ(main.filID, row);
        EXPECT_EQ(main.refID, 0);
        EXPECT_EQ(main.x2, 1);
        EXPECT_EQ(main.move, !c.result);
        logg_clear();
    }
}
