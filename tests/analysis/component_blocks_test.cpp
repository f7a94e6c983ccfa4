// Tests of the component blocks and reference texts of placed symbols: one copy of the block
// per component a step apart, quantities of the same component on a terminal of the designation
// added into one block, a list ending at its first empty entry, objects that are no component
// left out, and the reference text to the designation's main symbol.
#include "analysis/component_blocks.h"
#include "analysis_page.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_fixture.h"
#include "support/circuit_rows.h"

#include <vector>

namespace
{

class ComponentBlocksTest : public AnalysisLibraryPageTest
{
protected:
    // Cache slot 1: a block (identifier 5) stepping 30000 downwards with a rectangle, the
    // component's name and its quantity; a reference text position.
    static int cachedSymbol()
    {
        symbolGraphicsCacheSlot& slot = symbolGraphicsCache().slots[1];
        slot.bibID = 900;
        slot.variant = 1;
        slot.elements = { libraryElement(145, 0, 0, 0, -60000, 0, 20000),
            libraryElement(400, 0, 0, 0, 0, 5, 30000), libraryElement(1, 0, 0, 40000, 20000, 5, 0),
            libraryElement(403, 10000, 0, 0, 0, 5, 20000), libraryElement(416, 50000, 0, 0, 0, 5, 20000) };
        slot.elementCount = int(slot.elements.size());
        return 1;
    }
    static pageSymbol_Memory placed(int kind, std::vector<std::pair<qint32, qint32>> components)
    {
        pageSymbol_Memory s = symbolRecord(kPage, kind);
        s.x1 = 500000;
        s.y1 = 500000;
        s.symbolID = QStringLiteral("K1");
        for (size_t k = 0; k < components.size(); ++k) {
            s.kompLista[k] = components[k].first;
            s.kompAntal[k] = components[k].second;
        }
        add_pageSymbol_Memory(s);
        return s;
    }
    struct Shown {
        QString text;
        int y;
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> blockTexts()
    {
        std::vector<Shown> out;
        for (int t = 0; t < page().textNasta; ++t)
            if (page().e_txt[t].typ == 2)
                out.push_back({ page().e_txt[t].Text[0], page().e_txt[t].Y1 });
        return out;
    }
};

TEST_F(ComponentBlocksTest, EachComponentGetsItsBlockAStepFurther)
{
    const qint32 c1 = addObject(1, newHeader(191, QStringLiteral("C1")));
    const qint32 c2 = addObject(1, newHeader(191, QStringLiteral("C2")));
    const qint32 c3 = addObject(1, newHeader(191, QStringLiteral("C3")));
    const qint32 notAComponent = addObject(1, newHeader(192, QStringLiteral("EUR")));
    ASSERT_GT(c3, 0);
    const pageSymbol_Memory main
        = placed(140, { { c1, 2 }, { notAComponent, 1 }, { c2, 3 }, { 0, 0 }, { c3, 9 } });
    placed(142, { { c1, 4 } }); // a terminal of the same designation with the same component
    const int slot = cachedSymbol();
    add_symbol_fieldTexts(slot, main);

    EXPECT_EQ(blockTexts(),
        (std::vector<Shown> { { QStringLiteral("C1"), 500000 }, { QStringLiteral("6"), 500000 },
            { QStringLiteral("C2"), 530000 }, { QStringLiteral("3"), 530000 } }));
    int rectangles = 0;
    for (int i = 0; i < page().objektNasta; ++i)
        rectangles += page().e_gfx[i].typ == 1 ? 1 : 0;
    EXPECT_EQ(rectangles, 2);
    // The reference text leads to the main symbol.
    const textRecord& ref = page().e_txt[0];
    EXPECT_EQ(ref.typ, 12);
    EXPECT_EQ(ref.Y1, 440000);
    EXPECT_EQ(ref.refSida, kPage);
    EXPECT_EQ(ref.refX, 500000);
}

} // namespace
