// Tests of the drawing area's mouse move: grid and grip snapping, the dimension arrow's drag
// limits and the distance texts of the drawing tools.
#include "editor/click_state_machine.h"
#include "editor/symbol_editor_points.h"
#include "editor/tool_preview.h"
#include "editor_page.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "render/drawing_surface.h"
#include "render/open_page_model.h"
#include "render/status_panels.h"
#include "render/transforms.h"
#include "support/print_project.h"
#include "support/shown_numbers.h"

#include <algorithm>
#include <functional>

namespace
{

class ToolPreviewTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        doc().pageSetting.ritningsHuvudX = 1000000;
        doc().pageSetting.ritningsHuvudY = 1000000;
        RenderState& r = renderState();
        r.viewRightX = r.visibleRightX = 1000000;
        r.viewBottomY = r.visibleBottomY = 1000000;
    }
};

TEST_F(ToolPreviewTest, PointsSnapToTheGridOrWithCtrlToTheNearestGripPerAxis)
{
    struct Case {
        const char* name;
        int gridStep;
        std::vector<QPoint> grips;
        bool ctrl;
        QPoint pixel;
        QPoint expected;
    };
    const Case cases[] = {
        { "grid off: every world unit", 1, {}, false, { 12, 34 }, { 12000, 34000 } },
        { "grid of 5000", 5000, {}, false, { 12, 34 }, { 10000, 35000 } },
        { "ctrl without grips falls back to the grid", 5000, {}, true, { 12, 34 }, { 10000, 35000 } },
        { "ctrl takes x and y from different grips", 5000, { { 11500, 90000 }, { 70000, 33300 } }, true,
            { 12, 34 }, { 11500, 33300 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderState().gridStep = c.gridStep;
        editorState().gripX.clear();
        editorState().gripY.clear();
        for (const QPoint& g : c.grips) {
            editorState().gripX.push_back(g.x());
            editorState().gripY.push_back(g.y());
        }
        EXPECT_EQ(snapped_point_at_pixel(c.pixel.x(), c.pixel.y(), c.ctrl), c.expected);
    }
}

TEST_F(ToolPreviewTest, ADimensionArrowStopsOneUnitInsideItsLimits)
{
    struct Case {
        const char* name;
        int value, current, low, high;
        int expected;
    };
    const Case cases[] = {
        { "inside", 500, 300, 100, 900, 500 },
        { "onto the low limit", 100, 300, 100, 900, 101 },
        { "past the high limit", 950, 300, 100, 900, 899 },
        // Limits that leave no place between them keep the arrow where it is.
        { "limits one apart", 500, 300, 100, 101, 300 },
        { "equal limits", 50, 300, 100, 100, 300 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clamp_to_drag_limits(c.value, c.current, c.low, c.high), c.expected);
    }
}

// The distance texts of the status bar write their numbers as every number the program shows:
// with the desktop's decimal separator ("22,5 mm" on a Swedish desktop while moving).
TEST_F(ToolPreviewTest, DistanceTextsOfTheDrawingTools)
{
    projectUnitText = QStringLiteral("mm");
    struct Case {
        const char* name;
        int mode;
        QPoint start;
        QPoint point;
        const char* text; // as on an English desktop; {4234} stands for the word text 4234
    };
    const Case cases[] = {
        { "line", 2, { 10000, 10000 }, { 40000, 5000 }, "dX: 3 mm  dY: -0.5 mm" },
        { "rectangle", 1, { 0, 0 }, { 25000, 12000 }, "dX: 2.5 mm  dY: 1.2 mm" },
        { "move", 23, { 0, 0 }, { 50000, 225000 }, "5 mm  22.5 mm" },
        { "rail end along x", 214, { 40000, 0 }, { 10000, 7000 }, "{4234} 3 mm" },
        { "duct end along y", 219, { 0, 10000 }, { 5000, 35000 }, "{4234} 2.5 mm" },
        { "dimension stretched along x", 227, { 0, 0 }, { 12000, 50000 }, "{4234} 1.2 mm" },
        { "dimension stretched along y", 237, { 0, 0 }, { 12000, 50000 }, "{4234} 5 mm" },
        { "no first point yet", 2, { -1, -1 }, { 40000, 5000 }, "" },
        { "selection", 0, { 0, 0 }, { 40000, 5000 }, "" },
    };
    for (const QLocale& desktop : { QLocale(QLocale::English), QLocale(QLocale::Swedish) }) {
        const ScopedDesktopLocale scoped(desktop);
        for (const Case& c : cases) {
            SCOPED_TRACE(desktop.name().toStdString() + " " + c.name);
            editorState().toolMode = c.mode;
            editorState().dragStart = c.start;
            editorState().dragPoint = c.point;
            const QString width = lang_get_text(4234, programSettings().languageIndex);
            EXPECT_EQ(get_tool_distance_text(),
                shown_decimals(QString::fromUtf8(c.text)).replace(QStringLiteral("{4234}"), width));
        }
    }
    projectUnitText = QStringLiteral("?");
}

} // namespace

namespace
{

class ToolShapePreviewTest : public ToolPreviewTest
{
protected:
    void SetUp() override
    {
        ToolPreviewTest::SetUp();
        m_saved = programSettings().computerSetting;
        programSettings().computerSetting.color32_draw_edit_object = 0x00ff0000;
        programSettings().computerSetting.color32_cross = 0x000000ff;
        drawingSurface().resize(300, 300);
        drawingSurface().image().fill(Qt::white);
        drawingSurface().keepBackup();
        renderState().outputMode = outputMode_screen;
        make_sincos_tables();
        measure_project_font_table();
    }
    void TearDown() override
    {
        free_project_font_table();
        programSettings().computerSetting = m_saved;
        ToolPreviewTest::TearDown();
    }
    // The pixels the preview drew besides its cross-hair (texts are drawn smoothed: their
    // edges are mixed colours).
    static std::vector<QPoint> previewPixels()
    {
        draw_tool_preview();
        std::vector<QPoint> drawn;
        const QImage& image = drawingSurface().image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != 0xffffffff && image.pixel(x, y) != 0xff0000ff)
                    drawn.emplace_back(x, y);
        return drawn;
    }

private:
    computerSettingRecord_Memory m_saved;
};

// The component symbol being placed shows the direction its dialog chose last.
TEST_F(ToolShapePreviewTest, TheComponentSymbolPreviewShowsTheDirectionChosenLast)
{
    EditorState& s = editorState();
    s.toolMode = 128;
    s.dragPoint = s.lastShownPoint = QPoint(150000, 150000);
    kompSymbol_dialogValues().res_kompRiktning = 0;
    const std::vector<QPoint> down = previewPixels();
    kompSymbol_dialogValues().res_kompRiktning = 2;
    const std::vector<QPoint> up = previewPixels();
    EXPECT_FALSE(down.empty());
    EXPECT_FALSE(up.empty());
    EXPECT_NE(down, up);
    kompSymbol_dialogValues() = {};
}

// A dragged black-box text block shows at the pointer; the fourth block brings its chained texts.
TEST_F(ToolShapePreviewTest, ADraggedTextBlockShowsAtThePointerWithItsChain)
{
    doc().projectFolder = QStringLiteral("/tmp/tool-preview-test/");
    const int block = addText(1, 50000, 50000, QStringLiteral("-A1"), 0, 30000);
    const int chained = addText(1, 50000, 90000, QStringLiteral("24V DC"), 0, 30000);
    page().e_txt[block].FilID = chained;
    EditorState& s = editorState();
    s.grabbedObject = block;
    s.dragPoint = s.lastShownPoint = QPoint(150000, 150000);
    s.toolMode = 168;
    const std::vector<QPoint> alone = previewPixels();
    s.toolMode = 169;
    const std::vector<QPoint> withChain = previewPixels();
    ASSERT_FALSE(alone.empty());
    EXPECT_GT(withChain.size(), alone.size());
    // The block itself is drawn at the pointer, not at its place.
    EXPECT_TRUE(std::all_of(alone.begin(), alone.end(), [](QPoint p) { return p.y() > 100; }));
}

// A selected text taken at its insertion point by the select tool follows the pointer until the
// drop, in the symbol editor and on a circuit page alike, instead of vanishing from view.
TEST_F(ToolShapePreviewTest, ATextTakenAtItsInsertionPointIsDrawnAtThePointer)
{
    const struct Case {
        const char* name;
        int pageType;
    } cases[] = {
        { "symbol editor", sidaTyp_libraryObject },
        { "circuit page", 1 },
    };
    doc().projectFolder = QStringLiteral("/tmp/tool-preview-test/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().openPage.textNasta = doc().openPage.textStart;
        doc().pageSetting.nuSidaTyp = c.pageType;
        renderState().viewSetUp = true;
        renderState().zoomReady = true;
        editorState() = {};
        EditorState& s = editorState();
        const int text = addText(1, 50000, 50000, QStringLiteral("HELLO"), 0, 30000);
        page().e_txt[text].Selekt = true;
        s.cursorPixel = QPoint(50, 50);
        const RenderState view = renderState();
        Tavla_Click_Enter(false);
        ASSERT_EQ(s.toolMode, 23);
        // The view and the page as the grab left them, without the text: only the preview
        // draws it now.
        renderState() = view;
        drawingSurface().image().fill(Qt::white);
        drawingSurface().keepBackup();
        s.dragPoint = s.lastShownPoint = QPoint(150000, 150000);
        const std::vector<QPoint> drawn = previewPixels();
        ASSERT_FALSE(drawn.empty());
        // The text is drawn at the pointer, not at its place.
        EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](QPoint p) { return p.y() > 100; }));
    }
}

// What a placement stages (texts and pictures with the objects) and pictures being moved are
// drawn at the pointer as well, pictures as the outline of their frame.
TEST_F(ToolShapePreviewTest, StagedTextsAndPicturesAndMovedPicturesAreDrawnAtThePointer)
{
    const auto stageHello = [](int kind) { stageText(kind, 0, 0, QStringLiteral("HELLO"), 30000); };
    const auto stagePicture = [](int kind, int refID, bool locked) {
        OpenPageState& p = page();
        bmpRecord b;
        b.typ = kind;
        b.xSize = 30000;
        b.ySize = 20000;
        b.refID = refID;
        b.lock = locked;
        p.e_bmp[p.bmpInserted++] = b;
    };
    const struct Case {
        const char* name;
        int mode;
        std::function<void()> setUp;
        bool drawn;
    } cases[] = {
        { "a placed free text", 20, [&] { stageHello(1); }, true },
        { "a placed designation text", 21, [&] { stageHello(90); }, true },
        { "a staged text without a kind", 20, [&] { stageHello(0); }, false },
        { "a placed picture", 20, [&] { stagePicture(12, 0, false); }, true },
        { "a picture locked to its placed object", 21, [&] { stagePicture(12, 3, true); }, true },
        { "a picture of a placed object not locked to it", 21, [&] { stagePicture(12, 3, false); }, false },
        { "a moved picture", 23,
            [] {
                const int picture = addPicture(11, 50000, 50000, 30000, 20000, 90);
                page().e_bmp[picture].move = true;
            },
            true },
    };
    doc().projectFolder = QStringLiteral("/tmp/tool-preview-test/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPageState& p = page();
        p.textNasta = p.textInserted = p.textStart;
        p.bmpNasta = p.bmpInserted = p.bmpStart;
        p.objektInserted = p.objektNasta;
        c.setUp();
        EditorState& s = editorState();
        s.toolMode = c.mode;
        s.dragPoint = s.lastShownPoint = QPoint(c.mode == 23 ? 100000 : 150000, 150000);
        const std::vector<QPoint> drawn = previewPixels();
        EXPECT_EQ(!drawn.empty(), c.drawn);
        EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](QPoint p) { return p.y() > 100; }));
    }
}

// A free text placed with a symbol on a layout page is drawn at the page's scale.
TEST_F(ToolShapePreviewTest, AFreeTextPlacedOnALayoutPageIsDrawnAtThePageScale)
{
    doc().projectFolder = QStringLiteral("/tmp/tool-preview-test/");
    doc().pageSetting.nuSidaTyp = sidaTyp_layout;
    OpenPageState& p = page();
    p.textInserted = p.textNasta;
    stageText(1, 0, 0, QStringLiteral("HELLO"));
    EditorState& s = editorState();
    s.toolMode = 21;
    s.dragPoint = s.lastShownPoint = QPoint(50000, 50000);
    const auto height = [](const std::vector<QPoint>& drawn) {
        const auto [low, high] = std::minmax_element(
            drawn.begin(), drawn.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        return drawn.empty() ? 0 : high->y() - low->y();
    };
    renderState().layoutScale = 1;
    const int plain = height(previewPixels());
    renderState().layoutScale = 3;
    const int scaled = height(previewPixels());
    renderState().layoutScale = 1;
    ASSERT_GT(plain, 0);
    EXPECT_GT(scaled, 2 * plain);
}

} // namespace

// A layout outline's corner or one of its texts, taken with the select tool, leaves the page
// until the drop: the preview draws the box stretched from the corner that stays to the pointer,
// or the text at the pointer, so that what is dragged stays in view.
TEST_F(ToolShapePreviewTest, ALayoutOutlinesCornerOrTextIsDrawnWhileItIsDragged)
{
    const struct Case {
        const char* name;
        QPoint grab;
        int mode;
        QPoint pointer;
        QRect drawnWithin; // pixels
    } cases[] = {
        { "a corner", { 300000, 200000 }, 205, { 250000, 250000 }, QRect(QPoint(99, 99), QPoint(251, 251)) },
        { "a text", { 150000, 150000 }, 206, { 220000, 220000 }, QRect(QPoint(200, 180), QPoint(299, 240)) },
    };
    renderState().layoutScale = 1;
    doc().projectFolder = QStringLiteral("/tmp/tool-preview-test/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().openPage.objektNasta = doc().openPage.objektStart;
        // Text 0 is never a real text: index 0 means "none" in the layout symbols' groups.
        doc().openPage.textNasta = std::max(doc().openPage.textStart, 1);
        doc().pageSetting.nuSidaTyp = 2;
        renderState().viewSetUp = true;
        renderState().zoomReady = true;
        editorState() = {};
        // An outline at (100, 100) mm x 1000 of 200 x 100 with its text 1.
        objektRecord anchor;
        anchor.aktiv = true;
        anchor.selekt = true;
        anchor.lock = true;
        anchor.typ = 205;
        anchor.x1 = 100000;
        anchor.y1 = 100000;
        const int n = add(anchor);
        page().e_gfx[n].refID = n;
        objektRecord refs;
        refs.aktiv = true;
        const int first = addPart(n, refs);
        addPart(n, refs);
        objektRecord box;
        box.aktiv = true;
        box.typ = 1;
        box.x1 = 100000;
        box.y1 = 100000;
        box.x2 = 300000;
        box.y2 = 200000;
        addPart(n, box);
        page().e_gfx[first].x1 = addText(2, 150000, 150000, QStringLiteral("BOX"), n);
        EditorState& s = editorState();
        s.cursorPixel = QPoint(c.grab.x() / 1000, c.grab.y() / 1000);
        const RenderState view = renderState();
        Tavla_Click_Enter(false);
        ASSERT_EQ(s.toolMode, c.mode);
        renderState() = view;
        drawingSurface().image().fill(Qt::white);
        drawingSurface().keepBackup();
        s.dragPoint = s.lastShownPoint = c.pointer;
        const std::vector<QPoint> drawn = previewPixels();
        ASSERT_FALSE(drawn.empty());
        EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [&](QPoint p) { return c.drawnWithin.contains(p); }));
    }
}

namespace
{

// A rail whose end is dragged shows from its fixed end to the pointer, its part with it, while the
// rail itself is hidden on the page until the drop.
TEST_F(ToolShapePreviewTest, ARailWhoseEndIsDraggedIsDrawnToThePointer)
{
    doc().openPage.objektNasta = doc().openPage.objektStart;
    objektRecord rail;
    rail.typ = 211;
    rail.x1 = 50000;
    rail.y1 = 100000;
    rail.x2 = 100000;
    rail.y2 = 100000;
    const int g = add(rail);
    page().e_gfx[g].refID = g;
    add(objektRecord {}); // length and rotation
    objektRecord part = rail;
    part.typ = 212;
    part.y1 = part.y2 = 110000;
    addPart(g, part);
    EditorState& s = editorState();
    s.grabbedObject = g;
    s.toolMode = 214;
    s.dragStart = QPoint(50000, 100000);
    s.dragPoint = s.lastShownPoint = QPoint(250000, 100000);
    const std::vector<QPoint> drawn = previewPixels();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](QPoint p) { return p.x() > 200 && p.y() < 105; }));
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](QPoint p) { return p.x() > 200 && p.y() > 105; }));
    editorState() = {};
}

// A dimension's main text being dragged is drawn at the pointer, not at its place.
TEST_F(ToolShapePreviewTest, ADimensionsTextBeingDraggedIsDrawnAtThePointer)
{
    doc().projectFolder = QStringLiteral("/tmp/tool-preview-test/");
    doc().openPage.objektNasta = doc().openPage.objektStart;
    doc().openPage.textNasta = std::max(doc().openPage.textStart, 1);
    const int text = addText(1, 50000, 50000, QStringLiteral("330"), 0, 30000);
    page().e_txt[text].Aktiv = false; // hidden at its place while it is dragged
    objektRecord dimension;
    dimension.typ = 221;
    dimension.y2 = text;
    const int g = add(dimension);
    EditorState& s = editorState();
    s.grabbedObject = g;
    s.toolMode = 228;
    s.dragPoint = s.lastShownPoint = QPoint(200000, 200000);
    const std::vector<QPoint> drawn = previewPixels();
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](QPoint p) { return p.x() > 150 && p.y() > 150; }));
    // The status bar shows how far the text is from where it stood.
    const QString unit = u' ' + projectUnitText;
    EXPECT_EQ(get_tool_distance_text(), QStringLiteral("15") + unit + QStringLiteral("  15") + unit);

    // An arrow's text dragged on its own is drawn at the pointer too.
    s.grabbedObject = text;
    s.toolMode = 232;
    const std::vector<QPoint> arrowText = previewPixels();
    ASSERT_FALSE(arrowText.empty());
    EXPECT_TRUE(
        std::all_of(arrowText.begin(), arrowText.end(), [](QPoint p) { return p.x() > 150 && p.y() > 150; }));
    editorState() = {};
}

} // namespace
