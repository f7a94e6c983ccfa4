// Tests of what an object of another library refers to, as the import offers it along with the
// object: every kind's references in the order they are asked about, how each is named, and
// references to nothing or to an object of the wrong kind left out.
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_import_references.h"
#include "formats/library/symbib_slot_access.h"
#include "library_objects_fixture.h"
#include "model/bib_id.h"

#include <gtest/gtest.h>

namespace
{

// Library slot 3 plays the other library. A test fills it with objects, asks
// symbibImport_references about one of them and compares the whole answer as a list of strings, so
// that order, naming and omissions are checked together. The libraries and the slot access are
// program-wide, which is why the fixture sets them up and takes them away around each test.
constexpr int kSource = 3;

class SymbibImportReferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        installSymbibSlotAccess();
        makeLibrary(kSource, { { 0, 10 } });
    }
    void TearDown() override
    {
        setLibrarySlotAccess(nullptr);
        symbib_reset_state();
    }

    // newHeader supplies a description of its own, as seen in "K, K description". Here it is
    // overwritten, and an empty one makes the reference read "SEK" without a comma, where a filled
    // one gives "EUR, Euro".
    static qint32 addNamed(qint32 typ, const QString& name, const QString& description)
    {
        symbolBib_v200 h = newHeader(typ, name);
        h.beskrivning[0] = description;
        return addObject(kSource, h);
    }
    // An object with graphics variants whose first variant shows the given pictures.
    static qint32 addWithPictures(symbolBib_v200 h, std::initializer_list<qint32> pictures)
    {
        // The variant block has to name its object before that object exists. The entry count is
        // the id addObject gives next, as long as nothing is added in between.
        const qint32 id = symbibSlot(kSource).entryCount();
        // The list starts with an element that is no picture, so the search has to pick out the
        // elements of type 12, whose ref_ID names the picture.
        std::vector<symbolFil> elements { element(1, 0, 0) };
        for (qint32 p : pictures) {
            symbolFil e = element(12, 0, 0);
            e.ref_ID = p;
            elements.push_back(e);
        }
        // The block's position must be in the header before the header is added, or the object
        // would have no first variant.
        h.start_E1[1] = qint32(symbib_append_variant_block(kSource, id, 1, h, elements));
        return addObject(kSource, h);
    }
    // The page format's id sits in info_groupAntal[3]; 0 means the picture refers to none.
    static qint32 addPicture(const QString& name, qint32 pageFormat)
    {
        symbolBib_v200 h = newHeader(symbibTyp_picture, name);
        h.info_groupAntal[3] = pageFormat;
        return addObject(kSource, h);
    }
    // "id owner / object" of each reference, for comparing whole lists.
    static std::vector<QString> described(qint32 id)
    {
        std::vector<QString> out;
        for (const symbibImportReference& r : symbibImport_references(kSource, id)) {
            // The two texts go into one arg call, so a percent sign with a digit inside a name is
            // not taken for a placeholder.
            out.push_back(QStringLiteral("%1 %2 / %3").arg(r.id).arg(r.owner, r.object));
            // The kind is not part of the compared text, so it is checked here for each reference.
            EXPECT_FALSE(r.kind.isEmpty());
        }
        return out;
    }
};

} // namespace

TEST_F(SymbibImportReferencesTest, AComponentsReferencesComeInTheirOrderAndTheWrongKindIsLeftOut)
{
    const qint32 maker = addCompany(kSource, "Maker");
    const qint32 supplier = addCompany(kSource, "Seller");
    const qint32 group = addNamed(symbibTyp_componentGroup, "Relays", "");
    const qint32 currency = addNamed(symbibTyp_currency, "EUR", "Euro");
    const qint32 symbol = addWithPictures(newHeader(140, "K"), {});
    const qint32 layout = addNamed(symbibTyp_layoutSymbol, "K-L", "Relay layout");
    komponentRecord k;
    k.orderNumber = "K-1";
    k.maker = maker;
    k.supplier = supplier;
    k.group = group;
    k.symbol = symbol;
    k.layoutSymbol = layout;
    k.currency = currency;
    // Id 0 saves a new object and returns its id. The later save passes that id, overwrites the
    // same object and gets the id back.
    const qint32 component = komponent_spara(kSource, 0, k, false, true, fixedNow());
    ASSERT_GT(component, 0);
    // The order is that of the questions and not of the ids: the currency was added before both
    // symbols but comes last. The owner shown is the component's order number.
    EXPECT_EQ(described(component),
        (std::vector<QString> { QStringLiteral("%1 K-1 / Maker").arg(maker),
            QStringLiteral("%1 K-1 / Seller").arg(supplier), QStringLiteral("%1 K-1 / Relays").arg(group),
            QStringLiteral("%1 K-1 / K, K description").arg(symbol),
            QStringLiteral("%1 K-1 / K-L, Relay layout").arg(layout),
            QStringLiteral("%1 K-1 / EUR, Euro").arg(currency) }));

    // A maker reference to a currency and a symbol reference to a layout symbol name nothing.
    k.maker = currency;
    k.symbol = layout;
    // A zero is no reference, so after this the list can be empty only if the two references of
    // the wrong kind are dropped.
    k.supplier = k.group = k.layoutSymbol = k.currency = 0;
    ASSERT_EQ(komponent_spara(kSource, component, k, false, true, fixedNow()), component);
    EXPECT_TRUE(described(component).empty());
}

TEST_F(SymbibImportReferencesTest, ACableTypeAsksAboutItsCompaniesCurrencyAndTheThreeUnitsOfEachRow)
{
    const qint32 maker = addCompany(kSource, "Maker");
    const qint32 currency = addNamed(symbibTyp_currency, "SEK", "");
    const qint32 mm2 = addUnit(kSource, "mm2", "");
    const qint32 m = addUnit(kSource, "m", "metre");
    const qint32 mm = addUnit(kSource, "mm", "");
    symbibObjectExtras x;
    // The last argument is the row's first unit and the other two are set below. Three different
    // units show that each field is asked about, in the order c4, c9, c15.
    cableRowRecord row = cableRow(1, 3, true, false, 150, mm2);
    row.c9_unit = m;
    row.c15_unit = mm;
    x.cableRows = { row };
    const qint32 cable = addTypeObject(kSource, symbibTyp_cableType, "EKK", maker, 0, currency, x);
    ASSERT_GT(cable, 0);
    EXPECT_EQ(described(cable),
        (std::vector<QString> { QStringLiteral("%1 EKK / Maker").arg(maker),
            QStringLiteral("%1 EKK / SEK").arg(currency), QStringLiteral("%1 EKK / mm2").arg(mm2),
            QStringLiteral("%1 EKK / m, metre").arg(m), QStringLiteral("%1 EKK / mm").arg(mm) }));
}

TEST_F(SymbibImportReferencesTest, PicturesAreFoundInsideGraphicsAndADrawingHeadBringsItsTemplates)
{
    const qint32 a4 = addNamed(symbibTyp_pageFormat, "A4", "210 x 297");
    const qint32 a3 = addNamed(symbibTyp_pageFormat, "A3", "");
    const qint32 logo = addPicture("LOGO", a4);
    const qint32 stamp = addPicture("STAMP", 0);
    EXPECT_EQ(described(logo), (std::vector<QString> { QStringLiteral("%1 LOGO / A4, 210 x 297").arg(a4) }));

    const qint32 symbol = addWithPictures(newHeader(140, "M"), { logo, a4 /* no picture */ });
    // The page format of LOGO is not listed here, though LOGO itself refers to A4: the search does
    // not go on from a picture it finds.
    EXPECT_EQ(described(symbol), (std::vector<QString> { QStringLiteral("%1 M / LOGO").arg(logo) }));

    symbolBib_v200 templateHead = newHeader(symbibTyp_drawingHeader, "T");
    templateHead.info_symID = 9; // serves other heads as their template
    templateHead.info_ioPunkter2 = a3;
    const qint32 templateId = addWithPictures(templateHead, { stamp });
    symbolBib_v200 head = newHeader(symbibTyp_drawingHeader, "H");
    head.info_symID = 1;
    // The field held a plain page format id in the template; here it holds a composed id that
    // names a template. The expected list has the plain templateId, so the added part must be
    // taken off again.
    head.info_ioPunkter2 = bibID_make(2, templateId);
    const qint32 headId = addWithPictures(head, { logo });
    // The template comes first, followed by its own page format and picture with T as their owner,
    // and only then the picture of H. A template has to be in the target before a head that is
    // drawn on it.
    EXPECT_EQ(described(headId),
        (std::vector<QString> { QStringLiteral("%1 H / T, T description").arg(templateId),
            QStringLiteral("%1 T / A3").arg(a3), QStringLiteral("%1 T / STAMP").arg(stamp),
            QStringLiteral("%1 H / LOGO").arg(logo) }));
}
