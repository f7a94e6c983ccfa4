// DIN rails and cable ducts: their groups from the library definitions, their records after a
// placing click, a stretch and a properties change, the page-open passes with their withdrawn
// definitions, and the comparison's answers.
#include "layout/layout_compare.h"
#include "layout/layout_page_fixture.h"
#include "layout/rails_ducts.h"
#include "model/check_log.h"
#include "model/store_rows.h"
#include "model/undo_list.h"

#include <gtest/gtest.h>

namespace
{

// Ten thousand units make a millimetre, here and in the other sizes and positions of these tests.
constexpr qint32 kWidth = 350000; // 35 mm
constexpr qint32 kLength = 2000000; // 200 mm

// The helpers make library definitions, put rows straight into the rail and duct stores, and build
// object groups on the open page. Tests then go either way between the two: the page-open passes
// turn rows into groups, and the store functions turn groups back into rows. A group starts with
// its outline, and the entries after it carry the values that a stored row needs, so the tests
// address them as outline + 1 and outline + 2.
class RailDuctTest : public LayoutPageTest
{
public:
    // A rail definition of library 1 with the given line offsets (up to six).
    static qint32 railDefinition(
        std::initializer_list<qint32> offsets, qint32 status = 0, qint32 alternative = 0)
    {
        symbolBib_v200 h = newHeader(symbibTyp_dinRail, QStringLiteral("TS35"));
        // The library keeps a rail's length, width and line offsets in its eight values.
        h.start_E1[1] = kLength;
        h.start_E1[2] = kWidth;
        // Offsets follow the length and width, so the first goes to index 3 and a sixth to index
        // 8, the last of the eight values. The caller must not pass more than six.
        size_t k = 3;
        for (qint32 offset : offsets)
            h.start_E1[k++] = offset;
        h.status = status;
        // The alternative is a record number within the library, not a combined library number.
        h.alternativ = alternative;
        return bibID_make(1, addObject(1, h));
    }
    // A duct definition 60 mm wide, 80 mm high, with 5 mm label text.
    static qint32 ductDefinition(qint32 status = 0, qint32 alternative = 0)
    {
        symbolBib_v200 h = newHeader(symbibTyp_cableDuct, QStringLiteral("D60"));
        h.start_E1[1] = kLength;
        h.start_E1[2] = 800000; // height
        // The width of a duct is in this field and the label text size in info_symID; a rail has
        // its width in start_E1[2] instead.
        h.edit_gridSetting = 600000;
        h.info_symID = 50000;
        h.status = status;
        h.alternativ = alternative;
        return bibID_make(1, addObject(1, h));
    }
    // Writes the row directly rather than through store_skena, so tests of the page-open pass and
    // the comparison do not depend on the placing code.
    static int placedRail(qint32 bibID, qint32 x = 100000, qint32 y = 200000, qint32 rotation = 0)
    {
        // Row 0 is no placed rail. It must exist before the first real one, which then gets row 1.
        if (familyRowCount<pageSkena>() == 0)
            add_pageSkena(pageSkena {});
        pageSkena r;
        r.aktiv = true;
        r.typ = 210;
        r.page_Ref = kLayoutPage;
        r.value1 = bibID;
        r.x1 = x;
        r.y1 = y;
        r.value2 = kLength;
        r.value3 = rotation;
        return add_pageSkena(r);
    }
    static int placedDuct(qint32 bibID, qint32 rotation = 0)
    {
        if (familyRowCount<pageKanal>() == 0)
            add_pageKanal(pageKanal {});
        pageKanal r;
        r.aktiv = true;
        r.typ = 217;
        r.page_Ref = kLayoutPage;
        r.value1 = bibID;
        r.x1 = 500000;
        r.y1 = 600000;
        r.langd = kLength;
        r.rotation = rotation;
        // The duct's look and its text's look differ, so a mix-up of the two shows in the tests.
        r.kanalUtseende = 1;
        r.textUtseende = 3;
        return add_pageKanal(r);
    }
    static OpenPageState& page() { return doc().openPage; }
    // Builds at the page's end and makes the group the page's.
    static int build(const std::function<bool()>& draw)
    {
        // A draw function adds its entries from objektInserted on. Starting that at objektNasta
        // puts the new group right after the page's objects, and moving objektNasta afterwards
        // takes the group in. When the draw refuses, the page's end stays where it was and the
        // result is -1.
        OpenPageState& p = page();
        p.objektInserted = p.objektNasta;
        const int first = p.objektInserted;
        if (!draw())
            return -1;
        p.objektNasta = p.objektInserted;
        return first;
    }
};

} // namespace

TEST_F(RailDuctTest, ARailHasItsCornerAndLinesByRotation)
{
    // The offset 0 between two real ones checks that it is skipped without ending the list, so
    // three offsets give two lines.
    const qint32 rail = railDefinition({ 50000, 0, 300000 });
    struct Case {
        qint32 rotation;
        QPoint corner;
        QPoint lineFrom, lineTo; // the first line, 5 mm from the origin edge
    };
    const qint32 x = 100000, y = 200000, L = kLength, W = kWidth, p = 50000;
    // Turning swaps length and width and changes their signs. At 0 the far corner is (100000 +
    // 2000000, 200000 + 350000) = (2100000, 550000); at 90 it is (100000 + 350000, 200000 -
    // 2000000) = (450000, -1800000).
    const Case cases[] = {
        { 0, { x + L, y + W }, { x, y + p }, { x + L, y + p } },
        { 90, { x + W, y - L }, { x + p, y }, { x + p, y - L } },
        { 180, { x - L, y - W }, { x, y - p }, { x - L, y - p } },
        { 270, { x - W, y + L }, { x - p, y }, { x - p, y + L } },
    };
    for (const Case& c : cases) {
        openLayoutPage();
        const int outline = build([&] { return draw_skena(false, x, y, rail, 7, c.rotation, L); });
        ASSERT_GE(outline, 0) << c.rotation;
        const OpenPageState& pg = page();
        // Outline, data entry and the two lines of positive offset.
        EXPECT_EQ(pg.objektNasta - outline, 4) << c.rotation;
        const objektRecord& o = pg.e_gfx[outline];
        EXPECT_EQ(o.typ, 211);
        EXPECT_TRUE(o.aktiv && o.lock);
        // The outline refers to itself by its index on the page, and filID carries the row number
        // passed to the draw, here 7.
        EXPECT_EQ(o.refID, outline);
        EXPECT_EQ(o.filID, 7);
        EXPECT_EQ(QPoint(o.x2, o.y2), c.corner) << c.rotation;
        // The entry after the outline is not a drawn shape: it carries length, width and rotation,
        // so that the rail can be stored from its group.
        const objektRecord& data = pg.e_gfx[outline + 1];
        EXPECT_EQ(data.typ, 0);
        EXPECT_EQ(data.x1, L);
        EXPECT_EQ(data.y1, W);
        EXPECT_EQ(data.x2, c.rotation);
        const objektRecord& line = pg.e_gfx[outline + 2];
        EXPECT_EQ(line.typ, 212);
        EXPECT_EQ(QPoint(line.x1, line.y1), c.lineFrom) << c.rotation;
        EXPECT_EQ(QPoint(line.x2, line.y2), c.lineTo) << c.rotation;
    }
}

TEST_F(RailDuctTest, ARailWithoutLinesIsTwoEntriesAndAGhostIsInactiveWithItsDefinition)
{
    const qint32 bare = railDefinition({});
    const int outline = build([&] { return draw_skena(false, 0, 0, bare, 3, 0, kLength); });
    EXPECT_EQ(page().objektNasta - outline, 2);

    const qint32 rail = railDefinition({ 50000 });
    const int ghost = build([&] { return draw_skena(true, 0, 0, rail, 0, 0, kLength); });
    const objektRecord& o = page().e_gfx[ghost];
    // A ghost uses other kinds than a placed rail: 213 instead of 211 for the outline and 2
    // instead of 212 for a line.
    EXPECT_EQ(o.typ, 213);
    EXPECT_FALSE(o.aktiv);
    // A rail not yet placed has no row, so filID holds the definition instead. Storing the ghost
    // takes the rail's definition from here.
    EXPECT_EQ(o.filID, rail);
    EXPECT_EQ(page().e_gfx[ghost + 2].typ, 2);
    EXPECT_FALSE(page().e_gfx[ghost + 2].aktiv);
}

TEST_F(RailDuctTest, ANumberThatNamesNoRailOrDuctBuildsNothing)
{
    const qint32 duct = ductDefinition();
    const qint32 rail = railDefinition({});
    const int before = page().objektNasta;
    page().objektInserted = before;
    // Each draw function takes just its own kind: a duct's number is refused as a rail here, and a
    // rail's number as a duct below.
    EXPECT_FALSE(draw_skena(false, 0, 0, duct, 1, 0, kLength));
    EXPECT_FALSE(draw_skena(false, 0, 0, bibID_make(1, 1), 1, 0, kLength)); // record below 2
    // The record number is that of a real rail, so the refusal is due to library 11 alone.
    EXPECT_FALSE(draw_skena(false, 0, 0, bibID_make(11, bibID_get_record(rail)), 1, 0, kLength));
    EXPECT_FALSE(draw_kabelkanal(false, 0, 0, rail, 1, 0, kLength, 1, 1));
    // A refused draw must add no entry, not even an outline, or the next group would start behind
    // leftovers.
    EXPECT_EQ(page().objektInserted, before);
}

TEST_F(RailDuctTest, APlacedRailIsStoredWithItsLengthAndReopensAsItWas)
{
    const qint32 rail = railDefinition({ 50000, 300000 });
    // The length differs from the definition's 2000000, so the stored row shows whether it took
    // the ghost's own length.
    const int ghost = build([&] { return draw_skena(true, 0, 0, rail, 0, 90, 1234500); });
    // The placing click moves the ghost's corners to the click point.
    objektRecord& o = page().e_gfx[ghost];
    // Both corners move by the same amount, which keeps the rail's size and direction.
    o.x1 += 400000;
    o.x2 += 400000;
    o.y1 += 900000;
    o.y2 += 900000;
    const int row = store_skena(ghost, 0, 0);
    ASSERT_GT(row, 0);
    const pageSkena r = get_pageSkena(row);
    EXPECT_TRUE(r.aktiv);
    EXPECT_EQ(r.typ, 210);
    EXPECT_EQ(r.page_Ref, kLayoutPage);
    EXPECT_EQ(r.value1, rail);
    EXPECT_EQ(QPoint(r.x1, r.y1), QPoint(400000, 900000));
    EXPECT_EQ(r.value2, 1234500);
    EXPECT_EQ(r.value3, 90);
    EXPECT_EQ(r.undoID, 1);
    // Row 0 shows the same undo number as the rail just stored, so it takes part in the numbering
    // although it is no rail.
    EXPECT_EQ(get_pageSkena(0).undoID, 1);

    openLayoutPage();
    EXPECT_TRUE(check_page_skena(false));
    // Outline, data entry and two lines. The ghost is gone because the page was opened anew, and
    // this group comes from the stored row.
    ASSERT_EQ(page().objektNasta, 4);
    EXPECT_EQ(page().e_gfx[0].filID, row);
    // At 90 degrees the width runs along x and the length goes against y: 400000 + 350000 = 750000
    // and 900000 - 1234500 = -334500.
    EXPECT_EQ(QPoint(page().e_gfx[0].x2, page().e_gfx[0].y2), QPoint(400000 + kWidth, 900000 - 1234500));

    // A stretch along the rail keeps the new length.
    page().e_gfx[1].x1 = 1500000;
    page().e_gfx[0].x1 = 410000;
    // Takes the outline's index. The row is found through the outline's filID, the length is read
    // from the data entry and the position from the outline, so both entries must be up to date
    // before the call.
    store_moved_skena(0);
    EXPECT_EQ(get_pageSkena(row).value2, 1500000);
    EXPECT_EQ(get_pageSkena(row).x1, 410000);
}

TEST_F(RailDuctTest, ADuctKeepsItsLooksLengthAndLabelSizes)
{
    const qint32 duct = ductDefinition();
    const int row = placedDuct(duct, 270);
    EXPECT_TRUE(check_page_kabelkanal(false));
    ASSERT_EQ(page().objektNasta, 3);
    const objektRecord& o = page().e_gfx[0];
    EXPECT_EQ(o.typ, 217);
    EXPECT_EQ(o.filID, row);
    // At 270 degrees the width goes against x and the length along y, giving (-100000, 2600000).
    EXPECT_EQ(QPoint(o.x2, o.y2), QPoint(500000 - 600000, 600000 + kLength));
    // The second entry holds what the outline cannot: the rotation in filID, the two looks in x1
    // and y1, the height in x2 and the label text size in y2.
    const objektRecord& look = page().e_gfx[1];
    EXPECT_EQ(look.refID, -1);
    EXPECT_EQ(look.typ, 0);
    EXPECT_EQ(look.filID, 270);
    EXPECT_EQ(look.x1, 1);
    EXPECT_EQ(look.y1, 3);
    EXPECT_EQ(look.x2, 800000);
    EXPECT_EQ(look.y2, 50000);
    const objektRecord& size = page().e_gfx[2];
    // Zero here means that no question about the definition is pending. Width and length follow in
    // y1 and x2.
    EXPECT_EQ(size.x1, 0);
    EXPECT_EQ(size.y1, 600000);
    EXPECT_EQ(size.x2, kLength);

    // A pasted copy (row 0) is stored from its objects as the same duct with a new identity.
    const int copy
        = build([&] { return draw_kabelkanal(false, 500000, 600000, duct, 0, 270, kLength, 1, 3); });
    // With true, position and looks come from the objects themselves. The placing call with false
    // gets the click point and the looks as arguments.
    const int pasted = store_kabelkanal(true, copy, 0, 0);
    ASSERT_GT(pasted, row);
    pageKanal expected = get_pageKanal(row);
    // The undo number is the one field allowed to differ. Taking it over lets the comparison cover
    // the whole record.
    expected.undoID = get_pageKanal(pasted).undoID;
    EXPECT_EQ(get_pageKanal(pasted), expected);
}

TEST_F(RailDuctTest, APlacedDuctTakesTheClickAndTheDialogsLooks)
{
    const qint32 duct = ductDefinition();
    // build is not used here, because it would make the ghost part of the page instead of leaving
    // it beyond objektNasta.
    page().objektInserted = page().objektNasta;
    ASSERT_TRUE(draw_kabelkanal(true, 0, 0, duct, 0, 0, 3000000, 1, 1));
    // The ghost waits just beyond the page's objects for the click.
    EXPECT_EQ(page().objektInserted, page().objektNasta);
    EXPECT_FALSE(page().e_gfx[page().objektNasta].aktiv);
    // The looks 4 and 2 differ from the ghost's 1 and 1, so the row shows that the arguments win,
    // while the length 3000000 still comes from the ghost.
    const int row = store_kabelkanal(false, page().objektNasta, 0, 0, QPoint(70000, 80000), 4, 2);
    ASSERT_GT(row, 0);
    const pageKanal r = get_pageKanal(row);
    EXPECT_EQ(r.value1, duct);
    EXPECT_EQ(QPoint(r.x1, r.y1), QPoint(70000, 80000));
    EXPECT_EQ(r.langd, 3000000);
    EXPECT_EQ(r.kanalUtseende, 4);
    EXPECT_EQ(r.textUtseende, 2);
}

TEST_F(RailDuctTest, ADeletedRowIsFreeForTheNextPlacement)
{
    const qint32 rail = railDefinition({});
    const int first = placedRail(rail);
    placedRail(rail);
    // The answer 0 means that no row is free, which works because row 0 is not used for a rail.
    EXPECT_EQ(next_free_pageSkena(), 0);
    delete_skena(first);
    // Deleting empties the row in place. The second rail keeps its row number, and the gap can be
    // used again.
    EXPECT_EQ(get_pageSkena(first), pageSkena {});
    EXPECT_EQ(next_free_pageSkena(), first);
    const int ghost = build([&] { return draw_skena(true, 0, 0, rail, 0, 0, kLength); });
    EXPECT_EQ(store_skena(ghost, 0, 0), first);
}

TEST_F(RailDuctTest, TheDefinitionsStatusGivesAQuestionOrACheckLogFinding)
{
    struct Case {
        qint32 status, alternative;
        bool checkMode;
        // On opening this is the number of the pending question, and in check mode the code of the
        // finding. The two modes share the columns.
        qint32 railResult, ductResult; // pending question or finding; 0 none
    };
    // On opening, a status of 1 or 2 with an alternative asks 30 or 32, and status 2 without one
    // asks 29 or 31. Status 1 alone asks nothing but is still a finding in check mode. With status
    // 0 an alternative has no effect.
    const Case cases[] = {
        { 2, 0, false, 29, 31 },
        { 1, 5, false, 30, 32 },
        { 2, 5, false, 30, 32 },
        { 1, 0, false, 0, 0 },
        { 0, 0, false, 0, 0 },
        { 1, 0, true, 2120, 2121 },
        { 1, 5, true, 3110, 3111 },
        { 2, 5, true, 1140, 1141 },
        { 0, 5, true, 0, 0 },
    };
    for (const Case& c : cases) {
        clear_project_lists();
        add_project_header_rows(20123456);
        add_pageSummary(pageSummary {});
        const int rail = placedRail(railDefinition({ 50000 }, c.status, c.alternative));
        const int duct = placedDuct(ductDefinition(c.status, c.alternative));
        (void)rail;
        (void)duct;
        openLayoutPage();
        logg_clear();
        const bool railAgrees = check_page_skena(c.checkMode);
        // The duct's group is built behind the rail's, so the page's end between the two passes is
        // the index of the duct's outline.
        const int ductOutline = page().objektNasta;
        const bool ductAgrees = check_page_kabelkanal(c.checkMode);
        const QString label = QStringLiteral("status %1 alternative %2 check %3")
                                  .arg(c.status)
                                  .arg(c.alternative)
                                  .arg(c.checkMode);
        if (c.checkMode) {
            // In check mode the passes report through the log and answer true even when they find
            // something.
            EXPECT_TRUE(railAgrees && ductAgrees) << label.toStdString();
            std::vector<qint32> codes;
            for (const auto& f : logg_findings())
                codes.push_back(f.code);
            // Expected codes stand in the order of the passes, rail before duct, and a 0 is left
            // out because it means no finding.
            std::vector<qint32> expected;
            for (qint32 code : { c.railResult, c.ductResult })
                if (code != 0)
                    expected.push_back(code);
            EXPECT_EQ(codes, expected) << label.toStdString();
        } else {
            EXPECT_EQ(railAgrees, c.railResult == 0) << label.toStdString();
            EXPECT_EQ(ductAgrees, c.ductResult == 0) << label.toStdString();
            // A rail keeps its pending question in y2 of its data entry, a duct in x1 of its third
            // entry. The comparison reads them later, so opening the page asks nothing yet.
            EXPECT_EQ(page().e_gfx[1].y2, c.railResult) << label.toStdString();
            EXPECT_EQ(page().e_gfx[ductOutline + 2].x1, c.ductResult) << label.toStdString();
            EXPECT_TRUE(logg_findings().empty());
        }
    }
    // The log outlives the loop, so the last case's findings are removed before another test reads
    // it.
    logg_clear();
}

TEST_F(RailDuctTest, AMissingDefinitionBuildsNothingAndAsksNothing)
{
    // A rail whose number names a layout symbol, and a duct in a library slot not loaded.
    placedRail(symbolA);
    placedDuct(bibID_make(4, 7));
    // True means that nothing is waiting for an answer, not that the row could be drawn: the page
    // stays empty below.
    EXPECT_TRUE(check_page_skena(false));
    EXPECT_TRUE(check_page_kabelkanal(false));
    EXPECT_EQ(page().objektNasta, 0);
}

TEST_F(RailDuctTest, TheComparisonTakesTheAlternativeOrDeletes)
{
    const qint32 replacement = railDefinition({ 50000 });
    // The replacement has to be added first, since the withdrawn definition names it by record
    // number.
    const qint32 old = railDefinition({ 50000 }, 1, bibID_get_record(replacement));
    const int kept = placedRail(old);
    const int deleted = placedRail(railDefinition({}, 2));
    int asked = 0;
    // Answer 1 to the first question takes the alternative, and answer 3 to any later one deletes
    // the rail.
    messages.onQuestion = [&](const QuestionWindowContent&) { return ++asked == 1 ? 1 : 3; };
    openLayoutPage();
    // False tells that questions are pending. The pass has to run before the comparison, as it
    // leaves the questions in the rails' groups.
    EXPECT_FALSE(check_page_skena(false));
    EXPECT_TRUE(update_layout_objects_from_library());
    // Rails are asked about in row order: 30 for the first, which has an alternative, then 29 for
    // the second, which has none.
    EXPECT_EQ(messages.questions, (QList<int> { 30, 29 }));
    const pageSkena r = get_pageSkena(kept);
    EXPECT_EQ(r.value1, replacement);
    EXPECT_EQ(QPoint(r.x1, r.y1), QPoint(100000, 200000));
    EXPECT_EQ(r.value2, kLength);
    EXPECT_FALSE(get_pageSkena(deleted).aktiv);
    // The reload finds nothing more to ask.
    openLayoutPage();
    EXPECT_TRUE(check_page_skena(false));
    // Just the kept rail is left, with outline, data entry and the replacement's one line.
    EXPECT_EQ(page().objektNasta, 3);
}

TEST_F(RailDuctTest, APropertiesChangeIsOneUndoStepAndAnUnchangedDuctWritesNothing)
{
    const qint32 duct = ductDefinition();
    const int row = placedDuct(duct);
    // Puts the duct's group on the page, so that the properties change has an old group to
    // replace.
    check_page_kabelkanal(false);
    const pageKanal before = get_pageKanal(row);
    // The values stand in the order definition, rotation, length, duct look, text look.
    RailDuctChoice same { before.value1, before.rotation, before.langd, before.kanalUtseende,
        before.textUtseende };
    const size_t undoBefore = undoList().size();
    // The same values must give false and leave both the row and the undo list alone, so that
    // confirming without a change adds no step to undo.
    EXPECT_FALSE(apply_kabelkanal_properties(true, row, same));
    EXPECT_EQ(get_pageKanal(row), before);
    EXPECT_EQ(undoList().size(), undoBefore);

    RailDuctChoice longer = same;
    longer.length = 2500000;
    longer.rotation = 90;
    EXPECT_TRUE(apply_kabelkanal_properties(true, row, longer));
    EXPECT_EQ(get_pageKanal(row).langd, 2500000);
    EXPECT_GT(undoList().size(), undoBefore);
    // The old group is gone and the new one is on the page, selected.
    int active = 0;
    // Entries of the old group may still be in the list but inactive, so the loop looks at active
    // outlines of kind 217 and expects exactly one.
    for (int i = 0; i < page().objektNasta; ++i)
        if (page().e_gfx[i].aktiv && page().e_gfx[i].typ == 217) {
            ++active;
            EXPECT_TRUE(page().e_gfx[i].selekt);
            // At the new rotation of 90 degrees the length goes against y: 600000 - 2500000 =
            // -1900000. This shows that the new group was built from both changed values.
            EXPECT_EQ(page().e_gfx[i].y2, 600000 - 2500000);
        }
    EXPECT_EQ(active, 1);
}
