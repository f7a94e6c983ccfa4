// Tests of the page frame: the page settings read from a drawing header and its page format,
// the frame laid on the page, a template header's frame, the frame cache and library symbol
// groups with the placement preview, and the frame texts' translations with their findings in
// the check log.
#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library_fixture.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/project_document.h"
#include "render/output_modes.h"
#include "render/page_frame.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>
#include <tuple>

namespace
{

// The library slot that holds everything the fixture builds; an object's library ID is made from
// this slot and its record number.
constexpr int kSlot = 1;
// Page lengths count 10000 units to the millimetre, so the 420 mm of an A3 sheet are 4200000.
constexpr qint32 kA3Width = 4200000;
constexpr qint32 kA3Height = 2970000;

// The library, the frame cache, the document and the render state are global, so the fixture
// resets them around each test. A test then adds its own headers and symbols to an otherwise fresh
// library.
class PageFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The resets come before makeLibrary, since they would otherwise discard the library just
        // built. The page format comes last because it is stored in that library.
        symbib_reset_state();
        symbib_reset_caches();
        pageFrameState() = {};
        doc().replaceWithFresh();
        renderState() = {};
        makeLibrary(kSlot);
        m_format = addPageFormat(QStringLiteral("A3"), kA3Width, kA3Height);
    }
    void TearDown() override
    {
        pageFrameState() = {};
        symbib_reset_caches();
        symbib_reset_state();
        doc().replaceWithFresh();
        renderState() = {};
    }

    // Returns the record number of the new format, which a drawing header stores to name its page
    // size.
    static qint32 addPageFormat(const QString& name, qint32 width, qint32 height)
    {
        symbolBib_v200 h = newHeader(kPageFormatTyp, name);
        h.edit_XSize = width;
        h.edit_ySize = height;
        return addObject(kSlot, h);
    }

    // A drawing header for `pageType` with graphics blocks per variant; `pageRef` names its
    // page format (or template).
    static qint32 addDrawingHeader(symbolBib_v200 h, const std::vector<std::vector<symbolFil>>& blocks)
    {
        // The graphics blocks are written before the object exists, under the number it is about
        // to get, the current entry count. Nothing else may be added to the library between this
        // line and addObject, or the blocks would carry another object's number.
        const qint32 id = symbibSlot(kSlot).entryCount();
        // Variants count from 1 while the vector counts from 0, so blocks[0] becomes variant 1 and
        // its position goes into start_E1[1].
        for (size_t v = 0; v < blocks.size(); ++v)
            h.start_E1[v + 1] = qint32(symbib_append_variant_block(kSlot, id, int(v + 1), h, blocks[v]));
        return addObject(kSlot, h);
    }

    // A drawing header reuses general symbol fields: info_symID holds the page type it is meant
    // for, and info_ioPunkter2 holds the page format or, with kDrawingTemplateReference added, a
    // template.
    static symbolBib_v200 drawingHeader(
        qint32 pageType, qint32 pageRef, const QString& name = QStringLiteral("H"))
    {
        symbolBib_v200 h = newHeader(kDrawingHeaderTyp, name);
        h.info_symID = pageType;
        h.info_ioPunkter2 = pageRef;
        return h;
    }

    static symbolFil line(qint32 x1, qint32 y1, qint32 x2, qint32 y2)
    {
        // Kind 2 is a line; its start goes in through element and its end is kept in x2 and y2.
        symbolFil e = element(2, x1, y1);
        e.x2 = x2;
        e.y2 = y2;
        return e;
    }

    // Record number of the A3 format in the current library. It is renewed by each SetUp, so a
    // header must be built after that call to refer to it.
    qint32 m_format = 0;
};

// Each setting gets a value of its own wherever possible, so that two fields swapped by the reader
// show up as a mismatch.
TEST_F(PageFrameTest, HeaderValuesFillThePageSettings)
{
    symbolBib_v200 h = drawingHeader(1, 0);
    h.info_ioPunkter2 = m_format;
    h.origoX = 12; // columns
    h.origoY = 8; // rows
    h.info_connections = 50000; // zone area start x
    h.info_groups = 60000; // zone area start y
    h.info_editable = 35000; // header font size
    h.info_groupAntal[5] = 1; // column labels: lower-case letters
    h.info_groupAntal[6] = 2; // row labels: upper-case letters
    h.info_groupAntal[7] = 4150000; // zone area stop x
    h.info_groupAntal[8] = 2600000; // zone area stop y
    h.info_groupAntal[1] = 1; // list rows grouped
    h.info_groupAntal[2] = 40; // rows per page
    h.info_groupAntal[3] = 300;
    h.info_groupAntal[4] = 400;
    // The four margins that follow run clockwise from the top: elements 22 to 25 come back as top,
    // right, bottom and left, and element 26 as marginUse.
    h.info_groupAntal[21] = kDrawingHeadMarginMark;
    h.info_groupAntal[22] = 100000;
    h.info_groupAntal[23] = 110000;
    h.info_groupAntal[24] = 120000;
    h.info_groupAntal[25] = 130000;
    h.info_groupAntal[26] = 1;
    const qint32 header = addDrawingHeader(h, { { line(0, 0, kA3Width, 0) } });

    // The arguments are check mode, library ID, variant, whether to lay the frame on the page, and
    // page type. The page type must agree with the one in the header.
    ASSERT_TRUE(load_libSymbol_graphics(false, bibID_make(kSlot, header), 1, false, 1));

    const pageSetting_Memory& p = doc().pageSetting;
    struct Case {
        const char* name;
        qint32 actual, expected;
    };
    // The table copies the settings as it is built, so it has to stand after the load. The sheet
    // size is expected twice, in headerX and headerY and again in ritningsHuvudX and
    // ritningsHuvudY, because this page is not scaled.
    const Case cases[] = {
        { "headerX", p.headerX, kA3Width },
        { "headerY", p.headerY, kA3Height },
        { "ritningsHuvudX", p.ritningsHuvudX, kA3Width },
        { "ritningsHuvudY", p.ritningsHuvudY, kA3Height },
        { "antalKolumnerX", p.antalKolumnerX, 12 },
        { "antalKolumnerY", p.antalKolumnerY, 8 },
        { "ritningsHuvudX_start", p.ritningsHuvudX_start, 50000 },
        { "ritningsHuvudY_start", p.ritningsHuvudY_start, 60000 },
        { "ritningsHuvudX_stopp", p.ritningsHuvudX_stopp, 4150000 },
        { "ritningsHuvudY_stopp", p.ritningsHuvudY_stopp, 2600000 },
        { "header_FontSize", p.header_FontSize, 35000 },
        { "kolumnXtext", p.kolumnXtext, 1 },
        { "kolumnYtext", p.kolumnYtext, 2 },
        { "listGrupperade", p.listGrupperade, 1 },
        { "listRaderMax", p.listRaderMax, 40 },
        { "listGruppPosPlus", p.listGruppPosPlus, 300 },
        { "listRaderPosPlus", p.listRaderPosPlus, 400 },
        { "marginTop", p.marginTop, 100000 },
        { "marginRight", p.marginRight, 110000 },
        { "marginBottom", p.marginBottom, 120000 },
        { "marginLef", p.marginLef, 130000 },
        { "marginUse", p.marginUse, 1 },
        { "listfirstPage", p.listfirstPage, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
    // Without layOnPage nothing is laid.
    EXPECT_EQ(doc().openPage.objektNasta, 0);
}

// With element 10 set, the variant chooses both the row count and the graphics block: variant 1
// gives 20 rows from element 12 and one line, variant 2 gives 30 rows from element 2 and two
// lines.
TEST_F(PageFrameTest, ListHeaderWithSeparateFirstSheetUsesItsOwnRowsAndBlock)
{
    symbolBib_v200 h = drawingHeader(17, m_format);
    h.info_groupAntal[2] = 30; // rows of the following sheets
    h.info_groupAntal[10] = 1; // separate first sheet
    h.info_groupAntal[12] = 20; // rows of the first sheet
    const qint32 header
        = addDrawingHeader(h, { { line(1, 1, 2, 2) }, { line(3, 3, 4, 4), line(5, 5, 6, 6) } });
    struct Case {
        int variant;
        bool firstPage;
        qint32 rows;
        int lines;
    };
    for (const Case& c : { Case { 1, true, 20, 1 }, Case { 2, false, 30, 2 } }) {
        SCOPED_TRACE(c.variant);
        // Each variant starts from an empty page, so that the line count is that variant's alone.
        doc().openPage = {};
        ASSERT_TRUE(load_libSymbol_graphics(false, bibID_make(kSlot, header), c.variant, true, 17));
        EXPECT_EQ(doc().pageSetting.listfirstPage, c.firstPage);
        EXPECT_EQ(doc().pageSetting.listRaderMax, c.rows);
        EXPECT_EQ(doc().openPage.objektNasta, c.lines);
    }
}

// The element's kind decides which array it lands in. Of the six elements here the line goes to
// e_gfx, the text, field and list definition to e_txt and the picture to e_bmp, while kind 99
// leaves no entry, which makes 1 + 3 + 1.
TEST_F(PageFrameTest, FrameElementsBecomeLockedEntriesOfThePage)
{
    symbolFil text = element(6, 1000, 2000, QStringLiteral("Title"));
    text.textH = 25000;
    text.textJust = 5;
    symbolFil field = element(801, 3000, 4000, QStringLiteral("date"));
    symbolFil listDefinition = element(1005, 5000, 6000, QStringLiteral("col"));
    // For a list definition x2 is not a coordinate; the 7 comes back as the entry's FilID.
    listDefinition.x2 = 7;
    symbolFil picture = element(12, 10, 20);
    // A picture keeps its size in x2 and y2, so 300 becomes xSize itself and is not a corner from
    // which x1 is subtracted.
    picture.x2 = 300;
    picture.y2 = 400;
    picture.ref_ID = 9;
    symbolFil dashed = line(0, 0, 100, 0);
    // A line has no text rotation, so the field carries its line type, which is 103 once on the
    // page.
    dashed.textRot = 3; // the library's line type 3
    const qint32 header = addDrawingHeader(
        drawingHeader(3, m_format), { { dashed, text, field, listDefinition, picture, element(99, 0, 0) } });

    ASSERT_TRUE(load_libSymbol_graphics(false, bibID_make(kSlot, header), 1, true, 3));

    const OpenPageState& open = doc().openPage;
    ASSERT_EQ(open.objektNasta, 1);
    EXPECT_TRUE(open.e_gfx[0].aktiv);
    EXPECT_TRUE(open.e_gfx[0].lock);
    EXPECT_EQ(open.e_gfx[0].lineType, 103);
    ASSERT_EQ(open.textNasta, 3);
    EXPECT_EQ(open.e_txt[0].typ, 1);
    EXPECT_EQ(open.e_txt[0].Text[0], QStringLiteral("Title"));
    EXPECT_EQ(open.e_txt[0].Size, 25000);
    EXPECT_TRUE(open.e_txt[0].Lock);
    EXPECT_EQ(open.e_txt[1].typ, 801);
    EXPECT_TRUE(open.e_txt[1].Aktiv);
    EXPECT_EQ(open.e_txt[2].typ, 1005);
    // The list definition is laid but stays inactive, unlike the field before it, which is active.
    EXPECT_FALSE(open.e_txt[2].Aktiv);
    EXPECT_EQ(open.e_txt[2].FilID, 7);
    ASSERT_EQ(open.bmpNasta, 1);
    EXPECT_EQ(open.e_bmp[0].typ, 12);
    EXPECT_EQ(open.e_bmp[0].xSize, 300);
    EXPECT_EQ(open.e_bmp[0].filID, 9);
}

// The header names a template in place of a page format, so the sheet size must come through the
// template: 2100000 is the width of A4, although the fixture's format is A3.
TEST_F(PageFrameTest, TemplateHeaderAddsItsElementsAndPageFormat)
{
    const qint32 a4 = addPageFormat(QStringLiteral("A4"), 2100000, 2970000);
    const qint32 templ = addDrawingHeader(drawingHeader(kTemplatePageType, a4, QStringLiteral("T")),
        { { line(7, 7, 8, 8), line(9, 9, 10, 10) } });
    // Adding kDrawingTemplateReference to the record number is what tells a template from a page
    // format in the same field.
    const qint32 header
        = addDrawingHeader(drawingHeader(1, kDrawingTemplateReference + templ), { { line(1, 1, 2, 2) } });

    ASSERT_TRUE(load_libSymbol_graphics(false, bibID_make(kSlot, header), 1, true, 1));

    EXPECT_EQ(doc().pageSetting.headerX, 2100000);
    const OpenPageState& open = doc().openPage;
    // One line of the header and two of the template make three, with the header's at index 0 and
    // the template's at 1 and 2.
    ASSERT_EQ(open.objektNasta, 3);
    EXPECT_EQ(open.e_gfx[0].x1, 1); // the header's own elements first
    EXPECT_EQ(open.e_gfx[2].x1, 9);
}

// Check mode changes only the message: the header of type 3 asked for as type 1 fails both times,
// but without error 917 when checking.
TEST_F(PageFrameTest, UnusableHeaderOrPageFormatFailsWithItsMessage)
{
    symbolBib_v200 withdrawn = newHeader(kPageFormatTyp, QStringLiteral("Old"));
    withdrawn.status = 2;
    const qint32 oldFormat = addObject(kSlot, withdrawn);
    const qint32 wrongType = addDrawingHeader(drawingHeader(3, m_format), { { line(1, 1, 2, 2) } });
    const qint32 oldFormatHeader = addDrawingHeader(drawingHeader(1, oldFormat), { { line(1, 1, 2, 2) } });
    struct Case {
        const char* name;
        qint32 header;
        bool checkMode;
        QList<int> errors;
    };
    const Case cases[] = {
        { "header of another page type", wrongType, false, { 917 } },
        { "the same in check mode", wrongType, true, {} },
        { "withdrawn page format", oldFormatHeader, false, { 918 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case keeps the errors of one case out of the next one's list.
        ScopedMessageWindows messages;
        EXPECT_FALSE(load_libSymbol_graphics(c.checkMode, bibID_make(kSlot, c.header), 1, true, 1));
        EXPECT_EQ(messages.errors, c.errors);
        // A failed load must not be remembered as the last frame, or the next page with the same
        // header could be taken from the cache.
        EXPECT_EQ(pageFrameState().lastFrameHeader.bibID, 0);
    }
}

// The cached frame also depends on the template, whose change leaves the header's own record
// untouched. A stale frame would give 2 objects again; a new reading gives 3, one of the header
// and two of the template.
TEST_F(PageFrameTest, ChangedTemplateIsReadAgain)
{
    const qint32 templ = addDrawingHeader(
        drawingHeader(kTemplatePageType, m_format, QStringLiteral("T")), { { line(7, 7, 8, 8) } });
    const qint32 header
        = addDrawingHeader(drawingHeader(1, kDrawingTemplateReference + templ), { { line(1, 1, 2, 2) } });
    const qint32 bibID = bibID_make(kSlot, header);
    ASSERT_TRUE(load_libSymbol_graphics(false, bibID, 1, true, 1));
    ASSERT_EQ(doc().openPage.objektNasta, 2);

    // What a save of the changed template leaves: new graphics and a raised revision; the
    // header that uses it is unchanged.
    symbibIndexEntry& e = symbibSlot(kSlot).index[size_t(templ)];
    const symbolBib_v200 t = symbib_get_symbolBib(kSlot, templ);
    e.start_E1[1]
        = qint32(symbib_append_variant_block(kSlot, templ, 1, t, { line(7, 7, 8, 8), line(11, 11, 12, 12) }));
    // The revision has to be raised along with the new position: for a header, as the next test
    // shows, a changed position alone does not lead to a new reading.
    e.revision += 1;

    doc().openPage = {};
    ASSERT_TRUE(load_libSymbol_graphics(false, bibID, 1, true, 1));
    EXPECT_EQ(doc().openPage.objektNasta, 3);
}

TEST_F(PageFrameTest, UnchangedHeaderIsNotReadAgain)
{
    const qint32 header = addDrawingHeader(drawingHeader(1, m_format), { { line(1, 1, 2, 2) } });
    const qint32 bibID = bibID_make(kSlot, header);
    ASSERT_TRUE(load_libSymbol_graphics(false, bibID, 1, true, 1));
    // Damage the stream's block: a second read would fail, a cached frame does not read it.
    symbibSlot(kSlot).index[size_t(header)].start_E1[1] = 0;
    // The header record comes from its block; only its graphics position is gone.
    doc().openPage = {};
    // Succeeds although the graphics position is now 0, and the one line is laid again from the
    // cached copy on the emptied page.
    EXPECT_TRUE(load_libSymbol_graphics(false, bibID, 1, true, 1));
    EXPECT_EQ(doc().openPage.objektNasta, 1);
}

// The frame cache lives in pageFrameState, outside the document, so it survives a change of
// project while the page settings do not. A cache hit must therefore fill the settings as well as
// lay the objects.
TEST_F(PageFrameTest, CachedFrameStillFillsThePageSettings)
{
    const qint32 header = addDrawingHeader(drawingHeader(1, m_format), { { line(1, 1, 2, 2) } });
    const qint32 bibID = bibID_make(kSlot, header);
    ASSERT_TRUE(load_libSymbol_graphics(false, bibID, 1, true, 1));
    // Another project opened in between starts from empty page settings; its first page with
    // the same header is framed from the cache and must still get the header's page size.
    doc().replaceWithFresh();
    ASSERT_TRUE(load_libSymbol_graphics(false, bibID, 1, true, 1));
    const pageSetting_Memory& p = doc().pageSetting;
    EXPECT_EQ(p.headerX, kA3Width);
    EXPECT_EQ(p.headerY, kA3Height);
    EXPECT_EQ(p.ritningsHuvudX, kA3Width);
    EXPECT_EQ(p.ritningsHuvudY, kA3Height);
    EXPECT_EQ(doc().openPage.objektNasta, 1);
}

// A group is one anchor entry with the symbol's own type, 140, followed by its graphics, each with
// the anchor's index in refID. The same group serves the preview and the real placement.
TEST_F(PageFrameTest, SymbolGroupIsAnchoredAndScaledAndPreviewedInactive)
{
    symbolBib_v200 s = newHeader(140, QStringLiteral("K"));
    const qint32 id = symbibSlot(kSlot).entryCount();
    symbolFil rect = element(1, 10, 20);
    rect.x2 = 30;
    rect.y2 = 40;
    symbolFil text = element(7, 0, 0, QStringLiteral("-K"));
    text.textH = 100; // texts are not part of the graphic group
    s.start_E1[1] = qint32(symbib_append_variant_block(kSlot, id, 1, s, { rect, text }));
    const qint32 symbol = bibID_make(kSlot, addObject(kSlot, s));

    OpenPageState& open = doc().openPage;
    // Pretends that the page already holds five objects, so the anchor of the new group gets index
    // 5 and its rectangle index 6.
    open.objektNasta = 5;
    ASSERT_TRUE(build_placement_preview(symbol));
    EXPECT_EQ(open.objektNasta, 5); // the preview stays beyond the page's objects
    // Five objects of the page, the anchor and the rectangle make 7; the symbol's text is not
    // counted.
    ASSERT_EQ(open.objektInserted, 7);
    EXPECT_FALSE(open.e_gfx[5].aktiv);
    EXPECT_EQ(open.e_gfx[5].typ, 140);
    EXPECT_EQ(open.e_gfx[5].refID, 5);
    EXPECT_EQ(open.e_gfx[6].typ, 1);
    EXPECT_EQ(open.e_gfx[6].refID, 5);
    EXPECT_TRUE(open.e_gfx[6].lock);

    // Drops the preview by moving its end back to the page's own end, so that the placement starts
    // at index 5 again.
    open.objektInserted = open.objektNasta;
    // Placed at (1000, 2000) as variant 1 for record 4: the rectangle's x1 of 10 becomes 1010, its
    // y2 of 40 becomes 2040, and the 4 ends up in the anchor's filID.
    ASSERT_TRUE(add_libSymbol_graphics(true, 1000, 2000, 1, 4, symbol));
    EXPECT_EQ(open.objektNasta, 7);
    EXPECT_TRUE(open.e_gfx[6].aktiv);
    EXPECT_EQ(open.e_gfx[5].filID, 4);
    EXPECT_EQ(open.e_gfx[6].x1, 1010);
    EXPECT_EQ(open.e_gfx[6].y2, 2040);

    // The symbol has a block for variant 1 only, so asking for variant 3 must fail.
    EXPECT_FALSE(add_libSymbol_graphics(true, 0, 0, 3, 0, symbol)); // no such variant
}

} // namespace

namespace
{

// A project in its translation slot 1, language 5, that library 1 holds in its slot 2.
constexpr qint32 kLanguage = 5;

void useTranslationSlot()
{
    doc().projectFolder = QStringLiteral("/tmp/project");
    doc().projectSetting.useTranslation = 1;
    doc().projectSetting.translationLang[1] = kLanguage;
    // This text stands in on the page wherever a translation element exists but is empty.
    doc().projectSetting.transMissing[1] = QStringLiteral("<missing>");
    doc().libSlotMap[kSlot][1] = 2;
}

// A frame text followed by its translation elements: language and text each.
std::vector<symbolFil> translatedText(
    qint32 kind, qint32 x, const QString& text, const std::vector<std::pair<qint32, QString>>& translations)
{
    symbolFil e = element(kind, x, 2000, text);
    // x3 tells how many of the following elements are translations of this text, so it must equal
    // the number appended below.
    e.x3 = qint32(translations.size());
    std::vector<symbolFil> run { e };
    for (const auto& [language, translated] : translations) {
        symbolFil t = element(-6, 0, 0, translated);
        // A translation element, kind -6, carries its language in y3 and has no position of its
        // own; the findings use the position of the text it follows.
        t.y3 = language;
        run.push_back(t);
    }
    return run;
}

} // namespace

TEST_F(PageFrameTest, MissingTranslationsOfAHeaderAreLoggedOncePerCheck)
{
    using Finding = std::tuple<qint32, qint32, qint32>; // code, x, y
    struct Case {
        const char* name;
        qint32 pageType;
        bool checkMode;
        std::vector<std::vector<symbolFil>> texts;
        std::vector<Finding> expected;
        std::vector<QString> shown; // the texts laid on the page, in order
    };
    const QString title = QStringLiteral("Titel");
    const Case cases[] = {
        { "translated", 1, true,
            { translatedText(6, 1000, title, { { 2, "Otsikko" }, { kLanguage, "Title" } }) }, {},
            { "Title" } },
        { "empty translation on a circuit page", 1, true,
            { translatedText(6, 1000, title, { { kLanguage, "" } }),
                translatedText(6, 3000, title, { { kLanguage, "" } }) },
            { { 2130, 1000, 2000 } }, { "<missing>", "<missing>" } },
        { "empty translation on a layout page", 2, true,
            { translatedText(6, 1000, title, { { kLanguage, "" } }) }, { { 2140, 1000, 2000 } },
            { "<missing>" } },
        { "no translation into the language", 1, true,
            { translatedText(6, 1000, title, { { 2, "Otsikko" } }) }, { { 2131, -1, -1 } }, { title } },
        { "a list template's cell is left to the list", 16, true,
            { translatedText(1599, 1000, title, { { kLanguage, "" } }) }, {}, { "<missing>" } },
        { "without logging", 1, false, { translatedText(6, 1000, title, { { kLanguage, "" } }) }, {},
            { "<missing>" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has run SetUp only once for the whole test, so it is called again to give
        // each case a fresh library, an empty frame cache and a new m_format.
        SetUp();
        // Must follow SetUp, which replaces the document and with it the translation settings.
        useTranslationSlot();
        std::vector<symbolFil> elements;
        for (const std::vector<symbolFil>& text : c.texts)
            elements.insert(elements.end(), text.begin(), text.end());
        elements.push_back(element(99, 0, 0));
        const qint32 header
            = bibID_make(kSlot, addDrawingHeader(drawingHeader(c.pageType, m_format), { elements }));
        // Cleared once before both openings, since the log is what remembers that a header has
        // been reported; clearing it between them would report the header twice.
        logg_clear();
        // The page is opened twice in one check: the header is reported the first time only.
        for (int open = 0; open < 2; ++open) {
            // Emptied before each opening, so the texts compared below are those of the second
            // one, which must show the same although it logs nothing new.
            doc().openPage = {};
            ASSERT_TRUE(load_libSymbol_graphics(c.checkMode, header, 1, true, c.pageType));
        }
        std::vector<Finding> found;
        for (const CheckFinding& f : logg_findings())
            found.emplace_back(f.code, f.x, f.y);
        EXPECT_EQ(found, c.expected);
        // The header is known by its library and name.
        EXPECT_EQ(logg_is_reported(QStringLiteral("[1]H")), !c.expected.empty());
        std::vector<QString> shown;
        for (int i = 0; i < doc().openPage.textNasta; ++i)
            shown.push_back(doc().openPage.e_txt[i].Text[0]);
        EXPECT_EQ(shown, c.shown);
        // The cell of a list template, kind 1599 on a page of type 16, is also expected to be
        // marked in Move.
        if (c.pageType == 16) {
            EXPECT_TRUE(doc().openPage.e_txt[0].Move);
        }
    }
    // TearDown does not clear the log itself, so the last case's findings are removed here.
    logg_clear();
}
