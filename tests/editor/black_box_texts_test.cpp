// A dragged designation text of a black box: its offset is kept in the box's row, the box turns
// to manual placement, and the later lines of a reference text follow the first one.
#include "editor/black_box_texts.h"
#include "editor_page.h"
#include "model/record_families_pages.h"

namespace
{

class BlackBoxTextsTest : public EditorPageTest
{
protected:
    static constexpr QPoint kBox { 100000, 200000 };

    // A black box whose rectangle is entry 0 and whose texts are entries 1 (installation) and
    // 4 to 6 (a reference text of three lines); its line step is 3000 + 500.
    static int blackBox(qint32 kind = 10)
    {
        add_pageSymbol_Memory(pageSymbol_Memory {});
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = kind;
        s.x1 = kBox.x();
        s.y1 = kBox.y();
        s.groupAntal[3] = 500; // the line gap
        s.groupAntal[24] = 3000; // the reference text's height
        const int row = add_pageSymbol_Memory(s);
        page().objektNasta = 0;
        page().textNasta = 0;
        objektRecord rect;
        rect.aktiv = true;
        rect.typ = 10;
        rect.filID = row;
        append_objektRecord(rect);
        objektRecord companion;
        companion.x1 = 1;
        companion.y2 = 4;
        append_objektRecord(companion);
        for (int t = 0; t < 7; ++t) {
            textRecord text;
            text.Aktiv = t != 6;
            text.FilID = t == 4 ? 5 : t == 5 ? 6 : 0;
            append_textRecord(text);
        }
        return row;
    }
};

} // namespace

TEST_F(BlackBoxTextsTest, ADraggedTextKeepsItsOffsetAndTheReferenceLinesFollow)
{
    const int row = blackBox();
    page().e_txt[4].X1 = kBox.x() + 40000;
    page().e_txt[4].Y1 = kBox.y() - 10000;
    ASSERT_TRUE(store_blackBox_textPosition(0, 4));
    const pageSymbol_Memory s = get_pageSymbol_Memory(row);
    EXPECT_EQ(s.groupAntal[2], 1); // manual placement
    EXPECT_EQ(s.groupAntal[27], 40000);
    EXPECT_EQ(s.groupAntal[28], -10000);
    for (int line = 5; line <= 6; ++line) {
        EXPECT_EQ(page().e_txt[line].X1, kBox.x() + 40000);
        EXPECT_EQ(page().e_txt[line].Y1, kBox.y() - 10000 + (line - 4) * 3500);
        EXPECT_TRUE(page().e_txt[line].Aktiv);
    }
}

TEST_F(BlackBoxTextsTest, OnlyAnActiveBlackBoxIsStored)
{
    struct Case {
        const char* name;
        qint32 kind;
        int which;
        bool stored;
        qint32 offsetX; // entry 8: the installation text's
    };
    const Case cases[] = {
        { "the installation text", 10, 1, true, 25000 },
        { "a text the box does not show", 10, 2, true, 0 },
        { "a placed symbol", 140, 1, false, 0 },
        { "no text of a black box", 10, 7, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = blackBox(c.kind);
        page().e_txt[1].X1 = kBox.x() + 25000;
        page().e_txt[1].Y1 = kBox.y();
        EXPECT_EQ(store_blackBox_textPosition(0, c.which), c.stored);
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        EXPECT_EQ(s.groupAntal[2], c.stored ? 1 : 0);
        EXPECT_EQ(s.groupAntal[7], c.offsetX);
    }
}
