// Library references in macro files: reduced to the record for a macro target, whole for the
// buffers, and restored into the library slot that the macro is inserted with.
#include "model/bib_id.h"
#include "model/macro_references.h"

#include <gtest/gtest.h>

TEST(MacroReferences, MacroTargetsKeepTheRecordAlone)
{
    const qint32 slot3Record12 = bibID_make(3, 12);
    const struct {
        const char* target;
        bool macro;
        qint32 stored;
    } cases[] = {
        { "/home/a/motor.qlm", true, 12 },
        { "/home/a/MOTOR.QLM", true, 12 },
        { "/home/a.qlm/motor", false, slot3Record12 }, // the dot of a folder is not an extension
        { "/home/a/motor.qlp22", false, slot3Record12 },
        { "copyBuffer_A", false, slot3Record12 },
        { "", false, slot3Record12 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(copyTarget_is_macro(QString::fromUtf8(c.target)), c.macro);
        EXPECT_EQ(copyTarget_bibID(QString::fromUtf8(c.target), slot3Record12), c.stored);
    }
}

TEST(MacroReferences, InsertionRestoresTheSlotAndKeepsNoReference)
{
    const struct {
        qint32 slot;
        qint32 reference;
        qint32 result;
    } cases[] = {
        { 0, 12, 12 },
        { 1, 12, 12 },
        { 3, 12, bibID_make(3, 12) },
        { 3, 0, 0 }, // no library object stays none
        { 3, -1, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot * 1000 + c.reference);
        EXPECT_EQ(macro_bibID_in_project(c.slot, c.reference), c.result);
    }
}
