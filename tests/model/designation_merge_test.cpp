// Tests of merging and storing designations: references move to the lowest row of a name,
// and a merge that would make two objects collide changes nothing at all.
#include "model/column_store.h"
#include "model/designation_lookups.h"
#include "model/designation_merge.h"
#include "model/library_slot_access.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace
{

class DesignationMergeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().projectSetting = {};
        add_instSummary({ true, "A1", { "first" }, "g1" }); // 1
        add_instSummary({ true, "A2", { "second" }, "g2" }); // 2
        add_instSummary({ true, "A3", { "third" }, "g3" }); // 3
        add_locSummary({ true, "L1", {}, {} }); // 1
        add_funcSummary({ true, "F1", {}, {} }); // 1
        add_funcSummary({ true, "F2", {}, {} }); // 2
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().projectSetting = {};
    }

    static int addPage(qint32 inst, qint32 func, qint32 number)
    {
        pageSummary p;
        p.aktiv = true;
        p.inst_Ref = inst;
        p.loc_Ref = 1;
        p.func_Ref = func;
        p.sidnummer = number;
        p.typ = 1;
        return add_pageSummary(p);
    }
    static int addSymbol(qint32 inst, const QString& id)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.inst_Ref = inst;
        s.loc_Ref = 1;
        s.symbolID = id;
        s.typ = 140;
        return add_pageSymbol_Memory(s);
    }
    static int addCable(qint32 inst, const QString& id)
    {
        daraCable c;
        c.aktiv = true;
        c.inst_Ref = inst;
        c.loc_Ref = 1;
        c.symbolID = id;
        return add_daraCable(c);
    }
};

// Moving installation 3 into 2 moves the references of every kind of object, frees row 3 and
// keeps row 2's stored texts.
TEST_F(DesignationMergeTest, MovesEveryReferenceAndFreesTheRow)
{
    ScopedMessageWindows messages;
    const int page = addPage(3, 1, 1);
    const int coil = addSymbol(3, "K1");
    const int contact = addSymbol(3, "K1"); // the same device on another page
    const int cable = addCable(3, "W1");
    crossRefSymbol cross;
    cross.aktiv = true;
    cross.inst_Ref_not_used = 3;
    const int crossRow = add_crossRefSymbol(cross);
    cross.offline = true;
    const int offlineCross = add_crossRefSymbol(cross);

    ASSERT_TRUE(merge_designation(DesignationKind::Installation, 3, 2));

    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_EQ(get_pageSummary(page).inst_Ref, 2);
    EXPECT_EQ(get_pageSymbol_Memory(coil).inst_Ref, 2);
    EXPECT_EQ(get_pageSymbol_Memory(contact).inst_Ref, 2);
    EXPECT_EQ(get_daraCable(cable).inst_Ref, 2);
    EXPECT_EQ(get_crossRefSymbol(crossRow).inst_Ref_not_used, 2);
    EXPECT_EQ(get_crossRefSymbol(offlineCross).inst_Ref_not_used, 3); // offline keeps its reference
    EXPECT_FALSE(get_instSummary(3).aktiv);
    EXPECT_TRUE(get_instSummary(3).guid.isEmpty());
    EXPECT_EQ(get_instSummary(2), (instSummary { true, "A2", { "second" }, "g2" }));
    EXPECT_TRUE(doc().modified);
}

// One colliding object refuses the whole merge: no reference moves (not even those checked
// before the collision), the row stays, and the collision is reported once.
TEST_F(DesignationMergeTest, RefusedMergeLeavesEverythingAsItWas)
{
    struct Case {
        const char* name;
        qint32 pageNumber; // installation 2 holds page 7
        const char* symbolID; // installation 2 holds symbol K9
        const char* cableID; // installation 2 holds the placed cable W9
        int error;
    };
    const Case cases[] = {
        { "page number", 7, "K1", "W1", 360 },
        { "symbol", 1, "K9", "W1", 363 },
        { "placed cable", 1, "K1", "W9", 365 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        addPage(2, 1, 7);
        addSymbol(2, "K9");
        pageKabelPart part;
        part.aktiv = true;
        part.core = 1;
        part.cable_Ref = addCable(2, "W9");
        add_pageKabelPart(part);
        crossRefSymbol cross;
        cross.aktiv = true;
        cross.inst_Ref_not_used = 3;
        const int crossRow = add_crossRefSymbol(cross);
        const int page = addPage(3, 1, c.pageNumber);
        const int symbol = addSymbol(3, c.symbolID);
        const int cable = addCable(3, c.cableID);
        doc().modified = false;
        ScopedMessageWindows messages;

        EXPECT_FALSE(merge_designation(DesignationKind::Installation, 3, 2));

        EXPECT_EQ(messages.errors, QList<int>({ c.error }));
        EXPECT_EQ(get_crossRefSymbol(crossRow).inst_Ref_not_used, 3);
        EXPECT_EQ(get_daraCable(cable).inst_Ref, 3);
        EXPECT_EQ(get_pageSummary(page).inst_Ref, 3);
        EXPECT_EQ(get_pageSymbol_Memory(symbol).inst_Ref, 3);
        EXPECT_EQ(get_instSummary(3), (instSummary { true, "A3", { "third" }, "g3" }));
        EXPECT_FALSE(doc().modified);
    }
}

// Wire names move with every name of their designation, offline ones stay; a wire number the
// target already uses refuses the merge with error 368.
TEST_F(DesignationMergeTest, WireNamesMoveTogetherOrCollide)
{
    const auto addWire = [](qint32 inst, const QString& number, bool offline) {
        pageWire w;
        w.aktiv = true;
        w.inst_Ref = inst;
        w.loc_Ref = 1;
        w.wireNumber = number;
        w.offline = offline;
        return add_pageWire(w);
    };
    {
        ScopedMessageWindows messages;
        const int first = addWire(3, "W1", false);
        const int second = addWire(3, "W1", false);
        const int offline = addWire(3, "W1", true);
        ASSERT_TRUE(merge_designation(DesignationKind::Installation, 3, 2));
        EXPECT_TRUE(messages.errors.isEmpty());
        for (int row : { first, second }) {
            EXPECT_EQ(get_pageWire(row).inst_Ref, 2);
            EXPECT_EQ(get_pageWire(row).loc_Ref, 1);
            EXPECT_EQ(get_pageWire(row).wireNumber, QStringLiteral("W1"));
        }
        EXPECT_EQ(get_pageWire(offline).inst_Ref, 3);
    }
    SetUp();
    ScopedMessageWindows messages;
    addWire(2, "W5", false);
    const int clash = addWire(3, "W5", false);
    EXPECT_FALSE(merge_designation(DesignationKind::Installation, 3, 2));
    EXPECT_EQ(messages.errors, QList<int>({ 368 }));
    EXPECT_EQ(get_pageWire(clash).inst_Ref, 3);
}

// An unplaced cable that already has the target designation gives way to the merged cable.
TEST_F(DesignationMergeTest, UnplacedCableOfTheTargetGivesWay)
{
    ScopedMessageWindows messages;
    const int unplaced = addCable(2, "W1");
    const int merged = addCable(3, "W1");
    ASSERT_TRUE(merge_designation(DesignationKind::Installation, 3, 2));
    EXPECT_FALSE(get_daraCable(unplaced).aktiv);
    EXPECT_EQ(get_daraCable(merged).inst_Ref, 2);
}

// Functions move only the pages' function references.
TEST_F(DesignationMergeTest, FunctionMergeMovesPages)
{
    ScopedMessageWindows messages;
    const int page = addPage(1, 2, 4);
    ASSERT_TRUE(merge_designation(DesignationKind::Function, 2, 1));
    EXPECT_EQ(get_pageSummary(page).func_Ref, 1);
    EXPECT_FALSE(get_funcSummary(2).aktiv);
}

// Three rows of one name merge into the lowest; when one merge is refused, that row and the
// target keep their stored texts while the other row still merges.
TEST_F(DesignationMergeTest, StoringRowsMergesEqualNamesIntoTheLowest)
{
    ScopedMessageWindows messages;
    add_instSummary({ true, "A4", {}, {} }); // 4
    addPage(2, 1, 5);
    const int blocked = addPage(3, 1, 5); // would collide with the page of installation 2
    const int moved = addPage(4, 1, 6);
    std::vector<DesignationEditRow> rows = designation_edit_rows(DesignationKind::Installation);
    ASSERT_EQ(rows.size(), 4u);
    rows[1].name = "X"; // 2
    rows[1].description = " new ";
    rows[2].name = "X"; // 3
    rows[3].name = "X"; // 4
    designation_set_merge_targets(rows);
    EXPECT_EQ(rows[0].target, 1);
    EXPECT_EQ(rows[3].target, 2);

    EXPECT_TRUE(designation_store_rows(DesignationKind::Installation, rows));

    EXPECT_EQ(messages.errors, QList<int>({ 360 }));
    EXPECT_EQ(get_pageSummary(blocked).inst_Ref, 3);
    EXPECT_EQ(get_pageSummary(moved).inst_Ref, 2);
    EXPECT_EQ(get_instSummary_name(2), "A2");
    EXPECT_EQ(get_instSummary(2).beskrivning1[0], "second");
    EXPECT_EQ(get_instSummary_name(3), "A3");
    EXPECT_FALSE(get_instSummary(4).aktiv);
}

TEST_F(DesignationMergeTest, NamesCompareExactlyAndUsedRowsComeFromReferences)
{
    std::vector<DesignationEditRow> rows = { { 1, 0, "a", {} }, { 2, 0, "A", {} }, { 3, 0, "a", {} } };
    designation_set_merge_targets(rows);
    EXPECT_EQ(rows[0].target, 1);
    EXPECT_EQ(rows[1].target, 2);
    EXPECT_EQ(rows[2].target, 1);

    addPage(1, 2, 1);
    addSymbol(3, "K1");
    EXPECT_EQ(designation_used_rows(DesignationKind::Installation), (std::set<int> { 1, 3 }));
    EXPECT_EQ(designation_used_rows(DesignationKind::Function), (std::set<int> { 2 }));
    EXPECT_EQ(designation_names(DesignationKind::Installation), QStringList({ "A1", "A2", "A3" }));
}

} // namespace
