// The library preview: extents and text boxes, the fit (also of an object without size), a
// symbol of a test library drawn fitted into the preview picture, and the open page's render
// state left as it was.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_pictures.h"
#include "formats/library_objects_fixture.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "render/golden_image.h"
#include "render/library_preview.h"
#include "render/line_types.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/picture_cache.h"
#include "support/quiet_annotation_service.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

symbolFil graphic(qint32 typ, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    symbolFil e = element(typ, x1, y1);
    e.x2 = x2;
    e.y2 = y2;
    return e;
}

class LibraryPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh document: its open page has no pictures of an earlier test.
        doc().replaceWithFresh();
        symbib_reset_state();
        symbib_reset_caches();
        makeLibrary(1);
        renderState() = RenderState {};
    }
    void TearDown() override
    {
        symbib_reset_caches();
        symbib_reset_state();
        renderState() = RenderState {};
        doc().pageSetting.nuSidaTyp = 0;
    }
    // A symbol of library 1 whose variant 1 holds `elements`; its bibID.
    static qint32 symbolOf(const std::vector<symbolFil>& elements, qint32 typ = 140)
    {
        symbolBib_v200 h = newHeader(typ, QStringLiteral("S"));
        const qint32 id = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, elements));
        return addObject(1, h);
    }
    static PreviewCanvas canvasOn(QImage& image)
    {
        return PreviewCanvas { image, kGoldenBackground, kGoldenInk };
    }
};

// Builds a dimension as one line along its length at the insertion counters, as the layout
// dimension builder appends its entries there.
class LineDimensions : public QuietAnnotationService
{
public:
    int buildLibraryDimension(const std::vector<symbolFil>& elements, int, int i, qint32, qint32) override
    {
        const symbolFil& d = elements[size_t(i)];
        OpenPageState& open = doc().openPage;
        objektRecord line;
        line.aktiv = true;
        line.lock = true;
        line.typ = 2;
        line.x1 = d.x1;
        line.y1 = d.y1;
        line.x2 = d.x2;
        line.y2 = d.y1;
        open.e_gfx[open.objektInserted++] = line;
        return i + 1 + d.textRot;
    }
};

} // namespace

TEST(LibraryPreviewExtent, WidensByEachKindsOwnBox)
{
    struct Case {
        int kind, x1, y1, x2, y2;
        int minX, minY, maxX, maxY;
    };
    const Case cases[] = {
        // A circle centred at the origin is fitted by its diameter both ways.
        { 5, 0, 0, 30, 40, -50, -50, 50, 50 },
        // An arc: the second point is the centre.
        { 18, 130, 100, 100, 100, 70, 70, 130, 130 },
        // An ellipse given by its corners: the circle about their midpoint.
        { 8, 100, 100, 200, 100, 100, 50, 200, 150 },
        // Mirrored about the first point.
        { 3, 100, 100, 150, 120, 50, 80, 150, 120 },
        { 7, 100, 100, 200, 110, 100, 90, 200, 100 },
        // An anchor counts by its point alone.
        { 40, 100, 200, 9000, 9000, 100, 200, 100, 200 },
        { 2, 300, 10, 100, 400, 100, 10, 300, 400 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PreviewExtent e;
        preview_extent(e, c.kind, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(std::vector<int>({ e.minX, e.minY, e.maxX, e.maxY }),
            std::vector<int>({ c.minX, c.minY, c.maxX, c.maxY }));
    }
}

TEST(LibraryPreviewExtent, MeasuresATwoLineTextByItsLongestLine)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    preview_text_box(1000, 2000, 0, 1, 100, QStringLiteral("a\u00a4bc"), x1, y1, x2, y2);
    EXPECT_EQ(x2 - x1, 180);
    EXPECT_EQ(y2 - y1, 250);
    EXPECT_EQ(QPoint(x1, y1), QPoint(1000, 2000));
    // Centred both ways.
    preview_text_box(1000, 2000, 0, 5, 100, QStringLiteral("a\u00a4bc"), x1, y1, x2, y2);
    EXPECT_EQ(QRect(QPoint(x1, y1), QPoint(x2, y2)), QRect(QPoint(910, 1875), QPoint(1090, 2125)));
}

TEST(LibraryPreviewScale, FitsByWidthUnlessTheHeightOverflows)
{
    struct Case {
        int width, height, pixelWidth, pixelHeight;
        long double scale;
    };
    const Case cases[] = {
        { 1000, 500, 23, 13, 50 }, // by the width
        { 1000, 1000, 23, 13, 100 }, // the height would overflow: by the height
        { 1000, 1000, 3, 100, 1000 }, // no room: the width itself
        // Nothing to fit by: one world unit stands in, never 0.
        { 0, 0, 23, 13, 1.0L / 10 },
        { 0, 1000, 23, 13, 100 },
        { 0, 0, 2, 2, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const long double s = preview_set_scale(c.width, c.height, c.pixelWidth, c.pixelHeight);
        EXPECT_TRUE(std::isfinite(double(s)));
        EXPECT_NEAR(double(s), double(c.scale), 1e-9);
    }
}

TEST_F(LibraryPreviewTest, DrawsASymbolFittedIntoThePicture)
{
    // The same rectangle at the origin and far away: each is moved to the picture's corner and
    // scaled to fill its width (1000 world units over 20 pixels, one pixel in from the edge).
    const qint32 atOrigin = symbolOf({ graphic(1, 0, 0, 1000, 500) });
    const qint32 away = symbolOf({ graphic(1, 20000, 30000, 21000, 30500) });
    const std::vector<std::string> expected {
        ".......................",
        ".#####################.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#####################.",
        ".......................",
    };
    for (const qint32 id : { atOrigin, away }) {
        SCOPED_TRACE(id);
        QImage image = blankImage(23, 13);
        ASSERT_TRUE(preview_draw_symbol(canvasOn(image), id, 1, 0));
        EXPECT_EQ(pictureOf(image), expected);
    }
}

// A layout symbol previewed from its dialog shows the dialog's texts: a number without a row, a
// hidden text and an empty one are not drawn, a shown one is drawn with the dialog's text, at
// the element's place or at the dialog's own. The texts reach beyond the frame, so the fit
// shows which were drawn and how long they are.
TEST_F(LibraryPreviewTest, ALayoutSymbolShowsTheTextsOfItsDialog)
{
    const symbolFil frame = graphic(1, 0, 0, 10000, 10000);
    symbolFil text = element(130, 8000, 8000); // text number 1
    text.text = QStringLiteral("LIB");
    text.textH = 5000;
    text.textJust = 1;
    const qint32 bare = symbolOf({ frame });
    const qint32 id = symbolOf({ frame, text });
    const auto picture = [this](qint32 symbol, const std::vector<PreviewSymbolText>* texts) {
        QImage image = blankImage(60, 30);
        EXPECT_TRUE(preview_draw_symbol(canvasOn(image), symbol, 1, 0, texts));
        return pictureOf(image);
    };
    const auto row = [](int number, bool shown, const QString& shownText, bool own = false) {
        PreviewSymbolText t;
        t.number = number;
        t.shown = shown;
        t.ownPlace = own;
        t.place.text = shownText;
        t.place.x = 30000;
        t.place.y = 0;
        t.place.height = 5000;
        t.place.justification = 1;
        return t;
    };
    const std::vector<std::string> frameOnly = picture(bare, nullptr);
    const std::vector<std::string> library = picture(id, nullptr);
    ASSERT_NE(library, frameOnly);
    struct Case {
        const char* name;
        std::vector<PreviewSymbolText> texts;
        bool textDrawn;
    };
    const Case cases[] = {
        { "hidden", { row(1, false, QStringLiteral("LIB")) }, false },
        { "no row of its number", { row(2, true, QStringLiteral("LIB")) }, false },
        { "empty", { row(1, true, QString()) }, false },
        { "the dialog's text", { row(1, true, QStringLiteral("DIALOG")) }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> shown = picture(id, &c.texts);
        EXPECT_EQ(shown == frameOnly, !c.textDrawn);
        EXPECT_NE(shown, library);
    }
    // At the dialog's own place the text stands elsewhere than at the element's.
    const std::vector<PreviewSymbolText> atElement { row(1, true, QStringLiteral("DIALOG")) };
    const std::vector<PreviewSymbolText> atOwnPlace { row(1, true, QStringLiteral("DIALOG"), true) };
    EXPECT_NE(picture(id, &atOwnPlace), picture(id, &atElement));
    EXPECT_NE(picture(id, &atOwnPlace), frameOnly);
}

TEST_F(LibraryPreviewTest, TurnsASymbolBeforeFittingIt)
{
    // A line along x turned a quarter becomes a line along y, fitted by its height.
    const qint32 id = symbolOf({ graphic(2, 0, 0, 1000, 0), graphic(2, 0, 0, 0, 100) });
    QImage image = blankImage(13, 13);
    ASSERT_TRUE(preview_draw_symbol(canvasOn(image), id, 1, 90));
    const std::vector<std::string> rows = pictureOf(image);
    int ink = 0;
    for (const std::string& r : rows)
        ink += int(std::count(r.begin(), r.end(), '#'));
    EXPECT_GT(ink, 8);
    // The long line is now vertical: more rows than columns carry ink.
    int rowsWithInk = 0;
    for (const std::string& r : rows)
        rowsWithInk += r.find('#') != std::string::npos;
    EXPECT_GE(rowsWithInk, 9);
}

TEST_F(LibraryPreviewTest, ObjectWithoutSizeIsDrawnAsAPoint)
{
    // A line from a point to itself: nothing to fit by.
    const qint32 id = symbolOf({ graphic(2, 500, 700, 500, 700) });
    QImage image = blankImage(8, 6);
    ASSERT_TRUE(preview_draw_symbol(canvasOn(image), id, 1, 0));
    const std::vector<std::string> expected {
        "........",
        ".#......",
        "........",
        "........",
        "........",
        "........",
    };
    EXPECT_EQ(pictureOf(image), expected);
}

TEST_F(LibraryPreviewTest, ASymbolsDimensionIsDrawnByTheDimensionBuilderBehindThePage)
{
    // A layout symbol (its own element first) with a dimension 1000 units long and its
    // main-text element, then a short line below it.
    symbolFil dimension = graphic(221, 0, 0, 1000, 1);
    const qint32 id
        = symbolOf({ element(200, 0, 0), dimension, element(0, 0, 0), graphic(2, 0, 500, 100, 500) }, 200);
    OpenPageState& open = doc().openPage;
    open.objektNasta = open.objektInserted = 5;
    const auto inkRows = [](const QImage& image) {
        int rows = 0;
        for (const std::string& r : pictureOf(image))
            rows += r.find('#') != std::string::npos;
        return rows;
    };

    // Without the builder the dimension shows nothing: only the short line, fitted alone.
    QImage without = blankImage(23, 13);
    ASSERT_TRUE(preview_draw_symbol(canvasOn(without), id, 1, 0));
    EXPECT_EQ(inkRows(without), 1);

    LineDimensions dimensions;
    AnnotationService* before = installAnnotationService(&dimensions);
    QImage with = blankImage(23, 13);
    const bool drawn = preview_draw_symbol(canvasOn(with), id, 1, 0);
    installAnnotationService(before);
    ASSERT_TRUE(drawn);
    // The dimension's line and the short line, half the height apart.
    const std::vector<std::string> rows = pictureOf(with);
    EXPECT_EQ(inkRows(with), 2);
    EXPECT_EQ(std::count(rows[1].begin(), rows[1].end(), '#'), 21);
    // The page never sees the entries the builder appended.
    EXPECT_EQ(open.objektInserted, 5);
    EXPECT_EQ(open.objektNasta, 5);
    EXPECT_EQ(open.e_gfx[5].typ, 0);
    EXPECT_FALSE(open.e_gfx[5].aktiv);
    open = OpenPageState {};
}

TEST_F(LibraryPreviewTest, LeavesTheOpenPagesRenderStateAsItWas)
{
    RenderState& s = renderState();
    s.outputMode = outputMode_screen;
    s.zoomFactor = 7;
    s.layoutScale = 0; // a page that has no layout scale yet
    s.skaleraXY = 3;
    s.viewLeftX = 1234;
    s.viewTopY = 567;
    doc().pageSetting.nuSidaTyp = sidaTyp_layout;
    lineTypeTables().dashedLineDash = 9;
    const qint32 id = symbolOf({ graphic(1, 0, 0, 1000, 500), graphic(5, 0, 0, 100, 0) });

    QImage image = blankImage(40, 30);
    ASSERT_TRUE(preview_draw_symbol(canvasOn(image), id, 1, 0));
    PreviewRail rail;
    rail.length = 5000;
    rail.width = 350;
    rail.lines = { 0, 100, 0, 0, 0, 0 };
    preview_draw_rail(canvasOn(image), rail, 90);
    preview_draw_duct(canvasOn(image), PreviewDuct { 4000, 600, 600, 250, 1, 1 }, 0);

    EXPECT_EQ(s.outputMode, outputMode_screen);
    EXPECT_EQ(s.zoomFactor, 7);
    EXPECT_EQ(s.layoutScale, 0);
    EXPECT_EQ(s.skaleraXY, 3);
    EXPECT_EQ(s.viewLeftX, 1234);
    EXPECT_EQ(s.viewTopY, 567);
    EXPECT_EQ(doc().pageSetting.nuSidaTyp, sidaTyp_layout);
    EXPECT_EQ(lineTypeTables().dashedLineDash, 9);
}

TEST_F(LibraryPreviewTest, MissingSymbolAndWrongRailGiveAnEmptyPicture)
{
    const qint32 symbol = symbolOf({ graphic(1, 0, 0, 1000, 500) });
    QImage image = blankImage(10, 10);
    image.fill(kGoldenInk);
    EXPECT_FALSE(preview_draw_symbol(canvasOn(image), symbol, 5, 0));
    EXPECT_EQ(pictureOf(image), pictureOf(blankImage(10, 10)));
    image.fill(kGoldenInk);
    EXPECT_FALSE(preview_draw_library_rail(canvasOn(image), symbol, 0, 0));
    EXPECT_EQ(pictureOf(image), pictureOf(blankImage(10, 10)));
}

TEST_F(LibraryPreviewTest, EngravingFillsEmptyTextLinesWithNumberedDefaults)
{
    symbolBib_v200 h = newHeader(194, QStringLiteral("E"));
    const qint32 id = symbibSlot(1).entryCount();
    symbolFil line1 = element(146, 100, 100);
    line1.textH = 100;
    line1.textJust = 1;
    symbolFil line2 = line1;
    line2.y1 = 300;
    h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, { line1, line2 }));
    h.info_symID = 2000; // the plate, drawn from (0, 0)
    h.info_connections = 1000;
    h.edit_XSize = 2000;
    h.edit_ySize = 1000;
    ASSERT_EQ(addObject(1, h), id);

    std::array<QString, 16> lines;
    lines[1] = QStringLiteral("Pump");
    QImage image = blankImage(40, 25);
    ASSERT_TRUE(preview_draw_engraving(canvasOn(image), id, lines, QStringLiteral("Text line")));
    EXPECT_EQ(lines[1], QStringLiteral("Pump"));
    EXPECT_EQ(lines[2], QStringLiteral("Text line 2"));
    EXPECT_TRUE(lines[3].isEmpty());
    // The plate's outline runs along the picture's top edge, one pixel in.
    EXPECT_EQ(pictureOf(image)[1].substr(1, 38), std::string(38, '#'));
    // An engraving that is no engraving object does not load into its slot.
    EXPECT_FALSE(preview_draw_engraving(canvasOn(image), id + 100, lines, QStringLiteral("Text line")));
}

TEST_F(LibraryPreviewTest, RailsAndDuctsAreFittedWithAFifthAsMargin)
{
    // A library rail with its own length (0 asks for it) looks as the same rail given directly.
    // A rail keeps its length, width and line positions in the entries of its index record.
    symbolBib_v200 h = newHeader(210, QStringLiteral("TS35"));
    h.start_E1[1] = 1000;
    h.start_E1[2] = 500;
    h.start_E1[3] = 250;
    const qint32 rail = addObject(1, h);
    QImage library = blankImage(33, 33);
    ASSERT_TRUE(preview_draw_library_rail(canvasOn(library), rail, 0, 0));
    PreviewRail defined;
    defined.length = 1000;
    defined.width = 500;
    defined.lines = { 250, 0, 0, 0, 0, 0 };
    QImage withLines = blankImage(33, 33);
    preview_draw_rail(canvasOn(withLines), defined, 0);
    EXPECT_EQ(pictureOf(library), pictureOf(withLines));
    // 1000 + 2 x 200 world units over 30 pixels: the outline from 200 to 1200 lands on pixels
    // round(200 / 46.67) + 1 = 5 to round(1200 / 46.67) + 1 = 27.
    const std::string row = pictureOf(library)[size_t(std::lround(100 / (1400.0 / 30)) + 1)];
    EXPECT_EQ(row.find('#'), 5u);
    EXPECT_EQ(row.rfind('#'), 27u);

    // A duct turned a quarter is fitted by its width and length exchanged.
    QImage duct = blankImage(33, 33);
    preview_draw_duct(canvasOn(duct), PreviewDuct { 1000, 500, 500, 0, 1, 0 }, 90);
    const std::vector<std::string> rows = pictureOf(duct);
    int top = -1, bottom = -1;
    for (int y = 0; y < int(rows.size()); ++y)
        if (rows[size_t(y)].find('#') != std::string::npos) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    // (500 + 200) wide and (1000 + 400) high: fitted by the height, 1400 over 30 pixels.
    EXPECT_EQ(top, int(std::lround(200 / (1400.0 / 30))) + 1);
    EXPECT_EQ(bottom, int(std::lround(1200 / (1400.0 / 30))) + 1);
}

// A duct being defined is drawn as on a layout page of the scale it asks for, whatever page is
// open: as the same duct on such a page, and the open page keeps its own scale and type.
TEST_F(LibraryPreviewTest, ADuctDrawnAtItsOwnLayoutScaleLooksAsOnSuchALayoutPage)
{
    PreviewDuct duct { 400000, 100000, 60000, 0, 3, 0 }; // hatched across
    const auto picture = [&](long double pageScale, int pageType, long double ductScale) {
        renderState().layoutScale = pageScale;
        doc().pageSetting.nuSidaTyp = pageType;
        duct.layoutScale = ductScale;
        QImage image = blankImage(80, 30);
        preview_draw_duct(canvasOn(image), duct, 0);
        EXPECT_EQ(renderState().layoutScale, pageScale);
        EXPECT_EQ(doc().pageSetting.nuSidaTyp, pageType);
        return pictureOf(image);
    };
    const std::vector<std::string> onALayoutPage = picture(6, 2, 0);
    const std::vector<std::string> inTheEditor = picture(1, 0, 0);
    ASSERT_NE(onALayoutPage, inTheEditor);
    EXPECT_EQ(picture(1, 0, 6), onALayoutPage);
}

TEST_F(LibraryPreviewTest, DrawsTheLibraryPictureOfASymbolUnderItsLines)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString savedTemp = programSettings().tempFolder;
    programSettings().tempFolder = temp.path() + QLatin1Char('/');
    doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("/libs/Plant.qld");
    clear_bitmap_cache();

    // A red picture object and a symbol showing it in a 1000 x 500 frame, with a line across
    // its top edge.
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    const qint32 picture = addPictureObject(1, red);
    symbolFil frame = element(12, 0, 0);
    frame.x2 = 1000;
    frame.y2 = 500;
    frame.ref_ID = picture;
    const qint32 id = symbolOf({ frame, graphic(2, 0, 0, 1000, 0) });

    struct Case {
        int rotation;
        QPoint inside; // a pixel the picture covers
    };
    const Case cases[] = { { 0, { 11, 6 } }, { 90, { 6, 11 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        QImage image = blankImage(23, 23);
        ASSERT_TRUE(preview_draw_symbol(canvasOn(image), id, 1, c.rotation));
        EXPECT_EQ(image.pixelColor(c.inside), QColor(Qt::red));
    }
    // The open page's pictures were not touched.
    EXPECT_EQ(doc().openPage.bmpNasta, 0);
    EXPECT_FALSE(doc().openPage.e_bmp[0].aktiv);
    EXPECT_EQ(doc().openPage.e_bmp[0].typ, 0);

    clear_bitmap_cache();
    doc().projectSetting.symbolDatabas_A1[1].clear();
    programSettings().tempFolder = savedTemp;
}
