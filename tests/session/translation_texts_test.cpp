// Tests of the translation flows: the library texts of every object kind, their write-back, and
// the export and import of the translation file with their messages.
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library_objects_fixture.h"
#include "model/project_document.h"
#include "session/translation_texts.h"
#include "support/recorded_messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class TranslationLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        // Slot 0 Swedish, slot 3 English.
        makeLibrary(1, { { 0, 5 }, { 3, 2 } });
    }
    void TearDown() override { symbib_reset_state(); }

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
    EXPECT_EQ(rows.columnSlots(), (std::vector<int> { 0, 3 }));
}

TEST_F(TranslationLibraryTest, CompanyTextsAreCollectedAndWrittenBackIntoTheirSlot)
{
    const qint32 id = addCompany(1, "Nordic Motors");
    TranslationRows rows = translation_collect_library_texts();
    const int name = rowOf(rows, "fn", id);
    ASSERT_GE(name, 0);
    EXPECT_EQ(rows.row(name).key, QStringLiteral("{%1: Nordic Motors}").arg(id));
    EXPECT_EQ(rows.row(name).context, "Nordic Motors");

    ASSERT_TRUE(rows.setText(name, 1, " Nordic Motors Ltd "));
    const TranslationLibraryWriteResult result = translation_write_library_texts(rows, fixedNow());
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(result.failedStores, 0);
    symbibObjectRecord record;
    ASSERT_TRUE(symbib_object_load(1, 190, id, record));
    EXPECT_EQ(record.texts[companyField::name][3], "Nordic Motors Ltd");
    EXPECT_EQ(record.texts[companyField::name][0], "Nordic Motors");
}

TEST_F(TranslationLibraryTest, RenamingACompanyKeepsItsOtherChangedTexts)
{
    const qint32 id = addCompany(1, "Nordic Motors");
    TranslationRows rows = translation_collect_library_texts();
    ASSERT_TRUE(rows.setText(rowOf(rows, "fn", id), 0, "Nordic Drives"));
    ASSERT_TRUE(rows.setText(rowOf(rows, "f0", id), 1, "+44 20 123"));
    EXPECT_EQ(translation_write_library_texts(rows, fixedNow()).written, 2);
    symbibObjectRecord record;
    ASSERT_TRUE(symbib_object_load(1, 190, id, record));
    EXPECT_EQ(record.texts[companyField::name][0], "Nordic Drives");
    EXPECT_EQ(record.texts[companyField::phone][3], "+44 20 123");
}

TEST_F(TranslationLibraryTest, FailedStoresAreCountedAndReported)
{
    const qint32 first = addCompany(1, "First");
    const qint32 second = addCompany(1, "Second");
    TranslationRows rows = translation_collect_library_texts();
    rows.setText(rowOf(rows, "fn", first), 1, "First EN");
    rows.setText(rowOf(rows, "fn", second), 1, "Second EN");

    ScopedMessageWindows messages;
    const auto failingStore = [](qint32, const symbibObjectRecord&) { return qint32(0); };
    const TranslationLibraryWriteResult result
        = translation_write_library_texts(rows, fixedNow(), failingStore);
    EXPECT_EQ(result.written, 0);
    EXPECT_EQ(result.failedStores, 2);
    ASSERT_EQ(messages.errors, QList<int> { 986 });
    EXPECT_TRUE(messages.errorBodies.front().contains("2"));
}

TEST(TranslationFileFlow, AFileThatCannotBeWrittenIsReportedAndNotCounted)
{
    std::array<qint32, kTranslationSlots> languages {};
    languages[0] = 5;
    TranslationRows rows(languages);
    rows.appendRow({ "t", 1, "{g-001}", "ctx", { "Motor" }, false });
    rows.refresh();
    QTemporaryDir dir;
    ScopedMessageWindows messages;

    const QString missingFolder = dir.filePath("missing/texts.csv");
    EXPECT_TRUE(translation_export_file(rows, missingFolder, false).isEmpty());
    EXPECT_EQ(messages.errors, QList<int> { 57 });

    messages.errors.clear();
    const QString written = translation_export_file(rows, dir.filePath("texts"), false);
    EXPECT_EQ(written, dir.filePath("texts.csv"));
    EXPECT_EQ(messages.errors, QList<int> { 113 });
    EXPECT_TRUE(QFile::exists(written));
}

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
    for (const Case& c : { Case { 2, false }, Case { 1, true } }) {
        SCOPED_TRACE(c.answer);
        TranslationRows rows(languages);
        rows.appendRow({ "t", 1, "{g-001}", "ctx", { "Motor", "" }, false });
        messages.questions.clear();
        messages.answer = c.answer;
        EXPECT_EQ(translation_import_file(rows, file), c.taken);
        EXPECT_EQ(messages.questions, QList<int> { 77 });
        EXPECT_EQ(rows.row(0).texts[1], c.taken ? "Engine" : "");
    }

    messages.errors.clear();
    TranslationRows rows(languages);
    EXPECT_FALSE(translation_import_file(rows, dir.filePath("none.csv")));
    EXPECT_EQ(messages.errors, QList<int> { 119 });
}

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
