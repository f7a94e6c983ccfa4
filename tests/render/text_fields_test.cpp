// Tests of the text a text object shows: field codes on a page and the own text in the symbol
// editor.
#include "model/e_global.h"
#include "model/editor_state.h"
#include "model/program_settings.h"
#include "model/program_version.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/text_fields.h"

#include <QDate>
#include <gtest/gtest.h>

namespace
{

class TextFieldsTest : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        doc().openPage.e_txt[0] = {};
        doc().projectFolder.clear();
        doc().pageSetting = {};
        doc().projectSetting = {};
        programSettings().computerSetting = {};
        openSymbibPath.clear();
        symbib_useTranslation = 0;
        editorState().headerListTyp = 0;
        defaultMissingTranslationText.clear();
        text5.clear();
    }
    static QString shown(int typ)
    {
        doc().openPage.e_txt[0].typ = typ;
        return get_textObjekt_fieldText(0);
    }
};

TEST_F(TextFieldsTest, EveryFieldCodeShowsItsField)
{
    doc().projectFolder = QStringLiteral("/p");
    textRecord& t = doc().openPage.e_txt[0];
    t.Text[0] = QStringLiteral("own¤second");
    t.Text[1] = QStringLiteral("slot1");
    pageSetting_Memory& page = doc().pageSetting;
    page.nuInstallation = "inst";
    page.nuSidnummer = "12";
    page.nu_list_created_anvandare_initialer = "lci";
    page.nuFunction_desc = "fdesc";
    page.sidTexter[1] = "st1";
    page.sidTexter[20] = "st20";
    projectSetting_Memory& project = doc().projectSetting;
    project.projektNamn = "name";
    project.ritningsVersion = "ver";
    project.kundNamn = "customer";
    project.maskinnummer = "machine";
    project.foretag_lev_namn = "supplier";
    project.foretag_lev_adress3 = "sup3";
    project.egnaTexter[1][0] = "own0";
    project.egnaTexter[20][0] = "own19";
    project.projektData[1][0] = "data1";
    project.projektData[5][0] = "data5";
    computerSettingRecord_Memory& computer = programSettings().computerSetting;
    computer.anvandare_fullname = "full";
    computer.anvandare_titel = "title";
    computer.anvandare_email = "mail";
    computer.anvandare_mobil = "mobile";
    computer.foretag_namn = "company";
    computer.foretag_web_adress = "web";
    const QString version = programVersionText();
    const struct {
        int code;
        QString text;
    } cases[] = {
        { 1, "own¤second" },
        { 19, "own¤second" },
        { 66, "own¤second" },
        { 90, "own¤second" },
        { 123, "own¤second" },
        { 920, "own¤second" },
        { 1500, "own¤second" },
        { 7999, "own¤second" },
        { 800, "own0" },
        { 819, "own19" },
        { 820, "st1" },
        { 839, "st20" },
        { 900, "inst" },
        { 903, "12" },
        { 914, "lci" },
        { 919, "fdesc" },
        { 930, "name" },
        { 935, "ver" },
        { 940, "customer" },
        { 944, "machine" },
        { 945, "data1" },
        { 949, "data5" },
        { 950, "0" },
        { 951, "supplier" },
        { 954, "sup3" },
        { 960, "full" },
        { 962, "title" },
        { 963, "mail" },
        { 966, "mobile" },
        { 970, "company" },
        { 980, "web" },
        { 990, "Quelt " + version },
        { 991, version },
        // Codes that show nothing.
        { 0, "" },
        { -1, "" },
        { 20, "" },
        { 65, "" },
        { 67, "" },
        { 94, "" },
        { 124, "" },
        { 799, "" },
        { 840, "" },
        { 924, "" },
        { 936, "" },
        { 955, "" },
        { 967, "" },
        { 981, "" },
        { 992, "" },
        { 2000, "" },
        { 6999, "" },
        { 8000, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.code), c.text) << "code " << c.code;
    // The clock at the moment of drawing, by the user's date pattern.
    text5 = QStringLiteral("0##1-##2-##3");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(shown(915),
        QStringLiteral("%1-%2-%3")
            .arg(today.year())
            .arg(today.month(), 2, 10, QChar(u'0'))
            .arg(today.day(), 2, 10, QChar(u'0')));
    EXPECT_TRUE(shown(916).startsWith(shown(915) + u' '));
}

TEST_F(TextFieldsTest, EmptyProjectTextsFallBackBySlot)
{
    doc().projectFolder = QStringLiteral("/p");
    projectSetting_Memory& project = doc().projectSetting;
    project.translationLang[0] = 1;
    project.transMissing[0] = "missing";
    // Slot 0 in use: an empty project text stays empty, an empty project data text shows the
    // project's missing-translation text.
    EXPECT_EQ(shown(800), "");
    EXPECT_EQ(shown(945), "missing");
    // Where the base text stands in for a missing translation, the empty base text shows.
    project.transUseDefault = true;
    EXPECT_EQ(shown(945), "");
    project.transUseDefault = false;
    // Another slot in use: both fall back to their slot 0 text.
    project.useTranslation = 2;
    project.egnaTexter[1][0] = "base";
    project.projektData[1][0] = "database";
    EXPECT_EQ(shown(800), select_missing_translation("base"));
    EXPECT_EQ(shown(945), select_missing_translation("database"));
}

TEST_F(TextFieldsTest, TheSymbolEditorShowsElementTextsByFieldReference)
{
    openSymbibPath = QStringLiteral("/lib.qsl");
    symbib_useTranslation = 1;
    defaultMissingTranslationText = "(none)";
    editorState().headerListTyp = 12;
    const struct {
        int typ;
        int refID;
        QString slot0;
        QString slot1;
        QString text;
    } cases[] = {
        { 1, 930, "", "", "930" }, // a field code shows itself while it has no text
        { 1, 930, "name", "namn", "name" }, // untranslated codes show slot 0 in every language
        { 1, 1105, "x", "", "" }, // a field of list type 11 in a header of list type 12
        { 1, 1210, "", "", "1210" },
        { 1, 1210, "field", "", "field" },
        { 7, 1105, "always", "", "always" }, // kind 7 shows its own text whatever its reference
        { 1, 5, "base", "translated", "translated" },
        { 1, 5, "base", "", "(none)" },
        { 1, 2000, "x", "", "" },
        { 1, -1, "x", "", "" },
    };
    for (const auto& c : cases) {
        textRecord& t = doc().openPage.e_txt[0];
        t.typ = c.typ;
        t.RefID = c.refID;
        t.Text[0] = c.slot0;
        t.Text[1] = c.slot1;
        EXPECT_EQ(get_textObjekt_text(0), c.text) << c.typ << " " << c.refID;
    }
    openSymbibPath.clear();
    EXPECT_EQ(get_textObjekt_text(0), "");
}

} // namespace
