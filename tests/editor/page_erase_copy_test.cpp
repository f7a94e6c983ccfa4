// Tests of whole-page work: erasing a page leaves no row of any family on it and deletes its
// page files, and a page copied into copy buffer A is pasted back as a new page, into the same
// project or into one with other translation languages.
#include "editor/page_copy.h"
#include "editor/page_erase_objects.h"
#include "model/column_store.h"
#include "model/copy_buffer_a.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "render/page_store.h"
#include "session/page_erase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Fills pages with rows, files and texts, then erases or copies them and checks what is left or
// what arrives. The document and copy buffer A are global, so the fixture empties both before and
// after a test, and the tests that loop over cases call SetUp again to start each case afresh. A
// copied page travels as a header record followed by a block of kPageCopyBlockRecords records, and
// paste_page reads that block from its first record's index. The page files lie in a temporary
// folder that lasts for the whole test, across its cases.
class PageEraseCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fresh document comes first because the header rows, the folder and the file prefix
        // set below belong to it.
        doc().replaceWithFresh();
        copyBufferA().clear();
        clear_project_lists();
        add_project_header_rows(20123456);
        ASSERT_TRUE(folder.isValid());
        // File names are appended to this path directly, so it must end in a slash.
        doc().projectSetting.nuBibliotek = folder.path() + QStringLiteral("/");
        // Opening a file for writing does not create missing folders, so touch would fail without
        // this one.
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        doc().pageFilePrefix = doc().projectSetting.nuBibliotek + QStringLiteral("Data/P");
    }
    void TearDown() override
    {
        clear_project_lists();
        doc().replaceWithFresh();
        copyBufferA().clear();
    }
    // Rows of R that are active and lie on `page`.
    template <class R, class F> static int onPage(int page, F R::*field)
    {
        // The page column is passed as a member pointer because its name differs between families:
        // page_Ref in most, page_ref in pageMattsattningTyp. Row 0 is left out of the count.
        int n = 0;
        for (int i = 1; i < doc().store.table(R::family).rowCount(); ++i) {
            const R r = getRecord<R>(i);
            n += r.aktiv && r.*field == page;
        }
        return n;
    }
    template <class R, class F> static void addOn(int page, F R::*field)
    {
        R r;
        r.aktiv = true;
        r.*field = page;
        addRecord(r);
    }
    // Adds one row to each of 14 families: the symbol and the connection with a typ of their own,
    // the other twelve through addOn. rowsOn must sum the same families, and the 14 in the erase
    // test must follow any change here.
    static void addEveryKindOn(int page)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.page_Ref = page;
        s.typ = 140;
        add_pageSymbol_Memory(s);
        addOn(page, &pageGrafik::page_Ref);
        addOn(page, &pageText::page_Ref);
        addOn(page, &crossRefSymbol::page_Ref);
        addOn(page, &pageWire::page_Ref);
        addOn(page, &pageWireSpec::page_Ref);
        pageConnection c;
        c.aktiv = true;
        c.page_Ref = page;
        c.typ = 40;
        add_pageConnection(c);
        addOn(page, &pageKabelPart::page_Ref);
        addOn(page, &revRefSymbol::page_Ref);
        addOn(page, &pageMattsattningTyp::page_ref);
        addOn(page, &pageMacroLayoutTyp::page_Ref);
        addOn(page, &pageKanal::page_Ref);
        addOn(page, &pageSkena::page_Ref);
        addOn(page, &pageGravyr::page_Ref);
    }
    static int rowsOn(int page)
    {
        return onPage(page, &pageSymbol_Memory::page_Ref) + onPage(page, &pageGrafik::page_Ref)
            + onPage(page, &pageText::page_Ref) + onPage(page, &crossRefSymbol::page_Ref)
            + onPage(page, &pageWire::page_Ref) + onPage(page, &pageWireSpec::page_Ref)
            + onPage(page, &pageConnection::page_Ref) + onPage(page, &pageKabelPart::page_Ref)
            + onPage(page, &revRefSymbol::page_Ref) + onPage(page, &pageMattsattningTyp::page_ref)
            + onPage(page, &pageMacroLayoutTyp::page_Ref) + onPage(page, &pageKanal::page_Ref)
            + onPage(page, &pageSkena::page_Ref) + onPage(page, &pageGravyr::page_Ref);
    }
    // Row 3 with suffix "A.qlp21" gives Data/P3A.qlp21 below the project folder.
    QString pageFile(int row, const QString& suffix) const
    {
        return doc().projectSetting.nuBibliotek + QStringLiteral("Data/P") + QString::number(row) + suffix;
    }
    static void touch(const QString& path)
    {
        // Opening for writing is enough to create the empty file, and it is closed when f goes out
        // of scope.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir folder;
};

TEST_F(PageEraseCopyTest, ErasingADrawingPageLeavesNoRowOnIt)
{
    for (const int type : { 1, 2, 3 }) {
        SetUp();
        const int erased = storePage(type, 1);
        // A second page with the same rows shows that erasing picks rows by page and does not
        // empty whole tables.
        const int kept = storePage(1, 2);
        addEveryKindOn(erased);
        addEveryKindOn(kept);
        // Without this check, a zero after the erase could also mean that the rows were never
        // stored.
        ASSERT_EQ(rowsOn(erased), 14);
        erase_page_with_objects(erased, false);
        finish_erased_circuit_pages();
        EXPECT_EQ(rowsOn(erased), 0) << type;
        EXPECT_EQ(rowsOn(kept), 14) << type;
        // The page's summary row stays in the table, inactive and with its type and number set to
        // 0.
        const pageSummary page = get_pageSummary(erased);
        EXPECT_FALSE(page.aktiv);
        EXPECT_EQ(page.typ, 0);
        EXPECT_EQ(page.sidnummer, 0);
        EXPECT_EQ(erase_page_with_objects(erased, false), 0) << "an erased page is not erased again";
    }
}

TEST_F(PageEraseCopyTest, ErasingDeletesThePageFilesOfItsType)
{
    struct Case {
        int type;
        QStringList files;
    };
    // Each case creates all four files, whatever its type, so a file deleted by mistake shows up
    // too: type 11 must lose .qlp21 and keep its A and B files.
    const QStringList all = { ".qlp20", ".qlp21", "A.qlp21", "B.qlp21" };
    const std::vector<Case> cases = {
        { 1, { ".qlp20" } },
        { 2, { ".qlp20" } },
        { 11, { ".qlp21" } },
        { 12, { ".qlp21", "A.qlp21", "B.qlp21" } },
        { 17, { ".qlp21", "A.qlp21", "B.qlp21" } },
        { 73, { ".qlp21", "A.qlp21", "B.qlp21" } },
    };
    for (const Case& c : cases) {
        SetUp();
        const int row = storePage(c.type, 1);
        for (const QString& suffix : all)
            touch(pageFile(row, suffix));
        EXPECT_EQ(page_file_suffixes(c.type), c.files) << c.type;
        erase_page_with_objects(row, false);
        for (const QString& suffix : all)
            EXPECT_EQ(QFile::exists(pageFile(row, suffix)), !c.files.contains(suffix))
                << c.type << suffix.toStdString();
    }
}

TEST_F(PageEraseCopyTest, ACopiedPageIsPastedWithItsTextsInTheSlotsOfTheirLanguages)
{
    struct Case {
        std::array<qint32, 3> sourceLanguages; // slots 0, 1, 2 of the copying project
        std::array<qint32, 3> targetLanguages; // of the pasting project
        bool secondProject;
        QStringList expectedSlots; // description 1 in slots 0, 1, 2 after the paste
    };
    // Texts follow their language, not their slot. In the second case 49 moves from slot 2 to slot
    // 1 and takes "de" with it; in the third neither 44 nor 49 is in the target, so both texts are
    // dropped and the slots for 33 and 0 stay empty.
    const std::vector<Case> cases = {
        { { 46, 44, 49 }, { 46, 44, 49 }, false, { "sv", "en", "de" } },
        { { 46, 44, 49 }, { 46, 49, 44 }, true, { "sv", "de", "en" } },
        { { 46, 44, 49 }, { 46, 33, 0 }, true, { "sv", "", "" } },
    };
    for (const Case& c : cases) {
        SetUp();
        for (int s = 0; s < 3; ++s)
            doc().projectSetting.translationLang[s] = c.sourceLanguages[s];
        pageSummary p;
        p.aktiv = true;
        p.typ = 11;
        p.sidnummer = 4;
        p.beskrivning1[0] = QStringLiteral("sv");
        p.beskrivning1[1] = QStringLiteral("en");
        p.beskrivning1[2] = QStringLiteral("de");
        p.sidTexter[19][2] = QStringLiteral("text 20 de");
        const int row = add_pageSummary(p);
        set_currentCopyTarget(QString());
        clear_copyTarget();
        // The header must come before the page, as the checks below expect it at index 0 and the
        // page's block from index 1.
        append_page_copy_header();
        ASSERT_TRUE(copy_page_to_bufferA(row));
        ASSERT_EQ(copyBufferA().size(), 1u + kPageCopyBlockRecords);
        EXPECT_EQ(copyBufferA()[0].x1, 1);
        EXPECT_EQ(copyBufferA()[1].loggNr, 1);

        if (c.secondProject) {
            // Only the project lists are emptied; running SetUp here would also clear the copy
            // buffer that is about to be pasted.
            clear_project_lists();
            add_project_header_rows(20999999);
        } else {
            // The list page of that kind exists already here: free its place for the paste.
            erase_page(row, false);
        }
        // The target languages are set after the copy, so the paste can learn which language each
        // copied text has only from the buffer.
        for (int s = 0; s < 3; ++s)
            doc().projectSetting.translationLang[s] = c.targetLanguages[s];
        int type = 0;
        const int pasted = paste_page(1, type);
        ASSERT_GT(pasted, 0);
        EXPECT_EQ(type, 11);
        const pageSummary q = get_pageSummary(pasted);
        EXPECT_TRUE(q.aktiv);
        EXPECT_EQ(q.sidnummer, 4);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(q.beskrivning1[s], c.expectedSlots[s]) << s;
        // The third case has no "de" in the target and gives -1, which skips the check of the page
        // text.
        const int deSlot = c.expectedSlots[1] == "de" ? 1 : c.expectedSlots[2] == "de" ? 2 : -1;
        if (deSlot > 0) {
            EXPECT_EQ(q.sidTexter[19][deSlot], QStringLiteral("text 20 de"));
        }
    }
}

TEST_F(PageEraseCopyTest, APastedPageWhoseNumberIsTakenGetsTheNextFreeNumber)
{
    // Numbers 7 and 9 are taken and 8 is free, yet the paste is expected to give 10: the search
    // goes on past the highest number in use instead of filling the gap.
    const int row = storePage(3, 7);
    storePage(3, 9);
    append_page_copy_header();
    // The page record is built by hand with just what this test needs: the page type in textH and
    // the page number in y2.
    copyRecord_Memory pageRecord;
    pageRecord.typ = kPageCopyPageTyp;
    pageRecord.aktiv = true;
    pageRecord.textH = 3;
    pageRecord.y2 = get_pageSummary(row).sidnummer;
    copyBufferA().push_back(pageRecord);
    // Empty records pad the block to its full length, so that the buffer has the size a real copy
    // of one page gives.
    copyBufferA().resize(1 + kPageCopyBlockRecords, copyRecord_Memory {});
    int type = 0;
    const int pasted = paste_page(1, type);
    ASSERT_GT(pasted, 0);
    EXPECT_EQ(get_pageSummary(pasted).sidnummer, 10);
}

} // namespace
