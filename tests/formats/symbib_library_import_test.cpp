// Importing objects of another library into the edited one: objects arrive with their
// references pointed at the edited library's objects of the same name, an object of which no
// graphics variant reads leaves nothing behind and is not met again, and an older source is
// upgraded in a copy while its own files stay as they were.
#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_layout_symbols.h"
#include "formats/library/symbib_library_import.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_picture_objects.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_slot_access.h"
#include "library_objects_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "old_library_fixture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Slot 1 is the edited library and this slot the one imported from. A test fills the source, hands
// a list of ids to symbibImport_run and then looks up what arrived in slot 1 by kind and name,
// because an object gets a new id there. The run shortens the list it is given: copied and
// unreadable objects leave it, and an object that cannot be placed yet stays. Libraries, slot
// access and copy buffer are program-wide, so the fixture resets them around each test.
constexpr int kSource = symbibImport_sourceSlot;

class SymbibLibraryImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        installSymbibSlotAccess();
        clear_copyTarget();
        makeLibrary(1, { { 0, 10 } });
        makeLibrary(kSource, { { 0, 10 } });
    }
    void TearDown() override
    {
        clear_copyTarget();
        setLibrarySlotAccess(nullptr);
        symbib_reset_state();
    }
    // The maker also serves as supplier, so one company shows whether both references are pointed
    // anew. Description and price are plain data that must come through unchanged.
    static qint32 addComponent(int slot, qint32 maker, qint32 currency, qint32 group)
    {
        komponentRecord r;
        r.orderNumber = QStringLiteral("K-1");
        r.description[0] = QStringLiteral("Contactor");
        r.maker = maker;
        r.supplier = maker;
        r.currency = currency;
        r.group = group;
        r.price = 1250;
        return komponent_spara(slot, 0, r, false, true, fixedNow());
    }
    // Goes through the regular save, which gives the object a readable variant that a test can
    // then damage.
    static qint32 addLayoutSymbol(int slot, const QString& name)
    {
        layoutSymHeader header;
        header.name = name;
        header.xSize = header.ySize = 100000;
        return layoutSym_spara(slot, 0, 0, header, true, fixedNow());
    }
    // The first object of that kind and name in slot 1; 0 when none.
    static qint32 findInTarget(qint32 typ, const QString& name)
    {
        // Entries 0 and 1 are left out of the search. The name must match in case too, which is
        // stricter than the import, where "maker" counts as "Maker".
        for (int i = 2; i < symbibSlot(1).entryCount(); ++i)
            if (symbib_get_index_typ(1, i) == typ && symbib_get_symbolBib(1, i).symbolNamn == name)
                return i;
        return 0;
    }
    // Counting shows a second copy of the same name, which findInTarget would hide by stopping at
    // the first.
    static int countOfTyp(int slot, qint32 typ)
    {
        int n = 0;
        for (int i = 2; i < symbibSlot(slot).entryCount(); ++i)
            n += symbib_get_index_typ(slot, i) == typ;
        return n;
    }
};

} // namespace

TEST_F(SymbibLibraryImportTest, AComponentArrivesWithItsReferencesPointedAtTheTargetsObjects)
{
    // The target already has the maker (under another number) but not the currency or group.
    addUnit(1, QStringLiteral("mm"), QStringLiteral("millimetre"));
    const qint32 targetMaker = addCompany(1, QStringLiteral("Maker"));
    // The two units push the numbers apart: the maker is the second object added to the target but
    // the fourth added here. A reference copied without translation would point at the wrong
    // entry.
    addUnit(kSource, QStringLiteral("m"), QStringLiteral("metre"));
    addUnit(kSource, QStringLiteral("m2"), QStringLiteral("square metre"));
    const qint32 currency = addCurrency(kSource, QStringLiteral("EUR"), 1, 1);
    const qint32 maker = addCompany(kSource, QStringLiteral("maker"));
    symbolBib_v200 groupHeader = newHeader(symbibTyp_componentGroup, QStringLiteral("Relays"));
    const qint32 group = addObject(kSource, groupHeader);
    const qint32 component = addComponent(kSource, maker, currency, group);
    ASSERT_GT(component, 0);

    // The names differ only in the case of the first letter and still count as the same company.
    EXPECT_TRUE(symbibImport_exists_in_target(kSource, maker));
    EXPECT_FALSE(symbibImport_exists_in_target(kSource, currency));
    EXPECT_FALSE(symbibImport_exists_in_target(kSource, component));

    // What the user copied before stays in the copy buffer.
    ASSERT_EQ(symbib_object_copy(1, symbibTyp_company, targetMaker), 0);
    // A copy by value; a reference to the live buffer would be compared with itself after the run
    // and prove nothing.
    const std::vector<copyRecord_Memory> copiedBefore = copyBufferA();

    // The component is listed first: the objects it refers to are still copied before it.
    std::vector<qint32> list { component, group, currency };
    const symbibImportResult result = symbibImport_run(kSource, list, fixedNow());
    EXPECT_EQ(copyBufferA(), copiedBefore);
    // The maker is not in the list and is not counted: the target's own one is used.
    EXPECT_EQ(result.copied, 3);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(result.unreadable.empty());

    const qint32 copied = findInTarget(symbibTyp_component, QStringLiteral("K-1"));
    komponentRecord r;
    ASSERT_TRUE(komponent_load(1, copied, r));
    // Maker and supplier lead to the company the target had before the run, while currency and
    // group lead to objects that the same run copied.
    EXPECT_EQ(r.maker, targetMaker);
    EXPECT_EQ(r.supplier, targetMaker);
    EXPECT_EQ(r.currency, valuta_find_by_name(1, QStringLiteral("EUR")));
    EXPECT_EQ(r.group, finnsSymbibObjekt(QStringLiteral("Relays"), 1, symbibTyp_componentGroup, 0));
    // If the lookups above found nothing and the references were unset, 0 would equal 0 and the
    // comparisons would pass; these two checks rule that out.
    EXPECT_GT(r.currency, 0);
    EXPECT_GT(r.group, 0);
    EXPECT_EQ(r.description[0], QStringLiteral("Contactor"));
    EXPECT_EQ(r.price, 1250);
    // Now in the target, the component is no longer offered.
    EXPECT_TRUE(symbibImport_exists_in_target(kSource, component));
}

// A missing maker does not hold the component back. It is copied and the reference is set to 0,
// because the source's id would mean some other entry, or none, in the target.
TEST_F(SymbibLibraryImportTest, AReferenceTheTargetLacksBecomesNone)
{
    const qint32 maker = addCompany(kSource, QStringLiteral("Elsewhere"));
    const qint32 component = addComponent(kSource, maker, 0, 0);
    // A maker the target lacks: the component is always importable.
    EXPECT_FALSE(symbibImport_exists_in_target(kSource, component));
    // Only the component is listed, and the run does not fetch the maker by itself.
    std::vector<qint32> list { component };
    EXPECT_EQ(symbibImport_run(kSource, list, fixedNow()).copied, 1);
    komponentRecord r;
    ASSERT_TRUE(komponent_load(1, findInTarget(symbibTyp_component, QStringLiteral("K-1")), r));
    EXPECT_EQ(r.maker, 0);
}

// A picture arrives with its picture file's bytes, under its own name.
TEST_F(SymbibLibraryImportTest, APictureArrivesWithItsPicture)
{
    QTemporaryDir dir;
    // The temporary folder and the project's library list are program-wide settings, so both are
    // kept here and put back at the end for the tests that follow.
    const QString tempBefore = programSettings().tempFolder;
    programSettings().tempFolder = dir.path() + QLatin1Char('/');
    // The other library is opened from its file; the project lists another library, or none.
    symbibSlot(kSource).slotFileName = dir.filePath(QStringLiteral("other.qld"));
    symbibSlot(1).slotFileName = dir.filePath(QStringLiteral("edited.qld"));
    const auto listedBefore = doc().projectSetting.symbolDatabas_A1;
    // A search that went by the project's list would look for the picture file of listed.qld,
    // where none was saved, instead of that of other.qld.
    doc().projectSetting.symbolDatabas_A1[size_t(kSource)] = QStringLiteral("listed.qld");
    // The sides differ, so the size check at the end would also notice swapped dimensions.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(image.save(png));
    bitmapRecord picture;
    picture.name = QStringLiteral("LOGO");
    picture.file = png;
    int error = 0;
    // Id 0 saves a new picture. The error number goes into the failure message below, since the id
    // alone does not tell why a save failed.
    const qint32 id = bitmap_spara(kSource, 0, picture, false, fixedNow(), error);
    ASSERT_GT(id, 0) << error;
    std::vector<qint32> list { id };
    EXPECT_EQ(symbibImport_run(kSource, list, fixedNow()).copied, 1);
    const qint32 arrived = findInTarget(symbibTyp_picture, QStringLiteral("LOGO"));
    ASSERT_GT(arrived, 0);
    bitmapRecord back;
    ASSERT_TRUE(bitmap_load(1, arrived, back));
    // QImage gives an empty size for a file it cannot load, so this check covers both a missing
    // picture file and a wrong one.
    EXPECT_EQ(QImage(back.file).size(), image.size());
    programSettings().tempFolder = tempBefore;
    doc().projectSetting.symbolDatabas_A1 = listedBefore;
}

// One damaged object must not spoil the run: it is reported as unreadable, taken off the list and
// leaves no half-made entry, while the next one is copied as usual.
TEST_F(SymbibLibraryImportTest, AnObjectWithNoReadableVariantLeavesNothingAndIsNotCopiedTwice)
{
    const qint32 good = addLayoutSymbol(kSource, QStringLiteral("Good"));
    const qint32 bad = addLayoutSymbol(kSource, QStringLiteral("Bad"));
    // Makes sure the variant was readable before the damage, so that the empty result below comes
    // from the moved position alone.
    ASSERT_FALSE(layoutSym_variants(kSource, bad).empty());
    // The index of "Bad" points its only variant one byte off its block.
    symbibSlot(kSource).index[size_t(bad)].start_E1[1] += 1;
    ASSERT_TRUE(layoutSym_variants(kSource, bad).empty());

    // The damaged object comes first, so the good one is reached only if the run carries on after
    // a failure.
    std::vector<qint32> list { bad, good };
    const symbibImportResult first = symbibImport_run(kSource, list, fixedNow());
    EXPECT_EQ(first.copied, 1);
    EXPECT_EQ(first.unreadable, std::vector<qint32> { bad });
    // The unreadable object leaves the list as well; if it stayed, a later run with the same list
    // would meet it again.
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(findInTarget(symbibTyp_layoutSymbol, QStringLiteral("Bad")), 0);
    const qint32 copied = findInTarget(symbibTyp_layoutSymbol, QStringLiteral("Good"));
    // The variants are compared as a whole between the two libraries, so a lost or changed element
    // shows.
    EXPECT_EQ(layoutSym_variants(1, copied), layoutSym_variants(kSource, good));

    // A second run, even given the object again, adds nothing.
    std::vector<qint32> again { bad };
    EXPECT_EQ(symbibImport_run(kSource, again, fixedNow()).copied, 0);
    // Only "Good" is there: neither run left an entry for "Bad".
    EXPECT_EQ(countOfTyp(1, symbibTyp_layoutSymbol), 1);
}

// Symbols and drawing headers arrive with every variant; a picture in their graphics is pointed
// at the target's picture of that name (none when the target has none), and a drawing header at
// the target's page format of that name; a header whose page format the target lacks stays in
// the list.
TEST_F(SymbibLibraryImportTest, SymbolsAndDrawingHeadersArriveWithTheirGraphicsPointedAtTheTargets)
{
    const qint32 targetFormat = addObject(1, newHeader(symbibTyp_pageFormat, QStringLiteral("A3")));
    // The unit takes up a number, so the picture is the third object added here but the first in
    // the source. A ref_ID copied as it is would lead to the wrong entry.
    addObject(1, newHeader(symbibTyp_unit, QStringLiteral("mm")));
    const qint32 targetPicture = addPictureObject(1, QImage(2, 2, QImage::Format_RGB32));
    // The two images differ in size: the source's picture is not in the list, and its content
    // plays no part in finding the target's one.
    const qint32 sourcePicture = addPictureObject(kSource, QImage(3, 3, QImage::Format_RGB32));
    const qint32 sourceFormat = addObject(kSource, newHeader(symbibTyp_pageFormat, QStringLiteral("A3")));
    const qint32 otherFormat = addObject(kSource, newHeader(symbibTyp_pageFormat, QStringLiteral("B5")));
    // The source's picture id in this element is what the import has to replace, while the text
    // element beside it must stay as it is.
    symbolFil picture = element(12, 10, 20);
    picture.ref_ID = sourcePicture;
    symbolBib_v200 symbolHeader = newHeader(140, QStringLiteral("K"));
    // The blocks are written before the symbol is added and must carry its id, so the id is taken
    // from the entry count; the assertion after addObject confirms it.
    const qint32 symbol = symbibSlot(kSource).entryCount();
    symbolHeader.start_E1[1] = qint32(symbib_append_variant_block(
        kSource, symbol, 1, symbolHeader, { element(133, -100, 0, QStringLiteral("-K")), picture }));
    // Variant 2 is left out on purpose. The copy must keep the numbers 1 and 3, since closing the
    // gap would turn variant 3 into variant 2.
    symbolHeader.start_E1[3]
        = qint32(symbib_append_variant_block(kSource, symbol, 3, symbolHeader, { element(1, 5, 5) }));
    ASSERT_EQ(addObject(kSource, symbolHeader), symbol);
    // Builds a header with one variant. The page format argument may also be a template reference,
    // as both share info_ioPunkter2. The result is 0 if the object did not get the id written into
    // its block.
    auto addHead = [&](const QString& name, qint32 pageFormat) {
        symbolBib_v200 h = newHeader(symbibTyp_drawingHeader, name);
        h.info_symID = 1;
        h.info_ioPunkter2 = pageFormat;
        const qint32 id = symbibSlot(kSource).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(kSource, id, 1, h, { element(800, 1, 2, QStringLiteral("T")) }));
        return addObject(kSource, h) == id ? id : 0;
    };
    const qint32 head = addHead(QStringLiteral("HEAD"), sourceFormat);
    const qint32 lost = addHead(QStringLiteral("LOST"), otherFormat);
    // Adding kDrawingTemplateReference marks the number as a header that serves as template, so it
    // is not taken for a page format.
    const qint32 onTemplate = addHead(QStringLiteral("ON HEAD"), kDrawingTemplateReference + head);

    QString type, name, description;
    ASSERT_TRUE(symbibImport_entry_texts(kSource, symbol, type, name, description));
    EXPECT_EQ(name, QStringLiteral("K"));
    EXPECT_FALSE(symbibImport_exists_in_target(kSource, symbol));
    EXPECT_FALSE(symbibImport_exists_in_target(kSource, head));

    // A template comes before the headers drawn on it, as the questions put it into the list.
    std::vector<qint32> list { symbol, lost, head, onTemplate };
    const symbibImportResult result = symbibImport_run(kSource, list, fixedNow());
    EXPECT_EQ(result.copied, 3);
    // The target has no B5, so LOST stays in the list, unlike a component whose missing maker just
    // becomes 0. It stands before the two other headers, which shows that one waiting object does
    // not stop those behind it.
    EXPECT_EQ(list, std::vector<qint32> { lost });

    const qint32 copiedSymbol = findInTarget(140, QStringLiteral("K"));
    ASSERT_GT(copiedSymbol, 0);
    EXPECT_TRUE(symbibImport_exists_in_target(kSource, symbol));
    // The creation date is that of the source's header: importing does not make it a new symbol.
    EXPECT_EQ(symbib_get_symbolBib(1, copiedSymbol).created, symbolHeader.created);
    std::vector<symbolFil> elements;
    ASSERT_TRUE(symbib_read_variant(1, copiedSymbol, 1, elements));
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].text, QStringLiteral("-K"));
    // The reference now holds the target's picture id, not the source's.
    EXPECT_EQ(elements[1].ref_ID, targetPicture);
    // The gap is kept: variant 2 reads as missing and variant 3 is found under its own number.
    EXPECT_FALSE(symbib_read_variant(1, copiedSymbol, 2, elements));
    ASSERT_TRUE(symbib_read_variant(1, copiedSymbol, 3, elements));
    EXPECT_EQ(elements.size(), 1u);

    const qint32 copiedHead = findInTarget(symbibTyp_drawingHeader, QStringLiteral("HEAD"));
    ASSERT_GT(copiedHead, 0);
    EXPECT_EQ(symbib_get_symbolBib(1, copiedHead).info_ioPunkter2, targetFormat);
    ASSERT_TRUE(symbib_read_variant(1, copiedHead, 1, elements));
    EXPECT_EQ(elements.size(), 1u);
    const qint32 copiedOnTemplate = findInTarget(symbibTyp_drawingHeader, QStringLiteral("ON HEAD"));
    ASSERT_GT(copiedOnTemplate, 0);
    // The reference is put together again from the id of the copied HEAD. That id exists only once
    // HEAD has been copied, which is why a template must come before the headers drawn on it.
    EXPECT_EQ(symbib_get_symbolBib(1, copiedOnTemplate).info_ioPunkter2, kDrawingTemplateReference + copiedHead);
    EXPECT_EQ(findInTarget(symbibTyp_drawingHeader, QStringLiteral("LOST")), 0);
}

TEST_F(SymbibLibraryImportTest, AnOlderSourceIsUpgradedInACopyAndLeftByteForByte)
{
    // The library's files and the working copy get separate folders, so anything written beside
    // the source can be noticed.
    QTemporaryDir dir;
    QTemporaryDir temp;
    const symbibOldVersion version { 1, 2, 10 };
    const QString path = dir.filePath(QStringLiteral("Old.qld"));
    const QByteArray records = recordFile(version);
    const QByteArray bytes = byteFile(version);
    // An old library is a pair of files: the records under the library's name and the byte data
    // under that name with "00" added.
    for (const auto& [file, content] : { std::pair { path, records }, std::pair { path + "00", bytes } }) {
        // The file object ends with each pass and closes the file, so both are complete before the
        // library is opened.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
    }
    QString versionText;
    EXPECT_EQ(symbibImport_open_source(path, temp.path(), kSource, versionText), symbibImportOpen::upgraded);
    // The slot is filled and ready for an import, although the upgrade was made in the copy.
    EXPECT_EQ(symbibSlot(kSource).entryCount(), 4);
    // The same pair is read back and compared in full, because an upgrade in place would change
    // these bytes.
    for (const auto& [file, content] : { std::pair { path, records }, std::pair { path + "00", bytes } }) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), content) << file.toStdString();
    }
    // Still just the two files: no backup or converted file was put beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(SymbibLibraryImportTest, FilesThatAreNoLibraryAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Not.qld"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("no library") > 0);
    // QFile buffers what is written, so the text must be flushed by closing before the import
    // reads the file.
    f.close();
    QString versionText;
    EXPECT_EQ(symbibImport_open_source(path, dir.path(), kSource, versionText), symbibImportOpen::notLibrary);
}

// A cable row and a wire row each refer to three units, in fields of different names. All six must
// be translated by name, and a unit that the target lacks must become 0.
TEST_F(SymbibLibraryImportTest, EveryUnitOfACableOrWireTypeRowPointsAtTheTargetsUnit)
{
    // The target holds the units under other numbers than the source, and lacks one of them.
    const qint32 mm2 = addUnit(1, QStringLiteral("mm2"), QStringLiteral("square millimetre"));
    const qint32 metre = addUnit(1, QStringLiteral("m"), QStringLiteral("metre"));
    addUnit(kSource, QStringLiteral("km"), QStringLiteral("kilometre"));
    const qint32 m = addUnit(kSource, QStringLiteral("m"), QStringLiteral("metre"));
    const qint32 mm = addUnit(kSource, QStringLiteral("mm"), QStringLiteral("millimetre"));
    // mm2 is the fourth unit added here but the first in the target, so an id kept from the source
    // would show at once.
    const qint32 sourceMm2 = addUnit(kSource, QStringLiteral("mm2"), QStringLiteral("square millimetre"));

    symbibObjectExtras extras;
    cableRowRecord cable = cableRow(1, 3, true, false, 150, sourceMm2);
    cable.c9_unit = m;
    cable.c15_unit = mm;
    extras.cableRows = { cable };
    // The last argument goes into c2_unit; the other two units are set by hand, matching the cable
    // row.
    wireRowRecord wire = wireRow(1, 250, sourceMm2);
    wire.c7_unit = m;
    wire.c13_unit = mm;
    // The zeros leave out maker and currency, so the units are the references left to translate.
    const qint32 cableType = addTypeObject(kSource, symbibTyp_cableType, QStringLiteral("C3"), 0, 0, 0, extras);
    symbibObjectExtras wireExtras;
    wireExtras.wireRows = { wire };
    const qint32 wireType = addTypeObject(kSource, symbibTyp_wireType, QStringLiteral("W1"), 0, 0, 0, wireExtras);

    std::vector<qint32> list { cableType, wireType };
    // Only the two types are counted. The units are not in the list, so "mm" is not brought along
    // and stays missing in the target.
    ASSERT_EQ(symbibImport_run(kSource, list, fixedNow()).copied, 2);

    symbibTypeObject c;
    ASSERT_TRUE(symbib_type_object_load(
        1, symbibTyp_cableType, findInTarget(symbibTyp_cableType, QStringLiteral("C3")), c));
    ASSERT_EQ(c.cableRows.size(), 1u);
    EXPECT_EQ(c.cableRows[0].c4_unit, mm2);
    EXPECT_EQ(c.cableRows[0].c9_unit, metre);
    EXPECT_EQ(c.cableRows[0].c15_unit, 0); // no "mm" in the target
    symbibTypeObject w;
    ASSERT_TRUE(symbib_type_object_load(
        1, symbibTyp_wireType, findInTarget(symbibTyp_wireType, QStringLiteral("W1")), w));
    ASSERT_EQ(w.wireRows.size(), 1u);
    // The same three results as for the cable row, now for c2, c7 and c13: a field left
    // untranslated would still hold the source's number.
    EXPECT_EQ(w.wireRows[0].c2_unit, mm2);
    EXPECT_EQ(w.wireRows[0].c7_unit, metre);
    EXPECT_EQ(w.wireRows[0].c13_unit, 0);
}
