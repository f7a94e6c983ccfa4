// Tests of page open: a page of a test project's store lands in the open page's arrays after
// its frame and is drawn; the guards; the build passes repeat only after a change, a few times.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library_fixture.h"
#include "model/bib_id.h"
#include "model/circuit_analysis_service.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/undo_list.h"
#include "platform/jpeg_codec.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_frame.h"
#include "render/page_open.h"
#include "render/page_open_steps.h"
#include "render/page_redraw.h"
#include "render/page_store.h"
#include "render/page_view.h"
#include "render/picture_cache.h"
#include "render/picture_folder.h"
#include "render/transforms.h"
#include "support/quiet_annotation_service.h"
#include "support/recorded_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

constexpr int kSlot = 1;
constexpr qint32 kPageX = kStoredA3Width;
constexpr qint32 kPageY = kStoredA3Height;
constexpr QRgb kBackground = 0xffffffff;

class PageOpenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        symbib_reset_caches();
        pageFrameState() = {};
        pageOpenState() = {};
        doc().replaceWithFresh();
        clear_project_lists();
        add_project_header_rows(20240305);
        renderState() = {};
        pageView() = {};
        doc().libraryLoaded = true;
        doc().projectSetting.save_option = 0;
        computerSettingRecord_Memory& c = programSettings().computerSetting;
        c.color32_background = kBackground;
        c.color32_foreground = 0xff000000;
        c.color32_empty = 0xffc0c0c0;
        make_sincos_tables();
        resize_page_view(420, 297);

        // The circuit pages' default frame: one line along the top of an A3 sheet.
        symbolFil top = element(2, 0, 10000);
        top.x2 = kPageX;
        top.y2 = 10000;
        doc().projectSetting.pageHeaderFil[1] = makeCircuitFrameLibrary(kSlot, { top });
    }
    void TearDown() override
    {
        pageFrameState() = {};
        pageOpenState() = {};
        symbib_reset_caches();
        symbib_reset_state();
        clear_project_lists();
        doc().replaceWithFresh();
        renderState() = {};
        pageView() = {};
    }

    static int addPage(int number)
    {
        pageSummary p;
        p.aktiv = true;
        p.typ = 1;
        p.sidnummer = number;
        p.gridSettingOn = true;
        p.gridSetting = 50000;
        return add_pageSummary(p);
    }
    static int addText(int page, const QString& text, int symbol = 0)
    {
        pageText t;
        t.aktiv = true;
        t.page_Ref = page;
        t.typ = 1;
        t.x1 = 100000;
        t.y1 = 200000;
        t.text[0] = text;
        t.textH = 35000;
        t.textJust = 1;
        t.symbol_Ref = symbol;
        return add_pageText(t);
    }
};

TEST_F(PageOpenTest, PageFromTheStoreLandsInTheArraysAndIsDrawn)
{
    const int page = addPage(7);
    const int other = addPage(8);
    // A filled square in the middle of the page, and rows that must not be loaded: another
    // page's line, an inactive line, a layout object kind, a symbol's own text.
    const int square = storePageGraphic(page, 1, 1800000, 1200000, 2400000, 1800000, 1);
    storePageGraphic(other, 2, 0, 0, 100, 100);
    storePageGraphic(page, 2, 0, 0, 100, 100, 0, false);
    storePageGraphic(page, 210, 0, 0, 100, 100);
    const int text = addText(page, QStringLiteral("Motor"));
    addText(page, QStringLiteral("-K1"), 3);

    oppnaSida(1, 0, 1, 0, 0, page, 1);

    const pageSetting_Memory& p = doc().pageSetting;
    EXPECT_EQ(p.ref_nuSida, page);
    EXPECT_EQ(p.ref_NuLista, -1);
    EXPECT_EQ(p.nuSidnummer, QStringLiteral("7"));
    EXPECT_EQ(p.ritningsHuvudX, kPageX);
    EXPECT_EQ(p.ritningsHuvudY, kPageY);
    EXPECT_EQ(renderState().gridSize, 50000);
    const OpenPageState& open = doc().openPage;
    // The frame first, then the page's own objects.
    ASSERT_GE(open.objektStart, 1);
    EXPECT_TRUE(open.e_gfx[0].lock);
    ASSERT_EQ(open.objektNasta - open.objektStart, 1);
    EXPECT_EQ(open.e_gfx[open.objektStart].filID, square);
    EXPECT_FALSE(open.e_gfx[open.objektStart].lock);
    ASSERT_EQ(open.textNasta - open.textStart, 1);
    EXPECT_EQ(open.e_txt[open.textStart].Text[0], QStringLiteral("Motor"));
    EXPECT_EQ(open.e_txt[open.textStart].FilID, text);
    EXPECT_FALSE(p.tomSidaVidLadda);
    EXPECT_EQ(doc().projectSetting.last_page_page_Ref, page);
    EXPECT_EQ(pageOpenState().passCount, 1);

    // The square's middle shows on the surface; the paper beside it, between grid points, stays
    // empty.
    const QImage& image = drawingSurface().image();
    const long double zoom = renderState().zoomFactor;
    const QPoint middle(int(2100000 / zoom), int(1500000 / zoom));
    EXPECT_NE(image.pixel(middle), kBackground);
    EXPECT_EQ(image.pixel(int(625000 / zoom), int(1525000 / zoom)), kBackground);
}

TEST_F(PageOpenTest, PictureWithoutItsFileShowsALockedFrameWithTwoLabels)
{
    const int page = addPage(1);
    pageText picture;
    picture.aktiv = true;
    picture.page_Ref = page;
    picture.typ = 11;
    picture.x1 = 500000;
    picture.y1 = 600000;
    picture.textH = 300000; // shown width
    picture.textRot = 200000; // shown height
    picture.text[0] = QStringLiteral("no-such-picture.png");
    const int row = add_pageText(picture);

    oppnaSida(1, 0, 1, 0, 0, page, 1);

    const OpenPageState& open = doc().openPage;
    ASSERT_EQ(open.bmpNasta - open.bmpStart, 1);
    const int index = open.bmpStart;
    EXPECT_EQ(open.e_bmp[index].filID, row);
    EXPECT_EQ(open.e_bmp[index].xSize, 300000);
    ASSERT_EQ(open.objektNasta - open.objektStart, 1);
    const objektRecord& frame = open.e_gfx[open.objektStart];
    EXPECT_EQ(frame.typ, 11);
    EXPECT_TRUE(frame.lock);
    EXPECT_EQ(frame.refID, index);
    EXPECT_EQ(frame.x2, 800000);
    EXPECT_EQ(frame.y2, 800000);
    ASSERT_EQ(open.textNasta - open.textStart, 2);
    for (int i = open.textStart; i < open.textNasta; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(open.e_txt[i].typ, 17);
        EXPECT_TRUE(open.e_txt[i].Lock);
        EXPECT_EQ(open.e_txt[i].RefID, index);
    }
    EXPECT_EQ(open.e_txt[open.textStart + 1].Text[0], QStringLiteral("no-such-picture.png"));
}

// Writes `bytes` as the picture `name` of the project folder and places it on `page` at
// (x, y) in a square frame of `side`.
void placeStoredPicture(int page, const QString& name, const QByteArray& bytes, int x, int y, int side)
{
    QFile file(doc().projectFolder + QStringLiteral("Bitmap/") + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    pageText picture;
    picture.aktiv = true;
    picture.page_Ref = page;
    picture.typ = 11;
    picture.x1 = x;
    picture.y1 = y;
    picture.textH = side;
    picture.textRot = side;
    picture.text[0] = name;
    add_pageText(picture);
}

// Five pictures of a few hundred bytes whose headers claim 10,000 x 10,000 pixels: the page
// opens with a frame in place of each, one message names the first and the bound, and the next
// open of the page reads none of them again and says nothing more.
TEST_F(PageOpenTest, PicturesThatClaimTooManyPixelsShowFramesAndOneMessage)
{
    QTemporaryDir project;
    ASSERT_TRUE(QDir(project.path()).mkpath(QStringLiteral("Bitmap")));
    doc().projectFolder = project.path() + QLatin1Char('/');
    doc().projectSetting.nuBibliotek = doc().projectFolder;
    clear_bitmap_cache();
    const int page = addPage(1);
    for (int i = 1; i <= 5; ++i)
        placeStoredPicture(page, QStringLiteral("lying%1.jpg").arg(i),
            jpegClaiming(QSize(10000, 10000), true), 100000 * i, 100000, 50000);
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        std::vector<qint32> shown;
        ScopedMessageWindows windows;
        windows.onError = [&shown](qint32 nr) { shown.push_back(nr); };
        errorMsg().text1.clear();

        oppnaSida(1, 0, 1, 0, 0, page, 1);

        const OpenPageState& state = doc().openPage;
        EXPECT_EQ(state.bmpNasta - state.bmpStart, 5);
        EXPECT_EQ(state.objektNasta - state.objektStart, 5); // a frame for each
        if (open == 1) {
            EXPECT_EQ(shown, std::vector<qint32> { kPictureTooLargeError });
            EXPECT_EQ(errorMsg().text1, doc().projectFolder + QStringLiteral("Bitmap/lying1.jpg"));
            EXPECT_EQ(errorMsg().text2, QString::number(kPictureMaxBytes >> 20));
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
    clear_bitmap_cache();
    doc().projectFolder.clear();
}

// Seven photographs of 800 x 600 pixels in frames of 50 screen pixels: the page's open decodes
// each once, at the eighth of its size that still gives every pixel the screen shows, and
// neither a redraw of the page nor its next open decodes any again.
TEST_F(PageOpenTest, APagesPicturesAreDecodedOnceAtTheSizeTheScreenShows)
{
    QTemporaryDir project;
    ASSERT_TRUE(QDir(project.path()).mkpath(QStringLiteral("Bitmap")));
    doc().projectFolder = project.path() + QLatin1Char('/');
    doc().projectSetting.nuBibliotek = doc().projectFolder;
    clear_bitmap_cache();
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(0xff204080);
    const QByteArray bytes = jpegEncode(photo).value_or(QByteArray());
    ASSERT_FALSE(bytes.isEmpty());
    const int page = addPage(1);
    const int side = 50 * device_to_world_length(1); // 50 screen pixels
    for (int i = 1; i <= 7; ++i)
        placeStoredPicture(page, QStringLiteral("photo%1.jpg").arg(i), bytes, 600000 * (i - 1), 100000, side);
    ScopedMessageWindows windows;
    const int before = bitmap_cache_decodes();

    oppnaSida(1, 0, 1, 0, 0, page, 1);

    EXPECT_EQ(bitmap_cache_decodes() - before, 7);
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        const int slot = find_bitmap_in_cache(QStringLiteral("photo%1.jpg").arg(i));
        EXPECT_EQ(bitmap_cache_image(slot).size(), QSize(100, 75));
        EXPECT_EQ(bitmap_cache_full_size(slot), QSize(800, 600));
    }
    for (int redraw = 1; redraw <= 3; ++redraw)
        ritaOm(outputMode_screen, false);
    oppnaSida(1, 0, 1, 0, 0, page, 1);
    EXPECT_EQ(bitmap_cache_decodes() - before, 7);
    EXPECT_TRUE(windows.errors.isEmpty());
    clear_bitmap_cache();
    doc().projectFolder.clear();
}

// Three pictures of 4,800 x 4,800 pixels (88 MiB each decoded) in frames that show every pixel:
// the first two fit under the budget of the project's pictures, the third does not. It shows
// coarser and one message names it and the budget; the next open of the page decodes nothing
// and says nothing more.
TEST_F(PageOpenTest, APictureBeyondTheBudgetOfTheProjectsPicturesIsNamedOnce)
{
    QTemporaryDir project;
    ASSERT_TRUE(QDir(project.path()).mkpath(QStringLiteral("Bitmap")));
    doc().projectFolder = project.path() + QLatin1Char('/');
    doc().projectSetting.nuBibliotek = doc().projectFolder;
    clear_bitmap_cache();
    const QSize large(4800, 4800);
    ASSERT_GT(3 * qint64(large.width()) * large.height() * 4, kBitmapCacheMaxBytes);
    const QByteArray bytes = blackPng(large);
    const int page = addPage(1);
    // Frames as large as the pictures at the scale the page opens at.
    oppnaSida(1, 0, 1, 0, 0, page, 1);
    const int side = 4900 * device_to_world_length(1);
    for (int i = 1; i <= 3; ++i)
        placeStoredPicture(page, QStringLiteral("plan%1.png").arg(i), bytes, 100000 * i, 100000, side);
    const int before = bitmap_cache_decodes();
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        ScopedMessageWindows windows;
        errorMsg().text1.clear();

        oppnaSida(1, 0, 1, 0, 0, page, 1);

        // Each is read at its smallest share by the open, the first two at all of it by the
        // drawing; the third keeps its smallest share.
        EXPECT_EQ(bitmap_cache_decodes() - before, 5);
        EXPECT_EQ(
            bitmap_cache_image(find_bitmap_in_cache(QStringLiteral("plan3.png"))).size(), QSize(600, 600));
        if (open == 1) {
            EXPECT_EQ(windows.errors, QList<int> { kPictureBudgetError });
            EXPECT_EQ(errorMsg().text1, doc().projectFolder + QStringLiteral("Bitmap/plan3.png"));
            EXPECT_EQ(errorMsg().text2, QString::number(kBitmapCacheMaxBytes >> 20));
        } else {
            EXPECT_TRUE(windows.errors.isEmpty());
        }
    }
    clear_bitmap_cache();
    doc().projectFolder.clear();
}

TEST_F(PageOpenTest, GuardsKeepThePageFromOpening)
{
    const int page = addPage(1);
    struct Case {
        const char* name;
        bool libraryLoaded;
        bool inProgress;
        bool saving;
        QList<int> errors;
        int blocked;
    };
    const Case cases[] = {
        { "no linked library", false, false, false, { 55 }, 0 },
        { "another page open running", true, true, false, {}, 1 },
        { "a save running", true, false, true, {}, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pageOpenState() = {};
        doc().pageSetting = {};
        doc().libraryLoaded = c.libraryLoaded;
        doc().saveInProgress = c.saving;
        pageOpenState().oppnaSidaLaddaInProgress = c.inProgress;
        ScopedMessageWindows messages;
        oppnaSida(1, 0, 1, 0, 0, page, 1);
        EXPECT_EQ(doc().pageSetting.ref_nuSida, 0);
        EXPECT_EQ(messages.errors, c.errors);
        EXPECT_EQ(pageOpenState().blockCount, c.blocked);
        EXPECT_EQ(pageOpenState().oppnaSidaLaddaInProgress, c.inProgress);
    }
    doc().saveInProgress = false;
}

// A page without its frame does not open. With no drawing header chosen for its type the
// message names the type and the page (and the project settings' tab where one is chosen); a
// header that cannot be read is named by its own message.
TEST_F(PageOpenTest, MissingFrameClosesTheViewWithItsMessage)
{
    struct Case {
        const char* name;
        qint32 header;
        QList<int> errors; // the last one is the page's
        QString text1;
    };
    const Case cases[] = {
        { "no drawing header chosen", 0, { 1160 }, QStringLiteral("Circuit diagram") },
        { "a header that is not in the library (the loader says so first)", 999, { 917, 543 }, QString() },
    };
    const int page = addPage(1);
    doc().projectSetting.projektPageNameArray[1].fill(QStringLiteral("Circuit diagram"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().projectSetting.pageHeaderFil[1] = c.header;
        ScopedMessageWindows messages;
        messages.onError = [&c](qint32 nr) {
            if (nr != c.errors.last())
                return;
            EXPECT_EQ(errorMsg().text1, c.text1);
            EXPECT_EQ(errorMsg().text2, QStringLiteral("1"));
        };
        oppnaSida(1, 0, 1, 0, 0, page, 1);
        EXPECT_EQ(messages.errors, c.errors);
        EXPECT_FALSE(renderState().viewSetUp);
    }
}

TEST_F(PageOpenTest, BuildRepeatsOnlyAfterAChangeAndAtMostAFewTimes)
{
    struct Case {
        const char* name;
        PageBuildFollowUp followUp;
        int passesDone;
        bool repeats;
    };
    const Case cases[] = {
        { "nothing to follow up", {}, 1, false },
        { "flagged objects, every dialog cancelled", { 0, false, false }, 1, false },
        { "a dialog confirmed", { 1, false, false }, 1, true },
        { "layout objects updated", { 0, true, false }, 2, true },
        { "engraving list regenerated", { 0, false, true }, 1, true },
        { "still changing at the last pass", { 2, true, true }, kMaxPageBuildPasses, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(page_build_repeats(c.followUp, c.passesDone), c.repeats);
    }
    // A follow-up that always changes something still ends.
    int passes = 0;
    while (++passes < 100 && page_build_repeats({ 1, true, true }, passes)) { }
    EXPECT_EQ(passes, kMaxPageBuildPasses);
}

} // namespace

namespace
{

// With per-page undo each drawing page takes up its own steps again when it is opened again; a
// file of another project is not taken.
TEST_F(PageOpenTest, PerPageUndoKeepsTheStepsOfEachPageInItsOwnFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    doc().pageFilePrefix = dir.filePath(QStringLiteral("P"));
    doc().projectSetting.undoRedoPerSida = true;
    doc().projectSetting.projID = 77;
    const int first = addPage(1);
    const int second = addPage(2);
    oppnaSida(1, 0, 1, 0, 0, first, 1);
    ASSERT_EQ(undoRecordCount(), 1);
    copyRecord_Memory entry;
    entry.aktiv = true;
    entry.typ = 2;
    entry.text = QStringLiteral("a step of the first page");
    put_undoRecord(-1, entry);
    oppnaSida(1, 0, 1, 0, 0, second, 1);
    EXPECT_EQ(undoRecordCount(), 1);
    oppnaSida(1, 0, 1, 0, 0, first, 1);
    ASSERT_EQ(undoRecordCount(), 2);
    copyRecord_Memory back;
    get_undoRecord(1, back);
    EXPECT_EQ(back, entry);
    copyRecord_Memory header;
    get_undoRecord(0, header);
    EXPECT_EQ(header.typ, 77);

    doc().projectSetting.projID = 78;
    oppnaSida(1, 0, 1, 0, 0, second, 1);
    oppnaSida(1, 0, 1, 0, 0, first, 1);
    EXPECT_EQ(undoRecordCount(), 1);
}

} // namespace

namespace
{

// The layout pages' default frame, drawn like the circuit pages' one; then a layout page of
// the given area.
int addLayoutPage(qint32 layoutX, qint32 layoutY)
{
    symbolBib_v200 header = newHeader(kDrawingHeaderTyp, QStringLiteral("Layout frame"));
    header.info_symID = 2;
    header.info_ioPunkter2
        = symbib_get_symbolBib(kSlot, bibID_get_record(doc().projectSetting.pageHeaderFil[1]))
              .info_ioPunkter2;
    symbolFil top = element(2, 0, 10000);
    top.x2 = kPageX;
    top.y2 = 10000;
    const qint32 id = symbibSlot(kSlot).entryCount();
    header.start_E1[1] = qint32(symbib_append_variant_block(kSlot, id, 1, header, { top }));
    doc().projectSetting.pageHeaderFil[2] = bibID_make(kSlot, addObject(kSlot, header));
    pageSummary layout;
    layout.aktiv = true;
    layout.typ = 2;
    layout.sidnummer = 9;
    layout.layoutX = layoutX;
    layout.layoutY = layoutY;
    return add_pageSummary(layout);
}

} // namespace

TEST_F(PageOpenTest, ALayoutPageEnlargesItsFrameToTheLayoutArea)
{
    // A layout page twice as wide as the frame and three times as high: the larger factor wins
    // and the other axis is widened to the frame's proportions, so the whole area fits.
    const int page = addLayoutPage(2 * kPageX, 3 * kPageY);
    ScopedMessageWindows messages;

    oppnaSida(1, 0, 1, 0, 0, page, 1);
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();

    const pageSetting_Memory& p = doc().pageSetting;
    ASSERT_EQ(p.ref_nuSida, page);
    EXPECT_DOUBLE_EQ(double(renderState().layoutScale), 3.0);
    EXPECT_EQ(p.ritningsHuvudX, 3 * kPageX);
    EXPECT_EQ(p.ritningsHuvudY, 3 * kPageY);
    // The frame's line along the top is scaled with it.
    const OpenPageState& open = doc().openPage;
    ASSERT_GE(open.objektStart, 1);
    EXPECT_EQ(open.e_gfx[0].x2, 3 * kPageX);
    EXPECT_EQ(open.e_gfx[0].y1, 30000);

    // A circuit page opened next is at scale 1 again.
    oppnaSida(1, 0, 1, 0, 0, addPage(1), 1);
    EXPECT_DOUBLE_EQ(double(renderState().layoutScale), 1.0);
    EXPECT_EQ(doc().openPage.e_gfx[0].x2, kPageX);
}

namespace
{

// An analysis that records which of its steps the circuit page open runs.
class RecordingAnalysis : public CircuitAnalysis
{
public:
    bool symbolsAsInLibrary = true;
    QStringList steps;
    bool checkPlacedSymbols(bool) override
    {
        steps << QStringLiteral("check");
        return symbolsAsInLibrary;
    }
    void addSymbolObjects(bool) override { steps << QStringLiteral("symbol objects"); }
    bool analyseOpenCircuitPage(bool, bool, bool) override
    {
        steps << QStringLiteral("logic");
        return true;
    }
};

} // namespace

// A symbol that differs from its library keeps the page's logic from being built, but every
// symbol's display objects (designations, terminals, cross references) and black boxes are
// still laid, so the page does not lose its texts.
TEST_F(PageOpenTest, ASymbolUnlikeItsLibraryStopsOnlyTheLogicOfThePage)
{
    RecordingAnalysis analysis;
    CircuitAnalysis* before = installCircuitAnalysis(&analysis);
    for (const bool asInLibrary : { true, false }) {
        SCOPED_TRACE(asInLibrary);
        analysis.steps.clear();
        analysis.symbolsAsInLibrary = asInLibrary;
        EXPECT_EQ(analyse_circuit_page(false, true, true), asInLibrary);
        const QStringList expected = asInLibrary ? QStringList { "check", "symbol objects", "logic" }
                                                 : QStringList { "check", "symbol objects" };
        EXPECT_EQ(analysis.steps, expected);
    }
    installCircuitAnalysis(before);
}

namespace
{

// The layout objects of a layout page as the layout layer builds them, whose engravings are
// built or not as the test says; the other layout objects are always built.
class EngravingLayout : public QuietAnnotationService
{
public:
    bool engravingsBuilt = true;
    int engravingPasses = 0;
    bool drawPageGravyr(bool) override
    {
        ++engravingPasses;
        return engravingsBuilt;
    }
};

} // namespace

// A layout page whose engravings cannot be built is not shown half built: its view is closed,
// as for a page whose frame is missing.
TEST_F(PageOpenTest, ALayoutPageWhoseEngravingsCannotBeBuiltIsNotShown)
{
    const int page = addLayoutPage(kPageX, kPageY);
    EngravingLayout layout;
    AnnotationService* before = installAnnotationService(&layout);
    for (const bool built : { true, false }) {
        SCOPED_TRACE(built);
        renderState().viewSetUp = false;
        doc().projectSetting.last_page_page_Ref = 0;
        layout.engravingPasses = 0;
        layout.engravingsBuilt = built;
        oppnaSida(1, 0, 1, 0, 0, page, 1);
        EXPECT_EQ(layout.engravingPasses, 1);
        EXPECT_EQ(renderState().viewSetUp, built);
        EXPECT_EQ(doc().projectSetting.last_page_page_Ref, built ? page : 0);
    }
    installAnnotationService(before);
}

// A tool armed, a drag begun or a cable placement under way on the page left behind does not go
// on into the page opened next: its first click starts afresh.
TEST_F(PageOpenTest, NoToolDragOrCablePlacementGoesOnIntoTheNextPage)
{
    const int first = addPage(1);
    const int second = addPage(2);
    oppnaSida(1, 0, 1, 0, 0, first, 1);
    ASSERT_TRUE(renderState().viewSetUp);
    EditorState& editor = editorState();
    editor.toolMode = 2; // a line, its first point given
    editor.dragStart = QPoint(120, 80);
    editor.editCable_nextFreePart = true;

    oppnaSida(1, 0, 1, 0, 0, second, 1);

    ASSERT_EQ(doc().pageSetting.ref_nuSida, second);
    ASSERT_TRUE(renderState().viewSetUp);
    EXPECT_EQ(editor.toolMode, 0);
    EXPECT_EQ(editor.dragStart, QPoint(-1, -1));
    EXPECT_FALSE(editor.editCable_nextFreePart);
    editorState() = {};
}
