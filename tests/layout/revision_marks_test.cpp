// Revision marks: stored from the dialog, pasted from copy records, built on the open page from
// their symbol.
#include "editor/object_serialisers.h"
#include "editor/paste_source.h"
#include "formats/copy_record_files.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot.h"
#include "layout/layout_page_fixture.h"
#include "layout/revision_marks.h"
#include "model/bib_id.h"
#include "model/copy_buffer_a.h"
#include "model/open_page.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/undo_list.h"
#include "render/output_modes.h"
#include "support/copy_tables_fixture.h"
#include "support/recorded_messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Exercises a revision mark along its whole path: dialog form to stored row, row to copy records
// or a macro file and back, row to graphic and text elements on the open page, and library pick to
// form. The functions tested share global state (project document, program settings, render scale,
// edit form, symbol graphics cache), so the fixture sets it up before each test. Row 0 of the mark
// table holds no mark but the last undo identity given out. Several functions therefore use row 0
// as their answer for "nothing stored".
constexpr int kPage = 4;

class RevisionMarkTest : public CopyTablesFixture
{
protected:
    void SetUp() override
    {
        CopyTablesFixture::SetUp();
        doc().pageSetting.ref_nuSida = kPage;
        renderState().layoutScale = 1;
        // This empty record takes row 0, so the first real mark lands in row 1. Without it a mark
        // would sit where the undo counter is read.
        addRecord(revRefSymbol {}, false);
        programSettings().computerSetting.anvandare_initialer = QStringLiteral("AB");
        programSettings().computerSetting.anvandare_fullname = QStringLiteral("Anna Berg");
        editRevisionForm() = TeditRevision {};
        // Index 0 of both element lists stays unused: the next free place starts at 1, and the
        // drawing tests count from there.
        doc().openPage.objektNasta = doc().openPage.textNasta = 1;
    }
    void TearDown() override
    {
        // The cache and the open page outlive the fixture object, so they are emptied here.
        // Otherwise the symbol cached by one test could be found by the next.
        symbolGraphicsCache() = SymbolGraphicsCache {};
        doc().openPage = OpenPageState {};
        CopyTablesFixture::TearDown();
    }

    // The initials CD and the fixed GUID differ from what a paste must write, so a test can tell a
    // replaced field from a copied one. The mark is not stored until it is passed to addRecord.
    static revRefSymbol mark(qint32 symbol, qint32 x)
    {
        revRefSymbol r;
        r.aktiv = true;
        r.typ = revisionMarkKind;
        r.page_Ref = kPage;
        r.x1 = x;
        r.y1 = 200000;
        r.symbol_bibID = symbol;
        r.revision_nr = QStringLiteral("B");
        r.datum = QStringLiteral("2026-12-01");
        r.anvandare_initialer = QStringLiteral("CD");
        r.short_revision_text[0] = QStringLiteral("Motor added");
        r.long_revision_text[0] = QStringLiteral("Motor M2 added to the pump");
        r.guid = QStringLiteral("{guid}");
        return r;
    }

    // A revision symbol in the graphics cache: a rectangle and the revision number's field.
    static qint32 cacheSymbol()
    {
        const qint32 bibID = bibID_make(1, 7);
        SymbolGraphicsCache& cache = symbolGraphicsCache();
        cache.inUse = 1;
        symbolGraphicsCacheSlot& slot = cache.slots[1];
        slot.bibID = bibID;
        slot.variant = 1;
        slot.header.typ = revisionMarkKind;
        // The revision is read from the same index entry as the ID, object 7 of library 1, so the
        // cached header agrees with the index whatever that holds.
        slot.header.revision = symbib_get_index_revision(1, 7);
        symbolFil box;
        box.typ = 1;
        box.x2 = 100000;
        box.y2 = 50000;
        symbolFil number;
        number.typ = 470;
        // Offsets are relative to the mark's anchor: with the anchor at x 100000 the number's text
        // lands at 110000.
        number.x1 = 10000;
        number.y1 = 20000;
        number.textH = 25000;
        slot.elements = { box, number };
        slot.elementCount = 2;
        return bibID;
    }
};

TEST_F(RevisionMarkTest, ANewMarkTakesTheNextUndoIdentityAndAGuid)
{
    // The form is global and store_revRefSymbol reads it from there, so the fields must be filled
    // in before the call.
    TeditRevision& f = editRevisionForm();
    f.page_Ref = kPage;
    f.x = 100000;
    f.y = 200000;
    f.symbol_bibID = 77;
    f.revNummer = QStringLiteral(" C ");
    f.revDate = QStringLiteral("2026-12-12");
    f.userID = QStringLiteral("AB");
    f.short_revText = QStringLiteral(" Short ");
    f.long_revText = QStringLiteral("Long");
    // Row 0 as first argument asks for a new mark; the second call below passes an existing row
    // and edits that one instead.
    const int row = store_revRefSymbol(0, 0, QString(), false);
    const revRefSymbol r = get_revRefSymbol(row);
    EXPECT_TRUE(r.aktiv);
    EXPECT_EQ(r.typ, revisionMarkKind);
    EXPECT_EQ(r.revision_nr, QStringLiteral("C"));
    EXPECT_EQ(r.short_revision_text[0], QStringLiteral("Short"));
    EXPECT_EQ(r.symbolUndoID, 1);
    EXPECT_FALSE(r.guid.isEmpty());
    // The counter in row 0 rose from 0 to 1 and the mark got the same number.
    EXPECT_EQ(get_revRefSymbol(0).symbolUndoID, 1);
    // Editing keeps the mark's identity and GUID.
    f.revNummer = QStringLiteral("D");
    EXPECT_EQ(store_revRefSymbol(row, 0, QString(), false), row);
    EXPECT_EQ(get_revRefSymbol(row).symbolUndoID, 1);
    EXPECT_EQ(get_revRefSymbol(row).guid, r.guid);
    EXPECT_EQ(get_revRefSymbol(row).revision_nr, QStringLiteral("D"));
}

TEST_F(RevisionMarkTest, APastedMarkGetsThePastingUserAndANewIdentity)
{
    const int source = addRecord(mark(55, 100000), false);
    // The copy goes through the buffer's file, and copyBufferA() then reads it back as the records
    // to paste.
    copy_revRefSymbol(programSettings().copyBufferAFileName, source, 0, 0, 0);
    const std::vector<copyRecord_Memory> records = copyBufferA();
    const int row = insert_revision_from_copy(records, 0, 300000, 400000, 0);
    // A failed paste returns 0, and a paste that overwrote its source would return the source row;
    // a row above the source rules out both.
    ASSERT_GT(row, source);
    const revRefSymbol r = get_revRefSymbol(row);
    EXPECT_EQ(r.x1, 300000);
    EXPECT_EQ(r.y1, 400000);
    EXPECT_EQ(r.page_Ref, kPage);
    EXPECT_EQ(r.symbol_bibID, 55);
    EXPECT_EQ(r.revision_nr, QStringLiteral("B"));
    EXPECT_EQ(r.anvandare_initialer, QStringLiteral("AB"));
    EXPECT_EQ(r.anvandare_fullname, QStringLiteral("Anna Berg"));
    EXPECT_EQ(r.short_revision_text[0], QStringLiteral("Motor added"));
    EXPECT_NE(r.guid, QStringLiteral("{guid}"));
}

TEST_F(RevisionMarkTest, AMarkFromTruncatedCopyRecordsStoresNothing)
{
    const int source = addRecord(mark(55, 100000), false);
    copy_revRefSymbol(programSettings().copyBufferAFileName, source, 0, 0, 0);
    const std::vector<copyRecord_Memory> whole = copyBufferA();
    // A macro file cut short anywhere after its first record.
    for (size_t kept : { size_t(1), size_t(3), whole.size() - 1 }) {
        SCOPED_TRACE(kept);
        const std::vector<copyRecord_Memory> truncated(whole.begin(), whole.begin() + std::ptrdiff_t(kept));
        // Counted afresh for each cut, so a row left by one round cannot hide in the next.
        const int rows = doc().store.table(StoreFamily::revRefSymbol).rowCount();
        EXPECT_EQ(insert_revision_from_copy(truncated, 0, 0, 0, 0), 0);
        EXPECT_EQ(doc().store.table(StoreFamily::revRefSymbol).rowCount(), rows);
        // A refused paste must not use up an undo identity either, so the counter is still 0.
        EXPECT_EQ(get_revRefSymbol(0).symbolUndoID, 0);
    }
}

TEST_F(RevisionMarkTest, AMarkFromATruncatedMacroFileStoresNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("revision.qlm"));
    macroFileHeader header;
    header.description = QStringLiteral("revision");
    ASSERT_TRUE(create_macro_file(path, header));
    const int source = addRecord(mark(55, 100000), false);
    set_currentCopyTarget(path);
    copy_revRefSymbol(path, source, 0, 0, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The full contents are kept in memory because each round below overwrites the file with a
    // shorter piece of them.
    const QByteArray whole = file.readAll();
    file.close();
    std::vector<copyRecord_Memory> records;
    ASSERT_TRUE(load_paste_records(path, records));
    // Shows that the uncut file does load, so a refusal below comes from the cut and not from a
    // bad file.
    ASSERT_GT(records.size(), 3u);
    // The file cut short inside the mark's records: a third in, half way and one byte before
    // its end.
    const qint64 start = read_makro_header(path);
    // The cuts are measured from the end of the header. With a header of 100 bytes and a file of
    // 400 they fall at 200, 250 and 399.
    for (qint64 cut :
        { start + (whole.size() - start) / 3, start + (whole.size() - start) / 2, whole.size() - 1 }) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.left(cut));
        // Closing writes out the buffered bytes, so it has to come before the file is loaded
        // again.
        file.close();
        records.clear();
        // The result is left unchecked: whatever records a cut file yields, the insertion after it
        // must refuse them.
        load_paste_records(path, records);
        const int rows = doc().store.table(StoreFamily::revRefSymbol).rowCount();
        EXPECT_EQ(insert_revision_from_copy(records, 0, 0, 0, 0), 0);
        EXPECT_EQ(doc().store.table(StoreFamily::revRefSymbol).rowCount(), rows);
    }
}

TEST_F(RevisionMarkTest, AMissingSymbolIsReportedWhateverTheOrderOfTheMarks)
{
    const qint32 symbol = cacheSymbol();
    // Object 9 is not in the cache, which holds object 7 alone.
    const qint32 missing = bibID_make(1, 9);
    // Both orders are needed: a result overwritten by the last mark would pass one of them, and
    // stopping at the first missing symbol would pass the other.
    for (bool missingFirst : { false, true }) {
        SCOPED_TRACE(missingFirst);
        doc().store.table(StoreFamily::revRefSymbol).clear();
        addRecord(revRefSymbol {}, false);
        addRecord(mark(missingFirst ? missing : symbol, 100000), false);
        addRecord(mark(missingFirst ? symbol : missing, 500000), false);
        doc().openPage = OpenPageState {};
        doc().openPage.objektNasta = doc().openPage.textNasta = 1;
        // One missing symbol makes the result false, yet the other mark must still be drawn.
        EXPECT_FALSE(draw_revision_marks(true));
        // The mark whose symbol was found is on the page: its anchor, its rectangle, its text.
        const OpenPageState& open = doc().openPage;
        ASSERT_EQ(open.objektNasta, 3);
        EXPECT_EQ(open.e_gfx[1].typ, revisionMarkKind);
        // filID is the mark's row in the table: 1 when the found symbol comes first, 2 when it
        // comes second.
        EXPECT_EQ(open.e_gfx[1].filID, missingFirst ? 2 : 1);
        EXPECT_EQ(open.e_gfx[2].typ, 1);
        // refID ties the rectangle to its anchor, element 1.
        EXPECT_EQ(open.e_gfx[2].refID, 1);
        EXPECT_EQ(open.e_gfx[2].x2, open.e_gfx[1].x1 + 100000);
        ASSERT_EQ(open.textNasta, 2);
        EXPECT_EQ(open.e_txt[1].Text[0], QStringLiteral("B"));
        EXPECT_EQ(open.e_txt[1].typ, 2);
        EXPECT_EQ(open.e_txt[1].X1, open.e_gfx[1].x1 + 10000);
    }
}

TEST_F(RevisionMarkTest, AMarkOnAHalfScaleLayoutPageIsDrawnAtHalfSize)
{
    const qint32 symbol = cacheSymbol();
    addRecord(mark(symbol, 100000), false);
    renderState().layoutScale = 0.5;
    EXPECT_TRUE(draw_revision_marks(false));
    const OpenPageState& open = doc().openPage;
    // The scale applies to the symbol's own measures and not to the anchor: 100000 × 0.5 is added
    // to an unscaled 100000, giving 150000.
    EXPECT_EQ(open.e_gfx[2].x2, 100000 + 50000);
    EXPECT_EQ(open.e_txt[1].Size, 12500);
}

TEST_F(RevisionMarkTest, TheDialogKeepsEmptyTextsOpenAndSaysWhichIsMissing)
{
    // Blanks count as empty. The short text is tested first, so the last case, with both missing,
    // reports 606 and not 607 as well.
    const struct {
        const char* shortText;
        const char* longText;
        int error;
    } cases[] = { { "  ", "Long", 606 }, { "Short", "", 607 }, { "", " ", 606 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        ScopedMessageWindows messages;
        TeditRevision f;
        f.short_revText = QString::fromUtf8(c.shortText);
        f.long_revText = QString::fromUtf8(c.longText);
        EXPECT_FALSE(revision_dialog_accepts(f));
        // The form's texts are trimmed even when the dialog refuses them.
        EXPECT_EQ(f.short_revText, QString::fromUtf8(c.shortText).trimmed());
        EXPECT_EQ(messages.errors, QList<int> { c.error });
    }
}

// A symbol picked in the library search for the revision dialog, with a library to pick from.
using RevisionSymbolPickTest = LayoutPageTest;

TEST_F(RevisionSymbolPickTest, AnotherRevisionSymbolIsTakenAndASymbolOfAnotherKindRefused)
{
    const qint32 first = bibID_make(1, addObject(1, newHeader(revisionMarkKind, QStringLiteral("REV-A"))));
    const qint32 second = bibID_make(1, addObject(1, newHeader(revisionMarkKind, QStringLiteral("REV-B"))));
    const qint32 contact = bibID_make(1, addObject(1, newHeader(140, QStringLiteral("K-NO"))));
    TeditRevision form;
    form.symbol_bibID = first;
    // One recorder spans all three picks, so its errors add up from step to step.
    ScopedMessageWindows messages;

    EXPECT_TRUE(revision_take_library_symbol(form, second));
    EXPECT_EQ(form.symbol_bibID, second);
    EXPECT_TRUE(form.symBibEdit.contains(QStringLiteral("REV-B")));
    EXPECT_TRUE(messages.errors.isEmpty());

    EXPECT_FALSE(revision_take_library_symbol(form, contact));
    // A refused pick leaves the earlier choice in place.
    EXPECT_EQ(form.symbol_bibID, second);
    EXPECT_EQ(messages.errors, QList<int> { 610 });
    // Nothing picked: nothing changes, nothing is said.
    EXPECT_FALSE(revision_take_library_symbol(form, 0));
    // Still the single 610 from the refused contact.
    EXPECT_EQ(messages.errors.size(), 1);
}

} // namespace
