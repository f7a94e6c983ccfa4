// Copy buffer A: records written in place or appended, and read back by index.
#include "model/copy_buffer_a.h"

#include <gtest/gtest.h>

TEST(CopyBufferA, RecordsAreWrittenAppendedAndReadByIndex)
{
    ASSERT_TRUE(clear_copyTarget());
    copyRecord_Memory r;
    r.typ = 192;
    EXPECT_TRUE(put_copyRecord_A(-1, r));
    r.typ = 193;
    EXPECT_TRUE(put_copyRecord_A(1, r));
    EXPECT_FALSE(put_copyRecord_A(5, r));
    r.typ = 190;
    EXPECT_TRUE(put_copyRecord_A(0, r));
    copyRecord_Memory back;
    ASSERT_TRUE(get_copyRecord_A(0, back));
    EXPECT_EQ(back.typ, 190);
    ASSERT_TRUE(get_copyRecord_A(1, back));
    EXPECT_EQ(back.typ, 193);
    EXPECT_FALSE(get_copyRecord_A(2, back));
    EXPECT_FALSE(get_copyRecord_A(-1, back));
    clear_copyTarget();
    EXPECT_FALSE(get_copyRecord_A(0, back));
}
