// The symbol dialog's OK driven without a window: the rows each symbol kind stores, terminal
// sides, the designation conflict matrix, undo's renaming, the black box's store and the
// capacities of the stored records.
#include "symbol_dialog_fixture.h"

#include <gtest/gtest.h>

// These tests put library symbols in place, open the dialog's model on them, change its grids and
// fields, and press OK through tryckOK. The result is read back from the symbol row in EDS_filID
// and from the logic, text, IO and engraving rows it refers to. The model is one shared object, so
// a later openNew changes what an earlier reference shows, and anything needed afterwards must be
// copied out first. To edit a stored symbol, symbol_RefID and edit_nySymbol are set before
// on_Activate, which reloads the fields from the rows.
TEST_F(SymbolDialogTest, StoresEachKindWithItsRows)
{
    // ioRows adds IO elements to the library symbol and expects IO rows in return. components
    // tells whether the kind keeps its component list: 141 and 149 drop what was typed there.
    struct Case {
        qint32 kind;
        bool ioRows;
        bool components;
    };
    // Kind 145 keeps only editable texts in its library header; it has its own test below.
    const Case cases[] = { { 140, false, true }, { 141, false, false }, { 143, false, true },
        { 148, true, true }, { 149, true, false } };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<symbolFil> elements = standardElements();
        if (c.ioRows) {
            elements.push_back(libElement(114, QStringLiteral("X1"), QStringLiteral("point")));
            elements.push_back(libElement(121, QStringLiteral("X2"), QStringLiteral("io"), 2));
            elements.push_back(libElement(115, QStringLiteral("%I0.1"), QString(), 2));
        }
        const qint32 bib = addLibrarySymbol(c.kind, elements);
        // Row 0 of the symbol family carries the next undo number. A new symbol takes the number
        // as it stands and row 0 moves on by one, so it has to be read before OK: at 5, the symbol
        // gets 5 and row 0 becomes 6.
        const qint32 undoBefore = get_pageSymbol_Memory(0).symbolUndoID;
        // The document is not reset between kinds, so each symbol needs its own ID, K1 to K5, to
        // stay clear of the designation conflicts.
        TeditSymbolModel& d = openNew(c.kind, bib, QStringLiteral("K%1").arg(++n));
        d.connectionGrid.setCell(2, 3, QStringLiteral("renamed"));
        // The surrounding spaces are typed on purpose; the stored text is expected without them.
        d.symbolTextGrid.setCell(1, 2, QStringLiteral(" 230 V "));
        d.DIP_grid.setCell(1, 1, d.text_DIP_on);
        d.kompLista.setCell(1, 0, QString::number(bib)); // any library object id is kept as given
        d.kompLista.setCell(1, 1, QStringLiteral("2"));
        ASSERT_TRUE(tryckOK(d));
        EXPECT_EQ(d.modalResult, 1);
        const qint32 row = d.EDS_filID;
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        EXPECT_TRUE(s.aktiv);
        EXPECT_EQ(s.typ, c.kind);
        EXPECT_EQ(s.symbolID, d.forra_symbolID);
        EXPECT_EQ(get_instSummary(s.inst_Ref).installation, QStringLiteral("=P1"));
        EXPECT_EQ(get_locSummary(s.loc_Ref).location, QStringLiteral("+A"));
        EXPECT_EQ(s.page_Ref, kTestPageRow);
        EXPECT_EQ(s.x1, 100000);
        EXPECT_EQ(s.symbolUndoID, undoBefore);
        EXPECT_EQ(get_pageSymbol_Memory(0).symbolUndoID, undoBefore + 1);
        EXPECT_FALSE(s.guid.isEmpty());
        EXPECT_EQ(s.connections, 2);
        EXPECT_EQ(s.groups, 1);
        EXPECT_EQ(s.groupAntal[0], 2);
        EXPECT_EQ(s.editableText, 1);
        EXPECT_TRUE(s.DIP_setting[0]);
        EXPECT_EQ(s.info_DIP_switchar, 1);
        // For a kind without components both the ID and the count must be zero, although the grid
        // held a row.
        EXPECT_EQ(s.kompLista[0], c.components ? bib : 0);
        EXPECT_EQ(s.kompAntal[0], c.components ? 2 : 0);

        // Connections, IO connection, group names, editable text: in that order.
        const std::vector<pageLogic> logic = logicRowsOf(row);
        const int ioConnections = c.ioRows ? 1 : 0;
        // Two connections, two group names and one text make 5 rows; the IO connection of kinds
        // 148 and 149 makes it 6.
        ASSERT_EQ(logic.size(), size_t(2 + ioConnections + 2 + 1));
        EXPECT_EQ(logic[0].typ, 120);
        EXPECT_EQ(logic[0].text, QStringLiteral("A1"));
        EXPECT_EQ(logic[1].typ, 122);
        EXPECT_EQ(logic[1].text, QStringLiteral("renamed"));
        EXPECT_EQ(logic[1].group, 2);
        if (c.ioRows) {
            EXPECT_EQ(logic[2].typ, 121);
            EXPECT_EQ(logic[2].text, QStringLiteral("X2"));
        }
        // The IO connection sits between the connections and the group names, so the first name is
        // at index 2 without it and at index 3 with it.
        const pageLogic& name13 = logic[size_t(2 + ioConnections)];
        EXPECT_EQ(name13.typ, 112);
        EXPECT_EQ(name13.text, QStringLiteral("13"));
        EXPECT_EQ(name13.connectionRef, 0);
        EXPECT_EQ(logic[size_t(3 + ioConnections)].connectionRef, 0);
        const pageLogic& textRow = logic.back();
        EXPECT_EQ(textRow.typ, 146);
        EXPECT_EQ(textRow.group, 1);
        // For a text row connectionRef is the row number of the page text, whereas the group name
        // rows carry 0 there.
        const pageText t = get_pageText(textRow.connectionRef);
        EXPECT_TRUE(t.aktiv);
        EXPECT_EQ(t.symbol_Ref, row);
        EXPECT_EQ(t.text[0], QStringLiteral("230 V"));

        if (c.ioRows) {
            // The point and the connection are stored in adjacent IO rows from IOStart on, the
            // point first. The address %I0.1 ends up in the connection's row, and ref_EDS leads
            // back to the symbol.
            ASSERT_EQ(s.ioPunkter2 + s.ioAnslutningar, 2);
            const IOlistTyp point = get_IOlistTyp(s.IOStart);
            const IOlistTyp io = get_IOlistTyp(s.IOStart + 1);
            EXPECT_TRUE(point.parent);
            EXPECT_EQ(point.IOplint, QStringLiteral("X1"));
            EXPECT_FALSE(io.parent);
            EXPECT_EQ(io.IOplc, QStringLiteral("%I0.1"));
            EXPECT_EQ(io.ref_EDS, row);
        }
    }
}

// Only the second text is changed. Each text gives one logic row, with no connection or group rows
// before them.
TEST_F(SymbolDialogTest, TextSymbolStoresItsTextsOnly)
{
    const qint32 bib = addLibrarySymbol(145,
        { libElement(146, QStringLiteral("a"), {}, 0, 1), libElement(147, QStringLiteral("b"), {}, 0, 2) });
    TeditSymbolModel& d = openNew(145, bib, QStringLiteral("T1"));
    EXPECT_TRUE(d.tabVisible[size_t(EditSymbolTab::Texts)]);
    EXPECT_FALSE(d.tabVisible[size_t(EditSymbolTab::Connections)]);
    d.symbolTextGrid.setCell(2, 2, QStringLiteral("B"));
    ASSERT_TRUE(tryckOK(d));
    const std::vector<pageLogic> logic = logicRowsOf(d.EDS_filID);
    ASSERT_EQ(logic.size(), 2u);
    EXPECT_EQ(logic[1].typ, 147);
    EXPECT_EQ(logic[1].group, 2);
    EXPECT_EQ(get_pageText(logic[1].connectionRef).text[0], QStringLiteral("B"));
    // The two page texts lie in consecutive rows, so the second is also reached by adding 1 to the
    // first one's reference.
    EXPECT_EQ(get_pageText(logic[0].connectionRef + 1).text[0], QStringLiteral("B"));
}

// A terminal side that is switched off still gets a logic row, but of type 124 instead of 121,
// which keeps the number of rows equal to the library's connections.
TEST_F(SymbolDialogTest, UncheckedTerminalSideBecomesAClosedConnection)
{
    const qint32 bib = addLibrarySymbol(142, { libElement(120, QString()), libElement(121, QString()) });
    TeditSymbolModel& d = openNew(142, bib, QStringLiteral("X1"));
    d.plintNummer = QStringLiteral("7");
    d.connectionGrid.setCell(1, 0, QStringLiteral("5"));
    d.connectionGrid.setCell(2, 0, QStringLiteral("6"));
    // The first two entries belong to connections 120 and 121, so this leaves 120 open and closes
    // 121.
    d.plintSides = { true, false, true, false };
    ASSERT_TRUE(tryckOK(d));
    const std::vector<pageLogic> logic = logicRowsOf(d.EDS_filID);
    ASSERT_EQ(logic.size(), 2u);
    EXPECT_EQ(logic[0].typ, 120);
    // The open side keeps the typed reference 5 and carries the terminal number 7 as its text. The
    // closed side loses its typed 6 and stores 0.
    EXPECT_EQ(logic[0].connectionRef, 5);
    EXPECT_EQ(logic[0].text, QStringLiteral("7"));
    EXPECT_EQ(logic[1].typ, 124);
    EXPECT_EQ(logic[1].connectionRef, 0);
    EXPECT_FALSE(get_pageSymbol_Memory(d.EDS_filID).plint121);
}

// Every case stores a first symbol K1 and then tries a second one with the same designation. Error
// 0 means both are stored. The matrix is not the same in all directions: black boxes may share an
// ID with each other, while a black box and a 140 symbol clash in either order.
TEST_F(SymbolDialogTest, DesignationConflictsFollowTheKinds)
{
    struct Case {
        const char* name;
        qint32 first;
        qint32 second;
        QString secondTerminal; // terminal number or a connection / IO name that differs
        int error;
    };
    // Error 16 is expected just for two 141 symbols whose connections are all equal; the other
    // refusals give 15. For contacts and 141 symbols one differing connection name is enough to
    // let the second through.
    const Case cases[] = {
        { "two black boxes", 10, 10, {}, 0 },
        { "symbol after black box", 10, 140, {}, 15 },
        { "black box after symbol", 140, 10, {}, 15 },
        { "two symbols", 140, 140, {}, 15 },
        { "IO symbol after symbol", 140, 148, {}, 15 },
        { "terminal after symbol", 140, 142, {}, 15 },
        { "terminal with the same number", 142, 142, QStringLiteral("1"), 15 },
        { "terminal with another number", 142, 142, QStringLiteral("2"), 0 },
        { "contact after symbol, same names", 140, 143, {}, 15 },
        { "symbol after contact, same names", 143, 140, {}, 15 },
        { "two contacts, other names", 143, 143, QStringLiteral("x"), 0 },
        { "two 141 with equal connections", 141, 141, {}, 16 },
        { "two 141, one name differs", 141, 141, QStringLiteral("x"), 0 },
        { "141 after symbol", 140, 141, {}, 0 },
        { "two IO lists, no name meets", 149, 149, {}, 0 },
        { "two IO lists, a terminal meets a connection", 149, 149, QStringLiteral("A1"), 15 },
        { "kind 145 never conflicts", 140, 145, {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh document the K1 symbols of earlier cases would still be there and cause
        // conflicts of their own.
        doc().replaceWithFresh();
        add_project_header_rows(1);
        messages.errors.clear();
        std::vector<symbolFil> elements = standardElements();
        if (c.first == 149 || c.second == 149)
            elements.push_back(libElement(114, QStringLiteral("T1")));
        const qint32 bib = addLibrarySymbol(140, elements);
        auto open = [&](qint32 kind, const QString& variant) -> TeditSymbolModel& {
            TeditSymbolModel& d = openNew(kind, bib, QStringLiteral("K1"));
            d.edit_nySymbol = kind == 10 ? editSymbol_newBlackBox : editSymbol_new;
            d.symbol_Header.typ = kind; // the library object stands in for any kind
            d.plintNummer = kind == 142 ? QStringLiteral("1") : QString();
            // Which value is compared depends on the kind, so the variant goes into all of them:
            // the terminal number, a connection name, a group name and a module terminal. With A1,
            // the second IO list's module terminal meets the first one's connection A1.
            if (!variant.isEmpty()) {
                d.plintNummer = variant;
                d.connectionGrid.setCell(1, 3, variant);
                d.grid1.setCell(1, 3, variant);
                d.editModule.setCell(1, 4, variant);
            }
            return d;
        };
        TeditSymbolModel& first = open(c.first, {});
        ASSERT_TRUE(c.first == 10 ? store_blackBox(first) : store_symbol(first, false));
        // Both references name the same model, so the first symbol must be stored before this call
        // overwrites its fields.
        TeditSymbolModel& second = open(c.second, c.secondTerminal);
        const bool stored = c.second == 10 ? store_blackBox(second) : store_symbol(second, false);
        EXPECT_EQ(stored, c.error == 0);
        // A refusal must give exactly one message, and a successful store none.
        EXPECT_EQ(messages.errors, c.error ? QList<int> { c.error } : QList<int> {});
    }
}

// The last argument of addLibrarySymbol sets the header's permission. Without it, two terminals X1
// with number 1 would be refused with error 15, as in the matrix above.
TEST_F(SymbolDialogTest, TerminalHeaderMayAllowOneNumberTwice)
{
    const qint32 bib = addLibrarySymbol(142, { libElement(120, QString()) }, true);
    for (int k = 0; k < 2; ++k) {
        TeditSymbolModel& d = openNew(142, bib, QStringLiteral("X1"));
        d.plintNummer = QStringLiteral("1");
        EXPECT_TRUE(tryckOK(d));
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(SymbolDialogTest, UndoRenamesATakenDesignation)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    QStringList ids;
    for (int k = 0; k < 3; ++k) {
        TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
        d.undoRedo = k > 0;
        ASSERT_TRUE(tryckOK(d));
        ids << get_pageSymbol_Memory(d.EDS_filID).symbolID;
    }
    EXPECT_EQ(ids, (QStringList { QStringLiteral("K1"), QStringLiteral("K1?"), QStringLiteral("K1??") }));
    EXPECT_EQ(messages.errors, (QList<int> { 221, 221 }));
}

TEST_F(SymbolDialogTest, RefusesAnEmptyIdAndALibraryObjectOfAnotherKind)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    TeditSymbolModel& d = openNew(140, bib, QString());
    EXPECT_FALSE(tryckOK(d));
    // The ID is filled in so that the next attempt gets past the empty ID check and reaches the
    // comparison of kinds: 141 in the dialog against 140 in the library.
    d.symbolID = QStringLiteral("K1");
    d.edit_symbolTyp = 141;
    EXPECT_FALSE(tryckOK(d));
    EXPECT_EQ(messages.errors, (QList<int> { 259, 160 }));
    EXPECT_EQ(d.EDS_filID, 0);
    // The family's count includes row 0, so 1 means that neither attempt added a symbol.
    EXPECT_EQ(familyRowCount<pageSymbol_Memory>(), 1);
}

// An edit whose row counts stay the same reuses the symbol's logic and text rows. The family sizes
// taken before the edit would show any row that was appended instead.
TEST_F(SymbolDialogTest, EditRewritesRowsInPlace)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
    ASSERT_TRUE(tryckOK(d));
    const qint32 row = d.EDS_filID;
    const pageSymbol_Memory before = get_pageSymbol_Memory(row);
    const int logicRows = familyRowCount<pageLogic>();
    const int textRows = familyRowCount<pageText>();

    d.symbol_RefID = row;
    d.edit_nySymbol = editSymbol_edit;
    d.on_Activate();
    EXPECT_EQ(d.connectionGrid.cell(1, 3), QStringLiteral("A1"));
    EXPECT_EQ(d.grid1.cell(1, 4), QStringLiteral("14"));
    EXPECT_EQ(d.symbolTextGrid.cell(1, 2), QStringLiteral("24 V"));
    // K1 is already held by the row being edited, and that must not count as a conflict with
    // itself.
    d.symbolID = QStringLiteral("K1");
    d.connectionGrid.setCell(1, 3, QStringLiteral("B1"));
    ASSERT_TRUE(tryckOK(d));
    EXPECT_EQ(d.EDS_filID, row);
    const pageSymbol_Memory after = get_pageSymbol_Memory(row);
    EXPECT_EQ(after.logicStart, before.logicStart);
    EXPECT_EQ(after.guid, before.guid);
    // Unlike a new symbol, an edited one keeps its undo number and GUID.
    EXPECT_EQ(after.symbolUndoID, before.symbolUndoID);
    EXPECT_EQ(familyRowCount<pageLogic>(), logicRows);
    EXPECT_EQ(familyRowCount<pageText>(), textRows);
    EXPECT_EQ(logicRowsOf(row)[0].text, QStringLiteral("B1"));
}

// A black box has no groups, so groupAntal carries its corner, spacing, label placement and line
// type instead. Lengths in millimetres are stored in units of 1/10000 mm: a spacing of 2.5 becomes
// 25000.
TEST_F(SymbolDialogTest, BlackBoxKeepsPlacementAndNoGuid)
{
    TeditSymbolModel& d = editSymbol();
    d.ref_nuSida = kTestPageRow;
    d.edit_nySymbol = editSymbol_newBlackBox;
    d.edit_symbolTyp = 10;
    d.x1 = 10000;
    d.y1 = 20000;
    d.x2 = 90000;
    d.y2 = 70000;
    d.on_Activate();
    EXPECT_TRUE(d.tabVisible[size_t(EditSymbolTab::TextPlacement)]);
    EXPECT_FALSE(d.tabVisible[size_t(EditSymbolTab::Groups)]);
    EXPECT_FALSE(d.showSymBibEdit);
    d.symbolID = QStringLiteral("A1");
    d.manualPlacement = true;
    d.autoSpacing = 2.5;
    d.designationMode = 7;
    // The third label's placement goes to elements 15 to 19. The size 3.5 becomes 35000, the
    // choice 2 is stored one higher as 3, the rotation 90 is kept as it is, and the offsets 1.25
    // and -4 become 12500 and -40000.
    d.placement[2] = { 3.5, 2, 90, 1.25, -4 };
    // The project's named line types lie between the project setting and the two fixed ones.
    ASSERT_EQ(d.lineTypeEntries.size(), 7u);
    EXPECT_EQ(d.lineTypeEntries[1], QStringLiteral("1. Dashed line 2-2mm"));
    // An unknown line type falls back to entry 0, the project setting. Type 12 is the last of the
    // seven entries, index 6, yet the row stores the type 12 and not the index.
    EXPECT_EQ(d.set_BB_lineType(99), 0);
    d.lineTypeIndex = d.set_BB_lineType(12);
    EXPECT_EQ(d.lineTypeIndex, 6);
    ASSERT_TRUE(tryckOK(d));
    const qint32 row = d.EDS_filID;
    pageSymbol_Memory s = get_pageSymbol_Memory(row);
    // Elements are counted from 1 while the array starts at 0, so element 23 is groupAntal[22].
    const auto element = [&s](int e) { return s.groupAntal[size_t(e - 1)]; };
    EXPECT_EQ(s.typ, 10);
    EXPECT_EQ(element(1), 90000);
    EXPECT_EQ(element(2), 70000);
    EXPECT_EQ(element(3), 1);
    EXPECT_EQ(element(4), 25000);
    EXPECT_EQ(element(15), 35000);
    EXPECT_EQ(element(16), 3);
    EXPECT_EQ(element(17), 90);
    EXPECT_EQ(element(18), 12500);
    EXPECT_EQ(element(19), -40000);
    EXPECT_EQ(element(20), 7);
    EXPECT_EQ(element(23), 12);
    EXPECT_TRUE(s.guid.isEmpty());

    // A GUID that reached the row some other way is emptied by the next store as well.
    s.guid = QStringLiteral("{1}");
    put_pageSymbol_Memory(row, s);
    d.symbol_RefID = row;
    // Black boxes have an edit mode of their own; it must be set together with the row before
    // on_Activate loads the box.
    d.edit_nySymbol = editSymbol_editBlackBox;
    d.on_Activate();
    d.symbolID = QStringLiteral("A1");
    ASSERT_TRUE(tryckOK(d));
    EXPECT_TRUE(get_pageSymbol_Memory(row).guid.isEmpty());
}

TEST_F(SymbolDialogTest, GridsAndStoreStayWithinTheRecordCapacities)
{
    // A damaged library header asks for more switches and groups than a symbol row holds.
    std::vector<symbolFil> elements;
    for (int k = 0; k < 60; ++k)
        elements.push_back(libElement(108, QString(), QStringLiteral("S%1").arg(k)));
    for (int g = 0; g < 55; ++g)
        elements.push_back(libElement(110, QString(), QStringLiteral("G%1").arg(g), 0, 1));
    const qint32 bib = addLibrarySymbol(140, elements);
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
    // Row 0 of a grid is its heading, so it is subtracted before the comparison with the capacity.
    EXPECT_EQ(d.DIP_grid.rowCount() - 1, kSymbolDipSwitches);
    EXPECT_EQ(d.grid1.rowCount() - 1, kSymbolGroups);
    // A full grid refuses a further row instead of growing past what the symbol row can hold.
    EXPECT_FALSE(d.DIP_grid.addRow());

    // Twenty-one different components: the grid takes twenty.
    std::vector<qint32> components;
    for (int k = 0; k < 21; ++k)
        components.push_back(bibID_make(kSymbolLibrary,
            addObject(kSymbolLibrary, newHeader(symbibTyp_component, QStringLiteral("C%1").arg(k)))));
    int added = 0;
    // Each component is entered with count 1 and no spares. The call for the twenty-first must
    // return false, which leaves the sum at the capacity.
    for (qint32 c : components)
        added += d.set_komp_row(0, c, 1, 0) ? 1 : 0;
    EXPECT_EQ(added, kSymbolComponents);
    // The same component twice is stored once with its counts summed.
    d.kompLista.setCell(2, 0, QString::number(components[0]));
    d.kompLista.setCell(2, 1, QStringLiteral("3"));
    d.kompLista.setCell(2, 2, QStringLiteral("1"));

    ASSERT_TRUE(tryckOK(d)) << messages.errors.size();
    const pageSymbol_Memory s = get_pageSymbol_Memory(d.EDS_filID);
    EXPECT_EQ(s.info_DIP_switchar, kSymbolDipSwitches);
    EXPECT_EQ(s.groups, kSymbolGroups);
    EXPECT_EQ(s.kompLista[0], components[0]);
    EXPECT_EQ(s.kompAntal[0], 4);
    EXPECT_EQ(s.spareAntal[0], 1);
    // Row 2 now repeats the first component, so its counts 1 and 3 add up to 4 and components[1]
    // is gone. Nineteen different ones remain, and the last, components[19], moves up to index 18
    // with an empty place after it.
    EXPECT_EQ(s.kompLista[18], components[19]);
    EXPECT_EQ(s.kompLista[19], 0);
    // The library symbol has neither connections nor texts, so the logic rows are the group names
    // alone, cut to the capacity as well.
    EXPECT_EQ(int(logicRowsOf(d.EDS_filID).size()), kSymbolGroups);
}

// Changing the library symbol under a placed one changes the number of texts from one to two. The
// old text row is then given up instead of being rewritten, in contrast to an edit with equal
// counts.
TEST_F(SymbolDialogTest, EditWithOtherCountsMovesTextsAndDropsRemovedEngravings)
{
    const qint32 oneText = addLibrarySymbol(140, standardElements());
    std::vector<symbolFil> twoTextsElements = standardElements();
    twoTextsElements.push_back(libElement(147, QStringLiteral("x"), QStringLiteral("extra"), 0, 2));
    const qint32 twoTexts = addLibrarySymbol(140, twoTextsElements);
    const qint32 plate = bibID_make(
        kSymbolLibrary, addObject(kSymbolLibrary, newHeader(symbibTyp_engraving, QStringLiteral("P"))));

    TeditSymbolModel& d = openNew(140, oneText, QStringLiteral("K1"));
    d.gravyrSelekt.setCell(1, 0, QString::number(plate));
    // gravyrMemory runs parallel to the engraving grid: entry 1 holds the count for grid row 1.
    d.gravyrMemory[1].antal = 3;
    ASSERT_TRUE(tryckOK(d));
    const qint32 row = d.EDS_filID;
    const qint32 engravingRow = get_pageSymbol_Memory(row).gravyrID[0];
    ASSERT_GT(engravingRow, 0);
    EXPECT_EQ(get_symbolGravyrTyp_v2(engravingRow).antal2, 3);
    EXPECT_EQ(get_symbolGravyrTyp_v2(engravingRow).symbol_Ref, row);
    // The row number has to be kept now, since after the edit the symbol no longer refers to its
    // old text.
    const qint32 oldTextRow = logicRowsOf(row).back().connectionRef;

    // The placed symbol takes a library symbol with two texts and loses its engraving.
    d.symbol_RefID = row;
    d.edit_nySymbol = editSymbol_edit;
    d.on_Activate();
    EXPECT_EQ(d.gravyrSelekt.cell(1, 0).toInt(), plate);
    // The new library ID comes first, because the header and then the texts are loaded from it.
    // Resetting the engraving grids last removes the plate that on_Activate has just loaded.
    d.symbol_bibID = twoTexts;
    d.ladda_symbol_Header();
    d.load_editable_texts(true, 0);
    d.reset_gravyr_grids();
    d.symbolID = QStringLiteral("K1");
    ASSERT_TRUE(tryckOK(d));
    const pageSymbol_Memory s = get_pageSymbol_Memory(row);
    EXPECT_EQ(s.editableText, 2);
    EXPECT_FALSE(get_pageText(oldTextRow).aktiv);
    const std::vector<pageLogic> logic = logicRowsOf(row);
    // Two connections, two group names and two texts, which puts the texts at indexes 4 and 5.
    ASSERT_EQ(logic.size(), 2u + 2u + 2u);
    EXPECT_TRUE(get_pageText(logic[4].connectionRef).aktiv);
    EXPECT_EQ(get_pageText(logic[5].connectionRef).text[0], QStringLiteral("x"));
    EXPECT_EQ(s.gravyrID[0], 0);
    // Removing an engraving has two sides: the symbol's reference is cleared to 0, and the
    // engraving's own row is deactivated so that it does not stay behind as an active row.
    EXPECT_FALSE(get_symbolGravyrTyp_v2(engravingRow).aktiv);
}
