// Storing the symbol editor's drawing: the ordered checks with their messages, the header
// values the drawing decides, empty variants and the translation count written.
#include "editor/symbol_editor_open.h"
#include "editor/symbol_editor_store.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library_fixture.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "support/symbol_editor_fixture.h"

#include <gtest/gtest.h>

namespace
{

// The drawing of the editor, built entry by entry the way the editor's tools leave it.
struct Drawing {
    // The arrays are cleared first because earlier cases leave their elements in the same open
    // page. A locked record and the mark of kind 16 then come before anything drawn, and a drawing
    // with no more than these counts as empty.
    Drawing()
    {
        clear_open_page_arrays();
        objektRecord reserved;
        reserved.lock = true;
        append_objektRecord(reserved);
        objektRecord mark;
        mark.aktiv = true;
        mark.typ = 16;
        append_objektRecord(mark);
    }
    // Returns the index of the text itself, also when a description record follows it. For a group
    // member or a dependent IO text, filID is the number of its group or IO point counted from 1;
    // for a point's label it is the point's index.
    static int text(qint32 kind, const QString& content = QStringLiteral("t"), qint32 filID = 0,
        const QString& description = {})
    {
        textRecord t;
        t.Aktiv = true;
        t.typ = 1;
        t.RefID = kind;
        t.FilID = filID;
        t.Text[0] = content;
        t.Size = 20000;
        const int index = append_textRecord(t);
        // These kinds have their description in a record of its own. It is appended even when no
        // description is given, so the record after such a text is never another drawn text.
        if (kind == 108 || kind == 110 || kind == 114 || kind == 146 || (kind >= 90 && kind <= 93)) {
            textRecord d;
            d.Text[0] = description;
            append_textRecord(d);
        }
        return index;
    }
    // filID and refID tie graphics to a function text: graphic(1, v, 1) belongs to the v-th text
    // of kind 108.
    static int graphic(qint32 kind, qint32 filID = 0, qint32 refID = 0)
    {
        objektRecord g;
        g.aktiv = true;
        g.typ = kind;
        g.x2 = 1000;
        g.filID = filID;
        g.refID = refID;
        return append_objektRecord(g);
    }
};

class SymbolEditorStore : public SymbolEditorLibraryTest
{
protected:
    // An object of type `typ` with `variants` variants, open in the editor at `variant`.
    static qint32 openObject(qint32 typ, int variants, int variant)
    {
        symbolBib_v200 h = newHeader(typ, QStringLiteral("Sym"));
        // No drawing below has seven connection points, so a stored 7 shows that the header's own
        // value was kept.
        h.info_connections = 7;
        // The new object gets the present entry count as its index, so the count has to be read
        // before addObject raises it.
        const qint32 id = symbibSlot(1).entryCount();
        // The blocks are written before the object is added, since its header must already hold
        // their positions. start_E1 is indexed by variant number, from 1.
        for (int v = 1; v <= variants; ++v)
            h.start_E1[size_t(v)] = qint32(
                symbib_append_variant_block(1, id, v, h, { element(133, 0, 0, QStringLiteral("-K")) }));
        addObject(1, h);
        // Puts the editor in the state of having this variant open without loading its elements;
        // Drawing fills the page instead.
        SymbolEditorState& s = symbolEditor();
        s.openSymbibObjekt = id;
        s.openSymbibVariant = variant;
        s.res_symboltyp = typ;
        s.res_symbolNamn = QStringLiteral("Sym");
        openSymbibObjectType = typ;
        return id;
    }
};

// One broken drawing for each check, in the order the names number them. The store has to fail,
// report the check's own message followed by 922, and leave the library stream as it was.
TEST_F(SymbolEditorStore, EachCheckStopsTheStoreWithItsMessage)
{
    struct Case {
        const char* name;
        qint32 typ;
        // Kept as a function because drawing has to wait until Drawing has cleared the page.
        std::function<void()> draw;
        int error;
        QString text1;
        QString text2;
    };
    const Case cases[] = {
        { "1 graphics without a designation", 140, [] { Drawing::graphic(1); }, 875, {}, {} },
        { "2 an empty first variant", 140, [] {}, 875, {}, {} },
        { "3 more than 50 groups", 140,
            [] {
                // 51 is the first count above the limit of 50. The groups have no members either,
                // which alone would give 863, so 861 also shows that the count is checked first.
                Drawing::text(133);
                for (int g = 1; g <= 51; ++g)
                    Drawing::text(110);
            },
            861, {}, {} },
        { "3 more than 100 texts in a group", 140,
            [] {
                Drawing::text(133);
                Drawing::text(110);
                for (int m = 0; m < 101; ++m)
                    Drawing::text(112, QStringLiteral("m"), 1);
            },
            862, {}, {} },
        { "4 a group without members", 140,
            [] {
                // The message names the group by its description "Contacts", not by its text "G".
                Drawing::text(133);
                Drawing::text(110, QStringLiteral("G"), 0, QStringLiteral("Contacts"));
            },
            863, QStringLiteral("Contacts"), {} },
        { "5 a member of a group that is not there", 140,
            [] {
                // The group has a member, or 863 would stop the store first; "stray" names group 2
                // where only group 1 exists.
                Drawing::text(133);
                Drawing::text(110);
                Drawing::text(112, QStringLiteral("one"), 1);
                Drawing::text(112, QStringLiteral("stray"), 2);
            },
            864, QStringLiteral("stray"), {} },
        { "6 more than 50 function texts", 140,
            [] {
                // Each function text gets graphics of its own, so the count is the only thing
                // wrong.
                Drawing::text(133);
                for (int v = 1; v <= 51; ++v) {
                    Drawing::text(108);
                    Drawing::graphic(1, v, 1);
                }
            },
            945, QStringLiteral("51"), {} },
        { "7 a function text without graphics", 140,
            [] {
                // The first insert is the function text's number, the second its description.
                Drawing::text(133);
                Drawing::text(108, QStringLiteral("F"), 0, QStringLiteral("Motor"));
            },
            946, QStringLiteral("1"), QStringLiteral("Motor") },
        { "8 more than 100 IO points", 148,
            [] {
                Drawing::text(133);
                for (int p = 0; p < 101; ++p)
                    Drawing::text(114);
            },
            920, QStringLiteral("101"), QStringLiteral("100") },
        { "9 a dependent text of an IO point that is not there", 148,
            [] {
                // The dependent text names IO point 2 where only one exists, and the message
                // identifies it by kind and position.
                Drawing::text(133);
                Drawing::text(114);
                Drawing::text(116, QString(), 2);
            },
            866, QStringLiteral("116 XY(0,0)"), {} },
        { "10 two connection points of one kind in a terminal", 142,
            [] {
                Drawing::text(133);
                Drawing::graphic(124);
                Drawing::graphic(124);
            },
            851, {}, {} },
        { "11 a terminal without connection points", 142,
            [] {
                // The graphic of kind 3 keeps the drawing from being bare but is no connection
                // point.
                Drawing::text(133);
                Drawing::graphic(3);
            },
            856, {}, {} },
        { "12 a cable without its cable text", 144, [] { Drawing::text(133); }, 857, {}, {} },
        { "13 a layout symbol with a text kind twice", 200,
            [] {
                // No text of kind 133 is drawn and the store still gets past the designation
                // check, so type 200 is not held to it.
                Drawing::text(204);
                Drawing::text(204);
            },
            877, QStringLiteral("204"), {} },
        { "14 an engraving with 16 lines", 194,
            [] {
                for (int line = 0; line < 16; ++line)
                    Drawing::text(146);
            },
            925, QStringLiteral("16"), QStringLiteral("15") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 id = openObject(c.typ, 1, 1);
        // Taken after openObject, which itself writes to the stream, so the comparison covers the
        // store alone.
        const QByteArray streamBefore = symbibSlot(1).stream;
        Drawing drawing;
        c.draw();
        messages.errors.clear();
        int shown = 0;
        QStringList inserts;
        messages.onError = [&](qint32 nr) {
            // The inserts are read from the shared errorMsg(), and the closing 922 may change
            // them, so only those present at the first message are kept.
            if (shown++ == 0)
                inserts = { errorMsg().text1, errorMsg().text2 };
            (void)nr;
        };

        EXPECT_FALSE(symbib_store_symbol(1, false));

        EXPECT_EQ(messages.errors, (QList<int> { c.error, 922 }));
        EXPECT_EQ(inserts, (QStringList { c.text1, c.text2 }));
        EXPECT_EQ(symbibSlot(1).stream, streamBefore);
        (void)id;
    }
}

// The refused store leaves the missing text in the drawing, so the same call passes the second
// time with nothing drawn in between.
TEST_F(SymbolEditorStore, ACableWithoutItsTextGetsOneSoThatTheNextStorePasses)
{
    openObject(144, 1, 1);
    Drawing drawing;
    Drawing::text(133);
    EXPECT_FALSE(symbib_store_symbol(1, false));
    EXPECT_EQ(messages.errors, (QList<int> { 857, 922 }));
    messages.errors.clear();
    EXPECT_TRUE(symbib_store_symbol(1, false));
    EXPECT_TRUE(messages.errors.isEmpty());
}

// An empty drawing is refused with 875 for variant 1, but here it means that variant 2 is dropped:
// its start becomes 0, while variant 1 keeps its block and can still be read.
TEST_F(SymbolEditorStore, AnEmptyVariantAboveOneIsRemoved)
{
    const qint32 id = openObject(140, 2, 2);
    Drawing drawing;
    EXPECT_TRUE(symbib_store_symbol(1, false));
    EXPECT_EQ(symbibSlot(1).index[size_t(id)].start_E1[2], 0);
    EXPECT_GT(symbibSlot(1).index[size_t(id)].start_E1[1], 0);
    std::vector<symbolFil> first;
    EXPECT_TRUE(symbib_read_variant(1, id, 1, first));
}

// Only variant 1 decides the header's count: its two points replace the 7, while the same drawing
// stored as variant 3 leaves it.
TEST_F(SymbolEditorStore, CountsComeFromTheFirstVariant)
{
    struct Case {
        const char* name;
        int variant;
        qint32 connections;
    };
    for (const Case& c :
        { Case { "variant 1 counts its points", 1, 2 }, Case { "variant 3 keeps the header's", 3, 7 } }) {
        SCOPED_TRACE(c.name);
        const qint32 id = openObject(140, 3, c.variant);
        Drawing drawing;
        Drawing::text(133);
        for (int p = 0; p < 2; ++p) {
            // Point and label refer to each other, so the point is drawn first to give its index
            // and receives the label's afterwards.
            const int point = Drawing::graphic(120);
            const int label = Drawing::text(120, QStringLiteral("A"), point);
            doc().openPage.e_gfx[point].filID = label;
        }
        ASSERT_TRUE(symbib_store_symbol(1, false));
        EXPECT_EQ(symbib_get_symbolBib(1, id).info_connections, c.connections);
    }
}

TEST_F(SymbolEditorStore, TheTranslationCountIsTheNumberOfTranslationsWritten)
{
    const qint32 id = openObject(140, 1, 1);
    Drawing drawing;
    Drawing::text(133);
    const int text = Drawing::text(6, QStringLiteral("Spole"));
    // The index into Text is a language's position, while a stored row names its language in y3:
    // Text[2] comes back with 1031 and Text[5] with 1036. The positions left unset give no rows.
    doc().openPage.e_txt[text].Text[2] = QStringLiteral("Spule");
    doc().openPage.e_txt[text].Text[5] = QStringLiteral("Bobine");
    // The library counts three languages (its base language with them); two translations follow.
    ASSERT_EQ(symbibSlot(1).symbib_trans_counter, 3);

    ASSERT_TRUE(symbib_store_symbol(1, false));

    std::vector<symbolFil> stored;
    ASSERT_TRUE(symbib_read_variant(1, id, 1, stored));
    // Two elements come before the text; the text and its two translations make five.
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[2].typ, 6);
    // x3 holds 2, the number of rows that follow with the negated kind -6, and not the library's
    // count of 3.
    EXPECT_EQ(stored[2].x3, 2);
    EXPECT_EQ(stored[2].y3, 1053);
    EXPECT_EQ(stored[3].typ, -6);
    EXPECT_EQ(stored[3].y3, 1031);
    EXPECT_EQ(stored[3].text, QStringLiteral("Spule"));
    EXPECT_EQ(stored[4].y3, 1036);
    EXPECT_EQ(stored[4].text, QStringLiteral("Bobine"));
}

} // namespace
