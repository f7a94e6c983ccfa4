// The library properties: the OK check with its messages, and the rewrite of the header of the
// library open for editing, after which every object is still found where the index says.
#include "formats/library/symbib_object_reader.h"
#include "formats/library_fixture.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "session/symbib_library_settings.h"
#include "session/symbib_new_library.h"
#include "support/recorded_messages.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{

// The tests run on one library created in memory through the program's own create call, with a
// description, a font and the standard line types. A test takes a filled dialog from it, changes a
// few fields and runs the check or the store. The library, the document and the open path are
// globals, so they are reset before and after a test.
class SymbibLibrarySettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        symbibHeaderObject header;
        header.description = QStringLiteral("Symbols");
        header.fontName = QStringLiteral("Tahoma");
        header.lineTypes = symbib_standard_line_types();
        ASSERT_TRUE(symbib_create_new_library(header, fixedNow()));
        // Messages from the creation are dropped, so a test that compares the list sees only its
        // own.
        messages.errors.clear();
    }
    void TearDown() override { reset(); }
    static void reset()
    {
        symbib_reset_state();
        doc().replaceWithFresh();
        openSymbibPath.clear();
        untitledSymbibName = QStringLiteral("Untitled");
    }
    // A dialog of the open library that passes every check.
    static symBibPropDialog validDialog()
    {
        symBibPropDialog d;
        // EXPECT rather than ASSERT: a failing ASSERT returns without a value, which does not
        // compile in a function that returns a dialog.
        EXPECT_TRUE(symbib_read_library_settings(d));
        return d;
    }
    ScopedMessageWindows messages;
};

} // namespace

TEST_F(SymbibLibrarySettings, TheCheckShowsEveryFailureWithItsMessage)
{
    struct Case {
        const char* name;
        std::function<void(symBibPropDialog&)> change;
        QList<int> errors;
    };
    // Slot 0 of the box is the base language, the slots after it the further ones; slots not
    // listed become 0. The list is captured by value because the returned function runs long after
    // this call has ended.
    const auto languages = [](std::vector<qint32> list) {
        return [list](symBibPropDialog& d) {
            d.transBox = {};
            std::copy(list.begin(), list.end(), d.transBox.begin());
        };
    };
    const Case cases[] = {
        { "as read", [](symBibPropDialog&) {}, {} },
        { "no languages", languages({}), {} },
        { "base and one further", languages({ 1, 2 }), {} },
        { "two further naming one language", languages({ 1, 2, 2 }), { 545 } },
        { "base alone", languages({ 1 }), { 541 } },
        { "further without base", languages({ 0, 2, 3 }), { 541 } },
        // A repeated base language is reported once, beside the other failures.
        { "further repeats base",
            [](symBibPropDialog& d) {
                // Slot 2 repeats the base language 1. The cleared font adds a second failure,
                // which shows that the check goes on after the first one and reports in a fixed
                // order.
                d.transBox = { 1, 2, 1 };
                d.fontEdit.clear();
            },
            { 541, 294 } },
        { "no font", [](symBibPropDialog& d) { d.fontEdit.clear(); }, { 294 } },
        { "no references", [](symBibPropDialog& d) { d.references = {}; },
            { 295, 296, 297, 298, 312, 312, 312 } },
        // A new library has no references to check.
        { "new library without references",
            [](symBibPropDialog& d) {
                // Mode 0 marks a new library. The same empty references give seven messages in the
                // case above and none here.
                d.mode = 0;
                d.references = {};
            },
            {} },
        { "named line type without gap or second dash",
            [](symBibPropDialog& d) {
                // A dash of 1 with gap and second dash both 0 is refused; the next case differs
                // only in its gap of 0.5 and passes.
                d.lineText[3] = QStringLiteral("Broken");
                d.lineA[3] = 1;
                d.lineB[3] = 0;
                d.lineC[3] = 0;
            },
            { 581 } },
        { "named line type with a gap",
            [](symBibPropDialog& d) {
                d.lineText[3] = QStringLiteral("Broken");
                d.lineA[3] = 1;
                d.lineB[3] = 0.5;
                d.lineC[3] = 0;
            },
            {} },
        { "named line type without dash",
            [](symBibPropDialog& d) {
                d.lineText[5] = QStringLiteral("Gap only");
                d.lineB[5] = 2;
            },
            { 581 } },
        // Only the first incomplete line type is reported.
        { "two incomplete line types",
            [](symBibPropDialog& d) {
                d.lineText[5] = QStringLiteral("First");
                d.lineText[6] = QStringLiteral("Second");
            },
            { 581 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh for each case, so that one case's change does not leak into the next.
        symBibPropDialog d = validDialog();
        c.change(d);
        messages.errors.clear();
        EXPECT_EQ(symBibProp_accept(d), c.errors.isEmpty());
        // The whole list is compared, so order and repeats count: 312 has to come three times when
        // the references are missing.
        EXPECT_EQ(messages.errors, c.errors);
    }
}

TEST_F(SymbibLibrarySettings, TheCheckTrimsAndTakesTheValuesInWorldUnits)
{
    symBibPropDialog d = validDialog();
    d.e_Besk = QStringLiteral("  Motors\n");
    d.lineText[1] = QStringLiteral(" Long dash ");
    // Lengths are stored as whole ten-thousandths and rounded: 12.34567 becomes 123456.7 and then
    // 123457, 0.00006 becomes 0.6 and then 1. Cutting off the fraction would give 123456 and 0.
    // The negative length -0.2 is accepted and becomes -2000.
    d.lineA[1] = 12.34567;
    d.lineB[1] = 0.00006;
    d.lineC[1] = -0.2;
    // Empty slots between languages are allowed and keep their place. The further languages 5 in
    // slot 2 and 7 in the last slot, 15, give a count of 2.
    d.transBox = { 3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7 };
    ASSERT_TRUE(symBibProp_accept(d));
    count_translations(d);
    EXPECT_EQ(d.e_Besk, QStringLiteral("Motors"));
    EXPECT_EQ(d.res_lineTypes[1], (symbibLineType { QStringLiteral("Long dash"), 123457, 1, -2000 }));
    EXPECT_EQ(d.res_trans_translationLang, d.transBox);
    EXPECT_EQ(d.res_trans_counter, 2) << "the base language is not counted";
}

TEST_F(SymbibLibrarySettings, AReferenceToNoObjectOfItsKindIsClearedWhenShown)
{
    symBibPropDialog d = validDialog();
    // Entry 3 is the default unit, not a currency; entry 99 does not exist.
    d.references[0] = 3;
    d.references[2] = 99;
    // Showing changes the dialog itself. Entry 3 is cleared as a currency but kept as the length
    // unit, so the test is on the kind of object, not just on whether the entry exists.
    symBibProp_show(d);
    EXPECT_EQ(d.references[0], 0);
    EXPECT_EQ(d.references[1], 3) << "the length unit names a unit";
    EXPECT_EQ(d.references[2], 0);
    EXPECT_EQ(symBibProp_reference_name(2, 4), symbib_get_symbolBib(1, 4).symbolNamn);
}

TEST_F(SymbibLibrarySettings, StoringRewritesTheHeaderAndEveryObjectIsStillFound)
{
    // Names are taken before the rewrite and compared by entry number afterwards; entry 2 is at
    // position 0 of the list.
    std::vector<QString> names;
    for (int id = 2; id <= 7; ++id)
        names.push_back(symbib_get_symbolBib(1, id).symbolNamn);
    symBibPropDialog d = validDialog();
    EXPECT_EQ(d.e_Besk, QStringLiteral("Symbols"));
    EXPECT_EQ(d.lineText[2], symbib_standard_line_types()[2].name);
    // A longer line type name and a description make the header longer.
    d.e_Besk = QStringLiteral("Motors and their starters");
    d.lineText[9] = QStringLiteral("A new line type with a long name");
    d.lineA[9] = 3;
    d.lineB[9] = 1;
    d.references[1] = 5;
    d.transBox = { 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    ASSERT_TRUE(symBibProp_accept(d));
    count_translations(d);
    // Entry 2 is the first object after the header, so its position shows how far the longer
    // header has pushed the objects.
    const qint32 positionBefore = symbibSlot(1).index[2].streamPosition;
    const qint32 identity = symbibSlot(1).index[0].start_E1[5];
    ASSERT_TRUE(symbib_store_library_settings(d));

    EXPECT_GT(symbibSlot(1).index[2].streamPosition, positionBefore);
    for (int id = 2; id <= 7; ++id) {
        SCOPED_TRACE(id);
        // Objects are read through the positions in the index. If the store moved the bytes
        // without moving the positions, these reads would start in the wrong place.
        EXPECT_EQ(symbib_get_symbolBib(1, id).symbolNamn, names[size_t(id - 2)]);
    }
    symbibHeaderObject header;
    ASSERT_TRUE(symbib_read_slot_header(1, header));
    EXPECT_EQ(header.description, QStringLiteral("Motors and their starters"));
    // The dash of 3 and the gap of 1 come back as 30000 and 10000.
    EXPECT_EQ(header.lineTypes[9],
        (symbibLineType { QStringLiteral("A new line type with a long name"), 30000, 10000, 0 }));
    EXPECT_EQ(header.trans_counter, 1);
    EXPECT_EQ(header.translationLang[1], 2);
    const symbib_slot& slot = symbibSlot(1);
    // Line types and languages are held both in the stored header and in the slot, the languages
    // also in symbibLang. A store has to bring these copies into line, or the running program
    // would go on with old values.
    EXPECT_EQ(slot.symbib_lineTypes, header.lineTypes);
    EXPECT_EQ(slot.symbib_translationLang, header.translationLang);
    EXPECT_EQ(symbibLang[1], header.translationLang);
    // The dialog's references[1] lands in start_E1[2] of entry 0.
    EXPECT_EQ(slot.index[0].start_E1[2], 5) << "the length unit";
    EXPECT_EQ(slot.index[0].start_E1[5], identity) << "the library's identity is not a reference";
    // What the dialog reads back is what was stored.
    const symBibPropDialog again = validDialog();
    EXPECT_EQ(again.e_Besk, header.description);
    EXPECT_EQ(again.references, d.references);
}

TEST_F(SymbibLibrarySettings, ADamagedHeaderIsLeftAsItIs)
{
    symbib_slot& slot = symbibSlot(1);
    // The header's closing type code is the last four bytes before the first object.
    const qint32 first = slot.index[2].streamPosition;
    // One changed byte, the last of that code, is enough to make the header unreadable.
    slot.stream[first - 1] = char(0x7f);
    // A full copy, taken after the damage, while slot still refers to the live library.
    const symbib_slot before = slot;
    symBibPropDialog d;
    EXPECT_FALSE(symbib_read_library_settings(d));
    d.e_Besk = QStringLiteral("Other");
    // The store has to refuse by itself, even when the caller goes on after a failed read.
    EXPECT_FALSE(symbib_store_library_settings(d));
    // Stream and index are both compared, since a change to only one would leave positions that no
    // longer fit the bytes.
    EXPECT_EQ(slot.stream, before.stream);
    EXPECT_EQ(slot.index, before.index);
}
