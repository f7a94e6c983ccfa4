// Tests of the translation flows: the library texts of every object kind, their write-back, and
// the export and import of the translation file with their messages.
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library_objects_fixture.h"
#include "model/project_document.h"
#include "session/translation_texts.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Gives each test an empty library in slot 1 with two languages, language 5 in text slot 0 and
// language 2 in text slot 3. Slots 1 and 2 stay unused, so a mix-up of grid column and text slot
// shows.
class TranslationLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The library state is global, so it is reset before the library is made as well as after
        // the test.
        symbib_reset_state();
        // Slot 0 Swedish, slot 3 English.
        makeLibrary(1, { { 0, 5 }, { 3, 2 } });
    }
    void TearDown() override { symbib_reset_state(); }

    // Finds the first row with this kind and record index, or -1. Texts of symbol variants can
    // share both, so those tests walk the rows themselves.
    static int rowOf(const TranslationRows& rows, const QString& kind, qint32 id)
    {
        for (int i = 0; i < rows.rowCount(); ++i) {
            if (rows.row(i).kind == kind && rows.row(i).recordIndex == id)
                return i;
        }
        return -1;
    }
};

} // namespace

TEST_F(TranslationLibraryTest, ColumnsComeFromTheLanguageTableNotFromTheStoredCount)
{
    // A library file whose count of languages says more than its table holds.
    symbibSlot(1).symbib_trans_counter = 15;
    const TranslationRows rows = translation_collect_library_texts();
    // Grid column 0 stands for slot 0 and column 1 for slot 3. The tests below rely on this: they
    // set column 1 and then read index 3 of the stored record.
    EXPECT_EQ(rows.columnSlots(), (std::vector<int> { 0, 3 }));
}

// Takes a company name from the library into a row, changes its translation and reads the record
// back.
TEST_F(TranslationLibraryTest, CompanyTextsAreCollectedAndWrittenBackIntoTheirSlot)
{
    const qint32 id = addCompany(1, "Nordic Motors");
    TranslationRows rows = translation_collect_library_texts();
    const int name = rowOf(rows, "fn", id);
    ASSERT_GE(name, 0);
    // The key joins record index and name: for index 2 it would be {2: Nordic Motors}.
    EXPECT_EQ(rows.row(name).key, QStringLiteral("{%1: Nordic Motors}").arg(id));
    EXPECT_EQ(rows.row(name).context, "Nordic Motors");

    // The spaces around the text are dropped by the write-back, as the stored value below shows.
    ASSERT_TRUE(rows.setText(name, 1, " Nordic Motors Ltd "));
    const TranslationLibraryWriteResult result = translation_write_library_texts(rows, fixedNow());
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(result.failedStores, 0);
    symbibObjectRecord record;
    // Loaded anew from the library, so the test sees what was stored and not what the rows hold.
    ASSERT_TRUE(symbib_object_load(1, 190, id, record));
    EXPECT_EQ(record.texts[companyField::name][3], "Nordic Motors Ltd");
    EXPECT_EQ(record.texts[companyField::name][0], "Nordic Motors");
}

// Both rows were collected under the old name. Storing the new name must not make the phone row
// look like one of a different company.
TEST_F(TranslationLibraryTest, RenamingACompanyKeepsItsOtherChangedTexts)
{
    const qint32 id = addCompany(1, "Nordic Motors");
    TranslationRows rows = translation_collect_library_texts();
    ASSERT_TRUE(rows.setText(rowOf(rows, "fn", id), 0, "Nordic Drives"));
    ASSERT_TRUE(rows.setText(rowOf(rows, "f0", id), 1, "+44 20 123"));
    // The result counts texts, not records: one company with two changed texts gives 2.
    EXPECT_EQ(translation_write_library_texts(rows, fixedNow()).written, 2);
    symbibObjectRecord record;
    ASSERT_TRUE(symbib_object_load(1, 190, id, record));
    EXPECT_EQ(record.texts[companyField::name][0], "Nordic Drives");
    EXPECT_EQ(record.texts[companyField::phone][3], "+44 20 123");
}

// Uses a replaced store function to make both writes fail without damaging the library.
TEST_F(TranslationLibraryTest, FailedStoresAreCountedAndReported)
{
    const qint32 first = addCompany(1, "First");
    const qint32 second = addCompany(1, "Second");
    TranslationRows rows = translation_collect_library_texts();
    rows.setText(rowOf(rows, "fn", first), 1, "First EN");
    rows.setText(rowOf(rows, "fn", second), 1, "Second EN");

    ScopedMessageWindows messages;
    // A store returns the index of the object it wrote, and 0 means failure.
    const auto failingStore = [](qint32, const symbibObjectRecord&) { return qint32(0); };
    const TranslationLibraryWriteResult result
        = translation_write_library_texts(rows, fixedNow(), failingStore);
    EXPECT_EQ(result.written, 0);
    EXPECT_EQ(result.failedStores, 2);
    // Both failures share one message that carries their number, instead of one message per
    // company.
    ASSERT_EQ(messages.errors, QList<int> { 986 });
    EXPECT_TRUE(messages.errorBodies.front().contains("2"));
}

// Components have their own record and save function, so their three text kinds are followed
// separately from the companies.
TEST_F(TranslationLibraryTest, ComponentTextsAreCollectedAndWrittenBackTrimmed)
{
    komponentRecord k;
    k.orderNumber = "K-1";
    k.description[0] = "Kontaktor";
    k.tech1[0] = "3 poler";
    // Slot 0 stays empty for this text. It must still get a row, which the loop over the kinds
    // checks with kt2.
    k.tech2[3] = "only translated";
    k.price = 1250;
    // Index 0 adds a new component and the call returns its index. Further down the same function
    // gets that index and overwrites the component in place.
    const qint32 id = komponent_spara(1, 0, k, false, true, fixedNow());
    ASSERT_GT(id, 0);
    TranslationRows rows = translation_collect_library_texts();
    for (const char* kind : { "kb", "kt1", "kt2" }) {
        SCOPED_TRACE(kind);
        const int i = rowOf(rows, kind, id);
        ASSERT_GE(i, 0);
        // Key and context use the order number, not the description.
        EXPECT_EQ(rows.row(i).key, QStringLiteral("{%1: K-1}").arg(id));
        EXPECT_EQ(rows.row(i).context, "K-1");
    }
    ASSERT_TRUE(rows.setText(rowOf(rows, "kb", id), 1, "  Contactor "));
    ASSERT_TRUE(rows.setText(rowOf(rows, "kt1", id), 1, "3 poles"));
    // Only the two edited texts count. The untouched kt2 row is not written.
    EXPECT_EQ(translation_write_library_texts(rows, fixedNow()).written, 2);
    komponentRecord stored;
    ASSERT_TRUE(komponent_load(1, id, stored));
    EXPECT_EQ(stored.description[0], "Kontaktor");
    EXPECT_EQ(stored.description[3], "Contactor");
    EXPECT_EQ(stored.tech1[3], "3 poles");
    EXPECT_EQ(stored.tech2[3], "only translated");
    // The write-back replaces texts within the full record, so fields that have no row, such as
    // the price, must survive.
    EXPECT_EQ(stored.price, 1250);

    // A component renamed since the texts were read is not written.
    stored.orderNumber = "K-2";
    ASSERT_EQ(komponent_spara(1, id, stored, false, true, fixedNow()), id);
    ASSERT_TRUE(rows.setText(rowOf(rows, "kt2", id), 1, "other"));
    // The row still carries K-1 in its key while the library now holds K-2, so the text is not put
    // into what may be another component.
    EXPECT_EQ(translation_write_library_texts(rows, fixedNow()).written, 0);
}

TEST_F(TranslationLibraryTest, TextsOfSymbolVariantsAreCountedPerVariantAndWrittenIntoTheirBlock)
{
    // A symbol with two variants: the first holds a line, a translated text and a text without
    // translations; the second one text. Withdrawn symbols (status 2) are left out.
    const auto addSymbol = [](const QString& name, qint32 status,
                               std::vector<std::vector<symbolFil>> variants) {
        symbolBib_v200 h = newHeader(140, name);
        h.status = status;
        // This is the index the symbol will get. The blocks are written first because the header
        // has to hold their start positions when it is added.
        const qint32 id = symbibSlot(1).entryCount();
        // Variants count from 1, also as positions in start_E1, while the vector counts from 0.
        for (int v = 1; v <= int(variants.size()); ++v)
            h.start_E1[size_t(v)] = qint32(symbib_append_variant_block(1, id, v, h, variants[size_t(v - 1)]));
        return addObject(1, h);
    };
    // The values 5 and 2 in y3 are the language numbers that SetUp gave to slots 0 and 3. The
    // element of kind -6 follows its base text of kind 6 and holds the translation, so the two
    // make one row.
    symbolFil motor = element(6, 0, 0, "Motor");
    motor.x3 = 1;
    motor.y3 = 5;
    symbolFil english = element(-6, 0, 0, "Engine");
    english.y3 = 2;
    // The line, kind 1, gives no row. Kinds 6, 66 and 1599 each give one.
    const qint32 id = addSymbol("M1", 0,
        { { element(1, 0, 0), motor, english, element(66, 0, 0, "-K") }, { element(1599, 0, 0, "Pump") } });
    const qint32 old = addSymbol("OLD", 2, { { element(6, 0, 0, "Withdrawn") } });
    ASSERT_GT(id, 0);
    ASSERT_GT(old, 0);

    TranslationRows rows = translation_collect_library_texts();
    struct Listed {
        QString kind;
        QString key;
        std::vector<QString> texts;
    };
    std::vector<Listed> listed;
    for (int i = 0; i < rows.rowCount(); ++i) {
        // Checked for rows of every kind, not just the dt ones, so the withdrawn symbol may not
        // appear at all.
        EXPECT_NE(rows.row(i).recordIndex, old);
        if (rows.row(i).kind.startsWith("dt"))
            listed.push_back({ rows.row(i).kind, rows.row(i).key, rows.row(i).texts });
    }
    // Two texts from the first variant and one from the second. The number after dt starts again
    // at 1 in each variant, so only the key tells the two dt1 rows apart.
    ASSERT_EQ(listed.size(), 3u);
    const QString key1 = QStringLiteral("{%1-1: M1}").arg(id);
    EXPECT_EQ(listed[0].kind, "dt1");
    EXPECT_EQ(listed[0].key, key1);
    EXPECT_EQ(listed[0].texts, (std::vector<QString> { "Motor", "Engine" }));
    EXPECT_EQ(listed[1].kind, "dt2");
    EXPECT_EQ(listed[1].texts, (std::vector<QString> { "-K", "" }));
    EXPECT_EQ(listed[2].kind, "dt1");
    EXPECT_EQ(listed[2].key, QStringLiteral("{%1-2: M1}").arg(id));
    // The write-back has only the key to go by for the variant, so it must be readable in reverse:
    // the number after the dash is the variant, the part after the colon the name.
    EXPECT_EQ(key_variant_number(key1), 1);
    EXPECT_EQ(key_object_name(key1), "M1");

    // Only the first variant has a second text, so the kind alone finds the row for -K.
    int dt2 = -1;
    for (int i = 0; i < rows.rowCount(); ++i)
        if (rows.row(i).kind == "dt2")
            dt2 = i;
    ASSERT_TRUE(rows.setText(dt2, 1, " -Q "));
    // The text -K had no translation element before, so this write must add one to the block.
    EXPECT_EQ(translation_write_library_texts(rows, fixedNow()).written, 1);
    // Collecting again reads the changed block. The neighbours Motor and Pump must come back as
    // they were, which shows that neither the rest of the block nor the other variant was
    // disturbed.
    const TranslationRows again = translation_collect_library_texts();
    std::vector<std::vector<QString>> texts;
    for (int i = 0; i < again.rowCount(); ++i)
        if (again.row(i).kind.startsWith("dt"))
            texts.push_back(again.row(i).texts);
    EXPECT_EQ(
        texts, (std::vector<std::vector<QString>> { { "Motor", "Engine" }, { "-K", "-Q" }, { "Pump", "" } }));
}

// A failed export gives an empty path and error 57, a successful one the path of the file and
// message 113.
TEST(TranslationFileFlow, AFileThatCannotBeWrittenIsReportedAndNotCounted)
{
    std::array<qint32, kTranslationSlots> languages {};
    // One language only, so each row has a single text column.
    languages[0] = 5;
    TranslationRows rows(languages);
    rows.appendRow({ "t", 1, "{g-001}", "ctx", { "Motor" }, false });
    rows.refresh();
    QTemporaryDir dir;
    ScopedMessageWindows messages;

    // The parent folder does not exist and the export does not create it, so the file cannot be
    // opened.
    const QString missingFolder = dir.filePath("missing/texts.csv");
    EXPECT_TRUE(translation_export_file(rows, missingFolder, false).isEmpty());
    EXPECT_EQ(messages.errors, QList<int> { 57 });

    messages.errors.clear();
    const QString written = translation_export_file(rows, dir.filePath("texts"), false);
    // The name was given without an ending, and the returned path has .csv added.
    EXPECT_EQ(written, dir.filePath("texts.csv"));
    // Message 113 reports success, although it is recorded in the same list as the failures.
    EXPECT_EQ(messages.errors, QList<int> { 113 });
    EXPECT_TRUE(QFile::exists(written));
}

// The message after the export names the file and the rows written, in words that fit the
// translation file as well as the component table's export, which shows the same message.
class TranslationExportMessage : public ShippedLanguage
{
};

// Runs with the shipped language so that the full wording can be compared, not just the message
// number.
TEST_F(TranslationExportMessage, SaysHowManyRowsWereWrittenToTheFile)
{
    std::array<qint32, kTranslationSlots> languages {};
    languages[0] = 5;
    TranslationRows rows(languages);
    rows.appendRow({ "t", 1, "{g-001}", "ctx", { "Motor" }, false });
    // Two rows in one language make the expected count 2.
    rows.appendRow({ "t", 2, "{g-002}", "ctx", { "Pump" }, false });
    rows.refresh();
    QTemporaryDir dir;
    ScopedMessageWindows messages;

    const QString written = translation_export_file(rows, dir.filePath("tr.csv"), false);

    ASSERT_EQ(messages.errors, QList<int> { 113 });
    EXPECT_EQ(messages.errorBodies.front(), QStringLiteral("Rows written to %1: 2.").arg(written));
}

// Exports a row that has a translation and imports it into rows where that text is empty.
TEST(TranslationFileFlow, ImportAsksForTheLanguagesAndTakesTheTextsOnlyOnYes)
{
    std::array<qint32, kTranslationSlots> languages {};
    languages[0] = 5;
    languages[1] = 2;
    TranslationRows source(languages);
    source.appendRow({ "t", 1, "{g-001}", "ctx", { "Motor", "Engine" }, false });
    source.refresh();
    QTemporaryDir dir;
    ScopedMessageWindows messages;
    const QString file = translation_export_file(source, dir.filePath("texts.csv"), false);

    struct Case {
        int answer;
        bool taken;
    };
    // The refusal comes first. Each round builds fresh rows, so the second does not depend on what
    // the first left behind.
    for (const Case& c : { Case { 2, false }, Case { 1, true } }) {
        SCOPED_TRACE(c.answer);
        TranslationRows rows(languages);
        rows.appendRow({ "t", 1, "{g-001}", "ctx", { "Motor", "" }, false });
        messages.questions.clear();
        messages.answer = c.answer;
        EXPECT_EQ(translation_import_file(rows, file), c.taken);
        // The question appears in both rounds; the answer only decides whether the texts are
        // taken.
        EXPECT_EQ(messages.questions, QList<int> { 77 });
        EXPECT_EQ(rows.row(0).texts[1], c.taken ? "Engine" : "");
    }

    messages.errors.clear();
    TranslationRows rows(languages);
    // A file that is not there makes the import fail with 119.
    EXPECT_FALSE(translation_import_file(rows, dir.filePath("none.csv")));
    EXPECT_EQ(messages.errors, QList<int> { 119 });
}

// Sends the same text through each object kind, once into the library and once back into the rows.
TEST_F(TranslationLibraryTest, EveryObjectKindRoundTripsThroughTheRows)
{
    struct Case {
        qint32 typ;
        const char* kind;
        QString stored; // slot 3 after the write-back
    };
    // Cable and wire types take their line breaks back and are not trimmed; the others are trimmed.
    const Case cases[] = { { 195, "dk", QStringLiteral(" Two\r\nlines") },
        { 197, "ek", QStringLiteral(" Two\r\nlines") }, { 194, "eb", QStringLiteral("Two\u00A4lines") },
        { 210, "sb", QStringLiteral("Two\u00A4lines") }, { 216, "cb", QStringLiteral("Two\u00A4lines") } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        symbolBib_v200 h = newHeader(c.typ, QStringLiteral("Obj%1").arg(c.typ));
        h.beskrivning[0] = QStringLiteral("Bas");
        const qint32 id = addObject(1, h);
        TranslationRows rows = translation_collect_library_texts();
        const int i = rowOf(rows, c.kind, id);
        ASSERT_GE(i, 0);
        EXPECT_EQ(rows.row(i).key, QStringLiteral("{%1: Obj%2}").arg(id).arg(c.typ));
        ASSERT_TRUE(rows.setText(i, 1, QStringLiteral(" Two\u00A4lines")));
        // Objects of earlier rounds are still in the library, but the rows are collected afresh,
        // so only this round's edit counts.
        EXPECT_EQ(translation_write_library_texts(rows, fixedNow()).written, 1);
        EXPECT_EQ(symbib_get_symbolBib(1, id).beskrivning[3], c.stored);
        EXPECT_EQ(symbib_get_symbolBib(1, id).beskrivning[0], "Bas");
        const TranslationRows again = translation_collect_library_texts();
        const int j = rowOf(again, c.kind, id);
        ASSERT_GE(j, 0);
        // The grid shows the text trimmed, line breaks as markers.
        EXPECT_EQ(again.row(j).texts[1], QStringLiteral("Two\u00A4lines"));
    }
}

// Cable types are stored through a function of their own, the fourth argument. The empty third
// argument leaves the record store unreplaced, so the counted failure comes from the type store.
TEST_F(TranslationLibraryTest, AFailedStoreOfACableTypeIsCounted)
{
    symbolBib_v200 h = newHeader(195, QStringLiteral("NYM"));
    h.beskrivning[0] = QStringLiteral("Bas");
    const qint32 id = addObject(1, h);
    TranslationRows rows = translation_collect_library_texts();
    rows.setText(rowOf(rows, "dk", id), 1, "Base");
    ScopedMessageWindows messages;
    const auto failing = [](qint32, const symbibTypeObject&) { return qint32(0); };
    EXPECT_EQ(translation_write_library_texts(rows, fixedNow(), {}, failing).failedStores, 1);
    EXPECT_EQ(messages.errors, QList<int> { 986 });
}
