// The component and engraving tabs of the symbol dialog: picking, replacing and removing
// components, the engraving list with its memory of counts, notes and text rows, and the load of
// a placed symbol's engravings.
#include "editor/symbol_dialog_fixture.h"
#include "formats/library/symbib_components.h"
#include "model/program_settings.h"

#include <gtest/gtest.h>

namespace
{

class SymbolDialogPartsTest : public SymbolDialogTest
{
protected:
    // A component of library 1 with its order number, description and pack size.
    static qint32 addComponent(const QString& order, qint32 pack = 1)
    {
        komponentRecord r;
        r.orderNumber = order;
        r.description[0] = QStringLiteral("Part ") + order;
        r.pack = pack;
        return bibID_make(kSymbolLibrary, komponent_spara(kSymbolLibrary, 0, r, false, true, fixedNow()));
    }

    // An engraving object with `lines` text lines labelled L1, L2, ...
    static qint32 addEngraving(const QString& name, int lines)
    {
        symbolBib_v200 h = newHeader(symbibTyp_engraving, name);
        std::vector<symbolFil> elements { element(1, 0, 0) };
        for (int k = 1; k <= lines; ++k)
            elements.push_back(libElement(146, QString(), QStringLiteral("L%1").arg(k)));
        const qint32 id = symbibSlot(kSymbolLibrary).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(kSymbolLibrary, id, 1, h, elements));
        return bibID_make(kSymbolLibrary, addObject(kSymbolLibrary, h));
    }

    // A placed contactor with its dialog open in the edit mode.
    TeditSymbolModel& storedContactor()
    {
        const qint32 bib = addLibrarySymbol(140, standardElements());
        TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K1"));
        EXPECT_TRUE(tryckOK(d));
        reopen(d);
        return d;
    }
    static void reopen(TeditSymbolModel& d)
    {
        d.symbol_RefID = d.EDS_filID;
        d.edit_nySymbol = editSymbol_edit;
        d.on_Activate();
    }
};

TEST_F(SymbolDialogPartsTest, AComponentAssignedThroughTheDialogIsStoredWithTheSymbol)
{
    const qint32 relay = addComponent(QStringLiteral("R100"), 5);
    const qint32 fuse = addComponent(QStringLiteral("F16"));
    const qint32 notAComponent = addEngraving(QStringLiteral("P"), 1);
    TeditSymbolModel& d = storedContactor();

    ASSERT_TRUE(d.komp_add(relay));
    EXPECT_FALSE(d.komp_add(notAComponent));
    ASSERT_EQ(d.kompLista.rowCount(), 2);
    EXPECT_EQ(d.kompLista.cell(1, 0).toInt(), relay);
    EXPECT_EQ(d.kompLista.cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(d.kompLista.cell(1, 2), QStringLiteral("0"));
    EXPECT_EQ(d.kompLista.cell(1, 3), QStringLiteral("5"));
    EXPECT_EQ(d.kompLista.cell(1, 4), QStringLiteral("Part R100"));
    EXPECT_EQ(d.kompLista.cell(1, 6), QStringLiteral("R100"));
    for (int col : { 5, 9, 10 })
        EXPECT_TRUE(d.kompLista.cell(1, col).isEmpty()) << col;

    // Replacing keeps the counts typed for the row.
    d.kompLista.setCell(1, 1, QStringLiteral("3"));
    d.kompLista.setCell(1, 2, QStringLiteral("2"));
    ASSERT_TRUE(d.komp_replace(1, fuse));
    EXPECT_EQ(d.kompLista.cell(1, 0).toInt(), fuse);
    EXPECT_EQ(d.kompLista.cell(1, 1), QStringLiteral("3"));
    EXPECT_EQ(d.kompLista.cell(1, 2), QStringLiteral("2"));
    EXPECT_EQ(d.kompLista.cell(1, 6), QStringLiteral("F16"));
    ASSERT_TRUE(d.komp_add(relay));

    d.symbolID = QStringLiteral("K1");
    ASSERT_TRUE(tryckOK(d));
    pageSymbol_Memory s = get_pageSymbol_Memory(d.EDS_filID);
    EXPECT_EQ(s.kompLista[0], fuse);
    EXPECT_EQ(s.kompAntal[0], 3);
    EXPECT_EQ(s.spareAntal[0], 2);
    EXPECT_EQ(s.kompLista[1], relay);
    EXPECT_EQ(s.kompLista[2], 0);

    // Removing the first row moves the second up; removing the last leaves one empty row.
    reopen(d);
    ASSERT_EQ(d.kompLista.rowCount(), 3);
    d.komp_delete(1);
    ASSERT_EQ(d.kompLista.rowCount(), 2);
    EXPECT_EQ(d.kompLista.cell(1, 0).toInt(), relay);
    d.komp_delete(1);
    EXPECT_EQ(d.kompLista.rowCount(), 2);
    EXPECT_EQ(d.kompLista.cell(1, 0), QStringLiteral("0"));
    d.symbolID = QStringLiteral("K1");
    ASSERT_TRUE(tryckOK(d));
    s = get_pageSymbol_Memory(d.EDS_filID);
    EXPECT_EQ(s.kompLista[0], 0);

    // The twentieth row is the last the list takes.
    for (int k = 0; k < kSymbolComponents; ++k)
        ASSERT_TRUE(d.komp_add(relay)) << k;
    EXPECT_FALSE(d.komp_add(relay));
    EXPECT_EQ(d.kompLista.rowCount() - 1, kSymbolComponents);
}

TEST_F(SymbolDialogPartsTest, EngravingRowsFollowTheirListRowsThroughEraseAndChange)
{
    const qint32 a = addEngraving(QStringLiteral("PA"), 2);
    const qint32 b = addEngraving(QStringLiteral("PB"), 1);
    const qint32 c = addEngraving(QStringLiteral("PC"), 3);
    const qint32 blank = addEngraving(QStringLiteral("PX"), 0);
    const qint32 tall = addEngraving(QStringLiteral("PT"), 17);
    TeditSymbolModel& d = storedContactor();
    const int slot = TeditSymbolModel::slotInUse();

    // Each added engraving is selected; its texts are typed and kept when the next is added.
    const qint32 plates[] = { a, b, c };
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(d.gravyr_add(plates[k]));
        EXPECT_EQ(d.nu_gravyr_row, k + 1);
        EXPECT_EQ(d.gravyrSelekt.cell(k + 1, 1), QStringLiteral("P") + QChar('A' + k));
        d.gAntal = 10 + k;
        d.gNote = QStringLiteral(" note %1 ").arg(k + 1);
        d.gravyrRader.setCell(1, 1, QStringLiteral("text %1").arg(k + 1));
    }
    EXPECT_EQ(d.gravyrRader.rowCount() - 1, 3);
    EXPECT_EQ(d.gravyrRader.cell(3, 0), QStringLiteral("L3"));

    // Erasing the first moves the second and third up with their counts, notes and texts.
    d.gravyr_erase(1);
    ASSERT_EQ(d.gravyr_count(), 2);
    EXPECT_EQ(d.gravyrSelekt.cell(1, 0).toInt(), b);
    EXPECT_EQ(d.gravyrSelekt.cell(2, 0).toInt(), c);
    EXPECT_EQ(d.nu_gravyr_row, 1);
    EXPECT_EQ(d.gAntal, 11);
    EXPECT_EQ(d.gNote, QStringLiteral("note 2"));
    EXPECT_EQ(d.gravyrRader.cell(1, 1), QStringLiteral("text 2"));
    EXPECT_EQ(d.gravyrMemory[2].antal, 12);
    EXPECT_EQ(d.gravyrMemory[2].textRad[0][size_t(slot)], QStringLiteral("text 3"));
    EXPECT_EQ(d.gravyrMemory[3].antal, 1);

    // Changing the object of a row keeps what the row holds.
    ASSERT_TRUE(d.gravyr_change(2, a));
    EXPECT_EQ(d.gravyrSelekt.cell(2, 0).toInt(), a);
    EXPECT_EQ(d.gAntal, 12);
    EXPECT_EQ(d.gravyrRader.cell(1, 1), QStringLiteral("text 3"));

    // An engraving without text lines shows one row labelled "Symbol"; one with 17 lines shows 15.
    ASSERT_TRUE(d.gravyr_add(blank));
    EXPECT_EQ(d.gravyrRader.rowCount(), 2);
    EXPECT_EQ(d.gravyrRader.cell(1, 0), lang_get_text(1109, programSettings().languageIndex));
    ASSERT_TRUE(d.gravyr_add(tall));
    EXPECT_EQ(d.gravyrRader.rowCount() - 1, 15);
    for (int r = 1; r <= 15; ++r)
        d.gravyrRader.setCell(r, 1, QString::number(r));
    EXPECT_TRUE(d.store_current_gravyr());
    EXPECT_EQ(d.gravyrMemory[4].textRad[14][size_t(slot)], QStringLiteral("15"));

    // A fifth engraving is refused with error 39.
    EXPECT_FALSE(d.gravyr_add(c));
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_EQ(messages.errors[0], 39);
    EXPECT_EQ(d.gravyr_count(), 4);

    d.symbolID = QStringLiteral("K1");
    ASSERT_TRUE(tryckOK(d));
    const pageSymbol_Memory s = get_pageSymbol_Memory(d.EDS_filID);
    const symbolGravyrTyp_v2 second = get_symbolGravyrTyp_v2(s.gravyrID[1]);
    EXPECT_EQ(second.gravyrID, a);
    EXPECT_EQ(second.antal2, 12);
    EXPECT_EQ(second.gravyrKommentar[size_t(slot)], QStringLiteral("note 3"));
    EXPECT_EQ(second.textRad[0][size_t(slot)], QStringLiteral("text 3"));
}

TEST_F(SymbolDialogPartsTest, LoadingRepairsSlotsWithoutAttachingTextsToAnotherEngraving)
{
    const qint32 a = addEngraving(QStringLiteral("PA"), 1);
    const qint32 b = addEngraving(QStringLiteral("PB"), 1);
    TeditSymbolModel& d = storedContactor();
    const qint32 row = d.symbol_RefID;
    const int slot = TeditSymbolModel::slotInUse();
    ASSERT_TRUE(d.gravyr_add(a));
    d.gravyrRader.setCell(1, 1, QStringLiteral("for A"));
    ASSERT_TRUE(d.gravyr_add(b));
    d.gravyrRader.setCell(1, 1, QStringLiteral("for B"));
    d.symbolID = QStringLiteral("K1");
    ASSERT_TRUE(tryckOK(d));
    pageSymbol_Memory s = get_pageSymbol_Memory(row);
    const qint32 rowA = s.gravyrID[0];
    const qint32 rowB = s.gravyrID[1];

    // Slot 1 now points at an engraving row of another symbol, and B sits in slot 3.
    symbolGravyrTyp_v2 foreign = get_symbolGravyrTyp_v2(rowA);
    foreign.symbol_Ref = row + 100;
    put_symbolGravyrTyp_v2(rowA, foreign);
    s.gravyrID = { rowA, 0, rowB, 0 };
    put_pageSymbol_Memory(row, s);

    reopen(d);
    ASSERT_EQ(d.gravyr_count(), 1);
    EXPECT_EQ(d.gravyrSelekt.cell(1, 0).toInt(), b);
    EXPECT_EQ(d.nu_gravyr_row, 1);
    EXPECT_EQ(d.gravyrRader.cell(1, 1), QStringLiteral("for B"));
    EXPECT_EQ(d.gravyrMemory[1].textRad[0][size_t(slot)], QStringLiteral("for B"));
    const std::array<qint32, 4> repaired { rowB, 0, 0, 0 };
    EXPECT_EQ(get_pageSymbol_Memory(row).gravyrID, repaired);

    // Storing keeps B in its own row with its texts and leaves the other symbol's row alone.
    d.symbolID = QStringLiteral("K1");
    ASSERT_TRUE(tryckOK(d));
    s = get_pageSymbol_Memory(row);
    EXPECT_EQ(s.gravyrID[0], rowB);
    EXPECT_EQ(get_symbolGravyrTyp_v2(rowB).textRad[0][size_t(slot)], QStringLiteral("for B"));
    EXPECT_TRUE(get_symbolGravyrTyp_v2(rowA).aktiv);
}

} // namespace

namespace
{

// The slots as they are, except that one record's header stops loading after a number of reads.
class FailingHeaderAccess : public LibrarySlotAccess
{
public:
    FailingHeaderAccess(LibrarySlotAccess& inner, int record, int goodReads)
        : m_inner(inner)
        , m_record(record)
        , m_goodReads(goodReads)
    {
    }
    int recordCount(int slot) const override { return m_inner.recordCount(slot); }
    qint32 indexTyp(int slot, int record) const override { return m_inner.indexTyp(slot, record); }
    qint32 indexInfoSymID(int slot, int record) const override
    {
        return m_inner.indexInfoSymID(slot, record);
    }
    symbolBib_v200 header(int slot, int record) override
    {
        if (record == m_record && m_goodReads-- <= 0) {
            symbolBib_v200 none;
            none.typ = -1;
            return none;
        }
        return m_inner.header(slot, record);
    }
    qint64 streamPosition(int slot) const override { return m_inner.streamPosition(slot); }
    void setStreamPosition(int slot, qint64 position) override { m_inner.setStreamPosition(slot, position); }
    QString defaultUnitName(int slot) override { return m_inner.defaultUnitName(slot); }

private:
    LibrarySlotAccess& m_inner;
    int m_record;
    int m_goodReads;
};

TEST_F(SymbolDialogPartsTest, AnotherLibrarySymbolRebuildsTheGridsAndKeepsComponents)
{
    const qint32 relay = addComponent(QStringLiteral("R100"));
    std::vector<symbolFil> threeConnections = standardElements();
    threeConnections.push_back(libElement(121, QStringLiteral("A3"), QStringLiteral("up")));
    const qint32 wider = addLibrarySymbol(140, threeConnections);
    const qint32 coil = addLibrarySymbol(141, standardElements());
    TeditSymbolModel& d = storedContactor();
    const qint32 original = d.symbol_bibID;
    ASSERT_TRUE(d.komp_add(relay));

    // Another type: error 610, nothing changes.
    EXPECT_EQ(d.change_library_symbol(coil), 0);
    ASSERT_EQ(messages.errors.size(), 1);
    EXPECT_EQ(messages.errors[0], 610);
    EXPECT_EQ(d.symbol_bibID, original);

    // The name shown: nothing changes.
    EXPECT_EQ(d.change_library_symbol(original), 0);

    // The same type whose header then fails to load: the old symbol stays with its grids.
    FailingHeaderAccess failing(librarySlotAccess(), bibID_get_record(wider), 2);
    setLibrarySlotAccess(&failing);
    EXPECT_EQ(d.change_library_symbol(wider), 0);
    installSymbibSlotAccess();
    EXPECT_EQ(messages.errors.size(), 1); // it was of the right type
    EXPECT_EQ(d.symbol_bibID, original);
    EXPECT_EQ(d.symbol_Header.info_connections, 2);
    EXPECT_EQ(d.connectionGrid.rowCount() - 1, 2);

    // A symbol of the same type with three connections rebuilds the grids; the component stays.
    EXPECT_EQ(d.change_library_symbol(wider), 1);
    EXPECT_EQ(d.symbol_bibID, wider);
    EXPECT_EQ(d.connectionGrid.rowCount() - 1, 3);
    EXPECT_EQ(d.connectionGrid.cell(3, 3), QStringLiteral("A3"));
    EXPECT_EQ(d.kompLista.cell(1, 0).toInt(), relay);
    EXPECT_EQ(d.symBibEdit, d.symBibEdit.trimmed());
    d.symbolID = QStringLiteral("K1");
    ASSERT_TRUE(tryckOK(d));
    EXPECT_EQ(get_pageSymbol_Memory(d.EDS_filID).symbol_bibID, wider);
}

TEST_F(SymbolDialogPartsTest, IdButtonsProposeTheLowestFreeAndTheNextNumber)
{
    const qint32 bib = addLibrarySymbol(140, standardElements());
    for (const char* id : { "K1", "K3" }) {
        TeditSymbolModel& d = openNew(140, bib, QString::fromLatin1(id));
        ASSERT_TRUE(tryckOK(d));
    }
    TeditSymbolModel& d = openNew(140, bib, QStringLiteral("K"));
    d.nastaLediga();
    EXPECT_EQ(d.symbolID, QStringLiteral("K2"));
    d.symbolID = QStringLiteral("K");
    d.sistaIDhamta();
    EXPECT_EQ(d.symbolID, QStringLiteral("K4"));
    // Another location has no K yet.
    d.symbolID = QStringLiteral("K");
    d.location = QStringLiteral("+B");
    d.sistaIDhamta();
    EXPECT_EQ(d.symbolID, QStringLiteral("K1"));
    d.restore_last_designation();
    EXPECT_EQ(d.symbolID, QStringLiteral("K3"));
    EXPECT_EQ(d.location, QStringLiteral("+A"));
}

} // namespace
