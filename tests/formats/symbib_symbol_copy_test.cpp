// A library symbol copied whole into copy buffer A and pasted into a second library with its
// header, groups and variants; the refusals of the copy and the pastes that write nothing.
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_symbol_copy.h"
#include "formats/library_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/symbib_state.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Runs the real copy and paste functions over libraries built in memory and checks what arrives.
// The path is always the same: a symbol is added to slot 1, copied into the program-wide copy
// buffer, and where the test needs it pasted back into slot 1. Two tests rebuild slot 1 between
// copy and paste, so that the buffer alone can carry the symbol across. What was pasted is then
// read back through the object reader and compared with the source.
QDateTime at(int day)
{
    return QDateTime(QDate(2025, 2, day), QTime(8, 0), Qt::UTC);
}

class SymbolCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The slots and the copy buffer outlive a test, so both are cleared before and after each
        // one; a buffer left behind could otherwise be pasted by the next test.
        symbib_reset_state();
        clear_copyTarget();
        makeLibrary(1);
    }
    void TearDown() override
    {
        symbib_reset_state();
        clear_copyTarget();
    }

    // An IO symbol (148) with two groups, a short ID, every header value set, and graphics in
    // variants 1 and 3 of its four: an arc (whose third point travels), a line and a text.
    static qint32 addIoSymbol(const QString& shortId)
    {
        symbolBib_v200 h = newHeader(148, QStringLiteral("IO8"));
        h.info_symID = 4;
        h.info_connections = 9;
        h.info_groups = 2;
        h.info_groupAntal[1] = 5;
        h.info_groupAntal[2] = 4;
        h.info_editable = 3;
        h.info_ioPunkter2 = 8;
        h.info_ioAnslutningar = 16;
        h.info_DIPswitchar = 2;
        h.info_symbolID = shortId;
        h.edit_XSize = 300000;
        h.edit_ySize = 200000;
        h.edit_gridSetting = 25000;
        h.edit_gridOn = true;
        h.origoX = 150000;
        h.origoY = 100000;
        h.IO_parent_suppress_info_text = true;
        // Entries are numbered from 0, so the count is the number the next object gets. It is
        // taken first because the variant blocks are stored under that number before the header
        // that points to them is added.
        const qint32 id = symbibSlot(1).entryCount();
        // start_E1 holds each variant's block position, indexed by variant number. Variants 2 and
        // 4 keep no position, which is how the paste test tells an absent variant from a drawn
        // one.
        for (int v : { 1, 3 })
            h.start_E1[size_t(v)] = qint32(symbib_append_variant_block(1, id, v, h, variantElements(v)));
        return addObject(1, h);
    }
    static std::vector<symbolFil> variantElements(int v)
    {
        // Values built from v make the two variants differ: 10 against 30 in the arc, 1000 against
        // 3000 in the line, -K1 against -K3 in the text. A paste that swapped them would not
        // compare equal.
        symbolFil arc = element(18, 10 * v, 20);
        arc.x2 = 30;
        arc.y2 = 40;
        arc.x3 = 50;
        arc.y3 = 60;
        symbolFil line = element(2, 0, 0);
        line.x2 = 1000 * v;
        line.textRot = 3; // a line type
        symbolFil text = element(133, 5, 6, QStringLiteral("-K%1").arg(v));
        text.textH = 25000;
        text.textJust = 7;
        text.textRot = 90;
        text.beskrivning = QStringLiteral("name");
        return { arc, line, text };
    }
};

TEST_F(SymbolCopyTest, ASymbolCopiedToASecondLibraryIsPastedWithItsVariants)
{
    const qint32 id = addIoSymbol(QStringLiteral("KA"));
    ASSERT_GT(id, 1);
    const symbolBib_v200 source = symbib_get_symbolBib(1, id);
    // Five places, so that variants 1 to 4 can be used as indexes directly. The elements are read
    // now because rebuilding slot 1 below takes the source away.
    std::array<std::vector<symbolFil>, 5> stored;
    for (int v : { 1, 3 })
        ASSERT_TRUE(symbib_read_variant(1, id, v, stored[size_t(v)]));
    ASSERT_EQ(stored[1].size(), 3u);
    ASSERT_EQ(symbib_copy_symbol(1, id), 0);

    // A second library, with an object of its own before the pasted one.
    makeLibrary(1);
    // This object takes a number above 1, so the pasted symbol has to land above 2 and its number
    // and block positions must be worked out for the new library.
    ASSERT_GT(addSymbol(1, newHeader(141, QStringLiteral("S1")), 1), 1);
    const qint32 pasted = symbib_paste_symbol(at(3));
    ASSERT_GT(pasted, 2);
    const symbolBib_v200 h = symbib_get_symbolBib(1, pasted);
    EXPECT_EQ(h.typ, 148);
    EXPECT_EQ(h.symbolNamn, source.symbolNamn);
    EXPECT_EQ(h.beskrivning[0], source.beskrivning[0]);
    EXPECT_EQ(h.info_symbolID, QStringLiteral("KA"));
    EXPECT_EQ(h.info_symID, 4);
    EXPECT_EQ(h.info_connections, 9);
    EXPECT_EQ(h.info_groups, 2);
    EXPECT_EQ(h.info_groupAntal, source.info_groupAntal);
    EXPECT_EQ(h.info_editable, 3);
    EXPECT_EQ(h.info_ioPunkter2, 8);
    EXPECT_EQ(h.info_ioAnslutningar, 16);
    EXPECT_EQ(h.info_DIPswitchar, 2);
    EXPECT_EQ(h.edit_XSize, 300000);
    EXPECT_EQ(h.edit_ySize, 200000);
    EXPECT_EQ(h.edit_gridSetting, 25000);
    EXPECT_TRUE(h.edit_gridOn);
    EXPECT_EQ(h.origoX, 150000);
    EXPECT_EQ(h.origoY, 100000);
    EXPECT_TRUE(h.IO_parent_suppress_info_text);
    // The source leaves this flag off. Next to the flag above, which is on, it shows that the two
    // are carried separately.
    EXPECT_FALSE(h.plint_allowMultilple);
    // A new object until the library is saved.
    EXPECT_EQ(symbib_get_index_revision(1, pasted), -1);
    EXPECT_EQ(h.status, 0);
    // All four variants are checked, so a paste that invents a block for 2 or 4 fails as surely as
    // one that loses 1 or 3.
    for (int v = 1; v <= 4; ++v) {
        SCOPED_TRACE(v);
        std::vector<symbolFil> back;
        const bool present = v == 1 || v == 3;
        EXPECT_EQ(symbib_read_variant(1, pasted, v, back), present);
        EXPECT_EQ(h.start_E1[size_t(v)] > 0, present);
        if (present) {
            EXPECT_EQ(back, stored[size_t(v)]);
        }
    }
}

TEST_F(SymbolCopyTest, TheShortIdTravelsAsItsCharacterCodes)
{
    // One character, none at all, and one outside ASCII: Å has the code 197, which a seven-bit
    // path would lose.
    for (const QString& shortId : { QStringLiteral("Q"), QString(), QStringLiteral("ÅB") }) {
        SCOPED_TRACE(shortId.toStdString());
        // Called by hand to give each round an empty buffer and a fresh library; the paste then
        // goes into the same library as its source.
        SetUp();
        ASSERT_EQ(symbib_copy_symbol(1, addIoSymbol(shortId)), 0);
        const qint32 pasted = symbib_paste_symbol(at(4));
        ASSERT_GT(pasted, 2);
        EXPECT_EQ(symbib_get_symbolBib(1, pasted).info_symbolID, shortId);
    }
}

TEST_F(SymbolCopyTest, MissingDeletedAndOtherObjectsAreNotCopied)
{
    const qint32 symbol = addIoSymbol(QStringLiteral("K"));
    ASSERT_EQ(symbib_copy_symbol(1, symbol), 0);
    const std::vector<copyRecord_Memory> copied = copyBufferA();
    symbolBib_v200 gone = newHeader(141, QStringLiteral("GONE"));
    // Status 2 marks an object as deleted; its entry stays in the library, which is why it gets an
    // error of its own.
    gone.status = 2;
    const qint32 deleted = addObject(1, gone);
    const qint32 company = addObject(1, newHeader(190, QStringLiteral("ACME")));
    struct Case {
        const char* name;
        qint32 id;
        int error;
    };
    // 921 covers every number that leads to no symbol, whether nothing is there or the object is
    // of another kind. 948 is kept for a symbol that exists but is deleted.
    const Case cases[] = {
        { "no such object", 99, 921 },
        { "the reserved entry", 1, 921 },
        { "a company", company, 921 },
        { "a deleted symbol", deleted, 948 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(symbib_copy_symbol(1, c.id), c.error);
        // The buffer keeps what it held.
        EXPECT_EQ(copyBufferA().size(), copied.size());
    }
    EXPECT_TRUE(symbib_copy_enabled(symbol));
    EXPECT_FALSE(symbib_copy_enabled(deleted));
    EXPECT_FALSE(symbib_copy_enabled(99));
}

TEST_F(SymbolCopyTest, ABrokenBufferPastesNothing)
{
    ASSERT_EQ(symbib_copy_symbol(1, addIoSymbol(QStringLiteral("K"))), 0);
    const std::vector<copyRecord_Memory> whole = copyBufferA();
    makeLibrary(1);
    // A copy by value, taken after the rebuild, so that later changes to the slot do not reach it.
    const symbib_slot before = symbibSlot(1);
    struct Case {
        const char* name;
        std::function<void(std::vector<copyRecord_Memory>&)> damage;
    };
    // The first three cases spoil one field of the leading record: its typ, the symbol kind in
    // specialInfo or the variant count in x1. The others shorten the buffer at different depths.
    const Case cases[] = {
        { "no symbol in the buffer", [](auto& b) { b[0].typ = 190; } },
        { "not a symbol kind", [](auto& b) { b[0].specialInfo = 200; } },
        { "nine variants", [](auto& b) { b[0].x1 = 9; } },
        { "header only", [](auto& b) { b.resize(2); } },
        { "groups cut short", [](auto& b) { b.resize(3); } },
        { "element pair cut", [](auto& b) { b.pop_back(); } },
        { "an empty buffer", [](auto& b) { b.clear(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the whole buffer again, so that the damage of one does not add to
        // the next.
        copyBufferA() = whole;
        c.damage(copyBufferA());
        EXPECT_EQ(symbib_paste_symbol(at(5)), 0);
        // Comparing the stream as well as the index catches a paste that appends blocks before it
        // notices the fault further on in the buffer.
        EXPECT_EQ(symbibSlot(1).stream, before.stream);
        EXPECT_EQ(symbibSlot(1).index, before.index);
    }
}

} // namespace

namespace
{

// A symbol whose variant count falls short of its graphics loses none of them in the copy.
TEST_F(SymbolCopyTest, VariantsBeyondTheCountAreCopiedToo)
{
    symbolBib_v200 h = newHeader(143, QStringLiteral("COIL"));
    // info_symID serves as the variant count here. The header says 0 while two variants are drawn,
    // and the pasted header is expected to say 2, so the copy has to go by the blocks it finds.
    h.info_symID = 0;
    const qint32 id = addSymbol(1, h, 2);
    ASSERT_GT(id, 1);
    ASSERT_EQ(symbib_copy_symbol(1, id), 0);
    const qint32 pasted = symbib_paste_symbol(at(6));
    ASSERT_GT(pasted, id);
    EXPECT_EQ(symbib_get_symbolBib(1, pasted).info_symID, 2);
    std::vector<symbolFil> source;
    std::vector<symbolFil> back;
    for (int v = 1; v <= 2; ++v) {
        ASSERT_TRUE(symbib_read_variant(1, id, v, source));
        ASSERT_TRUE(symbib_read_variant(1, pasted, v, back));
        EXPECT_EQ(back, source) << v;
    }
}

} // namespace
