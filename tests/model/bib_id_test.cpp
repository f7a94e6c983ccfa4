// Tests of library object identifiers and the library prefix of names.
#include "model/bib_id.h"
#include "model/e_global.h"
#include "model/project_document.h"

#include <gtest/gtest.h>

// Checks that a single 32-bit id carries a library number and a record number, (library - 1) *
// 100000000 + record in the current form, and that reading, splitting, validating and building
// agree on it. The second test covers the bracketed library prefix of names.
TEST(BibId, EncodingsGiveLibraryAndRecord)
{
    struct Case {
        qint32 id;
        qint32 library;
        qint32 record;
        bool valid;
    };
    const Case cases[] = {
        { 17, 1, 17, true },
        { 200000017, 3, 17, true },
        { 999999999, 10, 99999999, true },
        { 1000000005, 2, 5, true }, // older encoding of library 2
        { 2000000005, 3, 5, true }, // older encoding of library 3
        { 1100000000, 2, 100000000, false }, // record beyond the library range
        { 2147483647, 3, 147483647, false },
        { 100000000, 2, 0, false },
        { 0, 1, 0, false },
        { -5, 1, -5, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(bibID_get_library(c.id), c.library);
        EXPECT_EQ(bibID_get_record(c.id), c.record);
        // The split overwrites its id argument with the record, so it gets a copy.
        qint32 library = 0;
        qint32 id = c.id;
        bibID_split(library, id);
        EXPECT_EQ(library, c.library);
        EXPECT_EQ(id, c.record);
        qint32 l = 0, r = 0;
        EXPECT_EQ(bibID_valid(c.id, l, r), c.valid);
    }
    EXPECT_EQ(bibID_make(3, 17), 200000017);
    qint32 record = 17;
    bibID_add_library(10, record);
    EXPECT_EQ(record, 900000017);
    // 29 * 100000000 + 1 is 2900000001, above 2147483647, so the result is 0 instead of a wrapped
    // id.
    EXPECT_EQ(bibID_make(30, 1), 0); // would not fit in 32 bits
}

TEST(BibId, PrefixOfNames)
{
    // One or two digits in closed brackets are stripped here; three digits, a letter or a missing
    // bracket leave the name whole.
    const struct {
        const char* name;
        const char* stripped;
    } cases[] = {
        { "[3]Motor", "Motor" },
        { "[10]Motor", "Motor" },
        { "[x]Motor", "[x]Motor" },
        { "[3]", "" },
        { "[3", "[3" },
        { "[123]Motor", "[123]Motor" },
        { "Motor", "Motor" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(remove_bibPrefix(c.name), QString(c.stripped));
    }

    // The folder is global state, so the test sets it before each expectation and clears it again
    // at the end.
    doc().projectFolder.clear();
    EXPECT_EQ(bibID_prefix_name(true, 200000017, "Motor"), "Motor"); // no project open
    doc().projectFolder = "/p/";
    EXPECT_EQ(bibID_prefix_name(true, 200000017, "Motor"), "[3]Motor");
    EXPECT_EQ(bibID_prefix_name(false, 200000017, "Motor"), "Motor");
    doc().projectFolder.clear();
}
