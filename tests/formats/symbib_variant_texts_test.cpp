// Tests of the translated texts in library objects' graphics variants: how a text element and its
// translation elements are read into language slots, and how one text is written back into a
// variant block while everything else of the object stays as it was.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_variant_texts.h"
#include "library_fixture.h"
#include "model/bib_id.h"

#include <gtest/gtest.h>

namespace
{

// Language ids: 5 in slot 0, 2 in slot 3, 9 in slot 7.
symbibLanguageTable languages()
{
    // Slots without an assignment stay 0, which the tests use as "no language": a text in slot 5
    // has nowhere to go.
    symbibLanguageTable t {};
    t[0] = 5;
    t[3] = 2;
    t[7] = 9;
    return t;
}

// x3 is the number of translation elements that should follow, y3 the language of the element's
// own text. The count is stored, not derived, so a test can state a wrong one.
symbolFil text(qint32 typ, const QString& base, qint32 translations, qint32 language)
{
    symbolFil e = element(typ, 10, 20, base);
    e.x3 = translations;
    e.y3 = language;
    return e;
}

// A translation is an element of its own, typ -6, placed directly behind its text. It names its
// language, not its slot; the slot comes from the language table.
symbolFil translation(qint32 language, const QString& t)
{
    symbolFil e = element(-6, 0, 0, t);
    e.y3 = language;
    return e;
}

} // namespace

TEST(SymbibVariantTexts, TextsAreReadIntoTheSlotsOfTheirLanguages)
{
    const std::vector<symbolFil> elements {
        element(1, 0, 0), // a line
        text(6, "Motor", 3, 5),
        translation(2, "Engine"),
        translation(4, "Moteur"), // a language the library lacks: dropped
        translation(9, "Mootor"),
        text(66, "-K1", 0, 0), // no translations
        text(1599, "Note", 40, 5), // a damaged count: only what is there is taken
        translation(2, "Remark"),
    };
    const std::vector<symbibVariantText> texts = symbib_variant_texts(elements, languages());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].element, 1u);
    // The count covers the text and its three translations, including the dropped language 4. A
    // writer that replaces this many elements therefore removes the unknown one too.
    EXPECT_EQ(texts[0].elementCount, 4u);
    EXPECT_EQ(texts[0].texts[0], "Motor");
    EXPECT_EQ(texts[0].texts[3], "Engine");
    EXPECT_EQ(texts[0].texts[7], "Mootor");
    // Counting the filled slots shows that language 4 did not land in some other slot.
    EXPECT_EQ(std::count_if(texts[0].texts.begin(), texts[0].texts.end(),
                  [](const QString& s) { return !s.isEmpty(); }),
        3);
    EXPECT_EQ(texts[1].element, 5u);
    EXPECT_EQ(texts[1].elementCount, 1u);
    EXPECT_EQ(texts[1].texts[0], "-K1");
    // The element claims 40 translations but one follows before the list ends, so the count is 1 +
    // 1 = 2.
    EXPECT_EQ(texts[2].elementCount, 2u);
    EXPECT_EQ(texts[2].texts[3], "Remark");
}

TEST(SymbibVariantTexts, WrittenTranslationsReadBackTheSame)
{
    symbibTexts16 texts;
    texts[0] = "Motor";
    texts[3] = "Engine";
    texts[5] = "kept out: slot 5 has no language";
    symbolFil e = element(6, 0, 0, "Motor");
    std::vector<symbolFil> elements { e };
    // The call also updates elements[0] itself, setting the count and language checked below. The
    // translations come back as a separate vector and are inserted afterwards, directly behind
    // their text.
    const std::vector<symbolFil> translations
        = symbib_text_translation_elements(elements[0], texts, languages());
    elements.insert(elements.end(), translations.begin(), translations.end());
    // Languages 2 and 9 each get an element, although slot 7 has no text. Slot 0 is the text
    // itself and is not counted.
    EXPECT_EQ(elements[0].x3, 2);
    EXPECT_EQ(elements[0].y3, 5);
    symbibTexts16 read;
    EXPECT_EQ(symbib_read_text_translations(elements, 0, languages(), read), 3u);
    // Slot 5 has no language, so its text was not written and must be absent from the comparison.
    texts[5].clear();
    EXPECT_EQ(read, texts);
}

class SymbibVariantTextStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        makeLibrary(1, { { 0, 5 }, { 3, 2 }, { 7, 9 } });
        symbolBib_v200 h = newHeader(140, "M1");
        // Distinct values that can be recognised in the block head, so a store that rebuilt the
        // head from defaults would be noticed.
        h.info_connections = 3;
        h.info_groups = 1;
        h.info_groupAntal[1] = 3;
        h.info_editable = 2;
        // The blocks are written before the object exists, so its id is taken in advance as the
        // next free index entry. The assertion on addObject at the end confirms the guess.
        id = symbibSlot(1).entryCount();
        first = { element(1, 0, 0), text(6, "Motor", 2, 5), translation(2, "Engine"),
            translation(9, "Mootor"), text(66, "-K", 0, 0), element(3, 5, 5) };
        second = { text(6, "Pump", 0, 5) };
        // The header keeps the position of each variant's block, so both blocks must be appended
        // before the header is added.
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, first));
        h.start_E1[2] = qint32(symbib_append_variant_block(1, id, 2, h, second));
        ASSERT_EQ(addObject(1, h), id);
    }
    void TearDown() override { symbib_reset_state(); }

    // Reads the head straight from the library stream, so it shows what is stored and not what a
    // cache holds.
    static symbibBlockHead headOf(qint32 id, int variant)
    {
        ByteReader in(symbibSlot(1).stream);
        symbibBlockHead head;
        EXPECT_TRUE(symbib_read_variant_head(1, id, variant, in, head));
        return head;
    }

    qint32 id = 0;
    std::vector<symbolFil> first, second;
};

TEST_F(SymbibVariantTextStore, OneTextIsReplacedAndTheRestOfTheObjectStays)
{
    const symbibBlockHead headBefore = headOf(id, 1);
    // The expected result starts from what the library returns before the store, so that just the
    // effect of the store is compared.
    std::vector<symbolFil> firstBefore, secondBefore;
    ASSERT_TRUE(symbib_read_variant(1, id, 1, firstBefore));
    ASSERT_TRUE(symbib_read_variant(1, id, 2, secondBefore));
    ASSERT_EQ(firstBefore.size(), first.size());
    // The variant is in the graphics cache: a store must not leave the old texts there.
    ASSERT_GT(symbolGraphicsCache_load(bibID_make(1, id), 1, 0), 0);
    symbibTexts16 texts;
    texts[0] = "-K1";
    texts[3] = "-Q1";
    // The 2 counts texts from 1, not elements: "Motor" is text 1 and "-K" text 2, which is element
    // 4 of the block.
    ASSERT_TRUE(symbib_store_variant_text(1, id, 1, 2, texts, fixedNow()));

    std::vector<symbolFil> read;
    ASSERT_TRUE(symbib_read_variant(1, id, 1, read));
    std::vector<symbolFil> expected = firstBefore;
    expected[4].text = "-K1";
    expected[4].x3 = 2; // slots 3 and 7 have languages
    expected[4].y3 = 5;
    // The translations go in at index 5, right behind their text, and move the last element from 5
    // to 7. Slot 7 was given no text but still gets an empty translation.
    expected.insert(expected.begin() + 5, { translation(2, "-Q1"), translation(9, "") });
    EXPECT_EQ(read, expected);
    // The block head keeps the values it was written with, the other variant is untouched.
    const symbibBlockHead headAfter = headOf(id, 1);
    EXPECT_EQ(headAfter.info_connections, headBefore.info_connections);
    EXPECT_EQ(headAfter.info_groupAntal, headBefore.info_groupAntal);
    EXPECT_EQ(headAfter.info_editable, headBefore.info_editable);
    // Variant 2 must still be found through its own start position after variant 1 has grown by
    // two elements.
    ASSERT_TRUE(symbib_read_variant(1, id, 2, read));
    EXPECT_EQ(read, secondBefore);
    EXPECT_EQ(symbibSlot(1).index[size_t(id)].changed, 1);
    // Finding 0 here means the cached graphics loaded above were dropped by the store.
    EXPECT_EQ(symbolGraphicsCache_find(bibID_make(1, id), 1), 0);
}

TEST_F(SymbibVariantTextStore, NothingIsWrittenWithoutTheText)
{
    // This copy keeps the old bytes even if the stream is changed later, so the comparison below
    // covers the whole library and not just one block.
    const QByteArray before = symbibSlot(1).stream;
    struct Case {
        const char* name;
        qint32 id;
        int variant;
        int n;
    };
    // Variant 1 has texts 1 and 2, so 0 and 3 lie just outside the range on either side. Variant 3
    // was given no block, and id + 1 is one past the last object.
    const Case cases[] = {
        { "no third text", id, 1, 3 },
        { "no text 0", id, 1, 0 },
        { "variant without graphics", id, 3, 1 },
        { "no such object", id + 1, 1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(symbib_store_variant_text(1, c.id, c.variant, c.n, {}, fixedNow()));
        EXPECT_EQ(symbibSlot(1).stream, before);
    }
}
