// Tests of the library object lookups over in-memory library slots.
#include "model/bib_id.h"
#include "model/e_global.h"
#include "model/library_lookups.h"
#include "model/library_slot_access.h"
#include "model/project_document.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace
{

// Builds a library object with just a type, a name and info_symID; its other fields keep the
// defaults of symbolBib_v200, so a test sets what else it needs before adding the object. For the
// drawing headers of type 198, info is the page type that ritHuvud_get_name gives back.
symbolBib_v200 object(qint32 typ, const QString& name, qint32 info = 0)
{
    symbolBib_v200 h;
    h.typ = typ;
    h.symbolNamn = name;
    h.info_symID = info;
    return h;
}

class LibraryLookupsTest : public ::testing::Test
{
protected:
    ScopedLibrarySlots libraries;
    // Bound to a member of libraries, so it must stay declared after it: members are initialised
    // in the order of their declaration.
    MemoryLibrarySlots& slots = libraries.slots;
    LibraryLookupsTest()
    {
        errors.onError = [this](qint32) { ++errorsShown; };
    }
    ScopedMessageWindows errors;
    int errorsShown = 0;
};

} // namespace

TEST_F(LibraryLookupsTest, FindByNameIgnoresCasePrefixAndBlanks)
{
    slots.addObject(2, object(140, "Relay"));
    const int motor = slots.addObject(2, object(141, "MOTOR"));
    // The "[2] " in front, the letter case and the blank at the end are all left out of the
    // comparison, and type 0 accepts an object of either type.
    EXPECT_EQ(symbib_find_objekt_by_name(2, "[2] motor ", 0), motor);
    EXPECT_EQ(symbib_find_objekt_by_name(2, "motor", 141), motor);
    EXPECT_EQ(errorsShown, 0);
    EXPECT_EQ(symbib_find_objekt_by_name(2, "", 0), 0);
    EXPECT_EQ(errorsShown, 0); // an empty name is no search
    // The name exists, but as type 141. A search that names a type and misses returns 0 and shows
    // one error, unlike the empty name above.
    EXPECT_EQ(symbib_find_objekt_by_name(2, "motor", 140), 0);
    EXPECT_EQ(errorsShown, 1);
}

TEST_F(LibraryLookupsTest, TypedSearchesReadOnlyHeadersOfTheirType)
{
    slots.addObject(1, object(140, "M1"));
    slots.addObject(1, object(196, "mm"));
    const int header = slots.addObject(1, object(198, "A3", 9));
    slots.setStreamPosition(1, 77);
    // Zeroed after the objects are added, so that the count covers the unit search alone: one
    // header read although the slot holds three objects.
    slots.slots[1].headerReads = 0;
    EXPECT_EQ(enhet_find_by_name(1, "mm"), 3);
    EXPECT_EQ(slots.slots[1].headerReads, 1);
    EXPECT_EQ(slots.streamPosition(1), 77); // restored after the reads
    // The drawing header search is exact about case, while the duplicate check below takes "a3"
    // and "A3" as the same name.
    EXPECT_EQ(ritHuvud_find_by_name(1, "A3"), header);
    EXPECT_EQ(ritHuvud_find_by_name(1, "a3"), 0);
    EXPECT_EQ(symbib_find_duplicate_name(1, "a3", 198, 0, 9), header);
    // The fourth argument is a record to leave out, so an object is not reported as a duplicate of
    // itself; 0 leaves out none.
    EXPECT_EQ(symbib_find_duplicate_name(1, "a3", 198, header, 9), 0);
    qint32 record = -1;
    EXPECT_EQ(symbib_find_objekt_of_kind(1, 1, "M1", record), 2);
    EXPECT_EQ(record, 2);
    // A search without a match also writes the output: record goes from 2 to 0 and does not keep
    // the earlier hit.
    EXPECT_EQ(symbib_find_objekt_of_kind(6, 1, "M1", record), 1);
    EXPECT_EQ(record, 0);
}

TEST_F(LibraryLookupsTest, NamesByIdentifier)
{
    symbolBib_v200 currency = object(192, "EUR");
    currency.beskrivning[0] = "Euro";
    // The identifier packs slot 3 and the record number into one value. The lookups below take
    // either this whole value or, as in the second call, the slot and the bare record apart.
    const qint32 id = bibID_make(3, slots.addObject(3, currency));
    EXPECT_EQ(valuta_get_name(true, 0, id), "EUR, Euro");
    EXPECT_EQ(valuta_get_name(false, 3, bibID_get_record(id)), "EUR");
    EXPECT_EQ(kabelDB_get_name(id), ""); // another type
    EXPECT_EQ(symbib_get_objekt_name(false, id), "EUR");
    EXPECT_EQ(symbib_get_objekt_name(false, 1100000000 + bibID_get_record(id)), ""); // no object
    EXPECT_EQ(symbib_get_objekt_name_of_typ(0, id, 0, 0), "EUR");
    EXPECT_EQ(errorsShown, 0);
    // The object has type 192, so asking for 150 gives an empty name and an error; type 0 above
    // accepted it silently.
    EXPECT_EQ(symbib_get_objekt_name_of_typ(0, id, 150, 42), "");
    EXPECT_EQ(errorsShown, 1);
}

TEST_F(LibraryLookupsTest, CompareSymbols)
{
    symbolBib_v200 a = object(140, "A");
    // Groups are counted from index 1, so with two groups only entries 1 and 2 take part in the
    // comparison. Object b differs in entry 3 and equals a; c differs in entry 2 and does not.
    a.info_groups = 2;
    a.info_groupAntal[1] = 3;
    a.info_groupAntal[2] = 4;
    symbolBib_v200 b = a;
    b.info_groupAntal[3] = 9; // beyond the counted groups
    symbolBib_v200 c = a;
    c.info_groupAntal[2] = 5;
    const qint32 ia = bibID_make(1, slots.addObject(1, a));
    const qint32 ib = bibID_make(1, slots.addObject(1, b));
    const qint32 ic = bibID_make(1, slots.addObject(1, c));
    const qint32 untyped = bibID_make(1, slots.addObject(1, object(0, "U")));
    EXPECT_TRUE(symbib_compare_symbols(false, ia, ib));
    EXPECT_FALSE(symbib_compare_symbols(false, ia, ic));
    // With true the group counts are not compared, so a and c match. An untyped object then passes
    // as the first argument but not as the second, so the order of the arguments matters.
    EXPECT_TRUE(symbib_compare_symbols(true, ia, ic));
    EXPECT_TRUE(symbib_compare_symbols(true, untyped, ia));
    EXPECT_FALSE(symbib_compare_symbols(false, untyped, ia));
    EXPECT_FALSE(symbib_compare_symbols(true, ia, untyped));
}

TEST_F(LibraryLookupsTest, DrawingHeadersAndSizes)
{
    symbolBib_v200 header = object(198, "A3 frame", 4);
    header.status = 1;
    const qint32 id = bibID_make(2, slots.addObject(2, header));
    // A value no header here has, to show whether the lookup wrote to its output.
    qint32 pageType = -1;
    QString name;
    doc().projectSetting.symbolDatabas_A1[2].clear();
    ritHuvud_get_name(0, id, pageType, name);
    EXPECT_EQ(pageType, -1); // a library without a path names nothing
    doc().projectSetting.symbolDatabas_A1[2] = "frames.qld";
    ritHuvud_get_name(0, id, pageType, name);
    EXPECT_EQ(pageType, 4);
    EXPECT_EQ(name, "A3 frame");
    EXPECT_TRUE(ritHuvud_is_of_pageType(id, 4));
    EXPECT_FALSE(ritHuvud_is_of_pageType(id, 5));
    // The document is shared between tests and the fixture does not reset it, so the path is
    // emptied again here.
    doc().projectSetting.symbolDatabas_A1[2].clear();

    slots.slots[1].defaultUnit = "mm";
    // Sizes are stored as 10000 per shown unit: 2970000 becomes 297. The first argument 1 appends
    // the default unit of slot 1, and 11 gives the numbers alone.
    EXPECT_EQ(get_size_text(1, 2970000, 4200000), "297x420mm");
    EXPECT_EQ(get_size_text(11, 2970000, 4200000), "297x420");
}
