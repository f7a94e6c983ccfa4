// Tests of select all: which entries of the open page it selects, by kind, lock and position
// after the page frame.
#include "editor/buffer_commands.h"
#include "editor/select_all.h"
#include "editor_page.h"

namespace
{

// Runs the select-all commands on a hand-built open page and checks which entries end up flagged.
// Each test adds entries through the inherited helpers, keeps the index each one returns, and
// reads the selection flag back at that index.
class SelectAllTest : public EditorPageTest
{
};

TEST_F(SelectAllTest, SelectsThePagesOwnSelectableEntries)
{
    add(graphicEntry(2, 0, 0, 1000, 0)); // the page frame, before objektStart
    // The frame was added first, so it holds index 0 and a start of 1 leaves it out. It has the
    // same kind and shape as the free line below, so only its position can keep it unselected.
    page().objektStart = 1;
    struct Case {
        const char* name;
        objektRecord e;
        bool lock;
        bool selected;
    };
    objektRecord inactive = graphicEntry(2, 0, 0, 1000, 0);
    inactive.aktiv = false;
    // Lock alone does not decide: a locked line of kind 2 is left out, while locked entries of
    // kinds 140 and 217 are selected.
    const Case cases[] = {
        { "a free line", graphicEntry(2, 0, 0, 1000, 0), false, true },
        { "a locked line of a symbol", graphicEntry(2, 0, 0, 1000, 0), true, false },
        { "a placed symbol's anchor", graphicEntry(140, 0, 0), true, true },
        { "a cable duct body", graphicEntry(217, 0, 0, 5000, 5000), true, true },
        { "a wire", graphicEntry(160, 0, 0, 5000, 0), false, true },
        { "an inactive line", inactive, false, false },
        { "a duct's data entry", graphicEntry(0, 0, 0), false, false },
    };
    std::vector<int> indexes;
    for (const Case& c : cases) {
        objektRecord e = c.e;
        e.lock = c.lock;
        indexes.push_back(add(e));
    }
    // A dimension selects its first entry, which owns itself, and not the entries after it.
    const int dimension = add(graphicEntry(221, 0, 0, 5000, 0));
    // The index is known only after the entry is added, so the reference to itself is set
    // afterwards.
    page().e_gfx[dimension].refID = dimension;
    const int dimensionPart = add(graphicEntry(221, 0, 0, 5000, 0));
    page().e_gfx[dimensionPart].refID = dimension;
    const int freeText = addText(1, 0, 0, QStringLiteral("note"));
    const int symbolText = addText(3, 0, 0, QStringLiteral("-K1"));
    const int picture = addPicture(11, 0, 0, 1000, 1000);
    const int lockedPicture = addPicture(11, 0, 0, 1000, 1000);
    page().e_bmp[lockedPicture].lock = true;

    markeraAllt();

    EXPECT_FALSE(page().e_gfx[0].selekt);
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        EXPECT_EQ(page().e_gfx[indexes[k]].selekt, cases[k].selected);
    }
    EXPECT_TRUE(page().e_gfx[dimension].selekt);
    EXPECT_FALSE(page().e_gfx[dimensionPart].selekt);
    EXPECT_TRUE(page().e_txt[freeText].Selekt);
    EXPECT_FALSE(page().e_txt[symbolText].Selekt);
    EXPECT_TRUE(page().e_bmp[picture].selekt);
    EXPECT_FALSE(page().e_bmp[lockedPicture].selekt);
}

TEST_F(SelectAllTest, AConnectionPointBringsItsNameText)
{
    const int text = addText(6, 0, 0, QStringLiteral("A1"));
    objektRecord point = graphicEntry(120, 0, 0);
    // For a connection point filID holds the index of its name text, so the text has to be added
    // first.
    point.filID = text;
    const int i = add(point);
    select_all_objects();
    EXPECT_TRUE(page().e_gfx[i].selekt);
    EXPECT_TRUE(page().e_txt[text].Selekt);
}

} // namespace
