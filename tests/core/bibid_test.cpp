// Library references split into library slot and entry number, and back.
#include "core/bibid.h"

#include <gtest/gtest.h>

TEST(BibId, SplitsAndMakesReferences)
{
    struct Case {
        qint32 bibID;
        int library;
        qint32 record; // bibID_get_record
        qint32 splitId; // the entry number bibID_split gives
    };
    const Case cases[] = {
        { 5, 1, 5, 5 },
        { 99999999, 1, 99999999, 99999999 },
        { 100000000, 2, 0, 0 },
        { 900000007, 10, 7, 7 },
        // The older spellings of slots 2 and 3: the record drops the whole offset, the split
        // only slot - 1 hundred millions.
        { 1000000003, 2, 3, 900000003 },
        { 2000000004, 3, 4, 1800000004 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bibID);
        EXPECT_EQ(bibID_get_library(c.bibID), c.library);
        EXPECT_EQ(bibID_get_record(c.bibID), c.record);
        int slot = 0;
        qint32 id = c.bibID;
        bibID_split(slot, id);
        EXPECT_EQ(slot, c.library);
        EXPECT_EQ(id, c.splitId);
    }
    EXPECT_EQ(bibID_make(3, 12), 200000012);
    qint32 id = 12;
    bibID_add_library(1, id);
    EXPECT_EQ(id, 12);
}
