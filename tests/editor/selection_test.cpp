// Tests of the select tool: which object a click selects where kinds overlap, the selection
// window inside and touching with placed objects, clearing, and the graphic element's
// reference point.
#include "editor/selection.h"
#include "editor_page.h"
#include "model/symbib_state.h"

#include <QRect>
#include <functional>

namespace
{

class SelectionTest : public EditorPageTest
{
protected:
    void SetUp() override
    {
        EditorPageTest::SetUp();
        doc().projectFolder = QStringLiteral("/tmp/selection-test/");
        add(graphicEntry(2, 0, 0, 1000, 0)); // the page frame, before objektStart
        page().objektStart = 1;
    }

    // A placed symbol at world (x, y): its anchor and two locked lines, 100 and 300 pixels long.
    static int addSymbol(int x, int y)
    {
        objektRecord anchor = graphicEntry(140, x, y);
        anchor.lock = true;
        const int a = add(anchor);
        page().e_gfx[a].refID = a;
        addPart(a, graphicEntry(2, x, y, x + 100000, y));
        addPart(a, graphicEntry(2, x, y + 50000, x + 300000, y + 50000));
        return a;
    }
};

// What a click selected: the index of the selected graphic entry, text or picture (-1 none).
struct Selected {
    int gfx = -1;
    int txt = -1;
    int bmp = -1;
    bool operator==(const Selected&) const = default;
};

Selected selection()
{
    Selected s;
    const OpenPageState& p = doc().openPage;
    for (int i = 0; i < p.objektNasta; ++i)
        if (p.e_gfx[i].selekt)
            s.gfx = i;
    for (int i = 0; i < p.textNasta; ++i)
        if (p.e_txt[i].Selekt)
            s.txt = i;
    for (int i = 0; i < p.bmpNasta; ++i)
        if (p.e_bmp[i].selekt)
            s.bmp = i;
    return s;
}

TEST_F(SelectionTest, AClickSelectsTheFirstHitInKindOrder)
{
    // Every case clicks at world (200000, 200000), pixel (200, 200).
    struct Case {
        const char* name;
        std::function<Selected()> build; // returns what must be selected
        int toolMode; // -102: the selection window started
    };
    const Case cases[] = {
        { "free line", [] { return Selected { add(graphicEntry(2, 100000, 200000, 300000, 200000)) }; }, 0 },
        { "locked part selects its anchor",
            [] {
                const int a = addSymbol(200000, 200000);
                return Selected { a };
            },
            0 },
        { "graphics come before an overlapping picture",
            [] {
                addPicture(11, 150000, 150000, 100000, 100000);
                return Selected { add(graphicEntry(2, 100000, 200000, 300000, 200000)) };
            },
            0 },
        { "picture on the page",
            [] {
                Selected s;
                s.bmp = addPicture(11, 150000, 150000, 100000, 100000);
                return s;
            },
            0 },
        { "locked picture of a placed object selects its anchor",
            [] {
                const int a = add(graphicEntry(140, 0, 0));
                const int b = addPicture(12, 150000, 150000, 100000, 100000);
                page().e_bmp[b].lock = true;
                page().e_bmp[b].refID = a;
                return Selected { a };
            },
            0 },
        { "a line elsewhere is missed: the window starts",
            [] {
                add(graphicEntry(2, 100000, 400000, 300000, 400000));
                return Selected {};
            },
            -102 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Selected expected = c.build();
        clickAt(200000, 200000);
        select_at_click(false);
        EXPECT_EQ(selection(), expected);
        EXPECT_EQ(editorState().toolMode, c.toolMode);
    }
}

TEST_F(SelectionTest, AClickInsideALibraryPictureSelectsItAtEveryTurn)
{
    // The symbol editor with no project: a click in the middle of a library picture, away from
    // its outline, selects it rather than starting the selection window (whose second click
    // would swallow a double click meant for the picture).
    struct Case {
        int rot;
        int midX;
        int midY;
    };
    const Case cases[] = { { 0, 200000, 200000 }, { 90, 200000, 100000 }, { 180, 100000, 100000 },
        { 270, 100000, 200000 } };
    const QString library = openSymbibPath;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rot);
        SetUp();
        doc().projectFolder.clear();
        openSymbibPath = QStringLiteral("/tmp/selection-test/lib.qld");
        const int b = addPicture(12, 150000, 150000, 100000, 100000, c.rot);
        clickAt(c.midX, c.midY);
        select_at_click(false);
        EXPECT_TRUE(page().e_bmp[b].selekt);
        EXPECT_EQ(editorState().toolMode, 0);
    }
    openSymbibPath = library;
}

TEST_F(SelectionTest, ShiftClickTogglesTheSelection)
{
    const int line = add(graphicEntry(2, 100000, 200000, 300000, 200000));
    clickAt(200000, 200000);
    select_at_click(true);
    EXPECT_TRUE(page().e_gfx[line].selekt);
    select_at_click(true);
    EXPECT_FALSE(page().e_gfx[line].selekt);
}

TEST_F(SelectionTest, InsideWindowsNeedTheWholeSymbolTouchingWindowsAnyPart)
{
    // The symbol at (100, 100) pixels: its lines reach x 200 and x 400.
    struct Case {
        const char* name;
        QRect window; // pixels: left, top, right, bottom
        bool inside;
        bool touching;
    };
    const Case cases[] = {
        { "around the short line only", QRect(QPoint(90, 90), QPoint(250, 120)), false, true },
        { "around both lines", QRect(QPoint(90, 90), QPoint(450, 200)), true, true },
        { "away from the symbol", QRect(QPoint(500, 500), QPoint(600, 600)), false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool topToBottom : { true, false }) {
            SetUp();
            const int a = addSymbol(100000, 100000);
            const int freeLine = add(graphicEntry(2, 120000, 105000, 180000, 105000));
            // Dragged from the top or from the bottom: the same window.
            const int y1 = topToBottom ? c.window.top() : c.window.bottom();
            const int y2 = topToBottom ? c.window.bottom() : c.window.top();
            RenderState& r = renderState();
            r.hitTestX1 = c.window.left();
            r.hitTestX2 = c.window.right();
            r.hitTestY1 = y1;
            r.hitTestY2 = y2;
            select_window_inside(false);
            EXPECT_EQ(page().e_gfx[a].selekt, c.inside);
            const bool freeInside = page().e_gfx[freeLine].selekt;

            clear_selection();
            // A touching window is dragged to the left: its first corner is the right side.
            r.hitTestX1 = c.window.right();
            r.hitTestX2 = c.window.left();
            r.hitTestY1 = y1;
            r.hitTestY2 = y2;
            select_window_touching(false);
            EXPECT_EQ(page().e_gfx[a].selekt, c.touching);
            // The free line lies wholly in the first two windows.
            EXPECT_EQ(freeInside, c.touching);
            EXPECT_EQ(page().e_gfx[freeLine].selekt, c.touching);
        }
    }
}

TEST_F(SelectionTest, ClearingLeavesThePageFrameAlone)
{
    page().e_gfx[0].selekt = true;
    const int line = add(graphicEntry(2, 0, 0, 10, 10));
    page().e_gfx[line].selekt = true;
    const int b = addPicture(11, 0, 0, 10, 10);
    page().e_bmp[b].selekt = true;
    clear_selection();
    EXPECT_TRUE(page().e_gfx[0].selekt);
    EXPECT_FALSE(page().e_gfx[line].selekt);
    EXPECT_FALSE(page().e_bmp[b].selekt);
}

TEST_F(SelectionTest, ReferencePointOfTheGraphicDialogByKind)
{
    struct Case {
        const char* name;
        objektRecord e;
        std::optional<QPoint> point;
        std::optional<QPoint> second;
    };
    const Case cases[] = {
        { "rectangle: top left", graphicEntry(1, 50, 60, 10, 20), QPoint(10, 20), std::nullopt },
        { "line: the end with the smaller x", graphicEntry(2, 50, 60, 10, 20), QPoint(10, 20), std::nullopt },
        { "line with equal x: the second end", graphicEntry(2, 10, 60, 10, 20), QPoint(10, 20),
            std::nullopt },
        { "ellipse: bounding box and half axes", graphicEntry(3, 100, 100, 130, 120), QPoint(70, 80),
            QPoint(30, 20) },
        { "wedge: tip and extent", graphicEntry(7, 100, 100, 130, 120), QPoint(100, 100), QPoint(30, 20) },
        { "arc: centre", graphicEntry(18, 1, 2, 3, 4, 5, 6), QPoint(5, 6), std::nullopt },
        { "connection graphic: none", graphicEntry(40, 1, 2), std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int i = add(c.e);
        std::optional<QPoint> second;
        EXPECT_EQ(get_graphicObject_refPoint(i, &second), c.point);
        EXPECT_EQ(second, c.second);
    }
}

TEST_F(SelectionTest, LayoutSymbolTextsAreSwitchedTogether)
{
    addText(1, 0, 0, "frame"); // text index 0
    const int a = add(graphicEntry(200, 0, 0));
    const int t1 = addText(1, 0, 0, "a");
    const int t9 = addText(1, 0, 0, "b");
    add(graphicEntry(0, t1, 0, 0, 0));
    objektRecord second = graphicEntry(0, 0, 0, 0, 0);
    second.refID = t9;
    add(second);
    set_layoutSymbol_texts_aktiv(a, false);
    EXPECT_FALSE(page().e_txt[t1].Aktiv);
    EXPECT_FALSE(page().e_txt[t9].Aktiv);
    EXPECT_TRUE(page().e_txt[0].Aktiv); // index 0 means no text
}

} // namespace
