// Drawing headers: the drawing blocks a stored header keeps, loses or starts as its status and
// second table change, and the copy into copy buffer A that a paste turns into an equal header.
#include "formats/library/drawing_head_copy.h"
#include "formats/library/symbib_object_reader.h"
#include "library_fixture.h"
#include "model/copy_buffer_a.h"

#include <gtest/gtest.h>

namespace
{

constexpr qint32 kPageFormatRef = 4;

class DrawingHeadBlocks : public ::testing::Test
{
protected:
    // The reset has to come before the library is made, because the slots and the copy target are
    // shared by all tests in the process and may hold what another test left.
    void SetUp() override
    {
        symbib_reset_state();
        clear_copyTarget();
        makeLibrary(1);
        // An object stored before the headers: it must stay readable whatever they do.
        m_other = addObject(1, newHeader(192, QStringLiteral("EUR")));
        ASSERT_GE(m_other, 2);
    }
    void TearDown() override
    {
        symbib_reset_state();
        clear_copyTarget();
    }
    // A new header of `pageType` whose drawing is `block1` (and `block2` with a second table).
    static qint32 storeHead(qint32 pageType, const QString& name, std::vector<symbolFil> block1 = {},
        std::vector<symbolFil> block2 = {}, bool secondTable = false)
    {
        // Id 0 asks the store for a new object, and the id it gets is returned. The graphics are
        // marked as pasted even when both blocks are empty, so the store takes the drawing from
        // them.
        drawingHeadProperties p = drawing_head_defaults(pageType, kPageFormatRef);
        p.name = name;
        p.secondTable = secondTable;
        drawingHeadGraphics graphics;
        graphics.pasted = true;
        graphics.block1 = std::move(block1);
        graphics.block2 = std::move(block2);
        return drawing_head_store(0, p, fixedNow(), graphics);
    }
    // This helper returns a value, so it cannot use ASSERT, which needs a void function. A failed
    // read is reported with the block number and the test goes on with whatever elements were
    // read.
    static std::vector<symbolFil> blockOf(qint32 id, int v)
    {
        std::vector<symbolFil> elements;
        EXPECT_TRUE(symbib_read_variant(1, id, v, elements)) << "block " << v;
        return elements;
    }
    // Where block v of the object starts in the library's stream; the tests take 0 to mean that
    // the object has no such block.
    static qint32 positionOf(qint32 id, int v) { return symbibSlot(1).index[size_t(id)].start_E1[size_t(v)]; }
    // Reads the neighbour through the library again instead of comparing bytes, so a block that
    // was added or removed without keeping the index in step with the stream can be noticed.
    void expectOtherIntact() const
    {
        EXPECT_EQ(symbib_get_symbolBib(1, m_other).symbolNamn, QStringLiteral("EUR"));
    }

    qint32 m_other = 0;
};

// Description, height, justification and reference are set on top of what element() takes, so that
// a stored or copied text has more to lose than its type, position and content.
symbolFil textElement(qint32 typ, qint32 x, const QString& text, const QString& description)
{
    symbolFil e = element(typ, x, 20000, text);
    e.beskrivning = description;
    e.textH = 25000;
    e.textJust = 7;
    e.ref_ID = 3;
    return e;
}

} // namespace

TEST_F(DrawingHeadBlocks, ANewHeadStartsWithAnEmptyDrawingThatOpens)
{
    const qint32 id = storeHead(1, QStringLiteral("A3 frame"));
    ASSERT_GE(id, 2);
    // Even a drawing without elements has a block of its own in the stream. That is why the
    // position is above 0 while reading the block gives an empty list.
    EXPECT_GT(positionOf(id, 1), 0);
    EXPECT_EQ(positionOf(id, 2), 0);
    EXPECT_TRUE(blockOf(id, 1).empty());
    EXPECT_EQ(symbibSlot(1).index[size_t(id)].start_E1[7], 1) << "no list fields";
    expectOtherIntact();
}

TEST_F(DrawingHeadBlocks, TheStatusAndTheSecondTableDecideTheDrawingBlocks)
{
    // The element of type 7504 is what counts as a list field here: with it entry 7 of start_E1 is
    // 0, while the empty drawing of the test above has 1 there.
    const std::vector<symbolFil> first { element(2, 0, 0), textElement(7504, 100, QStringLiteral("x"), {}) };
    const std::vector<symbolFil> following { element(1, 10, 10) };
    const qint32 id = storeHead(17, QStringLiteral("Parts list"), first, following, true);
    ASSERT_GE(id, 2);
    EXPECT_EQ(symbibSlot(1).index[size_t(id)].start_E1[7], 0) << "a list field element";
    EXPECT_EQ(blockOf(id, 1), first);
    EXPECT_EQ(blockOf(id, 2), following);
    drawingHeadProperties p;
    // The properties are loaded once and then changed one at a time, so each store below differs
    // from the one before in a single setting.
    ASSERT_TRUE(drawing_head_load(id, p));
    ASSERT_TRUE(p.secondTable);

    // Giving the second table up drops its block only.
    p.secondTable = false;
    // No graphics are passed, so the store has to keep the drawing it already has: block 1 stays
    // and block 2 goes with the second table.
    ASSERT_EQ(drawing_head_store(id, p, fixedNow()), id);
    EXPECT_EQ(positionOf(id, 2), 0);
    EXPECT_EQ(blockOf(id, 1), first);
    expectOtherIntact();

    // Deleted: the drawing goes, and the stream shrinks by it.
    const qsizetype size = symbibSlot(1).stream.size();
    p.status = 2;
    ASSERT_EQ(drawing_head_store(id, p, fixedNow()), id);
    EXPECT_EQ(positionOf(id, 1), 0);
    EXPECT_LT(symbibSlot(1).stream.size(), size);
    EXPECT_EQ(symbib_get_symbolBib(1, id).status, 2);
    expectOtherIntact();

    // Taken back into use: a new, empty drawing.
    p.status = 0;
    // Going from status 2 back to 0 does not bring the old elements back: the block gets a
    // position again but is empty, while the name has survived the deletion.
    ASSERT_EQ(drawing_head_store(id, p, fixedNow()), id);
    EXPECT_GT(positionOf(id, 1), 0);
    EXPECT_TRUE(blockOf(id, 1).empty());
    EXPECT_EQ(symbib_get_symbolBib(1, id).symbolNamn, QStringLiteral("Parts list"));
    expectOtherIntact();
}

TEST_F(DrawingHeadBlocks, AStoreThatCannotRemoveABlockLeavesTheLibraryAsItWas)
{
    const qint32 id = storeHead(1, QStringLiteral("Frame"), { element(2, 0, 0) });
    ASSERT_GE(id, 2);
    // The drawing block's head is damaged: it names another object.
    symbib_slot& slot = symbibSlot(1);
    const qint32 block = positionOf(id, 1);
    // Adding one changes the byte whatever it held, so the test needs no knowledge of the block's
    // layout beyond its start.
    slot.stream[block] = char(slot.stream[block] + 1);
    // A full copy, taken after the damage, while slot is a reference to the live library. The
    // comparison at the end therefore expects the damaged bytes to be still there and nothing else
    // to have moved.
    const symbib_slot before = slot;
    drawingHeadProperties p;
    ASSERT_TRUE(drawing_head_load(id, p));
    p.status = 2;
    // Status 2 makes the store remove the drawing block, which it cannot do here. It reports this
    // with 0 instead of an id, and the stream and index must both be as before the call.
    EXPECT_EQ(drawing_head_store(id, p, fixedNow()), 0);
    EXPECT_EQ(slot.stream, before.stream);
    EXPECT_EQ(slot.index, before.index);
}

TEST_F(DrawingHeadBlocks, ACopiedHeadPastesAsAnEqualHeadWithItsDrawing)
{
    struct Case {
        const char* name;
        qint32 pageType;
        bool secondTable;
        bool margins;
    };
    const Case cases[] = {
        { "frame with margins", 1, false, true },
        { "list with a second table", 17, true, false },
        { "table of pages", 73, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawingHeadProperties p = drawing_head_defaults(c.pageType, kPageFormatRef);
        p.name = QStringLiteral("Original");
        p.description = QStringLiteral("Described");
        p.secondTable = c.secondTable;
        p.marginsUsed = c.margins;
        p.columnLabels = 1;
        p.gridOn = false;
        // The values run 1 to 7 and start again, so index 6 gets 7 and index 7 gets 1. None is
        // zero and neighbours differ, which makes a value that is lost or shifted by one visible.
        for (size_t i = 0; i < p.values.size(); ++i)
            p.values[i] = double(i % 7 + 1);
        drawingHeadGraphics graphics;
        graphics.pasted = true;
        graphics.block1 = { element(2, 0, 0),
            textElement(4601, 500, QStringLiteral("Title"), QStringLiteral("Its title")) };
        // Block 2 is handed over in every case, also where there is no second table; there the
        // pasted head must end up without it.
        graphics.block2 = { element(1, 30, 40) };
        const qint32 id = drawing_head_store(0, p, fixedNow(), graphics);
        ASSERT_GE(id, 2);
        ASSERT_TRUE(drawing_head_copy(id));

        drawingHeadProperties pasted;
        drawingHeadGraphics pastedGraphics;
        ASSERT_TRUE(drawing_head_from_copy(pasted, pastedGraphics));
        drawingHeadProperties stored;
        ASSERT_TRUE(drawing_head_load(id, stored));
        // The pasted properties carry no times, so those of the stored head are cleared before the
        // two are compared.
        stored.created = stored.modified = 0;
        EXPECT_EQ(pasted, stored);
        pasted.name = QStringLiteral("Pasted");
        // Here -1 asks for a new object, as 0 did for the original, and the copy must get a higher
        // id than the original.
        const qint32 copyId = drawing_head_store(-1, pasted, fixedNow(), pastedGraphics);
        ASSERT_GT(copyId, id);
        EXPECT_EQ(blockOf(copyId, 1), graphics.block1);
        if (c.secondTable)
            EXPECT_EQ(blockOf(copyId, 2), graphics.block2);
        else
            EXPECT_EQ(positionOf(copyId, 2), 0);
        drawingHeadProperties copyShown;
        ASSERT_TRUE(drawing_head_load(copyId, copyShown));
        // The copy was renamed before it was stored and got times of its own, so these fields are
        // levelled before the rest is compared.
        copyShown.name = stored.name;
        copyShown.created = copyShown.modified = 0;
        EXPECT_EQ(copyShown, stored);
    }
}

TEST_F(DrawingHeadBlocks, WhatIsNoDrawingHeadIsNotCopied)
{
    const qint32 id = storeHead(1, QStringLiteral("Frame"), { element(2, 0, 0) });
    ASSERT_TRUE(drawing_head_copy(id));
    // A copy by value, so it still shows the old content if a refused copy changes the buffer.
    const std::vector<copyRecord_Memory> copied = copyBufferA();
    EXPECT_FALSE(drawing_head_copy(m_other));
    EXPECT_EQ(copyBufferA(), copied) << "a failed copy keeps what the buffer held";
    // A damaged drawing block is not copied either, and the head copied before still pastes.
    symbib_slot& slot = symbibSlot(1);
    slot.stream[positionOf(id, 1)] = char(slot.stream[positionOf(id, 1)] + 1);
    EXPECT_FALSE(drawing_head_copy(id));
    EXPECT_EQ(copyBufferA(), copied);
    drawingHeadProperties p;
    drawingHeadGraphics g;
    // The paste works from the records in the buffer, not from the library, so the damage to the
    // stored block does not reach it.
    EXPECT_TRUE(drawing_head_from_copy(p, g));
    EXPECT_EQ(p.name, QStringLiteral("Frame"));
}
