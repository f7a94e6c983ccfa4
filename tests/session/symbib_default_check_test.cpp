// The check of a library before it is saved: its default units, the alternatives its objects
// name and the variant graphics blocks of its symbols, with the messages and the cancel.
#include "formats/library/symbib_symbol_copy.h"
#include "formats/library_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/progress_service.h"
#include "model/symbib_state.h"
#include "session/symbib_default_check.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace
{

// Exercises the check that decides whether the library in slot 1 may be saved. Each test builds a
// small library, fills header fields with the numbers of other objects, runs
// symbib_check_default_refs, and compares its result, its cancel flag and the message numbers
// raised. In these libraries status 0 is normal, 1 withdrawn and 2 deleted: a needed reference to
// a deleted object blocks saving, while one to a withdrawn object at most warns. The library
// slots, the last message and the progress window are shared state, so the fixture resets the
// library around each test and the table tests rebuild slot 1 for each case.
class SymbibDefaultCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        makeLibrary(1);
    }
    void TearDown() override { symbib_reset_state(); }

    // Returns the new object's number, which is what a reference field or another object's
    // alternativ holds. An object that is referred to therefore has to be added first.
    static qint32 add(qint32 typ, const QString& name, qint32 status = 0, qint32 alternativ = 0)
    {
        symbolBib_v200 h = newHeader(typ, name);
        h.status = status;
        h.alternativ = alternativ;
        return addObject(1, h);
    }
    static void setDefaults(qint32 unit, qint32 weight)
    {
        // Entry 0 describes the library itself: start_E1[2] holds the number of its default unit
        // and start_E1[4] that of its weight unit.
        symbibSlot(1).index[0].start_E1[2] = unit;
        symbibSlot(1).index[0].start_E1[4] = weight;
    }
    // A symbol of type `typ` with two variants; variant 2's head is made from `second`.
    static qint32 addTwoVariants(qint32 typ, const std::function<void(symbolBib_v200&, qint32&)>& second)
    {
        symbolBib_v200 h = newHeader(typ, QStringLiteral("Sym"));
        h.info_ioPunkter2 = 3;
        // The blocks record the number of their owner but are written before the object exists, so
        // the number it will get is taken from the entry count. Adding another object before the
        // addObject below would make the blocks name the wrong owner.
        const qint32 id = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, { element(1, 0, 0) }));
        // A copy, so that what `second` changes reaches only the block of variant 2. The header
        // stored in the index keeps 3 IO points.
        symbolBib_v200 other = h;
        qint32 owner = id;
        // May change the head, the owner number or neither, which gives a block that disagrees
        // with the object in just one respect.
        second(other, owner);
        h.start_E1[2] = qint32(symbib_append_variant_block(1, owner, 2, other, { element(1, 0, 0) }));
        return addObject(1, h);
    }

    // The recorded errors pile up over a test, so the table tests clear them before each check.
    ScopedMessageWindows messages;
};

TEST_F(SymbibDefaultCheck, DefaultsReferencesAndVariantBlocks)
{
    // An empty text2 means that the message's second text is not compared.
    struct Case {
        const char* name;
        std::function<void()> build;
        bool result;
        QList<int> errors;
        QString text2;
    };
    // Gives a library whose two default units raise no message, so that a case built on it fails
    // only for the fault it adds.
    const auto fineDefaults = [] {
        const qint32 unit = add(196, QStringLiteral("pcs"));
        setDefaults(unit, add(196, QStringLiteral("kg")));
    };
    // A default unit of 0 and one that names an object of type 190 give the same message, 927,
    // since neither leads to a unit of type 196. C++ does not fix which argument of setDefaults is
    // evaluated first, so "pcs" and "kg" may get either number, but each still lands in its own
    // field.
    const Case cases[] = {
        { "fine", fineDefaults, true, {}, {} },
        { "no default unit", [] { setDefaults(0, add(196, QStringLiteral("kg"))); }, false, { 927 }, {} },
        { "the default unit is no unit",
            [] { setDefaults(add(190, QStringLiteral("Maker")), add(196, QStringLiteral("kg"))); }, false,
            { 927 }, {} },
        { "the default unit is deleted",
            [] { setDefaults(add(196, QStringLiteral("pcs"), 2), add(196, QStringLiteral("kg"))); }, false,
            { 928 }, {} },
        { "a withdrawn default unit only warns",
            [] { setDefaults(add(196, QStringLiteral("pcs"), 1), add(196, QStringLiteral("kg"))); }, true,
            { 940 }, {} },
        { "no weight unit", [] { setDefaults(add(196, QStringLiteral("pcs")), 0); }, false, { 929 }, {} },
        { "the weight unit is deleted",
            [] { setDefaults(add(196, QStringLiteral("pcs")), add(196, QStringLiteral("kg"), 2)); }, false,
            { 930 }, {} },
        { "a deleted alternative",
            [&] {
                fineDefaults();
                // The inner call runs first: "Old" is added as deleted, and its number becomes the
                // alternative of the withdrawn "Coil". The message's second text names the
                // alternative, not the object that refers to it.
                add(140, QStringLiteral("Coil"), 1, add(140, QStringLiteral("Old"), 2));
            },
            false, { 858 }, QStringLiteral("Old") },
        { "a block of another object",
            [&] {
                fineDefaults();
                // Variant 2's block claims an owner seven numbers too high, while the object's
                // index entry still points to it. The second text is the number of the variant.
                addTwoVariants(140, [](symbolBib_v200&, qint32& owner) { owner += 7; });
            },
            false, { 876 }, QStringLiteral("2") },
        { "a variant head with other IO points",
            [&] {
                fineDefaults();
                // The index header and variant 1 say 3 IO points, and variant 2's head says 4.
                addTwoVariants(148, [](symbolBib_v200& h, qint32&) { h.info_ioPunkter2 = 4; });
            },
            false, { 874 }, QStringLiteral("2") },
        { "agreeing variant heads",
            [&] {
                fineDefaults();
                addTwoVariants(148, [](symbolBib_v200&, qint32&) {});
            },
            true, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh slot, the faulty objects of earlier cases would still be there and raise
        // their own messages.
        symbib_reset_slot(1);
        makeLibrary(1);
        c.build();
        messages.errors.clear();
        // Starts as true, so the test shows that the check itself clears the flag.
        bool cancelled = true;
        EXPECT_EQ(symbib_check_default_refs(cancelled), c.result);
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(messages.errors, c.errors);
        if (!c.text2.isEmpty()) {
            EXPECT_EQ(errorMsg().text2, c.text2);
        }
        // The progress window must be released on each way out, whether the library passed or
        // failed.
        EXPECT_EQ(utskriftProgress().utskriftTyp, 0);
    }
}

TEST_F(SymbibDefaultCheck, ReferencesBetweenObjects)
{
    // Each case adds one object whose reference `set` fills with the object `target` made.
    using Set = std::function<void(symbolBib_v200&, qint32)>;
    struct Case {
        const char* name;
        qint32 typ;
        Set set;
        qint32 targetTyp; // 0: the reference names no object
        qint32 targetStatus;
        bool result;
        QList<int> errors;
    };
    // Which field holds a reference depends on the type of the object. info_ioPunkter2 is the
    // group of a component (191) but the page format of a header (198), and the symbols above keep
    // their number of IO points in it.
    const Set group = [](symbolBib_v200& h, qint32 r) { h.info_ioPunkter2 = r; };
    const Set maker = [](symbolBib_v200& h, qint32 r) { h.info_symID = r; };
    const Set supplier = [](symbolBib_v200& h, qint32 r) { h.info_connections = r; };
    const Set symbol = [](symbolBib_v200& h, qint32 r) { h.info_groups = r; };
    const Set layout = [](symbolBib_v200& h, qint32 r) { h.info_groupAntal[7] = r; };
    const Set currency = [](symbolBib_v200& h, qint32 r) { h.info_editable = r; };
    const Set pageFormat = [](symbolBib_v200& h, qint32 r) { h.info_ioPunkter2 = r; };
    // A header keeps either a page format or a template in the same field, told apart by an offset
    // of 100000000: 5 means page format 5, and 100000005 means the template with number 5.
    const Set templateHead = [](symbolBib_v200& h, qint32 r) { h.info_ioPunkter2 = r + 100000000; };
    const Set picturePage = [](symbolBib_v200& h, qint32 r) { h.info_groupAntal[3] = r; };
    // Most roles are tried with a target of the wrong type, a deleted one and a withdrawn one. The
    // same role has its own message numbers in each object type: a withdrawn currency gives 936
    // for a component, 937 for a cable and 938 for a wire. A withdrawn symbol passes without a
    // message.
    const Case cases[] = {
        { "component group missing", 191, group, 0, 0, false, { 878 } },
        { "component group deleted", 191, group, 193, 2, false, { 879 } },
        { "component group withdrawn", 191, group, 193, 1, true, { 932 } },
        { "manufacturer no company", 191, maker, 196, 0, false, { 890 } },
        { "manufacturer deleted", 191, maker, 190, 2, false, { 891 } },
        { "manufacturer withdrawn", 191, maker, 190, 1, true, { 931 } },
        { "supplier deleted", 191, supplier, 190, 2, false, { 893 } },
        { "symbol no symbol", 191, symbol, 200, 0, false, { 894 } },
        { "symbol deleted", 191, symbol, 141, 2, false, { 895 } },
        { "symbol withdrawn", 191, symbol, 141, 1, true, {} },
        { "layout symbol no layout symbol", 191, layout, 141, 0, false, { 896 } },
        { "currency deleted", 191, currency, 192, 2, false, { 899 } },
        { "currency withdrawn", 191, currency, 192, 1, true, { 936 } },
        { "cable maker no company", 195, maker, 192, 0, false, { 900 } },
        { "cable supplier deleted", 195, supplier, 190, 2, false, { 903 } },
        { "cable currency withdrawn", 195, currency, 192, 1, true, { 937 } },
        { "wire maker deleted", 197, maker, 190, 2, false, { 909 } },
        { "wire currency no currency", 197, currency, 190, 0, false, { 912 } },
        { "wire currency withdrawn", 197, currency, 192, 1, true, { 938 } },
        { "header page format no page format", 198, pageFormat, 196, 0, false, { 933 } },
        { "header page format withdrawn", 198, pageFormat, 189, 1, true, { 934 } },
        { "header page format deleted", 198, pageFormat, 189, 2, false, { 935 } },
        { "header template no template", 198, templateHead, 189, 0, false, { 953 } },
        { "header template withdrawn", 198, templateHead, 198, 1, true, { 954 } },
        { "header template deleted", 198, templateHead, 198, 2, false, { 955 } },
        { "header template fine", 198, templateHead, 198, 0, true, {} },
        { "picture page format deleted", 199, picturePage, 189, 2, false, { 949 } },
        { "picture page format withdrawn", 199, picturePage, 189, 1, true, { 950 } },
        { "picture page format no page format", 199, picturePage, 196, 0, false, { 951 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        symbib_reset_slot(1);
        makeLibrary(1);
        // Sound default units, so the only message can come from the reference under test.
        setDefaults(add(196, QStringLiteral("pcs")), add(196, QStringLiteral("kg")));
        // Far above the few numbers in use, so it names no object when the case adds no target.
        qint32 target = 999;
        if (c.targetTyp != 0) {
            symbolBib_v200 t = newHeader(c.targetTyp, QStringLiteral("TARGET"));
            t.status = c.targetStatus;
            t.info_symID = c.targetTyp == 198 ? 9 : 0; // a header target is a template
            target = addObject(1, t);
        }
        symbolBib_v200 h = newHeader(c.typ, QStringLiteral("OBJ"));
        c.set(h, target);
        // If the object were not added, the cases that expect no message would pass without
        // testing anything.
        ASSERT_GT(addObject(1, h), 0);
        messages.errors.clear();
        bool cancelled = true;
        EXPECT_EQ(symbib_check_default_refs(cancelled), c.result);
        EXPECT_EQ(messages.errors, c.errors);
        if (!c.errors.isEmpty()) {
            // The first text names the object that holds the reference, not the target it leads
            // to.
            EXPECT_EQ(errorMsg().text1, QStringLiteral("OBJ"));
        }
    }
}

TEST_F(SymbibDefaultCheck, AWithdrawnTypeMustNameANormalAlternative)
{
    setDefaults(add(196, QStringLiteral("pcs")), add(196, QStringLiteral("kg")));
    const qint32 gone = add(195, QStringLiteral("GONE"), 2);
    // Withdrawn, with a deleted object as its alternative. For this type the message is 923, where
    // the type 140 case above gives 858.
    add(195, QStringLiteral("OLD"), 1, gone);
    bool cancelled = false;
    EXPECT_FALSE(symbib_check_default_refs(cancelled));
    EXPECT_EQ(messages.errors, QList<int> { 923 });
    EXPECT_EQ(errorMsg().text2, QStringLiteral("GONE"));
}

TEST_F(SymbibDefaultCheck, ALibraryWithoutItsMarkIsNotSavedAndSaysItIsNotValid)
{
    // The status of entry 0 is the library's mark, so clearing it is enough to have the whole
    // library refused.
    symbibSlot(1).index[0].status = 0;
    bool cancelled = false;
    EXPECT_FALSE(symbib_check_default_refs(cancelled));
    EXPECT_EQ(messages.errors, QList<int> { 542 });
}

TEST_F(SymbibDefaultCheck, CancelStopsTheCheck)
{
    // The withdrawn unit's warning comes up and the user cancels the progress window there: the
    // scan stops after its first object, and the deleted alternative further on is not reached.
    const qint32 unit = add(196, QStringLiteral("pcs"), 1);
    // The withdrawn unit alone would give warning 940 and still let the library pass, so a false
    // result below comes from the cancel.
    setDefaults(unit, add(196, QStringLiteral("kg")));
    add(160, QStringLiteral("Wire name"), 0, add(160, QStringLiteral("gone"), 2));
    // Runs while the check is raising its message, so the click arrives in the middle of the scan.
    messages.onError = [](qint32) { utskriftProgress().avbrytClick(); };
    bool cancelled = false;
    EXPECT_FALSE(symbib_check_default_refs(cancelled));
    EXPECT_TRUE(cancelled);
    // A scan that went on would add a second message for the deleted alternative of "Wire name".
    EXPECT_EQ(messages.errors, QList<int> { 940 });
}

} // namespace

namespace
{

// A symbol pasted from copy buffer A and deleted again before the library was saved: its entry
// stays as a deleted record that points nowhere, and the library passes the check.
TEST_F(SymbibDefaultCheck, ADeletedPastedSymbolLeavesALibraryThatPassesTheCheck)
{
    setDefaults(add(196, QStringLiteral("pcs")), add(196, QStringLiteral("kg")));
    symbolBib_v200 h = newHeader(141, QStringLiteral("K"));
    h.info_symID = 4;
    const qint32 source = addSymbol(1, h, 3);
    ASSERT_EQ(symbib_copy_symbol(1, source), 0);
    const qint32 pasted = symbib_paste_symbol(fixedNow());
    // The paste adds at the end and returns the new number. With another symbol added after it,
    // the deleted entry has a neighbour on each side.
    ASSERT_GT(pasted, source);
    const qint32 after = addSymbol(1, newHeader(140, QStringLiteral("M")), 2);
    ASSERT_GT(after, pasted);

    ASSERT_TRUE(symbib_delete_symbol(1, pasted));
    // The entry can still be reached under its old number, because deleting does not close up the
    // index. The numbers held in `source` and `after` therefore stay valid.
    const symbibIndexEntry& e = symbibSlot(1).index[size_t(pasted)];
    EXPECT_EQ(e.typ, 0);
    EXPECT_EQ(e.streamPosition, 0);
    for (int v = 1; v <= 8; ++v)
        EXPECT_EQ(e.start_E1[size_t(v)], 0) << v;
    bool cancelled = false;
    // An entry of type 0 with no positions must not be taken for an object with missing blocks.
    EXPECT_TRUE(symbib_check_default_refs(cancelled));
    EXPECT_TRUE(messages.errors.isEmpty());
    // The objects around it keep their blocks.
    std::vector<symbolFil> elements;
    // The source has three variants and the later symbol two. Reading each of them shows that the
    // delete did not disturb the positions of blocks on either side.
    for (int v = 1; v <= 3; ++v)
        EXPECT_TRUE(symbib_read_variant(1, source, v, elements)) << v;
    for (int v = 1; v <= 2; ++v)
        EXPECT_TRUE(symbib_read_variant(1, after, v, elements)) << v;
}

} // namespace
