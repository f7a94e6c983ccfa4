// New library symbols: the header values from the symbol dialog, the default variant graphics
// of each kind, and that every new symbol opens in the editor and stores back.
#include "editor/symbol_editor_store.h"
#include "editor/symbol_new.h"
#include "formats/library/symbib_object_reader.h"
#include "support/shipped_language.h"
#include "support/symbol_editor_fixture.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace
{

class SymbolNew : public SymbolEditorLibraryTest
{
protected:
    // The sizes exercise the conversion: 3.00004 is stored as 30000 and the grid 2.5 as 25000.
    // -0.0003 scales to about -3, and its half is expected as -1, cut toward zero. Both flags are
    // on for every type, so the tests can see which types keep them.
    static symbibNewSymbolValues values(qint32 typ)
    {
        symbibNewSymbolValues v;
        v.res_symboltyp = typ;
        v.res_symbolNamn = QStringLiteral("New");
        v.res_beskrivning = QStringLiteral("A new symbol");
        v.res_alternativ = 5;
        v.xSize = 3.00004;
        v.ySize = -0.0003;
        v.gridS = 2.5;
        v.gridOn = true;
        v.plintAllow2 = true;
        v.forceIOtext = true;
        return v;
    }
    static symbolBib_v200 header(qint32 id) { return symbib_get_symbolBib(1, id); }
    // A start above 0 means that the variant has a block. The header's info_symID can be larger: a
    // new symbol of type 140 names 4 variants but has 1 block.
    static int blockCount(const symbolBib_v200& h)
    {
        int n = 0;
        for (int v = 1; v <= 8; ++v)
            n += h.start_E1[size_t(v)] > 0 ? 1 : 0;
        return n;
    }
};

// After the header checks, the symbol is opened and stored with nothing changed, so the default
// graphics have to pass the store's own checks. A terminal without connection points would be
// refused, for example, and type 142 starts with one.
TEST_F(SymbolNew, EveryKindGetsItsDefaultVariantsAndStoresBack)
{
    struct Case {
        qint32 typ;
        int variantsInHeader;
        int blocks;
        size_t firstVariantElements;
        qint32 connections;
    };
    const Case cases[] = {
        { 140, 4, 1, 2, 0 },
        { 141, 4, 1, 2, 0 },
        { 142, 4, 1, 3, 1 },
        { 143, 4, 1, 2, 0 },
        { 144, 4, 1, 3, 0 },
        { 145, 4, 1, 2, 0 },
        { 148, 4, 1, 2, 0 },
        { 149, 4, 1, 2, 0 },
        { 80, 4, 4, 3, 0 },
        { 83, 4, 4, 3, 0 },
        { 158, 8, 8, 3, 0 },
        { 160, 2, 2, 2, 0 },
        { 162, 2, 2, 3, 0 },
        { 164, 1, 1, 2, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        const qint32 id = symbib_new_symbol(1, 0, values(c.typ), fixedNow());
        ASSERT_GE(id, 2);
        const symbolBib_v200 h = header(id);
        EXPECT_EQ(h.typ, c.typ);
        EXPECT_EQ(h.symbolNamn, QStringLiteral("New"));
        EXPECT_EQ(h.info_symID, c.variantsInHeader);
        EXPECT_EQ(h.info_connections, c.connections);
        EXPECT_EQ(blockCount(h), c.blocks);
        EXPECT_EQ(h.alternativ, 0);
        EXPECT_EQ(h.revision, -1);
        EXPECT_EQ(h.edit_XSize, 30000);
        EXPECT_EQ(h.origoX, 15000);
        EXPECT_EQ(h.origoY, -1);
        EXPECT_EQ(h.edit_gridSetting, 25000);
        EXPECT_EQ(h.plint_allowMultilple, c.typ == 142);
        EXPECT_EQ(h.IO_parent_suppress_info_text, c.typ == 148 || c.typ == 149);
        EXPECT_EQ(h.created, symbib_dayCount(fixedNow()));
        const qint64 objectPosition = symbibSlot(1).index[size_t(id)].streamPosition;
        for (int v = 1; v <= c.blocks; ++v) {
            std::vector<symbolFil> elements;
            ASSERT_TRUE(symbib_read_variant(1, id, v, elements)) << "variant " << v;
            // The variant blocks lie ahead of their object in the stream, so their positions are
            // known when its header is written.
            EXPECT_LT(h.start_E1[size_t(v)], objectPosition);
            if (v == 1) {
                EXPECT_EQ(elements.size(), c.firstVariantElements);
            }
        }

        ASSERT_TRUE(symbib_oppnaSymbol(false, true, id, 1));
        ASSERT_TRUE(symbib_store_symbol(1, false));
        // The streamed first() is evaluated only when the check fails, and then the list has an
        // entry.
        EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.first();
        std::vector<symbolFil> stored;
        EXPECT_TRUE(symbib_read_variant(1, id, 1, stored));
        EXPECT_FALSE(stored.empty());
        messages.errors.clear();
        // The editor state outlives the case, so it is reset before the next kind is created and
        // opened.
        symbolEditor() = {};
    }
}

// Status 0 turns the alternative 5 into 0 and keeps the graphics, and status 1 keeps both. Status
// 2 keeps the alternative but writes no blocks, and the header then names 4 variants where type
// 158 otherwise has 8.
TEST_F(SymbolNew, StatusDecidesGraphicsAndAlternative)
{
    struct Case {
        int status;
        qint32 alternativ;
        int blocks;
        int variants;
    };
    const Case cases[] = { { 0, 0, 8, 8 }, { 1, 5, 8, 8 }, { 2, 5, 0, 4 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const symbolBib_v200 h = header(symbib_new_symbol(1, c.status, values(158), {}));
        EXPECT_EQ(h.status, c.status);
        EXPECT_EQ(h.alternativ, c.alternativ);
        EXPECT_EQ(blockCount(h), c.blocks);
        EXPECT_EQ(h.info_symID, c.variants);
    }
}

// The list counts from 0, so variants[0] is variant 1. Entries 1 and 5 are compared by their third
// element: the first starts at x 0, the second at 20000.
TEST_F(SymbolNew, CrossReferenceArrowsPointInThenOut)
{
    const auto variants = symbib_new_symbol_variants(158);
    ASSERT_EQ(variants.size(), 8u);
    EXPECT_EQ(variants[0][0].typ, 150);
    EXPECT_EQ(variants[7][0].typ, 157);
    EXPECT_EQ(variants[1][2].x1, 0); // tip at the origin
    EXPECT_EQ(variants[5][2].x1, 20000); // tip away from it
    EXPECT_EQ(variants[5][2].y2, -10000);
}

// 0 is the result when no object could be made; the ids of created symbols are expected from 2 up.
TEST_F(SymbolNew, NoEntryNoObject)
{
    EXPECT_EQ(symbib_new_symbol(7, 0, values(140), fixedNow()), 0);
}

} // namespace

TEST_F(SymbolNew, BlackBoxConnectionVariantsAreNamedByTheirDirection)
{
    // The variant names come from the language texts when the symbol is created, so the language
    // has to be chosen and loaded before symbib_new_symbol.
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    // A failing ASSERT leaves the test at once, so the reset sits in a guard; otherwise the loaded
    // language settings would reach later tests.
    const auto restore = qScopeGuard([] {
        languageFilePath.clear();
        programSettings().languageIndex = kLanguageIndexUnset;
    });
    ASSERT_TRUE(lang_test_file(languageFilePath));
    const qint32 id = symbib_new_symbol(1, 0, values(80), fixedNow());
    // Variant v holds the connection kind of dialog direction v: top, right, bottom, left.
    const char* names[] = { "Connection up", "Connection right", "Connection down", "Connection left" };
    for (int v = 1; v <= 4; ++v) {
        SCOPED_TRACE(v);
        std::vector<symbolFil> elements;
        ASSERT_TRUE(symbib_read_variant(1, id, v, elements));
        ASSERT_EQ(elements.size(), 3u);
        // Asking for type 80 creates the four connection kinds together: variant 1 holds kind 80
        // and variant 4 holds kind 83.
        EXPECT_EQ(elements[0].typ, 79 + v);
        for (const symbolFil& e : elements)
            EXPECT_EQ(e.beskrivning, QString::fromLatin1(names[v - 1]));
    }
}
