// Tests of the 1.1.9 record decoding and of storing old records in today's columns. Every
// fixture is a record laid out byte by byte at the offsets of the old typed files.
#include "formats/v1_conversions.h"
#include "model/column_store.h"
#include "model/project_document.h"

#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

// An old record of `size` zero bytes with fields written at their offsets.
class V1Bytes
{
public:
    // Bytes a test leaves alone stay zero, so unset flags are false, unset numbers 0 and unset
    // strings have length 0. The setters do no range check: offset plus field width must stay
    // within `size`.
    explicit V1Bytes(int size)
        : m_bytes(size, '\0')
    {
    }
    V1Bytes& flag(int offset, bool value)
    {
        m_bytes[offset] = value ? 1 : 0;
        return *this;
    }
    V1Bytes& i32(int offset, qint32 value)
    {
        // Written little-endian whatever the host's byte order, and at any offset, aligned or not.
        qToLittleEndian(value, m_bytes.data() + offset);
        return *this;
    }
    V1Bytes& f64(int offset, double value)
    {
        qToLittleEndian(value, m_bytes.data() + offset);
        return *this;
    }
    // A short string: the length byte as given (it may lie) and the character bytes after it.
    V1Bytes& text(int offset, quint8 lengthByte, const QByteArray& characters)
    {
        m_bytes[offset] = char(lengthByte);
        // Replaces as many bytes as it inserts, so a text that fits leaves the record's size and
        // the later offsets unchanged.
        m_bytes.replace(offset + 1, characters.size(), characters);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Decodes a fixture that is expected to be long enough. The check is an EXPECT because gtest's
// ASSERT macros need a void function; after a failure the caller goes on with a default record
// instead of reading an empty optional.
template <class R> R decoded(const V1Bytes& fixture)
{
    const std::optional<R> record = decode_v1_record<R>(fixture.bytes());
    EXPECT_TRUE(record.has_value());
    return record.value_or(R {});
}

class V1ConversionsTest : public ::testing::Test
{
protected:
    // The store is global, so each test starts from cleared lists that hold only the header rows.
    // The header takes row 0, which is why the first record added in a test lands in row 1.
    void SetUp() override
    {
        clear_project_lists();
        add_project_header_rows(20123456);
    }
    void TearDown() override { clear_project_lists(); }
};

// The record is one flag byte, a name of 1 + 10 bytes and a description of 1 + 40 bytes: 1 + 11 +
// 41 = 53. Byte 0x80 tells the encodings apart, being the euro sign in Windows-1252 but a control
// character in Latin-1.
TEST_F(V1ConversionsTest, DesignationWidensWindows1252AndClampsAnOverlongLength)
{
    const V1Bytes fixture = V1Bytes(53)
                                .flag(0, true)
                                // name T10 at 1: length byte 200 with 10 characters of room;
                                // the byte after the room (offset 12) is the description's
                                // length byte and must not become part of the name.
                                .text(1, 200, QByteArray("=K\xC5-M\x80-123"))
                                // description T40 at 12: "Pump" + e acute + euro sign
                                .text(12, 6, QByteArray("Pump\xE9\x80"));
    const designation_v1 old = decoded<designation_v1>(fixture);
    // The claimed length of 200 has to be cut to the ten bytes of room during decoding, before the
    // text is converted.
    EXPECT_EQ(old.name.size(), 10);

    const int row = add_locSummary_from_v1(old);
    EXPECT_EQ(row, 1);
    const locSummary stored = get_locSummary(row);
    EXPECT_TRUE(stored.aktiv);
    EXPECT_EQ(stored.location, QString::fromUtf8("=K\u00c5-M\u20ac-123"));
    EXPECT_EQ(stored.beskrivning1[0], QString::fromUtf8("Pump\u00e9\u20ac"));
    // An old record has one text where today's column has a slot per language. It goes to slot 0
    // and the other slots stay empty.
    for (int slot = 1; slot < kTranslationSlots; ++slot)
        EXPECT_TRUE(stored.beskrivning1[slot].isEmpty()) << slot;
    // The old record has no guid, so the add has to supply one; 38 characters is the length of a
    // UUID with hyphens and braces.
    EXPECT_EQ(stored.guid.size(), 38);
}

// Pins the size limit from both sides: 296 bytes are a full text record, 295 are one too few.
// Empty input gives no record either, rather than a default one.
TEST_F(V1ConversionsTest, ShortRecordsAreRefused)
{
    EXPECT_FALSE(decode_v1_record<pageText_v1>(QByteArray(295, '\0')).has_value());
    EXPECT_FALSE(decode_v1_record<designation_v1>(QByteArray()).has_value());
    EXPECT_TRUE(decode_v1_record<pageText_v1>(QByteArray(296, '\0')).has_value());
}

// Each field lives in a column of its own and a row is just an index into all of them. An add that
// missed one column would leave it a value short, and later rows would read that field from the
// wrong record.
TEST_F(V1ConversionsTest, EveryAddAppendsOneValueToEveryColumn)
{
    struct Case {
        StoreFamily family;
        std::function<int()> add;
    };
    // Default records are enough here, since only row numbers and column lengths are checked.
    // Placed symbols take two steps, because their conversion returns a value and leaves the
    // storing to a separate call.
    const Case cases[] = {
        { StoreFamily::instSummary, [] { return add_instSummary_from_v1({}); } },
        { StoreFamily::funcSummary, [] { return add_funcSummary_from_v1({}); } },
        { StoreFamily::pageSummary, [] { return add_pageSummary_from_v1({}); } },
        { StoreFamily::pageSymbol_Memory,
            [] { return add_pageSymbol_Memory(convert_pageSymbol_from_v1({})); } },
        { StoreFamily::pageGrafik, [] { return add_pageGrafik_from_v1({}); } },
        { StoreFamily::pageText, [] { return add_pageText_from_v1({}); } },
        { StoreFamily::pageWire, [] { return add_pageWire_from_v1({}); } },
        { StoreFamily::pageWireSpec, [] { return add_pageWireSpec_from_v1({}); } },
        { StoreFamily::daraCable, [] { return add_daraCable_from_v1({}); } },
        { StoreFamily::pageKabelPart, [] { return add_pageKabelPart_from_v1({}); } },
        { StoreFamily::symbolGravyrTyp_v2, [] { return add_symbolGravyrTyp_v2_from_v1({}); } },
        { StoreFamily::IOlistTyp, [] { return add_IOlistTyp_from_v1({}); } },
        { StoreFamily::pageMacroLayoutTyp, [] { return add_pageMacroLayoutTyp_from_v1({}); } },
        { StoreFamily::revRefSymbol, [] { return add_revRefSymbol_from_v1({}); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(storeFamilyName(c.family));
        const columnTable& table = doc().store.table(c.family);
        // Cleared before each add, so that the flag seen afterwards was set by that add and not by
        // an earlier one or by the header rows.
        doc().setModified(false);
        EXPECT_EQ(c.add(), 1);
        EXPECT_TRUE(doc().modified);
        doc().setModified(false);
        EXPECT_EQ(c.add(), 2);
        EXPECT_TRUE(doc().modified);
        for (int column = 0; column < table.columnCount(); ++column) {
            const ColumnInfo& info = table.column(column);
            // Text columns and the other kinds are kept in different vectors, so the length has to
            // be taken from the one that matches the column's kind.
            const size_t rows
                = info.kind == ColumnKind::Text ? table.texts(column).size() : table.ints(column).size();
            // Header row plus two adds makes three values.
            EXPECT_EQ(rows, 3u) << info.field << " " << info.element << " " << info.slot;
        }
    }
}

// Mixes a negative number, empty texts, one valid and one unusable date, and a length byte of 9
// over eight characters. The unusable date must become an invalid QDateTime without spoiling the
// rest of the page.
TEST_F(V1ConversionsTest, PageKeepsNumbersDatesAndEmptyDescriptions)
{
    const V1Bytes fixture = V1Bytes(224)
                                .flag(0, true)
                                .i32(16, -12) // sidnummer
                                .i32(20, 1) // typ
                                .i32(52, 4) // lista_Sort_4
                                .text(56, 0, "") // beskrivning1
                                .text(97, 0, "") // beskrivning2
                                .flag(138, true) // gridSettingOn
                                .i32(140, 25000) // gridSetting
                                .f64(144, 36526.5) // created: 1 January 2000, 12:00
                                .f64(152, std::nan("")) // modified: not a number
                                .text(168, 2, "AB") // created_anvandare_initialer
                                .text(186, 9, "LONGNAME") // list_created_anvandare_initialer, length lies
                                .i32(212, 75); // list_infoMisc
    const int row = add_pageSummary_from_v1(decoded<pageSummary_v1>(fixture));
    const pageSummary page = get_pageSummary(row);
    EXPECT_EQ(page.sidnummer, -12);
    EXPECT_EQ(page.typ, 1);
    EXPECT_EQ(page.lista_Sort_4, 4);
    EXPECT_EQ(page.beskrivning1, translationArray15 {});
    EXPECT_EQ(page.beskrivning2, translationArray15 {});
    EXPECT_TRUE(page.gridSettingOn);
    EXPECT_EQ(page.gridSetting, 25000);
    EXPECT_EQ(page.created, QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
    EXPECT_FALSE(page.modified.isValid());
    EXPECT_EQ(page.created_anvandare_initialer, "AB");
    EXPECT_EQ(page.list_created_anvandare_initialer, "LONGNAME");
    EXPECT_EQ(page.list_infoMisc, 75);
    // Nothing in the fixture supplies these texts, so they must come out empty in every slot.
    EXPECT_EQ(page.sidTexter, (std::array<translationArray15, kPageOwnTexts> {}));
}

// Old dates count days from 30 December 1899, with the time of day as the fraction. Below zero the
// fraction still runs forward within the day: -1.25 is day -1, 29 December, plus a quarter day,
// 06:00. Plain subtraction would give 18:00 on the 28th.
TEST_F(V1ConversionsTest, OldDatesBecomeMoments)
{
    struct Case {
        double days;
        QDateTime expected;
    };
    // The fifth and sixth values lie one day outside the years 1 to 9999: 2958466 would be 1
    // January 10000 and -693594 the day before 1 January of year 1. The fourth is about 0.86 ms
    // short of midnight and must stay in 9999 instead of rounding up into the next day.
    const Case cases[] = {
        { 0, QDateTime(QDate(1899, 12, 30), QTime(0, 0)) },
        { 36526.5, QDateTime(QDate(2000, 1, 1), QTime(12, 0)) },
        { -1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0)) },
        { 2958465.99999999, QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)) },
        { 2958466, QDateTime() },
        { -693594, QDateTime() },
        { std::nan(""), QDateTime() },
        { HUGE_VAL, QDateTime() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(dateTimeFromV1(c.days), c.expected);
    }
}

// Arrays are checked mainly at their ends, where a wrong start, step or count shows. With 4-byte
// numbers, element n of kompAntal is at 72 + 4 * (n - 1), so the 20th is at 148; the 50th of
// groupAntal is at 268 + 196 = 464.
TEST_F(V1ConversionsTest, PlacedSymbolTakesEveryArrayElement)
{
    V1Bytes fixture(620);
    fixture.flag(0, true).flag(7, true).flag(8, true); // offset 8 is reserved
    fixture.i32(20, 3).text(24, 3, "-K1").i32(40, 141).i32(60, 7).i32(68, 2);
    fixture.i32(72, 11).i32(148, 12); // kompAntal 1 and 20
    fixture.i32(244, 44); // gravyrID 4
    // The literal is split because a hex escape takes in every hex digit that follows: "\xD61"
    // would be read as one value too large for a char.
    fixture.text(248, 3,
        "X\xD6"
        "1"); // plintNr with O diaeresis
    fixture.i32(268, 5).i32(464, 50); // groupAntal 1 and 50
    fixture.i32(480, 99); // symbolUndoID
    fixture.flag(537, true); // DIP_setting 50
    // The last four bytes of the 620-byte record, so this also proves that decoding reaches its
    // end.
    fixture.i32(616, 20); // spareAntal 20
    const pageSymbol_Memory symbol = convert_pageSymbol_from_v1(decoded<pageSymbol_v1>(fixture));
    EXPECT_TRUE(symbol.aktiv);
    EXPECT_TRUE(symbol.visaKorsreferens);
    EXPECT_FALSE(symbol.analys);
    EXPECT_EQ(symbol.page_Ref, 3);
    EXPECT_EQ(symbol.symbolID, "-K1");
    EXPECT_EQ(symbol.typ, 141);
    EXPECT_EQ(symbol.symbol_bibID_revision, 7);
    EXPECT_EQ(symbol.IOStart, 2);
    EXPECT_EQ(symbol.kompAntal[0], 11);
    EXPECT_EQ(symbol.kompAntal[19], 12);
    EXPECT_EQ(symbol.gravyrID[3], 44);
    EXPECT_EQ(symbol.plintNr, QString::fromUtf8("X\u00d61"));
    EXPECT_EQ(symbol.groupAntal[0], 5);
    EXPECT_EQ(symbol.groupAntal[49], 50);
    EXPECT_EQ(symbol.symbolUndoID, 99);
    EXPECT_TRUE(symbol.DIP_setting[49]);
    EXPECT_FALSE(symbol.DIP_setting[0]);
    EXPECT_EQ(symbol.spareAntal[19], 20);
    EXPECT_FALSE(symbol.offline);
    EXPECT_FALSE(symbol.bbChild);
    EXPECT_EQ(symbol.guid.size(), 38);
    // The one row is the header from SetUp.
    EXPECT_EQ(doc().store.table(StoreFamily::pageSymbol_Memory).rowCount(), 1); // nothing stored
}

// Numbers 10 to 16 fill offsets 4 to 28. The first six keep their order, the fields that the old
// record lacks become 0, and the seventh, 16, moves behind them to the last field. Copying
// straight across would put it in the wrong field.
TEST_F(V1ConversionsTest, GraphicElementKeepsItsSeventhValueAsExtra)
{
    V1Bytes fixture(32);
    fixture.flag(0, true);
    for (int k = 0; k < 7; ++k)
        fixture.i32(4 + 4 * k, 10 + k);
    const pageGrafik element = get_pageGrafik(add_pageGrafik_from_v1(decoded<pageGrafik_v1>(fixture)));
    pageGrafik expected { true, 10, 11, 12, 13, 14, 15, 0, 0, 0, 16 };
    EXPECT_EQ(element, expected);
}

// A non-zero old logic reference is set on purpose: 77 must not turn up in either of the new link
// fields. The comment text uses all 80 characters, so a limit one too small would cut it.
TEST_F(V1ConversionsTest, WireSpecificationStartsWithoutLogicLinks)
{
    const V1Bytes fixture = V1Bytes(140)
                                .flag(0, true)
                                .i32(4, 162)
                                .i32(28, 1500) // wireLength
                                .text(32, 80, QByteArray(80, 'c')) // wireKommentar, full
                                .i32(116, 77) // old logic reference: dropped
                                .i32(128, 8) // symbolUndoID
                                .i32(136, 2); // info_storlek_enhet
    const pageWireSpec spec = get_pageWireSpec(add_pageWireSpec_from_v1(decoded<pageWireSpec_v1>(fixture)));
    EXPECT_EQ(spec.typ, 162);
    EXPECT_EQ(spec.wireLength, 1500);
    EXPECT_EQ(spec.wireKommentar[0], QString(80, 'c'));
    EXPECT_EQ(spec.symbolUndoID, 8);
    EXPECT_EQ(spec.info_storlek_enhet, 2);
    EXPECT_EQ(spec.wireNumberChange, 0);
    EXPECT_EQ(spec.logic_back, 0);
    EXPECT_EQ(spec.logic_forw, 0);
}

// Unlike a plain append, this add first looks for a row whose aktiv is false. The header row is
// not a candidate, as the first add already returns 1.
TEST_F(V1ConversionsTest, CrossReferenceFillsTheFirstInactiveRow)
{
    const V1Bytes fixture = V1Bytes(56).flag(0, true).i32(12, 2).text(16, 3, "=A1").i32(52, 6);
    const crossRefSymbol_v1 old = decoded<crossRefSymbol_v1>(fixture);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(add_crossRefSymbol_from_v1(old), k + 1);
    // Freeing row 4 makes the next add reuse it; with no inactive row left, the one after appends
    // row 5.
    crossRefSymbol inactive = get_crossRefSymbol(4);
    inactive.aktiv = false;
    put_crossRefSymbol(4, inactive);

    EXPECT_EQ(add_crossRefSymbol_from_v1(old), 4);
    EXPECT_EQ(add_crossRefSymbol_from_v1(old), 5);
    const crossRefSymbol stored = get_crossRefSymbol(4);
    EXPECT_TRUE(stored.aktiv);
    EXPECT_EQ(stored.symbolID, "=A1");
    EXPECT_EQ(stored.symbolUndoID, 6);

    put_crossRefSymbol_from_v1(9, old); // past the end: nothing
    // Header plus five rows. A put beyond the end must neither grow the table nor write anywhere.
    EXPECT_EQ(doc().store.table(StoreFamily::crossRefSymbol).rowCount(), 6);
}

// The nine text blocks start at offset 48 and take 68 bytes each, so the ninth starts at 48 + 544
// = 592 and ends at 660, where makroUndoID follows. An error in the block size would add up to its
// largest shift here.
TEST_F(V1ConversionsTest, LayoutObjectReadsAllNineTextBlocks)
{
    V1Bytes fixture(668);
    fixture.flag(0, true).flag(2, true).i32(4, 200).i32(44, 90);
    const int ninth = 48 + 68 * 8;
    fixture.flag(ninth, true).i32(ninth + 8, -40).text(ninth + 12, 2, "L9").i32(ninth + 64, 270);
    fixture.i32(660, 31).flag(664, true);
    const pageMacroLayoutTyp layout
        = get_pageMacroLayoutTyp(add_pageMacroLayoutTyp_from_v1(decoded<pageMacroLayoutTyp_v1>(fixture)));
    EXPECT_TRUE(layout.skena_bryt);
    EXPECT_EQ(layout.typ, 200);
    EXPECT_EQ(layout.rotation, 90);
    // The first block was left zero, which shows that the ninth block's values did not land in it.
    EXPECT_FALSE(layout.texter[0].visas);
    EXPECT_TRUE(layout.texter[8].visas);
    EXPECT_EQ(layout.texter[8].y, -40);
    EXPECT_EQ(layout.texter[8].manText[0], "L9");
    EXPECT_EQ(layout.texter[8].textRot, 270);
    EXPECT_EQ(layout.makroUndoID, 31);
    EXPECT_TRUE(layout.komp_till_spare2);
}

// Two records with long texts. The mark's long text has 200 characters of room from offset 152 to
// 351; believing its length byte of 255 would read through the numbers after it and past the end
// of the 364-byte record.
TEST_F(V1ConversionsTest, RevisionMarkAndEngravingTexts)
{
    const V1Bytes mark = V1Bytes(364)
                             .flag(0, true)
                             .text(24, 10, "2004-05-06")
                             .text(151, 255, QByteArray(200, 'L')) // long text, length byte lies
                             .i32(352, 5) // spare3: dropped
                             .i32(360, 12);
    const revRefSymbol rev = get_revRefSymbol(add_revRefSymbol_from_v1(decoded<revRefSymbol_v1>(mark)));
    // The date of a revision mark is text and is kept as written, not converted to a moment.
    EXPECT_EQ(rev.datum, "2004-05-06");
    EXPECT_EQ(rev.long_revision_text[0], QString(200, 'L'));
    EXPECT_EQ(rev.spare3, 0);
    EXPECT_EQ(rev.symbolUndoID, 12);

    // Fifteen lines of 1 + 50 bytes start at 16: the last is at 16 + 51 * 14 = 730, and the
    // comment follows at 16 + 51 * 15 = 781.
    const V1Bytes engraving = V1Bytes(824)
                                  .flag(0, true)
                                  .i32(12, 194)
                                  .text(16, 5, "Line1")
                                  .text(16 + 51 * 14, 6, "Line15")
                                  .text(781, 7, "Comment");
    const symbolGravyrTyp_v2 stored
        = get_symbolGravyrTyp_v2(add_symbolGravyrTyp_v2_from_v1(decoded<symbolGravyrTyp_v1>(engraving)));
    EXPECT_EQ(stored.gravyrID, 194);
    EXPECT_EQ(stored.textRad[0][0], "Line1");
    EXPECT_EQ(stored.textRad[14][0], "Line15");
    // The first index is the line and the second the language slot, so a line's text must not
    // spill into the next slot.
    EXPECT_TRUE(stored.textRad[14][1].isEmpty());
    EXPECT_EQ(stored.gravyrKommentar[0], "Comment");
}

} // namespace
