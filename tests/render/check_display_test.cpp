// Tests of the display helpers of the circuit checks: appended texts and the reference display,
// the pointer arrow, doubled connection points and line types of black boxes.
#include "editor/editor_page.h"
#include "model/program_settings.h"
#include "render/check_display.h"

#include <functional>
#include <vector>

namespace
{

// Adds a helper for connection ends to the editor page fixture. The reference display switch lives
// in the program settings, so it is turned off here before the base class tears down.
class CheckDisplayTest : public EditorPageTest
{
protected:
    void TearDown() override
    {
        programSettings().computerSetting.showRef = false;
        EditorPageTest::TearDown();
    }
    // Appends one connection end. All ends get the same logicRef, so the cases differ only in
    // position, direction and the two flags; with neither flag set the end counts as a graphic
    // one.
    static void end(int x, int y, char16_t direction, bool wire = false, bool line = false)
    {
        connEndRecord c;
        c.logicRef = 1;
        c.direction = direction;
        c.x = x;
        c.y = y;
        c.wireObject = wire;
        c.connectionLine = line;
        append_connEndRecord(c);
    }
};

TEST_F(CheckDisplayTest, EmptyTextsAreAddedOnlyAsReferenceTexts)
{
    programSettings().computerSetting.showRef = true;
    page().currentOwnerFilID = 8;
    page().currentOwnerRefID = 3;
    // An empty text of type 2 is refused with -1 and leaves no entry behind, which is why the type
    // 12 text after it gets index 0. That one also takes its FilID and RefID from the page's
    // current owner.
    EXPECT_EQ(add_textObject(2, QString(), 0, 0, 100, 7, 0), -1);
    const int ref = add_textObject(12, QString(), 10, 20, 100, 7, 90);
    ASSERT_EQ(ref, 0);
    const textRecord& t = page().e_txt[ref];
    EXPECT_TRUE(t.Aktiv && t.Lock && !t.Selekt);
    EXPECT_EQ(t.FilID, 8);
    EXPECT_EQ(t.RefID, 3);
    EXPECT_EQ(t.Rot, 90);
    EXPECT_EQ(page().referenceDisplayLists[4], (std::vector<qint32> { ref }));
    // An empty box until the screen redraw computes it: its right lies left of its left.
    EXPECT_EQ(page().referenceDisplayLists[0], (std::vector<qint32> { 0 }));
    EXPECT_EQ(page().referenceDisplayLists[2], (std::vector<qint32> { -1 }));

    programSettings().computerSetting.showRef = false;
    add_textObject(12, "=A1/3.4", 0, 0, 100, 7, 0);
    // The list still holds only the first text: with the reference display off, a type 12 text is
    // not registered in it, even when it has content.
    EXPECT_EQ(page().referenceDisplayLists[4].size(), 1u);
}

TEST_F(CheckDisplayTest, TheArrowPointsAtThePointFromTheRight)
{
    const int i = add_checkArrow(1000, 2000, 4, 9);
    const objektRecord& e = page().e_gfx[i];
    EXPECT_EQ(e.typ, 7);
    EXPECT_TRUE(e.lock);
    // The first point lies 5000 to the right of the target, 1000 + 5000 = 6000, at the same
    // height. The second lies 100000 further right and 25000 further along y, giving 106000 and
    // 27000.
    EXPECT_EQ(QPoint(e.x1, e.y1), QPoint(6000, 2000));
    EXPECT_EQ(QPoint(e.x2, e.y2), QPoint(106000, 27000));
    EXPECT_EQ(e.refID, 4);
    EXPECT_EQ(e.filID, 9);
}

TEST_F(CheckDisplayTest, DoubledConnectionPointsAreReportedOncePerEnd)
{
    struct Case {
        const char* name;
        std::function<void()> ends;
        std::vector<int> doubled;
    };
    // An end is reported when a later one shares its point, so of three ends the first two are
    // listed, each once although the first has two partners. Two connection-line ends or two
    // wire-object ends may meet, but a line end meeting a graphic end is reported.
    const Case cases[] = {
        { "three ends at one point: the first and the second",
            [] {
                end(5, 5, u'x');
                end(5, 5, u'y');
                end(5, 5, u'z');
            },
            { 1, 2 } },
        { "two connection-line ends",
            [] {
                end(5, 5, u'x', false, true);
                end(5, 5, u'z', false, true);
            },
            {} },
        { "two wire-object ends",
            [] {
                end(5, 5, u'x', true);
                end(5, 5, u'z', true);
            },
            {} },
        { "a line end and a graphic end",
            [] {
                end(5, 5, u'x', false, true);
                end(5, 5, u'z');
            },
            { 1 } },
        { "an end that is no connection direction",
            [] {
                end(5, 5, u'a');
                end(5, 5, u'z');
            },
            {} },
        { "apart",
            [] {
                end(5, 5, u'x');
                end(5, 6, u'z');
            },
            {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Most cases use the point (5, 5), so ends left from the previous case would count as
        // doubles in the next.
        clear_open_page_arrays();
        c.ends();
        EXPECT_EQ(check_double_connections(), c.doubled);
    }
}

TEST_F(CheckDisplayTest, LineTypesFallBackToTheBlackBoxDefault)
{
    projectSetting_Memory& s = doc().projectSetting;
    s.BB_line_type = 2;
    s.line_name[5].clear();
    s.line_name[3] = "Dots";
    struct Case {
        int n;
        int expected;
    };
    // Type 3 has a name and is kept, while 5 has its name cleared and falls back to the default 2.
    // So do 0 and the out-of-range 13 and -1. Types 11 and 12 do not fall back: 11 gives 0 and 12
    // stays 12.
    const Case cases[] = { { 0, 2 }, { 3, 3 }, { 5, 2 }, { 11, 0 }, { 12, 12 }, { 13, 2 }, { -1, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(get_lineType_index(c.n), c.expected);
    }
}

} // namespace
