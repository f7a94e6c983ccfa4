// The undo list: its header after a reset, and rows appended, overwritten and read by index.
#include "model/project_document.h"
#include "model/copy_buffer_a.h"
#include "model/undo_list.h"

#include <gtest/gtest.h>

// Checks, through global state, that a reset replaces whatever the undo list held with a single
// header row, and that rows are then appended with index -1 or overwritten by their own index.
// Since that state outlives a test, each test sets it up itself and clears it at its end.
TEST(UndoList, AResetLeavesOneHeaderNamingTheProjectOnlyWhileUndoRunsPerPage)
{
    const struct Case {
        const char* name;
        bool perPage;
        qint32 typ;
    } cases[] = { { "one list", false, 0 }, { "per page", true, 4711 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().replaceWithFresh();
        doc().projectSetting.projID = 4711;
        doc().projectSetting.undoRedoPerSida = c.perPage;
        copyRecord_Memory row;
        row.aktiv = true;
        row.x1 = 9;
        // A filled row goes in first, so the header's cleared fields below show that the reset
        // dropped it.
        put_undoRecord(-1, row);
        reset_undoList();
        ASSERT_EQ(undoRecordCount(), 1);
        copyRecord_Memory header;
        ASSERT_TRUE(get_undoRecord(0, header));
        EXPECT_EQ(header.typ, c.typ);
        EXPECT_FALSE(header.aktiv);
        EXPECT_EQ(header.x1, 0);
        EXPECT_EQ(header.loggNr, 0);
    }
    doc().replaceWithFresh();
}

TEST(UndoList, RowsAreAppendedOverwrittenAndReadOnlyWhereTheyExist)
{
    reset_undoList();
    copyRecord_Memory r;
    r.typ = 20;
    r.aktiv = true;
    EXPECT_TRUE(put_undoRecord(-1, r));
    r.typ = 21;
    // The header holds row 0, so the append took row 1 and this overwrites it.
    EXPECT_TRUE(put_undoRecord(1, r));
    // One past the end adds nothing.
    EXPECT_FALSE(put_undoRecord(2, r));
    EXPECT_FALSE(put_undoRecord(-2, r));
    EXPECT_EQ(undoRecordCount(), 2);
    copyRecord_Memory back;
    back.typ = 99;
    EXPECT_FALSE(get_undoRecord(2, back));
    EXPECT_EQ(back.typ, 99);
    ASSERT_TRUE(get_undoRecord(1, back));
    EXPECT_EQ(back.typ, 21);
    EXPECT_TRUE(back.aktiv);
    undoList().clear();
}
