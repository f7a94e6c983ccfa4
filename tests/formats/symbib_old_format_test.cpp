// Old two-file libraries, assembled byte by byte: the 632-byte records and the byte file they
// point into, read object by object.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_old_format.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_type_caches.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "model/time_stamps.h"
#include "old_library_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// One index selects the record file path in symbolDatabas_A1, the byte file path in
// symbolDatabas_B1 and the open-library state. Index 2 gets no paths here, so it can stand for a
// library that is not open.
constexpr int kLibrary = 1;

// Overwrites four bytes at offset, lowest byte first: 1250 (0x04E2) becomes E2 04 00 00.
void putI32(QByteArray& bytes, int offset, qint32 value)
{
    // The cast to unsigned keeps the right shift well defined for negative values such as -30.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(quint32(value) >> (8 * i));
}

// A record text: a length byte, then the 8-bit characters.
void putText(QByteArray& bytes, int offset, const QByteArray& text)
{
    // The length has to fit in one byte, so a text may hold at most 255 characters.
    bytes[offset] = char(text.size());
    for (int i = 0; i < text.size(); ++i)
        bytes[offset + 1 + i] = text[i];
}

// Builds one fixed-size record. Each setter returns the record itself, so calls can be chained
// inside add().
struct OldRecord {
    // Zero filling means that a field a test does not set reads as 0, or as an empty text because
    // its length byte is 0.
    QByteArray bytes = QByteArray(symbibOld_recordSize, '\0');

    OldRecord(qint32 typ, const QByteArray& name, const QByteArray& description = {})
    {
        // The name's length byte sits at 232 and the description's at 263, which leaves 30
        // characters for the name. A longer name would be partly overwritten by the description,
        // written after it.
        putI32(bytes, 228, typ);
        putText(bytes, 232, name);
        putText(bytes, 263, description);
    }
    OldRecord& at(int offset, qint32 value)
    {
        putI32(bytes, offset, value);
        return *this;
    }
    // Groups count from 1, so g = 1 is offset 16 and g = 2 is offset 20. g = 51 would land on 216,
    // where other records keep their currency number.
    OldRecord& groupAntal(int g, qint32 value) { return at(16 + 4 * (g - 1), value); }
    // Start position in the byte file of the k-th object, also counted from 1: k = 1 is offset
    // 548. A start left at 0 means there is no such object.
    OldRecord& startE1(int k, qint32 value) { return at(548 + 4 * (k - 1), value); }
};

using ByteFile = OldByteFile;

// Each test gets a freshly written library in its own temporary directory. The readers work
// through global state (project paths, caches, component references), so that state is reset
// around every test.
class OldFormatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        symbib_reset_state();
        symbib_reset_caches();
        componentRefs() = ComponentRefs {};
        // Must run before the two writes below, because it fills both records and data.
        buildLibrary();
        doc().projectSetting.symbolDatabas_A1[kLibrary] = write(QStringLiteral("Old.qld"), records);
        doc().projectSetting.symbolDatabas_B1[kLibrary] = write(QStringLiteral("Old.qld00"), data.bytes);
    }
    void TearDown() override
    {
        // Close the files while their paths are still set and before dir, a member destroyed
        // later, deletes them.
        symbib_close_all_old_files();
        doc().projectSetting.symbolDatabas_A1[kLibrary].clear();
        doc().projectSetting.symbolDatabas_B1[kLibrary].clear();
        symbib_reset_caches();
        symbib_reset_state();
    }

    // Opening with WriteOnly truncates, so writing the same name again replaces the earlier
    // content. The data is flushed and the file closed when the QFile goes out of scope, before
    // the caller uses the path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // A record's number is its place in this array, so the order of the add() calls fixes the
    // numbers that other records and the tests refer to. Inserting a record in the middle would
    // shift them all.
    void add(const OldRecord& r) { records.append(r.bytes); }

    // Writes records 0 to 9 and their byte file objects together. For each object, data.pos() is
    // taken before anything is written, and that position goes into the record's startE1.
    void buildLibrary()
    {
        // These leading values also keep every object away from position 0, which is what an unset
        // start reads as.
        data.i32(symbibOld_byteFileMarker).i32(1).i32(2).i32(8).i32(0);
        // 0: the library header, version 1.2.8, default currency record 4.
        add(OldRecord(0, {}, "Old library")
                .at(8, symbibOld_recordMarker)
                .at(12, 1)
                .at(16, 2)
                .at(20, 8)
                .at(216, 4));
        // 1: a company; its phone is the name, its name the description. "\x80" is the euro sign.
        const qint32 company = data.pos();
        data.objectHead(190).text("08-2").text("www.maker.se").text("Anna").text("a@maker.se").text("08-3");
        data.text("Street 1").text("Town").text("Land").text("\x80 only");
        add(OldRecord(190, "08-1", "Maker AB").startE1(1, company));
        // 2: a component of maker 1, group 3, currency 4 and symbol 5.
        const qint32 component = data.pos();
        data.objectHead(191).text("P-100").text("24 V").text("2 A");
        // Offsets 4 and 8 both refer to company record 1, so maker and supplier resolve to the
        // same name. The other references point forward, to records added below.
        add(OldRecord(191, "K-100", "Relay")
                .at(4, 1)
                .at(8, 1)
                .at(12, 5)
                .at(216, 4)
                .at(220, 3)
                .startE1(1, component));
        // Record 3, the group that the component refers to at offset 220.
        add(OldRecord(193, "RELAYS"));
        // Record 4, a currency. Its rate is the value at 8 divided by the one at 4: 1250 / 100 =
        // 12.5.
        add(OldRecord(192, "EUR", "Euro").at(4, 100).at(8, 1250));
        // 5: a symbol whose variant 1 has three elements.
        const qint32 variant = data.pos();
        data.u8(0).i32(5).u8(200).u8(0).u8(0).u8(2).u8(9).u8(9).u8(0).u8(0).u8(0).u8(0); // head
        // Each element opens with a mask byte, and only the fields its bits announce follow. Here
        // bit 1 brings the type alone.
        data.u8(1).i32(7); // only the type
        data.u8(2 | 8).i32(1).i32(-30).i32(45).i32(25).u8(
            200); // a line: a point, height, one-byte justification
        data.u8(64 | 128).i32(146).text("-K1").text("\xe5"); // text and description
        data.u8(0); // the end
        // Only the first start is set, so variant 2 of this symbol does not exist.
        add(OldRecord(140, "K").startE1(1, variant));
        // Record 6, a unit. It also serves as a record of the wrong kind in the currency test.
        add(OldRecord(196, "V", "Volt"));
        // 7: a cable type with a colour list and two rows.
        const qint32 cable = data.pos();
        // The count of 2 covers BN and BK; the earth colour GNYE follows as an extra text. The
        // flag byte before the names is 2, not 1, so a reader that compares with 1 would miss the
        // earth conductor.
        data.objectHead(195).longText("technical data").i32(2).u8(2).u8(0).text("BN").text("BK").text("GNYE");
        // The rows differ only in their id, so the id shows which row was read last.
        for (qint32 row : { 3, 7 }) {
            data.i32(row).text("EKK").text("3G1,5").i32(150).i32(6).u8(3).u8(2).u8(0);
            data.i32(500).i32(6).i32(1000).i32(2000).date(1999, 12, 31).i32(880).i32(6);
        }
        add(OldRecord(195, "EKK").at(0, 4).at(4, 1).at(8, 1).at(12, 2).at(216, 4).startE1(1, cable));
        // 8: a wire type with one row.
        const qint32 wire = data.pos();
        data.objectHead(197).longText("wire data");
        data.i32(4).i32(150).i32(6).text("RK").text("BK").text("1,5").i32(100).i32(6).i32(10).i32(20);
        data.date(2001, 2, 3).i32(0).i32(0);
        add(OldRecord(197, "RK").at(12, 1).startE1(1, wire));
        // 9: an engraving: three texts as integer arrays in the group area.
        OldRecord plate(194, "PLATE");
        const QByteArray texts[] = { "RED", "WHITE", "Arial" };
        // Each text takes 16 integers: its length, then up to 15 character codes. RED puts 3 in
        // group 1 and 82, 69, 68 in groups 2 to 4; WHITE starts at group 17 and Arial at group 33.
        for (int k = 0; k < 3; ++k) {
            plate.groupAntal(16 * k + 1, qint32(texts[k].size()));
            // Going through quint8 keeps codes above 127 positive when they are widened to 32
            // bits.
            for (int i = 0; i < texts[k].size(); ++i)
                plate.groupAntal(16 * k + 2 + i, quint8(texts[k][i]));
        }
        add(plate);
    }

    QTemporaryDir dir;
    // Record file content, kept in memory so that tests can append to it, cut it or decode it
    // directly.
    QByteArray records;
    ByteFile data;
};

} // namespace

TEST_F(OldFormatTest, RecordsDecodeFieldByField)
{
    ASSERT_TRUE(symbib_open_old_files(kLibrary));
    symbolBib_v200 h;
    ASSERT_TRUE(symbib_read_record_old(kLibrary, 2, h));
    EXPECT_EQ(h.typ, 191);
    EXPECT_EQ(h.symbolNamn, QStringLiteral("K-100"));
    EXPECT_EQ(h.beskrivning[0], QStringLiteral("Relay"));
    // The raw fields are checked under the names the structure gives them: for a component, offset
    // 12 holds the symbol record (5) and offset 220 the group record (3).
    EXPECT_EQ(h.info_groups, 5);
    EXPECT_EQ(h.info_ioPunkter2, 3);
    // The records are numbered 0 to 9, so 10 is the first number past the end.
    EXPECT_FALSE(symbib_read_record_old(kLibrary, 10, h)); // beyond the file
    EXPECT_FALSE(symbib_read_record_old(kLibrary + 1, 1, h)); // not open
}

TEST_F(OldFormatTest, CompanyAndComponentFillTheGlobals)
{
    // No symbib_open_old_files call comes first: this reader has to manage with the project paths
    // alone.
    ASSERT_TRUE(foretag_read_old(1, false));
    // A reference to the global texts, so after the component is read below it shows the
    // component's texts too.
    const symbibObjectTexts& t = symbibState().texts;
    EXPECT_EQ(t.foretagText_telefon[0], QStringLiteral("08-1"));
    EXPECT_EQ(t.foretagText_webAdress[0], QStringLiteral("www.maker.se"));
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this check
    // tells the two decodings apart.
    EXPECT_EQ(t.foretagText_ovrigt[0], QStringLiteral("\u20ac only"));
    // Record 2 is a component (191), not a company (190).
    EXPECT_FALSE(foretag_read_old(2, false));

    // Reading record 2 also follows its references: group 3, company 1, symbol 5 and currency 4.
    ASSERT_TRUE(komponent_read_old(false, true, 2));
    const ComponentRefs& r = componentRefs();
    EXPECT_EQ(r.komponentRef_gruppNamn, QStringLiteral("RELAYS"));
    EXPECT_EQ(r.komponentRef_tillverkare[0], QStringLiteral("Maker AB"));
    EXPECT_EQ(r.komponentRef_leverantor[0], QStringLiteral("Maker AB"));
    EXPECT_EQ(r.komponentRef_symbolNamn, QStringLiteral("K"));
    EXPECT_EQ(r.komponentRef_valutaText, QStringLiteral("EUR, Euro"));
    // The default currency comes from the library header, which names record 4 at offset 216.
    EXPECT_EQ(r.defaultValuta_namn, QStringLiteral("EUR"));
    EXPECT_EQ(t.komponentText_partNummer, QStringLiteral("P-100"));
    EXPECT_EQ(t.komponentText_tech2[0], QStringLiteral("2 A"));
}

TEST_F(OldFormatTest, SymbolVariantReadsElementByElement)
{
    ASSERT_TRUE(symbib_open_old_files(kLibrary));
    std::vector<symbolFil> elements;
    ASSERT_TRUE(symbib_read_variant_old(kLibrary, 5, 1, elements));
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].typ, 7);
    // The first element stored only a type, so its coordinates must come out as 0.
    EXPECT_EQ(elements[0].x1, 0);
    EXPECT_EQ(elements[1].typ, 1);
    EXPECT_EQ(elements[1].x1, -30);
    EXPECT_EQ(elements[1].y1, 45);
    EXPECT_EQ(elements[1].textH, 25);
    // 200 is above 127, so the byte has to be read as unsigned; read as signed it would give -56.
    EXPECT_EQ(elements[1].textJust, 200); // one byte
    EXPECT_EQ(elements[2].text, QStringLiteral("-K1"));
    EXPECT_EQ(elements[2].beskrivning, QStringLiteral("\u00e5"));
    EXPECT_FALSE(symbib_read_variant_old(kLibrary, 5, 2, elements));
}

TEST_F(OldFormatTest, CableAndWireTypesGoIntoTheCurrentCacheSlot)
{
    ASSERT_TRUE(symbib_open_old_files(kLibrary));
    ASSERT_TRUE(kabelDB_read_old(7));
    // A reference to the slot, so the rows read below show up in it without fetching it again.
    const kabelDBCacheSlot& cable = kabelDBCache().currentSlot();
    EXPECT_EQ(cable.tillverkare[0], QStringLiteral("Maker AB"));
    EXPECT_EQ(cable.valutaNamn, QStringLiteral("EUR"));
    EXPECT_EQ(cable.defaultValutaBibID, 4);
    // The earth flag byte is 2: true in this format.
    EXPECT_TRUE(cable.conductors.kabelFarger_jordFinns);
    EXPECT_EQ(cable.conductors.kabelFarger_jord, QStringLiteral("GNYE"));
    // Rows are read in sequence, continuing from where kabelDB_read_old stopped. The first call
    // gives row 3 and the second row 7, which replaces it in currentRow.
    ASSERT_TRUE(kabelDB_read_row_old(kLibrary));
    ASSERT_TRUE(kabelDB_read_row_old(kLibrary));
    EXPECT_EQ(cable.currentRow.c0_rowId, 7);
    EXPECT_EQ(cable.currentRow.c5_value, 3);
    EXPECT_TRUE(cable.currentRow.c6_flag);
    EXPECT_EQ(cable.currentRow.c14_x100, 880);
    EXPECT_EQ(cable.rowDateText, date_time_text_of_fields(1999, 12, 31, 10, 20, 30));

    ASSERT_TRUE(wireDB_read_old(8));
    ASSERT_TRUE(wireDB_read_row_old(kLibrary));
    const wireDBCacheSlot& wire = wireDBCache().currentSlot();
    EXPECT_EQ(wire.currentRow.c0_rowId, 4);
    EXPECT_EQ(wire.currentRow.c5_text, QStringLiteral("1,5"));
    EXPECT_EQ(wire.currentRow.c11_date, (symbibDateFields { 2001, 2, 3, 10, 20, 30 }));
    // Record 7 is a cable type (195), which the wire reader must refuse.
    EXPECT_FALSE(wireDB_read_old(7));
}

TEST_F(OldFormatTest, CurrencyUnitAndEngravingTexts)
{
    const QString path = doc().projectSetting.symbolDatabas_A1[kLibrary];
    EXPECT_DOUBLE_EQ(valuta_get_rate_old(path, 4), 12.5);
    // Record 6 is a unit, not a currency. A rate that cannot be read falls back to 1, so
    // multiplying by it leaves an amount unchanged; a missing file gives the same result.
    EXPECT_DOUBLE_EQ(valuta_get_rate_old(path, 6), 1);
    EXPECT_DOUBLE_EQ(valuta_get_rate_old(dir.filePath(QStringLiteral("missing")), 4), 1);
    EXPECT_EQ(enhet_get_text_old(true, path, 6), QStringLiteral("(V) Volt"));
    EXPECT_EQ(enhet_get_text_old(false, path, 6), QStringLiteral("V"));
    // Record 4 is a currency, so there is no unit text to return.
    EXPECT_EQ(enhet_get_text_old(false, path, 4), QString());

    ASSERT_TRUE(symbib_open_old_files(kLibrary));
    symbolBib_v200 h;
    ASSERT_TRUE(symbib_read_record_old(kLibrary, 9, h));
    // The function takes no argument: it decodes the group area of the record read last, so the
    // order of these calls matters.
    EXPECT_EQ(gravyr_get_old_texts(), (std::array<QString, 3> { "RED", "WHITE", "Arial" }));
    ASSERT_TRUE(symbib_read_record_old(kLibrary, 6, h));
    // The unit's group area is all zero, so all three lengths are 0 and nothing of the plate's
    // texts may remain.
    EXPECT_EQ(gravyr_get_old_texts(), (std::array<QString, 3> {}));
}

TEST_F(OldFormatTest, DamagedByteFileFailsWithoutReadingBeyondIt)
{
    // The cable type's long text claims more bytes than the file has; the colour count is huge.
    QByteArray damaged = data.bytes;
    symbolBib_v200 h;
    // Decodes from memory, before any file is open, just to learn where the cable object starts.
    ASSERT_TRUE(symbib_decode_record_old(records, 7, h));
    putI32(damaged, h.start_E1[1] + 6, 0x7fffffff); // after the type byte and the element
    write(QStringLiteral("Old.qld00"), damaged);
    ASSERT_TRUE(symbib_open_old_files(kLibrary));
    EXPECT_FALSE(kabelDB_read_old(7));

    QByteArray manyColours = data.bytes;
    // Starts from the intact bytes again, so only the colour count is wrong. It is found by
    // skipping the 6-byte head, the 4-byte text length and the 14 characters of "technical data",
    // 24 bytes in all.
    putI32(manyColours, h.start_E1[1] + 6 + 4 + 14, 0x7fffffff);
    write(QStringLiteral("Old.qld00"), manyColours);
    ASSERT_TRUE(symbib_open_old_files(kLibrary));
    EXPECT_FALSE(kabelDB_read_old(7));

    // A record file cut inside a record: that record is not there.
    write(QStringLiteral("Old.qld"), records.left(records.size() - 1));
    // The file is now 10 * 632 - 1 = 6319 bytes, which holds nine whole records, 0 to 8.
    ASSERT_TRUE(symbib_open_old_files(kLibrary));
    EXPECT_FALSE(symbib_read_record_old(kLibrary, 9, h));
    EXPECT_TRUE(symbib_read_record_old(kLibrary, 8, h));
}

// DIN rails, cable ducts and engravings of an old library load into their records with the lengths turned
// from 1/10 mm into 1/10000 mm; another kind, a missing record or a length that the stored 32
// bits cannot hold is refused, and the old files are closed again.
TEST_F(OldFormatTest, RailsDuctsAndEngravingsLoadWithTheirLengthsInTheCurrentUnit)
{
    // The number the next added record will get: 10 records are there already, so first is 10 and
    // the four below are 10 to 13.
    const qint32 first = qint32(records.size() / symbibOld_recordSize);
    add(OldRecord(210, "TS35", "Top hat rail")
            .groupAntal(1, 50)
            .groupAntal(2, 300)
            .groupAntal(6, 10)
            .at(524, 4000)
            .at(528, 350)
            .at(580, 1)
            .at(584, 7));
    add(OldRecord(216, "K40", "Duct")
            .at(4, 35)
            .at(524, 4000)
            .at(528, 600)
            .at(532, 400)
            .at(540, 3)
            .at(544, 0));
    // 3000000 * 1000 is 3000000000, above the 32-bit limit of 2147483647.
    add(OldRecord(210, "HUGE").at(524, 3000000).at(528, 350));
    add(OldRecord(194, "SIGN", "Main switch")
            .at(4, 600)
            .at(8, 200)
            .at(524, 700)
            .at(528, 300)
            .at(532, 10)
            .at(536, 1)
            .at(552, 1));
    // SetUp wrote the file before these records were added, so it has to be written again.
    doc().projectSetting.symbolDatabas_A1[kLibrary] = write(QStringLiteral("Old.qld"), records);

    symbibObjectRecord rail;
    ASSERT_TRUE(symbib_object_load_old(symbibTyp_dinRail, first, rail));
    EXPECT_EQ(rail.texts[dinRailField::name][0], QStringLiteral("TS35"));
    EXPECT_EQ(rail.texts[dinRailField::description][0], QStringLiteral("Top hat rail"));
    // Lengths are multiplied by 1000: 4000 becomes 4000000, and the 50 in group 1 becomes 50000.
    EXPECT_EQ(rail.values, (std::vector<qint32> { 4000000, 350000, 50000, 300000, 0, 0, 0, 10000, 0 }));
    EXPECT_EQ(rail.status, 1);
    // The old record number, 10, is not carried over as the id.
    EXPECT_EQ(rail.id, 0);

    symbibObjectRecord duct;
    ASSERT_TRUE(symbib_object_load_old(symbibTyp_cableDuct, first + 1, duct));
    // The 3 from offset 540 stays 3, since it is not a length and must not be scaled.
    EXPECT_EQ(duct.values, (std::vector<qint32> { 4000000, 600000, 400000, 35000, 0, 3, 0 }));

    // Engravings bring their sizes, the grid shown and the plate drawn without its outline, and,
    // from the record's text area, the plate texts.
    symbibObjectRecord sign;
    ASSERT_TRUE(symbib_object_load_old(symbibTyp_engraving, first + 3, sign));
    EXPECT_EQ(sign.values, (std::vector<qint32> { 600000, 200000, 700000, 300000, 10000, 1, 1, 0, 0, 0 }));
    EXPECT_EQ(sign.texts[engravingField::description][0], QStringLiteral("Main switch"));
    symbibObjectRecord plate;
    ASSERT_TRUE(symbib_object_load_old(symbibTyp_engraving, 9, plate));
    EXPECT_EQ(plate.texts[engravingField::name][0], QStringLiteral("PLATE"));
    EXPECT_EQ(plate.texts[engravingField::plateColour][0], QStringLiteral("RED"));
    EXPECT_EQ(plate.texts[engravingField::textColour][0], QStringLiteral("WHITE"));
    EXPECT_EQ(plate.texts[engravingField::textFont][0], QStringLiteral("Arial"));

    // One refused load: the kind asked for, the record number, and a name that SCOPED_TRACE prints
    // if the case fails.
    struct Refused {
        const char* name;
        qint32 typ;
        qint32 r;
    };
    const Refused refused[] = { { "a rail read as a duct", symbibTyp_cableDuct, first },
        { "a company read as a rail", symbibTyp_dinRail, 1 }, { "no such record", symbibTyp_dinRail, 999 },
        { "a length beyond 32 bits", symbibTyp_dinRail, first + 2 },
        { "a rail read as an engraving", symbibTyp_engraving, first },
        { "a kind without an old load", symbibTyp_unit, first } };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        symbibObjectRecord r;
        EXPECT_FALSE(symbib_object_load_old(c.typ, c.r, r));
    }
    // Checked after both successful and refused loads, so neither path may leave the library open.
    EXPECT_FALSE(symbibOldState().libraries[kLibrary].open);

    // Files the caller opened stay open.
    ASSERT_TRUE(symbib_open_old_files(kLibrary));
    EXPECT_TRUE(symbib_object_load_old(symbibTyp_dinRail, first, rail));
    EXPECT_TRUE(symbibOldState().libraries[kLibrary].open);
}
