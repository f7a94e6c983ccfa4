// Tests of the designation texts.
#include "model/column_store.h"
#include "model/designations.h"
#include "model/e_global.h"
#include "model/library_slot_access.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <gtest/gtest.h>

namespace
{

// Checks the texts that name symbols, cables, layout objects, cross references and pages. The
// fixture rebuilds the same small project before each test, with two installations, two locations
// and two functions. A test then adds its own rows and hands the returned row numbers to the
// designation functions, where a reference of 0 leaves that part out. Lists and settings are
// global, so they are cleared both before and after a test.
class DesignationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lists must be empty before the rows below are added: the literal references 1 and 2
        // in the tests rely on their row numbers.
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().projectSetting = {}; // signs "=", "+", "-", ":", "/", page "/"
        programSettings().computerSetting = {};
        doc().pageSetting = {};
        add_instSummary({ true, "A1", {}, {} }); // 1
        add_instSummary({ true, "A2", {}, {} }); // 2
        add_locSummary({ true, "L1", {}, {} }); // 1
        add_locSummary({ true, "L2", {}, {} }); // 2
        add_funcSummary({ true, "F1", {}, {} }); // 1
        add_funcSummary({ true, "F2", {}, {} }); // 2
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().projectSetting = {};
        doc().pageSetting = {};
    }

    static int addPage(qint32 inst, qint32 loc, qint32 func, qint32 number)
    {
        pageSummary p;
        p.aktiv = true;
        p.inst_Ref = inst;
        p.loc_Ref = loc;
        p.func_Ref = func;
        p.sidnummer = number;
        p.typ = 1;
        return add_pageSummary(p);
    }
    static int addSymbol(
        qint32 inst, qint32 loc, const QString& id, qint32 typ = 140, const QString& terminal = {})
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.inst_Ref = inst;
        s.loc_Ref = loc;
        s.symbolID = id;
        s.typ = typ;
        s.plintNr = terminal;
        return add_pageSymbol_Memory(s);
    }
};

} // namespace

// The page passed in shortens the text. Symbol K1 stands at 1/1: on a page at 1/1 only "-K1"
// remains, on one at 1/2 the location returns, and on one at 2/1 both parts return although the
// location is the same. Page 0 shortens nothing.
TEST_F(DesignationsTest, ObjectDesignations)
{
    const int both = addSymbol(1, 1, "K1");
    const int none = addSymbol(0, 0, "K2");
    const int terminal = addSymbol(0, 2, "X1", 142, "7");
    const int samePage = addPage(1, 1, 0, 3);
    const int otherLoc = addPage(1, 2, 0, 4);
    const int otherInst = addPage(2, 1, 0, 5);
    // The mark put between the parts when breaks are asked for; a part that is left out takes its
    // mark with it.
    const QString br(QChar(0x00A4));
    const struct {
        const char* name;
        int symbol;
        int page;
        bool breaks;
        QString text;
    } cases[] = {
        { "all parts", both, 0, false, "=A1+L1-K1" },
        { "with breaks", both, 0, true, "=A1" + br + "+L1" + br + "-K1" },
        { "without designations", none, 0, false, "-K2" },
        { "same place as the page", both, samePage, false, "-K1" },
        { "other location", both, otherLoc, true, "+L1" + br + "-K1" },
        { "other installation", both, otherInst, false, "=A1+L1-K1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(get_objekt_designation(c.symbol, 0, 0, c.page, c.breaks), c.text);
    }
    // Called for its side effect: the parts are left in the document without their signs, and the
    // installation shared with the page is left empty.
    get_objekt_designation(both, 0, 0, otherLoc, false);
    EXPECT_EQ(doc().designationInstText, "");
    EXPECT_EQ(doc().designationLocText, "L1");
    EXPECT_EQ(get_pageSymbol_designation(terminal), "+L2-X1:7");
    EXPECT_EQ(get_pageSymbol_designation(both), "=A1+L1-K1");
    EXPECT_EQ(get_terminal_plintNr(terminal), "7");
    EXPECT_EQ(get_terminal_plintNr(both), "");
    // No symbol row 99 was added; such a row gives an empty text.
    EXPECT_EQ(get_pageSymbol_designation(99), "");
}

TEST_F(DesignationsTest, CablesLayoutObjectsAndCrossReferences)
{
    daraCable cable;
    cable.aktiv = true;
    cable.loc_Ref = 2;
    cable.symbolID = "W3";
    const int cableRow = add_daraCable(cable);
    EXPECT_EQ(get_cable_designation(cableRow), "+L2-W3");
    EXPECT_EQ(get_objekt_designation(0, cableRow, 0, 0, false), "+L2-W3");

    const int page = addPage(2, 0, 0, 8);
    pageMacroLayoutTyp layout;
    layout.aktiv = true;
    layout.page_Ref = page;
    const int layoutRow = add_pageMacroLayoutTyp(layout);
    // The layout row wins over the cable row passed with it, and its text is built from its page:
    // installation 2 and page number 8.
    EXPECT_EQ(get_objekt_designation(0, cableRow, layoutRow, 0, false), "=A2-LAY-8");

    crossRefSymbol c;
    c.aktiv = true;
    c.symbolID = "R4";
    const int plain = add_crossRefSymbol(c);
    // Despite its name the field is read: the value 1 puts "=A1" in front of the symbol ID.
    c.inst_Ref_not_used = 1;
    const int placed = add_crossRefSymbol(c);
    EXPECT_EQ(get_crossRefSymbol_designation(plain, 0, false), "[R4]");
    EXPECT_EQ(get_crossRefSymbol_designation(placed, 0, false), "[=A1-R4]");
}

TEST_F(DesignationsTest, PageDesignations)
{
    const int bare = addPage(0, 0, 0, 7);
    const int full = addPage(1, 2, 1, 9);
    EXPECT_EQ(get_page_designation(bare, -1, 0, false), "7");
    // With the last argument true, "-" replaces all the other signs and also stands first.
    EXPECT_EQ(get_page_designation(full, -1, 0, true), "-A1-L2-F1-9");
    EXPECT_EQ(get_page_designation(full, -1, 0, false), "=A1+L2/F1/9");
    EXPECT_EQ(get_page_designation(bare, 2, 3, false), "7-2-3");
    EXPECT_EQ(get_page_designation(bare, 2, 0, false), "7-2");

    // The first three arguments are the place the page is seen from. The text starts at the first
    // level that differs and keeps everything after it: from 1/1/1 the page at 1/2/1 gives
    // "+L2/F1/9", although the function is the same.
    EXPECT_EQ(get_page_designation_relative(2, 2, 1, full), "=A1+L2/F1/9");
    EXPECT_EQ(get_page_designation_relative(1, 2, 1, full), "/9");
    EXPECT_EQ(get_page_designation_relative(1, 1, 1, full), "+L2/F1/9");
    EXPECT_EQ(get_page_designation_relative(1, 2, 2, full), "/F1/9");
}

TEST_F(DesignationsTest, ProposedSymbolDesignation)
{
    ScopedLibrarySlots libraries;
    symbolBib_v200 relay;
    relay.typ = 140;
    relay.info_symbolID = "K";
    const qint32 relayId = libraries.slots.addObject(1, relay);
    symbolBib_v200 crossRef = relay;
    crossRef.typ = 151;
    crossRef.info_symbolID = "R";
    const qint32 crossRefId = libraries.slots.addObject(1, crossRef);
    doc().pageSetting.nuSida = 12;
    doc().pageSetting.antalKolumnerX = 10;
    // Ten columns over 10000 make each 1000 wide, so x = 3500 falls in column 3 and page 12 gives
    // "12K3" or "K123".
    doc().pageSetting.ritningsHuvudX = 10000;
    const struct {
        qint32 sdNameDef;
        qint32 id;
        const char* text;
    } cases[] = {
        { 0, relayId, "K" }, { 1, relayId, "12K3" }, { 2, relayId, "K123" }, { 3, relayId, "" },
        { 1, crossRefId, "R" }, { 0, 0, "A" }, // no library object: the black-box letters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        doc().projectSetting.sdNameDef = c.sdNameDef;
        EXPECT_EQ(make_symbolID_name(c.id, 3500), QString(c.text));
    }
}

TEST_F(DesignationsTest, FieldCodesAndUnderscores)
{
    // Codes 130 to 132 take their text from the arguments, 134 and 142 from this symbol row.
    const int symbol = addSymbol(1, 1, "K1", 142, "5");
    EXPECT_EQ(get_layout_fieldCode_text(130, 2, 0, 0, "", 0), "A2");
    EXPECT_EQ(get_layout_fieldCode_text(131, 0, 1, 0, "", 0), "L1");
    EXPECT_EQ(get_layout_fieldCode_text(132, 0, 0, 0, "Q1", 0), "-Q1");
    EXPECT_EQ(get_layout_fieldCode_text(134, 0, 0, symbol, "", 0), "=A1+L1-K1");
    EXPECT_EQ(get_layout_fieldCode_text(142, 0, 0, symbol, "", 0), "5");
    EXPECT_EQ(get_layout_fieldCode_text(999, 0, 0, symbol, "", 0), "");

    EXPECT_EQ(strip_underscore_text("A_B,C_D"), "AB,CD");
    // With this setting on, the text from the comma onwards is dropped as well as the underscores.
    programSettings().computerSetting.show_PageDesc = true;
    EXPECT_EQ(strip_underscore_text("A_B,C_D"), "AB");
    // TearDown does not reset these settings, so the flag would outlive this test.
    programSettings().computerSetting = {};
}
