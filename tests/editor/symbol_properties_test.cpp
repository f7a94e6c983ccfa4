// The library symbol properties dialog without its window: the type list, what OK leaves in the
// result fields, and the refusals with their messages.
#include "editor/symbol_properties.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library/symbib_variant_blocks.h"
#include "support/symbol_editor_fixture.h"

#include <gtest/gtest.h>

namespace
{

// Works on three symbols in slot 1, two of type 140 and one of type 142. Most tests fill a
// symbibSymbolDialog, either from a stored header through editing() or as a new one with res_ny
// set, change its input fields as a user would, and call symbib_symbol_accept. They then read the
// res_ fields and the message numbers collected in messages. The last tests leave the dialog's OK
// aside and check the status in the index and the header that symbib_store_symbol_properties
// writes.
class SymbolProperties : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        // The override hides the base SetUp, so it has to be called here before any symbol can be
        // added.
        SymbolEditorLibraryTest::SetUp();
        installSymbibSlotAccess();
        // COIL and LAMP share type 140, so either can replace the other; X has type 142 and stands
        // for an alternative of another type.
        coil = addSymbol(1, newHeader(140, QStringLiteral("COIL")), 1);
        lamp = addSymbol(1, newHeader(140, QStringLiteral("LAMP")), 1);
        terminal = addSymbol(1, newHeader(142, QStringLiteral("X")), 1);
    }

    // The dialog of an existing symbol as it opens.
    symbibSymbolDialog editing(qint32 id)
    {
        // A stored symbol needs both steps, the fill from its header and then the show. Tests of a
        // new symbol skip the fill and set res_ny before the show.
        symbibSymbolDialog d;
        symbib_symbol_fill_from_header(d, id, symbib_get_symbolBib(1, id));
        symbib_symbol_show(d);
        return d;
    }

    // Each id serves both as the symbol number passed to the functions and as the position in
    // symbibSlot(1).index.
    qint32 coil = 0;
    qint32 lamp = 0;
    qint32 terminal = 0;
};

} // namespace

TEST_F(SymbolProperties, TypeListItemsAndCodes)
{
    EXPECT_EQ(symbib_symbol_type_codes(1).size(), 13u);
    EXPECT_EQ(symbib_symbol_type_codes(6), std::vector<qint32> { 200 });
    EXPECT_TRUE(symbib_symbol_type_codes(3).empty());
    // The item is the code's place in the list of its sort: 164 stands at 12, the last of the 13.
    // 146 gives item 0 just as 140 does, so going from code to item and back need not return the
    // same code.
    const struct {
        qint32 sort;
        qint32 code;
        int item;
    } cases[] = { { 1, 140, 0 }, { 1, 142, 2 }, { 1, 80, 8 }, { 1, 158, 11 }, { 1, 164, 12 }, { 1, 146, 0 },
        { 6, 200, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(symbib_symbol_item_of_code(c.sort, c.code), c.item);
    }
    // Code 0 means no type: it comes back for no selection (-1) and for a sort without any codes.
    EXPECT_EQ(symbib_symbol_code_of_item(1, -1), 0);
    EXPECT_EQ(symbib_symbol_code_of_item(1, 9), 160);
    EXPECT_EQ(symbib_symbol_code_of_item(6, 0), 200);
    EXPECT_EQ(symbib_symbol_code_of_item(3, 0), 0);
}

TEST_F(SymbolProperties, OkLeavesWhatTheDialogShows)
{
    symbibSymbolDialog d;
    d.res_ny = true;
    symbib_symbol_show(d);
    EXPECT_EQ(d.typeItem, 0);
    // Item 2 of sort 1 is code 142, which accept must leave in res_symboltyp.
    d.typeItem = 2;
    EXPECT_TRUE(symbib_symbol_offers_plintAllow2(d));
    EXPECT_FALSE(symbib_symbol_offers_forceIOtext(d));
    // The name is trimmed and put in upper case, and so is the ID's case; the description keeps
    // its own. X2 is free although X exists, since whole names are compared.
    d.snamn = QStringLiteral("  x2 ");
    d.sID = QStringLiteral("xk");
    d.sBesk = QStringLiteral("Terminal, two wires");
    d.statusIndex = 0;
    d.altSymbol = QStringLiteral("LAMP"); // ignored with status 0

    ASSERT_TRUE(symbib_symbol_accept(d));

    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_EQ(d.res_symboltyp, 142);
    EXPECT_EQ(d.res_symbolNamn, QStringLiteral("X2"));
    EXPECT_EQ(d.res_info_symbolID, QStringLiteral("XK"));
    EXPECT_EQ(d.res_beskrivning, QStringLiteral("Terminal, two wires"));
    EXPECT_EQ(d.res_status, 0);
    EXPECT_EQ(d.res_alternativ, 0);
    EXPECT_TRUE(d.res_projTrad_uppdatera);
}

TEST_F(SymbolProperties, AStoredSymbolKeepsItsNameInAnyCaseWithoutATreeUpdate)
{
    // Only the case differs from the stored name, so this counts as the symbol's own name and not
    // as a duplicate.
    symbibSymbolDialog d = editing(coil);
    EXPECT_EQ(d.typeItem, 0);
    d.snamn = QStringLiteral("coil");
    ASSERT_TRUE(symbib_symbol_accept(d));
    EXPECT_FALSE(d.res_projTrad_uppdatera);
    EXPECT_EQ(d.res_symbolNamn, QStringLiteral("COIL"));

    // A replaced symbol names its alternative, which the dialog finds by name.
    d = editing(coil);
    d.statusIndex = 1;
    d.altSymbol = QStringLiteral(" lamp");
    ASSERT_TRUE(symbib_symbol_accept(d));
    // The result holds the id of the alternative, not its name. LAMP has the same type as COIL, so
    // no question comes up.
    EXPECT_EQ(d.res_alternativ, lamp);
    EXPECT_EQ(d.res_status, 1);
    // The name is unchanged here; going from status 0 to 1 with an alternative is enough to ask
    // for the tree update.
    EXPECT_TRUE(d.res_projTrad_uppdatera);
    EXPECT_TRUE(messages.questions.isEmpty());

    // A pasted symbol carries the name of the one it was copied from: it must take another.
    d = editing(coil);
    // With res_paste set, the symbol's own name no longer passes: COIL, accepted above, now gives
    // 852.
    d.res_paste = true;
    EXPECT_FALSE(symbib_symbol_accept(d));
    EXPECT_EQ(messages.errors, QList<int> { 852 });
    d.snamn = QStringLiteral("Coil 2");
    EXPECT_TRUE(symbib_symbol_accept(d));
}

TEST_F(SymbolProperties, RefusalsShowTheirMessagesAndKeepTheDialogOpen)
{
    // The answer is the reply to a question, 1 for yes and 2 for no, and 0 where no question is
    // expected. The order of the errors counts, since whole lists are compared.
    struct Case {
        const char* what;
        bool isNew;
        QString name;
        int status;
        QString alternative;
        int typeItem;
        int answer;
        QList<int> errors;
        QList<int> questions;
    };
    // With item 0 chosen, the unknown NONE and X of type 142 are refused alike, with 610 and then
    // 613. With item 2 chosen the type is 142, so X fits and only question 17 remains. A missing
    // type refuses without any message.
    const Case cases[] = {
        { "empty name", true, QStringLiteral("   "), 0, {}, 0, 0, { 299 }, {} },
        { "name of another symbol", true, QStringLiteral("lamp"), 0, {}, 0, 0, { 852 }, {} },
        { "renamed to another's name", false, QStringLiteral("LAMP"), 0, {}, 0, 0, { 852 }, {} },
        { "unknown alternative", false, QStringLiteral("COIL"), 1, QStringLiteral("NONE"), 0, 0, { 610, 613 },
            {} },
        { "alternative of another type", false, QStringLiteral("COIL"), 2, QStringLiteral("X"), 0, 0,
            { 610, 613 }, {} },
        { "itself as alternative", false, QStringLiteral("COIL"), 1, QStringLiteral("coil"), 0, 0, { 614 },
            {} },
        { "differing alternative declined", false, QStringLiteral("COIL"), 1, QStringLiteral("X"), 2, 2, {},
            { 17 } },
        { "no type selected", false, QStringLiteral("COIL"), 0, {}, -1, 0, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists grow with each message, so they are emptied to hold those of one case only.
        messages.errors.clear();
        messages.questions.clear();
        messages.answer = c.answer;
        symbibSymbolDialog d;
        if (c.isNew) {
            d.res_ny = true;
            symbib_symbol_show(d);
        } else {
            d = editing(coil);
        }
        d.typeItem = c.typeItem;
        d.snamn = c.name;
        d.statusIndex = c.status;
        d.altSymbol = c.alternative;
        // Copied after the input is set, so that a difference in the res_ fields can only come
        // from the refused accept.
        const symbibSymbolDialog before = d;

        EXPECT_FALSE(symbib_symbol_accept(d));

        EXPECT_EQ(messages.errors, c.errors);
        EXPECT_EQ(messages.questions, c.questions);
        EXPECT_EQ(d.res_symbolNamn, before.res_symbolNamn);
        EXPECT_EQ(d.res_status, before.res_status);
        // The name field is tidied even when OK is refused: three blanks become an empty name and
        // "lamp" becomes "LAMP".
        EXPECT_EQ(d.snamn, c.name.trimmed().toUpper());
    }
    // The declined alternative is taken when the question is answered with 1.
    messages.answer = 1;
    symbibSymbolDialog d = editing(coil);
    d.typeItem = 2;
    d.statusIndex = 1;
    d.altSymbol = QStringLiteral("X");
    ASSERT_TRUE(symbib_symbol_accept(d));
    EXPECT_EQ(d.res_alternativ, terminal);
    EXPECT_EQ(d.res_symboltyp, 142);
}

TEST_F(SymbolProperties, TheAlternativePickerRefusesUnknownAndItself)
{
    symbibSymbolDialog d = editing(coil);
    EXPECT_FALSE(symbib_symbol_take_alternative(d, terminal)); // a terminal is no coil's type
    EXPECT_FALSE(symbib_symbol_take_alternative(d, coil));
    // The picker takes an id, and a wrong type gives 613 alone, without the 610 that a typed name
    // gives first. The parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(messages.errors, (QList<int> { 613, 614 }));
    EXPECT_TRUE(symbib_symbol_take_alternative(d, lamp));
    EXPECT_EQ(d.altSymbol, QStringLiteral("LAMP"));
}

namespace
{

// A change of status is asked about (15 to status 1, 16 to status 2) and written to the index
// only when the answer is yes; other changes need no question.
TEST_F(SymbolProperties, AStatusChangeIsAskedAboutAndKeptOnlyOnYes)
{
    struct Case {
        const char* name;
        qint32 from, to;
        int answer;
        QList<int> questions;
        bool changed;
    };
    // The question follows the new status, not the old one: 0 to 2 and 1 to 2 both ask 16. Going
    // from 2 to 0 succeeds even with the answer 2, because nothing is asked. An equal status
    // returns false without a question.
    const Case cases[] = {
        { "normal to withdrawn, yes", 0, 1, 1, { 15 }, true },
        { "normal to withdrawn, no", 0, 1, 2, { 15 }, false },
        { "withdrawn to deleted, yes", 1, 2, 1, { 16 }, true },
        { "normal to deleted, no", 0, 2, 2, { 16 }, false },
        { "deleted back to normal", 2, 0, 2, {}, true },
        { "the same status", 1, 1, 1, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight to the index, so the starting status itself raises no question.
        symbibSlot(1).index[size_t(coil)].status = c.from;
        messages.questions.clear();
        messages.answer = c.answer;
        EXPECT_EQ(symbib_set_status(coil, c.to), c.changed);
        EXPECT_EQ(messages.questions, c.questions);
        EXPECT_EQ(symbibSlot(1).index[size_t(coil)].status, c.changed ? c.to : c.from);
    }
    EXPECT_FALSE(symbib_set_status(999, 1));
}

// The dialog's values go into the header; a symbol given status 2 keeps no graphics, and the
// objects around it keep theirs.
TEST_F(SymbolProperties, StoredPropertiesReplaceTheHeaderAndADeletedSymbolLosesItsGraphics)
{
    symbibSymbolDialog d = editing(lamp);
    d.res_symbolNamn = QStringLiteral("LAMP2");
    d.res_beskrivning = QStringLiteral("signal lamp");
    d.res_info_symbolID = QStringLiteral("H");
    d.xSize = 30;
    d.gridS = 1.25;
    ASSERT_TRUE(symbib_store_symbol_properties(lamp, d, fixedNow()));
    symbolBib_v200 h = symbib_get_symbolBib(1, lamp);
    EXPECT_EQ(h.symbolNamn, QStringLiteral("LAMP2"));
    EXPECT_EQ(h.beskrivning[0], QStringLiteral("signal lamp"));
    EXPECT_EQ(h.info_symbolID, QStringLiteral("H"));
    // Sizes are stored in ten-thousandths: 30 becomes 300000 and 1.25 becomes 12500.
    EXPECT_EQ(h.edit_XSize, 300000);
    EXPECT_EQ(h.edit_gridSetting, 12500);
    std::vector<symbolFil> elements;
    // Shows that the graphics can be read before the deletion, so that their loss below means
    // something.
    EXPECT_TRUE(symbib_read_variant(1, lamp, 1, elements));

    d.res_status = 2;
    ASSERT_TRUE(symbib_store_symbol_properties(lamp, d, fixedNow()));
    h = symbib_get_symbolBib(1, lamp);
    EXPECT_EQ(h.status, 2);
    // start_E1[1] is where the block of variant 1 starts; 0 says that there is none. The rest of
    // the header stays, the name included.
    EXPECT_EQ(h.start_E1[1], 0);
    EXPECT_EQ(h.symbolNamn, QStringLiteral("LAMP2"));
    // COIL was added before LAMP and X after it, so the objects on both sides of the removed
    // graphics are checked.
    for (qint32 other : { coil, terminal })
        EXPECT_TRUE(symbib_read_variant(1, other, 1, elements)) << other;
    EXPECT_FALSE(symbib_store_symbol_properties(999, d, fixedNow()));
}

} // namespace
