// Tests of the language table, the translation slot map and the choice of the text shown.
#include "model/e_global.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/symbib_state.h"
#include "model/text_variables.h"
#include "model/translation_slots.h"

#include <gtest/gtest.h>

namespace
{

// Starts every test from no project, no library and an unmapped slot map.
class TranslationSlotsTest : public ::testing::Test
{
protected:
    // The code under test reads globals, so each of them is reset here. Row 0 of the slot map is
    // filled separately: it serves the remapping of texts and isn't the row of a numbered library.
    void SetUp() override
    {
        doc().projectSetting = {};
        doc().projectFolder.clear();
        openSymbibPath.clear();
        symbib_useTranslation = 0;
        symbibLang = {};
        doc().libSlotMap[0].fill(-1);
        translation_clear_lib_slot_map();
        doc().openPage = {};
    }
    // Running the same reset afterwards keeps a test's globals from reaching tests in other files.
    void TearDown() override { SetUp(); }

    // A non-empty project folder is what makes a project count as open.
    static void openProject() { doc().projectFolder = QStringLiteral("/projects/P1/"); }
};

translationArray15 texts(std::initializer_list<std::pair<int, const char*>> slots)
{
    translationArray15 t;
    for (const auto& [slot, text] : slots)
        t[slot] = QString::fromUtf8(text);
    return t;
}

TEST_F(TranslationSlotsTest, LanguageTableKeepsTheStoredIdentifiers)
{
    translation_fill_languages_mem();
    struct Case {
        int row;
        const char* code;
        const char* description;
    };
    // Settings store the row number as the language identifier, 140 for Swedish, so a row must
    // never move. The code can't replace it as a key: rows 18 and 19 share az-AZ, and rows 55 and
    // 56 share es-ES.
    const Case cases[] = {
        { 1, "af-ZA", "Afrikaans (South Africa)" },
        { 18, "az-AZ", "Azeri (Latin) (Azerbaijan)" },
        { 19, "az-AZ", "Azeri (Cyrillic) (Azerbaijan)" },
        { 29, "de-DE", "German (Germany)" },
        { 47, "eo", "Esperanto" },
        { 55, "es-ES", "Spanish (Castilian)" },
        { 56, "es-ES", "Spanish (Spain)" },
        { 107, "nb-NO", "Norwegian (Bokm\u00e5l) (Norway)" },
        { 125, "se-FI", "Sami (Inari) (Finland)" },
        { 140, "sv-SE", "Swedish (Sweden)" },
        { 160, "zh-TW", "Chinese (Traditional)" },
        { 161, "zu-ZA", "Zulu (South Africa)" },
        { 162, "", "" },
        { 200, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(langNames[c.row].code, QString::fromUtf8(c.code));
        EXPECT_EQ(langNames[c.row].description, QString::fromUtf8(c.description));
    }
    // The samples above would miss a row lost between them; the total catches that.
    int withCode = 0;
    for (const languages_mem& row : langNames)
        withCode += row.code.isEmpty() ? 0 : 1;
    EXPECT_EQ(withCode, 161);
}

TEST_F(TranslationSlotsTest, AddLanguageEntryRefusesAFullTable)
{
    // The count is both input and output. The entry goes into the row after it, so 199 stores in
    // row 200 and returns 200. From there the table is full, and a refused call must leave the
    // count as it was.
    int count = kLangNamesRows - 1;
    EXPECT_TRUE(add_language_entry("xx-XX", "Last", count));
    EXPECT_EQ(count, 200);
    EXPECT_EQ(langNames[200].code, "xx-XX");
    EXPECT_FALSE(add_language_entry("yy-YY", "Beyond", count));
    EXPECT_EQ(count, 200);
    int negative = -1;
    EXPECT_FALSE(add_language_entry("zz-ZZ", "Before", negative));
    // Filling the table again also empties the rows behind the last language, which removes the
    // entry added above.
    translation_fill_languages_mem();
    EXPECT_TRUE(langNames[200].code.isEmpty());
}

TEST_F(TranslationSlotsTest, SlotMapMatchesLanguagesAndSkipsLibrariesWithoutPath)
{
    doc().projectSetting.translationLang[0] = 140; // Swedish
    doc().projectSetting.translationLang[1] = 44; // English
    doc().projectSetting.translationLang[2] = 29; // German
    doc().projectSetting.symbolDatabas_A1[1] = "/lib/a.qld";
    symbibLang[1] = { 44, 140, 140 }; // Swedish twice: the first slot wins
    doc().projectSetting.symbolDatabas_A1[3] = "/lib/c.qld";
    symbibLang[3] = { 140 }; // no English, no German
    symbibLang[4] = { 140, 44, 29 }; // slot 4 has no path: its row is kept
    doc().libSlotMap[4].fill(7);

    translation_build_lib_slot_map();

    // The index is the project's slot and the value the library's slot. Swedish in project slot 0
    // is found in library slot 1, English in project slot 1 in library slot 0, and German nowhere,
    // hence -1. Project slots without a language also get -1, although the library has empty slots
    // with the same 0.
    const LibSlotMapRow row1 = { 1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };
    const LibSlotMapRow row3 = { 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 };
    EXPECT_EQ(doc().libSlotMap[1], row1);
    EXPECT_EQ(doc().libSlotMap[3], row3);
    // The 7 was put there as a mark. Neither the real match for Swedish, 0, nor -1 may replace it,
    // since the library has no path.
    EXPECT_EQ(doc().libSlotMap[4][0], 7);

    // Every object of library 3 shows its base text in the English slot.
    openProject();
    doc().projectSetting.useTranslation = 1;
    // Project slot 1 maps to -1 for this library, so the base text is shown. Engine sits in slot 1
    // of the library's own order and must not be taken for the project's slot 1.
    EXPECT_EQ(translation_get_text(3, -1, texts({ { 0, "Motor" }, { 1, "Engine" } })), "Motor");

    translation_clear_lib_slot_map();
    EXPECT_EQ(doc().libSlotMap[4][0], -1);
}

TEST_F(TranslationSlotsTest, TextOfALibraryObject)
{
    // The placeholder is stored under the project's slot, not the library's. With project slot 2
    // mapped to library slot 3, whose text is empty, the answer is entry 2 of this table.
    doc().projectSetting.transMissing[2] = "<missing>";
    const translationArray15 t = texts({ { 0, "Base" }, { 1, "One" }, { 3, "" } });
    struct Case {
        const char* name;
        bool project;
        const char* library; // openSymbibPath
        int useTranslation;
        int symbibUse;
        int mapped; // libSlotMap[2][n]
        int m;
        int n;
        bool useDefault;
        const char* expected;
    };
    // An unmapped language gives the base text at once, whereas a mapped but empty slot gives the
    // placeholder unless the base text is set to stand in. In library mode symbib_useTranslation
    // picks the slot directly, without the map, and an empty slot falls back to the base text.
    // With neither project nor library open, slot 0 is used whatever the two settings say.
    const Case cases[] = {
        { "project: mapped slot", true, "", 1, 0, 1, 2, -1, false, "One" },
        { "project: library lacks language", true, "", 1, 0, -1, 2, -1, false, "Base" },
        { "project: mapped slot empty, placeholder", true, "", 2, 0, 3, 2, -1, false, "<missing>" },
        { "project: mapped slot empty, base text", true, "", 2, 0, 3, 2, -1, true, "Base" },
        { "project: mapped to slot 0", true, "", 2, 0, 0, 2, -1, false, "Base" },
        { "library mode: own slot", false, "/lib/x.qld", 0, 1, -1, 2, -1, false, "One" },
        { "library mode: empty slot falls back", false, "/lib/x.qld", 0, 3, -1, 2, -1, false, "Base" },
        { "no document: slot 0", false, "", 5, 1, -1, 2, -1, false, "Base" },
        { "explicit slot", false, "", 0, 0, -1, 2, 1, false, "One" },
        { "library out of range", true, "", 1, 0, 1, 11, -1, false, "" },
        { "library 0 refused", true, "", 1, 0, 1, 0, -1, false, "" },
        { "slot out of range", false, "", 0, 0, -1, 2, 16, false, "" },
        { "slot below -1", false, "", 0, 0, -1, 2, -2, false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().projectFolder = c.project ? QStringLiteral("/projects/P1/") : QString();
        openSymbibPath = QString::fromUtf8(c.library);
        doc().projectSetting.useTranslation = c.useTranslation;
        doc().projectSetting.transUseDefault = c.useDefault;
        symbib_useTranslation = c.symbibUse;
        // The row is emptied first so that the mapping of the previous case can't leak into this
        // one.
        doc().libSlotMap[2].fill(-1);
        doc().libSlotMap[2][c.useTranslation] = c.mapped;
        EXPECT_EQ(translation_get_text(c.m, c.n, t), QString::fromUtf8(c.expected));
    }
}

TEST_F(TranslationSlotsTest, TextOfAProjectObject)
{
    doc().projectSetting.transMissing = texts({ { 0, "?0" }, { 2, "?2" } });
    struct Case {
        const char* name;
        int useTranslation;
        int slot0Language;
        bool suppress;
        bool useDefault;
        translationArray15 texts;
        const char* expected;
    };
    // With slot 2 in use and empty, the result depends on the base text: A gives the placeholder
    // ?2, or A itself when the base text stands in, and an empty base gives an empty result
    // because there is nothing to translate. With slot 0 in use, an empty base shows ?0 when that
    // slot has a language, unless the caller suppresses it or the base text stands in. Slot 99
    // lies outside the table and is read as slot 0.
    const Case cases[] = {
        { "slot in use has text", 2, 0, false, false, texts({ { 0, "A" }, { 2, "C" } }), "C" },
        { "missing translation, placeholder", 2, 0, false, false, texts({ { 0, "A" } }), "?2" },
        { "missing translation, base text", 2, 0, false, true, texts({ { 0, "A" } }), "A" },
        { "missing translation, no base text", 2, 0, false, false, texts({}), "" },
        { "empty base with slot 0 language", 0, 140, false, false, texts({}), "?0" },
        { "empty base suppressed", 0, 140, true, false, texts({}), "" },
        { "empty base where the base text stands in", 0, 140, false, true, texts({}), "" },
        { "empty base without slot 0 language", 0, 0, false, false, texts({}), "" },
        { "damaged slot number shows the base", 99, 0, false, false, texts({ { 0, "A" } }), "A" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().projectSetting.useTranslation = c.useTranslation;
        doc().projectSetting.translationLang[0] = c.slot0Language;
        doc().projectSetting.transUseDefault = c.useDefault;
        EXPECT_EQ(translation_get_current_text(c.texts, c.suppress), QString::fromUtf8(c.expected));
    }
}

// The name of a page or list type without its translation shows as every missing translation:
// the list page dialog's list types, the errors and the sheet names read it.
TEST_F(TranslationSlotsTest, ATypeNameWithoutItsTranslationShowsAsAMissingTranslation)
{
    projectSetting_Memory& s = doc().projectSetting;
    s.transMissing = texts({ { 2, "<missing>" } });
    s.transUseDefault = false;
    s.useTranslation = 2;
    s.projektPageNameArray[13] = texts({ { 0, "Parts list" }, { 2, "Stückliste" } });
    s.projektPageNameArray[12] = texts({ { 0, "Terminal list" } });
    s.projektExtListNameArray[71] = texts({ { 0, "Wire bill" } });
    // Types 12 and 13 take their names from the page names and type 71 from the external list
    // names. All pass through the same choice of text, so a missing translation looks alike for
    // them.
    EXPECT_EQ(page_type_name(13), QStringLiteral("Stückliste"));
    EXPECT_EQ(page_type_name(12), QStringLiteral("<missing>"));
    EXPECT_EQ(page_type_name(71), QStringLiteral("<missing>"));
    s.transUseDefault = true;
    EXPECT_EQ(page_type_name(12), QStringLiteral("Terminal list"));
    EXPECT_TRUE(page_type_name(99).isEmpty());
    s.useTranslation = 0;
}

TEST_F(TranslationSlotsTest, CountsAndFindsSlots)
{
    doc().projectSetting.translationLang = { 140, 0, 44, 0, 44 };
    symbibLang[1] = { 0, 29, 0, 140 };
    symbibLang[5] = { 29, 29 };
    // Slots are counted, not distinct languages: 44 stands in two slots and counts twice, which
    // gives 3. The extra languages leave out slot 0. The library count is 2 although four library
    // slots are filled.
    EXPECT_EQ(translation_count_languages(), 3);
    EXPECT_EQ(translation_count_extra_languages(), 2);
    EXPECT_EQ(translation_count_lib_languages(), 2);

    struct Case {
        int m; // 0 = project
        int id;
        int expected;
    };
    // A language held by two slots is found in the first, so 44 gives 2 and not 4. Identifier 0
    // must not match an unused slot, although such slots hold 0. Library numbers 11 and -1 are
    // outside the table and give -1 instead of being used as an index.
    const Case cases[] = {
        { 0, 44, 2 },
        { 0, 140, 0 },
        { 0, 0, -1 },
        { 0, -3, -1 },
        { 0, 29, -1 },
        { 5, 29, 0 },
        { 1, 140, 3 },
        { 1, 0, -1 },
        { 0 + 11, 29, -1 },
        { -1, 29, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("m=%1 id=%2").arg(c.m).arg(c.id).toStdString());
        const int found
            = c.m == 0 ? translation_find_project_slot(c.id) : translation_find_lib_slot(c.m, c.id);
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(TranslationSlotsTest, RemapThroughRowZeroLetsTheLaterSlotWin)
{
    // Here the index is the source slot and the value its target. Slots 0 and 4 both go to target
    // 0 and slots 1 and 2 both to target 2; slots are copied in ascending order, so s4 and s2
    // remain. Slot 3 is dropped by -1, and slot 15 by 99, which is no valid target.
    doc().libSlotMap[0] = { 0, 2, 2, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 99 };
    const translationArray15 source
        = texts({ { 0, "s0" }, { 1, "s1" }, { 2, "s2" }, { 3, "s3" }, { 4, "s4" }, { 15, "s15" } });
    const translationArray15 expected = texts({ { 0, "s4" }, { 2, "s2" } });
    EXPECT_EQ(translation_remap_lib_texts(source), expected);
}

// The rules a project's slot languages obey, as the project settings check them at OK.
TEST_F(TranslationSlotsTest, CheckLanguagesTable)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> languages; // slot, language row
        std::initializer_list<int> slotsWithoutMissingText;
        bool useDefault;
        int expected;
    };
    // 0 means accepted. 541 stands for a wrong combination of base and translations, 545 for two
    // translations with the same language, and 540 for a translation slot without a missing text.
    // The last case has two faults, a repeated base language and a blank missing text, and must
    // report the first of them.
    const Case cases[] = {
        { "no language at all", {}, {}, false, 0 },
        { "base and one translation", { { 0, 50 }, { 3, 60 } }, {}, false, 0 },
        { "base only", { { 0, 50 } }, {}, false, 541 },
        { "one translation without base", { { 2, 50 } }, {}, false, 541 },
        { "translations without base", { { 1, 50 }, { 2, 60 } }, {}, false, 541 },
        { "translation repeats the base", { { 0, 50 }, { 5, 50 } }, {}, false, 541 },
        // The second slot of a language could never be shown.
        { "translations repeat each other", { { 0, 50 }, { 3, 60 }, { 5, 60 } }, {}, false, 545 },
        { "missing text empty", { { 0, 50 }, { 3, 60 } }, { 3 }, false, 540 },
        { "missing text empty, base shown", { { 0, 50 }, { 3, 60 } }, { 3 }, true, 0 },
        { "base slot's missing text is not needed", { { 0, 50 }, { 3, 60 } }, { 0 }, false, 0 },
        { "combination checked before texts", { { 0, 50 }, { 3, 50 } }, { 3 }, false, 541 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<qint32, kTranslationSlots> languages {};
        for (const auto& [slot, row] : c.languages)
            languages[slot] = row;
        std::array<QString, kTranslationSlots> missing;
        // Each slot starts with a missing text, so a case lists just the slots that lack one. Two
        // blanks are used for those to show that a text of spaces counts as empty.
        missing.fill(QStringLiteral("?"));
        for (int slot : c.slotsWithoutMissingText)
            missing[slot] = QStringLiteral("  ");
        EXPECT_EQ(translation_check_languages(languages, missing, c.useDefault), c.expected);
    }
}

// An empty translation shows the project's placeholder of the slot in use, or the base text.
TEST_F(TranslationSlotsTest, SelectMissingTranslation)
{
    // The argument is the base text. It is returned just when transUseDefault is set; otherwise
    // the placeholder is taken from the slot in use, here 2.
    doc().projectSetting.useTranslation = 2;
    doc().projectSetting.transMissing[2] = QStringLiteral("<none>");
    EXPECT_EQ(select_missing_translation(QStringLiteral("base")), QStringLiteral("<none>"));
    doc().projectSetting.transUseDefault = true;
    EXPECT_EQ(select_missing_translation(QStringLiteral("base")), QStringLiteral("base"));
}

TEST_F(TranslationSlotsTest, ResetTextRecordTexts)
{
    // text8 supplies the text that a reset object gets in slot 0.
    text8 = "Text";
    append_textRecord({});
    append_textRecord({});
    // Slot 5 is filled too, because a reset has to empty the translations and not merely replace
    // the base text.
    doc().openPage.e_txt[1].Text = texts({ { 0, "old" }, { 5, "five" } });
    reset_textRecord_texts(1);
    EXPECT_EQ(doc().openPage.e_txt[1].Text, texts({ { 0, "Text" } }));
    // Two objects were appended, so 0 and 1 are the valid numbers and 2 is the next free place.
    reset_textRecord_texts(2); // refused: no such text object
    reset_textRecord_texts(-1); // refused
    EXPECT_EQ(doc().openPage.textNasta, 2);
    // Storage exists behind the last object, so a reset that wrongly went through would leave Text
    // in slot 0 there.
    EXPECT_EQ(doc().openPage.e_txt[2].Text, translationArray15 {});
}

} // namespace
