// Lookups of library objects by reference: neutral answers for anything that is not the object
// asked for, and the component's reference names.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_type_caches.h"
#include "library_objects_fixture.h"
#include "model/bib_id.h"

#include <gtest/gtest.h>

namespace
{

// Slot 0 is left for the cases without a slot: a bare id then finds nothing, while a full
// reference from ref() brings its own slot along.
constexpr int kSlot = 2;

// The library slots, the type caches and the component's names are shared by the whole process, so
// each test starts from a reset state and a fresh library in kSlot, and clears the caches and the
// state again afterwards.
class LookupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        symbib_reset_caches();
        // componentRefs() hands out one shared object; without this assignment a name resolved by
        // an earlier test could satisfy a check here.
        componentRefs() = ComponentRefs {};
        makeLibrary(kSlot);
    }
    void TearDown() override
    {
        symbib_reset_caches();
        symbib_reset_state();
    }

    // Packs slot and id into one number, the form in which lookups can be called with slot 0.
    static qint32 ref(qint32 id) { return bibID_make(kSlot, id); }
};

} // namespace

TEST_F(LookupsTest, CurrencyRatesAndUnitTexts)
{
    // The rate is the last argument divided by the one before it: 10 / 8 = 1.25.
    const qint32 eur = addCurrency(kSlot, QStringLiteral("EUR"), 8, 10);
    // A divisor of 0 must not reach the division; the lookup answers 1 instead.
    const qint32 odd = addCurrency(kSlot, QStringLiteral("XXX"), 0, 10);
    const qint32 volt = addUnit(kSlot, QStringLiteral("V"), QStringLiteral("Volt"));
    const qint32 bare = addUnit(kSlot, QStringLiteral("m"), QString());
    struct RateCase {
        const char* name;
        int slot;
        qint32 id;
        double rate;
    };
    // Every failed lookup yields a rate of 1, which leaves an amount multiplied by it unchanged.
    const RateCase rates[] = {
        { "currency", kSlot, eur, 1.25 },
        { "unit is no currency", kSlot, volt, 1 },
        { "no slot", 0, eur, 1 },
        { "id 0", kSlot, 0, 1 },
        { "beyond the index", kSlot, 999, 1 },
        { "factor without divisor", kSlot, odd, 1 },
    };
    for (const RateCase& c : rates) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(valuta_get_rate(c.slot, c.id), c.rate);
    }
    EXPECT_DOUBLE_EQ(valuta_get_rate_by_ID(ref(eur)), 1.25);

    // With true the text is the name in brackets followed by the description; with false it is the
    // name alone.
    EXPECT_EQ(enhet_get_text(true, kSlot, volt), QStringLiteral("(V) Volt"));
    EXPECT_EQ(enhet_get_text(false, 0, ref(volt)), QStringLiteral("V"));
    // An empty description still leaves the brackets and the separating space, so the trailing
    // blank is part of the expected text.
    EXPECT_EQ(enhet_get_text(true, 0, ref(bare)), QStringLiteral("(m) "));
    EXPECT_EQ(enhet_get_text(true, kSlot, eur), QString());
}

TEST_F(LookupsTest, LibraryDefaults)
{
    // Nothing has been set as default yet: the unit name is then empty, while the currency name
    // becomes a question mark.
    EXPECT_EQ(symbib_get_default_enhet_name(kSlot), QString());
    symbib_read_default_valuta(kSlot);
    EXPECT_EQ(componentRefs().defaultValuta_namn, QStringLiteral("?"));

    const qint32 sek = addCurrency(kSlot, QStringLiteral("SEK"), 1, 1);
    const qint32 mm = addUnit(kSlot, QStringLiteral("mm"), QStringLiteral("millimetre"));
    const qint32 kg = addUnit(kSlot, QStringLiteral("kg"), QStringLiteral("kilogram"));
    // Entry 0 holds the library's defaults as bare ids: position 1 the currency, 2 the first unit,
    // 4 the second unit. The reference is taken after the last object is added, so no later add
    // can move the entry while it is in use.
    auto& defaults = symbibSlot(kSlot).index[0].start_E1;
    defaults[1] = sek;
    defaults[2] = mm;
    defaults[4] = kg;
    EXPECT_EQ(symbib_get_default_enhet_name(kSlot), QStringLiteral("mm"));
    EXPECT_EQ(symbib_get_default_enhet2_name(kSlot), QStringLiteral("kg"));
    // The same currency has two text forms: this call puts the name in brackets, while
    // symbib_read_default_valuta stores name and description joined by a comma.
    EXPECT_EQ(symbib_get_default_valuta_text(true, kSlot), QStringLiteral("(SEK) SEK description"));
    symbib_read_default_valuta(kSlot);
    EXPECT_EQ(componentRefs().defaultValuta_text, QStringLiteral("SEK, SEK description"));
    defaults[2] = sek; // a currency named as the default unit
    EXPECT_EQ(symbib_get_default_enhet_name(kSlot), QString());
}

TEST_F(LookupsTest, ComponentReferencesResolveByType)
{
    const qint32 maker = addCompany(kSlot, QStringLiteral("Maker AB"));
    const qint32 group = addObject(kSlot, newHeader(193, QStringLiteral("RELAYS")));
    const qint32 eur = addCurrency(kSlot, QStringLiteral("EUR"), 100, 1150);
    const qint32 symbol = addSymbol(kSlot, newHeader(142, QStringLiteral("X1")), 1);
    const qint32 layout = addObject(kSlot, newHeader(200, QStringLiteral("BOX")));
    symbolBib_v200 h = newHeader(191, QStringLiteral("K-100"));
    // The component's references are bare ids that count within its own slot; the header fields
    // are reused for them, so each assignment decides which name is resolved below.
    h.info_symID = maker;
    h.info_connections = group; // a supplier reference to something that is no company
    h.info_ioPunkter2 = group;
    h.info_groups = symbol;
    h.info_editable = eur;
    h.info_groupAntal[7] = layout;
    symbibObjectExtras x;
    x.texts.komponentText_partNummer = QStringLiteral("P-100");
    const qint32 component = addObject(kSlot, h, x);

    // One call returns the component's header and, as a side effect, fills componentRefs() with
    // the names of the objects it refers to.
    const symbolBib_v200 back = komponent_get_refs(0, ref(component));
    EXPECT_EQ(back.typ, 191);
    const ComponentRefs& r = componentRefs();
    EXPECT_EQ(r.komponentRef_gruppNamn, QStringLiteral("RELAYS"));
    EXPECT_EQ(r.komponentRef_tillverkare[0], QStringLiteral("Maker AB"));
    // The id is valid but leads to an object of type 193, so the name stays empty instead of
    // showing the group's name as a supplier.
    EXPECT_EQ(r.komponentRef_leverantor[0], QString());
    EXPECT_EQ(r.komponentRef_symbolNamn, QStringLiteral("X1"));
    EXPECT_EQ(r.komponentRef_layoutSymbolNamn, QStringLiteral("BOX"));
    EXPECT_EQ(r.komponentRef_valutaText, QStringLiteral("EUR, EUR description"));
    EXPECT_EQ(r.defaultValuta_namn, QStringLiteral("?"));
    // The company read on the way does not wipe the component's own texts.
    EXPECT_EQ(symbibState().texts.komponentText_partNummer, QStringLiteral("P-100"));

    // The two getters answer in different forms: the layout symbol comes back as a full reference
    // with its slot, the symbol as the bare id stored in the component.
    EXPECT_EQ(komponent_get_layoutSymbol_ID(ref(component)), ref(layout));
    EXPECT_EQ(komponent_get_symbol_ref(ref(component)), symbol);
    // Objects that exist but are no component give 0, both as the type and as the id.
    EXPECT_EQ(komponent_get_refs(kSlot, group).typ, 0);
    EXPECT_EQ(komponent_get_layoutSymbol_ID(ref(group)), 0);
    EXPECT_EQ(komponent_get_symbol_ref(ref(layout)), 0);
}

TEST_F(LookupsTest, RowFindersMatchTheirKeysAndKeepTheCurrentSlot)
{
    const qint32 supplier = addCompany(kSlot, QStringLiteral("Supplier AB"));
    symbibObjectExtras cable;
    // The first argument is the row id that the finder returns, the others are its keys. The two
    // rows differ only in the second flag, so telling 7 from 3 proves that this flag takes part in
    // the match.
    cable.cableRows = { cableRow(3, 3, true, false, 150, 9), cableRow(7, 3, true, true, 150, 9) };
    const qint32 cableId = addTypeObject(kSlot, 195, QStringLiteral("EKK"), 0, supplier, 0, cable, true);
    symbibObjectExtras wire;
    wire.wireRows = { wireRow(4, 150, 9), wireRow(8, 250, 9) };
    const qint32 wireId = addTypeObject(kSlot, 197, QStringLiteral("RK"), 0, supplier, 0, wire);

    // An arbitrary mark: the finders work through the shared cache and must leave its current slot
    // as they found it.
    kabelDBCache().current = 5;
    EXPECT_EQ(kabelDB_find_row(ref(cableId), 3, true, true, 150, 9), 7);
    EXPECT_EQ(kabelDB_find_row(ref(cableId), 3, true, false, 150, 9), 3);
    EXPECT_EQ(kabelDB_find_row(ref(cableId), 3, false, false, 150, 9), 0);
    // A wire type asked for as a cable finds no row, although the reference itself is valid.
    EXPECT_EQ(kabelDB_find_row(ref(wireId), 3, true, true, 150, 9), 0);
    EXPECT_EQ(kabelDBCache().current, 5);

    EXPECT_EQ(wireDB_find_row(kSlot, wireId, 250, 9), 8);
    EXPECT_EQ(wireDB_find_row(kSlot, wireId, 250, 8), 0);
    // This test never sets the wire cache's current slot, so the lookups must leave it at 1.
    EXPECT_EQ(wireDBCache().current, 1);
}

// A type's rows are found by their keys alone: a cable or wire type that names no supplier (a
// common case) still resolves the row a project refers to.
TEST_F(LookupsTest, RowFindersFindRowsOfTypesWithoutSupplier)
{
    const qint32 supplier = addCompany(kSlot, QStringLiteral("Supplier AB"));
    symbibObjectExtras cable;
    cable.cableRows = { cableRow(3, 3, true, false, 150, 9), cableRow(7, 3, true, true, 150, 9) };
    symbibObjectExtras wire;
    wire.wireRows = { wireRow(4, 150, 9), wireRow(8, 250, 9) };
    // The same rows are looked up once with a supplier and once with reference 0, and both passes
    // must give the same answers.
    for (const qint32 supplierRef : { supplier, qint32(0) }) {
        SCOPED_TRACE(supplierRef);
        // Both passes add to the same library, so the supplier's id goes into the type name to
        // keep the names apart, for example EKK0 in the second pass.
        const QString suffix = QString::number(supplierRef);
        const qint32 cableId
            = addTypeObject(kSlot, 195, QStringLiteral("EKK") + suffix, 0, supplierRef, 0, cable, true);
        const qint32 wireId
            = addTypeObject(kSlot, 197, QStringLiteral("RK") + suffix, 0, supplierRef, 0, wire);
        EXPECT_EQ(kabelDB_find_row(ref(cableId), 3, true, true, 150, 9), 7);
        EXPECT_EQ(kabelDB_find_row(ref(cableId), 3, false, false, 150, 9), 0);
        EXPECT_EQ(wireDB_find_row(kSlot, wireId, 250, 9), 8);
        EXPECT_EQ(wireDB_find_row(kSlot, wireId, 250, 8), 0);
    }
    // A type without rows finds none.
    const qint32 empty = addTypeObject(kSlot, 197, QStringLiteral("EMPTY"), 0, 0, 0, {});
    EXPECT_EQ(wireDB_find_row(kSlot, empty, 250, 9), 0);
}

TEST_F(LookupsTest, EngravingTextLinesAndVariants)
{
    symbolBib_v200 h = newHeader(194, QStringLiteral("PLATE"));
    // The variant block is written before its object exists, yet it needs the object's id. The
    // next free id is therefore predicted from the entry count, and the assertion after the add
    // confirms it.
    const qint32 id = symbibSlot(kSlot).entryCount();
    // Three elements of type 146 lie between two of type 1, and only the former count as text
    // lines, hence 3 below.
    h.start_E1[1] = qint32(symbib_append_variant_block(kSlot, id, 1, h,
        { element(146, 0, 0, QStringLiteral("A")), element(1, 0, 0), element(146, 0, 5, QStringLiteral("B")),
            element(1, 5, 5), element(146, 0, 10, QStringLiteral("C")) }));
    ASSERT_EQ(addObject(kSlot, h), id);
    const qint32 symbol = addSymbol(kSlot, newHeader(140, QStringLiteral("S")), 2);

    EXPECT_EQ(gravyr_count_textLines(ref(id)), 3);
    // An object that is no engraving gives -1, which callers can tell from an engraving with 0
    // lines.
    EXPECT_EQ(gravyr_count_textLines(ref(symbol)), -1);
    // The symbol was added with two variants, so 2 is the last one present.
    EXPECT_TRUE(symbib_has_variant(ref(symbol), 2));
    EXPECT_FALSE(symbib_has_variant(ref(symbol), 3));
    EXPECT_FALSE(symbib_has_variant(ref(999), 1));
    // Variant 1 of the engraving pointing at the symbol's graphics: not its own block.
    symbibSlot(kSlot).index[size_t(id)].start_E1[1] = symbibSlot(kSlot).index[size_t(symbol)].start_E1[1];
    EXPECT_EQ(gravyr_count_textLines(ref(id)), -1);
}
