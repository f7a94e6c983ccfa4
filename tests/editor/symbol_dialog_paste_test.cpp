// The symbol dialog opened on a paste source: a stored symbol copied into copy buffer A or a
// macro file comes back with its names, texts, IO rows, components and engravings, and a source
// with damaged group or row numbers loads without them instead of indexing past the grids.
#include "editor/object_serialisers.h"
#include "editor/symbol_dialog_fixture.h"
#include "formats/copy_record_files.h"
#include "formats/library/symbib_components.h"
#include "model/copy_buffer_a.h"
#include "model/program_settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Builds a module in the symbol library, stores it through the symbol dialog under names that
// differ from the library's, and copies it into copy buffer A. The tests then open the dialog
// again on that run, on damaged variants of it or on a macro file, and read the grids. The three
// ids below are filled in by storeAndCopyModule, so it has to run before openPaste gets the
// library id. The dialog model, the copy buffer and the copy record tables are shared state
// outside the fixture.
class SymbolDialogPasteTest : public SymbolDialogTest
{
protected:
    void SetUp() override
    {
        SymbolDialogTest::SetUp();
        // The tables are global, so they are emptied on both sides of a test; records of an
        // earlier copy would otherwise mix with this one's.
        copyRecordTables() = CopyRecordTables();
    }
    void TearDown() override
    {
        copyRecordTables() = CopyRecordTables();
        SymbolDialogTest::TearDown();
    }

    // A PLC module with two connections, a group of two names, a text, a DIP switch and two IO
    // points, stored with names, texts, IO terminals, a component and an engraving; its run is
    // left in copy buffer A.
    void storeAndCopyModule()
    {
        // The two 114 elements become IO rows 1 and 2 of the dialog, whose library text in column
        // 4 of row 1 is I1.
        std::vector<symbolFil> elements = standardElements();
        elements.push_back(libElement(114, QStringLiteral("I1"), QStringLiteral("input 1")));
        elements.push_back(libElement(114, QStringLiteral("I2"), QStringLiteral("input 2")));
        library = addLibrarySymbol(148, elements);
        komponentRecord r;
        r.orderNumber = QStringLiteral("PLC-16");
        component
            = bibID_make(kSymbolLibrary, komponent_spara(kSymbolLibrary, 0, r, false, true, fixedNow()));
        symbolBib_v200 plate = newHeader(symbibTyp_engraving, QStringLiteral("P"));
        // The variant block carries the object's id, so the id is taken as the entry count before
        // addObject appends the object.
        const qint32 id = symbibSlot(kSymbolLibrary).entryCount();
        plate.start_E1[1] = qint32(symbib_append_variant_block(
            kSymbolLibrary, id, 1, plate, { libElement(146, QString(), QStringLiteral("line")) }));
        engraving = bibID_make(kSymbolLibrary, addObject(kSymbolLibrary, plate));

        TeditSymbolModel& d = openNew(148, library, QStringLiteral("A1"));
        // Every value typed here differs from what the library would show, such as 13a against 13
        // and X1:1 against I1. A paste that fell back to the library would therefore be noticed.
        d.connectionGrid.setCell(1, 3, QStringLiteral("L+"));
        d.grid1.setCell(1, 3, QStringLiteral("13a"));
        d.grid1.setCell(1, 4, QStringLiteral("14a"));
        d.symbolTextGrid.setCell(1, 2, QStringLiteral("230 V"));
        d.editModule.setCell(1, 4, QStringLiteral("X1:1"));
        d.editModule.setCell(2, 4, QStringLiteral("X1:2"));
        ASSERT_TRUE(d.komp_add(component));
        ASSERT_TRUE(d.gravyr_add(engraving));
        d.gravyrRader.setCell(1, 1, QStringLiteral("MAIN"));
        // The ASSERT macros return without a value, so this helper must be void and hands its
        // results out through the members and copy buffer A.
        ASSERT_TRUE(tryckOK(d)) << messages.errors.size();
        copy_pageSymbol(programSettings().copyBufferAFileName, d.EDS_filID, 0, 0, 0, 1);
        ASSERT_FALSE(copyBufferA().empty());
    }

    // Puts a fresh model in place of the shared one, so the reference from an earlier call shows
    // the new dialog afterwards. The fields have to be set before on_Activate, which loads the
    // grids from them.
    static TeditSymbolModel& openPaste(const QString& source, qint32 bib)
    {
        TeditSymbolModel& d = editSymbol();
        d = TeditSymbolModel();
        d.ref_nuSida = kTestPageRow;
        d.edit_nySymbol = editSymbol_paste;
        d.edit_symbolTyp = 148;
        d.symbol_bibID = bib;
        d.symbol_bibID_ID = 1;
        d.nuCopyUndoFilnamn = source;
        // Row 0 of the source is the main record of the copied run; in an empty source that row
        // does not exist.
        d.pasteMainRad = 0;
        d.on_Activate();
        return d;
    }

    qint32 library = 0;
    qint32 component = 0;
    qint32 engraving = 0;
};

TEST_F(SymbolDialogPasteTest, APastedSymbolBringsItsNamesTextsRowsAndParts)
{
    storeAndCopyModule();
    TeditSymbolModel& d = openPaste(programSettings().copyBufferAFileName, library);
    EXPECT_EQ(d.connectionGrid.cell(1, 3), QStringLiteral("L+"));
    EXPECT_EQ(d.grid1.cell(1, 3), QStringLiteral("13a"));
    EXPECT_EQ(d.grid1.cell(1, 4), QStringLiteral("14a"));
    EXPECT_EQ(d.symbolTextGrid.cell(1, 2), QStringLiteral("230 V"));
    EXPECT_EQ(d.editModule.cell(1, 4), QStringLiteral("X1:1"));
    EXPECT_EQ(d.editModule.cell(2, 4), QStringLiteral("X1:2"));
    EXPECT_EQ(d.kompLista.cell(1, 0).toInt(), component);
    EXPECT_EQ(d.gravyrSelekt.cell(1, 0).toInt(), engraving);
    EXPECT_EQ(d.gravyrRader.cell(1, 1), QStringLiteral("MAIN"));

    // The module stored first already has the name A1, so the pasted one gets its own.
    d.symbolID = QStringLiteral("A2");
    ASSERT_TRUE(tryckOK(d)) << messages.errors.size();
    const pageSymbol_Memory s = get_pageSymbol_Memory(d.EDS_filID);
    EXPECT_EQ(s.kompLista[0], component);
    // The symbol holds the number of an engraving record, not the library id; the id is found one
    // step further, in that record.
    ASSERT_GT(s.gravyrID[0], 0);
    EXPECT_EQ(get_symbolGravyrTyp_v2(s.gravyrID[0]).gravyrID, engraving);
}

TEST_F(SymbolDialogPasteTest, DamagedGroupAndRowNumbersAreRefusedBeforeTheyIndexAnything)
{
    storeAndCopyModule();
    // Each case overwrites buffer A or writes a file, so the damage always starts from this
    // untouched copy.
    const std::vector<copyRecord_Memory> intact = copyBufferA();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString macro = folder.filePath(QStringLiteral("module.qlm"));

    // The number 1 is the intact value in both columns, and the expectations below are chosen by
    // comparing with it.
    struct Case {
        const char* name;
        qint32 groupNumber; // y2 of the group-name records
        qint32 ioNumber; // y2 of the first IO record
        bool fromMacro;
    };
    const Case cases[] = {
        { "group beyond the header", 99, 1, false },
        { "group zero", 0, 1, false },
        { "negative group", -7, 1, false },
        { "IO row beyond the grid", 1, 600, false },
        { "negative IO row", 1, -1, false },
        { "macro file with both", 51, 100000, true },
    };
    // Incremented before use, so the six cases store A11 to A16 and no name comes twice.
    int stored = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<copyRecord_Memory> damaged = intact;
        bool firstIo = true;
        for (copyRecord_Memory& r : damaged) {
            // All group name records get the bad number, but just the first IO record does, so the
            // second IO row stays valid.
            if (r.typ == 112)
                r.y2 = c.groupNumber;
            if (r.typ == 174 && firstIo) {
                r.y2 = c.ioNumber;
                firstIo = false;
            }
        }
        QString source = programSettings().copyBufferAFileName;
        if (c.fromMacro) {
            ASSERT_TRUE(create_macro_file(macro, macroFileHeader {}));
            ASSERT_TRUE(write_copyRecords_file(-1, damaged, macro));
            set_currentCopyTarget(macro);
            source = macro;
        } else {
            copyBufferA() = damaged;
        }
        TeditSymbolModel& d = openPaste(source, library);
        const bool groupOk = c.groupNumber == 1;
        const bool ioOk = c.ioNumber == 1;
        // A refused record leaves the library value in its cell: group 99 gives 13 instead of 13a,
        // and IO row 600 gives I1 instead of X1:1.
        EXPECT_EQ(d.grid1.cell(1, 3), groupOk ? QStringLiteral("13a") : QStringLiteral("13"));
        EXPECT_EQ(d.editModule.cell(1, 4), ioOk ? QStringLiteral("X1:1") : QStringLiteral("I1"));
        // Row 0 plus one group, and row 0 plus two IO points: a number such as 600 must not make
        // the grid grow either.
        EXPECT_EQ(d.grid1.rowCount(), 2);
        EXPECT_EQ(d.editModule.rowCount(), 3);
        // What is intact still comes.
        EXPECT_EQ(d.connectionGrid.cell(1, 3), QStringLiteral("L+"));
        EXPECT_EQ(d.kompLista.cell(1, 0).toInt(), component);
        d.symbolID = QStringLiteral("A%1").arg(++stored);
        // EXPECT lets the loop go on after a failure, so the copy target is still reset before the
        // next case.
        EXPECT_TRUE(tryckOK(d)) << messages.errors.size();
        set_currentCopyTarget(QString());
    }
}

TEST_F(SymbolDialogPasteTest, AnUnreadableSourceLeavesTheLibraryDefaults)
{
    storeAndCopyModule();
    std::vector<copyRecord_Memory> cut = copyBufferA();
    // Three records are too few for the whole run, and then nothing is taken from it: the
    // connection shows A1, not L+, and the component cell stays 0.
    cut.resize(3);
    copyBufferA() = cut;
    TeditSymbolModel& d = openPaste(programSettings().copyBufferAFileName, library);
    EXPECT_EQ(d.connectionGrid.cell(1, 3), QStringLiteral("A1"));
    EXPECT_EQ(d.kompLista.cell(1, 0), QStringLiteral("0"));
    // A main record outside the source reads nothing either.
    copyBufferA().clear();
    TeditSymbolModel& empty = openPaste(programSettings().copyBufferAFileName, library);
    EXPECT_EQ(empty.grid1.cell(1, 3), QStringLiteral("13"));
}

} // namespace
